#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// The picker of a supplier's pending orders ("Selección de Pedido Pendiente de Proveedor").
class TFormSeleccionPedidosProv : public QDialog {
    Q_OBJECT

public:
    explicit TFormSeleccionPedidosProv(QWidget *parent = nullptr);
    ~TFormSeleccionPedidosProv() override;

    // The supplier's pending orders; none: 0 and nothing is shown. Accept (the button or a
    // double click) gives the focused order, cancel 0.
    int Seleccionar_Pedido(int proveedor);
    // Creates the picker, runs it and frees it.
    static int Elegir_Pedido(int proveedor, QWidget *parent = nullptr);

    QLabel *lbInstrucciones = nullptr;
    ui::DataGrid *grSeleccion = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    db::QueryDataset *qrSeleccion = nullptr;

private:
    void retraducir();
};

} // namespace kuvo::purchasing
