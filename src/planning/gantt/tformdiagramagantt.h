#pragma once

#include "planning/gantt/bloqueoplan.h"
#include "planning/gantt/plangantt.h"
#include "platform/db/tabledataset.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace kuvo::gantt {
class GanttView;
struct ChartSetup;
} // namespace kuvo::gantt

namespace kuvo::planning {

// From the planning views: no project box or picker, no actual-days column, a narrower grid.
struct OpcionesDiagrama {
    bool desdePlanificacion = false;
};

// "Diagrama de Gantt": a project's plan as a task tree beside the chart, where durations and
// dates are edited, chapters shifted, the start moved, one chapter shown alone, the crews
// shown, the scale changed and the chart printed. It holds the plan row's lock while open.
class TFormDiagramaGantt : public QDialog {
    Q_OBJECT

public:
    using Opciones = OpcionesDiagrama;

    explicit TFormDiagramaGantt(QWidget *parent = nullptr, Opciones opciones = {});
    ~TFormDiagramaGantt() override;

    // Shows the project's plan modally from `inicio` to `fin`; the window is gone when it
    // returns. Nothing is shown when the plan is held by another workstation ("IDS_93").
    static void Mostrar_Diagrama(int idProyecto, const QString &descripcion, const QDate &inicio, const QDate &fin,
                                 Opciones opciones = {}, QWidget *parent = nullptr);

    // Opens the plan without showing the window; false (the user told) when there is no plan
    // or it is locked.
    bool Abrir(int idProyecto, const QString &descripcion, const QDate &inicio, const QDate &fin);

    gantt::GanttView *vista() const { return m_vista; }
    PlanGantt &plan() { return m_plan; }
    int idProyecto() const { return m_idProyecto; }
    bool soloLectura() const { return m_soloLectura; }
    // Whether the plan row's lock is still this window's.
    bool Bloqueo_Vigente() const;

    // The actions of the buttons, for the menu and the tests.
    void Ver_Nivel(int valor);
    void Filtrar_Capitulo(bool activo);
    void Mostrar_Recursos(bool visibles);
    void Aplicar_Escala(int preset);
    void Escala_Usuario();
    void Desplazar_Tarea();
    void Cambiar_Inicio();
    void Imprimir();
    void Seleccionar_Proyecto();
    void Ver_Detalle_Trabajos();

    // The task rows shown again from the database, the task found again.
    void Recargar(qint64 idTask = 0);
    // Only those tasks read again into their rows; false when one is not shown.
    bool Refrescar(const std::vector<qint64> &tareas);

protected:
    void done(int result) override;
    void changeEvent(QEvent *event) override;

private:
    void construir();
    void retranslate();
    void configurarVista();
    gantt::ChartSetup configuracionGrafico() const;
    void construirVer();
    void mostrarEstado();
    void mostrarSoloLectura();
    bool comprobarBloqueo();
    void trasGrabar();
    void escribirRegistro();
    QString textoVer(int valor) const;
    // The grid's column captions in the language shown, by column.
    QHash<QString, QString> textosColumnas() const;

    Opciones m_opciones;
    PlanGantt m_plan;
    std::unique_ptr<BloqueoPlan> m_bloqueo;
    int m_idProyecto = 0;
    QString m_descripcion;
    double m_primerDia = 0, m_ultimoDia = 0;
    int m_vista_valor = 2;
    bool m_soloLectura = false;
    bool m_acumulando = false;
    bool m_bloqueoPerdido = false;
    std::optional<PlanGantt::Rango> m_filtro;

    gantt::GanttView *m_vista = nullptr;
    QLineEdit *m_deDescProyecto = nullptr;
    QLabel *m_laSelProyecto = nullptr;
    QToolButton *m_sbSelProyecto = nullptr;
    QLabel *m_laVer = nullptr;
    QComboBox *m_cbVer = nullptr;
    QLabel *m_laEscala = nullptr;
    QComboBox *m_cbEscala = nullptr;
    QToolButton *m_sbCambiarInicio = nullptr;
    QToolButton *m_sbDesplazar = nullptr;
    QToolButton *m_sbFiltro = nullptr;
    QToolButton *m_sbRecHumanos = nullptr;
    QToolButton *m_sbImprimir = nullptr;
    QToolButton *m_sbVerDetalles = nullptr;
    QToolButton *m_sbEscalaTemporal = nullptr;
    QTabWidget *m_tabs = nullptr;
    QAction *m_opDetalleTrabajos = nullptr;
    QLabel *m_estado0 = nullptr;
    QLabel *m_estado1 = nullptr;
    QLabel *m_estadoTarea = nullptr;
    // Why nothing can be changed, while nothing can.
    QLabel *m_estadoLectura = nullptr;
};

} // namespace kuvo::planning
