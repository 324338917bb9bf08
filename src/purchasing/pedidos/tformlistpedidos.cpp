/*
 * Builds two listings of purchase orders from one query, whose raw columns are turned into
 * printable texts by calculated fields set up in the shared base. The constructors lay out the
 * columns once; Preparar() then opens the query for the given criteria and writes the captions.
 * The pending listing has a second query for the order lines, reopened for each order row through
 * a callback while the report is produced. Columns are tied to fields and captions by name, so a
 * renamed column has to change in both the constructor and Preparar().
 */
#include "purchasing/pedidos/tformlistpedidos.h"

#include "purchasing/pedidos/pedidosdatos.h"

#include "platform/db/querydataset.h"
#include "platform/report/report.h"
#include "projects/maestros/ventanas/conexionmaestros.h"

#include <algorithm>

namespace kuvo::purchasing {

// Adds the text fields that both listings bind their columns to. The warehouse caption is captured
// by value because the callback outlives the constructor's argument; it keeps the language of
// construction, while the other texts are translated each time a row is calculated.
ListadoPedidos::ListadoPedidos(const QString &almacen) : m_pedidos(listado_compras::Consulta("qrPedidos"))
{
    for (const char *campo : {"clcTipo", "clcPedido", "clcOrigen", "clcDestino", "clcPendiente"})
        m_pedidos->addCalculatedField(QLatin1String(campo), db::FieldType::String, 100);
    m_pedidos->onCalcFields = [almacen](db::Dataset &d) {
        const auto texto = [&d](const char *campo) { return d.field(QLatin1String(campo)).asString().trimmed(); };
        const int tipo = d.field("TipoPedido").asInt();
        // A row of another order type is left before any of the five calculated fields is set.
        if (tipo != 0 && tipo != 1)
            return;
        d.field("clcTipo").setValue(tipo == 0 ? TFormListPedidosRelacion::tr("A servir en obra", "IDS_0")
                                              : TFormListPedidosRelacion::tr("A servir en almacén", "IDS_7"));
        d.field("clcPedido")
            .setValue(TFormListPedidosRelacion::tr("Pedido nº: ", "IDS_1")
                      + QString::number(d.field("IdPedido").asInt()));
        d.field("clcOrigen").setValue(TFormListPedidosRelacion::tr("Proveedor: ", "IDS_2") + texto("NomProveedor"));
        // A warehouse code of "-" stands for no warehouse, and the destination is then the
        // project. With "-" the text is "Proyecto: " and the project's description; with a code
        // such as "A1" it is the listing's own caption and the warehouse's description.
        d.field("clcDestino")
            .setValue(texto("Almacen") != QLatin1String("-")
                          ? almacen + texto("DescAlmacenDestino")
                          : TFormListPedidosRelacion::tr("Proyecto: ", "IDS_3") + texto("DescProyectoDestino"));
        d.field("clcPendiente")
            .setValue(d.field("FlagPendiente").asBool() ? TFormListPedidosRelacion::tr("Si", "IDS_5")
                                                        : TFormListPedidosRelacion::tr("No", "IDS_6"));
    };
}

// Defined here, where QueryDataset is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ListadoPedidos::~ListadoPedidos() = default;

// Closing first lets the same listing be prepared again with other criteria.
void ListadoPedidos::abrir(const pedidos::CriteriosPedidos &criterios)
{
    m_pedidos->close();
    m_pedidos->setSql(pedidos::Sentencia_Pedidos(criterios));
    m_pedidos->open();
}

// The caption can be translated in the initialiser because tr() is static and needs no finished
// object. By the time the body runs the base has already made the query that the columns are bound
// to.
TFormListPedidosRelacion::TFormListPedidosRelacion() : ListadoPedidos(tr("Almacén: ", "IDS_4"))
{
    m_titulo = &listado_compras::Montar(m_informe, m_pedidos.get(),
                                        {{"Fecha", "Fecha", 56},
                                         {"Tipo", "clcTipo", 112},
                                         {"Origen", "clcOrigen", 0},
                                         {"Destino", "clcDestino", 166},
                                         {"Pedido", "clcPedido", 78},
                                         {"Pendiente", "clcPendiente", 38},
                                         {"Entrega", "FechaEntrega", 56}},
                                        {"laCriterioSeleccion"});
}

// Captions are written at every call and not in the constructor, so they follow the language in
// use when the listing is prepared. The first text of each pair is the column name given to
// Montar().
void TFormListPedidosRelacion::Preparar(const pedidos::CriteriosPedidos &criterios)
{
    abrir(criterios);
    rotularCabecera(tr("Pedidos a proveedor"), criterios.texto);
    listado_compras::Rotular(m_informe, {{"Fecha", tr("Fecha")},
                                         {"Tipo", tr("Tipo de pedido")},
                                         {"Origen", tr("Origen")},
                                         {"Destino", tr("Destino")},
                                         {"Pedido", tr("Nº de pedido")},
                                         {"Pendiente", tr("Pdte.?")},
                                         {"Entrega", tr("Entrega")}});
}

TFormListPedidosPendientes::TFormListPedidosPendientes()
    : ListadoPedidos(tr("Almacen: ", "IDS_4")), m_lineas(listado_compras::Consulta("qrLineas"))
{
    m_lineas->addCalculatedField(QStringLiteral("clcPendiente"), db::FieldType::Float);
    m_lineas->addCalculatedField(QStringLiteral("clcTotal"), db::FieldType::Float);
    // What is left to receive is held at zero when more came in than was ordered: 10 ordered and 4
    // received leaves 6, while 10 ordered and 12 received gives 0 and not -2. The total is worked
    // out on that remainder with the line's price and discounts, so it is the amount still to come
    // and not the amount of the whole line.
    m_lineas->onCalcFields = [](db::Dataset &d) {
        const double pendiente =
            std::max(d.field("CantidadPedida").asDouble() - d.field("CantidadRecibida").asDouble(), 0.0);
        d.field("clcPendiente").setValue(pendiente);
        d.field("clcTotal")
            .setValue(Total_Linea(d.field("Precio").asDouble(), pendiente, d.field("Dto1").asDouble(),
                                  d.field("Dto2").asDouble()));
    };
    m_titulo = &listado_compras::Montar(m_informe, m_pedidos.get(),
                                        {{"Fecha", "Fecha", 56},
                                         {"Tipo", "clcTipo", 112},
                                         {"Origen", "clcOrigen", 0},
                                         {"Destino", "clcDestino", 180},
                                         {"Pedido", "clcPedido", 80},
                                         {"Entrega", "FechaEntrega", 56}},
                                        {"laCriterioSeleccion"});
    // The order's row in bold over its lines.
    for (const auto &e : m_informe.detail().elements())
        e->font.setBold(true);

    report::SubDetail &lineas = m_informe.addSubDetail(QStringLiteral("SubDetalleLineas"), m_lineas.get());
    // The order query stands on the row being printed when this runs, so its id selects the lines
    // to open. The callback holds this, so the listing has to stay alive while the report is laid
    // out.
    lineas.onMasterRow = [this] { abrirLineas(m_pedidos->field("IdPedido").asInt()); };
    lineas.header().height = 18;
    lineas.band().height = 16;
    lineas.footer().height = 8;
    // The pending quantity and the total come from the calculated fields; the other columns are
    // read straight from the table.
    listado_compras::Anadir_Columnas(lineas.header(), lineas.band(), m_lineas.get(),
                                     {{"RefProveedor", "RefMatProveedor", 80},
                                      {"Unidad", "Unidad", 30},
                                      {"Material", "DescMaterial", 0},
                                      {"CantidadPedida", "CantidadPedida", 54, "#,##0.00"},
                                      {"CantidadPendiente", "clcPendiente", 54, "#,##0.00"},
                                      {"Precio", "Precio", 60, "#,##0.00##"},
                                      {"Dto1", "Dto1", 36, "#,##0.00"},
                                      {"Dto2", "Dto2", 36, "#,##0.00"},
                                      {"Total", "clcTotal", 64, "#,##0.00"}},
                                     20);
}

TFormListPedidosPendientes::~TFormListPedidosPendientes() = default;

// Lines already completed are filtered out in the statement itself, so an order received in part
// shows just the lines still open, in line number order.
void TFormListPedidosPendientes::abrirLineas(int idPedido)
{
    db::SqlStatement s("SELECT * FROM BD_PEDIDOSLIN WHERE (IdPedido = :p) AND (FlagPendiente = TRUE) ORDER BY "
                       "IdLinPedido");
    m_lineas->close();
    m_lineas->setSql(s.bind("p", idPedido));
    m_lineas->open();
}

void TFormListPedidosPendientes::Preparar(const pedidos::CriteriosPedidos &criterios)
{
    // The flag is forced on a copy because the caller's criteria are const. Pending orders are
    // therefore listed whatever the selection said, while the caption under the title remains the
    // caller's own text.
    pedidos::CriteriosPedidos pendientes = criterios;
    pendientes.soloPendientes = true;
    abrir(pendientes);
    // The lines' fields are there before the print binds them; each order opens its own.
    abrirLineas(0);
    rotularCabecera(tr("Pedidos pendientes"), criterios.texto);
    // The order's columns and the lines' columns are captioned together, each found by the name it
    // was built with.
    listado_compras::Rotular(m_informe, {{"Fecha", tr("Fecha")},
                                         {"Tipo", tr("Tipo de pedido")},
                                         {"Origen", tr("Origen")},
                                         {"Destino", tr("Destino")},
                                         {"Pedido", tr("Nº de pedido")},
                                         {"Entrega", tr("Entrega")},
                                         {"RefProveedor", tr("Ref. Proveedor")},
                                         {"Unidad", tr("Ud.")},
                                         {"Material", tr("Material")},
                                         {"CantidadPedida", tr("Pedido")},
                                         {"CantidadPendiente", tr("Pdte.")},
                                         {"Precio", tr("Precio")},
                                         {"Dto1", tr("Dto1")},
                                         {"Dto2", tr("Dto2")},
                                         {"Total", tr("Total")}});
}

} // namespace kuvo::purchasing
