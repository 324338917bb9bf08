/*
 * Replaces a project's plan with plain SQL and reads a stored plan back as comparable totals.
 * escribirPlanDesnudo takes tasks already worked out and only stores them, so its time holds no
 * planning. planEscrito looks the plan up by project, not by plan id, and reduces it to integer
 * sums, so plans written under different ids or in another row order can still compare equal.
 */
#pragma once

// What the plan benchmarks compare the generation with: the least its write needs.

#include "insercionmultiple.h"
#include "pair.h"

#include "planning/generacion/generacionplan.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/gantt/timescale.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace kuvo::bench {

// In one transaction, project p's old plan deleted, then the plan row and the tasks written with
// bare prepared INSERTs of the same values, the tasks many rows a statement.
inline void escribirPlanDesnudo(db::Connection &c, int id, const planning::ParametrosPlanning &p,
                                const QList<planning::TareaPlanning> &tareas)
{
    // A failed statement becomes an exception, which leaves the function before the commit;
    // alternate() reports it as a failed side.
    const auto ejecutar = [](QSqlQuery &q) {
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    };
    db::Transaction t(c);
    QSqlQuery borrar(c.database());
    // Tasks go first: they are found through the project's rows in GANTT_PROYECTOS, so deleting
    // those earlier would leave the old tasks behind.
    borrar.prepare(QStringLiteral("DELETE FROM GANTT_TAREAS WHERE TaidProject IN (SELECT IDPROJECT FROM "
                                  "GANTT_PROYECTOS WHERE IDPROYECTO = ?)"));
    borrar.addBindValue(p.idProyecto);
    ejecutar(borrar);
    borrar.prepare(QStringLiteral("DELETE FROM GANTT_PROYECTOS WHERE IDPROYECTO = ?"));
    borrar.addBindValue(p.idProyecto);
    ejecutar(borrar);
    QSqlQuery g(c.database());
    g.prepare(QStringLiteral("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, PRDESCRIPTION, "
                             "DESCGANTT, prstart, prstop, ELIMINADO) VALUES (?, ?, 1, ?, ?, ?, ?, FALSE)"));
    g.addBindValue(id);
    g.addBindValue(p.idProyecto);
    g.addBindValue(p.descripcion);
    g.addBindValue(p.descripcion);
    // The plan row holds whole days: a start of 46000.4 with 12.9 days is stored as 46000 to
    // 46012. The tasks below keep their fractions.
    g.addBindValue(c.toBindValue(gantt::dateTimeOfDay(std::floor(p.inicio))));
    g.addBindValue(c.toBindValue(gantt::dateTimeOfDay(std::floor(p.inicio) + std::trunc(p.totalDias))));
    ejecutar(g);
    // With 31 columns the limit of 64 rows a statement applies, as 30000 / 31 = 967 is above it. A
    // list of 999 tasks goes out as 15 full statements and a last one of 39 rows.
    InsercionMultiple i(c.database(), QStringLiteral("GANTT_TAREAS"),
                        {"IdTask", "TaidParent", "TaidProject", "TaDescription", "TaStart", "TaStop", "TaWork",
                         "TaIdConstraint", "TaIdPriority", "TaIdStatus", "TaLocked", "CodPartA", "CodPartB", "CodPartC",
                         "NumPartida", "NumOp", "NumAy", "NumPe", "HorasConOp", "HorasConAy", "HorasConPe", "NivelTarea",
                         "IdAbuelo", "FlagFinalizada", "IncidenciaABS", "IncidenciaPFM", "IncidenciaCUT",
                         "IncidenciaEAT", "IncidenciaFSE", "IncidenciaPIT", "UNIDAD"});
    const QVariant no = c.toBindValue(false), cero = 0;
    // The values must follow the column list above in order and number: add() counts values, not
    // rows, so one too many or too few would shift all that follow. A task without a parent gets a
    // typed NULL.
    for (const planning::TareaPlanning &x : tareas)
        i.add({x.idTask, x.idParent ? QVariant(x.idParent) : QVariant(QMetaType(QMetaType::Int)), id, x.descripcion,
               c.toBindValue(gantt::dateTimeOfDay(x.inicio)), c.toBindValue(gantt::dateTimeOfDay(x.fin)), x.duracion, 7, 2,
               10, no, x.codPartA, x.codPartB, x.codPartC, x.numPartida, x.numOp, x.numAy, x.numPe, x.horasOp, x.horasAy,
               x.horasPe, x.nivel, x.idAbuelo, no, cero, cero, cero, cero, cero, cero, x.unidad});
    // Writes the rows short of a full statement; without it before the commit they would be
    // missing from the plan.
    i.flush();
    t.commit();
}

// The tasks of the project's plan: their count, and sums of their days and hours in hundredths,
// their places in the budget, levels, their parents' places and levels (not their ids, which
// each write numbers anew), crews, starts and stops in minutes and texts.
inline Outcome planEscrito(db::Connection &c, int idProyecto)
{
    // The left join keeps top-level tasks, whose parent columns then count as 0. A place packs
    // three codes into one number, 2, 3 and 4 giving 2003004, and the cast to BIGINT keeps large
    // first codes from overflowing 32 bits. The parent's level is added to its place, so a unit 2,
    // 3, 0 at level 1 gives 2003001.
    db::SqlStatement s("SELECT t.TaWork, COALESCE(t.HorasConOp, 0) + COALESCE(t.HorasConAy, 0) + "
                       "COALESCE(t.HorasConPe, 0), CAST(COALESCE(t.CodPartA, 0) AS BIGINT) * 1000000 + "
                       "COALESCE(t.CodPartB, 0) * 1000 + "
                       "COALESCE(t.CodPartC, 0), t.NivelTarea, CAST(COALESCE(p.CodPartA, 0) AS BIGINT) * 1000000 + "
                       "COALESCE(p.CodPartB, 0) * 1000 + COALESCE(p.CodPartC, 0) + COALESCE(p.NivelTarea, 0), "
                       "COALESCE(t.NumOp, 0) + COALESCE(t.NumAy, 0) + COALESCE(t.NumPe, 0), t.TaStart, t.TaStop, "
                       "t.TaDescription FROM GANTT_TAREAS t LEFT JOIN GANTT_TAREAS p ON p.TaidProject = t.TaidProject "
                       "AND p.IdTask = t.TaidParent WHERE t.TaidProject IN "
                       "(SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = :p)");
    QSqlQuery q = c.exec(s.bind(QStringLiteral("p"), idProyecto));
    std::int64_t tareas = 0, dias = 0, horas = 0, lugares = 0, niveles = 0, padres = 0, cuadrillas = 0, inicios = 0,
                 fines = 0, textos = 0;
    while (q.next()) {
        ++tareas;
        // Rounding each row to hundredths before adding makes the sum independent of row order,
        // which the query leaves open: 1.25 days count as 125.
        dias += std::llround(q.value(0).toDouble() * 100);
        horas += std::llround(q.value(1).toDouble() * 100);
        lugares += q.value(2).toLongLong();
        niveles += q.value(3).toInt();
        padres += q.value(4).toLongLong();
        cuadrillas += std::llround(q.value(5).toDouble() * 100);
        // Whole minutes only: the integer division drops the seconds, so times within the same
        // minute count as equal.
        inicios += q.value(6).toDateTime().toSecsSinceEpoch() / 60;
        fines += q.value(7).toDateTime().toSecsSinceEpoch() / 60;
        textos += huellaTexto(q.value(8).toString());
    }
    Outcome o;
    // Outcomes compare name by name in this order. With no tasks found the sums are all 0, yet the
    // outcome is not empty().
    o.add("tasks", tareas).add("work", dias).add("hours", horas).add("places", lugares).add("levels", niveles);
    return o.add("parents", padres).add("crews", cuadrillas).add("starts", inicios).add("stops", fines).add("texts", textos);
}

} // namespace kuvo::bench
