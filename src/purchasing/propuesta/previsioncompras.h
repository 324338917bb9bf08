#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kuvo::db {
class Connection;
class MemDataset;
class SqlStatement;
} // namespace kuvo::db

namespace kuvo::purchasing::propuesta {

// The kinds of forecast row (IdTipoLinea).
inline constexpr int FilaCapitulo = 0;
inline constexpr int FilaMaterial = 1;

// The forecast table (taPrevision), closed, with its fields.
std::unique_ptr<db::MemDataset> Crear_Prevision();

// The budget kind of a project (1 own kind, 3 FIEBDC; others have no forecast).
int Tipo_Presupuesto(db::Connection &c, int idProyecto);

// The grouped statement of a kind (1 or 3) for project :p: code, unit, description, site stock,
// planned quantity and price, then by chapters base, chapter, chapter number and heading texts.
db::SqlStatement Sentencia_Prevision(int tipo, bool porCapitulos);

// Fills `prevision` (opened again) with the project's materials from one grouped statement of its
// kind, with the site's stock and, one scalar each, its consumption; `porCapitulos` groups them
// under chapter headings. `paso` runs between rows (the window's event pass). The first row is
// current. A project of another kind gives no rows.
void Generar_Prevision(db::Connection &c, int idProyecto, bool porCapitulos, db::MemDataset &prevision,
                       const std::function<void()> &paso = {});

// The checks of a row's post, in order: the message of the first one it breaks; empty when it may
// post. The texts are the proposal window's.
QString Comprobar_Fila(double cantidad, double precio, double dto1, double dto2, int proveedor);
// The amount after both discounts, each step to cents.
double Total_Fila(double cantidad, double precio, double dto1, double dto2);

// What generating the orders did: the numbers written, in supplier order, and the names of the
// suppliers whose order could not be written (nothing of it is stored).
struct PedidosGenerados {
    QList<int> pedidos;
    QStringList fallidos;
};

// One order per supplier of the rows with a supplier and a quantity other than 0, in the order of
// each supplier's first row, to the project's site, dated `hoy`; each order with its lines (and,
// for a FIEBDC budget, its materials in BD_MATERIALES) in one transaction. A material row that
// cannot be written is undone alone and skipped.
PedidosGenerados Generar_Pedidos(db::Connection &c, db::MemDataset &prevision, int idProyecto, const QDate &hoy);

// The suppliers the generation would write an order for, in that order.
QList<int> Proveedores_Asignados(db::MemDataset &prevision);

} // namespace kuvo::purchasing::propuesta
