/*
 * Builds the SQL that lists purchase orders and runs the few statements that total, close or
 * delete one. The chosen criteria become a WHERE clause, which the list statement puts between a
 * shared SELECT with its joins and a fixed order. The same SELECT serves the single-order
 * statement, so both yield the same base columns. Closing and deleting touch header and lines
 * inside one transaction each.
 */
#include "purchasing/pedidos/criteriospedidos.h"

#include "purchasing/comun/bloqueocompras.h"

#include "platform/db/transaction.h"

namespace kuvo::purchasing::pedidos {

db::SqlStatement CriteriosPedidos::Condicion() const
{
    // The always-true condition lets each later fragment start with AND, whichever of them are
    // added.
    db::SqlStatement s("WHERE (TRUE = TRUE) ");
    // Placeholder numbers differ between fragments, so none repeats in the joined statement; a new
    // condition needs a number of its own.
    const auto anadir = [&s](const char *fragmento, const char *nombre, const QVariant &valor) {
        db::SqlStatement f{QLatin1String(fragmento)};
        s.append(f.bind(QLatin1String(nombre), valor));
    };
    if (soloPendientes)
        s.append(db::SqlStatement("AND (m.FlagPendiente = TRUE) "));
    if (porOrigen && proveedor != 0)
        anadir("AND (p.NREG = :1) ", "1", proveedor);
    if (porDestino && !destinoAlmacen && proyecto != 0)
        anadir("AND (d.IDPROYECT = :3) ", "3", proyecto);
    // The destination is either a project or a warehouse, by destinoAlmacen. Project 0 or
    // warehouse "-" adds no condition, so orders of every destination stay.
    if (porDestino && destinoAlmacen && almacen != QLatin1String("-"))
        anadir("AND (b.ALMACEN = :2) ", "2", almacen);
    if (porTipo && tipoPedido != 2)
        anadir("AND (m.TipoPedido = :6) ", "6", tipoPedido);
    // Both ends are included, and desde and hasta must be set, as porFechas starts out true.
    if (porFechas) {
        db::SqlStatement f("AND ((m.Fecha >= :4) AND (m.Fecha <= :5)) ");
        s.append(f.bind("4", desde).bind("5", hasta));
    }
    if (porEntrega) {
        db::SqlStatement f("AND ((m.FechaEntrega >= :7) AND (m.FechaEntrega <= :8)) ");
        s.append(f.bind("7", entregaDesde).bind("8", entregaHasta));
    }
    return s;
}

// Seven days counting both ends: a start of 3 March gives an end of 9 March.
CriteriosPedidos CriteriosPedidos::Semana(const QDate &hoy)
{
    CriteriosPedidos c;
    c.desde = Lunes_De(hoy);
    c.hasta = c.desde.addDays(6);
    return c;
}

// The orders with their supplier (p), warehouse (b) and project (d); the conditions name these.
#define KUVO_SELECT_PEDIDOS                                                                                            \
    "SELECT m.*, p.NOM AS NomProveedor, b.DESC_ALMACEN AS DescAlmacenDestino, d.DESCRIP AS DescProyectoDestino"
// Kept apart from the column list so that a statement can add columns before FROM. The outer joins
// keep an order whose supplier, warehouse or project is missing.
#define KUVO_JOINS_PEDIDOS                                                                                             \
    " FROM BD_PEDIDOSCAB m LEFT OUTER JOIN BD_PROVE p ON m.Proveedor = p.NREG LEFT OUTER JOIN BD_ALMACENES b ON "     \
    "m.Almacen = b.ALMACEN LEFT OUTER JOIN PROYECT d ON m.Proyecto = d.IDPROYECT "

db::SqlStatement Sentencia_Pedidos(const CriteriosPedidos &criterios)
{
    db::SqlStatement s(KUVO_SELECT_PEDIDOS KUVO_JOINS_PEDIDOS);
    s.append(criterios.Condicion());
    s.append(db::SqlStatement("ORDER BY m.Fecha, m.IdPedido"));
    return s;
}

db::SqlStatement Sentencia_Pedido_Con_Direcciones(int idPedido)
{
    db::SqlStatement s(KUVO_SELECT_PEDIDOS ", p.MAIL AS MailProveedor, p.TEL1 AS TelProveedor, p.FAX AS FaxProveedor, "
                       "d.OBRA_DIR, d.OBRA_CP, d.OBRA_POB, d.OBRA_PRV, b.ALMACEN_DIR, b.ALMACEN_CP, b.ALMACEN_POB, "
                       "b.ALMACEN_PRV" KUVO_JOINS_PEDIDOS "WHERE m.IdPedido = :n");
    return s.bind("n", idPedido);
}

#undef KUVO_SELECT_PEDIDOS
#undef KUVO_JOINS_PEDIDOS

double Cantidad_Recibida(db::Connection &c, int idPedido)
{
    db::SqlStatement s("SELECT SUM(CantidadRecibida) FROM BD_PEDIDOSLIN WHERE IdPedido = :p");
    return c.scalar(s.bind("p", idPedido)).toDouble();
}

void Cerrar_Pendiente(db::Connection &c, int idPedido)
{
    db::Transaction t(c);
    for (const char *tabla : {"BD_PEDIDOSCAB", "BD_PEDIDOSLIN"}) {
        db::SqlStatement s(QStringLiteral("UPDATE %1 SET FlagPendiente = FALSE WHERE IdPedido = :p").arg(QLatin1String(tabla)));
        c.executeGuarded(s.bind("p", idPedido));
    }
    t.commit();
}

// Lines go before their header, so no step leaves lines without one.
void Eliminar_Pedido(db::Connection &c, int idPedido)
{
    db::Transaction t(c);
    for (const char *tabla : {"BD_PEDIDOSLIN", "BD_PEDIDOSCAB"}) {
        db::SqlStatement s(QStringLiteral("DELETE FROM %1 WHERE IdPedido = :p").arg(QLatin1String(tabla)));
        c.executeGuarded(s.bind("p", idPedido));
    }
    t.commit();
}

} // namespace kuvo::purchasing::pedidos
