#pragma once

#include "purchasing/comun/elegirlistado.h"
#include "purchasing/pedidos/criteriospedidos.h"

namespace kuvo::purchasing {

// "Listados de Pedidos a Proveedor": one of the three listings of the list's selection or of its
// focused order, previewed.
class TFormComprasPedidosListados : public ElegirListadoCompras {
    Q_OBJECT

public:
    TFormComprasPedidosListados(const pedidos::CriteriosPedidos &criterios, int idPedido, QWidget *parent = nullptr);

    // Shown modally; the chosen listing's preview runs before it closes.
    static void Mostrar(const pedidos::CriteriosPedidos &criterios, int idPedido, QWidget *parent = nullptr);

    QRadioButton *rbRelacionPedidos;
    QRadioButton *rbPedidosPendientes;
    QRadioButton *rbFichaPedido;

private:
    std::shared_ptr<report::Document> documento() override;
    void retraducir();

    pedidos::CriteriosPedidos m_criterios;
    int m_idPedido;
};

} // namespace kuvo::purchasing
