#pragma once

#include "purchasing/comun/listadocompras.h"
#include "purchasing/pedidos/criteriospedidos.h"

#include <QCoreApplication>

#include <memory>

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::report {
class SubDetail;
}

namespace kuvo::purchasing {

// The order listings over the list's selection.
class ListadoPedidos : public ListadoCompras {
public:
    ~ListadoPedidos() override;
    // Reads the orders of the criteria; their caption goes under the title.
    virtual void Preparar(const pedidos::CriteriosPedidos &criterios) = 0;
    db::QueryDataset &qrPedidos() const { return *m_pedidos; }

protected:
    // `almacen`: the caption of a warehouse destination, which the two listings
    // write apiece.
    explicit ListadoPedidos(const QString &almacen);
    void abrir(const pedidos::CriteriosPedidos &criterios);

    std::unique_ptr<db::QueryDataset> m_pedidos;
};

// "Pedidos a proveedor": one row per order.
class TFormListPedidosRelacion : public ListadoPedidos {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListPedidosRelacion)

public:
    TFormListPedidosRelacion();
    void Preparar(const pedidos::CriteriosPedidos &criterios) override;
};

// "Pedidos pendientes": the pending orders of the selection, each with its
// pending lines, what is left to receive and its amount.
class TFormListPedidosPendientes : public ListadoPedidos {
    Q_DECLARE_TR_FUNCTIONS(kuvo::purchasing::TFormListPedidosPendientes)

public:
    TFormListPedidosPendientes();
    ~TFormListPedidosPendientes() override;
    void Preparar(const pedidos::CriteriosPedidos &criterios) override;
    db::QueryDataset &qrLineas() const { return *m_lineas; }

private:
    void abrirLineas(int idPedido);

    std::unique_ptr<db::QueryDataset> m_lineas;
};

} // namespace kuvo::purchasing
