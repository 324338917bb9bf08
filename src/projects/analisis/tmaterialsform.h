#pragma once

#include "core/informes/rutinasinforme.h"
#include "projects/analisis/tmaterialsdm.h"
#include "platform/ui/numberspinbox.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLayout;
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

namespace kuvo::projects {

class TMaterialsFormInforme;

// What the print button hands to the materials printout: the page's title, the value columns,
// the level code (NivelCoste), the project's numbering mode and the open printout dataset.
struct InformeMateriales {
    QString titulo;
    core::TRptFieldList columnas;
    int nivel = NivelCoste::ObraCompleta;
    int modoNumeracion = 0;
    db::Dataset *datos = nullptr;
};
using ComponerInformeMateriales = std::function<std::shared_ptr<report::Document>(const InformeMateriales &)>;
// The printout the print button lays out; the program sets the budget's materials printout here
// (this layer cannot reach it). Unset, the analysis lays out its own.
void Establecer_Informe_Materiales(ComponerInformeMateriales componer);

// The project cost analysis ("Costes del Proyecto") of the current project's own-kind budget:
// the analysis rows at a level with a footer of totals, a status line, the breakdown of the
// current row by line, a filter to the selected rows, changes of prices, coverages and hourly
// prices written back into the budget, export of the grid and a printout. The own-kind budget
// editor creates it for each use, shows it modally and frees it (AbrirCostesProyecto).
class TMaterialsForm : public QDialog {
    Q_OBJECT

public:
    explicit TMaterialsForm(TMaterialsDm &datos, QWidget *parent = nullptr);
    ~TMaterialsForm() override;

    // ---- state
    // Level index 0 to 4 ("Obra Completa" … "Operaciones") and its code for the data module.
    int nivel() const { return m_nivel; }
    static int Codigo_Nivel(int nivel);
    TipoCoste tipoCoste() const;
    bool Modificando() const { return m_modificando; }
    const TFiltre &filtro() const { return m_filtro; }
    QString TextoFiltro() const { return m_textoFiltro; }

    // ---- event handlers
    void FormShow();
    void FormClose();
    void PageControlChange();
    void cbVerPropertiesEditValueChanged();
    void FiltreBtnClick();
    void ModoModificacioActExecute();
    void CancelaModificacioActExecute();
    void ModificaMaterialActExecute();
    void CoberturaPropertiesChange();
    void PreuUnitariPropertiesChange();
    void MaterialGdTvSelectionChanged();
    void MaterialGdTvFocusedRecordChanged();
    void PnlTmrTimer();
    QString MaterialGdTvStylesGetContentStyle(int fila) const;
    void VeureDetallBtnClick();
    void ExportarExcelActExecute();
    void ExportarHtmlActExecute();
    void PrintBtnClick();

    // The printout's pages for the current level, tab and filter (what PrintBtnClick previews).
    std::shared_ptr<report::Document> Componer_Informe();
    // The value columns of the printout for the active tab.
    void Columnas_Informe(core::TRptFieldList &lista) const;

    // ---- controls (object names as the handlers above refer to them)
    QLabel *lbVer = nullptr;
    QComboBox *cbVer = nullptr;
    QToolButton *FiltreBtn = nullptr;
    QToolButton *ModificarBtn = nullptr;
    QToolButton *PrintBtn = nullptr;
    QTabBar *TipusInfoTs = nullptr;
    QStackedWidget *PageControl = nullptr;
    QAction *ModoModificacioAct = nullptr;
    QAction *ModificaMaterialAct = nullptr;
    QAction *CancelaModificacioAct = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;

    QWidget *ModificacionsPnl = nullptr;
    QLabel *lbIntroduzca = nullptr;
    QLabel *lbCantTeorica = nullptr;
    QLineEdit *CantTeorica = nullptr;
    QLabel *lbCobertura = nullptr;
    ui::NumberSpinBox *Cobertura = nullptr;
    QLabel *lbCantEstimada = nullptr;
    QLineEdit *CantEstimada = nullptr;
    QLabel *lbPreuUnitari = nullptr;
    QLineEdit *PreuUnitari = nullptr;
    QLabel *lbTotal = nullptr;
    QLineEdit *Total = nullptr;
    QLabel *lbPreuM2 = nullptr;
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
    void Cargar_Panel_Modificacion();
    void Vaciar_Panel_Modificacion();
    void Fijar_Modificando(bool modificando);
    QString Texto_Ambito_Fila(int fila) const;
    void Guardar_Seleccion();
    void Restaurar_Seleccion();
    void Preparar_Informe(TMaterialsFormInforme &informe) const;
    QString Titulo_Informe() const;
    void escribirCambios();
    void exportar(int tipo, const char *extension);
    void recalcularEditores(bool desdeCobertura);

    int filaActual() const;
    QVariant valorFila(int fila, const char *campo) const;
    int tipusFila(int fila) const;
    std::optional<double> numeroEditor(const QLineEdit *editor) const;
    std::optional<double> coberturaEditor() const;
    void ponerEditor(QLineEdit *editor, std::optional<double> valor, const QString &mascara);
    QString descripcionBase(const QString &codbas) const;
    QString textoCapitulo(int codPartA) const;
    QString textoUObra(int codPartA, int codPartB) const;

    TMaterialsDm &m_datos;
    int m_nivel = 0;
    TFiltre m_filtro;
    QString m_textoFiltro;
    bool m_modificando = false;
    bool m_cargando = false;
    bool m_mostrado = false;
    // Kept over a write-back.
    QList<int> m_seleccion;
    int m_posicion = -1;
};

// The narrowing button of a costs view pressed: down with no row picked it springs back and false
// comes back; else the filter becomes the picked rows (down: the focused row's kind says what to
// compare, each row's component code read from `campoCodigo`) or nothing (up), for the caller to
// read the costs again.
bool Filtrar_Costes(const ui::DataGrid &grid, QAbstractButton &boton, int tipusFoco, const QString &campoCodigo,
                    TFiltre &filtro);

// A costs view's window top to bottom: the tool row, the modification panel, the costs grid, the
// breakdown's toggle and caption, the breakdown and the status bar.
void Disponer_Costes(QWidget *ventana, QLayout *barra, QWidget *panel, ui::DataGrid *grid, QToolButton *verDetalle,
                     QLabel *rotuloDetalle, ui::DataGrid *detalle, QStatusBar *estado);

// The own-kind budget editor's "Costes": creates the window on the current project, shows it
// modally and frees it when it closes.
void AbrirCostesProyecto(QWidget *parent = nullptr);

} // namespace kuvo::projects
