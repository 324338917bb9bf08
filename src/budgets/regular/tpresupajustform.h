#pragma once

#include "platform/ui/numberspinbox.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::budgets {

class SeleccionEstructurada;
class TPresupDm;

// "Regular Presupuesto": the new total of the current project's budget, or of a selection of it,
// given as an amount, as a change in per cent or as a price per m² of built surface, with the
// built surface correctable on the way. One is made at start-up and serves every regulation,
// each starting afresh when it is shown.
class TPresupAjustForm : public QDialog {
    Q_OBJECT

public:
    explicit TPresupAjustForm(QWidget *parent = nullptr);
    ~TPresupAjustForm() override;

    static TPresupAjustForm *instance() { return s_instance; }

    // The regulation of the figures view over the budget narrowed to the filter: the dialog,
    // then the lines regulated to the proposed total, and with "Repercutir diferencia" the rest
    // of the budget to what the selection gave up or took, all in one transaction. False when
    // the dialog was cancelled or the regulation refused (the user is told why); database
    // errors reach the caller with the budget as it was.
    static bool Regular_Vista(TPresupDm &datos, const SeleccionEstructurada &filtro, QWidget *parent);
    // The same over any kind's figures: where the totals of the selection (or, with `resto`, of
    // the rest) are read, and the regulation of the selection to its total and, when given, of
    // the rest to its own.
    struct OrigenRegulacion {
        std::function<double(const SeleccionEstructurada &, bool resto)> total;
        std::function<void(const SeleccionEstructurada &, double total, std::optional<double> resto)> regular;
    };
    static bool Regular_Vista(const OrigenRegulacion &origen, const SeleccionEstructurada &filtro, QWidget *parent);

    // The state of one use: the current total, the project's built surface kept as it is now,
    // the proposal equal to the current total, "Repercutir diferencia" off and offered only
    // with a selection.
    void Preparar(double totalActual, bool conSeleccion);
    // The built surface the dialog works with (the project's, or what the user typed).
    double Metros() const { return m_metros; }

    void PCReguladorPropertiesValidate(double valor);
    void PreuPresupostNouPropertiesValidate(double valor);
    void PreuM2NouPropertiesValidate(double valor);
    void MetrosConstruitsPropertiesValidate(double valor);
    void Btn_AceptarClick();
    void Btn_CancelarClick();
    void reject() override;

    QLabel *lbIntroduzca = nullptr;
    ui::NumberSpinBox *PreuPresupostActual = nullptr;
    ui::NumberSpinBox *PreuM2Actual = nullptr;
    ui::NumberSpinBox *PCRegulador = nullptr;
    ui::NumberSpinBox *PreuPresupostNou = nullptr;
    ui::NumberSpinBox *PreuM2Nou = nullptr;
    QCheckBox *RepercutirCb = nullptr;
    ui::NumberSpinBox *MetrosConstruits = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

private:
    void retraducir();
    // "% Regulador" from the proposed total.
    void porcentajeDesdeTotal();
    // The project row takes the surface typed; puts it into edit when it was not.
    void escribirMetros(double valor);

    static TPresupAjustForm *s_instance;
    QLabel *m_etiquetas[6] = {};
    double m_metros = 0.0;
    double m_metrosIniciales = 0.0;
    // The project row was put into edit by this dialog (else it was in edit already, or untouched).
    bool m_editadoAqui = false;
};

inline TPresupAjustForm *PresupAjustForm() { return TPresupAjustForm::instance(); }

} // namespace kuvo::budgets
