#pragma once

#include "purchasing/facturas/criteriosfacturasprov.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace kuvo::purchasing {

// "Listados de Facturas de Proveedores": the list's documents, their totals per supplier, or
// "Modelo 347", previewed.
class TFormComprasFacturasListados : public QDialog {
    Q_OBJECT

public:
    explicit TFormComprasFacturasListados(const facturas_prov::CriteriosFacturasProv &criterios,
                                          QWidget *parent = nullptr);

    // Shown modally; the chosen listing's preview runs before it closes.
    static void Mostrar(const facturas_prov::CriteriosFacturasProv &criterios, QWidget *parent = nullptr);
    // "Aceptar": the chosen listing previewed, modally (or told empty); then the dialog closes.
    void bbAceptarCriteriosClick();

    QRadioButton *rbRelacion = nullptr;
    QRadioButton *rbAcumulados = nullptr;
    QRadioButton *rbModelo347 = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();

    facturas_prov::CriteriosFacturasProv m_criterios;
};

} // namespace kuvo::purchasing
