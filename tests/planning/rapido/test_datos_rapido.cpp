#include "planigrapidofixture.h"

#include "platform/db/dberror.h"

using namespace kuvo;
using planning::TVistaPlanigRapidDm;

namespace {
using DatosRapido = test::PlanigRapidoTest;
constexpr double kDia = 4.8;

budgets::SeleccionEstructurada seleccion(int tipus, const QList<std::array<int, 3>> &filas, const char *bas = "EDI")
{
    budgets::SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(tipus);
    for (const auto &f : filas)
        s.Anadir_Fila(QString::fromLatin1(bas), f[0], f[1], f[2]);
    return s;
}
} // namespace

TEST(PlanigRapidoCuadrillas, AWorkerCountIsRoundedToTheEvenNeighbourAndAFractionIsOneWorker)
{
    const std::pair<double, int> casos[] = {{0, 0}, {0.3, 1}, {0.999, 1}, {1, 1}, {1.5, 2}, {2.5, 2}, {2.6, 3}, {3.5, 4}};
    for (auto [valor, obreros] : casos)
        EXPECT_EQ(TVistaPlanigRapidDm::Redondear_Obreros(valor), obreros) << valor;
}

TEST_F(DatosRapido, TheWorkingHoursComeFromTheProjectOr1752AYear)
{
    const struct {
        double zhpr, anuales, dia;
    } casos[] = {{0, 1752, 4.8}, {1825, 1825, 5}, {730, 730, 2}};
    for (const auto &c : casos) {
        plan->Fijar_Horas_Anuales(c.zhpr);
        EXPECT_DOUBLE_EQ(plan->HorasAnuales, c.anuales) << c.zhpr;
        EXPECT_DOUBLE_EQ(plan->HorasDia, c.dia) << c.zhpr;
    }
    // 146 hours are a month, 48 hours ten days, nothing is 0 at 1752 hours a year.
    plan->Fijar_Horas_Anuales(0);
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(146.0, 3), 1.0);
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(48.0, 1), 10.0);
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(1752.0 / 52, 2), 1.0);
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(7.5, 0), 7.5);
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(7.5, 9), 7.5);
    EXPECT_DOUBLE_EQ(plan->Convertir_Unidad_Tiempo(QVariant(), 1), 0.0);
}

TEST_F(DatosRapido, TheRowsOfChaptersWorkUnitsAndLinesCarryTheirHoursDaysAndCrews)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    plan->NivelVista = 5;
    plan->Abrir_Planificacion();
    // No base-unit rows, and the annexed chapter and line are left out.
    EXPECT_EQ(filas(1), 0);
    EXPECT_EQ(filas(2), 2);
    EXPECT_EQ(filas(3), 3);
    EXPECT_EQ(filas(5), 3);
    EXPECT_FALSE(fila(5, 3, 1, 1));
    // Line 1: 20 h of OP over 2 workers, 10 h of PE over 1; the TML of RendTMLRapid, not RENDTML.
    ASSERT_TRUE(fila(5, 1, 1, 1));
    EXPECT_DOUBLE_EQ(f("HoresOP"), 20);
    EXPECT_DOUBLE_EQ(f("HoresPE"), 10);
    EXPECT_DOUBLE_EQ(f("HoresTML"), 20);
    EXPECT_DOUBLE_EQ(f("HoresTeorOP"), 10);
    EXPECT_DOUBLE_EQ(f("HoresTeorAY"), 0);
    EXPECT_DOUBLE_EQ(f("HoresTeorTML"), 10);
    EXPECT_DOUBLE_EQ(f("ReqDiesTML"), 10 / kDia);
    EXPECT_DOUBLE_EQ(f("ReqDiesTML80"), 10 * 0.75 / kDia);
    EXPECT_DOUBLE_EQ(f("RepHores"), 20 * 100.0 / 37);
    EXPECT_DOUBLE_EQ(f("AvgTotal"), 3);
    EXPECT_DOUBLE_EQ(f("AvgOP80"), 1.5);
    EXPECT_TRUE(nulo("AvgAY80"));
    EXPECT_DOUBLE_EQ(f("clcReqDiesTML"), f("ReqDiesTML"));
    EXPECT_EQ(plan->PlanData().field("ShortDesc").asString(), QStringLiteral("Excavación"));
    EXPECT_EQ(plan->PlanData().field("NumPartida").asString(), QStringLiteral("1.1.1"));
    // The second chapter: its two work units' lines and the mean of their mean crews.
    ASSERT_TRUE(fila(2, 2));
    EXPECT_EQ(plan->PlanData().field("ShortDesc").asString(), QStringLiteral("Estructura"));
    EXPECT_EQ(plan->PlanData().field("CODCAP").asString(), QStringLiteral("C2"));
    EXPECT_EQ(plan->PlanData().field("CODOBR").asString(), QStringLiteral("%"));
    EXPECT_DOUBLE_EQ(f("HoresOP"), 17);
    EXPECT_DOUBLE_EQ(f("HoresTeorTML"), 9);
    EXPECT_DOUBLE_EQ(f("AvgOP"), 2);
    EXPECT_DOUBLE_EQ(f("AvgAY"), 1);
    EXPECT_DOUBLE_EQ(f("AvgPE"), 0.5);
    // Only rows of the level in view carry the copies the footers sum.
    EXPECT_TRUE(nulo("clcReqDiesTML"));
    ASSERT_TRUE(fila(3, 2, 2));
    EXPECT_EQ(plan->PlanData().field("CODOBR").asString(), QStringLiteral("O22"));
    ASSERT_TRUE(fila(5, 2, 2, 1));
    EXPECT_EQ(plan->PlanData().field("ShortDesc").asString(), QStringLiteral("Forjado"));
    ASSERT_TRUE(fila(3, 2, 2));
    EXPECT_DOUBLE_EQ(f("AvgPE"), 1);
    EXPECT_TRUE(nulo("clcTempsOp"));
}

TEST_F(DatosRapido, TheFootersCopiesFollowTheLevelInView)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    const struct {
        int nivel, tipus;
    } casos[] = {{2, 2}, {3, 3}, {5, 5}};
    for (const auto &c : casos) {
        plan->NivelVista = c.nivel;
        plan->Reabrir_Planificacion();
        double suma = 0;
        db::QueryDataset &q = plan->PlanData();
        for (q.first(); !q.eof(); q.next()) {
            EXPECT_EQ(q.field("clcReqDiesTML").isNull(), q.field("Tipus").asInt() != c.tipus) << c.nivel;
            suma += q.field("clcReqDiesTML").asDouble();
        }
        // Every line counted once whatever level is shown.
        EXPECT_NEAR(suma, 19 / kDia, 1e-9) << c.nivel;
    }
}

TEST_F(DatosRapido, TheCrewAveragesAreRebuiltForTheProjectInOneGo)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // Rows of another project stay.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CalcAvg (idProyect, CODBAS, CodPartA, CodPartB) VALUES (2, 'EDI', 1, 1)"));
    cuadrilla(2, {3, 1, 0, 3, 5, 1, 0, 1});
    plan->Calcular_Medias_Cuadrillas(1);
    db::QueryDataset q(db(), db::SqlStatement("SELECT CodPartA, CodPartB, AvgPartBOp, AvgPartAOp, AvgPartAPe, AvgBasOp, "
                                              "AvgBasAy, AvgBasPe FROM CalcAvg WHERE idProyect = 1 "
                                              "ORDER BY CodPartA, CodPartB"));
    q.open();
    ASSERT_EQ(q.recordCount(), 3);
    const double esperado[3][8] = {{1, 1, 2, 2, 1, 2.5, 0.5, 0.75},
                                   {2, 1, 5, 3, 0.5, 2.5, 0.5, 0.75},
                                   {2, 2, 1, 3, 0.5, 2.5, 0.5, 0.75}};
    int i = 0;
    for (q.first(); !q.eof(); q.next(), ++i)
        for (int k = 0; k < 8; ++k)
            EXPECT_DOUBLE_EQ(q.field(k).asDouble(), esperado[i][k]) << i << "," << k;
    plan->Calcular_Medias_Cuadrillas(1);
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM CalcAvg WHERE idProyect = 1")).toInt(), 3);
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM CalcAvg WHERE idProyect = 2")).toInt(), 1);
}

TEST_F(DatosRapido, TheTotalsRoundTheCrewsAndTheDaysToWholeNumbersHalvesToEven)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    plan->Abrir_Planificacion();
    const planning::TotalPersonal &p = plan->Personal();
    EXPECT_DOUBLE_EQ(p.AvgOP, 2);
    EXPECT_NEAR(p.AvgAY, 2.0 / 3, 1e-12);
    EXPECT_EQ(p.AvgOPAmort, 2);
    EXPECT_EQ(p.AvgAyAmort, 1);
    EXPECT_EQ(p.AvgPeAmort, 1);
    EXPECT_EQ(p.AvgTotalAmort(), 4);
    EXPECT_EQ(p.AvgOp80Amort, 2); // 1,5
    EXPECT_EQ(p.AvgTotal80Amort(), 4);
    // 29 hours with the annex: 6,04 days; × 0,75 = 4,5 goes to 4; × 0,6 = 3,6 to 4.
    const planning::TotalHores &h = plan->Horas();
    EXPECT_EQ(h.RecCount, 4);
    EXPECT_DOUBLE_EQ(h.HoresTeorTML, 29);
    EXPECT_DOUBLE_EQ(h.HoresTML, 47);
    EXPECT_DOUBLE_EQ(h.DiesMinim60, 6);
    EXPECT_DOUBLE_EQ(h.DiesMinim80, 4);
    EXPECT_DOUBLE_EQ(h.DiesMinim100, 4);
    EXPECT_TRUE(h.ConDiasNormales);
    EXPECT_DOUBLE_EQ(h.DiesNormal60, 6);
    EXPECT_DOUBLE_EQ(h.DiesNormal80, 4);
    EXPECT_DOUBLE_EQ(plan->HorasTMLProyecto(), 37);
}

TEST_F(DatosRapido, AProjectOrSelectionWithoutLinesGivesZeroesAndNoNormalDays)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // A selection that matches nothing, then a project without priced lines.
    plan->Fijar_Filtro_Lineas(seleccion(2, {{7, 0, 0}}));
    plan->Fijar_Filtro_Medias(seleccion(2, {{7, 0, 0}}));
    for (int paso = 0; paso < 2; ++paso) {
        plan->Reabrir_Planificacion();
        EXPECT_EQ(plan->Horas().RecCount, 0) << paso;
        EXPECT_DOUBLE_EQ(plan->Horas().DiesMinim60, 0) << paso;
        EXPECT_EQ(plan->Personal().AvgTotalAmort(), 0) << paso;
        EXPECT_FALSE(plan->Horas().ConDiasNormales) << paso;
        EXPECT_DOUBLE_EQ(plan->Horas_TML_Seleccion(1), 0) << paso;
        plan->Fijar_Filtro_Lineas({});
        plan->Fijar_Filtro_Medias({});
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
    }
    EXPECT_TRUE(plan->PlanData().isEmpty());
    EXPECT_DOUBLE_EQ(plan->HorasTMLProyecto(), 0);
    plan->Planificar_Por_Dias_Corregido(1, 10);
}

TEST_F(DatosRapido, RepHoresIsZeroWhenTheProjectHasNoTmlHours)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    for (int n : {1, 2, 3})
        cuadrilla(n, {1, 0, 0, 0, 1, 0, 0, 1});
    plan->NivelVista = 5;
    plan->Abrir_Planificacion();
    db::QueryDataset &q = plan->PlanData();
    for (q.first(); !q.eof(); q.next())
        EXPECT_DOUBLE_EQ(q.field("RepHores").asDouble(), 0);
}

TEST_F(DatosRapido, ASelectionNarrowsEachLevelAsDeepAsItReaches)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // Line 2.1.1 picked: its chapter and work unit show whole, the lines and totals only it.
    const budgets::SeleccionEstructurada una = seleccion(5, {{2, 1, 1}});
    plan->PorLineas = true;
    plan->Fijar_Filtro_Lineas(una);
    plan->Fijar_Filtro_Medias(una);
    EXPECT_EQ(plan->FiltroMedias().Claves() & budgets::SeleccionEstructurada::ClaveCodPartC, 0u);
    plan->NivelVista = 5;
    plan->Aplicar_Consulta_Planificacion(TVistaPlanigRapidDm::Consulta_Planificacion(db(), 1, una));
    EXPECT_EQ(filas(5), 1);
    EXPECT_EQ(filas(2), 1);
    EXPECT_EQ(filas(3), 1);
    ASSERT_TRUE(fila(2, 2));
    EXPECT_DOUBLE_EQ(f("HoresOP"), 17);
    EXPECT_EQ(plan->Horas().RecCount, 1);
    EXPECT_DOUBLE_EQ(plan->Horas().HoresOP, 12);
    EXPECT_DOUBLE_EQ(plan->Personal().AvgOP, 3);
    EXPECT_DOUBLE_EQ(plan->Personal().AvgAY80, 0.75);
    // Two chapters picked by their rows; a code holding quotes and SQL words is its own text.
    plan->PorLineas = false;
    const budgets::SeleccionEstructurada dos = seleccion(2, {{1, 0, 0}, {2, 0, 0}});
    plan->Fijar_Filtro_Lineas(dos);
    plan->Fijar_Filtro_Medias(dos);
    plan->Aplicar_Consulta_Planificacion(TVistaPlanigRapidDm::Consulta_Planificacion(db(), 1, dos));
    EXPECT_EQ(filas(5), 3);
    EXPECT_EQ(plan->Horas().RecCount, 3);
    EXPECT_NEAR(plan->Personal().AvgAY, 2.0 / 3, 1e-12);
    const budgets::SeleccionEstructurada raro = seleccion(2, {{1, 0, 0}}, "E' OR 1=1 --");
    plan->Fijar_Filtro_Lineas(raro);
    plan->Aplicar_Consulta_Planificacion(TVistaPlanigRapidDm::Consulta_Planificacion(db(), 1, raro));
    EXPECT_TRUE(plan->PlanData().isEmpty());
    EXPECT_EQ(plan->Horas().RecCount, 0);
    // The design statement shows everything again.
    plan->Fijar_Filtro_Lineas({});
    plan->Restaurar_Consulta_Planificacion();
    EXPECT_EQ(filas(5), 3);
}

TEST_F(DatosRapido, ASelectionOfAWholeLevelNarrowsThroughTheConnectionsTable)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // More rows than a statement takes: chapter and line branches compare different keys.
    QList<std::array<int, 3>> muchas{{2, 1, 1}};
    for (int i = 0; i < int(budgets::SeleccionEstructurada::FilasEnSentencia) + 5; ++i)
        muchas.append({50 + i, 1, 1});
    const budgets::SeleccionEstructurada s = seleccion(5, muchas);
    plan->Fijar_Filtro_Lineas(s);
    plan->Aplicar_Consulta_Planificacion(TVistaPlanigRapidDm::Consulta_Planificacion(db(), 1, s));
    EXPECT_EQ(filas(5), 1);
    EXPECT_EQ(filas(2), 1);
    ASSERT_TRUE(fila(2, 2));
    EXPECT_DOUBLE_EQ(f("HoresOP"), 17);
    EXPECT_EQ(plan->Horas().RecCount, 1);
}

TEST_F(DatosRapido, SizingByCategoriesSetsTheCategoriesGivenAndKeepsThoseGivenAsZero)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    const struct {
        double op, ay, pe;
        double l1[4]; // line 1: NumOp, NumAy, NumPe, RendReqTML
    } casos[] = {{4, 2, 0, {4, 2, 1, 1}}, {0, 0, 2, {4, 2, 2, 0.5}}, {-1, 5, 0, {4, 5, 2, 0.5}}};
    for (const auto &c : casos) {
        plan->Planificar_Por_Categorias(c.op, c.ay, c.pe);
        const char *campos[] = {"NumOp", "NumAy", "NumPe", "RendReqTML"};
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(l(1, campos[k]), c.l1[k]) << c.op << c.ay << c.pe << " " << campos[k];
    }
    // The annexed line keeps its crew.
    EXPECT_DOUBLE_EQ(l(4, "NumAy"), 1);
    EXPECT_DOUBLE_EQ(l(4, "NumOp"), 0);
}

TEST_F(DatosRapido, SizingByWorkersSharesThemByHoursAndEmptiesLinesWithoutHours)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    cuadrilla(3, {0, 0, 0, 0, 1, 1, 1, 1});
    plan->Planificar_Por_Obreros(6);
    const struct {
        int numreg;
        double op, ay, pe, req;
    } casos[] = {{1, 4, 0, 2, 0.5}, {2, 4.5, 1.5, 0, 2.0 / 3}};
    for (const auto &c : casos) {
        EXPECT_DOUBLE_EQ(l(c.numreg, "NumOp"), c.op) << c.numreg;
        EXPECT_DOUBLE_EQ(l(c.numreg, "NumAy"), c.ay) << c.numreg;
        EXPECT_DOUBLE_EQ(l(c.numreg, "NumPe"), c.pe) << c.numreg;
        EXPECT_NEAR(l(c.numreg, "RendReqTML"), c.req, 1e-12) << c.numreg;
    }
    for (const char *c : {"NumOp", "NumAy", "NumPe", "RendReqTML"})
        EXPECT_TRUE(lineaValor(3, c).isNull()) << c;
    EXPECT_DOUBLE_EQ(l(4, "NumAy"), 1);
}

TEST_F(DatosRapido, SizingByDaysSharesTheSelectionsTmlHoursAndEmptiesLinesWithoutThem)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    cuadrilla(3, {1, 1, 1, 0, 1, 1, 1, 1});
    plan->Planificar_Por_Dias(1, 10);
    // S = 42 TML hours, the annex included; line 1 has 20 of them at 4,8 hours a day.
    const double g1 = 10 * 20 * kDia, g2 = 10 * 12 * kDia;
    EXPECT_DOUBLE_EQ(l(1, "NumOp"), 20 * 42 / g1);
    EXPECT_DOUBLE_EQ(l(1, "NumPe"), 10 * 42 / g1);
    EXPECT_DOUBLE_EQ(l(2, "NumAy"), 4 * 42 / g2);
    EXPECT_NEAR(l(2, "RendReqTML"), 3 / (12 * 42 / g2), 1e-12);
    for (const char *c : {"NumOp", "NumAy", "NumPe", "RendReqTML"})
        EXPECT_TRUE(lineaValor(3, c).isNull()) << c;
    plan->Planificar_Por_Dias(1, 0);
    EXPECT_TRUE(lineaValor(1, "NumOp").isNull());
    EXPECT_DOUBLE_EQ(l(4, "NumAy"), 1);
}

TEST_F(DatosRapido, SizingByTotalDaysCorrectsOnceAtMost)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // Each pass of D days gives D × 37 / 47 days of the main lines plus the annex's 10 hours.
    auto obtenidos = [](double d) { return d * 37 / 47 + 10 / kDia; };
    const struct {
        double dias;
        int pasadas;
    } casos[] = {{40, 2}, {10, 1}, {9, 1}, {200, 2}};
    for (const auto &c : casos) {
        const QList<double> p = plan->Planificar_Por_Dias_Corregido(1, c.dias);
        ASSERT_EQ(p.size(), c.pasadas) << c.dias;
        EXPECT_DOUBLE_EQ(p[0], c.dias);
        if (c.pasadas == 2) {
            EXPECT_NEAR(p[1], c.dias - (obtenidos(c.dias) - c.dias), 1e-9) << c.dias;
            // The second pass is not checked again, however far it lands.
            EXPECT_NEAR(plan->Horas().HoresTeorTML / kDia, obtenidos(p[1]), 1e-9) << c.dias;
        }
    }
}

TEST_F(DatosRapido, ALineHeldByAnotherWorkstationLeavesEveryCrewAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    test::OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 3}));
    const std::function<void()> operaciones[] = {[&] { plan->Planificar_Por_Obreros(6); },
                                                 [&] { plan->Planificar_Por_Categorias(7, 7, 7); },
                                                 [&] { plan->Planificar_Por_Dias(1, 10); }};
    for (const auto &op : operaciones) {
        try {
            op();
            ADD_FAILURE() << "no refusal";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
        }
        EXPECT_DOUBLE_EQ(l(1, "NumOp"), 2);
        EXPECT_DOUBLE_EQ(l(2, "NumOp"), 3);
        EXPECT_DOUBLE_EQ(l(3, "RendReqTML"), 1);
    }
    otro.soltar();
    plan->Planificar_Por_Obreros(6);
    EXPECT_DOUBLE_EQ(l(1, "NumOp"), 4);
}

TEST_F(DatosRapido, ThePricesAreCompleteOnlyWithAllThreeHourPrices)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    EXPECT_TRUE(plan->Precios_Hora_Completos());
    for (const char *campo : {"THORA_OP", "THORA_AY", "THORA_PE"}) {
        db::TableDataset &p = dm->perfilTb();
        const QVariant antes = p.field(QLatin1String(campo)).rawValue();
        p.edit();
        p.field(QLatin1String(campo)).setValue(0.0);
        EXPECT_FALSE(plan->Precios_Hora_Completos()) << campo;
        p.field(QLatin1String(campo)).setValue(antes);
        p.post();
    }
}

TEST_F(DatosRapido, ThePrintoutsLinesIncludeTheAnnexWithTheAveragesAboveThemAndTheirMeasurements)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, DESCRIP, PIGUAL, LARGO, ALTO, "
                                      "ANCHO, TOTAL, ESMEDICIO) VALUES (1, 2, 1, 'Planta baja', 4, 1, 1, 1, 4, TRUE)"));
    plan->Abrir_Planificacion();
    plan->Abrir_Informe();
    db::QueryDataset &r = plan->RenProyBaseRptQu();
    EXPECT_EQ(r.recordCount(), 4);
    ASSERT_TRUE(r.locate("NUMREG", {2}));
    EXPECT_EQ(r.field("GrupNumPartida").asString(), QStringLiteral("2"));
    EXPECT_EQ(r.field("SubGrupNumPartida").asString(), QStringLiteral("2.1"));
    EXPECT_DOUBLE_EQ(r.field("ReqDiesTML").asDouble(), 4 / kDia);
    EXPECT_DOUBLE_EQ(r.field("AvgAOP").asDouble(), 2);
    EXPECT_DOUBLE_EQ(r.field("AvgAPE80").asDouble(), 0.375);
    EXPECT_DOUBLE_EQ(r.field("AvgBasAY80").asDouble(), 0.375);
    EXPECT_TRUE(r.field("AvgBPE80").isNull());
    EXPECT_EQ(r.field("AvgTotalAmort").asInt(), 4);
    EXPECT_EQ(plan->RenProyMediRptQu().recordCount(), 1);
    EXPECT_EQ(plan->RenProyMediRptQu().field("DESCRIP").asString(), QStringLiteral("Planta baja"));
    ASSERT_TRUE(r.locate("NUMREG", {4}));
    EXPECT_TRUE(plan->RenProyMediRptQu().isEmpty());
    EXPECT_EQ(r.field("ShortDesc").asString(), QStringLiteral("Firme"));
    // Narrowed to a chapter.
    plan->Fijar_Filtro_Lineas(seleccion(2, {{1, 0, 0}}));
    plan->Abrir_Informe();
    EXPECT_EQ(r.recordCount(), 1);
    plan->Cerrar_Informe();
    EXPECT_FALSE(plan->RenProyMediRptQu().isActive());
}
