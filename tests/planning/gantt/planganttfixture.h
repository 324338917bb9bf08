#pragma once

#include "planning/gantt/plangantt.h"
#include "platform/db/connection.h"
#include "platform/db/sqlstatement.h"
#include "platform/gantt/timescale.h"

#include "proyectofixture.h"

#include <QSqlQuery>

namespace kuvo::test {

// A project with a plan in three levels: two chapters, a work unit each, three operations,
// and the three summary rows. Plan 7 of project 3; days from 1/3/2027.
struct PlanGanttTest : ProyectoTest {
    static constexpr int kProyecto = 3;
    static constexpr int kPlan = 7;
    const double d0 = gantt::dayNumber(QDate(2027, 3, 1));

    void SetUp() override
    {
        ProyectoTest::SetUp();
        if (HasFatalFailure())
            return;
        db::SqlStatement p("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, ZHPR_OP, ModoNumeraPartida, TipusPresupto, "
                           "ELIMINADO) VALUES (:1, :2, :3, :4, 2, 1, FALSE)");
        p.bind("1", kProyecto).bind("2", "P-03").bind("3", "Nave industrial").bind("4", 1825.0);
        db().execute(p);
        db::SqlStatement g("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, PRDESCRIPTION, DESCGANTT, prstart, "
                           "prstop, ELIMINADO) VALUES (:1, :2, 1, :3, :3, :4, :5, FALSE)");
        g.bind("1", kPlan).bind("2", kProyecto).bind("3", "Nave industrial").bind("4", dia(0)).bind("5", dia(10));
        db().execute(g);
        // id, parent, text, start, work, level, grandparent, hours
        tarea(1, 0, "Movimiento de tierras", 0, 6, 0, 0, 0);
        tarea(2, 1, "Excavación", 0, 6, 1, 0, 0);
        tarea(3, 2, "Excavación a máquina", 0, 4, 2, 1, 8);
        tarea(4, 2, "Carga de tierras", 4, 2, 2, 1, 4);
        tarea(5, 0, "Cimentación", 6, 3, 0, 0, 0);
        tarea(6, 5, "Zapatas", 6, 3, 1, 0, 0);
        tarea(7, 6, "Hormigón en zapatas", 6, 3, 2, 5, 6);
        tarea(8, 0, "min", 0, 6.75, -1, 0, 0);
        tarea(9, 0, "prev", 0, 9, -1, 0, 0);
        tarea(10, 0, "max", 0, 9, -1, 0, 0);
    }

    QDateTime dia(double n) const { return gantt::dateTimeOfDay(d0 + n); }
    static qint64 id(int n) { return kPlan * 1000 + n; }

    void tarea(int n, int padre, const char *texto, double inicio, double trabajo, int nivel, int abuelo, double horas)
    {
        db::SqlStatement s("INSERT INTO GANTT_TAREAS (IdTask, TaidParent, TaidProject, TaDescription, TaStart, TaStop, "
                           "TaWork, TaIdConstraint, TaIdPriority, TaIdStatus, TaLocked, NumPartida, NumOp, NumAy, NumPe, "
                           "HorasConOp, HorasConAy, HorasConPe, NivelTarea, IdAbuelo, FlagFinalizada) VALUES (:1, :2, :3, "
                           ":4, :5, :6, :7, 7, 2, 10, FALSE, :8, 1, 1, 1, :9, :10, :11, :12, :13, FALSE)");
        s.bind("1", id(n))
            .bind("2", padre ? QVariant(id(padre)) : QVariant())
            .bind("3", kPlan)
            .bind("4", QString::fromUtf8(texto))
            .bind("5", dia(inicio))
            .bind("6", dia(inicio + trabajo))
            .bind("7", trabajo)
            .bind("8", nivel < 0 ? QString() : QStringLiteral("%1").arg(n))
            .bind("9", horas)
            .bind("10", horas / 2)
            .bind("11", horas / 4)
            .bind("12", nivel)
            .bind("13", abuelo ? id(abuelo) : 0);
        db().execute(s);
    }

    struct Fila {
        double inicio = 0, fin = 0, trabajo = 0;
        double horasOp = 0;
        QString texto;
    };
    Fila leer(int n)
    {
        db::SqlStatement s("SELECT TaStart, TaStop, TaWork, HorasConOp, TaDescription FROM GANTT_TAREAS WHERE IdTask = :1");
        s.bind("1", id(n));
        QSqlQuery q = db().exec(s);
        Fila f;
        if (q.next()) {
            f.inicio = *gantt::dayNumberOf(db::values::toDateTime(q.value(0))) - d0;
            f.fin = *gantt::dayNumberOf(db::values::toDateTime(q.value(1))) - d0;
            f.trabajo = q.value(2).toDouble();
            f.horasOp = q.value(3).toDouble();
            f.texto = q.value(4).toString();
        }
        return f;
    }
};

} // namespace kuvo::test
