#include "pricedb/schema/pricedbschema.h"

#include "platform/db/schema.h"

namespace kuvo::pricedb {

void registerSchema(db::SchemaRegistry &registry)
{
    using db::ColumnDecl;
    // Parameter values by group, family and detail (counters, groups, number formats).
    db::TableDecl paramDetall;
    paramDetall.name = QStringLiteral("PARAMDETALL");
    paramDetall.columns = {ColumnDecl::parse("IDGRUP", "Integer"),  ColumnDecl::parse("IDFAMILIA", "Integer"),
                           ColumnDecl::parse("IDDETALL", "Integer"), ColumnDecl::parse("VALOR1", "Char(64)"),
                           ColumnDecl::parse("VALOR2", "Char(16)"),  ColumnDecl::parse("VALOR3", "Char(16)"),
                           ColumnDecl::parse("INTVALOR1", "Integer")};
    paramDetall.primaryKey = {QStringLiteral("IDGRUP"), QStringLiteral("IDFAMILIA"), QStringLiteral("IDDETALL")};
    paramDetall.indexes = {db::IndexDecl{QStringLiteral("IVAL1"), {QStringLiteral("INTVALOR1")}, false, false}};
    registry.add(paramDetall);
}

} // namespace kuvo::pricedb
