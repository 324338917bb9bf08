// The actual dates of a chart's tasks and of its summary row, from the attendance cards below
// each task, as deep as the chart goes.
#include "followup/presencia/fechasreales.h"
#include "followup/presencia/fichapresencia.h"

#include "presenciatest.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using followup::Actualizar_Fechas_Reales;

namespace {

using Fechas = PresenciaTest::Fechas;

class FechasReales : public PresenciaTest {
protected:
    void ficha(int numero, int tarea, QDate dia, double falta = 0, int obrero = 1)
    {
        escribirFicha(db(), {.numero = numero, .chart = kPlan, .tarea = tarea, .obrero = obrero, .dia = dia,
                             .horas = 8, .falta = falta});
    }
    void anexa(int numero, QDate dia, const char *partida)
    {
        escribirFicha(db(), {.numero = numero, .chart = kPlan, .tarea = 0, .dia = dia, .horas = 8, .anexo = true,
                             .numAnexa = partida});
    }
    void tareaSuelta(int chart, int n, int padre, int nivel)
    {
        db::SqlStatement s("INSERT INTO GANTT_TAREAS (IdTask, TaidParent, TaidProject, NivelTarea) VALUES (:1, :2, :3, :4)");
        s.bind("1", chart * 1000 + n).bind("2", padre ? QVariant(chart * 1000 + padre) : QVariant()).bind("3", chart);
        db().execute(s.bind("4", nivel));
    }
    static QDate d(int dia, int mes = 3) { return QDate(2010, mes, dia); }
};

TEST_F(FechasReales, TheFirstCardOfAnOperationDatesItsChainAndTheSummaryRow)
{
    ficha(1, 7003, d(5), 2);
    Actualizar_Fechas_Reales(db(), kPlan, 7003);
    for (qint64 t : {7003, 7002, 7001})
        EXPECT_EQ(fechas(t), (Fechas{d(5), d(6), 1, 2})) << t;
    // The summary row gets the chart's dates, not its absence hours.
    EXPECT_EQ(fechas(7010), (Fechas{d(5), d(6), 1, 0}));
    // Neither the other chapter nor the other summary rows.
    for (qint64 t : {7004, 7005, 7007, 7008, 7009})
        EXPECT_EQ(fechas(t), Fechas{}) << t;
}

TEST_F(FechasReales, TheStopIsTheDayAfterTheLastCard)
{
    ficha(1, 7003, d(5), 2);
    ficha(2, 7003, d(8));
    Actualizar_Fechas_Reales(db(), kPlan, 7003);
    EXPECT_EQ(fechas(7003), (Fechas{d(5), d(9), 4, 2}));
    // Over a month's end too.
    ficha(3, 7003, d(31));
    ficha(4, 7003, d(1, 4));
    Actualizar_Fechas_Reales(db(), kPlan, 7003);
    EXPECT_EQ(fechas(7003), (Fechas{d(5), d(2, 4), 28, 2}));
}

TEST_F(FechasReales, AnotherOperationWidensItsWorkUnitAndChapterOnly)
{
    ficha(1, 7003, d(5));
    ficha(2, 7004, d(10), 3);
    Actualizar_Fechas_Reales(db(), kPlan, 7003);
    Actualizar_Fechas_Reales(db(), kPlan, 7004);
    EXPECT_EQ(fechas(7003), (Fechas{d(5), d(6), 1, 0}));
    EXPECT_EQ(fechas(7004), (Fechas{d(10), d(11), 1, 3}));
    EXPECT_EQ(fechas(7002), (Fechas{d(5), d(11), 6, 3}));
    EXPECT_EQ(fechas(7001), (Fechas{d(5), d(11), 6, 3}));
}

// What a task collects at each depth of chart: its own cards at the lowest level, those of the
// levels below it above that.
TEST_F(FechasReales, EachDepthOfChartCountsTheCardsBelowATask)
{
    // Depth 0: chapters only.
    tareaSuelta(8, 1, 0, 0);
    tareaSuelta(8, 2, 0, -1);
    // Depth 1: chapters and work units.
    tareaSuelta(9, 1, 0, 0);
    tareaSuelta(9, 2, 1, 1);
    tareaSuelta(9, 3, 1, 1);
    tareaSuelta(9, 4, 0, -1);
    escribirFicha(db(), {.numero = 1, .chart = 8, .tarea = 8001, .dia = d(3), .horas = 8, .falta = 1});
    escribirFicha(db(), {.numero = 2, .chart = 9, .tarea = 9002, .dia = d(4), .horas = 8, .falta = 1});
    escribirFicha(db(), {.numero = 3, .chart = 9, .tarea = 9003, .dia = d(6), .horas = 8});
    Actualizar_Fechas_Reales(db(), 8, 8001);
    Actualizar_Fechas_Reales(db(), 9, 9002);
    EXPECT_EQ(fechas(8001), (Fechas{d(3), d(4), 1, 1}));
    EXPECT_EQ(fechas(8002), (Fechas{d(3), d(4), 1, 0}));
    EXPECT_EQ(fechas(9002), (Fechas{d(4), d(5), 1, 1}));
    EXPECT_EQ(fechas(9001), (Fechas{d(4), d(7), 3, 1}));
    EXPECT_EQ(fechas(9004), (Fechas{d(4), d(7), 3, 0}));
    // Not reached by this call.
    EXPECT_EQ(fechas(9003), Fechas{});
    // Depth 2: a chapter also counts a card booked on itself.
    ficha(11, 7001, d(2));
    ficha(12, 7003, d(5));
    Actualizar_Fechas_Reales(db(), kPlan, 7003);
    EXPECT_EQ(fechas(7001), (Fechas{d(2), d(6), 4, 0}));
    EXPECT_EQ(fechas(7002), (Fechas{d(5), d(6), 1, 0}));
}

TEST_F(FechasReales, DeletingTheLastCardEmptiesTheOperationAndKeepsItsAbsenceHours)
{
    ficha(1, 7003, d(5), 2);
    ficha(2, 7004, d(9));
    Actualizar_Fechas_Reales(db(), kPlan, 7003);
    Actualizar_Fechas_Reales(db(), kPlan, 7004);
    followup::Eliminar_Ficha(db(), 1);
    EXPECT_EQ(fechas(7003), (Fechas{{}, {}, 0, 2}));
    EXPECT_EQ(fechas(7002), (Fechas{d(9), d(10), 1, 0}));
    EXPECT_EQ(fechas(7010), (Fechas{d(9), d(10), 1, 0}));
    followup::Eliminar_Ficha(db(), 2);
    EXPECT_EQ(fechas(7004), (Fechas{{}, {}, 0, 0}));
    EXPECT_EQ(fechas(7001), (Fechas{{}, {}, 0, 0}));
    // A chart without cards has no actual dates.
    EXPECT_EQ(fechas(7010), Fechas{});
}

TEST_F(FechasReales, TheSummaryRowCountsAnnexCardsToo)
{
    ficha(1, 7003, d(5));
    anexa(2, d(12), "A.1");
    Actualizar_Fechas_Reales(db(), kPlan, 0);
    EXPECT_EQ(fechas(7010), (Fechas{d(5), d(13), 8, 0}));
    // Task 0 reaches no task.
    EXPECT_EQ(fechas(7003), Fechas{});
    followup::Eliminar_Ficha(db(), 2);
    EXPECT_EQ(fechas(7010), (Fechas{d(5), d(6), 1, 0}));
}

TEST_F(FechasReales, TheDatesAreWrittenAsThePlanWritesThem)
{
    ficha(1, 7003, d(5));
    Actualizar_Fechas_Reales(db(), kPlan, 7003);
    db::SqlStatement s("SELECT taActualStart FROM GANTT_TAREAS WHERE IdTask = 7003");
    const QDateTime inicio = db::values::toDateTime(db().scalar(s));
    EXPECT_EQ(inicio, gantt::dateTimeOfDay(gantt::dayNumber(d(5))));
    EXPECT_EQ(inicio.time(), QTime(0, 0));
}

} // namespace
