#include "purchasing/schema/purchasingschema.h"

#include "platform/db/schema.h"

namespace kuvo::purchasing {
namespace {
using db::ColumnDecl;

db::TableDecl table(const char *name, std::initializer_list<std::pair<const char *, const char *>> columns,
                    QStringList key)
{
    db::TableDecl t;
    t.name = QString::fromLatin1(name);
    for (const auto &[column, type] : columns)
        t.columns << ColumnDecl::parse(QString::fromLatin1(column), QString::fromLatin1(type));
    t.primaryKey = std::move(key);
    return t;
}
} // namespace

void registerSchema(db::SchemaRegistry &registry)
{
    // Stock documents: one header per document, one numbering for every document type.
    registry.add(table("BD_MOVSALMACENCAB",
                       {{"IdMovAlmacen", "Integer"}, {"Proveedor", "Integer"}, {"RefProveedor", "Char(25)"},
                        {"Fecha", "Date"}, {"AlmacenOrigen", "Char(4)"}, {"ProyectoOrigen", "Integer"},
                        {"AlmacenDestino", "Char(4)"}, {"ProyectoDestino", "Integer"}, {"TipoMov", "Integer"},
                        {"PedidoAsociado", "Integer"}, {"Pagado", "Logical"}, {"ELIMINADO", "Logical"},
                        {"COD_ALBARAN_CLIENTE", "Char(12)"}},
                       {QStringLiteral("IdMovAlmacen")}));
    registry.add(table("BD_MOVSALMACENLIN",
                       {{"IdMovAlmacen", "Integer"}, {"IdLinMovAlmacen", "Integer"}, {"Proveedor", "Integer"},
                        {"RefMatProveedor", "Char(25)"}, {"BdMat", "Integer"}, {"Material", "Char(10)"},
                        {"Unidad", "Char(4)"}, {"DescMaterial", "Char(50)"}, {"Cantidad", "Double"},
                        {"Precio", "Double"}, {"Dto1", "Double"}, {"Dto2", "Double"}, {"Total", "Double"},
                        {"StockActual", "Double"}, {"StockCorrecto", "Double"}, {"PedidoAsociado", "Integer"},
                        {"LinPedidoAsociado", "Integer"}, {"CantidadPendiente", "Double"},
                        {"CantidadPedida", "Double"}},
                       {QStringLiteral("IdMovAlmacen"), QStringLiteral("IdLinMovAlmacen")}));
    // One row per place (warehouse, or "-" and a project) and material.
    registry.add(table("BD_STOCKS",
                       {{"Almacen", "Char(4)"}, {"Proyecto", "Integer"}, {"BdMat", "Integer"}, {"CodMat", "Char(10)"},
                        {"StockMinimo", "Double"}, {"StockDisponible", "Double"}, {"CosteMedio", "Double"},
                        {"ELIMINADO", "Logical"}},
                       {QStringLiteral("Almacen"), QStringLiteral("Proyecto"), QStringLiteral("BdMat"),
                        QStringLiteral("CodMat")}));
}

} // namespace kuvo::purchasing
