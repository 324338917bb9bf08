#pragma once

#include "budgets/vistacifras/vistacifras.h"
#include "platform/ui/numberspinbox.h"

#include <QList>

class QLabel;
class QLineEdit;

namespace kuvo::budgets_quick_fiebdc {

class TVistaPresupRapidDm;

// "Presupuesto del Proyecto" of a quick budget: its figures by chapter, work unit and line on
// three pages (the budget, the labour / materials / general-expenses split, the labour by worker
// category with its lines under each row), narrowed to the picked rows, the estimate percentages
// or the profit regulator of the picked rows changed at once, the budget regulated to a new
// total, the grid's export and the printouts. Made per use by the quick editor, shown modally.
class TVistaPresupRapidForm : public budgets::cifras::VistaCifras {
    Q_OBJECT

public:
    explicit TVistaPresupRapidForm(TVistaPresupRapidDm &datos, QWidget *parent = nullptr);
    ~TVistaPresupRapidForm() override;

    // The estimate split of the panel, in per cent.
    struct Reparto {
        double mo = 0.0, mat = 0.0, gen = 0.0;
        bool operator==(const Reparto &) const = default;
    };
    // The split after the user typed one of its three parts (the other two follow).
    static Reparto Cambiar_MO(Reparto r, double mo);
    static Reparto Cambiar_Mat(Reparto r, double mat);
    static Reparto Cambiar_Gen(Reparto r, double gen);

    // Page of TipusInfoTs: 0 budget, 1 labour and material costs, 2 labour.
    void Mostrar_Tipo_Informacion() override;
    void Actualizar_Panel() override;
    void CoefMOEdtPropertiesChange();
    void CoefMatEdtPropertiesChange();
    void CoefGastGenEdtPropertiesChange();
    void CRBfoEdtPropertiesChange();
    void ModificaDadesOkExecute();
    void ajustarPresupActExecute();
    void PrintBtnClick();

    ui::DataGrid *OperacionsTv = nullptr;
    QWidget *ModifBfoRegPnl = nullptr;
    QLineEdit *TotalCosteOpeEdt = nullptr;
    ui::NumberSpinBox *CRBfoEdt = nullptr;
    QLineEdit *TotalValorReg = nullptr;
    QLineEdit *TotalCosteRegEdt = nullptr;
    QWidget *ModifCoefCostesPnl = nullptr;
    QLineEdit *TotalPresupOpeEdt = nullptr;
    ui::NumberSpinBox *CoefMOEdt = nullptr;
    QLineEdit *TotalCostMoEdt = nullptr;
    ui::NumberSpinBox *CoefMatEdt = nullptr;
    QLineEdit *TotalCostMatEdt = nullptr;
    ui::NumberSpinBox *CoefGastGenEdt = nullptr;
    QLineEdit *TotalCostGastGenEdt = nullptr;

protected:
    db::QueryDataset &Figuras() override;
    int Tipo_Nivel() const override;
    void Fijar_Tipo(int tipus) override;
    void Abrir_Cifras(const budgets::SeleccionEstructurada &filtro) override;
    void Reabrir_Cifras(const budgets::SeleccionEstructurada &filtro) override;
    double Importe() override;
    void Actualizar_Pies() override;
    void Al_Cerrar() override;
    void Nivel_Mostrado() override;

private:
    void construir();
    QWidget *construirPanel();
    void retraducir();
    void Recalcular_Totales_Panel();
    void mostrarReparto(const Reparto &r);
    Reparto reparto() const;
    void cambioPorcentaje(bool &marca);

    TVistaPresupRapidDm &m_datos;
    bool m_cambioMO = false, m_cambioMat = false, m_cambioGen = false, m_cambioCR = false;
    int m_pieCRBfo = -1, m_pieValorReg = -1, m_pieCosteOpe = -1;
    int m_pieTotal = -1, m_pieMO = -1, m_pieMat = -1;
    int m_pieCoefMO = -1, m_pieCoefMat = -1, m_pieCoefGen = -1;
};

} // namespace kuvo::budgets_quick_fiebdc
