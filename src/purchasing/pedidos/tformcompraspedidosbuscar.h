#pragma once

#include "purchasing/pedidos/criteriospedidos.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace kuvo::purchasing {

// "Selección de Pedidos a Proveedor": the order and delivery dates, the supplier, the
// destination (a site or a warehouse) and the type of the orders to list.
class TFormComprasPedidosBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormComprasPedidosBuscar(QWidget *parent = nullptr);

    // The defaults (this month's dates), shown modally: the criteria on OK, none otherwise.
    std::optional<pedidos::CriteriosPedidos> Obtener_Criterios(const QDate &hoy = QDate::currentDate());
    static std::optional<pedidos::CriteriosPedidos> Elegir_Criterios(QWidget *parent = nullptr);

    // "Aceptar": false, and the dialog stays open, when the criteria are refused.
    bool bbAceptarClick();
    void sbSelOrigenClick();
    void sbSelDestinoClick();

    QCheckBox *cbFechas = nullptr;
    QDateEdit *dtDesde = nullptr;
    QDateEdit *dtHasta = nullptr;
    QCheckBox *cbEntrega = nullptr;
    QDateEdit *dtEntregaDesde = nullptr;
    QDateEdit *dtEntregaHasta = nullptr;
    QCheckBox *cbOrigen = nullptr;
    QLineEdit *deOrigen = nullptr;
    QPushButton *sbSelOrigen = nullptr;
    QCheckBox *cbDestino = nullptr;
    QComboBox *coDestino = nullptr;
    QLineEdit *deDestino = nullptr;
    QPushButton *sbSelDestino = nullptr;
    QCheckBox *cbTipo = nullptr;
    QComboBox *coTipo = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();
    void vaciarDestino(int elemento, bool marcar);
    QString texto() const;

    int m_proveedor = 0;
    int m_proyecto = 0;
    QString m_almacen = QStringLiteral("-");
};

} // namespace kuvo::purchasing
