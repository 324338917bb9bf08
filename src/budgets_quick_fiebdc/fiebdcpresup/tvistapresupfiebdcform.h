#pragma once

#include "budgets/vistacifras/vistacifras.h"
#include "platform/ui/numberspinbox.h"

#include <QList>

class QLabel;
class QLineEdit;

namespace kuvo::budgets_quick_fiebdc {

class TPresupFIEBDCPresupDm;

// "Presupuesto del Proyecto" of a FIEBDC budget: its figures by chapter, work unit and line on
// two pages (the budget, and the labour, machinery and materials costs with their regulators),
// under each row its aggregated labour, machinery and materials, narrowed to the picked rows,
// the regulators of the picked rows changed at once, the budget regulated to a new total and the
// grid's export. Made per use by the FIEBDC editor, shown modally.
class TVistaPresupFIEBDCForm : public budgets::cifras::VistaCifras {
    Q_OBJECT

public:
    explicit TVistaPresupFIEBDCForm(TPresupFIEBDCPresupDm &datos, QWidget *parent = nullptr);
    ~TVistaPresupFIEBDCForm() override;

    // The panel's groups, in the order their regulators are written.
    enum Grupo { GrupoMO = 0, GrupoMat = 1, GrupoMaq = 2, GrupoBfo = 3 };

    // Page of TipusInfoTs: 0 budget, 1 labour, machinery and materials costs.
    void Mostrar_Tipo_Informacion() override;
    void Actualizar_Panel() override;
    void CRMOEdtPropertiesChange();
    void CRMatEdtPropertiesChange();
    void CRMaqEdtPropertiesChange();
    void CRBfoEdtPropertiesChange();
    void ModificaDadesOkExecute();
    void ajustarPresupActExecute();
    // The print button: the listings of the figures.
    void PrintBtnClick();
    // Whether the user typed into a group's regulator since the panel was last filled.
    bool Modificado(Grupo g) const { return m_cambio[g]; }

    ui::DataGrid *MObraTv = nullptr;
    ui::DataGrid *MaquinariaTv = nullptr;
    ui::DataGrid *MaterialTv = nullptr;
    QWidget *ModifBfoRegPnl = nullptr;
    QWidget *ModifCrCostesPnl = nullptr;
    QLineEdit *TotalCosteOpeEdt = nullptr;
    ui::NumberSpinBox *CRBfoEdt = nullptr;
    QLineEdit *TotalCosteRegEdt = nullptr;
    QLineEdit *CostMoEdt = nullptr;
    ui::NumberSpinBox *CRMOEdt = nullptr;
    QLineEdit *TotalCostMoEdt = nullptr;
    QLineEdit *CostMaqEdt = nullptr;
    ui::NumberSpinBox *CRMaqEdt = nullptr;
    QLineEdit *TotalCostMaqEdt = nullptr;
    QLineEdit *CostMatEdt = nullptr;
    ui::NumberSpinBox *CRMatEdt = nullptr;
    QLineEdit *TotalCostMatEdt = nullptr;

protected:
    db::QueryDataset &Figuras() override;
    int Tipo_Nivel() const override;
    void Fijar_Tipo(int tipus) override;
    void Abrir_Cifras(const budgets::SeleccionEstructurada &filtro) override;
    void Reabrir_Cifras(const budgets::SeleccionEstructurada &filtro) override;
    double Importe() override;
    void Actualizar_Pies() override;
    void Al_Cerrar() override;

private:
    void construir();
    void construirDetalle(ui::DataGrid *detalle);
    QWidget *construirPanel();
    void retraducir();
    void Imprimir();
    void cambioCoste(Grupo g, QLineEdit *coste, QDoubleSpinBox *regulador, QLineEdit *total);

    TPresupFIEBDCPresupDm &m_datos;
    bool m_cambio[4] = {};
    QList<QLabel *> m_etiquetas[4];
    int m_pieCR[4] = {-1, -1, -1, -1};
};

} // namespace kuvo::budgets_quick_fiebdc
