#pragma once

#include <QString>

namespace kuvo::db {

class Connection;

// Writes a consistent copy of the whole database to a file: SQLite through its online backup,
// PostgreSQL with pg_dump in its custom format (the password handed over in a private
// password file, never on the command line). Throws DbError on failure.
void backupDatabase(Connection &connection, const QString &path);

} // namespace kuvo::db
