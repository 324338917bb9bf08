/*
 * Recomputes the actual dates that the plan stores for tasks from the cards in bd_presencia.
 * Actualizar_Fechas_Reales finds the chart's depth, follows the task up to its parent and
 * grandparent, and for those in the chart runs one aggregate query, built by condicion, read by
 * leerRango and written by escribirFechas. The chart's summary row, its highest task id, comes
 * last, from the cards of the whole project. The ranges come from the cards and not from the dates
 * of lower tasks, so the order in which tasks are written doesn't affect them.
 */
#include "followup/presencia/fechasreales.h"

#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"
#include "platform/gantt/timescale.h"

#include <QDate>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace kuvo::followup {
namespace {

// leerRango reads these columns by position: first day, last day, absence hours. With no cards the
// aggregates still give one row, of nulls.
constexpr const char *kRango = "select min(p.fecha) as FechaMinima, max(p.fecha) as FechaMaxima, "
                               "sum(p.horas_falta) as TotalAbs from bd_presencia p ";

// Which cards a task collects: its own where it is of the chart's lowest level, else those of
// the tasks below it, as deep as the chart goes.
QString condicion(int profundidad, int nivel)
{
    // In a chart of depth 2, a level 2 task takes its own cards, level 1 those of its children,
    // and level 0 its own, its children's and its grandchildren's.
    if (profundidad == 1 && nivel == 0)
        return QStringLiteral("where p.reftrabajo in (select idtask from gantt_tareas where taidparent = :1) ");
    if (profundidad == 2 && nivel == 1)
        return QStringLiteral("where p.reftrabajo in (select idtask from gantt_tareas where taidparent = :1) ");
    if (profundidad == 2 && nivel == 0)
        return QStringLiteral("where (p.reftrabajo = :1) or "
                              "(p.reftrabajo in (select idtask from gantt_tareas where taidparent = :2)) or "
                              "(p.reftrabajo in (select idtask from gantt_tareas where taidparent in "
                              " (select idtask from gantt_tareas where taidparent = :3)))");
    return QStringLiteral("where p.reftrabajo = :1");
}

// The plan's own form of a day: its start.
QVariant inicioDia(const QDate &d)
{
    return gantt::dateTimeOfDay(gantt::dayNumber(d));
}

int padreDe(db::Connection &c, int tarea)
{
    // Task 0 means none, so a chain that ends early stays at 0 without a query.
    if (tarea == 0)
        return 0;
    db::SqlStatement s(QStringLiteral("SELECT TaidParent FROM GANTT_TAREAS WHERE IdTask = :1"));
    return db::values::toInt(c.scalar(s.bind(QStringLiteral("1"), tarea)));
}

// The dates are invalid by default, so an empty Rango passed to escribirFechas clears a task.
struct Rango {
    QDate desde, hasta;
    double ausencias = 0;
    bool hay() const { return desde.isValid() && hasta.isValid(); }
};

// The task's actual dates from its cards' range; the absence hours only where asked.
void escribirFechas(db::Connection &c, int id, const Rango &r, bool conAusencias)
{
    if (!r.hay()) {
        db::SqlStatement u(QStringLiteral("UPDATE GANTT_TAREAS SET taActualStart = NULL, taActualStop = NULL, "
                                          "DuracionTarea = 0 WHERE IDTASK = :1"));
        c.execute(u.bind(QStringLiteral("1"), id));
        return;
    }
    // The stop is the start of the day after the last card: cards from 3 to 5 March give a stop of
    // 6 March and a duration of 3, and a single day counts 1.
    const QDate fin = r.hasta.addDays(1);
    db::SqlStatement u(conAusencias ? QStringLiteral("UPDATE GANTT_TAREAS SET taActualStart = :1, taActualStop = :2, "
                                                     "DuracionTarea = :3, IncidenciaABS = :4 WHERE IDTASK = :5")
                                    : QStringLiteral("UPDATE GANTT_TAREAS SET taActualStart = :1, taActualStop = :2, "
                                                     "DuracionTarea = :3 WHERE IDTASK = :5"));
    u.bind(QStringLiteral("1"), inicioDia(r.desde))
        .bind(QStringLiteral("2"), inicioDia(fin))
        .bind(QStringLiteral("3"), core::RedondearValor(double(r.desde.daysTo(fin)), 100))
        .bind(QStringLiteral("5"), id);
    // The statement without absences has no :4, hence bindIfPresent; the id keeps :5 in both.
    u.bindIfPresent(QStringLiteral("4"), core::RedondearValor(r.ausencias, 100));
    c.execute(u);
}

Rango leerRango(QSqlQuery q)
{
    Rango r;
    if (q.next()) {
        r.desde = db::values::toDate(q.value(0));
        r.hasta = db::values::toDate(q.value(1));
        r.ausencias = db::values::toDouble(q.value(2));
    }
    return r;
}

} // namespace

void Actualizar_Fechas_Reales(db::Connection &c, int chart, int tarea)
{
    db::Transaction t(c);
    db::SqlStatement ultima(QStringLiteral("SELECT MAX(idTask) FROM GANTT_TAREAS WHERE taIdProject = :1"));
    const int resumen = db::values::toInt(c.scalar(ultima.bind(QStringLiteral("1"), chart)));
    db::SqlStatement hondo(QStringLiteral("select max(NivelTarea) from gantt_tareas where taidproject = :1"));
    const int profundidad = db::values::toInt(c.scalar(hondo.bind(QStringLiteral("1"), chart)));

    const int padre = padreDe(c, tarea);
    const int abuelo = padreDe(c, padre);
    db::SqlStatement cadena(QStringLiteral("select IdTask, NivelTarea from gantt_tareas where (taidproject = :1) and "
                                           "((idTask = :2) or (idTask = :3) or (idTask = :4)) order by idTask desc"));
    cadena.bind(QStringLiteral("1"), chart).bind(QStringLiteral("2"), tarea).bind(QStringLiteral("3"), padre)
        .bind(QStringLiteral("4"), abuelo);
    std::vector<std::pair<int, int>> tareas;
    if (tarea != 0) {
        QSqlQuery q = c.exec(cadena);
        while (q.next())
            tareas.emplace_back(db::values::toInt(q.value(0)), db::values::toInt(q.value(1)));
    }
    for (const auto &[id, nivel] : tareas) {
        // Cleared first: a task whose cards are gone keeps no dates, but its absence hours.
        escribirFechas(c, id, Rango{}, false);
        db::SqlStatement s(QLatin1String(kRango) + condicion(profundidad, nivel));
        // condicion uses one mark or three, and each stands for the same task id.
        for (const char *p : {"1", "2", "3"})
            s.bindIfPresent(QLatin1String(p), id);
        const Rango r = leerRango(c.exec(s));
        if (r.hay())
            escribirFechas(c, id, r, true);
    }
    if (resumen != 0) {
        // A card's project number is the chart id here. The constant 0 fills leerRango's third
        // column and is not stored, as absences are off for this row.
        db::SqlStatement s(QStringLiteral("select min(p.fecha) as FechaMinima, max(p.fecha) as FechaMaxima, 0 "
                                          "from bd_presencia p where p.proyecto = :1"));
        escribirFechas(c, resumen, leerRango(c.exec(s.bind(QStringLiteral("1"), chart))), false);
    }
    t.commit();
}

} // namespace kuvo::followup
