#pragma once

#include "platform/db/dberror.h"

#include <QString>

namespace kuvo::db {

class Connection;

// Writes a consistent copy of the whole database to a file: SQLite through its online backup,
// PostgreSQL with pg_dump in its custom format (the password handed over in a private
// password file, never on the command line). Throws DbError on failure.
void backupDatabase(Connection &connection, const QString &path);

// Whether a file is a sound copy of one of our databases for that engine, holding only what
// the program's own data holds: the declared tables (the schema registry) with their declared
// columns, their data, keys and indexes. SQLite: a whole database file that passes its
// integrity check, holds the table PROYECT with its key, and no view, trigger, virtual or
// undeclared table or undeclared column. PostgreSQL: a custom-format archive whose contents
// (pg_restore --list) hold nothing else (no functions, procedures, triggers, rules, views,
// extensions, grants, large objects, sequences, other schemas or undeclared tables; the
// program's own SQL functions and the grants on its tables are left out, not refused), and
// whose every statement, as pg_restore would run it, is one that the declared tables give.
// Throws DbError(Other) saying what is wrong and naming what was found. No database is needed
// for it.
void checkBackupFile(Engine engine, const QString &path);

// Replaces the whole database with a copy written by backupDatabase, after checking it as
// checkBackupFile does (from a private copy of the file, so what is checked is what is
// restored). SQLite: the online backup into the open connection, all or nothing; PostgreSQL:
// pg_restore of the checked entries only, in one transaction, without owners or privileges;
// then the tables the copy does not hold are dropped and the program's SQL functions are made
// again. The connection stays open and usable: its statement cache is emptied and its
// temporary views are made again. Refused inside a transaction. A refused or failed restore
// throws DbError and leaves the database as it was.
void restoreDatabase(Connection &connection, const QString &path);

} // namespace kuvo::db
