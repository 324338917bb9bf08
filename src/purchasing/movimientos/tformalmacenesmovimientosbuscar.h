#pragma once

#include "purchasing/movimientos/criteriosmovimientos.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace kuvo::purchasing {

// "Selección de Movimientos de Almacén": the dates, the origin and destination (a site or a
// warehouse each) and the type of the movements to list.
class TFormAlmacenesMovimientosBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormAlmacenesMovimientosBuscar(QWidget *parent = nullptr);

    // The defaults (this month's dates), shown modally: the criteria on OK, none on any other close.
    std::optional<movimientos::CriteriosMovimientos> Preparar_Y_Mostrar(const QDate &hoy = QDate::currentDate());
    static std::optional<movimientos::CriteriosMovimientos> Seleccionar_Criterios(QWidget *parent = nullptr);

    // "Aceptar": false, and the dialog stays open, when the criteria are refused.
    bool bbAceptarCriteriosClick();
    void sbSelOrigenClick();
    void sbSelDestinoClick();
    // A side chosen as its picker would give it (kind "Obra" a project id, "Almacén" a code).
    void Poner_Lado(bool origen, int proyecto, const QString &almacen, const QString &texto);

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
        QString almacen = QStringLiteral("-");
        int proyecto = 0;
        bool elegido() const { return proyecto != 0 || almacen != QLatin1String("-"); }
    };
    void retraducir();
    void elegir(Lado &lado);
    void vaciar(Lado &lado, int elemento);
    QString todos(int elemento) const;
    QString texto() const;

    Lado m_origen;
    Lado m_destino;
    int m_tipo = 6;
};

} // namespace kuvo::purchasing
