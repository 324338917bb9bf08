/*
 * Shows stock rows on one tab and, on another, the movements of the current row's material, with
 * an optional grid of its purchases under the stock. An accepted search is stored in
 * Ultima_Busqueda() and opens the stock query; moving through its rows runs filaCambiada(), which
 * rewrites the movement heading and rereads the purchases if they are open. Movements are read
 * when their tab is entered. The stored search also feeds reordering, the movement statement and
 * printing, so it has to be set before any of them relies on it.
 */
#include "purchasing/consultas/tformalmacenesconsultasstock.h"

#include "purchasing/consultas/tformalmacenesconsultasstockbuscar.h"
#include "purchasing/consultas/tformalmacenesconsultasstocklistados.h"
#include "purchasing/consultas/textosstock.h"

#include "purchasing/comun/barracompras.h"

#include "core/lib/mensajes.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/statuspanels.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

namespace {

// The query is a child of padre and is freed with it. It starts closed and without a statement;
// the callers set the SQL before opening it.
db::QueryDataset *consulta(QObject *padre, const char *nombre)
{
    auto *q = new db::QueryDataset(projects::Conexion_Maestros(), padre);
    q->setObjectName(QLatin1String(nombre));
    q->setReadOnly(true);
    return q;
}

ui::DataGrid *rejilla(QWidget *padre, const char *nombre, db::QueryDataset *datos)
{
    auto *g = new ui::DataGrid(padre);
    g->setObjectName(QLatin1String(nombre));
    g->setEditable(false);
    g->setSelection(ui::DataGrid::Selection::Row);
    g->setGridLinesVisible(true);
    g->setInsertDeleteKeysIgnored(true);
    g->setFitToWidth(true);
    g->setDataset(datos);
    return g;
}

// The column takes the field's name as its own, which is what lets the header handler and
// retraducir() address columns by field name. Without a mask the column has no editor of its own.
// The caption is left for retraducir().
void columna(ui::DataGrid *g, const char *campo, const char *banda, int ancho, const char *mascara = nullptr,
             bool llenar = false)
{
    g->addColumn({.name = QLatin1String(campo), .field = QLatin1String(campo), .band = QLatin1String(banda),
                  .width = ancho,
                  .editor = mascara ? std::make_shared<ui::CurrencyEditor>(QLatin1String(mascara), 4, true) : nullptr,
                  .fill = llenar});
}

} // namespace

// The order here matters. The queries come first because the grids are bound to them, the
// calculated fields are added before anything is opened, and the row handler is set once the label
// it writes to exists. Captions come last, when all the widgets they belong to have been made. As
// the window deletes itself on closing, it must be created with new.
TFormAlmacenesConsultasStock::TFormAlmacenesConsultasStock(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormAlmacenesConsultasStock"));
    setAttribute(Qt::WA_DeleteOnClose);
    qrStock = consulta(this, "qrStock");
    consultas::Anadir_Campos_Stock(*qrStock);
    qrMovStock = consulta(this, "qrMovStock");
    consultas::Anadir_Campos_Movimientos(*qrMovStock);
    qrStockCompras = consulta(this, "qrStockCompras");

    QToolBar *barra = Crear_Barra(this);
    sbBuscar = Anadir_Boton(barra, "sbBuscar", QStyle::SP_FileDialogDetailedView);
    connect(sbBuscar, &QToolButton::clicked, this, &TFormAlmacenesConsultasStock::sbBuscarClick);
    sbImprimir = Anadir_Boton(barra, "sbImprimir", QStyle::SP_FileIcon);
    connect(sbImprimir, &QToolButton::clicked, this, &TFormAlmacenesConsultasStock::sbImprimirClick);

    pcStock = new QTabWidget(this);
    pcStock->setObjectName(QStringLiteral("pcStock"));
    tsStock = new QWidget(pcStock);
    tsStock->setObjectName(QStringLiteral("tsStock"));
    tsMovStock = new QWidget(pcStock);
    tsMovStock->setObjectName(QStringLiteral("tsMovStock"));
    pcStock->addTab(tsStock, QString());
    pcStock->addTab(tsMovStock, QString());

    grStock = rejilla(tsStock, "grStock", qrStock);
    // The bands are added before the columns that name them; their captions follow in
    // retraducir().
    for (const char *banda : {"Lugar", "Detalle"})
        grStock->addBand({.name = QLatin1String(banda)});
    columna(grStock, "DescAlmacenProyecto", "Lugar", 250);
    columna(grStock, "CodMat", "Detalle", 90);
    columna(grStock, "Unidad", "Detalle", 40);
    columna(grStock, "DescMaterial", "Detalle", 330, nullptr, true);
    columna(grStock, "StockDisponible", "Detalle", 90, "#,##0.00");
    columna(grStock, "CosteMedio", "Detalle", 90, ",0.00##;-,0.00##");
    columna(grStock, "ValorStock", "Detalle", 100, "#,##0.00");
    grStock->addFooterSum(QStringLiteral("ValorStock"), QStringLiteral("ValorStock"), QStringLiteral("#,##0.00"));
    // These are column names, not captions, so the test does not depend on the language. Other
    // headers do nothing.
    connect(grStock, &ui::DataGrid::headerClicked, this, [this](const QString &c) {
        if (c == QLatin1String("CodMat"))
            Ordenar(consultas::OrdenStock::Codigo);
        else if (c == QLatin1String("DescMaterial"))
            Ordenar(consultas::OrdenStock::Material);
    });
    sbVerCompras = new QToolButton(tsStock);
    sbVerCompras->setObjectName(QStringLiteral("sbVerCompras"));
    sbVerCompras->setCheckable(true);
    sbVerCompras->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(sbVerCompras, &QToolButton::clicked, this, &TFormAlmacenesConsultasStock::sbVerComprasClick);
    grCompras = rejilla(tsStock, "grCompras", qrStockCompras);
    grCompras->addBand({.name = QStringLiteral("Compras")});
    columna(grCompras, "Fecha", "Compras", 80);
    columna(grCompras, "RefProveedor", "Compras", 90);
    columna(grCompras, "NOM", "Compras", 160);
    columna(grCompras, "RefMatProveedor", "Compras", 100);
    columna(grCompras, "Unidad", "Compras", 40);
    columna(grCompras, "DescMaterial", "Compras", 240, nullptr, true);
    columna(grCompras, "Cantidad", "Compras", 70, "#,##0.00");
    columna(grCompras, "Precio", "Compras", 70, ",0.00##;-,0.00##");
    columna(grCompras, "Dto1", "Compras", 50, "#,##0.00");
    columna(grCompras, "Dto2", "Compras", 50, "#,##0.00");
    columna(grCompras, "Total", "Compras", 80, "#,##0.00");
    // Hidden until sbVerComprasClick() shows it; meanwhile the stock grid, which has the stretch,
    // takes the room.
    grCompras->setFixedHeight(119);
    grCompras->setVisible(false);
    auto *pagina = new QVBoxLayout(tsStock);
    pagina->addWidget(grStock, 1);
    pagina->addWidget(sbVerCompras, 0, Qt::AlignLeft);
    pagina->addWidget(grCompras);

    lbMovimientos = new QLabel(tsMovStock);
    lbMovimientos->setObjectName(QStringLiteral("lbMovimientos"));
    lbMovimientos->setWordWrap(true);
    grMovStock = rejilla(tsMovStock, "grMovStock", qrMovStock);
    for (const char *banda : {"FechaTipo", "Documento", "Origen", "Destino", "Cantidad"})
        grMovStock->addBand({.name = QLatin1String(banda)});
    columna(grMovStock, "Fecha", "FechaTipo", 120);
    columna(grMovStock, "DescTipoMov", "FechaTipo", 230);
    columna(grMovStock, "DescDocumento", "Documento", 150);
    columna(grMovStock, "DescOrigen", "Origen", 260, nullptr, true);
    columna(grMovStock, "DescDestino", "Destino", 260, nullptr, true);
    columna(grMovStock, "Cantidad", "Cantidad", 90, "#,##0.00");
    auto *movimientos = new QVBoxLayout(tsMovStock);
    movimientos->addWidget(lbMovimientos);
    movimientos->addWidget(grMovStock, 1);
    // The signal comes after the tab has changed, so a refusal has to go back to the stock tab,
    // with the signals blocked to keep this handler from running again. m_cambiando is set while
    // Ver_Movimientos() itself changes the tab; without that check, a direct call would read the
    // movements twice.
    connect(pcStock, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (m_cambiando || pagina != pcStock->indexOf(tsMovStock))
            return;
        if (!Ver_Movimientos()) {
            const QSignalBlocker callado(pcStock);
            pcStock->setCurrentWidget(tsStock);
        }
    });

    Pnl_Status = new ui::StatusPanels(3, this);
    Pnl_Status->setObjectName(QStringLiteral("Pnl_Status"));
    lbRegistros = Pnl_Status->panel(0);
    lbRegistros->setObjectName(QStringLiteral("lbRegistros"));

    auto *columnaPrincipal = new QVBoxLayout(this);
    columnaPrincipal->setContentsMargins(0, 0, 0, 0);
    columnaPrincipal->setSpacing(0);
    columnaPrincipal->addWidget(barra);
    columnaPrincipal->addWidget(pcStock, 1);
    columnaPrincipal->addWidget(Pnl_Status);
    resize(1180, 600);

    // Set after the widgets are built, because filaCambiada() writes to lbMovimientos.
    qrStock->afterScroll = [this](db::Dataset &) { filaCambiada(); };
    // The grid opens empty until a search.
    consultas::TBusquedaStock nada;
    // With porLugar set and a warehouse other than the default "-", conLugar() is true and the
    // statement keeps its warehouse condition; the defaults would give no condition and read all
    // the stock. This record is local, so the last search of the run is left as it was.
    nada.porLugar = true;
    nada.lado = consultas::TBusquedaStock::Lado::Almacen;
    nada.almacen = QString();
    qrStock->setSql(consultas::Sentencia_Stock(nada));
    qrStock->open();

    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// The queries and the other widgets are children and go later, in QWidget's destructor. By then
// this class's own members, such as m_textoMovimientos, are already destroyed, so the row handler
// must be cleared here first. Deleting a child by hand also takes it off its parent's list, so it
// is not deleted twice.
TFormAlmacenesConsultasStock::~TFormAlmacenesConsultasStock()
{
    // The grids go first: they must not hear of their queries closing.
    qrStock->afterScroll = nullptr;
    delete grStock;
    delete grCompras;
    delete grMovStock;
}

// Runs once at the end of the constructor and again on each change of language. The title of an
// accepted search replaces the general one and is kept as the search gave it.
void TFormAlmacenesConsultasStock::retraducir()
{
    setWindowTitle(m_titulo.isEmpty() ? tr("Consultas de stock", "IDS_0") : m_titulo);
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    pcStock->setTabText(pcStock->indexOf(tsStock), tr("Stock"));
    pcStock->setTabText(pcStock->indexOf(tsMovStock), tr("Movimientos de stock"));
    sbVerCompras->setText(tr("Ver histórico de compras del material"));
    grStock->setBandCaption(QStringLiteral("Lugar"), tr("Lugar"));
    grStock->setBandCaption(QStringLiteral("Detalle"), tr("Detalle de stock"));
    const std::pair<const char *, QString> stock[] = {
        {"DescAlmacenProyecto", tr("Almacén o proyecto")}, {"CodMat", tr("Código")}, {"Unidad", tr("Ud.")},
        {"DescMaterial", tr("Material")}, {"StockDisponible", tr("Stock")}, {"CosteMedio", tr("Coste Medio")},
        {"ValorStock", tr("Valor")}};
    for (const auto &[c, t] : stock)
        grStock->setColumnCaption(QLatin1String(c), t);
    grCompras->setBandCaption(QStringLiteral("Compras"), tr("Histórico de compras"));
    const std::pair<const char *, QString> compras[] = {
        {"Fecha", tr("Fecha")},       {"RefProveedor", tr("Albarán")}, {"NOM", tr("Proveedor")},
        {"RefMatProveedor", tr("Ref. Proveedor")}, {"Unidad", tr("Ud.")}, {"DescMaterial", tr("Material")},
        {"Cantidad", tr("Cantidad")}, {"Precio", tr("Precio")},       {"Dto1", tr("Dto1")},
        {"Dto2", tr("Dto2")},         {"Total", tr("Total")}};
    for (const auto &[c, t] : compras)
        grCompras->setColumnCaption(QLatin1String(c), t);
    const std::pair<const char *, QString> bandas[] = {{"FechaTipo", tr("Fecha y tipo de movimiento")},
                                                       {"Documento", tr("Documento")},
                                                       {"Origen", tr("Origen")},
                                                       {"Destino", tr("Destino")},
                                                       {"Cantidad", tr("Cantidad")}};
    for (const auto &[c, t] : bandas)
        grMovStock->setBandCaption(QLatin1String(c), t);
    const std::pair<const char *, QString> movs[] = {
        {"Fecha", tr("Fecha")}, {"DescTipoMov", tr("Tipo de movimiento")}, {"DescDocumento", tr("Albarán / Ref.")},
        {"DescOrigen", tr("Origen del material")}, {"DescDestino", tr("Destino del material")},
        {"Cantidad", tr("Cantidad")}};
    for (const auto &[c, t] : movs)
        grMovStock->setColumnCaption(QLatin1String(c), t);
    // The movement heading contains a translated piece, so it has to be built again too.
    filaCambiada();
}

// Runs the last search again in the given order. The closing call to filaCambiada() brings the
// heading and the purchases into line with the new result, including an empty one.
void TFormAlmacenesConsultasStock::abrirStock(consultas::OrdenStock orden)
{
    qrStock->close();
    qrStock->setSql(consultas::Sentencia_Stock(consultas::Ultima_Busqueda(), orden));
    qrStock->open();
    lbRegistros->setText(QString::number(qrStock->recordCount()) + tr(" registros seleccionados. ", "IDS_29"));
    filaCambiada();
}

void TFormAlmacenesConsultasStock::Mostrar_Busqueda(const consultas::TBusquedaStock &b)
{
    // Stored before the state is tested, so a cancelled search is remembered as well; that is how
    // Ordenar() knows to do nothing after it.
    consultas::Ultima_Busqueda() = b;
    if (b.estado != consultas::TBusquedaStock::Estado::Aceptada)
        return;
    m_titulo = b.texto;
    setWindowTitle(m_titulo);
    m_textoMovimientos = b.textoMovimientos;
    // The movements on hand belong to the former search. They stay closed until the movement tab
    // is entered, when Ver_Movimientos() reads them with the new one.
    qrMovStock->close();
    abrirStock(consultas::OrdenStock::Codigo);
}

void TFormAlmacenesConsultasStock::sbBuscarClick()
{
    // Going to the stock tab first matters because an accepted search closes the movements: the
    // user sees the new rows, and coming back to the other tab reads the movements again.
    pcStock->setCurrentWidget(tsStock);
    Mostrar_Busqueda(TFormAlmacenesConsultasStockBuscar::Seleccionar_Criterios(this));
}

void TFormAlmacenesConsultasStock::Ordenar(consultas::OrdenStock orden)
{
    // Before any search the state is Ninguna, which passes this test: the default record has no
    // conditions, so a header click then lists all the stock.
    if (consultas::Ultima_Busqueda().estado == consultas::TBusquedaStock::Estado::Cancelada)
        return;
    abrirStock(orden);
}

// Called when the current stock row changes, after a reload and after a change of language. With
// the heading "Obra Norte" and a row of code A1 named Tubo, the label reads "Obra Norte. Material:
// A1, Tubo"; without a row it is the heading alone.
void TFormAlmacenesConsultasStock::filaCambiada()
{
    const bool hay = qrStock->isActive() && !qrStock->isEmpty();
    QString texto = m_textoMovimientos;
    if (hay)
        texto += tr(". Material: ", "IDS_27") + qrStock->field("CodMat").asString().trimmed() + QStringLiteral(", ") +
                 qrStock->field("DescMaterial").asString().trimmed();
    lbMovimientos->setText(texto);
    // An open purchases query means its grid has been asked for, so it follows the row; while
    // closed, moving through the stock costs no extra query.
    if (qrStockCompras->isActive())
        leerCompras();
}

void TFormAlmacenesConsultasStock::leerCompras()
{
    qrStockCompras->close();
    const bool hay = qrStock->isActive() && !qrStock->isEmpty();
    // Project 0 is a real value in this statement, for deliveries into warehouses, so the case
    // without a row passes -1. The query is opened even then: it must stay active, or
    // filaCambiada() would stop following the rows once a search had come back empty.
    qrStockCompras->setSql(consultas::Sentencia_Compras(hay ? qrStock->field("BdMat").asInt() : 0,
                                                        hay ? qrStock->field("CodMat").asString() : QString(),
                                                        hay ? qrStock->field("Proyecto").asInt() : -1));
    qrStockCompras->open();
}

void TFormAlmacenesConsultasStock::sbVerComprasClick()
{
    // isVisible() is also false while the stock tab or the whole window is hidden, so the state of
    // the query is tested as well. The first call finds the grid hidden and the query closed, and
    // shows both; the next finds the query open and closes it.
    const bool ver = !grCompras->isVisible() && !qrStockCompras->isActive();
    if (ver) {
        leerCompras();
    } else {
        qrStockCompras->close();
    }
    grCompras->setVisible(ver);
    // A click has already toggled the button, but a direct call has not; setting the state here
    // makes both agree with the grid. setChecked() does not emit clicked, so this method is not
    // called again.
    sbVerCompras->setChecked(ver);
}

// Reached from the tab's handler or by a direct call. The result tells the handler whether to stay
// on the movement tab or go back.
bool TFormAlmacenesConsultasStock::Ver_Movimientos()
{
    if (!qrStock->isActive() || qrStock->isEmpty()) {
        core::MostrarMensajeInfo(
            tr("No hay seleccionado ningún material del cual ver los movimientos. ", "IDS_74"));
        return false;
    }
    qrMovStock->close();
    // The material comes from the current stock row, while the place and the days come from the
    // last search.
    qrMovStock->setSql(consultas::Sentencia_Movimientos_Stock(
        consultas::Ultima_Busqueda(), qrStock->field("BdMat").asInt(), qrStock->field("CodMat").asString()));
    qrMovStock->open();
    // The flag covers just the change of tab, whose signal would otherwise bring the handler back
    // into this method.
    m_cambiando = true;
    pcStock->setCurrentWidget(tsMovStock);
    m_cambiando = false;
    return true;
}

void TFormAlmacenesConsultasStock::sbImprimirClick()
{
    if (!qrStock->isActive() || qrStock->isEmpty()) {
        core::MostrarMensajeInfo(tr("La lista de resultados está vacía. No hay nada que imprimir. ", "IDS_30"));
        return;
    }
    const bool hay = qrStock->isActive() && !qrStock->isEmpty();
    // The title and the movement heading are passed as the window shows them, along with the last
    // search and the current row's material.
    TFormAlmacenesConsultasStockListados::Mostrar(consultas::Ultima_Busqueda(), windowTitle(), lbMovimientos->text(),
                                                  hay ? qrStock->field("BdMat").asInt() : 0,
                                                  hay ? qrStock->field("CodMat").asString() : QString(), this);
}

} // namespace kuvo::purchasing
