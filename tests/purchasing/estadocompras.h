#pragma once

// What the purchasing tests read back of orders and stock documents, to tell what a posting,
// reversal or refusal left.
#include "filasguardadas.h"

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

} // namespace kuvo::test
