#include "certification/pantalla/tcertificacioform.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "budgets/editor/piezaseditor.h"
#include "certification/certificar/rejillalineas.h"
#include "certification/certificar/tcertificaciopendentform.h"
#include "certification/datos/tcertificaciodm.h"
#include "certification/dialogos/dialogoscertificacion.h"
#include "certification/dialogos/tcerthistform.h"
#include "certification/facturas/tformcertiffacturasficha.h"
#include "certification/informes/imprimircertificacion.h"
#include "certification/pantalla/operacionescertificacion.h"
#include "certification/resumen/resumencertificaciones.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "core/herramientas/taboutform.h"
#include "core/informes/exportarrejilla.h"
#include "core/lib/dialogos.h"
#include "core/lib/funciones.h"
#include "core/lib/imageneskuvo.h"
#include "core/lib/mascaras.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/db/money.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/typednumber.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::certification {
namespace {

const QString kMascara = QStringLiteral("#,##0.00");
const QString kTipusInfo = QStringLiteral("TipusInfoCertif");

TCertificacioForm::Recibos &recibos()
{
    static TCertificacioForm::Recibos r;
    return r;
}

std::shared_ptr<const ui::ColumnEditor> cifras(const QString &mascara)
{
    return std::make_shared<ui::CurrencyEditor>(mascara, 4, true);
}

// What a refused step tells the user, the two texts on two lines.
void avisar(const QString &a, const QString &b = QString())
{
    core::MostrarMensajeInfo(b.isEmpty() ? a : a + u'\n' + b);
}

void errorBaseDatos()
{
    core::MostrarMensajeError(core::TDBKUVO::Motivo_Fallo(std::current_exception()));
}

} // namespace

void TCertificacioForm::Fijar_Recibos(Recibos r)
{
    recibos() = std::move(r);
}

TCertificacioForm::TCertificacioForm(TCertificacioDm &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("CertificacioForm"));
    setWindowTitle(tr("Certificar"));
    setAttribute(Qt::WA_DeleteOnClose);
    const core::ImagenesKuvo &imagenes = core::TDBKUVO::Imagenes();
    const auto icono = [&imagenes](int i) { return imagenes.icono(i); };

    // 1. The project bar and the tool bar.
    edProyecto = new QLineEdit(this);
    edProyecto->setObjectName(QStringLiteral("edProyecto"));
    edProyecto->setReadOnly(true);
    sbProyecto = new QToolButton(this);
    sbProyecto->setObjectName(QStringLiteral("sbProyecto"));
    sbProyecto->setIcon(icono(core::imagen::FichaProyecto));
    sbProyecto->setToolTip(tr("Click para seleccionar un proyecto concreto"));
    connect(sbProyecto, &QToolButton::clicked, this, &TCertificacioForm::Cambiar_Proyecto);

    Barra = new QToolBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto accion = [this](const QString &texto, const char *nombre, const QString &ayuda, const QString &icono) {
        auto *a = new QAction(QIcon::fromTheme(icono), texto, this);
        a->setObjectName(QLatin1String(nombre));
        if (!ayuda.isEmpty())
            a->setToolTip(ayuda);
        return a;
    };
    NuevaCertificacionAct = accion(tr("Nueva Certificación"), "NuevaCertificacionAct", {}, {});
    NuevoAnticipoAct = accion(tr("Certificar Anticipo"), "NuevoAnticipoAct", {}, {});
    NuevaRetencionAct = accion(tr("Certificar Retención"), "NuevaRetencionAct", {}, {});
    NuevoLibreAct = accion(tr("Certificar sin Presupuesto"), "NuevoLibreAct", {}, {});
    auto *menuNueva = new QMenu(this);
    menuNueva->addAction(NuevaCertificacionAct);
    menuNueva->addSeparator();
    menuNueva->addActions({NuevoAnticipoAct, NuevaRetencionAct, NuevoLibreAct});
    NewCertBtn = new QToolButton(this);
    NewCertBtn->setObjectName(QStringLiteral("NewCertBtn"));
    NewCertBtn->setText(tr("Nueva"));
    NewCertBtn->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    NewCertBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    NewCertBtn->setPopupMode(QToolButton::MenuButtonPopup);
    NewCertBtn->setMenu(menuNueva);
    connect(NewCertBtn, &QToolButton::clicked, NuevaCertificacionAct, &QAction::trigger);
    Barra->addWidget(NewCertBtn);
    AddLineesAct = accion(tr("Certificar"), "AddLineesAct", tr("Certificar Partidas Presupuesto"),
                          QStringLiteral("list-add"));
    DeleteAct = accion(tr("Eliminar"), "DeleteAct", tr("Borrar Certificación o Operaciones"),
                       QStringLiteral("edit-delete"));
    HistorialAct = accion(tr("Historial"), "HistorialAct", tr("Historial de la Operación"),
                          QStringLiteral("view-history"));
    BuscarAct = accion(tr("Buscar"), "BuscarAct", {}, QStringLiteral("edit-find"));
    PrintAct = accion(tr("Imprimir"), "PrintAct", tr("Imprimir Certificación"), QStringLiteral("document-print"));
    RebutsAct = accion(tr("Recibos"), "RebutsAct", {}, QStringLiteral("view-financial-list"));
    ResumAct = accion(tr("Resumen"), "ResumAct", {}, QStringLiteral("view-statistics"));
    VerFacturaAct = accion(tr("Ver factura"), "VerFacturaAct", {}, QStringLiteral("document-preview"));
    Barra->addActions({AddLineesAct, DeleteAct, HistorialAct, BuscarAct, PrintAct, RebutsAct, ResumAct, VerFacturaAct});
    connect(NuevaCertificacionAct, &QAction::triggered, this, [this] {
        db::SqlStatement s("SELECT COUNT(*) FROM REN_PROY WHERE IdProyect = :p");
        if (db::values::toInt(m_dm.conexion().scalar(s.bind("p", proyecto()))) > 0)
            Nueva_Certificacion(0);
        else
            avisar(tr("No se permite certificar un presupuesto sin partidas.", "IDS_108"));
    });
    connect(NuevoAnticipoAct, &QAction::triggered, this, [this] { Nueva_Certificacion(1); });
    connect(NuevaRetencionAct, &QAction::triggered, this, [this] { Nueva_Certificacion(2); });
    connect(NuevoLibreAct, &QAction::triggered, this, [this] { Nueva_Certificacion(3); });
    connect(AddLineesAct, &QAction::triggered, this, &TCertificacioForm::Certificar);
    connect(DeleteAct, &QAction::triggered, this, &TCertificacioForm::Eliminar);
    connect(HistorialAct, &QAction::triggered, this, &TCertificacioForm::Historial);
    connect(BuscarAct, &QAction::triggered, this, &TCertificacioForm::Buscar);
    connect(PrintAct, &QAction::triggered, this, &TCertificacioForm::imprimirCertificacion);
    connect(ResumAct, &QAction::triggered, this, &TCertificacioForm::resumenCertificaciones);
    connect(VerFacturaAct, &QAction::triggered, this, &TCertificacioForm::Ver_Factura);
    connect(RebutsAct, &QAction::triggered, this, [this] {
        if (recibos() && registrada())
            recibos()(m_dm.CertMaster().field("DocumentId").asInt(), this);
    });
    ExportarExcelAct = accion(tr("Exportar a Excel"), "ExportarExcelAct", {}, {});
    ExportarHtmlAct = accion(tr("Exportar a Html"), "ExportarHtmlAct", {}, {});
    connect(ExportarExcelAct, &QAction::triggered, this, [this] { Exportar(3, "xlsx"); });
    connect(ExportarHtmlAct, &QAction::triggered, this, [this] { Exportar(2, "html"); });

    // 2. The certification header.
    DadesMasterPnl = new QWidget(this);
    DadesMasterPnl->setObjectName(QStringLiteral("DadesMasterPnl"));
    auto *cabecera = new QGridLayout(DadesMasterPnl);
    cabecera->setContentsMargins(0, 0, 0, 0);
    llistaCertificacionsCb = new QComboBox(DadesMasterPnl);
    llistaCertificacionsCb->setObjectName(QStringLiteral("llistaCertificacionsCb"));
    llistaCertificacionsCb->setMaxVisibleItems(10);
    llistaCertificacionsCb->setMinimumWidth(260);
    connect(llistaCertificacionsCb, &QComboBox::activated, this, &TCertificacioForm::llistaCertificacionsCbClick);
    const auto edit = [this](const char *nombre, int largo, const char *campo) {
        auto *e = new QLineEdit(DadesMasterPnl);
        e->setObjectName(QLatin1String(nombre));
        if (largo > 0)
            e->setMaxLength(largo);
        connect(e, &QLineEdit::editingFinished, this, [this, e, campo] {
            if (e->isModified())
                Guardar_Campo(campo, e->text());
            e->setModified(false);
        });
        return e;
    };
    NumCertificacioEdt = edit("NumCertificacioEdt", 16, "NUMCERTIFICACIO");
    NumFacturaEdt = edit("NumFacturaEdt", 16, "NUMFACTURA");
    FechaEdt = new QLineEdit(DadesMasterPnl);
    FechaEdt->setObjectName(QStringLiteral("FechaEdt"));
    FechaEdt->setInputMask(QStringLiteral("99/99/9999"));
    connect(FechaEdt, &QLineEdit::editingFinished, this, [this] {
        if (!FechaEdt->isModified())
            return;
        FechaEdt->setModified(false);
        const QDate d = QDate::fromString(FechaEdt->text(), QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            Guardar_Campo("FECHA", d);
        else
            Mostrar_Cabecera();
    });
    FPagoEdt = edit("FPagoEdt", 0, "FPAGO");
    DocPagoEdt = edit("DocPagoEdt", 0, "DOCPAGO");
    ObsEdt = edit("ObsEdt", 0, "OBS");
    const QString etiquetas[] = {tr("Nº Certificación:"), tr("Nº Factura:"), tr("Fecha:"), tr("Forma de Pago:"),
                                 tr("Doc. de Pago:"), tr("Observaciones:")};
    QLineEdit *edits[] = {NumCertificacioEdt, NumFacturaEdt, FechaEdt, FPagoEdt, DocPagoEdt, ObsEdt};
    cabecera->addWidget(llistaCertificacionsCb, 0, 0, 1, 4);
    for (int i = 0; i < 6; ++i) {
        cabecera->addWidget(new QLabel(etiquetas[i], DadesMasterPnl), 1 + i % 3, (i / 3) * 2);
        cabecera->addWidget(edits[i], 1 + i % 3, (i / 3) * 2 + 1);
    }
    cabecera->addWidget(new QLabel(QStringLiteral("%"), DadesMasterPnl), 0, 5, Qt::AlignCenter);
    cabecera->addWidget(new QLabel(tr("Importe"), DadesMasterPnl), 0, 6, Qt::AlignCenter);
    const QString filas[] = {tr("% Anticipo"), tr("% Retención"), tr("%Dto")};
    const char *campos[] = {"TPCANT", "IMPORTANT", "TPCRET", "IMPORTRET", "TPCDTO", "IMPORTDTO"};
    for (int i = 0; i < 6; ++i) {
        auto *e = new QLineEdit(DadesMasterPnl);
        e->setObjectName(QStringLiteral("%1Edt").arg(QLatin1String(campos[i])));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
        ui::keypadTypesDecimalSeparator(*e);
        const char *campo = campos[i];
        connect(e, &QLineEdit::editingFinished, this, [this, e, campo] {
            if (!e->isModified())
                return;
            e->setModified(false);
            Guardar_Campo(campo, ui::readTypedNumber(e->text()).toDouble().value_or(0));
        });
        PorcentajesEdt[static_cast<std::size_t>(i)] = e;
        if (i % 2 == 0)
            cabecera->addWidget(new QLabel(filas[i / 2], DadesMasterPnl), 1 + i / 2, 4);
        cabecera->addWidget(e, 1 + i / 2, 5 + i % 2);
    }
    sbRegistro = new QPushButton(DadesMasterPnl);
    sbRegistro->setObjectName(QStringLiteral("sbRegistro"));
    sbRegistro->setMinimumWidth(220);
    connect(sbRegistro, &QPushButton::clicked, this, [this] { registrada() ? Anular_Registro() : Registrar(); });
    cabecera->addWidget(sbRegistro, 0, 7, 2, 1);
    cabecera->setColumnStretch(1, 1);
    cabecera->setColumnStretch(3, 1);

    // 3. The title bar.
    TituloLbl = new QLabel(this);
    TituloLbl->setObjectName(QStringLiteral("TituloLbl"));
    QFont negrita = TituloLbl->font();
    negrita.setBold(true);
    TituloLbl->setFont(negrita);
    VeureInfoLbl = new QLabel(tr("   Ver Certificación:"), this);
    VeureInfoCb = new QComboBox(this);
    VeureInfoCb->setObjectName(QStringLiteral("VeureInfoCb"));
    connect(VeureInfoCb, &QComboBox::activated, this, &TCertificacioForm::Aplicar_Vista);
    VeureTotCb = new QCheckBox(tr("Ver Operaciones no Certificadas"), this);
    VeureTotCb->setObjectName(QStringLiteral("VeureTotCb"));
    connect(VeureTotCb, &QCheckBox::clicked, this, &TCertificacioForm::VeureTotCbClick);

    // 4. The detail: one grid by kind.
    Detalle = new QStackedWidget(this);
    construirLineas();
    construirExtras();
    construirLibres();

    // 5. The totals.
    TotalsOperPnl = panelTotales(false);
    TotalsExtresPnl = panelTotales(true);

    auto *proyectoFila = new QHBoxLayout;
    proyectoFila->addWidget(new QLabel(tr("Proyecto"), this));
    proyectoFila->addWidget(edProyecto, 1);
    proyectoFila->addWidget(sbProyecto);
    proyectoFila->addWidget(Barra);
    auto *titulo = new QHBoxLayout;
    titulo->addWidget(TituloLbl, 1);
    titulo->addWidget(VeureInfoLbl);
    titulo->addWidget(VeureInfoCb);
    titulo->addSpacing(12);
    titulo->addWidget(VeureTotCb);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(4, 4, 4, 4);
    columna->addLayout(proyectoFila);
    columna->addWidget(DadesMasterPnl);
    columna->addLayout(titulo);
    columna->addWidget(Detalle, 1);
    columna->addWidget(TotalsOperPnl, 0, Qt::AlignHCenter);
    columna->addWidget(TotalsExtresPnl, 0, Qt::AlignHCenter);

    resize(1340, 700);
}

TCertificacioForm::~TCertificacioForm()
{
    for (ui::DataGrid *g : {LineesTv, ExtrasTv, LibresTv})
        g->setDataset(nullptr);
}

void TCertificacioForm::imprimirCertificacion()
{
    try {
        Imprimir_Certificacion(this, proyecto(), certificacion(),
                               PantallaCertificacion{Vista_Actual(), [this](int vista) { Elegir_Vista(vista); }});
    } catch (...) {
        errorBaseDatos();
    }
}

void TCertificacioForm::resumenCertificaciones()
{
    try {
        // The summary leaves the data module on the certification to show.
        Resumen_Certificaciones(this, proyecto(), certificacion());
    } catch (...) {
        errorBaseDatos();
    }
    Actualizar_Estado();
}

// ---------------------------------------------------------------- building

void TCertificacioForm::construirLineas()
{
    LineesTv = new ui::DataGrid(Detalle);
    LineesTv->setObjectName(QStringLiteral("LineesTv"));
    LineesTv->setSelection(ui::DataGrid::Selection::MultiRow);
    LineesTv->setEditable(false);
    const struct { const char *nombre; QString titulo; } bandas[] = {
        {"Operacion", tr("Operación")},  {"Presupuesto", tr("Presupuesto")}, {"Pendiente", tr("Pendiente")},
        {"Acumuladas", tr("Acumuladas")}, {"Anteriores", tr("Anteriores")},   {"Certificacion", tr("Certificación")}};
    for (const auto &b : bandas)
        LineesTv->addBand({.name = QLatin1String(b.nombre), .caption = b.titulo});
    LineesTv->addBand({.name = QStringLiteral("Ocultos"), .visible = false});
    LineesTv->addColumn({.field = QStringLiteral("NumPartida"), .caption = QStringLiteral(" "), .band = QStringLiteral("Operacion"),
                         .width = 70});
    LineesTv->addColumn({.field = QStringLiteral("Unidad"), .caption = tr("Ud."), .band = QStringLiteral("Operacion"), .width = 35});
    LineesTv->addColumn({.field = QStringLiteral("SHORTDESCRI"), .caption = tr("Descripción"),
                         .band = QStringLiteral("Operacion"), .width = 260, .fill = true});
    const QString cuatro = QStringLiteral("#,##0.0000");
    const struct { const char *nombre; const char *campo; QString titulo; const char *banda; int ancho; QString mascara; } cols[] = {
        {"MedicioPresupost", "MedicioPresupost", tr("Medición"), "Presupuesto", 75, kMascara},
        {"CosteOpeUd", "CosteOpeUd", tr("Precio Ud."), "Presupuesto", 75, cuatro},
        {"TotalPresup", "TotalPresup", tr("Total"), "Presupuesto", 90, kMascara},
        {"MedicioPendent", "MedicioPendent", tr("Medición"), "Pendiente", 75, kMascara},
        {"TotalCertPendent", "TotalCertPendent", tr("Total"), "Pendiente", 90, kMascara},
        {"TpcCertPendent", "TpcCertPendent", QStringLiteral("%"), "Pendiente", 50, kMascara},
        {"MedicioCertAcum", "MedicioCertAcum", tr("Medición"), "Acumuladas", 75, QStringLiteral("0.00;-0.00")},
        {"CosteOpeUdAcum", "CosteOpeUd", tr("Precio Ud."), "Acumuladas", 75, cuatro},
        {"TotalCertAcum", "TotalCertAcum", tr("Total"), "Acumuladas", 90, kMascara},
        {"MedicioCertAnt", "MedicioCertAnt", tr("Medición"), "Anteriores", 75, kMascara},
        {"TotalCertAnt", "TotalCertAnt", tr("Total"), "Anteriores", 90, kMascara},
        {"TpcCertAnt", "TpcCertAnt", QStringLiteral("%"), "Anteriores", 50, kMascara},
        {"MedicioCertAct", "MedicioCertAct", tr("Medición"), "Certificacion", 75, kMascara}};
    for (const auto &c : cols)
        LineesTv->addColumn({.name = QLatin1String(c.nombre), .field = QLatin1String(c.campo), .caption = c.titulo,
                             .band = QLatin1String(c.banda), .width = c.ancho, .editor = cifras(c.mascara)});
    auto boton = std::make_shared<ui::ButtonEditor>(QStringLiteral("."), [this](ui::DataGrid &, int fila) { Ver_Mediciones(fila); });
    LineesTv->addColumn({.name = QStringLiteral("Mediciones"), .band = QStringLiteral("Certificacion"), .width = 22,
                         .editor = boton});
    const struct { const char *campo; QString titulo; int ancho; QString mascara; } act[] = {
        {"Preuud", tr("Precio Ud"), 75, cuatro}, {"TotalCertAct", tr("Total"), 90, kMascara},
        {"TpcCertAct", QStringLiteral("%"), 50, kMascara}};
    for (const auto &c : act)
        LineesTv->addColumn({.field = QLatin1String(c.campo), .caption = c.titulo, .band = QStringLiteral("Certificacion"),
                             .width = c.ancho, .editor = cifras(c.mascara)});
    for (const char *oculto : {"IDOPERACIO", "esAnexo", "T_Coste_Reg", "tipus", "CodPartA", "CodPartB", "CodPartC"})
        LineesTv->addColumn({.field = QLatin1String(oculto), .band = QStringLiteral("Ocultos"), .visible = false});
    LineesTv->addFooterText(QStringLiteral("SHORTDESCRI"), tr("Totales:"), Qt::AlignRight | Qt::AlignVCenter);
    LineesTv->addFooterSum(QStringLiteral("TotalPresup"), QStringLiteral("clcTotalPresup"), kMascara);
    LineesTv->addFooterSum(QStringLiteral("TotalCertPendent"), QStringLiteral("clcTotalCertPendent"), kMascara);
    LineesTv->addFooterSum(QStringLiteral("TotalCertAcum"), QStringLiteral("clcTotalCertAcum"), kMascara);
    LineesTv->addFooterSum(QStringLiteral("TotalCertAnt"), QStringLiteral("clcTotalCertAnt"), kMascara);
    LineesTv->addFooterSum(QStringLiteral("TotalCertAct"), QStringLiteral("clcTotalCertAct"), kMascara);
    m_pieTpc[0] = LineesTv->addFooterValue(QStringLiteral("TpcCertAct"), kMascara);
    m_pieTpc[1] = LineesTv->addFooterValue(QStringLiteral("TpcCertAnt"), kMascara);
    m_pieTpc[2] = LineesTv->addFooterValue(QStringLiteral("TpcCertPendent"), kMascara);
    LineesTv->setFooterVisible(false);
    LineesTv->canSelectRow = [this](int fila) {
        return LineesTv->value(fila, QStringLiteral("tipus")).toInt() == 5
               && db::values::toDouble(LineesTv->value(fila, QStringLiteral("MedicioCertAct"))) != 0;
    };
    LineesTv->rowStyle = [this](int fila) {
        return budgets::TSelectTitulsPartidesForm::Estilo_Fila(
            LineesTv->value(fila, QStringLiteral("tipus")), db::values::toBool(LineesTv->value(fila, QStringLiteral("esAnexo"))));
    };
    LineesTv->cellAccess = [this](int fila, const ui::GridColumn &c) {
        if (c.name == QLatin1String("Mediciones"))
            return lineaConMediciones(fila) ? ui::DataGrid::CellAccess::Edit : ui::DataGrid::CellAccess::NoFocus;
        return ui::DataGrid::CellAccess::ReadOnly;
    };
    // Quantities and unit prices show on line rows only; the measurement button only where it
    // has rows to show (the grid draws it on the focused row, whatever the row).
    LineesTv->customDrawCell = [this](QPainter &pintor, ui::CellDraw &celda) {
        static const QStringList cantidades = {"MedicioPresupost", "CosteOpeUd",     "MedicioPendent", "MedicioCertAcum",
                                               "CosteOpeUdAcum",   "MedicioCertAnt", "MedicioCertAct", "Preuud"};
        if (celda.column == QLatin1String("Mediciones") && celda.row == LineesTv->focusedRow()
            && !lineaConMediciones(celda.row)) {
            pintor.fillRect(celda.rect, celda.background);
            return true;
        }
        if (cantidades.contains(celda.column) && LineesTv->value(celda.row, QStringLiteral("tipus")).toInt() != 5)
            celda.text.clear();
        return false;
    };
    connect(LineesTv, &ui::DataGrid::footersComputed, this, &TCertificacioForm::Calcular_Pies);
    connect(LineesTv, &ui::DataGrid::focusedRowChanged, this, &TCertificacioForm::Actualizar_Historial);
    anadirRejilla(LineesTv);
}

void TCertificacioForm::anadirRejilla(ui::DataGrid *g)
{
    // Every grid's pop-up menu exports the lines grid.
    auto *menu = new QMenu(this);
    menu->addActions({ExportarExcelAct, ExportarHtmlAct});
    g->setPopupMenu(menu);
    Detalle->addWidget(g);
}

void TCertificacioForm::construirExtras()
{
    ExtrasTv = new ui::DataGrid(Detalle);
    ExtrasTv->setObjectName(QStringLiteral("ExtrasTv"));
    ExtrasTv->setEditable(true);
    ExtrasTv->setAllowInsert(false);
    ExtrasTv->setAllowAppend(false);
    ExtrasTv->setAllowDelete(false);
    ExtrasTv->setInsertDeleteKeysIgnored(true);
    ExtrasTv->addBand({.name = QStringLiteral("Datos")});
    ExtrasTv->addBand({.name = QStringLiteral("Calculo"), .style = QStringLiteral("Info")});
    ExtrasTv->addColumn({.field = QStringLiteral("Codigo"), .caption = tr("Código"), .band = QStringLiteral("Datos"), .width = 90});
    ExtrasTv->addColumn({.field = QStringLiteral("DESCRI"), .caption = tr("Descripción"), .band = QStringLiteral("Datos"),
                         .width = 500, .fill = true});
    auto calc = std::make_shared<ui::ButtonEditor>(QStringLiteral("C"), [this](ui::DataGrid &, int) { Calculadora_Extras(); });
    calc->setShownOnEveryRow(true);
    ExtrasTv->addColumn({.name = QStringLiteral("Calculadora"), .band = QStringLiteral("Calculo"), .width = 26, .editor = calc});
    ExtrasTv->addColumn({.field = QStringLiteral("IMPORT"), .caption = tr("Importe"), .band = QStringLiteral("Calculo"),
                         .width = 110, .editor = cifras(kMascara)});
    ExtrasTv->addColumn({.field = QStringLiteral("tpc"), .caption = QStringLiteral("%"), .band = QStringLiteral("Calculo"),
                         .width = 60, .focusable = false, .editor = cifras(kMascara)});
    ExtrasTv->cellAccess = [this](int, const ui::GridColumn &c) {
        if (c.name == QLatin1String("Calculadora"))
            return ui::DataGrid::CellAccess::Edit;
        if (c.field == QLatin1String("tpc"))
            return ui::DataGrid::CellAccess::NoFocus;
        return registrada() ? ui::DataGrid::CellAccess::ReadOnly : ui::DataGrid::CellAccess::Edit;
    };
    anadirRejilla(ExtrasTv);
}

void TCertificacioForm::construirLibres()
{
    LibresTv = new ui::DataGrid(Detalle);
    LibresTv->setObjectName(QStringLiteral("LibresTv"));
    LibresTv->setEditable(true);
    LibresTv->setSelection(ui::DataGrid::Selection::MultiRow);
    LibresTv->setAllowInsert(false);
    LibresTv->setAllowDelete(false);
    LibresTv->setInsertDeleteKeysIgnored(true);
    LibresTv->addBand({.name = QStringLiteral("Operacion"), .caption = tr("Operación")});
    LibresTv->addBand({.name = QStringLiteral("Certificacion"), .caption = tr("Certificación")});
    LibresTv->addColumn({.field = QStringLiteral("NUM"), .caption = tr("Nº"), .band = QStringLiteral("Operacion"), .width = 60});
    LibresTv->addColumn({.field = QStringLiteral("UNIDADES"), .caption = tr("Ud."), .band = QStringLiteral("Operacion"), .width = 45});
    LibresTv->addColumn({.field = QStringLiteral("DESCRIP"), .caption = tr("Descripción"), .band = QStringLiteral("Operacion"),
                         .width = 500, .fill = true});
    LibresTv->addColumn({.field = QStringLiteral("MEDICION"), .caption = tr("Medición"), .band = QStringLiteral("Certificacion"),
                         .width = 90, .editor = cifras(QStringLiteral("0.00;-0.00"))});
    LibresTv->addColumn({.field = QStringLiteral("PRECIOUD"), .caption = tr("Precio Ud."), .band = QStringLiteral("Certificacion"),
                         .width = 90, .editor = cifras(QStringLiteral(",0.00##"))});
    LibresTv->addColumn({.field = QStringLiteral("clcTOTAL"), .caption = tr("Total"), .band = QStringLiteral("Certificacion"),
                         .width = 100, .style = QStringLiteral("Info")});
    LibresTv->setColumnEditor(QStringLiteral("clcTOTAL"), cifras(QStringLiteral(",0.00;-,0.00;#")));
    LibresTv->addColumn({.field = QStringLiteral("IDLINIA"), .visible = false});
    LibresTv->cellAccess = [this](int, const ui::GridColumn &c) {
        if (c.field == QLatin1String("clcTOTAL"))
            return ui::DataGrid::CellAccess::ReadOnly;
        return registrada() ? ui::DataGrid::CellAccess::ReadOnly : ui::DataGrid::CellAccess::Edit;
    };
    connect(LibresTv, &ui::DataGrid::focusedRowChanged, this, [this] { LibresTv->setAllowAppend(!registrada()); });
    anadirRejilla(LibresTv);
}

QWidget *TCertificacioForm::panelTotales(bool extras)
{
    auto *w = new QWidget(this);
    w->setObjectName(extras ? QStringLiteral("TotalsExtresPnl") : QStringLiteral("TotalsOperPnl"));
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 2, 0, 0);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(0);
    struct Celda { QString titulo; const char *campo; };
    const std::vector<Celda> celdas = extras
        ? std::vector<Celda>{{tr("Total Valor"), "TotalValor"}, {tr("%G.G."), "TotalGG"}, {tr("% Bfo Ind."), "TotalBfoInd"},
                             {tr("T.Certificación"), "TotalImporte"}, {tr("% Dto."), "TotalDto"},
                             {tr("Total Importe"), "TotalBaseImp"}, {tr("% IVA/IGIC"), "TotalIva"},
                             {tr("Total Factura"), "TotalCertificacion"}}
        : std::vector<Celda>{{tr("Valor"), "TotalValor"}, {tr("%G.G."), "TotalGG"}, {tr("%B.Ind."), "TotalBfoInd"},
                             {tr("T.Certificación"), "TotalImporte"}, {tr("% Antici."), "TotalAnt"},
                             {tr("% Reten"), "TotalRet"}, {tr("Importe"), "TotalCertificado"}, {tr("% Dto."), "TotalDto"},
                             {tr("Total Importe"), "TotalBaseImp"}, {tr("% IVA"), "TotalIva"},
                             {tr("Total Factura"), "TotalCertificacion"}};
    const std::size_t base = extras ? 12 : 0;
    int col = 0;
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        auto *t = new QLabel(celdas[i].titulo, w);
        t->setAlignment(Qt::AlignCenter);
        auto *v = new QLabel(w);
        v->setObjectName(QLatin1String(celdas[i].campo) + (extras ? QStringLiteral("Ext") : QString()));
        v->setProperty("campo", QLatin1String(celdas[i].campo));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::StyledPanel);
        // Wide enough for an invoice total in the thousands of millions.
        v->setMinimumWidth(v->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999.999,99")) + 6);
        g->addWidget(t, 0, col);
        g->addWidget(v, 1, col);
        m_totales[base + i] = v;
        ++col;
        if (!extras && QLatin1String(celdas[i].campo) == QLatin1String("TotalRet")) {
            OpcionBtn = new QToolButton(w);
            OpcionBtn->setObjectName(QStringLiteral("OpcionBtn"));
            OpcionBtn->setText(QStringLiteral("···"));
            connect(OpcionBtn, &QToolButton::clicked, this, &TCertificacioForm::Opcion_Retencion);
            g->addWidget(OpcionBtn, 1, col++);
        }
    }
    return w;
}

// ---------------------------------------------------------------- state

int TCertificacioForm::proyecto() const
{
    const db::TableDataset &p = m_dm.nucleo().perfilTb();
    return p.isActive() && !p.isEmpty() ? p.field("idProyect").asInt() : 0;
}

int TCertificacioForm::certificacion() const
{
    return m_dm.certificacionActual().second;
}

bool TCertificacioForm::hayCertificaciones() const
{
    const db::QueryDataset &m = m_dm.CertMaster();
    return m.isActive() && !m.isEmpty();
}

bool TCertificacioForm::registrada() const
{
    return hayCertificaciones() && m_dm.CertMaster().field("DocumentId").asInt() != 0;
}

void TCertificacioForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_cargado)
        return;
    m_cargado = true;
    Cargar_Proyecto();
}

void TCertificacioForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The title keeps at least its share of the width, as the header and totals keep the
    // centre; it takes what is free beside it, so long numbers are not cut.
    TituloLbl->setMinimumWidth(width() * 260 / 800);
}

void TCertificacioForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_cargado)
        Llenar_Vistas();
}

void TCertificacioForm::closeEvent(QCloseEvent *event)
{
    if (!m_cerrado) {
        m_cerrado = true;
        for (ui::DataGrid *g : {ExtrasTv, LibresTv})
            g->commitEditor();
        try {
            for (db::Dataset *d : std::initializer_list<db::Dataset *>{&m_dm.CertExtras(), &m_dm.CertLibre()})
                if (d->isActive() && d->isEditing())
                    d->post();
            if (m_dm.CertMaster().isEditing())
                m_dm.Grabar_Certificacion();
        } catch (...) {
            m_dm.nucleo().log(QStringLiteral("CertificacioForm: ") + core::TDBKUVO::Motivo_Fallo(std::current_exception()));
        }
        for (ui::DataGrid *g : {LineesTv, ExtrasTv, LibresTv})
            g->setDataset(nullptr);
        m_dm.CertAcumulat().close();
        m_dm.CertMaster().close();
        m_dm.Mostrar_Todas_Partidas(false);
        const int tipo = core::Campo_Proyecto_Actual(m_dm.nucleo(), QStringLiteral("TipusPresupto")).toInt();
        budgets::Soltar_Proyecto(m_dm.nucleo(),
                                 tipo == 1   ? QStringLiteral("LastKuvoId")
                                 : tipo == 3 ? QStringLiteral("LastFIEBDCId")
                                             : QStringLiteral("LastRapidId"),
                                 QStringLiteral("CertificacioForm"));
    }
    QWidget::closeEvent(event);
}

void TCertificacioForm::Cargar_Proyecto()
{
    db::TableDataset &p = m_dm.nucleo().perfilTb();
    edProyecto->setText(p.field("CODPROY").asString() + QStringLiteral(" - ") + p.field("DESCRIP").asString());
    Establecer_Sistema_Certif();
    LineesTv->setFooterVisible(VeureTotCb->isChecked());
    m_dm.Mostrar_Todas_Partidas(VeureTotCb->isChecked());
    db::QueryDataset &m = m_dm.CertMaster();
    try {
        LineesTv->setDataset(nullptr);
        m.close();
        m.setParam(QStringLiteral("idProyect"), proyecto());
        // The lines view opens once, on the last certification, when the view is applied.
        m_dm.Seguir_Lineas(false);
        const auto seguir = qScopeGuard([this] { m_dm.Seguir_Lineas(true); });
        m.open();
        m.last();
        LineesTv->setDataset(&m_dm.CertAcumulat());
        ExtrasTv->setDataset(&m_dm.CertExtras());
        LibresTv->setDataset(&m_dm.CertLibre());
    } catch (...) {
        errorBaseDatos();
    }
    Actualizar_Estado();
}

void TCertificacioForm::Establecer_Sistema_Certif()
{
    m_sistema = core::Campo_Proyecto_Actual(m_dm.nucleo(), QStringLiteral("SistemaCertif")).toInt();
    const bool conMedicion = m_sistema == 1;
    LineesTv->setColumnVisible(QStringLiteral("TpcCertAnt"), conMedicion);
    LineesTv->setColumnVisible(QStringLiteral("TpcCertPendent"), conMedicion);
    Llenar_Vistas();
}

void TCertificacioForm::Llenar_Vistas()
{
    const int vista = VeureInfoCb->count() > 0 ? Vista_Actual() : -1;
    const QSignalBlocker bloqueo(VeureInfoCb);
    VeureInfoCb->clear();
    VeureInfoCb->addItem(tr("Actual", "IDS_104"), Actual);
    if (m_sistema == 1)
        VeureInfoCb->addItem(tr("Comparativa", "IDS_105"), Comparativa);
    VeureInfoCb->addItem(tr("Anterior", "IDS_106"), Anterior);
    VeureInfoCb->addItem(tr("Acumulada", "IDS_107"), Acumulada);
    VeureInfoCb->addItem(tr("A Origen", "IDS_109"), AOrigen);
    const int at = VeureInfoCb->findData(vista);
    VeureInfoCb->setCurrentIndex(at >= 0 ? at : 0);
}

int TCertificacioForm::Vista_Actual() const
{
    return VeureInfoCb->currentData().toInt();
}

void TCertificacioForm::Elegir_Vista(int vista)
{
    const int at = VeureInfoCb->findData(vista);
    if (at < 0)
        return;
    VeureInfoCb->setCurrentIndex(at);
    Aplicar_Vista();
}

void TCertificacioForm::Restaurar_Vista()
{
    const int v = core::LeerRegistroEnteroDefecto(core::ClaveRegistroPrograma, kTipusInfo, 0);
    const int at = v == AOrigen ? -1 : VeureInfoCb->findData(v);
    const QSignalBlocker bloqueo(VeureInfoCb);
    VeureInfoCb->setCurrentIndex(at >= 0 ? at : 0);
}

void TCertificacioForm::Reabrir_Lineas()
{
    try {
        m_dm.Abrir_Lineas();
    } catch (...) {
        // The lines view stays closed and the user reads why.
        m_dm.CertAcumulat().close();
        errorBaseDatos();
    }
}

void TCertificacioForm::Aplicar_Vista()
{
    const int vista = Vista_Actual();
    const bool lineas = m_tipus == 0 && hayCertificaciones();
    if (m_dm.A_Origen() && vista != AOrigen) {
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Recopilando información Proyecto...", "IDS_123"));
        m_dm.CertAcumulat().close();
        m_dm.Mostrar_A_Origen(false);
        VeureTotCb->setEnabled(true);
        VeureTotCb->setChecked(false);
        m_dm.Mostrar_Todas_Partidas(false);
        LineesTv->setFooterVisible(false);
        if (lineas)
            Reabrir_Lineas();
    }
    try {
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, kTipusInfo, vista);
    } catch (const std::exception &) {
        // Only the view of the next opening is lost.
    }
    if (vista == AOrigen && !m_dm.A_Origen()) {
        core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Recopilando información Proyecto...", "IDS_123"));
        m_dm.CertAcumulat().close();
        VeureTotCb->setChecked(false);
        VeureTotCb->setEnabled(false);
        LineesTv->setFooterVisible(false);
        m_dm.Mostrar_Todas_Partidas(false);
        m_dm.Mostrar_A_Origen(true);
        if (lineas)
            Reabrir_Lineas();
    } else if (lineas && m_dm.certificacionActual() != std::pair{proyecto(), certificacion()}) {
        Reabrir_Lineas();
    } else if (lineas && !m_dm.CertAcumulat().isActive()) {
        Reabrir_Lineas();
    }
    Mostrar_Bandas_Vista(vista);
}

void TCertificacioForm::Mostrar_Bandas_Vista(int vista)
{
    const bool s1 = m_sistema == 1;
    LineesTv->beginUpdate();
    LineesTv->setBandVisible(QStringLiteral("Presupuesto"), vista == Comparativa || vista == Anterior);
    LineesTv->setBandVisible(QStringLiteral("Pendiente"), vista == Comparativa);
    LineesTv->setBandVisible(QStringLiteral("Anteriores"), vista == Anterior || vista == Acumulada);
    LineesTv->setBandVisible(QStringLiteral("Acumuladas"), vista == Acumulada);
    LineesTv->setColumnVisible(QStringLiteral("Preuud"), vista == Actual || vista == AOrigen);
    LineesTv->setColumnVisible(QStringLiteral("TpcCertAct"), s1 && vista != Actual && vista != AOrigen);
    LineesTv->endUpdate();
}

void TCertificacioForm::VeureTotCbClick()
{
    core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Espera, tr("Recopilando información Proyecto...", "IDS_123"));
    m_dm.CertAcumulat().close();
    LineesTv->setFooterVisible(VeureTotCb->isChecked());
    m_dm.Mostrar_Todas_Partidas(VeureTotCb->isChecked());
    if (m_tipus == 0 && hayCertificaciones())
        Reabrir_Lineas();
}

void TCertificacioForm::Establecer_Tipo_Certif()
{
    m_tipus = m_dm.CertMaster().field("TipusCertif").asInt();
    const bool lineas = m_tipus == 0;
    VeureInfoLbl->setVisible(lineas);
    VeureInfoCb->setVisible(lineas);
    VeureTotCb->setVisible(lineas);
    Detalle->setCurrentWidget(m_tipus == 0 ? LineesTv : m_tipus == 3 ? LibresTv : ExtrasTv);
    TotalsOperPnl->setVisible(m_tipus == 0 || m_tipus == 3);
    TotalsExtresPnl->setVisible(m_tipus == 1 || m_tipus == 2);
    for (std::size_t i = 0; i < 4; ++i)
        PorcentajesEdt[i]->setEnabled(m_tipus == 0 || m_tipus == 3);
    if (m_tipus == 1 || m_tipus == 2) {
        const bool anticipo = m_tipus == 1;
        ExtrasTv->setBandCaption(QStringLiteral("Datos"),
                                 anticipo ? tr("Certificación o Factura correspondiente al Anticipo del Proyecto.", "IDS_114")
                                          : tr("Certificación o Factura correspondiente a la Retención del Proyecto.", "IDS_116"));
        ExtrasTv->setBandCaption(QStringLiteral("Calculo"),
                                 anticipo ? tr("Cálculo del Anticipo.", "IDS_115") : tr("Cálculo de la Retención.", "IDS_117"));
    }
}

void TCertificacioForm::Llenar_Lista()
{
    db::QueryDataset &m = m_dm.CertMaster();
    const QSignalBlocker bloqueo(llistaCertificacionsCb);
    llistaCertificacionsCb->clear();
    if (!hayCertificaciones())
        return;
    m.fetchAll();
    const int id = m.fieldIndex("IDCERTIFICACIO"), num = m.fieldIndex("NUMCERTIFICACIO");
    const int fac = m.fieldIndex("NUMFACTURA"), fecha = m.fieldIndex("FECHA"), total = m.fieldIndex("TotalCertificacion");
    for (int r = 0; r < m.rowCount(); ++r)
        llistaCertificacionsCb->addItem(
            QStringLiteral("%1  |  %2  |  %3  |  %4")
                .arg(m.valueAt(r, num).toString(), m.valueAt(r, fac).toString(), ui::formatDate(m.valueAt(r, fecha).toDate()),
                     ui::formatWithMask(db::values::toDouble(m.valueAt(r, total)), kMascara)),
            m.valueAt(r, id));
    llistaCertificacionsCb->setCurrentIndex(llistaCertificacionsCb->findData(certificacion()));
}

void TCertificacioForm::llistaCertificacionsCbClick()
{
    const QVariant id = llistaCertificacionsCb->currentData();
    if (!id.isValid())
        return;
    std::optional<core::EsperaEnCurso> espera;
    if (VeureTotCb->isChecked())
        espera.emplace(core::EsperaEnCurso::Forma::Espera, tr("Recopilando información Proyecto...", "IDS_123"));
    try {
        if (m_dm.CertMaster().isEditing())
            m_dm.Grabar_Certificacion();
        m_dm.CertMaster().locate(QStringLiteral("IDCERTIFICACIO"), {id});
    } catch (...) {
        errorBaseDatos();
    }
    Actualizar_Estado();
}

void TCertificacioForm::Mostrar_Cabecera()
{
    const db::QueryDataset &m = m_dm.CertMaster();
    const bool hay = hayCertificaciones();
    const auto texto = [&](const char *campo) { return hay ? m.field(QLatin1String(campo)).asString() : QString(); };
    NumCertificacioEdt->setText(texto("NUMCERTIFICACIO"));
    NumFacturaEdt->setText(texto("NUMFACTURA"));
    FechaEdt->setText(hay ? ui::formatDate(m.field("FECHA").value().toDate()) : QString());
    FPagoEdt->setText(texto("FPAGO"));
    DocPagoEdt->setText(texto("DOCPAGO"));
    ObsEdt->setText(texto("OBS"));
    const char *campos[] = {"TPCANT", "IMPORTANT", "TPCRET", "IMPORTRET", "TPCDTO", "IMPORTDTO"};
    for (std::size_t i = 0; i < 6; ++i)
        PorcentajesEdt[i]->setText(hay ? ui::formatWithMask(m.field(QLatin1String(campos[i])).asDouble(), kMascara) : QString());
    TituloLbl->setText(hay ? tr("Certificación: ") + texto("NUMCERTIFICACIO") + tr("  /  Factura:  ") + texto("NUMFACTURA")
                           : QString());
    const QString gg = ui::formatWithMask(core::Campo_Proyecto_Actual(m_dm.nucleo(), QStringLiteral("PC_GG")).toDouble(),
                                          u"#,##0");
    const QString bfo = ui::formatWithMask(core::Campo_Proyecto_Actual(m_dm.nucleo(), QStringLiteral("PC_BFO")).toDouble(),
                                           u"#,##0");
    for (QLabel *l : m_totales) {
        if (!l)
            continue;
        const QString campo = l->property("campo").toString();
        l->setText(hay ? ui::formatWithMask(m.field(campo).asDouble(), kMascara) : QString());
        if (hay && campo == QLatin1String("TotalGG"))
            l->setToolTip(gg + QStringLiteral(" %"));
        if (hay && campo == QLatin1String("TotalBfoInd"))
            l->setToolTip(bfo + QStringLiteral(" %"));
    }
}

void TCertificacioForm::Guardar_Campo(const char *campo, const QVariant &valor)
{
    db::QueryDataset &m = m_dm.CertMaster();
    if (!hayCertificaciones())
        return;
    try {
        if (!m.isEditing() && !m.edit()) {
            Mostrar_Cabecera();
            return;
        }
        m.field(QLatin1String(campo)).setValue(valor);
        m_dm.Grabar_Certificacion();
    } catch (...) {
        if (m.isEditing())
            m.cancel();
        errorBaseDatos();
    }
    Mostrar_Cabecera();
}

void TCertificacioForm::Actualizar_Estado()
{
    m_conMediciones.clear();
    const bool hay = hayCertificaciones();
    const bool reg = registrada();
    DadesMasterPnl->setEnabled(hay);
    for (QAction *a : {DeleteAct, RebutsAct, PrintAct, ResumAct})
        a->setEnabled(hay);
    if (hay)
        Establecer_Tipo_Certif();
    AddLineesAct->setEnabled(hay && m_tipus == 0);
    sbRegistro->setEnabled(hay);
    sbRegistro->setText(reg ? tr("Registrada. Anular registro...", "IDS_75") : tr("Pdte. de registro. Vencimientos...", "IDS_74"));
    sbRegistro->repaint();
    VerFacturaAct->setEnabled(reg);
    bool recibo = false;
    if (reg && recibos()) {
        db::SqlStatement s("SELECT COUNT(*) FROM BD_FACCLIEN WHERE FlagAbono <> TRUE AND IdFactura = :f");
        recibo = db::values::toInt(m_dm.conexion().scalar(s.bind("f", m_dm.CertMaster().field("DocumentId").asInt()))) > 0;
    }
    RebutsAct->setEnabled(recibo);
    if (!recibos())
        RebutsAct->setToolTip(tr("Disponible próximamente"));
    Llenar_Lista();
    Mostrar_Cabecera();
    if (!hay) {
        m_dm.CertAcumulat().close();
        Detalle->setCurrentWidget(LineesTv);
        TotalsOperPnl->setVisible(true);
        TotalsExtresPnl->setVisible(false);
    }
    Restaurar_Vista();
    Aplicar_Vista();
    Actualizar_Historial();
}

void TCertificacioForm::Actualizar_Historial()
{
    const db::QueryDataset &l = m_dm.CertAcumulat();
    HistorialAct->setEnabled(hayCertificaciones() && m_tipus == 0 && l.isActive() && !l.isEmpty()
                             && l.field("tipus").asInt() == 5 && l.field("MedicioCertAcum").asDouble() != 0);
}

bool TCertificacioForm::lineaConMediciones(int fila) const
{
    if (m_tipus != 0 || fila < 0 || LineesTv->value(fila, QStringLiteral("tipus")).toInt() != 5)
        return false;
    // Asked at every paint of the focused row: each line is read once until the next refresh.
    const int linea = LineesTv->value(fila, QStringLiteral("IDOPERACIO")).toInt();
    const auto visto = m_conMediciones.constFind(linea);
    if (visto != m_conMediciones.cend())
        return *visto;
    db::SqlStatement s("SELECT COUNT(*), SUM(CASE WHEN COALESCE(LARGO, 0) <> 0 OR COALESCE(ANCHO, 0) <> 0 "
                       "OR COALESCE(ALTO, 0) <> 0 THEN 1 ELSE 0 END) FROM CERTMEDI WHERE IdProyect = :p AND NumReg = :n "
                       "AND IDCERTIFICACIO = :c AND COALESCE(FANTASMA, FALSE) = FALSE");
    s.bind("p", proyecto()).bind("n", linea).bind("c", certificacion());
    const QVariantList r = m_dm.conexion().firstRow(s);
    const int filas = db::values::toInt(r.value(0));
    const bool con = filas > 1 || (filas == 1 && db::values::toInt(r.value(1)) > 0);
    m_conMediciones.insert(linea, con);
    return con;
}

void TCertificacioForm::Calcular_Pies()
{
    const auto suma = [this](const char *campo) {
        for (int f = 0; f < LineesTv->footerCount(); ++f)
            if (LineesTv->footerColumn(f) == QLatin1String(campo))
                return LineesTv->footerValue(f).value_or(0);
        return 0.0;
    };
    const double presupuesto = suma("TotalPresup");
    if (presupuesto == 0)
        return;
    const char *totales[] = {"TotalCertAct", "TotalCertAnt", "TotalCertPendent"};
    for (int i = 0; i < 3; ++i)
        LineesTv->setFooterValue(m_pieTpc[i], core::RedondearValor(suma(totales[i]) * 100 / presupuesto, 100));
}

// ---------------------------------------------------------------- actions

void TCertificacioForm::Nueva_Certificacion(int tipus)
{
    db::QueryDataset &m = m_dm.CertMaster();
    db::Connection &c = m_dm.conexion();
    try {
        if (m.isEditing() && !m_dm.Grabar_Certificacion())
            return;
        if (operaciones::Sin_Registrar(c, proyecto()) > 0) {
            avisar(tr("Antes de crear una nueva certificación, debe tener registradas todas ", "IDS_96"),
                   tr("las certificaciones anteriores. Pulse el botón Pdte. de registro. ", "IDS_97"));
            return;
        }
        TCertificacioNouForm f(m_dm, this);
        const QString titulos[] = {tr("Nueva Certificación"), tr("Certificar Anticipo"), tr("Certificar Retención"),
                                   tr("Certificar sin Presupuesto")};
        f.setWindowTitle(titulos[tipus >= 0 && tipus <= 3 ? tipus : 0]);
        f.Establecer_Tipo(tipus);
        db::SqlStatement deTipo0("SELECT COUNT(*) FROM CERTMASTER WHERE IDPROYECT = :p AND TipusCertif = 0");
        f.Permitir_Sistema(db::values::toInt(c.scalar(deTipo0.bind("p", proyecto()))) <= 0);
        m.append();
        m.field("TipusCertif").setValue(tipus);
        if (tipus == 0 || tipus == 3)
            m.field("OPCION").setValue(
                core::LeerRegistroEnteroDefecto(core::ClaveRegistroPrograma, QStringLiteral("CertificacionOpcion"), 1));
        if (ui::dialogs().execDialog(&f) != QDialog::Accepted) {
            m.cancel();
            Actualizar_Estado();
            return;
        }
        Establecer_Sistema_Certif();
        if (tipus == 0) {
            m.field("TPCRET").setValue(core::Campo_Proyecto_Actual(m_dm.nucleo(), QStringLiteral("PC_RET")).toDouble());
            m.field("TPCANT").setValue(core::Campo_Proyecto_Actual(m_dm.nucleo(), QStringLiteral("PC_ANT")).toDouble());
        }
        {
            // The certification and its extras or free row stand or fall together.
            db::Transaction tx(c);
            if (!m_dm.Grabar_Certificacion()) {
                m.cancel();
                Actualizar_Estado();
                return;
            }
            const auto [p, id] = m_dm.certificacionActual();
            if (tipus == 1 || tipus == 2) {
                db::SqlStatement s("INSERT INTO CERTEXTRAS (IDPROYECT, IDCERTIFICACIO, TIPUSCERTIF, DESCRI) "
                                   "VALUES (:p, :c, :t, :d)");
                c.execute(s.bind("p", p).bind("c", id).bind("t", tipus)
                              .bind("d", tipus == 1 ? tr("Certificación Anticipo", "IDS_83")
                                                    : tr("Certificación Retención", "IDS_85")));
            } else if (tipus == 3) {
                db::SqlStatement s("INSERT INTO CERTLIBRE (IdProyect, IDCERTIFICACIO, IDLINIA, DESCRIP) "
                                   "VALUES (:p, :c, 1, :d)");
                c.execute(s.bind("p", p).bind("c", id).bind("d", tr("Certificación sin Presupuesto", "IDS_86")));
            }
            tx.commit();
        }
        m_dm.Refrescar_Certificaciones();
    } catch (...) {
        if (m.isEditing())
            m.cancel();
        errorBaseDatos();
        Actualizar_Estado();
        return;
    }
    Actualizar_Estado();
    if (tipus == 0)
        Certificar();
}

void TCertificacioForm::Certificar()
{
    if (!hayCertificaciones() || m_tipus != 0)
        return;
    if (registrada()) {
        avisar(tr("No puede modificar una certificación registrada.", "IDS_101"),
               tr("Para modificar la certificación debe anular el registro de la misma antes. ", "IDS_102"));
        return;
    }
    try {
        if (m_dm.CertMaster().isEditing() && !m_dm.Grabar_Certificacion())
            return;
        TCertificacioPendentForm f(m_dm, this);
        f.Establecer_Sistema(m_sistema);
        ui::dialogs().execDialog(&f);
    } catch (...) {
        errorBaseDatos();
    }
    Actualizar_Estado();
    m_dm.CertAcumulat().close();
    Reabrir_Lineas();
}

void TCertificacioForm::Eliminar()
{
    if (!hayCertificaciones())
        return;
    if (registrada()) {
        avisar(tr("No puede eliminar una certificación registrada.", "IDS_110"),
               tr("Para eliminar la certificación debe anular el registro de la misma antes. ", "IDS_111"));
        return;
    }
    const bool seleccion = (m_tipus == 0 && !LineesTv->selectedRows().isEmpty())
                           || (m_tipus == 3 && !LibresTv->selectedRows().isEmpty());
    const int opcion = core::ElegirOpcionEliminar(tr("Eliminar Operaciones Seleccionadas", "IDS_112"),
                                                  tr("Eliminar Toda la Certificación", "IDS_113"), seleccion, true);
    if (opcion == 0)
        return;
    db::QueryDataset &m = m_dm.CertMaster();
    const auto [p, id] = m_dm.certificacionActual();
    try {
        if (opcion == 1) {
            core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Mensaje,
                                       tr("Eliminando Operaciones Seleccionadas...", "IDS_321"));
            QList<int> filas;
            if (m_tipus == 0) {
                for (int r : LineesTv->selectedRows())
                    filas.append(LineesTv->value(r, QStringLiteral("IDOPERACIO")).toInt());
                operaciones::Eliminar_Lineas(m_dm.conexion(), p, id, filas);
            } else {
                for (int r : LibresTv->selectedRows())
                    filas.append(LibresTv->value(r, QStringLiteral("IDLINIA")).toInt());
                operaciones::Eliminar_Libres(m_dm.conexion(), p, id, filas);
            }
            LineesTv->clearSelection();
            LibresTv->clearSelection();
            core::ReabrirEnPosicion(m);
        } else {
            if (core::PreguntarSiNo(core::TDBKUVO::tr("¿Está seguro de querer borrar toda la certificación actual?", "IDS_104"))) {
                core::EsperaEnCurso espera(core::EsperaEnCurso::Forma::Mensaje,
                                           tr("Eliminando Toda la Certificación...", "IDS_322"));
                m_dm.CertAcumulat().close();
                operaciones::Eliminar_Certificacion(m_dm.conexion(), p, id);
            }
            core::ReabrirAlFinal(m);
        }
        m_dm.Refrescar_Certificaciones();
    } catch (...) {
        errorBaseDatos();
    }
    m_dm.CertAcumulat().close();
    Actualizar_Estado();
}

void TCertificacioForm::Registrar()
{
    db::QueryDataset &m = m_dm.CertMaster();
    try {
        ExtrasTv->commitEditor();
        if (m_dm.CertExtras().isActive() && m_dm.CertExtras().isEditing())
            m_dm.CertExtras().post();
        if (m.isEditing() && !m_dm.Grabar_Certificacion())
            return;
        if (Money::fromDouble(m.field("TotalBaseImp").asDouble()).isZero()) {
            avisar(tr("No se permite certificar una factura con importe cero.", "IDS_400"));
            return;
        }
        db::SqlStatement cuenta("SELECT prop_ncontable FROM PROYECT WHERE IdProyect = :p");
        const int cliente = projects::SubcuentasMaestros::NRegCliente(
            m_dm.conexion().scalar(cuenta.bind("p", proyecto())).toString());
        if (cliente == 0) {
            const QString telefono = core::TAboutForm::TelefonoSoporte();
            avisar(tr("Cliente incorrecto. Error en datos. Contacte con soporte técnico", "IDS_589")
                   + (telefono.isEmpty() ? QString() : QStringLiteral(" (") + telefono + u')') + u'.');
            return;
        }
        const auto dinero = [&m](const char *campo) { return Money::fromDouble(m.field(QLatin1String(campo)).asDouble()); };
        const int id = m.field("IDCERTIFICACIO").asInt();
        {
            TFormCertifFacturasFicha f(this);
            f.Registrar_Certificacion(cliente, proyecto(), id, dinero("TotalBaseImp"), dinero("PC_IVA"), dinero("TotalIva"),
                                      dinero("TotalCertificacion"), m.field("NUMCERTIFICACIO").asString(),
                                      m.field("NUMFACTURA").asString(), m.field("FPAGO").asString(),
                                      m.field("DOCPAGO").asString(), m.field("FECHA").value().toDate());
        }
        m.close();
        m.open();
        m.locate(QStringLiteral("IDPROYECT;IDCERTIFICACIO"), {proyecto(), id});
    } catch (...) {
        errorBaseDatos();
    }
    Actualizar_Estado();
}

void TCertificacioForm::Anular_Registro()
{
    db::QueryDataset &m = m_dm.CertMaster();
    const auto [p, id] = m_dm.certificacionActual();
    const int factura = m.field("DocumentId").asInt();
    const auto explicar = [this](operaciones::Anulacion a) {
        switch (a) {
        case operaciones::Anulacion::Posteriores:
            avisar(tr("No puede anular el registro de esta factura. ", "IDS_602"),
                   tr("Existen certificaciones posteriores realizadas. ", "IDS_603"));
            break;
        case operaciones::Anulacion::Pagados:
            avisar(tr("No puede anular el registro de factura de la certificación. Hay vencimientos pagados. ", "IDS_607"));
            break;
        case operaciones::Anulacion::Liquidado:
            avisar(tr("La fecha de la factura pertenece a un trimestre del cual ya se ha realizado la liquidación de "
                      "IVA y/o IRPF. No puede anular el registro de la factura. "));
            break;
        case operaciones::Anulacion::Bloqueado:
            avisar(tr("Un vencimiento de la factura está siendo utilizado por otro usuario. No puede anular el "
                      "registro de la factura. "));
            break;
        case operaciones::Anulacion::Anulada:
            break;
        }
    };
    try {
        const operaciones::Anulacion antes = operaciones::Comprobar_Anulacion(m_dm.conexion(), p, id, factura);
        if (antes != operaciones::Anulacion::Anulada) {
            explicar(antes);
            return;
        }
        if (!core::PreguntarSiNo(tr("¿Está seguro de anular la factura asociada? ", "IDS_608")))
            return;
        explicar(operaciones::Anular_Registro(m_dm.conexion(), p, id, factura));
        m.close();
        m.open();
        m.locate(QStringLiteral("IDPROYECT;IDCERTIFICACIO"), {p, id});
        m_dm.Refrescar_Certificaciones();
    } catch (...) {
        errorBaseDatos();
    }
    Actualizar_Estado();
}

void TCertificacioForm::Ver_Factura()
{
    if (!registrada())
        return;
    TFormCertifFacturasFicha f(this);
    f.Ver_Factura(m_dm.CertMaster().field("DocumentId").asInt());
}

void TCertificacioForm::Historial()
{
    const db::QueryDataset &l = m_dm.CertAcumulat();
    if (!HistorialAct->isEnabled() || !l.isActive() || l.isEmpty())
        return;
    TCertHistForm f(m_dm, this);
    f.Establecer_Operacion(proyecto(), l.field("IDOPERACIO").asInt());
    f.Mostrar();
}

void TCertificacioForm::Ver_Mediciones(int fila)
{
    if (!lineaConMediciones(fila))
        return;
    const auto v = [&](const char *campo) { return LineesTv->value(fila, QLatin1String(campo)).toString(); };
    VerMedicionesCertificadas(m_dm, proyecto(), LineesTv->value(fila, QStringLiteral("IDOPERACIO")).toInt(), certificacion(),
                              v("NumPartida") + QStringLiteral("   ") + v("Unidad") + QStringLiteral("   ") + v("SHORTDESCRI"));
}

void TCertificacioForm::Calculadora_Extras()
{
    if (registrada()) {
        avisar(tr("No puede modificar una certificación registrada.", "IDS_101"),
               tr("Para modificar la certificación debe anular el registro de la misma antes. ", "IDS_102"));
        return;
    }
    db::TableDataset &e = m_dm.CertExtras();
    if (!e.isActive() || e.isEmpty())
        return;
    try {
        TCertificacioCalcExtresForm f(this);
        f.Establecer_Tipo(m_tipus);
        f.TotaPresupEdt->setText(ui::formatWithMask(m_dm.Importe_Presupuesto(), kMascara));
        f.TpcFactEdt->setText(ui::formatWithMask(core::RedondearValor(e.field("tpc").asDouble(), 100), kMascara));
        const double importe = e.field("IMPORT").asDouble();
        f.ImportFactEdt->setText(ui::formatWithMask(importe, kMascara));
        const double nuevo = f.Calcular(importe);
        if (!e.isEditing())
            e.edit();
        e.field("IMPORT").setValue(nuevo);
        e.post();
        m_dm.Refrescar_Certificaciones();
    } catch (...) {
        if (e.isEditing())
            e.cancel();
        errorBaseDatos();
    }
    Mostrar_Cabecera();
}

void TCertificacioForm::Opcion_Retencion()
{
    if (!hayCertificaciones() || (m_tipus != 0 && m_tipus != 3))
        return;
    ElegirOpcionRetencion(m_dm);
    Mostrar_Cabecera();
}

void TCertificacioForm::Cambiar_Proyecto()
{
    try {
        if (m_dm.CertMaster().isEditing() && !m_dm.Grabar_Certificacion())
            return;
    } catch (...) {
        errorBaseDatos();
        return;
    }
    // The picker makes the chosen project current itself: compare with the one shown before.
    const int antes = proyecto();
    int id = antes;
    QString texto;
    if (projects::TFormSeleccionProyecto::Cambiar_Proyecto(id, texto, 0) == 0 || id == antes)
        return;
    std::optional<core::EsperaEnCurso> espera;
    if (VeureTotCb->isChecked())
        espera.emplace(core::EsperaEnCurso::Forma::Espera, tr("Recopilando información Proyecto...", "IDS_123"));
    Cargar_Proyecto();
    const int marca = texto.indexOf(QStringLiteral("-@+"));
    if (marca >= 0)
        edProyecto->setText(texto.mid(marca + 3));
}

void TCertificacioForm::Buscar()
{
    Buscar_Capitulo(m_dm.nucleo(), m_dm.CertAcumulat(), this);
}

void TCertificacioForm::Exportar(int tipo, const char *extension)
{
    Exportar_Datos_Presupuesto(m_dm.nucleo(), LineesTv, tipo, extension);
}

} // namespace kuvo::certification
