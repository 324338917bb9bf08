#pragma once

#include "purchasing/pedidos/pedidosdatos.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class MemDataset;
class TableDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// The purchase order record ("Ficha de Pedido"): a new order ("NUEVO", one after another), a
// stored one changed under its header's lock ("EDITAR") or shown read only ("CONSULTA").
class TFormComprasPedidosFicha : public QDialog {
    Q_OBJECT

public:
    explicit TFormComprasPedidosFicha(QWidget *parent = nullptr);
    ~TFormComprasPedidosFicha() override;

    // Each shows the form modally and frees it; true when an order was stored.
    static bool Nuevo_Pedido(QWidget *parent = nullptr);
    static bool Editar_Pedido(int idPedido, int tipoPedido, QWidget *parent = nullptr);
    static void Consultar_Pedido(int idPedido, int tipoPedido, QWidget *parent = nullptr);

    const QString &modo() const { return m_modo; }
    int proveedor() const { return m_proveedor; }
    int proyecto() const { return m_proyecto; }
    const QString &almacen() const { return m_almacen; }
    // The stored order's number in "EDITAR" and "CONSULTA"; the last saved one in "NUEVO".
    int pedido() const { return m_pedido; }

    // The steps a user takes, also for tests.
    void Elegir_Proveedor();
    void Elegir_Destino();
    void Cambiar_Tipo(int tipo);
    void Nueva_Linea();
    void Modificar_Linea();
    void Borrar_Linea();
    void Elegir_Referencia();
    // "Guardar": true when the order was stored.
    bool sbRegistrarClick();

    QLabel *lbProveedor = nullptr;
    QLineEdit *edProveedor = nullptr;
    QPushButton *sbProveedor = nullptr;
    QLabel *lbNumero = nullptr;
    QLineEdit *edNumero = nullptr;
    QLabel *lbFecha = nullptr;
    QDateEdit *deFecha = nullptr;
    QLabel *lbEntrega = nullptr;
    QDateEdit *deEntrega = nullptr;
    QLabel *lbDestino = nullptr;
    QLineEdit *edDestino = nullptr;
    QPushButton *sbDestino = nullptr;
    QLabel *lbTipo = nullptr;
    QComboBox *cbTipo = nullptr;
    ui::DataGrid *grLineas = nullptr;
    db::MemDataset *taListaMateriales = nullptr;
    QPushButton *sbNuevaLinea = nullptr;
    QPushButton *sbModificarLinea = nullptr;
    QPushButton *sbBorrarLinea = nullptr;
    QPushButton *sbImprimir = nullptr;
    QPushButton *sbRegistrar = nullptr;
    QPushButton *sbCancelar = nullptr;

private:
    void prepararModo(const QString &modo);
    bool cargar(int idPedido);
    void empezarPedido();
    LineaPedido leerLinea() const;
    void escribirLinea(const LineaPedido &l);
    void campoCambiado(const QString &campo);
    void antesDeGrabar();
    bool grabarLineaPendiente();
    void retraducir();

    QString m_modo;
    int m_proveedor = 0;
    int m_proyecto = 0;
    QString m_almacen = QStringLiteral("-");
    int m_pedido = 0;
    bool m_guardado = false;
    bool m_rellenando = false;
    bool m_pendiente = false;
    std::unique_ptr<db::TableDataset> m_bloqueo;
};

} // namespace kuvo::purchasing
