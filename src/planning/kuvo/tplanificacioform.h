#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "planning/generacion/generacionplan.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QStatusBar;
class QToolButton;

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::planning {

class TPlanificacioDm;

// "Planificación, Recursos Humanos y Contratación": the staffing of the current own-kind budget by
// level, with its hours per category, the days at speeds 75 and 100 and the crews; planning by
// categories, by workers or by days, two printouts, the grid's export and the plan's generation.
// Made per use and shown modally.
class TPlanificacioForm : public QDialog {
    Q_OBJECT
public:
    explicit TPlanificacioForm(TPlanificacioDm &datos, QWidget *parent = nullptr);
    ~TPlanificacioForm() override;

    enum Nivel { UnidadesBase = 0, Capitulos = 1, UnidadesObra = 2, Operaciones = 3 };

    // What the editor's "Planificación" opens once the budget is recalculated.
    static void Mostrar_Planificacion(QWidget *parent);
    // Where a generated or existing plan is shown: the project, its description, start and end.
    using MostrarPlan = GeneracionPlan::MostrarPlan;
    static void Fijar_Mostrar_Plan(MostrarPlan mostrar);

    void FormShow();
    void FormClose();
    void Fijar_Nivel(int nivel);
    int Nivel_Actual() const;
    void PageControlChange();
    void Fijar_Unidad_Tiempo(int unidad);
    void FiltreBtnClick();
    void PorCategoriasClick();
    void PorObrerosClick();
    void PorDiasClick();
    void AyudaClick();
    void PrintBtnClick();
    void Imprimir(int listado, bool abreviado);
    void ExportarExcelActExecute();
    void ExportarHtmlActExecute();
    static QString Ruta_Exportacion();
    // "Generar Planning"; the type dialog is asked through `elegir` (the dialog by default).
    void sbDiagramaGanttClick();
    QString Estilo_Fila(int fila) const;
    QString Texto_Presencia() const;

    QComboBox *cbVer = nullptr;
    QStackedWidget *PageControl = nullptr;
    QToolButton *FiltreBtn = nullptr;
    QToolButton *PrintBtn = nullptr;
    QToolButton *AyudaBtn = nullptr;
    QToolButton *sbDiagramaGantt = nullptr;
    ui::DataGrid *PlanificacioGdTv = nullptr;
    QAction *ExportarExcelAct = nullptr;
    QAction *ExportarHtmlAct = nullptr;
    QSpinBox *NumOPEdt = nullptr;
    QSpinBox *NumAYEdt = nullptr;
    QSpinBox *NumPeEdt = nullptr;
    QCheckBox *NumOPChk = nullptr;
    QCheckBox *NumAYChk = nullptr;
    QCheckBox *NumPeChk = nullptr;
    QSpinBox *NumObrersEdt = nullptr;
    QSpinBox *TotalDiesEdt = nullptr;
    QToolButton *PorCategoriasBtn = nullptr;
    QToolButton *PorObrerosBtn = nullptr;
    QToolButton *PorDiasBtn = nullptr;
    QLabel *NDiasLbl = nullptr;
    QLabel *Vel75Lbl[4] = {};
    QLabel *Vel100Lbl[4] = {};
    QLabel *DiasLbl[4] = {};
    QStatusBar *PnlStatus = nullptr;
    QLabel *PnlStatusPanel[3] = {};

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Posicion {
        QString codBas;
        int a = 0, b = 0, c = 0;
    };
    void construir();
    QWidget *construirPanel();
    void retraducir();
    void reabrir();
    void Actualizar_Totales();
    void Actualizar_Estado();
    void Guardar_Posicion();
    void Restaurar_Posicion();
    void resaltar(QSpinBox *caja);
    // A crew operation, its failure told; the rows are read again either way.
    void planificar(const std::function<void()> &operacion);
    void exportar(int tipo, const char *extension);
    double totalDiasTML() const;

    TPlanificacioDm &m_datos;
    budgets::SeleccionEstructurada m_filtro;
    Posicion m_posicion;
    bool m_mostrado = false;
    int m_modo = 2;
};

} // namespace kuvo::planning
