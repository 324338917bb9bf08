#pragma once

#include "platform/db/dberror.h"

#include <QString>

namespace kuvo::db {

class Connection;

// Writes a consistent copy of the whole database to a file: SQLite through its online backup,
// PostgreSQL with pg_dump in its custom format (the password handed over in a private
// password file, never on the command line). Throws DbError on failure.
void backupDatabase(Connection &connection, const QString &path);

// Whether a file is a sound copy of one of our databases for that engine: SQLite, a whole
// database file that passes its integrity check, holds the table PROYECT with its key and
// nothing but tables and indexes; PostgreSQL, a custom-format archive that pg_restore reads
// to its end and whose contents list the table PROYECT. Throws DbError(Other) saying what is
// wrong. No database is needed for it.
void checkBackupFile(Engine engine, const QString &path);

// Replaces the whole database with a copy written by backupDatabase, after checking it as
// checkBackupFile does (from a private copy of the file, so what is checked is what is
// restored). SQLite: the online backup into the open connection, all or nothing; PostgreSQL:
// pg_restore in one transaction, then the tables the copy does not hold are dropped. The
// connection stays open and usable: its statement cache is emptied and its temporary views
// are made again. Refused inside a transaction. A refused or failed restore throws DbError
// and leaves the database as it was.
void restoreDatabase(Connection &connection, const QString &path);

} // namespace kuvo::db
