#pragma once

#include <QString>
#include <QStringList>

namespace kuvo::db {
class SqlStatement;
}

namespace kuvo::core {

class TDBKUVO;

// One project's rows of a table deleted or copied under another project, for project copies
// and duplications. The copies run inside the database (INSERT … SELECT over the table's
// declared columns), so two copies at once never share scratch files; each call is one
// transaction (a savepoint inside the caller's), and a failure leaves nothing copied.

// Runs a DELETE with its first parameter set to the project id. Refused with the locked-record
// error, deleting nothing, when another workstation holds one of the rows.
void Ejecutar_BORRAR(TDBKUVO &dm, const db::SqlStatement &statement, int idProyect);

// Copies the rows of project `desde` of a declared table keyed by project under project
// `hasta`; every other column keeps its value, keys included. A code that is not empty
// replaces CODPROY in the tables that have it. Returns the rows copied; throws
// DbError for a table that is not declared or has no idProyect, and for a code longer than
// CODPROY.
int Copiar_Datos_Proyecto(TDBKUVO &dm, int desde, int hasta, const QString &tabla);
int Copiar_Datos_Proyecto_Codigo(TDBKUVO &dm, int desde, int hasta, const QString &codigo, const QString &tabla);
// The same for several tables in one transaction: all of them or none.
int Copiar_Datos_Proyecto_Tablas(TDBKUVO &dm, int desde, int hasta, const QString &codigo, const QStringList &tablas);

} // namespace kuvo::core
