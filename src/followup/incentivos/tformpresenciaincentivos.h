#pragma once

#include "followup/horas/tformhorastareas.h"

namespace kuvo::followup {

// "Control de Incentivos": per task of the current project's chart the hours granted, used and
// saved per category and the incentive they earn (saved hours × 0.7 × the project's hour
// price), with its listing.
class TFormPresenciaIncentivos : public TFormHorasTareas {
    Q_OBJECT

public:
    explicit TFormPresenciaIncentivos(QWidget *parent = nullptr);

    const TarifasHora &Tarifas() const { return m_tarifas; }
    // The listing of the list as it stands (its filter), previewed.
    void Controlar_ImprimirClick();

protected:
    QString texto(Texto t) const override;
    TarifasHora Preparar_Proyecto() override;
    void retraducir() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void mostrarTarifas();

    TarifasHora m_tarifas;
    QLabel *m_panel0 = nullptr;
    QLabel *m_panel1 = nullptr;
};

} // namespace kuvo::followup
