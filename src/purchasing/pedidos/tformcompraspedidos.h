#pragma once

#include "purchasing/pedidos/criteriospedidos.h"

#include "purchasing/comun/listacompras.h"

class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// "Pedidos a Proveedor": the week's purchase orders (or those of the last search), to create,
// view, modify, close, delete and hand to a delivery note. The window frees itself when closed.
class TFormComprasPedidos : public ListaCompras {
    Q_OBJECT

public:
    explicit TFormComprasPedidos(QWidget *parent = nullptr);

    const pedidos::CriteriosPedidos &criterios() const { return m_criterios; }
    // The focused order's number; 0 on an empty list.
    int Pedido_Actual() const;
    void Mostrar_Semana(const QDate &hoy);
    void Mostrar_Criterios(const pedidos::CriteriosPedidos &criterios);

    QToolButton *sbNuevo = nullptr;
    QToolButton *sbVer = nullptr;
    QToolButton *sbModificar = nullptr;
    QToolButton *sbEliminar = nullptr;
    QToolButton *sbGenerarAlbaran = nullptr;
    QToolButton *sbBuscar = nullptr;
    QToolButton *sbImprimir = nullptr;
    ui::DataGrid *grPedidos = nullptr;
    db::QueryDataset *qrPedidos = nullptr;

    void sbNuevoClick();
    void sbVerClick();
    void sbModificarClick();
    void sbEliminarClick();
    void sbGenerarAlbaranClick();
    void sbBuscarClick();
    void sbImprimirClick();

private:
    db::SqlStatement sentencia() const override;
    void primeraVista() override;
    void retraducir();
    // True, after telling the user, when another workstation holds the order.
    bool bloqueado(int idPedido);
    // The question on a partly received pending order; Yes closes what is pending.
    void ofrecerCierre(const QString &motivo);
    // "Generar Albarán..." only on a pending order.
    void listaLeida() override;

    pedidos::CriteriosPedidos m_criterios;
    bool m_semana = true;
};

} // namespace kuvo::purchasing
