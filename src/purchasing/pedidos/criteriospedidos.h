#pragma once

#include "platform/db/connection.h"

#include <QDate>
#include <QString>

namespace kuvo::purchasing::pedidos {

// What the order search chose, for the list and its listings: fixed conditions with their
// values bound.
struct CriteriosPedidos {
    bool porFechas = true;
    QDate desde;
    QDate hasta;
    bool porEntrega = false;
    QDate entregaDesde;
    QDate entregaHasta;
    bool porOrigen = false;
    int proveedor = 0;
    bool porDestino = false;
    bool destinoAlmacen = false;
    int proyecto = 0;
    QString almacen = QStringLiteral("-");
    // TipoPedido, or 2 for every type.
    bool porTipo = false;
    int tipoPedido = 2;
    // Only the orders still pending (the pending relation).
    bool soloPendientes = false;
    QString texto;

    db::SqlStatement Condicion() const;
    static CriteriosPedidos Semana(const QDate &hoy);
};

// The orders of the criteria with their supplier, warehouse and project, by date and number.
db::SqlStatement Sentencia_Pedidos(const CriteriosPedidos &criterios);

// One order as the list reads it, with the supplier's mail, telephone and fax and the
// addresses of its site (OBRA_…) and warehouse (ALMACEN_…).
db::SqlStatement Sentencia_Pedido_Con_Direcciones(int idPedido);

// What the received quantities of an order's lines add up to.
double Cantidad_Recibida(db::Connection &c, int idPedido);
// Header and lines no longer pending, in one transaction; quantities stay.
void Cerrar_Pendiente(db::Connection &c, int idPedido);
// Header and lines deleted in one transaction.
void Eliminar_Pedido(db::Connection &c, int idPedido);

} // namespace kuvo::purchasing::pedidos
