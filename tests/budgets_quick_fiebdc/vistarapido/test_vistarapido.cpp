// The figures of a quick budget: its rows by level in both numbering modes with their shares and
// footer copies, the labour detail, the narrowing and its complement, the regulation with and
// without the rest taking up the difference, its refusals and a failure leaving all as it was.
#include "vistarapido/vistarapidofixture.h"

#include "budgets/regular/regularpresupuesto.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

using namespace kuvo;
using namespace kuvo::test;
using budgets::SeleccionEstructurada;
using budgets_quick_fiebdc::TVistaPresupRapidDm;

namespace {

TEST_F(VistaRapido, RowsComeByChapterWorkUnitAndLineWithTheirSums)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    vista->Filtrar_Presupuesto({});
    EXPECT_EQ(filas(), "2 1.0.0 1000, 3 1.1.0 300, 5 1.1.1 100, 5 1.1.2 200, 3 1.2.0 700, 5 1.2.1 300, 5 1.2.2 400, "
                       "2 2.0.0 1000, 3 2.1.0 1000, 5 2.1.1 1000");
}

TEST_F(VistaRapido, TheLabourDetailGoesUnderWorkUnitsOnlyWhenTheBudgetIsNumberedByThem)
{
    const struct {
        int modo;
        int bajoLinea, bajoUObra, bajoCapitulo;
    } casos[] = {{1, 5, 0, 5}, {2, 5, 5, 5}, {3, 5, 5, 5}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        vista.reset();
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PROYECT"));
        ASSERT_NO_FATAL_FAILURE(presupuesto(c.modo));
        vista->Filtrar_Presupuesto({});
        int linea = 0, uobra = 0, capitulo = 0;
        double costeLineas = 0, costeCapitulos = 0;
        db::QueryDataset &o = vista->OperacionsQu();
        for (o.first(); !o.eof(); o.next()) {
            const bool b = o.field("CodPartBSel").asInt() != 0, cc = o.field("CodPartCSel").asInt() != 0;
            (cc ? linea : b ? uobra : capitulo) += 1;
            EXPECT_NEAR(o.field("TotalCostes").asDouble(),
                        o.field("CostOP").asDouble() + o.field("CostAY").asDouble() +
                            o.field("CostPE").asDouble(),
                        1e-9);
            if (cc)
                costeLineas += o.field("TotalCostes").asDouble();
            if (!b)
                costeCapitulos += o.field("TotalCostes").asDouble();
        }
        EXPECT_EQ(linea, c.bajoLinea);
        EXPECT_EQ(uobra, c.bajoUObra);
        EXPECT_EQ(capitulo, c.bajoCapitulo);
        EXPECT_NEAR(costeLineas, 0.4 * 2000, 1e-6) << "labour is the regulated cost times the coefficient";
        EXPECT_NEAR(costeCapitulos, costeLineas, 1e-6);
        // The figures do not depend on the mode; the rows a level shows do.
        EXPECT_EQ(filas(), "2 1.0.0 1000, 3 1.1.0 300, 5 1.1.1 100, 5 1.1.2 200, 3 1.2.0 700, 5 1.2.1 300, "
                           "5 1.2.2 400, 2 2.0.0 1000, 3 2.1.0 1000, 5 2.1.1 1000");
        EXPECT_EQ(TVistaPresupRapidDm::Fila_Visible(3, c.modo, 3), c.modo != 1);
    }
}

TEST_F(VistaRapido, EachLevelShowsItsRowsAndOnlyThoseCarryTheFooterCopies)
{
    const struct {
        int ver, modo;
        std::array<bool, 3> visibles; // chapters, work units, lines
    } casos[] = {{1, 2, {true, false, false}}, {2, 2, {true, true, false}}, {3, 2, {true, true, true}},
                 {3, 1, {true, false, true}},  {1, 1, {true, false, false}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("Ver %1, modo %2").arg(c.ver).arg(c.modo).toStdString());
        EXPECT_EQ(TVistaPresupRapidDm::Fila_Visible(c.ver, c.modo, 2), c.visibles[0]);
        EXPECT_EQ(TVistaPresupRapidDm::Fila_Visible(c.ver, c.modo, 3), c.visibles[1]);
        EXPECT_EQ(TVistaPresupRapidDm::Fila_Visible(c.ver, c.modo, 5), c.visibles[2]);
        EXPECT_FALSE(TVistaPresupRapidDm::Fila_Visible(c.ver, c.modo, 1)) << "a quick budget has no base units";
    }
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    vista->Filtrar_Presupuesto({});
    for (int ver : {1, 2, 3}) {
        SCOPED_TRACE(ver);
        vista->Fijar_Nivel(TVistaPresupRapidDm::Nivel_De_Ver(ver));
        double suma = 0, reparto = 0, parte = 0;
        db::QueryDataset &d = vista->PresupDataQu();
        for (d.first(); !d.eof(); d.next()) {
            const bool nivel = d.field("Tipus").asInt() == vista->Nivel_Actual;
            EXPECT_EQ(d.field("clcSUMOFT_PRESUPTO").isNull(), !nivel);
            EXPECT_EQ(d.field("clcRepMO").isNull(), !nivel);
            suma += d.field("clcSUMOFT_PRESUPTO").asDouble();
            reparto += d.field("clcRepMO").asDouble();
            parte += d.field("clcTpcM2").asDouble();
        }
        EXPECT_NEAR(suma, 2000, 1e-6) << "the footers count each line once";
        EXPECT_NEAR(reparto, 100, 1e-9) << "the labour shares add up to the whole";
        EXPECT_NEAR(parte, 100, 1e-9);
    }
}

TEST_F(VistaRapido, ARowShowsItsSharesSplitAndPricePerSquareMetre)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    vista->Filtrar_Presupuesto({});
    db::QueryDataset &d = vista->PresupDataQu();
    ASSERT_TRUE(d.locate(QStringLiteral("Tipus;CodPartA"), {2, 1}));
    EXPECT_NEAR(d.field("TpcM2").asDouble(), 50, 1e-9);
    EXPECT_NEAR(d.field("PreuM2").asDouble(), 20, 1e-9) << "1,000 over 50 m²";
    EXPECT_NEAR(d.field("CostMoM2").asDouble(), 8, 1e-9);
    EXPECT_NEAR(d.field("CoefMoEstimat").asDouble(), 40, 1e-9);
    EXPECT_NEAR(d.field("CoefMatEstimat").asDouble(), 50, 1e-9);
    EXPECT_NEAR(d.field("CoefGenEstimat").asDouble(), 10, 1e-9);
    EXPECT_NEAR(d.field("CostGastosGeneral").asDouble(), 100, 1e-9);
    EXPECT_NEAR(d.field("RepMO").asDouble(), 50, 1e-9);
    const double mo = d.field("CostMO").asDouble();
    EXPECT_NEAR(mo, 400, 1e-9);
    EXPECT_NEAR(d.field("CostOP").asDouble(), 236, 1e-9);
    EXPECT_NEAR(d.field("CostAY").asDouble(), 60, 1e-9);
    EXPECT_NEAR(d.field("CostPE").asDouble(), 104, 1e-9);

    // Without a surface, a cost or a labour total every quotient is 0 or empty.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET M2_CONSTR = 0 WHERE IDPROYECT = 1"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_COSTE_REG = 0, T_COSTE_OPE = 0, T_PRESUPTO = 0 "
                                      "WHERE IDPROYECT = 1"));
    dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
    vista->Filtrar_Presupuesto({});
    for (d.first(); !d.eof(); d.next()) {
        for (const char *n : {"PreuM2", "CostMoM2", "CRBfo", "TpcM2", "CoefMoEstimat", "CoefMatEstimat", "CoefGenEstimat"})
            EXPECT_EQ(d.field(n).asDouble(), 0.0) << n;
        EXPECT_TRUE(d.field("RepMO").isNull());
    }
}

TEST_F(VistaRapido, TheSelectionAndItsComplementSplitTheBudget)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    const struct {
        const char *caso;
        SeleccionEstructurada filtro;
        double dentro, fuera;
        const char *filas;
    } casos[] = {
        {"whole budget", {}, 2000, 0, nullptr},
        {"chapter 2", seleccion(2, {{2, 0, 0}}), 1000, 1000, "2 2.0.0 1000, 3 2.1.0 1000, 5 2.1.1 1000"},
        {"work unit 1.2", seleccion(3, {{1, 2, 0}}), 700, 1300, "2 1.0.0 700, 3 1.2.0 700, 5 1.2.1 300, 5 1.2.2 400"},
        {"two lines", seleccion(5, {{1, 1, 2}, {2, 1, 1}}), 1200, 800,
         "2 1.0.0 200, 3 1.1.0 200, 5 1.1.2 200, 2 2.0.0 1000, 3 2.1.0 1000, 5 2.1.1 1000"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_DOUBLE_EQ(vista->Total_Seleccion(c.filtro), c.dentro);
        EXPECT_DOUBLE_EQ(vista->Total_Seleccion(c.filtro, true), c.fuera);
        vista->Filtrar_Presupuesto(c.filtro);
        EXPECT_EQ(vista->Filtro_Actual, c.filtro);
        if (c.filas) {
            EXPECT_EQ(filas(), c.filas);
        }
        EXPECT_EQ(vista->ImportePresupuesto(), Money::fromInt(2000)) << "never narrowed";
        vista->Abrir_Informe();
        double informe = 0;
        for (vista->RenProyBaseRptQu().first(); !vista->RenProyBaseRptQu().eof(); vista->RenProyBaseRptQu().next())
            informe += vista->RenProyBaseRptQu().field("T_PRESUPTO").asDouble();
        EXPECT_DOUBLE_EQ(informe, c.dentro) << "the printouts cover the same lines";
    }
}

TEST_F(VistaRapido, RegulatingASelectionSharesItsNewTotalAndTheRestCanTakeUpTheDifference)
{
    const struct {
        const char *caso;
        SeleccionEstructurada filtro;
        double objetivo;
        std::optional<double> resto;
        std::array<double, 5> lineas;
    } casos[] = {
        {"the whole budget doubled", {}, 4000, {}, {200, 400, 600, 800, 2000}},
        {"work unit 1.1 to 600", seleccion(3, {{1, 1, 0}}), 600, {}, {200, 400, 300, 400, 1000}},
        {"work unit 1.1 to 600, the rest 1,400", seleccion(3, {{1, 1, 0}}), 600, 1400.0,
         {200, 400, 1400 * 0.3 / 1.7, 1400 * 0.4 / 1.7, 1400 * 1 / 1.7}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        vista.reset();
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PROYECT"));
        ASSERT_NO_FATAL_FAILURE(presupuesto());
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_BFO = 10, PC_GG = 5 WHERE IDPROYECT = 1"));
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dm->Recalcular_Presupuesto();
        ASSERT_NEAR(total(), 2300, 1e-6);
        // Back to the fixture's budgets with the percentages on: the regulator takes them in.
        vista->Regular_Presupuesto({}, 2000, {}, false);
        ASSERT_NEAR(total(), 2000, 0.03);
        vista->Regular_Presupuesto(c.filtro, c.objetivo, c.resto, false);
        for (int n = 1; n <= 5; ++n)
            EXPECT_NEAR(presupto(n), c.lineas[n - 1], 0.03) << n << ": within a cent a regulation";
        EXPECT_EQ(db().transactionDepth(), 0);
    }
}

TEST_F(VistaRapido, AZeroBudgetIsRefusedAndAFailureLeavesEveryLineAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET MEDICION = 0, T_PRECIO_OPE = 0 WHERE IDPROYECT = 1 AND NUMREG = 5"));
    dm->Recalcular_Presupuesto();
    const QList<double> antes = lineasGuardadas();
    try {
        vista->Regular_Presupuesto(seleccion(2, {{2, 0, 0}}), 500, {}, false);
        ADD_FAILURE() << "regulated a chapter worth nothing";
    } catch (const budgets::RegulacionRechazada &e) {
        EXPECT_STREQ(e.what(), "No se puede regular un presupuesto de importe cero.");
    }
    EXPECT_EQ(lineasGuardadas(), antes);

    if (db().engine() == db::Engine::PostgreSQL) {
        db().execRaw(QStringLiteral("CREATE FUNCTION falla_linea() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                    "IF NEW.NUMREG = 3 THEN RAISE EXCEPTION 'disco lleno'; END IF; RETURN NEW; END $$"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_PROY BEFORE UPDATE ON REN_PROY FOR EACH ROW "
                                    "EXECUTE FUNCTION falla_linea()"));
    } else {
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_PROY BEFORE UPDATE ON REN_PROY WHEN NEW.NUMREG = 3 "
                                    "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    }
    EXPECT_THROW(vista->Regular_Presupuesto(seleccion(2, {{1, 0, 0}}), 2000, 0.0, false), db::DbError);
    EXPECT_EQ(lineasGuardadas(), antes);
    EXPECT_EQ(vista->ImportePresupuesto(), Money::fromInt(1000));
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(VistaRapido, TheDiscountTableTakesItsRowsFromTheFiguresGiven)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    vista->Generar_Tabla_Descuentos(0, 40, 1, 1000, 2000, 500, 0);
    db::MemDataset &t = vista->ContradicTb();
    ASSERT_TRUE(t.locate(QStringLiteral("TpcDto"), {10.0}));
    EXPECT_DOUBLE_EQ(t.field("TotalCosteAmbVbles").asDouble(), 3500);
    EXPECT_DOUBLE_EQ(t.field("Compensacion").asDouble(), 350);
    EXPECT_DOUBLE_EQ(t.field("CosteAmbVblesComp").asDouble(), 3150);
    EXPECT_NEAR(t.field("CosteMoComp").asDouble(), 100, 1e-9);
    EXPECT_NEAR(t.field("CosteMatComp").asDouble(), 200, 1e-9);
    EXPECT_NEAR(t.field("VblesComp").asDouble(), 50, 1e-9);
    EXPECT_DOUBLE_EQ(t.field("PreuM2").asDouble(), 3150.0 / 50);
    EXPECT_TRUE(t.field("DiasComp").isNull()) << "no days without agreed hours a day";
}

} // namespace
