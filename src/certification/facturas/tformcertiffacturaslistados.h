#pragma once

#include "certification/facturas/criteriosfacturas.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace kuvo::certification {

// "Listados de Facturas a Clientes": the relation of the list's rows, or the registered
// invoices of its criteria per customer, or the customers of "Modelo 347".
class TFormCertifFacturasListados : public QDialog {
    Q_OBJECT

public:
    TFormCertifFacturasListados(const CriteriosFacturas &criterios, QWidget *parent = nullptr);

    // Shown modally; the chosen listing previews and the dialog closes after it.
    void Mostrar();
    void bbAceptarClick();

    QRadioButton *rbRelacion = nullptr;
    QRadioButton *rbAcumulados = nullptr;
    QRadioButton *rbModelo347 = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();

    CriteriosFacturas m_criterios;
};

} // namespace kuvo::certification
