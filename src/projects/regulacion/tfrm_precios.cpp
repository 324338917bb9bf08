/*
 * Shows the rows of a price regulation in a modal dialog and, on confirmation, hands them to the
 * conversion routines. Regular sets the mode and factor and calls Mostrar, which opens the table
 * for that mode, runs the dialog and then closes the table. The mode chooses everything else:
 * which of the two grids is visible, which dataset exists and which conversion the button runs.
 * Only the dataset of the current mode is non-null, and the grids must be detached before it is
 * deleted.
 */
#include "projects/regulacion/tfrm_precios.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/mensajes.h"
#include "core/lib/registro.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "projects/regulacion/regulacionprecios.h"
#include "platform/db/keylessdataset.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::projects {

// Holds the first window built while the slot is empty; it is null before that and again once that
// window is destroyed.
TFrm_Precios *TFrm_Precios::s_instance = nullptr;

namespace {

// The caption stays untranslated here; QT_TRANSLATE_NOOP only marks it for extraction, and its
// context must match the class whose tr() looks it up in retraducir.
struct Columna {
    const char *campo;
    const char *titulo;
    int ancho;
};

const Columna columnasMObra[] = {
    {"PROVINCIA", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Provincia"), 120},
    {"GRNTOT_OP", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Precio OP"), 70},
    {"GRNTOT_AY", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Precio AY"), 70},
    {"GRNTOT_PE", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Precio PE"), 70},
    {"CAMBIO", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Valor Cambio"), 80},
    {"PC_REG", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "%R"), 50},
    {"CAMBIO_OP", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Cambio OP"), 70},
    {"CAMBIO_AY", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Cambio AY"), 70},
    {"CAMBIO_PE", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Cambio PE"), 70},
};
// CAMBIO and PC_REG appear in both tables, and rejilla shades them by these exact names, so
// renaming one here also loses its shading.
const Columna columnasMateriales[] = {
    {"UNIDAD", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Ud."), 40},
    {"DESCRIP", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Descripción"), 300},
    {"PRECIO", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Precio Actual"), 80},
    {"CAMBIO", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Valor Cambio"), 80},
    {"PC_REG", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "%R"), 50},
    {"PRECIO2", QT_TRANSLATE_NOOP("kuvo::projects::TFrm_Precios", "Precio Cambio"), 80},
};

// Taking the array by reference lets the compiler deduce N, so a row added to a column table
// reaches the grid without a count to update.
template <std::size_t N>
ui::DataGrid *rejilla(QWidget *parent, const char *nombre, const Columna (&columnas)[N])
{
    auto *g = new ui::DataGrid(parent);
    g->setObjectName(QLatin1String(nombre));
    g->setEditable(false);
    g->setRowIndicatorVisible(true);
    g->setGridLinesVisible(true);
    // The field name doubles as the column name; retraducir later finds the column by it to set
    // the caption, which is not set here.
    for (const Columna &c : columnas)
        g->addColumn({.name = QLatin1String(c.campo), .field = QLatin1String(c.campo), .width = c.ancho});
    // The regulation's own values are shaded.
    g->customDrawCell = [](QPainter &, ui::CellDraw &cell) {
        // Selected cells are left out so that the selection stays visible across the shaded
        // columns.
        if (!cell.selected && (cell.column == u"CAMBIO" || cell.column == u"PC_REG"))
            cell.background = QColor(0xE0, 0xE0, 0xE0);
        return false;
    };
    return g;
}

} // namespace

QString PaisConfigurado()
{
    db::MemDataset &cfg = core::tb_config();
    // The setting is read only if the configuration is closed, has no row or lacks the column. A
    // blank PAIS in an existing row is returned as an empty string, without falling back.
    if (cfg.isActive() && !cfg.isEmpty() && cfg.hasField("PAIS"))
        return cfg.field("PAIS").asString().trimmed();
    return core::LeerRegistroTexto(core::ClaveRegistroPrograma, QStringLiteral("Pais")).trimmed();
}

TFrm_Precios::TFrm_Precios(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Precios"));
    // A second window does not displace the first. The passing window made by Regular does take
    // the slot, since it is built only when the slot is empty.
    if (!s_instance)
        s_instance = this;
    Grid_MObra = rejilla(this, "Grid_MObra", columnasMObra);
    Grid_Materiales = rejilla(this, "Grid_Materiales", columnasMateriales);
    Lbl_Nota = new QLabel(this);
    Lbl_Nota->setObjectName(QStringLiteral("Lbl_Nota"));
    Lbl_Nota->setWordWrap(true);
    Btn_Calcular = new QPushButton(this);
    Btn_Calcular->setObjectName(QStringLiteral("Btn_Calcular"));
    connect(Btn_Calcular, &QPushButton::clicked, this, &TFrm_Precios::Btn_CalcularClick);
    Pnl_Status = new QLabel(this);
    Pnl_Status->setObjectName(QStringLiteral("Pnl_Status"));
    Pnl_Status->setFrameShape(QFrame::StyledPanel);
    Pnl_Status->setFrameShadow(QFrame::Sunken);

    auto *pie = new QHBoxLayout;
    pie->addWidget(Lbl_Nota, 1);
    pie->addWidget(Btn_Calcular);
    auto *col = new QVBoxLayout(this);
    // Both grids share the space above the footer with equal stretch; FormActivate hides one, so
    // the other gets all of it.
    col->addWidget(Grid_MObra, 1);
    col->addWidget(Grid_Materiales, 1);
    col->addLayout(pie);
    col->addWidget(Pnl_Status);
    resize(760, 480);
    // Sets the first texts, as the widgets were created without any; the same routine runs again
    // at each language change.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFrm_Precios::~TFrm_Precios()
{
    // The grids go before their datasets.
    delete Grid_MObra;
    delete Grid_Materiales;
    // The datasets are still alive at this point, so the pointers are cleared to leave no
    // reference to deleted grids.
    Grid_MObra = Grid_Materiales = nullptr;
    // Only the window that holds the slot may empty it; destroying another one leaves the resident
    // window registered.
    if (s_instance == this)
        s_instance = nullptr;
}

void TFrm_Precios::retraducir()
{
    Btn_Calcular->setText(tr("Convertir"));
    Lbl_Nota->setText(tr("Pulse el boton convertir si desea grabar los nuevos precios en el archivo principal."));
    for (const Columna &c : columnasMObra)
        Grid_MObra->setColumnCaption(QLatin1String(c.campo), tr(c.titulo));
    for (const Columna &c : columnasMateriales)
        Grid_Materiales->setColumnCaption(QLatin1String(c.campo), tr(c.titulo));
}

void TFrm_Precios::estado(const QString &texto)
{
    Pnl_Status->setText(texto);
    // setText only schedules a paint, and a conversion runs without returning to the event loop,
    // so the text is painted at once to be seen before the work starts.
    Pnl_Status->repaint();
}

void TFrm_Precios::Regular(const QString &modo, double factor)
{
    TFrm_Precios *w = instance();
    // Declared outside the if so that a passing window lives until Mostrar has returned; it stays
    // empty when the resident window is used.
    std::unique_ptr<TFrm_Precios> pasajera;
    if (!w) {
        pasajera = std::make_unique<TFrm_Precios>();
        w = pasajera.get();
    }
    w->setModo(modo);
    w->setFactor(factor);
    w->Mostrar();
}

void TFrm_Precios::Mostrar()
{
    // Rows are read anew at each showing, and the tables are dropped once the dialog ends, so a
    // resident window keeps no dataset between uses.
    FormActivate();
    ui::dialogs().execDialog(this);
    cerrarTablas();
}

void TFrm_Precios::cerrarTablas()
{
    // The grids let go of the datasets before these are deleted. Nulling the pointers makes a
    // repeated call harmless, which FormActivate relies on by calling this first.
    Grid_MObra->setDataset(nullptr);
    Grid_Materiales->setDataset(nullptr);
    delete tbZonas;
    delete tbMateriales;
    tbZonas = nullptr;
    tbMateriales = nullptr;
}

void TFrm_Precios::FormActivate()
{
    cerrarTablas();
    db::Connection &c = core::DBKUVO()->dbKuvoConst2();
    // Any mode other than exactly "MOBRA" is handled as materials, here and in Btn_CalcularClick.
    const bool mobra = m_modo == u"MOBRA";
    Grid_MObra->setVisible(mobra);
    Grid_Materiales->setVisible(!mobra);
    if (mobra) {
        setWindowTitle(tr("Regular Precios M.Obra..."));
        tbZonas = new db::KeylessDataset(c, QStringLiteral("BD_ZONA"), this);
        // Limits the rows to the configured country. The conversion receives this same dataset,
        // whereas the materials are opened without a condition.
        tbZonas->setCondition(QStringLiteral("PAIS"), PaisConfigurado());
        tbZonas->setOrder(QStringLiteral("PROVINCIA"));
        tbZonas->open();
        tbZonas->fetchAll();
        Grid_MObra->setDataset(tbZonas);
        estado(QString::number(tbZonas->recordCount()) + tr(" Provincias en Archivo"));
    } else {
        setWindowTitle(tr("Regular Precios Materiales..."));
        tbMateriales = new db::TableDataset(c, QStringLiteral("BD_MATERIALES"), this);
        tbMateriales->setIndexFields(QStringLiteral("NUM_MATERIAL"));
        tbMateriales->open();
        tbMateriales->fetchAll();
        Grid_Materiales->setDataset(tbMateriales);
        estado(QString::number(tbMateriales->recordCount()) + tr(" Materiales en Archivo"));
    }
}

void TFrm_Precios::Btn_CalcularClick()
{
    if (m_modo == u"MOBRA") {
        if (core::PreguntarAceptarCancelar(tr("¿Confirma guardar los nuevos precios de m.obra?"))) {
            // The grid is held still while the rows change under it. endUpdate is also reached
            // after a database error, because convertir catches it and returns false.
            Grid_MObra->beginUpdate();
            const bool hecho = Convertir_MObra();
            Grid_MObra->endUpdate();
            if (hecho)
                core::MostrarMensajeInfo(tr("Recálculo de precios de convenio realizado. "));
        }
    } else if (core::PreguntarAceptarCancelar(tr("¿Confirma guardar los nuevos precios de materiales?"))) {
        if (Convertir_Materiales())
            core::MostrarMensajeInfo(tr("Recálculo de precios de materiales realizado. "));
    }
    // Reached on every path above: the dialog closes after a conversion, after a failed one and
    // also when the question is declined.
    accept();
}

namespace {

// Runs a conversion; after a database error the table is read again (nothing was kept).
template <class F>
bool convertir(db::Dataset *ds, F &&conversion)
{
    // The conversions passed in dereference their table pointer, so this test must come first. The
    // pointer is null before FormActivate and in the other mode; the result is then false, without
    // a message.
    if (!ds)
        return false;
    try {
        conversion();
        return true;
    } catch (const db::DbError &e) {
        // The reread comes before the message, so the grid behind it already shows stored values.
        ds->close();
        ds->open();
        core::MostrarMensajeError(e.message());
        return false;
    }
}

} // namespace

bool TFrm_Precios::Convertir_MObra()
{
    estado(tr(" Realizando el Cambio de Precio de M.Obra..."));
    const bool hecho = convertir(tbZonas, [this] {
        // Works on the connection the dataset was opened with, and on the rows the grid shows.
        regulacion::Convertir_MObra(tbZonas->connection(), *tbZonas, m_factor);
    });
    if (hecho)
        estado(tr(" Proceso Finalizado, Precios de M.Obra Actualizados."));
    return hecho;
}

bool TFrm_Precios::Convertir_Materiales()
{
    estado(tr(" Realizando el Cambio de Precio de Materiales..."));
    // The lambda runs inside convertir, before this method returns, so tbMateriales and m_factor
    // are those of the current showing.
    const bool hecho = convertir(tbMateriales, [this] {
        regulacion::Convertir_Materiales(tbMateriales->connection(), *tbMateriales, m_factor);
    });
    if (hecho)
        estado(tr(" Proceso Finalizado, Precios de Materiales Actualizados."));
    return hecho;
}

} // namespace kuvo::projects
