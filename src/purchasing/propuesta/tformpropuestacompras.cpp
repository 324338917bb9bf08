/*
 * Shows the purchase forecast of a project in an editable grid, lets the user assign quantities,
 * prices and suppliers, and turns the result into orders. A search fills taPrevision, and its
 * current row is what the detail lists, the supplier chooser and the copying of prices work on.
 * Edits pass through the table's beforeEdit and beforePost hooks, which refuse headings and faulty
 * rows and compute the total. Printing and order generation first post the row being edited, so
 * they work on stored values. At most one of the four detail queries is open at a time, the one of
 * the visible page, and it is reopened when the row or the page changes.
 */
#include "purchasing/propuesta/tformpropuestacompras.h"

#include "purchasing/comun/barracompras.h"
#include "purchasing/propuesta/previsioncompras.h"
#include "purchasing/propuesta/tformcompraspropuestafichainfo.h"
#include "purchasing/propuesta/tformlistprevisioncompras.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/informes/tfrm_preview.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "core/menu/tfrm_menu.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "projects/maestros/seleccion/tformseleccionproveedor.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

namespace {

constexpr int AltoDetalles = 150;

// The detail pages, in page order.
enum Pagina { Historico, Pendientes, Stocks, Referencias };

// Makes the number editor of a column. The read-only form serves figures the user cannot change,
// such as the planned quantity and all those of the detail lists.
std::shared_ptr<ui::CurrencyEditor> importe(const char *mascara, int decimales, bool soloLectura)
{
    return std::make_shared<ui::CurrencyEditor>(QLatin1String(mascara), decimales, soloLectura);
}

} // namespace

// Returns a reference to one shared function object, so a caller can replace what happens after
// the orders are generated. The default asks the main menu to open the order list and does nothing
// when there is no menu.
std::function<void()> &TFormPropuestaCompras::Abrir_Pedidos()
{
    static std::function<void()> abrir = [] {
        if (core::TFrm_Menu *menu = core::TFrm_Menu::instance())
            menu->PedidosProvActExecute();
    };
    return abrir;
}

TFormPropuestaCompras::TFormPropuestaCompras(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_prevision(propuesta::Crear_Prevision())
{
    setObjectName(QStringLiteral("FormPropuestaCompras"));
    // The window deletes itself when closed, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // A plain pointer to the table that m_prevision owns. It is opened before any widget is built
    // because the grid is bound to it and the handlers ask whether it is empty even before the
    // first search.
    taPrevision = m_prevision.get();
    taPrevision->open();

    tbBarra = Crear_Barra(this);
    // Takes the button member by reference, so one call creates the button, stores it and connects
    // its click. The text is left to retraducir.
    const auto boton = [this](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono,
                              void (TFormPropuestaCompras::*accion)()) {
        b = Anadir_Boton(tbBarra, nombre, icono);
        connect(b, &QToolButton::clicked, this, accion);
    };
    boton(sbBuscar, "sbBuscar", QStyle::SP_FileDialogDetailedView, &TFormPropuestaCompras::sbBuscarClick);
    boton(sbImprimir, "sbImprimir", QStyle::SP_FileIcon, &TFormPropuestaCompras::sbImprimirClick);
    boton(sbGenerarPedidos, "sbGenerarPedidos", QStyle::SP_ArrowForward, &TFormPropuestaCompras::sbGenerarPedidosClick);
    tbBarra->addSeparator();
    sbInfo = Anadir_Boton(tbBarra, "sbInfo", QStyle::SP_MessageBoxQuestion);
    connect(sbInfo, &QToolButton::clicked, this, [this] { TFormComprasPropuestaFichaInfo::Mostrar(this); });

    // Both run before the layout below, which places the widgets they create.
    montarRejilla();
    montarDetalles();

    stBarra = new QStatusBar(this);
    stBarra->setObjectName(QStringLiteral("stBarra"));
    stBarra->setSizeGripEnabled(false);
    lbRegistros = new QLabel(stBarra);
    lbRegistros->setObjectName(QStringLiteral("lbRegistros"));
    stBarra->addWidget(lbRegistros);

    auto *fila = new QHBoxLayout;
    fila->setContentsMargins(6, 2, 6, 2);
    fila->addWidget(sbDetalles);
    fila->addWidget(lbDetalles, 1);
    auto *columnas = new QVBoxLayout(this);
    columnas->setContentsMargins(0, 0, 0, 0);
    columnas->setSpacing(0);
    columnas->addWidget(tbBarra);
    columnas->addWidget(grPrevision, 1);
    columnas->addLayout(fila);
    columnas->addWidget(pcDetalles);
    columnas->addWidget(stBarra);
    resize(1340, 600);

    // Comes last because it writes to every button, grid and label, including the row counter in
    // the status bar.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

// Members are destroyed after this body, and child widgets later still, in QWidget's destructor.
// Left to that order, the grids would outlive the forecast table they are bound to, so they are
// deleted here by hand.
TFormPropuestaCompras::~TFormPropuestaCompras()
{
    // Pages taken down one by one must not open the next page's list.
    disconnect(pcDetalles, nullptr, this, nullptr);
    disconnect(grPrevision, nullptr, this, nullptr);
    // The grids go first: they must not hear of their rows closing.
    for (ui::DataGrid *g : {grPrevision, grHistorico, grPendientes, grStocks, grReferencias})
        delete g;
}

void TFormPropuestaCompras::montarRejilla()
{
    grPrevision = new ui::DataGrid(this);
    grPrevision->setObjectName(QStringLiteral("grPrevision"));
    grPrevision->setGridLinesVisible(true);
    grPrevision->setRowIndicatorVisible(true);
    grPrevision->setInsertDeleteKeysIgnored(true);
    grPrevision->setEditable(true);
    grPrevision->setFitToWidth(true);
    for (const char *banda : {"Prevision", "Stocks", "Pedido"})
        grPrevision->addBand({.name = QLatin1String(banda)});
    // The field name also serves as the column name, which is what the captions, the focus handler
    // and value() look columns up by. A column is focusable only if it is editable, so the cell
    // cursor stops just at the cells to be filled in.
    const auto columna = [this](const char *campo, const char *banda, int ancho, bool editable,
                                std::shared_ptr<const ui::ColumnEditor> editor = nullptr, bool llenar = false) {
        grPrevision->addColumn({.name = QLatin1String(campo),
                                .field = QLatin1String(campo),
                                .band = QLatin1String(banda),
                                .width = ancho,
                                .editable = editable,
                                .focusable = editable,
                                .editor = std::move(editor),
                                .fill = llenar});
    };
    // Zero shows blank.
    const char *cantidades = "#,##0.00;-#,##0.00;#";
    // Prices show at least two decimals and up to four: 12.5 appears as 12.50 and 12.3456 in full.
    const char *precios = "#,##0.00##;-#,##0.00##;#";
    columna("CodMat", "Prevision", 70, false);
    columna("Unidad", "Prevision", 36, false);
    columna("DescMaterialCapitulo", "Prevision", 230, false, nullptr, true);
    columna("CantidadPlanif", "Prevision", 68, false, importe(cantidades, 2, true));
    columna("PrecioPlanif", "Prevision", 64, false, importe(precios, 4, true));
    columna("StockDisp", "Stocks", 66, false, importe(cantidades, 2, true));
    columna("StockCons", "Stocks", 72, false, importe(cantidades, 2, true));
    columna("Cantidad", "Pedido", 64, true, importe(cantidades, 2, false));
    columna("Precio", "Pedido", 64, true, importe(precios, 4, false));
    columna("Dto1", "Pedido", 42, true, importe(cantidades, 2, false));
    columna("Dto2", "Pedido", 42, true, importe(cantidades, 2, false));
    columna("Total", "Pedido", 72, false, importe(cantidades, 2, true));
    auto proveedor =
        std::make_shared<ui::ButtonEditor>(QStringLiteral("..."), [this](ui::DataGrid &, int) { Elegir_Proveedor(); });
    // Editable so that it takes the focus and shows its button. The two columns after it cannot be
    // entered: Copiar_Detalle fills them from a detail line.
    columna("NombreProveedor", "Pedido", 130, true, proveedor);
    columna("RefMatProveedor", "Pedido", 84, false);
    columna("DescMatProveedor", "Pedido", 150, false, nullptr, true);
    grPrevision->setDataset(taPrevision);

    // Asks the grid by row number and not the table by its cursor, because the callbacks below are
    // called for rows other than the current one.
    const auto esCapitulo = [this](int fila) {
        return grPrevision->value(fila, QStringLiteral("IdTipoLinea")).toInt() == propuesta::FilaCapitulo;
    };
    grPrevision->rowStyle = [esCapitulo](int fila) {
        return esCapitulo(fila) ? QStringLiteral("TitulCapitul") : QStringLiteral("Materials");
    };
    // A heading is read-only in all its columns; a material follows the setting of each column.
    // The table's beforeEdit refuses headings as well, for an edit that does not start in a cell.
    grPrevision->cellAccess = [esCapitulo](int fila, const ui::GridColumn &c) {
        return esCapitulo(fila) || !c.editable ? ui::DataGrid::CellAccess::ReadOnly : ui::DataGrid::CellAccess::Edit;
    };
    // A heading takes no entry: no cell frame, no supplier button.
    grPrevision->showsCellCursor = [esCapitulo](int fila) { return !esCapitulo(fila); };
    // F1 opens the supplier chooser from whichever column has the focus. The other keys return
    // false and are left to the grid.
    grPrevision->onKeyPress = [this](QKeyEvent *e) {
        if (e->key() != Qt::Key_F1)
            return false;
        Elegir_Proveedor();
        return true;
    };
    // Reaching the supplier column opens the chooser only while the row is being edited, so moving
    // across an untouched row does not bring up a dialog.
    connect(grPrevision, &ui::DataGrid::focusedColumnChanged, this, [this](const QString &columna) {
        if (columna == QLatin1String("NombreProveedor") && taPrevision->isEditing())
            Elegir_Proveedor();
    });
    connect(grPrevision, &ui::DataGrid::focusedRowChanged, this, [this] { abrirDetalle(); });

    // Throwing Abort after the message stops the edit before the row changes state.
    taPrevision->beforeEdit = [](db::Dataset &d) {
        if (d.field("IdTipoLinea").asInt() != propuesta::FilaCapitulo)
            return;
        core::MostrarMensajeInfo(
            tr("Esta línea corresponde a la descripción de un capítulo. No puede modificarse. ", "IDS_40"));
        throw db::Abort();
    };
    // The last check before a row is stored, whether it was typed or copied from a detail list.
    // The first broken rule is shown and Abort keeps the row from being posted.
    taPrevision->beforePost = [](db::Dataset &d) {
        const double cantidad = d.field("Cantidad").asDouble(), precio = d.field("Precio").asDouble();
        const double dto1 = d.field("Dto1").asDouble(), dto2 = d.field("Dto2").asDouble();
        const QString motivo = propuesta::Comprobar_Fila(cantidad, precio, dto1, dto2, d.field("Proveedor").asInt());
        if (!motivo.isEmpty()) {
            core::MostrarMensajeAviso(motivo);
            throw db::Abort();
        }
        // The Total column cannot be typed in. It is computed here, at the post, so it does not
        // follow the other figures while the row is still being edited.
        d.field("Total").setValue(propuesta::Total_Fila(cantidad, precio, dto1, dto2));
    };
}

// Builds the folding panel with its four pages, each a read-only query and the grid that shows it.
// The queries get no statement here: abrirDetalle sets it when a page is needed.
void TFormPropuestaCompras::montarDetalles()
{
    sbDetalles = new QToolButton(this);
    sbDetalles->setObjectName(QStringLiteral("sbDetalles"));
    sbDetalles->setCheckable(true);
    sbDetalles->setArrowType(Qt::UpArrow);
    connect(sbDetalles, &QToolButton::clicked, this, &TFormPropuestaCompras::sbDetallesClick);
    lbDetalles = new QLabel(this);
    lbDetalles->setObjectName(QStringLiteral("lbDetalles"));

    pcDetalles = new QTabWidget(this);
    pcDetalles->setObjectName(QStringLiteral("pcDetalles"));
    pcDetalles->setFixedHeight(AltoDetalles);
    // Starts folded. While it is hidden abrirDetalle opens nothing, so moving through the forecast
    // costs no queries.
    pcDetalles->setVisible(false);
    db::Connection &c = projects::Conexion_Maestros();
    // The two pointers are references to members, so each call fills in one grid and query pair.
    // The tab gets an empty caption that retraducir sets.
    const auto pagina = [&](ui::DataGrid *&rejilla, db::QueryDataset *&consulta, const char *nombre,
                            const char *nombreConsulta) {
        consulta = new db::QueryDataset(c, this);
        consulta->setObjectName(QLatin1String(nombreConsulta));
        consulta->setReadOnly(true);
        rejilla = new ui::DataGrid(pcDetalles);
        rejilla->setObjectName(QLatin1String(nombre));
        rejilla->setEditable(false);
        rejilla->setSelection(ui::DataGrid::Selection::Row);
        rejilla->setGridLinesVisible(true);
        rejilla->setFitToWidth(true);
        pcDetalles->addTab(rejilla, QString());
    };
    // The order of these calls fixes the tab indexes and must match the Pagina enum. The arrays of
    // statements and queries in abrirDetalle and Copiar_Detalle are indexed the same way.
    pagina(grHistorico, qrHistorico, "grHistorico", "qrHistorico");
    pagina(grPendientes, qrPendientes, "grPendientes", "qrPendientes");
    pagina(grStocks, qrStocks, "grStocks", "qrStocks");
    pagina(grReferencias, qrReferencias, "grReferencias", "qrReferencias");

    // A null mask gives the column no editor of its own, which is the case for texts, dates and
    // order numbers; a mask makes it a read-only figure.
    const auto columnas = [](ui::DataGrid *g,
                             std::initializer_list<std::tuple<const char *, int, const char *>> lista) {
        for (const auto &[campo, ancho, mascara] : lista)
            g->addColumn({.name = QLatin1String(campo),
                          .field = QLatin1String(campo),
                          .width = ancho,
                          .editor = mascara ? importe(mascara, 4, true) : nullptr});
    };
    const char *dos = "#,##0.00", *cuatro = "#,##0.00##";
    columnas(grHistorico, {{"Fecha", 80, nullptr},
                           {"RefProveedor", 90, nullptr},
                           {"NomProveedor", 160, nullptr},
                           {"RefMatProveedor", 90, nullptr},
                           {"Unidad", 40, nullptr},
                           {"DescMaterial", 220, nullptr},
                           {"Cantidad", 70, dos},
                           {"Precio", 70, cuatro},
                           {"Dto1", 50, dos},
                           {"Dto2", 50, dos},
                           {"Total", 80, dos}});
    columnas(grPendientes, {{"FechaEntrega", 80, nullptr},
                            {"IdPedido", 60, nullptr},
                            {"NomProveedor", 160, nullptr},
                            {"RefMatProveedor", 90, nullptr},
                            {"Unidad", 40, nullptr},
                            {"DescMaterial", 220, nullptr},
                            {"CantidadPedida", 80, dos},
                            {"CantidadRecibida", 80, dos}});
    columnas(
        grStocks,
        {{"clcLugar", 260, nullptr}, {"StockDisponible", 90, dos}, {"CosteMedio", 90, cuatro}, {"clcValor", 90, dos}});
    columnas(grReferencias, {{"BdMat", 50, nullptr},
                             {"CodMat", 80, nullptr},
                             {"NomProveedor", 160, nullptr},
                             {"RefProveedor", 90, nullptr},
                             {"DescMatProveedor", 260, nullptr},
                             {"Precio", 70, cuatro}});
    // These two fields are not in the stock statement. They are declared before the grid is bound
    // to the query, and the handler below works them out for each row.
    qrStocks->addCalculatedField(QStringLiteral("clcLugar"), db::FieldType::String, 100);
    qrStocks->addCalculatedField(QStringLiteral("clcValor"), db::FieldType::Float);
    qrStocks->onCalcFields = [](db::Dataset &d) {
        const QString almacen = d.field("Almacen").asString().trimmed();
        // A warehouse code of "-" marks stock held at a project's site, so the place shown is the
        // project's description; with another code it is the warehouse's.
        d.field("clcLugar")
            .setValue(almacen == QLatin1String("-") ? d.field("DescProyecto").asString().trimmed()
                                                    : d.field("DescAlmacen").asString().trimmed());
        // The value of the stock is its quantity at average cost: 8 units at 1.25 give 10.
        d.field("clcValor")
            .setValue(
                core::RedondearValor(d.field("StockDisponible").asDouble() * d.field("CosteMedio").asDouble(), 100));
    };
    const QList<std::pair<ui::DataGrid *, db::QueryDataset *>> paginas{
        {grHistorico, qrHistorico}, {grPendientes, qrPendientes}, {grStocks, qrStocks}, {grReferencias, qrReferencias}};
    for (int i = 0; i < paginas.size(); ++i) {
        paginas[i].first->setDataset(paginas[i].second);
        // The stock list has no supplier or price to copy, so a double click on it is not
        // connected.
        if (i != Stocks)
            connect(paginas[i].first, &ui::DataGrid::rowDoubleClicked, this, [this, i] { Copiar_Detalle(i); });
    }
    // Connected only now because adding the first tab already makes it current and emits this
    // signal, when the other pages did not exist yet.
    connect(pcDetalles, &QTabWidget::currentChanged, this, [this] { abrirDetalle(); });
}

void TFormPropuestaCompras::retraducir()
{
    // After a search the title is the description of its criteria, which a language change keeps.
    // The general title is used only while there are no criteria.
    setWindowTitle(m_criterios.texto.isEmpty() ? tr("Previsión y Propuesta de Compras", "IDS_0") : m_criterios.texto);
    sbBuscar->setText(tr("Buscar"));
    sbImprimir->setText(tr("Imprimir"));
    sbGenerarPedidos->setText(tr("Generar pedidos..."));
    sbInfo->setText(tr("Modo de utilización"));
    lbDetalles->setText(tr("Ver histórico de compras,  pedidos pendientes de recibir, stock existente y referencias de "
                           "proveedor del material"));
    grPrevision->setBandCaption(QStringLiteral("Prevision"), tr("Previsión de compras"));
    grPrevision->setBandCaption(QStringLiteral("Stocks"), tr("Stocks en obra"));
    grPrevision->setBandCaption(QStringLiteral("Pedido"), tr("Introduzca los datos para generar pedidos"));
    const std::pair<const char *, QString> titulos[] = {
        {"CodMat", tr("Código")},
        {"Unidad", tr("Ud.")},
        {"DescMaterialCapitulo", tr("Material")},
        {"CantidadPlanif", tr("Cantidad")},
        {"PrecioPlanif", tr("Precio")},
        {"StockDisp", tr("Disponible")},
        {"StockCons", tr("Consumido")},
        {"Cantidad", tr("Cantidad")},
        {"Precio", tr("Precio")},
        {"Dto1", tr("Dto1")},
        {"Dto2", tr("Dto2")},
        {"Total", tr("Total")},
        {"NombreProveedor", tr("Proveedor")},
        {"RefMatProveedor", tr("Ref. Proveedor")},
        {"DescMatProveedor", tr("Descripción del material del proveedor")}};
    for (const auto &[columna, titulo] : titulos)
        grPrevision->setColumnCaption(QLatin1String(columna), titulo);
    pcDetalles->setTabText(Historico, tr("Histórico de compras"));
    pcDetalles->setTabText(Pendientes, tr("Pedidos Pendientes de Recibir"));
    pcDetalles->setTabText(Stocks, tr("Stock Existente"));
    pcDetalles->setTabText(Referencias, tr("Referencias de Proveedor"));
    const QString consejo =
        tr("Haga doble click sobre una de las líneas para asignar los datos de proveedor y precio a "
           "la propuesta de compras");
    // The stock grid gets no hint, since a double click on it assigns nothing.
    for (ui::DataGrid *g : {grHistorico, grPendientes, grReferencias})
        g->setToolTip(consejo);
    const auto rotular = [](ui::DataGrid *g, std::initializer_list<std::pair<const char *, QString>> lista) {
        for (const auto &[columna, titulo] : lista)
            g->setColumnCaption(QLatin1String(columna), titulo);
    };
    rotular(grHistorico, {{"Fecha", tr("Fecha")},
                          {"RefProveedor", tr("Albarán")},
                          {"NomProveedor", tr("Proveedor")},
                          {"RefMatProveedor", tr("Ref. Proveedor")},
                          {"Unidad", tr("Ud.")},
                          {"DescMaterial", tr("Material")},
                          {"Cantidad", tr("Cantidad")},
                          {"Precio", tr("Precio")},
                          {"Dto1", tr("Dto1")},
                          {"Dto2", tr("Dto2")},
                          {"Total", tr("Total")}});
    rotular(grPendientes, {{"FechaEntrega", tr("Fecha entrega")},
                           {"IdPedido", tr("Pedido")},
                           {"NomProveedor", tr("Proveedor")},
                           {"RefMatProveedor", tr("Ref. Proveedor")},
                           {"Unidad", tr("Ud.")},
                           {"DescMaterial", tr("Material")},
                           {"CantidadPedida", tr("Cant. Pedida")},
                           {"CantidadRecibida", tr("Cant. Recibida")}});
    rotular(grStocks, {{"clcLugar", tr("Almacén / Obra")},
                       {"StockDisponible", tr("Stock Disponible")},
                       {"CosteMedio", tr("Coste Medio")},
                       {"clcValor", tr("Valor")}});
    rotular(grReferencias, {{"BdMat", tr("BdMat")},
                            {"CodMat", tr("CodMat")},
                            {"NomProveedor", tr("Proveedor")},
                            {"RefProveedor", tr("Referencia")},
                            {"DescMatProveedor", tr("Material según el proveedor")},
                            {"Precio", tr("Precio")}});
    // The count is part of a translated sentence, so it has to be written again in the new
    // language.
    contarFilas();
}

void TFormPropuestaCompras::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before the constructor has made the label. Afterwards the label keeps at
    // least a third of the window: 446 of the initial 1340.
    if (lbRegistros)
        lbRegistros->setMinimumWidth(width() / 3);
}

void TFormPropuestaCompras::contarFilas()
{
    // Asks for the count only while the table is open and shows 0 otherwise. Chapter headings are
    // rows of the table too, so they are included in it.
    lbRegistros->setText(QString::number(taPrevision->isActive() ? taPrevision->recordCount() : 0)
                         + tr(" registros seleccionados. ", "IDS_37"));
}

// Closes all four and not just the current page's, because after a change of tab the open query
// belongs to the page just left. It must also cope with queries that were never opened.
void TFormPropuestaCompras::cerrarDetalles()
{
    for (db::QueryDataset *q : {qrHistorico, qrPendientes, qrStocks, qrReferencias})
        q->close();
}

// Reloads the visible page for the current material. The lists are closed first, so they stay
// empty when the panel is folded, there are no rows or the current row is a heading. isVisibleTo
// asks about the panel within this window, whether or not the window itself is on screen.
void TFormPropuestaCompras::abrirDetalle()
{
    cerrarDetalles();
    if (!pcDetalles->isVisibleTo(this) || taPrevision->isEmpty()
        || taPrevision->field("IdTipoLinea").asInt() != propuesta::FilaMaterial)
        return;
    // One statement per page, in Pagina order, each taking the material as :b and :m. Three of
    // them also select the supplier number, and the pending orders their price and discounts,
    // which no column shows: Copiar_Detalle reads them, so they must stay. The outer joins keep
    // lines whose supplier, warehouse or project has no record.
    static const char *const sentencias[] = {
        "SELECT c.Fecha, c.RefProveedor, c.Proveedor, p.NOM AS NomProveedor, l.RefMatProveedor, l.Unidad, "
        "l.DescMaterial, l.Cantidad, l.Precio, l.Dto1, l.Dto2, l.Total FROM BD_MOVSALMACENLIN l JOIN BD_MOVSALMACENCAB "
        "c "
        "ON c.IdMovAlmacen = l.IdMovAlmacen LEFT OUTER JOIN BD_PROVE p ON p.NREG = c.Proveedor WHERE l.BdMat = :b AND "
        "l.Material = :m AND (c.TipoMov = 0 OR c.TipoMov = 1) ORDER BY c.Fecha DESC, c.IdMovAlmacen DESC",
        "SELECT l.FechaEntrega, l.IdPedido, l.Proveedor, p.NOM AS NomProveedor, l.RefMatProveedor, l.Unidad, "
        "l.DescMaterial, l.CantidadPedida, l.CantidadRecibida, l.Precio, l.Dto1, l.Dto2 FROM BD_PEDIDOSLIN l LEFT "
        "OUTER "
        "JOIN BD_PROVE p ON p.NREG = l.Proveedor WHERE l.BdMat = :b AND l.Material = :m AND l.FlagPendiente = TRUE "
        "ORDER BY l.FechaEntrega, l.IdPedido",
        "SELECT s.Almacen, s.Proyecto, s.StockDisponible, s.CosteMedio, a.DESC_ALMACEN AS DescAlmacen, d.DESCRIP AS "
        "DescProyecto FROM BD_STOCKS s LEFT OUTER JOIN BD_ALMACENES a ON a.ALMACEN = s.Almacen LEFT OUTER JOIN PROYECT "
        "d "
        "ON d.IDPROYECT = s.Proyecto WHERE s.BdMat = :b AND s.CodMat = :m ORDER BY s.Almacen, s.Proyecto",
        "SELECT r.BdMat, r.CodMat, r.Proveedor, p.NOM AS NomProveedor, r.RefProveedor, r.DescMatProveedor, r.Precio "
        "FROM BD_MATREFPROV r LEFT OUTER JOIN BD_PROVE p ON p.NREG = r.Proveedor WHERE r.BdMat = :b AND r.CodMat = :m "
        "ORDER BY r.Proveedor, r.RefProveedor"};
    db::QueryDataset *const consultas[] = {qrHistorico, qrPendientes, qrStocks, qrReferencias};
    const int i = pcDetalles->currentIndex();
    db::QueryDataset *q = consultas[i];
    db::SqlStatement s{QLatin1String(sentencias[i])};
    // A material is identified by the pair BdMat and CodMat; the code alone is not enough. It is
    // trimmed before it is compared in the query.
    s.bind("b", taPrevision->field("BdMat").asInt()).bind("m", taPrevision->field("CodMat").asString().trimmed());
    // A failing query is reported and goes no further, so the forecast and its entries stay as
    // they are.
    try {
        q->setSql(s);
        q->open();
    } catch (const db::DbError &e) {
        core::MostrarMensajeError(e.message());
    }
}

// Folds or unfolds the panel. The new state comes from the panel's visibility and is then passed
// to the button, so the check mark and the arrow cannot drift from what is shown.
void TFormPropuestaCompras::sbDetallesClick()
{
    const bool abrir = !pcDetalles->isVisibleTo(this);
    pcDetalles->setVisible(abrir);
    sbDetalles->setChecked(abrir);
    sbDetalles->setArrowType(abrir ? Qt::DownArrow : Qt::UpArrow);
    // Unfolding starts at the purchase history. If another tab was current, this change already
    // loads the page through currentChanged.
    if (abrir)
        pcDetalles->setCurrentIndex(Historico);
    // Needed when the tab did not change, as no signal comes then, and when folding, where it only
    // closes the queries.
    abrirDetalle();
}

// Stores the row being edited, if there is one. True means nothing is pending and the caller may
// go on; the print and order buttons stop on false, after beforePost has shown the reason.
bool TFormPropuestaCompras::grabarFila()
{
    if (!taPrevision->isEditing())
        return true;
    // Moves the text still in the cell editor into its field; without it the post would store the
    // value from before the last typing.
    grPrevision->commitEditor();
    return grPrevision->post();
}

void TFormPropuestaCompras::Elegir_Proveedor()
{
    // The button, F1 and a focus change all lead here, so m_eligiendo keeps a second chooser from
    // opening while the first is up. Headings and an empty forecast are ignored.
    if (m_eligiendo || taPrevision->isEmpty() || taPrevision->field("IdTipoLinea").asInt() != propuesta::FilaMaterial)
        return;
    m_eligiendo = true;
    int nreg = 0;
    QString nombre;
    // Counts as chosen only if the dialog reports success and gives a supplier number other than
    // 0. Otherwise the row keeps its supplier and is not put into edit.
    const bool elegido = projects::TFormSeleccionProveedor::Elegir_Proveedor(nreg, nombre) != 0 && nreg != 0;
    m_eligiendo = false;
    if (!elegido)
        return;
    if (!taPrevision->isEditing())
        taPrevision->edit();
    // The row is left in edit, so the user can go on with quantity and price before beforePost
    // checks it as a whole.
    taPrevision->field("Proveedor").setValue(nreg);
    taPrevision->field("NombreProveedor").setValue(nombre.trimmed().left(40));
}

// Takes supplier, price, discounts and material texts from the current line of a detail list into
// the current forecast row. The quantity is not touched, as it is for the user to decide.
void TFormPropuestaCompras::Copiar_Detalle(int pagina)
{
    const db::QueryDataset *consultas[] = {qrHistorico, qrPendientes, qrStocks, qrReferencias};
    if (pagina == Stocks || taPrevision->isEmpty()
        || taPrevision->field("IdTipoLinea").asInt() != propuesta::FilaMaterial)
        return;
    const db::QueryDataset &q = *consultas[pagina];
    if (!q.isActive() || q.isEmpty())
        return;
    // The reference list differs in two ways. It has no discounts, so both are set to 0 and do not
    // linger from an earlier choice. Its RefProveedor is the supplier's code for the material,
    // while in the history the field of that name is the delivery note, so there RefMatProveedor
    // is read.
    const bool referencia = pagina == Referencias;
    if (!taPrevision->isEditing())
        taPrevision->edit();
    taPrevision->field("Precio").setValue(q.field("Precio").asDouble());
    taPrevision->field("Dto1").setValue(referencia ? 0.0 : q.field("Dto1").asDouble());
    taPrevision->field("Dto2").setValue(referencia ? 0.0 : q.field("Dto2").asDouble());
    taPrevision->field("Proveedor").setValue(q.field("Proveedor").asInt());
    taPrevision->field("NombreProveedor").setValue(q.field("NomProveedor").asString().trimmed().left(40));
    taPrevision->field("RefMatProveedor")
        .setValue(q.field(referencia ? "RefProveedor" : "RefMatProveedor").asString().trimmed());
    taPrevision->field("DescMatProveedor")
        .setValue(q.field(referencia ? "DescMatProveedor" : "DescMaterial").asString().trimmed());
    // Posts at once, so the total is computed and the row goes through the same checks as a typed
    // one.
    grabarFila();
}

void TFormPropuestaCompras::sbBuscarClick()
{
    // A cancelled search returns no criteria and leaves the forecast and its entries as they were.
    if (const auto criterios = TFormPropuestaComprasBuscar::Obtener_Criterios(this))
        Mostrar_Prevision(*criterios);
}

// Replaces the forecast with that of the chosen project. An edit in progress is cancelled, not
// posted, because its row is about to go.
void TFormPropuestaCompras::Mostrar_Prevision(const CriteriosPropuesta &criterios)
{
    if (taPrevision->isEditing())
        taPrevision->cancel();
    cerrarDetalles();
    // There may be no progress window, so each use of it is guarded.
    core::TfProgressDialog *progreso = core::fProgressDialog();
    if (progreso)
        progreso->Mostrar_Mensaje(tr("Generando previsión de compras...", "IDS_100"), 0);
    try {
        // Holds the grid's updates while the rows are generated. Each beginUpdate needs its
        // endUpdate, which is why the error path calls it as well.
        grPrevision->beginUpdate();
        propuesta::Generar_Prevision(projects::Conexion_Maestros(), criterios.idProyecto, criterios.porCapitulos,
                                     *taPrevision, [] { core::ProcesarMensajesPendientes(); });
        grPrevision->endUpdate();
    } catch (const db::DbError &e) {
        grPrevision->endUpdate();
        if (progreso)
            progreso->hide();
        core::MostrarMensajeError(tr("No se ha podido generar la previsión de compras.") + u'\n' + e.message());
        return;
    }
    if (progreso)
        progreso->hide();
    // Stored only after success. The title, a later language change and the project that
    // Generar_Pedidos orders for are all taken from here.
    m_criterios = criterios;
    setWindowTitle(m_criterios.texto);
    contarFilas();
    // The first row is current now, so an unfolded panel shows its details.
    abrirDetalle();
}

// Prints the proposal. A row that cannot be posted stops it, as the listing reads the table and
// would miss what is still being typed.
void TFormPropuestaCompras::sbImprimirClick()
{
    if (!grabarFila())
        return;
    if (taPrevision->isEmpty()) {
        core::MostrarMensajeInfo(
            tr("Debe seleccionar un presupuesto para poder imprimir la propuesta de compras. ", "IDS_38"));
        return;
    }
    cerrarDetalles();
    bool conProveedor = false;
    // Looks for a supplier through the grid by row number, which leaves the table's cursor alone,
    // and stops at the first one found.
    for (int fila = 0, n = taPrevision->recordCount(); fila < n && !conProveedor; ++fila)
        conProveedor = grPrevision->value(fila, QStringLiteral("Proveedor")).toInt() != 0;
    if (!conProveedor) {
        core::MostrarMensajeInfo(tr("No ha asociado ningún proveedor a ninguna de las líneas. ", "IDS_39"));
    } else {
        // The listing copies its rows, so the preview does not depend on the forecast's cursor.
        // The window title, which holds the search criteria, is passed on as its caption.
        TFormListPrevisionCompras listado;
        listado.Preparar(*taPrevision, windowTitle());
        core::MostrarPreview(listado.Documento(), true);
    }
    // Loads the current material's list again, on both paths, after it was closed above.
    abrirDetalle();
}

// Takes the window back to its state before the first search. Reopening the table leaves it
// without rows, and with the criteria cleared retraducir restores the general title and a count of
// 0.
void TFormPropuestaCompras::vaciar()
{
    cerrarDetalles();
    taPrevision->close();
    taPrevision->open();
    m_criterios = {};
    retraducir();
}

// Turns the proposal into orders. The steps that can still stop it come first, and nothing is
// written before Generar_Pedidos.
void TFormPropuestaCompras::sbGenerarPedidosClick()
{
    if (!grabarFila())
        return;
    if (taPrevision->isEmpty()) {
        core::MostrarMensajeInfo(tr("Debe seleccionar un proyecto para poder generar pedidos en base a la previsión de "
                                    "compras.",
                                    "IDS_44"));
        return;
    }
    if (!core::PreguntarSiNo(tr("A continuación se generará un pedido para cada uno de los proveedores ", "IDS_45")
                             + u'\n' + tr("que se hayan asignado en la lista de previsión de compras. ", "IDS_46")
                             + u'\n' + tr("¿Está seguro de realizar el proceso de generación? ", "IDS_47")))
        return;
    // Asks with the rule the generation itself uses: a row with a supplier but quantity 0 gives no
    // order, so a list of only such rows ends here.
    if (propuesta::Proveedores_Asignados(*taPrevision).isEmpty()) {
        core::MostrarMensajeInfo(
            tr("No ha asignado proveedores a ninguna de las líneas de la lista de previsión ", "IDS_48"));
        return;
    }
    // Answering no skips only the listing; the orders are generated either way.
    if (core::PreguntarSiNo(tr("¿Quiere imprimir la previsión antes de generar los pedidos?", "IDS_49"))) {
        TFormListPrevisionCompras listado;
        listado.Preparar(*taPrevision, windowTitle());
        core::MostrarPreview(listado.Documento(), true);
    }
    cerrarDetalles();
    // The project is the one of the last successful search, and the orders carry today's date.
    // Each order has its own transaction, so some suppliers may succeed while others fail.
    const propuesta::PedidosGenerados hecho = propuesta::Generar_Pedidos(projects::Conexion_Maestros(), *taPrevision,
                                                                         m_criterios.idProyecto, QDate::currentDate());
    // One line for each order written, then one for each supplier that failed. Orders 120 and 121
    // with one failure give three lines, shown as a warning; without failures it is a plain
    // notice.
    QString informe;
    for (int numero : hecho.pedidos)
        informe += tr("Pedido nº ", "IDS_80") + QString::number(numero) + tr(" generado. ", "IDS_81") + u'\n';
    for (const QString &proveedor : hecho.fallidos)
        informe += tr("No se ha podido generar el pedido del proveedor: ") + proveedor + u'\n';
    if (hecho.fallidos.isEmpty())
        core::MostrarMensajeInfo(informe);
    else
        core::MostrarMensajeAviso(informe);
    // Runs even after a failure, so the same rows cannot be ordered twice by another click. A
    // supplier that failed has to be assigned again after a new search.
    vaciar();
    // The order list replaces this window: after this click has run its course.
    QTimer::singleShot(0, this, [] {
        // The action is looked up when the timer fires, and an empty function opens nothing. The
        // timer is tied to this window, so the call is dropped if the window is destroyed first.
        if (const auto &abrir = Abrir_Pedidos())
            abrir();
    });
}

} // namespace kuvo::purchasing
