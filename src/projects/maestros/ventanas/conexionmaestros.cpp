#include "projects/maestros/ventanas/conexionmaestros.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"

namespace kuvo::projects {

db::Connection &Conexion_Maestros()
{
    core::TDBKUVO *dm = core::DBKUVO();
    if (!dm || !dm->connected())
        throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    return dm->dbKuvoConst2();
}

} // namespace kuvo::projects
