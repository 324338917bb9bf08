#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db

namespace kuvo::planning {

// How the chapters of a plan are placed: by the delivered rules, one after another, or all
// from the project start.
enum class TipoPlanificacion { Automatica = 0, Lineal = 1, Manual = 2 };

// A rule of the automatic planning: which rule a chapter follows and when. The own-kind rules
// name their chapter by its price-database codes, those of quick and FIEBDC budgets by a name.
struct ReglaPlanning {
    int codigo = 0;
    QString codbas, codcap;
    int predecesor = 0;
    double porcentaje = 100;
    QString descripcion{};
};

// A row of the planning grid as the generation reads it.
struct FilaPlanning {
    int tipus = 0; // 1 base unit, 2 chapter, 3 work unit, 5 line
    QString codbas, codcap, codobr;
    int codPartA = 0, codPartB = 0, codPartC = 0;
    QString descripcion, numPartida, unidad;
    double dias = 0; // ReqDiesTML
    double avgOp = 0, avgAy = 0, avgPe = 0;
    double horasOp = 0, horasAy = 0, horasPe = 0;
};

// A task as it is written into GANTT_TAREAS; dates are day numbers.
struct TareaPlanning {
    int idTask = 0;
    int idParent = 0; // 0: none
    QString descripcion;
    double inicio = 0, fin = 0, duracion = 0;
    int codPartA = 0, codPartB = 0, codPartC = 0;
    QString numPartida, unidad;
    double numOp = 0, numAy = 0, numPe = 0;
    double horasOp = 0, horasAy = 0, horasPe = 0;
    int nivel = 0;
    int idAbuelo = 0;
};

struct ParametrosPlanning {
    int idProyecto = 0;
    QString descripcion;
    double inicio = 0;     // the project start, a day number (truncated to a whole day)
    double totalDias = 0;  // the view's "Planificar por Días"
    int nivelVista = 1;    // the "Ver:" value: 0 base units, 1 chapters, 2 work units, 3 lines
    TipoPlanificacion tipo = TipoPlanificacion::Automatica;
};

// The tasks of a plan and the chapters that no rule knows.
struct PlanCalculado {
    QList<TareaPlanning> tareas;
    QStringList capitulosSinRegla;
};

// What sets one kind of budget apart when its plan is computed: how a chapter finds its rule and
// which chapters run until the end of the works.
struct CriterioCapitulos {
    // The rule code of a chapter row; -1 when no rule knows the chapter.
    std::function<int(const FilaPlanning &)> regla;
    // How a chapter without a rule is named in the message that reports it.
    std::function<QString(const FilaPlanning &)> nombre;
    // The chapter a row belongs to among those stretched to the end of the works (0, 1, …, in the
    // order they are stretched); -1 for none. A work-unit or line row counts for the last chapter
    // row of its group.
    std::function<int(const FilaPlanning &)> estirar;
    // With the automatic type a second chapter of one rule starts where the first one ends.
    bool encadenarMismaRegla = false;
    // A chapter without a rule is reported (and starts where the previous chapter started) with
    // the automatic type only; otherwise with every type.
    bool sinReglaSoloAutomatica = false;
};

// The Gantt plan of a budget, whatever its kind: the dates of the three planning types, the three
// summary rows, the chapters stretched to the end of the works, and the plan written in one
// transaction under the plan's lock.
class GeneracionPlan {
    Q_DECLARE_TR_FUNCTIONS(kuvo::planning::GeneracionPlan)
public:
    // The rule numbers whose starts the automatic type computes, in the order it computes them.
    static const std::array<int, 55> &Orden_Evaluacion();
    // A plan holds at most this many tasks, its summary rows included.
    static constexpr int MaximoTareas = 999;
    // Rule codes are kept from 0 to 100.
    static bool En_Tabla(int codigo) { return codigo >= 0 && codigo <= 100; }

    // The starts of the rules (index 0 to 100) for the chapters present with their durations.
    // A predecessor missing from the budget is replaced by its own until a present one is found;
    // a chain that comes back to a rule already seen starts at S, and a rule outside 0 to 100 is
    // left out.
    static std::array<double, 101> Inicios_Reglas(const QList<ReglaPlanning> &reglas, const QList<FilaPlanning> &filas,
                                                  const CriterioCapitulos &criterio, double inicio);
    // The tasks of plan `idPlan` from the grid rows, in their order, then the three summary rows.
    static PlanCalculado Calcular(const QList<FilaPlanning> &filas, const QList<ReglaPlanning> &reglas,
                                  const CriterioCapitulos &criterio, const ParametrosPlanning &p, int idPlan);

    // The rows of a planning dataset as it stands (its filter respected).
    static QList<FilaPlanning> Leer_Filas(db::Dataset &planData);

    // The plan of the project (its largest IDPROJECT), none when it has no plan.
    static std::optional<int> Plan_Del_Proyecto(db::Connection &c, int idProyecto);
    // Attendance cards or site consumption notes point to the plan or the project.
    static bool Plan_Con_Registros(db::Connection &c, int idPlan, int idProyecto);

    enum class Resultado { Escrito, EnUso, DemasiadasTareas };
    struct Escritura {
        Resultado resultado = Resultado::Escrito;
        int idPlan = 0;
        QStringList capitulosSinRegla;
    };
    // Deletes the project's plan and writes the one `calcular` gives for the new key, in one
    // transaction, holding the lock of the project's plan rows: a plan another workstation shows
    // is left as it is (EnUso), and so is any plan when `filas` grid rows would need more than
    // MaximoTareas tasks. A database error rolls everything back and reaches the caller, the old
    // plan kept.
    static Escritura Escribir(db::Connection &c, qsizetype filas, const ParametrosPlanning &p,
                              const std::function<PlanCalculado(int idPlan)> &calcular);

    // Where a generated or existing plan is shown: the project, its description, start and end.
    using MostrarPlan = std::function<void(QWidget *parent, int idProyecto, const QString &descripcion,
                                           const QDateTime &inicio, const QDateTime &fin)>;
    static void Fijar_Mostrar_Plan(MostrarPlan mostrar);

    // What a planning view's "Generar Planning" needs of it.
    struct Accion {
        int idProyecto = 0;
        QString descripcion;
        double totalDias = 0; // "Planificar por Días"
        int nivelVista = 1;
        // Workers are given and the grid's "TML 75" total is not 0.
        bool calculada = false;
        // The planning-type dialog: fills the start and the type, false when cancelled.
        std::function<bool(ParametrosPlanning &p)> elegir;
        // The grid's rows as they are shown.
        std::function<QList<FilaPlanning>()> filas;
        // Writes the plan (Escribir with the kind's rules).
        std::function<Escritura(db::Connection &, const QList<FilaPlanning> &, const ParametrosPlanning &)> escribir;
    };
    // The whole action: the gate, the plan there shown or regenerated on request unless
    // attendance cards or consumption notes refer to it, the type dialog before anything is
    // deleted, the new plan written and shown in the chart. Every refusal and failure is told.
    static void Generar_Y_Mostrar(QWidget *parent, db::Connection &c, const Accion &accion);

    // The messages the views show.
    static QString Texto_Demasiadas_Tareas(int tareas);
    static QString Texto_Capitulo_Sin_Regla(const QString &capitulo);
    static QString Texto_En_Uso();
};

} // namespace kuvo::planning
