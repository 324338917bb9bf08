#include "projects/maestros/ventanas/tformarchivos.h"

#include "core/menu/correo.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/mensajes.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/querydataset.h"
#include "projects/etiquetas/combinarcorrespondencia.h"
#include "projects/maestros/ventanas/conexionmaestros.h"
#include "projects/etiquetas/tformlistetiquetas.h"
#include "platform/i18n/retranslate.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/listrefresh.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::projects {
namespace {

// The kinds of core::ExportarRejilla.
constexpr int ExportarHTML = 2;
constexpr int ExportarExcel = 3;

} // namespace

const TFormArchivos::Banda &TFormArchivos::Banda_Contacto()
{
    static const Banda banda{QT_TR_NOOP("Datos principales de contacto"),
                             {{"NCONTABLE", QT_TR_NOOP("Nº Cuenta"), 70},
                              {"NIF", QT_TR_NOOP("NIF"), 80},
                              {"NOM", QT_TR_NOOP("Nombre"), 200},
                              {"PER", QT_TR_NOOP("Persona de contacto"), 150},
                              {"TEL1", QT_TR_NOOP("Teléfono"), 90},
                              {"FAX", QT_TR_NOOP("Fax"), 90}}};
    return banda;
}

const TFormArchivos::Banda &TFormArchivos::Banda_Localizacion(bool clientes)
{
    static const Banda deClientes{QT_TR_NOOP("Datos de Localización"),
                                  {{"DIR", QT_TR_NOOP("Dirección"), 200},
                                   {"CP", QT_TR_NOOP("C.P."), 50},
                                   {"POB", QT_TR_NOOP("Población"), 140},
                                   {"PRV", QT_TR_NOOP("Província / País"), 120}}};
    static const Banda banda{QT_TR_NOOP("Datos de Localización"),
                             {{"DIR", QT_TR_NOOP("Dirección"), 200},
                              {"CP", QT_TR_NOOP("C.P."), 50},
                              {"POB", QT_TR_NOOP("Población"), 140},
                              {"PRV", QT_TR_NOOP("Provincia / País"), 120}}};
    return clientes ? deClientes : banda;
}

const TFormArchivos::Banda &TFormArchivos::Banda_Otros()
{
    static const Banda banda{
        QT_TR_NOOP("Otros datos de contacto"),
        {{"TEL2", QT_TR_NOOP("Teléfono 2"), 90}, {"MAIL", QT_TR_NOOP("E-mail"), 180}, {"WEB", QT_TR_NOOP("Web"), 180}}};
    return banda;
}

TFormArchivos::TFormArchivos(const Clase &clase, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_clase(clase)
{
    setObjectName(QLatin1String(clase.nombreObjeto));
    setAttribute(Qt::WA_DeleteOnClose);

    db::Connection &c = Conexion_Maestros();
    qrArchivos = new db::QueryDataset(c, this);
    qrArchivos->setObjectName(QStringLiteral("qrArchivos"));
    // A key without a table to write: the list stays read-only and a reopen finds its row again.
    qrArchivos->setUpdateTable(QString(), QStringLiteral("NREG"));
    qrArchivos->setReadOnly(true);
    qrUsoGeneral = new db::QueryDataset(c, this);
    qrUsoGeneral->setObjectName(QStringLiteral("qrUsoGeneral"));

    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("tbBotones"));
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setMovable(false);
    auto boton = [&](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono,
                     void (TFormArchivos::*accion)()) {
        b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(style()->standardIcon(icono));
        b->setMinimumWidth(64);
        if (accion)
            connect(b, &QToolButton::clicked, this, accion);
        barra->addWidget(b);
    };
    boton(sbVer, "sbVer", QStyle::SP_FileDialogContentsView, &TFormArchivos::sbVerClick);
    boton(sbBuscar, "sbBuscar", QStyle::SP_FileDialogDetailedView, &TFormArchivos::sbBuscarClick);
    boton(sbImprimir, "sbImprimir", QStyle::SP_FileIcon, &TFormArchivos::sbImprimirClick);
    boton(sbModificar, "sbModificar", QStyle::SP_FileDialogInfoView, &TFormArchivos::sbModificarClick);
    boton(sbEliminar, "sbEliminar", QStyle::SP_TrashIcon, &TFormArchivos::sbEliminarClick);
    boton(sbNuevo, "sbNuevo", QStyle::SP_FileDialogNewFolder, &TFormArchivos::sbNuevoClick);
    boton(sbEtiquetas, "sbEtiquetas", QStyle::SP_FileDialogListView, &TFormArchivos::sbEtiquetasClick);
    boton(sbEnvios, "sbEnvios", QStyle::SP_DirHomeIcon, &TFormArchivos::sbEnviosClick);
    if (clase.tipos)
        boton(sbTipos, "sbTipos", QStyle::SP_DirIcon, &TFormArchivos::sbTiposClick);
    if (clase.combinar) {
        boton(tbCombinar, "tbCombinar", QStyle::SP_DialogApplyButton, nullptr);
        tbCombinar->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(tbCombinar);
        menu->setObjectName(QStringLiteral("pmCombinar"));
        opCartaMuestra = menu->addAction(QString(), this, &TFormArchivos::opCartaMuestraClick);
        opCartaMuestra->setObjectName(QStringLiteral("opCartaMuestra"));
        opFaxMuestra = menu->addAction(QString(), this, &TFormArchivos::opFaxMuestraClick);
        opFaxMuestra->setObjectName(QStringLiteral("opFaxMuestra"));
        opEtiquetas = menu->addAction(QString(), this, &TFormArchivos::opEtiquetasClick);
        opEtiquetas->setObjectName(QStringLiteral("opEtiquetas"));
        opDocPersonalizado = menu->addAction(QString(), this, &TFormArchivos::opDocPersonalizadoClick);
        opDocPersonalizado->setObjectName(QStringLiteral("opDocPersonalizado"));
        tbCombinar->setMenu(menu);
    }

    grArchivos = new ui::DataGrid(this);
    grArchivos->setObjectName(QStringLiteral("grArchivos"));
    grArchivos->setEditable(false);
    grArchivos->setSelection(ui::DataGrid::Selection::Row);
    grArchivos->setRowIndicatorVisible(true);
    grArchivos->setGridLinesVisible(true);
    grArchivos->setInsertDeleteKeysIgnored(true);
    for (int b = 0; b < 3; ++b) {
        const QString banda = QStringLiteral("Banda%1").arg(b + 1);
        grArchivos->addBand({.name = banda});
        for (const Columna &col : clase.bandas[b].columnas)
            grArchivos->addColumn({.name = QLatin1String(col.campo),
                                   .field = QLatin1String(col.campo),
                                   .band = banda,
                                   .width = col.ancho});
    }
    grArchivos->setDataset(qrArchivos);
    connect(grArchivos, &ui::DataGrid::rowDoubleClicked, this, &TFormArchivos::sbVerClick);

    popLista = new QMenu(this);
    popLista->setObjectName(QStringLiteral("popLista"));
    opExportarExcel = popLista->addAction(QString(), this, &TFormArchivos::opExportarExcelClick);
    opExportarExcel->setObjectName(QStringLiteral("opExportarExcel"));
    opExportarHTML = popLista->addAction(QString(), this, &TFormArchivos::opExportarHTMLClick);
    opExportarHTML->setObjectName(QStringLiteral("opExportarHTML"));
    popLista->addSeparator();
    opMailing = popLista->addAction(QString(), this, &TFormArchivos::opMailingClick);
    opMailing->setObjectName(QStringLiteral("opMailing"));
    m_refresco = new ui::ListRefresh(this, *qrArchivos, [this] { Mostrar_Registros_Seleccionados(); });
    opActualizar = m_refresco->action();
    popLista->addSeparator();
    popLista->addAction(opActualizar);
    grArchivos->setPopupMenu(popLista);

    if (clase.pestanas.size() > 0) {
        pcClasificacion = new QTabBar(this);
        pcClasificacion->setObjectName(QStringLiteral("pcClasificacion"));
        pcClasificacion->setShape(QTabBar::RoundedSouth);
        pcClasificacion->setExpanding(false);
        pcClasificacion->setDrawBase(false);
        pcClasificacion->setUsesScrollButtons(true);
        int i = 0;
        for (const char *titulo : clase.pestanas) {
            Q_UNUSED(titulo)
            pcClasificacion->addTab(QString());
            pcClasificacion->setTabData(i, i == 0 ? QStringLiteral("tsTodos") : QStringLiteral("ts%1").arg(i));
            ++i;
        }
        connect(pcClasificacion, &QTabBar::currentChanged, this, &TFormArchivos::pcClasificacionChange);
    }

    paStatus = new QWidget(this);
    paStatus->setObjectName(QStringLiteral("paStatus"));
    paStatus->setFixedHeight(20);
    for (int p = 0; p < 3; ++p) {
        m_panel[p] = new QLabel(paStatus);
        m_panel[p]->setObjectName(QStringLiteral("paStatus%1").arg(p + 1));
        m_panel[p]->setFrameShape(QFrame::StyledPanel);
        m_panel[p]->setFrameShadow(QFrame::Sunken);
        m_panel[p]->setContentsMargins(4, 0, 4, 0);
    }

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(barra);
    columna->addWidget(grArchivos, 1);
    if (pcClasificacion)
        columna->addWidget(pcClasificacion);
    columna->addWidget(paStatus);
    setFixedSize(792, 496);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormArchivos::~TFormArchivos()
{
    // The grid goes first: it must not hear of the list closing.
    delete grArchivos;
    grArchivos = nullptr;
}

QString TFormArchivos::traducir(const char *texto) const
{
    return QCoreApplication::translate(metaObject()->className(), texto);
}

void TFormArchivos::retraducir()
{
    sbVer->setText(tr("Ver"));
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    sbModificar->setText(tr("Modificar"));
    sbEliminar->setText(tr("Eliminar"));
    sbNuevo->setText(tr("Nuevo"));
    sbEtiquetas->setText(tr("Etiquetas"));
    sbEnvios->setText(tr("Envíos"));
    if (sbTipos)
        sbTipos->setText(tr("Tipos"));
    if (tbCombinar) {
        tbCombinar->setText(tr("Combinar"));
        opCartaMuestra->setText(tr("Combinar Carta Muestra"));
        opFaxMuestra->setText(tr("Combinar Fax Muestra"));
        opEtiquetas->setText(tr("Combinar Etiquetas"));
        opDocPersonalizado->setText(tr("Combinar Documento Personalizado ..."));
    }
    opExportarExcel->setText(tr("Exportar a Excel..."));
    opExportarHTML->setText(tr("Exportar a HTML..."));
    opMailing->setText(tr("Hacer e-mailing..."));
    for (int b = 0; b < 3; ++b) {
        grArchivos->setBandCaption(QStringLiteral("Banda%1").arg(b + 1), tr(m_clase.bandas[b].titulo));
        for (const Columna &col : m_clase.bandas[b].columnas)
            grArchivos->setColumnCaption(QLatin1String(col.campo), tr(col.titulo));
    }
    if (pcClasificacion) {
        int i = 0;
        for (const char *titulo : m_clase.pestanas)
            pcClasificacion->setTabText(i++, traducir(titulo));
    }
}

const db::SqlStatement &TFormArchivos::Sentencia_Lista() const
{
    return qrArchivos->statement();
}

int TFormArchivos::NReg_Actual() const
{
    if (!qrArchivos->isActive() || qrArchivos->isEmpty())
        return 0;
    return qrArchivos->field("NREG").asInt();
}

QString TFormArchivos::TextoPanel(int panel) const
{
    return panel >= 1 && panel <= 3 ? m_panel[panel - 1]->text() : QString();
}

int TFormArchivos::AnchoPanel(int panel) const
{
    return panel >= 1 && panel <= 3 ? m_panel[panel - 1]->width() : 0;
}

void TFormArchivos::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
}

void TFormArchivos::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    anchosPaneles();
}

void TFormArchivos::anchosPaneles()
{
    const int ancho = paStatus->width();
    const int tercio = ancho / 3;
    m_panel[0]->setGeometry(0, 0, tercio, paStatus->height());
    m_panel[1]->setGeometry(tercio, 0, tercio, paStatus->height());
    m_panel[2]->setGeometry(2 * tercio, 0, ancho - 2 * tercio, paStatus->height());
}

void TFormArchivos::FormShow()
{
    setWindowTitle(traducir(m_clase.tituloInicial));
    FiltroMaestro inicial;
    if (m_clase.soloActivos)
        inicial.activo = true;
    abrirLista(inicial.Sentencia(m_clase.tipo));
    Crear_Pestanas_Tipos();
    Mostrar_Registros_Seleccionados();
    anchosPaneles();
}

void TFormArchivos::abrirLista(const db::SqlStatement &sentencia)
{
    qrArchivos->close();
    qrArchivos->setSql(sentencia);
    qrArchivos->open();
}

void TFormArchivos::reabrir(int nreg)
{
    qrArchivos->close();
    qrArchivos->open();
    if (nreg == 0 || !qrArchivos->locate(QStringLiteral("NREG"), {nreg}))
        qrArchivos->first();
    // The count follows the list, so that it never shows a number of rows that is not listed.
    Mostrar_Registros_Seleccionados();
}

void TFormArchivos::activarPestana(int indice)
{
    if (!pcClasificacion)
        return;
    m_cambiandoPestana = true;
    pcClasificacion->setCurrentIndex(indice >= 0 && indice < pcClasificacion->count() ? indice : 0);
    m_cambiandoPestana = false;
}

int TFormArchivos::indicePestana(const QString &clave) const
{
    if (!pcClasificacion)
        return 0;
    for (int i = 1; i < pcClasificacion->count(); ++i)
        if (pcClasificacion->tabData(i).toString() == clave)
            return i;
    return 0;
}

QString TFormArchivos::clavePestana(int indice) const
{
    if (!pcClasificacion || indice <= 0)
        return {};
    return pcClasificacion->tabData(indice).toString().mid(2);
}

void TFormArchivos::Crear_Pestanas_Tipos()
{
    const std::optional<db::SqlStatement> tipos = sentenciaTipos();
    if (!pcClasificacion || !tipos)
        return;
    activarPestana(0);
    m_cambiandoPestana = true;
    while (pcClasificacion->count() > 1)
        pcClasificacion->removeTab(pcClasificacion->count() - 1);
    qrUsoGeneral->close();
    qrUsoGeneral->setUpdateTable(QString());
    qrUsoGeneral->setSql(*tipos);
    qrUsoGeneral->open();
    for (qrUsoGeneral->first(); !qrUsoGeneral->eof(); qrUsoGeneral->next()) {
        const int i = pcClasificacion->addTab(qrUsoGeneral->field(1).asString());
        pcClasificacion->setTabData(i, QStringLiteral("ts") + qrUsoGeneral->field(0).asString().trimmed());
    }
    qrUsoGeneral->close();
    m_cambiandoPestana = false;
    activarPestana(0);
}

void TFormArchivos::filtroPestana(int indice, FiltroMaestro &filtro, QString &titulo) const
{
    if (indice == 0) {
        titulo = traducir(m_clase.tituloTodos);
        return;
    }
    const QString clave = clavePestana(indice);
    filtro.clase = m_clase.tipoNumerico ? QVariant(clave.toInt()) : QVariant(clave.left(10));
    titulo = traducir(m_clase.tituloTipo) + pcClasificacion->tabText(indice);
}

void TFormArchivos::pcClasificacionChange(int indice)
{
    if (m_cambiandoPestana || indice < 0)
        return;
    FiltroMaestro filtro;
    QString titulo;
    filtroPestana(indice, filtro, titulo);
    setWindowTitle(titulo);
    abrirLista(filtro.Sentencia(m_clase.tipo));
    Mostrar_Registros_Seleccionados();
}

void TFormArchivos::Mostrar_Registros_Seleccionados()
{
    m_panel[0]->setText(pcClasificacion ? pcClasificacion->tabText(pcClasificacion->currentIndex()) : QString());
    m_panel[2]->setText(tr("Registros seleccionados: ")
                        + QString::number(qrArchivos->isActive() ? qrArchivos->recordCount() : 0));
}

bool TFormArchivos::bloqueado(int nreg)
{
    const QString tabla = SubcuentasMaestros::Tabla(m_clase.tipo);
    qrUsoGeneral->close();
    qrUsoGeneral->setUpdateTable(tabla, QStringLiteral("NREG"));
    QString quien;
    const bool ocupado = core::HayRegistrosBloqueados(
        *qrUsoGeneral, QStringLiteral("SELECT * FROM %1 WHERE NREG = :1").arg(tabla), QStringLiteral("1"), nreg, &quien);
    qrUsoGeneral->setUpdateTable(QString());
    if (ocupado)
        core::MostrarMensajeInfo(
            core::TDBKUVO::Con_Titular(tr("Este registro está siendo modificado por otro usuario."), quien));
    return ocupado;
}

bool TFormArchivos::vacia() const
{
    return !qrArchivos->isActive() || qrArchivos->isEmpty();
}

void TFormArchivos::sbVerClick()
{
    const int nreg = NReg_Actual();
    if (vacia()) {
        core::MostrarMensajeInfo(traducir(m_clase.verVacia));
        return;
    }
    m_clase.ver(nreg);
    reabrir(nreg);
}

void TFormArchivos::sbModificarClick()
{
    const int nreg = NReg_Actual();
    if (vacia()) {
        core::MostrarMensajeInfo(traducir(m_clase.modificarVacia));
        return;
    }
    if (bloqueado(nreg))
        return;
    m_clase.editar(nreg);
    reabrir(nreg);
}

void TFormArchivos::sbNuevoClick()
{
    const int nreg = NReg_Actual();
    m_clase.nuevo();
    reabrir(nreg);
}

void TFormArchivos::sbEliminarClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(traducir(m_clase.eliminarVacia));
        return;
    }
    const int nreg = NReg_Actual();
    db::Connection &c = qrArchivos->connection();
    QString motivo = SubcuentasMaestros::Motivo_No_Eliminar(c, m_clase.tipo, nreg);
    if (!motivo.isEmpty()) {
        core::MostrarMensajeInfo(motivo);
        return;
    }
    if (!core::PreguntarSiNo(tr("¿Está seguro de eliminar la ficha seleccionada? ")))
        return;
    // The record and its sub-account go together or not at all, after the checks again.
    motivo = SubcuentasMaestros::Eliminar_Maestro(c, m_clase.tipo, nreg);
    if (!motivo.isEmpty())
        core::MostrarMensajeInfo(motivo);
    reabrir(0);
}

void TFormArchivos::sbBuscarClick()
{
    FiltroMaestro filtro;
    QString descripcion;
    int pestana = 0;
    if (!buscar(filtro, descripcion, pestana) || descripcion.isEmpty())
        return;
    activarPestana(pestana);
    setWindowTitle(descripcion);
    abrirLista(filtro.Sentencia(m_clase.tipo));
    Mostrar_Registros_Seleccionados();
}

void TFormArchivos::sbImprimirClick()
{
    if (vacia()) {
        core::MostrarMensajeInfo(tr("La lista de selección está vacía. No hay nada que imprimir. "));
        return;
    }
    const int nreg = NReg_Actual();
    listados();
    reabrir(nreg);
}

void TFormArchivos::sbTiposClick()
{
    const QString antes =
        pcClasificacion ? pcClasificacion->tabData(pcClasificacion->currentIndex()).toString() : QString();
    editarTipos();
    Crear_Pestanas_Tipos();
    if (!pcClasificacion || antes == pcClasificacion->tabData(0).toString())
        return;
    // The tab the list was on is shown again; when its type is gone, so is the filter.
    const int indice = indicePestana(antes);
    if (indice > 0)
        activarPestana(indice);
    else
        pcClasificacionChange(0);
}

void TFormArchivos::opMailingClick()
{
    if (vacia())
        return;
    const int nreg = NReg_Actual();
    QStringList direcciones;
    grArchivos->beginUpdate();
    qrArchivos->disableControls();
    for (qrArchivos->first(); !qrArchivos->eof(); qrArchivos->next()) {
        const QString direccion = qrArchivos->field(QLatin1String(m_clase.campoCorreo)).asString().trimmed();
        if (!direccion.isEmpty())
            direcciones << direccion;
    }
    qrArchivos->first();
    qrArchivos->locate(QStringLiteral("NREG"), {nreg});
    qrArchivos->enableControls();
    grArchivos->endUpdate();
    if (direcciones.isEmpty()) {
        core::MostrarMensajeInfo(traducir(m_clase.sinCorreo));
        return;
    }
    // The addresses are data: the mail service takes each one as a recipient, never as a command.
    if (!core::EnviarCorreo(direcciones.join(QStringLiteral("; ")), QString(), QString(), QString()))
        core::MostrarMensajeInfo(tr("No se encontro ningun servicio de correo instalado en el sistema."));
}

template <class F>
void TFormArchivos::recorrerLista(F &&accion)
{
    const int nreg = NReg_Actual();
    grArchivos->beginUpdate();
    qrArchivos->disableControls();
    accion();
    if (qrArchivos->isActive() && !qrArchivos->isEmpty() && !qrArchivos->locate(QStringLiteral("NREG"), {nreg}))
        qrArchivos->first();
    qrArchivos->enableControls();
    grArchivos->endUpdate();
}

void TFormArchivos::sbEtiquetasClick()
{
    recorrerLista([this] { Mostrar_Etiquetas(*qrArchivos, m_clase.tipo); });
}

void TFormArchivos::sbEnviosClick()
{
    recorrerLista([this] { Mostrar_Envios(*qrArchivos, m_clase.tipo); });
}

void TFormArchivos::combinarCon(const char *muestra)
{
    recorrerLista([this, muestra] {
        if (muestra)
            combinar::Combinar(*qrArchivos, m_clase.tipo, combinar::RutaMuestra(muestra));
        else
            combinar::Combinar_Personalizado(*qrArchivos, m_clase.tipo, this);
    });
}

void TFormArchivos::opCartaMuestraClick()
{
    combinarCon(combinar::CartaMuestra);
}

void TFormArchivos::opFaxMuestraClick()
{
    combinarCon(combinar::FaxMuestra);
}

void TFormArchivos::opEtiquetasClick()
{
    combinarCon(combinar::EtiquetasMuestra);
}

void TFormArchivos::opDocPersonalizadoClick()
{
    combinarCon(nullptr);
}

void TFormArchivos::exportar(int tipo, const char *extension)
{
    if (vacia())
        return;
    const QString carpeta = sys::ProgramFolder::filePath(u"Exportar");
    QDir().mkpath(carpeta);
    const QString ruta = QDir(carpeta).filePath(QLatin1String(m_clase.exportacion) + u'.' + QLatin1String(extension));
    try {
        core::ExportarRejilla(ruta, grArchivos, true, true, true, tipo);
    } catch (const std::runtime_error &e) {
        core::MostrarMensajeError(QString::fromUtf8(e.what()));
    }
}

void TFormArchivos::opExportarExcelClick()
{
    exportar(ExportarExcel, "xls");
}

void TFormArchivos::opExportarHTMLClick()
{
    exportar(ExportarHTML, "html");
}

} // namespace kuvo::projects
