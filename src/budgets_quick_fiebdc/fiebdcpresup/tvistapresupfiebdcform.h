#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/vistacifras/piezascifras.h"
#include "platform/ui/numberspinbox.h"

#include <QDialog>
#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QToolButton;

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets_quick_fiebdc {

class TPresupFIEBDCPresupDm;

// "Presupuesto del Proyecto" of a FIEBDC budget: its figures by chapter, work unit and line on
// two pages (the budget, and the labour, machinery and materials costs with their regulators),
// under each row its aggregated labour, machinery and materials, narrowed to the picked rows,
// the regulators of the picked rows changed at once, the budget regulated to a new total and the
// grid's export. Made per use by the FIEBDC editor, shown modally.
class TVistaPresupFIEBDCForm : public QDialog {
    Q_OBJECT

public:
    explicit TVistaPresupFIEBDCForm(TPresupFIEBDCPresupDm &datos, QWidget *parent = nullptr);
    ~TVistaPresupFIEBDCForm() override;

    // The panel's groups, in the order their regulators are written.
    enum Grupo { GrupoMO = 0, GrupoMat = 1, GrupoMaq = 2, GrupoBfo = 3 };

    void FormShow();
    void FormClose();
    // "Ver:" value (1 chapters, 2 work units, 3 lines).
    void Fijar_Nivel(int ver);
    int Nivel() const;
    void PageControlChange();
    // Page of TipusInfoTs: 0 budget, 1 labour, machinery and materials costs.
    void Mostrar_Tipo_Informacion();
    void FiltreBtnClick();
    void ModoModificacioActExecute();
    void Actualizar_Panel();
    void CRMOEdtPropertiesChange();
    void CRMatEdtPropertiesChange();
    void CRMaqEdtPropertiesChange();
    void CRBfoEdtPropertiesChange();
    void ModificaDadesOkExecute();
    void ModificaDadesCancelExecute();
    void ajustarPresupActExecute();
    // The print button: the listings of the figures.
    void PrintBtnClick();
    void ExportarExcelActExecute();
    void ExportarHtmlActExecute();
    // The whole project's budget into the project row (never a narrowed or shown total).
    void Escribir_Importe();
    // The selection the narrowing button applied (not active while it is up).
    const budgets::SeleccionEstructurada &Filtro() const { return m_filtro; }
    QString Estilo_Fila(int fila) const;
    // Whether the user typed into a group's regulator since the panel was last filled.
    bool Modificado(Grupo g) const { return m_cambio[g]; }

    QLabel *lbVer = nullptr;
    QComboBox *cbVer = nullptr;
    QStackedWidget *PageControl = nullptr;
    QTabBar *TipusInfoTs = nullptr;
    QToolButton *FiltreBtn = nullptr;
    QAction *ModoModificacioAct = nullptr;
    QToolButton *ModificarBtn = nullptr;
    QToolButton *PrintBtn = nullptr;
    QAction *ajustarPresupAct = nullptr;
    QToolButton *AjustarBtn = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;
    ui::DataGrid *PresuptoGd = nullptr;
    ui::DataGrid *MObraTv = nullptr;
    ui::DataGrid *MaquinariaTv = nullptr;
    ui::DataGrid *MaterialTv = nullptr;
    QStatusBar *PnlStatus = nullptr;
    QLabel *PnlStatusPanel[3] = {};

    QWidget *ModificacionsPnl = nullptr;
    QLabel *lbIntroduzca = nullptr;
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
    QPushButton *ModificaDadesOk = nullptr;
    QPushButton *ModificaDadesCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void construir();
    void construirDetalle(ui::DataGrid *detalle);
    QWidget *construirPanel();
    void retraducir();
    void Relocalizar_Posicion();
    void Actualizar_Estado();
    void Actualizar_Pies();
    void reabrir();
    void Imprimir();
    void cambioCoste(Grupo g, QLineEdit *coste, QDoubleSpinBox *regulador, QLineEdit *total);

    TPresupFIEBDCPresupDm &m_datos;
    budgets::SeleccionEstructurada m_filtro;
    budgets::cifras::Posicion m_posicion;
    bool m_mostrado = false;
    bool m_aplicando = false;
    bool m_cambio[4] = {};
    QList<QLabel *> m_etiquetas[4];
    int m_modo = 2;
    int m_lineas = 0;
    int m_pieCR[4] = {-1, -1, -1, -1};
};

} // namespace kuvo::budgets_quick_fiebdc
