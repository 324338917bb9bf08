#pragma once

#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QTimer;
class QToolButton;

namespace kuvo::report {
class Document;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::budgets_quick_fiebdc {

// "Costes del Proyecto" of a FIEBDC budget: what each material and machinery component or each
// labour component of the decompositions costs for the whole work, by chapter, work unit or line,
// the lines that use the focused component, the narrowing to the picked rows, a new unit price
// for one component written budget-wide (labour also within a chapter or work unit), the costs
// listing and the grid's export. The FIEBDC editor makes it per use and shows it modally; every
// query is the data module's.
class TFIEBDCMaterialsForm : public QDialog {
    Q_OBJECT

public:
    explicit TFIEBDCMaterialsForm(TFIEBDCMaterialsDm &datos, QWidget *parent = nullptr);
    ~TFIEBDCMaterialsForm() override;

    // Level index 0 to 4 (whole work, base units, chapters, work units, lines) and its module code.
    int nivel() const { return m_nivel; }
    static int Codigo_Nivel(int nivel);
    bool ManoObra() const;
    TipoCoste tipoCoste() const;
    bool Ocupado() const { return m_ocupado; }
    const TFiltre &filtro() const { return m_filtro; }

    void FormShow();
    void FormClose();
    void PageControlChange();
    void cbVerPropertiesEditValueChanged();
    void FiltreBtnClick();
    void ModoModificacioActExecute();
    void CancelaModificacioActExecute();
    void ModificaMaterialActExecute();
    void PreuUnitariPropertiesChange();
    void MaterialGdTvFocusedRecordChanged();
    void PnlTmrTimer();
    QString MaterialGdTvStylesGetContentStyle(int fila) const;
    void VeureDetallBtnClick();
    void ExportarExcelActExecute();
    void ExportarHtmlActExecute();
    void PrintBtnClick();
    // The listing's pages for the tab, narrowing and level (what the print button previews).
    std::shared_ptr<report::Document> Componer_Informe();

    QLabel *lbVer = nullptr;
    QComboBox *cbVer = nullptr;
    QStackedWidget *PageControl = nullptr;
    QToolButton *FiltreBtn = nullptr;
    QToolButton *ModificarBtn = nullptr;
    QToolButton *PrintBtn = nullptr;
    QTabBar *TipusInfoTs = nullptr;
    QAction *ModoModificacioAct = nullptr;
    QAction *ModificaMaterialAct = nullptr;
    QAction *CancelaModificacioAct = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;

    QWidget *ModificacionsPnl = nullptr;
    QLabel *lbIntroduzca = nullptr;
    QLineEdit *CantTeorica = nullptr;
    QLineEdit *PreuUnitari = nullptr;
    QLineEdit *Total = nullptr;
    QLineEdit *PreuM2 = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    ui::DataGrid *MaterialGd = nullptr;
    QToolButton *VeureDetallBtn = nullptr;
    QLabel *lbVeureDetall = nullptr;
    ui::DataGrid *DetallGrd = nullptr;
    QStatusBar *PnlStatus = nullptr;
    QLabel *PnlStatusPanel[3] = {nullptr, nullptr, nullptr};
    QTimer *PnlTmr = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void construir();
    void retraducir();
    void Actualizar_Panel_Modificacion();
    void Vaciar_Panel_Modificacion();
    void Restaurar_Seleccion(int posicion, const QList<int> &seleccion);
    void exportar(int tipo, const char *extension);

    int filaActual() const;
    QVariant valorFila(int fila, const char *campo) const;
    int tipusFila(int fila) const;

    TFIEBDCMaterialsDm &m_datos;
    QList<QLabel *> m_etiquetasPanel;
    int m_nivel = 0;
    TFiltre m_filtro;
    bool m_ocupado = false;
    TipoCoste m_tipoContado = TipoCoste::Materiales;
    bool m_cargando = false;
    bool m_mostrado = false;
};

} // namespace kuvo::budgets_quick_fiebdc
