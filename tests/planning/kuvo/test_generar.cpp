#include "planning/kuvo/generarplanning.h"

#include <gtest/gtest.h>

using namespace kuvo::planning;

namespace {

constexpr double S = 46000; // a project start, a whole day

FilaPlanning capitulo(const char *bas, const char *cap, double dias, int a = 1)
{
    FilaPlanning f;
    f.tipus = 2;
    f.codbas = QLatin1String(bas);
    f.codcap = QLatin1String(cap);
    f.codPartA = a;
    f.dias = dias;
    f.descripcion = QStringLiteral("%1 %2").arg(QLatin1String(bas), QLatin1String(cap));
    return f;
}

FilaPlanning hija(int tipus, const FilaPlanning &cap, const char *obr, double dias, int b, int c = 0)
{
    FilaPlanning f = cap;
    f.tipus = tipus;
    f.codobr = QLatin1String(obr);
    f.codPartB = b;
    f.codPartC = c;
    f.dias = dias;
    return f;
}

ParametrosPlanning parametros(TipoPlanificacion tipo, int nivel = 1, double total = 40)
{
    ParametrosPlanning p;
    p.idProyecto = 7;
    p.inicio = S + 0.4; // the dialog's date: the plan starts on its whole day
    p.totalDias = total;
    p.nivelVista = nivel;
    p.tipo = tipo;
    return p;
}

// Site set-up first, excavation when half of it is done, foundations after excavation.
const QList<ReglaPlanning> kReglas = {{4, QStringLiteral("AJ"), QStringLiteral("BC"), 0, 100},
                                      {7, QStringLiteral("AA"), QStringLiteral("BA"), 4, 50},
                                      {38, QStringLiteral("AC"), QStringLiteral("BA"), 7, 100},
                                      {60, QStringLiteral("AK"), QStringLiteral("BA"), 4, 100}};

QList<std::pair<double, double>> fechas(const PlanCalculado &p, int n)
{
    QList<std::pair<double, double>> r;
    for (int i = 0; i < n; ++i)
        r << std::pair{p.tareas[i].inicio, p.tareas[i].fin};
    return r;
}

} // namespace

TEST(GenerarPlanning, ChaptersFollowOneAnotherLinearlyAndAllStartTogetherManually)
{
    const QList<FilaPlanning> filas = {capitulo("AJ", "BC", 2.5, 1), capitulo("AA", "BA", 3.333, 2)};
    const PlanCalculado lineal = GenerarPlanning::Calcular(filas, kReglas, parametros(TipoPlanificacion::Lineal), 3);
    EXPECT_EQ(fechas(lineal, 2), (QList<std::pair<double, double>>{{S, S + 2.5}, {S + 2.5, S + 5.83}}));
    EXPECT_DOUBLE_EQ(lineal.tareas[1].duracion, 3.33);
    const PlanCalculado manual = GenerarPlanning::Calcular(filas, kReglas, parametros(TipoPlanificacion::Manual), 3);
    EXPECT_EQ(fechas(manual, 2), (QList<std::pair<double, double>>{{S, S + 2.5}, {S, S + 3.33}}));
    // Keys of plan 3, no parents, level 0.
    EXPECT_EQ(lineal.tareas[0].idTask, 3001);
    EXPECT_EQ(lineal.tareas[1].idTask, 3002);
    EXPECT_EQ(lineal.tareas[1].idParent, 0);
    EXPECT_EQ(lineal.tareas[1].nivel, 0);
}

TEST(GenerarPlanning, AutomaticChaptersStartAtTheirPredecessorsPercentageOrWhenTheNearestPresentAncestorEnds)
{
    const ParametrosPlanning p = parametros(TipoPlanificacion::Automatica);
    // Excavation starts when half the site set-up is done.
    PlanCalculado plan = GenerarPlanning::Calcular({capitulo("AA", "BA", 3), capitulo("AJ", "BC", 2.5, 2)}, kReglas, p, 1);
    EXPECT_EQ(fechas(plan, 2), (QList<std::pair<double, double>>{{S + 1.25, S + 4.25}, {S, S + 2.5}}));
    // Without excavation in the budget, foundations follow the set-up when it ends.
    plan = GenerarPlanning::Calcular({capitulo("AJ", "BC", 2.5), capitulo("AC", "BA", 4, 2)}, kReglas, p, 1);
    EXPECT_EQ(plan.tareas[1].inicio, S + 2.5);
    // A rule whose number is not among those computed starts with the works.
    plan = GenerarPlanning::Calcular({capitulo("AJ", "BC", 2.5), capitulo("AK", "BA", 4, 2)}, kReglas, p, 1);
    EXPECT_EQ(plan.tareas[1].inicio, S);
}

TEST(GenerarPlanning, AChainOfRulesThatTurnsOnItselfOrLeavesTheTableStartsWithTheWorks)
{
    const QList<ReglaPlanning> reglas = {{1, QStringLiteral("X1"), QStringLiteral("C1"), 2, 100},
                                         {2, QStringLiteral("X2"), QStringLiteral("C2"), 1, 100},
                                         {3, QStringLiteral("X3"), QStringLiteral("C3"), 1, 50},
                                         {5, QStringLiteral("X5"), QStringLiteral("C5"), 400, 100},
                                         {150, QStringLiteral("X9"), QStringLiteral("C9"), 0, 100}};
    const std::array<double, 101> inicio = GenerarPlanning::Inicios_Reglas(
        reglas, {capitulo("X3", "C3", 2), capitulo("X5", "C5", 2), capitulo("X9", "C9", 2)}, S);
    EXPECT_EQ(inicio[3], S);
    EXPECT_EQ(inicio[5], S);
    const PlanCalculado plan = GenerarPlanning::Calcular(
        {capitulo("X3", "C3", 2), capitulo("X9", "C9", 2, 2)}, reglas, parametros(TipoPlanificacion::Automatica), 1);
    EXPECT_EQ(plan.tareas[1].inicio, S);
}

TEST(GenerarPlanning, AChapterWithoutARuleIsReportedAndPlannedAtThePreviousChaptersStart)
{
    const PlanCalculado plan =
        GenerarPlanning::Calcular({capitulo("AJ", "BC", 2), capitulo("ZZ", "QQ", 3, 2)}, kReglas,
                                  parametros(TipoPlanificacion::Lineal), 1);
    EXPECT_EQ(plan.capitulosSinRegla, QStringList{QStringLiteral("ZZ, QQ")});
    EXPECT_EQ(plan.tareas[1].inicio, S);
    EXPECT_EQ(plan.tareas[1].fin, S + 3);
}

TEST(GenerarPlanning, LinesFollowOneAnotherFromTheirChaptersStartUnderTheirWorkUnit)
{
    const FilaPlanning cap = capitulo("AJ", "BC", 5);
    const QList<FilaPlanning> filas = {cap, hija(3, cap, "FA", 5, 1), hija(5, cap, "FA", 2, 1, 1),
                                       hija(5, cap, "FA", 3, 1, 2), capitulo("AA", "BA", 1, 2)};
    const PlanCalculado plan = GenerarPlanning::Calcular(filas, kReglas, parametros(TipoPlanificacion::Lineal, 3), 2);
    EXPECT_EQ(fechas(plan, 5), (QList<std::pair<double, double>>{
                                   {S, S + 5}, {S, S + 5}, {S, S + 2}, {S + 2, S + 5}, {S + 5, S + 6}}));
    EXPECT_EQ(plan.tareas[1].idParent, 2001);
    EXPECT_EQ(plan.tareas[1].nivel, 1);
    EXPECT_EQ(plan.tareas[1].idAbuelo, 0);
    EXPECT_EQ(plan.tareas[3].idParent, 2002);
    EXPECT_EQ(plan.tareas[3].idAbuelo, 2001);
    EXPECT_EQ(plan.tareas[3].nivel, 2);
    // Without work units the chapter is both the parent and the grandparent of a line.
    const PlanCalculado dos =
        GenerarPlanning::Calcular({cap, hija(5, cap, "FA", 2, 0, 1)}, kReglas, parametros(TipoPlanificacion::Lineal, 3), 2);
    EXPECT_EQ(dos.tareas[1].idParent, 2001);
    EXPECT_EQ(dos.tareas[1].idAbuelo, 2001);
}

TEST(GenerarPlanning, ThreeSummaryRowsCloseEveryPlan)
{
    const PlanCalculado plan = GenerarPlanning::Calcular({capitulo("AJ", "BC", 2), capitulo("AA", "BA", 6, 2)}, kReglas,
                                                         parametros(TipoPlanificacion::Lineal, 1, 12.5), 4);
    ASSERT_EQ(plan.tareas.size(), 5);
    const TareaPlanning &minima = plan.tareas[2], &prevista = plan.tareas[3], &maxima = plan.tareas[4];
    EXPECT_EQ(minima.idTask, 4003);
    EXPECT_EQ(maxima.idTask, 4005);
    for (const TareaPlanning *t : {&minima, &prevista, &maxima}) {
        EXPECT_EQ(t->nivel, -1);
        EXPECT_EQ(t->idParent, 0);
        EXPECT_EQ(t->inicio, S);
        EXPECT_TRUE(t->numPartida.isEmpty());
        EXPECT_EQ(t->numOp + t->horasOp, 0);
    }
    EXPECT_DOUBLE_EQ(minima.duracion, 6);
    EXPECT_DOUBLE_EQ(minima.fin, S + 6);
    EXPECT_DOUBLE_EQ(prevista.duracion, 8);
    EXPECT_DOUBLE_EQ(prevista.fin, S + 8);
    EXPECT_DOUBLE_EQ(maxima.duracion, 12.5);
    EXPECT_DOUBLE_EQ(maxima.fin, S + 12.5);
}

TEST(GenerarPlanning, ChapterBDOfPavingsAndPaintsRunsToTheEndOfTheWorksWithItsLastFGLine)
{
    for (const char *base : {"AH", "AI"}) {
        SCOPED_TRACE(base);
        const FilaPlanning bd = capitulo(base, "BD", 2);
        const QList<FilaPlanning> filas = {bd, hija(3, bd, "FG", 2, 1), hija(5, bd, "FG", 1, 1, 1),
                                           hija(5, bd, "FG", 1, 1, 2), capitulo("AA", "BA", 10, 2)};
        const PlanCalculado plan =
            GenerarPlanning::Calcular(filas, kReglas, parametros(TipoPlanificacion::Lineal, 3), 1);
        const double e = S + 12; // the last chapter starts after the lines and lasts 10 days
        EXPECT_EQ(plan.tareas[4].fin, e);
        EXPECT_EQ(plan.tareas[0].fin, e);
        EXPECT_DOUBLE_EQ(plan.tareas[0].duracion, 12);
        EXPECT_EQ(plan.tareas[1].inicio, e - 2);
        EXPECT_EQ(plan.tareas[1].fin, e);
        // The last FG line is stretched; the one before keeps its dates.
        EXPECT_EQ(plan.tareas[3].inicio, e - 1);
        EXPECT_EQ(plan.tareas[3].fin, e);
        EXPECT_EQ(plan.tareas[2].fin, S + 1);
    }
}

TEST(GenerarPlanning, BaseUnitsAdvanceTheRunningDateOnlyWhenTheyAreTheLevelShown)
{
    FilaPlanning a, b;
    a.tipus = b.tipus = 1;
    a.codbas = QStringLiteral("AA");
    b.codbas = QStringLiteral("AB");
    a.dias = 3;
    b.dias = 4;
    const PlanCalculado lineal = GenerarPlanning::Calcular({a, b}, kReglas, parametros(TipoPlanificacion::Lineal, 0), 1);
    EXPECT_EQ(fechas(lineal, 2), (QList<std::pair<double, double>>{{S, S + 3}, {S + 3, S + 7}}));
    const PlanCalculado manual = GenerarPlanning::Calcular({a, b}, kReglas, parametros(TipoPlanificacion::Manual, 0), 1);
    EXPECT_EQ(manual.tareas[1].inicio, S);
}
