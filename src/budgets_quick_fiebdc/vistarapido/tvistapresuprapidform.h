#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/vistacifras/piezascifras.h"
#include "platform/ui/numberspinbox.h"

#include <QDialog>
#include <QList>

#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QToolButton;

namespace kuvo::db {
class Dataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets_quick_fiebdc {

class TVistaPresupRapidDm;

// "Presupuesto del Proyecto" of a quick budget: its figures by chapter, work unit and line on
// three pages (the budget, the labour / materials / general-expenses split, the labour by worker
// category with its lines under each row), narrowed to the picked rows, the estimate percentages
// or the profit regulator of the picked rows changed at once, the budget regulated to a new
// total, the grid's export and the printouts. Made per use by the quick editor, shown modally.
class TVistaPresupRapidForm : public QDialog {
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

    // The position the view starts on and, once closed, the one it hands back.
    budgets::cifras::Posicion Posicion;
    void Guardar_Posicion(const db::Dataset &fila);

    void FormShow();
    void FormClose();
    // "Ver:" value (1 chapters, 2 work units, 3 lines).
    void Fijar_Nivel(int ver);
    int Nivel() const;
    void PageControlChange();
    // Page of TipusInfoTs: 0 budget, 1 labour and material costs, 2 labour.
    void Mostrar_Tipo_Informacion();
    void FiltreBtnClick();
    void ModoModificacioActExecute();
    void Actualizar_Panel();
    void CoefMOEdtPropertiesChange();
    void CoefMatEdtPropertiesChange();
    void CoefGastGenEdtPropertiesChange();
    void CRBfoEdtPropertiesChange();
    void ModificaDadesOkExecute();
    void ModificaDadesCancelExecute();
    void ajustarPresupActExecute();
    void PrintBtnClick();
    void ExportarExcelActExecute();
    void ExportarHtmlActExecute();
    // The whole project's budget into the project row (never a narrowed or shown total).
    void Escribir_Importe();
    // The selection the narrowing button applied (not active while it is up).
    const budgets::SeleccionEstructurada &Filtro() const { return m_filtro; }
    QString Estilo_Fila(int fila) const;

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
    ui::DataGrid *OperacionsTv = nullptr;
    QStatusBar *PnlStatus = nullptr;
    QLabel *PnlStatusPanel[3] = {};

    QWidget *ModificacionsPnl = nullptr;
    QLabel *lbIntroduzca = nullptr;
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
    QPushButton *ModificaDadesOk = nullptr;
    QPushButton *ModificaDadesCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void construir();
    QWidget *construirPanel();
    void retraducir();
    void Relocalizar_Posicion();
    void Actualizar_Estado();
    void Actualizar_Pies();
    void reabrir();
    void Recalcular_Totales_Panel();
    void mostrarReparto(const Reparto &r);
    Reparto reparto() const;
    void cambioPorcentaje(bool &marca);
    int modo() const { return m_modo; }

    TVistaPresupRapidDm &m_datos;
    budgets::SeleccionEstructurada m_filtro;
    bool m_mostrado = false;
    bool m_ocupado = false;
    bool m_cambioMO = false, m_cambioMat = false, m_cambioGen = false, m_cambioCR = false;
    int m_modo = 2;
    int m_lineas = 0;
    int m_pieCRBfo = -1, m_pieValorReg = -1, m_pieCosteOpe = -1;
    int m_pieTotal = -1, m_pieMO = -1, m_pieMat = -1;
    int m_pieCoefMO = -1, m_pieCoefMat = -1, m_pieCoefGen = -1;
};

} // namespace kuvo::budgets_quick_fiebdc
