#pragma once

#include "purchasing/facturas/criteriosfacturasprov.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace kuvo::purchasing {

// "Selección de Facturas de Proveedores": the date interval, the supplier and the project of
// the documents to list.
class TFormComprasFacturasBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormComprasFacturasBuscar(QWidget *parent = nullptr);

    // The defaults (this month's dates), shown modally: the criteria on OK, none when cancelled.
    std::optional<facturas_prov::CriteriosFacturasProv> Seleccionar_Facturas(const QDate &hoy = QDate::currentDate());
    static std::optional<facturas_prov::CriteriosFacturasProv> Elegir_Criterios(QWidget *parent = nullptr);

    // "Aceptar": false, and the dialog stays open, when the criteria are refused.
    bool bbAceptarClick();
    void sbSelProveedorClick();
    void sbSelProyectoClick();

    QCheckBox *cbFechas = nullptr;
    QDateEdit *dtDesde = nullptr;
    QDateEdit *dtHasta = nullptr;
    QCheckBox *cbProveedor = nullptr;
    QLineEdit *deProveedor = nullptr;
    QPushButton *sbSelProveedor = nullptr;
    QCheckBox *cbProyecto = nullptr;
    QLineEdit *deProyecto = nullptr;
    QPushButton *sbSelProyecto = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();
    QString texto() const;

    int m_proveedor = 0;
    int m_proyecto = 0;
};

} // namespace kuvo::purchasing
