// The figures of a FIEBDC budget: rows by level with their sums, shares and footer copies, the
// components under each row, the project averages, the narrowing, the listing datasets with the
// decomposition of a line, the regulators of picked rows and the regulation.
#include "fiebdcpresup/fiebdcpresupfixture.h"

#include "budgets/regular/regularpresupuesto.h"
#include "core/lineas/tdbkuvolineas.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;
using budgets::SeleccionEstructurada;
using budgets_quick_fiebdc::TPresupFIEBDCPresupDm;

namespace {

using Componente = TPresupFIEBDCPresupDm::Componente;

TEST_F(FiebdcCifras, RowsComeByBaseChapterWorkUnitAndLineWithTheSumsOfTheirLines)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    cifras->Filtrar_Presupuesto({});
    // Each group comes before what it contains, so a chapter's work units and lines follow it
    // before the next chapter starts. Tipus 1 is the top row over everything, 2 a chapter, 3 a
    // work unit and 5 a line.
    EXPECT_EQ(filas(), "1 0.0.0, 2 1.0.0, 3 1.1.0, 5 1.1.1, 5 1.1.2, 2 2.0.0, 3 2.1.0, 5 2.1.1");
    db::QueryDataset &d = cifras->PresupDataQu();
    const struct {
        int tipus, a, b, c;
        const char *donde, *numero, *texto;
    } casos[] = {{1, 0, 0, 0, "", "", ""},
                 {2, 1, 0, 0, "AND CodPartA = 1", "1", "Capítulo 1"},
                 {3, 1, 1, 0, "AND CodPartA = 1 AND CodPartB = 1", "1.1", "Unidad de obra 1.1"},
                 {5, 1, 1, 2, "AND NUMREG = 2", "1.1.2", "Línea 2"},
                 {2, 2, 0, 0, "AND CodPartA = 2", "2", "Capítulo 2"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        ASSERT_TRUE(d.locate(QStringLiteral("Tipus;CodPartA;CodPartB;CodPartC"), {c.tipus, c.a, c.b, c.c}));
        if (c.tipus > 1) {
            EXPECT_EQ(d.field("NumPartida").asString(), QLatin1String(c.numero));
        }
        if (c.tipus != 3) {
            EXPECT_EQ(d.field("ShortDesc").asString(), QString::fromUtf8(c.texto)) << "the first line of the text";
        }
        for (const char *n : {"T_PRESUPTO", "T_COSTE_MO", "T_COSTE_MAT", "T_COSTE_MAQ", "T_COSTE_MEDAUX", "T_COSTE_OPE"})
            EXPECT_NEAR(d.field(QStringLiteral("Sum") + QLatin1String(n)).asDouble(), suma(n, c.donde), 1e-9) << n;
        // The Coste columns hold the costs before their regulators and the T_COSTE ones after
        // them, so both sets are compared.
        for (auto [campo, columna] : {std::pair{"CostMO", "CosteMO"}, std::pair{"CostMAT", "CosteMAT"},
                                      std::pair{"CostMAQ", "CosteMAQ"}})
            EXPECT_NEAR(d.field(campo).asDouble(), suma(columna, c.donde), 1e-9) << campo;
    }
}

TEST_F(FiebdcCifras, TheRowCostAddsTheFourRegulatedCostsSoTheSharesSpreadAllTheVariableCosts)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    cifras->Filtrar_Presupuesto({});
    db::QueryDataset &d = cifras->PresupDataQu();
    ASSERT_TRUE(d.locate(QStringLiteral("Tipus;NumPartida"), {5, QStringLiteral("1.1.2")}));
    // This guards the next check: with no machinery in the line, a total that left machinery out
    // would still match.
    EXPECT_GT(d.field("SumT_COSTE_MAQ").asDouble(), 0) << "line 2 has machinery";
    EXPECT_NEAR(d.field("TotalCoste").asDouble(),
                suma("T_COSTE_MO + T_COSTE_MAT + T_COSTE_MAQ + T_COSTE_MEDAUX", "AND NUMREG = 2"), 1e-9);
    // At every level the rows of that level split the same three lines between them, so their
    // figures must add up to the same whole, whether that is one top row, two chapters, two work
    // units or three lines.
    for (int nivel : {1, 2, 3, 5}) {
        SCOPED_TRACE(nivel);
        cifras->Fijar_Nivel(nivel);
        double rep = 0, pp = 0, presupto = 0, tpc = 0;
        for (d.first(); !d.eof(); d.next()) {
            // The clc copies are filled just on rows of the current level and null on the others.
            // That is what lets a footer add the whole column without counting a line again in its
            // work unit, its chapter and the top row.
            const bool delNivel = d.field("Tipus").asInt() == nivel;
            for (const char *copia : {"clcRepVbles", "clcSUMOFT_PRESUPTO", "clcCRMAQ", "clcSUMOFT_COSTE_MAQ", "clcCostMAQ"})
                EXPECT_EQ(d.field(copia).isNull(), !delNivel) << copia;
            // The sums run over all rows without a filter: the null copies add nothing.
            rep += d.field("clcRepVbles").asDouble();
            pp += d.field("clcPPVbles").asDouble();
            presupto += d.field("clcSUMOFT_PRESUPTO").asDouble();
            tpc += d.field("clcTpcM2").asDouble();
        }
        EXPECT_NEAR(rep, 100, 1e-9) << "the shares add up to the whole";
        // The 400 is the GV_TOTAL that presupuesto() stores in the project.
        EXPECT_NEAR(pp, 400, 1e-9) << "all of the project's variable costs are spread";
        EXPECT_NEAR(presupto, total(), 1e-9) << "each line counts once";
        EXPECT_NEAR(tpc, 100, 1e-9);
    }
}

TEST_F(FiebdcCifras, PricesPerSquareMetreAreTakenOverTheBuiltSurfaceAndAreNothingWithoutOne)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // The second pass, with no built surface, checks that the division is avoided and the price
    // reads 0 in the rows, in the listing and in the discount table.
    for (double m2 : {50.0, 0.0}) {
        SCOPED_TRACE(m2);
        db::SqlStatement s("UPDATE PROYECT SET M2_CONSTR = :m WHERE IDPROYECT = 1");
        dm->Ejecutar_SQL(s.bind("m", m2));
        // The surface was changed by SQL, so the profile table has to be read again before the
        // view is opened.
        ASSERT_NO_FATAL_FAILURE(recalcular());
        const auto porM2 = [m2](double v) { return m2 == 0.0 ? 0.0 : v / m2; };
        cifras->Filtrar_Presupuesto({});
        db::QueryDataset &d = cifras->PresupDataQu();
        for (d.first(); !d.eof(); d.next()) {
            EXPECT_NEAR(d.field("PreuM2").asDouble(), porM2(d.field("SumT_PRESUPTO").asDouble()), 1e-9);
            EXPECT_NEAR(d.field("CostMoM2").asDouble(), porM2(d.field("SumT_COSTE_MO").asDouble()), 1e-9);
        }
        // The listing dataset has one row per line, so its price is taken from the line's own
        // T_PRESUPTO and not from a sum.
        cifras->Abrir_Informe();
        db::QueryDataset &l = cifras->RenProyBaseRptQu();
        for (l.first(); !l.eof(); l.next())
            EXPECT_NEAR(l.field("PreuM2").asDouble(), porM2(l.field("T_PRESUPTO").asDouble()), 1e-9);
        cifras->Generar_Tabla_Descuentos(0, 2, 10, 100, 200, 50, 10);
        db::MemDataset &t = cifras->ContradicTb();
        for (t.first(); !t.eof(); t.next())
            EXPECT_NEAR(t.field("PreuM2").asDouble(), porM2(t.field("CosteAmbVblesComp").asDouble()), 1e-9);
    }
}

TEST_F(FiebdcCifras, TheRegulatorsInForceAreReadAtTwoDecimalsAndTheProjectAveragesUnrounded)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    cifras->Filtrar_Presupuesto({});
    db::QueryDataset &d = cifras->PresupDataQu();
    ASSERT_TRUE(d.locate(QStringLiteral("Tipus;NumPartida"), {5, QStringLiteral("1.1.1")}));
    EXPECT_NEAR(d.field("CRMO").asDouble(), 10, 1e-9);
    EXPECT_NEAR(d.field("CRMAT").asDouble(), 0, 1e-9);
    EXPECT_EQ(d.field("CRMAQ").asDouble(), 0.0) << "no machinery";
    db::QueryDataset &t = cifras->PresupTotalQu();
    ASSERT_TRUE(t.isActive());
    // An average is the ratio of the two sums, not the mean of the lines' percentages, so a line
    // weighs by its cost. Labour of 60, 18 and 60 with 10 % on the first alone gives 144 / 138,
    // about 4.35 %.
    EXPECT_NEAR(t.field("avgCRMO").asDouble(), (suma("T_COSTE_MO") / suma("CosteMO") - 1) * 100, 1e-9);
    EXPECT_NEAR(t.field("avgCRMAQ").asDouble(), 0, 1e-9);
    // This one is a share of the operating cost, so nothing is subtracted from the ratio as it is
    // for labour and machinery.
    EXPECT_NEAR(t.field("avgCRBfo").asDouble(), suma("T_VALOR_REG") / suma("T_COSTE_OPE") * 100, 1e-9);

    // An unregulated labour cost of nothing at two decimals has no regulator, whatever it became.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CosteMO = 0.004, T_COSTE_MO = 5, CosteMAQ = 2, "
                                      "T_COSTE_MAQ = 2.5 WHERE IDPROYECT = 1 AND NUMREG = 1"));
    // The line was changed by SQL, so the view has to be reopened to see it. The references d and
    // t stay valid because the same datasets are opened again.
    cifras->Reabrir_Presupuesto();
    ASSERT_TRUE(d.locate(QStringLiteral("Tipus;NumPartida"), {5, QStringLiteral("1.1.1")}));
    // 0.004 is 0.00 at two decimals, so the answer is 0; dividing by the raw value would show
    // 124,900 %.
    EXPECT_EQ(d.field("CRMO").asDouble(), 0.0);
    EXPECT_NEAR(d.field("CRMAQ").asDouble(), 25, 1e-9);
    EXPECT_NEAR(t.field("avgCRMAQ").asDouble(), ((2.5 + suma("T_COSTE_MAQ", "AND NUMREG <> 1")) /
                                                     (2 + suma("CosteMAQ", "AND NUMREG <> 1")) - 1) * 100, 1e-9);
}

TEST_F(FiebdcCifras, TheComponentsOfEachRowAddUpItsDecompositionAndGoUnderWorkUnitsOnlyWhenNumberedByThem)
{
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        // The module goes first, as its datasets are open on the rows about to be deleted;
        // presupuesto() makes a new one. The tables are then emptied from the decomposition up to
        // the project, so that the same keys can be inserted again.
        cifras.reset();
        for (const char *t : {"REN_MATER", "REN_PROY", "PARTIDESSUBGRUP", "PARTIDESGRUP", "PROYECT"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        ASSERT_NO_FATAL_FAILURE(presupuesto(modo));
        cifras->Filtrar_Presupuesto({});
        // (kind, A.B.C, code) → quantity, amount
        std::map<std::string, std::pair<double, double>> filas;
        int bajoUObras = 0;
        for (Componente k : {Componente::ManoObra, Componente::Maquinaria, Componente::Materiales}) {
            db::QueryDataset &q = cifras->ComponentesQu(k);
            ASSERT_TRUE(q.isActive());
            for (q.first(); !q.eof(); q.next()) {
                // The key starts with the number of the kind: 0 labour, 1 machinery, 2 materials.
                // Codes are trimmed so that padding from the database does not break the lookup.
                const std::string clave = QStringLiteral("%1 %2.%3.%4 %5")
                                              .arg(int(k))
                                              .arg(q.field("CodPartA").asInt())
                                              .arg(q.field("CodPartB").asInt())
                                              .arg(q.field("CodPartC").asInt())
                                              .arg(q.field("CODIGOFIEBDC").asString().trimmed())
                                              .toStdString();
                // A component that came twice under one row would overwrite itself here and keep
                // just a part, so the quantities below also show that equal codes are merged.
                filas[clave] = {q.field("CANTID").asDouble(), q.field("Total").asDouble()};
                // A work unit's row has its second part set and its third at 0. In mode 1 no
                // component may hang there; in mode 2 some must.
                if (q.field("CodPartB").asInt() != 0 && q.field("CodPartC").asInt() == 0)
                    ++bajoUObras;
            }
        }
        EXPECT_EQ(bajoUObras > 0, modo != 1);
        const struct {
            const char *clave;
            double cantid, total;
        } casos[] = {
            {"0 1.1.1 MO-OFICIAL", 4, 60},    {"0 1.1.2 MO-AYUDANTE", 1.5, 18},  {"0 1.0.0 MO-AYUDANTE", 1.5, 18},
            {"0 1.0.0 MO-OFICIAL", 4, 60},    {"0 2.1.1 MO-PEON", 3, 60},        {"1 1.1.2 MQ-GRUA", 0.5, 20},
            {"1 1.0.0 MQ-GRUA", 0.5, 20},     {"2 1.1.1 MT-LADRILLO", 2.1, 21},  {"2 1.1.2 MT-LADRILLO", 0.5, 5},
            {"2 1.0.0 MT-LADRILLO", 2.6, 26}, {"2 2.0.0 MT-LADRILLO", 3, 30},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.clave);
            const auto it = filas.find(c.clave);
            ASSERT_NE(it, filas.end());
            EXPECT_NEAR(it->second.first, c.cantid, 1e-9);
            EXPECT_NEAR(it->second.second, c.total, 1e-9);
        }
        EXPECT_EQ(filas.count("2 1.1.2 AUX-MORTERO") + filas.count("0 1.1.1 %MEDIOS"), 0u)
            << "auxiliary items and means are no component";
        if (modo != 1) {
            EXPECT_EQ(filas.count("0 1.1.0 MO-AYUDANTE"), 1u);
        }
    }
}

TEST_F(FiebdcCifras, ComponentsHeldRowByRowFollowTheFiguresRowUnderTheCursor)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // Set before the view is opened, so that the component datasets are opened row by row from the
    // start.
    cifras->DetallesPorFila = true;
    cifras->Filtrar_Presupuesto({});
    db::QueryDataset &d = cifras->PresupDataQu();
    db::QueryDataset &mo = cifras->MObraQu();
    // Walks the labour dataset alone, so the cursor of the figures stays on the row just located.
    const auto codigos = [&] {
        QStringList r;
        for (mo.first(); !mo.eof(); mo.next())
            r << mo.field("CODIGOFIEBDC").asString().trimmed();
        return r.join(u' ').toStdString();
    };
    const struct {
        int tipus, a, b, c;
        const char *codigos;
    } casos[] = {{1, 0, 0, 0, ""},
                 {2, 1, 0, 0, "MO-AYUDANTE MO-OFICIAL"},
                 {3, 1, 1, 0, "MO-AYUDANTE MO-OFICIAL"},
                 {5, 1, 1, 2, "MO-AYUDANTE"},
                 {5, 2, 1, 1, "MO-PEON"}};
    // The second round repeats the cases after a reopening, where the link between the cursor and
    // the components could be lost.
    for (bool reabierto : {false, true}) {
        if (reabierto)
            cifras->Reabrir_Presupuesto();
        for (const auto &c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2.%3.%4").arg(c.tipus).arg(c.a).arg(c.b).arg(c.c).toStdString());
            ASSERT_TRUE(d.locate(QStringLiteral("Tipus;CodPartA;CodPartB;CodPartC"), {c.tipus, c.a, c.b, c.c}));
            EXPECT_TRUE(mo.isActive());
            EXPECT_EQ(codigos(), c.codigos);
        }
    }
}

TEST_F(FiebdcCifras, TheNarrowingBindsItsCodesAndReopeningLeavesTheComponentsOpen)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    cifras->Filtrar_Presupuesto({});
    int cierres = 0;
    // Counts how often the labour dataset closes, which tells a reopening that leaves the
    // components alone from one that opens them again.
    cifras->MObraQu().afterClose = [&](db::Dataset &) { ++cierres; };
    // The code with quotes is passed as a plain value and equals no base, so no row comes back.
    // Were it pasted into the SQL text, its OR would let rows through and the expected list would
    // not be empty.
    const struct {
        const char *caso;
        SeleccionEstructurada filtro;
        const char *filas;
        double dentro;
    } casos[] = {
        {"chapter 2", seleccion(2, {{2, 0, 0}}), "1 0.0.0, 2 2.0.0, 3 2.1.0, 5 2.1.1", 0},
        {"line 1.1.2", seleccion(5, {{1, 1, 2}}), "1 0.0.0, 2 1.0.0, 3 1.1.0, 5 1.1.2", 0},
        {"a code with quotes", seleccion(2, {{1, 0, 0}}, QStringLiteral("FIE' OR '1'='1")), "", 0},
        {"everything", {}, "1 0.0.0, 2 1.0.0, 3 1.1.0, 5 1.1.1, 5 1.1.2, 2 2.0.0, 3 2.1.0, 5 2.1.1", 0},
    };
    // Taken from the table before any narrowing, as the fixed reference that all the cases share.
    const double todo = total();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        cifras->Reabrir_Presupuesto(c.filtro);
        EXPECT_EQ(cifras->Filtro_Actual, c.filtro);
        EXPECT_EQ(filas(), c.filas);
        EXPECT_TRUE(cifras->MObraQu().isActive());
        EXPECT_EQ(cierres, 0) << "the components follow the rows by their keys";
        EXPECT_EQ(cifras->ImportePresupuesto(), Money::fromDouble(todo)) << "never narrowed";
        double informe = 0;
        cifras->Abrir_Informe();
        for (cifras->RenProyBaseRptQu().first(); !cifras->RenProyBaseRptQu().eof(); cifras->RenProyBaseRptQu().next())
            informe += cifras->RenProyBaseRptQu().field("T_PRESUPTO").asDouble();
        // With a second argument of true, Total_Seleccion gives the lines outside the selection.
        // Inside and outside must make up the whole budget, also for the code that matches
        // nothing: 0 inside, everything outside.
        EXPECT_NEAR(informe, cifras->Total_Seleccion(c.filtro), 1e-9) << "the listings print the same lines";
        EXPECT_NEAR(informe + cifras->Total_Seleccion(c.filtro, true), todo, 1e-9);
        db::QueryDataset &t = cifras->PresupTotalQu();
        EXPECT_NEAR(t.field("TotalPresupto").asDouble(), todo, 1e-9) << "the totals are the whole project's";
    }
    // A new filter through the first opening reopens them.
    cifras->Filtrar_Presupuesto(seleccion(2, {{1, 0, 0}}));
    // Filtrar_Presupuesto does close and reopen the components, unlike Reabrir_Presupuesto in the
    // loop above.
    EXPECT_GT(cierres, 0);
    EXPECT_TRUE(cifras->MObraQu().isActive());
}

TEST_F(FiebdcCifras, AListedLineCostsItsWholePriceAndItsDecompositionAddsUpToItsUnitPrice)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // Line 3 gets two auxiliary means rows: neither is printed alone.
    desc(3, 3, 0, kMedios, 0.01, 0, "%MEDIOS1");
    desc(3, 4, 0, kMedios, 0.01, 0, "%MEDIOS2");
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 3));
    ASSERT_NO_FATAL_FAILURE(recalcular());
    cifras->Nivel_Actual = 1;
    cifras->Abrir_Informe();
    db::QueryDataset &l = cifras->RenProyBaseRptQu();
    db::QueryDataset &m = cifras->RenProyMatRptQu();
    const struct {
        int numreg;
        const char *tipos; // the kinds in their printed order
        const char *medios;
    } casos[] = {{1, "MO MAT MED", "%MEDIOS"}, {2, "MO MAT MAT MED", ""}, {3, "MO MAT MED", ""}};
    double rep = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numreg);
        ASSERT_TRUE(l.locate(QStringLiteral("NUMREG"), {c.numreg}));
        EXPECT_NEAR(l.field("TotalCoste").asDouble(), l.field("T_PRECIO_OPE").asDouble(), 1e-9);
        EXPECT_EQ(l.field("Bd_ubaseDESCRI").asString(), core::DesBas(*dm, QStringLiteral("FIE")));
        rep += l.field("RepVbles").asDouble();
        // The decomposition belongs to the line the listing stands on, so it is opened again after
        // each locate.
        m.close();
        m.open();
        QStringList tipos;
        double unitario = 0;
        for (m.first(); !m.eof(); m.next()) {
            const QString tipus = m.field("Tipus").asString().trimmed();
            tipos << tipus;
            // Adding the three amount fields on every row saves choosing one by kind; the total
            // can then be held against the line's unit price.
            for (const char *campo : {"PreuTotalMOClc", "PreuTotalMatClc", "PreuTotalMedClc"})
                unitario += m.field(campo).asDouble();
            if (tipus == u"MED") {
                EXPECT_EQ(m.field("CODIGOFIEBDC").asString().trimmed(), QLatin1String(c.medios));
                // A single means row prints under its own code. With none or several, one summary
                // row stands for them, with quantity 1 and the line's whole unit cost of means as
                // its price.
                if (!*c.medios) {
                    EXPECT_EQ(m.field("DESCRIP").asString(), QStringLiteral("Costes Indirectos"));
                    EXPECT_DOUBLE_EQ(m.field("RENDTO").asDouble(), 1);
                    EXPECT_NEAR(m.field("PRECIO").asDouble(), l.field("CostUdMedAux").asDouble(), 1e-9);
                }
            }
        }
        EXPECT_EQ(tipos.join(u' ').toStdString(), c.tipos);
        EXPECT_NEAR(unitario, l.field("T_PRECIO_UD").asDouble(), 0.005) << "the rows add up to the unit price";
    }
    EXPECT_LT(rep, 100.0 + 1e-9) << "a listed line's share is of its whole price";
}

TEST_F(FiebdcCifras, ARegulationWithProfitAndGeneralExpensesMeetsItsTargetWithinCents)
{
    // Without a value for the rest, the lines outside the selection must keep their total. With
    // one they are regulated too, to that amount at two decimals: 321.987 becomes 321.99.
    const struct {
        const char *caso;
        SeleccionEstructurada filtro;
        double objetivo;
        std::optional<double> resto;
    } casos[] = {
        {"the whole budget", {}, 1234.56, {}},
        {"chapter 1", seleccion(2, {{1, 0, 0}}), 500, {}},
        {"chapter 1 and the rest", seleccion(2, {{1, 0, 0}}), 500, 321.987},
        {"one line and the rest", seleccion(5, {{1, 1, 2}}), 99.99, 700},
    };
    // Regulating rewrites the lines, so each case starts from a freshly built budget; otherwise it
    // would begin from the amounts the previous one left.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        cifras.reset();
        for (const char *t : {"REN_MATER", "REN_PROY", "PARTIDESSUBGRUP", "PARTIDESGRUP", "PROYECT"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        ASSERT_NO_FATAL_FAILURE(presupuesto());
        ASSERT_NO_FATAL_FAILURE(porcentajes(5, 13));
        // Read after the percentages are set, since those change the totals, and before the
        // regulation, to compare with afterwards.
        const double fuera = cifras->Total_Seleccion(c.filtro, true);
        cifras->Regular_Presupuesto(c.filtro, c.objetivo, c.resto, false);
        // Amounts are rounded line by line, so the sum may miss the target by a few cents.
        EXPECT_NEAR(cifras->Total_Seleccion(c.filtro), c.objetivo, 0.03);
        EXPECT_NEAR(cifras->Total_Seleccion(c.filtro, true), c.resto ? std::round(*c.resto * 100) / 100 : fuera, 0.03);
        // No transaction may stay open once the regulation returns.
        EXPECT_EQ(db().transactionDepth(), 0);
    }
}

TEST_F(FiebdcCifras, AZeroSelectionIsRefusedAndFailuresLeaveTheBudgetAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    // A snapshot of the lines as text at six decimals, so that two of them can be compared as a
    // whole without a tolerance.
    const auto foto = [&] {
        std::vector<std::string> r;
        QSqlQuery q = db().exec(db::SqlStatement("SELECT NUMREG, TpcCRMO, TpcCRBfo, T_COSTE_MO, T_PRESUPTO FROM REN_PROY "
                                                 "WHERE IDPROYECT = 1 ORDER BY NUMREG"));
        while (q.next())
            for (int i = 0; i < 5; ++i)
                r.push_back(QString::number(q.value(i).toDouble(), 'f', 6).toStdString());
        return r;
    };
    const std::vector<std::string> antes = foto();
    try {
        // Chapter 3 does not exist, so the selection adds up to 0 and no factor can bring that to
        // 500. The refusal has to come before any line is written.
        cifras->Regular_Presupuesto(seleccion(2, {{3, 0, 0}}), 500, {}, false);
        ADD_FAILURE() << "regulated a chapter without lines";
    } catch (const budgets::RegulacionRechazada &e) {
        EXPECT_STREQ(e.what(), "No se puede regular un presupuesto de importe cero.");
    }
    EXPECT_EQ(foto(), antes);

    if (db().engine() == db::Engine::PostgreSQL) {
        db().execRaw(QStringLiteral("CREATE FUNCTION falla_linea() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                    "IF NEW.NUMREG = 2 THEN RAISE EXCEPTION 'disco lleno'; END IF; RETURN NEW; END $$"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_PROY BEFORE UPDATE ON REN_PROY FOR EACH ROW "
                                    "EXECUTE FUNCTION falla_linea()"));
    } else {
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_PROY BEFORE UPDATE ON REN_PROY WHEN NEW.NUMREG = 2 "
                                    "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    }
    // A rest of 0.0 is a given value, unlike the empty one: it asks for the lines outside chapter
    // 1 to be regulated as well.
    EXPECT_THROW(cifras->Regular_Presupuesto(seleccion(2, {{1, 0, 0}}), 2000, 0.0, false), db::DbError);
    EXPECT_EQ(foto(), antes);
    TPresupFIEBDCPresupDm::Reguladores r;
    r.TpcCRMO = 50;
    // The trigger is still in place, so setting the regulators meets the same failure and must be
    // undone in the same way.
    EXPECT_THROW(cifras->Fijar_Reguladores(seleccion(2, {{1, 0, 0}}), r, false), db::DbError);
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(FiebdcCifras, ThePanelSetsTheMarkedRegulatorsOfThePickedLinesInsideTheNarrowingAndRecalculates)
{
    ASSERT_NO_FATAL_FAILURE(presupuesto());
    cifras->Filtrar_Presupuesto(seleccion(2, {{1, 0, 0}}));
    // Just the regulators given a value are written; the ones left unset keep what each line has.
    TPresupFIEBDCPresupDm::Reguladores r;
    r.TpcCRMO = 50;
    r.TpcCRMAQ = 20;
    const double bfo = enLinea(2, "TpcCRBfo"), antes = enLinea(2, "T_PRESUPTO");
    cifras->Fijar_Reguladores({}, r, false);
    EXPECT_DOUBLE_EQ(suma("TpcCRMO"), 10) << "nothing picked changes nothing";
    // Lines 1.1.2 and 2.1.1 picked: the second lies outside the narrowing.
    cifras->Fijar_Reguladores(seleccion(5, {{1, 1, 2}, {2, 1, 1}}), r, false);
    EXPECT_DOUBLE_EQ(enLinea(2, "TpcCRMO"), 50);
    EXPECT_DOUBLE_EQ(enLinea(2, "TpcCRMAQ"), 20);
    EXPECT_DOUBLE_EQ(enLinea(2, "TpcCRBfo"), bfo) << "an unmarked group stays";
    EXPECT_DOUBLE_EQ(enLinea(1, "TpcCRMO"), 10) << "not picked";
    EXPECT_DOUBLE_EQ(enLinea(3, "TpcCRMO"), 0) << "outside the narrowing";
    EXPECT_NEAR(enLinea(2, "T_COSTE_MO"), 18 * 1.5, 1e-9);
    EXPECT_NEAR(enLinea(2, "T_COSTE_MAQ"), 20 * 1.2, 1e-9);
    EXPECT_GT(enLinea(2, "T_PRESUPTO"), antes);
    // The budget is recalculated already: doing it again changes nothing.
    const double presupto = total(), ope = suma("T_COSTE_OPE");
    ASSERT_NO_FATAL_FAILURE(recalcular());
    EXPECT_DOUBLE_EQ(total(), presupto) << "the budget recalculated";
    EXPECT_DOUBLE_EQ(suma("T_COSTE_OPE"), ope);
    cifras->Reabrir_Presupuesto();
    EXPECT_NEAR(cifras->PresupTotalQu().field("avgCRMAQ").asDouble(), 20, 1e-9);
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(FiebdcCifras, AProjectWithoutLinesHasNoRowsAndTheDiscountTableFollowsItsRange)
{
    ASSERT_NO_FATAL_FAILURE(obraFiebdc(1));
    // Made by hand because presupuesto(), which normally does it, would add lines.
    cifras = std::make_unique<TPresupFIEBDCPresupDm>(*dm);
    cifras->Filtrar_Presupuesto({});
    // Without lines there is not even a top row, and the amount is zero rather than an error.
    EXPECT_TRUE(cifras->PresupDataQu().isEmpty());
    EXPECT_EQ(cifras->ImportePresupuesto(), Money());
    // Both ends of the range count, so 0 to 40 gives 41 rows, and a range whose end comes before
    // its start gives none. The second case runs on the same module, so it also shows that the
    // rows of the previous table are cleared.
    for (auto [primero, ultimo, filas] : {std::tuple{0, 40, 41}, std::tuple{5, 4, 0}}) {
        cifras->Generar_Tabla_Descuentos(primero, ultimo, 1, 100, 200, 50, 10);
        int n = 0;
        db::MemDataset &t = cifras->ContradicTb();
        for (t.first(); !t.eof(); t.next())
            ++n;
        EXPECT_EQ(n, filas);
    }
}

} // namespace
