#pragma once

#include "budgets/cifras/seleccionestructurada.h"
#include "planning/comun/datosplanificacion.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QStatusBar;
class QToolButton;

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::planning {

// What a planning view reads and asks of the data behind it: what every kind's planning data
// shares (the hours of a working day, the time unit and the level in view, the totals and the crew
// operations) and, of each kind, the planning rows, the lines of the printouts, the selection and
// the opening of the rows.
class DatosVistaPlanificacion {
public:
    explicit DatosVistaPlanificacion(DatosPlanificacion &comun) : m_comun(comun) {}
    virtual ~DatosVistaPlanificacion() = default;
    DatosPlanificacion &Comun() { return m_comun; }
    const DatosPlanificacion &Comun() const { return m_comun; }
    virtual db::QueryDataset &PlanData() = 0;
    virtual db::QueryDataset &RenProyBaseRptQu() = 0;
    // The selection takes effect at the next opening of the rows.
    virtual void Fijar_Seleccion(const budgets::SeleccionEstructurada &seleccion) = 0;
    virtual void Abrir_Planificacion() = 0;
    virtual void Cerrar_Planificacion() = 0;
    virtual void Reabrir_Planificacion() = 0;
    virtual void Abrir_Informe() = 0;

private:
    DatosPlanificacion &m_comun;
};

// The window both planning views share ("Planificación, Recursos Humanos y Contratación"): the planning rows of one
// level at a time with their hours per category, the days at speeds 75 and 100 and the crews; the crew operations, the
// rounded crews and days, the time unit, the narrowing to selected rows, the export of the grid, the two printouts and
// the position of the current row. Each view adds what is its own: the plan's generation and its extra buttons.
class TVistaPlanificacion : public QDialog {
    Q_OBJECT
public:
    enum Nivel { UnidadesBase = 0, Capitulos = 1, UnidadesObra = 2, Operaciones = 3 };

    // The levels offered in "Ver:" (Nivel values); the export file's name under "Exportar".
    TVistaPlanificacion(std::unique_ptr<DatosVistaPlanificacion> datos, QList<int> niveles, QString nombreExportacion,
                        QWidget *parent);
    ~TVistaPlanificacion() override;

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
    // The file the grid is exported to, without its extension.
    QString Ruta_Exportar() const;
    static QString Ruta_Exportar(const QString &nombre);
    // "Generar Planning".
    virtual void sbDiagramaGanttClick() = 0;
    QString Estilo_Fila(int fila) const;
    QString Texto_Presencia() const;
    // The footer's sum of the "TML 75" days of the level in view.
    double Total_Dias_TML() const;
    // The connected core data module; throws std::logic_error without it.
    static core::TDBKUVO &Nucleo();
    // The project's numbering mode, read when the view is shown.
    int Modo_Numeracion() const { return m_modo; }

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

    // A place of a budget row: its base code and its three positions.
    struct Posicion {
        QString codBas;
        int a = 0, b = 0, c = 0;
    };
    // The place of the grid's current row, kept when the level changes and when the view closes.
    void Guardar_Posicion();
    // Puts the grid on the kept place: by the base code on the base units' page or when the positions are all 0, else by
    // the positions down to the page's level.
    void Recuperar_Posicion();
    const Posicion &Posicion_Guardada() const { return m_posicion; }
    void Fijar_Posicion(const Posicion &posicion) { m_posicion = posicion; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    DatosVistaPlanificacion &Datos() { return *m_vista; }
    const DatosVistaPlanificacion &Datos() const { return *m_vista; }
    // The top bar, where a view puts its own buttons before the stretch.
    QHBoxLayout *Barra() const { return m_barra; }
    // Runs when the rows are open, before the first level is shown.
    virtual void Al_Abrir() {}
    // Reads the rows again and the totals, on the same level.
    void Reabrir();
    // The printouts' "Texto Abreviado" is offered, unticked, only while the lines are in view
    // (else it is always offered, ticked while the lines are in view).
    void Texto_Abreviado_Solo_En_Operaciones() { m_abreviadoSoloEnOperaciones = true; }
    // A category box entered lights the three of them (else the box entered alone).
    void Categorias_Resaltadas_Juntas() { m_categoriasJuntas = true; }

private:
    void construir();
    QWidget *construirPanel();
    void retraducir();
    void Actualizar_Totales();
    void Actualizar_Estado();
    void resaltar(QSpinBox *caja);
    // A crew operation, its failure told; the rows are read again either way.
    void planificar(const std::function<void()> &operacion);
    void exportar(int tipo, const char *extension);

    std::unique_ptr<DatosVistaPlanificacion> m_vista;
    QList<int> m_niveles;
    QString m_nombreExportacion;
    QHBoxLayout *m_barra = nullptr;
    budgets::SeleccionEstructurada m_filtro;
    Posicion m_posicion;
    bool m_mostrado = false;
    bool m_abreviadoSoloEnOperaciones = false;
    bool m_categoriasJuntas = false;
    int m_modo = 2;
};

} // namespace kuvo::planning
