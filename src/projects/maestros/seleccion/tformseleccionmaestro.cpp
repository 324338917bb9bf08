#include "projects/maestros/seleccion/tformseleccionmaestro.h"

#include "core/datos/rutinasdatos.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/lineedits.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/listrefresh.h"
#include "projects/maestros/ventanas/filtromaestro.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {

TFormSeleccionMaestro::TFormSeleccionMaestro(const Clase &clase, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_clase(clase)
{
    setObjectName(QLatin1String(clase.nombreObjeto));
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));

    qrSeleccion = new db::QueryDataset(dm->dbKuvoConst2(), this);
    qrSeleccion->setObjectName(QStringLiteral("qrSeleccion"));
    // A key without a table to write: the list stays read-only and a reopen finds its row again.
    qrSeleccion->setUpdateTable(QString(), QStringLiteral("NREG"));
    qrSeleccion->setReadOnly(true);
    if (clase.soloActivos)
        qrSeleccion->setFilter([](const db::Dataset &d) { return d.field("Activo").asBool(); });

    lbInstrucciones = new QLabel(this);
    lbInstrucciones->setObjectName(QStringLiteral("lbInstrucciones"));
    auto *busqueda = new QHBoxLayout;
    if (clase.etiquetaBuscar) {
        lbBuscar = new QLabel(this);
        lbBuscar->setObjectName(QStringLiteral("lbBuscar"));
        deCadena = new QLineEdit(this);
        deCadena->setObjectName(QLatin1String(clase.nombreBuscar));
        lbBuscar->setBuddy(deCadena);
        ui::upperCaseAsTyped(*deCadena);
        deCadena->installEventFilter(this);
        bbMostrar = new QPushButton(this);
        bbMostrar->setObjectName(QLatin1String(clase.nombreMostrar));
        bbMostrar->setAutoDefault(false);
        connect(bbMostrar, &QPushButton::clicked, this, &TFormSeleccionMaestro::bbMostrarClick);
        busqueda->addWidget(deCadena, 1);
        busqueda->addWidget(bbMostrar);
    }

    grSeleccion = new ui::DataGrid(this);
    grSeleccion->setObjectName(QStringLiteral("grSeleccion"));
    grSeleccion->setEditable(false);
    grSeleccion->setSelection(ui::DataGrid::Selection::Row);
    grSeleccion->setBandHeadersVisible(false);
    grSeleccion->addBand({.name = QStringLiteral("Lista")});
    for (const Columna &c : clase.rejilla)
        grSeleccion->addColumn({.name = QLatin1String(c.campo),
                                .field = QLatin1String(c.campo),
                                .width = c.ancho,
                                .visible = c.visible});
    grSeleccion->setDataset(qrSeleccion);
    connect(grSeleccion, &ui::DataGrid::rowDoubleClicked, this, &TFormSeleccionMaestro::bbAceptarClick);
    connect(grSeleccion, &ui::DataGrid::headerClicked, this, &TFormSeleccionMaestro::grSeleccionTitleClick);
    m_refresco = new ui::ListRefresh(this, *qrSeleccion);

    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(clase.aceptarPorDefecto);
    bbAceptar->setAutoDefault(clase.aceptarPorDefecto);
    connect(bbAceptar, &QPushButton::clicked, this, &TFormSeleccionMaestro::bbAceptarClick);
    bbCancelar = new QPushButton(this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    connect(bbCancelar, &QPushButton::clicked, this, &TFormSeleccionMaestro::bbCancelarClick);
    for (QPushButton *b : {bbAceptar, bbCancelar})
        b->setMinimumWidth(90);

    auto *pie = new QHBoxLayout;
    if (clase.nuevo) {
        bbNuevo = new QPushButton(this);
        bbNuevo->setObjectName(QStringLiteral("bbNuevo"));
        bbNuevo->setAutoDefault(false);
        bbNuevo->setMinimumWidth(90);
        connect(bbNuevo, &QPushButton::clicked, this, &TFormSeleccionMaestro::bbNuevoClick);
        pie->addWidget(bbNuevo);
    }
    pie->addStretch(1);
    pie->addWidget(bbAceptar);
    pie->addWidget(bbCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(lbInstrucciones);
    if (lbBuscar) {
        columna->addSpacing(6);
        columna->addWidget(lbBuscar);
        columna->addLayout(busqueda);
    }
    columna->addWidget(grSeleccion, 1);
    columna->addLayout(pie);

    int ancho = 60;
    for (const Columna &c : clase.rejilla)
        if (c.visible)
            ancho += c.ancho;
    setFixedSize(qMax(ancho, 360), 420);

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormSeleccionMaestro::~TFormSeleccionMaestro()
{
    // The grid goes first: it must not hear of the list closing.
    delete grSeleccion;
    grSeleccion = nullptr;
}

QString TFormSeleccionMaestro::traducir(const char *texto) const
{
    return QCoreApplication::translate(metaObject()->className(), texto);
}

void TFormSeleccionMaestro::retraducir()
{
    setWindowTitle(traducir(m_clase.titulo));
    lbInstrucciones->setText(traducir(m_clase.instrucciones));
    if (lbBuscar) {
        lbBuscar->setText(traducir(m_clase.etiquetaBuscar));
        bbMostrar->setText(tr("Mostrar"));
    }
    for (const Columna &c : m_clase.rejilla)
        grSeleccion->setColumnCaption(QLatin1String(c.campo), traducir(c.titulo));
    bbAceptar->setText(tr("Aceptar"));
    bbCancelar->setText(tr("Cancelar"));
    if (bbNuevo)
        bbNuevo->setText(tr("Nuevo"));
}

int TFormSeleccionMaestro::ejecutar()
{
    abrirLista(QString(), QLatin1String(m_clase.ordenInicial));
    ui::dialogs().execDialog(this);
    return m_nregElegido;
}

void TFormSeleccionMaestro::abrirLista(const QString &busqueda, const QString &orden)
{
    // Table, columns and order come from the code's own lists; the text the user typed is a value.
    db::SqlStatement s(QStringLiteral("SELECT %1 FROM %2 p /*$IniBuscar*/WHERE UPPER(p.NOM) LIKE :1 ESCAPE '\\' "
                                      "/*$EndBuscar*/ORDER BY %3")
                           .arg(QLatin1String(m_clase.columnas), SubcuentasMaestros::Tabla(m_clase.tipo), orden));
    s.setSection(QStringLiteral("Buscar"), !busqueda.isEmpty());
    s.bind(QStringLiteral("1"), FiltroMaestro::Patron_Contiene(busqueda));
    qrSeleccion->close();
    qrSeleccion->setSql(s);
    qrSeleccion->open();
}

bool TFormSeleccionMaestro::eventFilter(QObject *objeto, QEvent *evento)
{
    // Return after typing a name searches: the default button (accept, in some pickers) would
    // choose a row of the list not yet narrowed.
    if (objeto == deCadena && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            bbMostrarClick();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormSeleccionMaestro::bbMostrarClick()
{
    const QString texto = deCadena->text();
    if (texto == m_ultimaBusqueda)
        return;
    m_ultimaBusqueda = texto;
    abrirLista(texto, QLatin1String(m_clase.ordenInicial));
}

void TFormSeleccionMaestro::grSeleccionTitleClick(const QString &columna)
{
    for (const Columna &c : m_clase.rejilla)
        if (c.ordena && columna == QLatin1String(c.campo)) {
            m_ultimaBusqueda = deCadena ? deCadena->text() : QString();
            abrirLista(m_ultimaBusqueda, QStringLiteral("p.") + QLatin1String(c.campo));
            return;
        }
}

QString TFormSeleccionMaestro::campoFila(const char *campo) const
{
    if (!qrSeleccion->isActive() || qrSeleccion->isEmpty())
        return {};
    return qrSeleccion->field(QLatin1String(campo)).asString();
}

void TFormSeleccionMaestro::bbAceptarClick()
{
    m_nregElegido =
        qrSeleccion->isActive() && !qrSeleccion->isEmpty() ? qrSeleccion->field("NREG").asInt() : 0;
    if (m_nregElegido == 0) {
        reject();
        return;
    }
    // The row as the database holds it now: another workstation may have deleted it since the
    // list was read (told, and the list shows what is left).
    if (!core::ReleerEnRegistro(*qrSeleccion, QStringLiteral("NREG"))) {
        m_nregElegido = 0;
        return;
    }
    accept();
}

void TFormSeleccionMaestro::bbNuevoClick()
{
    const ResultadoFicha r = m_clase.nuevo();
    if (!r.guardado)
        return;
    // The new record may not match the search typed: the whole list, on it.
    if (deCadena)
        deCadena->clear();
    m_ultimaBusqueda.clear();
    abrirLista(QString(), QLatin1String(m_clase.ordenInicial));
    qrSeleccion->locate(QStringLiteral("NREG"), {r.nreg});
    grSeleccion->setFocus();
}

void TFormSeleccionMaestro::bbCancelarClick()
{
    reject();
}

void TFormSeleccionMaestro::reject()
{
    m_nregElegido = 0;
    QDialog::reject();
}

} // namespace kuvo::projects
