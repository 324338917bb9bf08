/*
 * Tells whether a supplier reference is in use, by counting the order lines and then the
 * stock-movement lines whose reference equals the trimmed text, and stopping at the first table
 * that has one.
 */
#include "pricedb/fichamaterial/comprasalmacen.h"

#include "platform/db/connection.h"
#include "platform/db/sqlstatement.h"

namespace kuvo::pricedb {

bool Referencia_Usada_En_Compras(db::Connection &conexion, const QString &referencia)
{
    const QString ref = referencia.trimmed();
    if (ref.isEmpty())
        return false;
    for (const char *sql : {"SELECT COUNT(*) FROM BD_PEDIDOSLIN WHERE RefMatProveedor = :1",
                            "SELECT COUNT(*) FROM BD_MOVSALMACENLIN WHERE RefMatProveedor = :1"}) {
        db::SqlStatement s(sql);
        if (conexion.scalar(s.bind(QStringLiteral("1"), ref)).toInt() > 0)
            return true;
    }
    return false;
}

} // namespace kuvo::pricedb
