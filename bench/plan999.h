/*
 * Creates a database with the two plan tables and fills them, all in the constructor, so a
 * constructed object is ready to query through its connection. Tasks are written depth first, each
 * parent before its children, because a child needs the id its parent was given. Ids follow that
 * order, and editada() relies on it.
 */
#pragma once

// The 999-task plan the chart and attendance benchmarks work on.
#include "benchdb.h"

#include "planning/schema/planningschema.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"
#include "platform/gantt/timescale.h"

#include <QDate>

namespace kuvo::bench {

// A plan of 999 tasks: 37 chapters of 3 work units of 8 operations, and the summary rows.
struct Plan999 {
    // Declared before the connection, so it is built first and destroyed last, after the
    // connection that uses it.
    bench::BenchDatabase database;
    db::Connection c;
    static constexpr int kPlan = 4;
    double d0 = gantt::dayNumber(QDate(2027, 1, 1));

    Plan999()
    {
        // A program that registered every schema already has the plan's tables.
        if (!db::SchemaRegistry::instance().table(QStringLiteral("GANTT_TAREAS")))
            planning::registerSchema(db::SchemaRegistry::instance());
        c.open(database.settings());
        for (const char *t : {"GANTT_PROYECTOS", "GANTT_TAREAS"})
            db::schema::createTable(c, *db::SchemaRegistry::instance().table(QString::fromLatin1(t)));
        db::Transaction tx(c);
        c.execute(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, prstart, prstop, ELIMINADO) "
                                   "VALUES (:1, 1, 1, :2, :3, FALSE)")
                      .bind("1", kPlan)
                      .bind("2", gantt::dateTimeOfDay(d0))
                      .bind("3", gantt::dateTimeOfDay(d0 + 400)));
        db::SqlStatement ins("INSERT INTO GANTT_TAREAS (IdTask, TaidParent, TaidProject, TaDescription, TaStart, TaStop, TaWork, "
                             "HorasConOp, HorasConAy, HorasConPe, NivelTarea, IdAbuelo, TaIdConstraint) "
                             "VALUES (:1, :2, :3, :4, :5, :6, :7, 8, 4, 2, :8, :9, 7)");
        int n = 0;
        // Writes one task and returns its id for use by its children. Parent 0 is stored as NULL,
        // but a grandparent of 0 stays 0. The statement is reused, so every placeholder is bound
        // again on each call.
        auto tarea = [&](qint64 padre, double inicio, double dias, int nivel, qint64 abuelo) {
            const qint64 id = kPlan * 1000 + ++n;
            ins.bind("1", id)
                .bind("2", padre ? QVariant(padre) : QVariant())
                .bind("3", kPlan)
                .bind("4", QStringLiteral("Tarea %1").arg(n))
                .bind("5", gantt::dateTimeOfDay(inicio))
                .bind("6", gantt::dateTimeOfDay(inicio + dias))
                .bind("7", dias)
                .bind("8", nivel)
                .bind("9", abuelo);
            c.execute(ins);
            return id;
        };
        // Each chapter takes 1 + 3 * (1 + 8) = 28 rows; the 111 work units and 888 operations make
        // the 999. Chapters start every 10 days and last 24, so they overlap, and the last ends on
        // day 384, inside the plan's 400.
        for (int k = 0; k < 37; ++k) {
            const double ci = d0 + k * 10;
            const qint64 cap = tarea(0, ci, 24, 0, 0);
            for (int u = 0; u < 3; ++u) {
                const qint64 uo = tarea(cap, ci + u * 8, 8, 1, 0);
                for (int o = 0; o < 8; ++o)
                    tarea(uo, ci + u * 8 + o, 1, 2, cap);
            }
        }
        tarea(0, d0, 300, -1, 0);
        tarea(0, d0, 380, -1, 0);
        tarea(0, d0, 400, -1, 0);
        tx.commit();
    }
    // Task 500 in writing order: the fourth operation of the third work unit in the eighteenth
    // chapter, as 17 * 28 = 476 rows come before that chapter. Changing the loops or their order
    // moves it.
    static qint64 editada() { return kPlan * 1000 + 500; }
};

} // namespace kuvo::bench
