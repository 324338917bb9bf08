#pragma once

// What the purchasing tests read back of orders and stock documents, to tell what a posting,
// reversal or refusal left.
#include "filasguardadas.h"

#include "purchasing/stock/documentosstock.h"

#include <QStringList>

namespace kuvo::test {

// Received quantity and pending flag of each line of the order, then the header's flag.
inline QStringList estadoPedido(db::Connection &c, int id)
{
#define KUVO_PENDIENTE "CASE WHEN FlagPendiente = TRUE THEN 'P' ELSE '-' END"
    QStringList r = filasGuardadas(c, db::SqlStatement("SELECT CantidadRecibida, " KUVO_PENDIENTE " FROM "
                                                       "BD_PEDIDOSLIN WHERE IdPedido = :id ORDER BY IdLinPedido")
                                          .bind("id", id));
    r << filasGuardadas(c, db::SqlStatement("SELECT " KUVO_PENDIENTE " FROM BD_PEDIDOSCAB WHERE IdPedido = :id")
                               .bind("id", id));
#undef KUVO_PENDIENTE
    return r;
}

// Everything a stock document touches.
inline QStringList todoStock(db::Connection &c)
{
    QStringList r;
    for (const char *consulta : {"SELECT * FROM BD_MOVSALMACENCAB ORDER BY IdMovAlmacen",
                                 "SELECT * FROM BD_MOVSALMACENLIN ORDER BY IdMovAlmacen, IdLinMovAlmacen",
                                 "SELECT * FROM BD_STOCKSMOV ORDER BY IdMov, IdMovLin",
                                 "SELECT * FROM BD_STOCKS ORDER BY Almacen, Proyecto, BdMat, CodMat",
                                 "SELECT * FROM BD_PEDIDOSLIN ORDER BY IdPedido, IdLinPedido",
                                 "SELECT * FROM BD_PEDIDOSCAB ORDER BY IdPedido"})
        r << filasGuardadas(c, db::SqlStatement(consulta)) << QStringLiteral("--");
    return r;
}

// A stock row of BdMat 1 written straight into the table.
inline void filaStock(db::Connection &c, const purchasing::LugarStock &l, const QString &material, double stock,
                      double coste)
{
    db::SqlStatement s("INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockMinimo, StockDisponible, "
                       "CosteMedio, ELIMINADO) VALUES (:a, :p, 1, :m, 0, :s, :c, FALSE)");
    c.execute(s.bind("a", l.almacen).bind("p", l.proyecto).bind("m", material).bind("s", stock).bind("c", coste));
}

// Stock and average of a row of BdMat 1; an empty list when there is none.
inline QVariantList leerStock(db::Connection &c, const purchasing::LugarStock &l, const QString &material)
{
    db::SqlStatement s("SELECT StockDisponible, CosteMedio FROM BD_STOCKS WHERE Almacen = :a AND Proyecto = :p "
                       "AND BdMat = 1 AND CodMat = :m");
    return c.firstRow(s.bind("a", l.almacen).bind("p", l.proyecto).bind("m", material));
}

} // namespace kuvo::test
