/*
 * Declares to the schema registry the tables for stock documents, their movement journal, stock
 * rows, purchase orders, warehouses and supplier invoices, plus one view over the invoices. Each
 * table is given by its name, its columns with their types, its key columns and, for some, further
 * indexes, each a name with its columns. The code keeps no state and runs straight from top to
 * bottom. One order matters: BD_FACPROVE has to be added before the view is built, because the
 * view takes its column list from the registry.
 */
#include "purchasing/schema/purchasingschema.h"

#include "platform/db/schema.h"

#include <utility>

namespace kuvo::purchasing {

// Table and column names are spelled again inside SQL text, for instance in the statements of
// documentosstock.cpp. A column renamed only here still compiles, and the mismatch shows when such
// a statement runs.
void registerSchema(db::SchemaRegistry &registry)
{
    // Stock documents: one header per document, one numbering for every document type.
    registry.add(db::declareTable("BD_MOVSALMACENCAB",
                       {{"IdMovAlmacen", "Integer"}, {"Proveedor", "Integer"}, {"RefProveedor", "Char(25)"},
                        {"Fecha", "Date"}, {"AlmacenOrigen", "Char(4)"}, {"ProyectoOrigen", "Integer"},
                        {"AlmacenDestino", "Char(4)"}, {"ProyectoDestino", "Integer"}, {"TipoMov", "Integer"},
                        {"PedidoAsociado", "Integer"}, {"Pagado", "Logical"}, {"ELIMINADO", "Logical"},
                        {"COD_ALBARAN_CLIENTE", "Char(12)"}},
                       "IdMovAlmacen",
                       // the receipt average sums the lines into one destination project
                       {{"DESTINOTIPO", "ProyectoDestino;TipoMov"}}));
    // Keyed by document and line number; registrar counts the lines from 1 within each document.
    // BDMATMATERIAL matches the receipt average, which looks up its lines by BdMat and Material
    // together.
    registry.add(db::declareTable("BD_MOVSALMACENLIN",
                       {{"IdMovAlmacen", "Integer"}, {"IdLinMovAlmacen", "Integer"}, {"Proveedor", "Integer"},
                        {"RefMatProveedor", "Char(25)"}, {"BdMat", "Integer"}, {"Material", "Char(10)"},
                        {"Unidad", "Char(4)"}, {"DescMaterial", "Char(50)"}, {"Cantidad", "Double"},
                        {"Precio", "Double"}, {"Dto1", "Double"}, {"Dto2", "Double"}, {"Total", "Double"},
                        {"StockActual", "Double"}, {"StockCorrecto", "Double"}, {"PedidoAsociado", "Integer"},
                        {"LinPedidoAsociado", "Integer"}, {"CantidadPendiente", "Double"},
                        {"CantidadPedida", "Double"}},
                       "IdMovAlmacen;IdLinMovAlmacen", {{"BDMATMATERIAL", "BdMat;Material"}}));
    // The movement journal, one row per document line; note its order of origin and destination.
    registry.add(db::declareTable("BD_STOCKSMOV",
                       {{"IdMov", "Integer"}, {"IdMovLin", "Integer"}, {"Fecha", "TimeStamp"}, {"Proveedor", "Integer"},
                        {"AlmacenOrigen", "Char(4)"}, {"AlmacenDestino", "Char(4)"}, {"ProyectoOrigen", "Integer"},
                        {"ProyectoDestino", "Integer"}, {"BdMat", "Integer"}, {"CodMat", "Char(10)"},
                        {"Cantidad", "Double"}, {"TipoMov", "Integer"}, {"RefDocumento", "Char(25)"},
                        {"ELIMINADO", "Logical"}},
                       "IdMov;IdMovLin", {{"IDMOV", "IdMov"}}));
    // One row per place (warehouse, or "-" and a project) and material.
    registry.add(db::declareTable("BD_STOCKS",
                       {{"Almacen", "Char(4)"}, {"Proyecto", "Integer"}, {"BdMat", "Integer"}, {"CodMat", "Char(10)"},
                        {"StockMinimo", "Double"}, {"StockDisponible", "Double"}, {"CosteMedio", "Double"},
                        {"ELIMINADO", "Logical"}},
                       "Almacen;Proyecto;BdMat;CodMat"));

    // Purchase orders; statements address their columns by position.
    registry.add(db::declareTable("BD_PEDIDOSCAB",
                       {{"IdPedido", "Integer"}, {"Proveedor", "Integer"}, {"Fecha", "Date"}, {"TipoPedido", "Integer"},
                        {"Proyecto", "Integer"}, {"Almacen", "Char(4)"}, {"FechaEntrega", "Date"},
                        {"FlagPendiente", "Logical"}},
                       "IdPedido"));
    // A new column belongs at the end, since one put in the middle shifts those after it for
    // statements that go by position. FlagPendiente is stored, not computed: registering a receipt
    // clears it once CantidadRecibida reaches CantidadPedida, and reversing one can set it again.
    // DescMaterial holds 110 characters against 50 in the stock lines.
    registry.add(db::declareTable("BD_PEDIDOSLIN",
                       {{"IdPedido", "Integer"}, {"IdLinPedido", "Integer"}, {"Fecha", "Date"},
                        {"FechaEntrega", "Date"}, {"Proveedor", "Integer"}, {"RefMatProveedor", "Char(25)"},
                        {"BdMat", "Integer"}, {"Material", "Char(10)"}, {"Unidad", "Char(4)"},
                        {"DescMaterial", "Char(110)"},
                        {"CantidadPedida", "Double"}, {"CantidadRecibida", "Double"}, {"Precio", "Double"},
                        {"Dto1", "Double"}, {"Dto2", "Double"}, {"Total", "Double"}, {"FlagPendiente", "Logical"}},
                       "IdPedido;IdLinPedido"));

    // ALMACEN is a Char(4) like the warehouse columns of the stock, movement and order tables, so
    // the widths have to change together.
    registry.add(db::declareTable("BD_ALMACENES",
                       {{"ALMACEN", "Char(4)"}, {"DESC_ALMACEN", "Char(40)"}, {"NOTAS_ALMACEN", "Char(255)"},
                        {"ALMACEN_DIR", "Char(40)"}, {"ALMACEN_POB", "Char(40)"}, {"ALMACEN_CP", "Char(5)"},
                        {"ALMACEN_PRV", "Char(30)"}, {"ALMACEN_TELF", "Char(15)"}, {"ELIMINADO", "Logical"}},
                       "ALMACEN"));

    // Supplier invoices and credit notes (credit notes store their amounts positive).
    registry.add(db::declareTable("BD_FACPROVE",
                       {{"IdFactura", "Integer"}, {"RefFactura", "Char(20)"}, {"FechaFactura", "Date"},
                        {"Proyecto", "Integer"}, {"Proveedor", "Integer"}, {"CuentaProveedor", "Char(7)"},
                        {"CuentaContrapartida", "Char(7)"}, {"DescContrapartida", "Char(30)"},
                        {"Concepto", "Char(50)"}, {"BaseImponible", "Money"}, {"Iva", "Money"},
                        {"TotalIva", "Money"}, {"Irpf", "Money"}, {"TotalIrpf", "Money"},
                        {"TotalFactura", "Money"}, {"FormaPago", "Char(30)"}, {"DocPago", "Char(30)"},
                        {"PagoInicial", "Money"}, {"CuentaPagoInicial", "Char(7)"}, {"CantidadPendiente", "Money"},
                        {"NumVencimientos", "Integer"}, {"IdAsientoFactura", "Integer"}, {"FlagAbono", "Logical"}},
                       "IdFactura"));

    // Supplier invoices with the amounts signed as the document: a credit note counts negative.
    QStringList columnas, seleccion;
    // The view repeats the columns of BD_FACPROVE under their own names. Reading them back from
    // the declaration means a column added there reaches the view without a second list to
    // maintain.
    for (const db::ColumnDecl &c : registry.table(QStringLiteral("BD_FACPROVE"))->columns) {
        columnas << c.name;
        seleccion << c.name;
    }
    // Each pair joins the name the view gives a signed amount to the stored column it comes from.
    for (const auto &[nombre, importe] : {std::pair{"calcImporte", "BaseImponible"}, std::pair{"calcIva", "TotalIva"},
                                          std::pair{"calcIrpf", "TotalIrpf"}, std::pair{"calcTotalFactura", "TotalFactura"}}) {
        columnas << QLatin1String(nombre);
        // For calcIva this gives CASE WHEN FlagAbono THEN -TotalIva ELSE TotalIva END: a stored 21
        // reads as -21 on a credit note and 21 on an invoice. A null FlagAbono falls to ELSE and
        // counts as an invoice.
        seleccion << QStringLiteral("CASE WHEN FlagAbono THEN -%1 ELSE %1 END AS %2").arg(QLatin1String(importe), QLatin1String(nombre));
    }
    // Both lists were filled in step, so the nth name in columnas belongs to the nth expression
    // selected.
    registry.addView(db::fixedView(QStringLiteral("vwFacprove"),
                                   QStringLiteral("SELECT %1 FROM BD_FACPROVE").arg(seleccion.join(QStringLiteral(", "))),
                                   columnas, {QStringLiteral("BD_FACPROVE")}));
}

} // namespace kuvo::purchasing
