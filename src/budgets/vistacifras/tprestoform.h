#pragma once

#include "budgets/vistacifras/vistacifras.h"
#include "platform/ui/numberspinbox.h"

#include <QList>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets {

class TPresupDm;

// "Presupuesto del Proyecto": the figures of the current own-kind budget by level, with the labour
// and materials under each row, three pages of the money chain, a selection that narrows every
// level, the regulators of the selected rows changed at once, the technical-conditions document
// and the grid's export. Made per use and shown modally.
class TPrestoForm : public cifras::VistaCifras {
    Q_OBJECT

public:
    explicit TPrestoForm(TPresupDm &datos, QWidget *parent = nullptr);
    ~TPrestoForm() override;

    // Level pages in the order of the "Ver:" values.
    enum Nivel { UnidadesBase = 0, Capitulos = 1, UnidadesObra = 2, Operaciones = 3 };
    // The Tipus a level's value shows and the one its rows are selected at.
    static int Nivel_Vista(int nivel);
    static QList<int> Tipos_Nivel(int nivel, int modoNumeracion);

    // What the editor's "Presupuesto" calls once it has posted its line: the budget recalculated
    // with the progress window, then this window shown modally over the figures module. The
    // editor reopens its lines afterwards. Database errors reach the caller.
    static void Mostrar_Presupuesto(QWidget *parent);

    // Level value of the "Ver:" box (0..3).
    int Nivel_Actual() const { return VistaCifras::Nivel(); }
    // Page of TipusInfoTs: 0 budget, 1 labour and material costs, 2 labour.
    void Aplicar_Tipo_Informacion();
    void Mostrar_Tipo_Informacion() override { Aplicar_Tipo_Informacion(); }
    void Actualizar_Panel_Modificacion();
    void Actualizar_Panel() override { Actualizar_Panel_Modificacion(); }
    void CRBfoEdtPropertiesChange();
    void CRMOEdtPropertiesChange();
    void CRMatEdtPropertiesChange();
    void ModificaDadesOkExecute();
    // "Coeficiente regulador": the budget, or the filtered part of it, regulated to a new total.
    void ajustarPresupActExecute();
    // The nine printouts of the view.
    void PrintBtnClick();
    void PliegoActExecute();
    // Every line of the project inside the picked rows and inside the filter, as a selection of lines.
    SeleccionEstructurada Lineas_Seleccionadas() const;
    // Where the export goes, without its extension.
    static QString Ruta_Exportacion();

    QAction *PliegoAct = nullptr;
    QToolButton *PliegoBtn = nullptr;
    ui::DataGrid *OperacionsTv = nullptr;
    ui::DataGrid *MaterialsTv = nullptr;

    QWidget *ModifBfoRegPnl = nullptr;
    QWidget *ModifCrCostesPnl = nullptr;
    QLineEdit *TotalCosteOpeEdt = nullptr;
    ui::NumberSpinBox *CRBfoEdt = nullptr;
    QLineEdit *TotalValorReg = nullptr;
    QLineEdit *TotalCosteRegEdt = nullptr;
    QLineEdit *CostMoEdt = nullptr;
    ui::NumberSpinBox *CRMOEdt = nullptr;
    QLineEdit *TotalCostMoEdt = nullptr;
    QLineEdit *CostMatEdt = nullptr;
    ui::NumberSpinBox *CRMatEdt = nullptr;
    QLineEdit *TotalCostMatEdt = nullptr;

protected:
    db::QueryDataset &Figuras() override;
    int Tipo_Nivel() const override;
    void Fijar_Tipo(int tipus) override;
    void Abrir_Cifras(const SeleccionEstructurada &filtro) override;
    void Reabrir_Cifras(const SeleccionEstructurada &filtro) override;
    double Importe() override;
    void Actualizar_Pies() override;
    void Al_Cerrar() override;

private:
    void construir();
    QWidget *construirPanel();
    void retraducir();
    void marcarCambio(QList<QLabel *> etiquetas, bool &bandera);

    TPresupDm &m_datos;
    bool m_cambioMO = false, m_cambioMat = false, m_cambioBfo = false;
    int m_pieCRBfo = -1, m_pieCRMO = -1, m_pieCRMAT = -1;
    QList<QLabel *> m_etiquetasBfo, m_etiquetasMO, m_etiquetasMat;
};

} // namespace kuvo::budgets
