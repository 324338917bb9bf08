#pragma once

// Stock of a chosen size for the purchasing benchmarks, written straight into the tables
// (tables already created) with bare prepared inserts in one transaction: warehouses, the
// places' stock rows, delivery notes into the sites with their lines and journal rows, and
// pending orders.
#include "platform/db/connection.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace kuvo::bench {

struct StocksGenerados {
    int almacenes = 10;        // warehouses "A001" …, each holding every material
    int proyectos = 50;        // sites 1 … proyectos
    int materiales = 50;       // codes "M00001" … of database 1
    int albaranes = 400;       // notes, one site after another
    int lineasPorAlbaran = 50; // each receiving materials in turn
    int pedidos = 100;         // pending orders of lineasPorAlbaran lines, into the sites in turn
    // What was written.
    int lineas = 0;
    int filasStock = 0;
};

inline QString materialGenerado(int i) { return QStringLiteral("M%1").arg(i + 1, 5, 10, QLatin1Char('0')); }
inline QString almacenGenerado(int i) { return QStringLiteral("A%1").arg(i + 1, 3, 10, QLatin1Char('0')); }

namespace detail {

inline QSqlQuery preparada(db::Connection &c, const QString &sql)
{
    QSqlQuery q(c.database());
    if (!q.prepare(sql))
        throw std::runtime_error("a generating statement cannot be prepared");
    return q;
}

inline void ejecutar(QSqlQuery &q, const QVariantList &valores)
{
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    if (!q.exec())
        throw std::runtime_error("a generating statement failed");
}

} // namespace detail

// Notes go to site (n % proyectos) + 1; the first `lineasPorAlbaran` materials of the cycle
// each line; every site row holds what its notes brought, at their average.
inline void generarStocks(db::Connection &c, StocksGenerados &g)
{
    // Dates as the layer stores them.
    const auto fecha = [&](int dia) { return c.toBindValue(QDate(2025, 1, 1).addDays(dia % 365)); };
    const auto instante = [&](int dia) {
        return c.toBindValue(QDateTime(QDate(2025, 1, 1).addDays(dia % 365), QTime(0, 0)));
    };
    db::Transaction t(c);
    QSqlQuery alm = detail::preparada(
        c, QStringLiteral("INSERT INTO BD_ALMACENES (ALMACEN, DESC_ALMACEN, ELIMINADO) VALUES (?, ?, FALSE)"));
    for (int a = 0; a < g.almacenes; ++a)
        detail::ejecutar(alm, {almacenGenerado(a), QStringLiteral("Almacén %1").arg(a + 1)});

    QSqlQuery cab = detail::preparada(
        c, QStringLiteral("INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen, Proveedor, RefProveedor, Fecha, "
                          "AlmacenOrigen, ProyectoOrigen, AlmacenDestino, ProyectoDestino, TipoMov, PedidoAsociado, "
                          "Pagado, ELIMINADO, COD_ALBARAN_CLIENTE) VALUES (?, 1, ?, ?, '-', 0, '-', ?, 0, 0, FALSE, "
                          "FALSE, '')"));
    QSqlQuery lin = detail::preparada(
        c, QStringLiteral("INSERT INTO BD_MOVSALMACENLIN (IdMovAlmacen, IdLinMovAlmacen, Proveedor, RefMatProveedor, "
                          "BdMat, Material, Unidad, DescMaterial, Cantidad, Precio, Dto1, Dto2, Total, StockActual, "
                          "StockCorrecto, PedidoAsociado, LinPedidoAsociado, CantidadPendiente, CantidadPedida) "
                          "VALUES (?, ?, 1, '', 1, ?, 'Ud.', ?, ?, ?, 0, 0, ?, 0, 0, 0, 0, 0, 0)"));
    QSqlQuery mov = detail::preparada(
        c, QStringLiteral("INSERT INTO BD_STOCKSMOV (IdMov, IdMovLin, Fecha, Proveedor, AlmacenOrigen, AlmacenDestino, "
                          "ProyectoOrigen, ProyectoDestino, BdMat, CodMat, Cantidad, TipoMov, RefDocumento, ELIMINADO) "
                          "VALUES (?, ?, ?, 1, '-', '-', 0, ?, 1, ?, ?, 0, ?, FALSE)"));
    // Per site and material: quantity and amount, for the rows below.
    std::vector<double> cantidad(static_cast<std::size_t>(g.proyectos * g.materiales)),
        total(cantidad.size());
    int material = 0;
    g.lineas = 0;
    for (int n = 0; n < g.albaranes; ++n) {
        const int proyecto = n % g.proyectos + 1;
        const QString ref = QStringLiteral("ALB-%1").arg(n + 1);
        detail::ejecutar(cab, {n + 1, ref, fecha(n), proyecto});
        for (int l = 0; l < g.lineasPorAlbaran; ++l) {
            const int m = material++ % g.materiales;
            const double q = 1 + (n + l) % 20;
            const double precio = 1 + (m % 37) * 0.25 + (n % 7) * 0.5;
            detail::ejecutar(lin, {n + 1, l + 1, materialGenerado(m), QStringLiteral("Material %1").arg(m + 1), q,
                                   precio, q * precio});
            detail::ejecutar(mov, {n + 1, l + 1, instante(n), proyecto, materialGenerado(m), q, ref});
            const std::size_t k = static_cast<std::size_t>((proyecto - 1) * g.materiales + m);
            cantidad[k] += q;
            total[k] += q * precio;
            ++g.lineas;
        }
    }
    QSqlQuery fila = detail::preparada(
        c, QStringLiteral("INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockMinimo, StockDisponible, "
                          "CosteMedio, ELIMINADO) VALUES (?, ?, 1, ?, 0, ?, ?, FALSE)"));
    g.filasStock = 0;
    for (int p = 0; p < g.proyectos; ++p)
        for (int m = 0; m < g.materiales; ++m) {
            const std::size_t k = static_cast<std::size_t>(p * g.materiales + m);
            if (cantidad[k] <= 0)
                continue;
            detail::ejecutar(fila, {QStringLiteral("-"), p + 1, materialGenerado(m), cantidad[k],
                                    std::round(total[k] / cantidad[k] * 10000) / 10000});
            ++g.filasStock;
        }
    for (int a = 0; a < g.almacenes; ++a)
        for (int m = 0; m < g.materiales; ++m) {
            detail::ejecutar(fila, {almacenGenerado(a), 0, materialGenerado(m), 100.0, 2.0});
            ++g.filasStock;
        }

    QSqlQuery pcab = detail::preparada(
        c, QStringLiteral("INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, Almacen, "
                          "FechaEntrega, FlagPendiente) VALUES (?, 1, ?, 0, ?, '-', ?, TRUE)"));
    QSqlQuery plin = detail::preparada(
        c, QStringLiteral("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, Fecha, FechaEntrega, Proveedor, "
                          "RefMatProveedor, BdMat, Material, Unidad, DescMaterial, CantidadPedida, CantidadRecibida, "
                          "Precio, Dto1, Dto2, Total, FlagPendiente) VALUES (?, ?, ?, ?, 1, '', 1, ?, 'Ud.', ?, 10, 0, "
                          "2, 0, 0, 20, TRUE)"));
    for (int p = 0; p < g.pedidos; ++p) {
        detail::ejecutar(pcab, {p + 1, fecha(p), p % g.proyectos + 1, fecha(p + 7)});
        for (int l = 0; l < g.lineasPorAlbaran; ++l) {
            const int m = l % g.materiales;
            detail::ejecutar(plin, {p + 1, l + 1, fecha(p), fecha(p + 7), materialGenerado(m),
                                    QStringLiteral("Material %1").arg(m + 1)});
        }
    }
    t.commit();
    c.refreshStatistics({QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("BD_MOVSALMACENLIN"),
                         QStringLiteral("BD_STOCKSMOV"), QStringLiteral("BD_STOCKS"), QStringLiteral("BD_PEDIDOSCAB"),
                         QStringLiteral("BD_PEDIDOSLIN")});
}

} // namespace kuvo::bench
