#include "core/schema/coreschema.h"

#include "platform/db/schema.h"

namespace kuvo::core {

void registerSchema(db::SchemaRegistry &registry)
{
    using db::ColumnDecl;
    // The company data and the listings' footer lines, shared by every workstation: one row.
    db::TableDecl shared;
    shared.name = QStringLiteral("BD_CFG_COMPARTIDA");
    shared.columns = {ColumnDecl::parse("PiePag01", "Char(255)"), ColumnDecl::parse("PiePag02", "Char(255)"),
                      ColumnDecl::parse("UserNif", "Char(15)"),   ColumnDecl::parse("UserCP", "Char(5)"),
                      ColumnDecl::parse("UserDir", "Char(30)"),   ColumnDecl::parse("UserPob", "Char(25)"),
                      ColumnDecl::parse("UserPrv", "Char(25)"),   ColumnDecl::parse("Empresa", "Char(30)")};
    registry.add(shared);

    // One row per applied upgrade step; rows are only appended, so it has no key.
    db::TableDecl versions;
    versions.name = QStringLiteral("CtrlVersion");
    versions.columns = {ColumnDecl::parse("Version", "Char(20)"), ColumnDecl::parse("Fecha", "Date")};
    registry.add(versions);
}

} // namespace kuvo::core
