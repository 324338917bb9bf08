#pragma once

// What the plan benchmarks compare the generation with: the least its write needs.

#include "pair.h"

#include "planning/generacion/generacionplan.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/gantt/timescale.h"

#include <QSqlQuery>

#include <cmath>

namespace kuvo::bench {

// In one transaction, project p's old plan deleted, then the plan row and the tasks written with
// bare prepared INSERTs of the same values.
inline void escribirPlanDesnudo(db::Connection &c, int id, const planning::ParametrosPlanning &p,
                                const QList<planning::TareaPlanning> &tareas)
{
    db::Transaction t(c);
    QSqlQuery borrar(c.database());
    borrar.prepare(QStringLiteral("DELETE FROM GANTT_TAREAS WHERE TaidProject IN (SELECT IDPROJECT FROM "
                                  "GANTT_PROYECTOS WHERE IDPROYECTO = ?)"));
    borrar.addBindValue(p.idProyecto);
    borrar.exec();
    borrar.prepare(QStringLiteral("DELETE FROM GANTT_PROYECTOS WHERE IDPROYECTO = ?"));
    borrar.addBindValue(p.idProyecto);
    borrar.exec();
    QSqlQuery g(c.database());
    g.prepare(QStringLiteral("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, PRDESCRIPTION, "
                             "DESCGANTT, prstart, prstop, ELIMINADO) VALUES (?, ?, 1, ?, ?, ?, ?, FALSE)"));
    g.addBindValue(id);
    g.addBindValue(p.idProyecto);
    g.addBindValue(p.descripcion);
    g.addBindValue(p.descripcion);
    g.addBindValue(c.toBindValue(gantt::dateTimeOfDay(std::floor(p.inicio))));
    g.addBindValue(c.toBindValue(gantt::dateTimeOfDay(std::floor(p.inicio) + std::trunc(p.totalDias))));
    g.exec();
    QSqlQuery i(c.database());
    i.prepare(QStringLiteral(
        "INSERT INTO GANTT_TAREAS (IdTask, TaidParent, TaidProject, TaDescription, TaStart, TaStop, TaWork, "
        "TaIdConstraint, TaIdPriority, TaIdStatus, TaLocked, CodPartA, CodPartB, CodPartC, NumPartida, "
        "NumOp, NumAy, NumPe, HorasConOp, HorasConAy, HorasConPe, NivelTarea, IdAbuelo, FlagFinalizada, "
        "IncidenciaABS, IncidenciaPFM, IncidenciaCUT, IncidenciaEAT, IncidenciaFSE, IncidenciaPIT, UNIDAD) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 7, 2, 10, FALSE, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, FALSE, 0, 0, 0, "
        "0, 0, 0, ?)"));
    for (const planning::TareaPlanning &x : tareas) {
        i.addBindValue(x.idTask);
        i.addBindValue(x.idParent ? QVariant(x.idParent) : QVariant(QMetaType(QMetaType::Int)));
        i.addBindValue(id);
        i.addBindValue(x.descripcion);
        i.addBindValue(c.toBindValue(gantt::dateTimeOfDay(x.inicio)));
        i.addBindValue(c.toBindValue(gantt::dateTimeOfDay(x.fin)));
        i.addBindValue(x.duracion);
        for (const QVariant &v : {QVariant(x.codPartA), QVariant(x.codPartB), QVariant(x.codPartC),
                                  QVariant(x.numPartida), QVariant(x.numOp), QVariant(x.numAy), QVariant(x.numPe),
                                  QVariant(x.horasOp), QVariant(x.horasAy), QVariant(x.horasPe), QVariant(x.nivel),
                                  QVariant(x.idAbuelo), QVariant(x.unidad)})
            i.addBindValue(v);
        i.exec();
    }
    t.commit();
}

// The tasks of the project's plan, counted and their days summed in hundredths.
inline Outcome planEscrito(db::Connection &c, int idProyecto)
{
    db::SqlStatement s("SELECT COUNT(*), SUM(TaWork * 100) FROM GANTT_TAREAS WHERE TaidProject IN "
                       "(SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = :p)");
    QSqlQuery q = c.exec(s.bind(QStringLiteral("p"), idProyecto));
    q.next();
    Outcome o;
    return o.add("tasks", q.value(0).toLongLong()).add("work", std::llround(q.value(1).toDouble()));
}

} // namespace kuvo::bench
