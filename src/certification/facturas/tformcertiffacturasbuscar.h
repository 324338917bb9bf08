#pragma once

#include "certification/facturas/criteriosfacturas.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace kuvo::certification {

// "Selección de Facturas a Clientes": the dates, the customer, the project and the kind of the
// rows the customer invoice list shows.
class TFormCertifFacturasBuscar : public QDialog {
    Q_OBJECT

public:
    explicit TFormCertifFacturasBuscar(QWidget *parent = nullptr);

    // The defaults (the month of `hoy`), shown modally: the criteria on accept, none otherwise.
    std::optional<CriteriosFacturas> Seleccionar_Facturas(const QDate &hoy = QDate::currentDate());
    static std::optional<CriteriosFacturas> Elegir_Criterios(QWidget *parent = nullptr);

    // "Aceptar": false, and the dialog stays open, when the criteria are refused.
    bool bbAceptarClick();
    void sbSelClienteClick();
    void sbSelProyectoClick();

    QCheckBox *cbFechas = nullptr;
    QDateEdit *dtDesde = nullptr;
    QDateEdit *dtHasta = nullptr;
    QCheckBox *cbCliente = nullptr;
    QLineEdit *deCliente = nullptr;
    QPushButton *sbSelCliente = nullptr;
    QCheckBox *cbProyecto = nullptr;
    QLineEdit *deProyecto = nullptr;
    QPushButton *sbSelProyecto = nullptr;
    QCheckBox *cbTipo = nullptr;
    QComboBox *coTipo = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;

private:
    void retraducir();
    void elegirTipo(int entrada);
    // The four buttons while a picker is open.
    void habilitarBotones(bool si);
    QString texto() const;
    CriteriosFacturas criterios() const;

    int m_cliente = 0;
    QString m_nombreCliente;
    int m_proyecto = 0;
    int m_tipo = CriteriosFacturas::Todas;
};

} // namespace kuvo::certification
