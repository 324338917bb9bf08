#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "budgets/vistacifras/piezascifras.h"
#include "platform/ui/numberspinbox.h"

#include <QDialog>
#include <QList>
#include <QString>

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

namespace kuvo::budgets {

class TPresupDm;

// "Presupuesto del Proyecto": the figures of the current own-kind budget by level, with the labour
// and materials under each row, three pages of the money chain, a selection that narrows every
// level, the regulators of the selected rows changed at once, the technical-conditions document
// and the grid's export. Made per use and shown modally.
class TPrestoForm : public QDialog {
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

    void FormShow();
    void FormClose();
    // Level value of the "Ver:" box (0..3).
    void Fijar_Nivel(int nivel);
    int Nivel_Actual() const;
    void PageControlChange();
    // Page of TipusInfoTs: 0 budget, 1 labour and material costs, 2 labour.
    void Aplicar_Tipo_Informacion();
    void FiltreBtnClick();
    void ModoModificacioActExecute();
    void Actualizar_Panel_Modificacion();
    void CRBfoEdtPropertiesChange();
    void CRMOEdtPropertiesChange();
    void CRMatEdtPropertiesChange();
    void ModificaDadesOkExecute();
    void ModificaDadesCancelExecute();
    // "Coeficiente regulador": the budget, or the filtered part of it, regulated to a new total.
    void ajustarPresupActExecute();
    // The nine printouts of the view.
    void PrintBtnClick();
    void PliegoActExecute();
    void ExportarExcelActExecute();
    void ExportarHtmlActExecute();
    // The whole project's total into the project's ImportePresupuesto (failures ignored).
    void Escribir_Importe();
    // The selection the filter button applied (empty while it is up).
    const SeleccionEstructurada &Filtro() const { return m_filtro; }
    // Every line of the project inside the picked rows and inside the filter, as a selection of lines.
    SeleccionEstructurada Lineas_Seleccionadas() const;
    // The core's style of a grid row, by its Tipus and annex flag.
    QString Estilo_Fila(int fila) const;
    // Where the export goes, without its extension.
    static QString Ruta_Exportacion();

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
    QAction *PliegoAct = nullptr;
    QToolButton *PliegoBtn = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;
    ui::DataGrid *PresuptoGd = nullptr;
    ui::DataGrid *OperacionsTv = nullptr;
    ui::DataGrid *MaterialsTv = nullptr;
    QStatusBar *PnlStatus = nullptr;
    QLabel *PnlStatusPanel[3] = {};

    QWidget *ModificacionsPnl = nullptr;
    QLabel *lbIntroduzca = nullptr;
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
    QPushButton *ModificaDadesOk = nullptr;
    QPushButton *ModificaDadesCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void construir();
    QWidget *construirPanel();
    void retraducir();
    void Guardar_Posicion();
    void Restaurar_Posicion();
    void Actualizar_Estado();
    void Actualizar_Pies();
    void reabrir();
    void marcarCambio(QList<QLabel *> etiquetas, bool &bandera);
    void exportar(int tipo, const char *extension);

    TPresupDm &m_datos;
    SeleccionEstructurada m_filtro;
    cifras::Posicion m_posicion;
    bool m_mostrado = false;
    bool m_actualizando = false;
    bool m_cambioMO = false, m_cambioMat = false, m_cambioBfo = false;
    int m_modo = 2;
    int m_pieCRBfo = -1, m_pieCRMO = -1, m_pieCRMAT = -1;
    QList<QLabel *> m_etiquetasBfo, m_etiquetasMO, m_etiquetasMat;
};

} // namespace kuvo::budgets
