#pragma once

#include "platform/db/dataset.h"

#include <QList>
#include <QString>
#include <QVariant>

class QLineEdit;
class QWidget;

namespace kuvo::db {
class QueryDataset;
class SqlStatement;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::core {

// Saving, reopening and relocating datasets.
void GrabarSiEditando(db::Dataset &dataset);
void EditarSiNavegando(db::Dataset &dataset);
void ReabrirAlFinal(db::Dataset &dataset);
void ReabrirEnPosicion(db::Dataset &dataset);
// Tells the user when no row has the value, and stays on the first row.
bool LocalizarRegistro(db::Dataset &dataset, const QString &field, const QVariant &value);
bool RelocalizarRegistro(db::Dataset &dataset, const QString &field);
// What a picker accepts: its list read again from the database, on the row of the field's
// current value (of each field of "A;B") as it stands now; told, and false, when another
// workstation deleted it.
bool ReleerEnRegistro(db::Dataset &dataset, const QString &field);
void CopiarCampoTexto(const db::Field &target, const db::Field &source);

// Locks. True when a row of the statement's result is held by another workstation; the
// query must name the table it edits. The query is closed and emptied in every case. `quien`,
// when given, gets who holds the row where the engine can tell (else it is emptied).
bool HayRegistrosBloqueados(db::QueryDataset &query, const QString &sql, const QString &parameter,
                            const QVariant &value, QString *quien = nullptr);
// Opens the table on the rows whose field equals the value and locks every one of them
// for this workstation until the table closes. False, with the table closed, when one is
// held already (by another workstation or by this one). No rows: true.
bool BloquearRegistros(db::TableDataset &table, const QString &field, const QVariant &value);
// The same on the rows where both fields equal their values (a document's due dates: IdFactura
// and IdTipo).
bool BloquearRegistros(db::TableDataset &table, const QString &field, const QVariant &value, const QString &field2,
                       const QVariant &value2);
bool BloquearRegistros(db::TableDataset &table, const db::Criteria &rows);
bool CerrarTabla(db::Dataset &table);

using ListaTablas = QList<db::TableDataset *>;
bool ReunirTablas(const QList<QObject *> &objects, ListaTablas &list);
// Opens and locks every table; true only when all of them are locked. Empty: false.
bool BloquearTablas(const ListaTablas &list);
bool DesbloquearTablas(const ListaTablas &list);
bool VaciarListaTablas(ListaTablas &list);
// Releases the named table's lock, runs the statement on its connection, locks it again.
bool EjecutarConTablaLiberada(const ListaTablas &list, const db::SqlStatement &statement, const QString &table);

// Adds to a runtime-built dialog an edit bound to a field of the dataset: it shows the
// current row's value, takes at most the field's size and writes what is typed.
QLineEdit *AnadirCampoEdicion(QWidget *form, int left, int top, int width, int height, db::Dataset &dataset,
                              const QString &fieldName);

} // namespace kuvo::core
