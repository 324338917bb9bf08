#pragma once

namespace kuvo::db {
class Connection;
}

namespace kuvo::projects {

// The connection of the master-file windows, dialogs and reports: the core data module's;
// db::DbError (server unreachable) when it is not connected.
db::Connection &Conexion_Maestros();

} // namespace kuvo::projects
