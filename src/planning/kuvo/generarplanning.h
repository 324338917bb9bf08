#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db

namespace kuvo::planning {

// How the chapters of a plan are placed: by the delivered rules, one after another, or all
// from the project start.
enum class TipoPlanificacion { Automatica = 0, Lineal = 1, Manual = 2 };

// A rule of GANTT_KUVOPRED.
struct ReglaPlanning {
    int codigo = 0;
    QString codbas, codcap;
    int predecesor = 0;
    double porcentaje = 100;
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
    QStringList capitulosSinRegla; // "CODBAS, CODCAP"
};

// The own-kind budget turned into a Gantt plan: the task dates of the three planning types, the
// three summary rows, the chapter "BD" stretched to the end of the works, written in one
// transaction under the plan's lock.
class GenerarPlanning {
    Q_DECLARE_TR_FUNCTIONS(kuvo::planning::GenerarPlanning)
public:
    // The rule numbers whose starts the automatic type computes, in the order it computes them.
    static const std::array<int, 55> &Orden_Evaluacion();
    // A plan holds at most this many tasks, its summary rows included.
    static constexpr int MaximoTareas = 999;

    // The starts of the rules (index 0 to 100) for the chapters present with their durations.
    // A predecessor missing from the budget is replaced by its own until a present one is found;
    // a chain that comes back to a rule already seen starts at S, and a rule outside 0 to 100 is
    // left out.
    static std::array<double, 101> Inicios_Reglas(const QList<ReglaPlanning> &reglas, const QList<FilaPlanning> &filas,
                                                  double inicio);
    // The tasks of plan `idPlan` from the grid rows, in their order, then the three summary rows.
    static PlanCalculado Calcular(const QList<FilaPlanning> &filas, const QList<ReglaPlanning> &reglas,
                                  const ParametrosPlanning &p, int idPlan);

    // The delivered rules, those outside 0 to 100 left out.
    static QList<ReglaPlanning> Leer_Reglas(db::Connection &c);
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
    // Deletes the project's plan and writes the new one in one transaction, holding the lock of
    // the project's plan rows: a plan another workstation shows is left as it is (EnUso), and so
    // is any plan when the rows would need more than MaximoTareas tasks. A database error rolls
    // everything back and reaches the caller, the old plan kept.
    static Escritura Escribir(db::Connection &c, const QList<FilaPlanning> &filas, const ParametrosPlanning &p);

    // The messages the view shows.
    static QString Texto_Demasiadas_Tareas(int tareas);
    static QString Texto_Capitulo_Sin_Regla(const QString &capitulo);
    static QString Texto_En_Uso();
};

} // namespace kuvo::planning
