/*
 * Turns the rows of a planning grid into a dated task plan, writes it to GANTT_PROYECTOS and
 * GANTT_TAREAS, and shows it through a registered callback. Generar_Y_Mostrar drives the sequence:
 * it offers the plan already stored, asks for the parameters, reads the rows, has them written and
 * opens the chart. Escribir locks the project's plan rows, replaces the old plan inside one
 * transaction and calls back for the tasks once it knows the plan key, because task ids are built
 * from that key. Calcular works in memory on day numbers and takes the chapter starts of the
 * automatic mode from Inicios_Reglas.
 */
#include "planning/generacion/generacionplan.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/rutinasdatos.h"
#include "core/lib/funciones.h"
#include "core/lib/mensajes.h"
#include "core/lib/slkuvo.h"
#include "platform/db/batchinsert.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/gantt/timescale.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace kuvo::planning {
namespace {

// The date arithmetic goes through this rounding at nearly every step, so that a start added to a
// duration matches the start of the task that follows it.
double r2(double v)
{
    return core::RedondearValor(v, 100);
}

// The columns of a task in GANTT_TAREAS's order, named.
const QStringList kColumnasTarea{
    QStringLiteral("IdTask"),        QStringLiteral("TaidParent"),     QStringLiteral("TaidProject"),
    QStringLiteral("TaDescription"), QStringLiteral("TaStart"),        QStringLiteral("TaStop"),
    QStringLiteral("TaWork"),        QStringLiteral("TaIdConstraint"), QStringLiteral("TaIdPriority"),
    QStringLiteral("TaIdStatus"),    QStringLiteral("TaLocked"),       QStringLiteral("CodPartA"),
    QStringLiteral("CodPartB"),      QStringLiteral("CodPartC"),       QStringLiteral("NumPartida"),
    QStringLiteral("NumOp"),         QStringLiteral("NumAy"),          QStringLiteral("NumPe"),
    QStringLiteral("HorasConOp"),    QStringLiteral("HorasConAy"),     QStringLiteral("HorasConPe"),
    QStringLiteral("NivelTarea"),    QStringLiteral("IdAbuelo"),       QStringLiteral("FlagFinalizada"),
    QStringLiteral("IncidenciaABS"), QStringLiteral("IncidenciaPFM"),  QStringLiteral("IncidenciaCUT"),
    QStringLiteral("IncidenciaEAT"), QStringLiteral("IncidenciaFSE"),  QStringLiteral("IncidenciaPIT"),
    QStringLiteral("UNIDAD")};

// Holds the callback that opens the chart. Being a local static, it is built on first use, so it
// can be set during the start-up of another module. It stays empty until Fijar_Mostrar_Plan is
// called, and Generar_Y_Mostrar then shows nothing.
GeneracionPlan::MostrarPlan &mostrarPlan()
{
    static GeneracionPlan::MostrarPlan mostrar;
    return mostrar;
}

} // namespace

// The order in which Inicios_Reglas works out the rule codes 1 to 55, each listed once. A start is
// computed from the predecessor's start, so a predecessor has to stand before the codes that
// depend on it; otherwise its start is read while it is still the start of the works.
const std::array<int, 55> &GeneracionPlan::Orden_Evaluacion()
{
    static constexpr std::array<int, 55> orden{4,  1,  2,  7,  3,  37, 38, 5,  6,  10, 11, 9,  12, 8,
                                               18, 19, 28, 39, 33, 44, 25, 50, 51, 13, 15, 22, 42, 14,
                                               23, 30, 34, 26, 29, 35, 36, 45, 46, 16, 17, 20, 40, 24,
                                               27, 32, 41, 21, 31, 43, 53, 52, 48, 49, 54, 55, 47};
    return orden;
}

// Gives the start day by rule code, as an array indexed by the code. It first loads the rules,
// then marks the codes that have a chapter among the rows, and finally walks Orden_Evaluacion to
// chain them. Codes outside that order keep `inicio`.
std::array<double, 101> GeneracionPlan::Inicios_Reglas(const QList<ReglaPlanning> &reglas,
                                                       const QList<FilaPlanning> &filas,
                                                       const CriterioCapitulos &criterio, double inicio)
{
    std::array<double, 101> start, duracion{}, porcentaje;
    std::array<int, 101> predecesor{};
    std::array<bool, 101> presente{};
    start.fill(inicio);
    porcentaje.fill(100);
    // Entry 0 stands for the start of the works: it counts as present, with no duration. A code
    // without a rule has predecessor 0 and so starts at `inicio`.
    presente[0] = true;
    for (const ReglaPlanning &r : reglas) {
        if (!En_Tabla(r.codigo))
            continue;
        predecesor[r.codigo] = r.predecesor;
        porcentaje[r.codigo] = r.porcentaje;
    }
    for (const FilaPlanning &f : filas) {
        if (f.tipus != 2)
            continue;
        const int codigo = criterio.regla(f);
        if (!En_Tabla(codigo))
            continue;
        start[codigo] = inicio;
        // When several chapters share a code, the days of the last one are those its successors
        // wait for.
        duracion[codigo] = r2(f.dias);
        presente[codigo] = true;
    }
    for (int k : Orden_Evaluacion()) {
        const int p = predecesor[k];
        if (!En_Tabla(p))
            continue; // a predecessor outside the table: the chapter starts with the works
        if (presente[p]) {
            // The percentage says how much of the predecessor must be done first: with a
            // predecessor starting on day 100, lasting 10 days, and 50 percent, this chapter
            // starts on day 105.
            start[k] = r2(porcentaje[k] / 100.0 * duracion[p] + start[p]);
            continue;
        }
        // The nearest present ancestor; a chain that turns back on itself starts with the works.
        QSet<int> vistos{k, p};
        int q = predecesor[p];
        while (En_Tabla(q) && !presente[q] && !vistos.contains(q)) {
            vistos.insert(q);
            q = predecesor[q];
        }
        // The percentage plays no part here, as it refers to the absent predecessor: an ancestor
        // starting on day 100 and lasting 6 days gives 106.
        start[k] = En_Tabla(q) && presente[q] ? r2(duracion[q] + start[q]) : inicio;
    }
    return start;
}

// Makes one task per row, in row order, then three summary rows, and last stretches the chosen
// chapters. Rows must come as a tree in reading order, a chapter before its work units and a unit
// before its lines, because parents are taken from the last ones seen.
PlanCalculado GeneracionPlan::Calcular(const QList<FilaPlanning> &filas, const QList<ReglaPlanning> &reglas,
                                       const CriterioCapitulos &criterio, const ParametrosPlanning &p, int idPlan)
{
    PlanCalculado plan;
    const double s = std::floor(p.inicio);
    const bool automatica = p.tipo == TipoPlanificacion::Automatica;
    std::array<double, 101> inicios = Inicios_Reglas(reglas, filas, criterio, s);
    // Task ids run on from the plan key: plan 12 numbers its tasks 12001, 12002 and so on.
    // Plan_Con_Registros relies on this range.
    int siguiente = idPlan * 1000 + 1;
    int capitulo = 0, uobra = 0;
    // `c` is the start of the current chapter; `r` is the running day on which the next row below
    // it starts.
    double c = s, r = s;
    // Per stretched chapter: its task, its last work unit's and its last line's.
    struct Estirar {
        // Positions in plan.tareas, not ids; -1 means none. They stay valid while the list grows,
        // which references would not.
        int capitulo = -1, uobra = -1, linea = -1;
    };
    QList<Estirar> estirar;

    for (const FilaPlanning &f : filas) {
        TareaPlanning t;
        t.idTask = siguiente;
        t.descripcion = f.descripcion;
        t.duracion = r2(f.dias);
        t.codPartA = f.codPartA;
        t.codPartB = f.codPartB;
        t.codPartC = f.codPartC;
        t.numPartida = f.numPartida;
        t.unidad = f.unidad;
        t.numOp = r2(f.avgOp);
        t.numAy = r2(f.avgAy);
        t.numPe = r2(f.avgPe);
        t.horasOp = r2(f.horasOp);
        t.horasAy = r2(f.horasAy);
        t.horasPe = r2(f.horasPe);
        switch (f.tipus) {
        case 2: {
            // With sinReglaSoloAutomatica the criterion is not consulted outside the automatic
            // mode, so no chapter is reported there as lacking a rule.
            const int codigo = automatica || !criterio.sinReglaSoloAutomatica ? criterio.regla(f) : 0;
            if (codigo < 0) {
                // `c` is left as it was, so a chapter without a rule starts on the same day as the
                // chapter before it, or with the works if it is the first.
                plan.capitulosSinRegla << criterio.nombre(f);
            } else if (automatica) {
                c = En_Tabla(codigo) ? inicios[codigo] : s;
                // The next chapter with the same rule starts where this one ends: 4 days from day
                // 100 move the code's start to 104.
                if (criterio.encadenarMismaRegla && En_Tabla(codigo))
                    inicios[codigo] = r2(f.dias + c);
            } else {
                c = p.tipo == TipoPlanificacion::Lineal ? r : s;
            }
            t.inicio = r2(c);
            t.fin = r2(c + f.dias);
            // The rows below a chapter start counting from the chapter's own start, whichever mode
            // set it.
            r = c;
            break;
        }
        case 1:
            c = p.tipo == TipoPlanificacion::Manual ? s : r;
            r = c;
            t.inicio = r2(r);
            t.fin = r2(r + f.dias);
            break;
        default:
            t.inicio = r2(r);
            t.fin = r2(r + f.dias);
            break;
        }
        if (f.tipus == 3) {
            t.idParent = capitulo;
            t.nivel = 1;
        } else if (f.tipus == 5) {
            // Until a work unit appears `uobra` holds the chapter's id, so a line directly under a
            // chapter hangs from it.
            t.idParent = uobra;
            t.nivel = 2;
            t.idAbuelo = capitulo;
        }
        const int i = int(plan.tareas.size());
        plan.tareas << t;

        // The running day moves on with the rows of the level shown, not with the parents above
        // them, or the same days would count twice. In the linear mode at level 2, units of 3 and
        // 5 days in a chapter starting on day 100 run 100 to 103 and 103 to 108, and the next
        // chapter starts on 108.
        const bool avanza = (f.tipus == 2 && p.nivelVista == 1) || (f.tipus == 3 && p.nivelVista == 2) ||
                            f.tipus == 5 || (f.tipus == 1 && p.nivelVista == 0);
        if (f.tipus == 2)
            capitulo = uobra = t.idTask;
        else if (f.tipus == 3)
            uobra = t.idTask;
        if (avanza)
            r = r2(f.dias + r);
        // A negative group leaves the row unstretched. Later units and lines overwrite earlier
        // ones, so the last of the chapter remains.
        if (const int g = criterio.estirar ? criterio.estirar(f) : -1; g >= 0) {
            if (estirar.size() <= g)
                estirar.resize(g + 1);
            if (f.tipus == 2)
                estirar[g] = Estirar{i, -1, -1}; // a later chapter of the group brings its own rows
            else if (f.tipus == 3)
                estirar[g].uobra = i;
            else if (f.tipus == 5)
                estirar[g].linea = i;
        }
        ++siguiente;
    }

    double e = s;
    bool hay = false;
    for (const TareaPlanning &t : std::as_const(plan.tareas)) {
        // The first end is taken as it is and later ones compete with it. Without rows `e` stays
        // at the start and the works last 0 days.
        e = hay ? std::max(e, t.fin) : t.fin;
        hay = true;
    }
    const auto resumen = [&](const QString &texto, double duracion, double fin) {
        TareaPlanning t;
        t.idTask = siguiente++;
        t.descripcion = texto;
        t.inicio = s;
        t.duracion = duracion;
        t.fin = fin;
        t.nivel = -1;
        plan.tareas << t;
    };
    // As generated the summary rows are not rounded; the chart's roll-up rounds them later.
    // The span is taken without the noise of subtracting two large day numbers.
    const double obra = std::round((e - s) * 1e9) / 1e9;
    // Works from day 100 to day 120 last 20 days, so the minimum is 15 and ends on day 115. The
    // maximum does not come from the tasks but from the total days in the parameters.
    const double minima = obra * 0.75;
    resumen(tr("Duración mínima de la OBRA"), minima, s + minima);
    resumen(tr("Duración prevista de la OBRA"), obra, e);
    resumen(tr("Duración máxima de la OBRA"), p.totalDias, s + p.totalDias);

    // Those chapters run until the end of the works, and their last work unit and line end with them.
    for (const Estirar &x : std::as_const(estirar)) {
        // Group numbers may leave gaps, and those entries have no chapter to stretch.
        if (x.capitulo < 0)
            continue;
        TareaPlanning &cap = plan.tareas[x.capitulo];
        cap.fin = e;
        // The chapter keeps its start and gains duration, whereas its last unit and line keep
        // their duration and move: with the end on day 120, a chapter from 105 lasts 15 days and a
        // 4-day unit runs from 116.
        cap.duracion = r2(e - cap.inicio);
        for (int i : {x.uobra, x.linea}) {
            if (i < 0)
                continue;
            TareaPlanning &t = plan.tareas[i];
            t.fin = e;
            t.inicio = r2(e - t.duracion);
        }
    }
    return plan;
}

// Reads the whole dataset and puts its cursor back where it was. The position is restored before
// the controls are enabled again, so the walk does not show in them. A closed dataset gives an
// empty list.
QList<FilaPlanning> GeneracionPlan::Leer_Filas(db::Dataset &d)
{
    QList<FilaPlanning> filas;
    if (!d.isActive())
        return filas;
    d.disableControls();
    const db::Bookmark marca = d.bookmark();
    for (d.first(); !d.eof(); d.next()) {
        FilaPlanning f;
        f.tipus = d.field("Tipus").asInt();
        f.codbas = d.field("CODBAS").asString();
        f.codcap = d.field("CODCAP").asString();
        f.codobr = d.field("CODOBR").asString();
        f.codPartA = d.field("CodPartA").asInt();
        f.codPartB = d.field("CodPartB").asInt();
        f.codPartC = d.field("CodPartC").asInt();
        f.descripcion = d.field("ShortDesc").asString();
        f.numPartida = d.field("NumPartida").asString();
        f.unidad = d.field("UNIDAD").asString();
        f.dias = d.field("ReqDiesTML").asDouble();
        f.avgOp = d.field("AvgOP").asDouble();
        f.avgAy = d.field("AvgAY").asDouble();
        f.avgPe = d.field("AvgPE").asDouble();
        f.horasOp = d.field("HoresOP").asDouble();
        f.horasAy = d.field("HoresAY").asDouble();
        f.horasPe = d.field("HoresPE").asDouble();
        filas << f;
    }
    d.gotoBookmark(marca);
    d.enableControls();
    return filas;
}

// The project's plan with the highest key, which is the latest because Escribir hands out growing
// keys. MAX over no rows is NULL, which becomes nullopt.
std::optional<int> GeneracionPlan::Plan_Del_Proyecto(db::Connection &c, int idProyecto)
{
    db::SqlStatement s("SELECT MAX(IDPROJECT) FROM GANTT_PROYECTOS WHERE IDPROYECTO = :p");
    const QVariant v = c.scalar(s.bind(QStringLiteral("p"), idProyecto));
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toInt();
}

// Tells whether attendance or stock records already refer to the plan. Attendance is matched by
// plan key or by a task id in the plan's range, from 12001 for plan 12; stock notes go by project.
// Regenerating would give the tasks new ids and leave such references without a task.
bool GeneracionPlan::Plan_Con_Registros(db::Connection &c, int idPlan, int idProyecto)
{
    db::SqlStatement cards("SELECT COUNT(*) FROM BD_PRESENCIA WHERE PROYECTO = :plan OR REFTRABAJO BETWEEN :desde "
                           "AND :hasta");
    cards.bind(QStringLiteral("plan"), idPlan).bind(QStringLiteral("desde"), idPlan * 1000 + 1);
    cards.bind(QStringLiteral("hasta"), idPlan * 1000 + MaximoTareas);
    if (c.scalar(cards).toInt() > 0)
        return true;
    db::SqlStatement notas("SELECT COUNT(*) FROM BD_STOCKSCONS WHERE PROYECTO = :p");
    return c.scalar(notas.bind(QStringLiteral("p"), idProyecto)).toInt() > 0;
}

GeneracionPlan::Escritura GeneracionPlan::Escribir(db::Connection &c, qsizetype filas, const ParametrosPlanning &p,
                                                   const std::function<PlanCalculado(int idPlan)> &calcular)
{
    Escritura w;
    // The 3 are the summary rows that Calcular adds. The check comes before the lock and the
    // deletes, so a plan that is too large changes nothing.
    if (filas + 3 > MaximoTareas) {
        w.resultado = Resultado::DemasiadasTareas;
        return w;
    }
    // The project's plan rows stay locked until the new plan is written: a workstation showing
    // the plan keeps it.
    db::TableDataset bloqueo(c, QStringLiteral("GANTT_PROYECTOS"));
    if (!core::BloquearRegistros(bloqueo, QStringLiteral("IDPROYECTO"), p.idProyecto)) {
        w.resultado = Resultado::EnUso;
        return w;
    }
    const double s = std::floor(p.inicio);
    // Deletes and inserts share this transaction. `bloqueo` is declared before it and is therefore
    // destroyed after it.
    db::Transaction t(c);
    // The key is taken before the old plan goes, so that a regenerated plan never takes the old
    // one's keys.
    const int primero = c.scalar(db::SqlStatement("SELECT MAX(IDPROJECT) FROM GANTT_PROYECTOS")).toInt() + 1;
    // Tasks go first, as the subquery finds them through the plan rows deleted next.
    db::SqlStatement tareas("DELETE FROM GANTT_TAREAS WHERE TaidProject IN (SELECT IDPROJECT FROM GANTT_PROYECTOS "
                            "WHERE IDPROYECTO = :p)");
    c.execute(tareas.bind(QStringLiteral("p"), p.idProyecto));
    db::SqlStatement planes("DELETE FROM GANTT_PROYECTOS WHERE IDPROYECTO = :p");
    c.execute(planes.bind(QStringLiteral("p"), p.idProyecto));

    // The key: the largest of the table plus 1, again when another workstation takes it meanwhile.
    const int idPlan = db::retryOnUniqueViolation(c, 25, [&] {
        // If the deleted plan had the highest key, 40, the table may now give 39 + 1 = 40 again;
        // `primero`, read earlier, keeps it at 41.
        const int id = std::max(
            primero, c.scalar(db::SqlStatement("SELECT MAX(IDPROJECT) FROM GANTT_PROYECTOS")).toInt() + 1);
        db::SqlStatement plan("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, PRDESCRIPTION, DESCGANTT, "
                              "prstart, prstop, ELIMINADO) VALUES (:id, :proyecto, 1, :des, :des, :inicio, :fin, FALSE)");
        plan.bind(QStringLiteral("id"), id).bind(QStringLiteral("proyecto"), p.idProyecto);
        plan.bind(QStringLiteral("des"), p.descripcion.left(50));
        plan.bind(QStringLiteral("inicio"), gantt::dateTimeOfDay(s));
        // The stored end is the start plus the whole days of the total, not the end of the last
        // task: 30.6 days give 30.
        plan.bind(QStringLiteral("fin"), gantt::dateTimeOfDay(s + std::trunc(p.totalDias)));
        c.execute(plan);
        return id;
    });

    const PlanCalculado calculado = calcular(idPlan);
    db::BatchInsert insertar(c, QStringLiteral("GANTT_TAREAS"), kColumnasTarea);
    // Values are matched to kColumnasTarea by position, so both must change together. A task
    // without a parent has idParent 0, which is written as NULL; idAbuelo is written as it is.
    for (const TareaPlanning &x : calculado.tareas)
        insertar.add({x.idTask, x.idParent ? QVariant(x.idParent) : QVariant(QMetaType(QMetaType::Int)), idPlan,
                      x.descripcion.left(100), gantt::dateTimeOfDay(x.inicio), gantt::dateTimeOfDay(x.fin),
                      x.duracion, 7, 2, 10, false, x.codPartA, x.codPartB, x.codPartC, x.numPartida, x.numOp, x.numAy,
                      x.numPe, x.horasOp, x.horasAy, x.horasPe, x.nivel, x.idAbuelo, false, 0, 0, 0, 0, 0, 0,
                      x.unidad});
    insertar.flush();
    c.refreshStatistics({QStringLiteral("GANTT_TAREAS")});
    t.commit();
    w.idPlan = idPlan;
    w.capitulosSinRegla = calculado.capitulosSinRegla;
    return w;
}

void GeneracionPlan::Fijar_Mostrar_Plan(MostrarPlan mostrar)
{
    mostrarPlan() = std::move(mostrar);
}

// Shows the stored plan or generates a new one. Every early return before the writing step leaves
// the stored plan as it was.
void GeneracionPlan::Generar_Y_Mostrar(QWidget *parent, db::Connection &c, const Accion &a)
{
    if (!a.calculada) {
        core::MostrarMensajeInfo(tr("Debe indicar un nº de obreros o un nº de días y calcular la planificación") +
                                 QLatin1Char('\n') +
                                 tr("antes de visualizar el gráfico de las tareas a realizar. "));
        return;
    }
    // The end is the start plus the total days in seconds: 1.5 days are 129600 seconds.
    const auto mostrar = [&](const QDateTime &inicio) {
        if (const MostrarPlan &m = mostrarPlan())
            m(parent, a.idProyecto, a.descripcion, inicio,
              inicio.addSecs(qint64(std::llround(a.totalDias * 86400.0))));
    };
    if (const std::optional<int> plan = Plan_Del_Proyecto(c, a.idProyecto)) {
        // A plan with records is shown without asking, since it must not be replaced; otherwise
        // the user decides, and answering no shows the stored plan too.
        if (Plan_Con_Registros(c, *plan, a.idProyecto)
            || !core::PreguntarSiNo(tr("Ya existe un diagrama de gantt de este proyecto. Quiere generarlo de nuevo? "))) {
            db::SqlStatement s("SELECT PRSTART FROM GANTT_PROYECTOS WHERE IDPROYECTO = :1 ORDER BY IDPROJECT DESC");
            mostrar(db::values::toDateTime(c.scalar(s.bind(QStringLiteral("1"), a.idProyecto))));
            return;
        }
    }
    // The old plan goes only once the new one is chosen.
    ParametrosPlanning p;
    p.idProyecto = a.idProyecto;
    p.descripcion = a.descripcion;
    p.totalDias = a.totalDias;
    p.nivelVista = a.nivelVista;
    // The user's choice completes the parameters; cancelling ends here, before anything is read or
    // deleted.
    if (!a.elegir(p))
        return;

    Escritura w;
    QList<FilaPlanning> filas;
    {
        // The enclosing block ends the progress display before the result messages and the chart
        // appear.
        core::ProgresoEnCurso progreso(1, 10, tr("Generando diagrama de Gantt..."), 4);
        filas = a.filas();
        if (filas.size() + 3 > MaximoTareas) {
            core::MostrarMensajeAviso(Texto_Demasiadas_Tareas(int(filas.size()) + 3));
            return;
        }
        try {
            w = a.escribir(c, filas, p);
        } catch (const std::exception &e) {
            core::MostrarMensajeError(tr("No se ha podido generar el planning; el planning anterior se conserva.") +
                                      QLatin1Char('\n') + QString::fromUtf8(e.what()));
            return;
        }
    }
    switch (w.resultado) {
    case Resultado::EnUso:
        core::MostrarMensajeAviso(Texto_En_Uso());
        return;
    case Resultado::DemasiadasTareas:
        core::MostrarMensajeAviso(Texto_Demasiadas_Tareas(int(filas.size()) + 3));
        return;
    case Resultado::Escrito:
        break;
    }
    // The plan is already written at this point: a chapter without a rule is a notice, not a
    // failure.
    for (const QString &capitulo : std::as_const(w.capitulosSinRegla))
        core::MostrarMensajeInfo(Texto_Capitulo_Sin_Regla(capitulo));
    mostrar(gantt::dateTimeOfDay(p.inicio));
}

// `tareas` already includes the three summary rows, so 1200 grid rows are reported as 1203.
QString GeneracionPlan::Texto_Demasiadas_Tareas(int tareas)
{
    return tr("El planning necesitaría %1 tareas y un planning admite como máximo %2. Muestre un nivel con menos "
              "filas (capítulos o unidades de obra) y genérelo de nuevo.")
        .arg(tareas)
        .arg(MaximoTareas);
}

QString GeneracionPlan::Texto_Capitulo_Sin_Regla(const QString &capitulo)
{
    return tr("Este capítulo no está contemplado. ") + capitulo;
}

QString GeneracionPlan::Texto_En_Uso()
{
    return core::slKuvo("IDS_93");
}

} // namespace kuvo::planning
