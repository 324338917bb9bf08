#pragma once

#include <QString>
#include <QStringList>

namespace kuvo::db {
class SqlDataset;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::pricedb {

// What a node shows of its concept's texts: the long text, the description shown and copied into
// budget lines, and the parametric definition.
enum class TextoNodo { Texto, Descripcion, Parametrica };

// An imported concept keeps its texts once, in BD_FIEBDCTEXTOS, however many chapters place it;
// nodes stored before, the user's own items, the Excel imports and the delivered rows keep theirs
// on the node. This reads either, for the row `nodo` of BD_FIEBDCNODOS in a statement (the table's
// name or its alias there, a name of the code's own).
QString SqlTextoNodo(TextoNodo texto, const QString &nodo);
// The same under the column's own name: "(…) AS DESCRIPCION".
QString SqlColumnaTextoNodo(TextoNodo texto, const QString &nodo);
// The same for a statement that joins the concepts' texts once (SqlUnirTextosNodo after the node's
// table): one look-up a row whatever the texts it reads.
QString SqlUnirTextosNodo(const QString &nodo);
QString SqlTextoNodoUnido(TextoNodo texto, const QString &nodo);
// Every column of the node, in stored order, its texts read so: a "SELECT *" of the node.
QString SqlColumnasNodo(const QString &nodo);
// A dataset over BD_FIEBDCNODOS reads the three so, under their own names (they are then read only);
// a table through one join.
void LeerTextosNodo(db::SqlDataset &nodos);
void LeerTextosNodo(db::TableDataset &nodos);

// The columns the import writes a concept's texts with. Its description is left empty where it is
// the long text, which is then read in its place.
QStringList ColumnasTextosFiebdc();

} // namespace kuvo::pricedb
