/*
 * Prepares the plan and the two workers against which the attendance tests write their cards, and
 * reads back what a save leaves in the database. A test stores or changes cards, then compares a
 * task's fechas() with the Fechas it expects and counts the rows with fichas(). Both query again
 * on every call, so nothing has to be refreshed between steps.
 */
#pragma once

#include "platform/db/datasetvalues.h"
#include "platform/db/sqlstatement.h"

#include "planganttfixture.h"
#include "presenciafixture.h"

#include <QDate>
#include <QSqlQuery>

namespace kuvo::test {

// The three-level plan of the chart tests (chart 7: chapter 7001, work unit 7002, operations
// 7003 and 7004; chapter 7005 with 7006 and 7007; summary rows 7008 to 7010) and two workers.
struct PresenciaTest : PlanGanttTest {
    void SetUp() override
    {
        PlanGanttTest::SetUp();
        // A failed ASSERT in the base only leaves that function, so it has to be looked for here.
        if (HasFatalFailure())
            return;
        escribirObrero(db(), {.nreg = 1, .categoria = "OPERARIO", .nombre = "Ana Operaria", .normal = 10.125,
                              .nocturna = 12, .extLab = 15, .extFes = 20, .nif = "11111111H"});
        escribirObrero(db(), {.nreg = 2, .categoria = "PEON", .nombre = "Blas Peón", .normal = 8, .nocturna = 9,
                              .extLab = 11, .extFes = 13});
    }

    struct Fechas {
        QDate inicio, fin;
        double duracion = 0;
        double ausencias = 0;
        bool operator==(const Fechas &) const = default;
    };
    Fechas fechas(qint64 tarea)
    {
        db::SqlStatement s("SELECT taActualStart, taActualStop, DuracionTarea, IncidenciaABS FROM GANTT_TAREAS "
                           "WHERE IdTask = :1");
        QSqlQuery q = db().exec(s.bind("1", tarea));
        Fechas f;
        // Without a row the defaults remain, equal to those of a task without dates.
        if (q.next()) {
            f.inicio = db::values::toDateTime(q.value(0)).date();
            f.fin = db::values::toDateTime(q.value(1)).date();
            f.duracion = db::values::toDouble(q.value(2));
            f.ausencias = db::values::toDouble(q.value(3));
        }
        return f;
    }
    int fichas() { return db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PRESENCIA")).toInt(); }
};

// Lets gtest print both values when a comparison fails.
inline std::ostream &operator<<(std::ostream &o, const PresenciaTest::Fechas &f)
{
    return o << f.inicio.toString(Qt::ISODate).toStdString() << ".." << f.fin.toString(Qt::ISODate).toStdString()
             << " " << f.duracion << "d " << f.ausencias << "h";
}

} // namespace kuvo::test
