#include "planganttfixture.h"

#include "platform/db/memdataset.h"

#include <gtest/gtest.h>

using namespace kuvo;
using kuvo::test::PlanGanttTest;
using planning::PlanGantt;

namespace {

// The working copy with the plan's tasks, on the task `n`.
struct Copia {
    db::MemDataset ds;
    Copia(PlanGantt &plan, qint64 idTask)
    {
        PlanGantt::Definir_Campos(ds);
        ds.openRows(plan.Leer_Tareas(PlanGantt::Vista::Todas, std::nullopt));
        EXPECT_TRUE(ds.locate("idTask", {idTask}));
    }
    double dia(const char *campo) { return *gantt::dayNumberOf(ds.field(campo).value()); }
};

} // namespace

TEST_F(PlanGanttTest, TheChartFindsThePlanItsSummaryRowsAndItsDeepestLevel)
{
    EXPECT_EQ(PlanGantt::Plan_De_Proyecto(db(), kProyecto), kPlan);
    EXPECT_EQ(PlanGantt::Plan_De_Proyecto(db(), 99), 0);
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    EXPECT_EQ(plan.idMaximo(), id(10));
    EXPECT_EQ(plan.idPrevisto(), id(9));
    EXPECT_EQ(plan.idMinimo(), id(8));
    EXPECT_EQ(plan.nivelMaximo(), 2);
    EXPECT_TRUE(plan.Es_Resumen(id(9)));
    EXPECT_FALSE(plan.Es_Resumen(id(7)));
    struct Case {
        PlanGantt::Vista vista;
        std::optional<PlanGantt::Rango> rango;
        QList<int> tareas;
    } cases[] = {
        {PlanGantt::Vista::Todas, std::nullopt, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {PlanGantt::Vista::Capitulos, std::nullopt, {1, 5, 8, 9, 10}},
        {PlanGantt::Vista::ConDesglose, std::nullopt, {1, 2, 5, 6, 8, 9, 10}},
        {PlanGantt::Vista::Todas, plan.Rango_Capitulo(id(1)), {1, 2, 3, 4}},
        {PlanGantt::Vista::Todas, plan.Rango_Capitulo(id(10)), {10}},
    };
    for (const Case &c : cases) {
        QList<int> leidas;
        for (const QVariantList &f : plan.Leer_Tareas(c.vista, c.rango))
            leidas << static_cast<int>(f[0].toLongLong() - kPlan * 1000);
        EXPECT_EQ(leidas, c.tareas) << static_cast<int>(c.vista);
    }
}

TEST_F(PlanGanttTest, APostMovesTheEndOrTheDurationAndHoursFollowTheDuration)
{
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    struct Case {
        const char *campo;
        QVariant valor;
        double inicio, fin, trabajo, horasOp;
    } cases[] = {
        // 4 to 6 days: the end moves and the granted hours are multiplied by 1.5.
        {"taWork", 6.0, 0, 6, 6, 12},
        {"taStart", QVariant(gantt::dateTimeOfDay(gantt::dayNumber(QDate(2027, 3, 3)))), 2, 6, 4, 8},
        // A changed end changes the duration, and the hours follow it.
        {"taStop", QVariant(gantt::dateTimeOfDay(gantt::dayNumber(QDate(2027, 3, 6)) + 0.5)), 0, 5.5, 5.5, 11},
        {"taWork", QVariant(), 0, 0, 0, 0},
        {"taWork", 1.0 / 3.0, 0, 0.33, 0.33333, 0.67},
    };
    for (const Case &c : cases) {
        Copia t(plan, id(3));
        ASSERT_TRUE(t.ds.edit());
        t.ds.field(c.campo).setValue(c.valor);
        PlanGantt::Antes_De_Grabar(t.ds);
        EXPECT_NEAR(t.dia("taStart") - d0, c.inicio, 1e-6) << c.campo;
        EXPECT_NEAR(t.dia("taStop") - d0, c.fin, 1e-6) << c.campo;
        EXPECT_NEAR(t.ds.field("taWork").asDouble(), c.trabajo, 1e-4) << c.campo;
        EXPECT_NEAR(t.ds.field("HorasConOp").asDouble(), c.horasOp, 1e-9) << c.campo;
    }
    // From a duration of 0 the hours stay.
    {
        Copia t(plan, id(3));
        ASSERT_TRUE(t.ds.edit());
        t.ds.field("taWork").setValue(0.0);
        PlanGantt::Antes_De_Grabar(t.ds);
        ASSERT_TRUE(t.ds.post());
        ASSERT_TRUE(t.ds.edit());
        t.ds.field("taWork").setValue(3.0);
        PlanGantt::Antes_De_Grabar(t.ds);
        EXPECT_DOUBLE_EQ(t.ds.field("HorasConOp").asDouble(), 0.0);
    }
}

TEST_F(PlanGanttTest, AnEndBeforeTheStartIsRefusedAndConstraintsClearTheirDate)
{
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    Copia t(plan, id(4));
    ASSERT_TRUE(t.ds.edit());
    t.ds.field("taStop").setValue(gantt::dateTimeOfDay(d0 + 3));
    EXPECT_THROW(PlanGantt::Antes_De_Grabar(t.ds), planning::TareaRechazada);
    t.ds.cancel();
    ASSERT_TRUE(t.ds.edit());
    t.ds.field("taWork").setValue(-1.0);
    EXPECT_THROW(PlanGantt::Antes_De_Grabar(t.ds), planning::TareaRechazada);
    t.ds.cancel();
    for (int restriccion : {0, 3, 7, 8, 9}) {
        ASSERT_TRUE(t.ds.edit());
        t.ds.field("taConstraintDate").setValue(gantt::dateTimeOfDay(d0));
        t.ds.field("taidConstraint").setValue(5);
        ASSERT_TRUE(t.ds.post());
        ASSERT_TRUE(t.ds.edit());
        t.ds.field("taidConstraint").setValue(restriccion);
        PlanGantt::Antes_De_Grabar(t.ds);
        EXPECT_EQ(t.ds.field("taConstraintDate").isNull(), restriccion != 3) << restriccion;
        t.ds.cancel();
    }
}

TEST_F(PlanGanttTest, ARollUpSpansParentsAndSetsTheThreeSummaryRows)
{
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    // "Carga de tierras" moves to days 8..10.
    Copia t(plan, id(4));
    ASSERT_TRUE(t.ds.edit());
    t.ds.field("taStart").setValue(dia(8));
    PlanGantt::Antes_De_Grabar(t.ds);
    ASSERT_TRUE(t.ds.post());
    plan.Grabar_Y_Acumular(t.ds);

    EXPECT_DOUBLE_EQ(leer(4).inicio, 8);
    EXPECT_DOUBLE_EQ(leer(4).fin, 10);
    // Its work unit and its chapter span their operations.
    for (int n : {2, 1}) {
        EXPECT_DOUBLE_EQ(leer(n).inicio, 0) << n;
        EXPECT_DOUBLE_EQ(leer(n).fin, 10) << n;
        EXPECT_DOUBLE_EQ(leer(n).trabajo, 10) << n;
    }
    // The other chapter stays.
    EXPECT_DOUBLE_EQ(leer(5).fin, 9);
    // Work of the deepest level 4 + 2 + 3 = 9 from day 0; the latest end is day 10.
    const Fila maximo = leer(10), previsto = leer(9), minimo = leer(8);
    EXPECT_DOUBLE_EQ(maximo.inicio, 0);
    EXPECT_DOUBLE_EQ(maximo.trabajo, 9);
    EXPECT_DOUBLE_EQ(maximo.fin, 10);
    EXPECT_DOUBLE_EQ(previsto.trabajo, 10);
    EXPECT_DOUBLE_EQ(previsto.fin, 10);
    EXPECT_DOUBLE_EQ(minimo.trabajo, 7.5);
    EXPECT_DOUBLE_EQ(minimo.fin, 7.5);

    // The maximum lasts at least the total work: everything at day 0 ends by day 4.
    for (int n : {3, 4, 7}) {
        Copia c(plan, id(n));
        ASSERT_TRUE(c.ds.edit());
        c.ds.field("taStart").setValue(dia(0));
        c.ds.field("taWork").setValue(n == 3 ? 4.0 : 2.0);
        PlanGantt::Antes_De_Grabar(c.ds);
        ASSERT_TRUE(c.ds.post());
        plan.Grabar_Y_Acumular(c.ds);
    }
    EXPECT_DOUBLE_EQ(leer(10).trabajo, 8);
    EXPECT_DOUBLE_EQ(leer(10).fin, 8);
    EXPECT_DOUBLE_EQ(leer(9).fin, 4);
    EXPECT_DOUBLE_EQ(leer(8).trabajo, 3);
}

TEST_F(PlanGanttTest, AFailedRollUpWritesNothing)
{
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    Copia t(plan, id(3));
    ASSERT_TRUE(t.ds.edit());
    t.ds.field("taWork").setValue(6.0);
    PlanGantt::Antes_De_Grabar(t.ds);
    ASSERT_TRUE(t.ds.post());
    // A parent whose dates cannot be written makes the roll-up fail after the task's own update.
    db().execRaw("ALTER TABLE GANTT_TAREAS RENAME COLUMN IdAbuelo TO IdAbuelo2");
    EXPECT_ANY_THROW(plan.Grabar_Y_Acumular(t.ds));
    db().execRaw("ALTER TABLE GANTT_TAREAS RENAME COLUMN IdAbuelo2 TO IdAbuelo");
    EXPECT_DOUBLE_EQ(leer(3).trabajo, 4);
    EXPECT_DOUBLE_EQ(leer(3).fin, 4);
}

TEST_F(PlanGanttTest, ShiftingAChapterLandsOnTheWholeDayAndMovesItsTasksOnly)
{
    // The chapter's stored start has a fraction.
    db().execute(db::SqlStatement("UPDATE GANTT_TAREAS SET TaStart = :1 WHERE IdTask = :2").bind("1", dia(6.4)).bind("2", id(5)));
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    plan.Desplazar(id(5), d0 + 20, false);
    EXPECT_DOUBLE_EQ(leer(5).inicio, 20);
    EXPECT_NEAR(leer(6).inicio, 20 - 0.4, 1e-9);
    EXPECT_NEAR(leer(7).fin, 23 - 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(leer(1).inicio, 0);
    EXPECT_DOUBLE_EQ(leer(3).fin, 4);
    // The plan runs from its first start to the day after its last end, whole days.
    db::SqlStatement s("SELECT prstart, prstop FROM GANTT_PROYECTOS WHERE IDPROJECT = :1");
    s.bind("1", kPlan);
    QSqlQuery q = db().exec(s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(db::values::toDateTime(q.value(0)), dia(0));
    EXPECT_EQ(db::values::toDateTime(q.value(1)), dia(23));
    EXPECT_NEAR(leer(9).fin, 23 - 0.4, 1e-9);
}

TEST_F(PlanGanttTest, ShiftingAllLaterChaptersOrAWorkUnit)
{
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    plan.Desplazar(id(5), d0 + 10, true);
    EXPECT_DOUBLE_EQ(leer(5).inicio, 10);
    EXPECT_DOUBLE_EQ(leer(7).fin, 13);
    EXPECT_DOUBLE_EQ(leer(4).inicio, 4);

    // A work unit moves with its operations; its chapter follows.
    plan.Desplazar(id(2), d0 + 2, false);
    EXPECT_DOUBLE_EQ(leer(2).inicio, 2);
    EXPECT_DOUBLE_EQ(leer(3).inicio, 2);
    EXPECT_DOUBLE_EQ(leer(4).fin, 8);
    EXPECT_DOUBLE_EQ(leer(1).inicio, 2);
    EXPECT_DOUBLE_EQ(leer(1).fin, 8);
}

TEST_F(PlanGanttTest, ANewStartMovesEveryTaskAndThePlanStart)
{
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    plan.Cambiar_Inicio(d0 + 31.7);
    ASSERT_TRUE(plan.Inicio().has_value());
    EXPECT_DOUBLE_EQ(*plan.Inicio(), d0 + 31);
    for (int n = 1; n <= 10; ++n)
        EXPECT_DOUBLE_EQ(leer(n).inicio, n == 4 ? 35 : n >= 5 && n <= 7 ? 37 : 31) << n;
    db::SqlStatement s("SELECT prstop FROM GANTT_PROYECTOS WHERE IDPROJECT = :1");
    s.bind("1", kPlan);
    EXPECT_EQ(db::values::toDateTime(db().scalar(s)), dia(10));
}

TEST_F(PlanGanttTest, SummaryRowsAreRelabelledAndTheDetailRangeEndsAtTheLastGrandchild)
{
    PlanGantt plan(db());
    plan.Abrir(kPlan);
    plan.Rotular_Resumen("Máxima", "Prevista", "Mínima");
    EXPECT_EQ(leer(10).texto, "Máxima");
    EXPECT_EQ(leer(9).texto, "Prevista");
    EXPECT_EQ(leer(8).texto, "Mínima");
    EXPECT_EQ(plan.Ultima_Tarea_Detalle(id(1)), id(4));
    EXPECT_EQ(plan.Ultima_Tarea_Detalle(id(6)), id(7));
    EXPECT_EQ(plan.Ultima_Tarea_Detalle(id(7)), id(7));
}
