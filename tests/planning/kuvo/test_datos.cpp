#include "planificacionfixture.h"

using namespace kuvo;
using planning::TPlanificacioDm;

namespace {
using Datos = test::PlanificacionTest;
} // namespace

TEST(PlanificacionCuadrillas, AWorkerCountIsRoundedToTheEvenNeighbourAndNeverToNoneFromAFraction)
{
    const std::pair<double, int> casos[] = {{0, 0}, {0.3, 1}, {0.99, 1}, {1, 1}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {4.49, 4}};
    for (auto [valor, obreros] : casos)
        EXPECT_EQ(TPlanificacioDm::Redondear_Obreros(valor), obreros) << valor;
}

TEST(PlanificacionCuadrillas, TheRequiredYieldIsTheLongestOfTheCategoriesWithACrew)
{
    EXPECT_DOUBLE_EQ(TPlanificacioDm::Rendimiento_Requerido(2, 0, 1, 2, 0, 1), 1.0);
    EXPECT_DOUBLE_EQ(TPlanificacioDm::Rendimiento_Requerido(3, 1, 0, 3, 0.5, 0), 2.0);
    // A category without a crew counts 0, never a division by zero.
    EXPECT_DOUBLE_EQ(TPlanificacioDm::Rendimiento_Requerido(3, 1, 1, 0, 0, 0), 0.0);
}

TEST_F(Datos, AProjectWithoutAnnualHoursWorks1752HoursAYearAndTimesConvertByThem)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    EXPECT_DOUBLE_EQ(plan->HorasAnuales, 1752.0);
    EXPECT_DOUBLE_EQ(plan->HorasDia, 4.8);
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(146.0, 3), 1.0);    // months
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(33.6923, 2), 33.6923 / (1752.0 / 52)); // weeks
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(48.0, 1), 10.0);    // days
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(QVariant(), 1), 0.0);
    plan->Fijar_Horas_Anuales(1825);
    EXPECT_DOUBLE_EQ(plan->HorasDia, 5.0);
}

TEST_F(Datos, ThePlanningRowsCarryTheHoursDaysAndCrewsOfTheirLines)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    plan->NivelVista = 5;
    plan->Abrir_Planificacion();
    // Line 1: 20 h of OP over a crew of 2, 10 h of PE over 1, its TML at the required yield.
    ASSERT_TRUE(fila(5, 1, 1, 1));
    EXPECT_DOUBLE_EQ(f("HoresOP"), 20);
    EXPECT_DOUBLE_EQ(f("HoresPE"), 10);
    EXPECT_DOUBLE_EQ(f("HoresTeorOP"), 10);
    EXPECT_DOUBLE_EQ(f("HoresTeorAY"), 0);
    EXPECT_DOUBLE_EQ(f("HoresTeorTML"), 10);
    EXPECT_NEAR(f("ReqDiesTML"), 10 / 4.8, 1e-9);
    EXPECT_NEAR(f("ReqDiesTML80"), 10 * 0.75 / 4.8, 1e-9);
    EXPECT_DOUBLE_EQ(f("RepHores"), 20 * 100.0 / 32); // the annexed line takes no share
    EXPECT_DOUBLE_EQ(f("AvgTotal"), 3);
    EXPECT_TRUE(nulo("AvgAY80"));
    EXPECT_DOUBLE_EQ(f("clcReqDiesTML"), f("ReqDiesTML"));
    // The annexed line is no planning row.
    EXPECT_FALSE(fila(5, 3, 1, 1));
    // The base unit's crew is the plain mean of its chapters' (2 and 3 skilled workers).
    ASSERT_TRUE(fila(1));
    EXPECT_EQ(plan->PlanData().field("CODBAS").asString(), QStringLiteral("EDI"));
    EXPECT_DOUBLE_EQ(f("AvgOP"), 2.5);
    EXPECT_DOUBLE_EQ(f("AvgOP80"), 1.875);
    EXPECT_DOUBLE_EQ(f("HoresOP"), 32);
    // Only rows of the level in view carry the copies the footers sum.
    EXPECT_TRUE(nulo("clcReqDiesTML"));
    ASSERT_TRUE(fila(2, 2));
    EXPECT_EQ(plan->PlanData().field("ShortDesc").asString(), QStringLiteral("Estructura"));
}

TEST_F(Datos, TheCrewTotalsAreRoundedAndTheDaysIncludeTheAnnex)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    plan->Abrir_Planificacion();
    const planning::TotalPersonal &p = plan->Personal();
    EXPECT_DOUBLE_EQ(p.AvgOP, 2.5);
    EXPECT_DOUBLE_EQ(p.AvgAY, 0.5);
    EXPECT_EQ(p.AvgOPAmort, 2);
    EXPECT_EQ(p.AvgAyAmort, 1);
    EXPECT_EQ(p.AvgTotalAmort(), 4);
    EXPECT_EQ(p.AvgOp80Amort, 2);
    const planning::TotalHores &h = plan->Horas();
    EXPECT_EQ(h.RecCount, 3);
    EXPECT_DOUBLE_EQ(h.HoresTeorTML, 24);
    EXPECT_DOUBLE_EQ(h.DiesMinim60, 5);
    EXPECT_DOUBLE_EQ(h.DiesMinim80, 3.75);
    EXPECT_DOUBLE_EQ(h.DiesNormal60, 5);
}

TEST_F(Datos, AProjectWithoutPricedLinesGivesNoRowsAndZeroTotals)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
    plan->Abrir_Planificacion();
    EXPECT_TRUE(plan->PlanData().isEmpty());
    EXPECT_EQ(plan->Horas().RecCount, 0);
    EXPECT_DOUBLE_EQ(plan->Horas().DiesMinim60, 0);
    EXPECT_EQ(plan->Personal().AvgTotalAmort(), 0);
    EXPECT_DOUBLE_EQ(plan->HorasTMLProyecto(), 0);
}

TEST_F(Datos, TheCrewAveragesAreRebuiltPerWorkUnitChapterAndBaseUnit)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    cuadrilla(2, {3, 1, 0, 3, 5, 1, 0, 1});
    plan->Calcular_Medias_Cuadrillas(1);
    db::QueryDataset q(db(), db::SqlStatement("SELECT CODBAS, CodPartA, AvgPartBOp, AvgPartAOp, AvgBasOp, AvgBasPe "
                                              "FROM CalcAvg WHERE idProyect = 1 ORDER BY CodPartA"));
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    q.first();
    EXPECT_DOUBLE_EQ(q.field(2).asDouble(), 2);
    EXPECT_DOUBLE_EQ(q.field(4).asDouble(), 3.5);
    EXPECT_DOUBLE_EQ(q.field(5).asDouble(), 0.5);
    q.next();
    EXPECT_DOUBLE_EQ(q.field(3).asDouble(), 5);
    // A second rebuild replaces the rows.
    plan->Calcular_Medias_Cuadrillas(1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CalcAvg WHERE idProyect = 1"), 2);
}

TEST_F(Datos, PlanningByWorkersSharesThemByHoursAndClearsLinesWithoutHours)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    cuadrilla(2, {0, 0, 0, 0, 3, 1, 0, 1});
    plan->Planificar_Por_Obreros(6);
    EXPECT_DOUBLE_EQ(linea(1, "NumOp").toDouble(), 4);
    EXPECT_DOUBLE_EQ(linea(1, "NumAy").toDouble(), 0);
    EXPECT_DOUBLE_EQ(linea(1, "NumPe").toDouble(), 2);
    EXPECT_DOUBLE_EQ(linea(1, "RendReqTML").toDouble(), 0.5);
    for (const char *c : {"NumOp", "NumAy", "NumPe", "RendReqTML"})
        EXPECT_TRUE(linea(2, c).isNull()) << c;
    // The annexed line keeps its crew.
    EXPECT_DOUBLE_EQ(linea(3, "NumAy").toDouble(), 1);
}

TEST_F(Datos, PlanningByCategoriesKeepsACategoryGivenAsZero)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    plan->Planificar_Por_Categorias(4, 0, 2);
    EXPECT_DOUBLE_EQ(linea(1, "NumOp").toDouble(), 4);
    EXPECT_DOUBLE_EQ(linea(1, "NumPe").toDouble(), 2);
    EXPECT_DOUBLE_EQ(linea(2, "NumAy").toDouble(), 1);
    EXPECT_DOUBLE_EQ(linea(2, "RendReqTML").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(linea(1, "RendReqTML").toDouble(), 0.5);
}

TEST_F(Datos, PlanningByDaysSharesTheSelectionsTmlHoursAndZeroDaysClearTheCrews)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    plan->Planificar_Por_Dias(1, 10);
    // T = 42 TML hours (the annex included); line 1 has 20 of them at 4,8 hours a day.
    EXPECT_DOUBLE_EQ(linea(1, "NumOp").toDouble(), 20.0 * 42 / (10 * 20 * 4.8));
    EXPECT_DOUBLE_EQ(linea(1, "NumPe").toDouble(), 10.0 * 42 / (10 * 20 * 4.8));
    EXPECT_NEAR(linea(2, "RendReqTML").toDouble(), 3 / (12.0 * 42 / (10 * 12 * 4.8)), 1e-9);
    plan->Planificar_Por_Dias(1, 0);
    EXPECT_TRUE(linea(1, "NumOp").isNull());
    EXPECT_TRUE(linea(2, "RendReqTML").isNull());
}

TEST_F(Datos, PlanningByDaysRunsASecondPassCorrectedByWhatTheFirstMissed)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    const QList<double> pasadas = plan->Planificar_Por_Dias_Corregido(1, 120);
    // The first pass gives 120 × 32 / 42 days of the main lines plus the annex's 10 hours.
    const double primera = 120.0 * 32 / 42 + 10 / 4.8;
    ASSERT_EQ(pasadas.size(), 2);
    EXPECT_DOUBLE_EQ(pasadas[0], 120);
    EXPECT_NEAR(pasadas[1], 120 - (primera - 120), 1e-9);
    EXPECT_NEAR(plan->Horas().HoresTeorTML / plan->HorasDia, pasadas[1] * 32 / 42 + 10 / 4.8, 1e-9);
    // Days that come out within one day take one pass.
    cuadrilla(3, {0, 0.5, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(plan->Planificar_Por_Dias_Corregido(1, 30).size(), 1);
}

TEST_F(Datos, ASelectionNarrowsEveryLevelThroughBoundValues)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    budgets::SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(2);
    s.Anadir_Fila(QStringLiteral("EDI"), 1, 0, 0);
    plan->Fijar_Seleccion(s);
    plan->Abrir_Planificacion();
    EXPECT_TRUE(fila(5, 1, 1, 1));
    EXPECT_FALSE(fila(5, 2, 1, 1));
    ASSERT_TRUE(fila(1));
    EXPECT_DOUBLE_EQ(f("HoresOP"), 20);
    EXPECT_EQ(plan->Horas().RecCount, 1);
    EXPECT_FALSE(plan->PorLineas);
    // A code holding quotes and SQL words is compared as the text it is.
    budgets::SeleccionEstructurada raro;
    raro.Fijar_Tipo_Fila(1);
    raro.Anadir_Fila(QStringLiteral("E' OR 1=1 --"), 0, 0, 0);
    plan->Fijar_Seleccion(raro);
    plan->Abrir_Planificacion();
    EXPECT_TRUE(plan->PlanData().isEmpty());
    // Lines picked: the crews are the first selected line's.
    budgets::SeleccionEstructurada lineas;
    lineas.Fijar_Tipo_Fila(5);
    lineas.Anadir_Fila(QStringLiteral("EDI"), 2, 1, 1);
    plan->Fijar_Seleccion(lineas);
    plan->Abrir_Planificacion();
    EXPECT_TRUE(plan->PorLineas);
    EXPECT_DOUBLE_EQ(plan->Personal().AvgOP, 3);
    EXPECT_DOUBLE_EQ(plan->Personal().AvgAY80, 0.75);
}

TEST_F(Datos, ACrewOperationIsOneTransaction)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // Another workstation holds line 2 in edit: nothing is written.
    test::OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 2}));
    EXPECT_THROW(plan->Planificar_Por_Obreros(6), db::DbError);
    EXPECT_DOUBLE_EQ(linea(1, "NumOp").toDouble(), 2);
    otro.soltar();
}
