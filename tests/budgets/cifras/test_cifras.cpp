/*
 * Checks the figures module against a three-line budget whose money chain is known, from the level
 * rows and project totals down to materials, labour, report lines and the discount table. The
 * tests first write the budget with obra(); the level figures then come from abrir(), the report
 * from Abrir_Informe() and the discount table from Generar_Tabla_Descuentos(). fila() leaves the
 * figures dataset on the row it finds, and f() and nulo() read whatever row is current, so a
 * lookup has to come before the reads that depend on it. suma() and filas() walk the same cursor
 * to its end, so a row must be looked up again after them.
 */
#include "cifrasfixture.h"

#include "platform/db/memdataset.h"

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using budgets::SeleccionEstructurada;

namespace {

// Wide enough for the noise of double sums, yet far below a hundredth, so a figure rounded to two
// decimals is told apart from its unrounded value.
constexpr double kEps = 1e-6;

// A row is known by its Tipus (1 base unit, 2 chapter, 3 work unit, 5 line), its place A.B.C with
// zeros below its own level, and its annex flag. Both base unit rows come first, then each chapter
// is followed at once by what it contains.
TEST_F(CifrasTest, TheFiguresComeByLevelEachChapterAheadOfItsWorkUnitsAndLines)
{
    // An ASSERT that fails inside obra() returns only from obra() itself; the wrapper is what
    // stops the test from going on with a half-written budget.
    ASSERT_NO_FATAL_FAILURE(obra());
    abrir();
    // The chapter's own row among the lines takes no part; the annexed chapter has rows of its own.
    EXPECT_EQ(filas(), (QStringList{"1 EDI 0.0.0", "1 URB 0.0.0 anexo", "2 EDI 1.0.0", "3 EDI 1.1.0", "5 EDI 1.1.1",
                                    "2 EDI 2.0.0", "3 EDI 2.1.0", "5 EDI 2.1.1", "2 URB 3.0.0 anexo",
                                    "3 URB 3.1.0 anexo", "5 URB 3.1.1 anexo"}));

    struct Caso {
        int tipus, a, b, c;
        bool anexo;
        const char *desc;
        double presupto, costeOpe, valorReg, tCosteMo, tCosteMat, costMo, costMat, opMed, costOp, ayMed, costAy, peMed,
            costPe;
    };
    const Caso casos[] = {
        {1, 0, 0, 0, false, "Edificación", 1865, 1470, 95, 850, 620, 800, 600, 32, 640, 4, 68, 10, 150},
        {1, 0, 0, 0, true, "Urbanización", 38.5, 35, 3.5, 0, 35, 100, 0, 0, 0, 10, 170, 0, 0},
        {2, 1, 0, 0, false, "Cimentación", 1245, 950, 95, 550, 400, 500, 400, 20, 400, 0, 0, 10, 150},
        {3, 2, 1, 0, false, "Pilares", 620, 520, 0, 300, 220, 300, 200, 12, 240, 4, 68, 0, 0},
        {5, 1, 1, 1, false, "Excavación", 1245, 950, 95, 550, 400, 500, 400, 20, 400, 0, 0, 10, 150},
        {5, 3, 1, 1, true, "Firme", 38.5, 35, 3.5, 0, 35, 100, 0, 0, 0, 10, 170, 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.desc);
        // The place alone does not identify a row: both base units sit at 0.0.0 and differ only by
        // the annex flag.
        ASSERT_TRUE(fila(k.tipus, k.a, k.b, k.c, k.anexo));
        EXPECT_EQ(cifras->PresupDataQu().field("ShortDesc").asString(), QString::fromUtf8(k.desc));
        EXPECT_NEAR(f("SumT_PRESUPTO"), k.presupto, kEps);
        EXPECT_NEAR(f("SumT_COSTE_OPE"), k.costeOpe, kEps);
        EXPECT_NEAR(f("SumT_VALOR_REG"), k.valorReg, kEps);
        EXPECT_NEAR(f("SumT_COSTE_MO"), k.tCosteMo, kEps);
        EXPECT_NEAR(f("SumT_COSTE_MAT"), k.tCosteMat, kEps);
        EXPECT_NEAR(f("CostMO"), k.costMo, kEps);
        EXPECT_NEAR(f("CostMAT"), k.costMat, kEps);
        EXPECT_NEAR(f("SumREND_OPMEDICION"), k.opMed, kEps);
        EXPECT_NEAR(f("CostOP"), k.costOp, kEps);
        EXPECT_NEAR(f("SumREND_AYMEDICION"), k.ayMed, kEps);
        EXPECT_NEAR(f("CostAY"), k.costAy, kEps);
        EXPECT_NEAR(f("SumREND_PEMEDICION"), k.peMed, kEps);
        EXPECT_NEAR(f("CostPE"), k.costPe, kEps);
        EXPECT_NEAR(f("TotalCoste"), k.tCosteMo + k.tCosteMat, kEps);
    }
}

TEST_F(CifrasTest, ARowsFiguresAreItsRegulatorsPricePerSquareMetreAndShares)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    abrir();
    ASSERT_TRUE(fila(5, 1, 1, 1));
    EXPECT_EQ(cifras->PresupDataQu().field("NumPartida").asString(), QStringLiteral("1.1.1"));
    // The budget of 1245 over the 100 m² built. The labour figure below divides the regulated 550,
    // not the 500 before regulation.
    EXPECT_NEAR(f("PreuM2"), 12.45, kEps);
    EXPECT_NEAR(f("CostMoM2"), 5.5, kEps);
    // The profit regulator is T_VALOR_REG over the operating cost, 95 / 950 = 10 %. The other two
    // compare the regulated cost with the plain one: 550 / 500 gives 10 % and 400 / 400 gives 0.
    EXPECT_NEAR(f("CRBfo"), 10, kEps);
    EXPECT_NEAR(f("CRMO"), 10, kEps);
    EXPECT_NEAR(f("CRMAT"), 0, kEps);
    // Project: cost 1505, labour 900, budget 1903,5, variable expenses 300.
    EXPECT_NEAR(f("RepVbles"), 950 * 100.0 / 1505, kEps);
    // The row's share of the cost, about 63,12 %, applied to the 300 of variable expenses, hence
    // the factor 3: some 189,37 to be added to its 950.
    EXPECT_NEAR(f("PPVbles"), 950 * 100.0 / 1505 * 3, kEps);
    EXPECT_NEAR(f("TotalCosteAmbVbles"), 950 + 950 * 100.0 / 1505 * 3, kEps);
    // The labour share is taken before regulation, 500 of 900, unlike the cost share above, which
    // uses regulated amounts on both sides.
    EXPECT_NEAR(f("RepMO"), 500 * 100.0 / 900, kEps);
    EXPECT_NEAR(f("TpcM2"), 1245 * 100.0 / 1903.5, kEps);

    // Labour regulated to nothing, materials without a cost to regulate.
    ASSERT_TRUE(fila(5, 3, 1, 1, true));
    EXPECT_NEAR(f("CRMO"), -100, kEps);
    EXPECT_NEAR(f("CRMAT"), 0, kEps);
}

TEST_F(CifrasTest, TheProjectTotalsAndAveragesCoverTheWholeProject)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    abrir();
    db::QueryDataset &t = cifras->PresupTotalQu();
    ASSERT_TRUE(t.isActive());
    EXPECT_NEAR(t.field("TotalCoste").asDouble(), 1505, kEps);
    EXPECT_NEAR(t.field("CosteMO").asDouble(), 900, kEps);
    EXPECT_NEAR(t.field("CosteMat").asDouble(), 600, kEps);
    EXPECT_NEAR(t.field("TCosteOpe").asDouble(), 1505, kEps);
    EXPECT_NEAR(t.field("TotalPresupto").asDouble(), 1903.5, kEps);
    // The averages are ratios of project sums, not means of the lines' regulators. Labour gives
    // 850 / 900 - 1, about -5,56 %, while the plain mean of 10, 0 and -100 would be -30 %.
    EXPECT_NEAR(t.field("avgCRMO").asDouble(), (850.0 / 900 - 1) * 100, kEps);
    EXPECT_NEAR(t.field("avgCRMAT").asDouble(), (655.0 / 600 - 1) * 100, kEps);
    EXPECT_NEAR(t.field("avgCRBfo").asDouble(), 98.5 / 1505 * 100, kEps);

    // Closing the figures closes what follows them.
    cifras->PresupDataQu().close();
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(cifras->MaterialQu().isActive());
    EXPECT_FALSE(cifras->OperacionsQu().isActive());
}

// Each level adds up to the whole budget by itself, so a footer over the four levels would show 4
// × 1903,5 = 7614. The clc copies are null outside the level in view, which leaves one full set of
// amounts to add.
TEST_F(CifrasTest, OnlyRowsOfTheLevelInViewCarryTheCopiesSoFootersCountEachLineOnce)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    for (int nivel : {1, 2, 3, 5}) {
        SCOPED_TRACE(nivel);
        // Every round opens at level 2 and changes the level with the figures already open, so the
        // copies must be worked out again without reopening. The round for 2 covers setting the
        // level already in view.
        cifras->NivelVista = 2;
        abrir();
        cifras->Fijar_Nivel_Vista(nivel);
        EXPECT_NEAR(suma("clcSUMOFT_PRESUPTO"), 1903.5, kEps);
        EXPECT_NEAR(suma("clcCostMO"), 900, kEps);
        EXPECT_NEAR(suma("clcSUMOFT_COSTE_MAT"), 655, kEps);
        EXPECT_NEAR(suma("clcTpcM2"), 100, kEps);
        db::QueryDataset &q = cifras->PresupDataQu();
        // Checked in both directions: a row of the level in view must have its copy, and a row of
        // another level must not.
        for (q.first(); !q.eof(); q.next())
            EXPECT_EQ(q.field("clcSUMOFT_PRESUPTO").isNull(), q.field("Tipus").asInt() != nivel) << filas().join(u'|').toStdString();
    }
}

TEST_F(CifrasTest, WithoutWorkUnitsOrChaptersOnlyTheirRowsGo)
{
    // Mode 1 gives a budget without work unit rows. The lines keep their three-part place, so
    // 1.1.1 stays 1.1.1 although no row 1.1.0 stands above it.
    ASSERT_NO_FATAL_FAILURE(obra(1));
    abrir();
    EXPECT_EQ(filas(), (QStringList{"1 EDI 0.0.0", "1 URB 0.0.0 anexo", "2 EDI 1.0.0", "5 EDI 1.1.1", "2 EDI 2.0.0",
                                    "5 EDI 2.1.1", "2 URB 3.0.0 anexo", "5 URB 3.1.1 anexo"}));
    // With the chapters gone as well, the base units and the lines must remain: a line's row may
    // not depend on finding its chapter.
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP"));
    abrir();
    EXPECT_EQ(filas(), (QStringList{"1 EDI 0.0.0", "1 URB 0.0.0 anexo", "5 EDI 1.1.1", "5 EDI 2.1.1",
                                    "5 URB 3.1.1 anexo"}));
}

// Two results are expected for a zero divisor. Prices per square metre, regulators and the budget
// percentage give 0, while the shares of project cost and labour, and what is derived from them,
// stay null.
TEST_F(CifrasTest, WithoutBuiltSurfaceOrTotalsEveryDivisionGivesZeroOrNothing)
{
    ASSERT_NO_FATAL_FAILURE(obra(2, 0));
    abrir();
    ASSERT_TRUE(fila(5, 1, 1, 1));
    EXPECT_EQ(f("PreuM2"), 0);
    EXPECT_EQ(f("CostMoM2"), 0);

    // A budget whose lines carry no money at all.
    dm->Ejecutar_SQL(db::SqlStatement(
        "UPDATE REN_PROY SET CosteMO = 0, T_COSTE_MO = 0, CosteMAT = 0, T_COSTE_MAT = 0, T_COSTE_OPE = 0, "
        "T_VALOR_REG = 0, T_COSTE_REG = 0, T_VALOR_BFO = 0, T_VALOR_GG = 0, T_PRESUPTO = 0 WHERE IDPROYECT = 1"));
    abrir();
    db::QueryDataset &q = cifras->PresupDataQu();
    // Without this the loop below would pass on an empty dataset without checking anything.
    ASSERT_FALSE(q.isEmpty());
    for (q.first(); !q.eof(); q.next()) {
        for (const char *cero : {"PreuM2", "CostMoM2", "CRBfo", "CRMO", "CRMAT", "TpcM2", "TotalCoste"})
            EXPECT_EQ(f(cero), 0) << cero;
        // PPVbles and TotalCosteAmbVbles are built on RepVbles, so its null has to carry through
        // to them instead of turning into a plain cost.
        for (const char *vacio : {"RepVbles", "PPVbles", "TotalCosteAmbVbles", "RepMO"})
            EXPECT_TRUE(nulo(vacio)) << vacio;
    }
    db::QueryDataset &t = cifras->PresupTotalQu();
    for (const char *media : {"avgCRMO", "avgCRMAT", "avgCRBfo"})
        EXPECT_EQ(t.field(QLatin1String(media)).asDouble(), 0) << media;
}

// The detail holds a set of rows for each level, keyed by base unit and place, plus one for the
// whole project under "%". A search therefore needs the full key; by CODMAT alone it could stop at
// the row of another level.
TEST_F(CifrasTest, EveryLevelFindsItsMaterialsByItsKey)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    abrir();
    db::QueryDataset &m = cifras->MaterialQu();
    struct Caso {
        // Quantities are yield times measurement: CEM is 0,5 × 10 = 5, 1 × 4 = 4 and 0,1 × 20 = 2
        // on the three lines, so 9 for EDI and 11 for the project. ACE is 10 × 4 = 40 at 1,2 × 1,1
        // = 1,32, which makes 52,8.
        const char *codbas;
        int a, b, c;
        const char *codmat;
        double cantid, total;
    };
    // CEM 0,5 / 1 / 0,1 t at 100 +5 %; ACE 10 kg at 1,2 +10 % on line 2 only; labour rows are no material.
    const Caso casos[] = {{"EDI", 1, 1, 1, "CEM", 5, 525},   {"EDI", 2, 1, 1, "ACE", 40, 52.8},
                          {"EDI", 2, 1, 0, "CEM", 4, 420},   {"EDI", 1, 0, 0, "CEM", 5, 525},
                          {"EDI", 0, 0, 0, "CEM", 9, 945},   {"URB", 0, 0, 0, "CEM", 2, 210},
                          {"%", 0, 0, 0, "CEM", 11, 1155},   {"%", 0, 0, 0, "ACE", 40, 52.8}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2.%3.%4 %5").arg(QLatin1String(k.codbas)).arg(k.a).arg(k.b).arg(k.c).arg(QLatin1String(k.codmat)).toStdString());
        ASSERT_TRUE(m.locate("CODBAS;CodPartA;CodPartB;CodPartC;CODMAT",
                             {QLatin1String(k.codbas), k.a, k.b, k.c, QLatin1String(k.codmat)}));
        EXPECT_NEAR(m.field("CANTID").asDouble(), k.cantid, kEps);
        EXPECT_NEAR(m.field("Total").asDouble(), k.total, kEps);
        // The regulator is read from the row itself, so what is checked is the relation between
        // CANTID and CANTIDCR, whatever the percentage.
        const double cr = m.field("CR_MAT").asDouble();
        EXPECT_NEAR(m.field("CANTIDCR").asDouble(), k.cantid * (1 + cr / 100), kEps);
    }
    EXPECT_FALSE(m.locate("CODMAT", {QStringLiteral("MOOP")}));
}

TEST_F(CifrasTest, EveryLevelListsTheLabourOfItsLines)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    abrir();
    db::QueryDataset &o = cifras->OperacionsQu();
    // Collects the labour rows filed under one level's key. The Sel fields hold that key, whereas
    // NumPartida names the line the labour belongs to, so one line turns up under several keys.
    const auto lineas = [&](const char *codbas, int a, int b, int c) {
        QStringList out;
        for (o.first(); !o.eof(); o.next())
            if (o.field("CODBAS").asString() == QLatin1String(codbas) && o.field("CodPartASel").asInt() == a
                && o.field("CodPartBSel").asInt() == b && o.field("CodPartCSel").asInt() == c)
                out << QStringLiteral("%1 %2").arg(o.field("NumPartida").asString()).arg(o.field("TotalCostes").asDouble());
        return out;
    };
    EXPECT_EQ(lineas("EDI", 0, 0, 0), (QStringList{"1.1.1 550", "2.1.1 308"}));
    EXPECT_EQ(lineas("EDI", 2, 0, 0), (QStringList{"2.1.1 308"}));
    EXPECT_EQ(lineas("EDI", 1, 1, 0), (QStringList{"1.1.1 550"}));
    EXPECT_EQ(lineas("URB", 3, 1, 1), (QStringList{"3.1.1 170"}));
    // The three Sel fields pick the copy of the line's own level, and CodPartA picks the line's
    // chapter.
    ASSERT_TRUE(o.locate("CodPartASel;CodPartBSel;CodPartCSel;CodPartA", {2, 1, 1, 2}));
    EXPECT_NEAR(o.field("RendOP").asDouble(), 12, kEps);
    EXPECT_NEAR(o.field("CostAY").asDouble(), 68, kEps);
    EXPECT_EQ(o.field("CODOPE").asString(), QStringLiteral("L2"));
    // The coarser copies blank what they do not share.
    ASSERT_TRUE(o.locate("CodPartASel;CodPartBSel;CodPartCSel;CodPartA", {0, 0, 0, 2}));
    EXPECT_EQ(o.field("CODOPE").asString(), QStringLiteral("%"));
    EXPECT_EQ(o.field("CODCAP").asString(), QStringLiteral("%"));
}

TEST_F(CifrasTest, DetailsThatFollowTheRowHoldOnlyItsLabourAndMaterials)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // Set ahead of the opening, so that the details are opened already tied to the current figures
    // row.
    cifras->DetallesPorFila = true;
    abrir();
    db::QueryDataset &m = cifras->MaterialQu();
    db::QueryDataset &o = cifras->OperacionsQu();
    // Reads both details as they stand and leaves the figures cursor where it is; calling filas()
    // or suma() here would move the row they follow.
    const auto detalle = [&] {
        QStringList out;
        for (m.first(); !m.eof(); m.next())
            out << QStringLiteral("%1 %2").arg(m.field("CODMAT").asString()).arg(m.field("CANTID").asDouble());
        for (o.first(); !o.eof(); o.next())
            out << o.field("CODOPE").asString() + u' ' + o.field("NumPartida").asString();
        return out;
    };
    struct Caso {
        int tipus, a, b, c;
        bool anexo;
        QStringList filas;
    };
    // The first and last cases share the place 0.0.0, so the details must also tell the base units
    // apart. The operation code appears only at line level; the coarser rows show "%".
    const Caso casos[] = {{1, 0, 0, 0, false, {"ACE 40", "CEM 9", "% 1.1.1", "% 2.1.1"}},
                          {2, 2, 0, 0, false, {"ACE 40", "CEM 4", "% 2.1.1"}},
                          {3, 1, 1, 0, false, {"CEM 5", "% 1.1.1"}},
                          {5, 3, 1, 1, true, {"CEM 2", "L3 3.1.1"}},
                          {1, 0, 0, 0, true, {"CEM 2", "% 3.1.1"}}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.filas.join(u',').toStdString());
        // The lookup does more than check: it moves the figures to the row, and the details are
        // expected to follow without any other call.
        ASSERT_TRUE(fila(k.tipus, k.a, k.b, k.c, k.anexo));
        EXPECT_EQ(detalle(), k.filas);
    }
}

TEST_F(CifrasTest, ASelectionNarrowsEveryLevelAndTheDetailsButNotTheProjectTotals)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    SeleccionEstructurada s;
    // The row type states which level the added places belong to; here they are chapters, and
    // their work units and lines come along with them.
    s.Fijar_Tipo_Fila(2);
    s.Anadir_Fila(QStringLiteral("EDI"), 1, 0, 0);
    s.Anadir_Fila(QStringLiteral("URB"), 3, 0, 0);
    abrir(s);
    EXPECT_EQ(cifras->FiltroSeleccion(), s);
    EXPECT_EQ(filas(), (QStringList{"1 EDI 0.0.0", "1 URB 0.0.0 anexo", "2 EDI 1.0.0", "3 EDI 1.1.0", "5 EDI 1.1.1",
                                    "2 URB 3.0.0 anexo", "3 URB 3.1.0 anexo", "5 URB 3.1.1 anexo"}));
    ASSERT_TRUE(fila(1, 0, 0, 0));
    // The base unit row stays but adds up only selected lines: 1245, without the 620 of chapter 2.
    EXPECT_NEAR(f("SumT_PRESUPTO"), 1245, kEps);
    cifras->NivelVista = 2;
    cifras->Fijar_Nivel_Vista(2);
    EXPECT_NEAR(suma("clcSUMOFT_PRESUPTO"), 1245 + 38.5, kEps);
    // The totals keep the whole project, so percentages stay relative to 1903,5 even when the rows
    // in view add up to 1283,5.
    EXPECT_NEAR(cifras->PresupTotalQu().field("TotalPresupto").asDouble(), 1903.5, kEps);
    EXPECT_NEAR(cifras->Total_Presupuesto(), 1903.5, kEps);
    // The base unit's materials are those of its selected lines.
    ASSERT_TRUE(cifras->MaterialQu().locate("CODBAS;CodPartA;CODMAT", {QStringLiteral("EDI"), 0, QStringLiteral("CEM")}));
    EXPECT_NEAR(cifras->MaterialQu().field("CANTID").asDouble(), 5, kEps);
    EXPECT_FALSE(cifras->MaterialQu().locate("CODMAT", {QStringLiteral("ACE")}));
    EXPECT_FALSE(cifras->OperacionsQu().locate("CodPartA", {2}));

    // An empty selection is the whole budget again.
    abrir({});
    // The same eleven rows as the unfiltered opening: nothing of the earlier selection may linger.
    EXPECT_EQ(filas().size(), 11);
}

TEST_F(CifrasTest, TheReportLinesCarryTheirFiguresMeasurementsAndDecomposition)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // Removes the measurements that came with the budget, so the two inserted next are the only
    // ones and the last line has none.
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_MEDI"));
    dm->Ejecutar_SQL(db::SqlStatement(
        "INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, ESMEDICIO) VALUES "
        "(1, 1, 1, 'Zanja perimetral del edificio principal', 2, 3, 5, 0, 30, TRUE), "
        "(1, 1, 2, 'Nivel', 4, 4, 4, 4, 0, FALSE)"));
    // Line 3 keeps neither yields nor materials.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET REND_AY = 0 WHERE IDPROYECT = 1 AND NUMREG = 3"));
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG = 3"));
    cifras->AbrirMediciones = true;
    // The report lists lines whatever the level in view, so three are still expected with base
    // units chosen.
    cifras->NivelVista = 1;
    cifras->Abrir_Informe({});
    db::QueryDataset &l = cifras->RenProyBaseRptQu();
    ASSERT_EQ(l.recordCount(), 3);
    ASSERT_TRUE(l.first());
    EXPECT_EQ(l.field("NUMREG").asInt(), 1);
    EXPECT_EQ(l.field("NumPartida").asString(), QStringLiteral("1.1.1"));
    EXPECT_EQ(l.field("GrupNumPartida").asString(), QStringLiteral("1"));
    EXPECT_EQ(l.field("SubGrupNumPartida").asString(), QStringLiteral("1.1"));
    EXPECT_EQ(l.field("Bd_ubaseDESCRI").asString(), QStringLiteral("Edificación"));
    EXPECT_NEAR(l.field("PC_IVA").asDouble(), 21, kEps);
    EXPECT_NEAR(l.field("TotalCoste").asDouble(), 950, kEps);
    EXPECT_NEAR(l.field("PreuM2").asDouble(), 12.45, kEps);
    EXPECT_NEAR(l.field("CRMO").asDouble(), 10, kEps);
    EXPECT_NEAR(l.field("TpcM2").asDouble(), 1245 * 100.0 / 1903.5, kEps);

    db::QueryDataset &m = cifras->RenProyMediRptQu();
    ASSERT_TRUE(m.isActive());
    ASSERT_EQ(m.recordCount(), 2);
    m.first();
    // The description is cut to its first 20 characters.
    EXPECT_EQ(m.field("DESCRIP").asString(), QStringLiteral("Zanja perimetral del"));
    // 30 is 2 × 3 × 5, with the zero ANCHO left out of the product. The second row is flagged as
    // no measurement and gives 0, although its factors would multiply to 256.
    EXPECT_NEAR(m.field("TotalClc").asDouble(), 30, kEps);
    m.next();
    EXPECT_EQ(m.field("TotalClc").asDouble(), 0);

    db::QueryDataset &d = cifras->RenProyMatRptQu();
    // Opened here explicitly, whereas the measurements were already active once the report was
    // open.
    d.open();
    QStringList filas;
    for (d.first(); !d.eof(); d.next())
        filas << QStringLiteral("%1 %2 %3 %4")
                     .arg(d.field("Ordre").asInt())
                     .arg(d.field("DESCRIP").asString())
                     .arg(d.field("PreuUnitariClc").asDouble())
                     .arg(d.field("PreuTotalMOClc").asDouble() + d.field("PreuTotalMatClc").asDouble());
    // Labour at its price raised by the line's 10 %, materials by their own and the line's.
    EXPECT_EQ(filas, (QStringList{"1 Operario 22 44", "3 Peón 16.5 16.5", "4 Cemento CEM II 105 52.5", "10 - 0 0"}));

    // Following the report line: the last one prints its empty row alone and has no measurements.
    ASSERT_TRUE(l.last());
    EXPECT_EQ(l.field("NUMREG").asInt(), 3);
    EXPECT_EQ(d.recordCount(), 1);
    EXPECT_EQ(m.recordCount(), 0);

    l.close();
    EXPECT_FALSE(m.isActive());
}

// A selection of type 5 names a single line by its full place. AbrirMediciones is not set here,
// and the measurements must then stay closed.
TEST_F(CifrasTest, TheReportLinesFollowTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    SeleccionEstructurada s;
    s.Fijar_Tipo_Fila(5);
    s.Anadir_Fila(QStringLiteral("EDI"), 2, 1, 1);
    cifras->Abrir_Informe(s);
    db::QueryDataset &l = cifras->RenProyBaseRptQu();
    ASSERT_EQ(l.recordCount(), 1);
    l.first();
    EXPECT_EQ(l.field("NUMREG").asInt(), 2);
    EXPECT_FALSE(cifras->RenProyMediRptQu().isActive());
}

// ------------------------------------------------------------------------- discount table

TEST_F(CifrasTest, TheDiscountTableHasARowPerStepWithItsCompensation)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // Both ends count, so 0 to 40 gives 41 rows. The amounts are labour, materials and variable
    // expenses, 1700 together; the final 30 is the number of days that the labour share is applied
    // to.
    cifras->Generar_Tabla_Descuentos(0, 40, 1.0, 1000, 500, 200, 30);
    db::MemDataset &t = cifras->ContradicTb();
    ASSERT_EQ(t.recordCount(), 41);
    struct Caso {
        double d, compensacion, coste, mo, mat, vbles, m2, dtoMo, dtoMat, dtoVbles, dias;
    };
    // At 10 % the 1700 drop by 170 to 1530, or 15,3 per m². The labour part of 100 is 5,88 % of
    // 1700 after rounding to two decimals, and the days are taken from that rounded share: 5,88 ×
    // 30 / 100 = 1,764.
    const Caso casos[] = {{0, 0, 1700, 0, 0, 0, 17, 0, 0, 0, 0},
                          {10, 170, 1530, 100, 50, 20, 15.3, 5.88, 2.94, 1.18, 5.88 * 30 / 100},
                          {40, 680, 1020, 400, 200, 80, 10.2, 23.53, 11.76, 4.71, 23.53 * 30 / 100}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.d);
        ASSERT_TRUE(t.locate("TpcDto", {k.d}));
        EXPECT_NEAR(t.field("TotalCosteAmbVbles").asDouble(), 1700, kEps);
        EXPECT_NEAR(t.field("Compensacion").asDouble(), k.compensacion, kEps);
        EXPECT_NEAR(t.field("CosteAmbVblesComp").asDouble(), k.coste, kEps);
        EXPECT_NEAR(t.field("CosteMoComp").asDouble(), k.mo, kEps);
        EXPECT_NEAR(t.field("CosteMatComp").asDouble(), k.mat, kEps);
        EXPECT_NEAR(t.field("VblesComp").asDouble(), k.vbles, kEps);
        EXPECT_NEAR(t.field("PreuM2").asDouble(), k.m2, kEps);
        EXPECT_NEAR(t.field("dtoMo").asDouble(), k.dtoMo, kEps);
        EXPECT_NEAR(t.field("dtoMat").asDouble(), k.dtoMat, kEps);
        EXPECT_NEAR(t.field("dtoVbles").asDouble(), k.dtoVbles, kEps);
        EXPECT_NEAR(t.field("DiasComp").asDouble(), k.dias, kEps);
    }
}

TEST_F(CifrasTest, TheDiscountTableGuardsItsDivisions)
{
    ASSERT_NO_FATAL_FAILURE(obra(2, 0));
    db::MemDataset &t = cifras->ContradicTb();
    // The range counts steps, not percentages: 0 to 4 at 0,5 gives five rows that run from 0 to 2
    // %. With all amounts at zero the shares have no total to divide by and stay null, and so do
    // the days drawn from them.
    cifras->Generar_Tabla_Descuentos(0, 4, 0.5, 0, 0, 0, 12);
    ASSERT_EQ(t.recordCount(), 5);
    for (t.first(); !t.eof(); t.next()) {
        EXPECT_EQ(t.field("PreuM2").asDouble(), 0);
        for (const char *vacio : {"dtoMo", "dtoMat", "dtoVbles", "DiasComp"})
            EXPECT_TRUE(t.field(QLatin1String(vacio)).isNull()) << vacio;
    }
    t.last();
    EXPECT_NEAR(t.field("TpcDto").asDouble(), 2, kEps);
    // Now there is a cost, 950 at 5 %, but still no surface, so the price per square metre has to
    // be 0 for that reason alone.
    cifras->Generar_Tabla_Descuentos(0, 40, 1.0, 1000, 0, 0, 10);
    ASSERT_TRUE(t.locate("TpcDto", {5.0}));
    EXPECT_EQ(t.field("PreuM2").asDouble(), 0);
    // Nothing when the range is empty; the rows of the last table go.
    cifras->Generar_Tabla_Descuentos(3, 2, 1.0, 1000, 500, 200, 30);
    EXPECT_EQ(t.recordCount(), 0);
}

} // namespace
