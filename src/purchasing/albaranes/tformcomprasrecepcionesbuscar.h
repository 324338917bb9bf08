#pragma once

#include "purchasing/albaranes/criteriosalbaranes.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace kuvo::purchasing {

// "Selección de Albaranes de Proveedor": the dates, the origin and destination (a supplier, a
// site or a warehouse each) and the type of the notes to list.
class TFormComprasRecepcionesBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormComprasRecepcionesBuscar(QWidget *parent = nullptr);

    // The defaults (this month's dates), shown modally: the criteria on OK, none on any other close.
    std::optional<albaranes::CriteriosAlbaranes> Seleccionar_Criterios(const QDate &hoy = QDate::currentDate());
    static std::optional<albaranes::CriteriosAlbaranes> Elegir_Criterios(QWidget *parent = nullptr);

    // "Aceptar": false, and the dialog stays open, when the criteria are refused.
    bool bbAceptarCriteriosClick();
    // The side's picker, as its button runs it.
    void sbSelOrigenClick();
    void sbSelDestinoClick();

    QCheckBox *cbFechas = nullptr;
    QDateEdit *dtDesde = nullptr;
    QDateEdit *dtHasta = nullptr;
    QCheckBox *cbOrigen = nullptr;
    QComboBox *coOrigen = nullptr;
    QLineEdit *deOrigen = nullptr;
    QPushButton *sbSelOrigen = nullptr;
    QCheckBox *cbDestino = nullptr;
    QComboBox *coDestino = nullptr;
    QLineEdit *deDestino = nullptr;
    QPushButton *sbSelDestino = nullptr;
    QCheckBox *cbTipoMov = nullptr;
    QComboBox *coTipoMovimiento = nullptr;
    QPushButton *bbAceptarCriterios = nullptr;
    QPushButton *bbCancelarCriterios = nullptr;

private:
    struct Lado {
        QCheckBox *marca;
        QComboBox *lista;
        QLineEdit *texto;
        int proveedor = 0;
        QString almacen = QStringLiteral("-");
        int proyecto = 0;
    };
    void retraducir();
    void elegir(Lado &lado);
    void vaciar(Lado &lado, int elemento);
    QString todos(int elemento) const;
    QString texto() const;

    Lado m_origen;
    Lado m_destino;
    int m_tipo = 4;
};

} // namespace kuvo::purchasing
