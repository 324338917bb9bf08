// The costs of a FIEBDC budget's components: the grid by level and kind, its figures, the lines
// of a component, the counts, the listing's rows and a component's price set budget-wide.
#include "fiebdcpresup/fiebdcpresupfixture.h"

#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "proyectofixture.h"
#include "platform/db/querydataset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace kuvo::test {
namespace {

using budgets_quick_fiebdc::AmbitoPrecio;
using budgets_quick_fiebdc::TFIEBDCMaterialsDm;
using budgets_quick_fiebdc::TFiltre;
using budgets_quick_fiebdc::TipoCoste;
namespace NivelCoste = budgets_quick_fiebdc::NivelCoste;
namespace TipoFila = budgets_quick_fiebdc::TipoFila;

// Writes a figure so that expected rows can be compared as text: rounded to four decimals and
// without trailing zeros. 2.0 gives "2", 5.6000000001 gives "5.6" and 26.315789 gives "26.3158".
// With ten significant digits at most, far larger numbers would lose their decimals.
QString cifra(double v)
{
    return QString::number(std::round(v * 10000) / 10000, 'g', 10);
}

// Puts the costs module over the budget that FiebdcCifras lays out. The tests open a grid with
// Abrir_Costes() and read it back as one line of text with rejilla(), or place the cursor with
// irA() and read fields or the detail of that row. Opening comes first, since the helpers walk
// whatever the datasets hold at that moment.
class CostesFiebdc : public FiebdcCifras {
protected:
    void SetUp() override
    {
        FiebdcCifras::SetUp();
        // Built on the data module that the base SetUp() prepares, so it cannot come earlier;
        // TearDown() releases it in the reverse order, before the base takes that module away.
        costes = std::make_unique<TFIEBDCMaterialsDm>(*dm);
    }
    void TearDown() override
    {
        costes.reset();
        FiebdcCifras::TearDown();
    }

    // The figures' budget with each component described by its code, each line by its number.
    void obra(int modo = 2)
    {
        // A fatal failure in a helper returns from that helper alone; the wrapper makes this
        // method stop as well. The tests wrap obra() for the same reason.
        ASSERT_NO_FATAL_FAILURE(presupuesto(modo));
        // With the description equal to the code, rows that share a code also share a description,
        // so each code gives one row per group. Tests that need descriptions to differ set them
        // with describir().
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_MATER SET DESCRIP = CODIGOFIEBDC, UNIDAD = 'u' WHERE IDPROYECT = 1"));
        // The last part of the user's code is copied from the line's place, so the numbers
        // expected in the texts match the place order until a test changes them.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CodPartAUser = '1', CodPartBUser = '1', CodPartCUser = "
                                          "CAST(CodPartC AS CHAR(6)) WHERE IDPROYECT = 1"));
    }
    // Changes one component row, found by its line and its number inside that line, so the same
    // code can carry different descriptions in different lines. The description may have accents
    // and is read as UTF-8.
    void describir(int linea, int maestro, const char *descrip, const char *unidad = "u")
    {
        db::SqlStatement s("UPDATE REN_MATER SET DESCRIP = :d, UNIDAD = :u WHERE IDPROYECT = 1 AND NUMREG2 = :l AND "
                           "NUMREG2MAESTRO = :m");
        dm->Ejecutar_SQL(s.bind("d", QString::fromUtf8(descrip)).bind("u", QString::fromLatin1(unidad)).bind("l", linea).bind("m", maestro));
    }
    // "Tipus code quantity cost" of the grid's rows in order (the code is NumPartida).
    std::string rejilla()
    {
        // Walks the grid from the first row, so it moves the cursor: a row found earlier with
        // irA() is no longer the current one. Afterwards the fields still read the last row, which
        // tests with a single row make use of.
        QStringList r;
        db::QueryDataset &d = costes->MaterialDataQu();
        // Both first() and eof() are tested, so an empty grid gives an empty text instead of one
        // row of blanks.
        for (bool hay = d.first() && !d.eof(); hay; hay = d.next() && !d.eof())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(d.field("Tipus").asInt())
                     .arg(d.field("NumPartida").asString(), cifra(d.field("CantidTeorica").asDouble()),
                          cifra(d.field("CostTeoric").asDouble()));
        return r.join(QStringLiteral(", ")).toStdString();
    }
    // Leaves the cursor on the first row that matches and returns true; the detail and the status
    // text then refer to that row. Headers are looked for with an empty code. Chapter 0 means any
    // chapter, needed where the same component appears under several of them.
    bool irA(int tipus, const QString &codigo, int codPartA = 0)
    {
        db::QueryDataset &d = costes->MaterialDataQu();
        for (bool hay = d.first() && !d.eof(); hay; hay = d.next() && !d.eof())
            if (d.field("Tipus").asInt() == tipus && d.field("CODIGOFIEBDC").asString() == codigo
                && (codPartA == 0 || d.field("CodPartA").asInt() == codPartA))
                return true;
        return false;
    }
    // The lines behind the component focused in the grid, as "place quantity price". It depends on
    // the current row of the main grid, so irA() or a grid with one row must come before it.
    std::string detalle()
    {
        QStringList r;
        db::QueryDataset &d = costes->MatDetallQu();
        for (bool hay = d.first() && !d.eof(); hay; hay = d.next() && !d.eof())
            r << QStringLiteral("%1 %2 %3").arg(d.field("NumPartida").asString(), cifra(d.field("CantidTeorica").asDouble()),
                                                cifra(d.field("PreuUnitari").asDouble()));
        return r.join(QStringLiteral(", ")).toStdString();
    }
    // Reads the stored price of a code in one line, at whatever depth of the breakdown the row
    // sits. It suits codes that appear once in the line, since a single value is returned.
    double precioDe(const char *codigo, int linea)
    {
        db::SqlStatement s("SELECT PRECIO FROM REN_MATER WHERE IDPROYECT = 1 AND CODIGOFIEBDC = :c AND NUMREG2 = :l");
        return dm->Real_SQL(s.bind("c", QString::fromLatin1(codigo)).bind("l", linea));
    }

    std::unique_ptr<TFIEBDCMaterialsDm> costes;
};

// ------------------------------------------------------------------------- the grid

struct CasoRejilla {
    // Becomes the end of the test's name, so it has to be unique in the list and made of letters,
    // digits or underscores.
    const char *nombre;
    int nivel;
    TipoCoste tipo;
    // 2 for a budget numbered with work units, 1 for one numbered by chapter and line.
    int modo;
    // The whole grid as rejilla() writes it, so a missing, extra or misplaced row fails as well as
    // a wrong figure.
    const char *filas;
};

// GoogleTest finds this by argument lookup, which is why it shares the struct's namespace. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const CasoRejilla &c, std::ostream *os)
{
    *os << c.nombre;
}

// Adds the parameter to the common fixture, so the cases below use the same budget and helpers as
// the plain tests.
class CostesFiebdcRejilla : public CostesFiebdc, public ::testing::WithParamInterface<CasoRejilla> {};

TEST_P(CostesFiebdcRejilla, EachLevelShowsItsHeadersBeforeTheirComponentsWithEveryDecompositionLevelCounted)
{
    const CasoRejilla &caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(obra(caso.modo));
    // An empty filter narrows nothing, so the grid covers the whole budget at the level of the
    // case.
    costes->Abrir_Costes(caso.nivel, caso.tipo, TFiltre());
    EXPECT_EQ(rejilla(), caso.filas);
    EXPECT_EQ(costes->NivelCostes, caso.nivel);
}

// The figures come from three lines. Bricks are 2.1, 0.5 and 3, that is 5.6 at 10, or 56; the
// crane is 0.5 at 40, or 20. Chapter 1 therefore costs 26 + 20 = 46 and chapter 2 costs 30. Labour
// is 4 at 15 plus 1.5 at 12, 78 in all, and it is all in chapter 1, so chapter 2 has no header in
// the labour cases. Headers carry quantity 0.
INSTANTIATE_TEST_SUITE_P(
    Niveles, CostesFiebdcRejilla,
    ::testing::Values(
        CasoRejilla{"MaterialesObra", NivelCoste::ObraCompleta, TipoCoste::Materiales, 2,
                    "6 MQ-GRUA 0.5 20, 6 MT-LADRILLO 5.6 56"},
        CasoRejilla{"MaterialesCapitulos", NivelCoste::Capitulo, TipoCoste::Materiales, 2,
                    "2 1 0 46, 6 MQ-GRUA 0.5 20, 6 MT-LADRILLO 2.6 26, 2 2 0 30, 6 MT-LADRILLO 3 30"},
        CasoRejilla{"MaterialesUnidadesObra", NivelCoste::UnidadObra, TipoCoste::Materiales, 2,
                    "2 1 0 46, 3 1.1 0 46, 6 MQ-GRUA 0.5 20, 6 MT-LADRILLO 2.6 26, 2 2 0 30, 3 2.1 0 30, "
                    "6 MT-LADRILLO 3 30"},
        CasoRejilla{"MaterialesLineas", NivelCoste::Operacion, TipoCoste::Materiales, 2,
                    "2 1 0 46, 3 1.1 0 46, 5 1.1.1 0 21, 6 MT-LADRILLO 2.1 21, 5 1.1.2 0 25, 6 MQ-GRUA 0.5 20, "
                    "6 MT-LADRILLO 0.5 5, 2 2 0 30, 3 2.1 0 30, 5 2.1.1 0 30, 6 MT-LADRILLO 3 30"},
        CasoRejilla{"ManoObraObra", NivelCoste::ObraCompleta, TipoCoste::ManoObra, 2,
                    "6 MO-AYUDANTE 1.5 18, 6 MO-OFICIAL 4 60"},
        CasoRejilla{"ManoObraCapitulos", NivelCoste::Capitulo, TipoCoste::ManoObra, 2,
                    "2 1 0 78, 6 MO-AYUDANTE 1.5 18, 6 MO-OFICIAL 4 60"},
        CasoRejilla{"ManoObraUnidadesObra", NivelCoste::UnidadObra, TipoCoste::ManoObra, 2,
                    "2 1 0 78, 3 1.1 0 78, 6 MO-AYUDANTE 1.5 18, 6 MO-OFICIAL 4 60"},
        CasoRejilla{"ManoObraLineas", NivelCoste::Operacion, TipoCoste::ManoObra, 2,
                    "2 1 0 78, 3 1.1 0 78, 5 1.1.1 0 60, 6 MO-OFICIAL 4 60, 5 1.1.2 0 18, 6 MO-AYUDANTE 1.5 18"},
        // Numbered by chapter and line only: no work-unit rows.
        CasoRejilla{"SinUnidadesObra", NivelCoste::UnidadObra, TipoCoste::Materiales, 1,
                    "2 1 0 46, 6 MQ-GRUA 0.5 20, 6 MT-LADRILLO 2.6 26, 2 2 0 30, 6 MT-LADRILLO 3 30"},
        CasoRejilla{"SinUnidadesObraLineas", NivelCoste::Operacion, TipoCoste::ManoObra, 1,
                    "2 1 0 78, 5 1.1 0 60, 6 MO-OFICIAL 4 60, 5 1.2 0 18, 6 MO-AYUDANTE 1.5 18"}),
    [](const ::testing::TestParamInfo<CasoRejilla> &i) { return std::string(i.param.nombre); });

// Lines without user codes, and codes that sort apart as text, still keep each line's components
// under it and each work unit before its lines, alike on both engines.
TEST_F(CostesFiebdc, TheLinesLevelKeepsThePlaceOrderWhateverTheUserCodes)
{
    // The order and figures of the ordinary lines level, which has to stay the same through each
    // change of user codes.
    const std::string esperado = "2 1 0 46, 3 1.1 0 46, 5 1.1.1 0 21, 6 MT-LADRILLO 2.1 21, 5 1.1.2 0 25, "
                                 "6 MQ-GRUA 0.5 20, 6 MT-LADRILLO 0.5 5, 2 2 0 30, 3 2.1 0 30, 5 2.1.1 0 30, "
                                 "6 MT-LADRILLO 3 30";
    ASSERT_NO_FATAL_FAILURE(obra());
    // The updates pile up: by the third round the lines in place 1 have '9' and the one in place 2
    // has '10'. As text '10' sorts before '9', so an order based on the user's code would swap the
    // two lines of chapter 1.
    for (const char *codigos : {"UPDATE REN_PROY SET CodPartCUser = NULL WHERE IDPROYECT = 1",
                                "UPDATE REN_PROY SET CodPartCUser = '9' WHERE IDPROYECT = 1 AND CodPartC = 1",
                                "UPDATE REN_PROY SET CodPartCUser = '10' WHERE IDPROYECT = 1 AND CodPartC = 2"}) {
        dm->Ejecutar_SQL(db::SqlStatement(codigos));
        costes->Abrir_Costes(NivelCoste::Operacion, TipoCoste::Materiales, TFiltre());
        std::string filas = rejilla();
        // The shown code follows the user's numbering; only the order is compared here.
        for (const char *u : {"1.1.9", "1.1.10"})
            for (std::string::size_type i; (i = filas.find(u)) != std::string::npos;)
                filas.replace(i, std::strlen(u), std::strcmp(u, "1.1.9") == 0 ? "1.1.1" : "1.1.2");
        EXPECT_EQ(filas, esperado) << codigos;
    }
}

TEST_F(CostesFiebdc, AComponentRowCarriesItsAveragePriceSurfaceCostAndShareAndOnlyComponentsAddUp)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    costes->Abrir_Costes(NivelCoste::Capitulo, TipoCoste::Materiales, TFiltre());
    // 56 of bricks and 20 of crane: machinery counts as material. This total is the base of the
    // shares checked below.
    EXPECT_DOUBLE_EQ(costes->Total_Proyecto(), 76);
    EXPECT_DOUBLE_EQ(costes->M2_Construidos(), 50);
    db::QueryDataset &d = costes->MaterialDataQu();
    ASSERT_TRUE(irA(TipoFila::Componente, QStringLiteral("MT-LADRILLO"), 1));
    EXPECT_DOUBLE_EQ(d.field("PreuUnitari").asDouble(), 10);
    // 26 over 50 square metres is 0.52 per metre, and 26 of 76 is a share of about 34.21 %.
    EXPECT_DOUBLE_EQ(d.field("PreuM2").asDouble(), 26.0 / 50);
    EXPECT_DOUBLE_EQ(d.field("TpcM2").asDouble(), 26.0 / 76 * 100);
    EXPECT_DOUBLE_EQ(d.field("tpcCob").asDouble(), 0);
    // With the percentage tpcCob at 0, the estimated quantity and cost equal the theoretical ones.
    EXPECT_DOUBLE_EQ(d.field("CantidEstimada").asDouble(), d.field("CantidTeorica").asDouble());
    EXPECT_DOUBLE_EQ(d.field("CostEstimat").asDouble(), 26);
    EXPECT_DOUBLE_EQ(d.field("clcCostTeoric").asDouble(), 26);
    EXPECT_DOUBLE_EQ(d.field("clcPreuM2").asDouble(), 26.0 / 50);
    EXPECT_DOUBLE_EQ(d.field("clcTpcM2").asDouble(), 26.0 / 76 * 100);
    EXPECT_EQ(d.field("clcDESCRIP").asString(), QStringLiteral("MT-LADRILLO"));

    ASSERT_TRUE(irA(TipoFila::Capitulo, QString(), 1));
    // A chapter gathers different components, so it has no unit price: null and not zero.
    EXPECT_TRUE(d.field("PreuUnitari").isNull());
    EXPECT_DOUBLE_EQ(d.field("TpcM2").asDouble(), 46.0 / 76 * 100);
    // These calculated fields are the ones to add up. A header already shows the sum of its
    // components in its ordinary fields, so a value here as well would count the same cost twice.
    for (const char *n : {"clcCostTeoric", "clcPreuM2", "clcTpcM2"})
        EXPECT_DOUBLE_EQ(d.field(n).asDouble(), 0) << n;
    EXPECT_EQ(d.field("clcDESCRIP").asString(), QStringLiteral("Capítulo 1"));

    // Adds the field over all rows, headers included: 34.21 and 26.32 in chapter 1 and 39.47 in
    // chapter 2 make 100.
    double suma = 0;
    for (bool hay = d.first() && !d.eof(); hay; hay = d.next() && !d.eof())
        suma += d.field("clcTpcM2").asDouble();
    EXPECT_NEAR(suma, 100, 1e-9);
}

// A built surface and a price to write into the budget, with the figures the brick row must then
// show. Zero in either input is what puts the divisions to the test.
struct CasoCifras {
    const char *nombre;
    double m2;
    // The same price goes to the crane, so the project's total moves along with it.
    double precio; // of every material and machinery row
    double preuM2, tpcM2, preuUnitari;
};

void PrintTo(const CasoCifras &c, std::ostream *os)
{
    *os << c.nombre;
}

// Shares the fixture with the grid cases but has its own parameter type, so it needs a class of
// its own.
class CostesFiebdcCifras : public CostesFiebdc, public ::testing::WithParamInterface<CasoCifras> {};

TEST_P(CostesFiebdcCifras, NothingIsDividedByZero)
{
    const CasoCifras &caso = GetParam();
    ASSERT_NO_FATAL_FAILURE(obra());
    db::SqlStatement s("UPDATE PROYECT SET M2_CONSTR = :m WHERE IDPROYECT = 1");
    dm->Ejecutar_SQL(s.bind("m", caso.m2));
    // Kinds 20 and 30 take the price and labour stays as it was, so a price of 0 leaves the
    // project's material total at exactly 0.
    db::SqlStatement p("UPDATE REN_MATER SET PRECIO = :p WHERE IDPROYECT = 1 AND TIPO IN (20, 30)");
    dm->Ejecutar_SQL(p.bind("p", caso.precio));
    // The surface was written with SQL behind the open project table, so the table is read again;
    // otherwise the costs could be worked out with the old surface.
    dm->perfilTb().refresh();
    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, TFiltre());
    ASSERT_TRUE(irA(TipoFila::Componente, QStringLiteral("MT-LADRILLO")));
    db::QueryDataset &d = costes->MaterialDataQu();
    EXPECT_DOUBLE_EQ(d.field("PreuM2").asDouble(), caso.preuM2);
    EXPECT_DOUBLE_EQ(d.field("TpcM2").asDouble(), caso.tpcM2);
    EXPECT_DOUBLE_EQ(d.field("PreuUnitari").asDouble(), caso.preuUnitari);
}

// At price 10 the bricks cost 56 and the crane 5, so the total is 61 and the bricks' share about
// 91.8 %. Over 50 metres that is 1.12 per metre. Without surface the figure per metre is 0 while
// share and price stay.
INSTANTIATE_TEST_SUITE_P(
    Ceros, CostesFiebdcCifras,
    ::testing::Values(CasoCifras{"ConSuperficie", 50, 10, 56.0 / 50, 56.0 / 61 * 100, 10},
                      CasoCifras{"SinSuperficie", 0, 10, 0, 56.0 / 61 * 100, 10},
                      // No material costs anything: the project's total is 0 and so is every share.
                      CasoCifras{"SinCosteDeMateriales", 50, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CasoCifras> &i) { return std::string(i.param.nombre); });

// With labour alone, the material total is null in the query and Total_Proyecto() turns it into 0.
// The labour grid has a total of its own: 2 units of line at 2 each make 4, at 15 make 60, and
// that is 100 % of the labour.
TEST_F(CostesFiebdc, AProjectWithoutMaterialsHasNoTotalAndNoRows)
{
    ASSERT_NO_FATAL_FAILURE(obraFiebdc(1));
    lineaFiebdc(1, 1, 2);
    desc(1, 1, 0, kManoObra, 2, 15, "MO");
    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, TFiltre());
    EXPECT_TRUE(costes->MaterialTotalsQu().field("CostEstimat").isNull());
    EXPECT_DOUBLE_EQ(costes->Total_Proyecto(), 0);
    EXPECT_EQ(rejilla(), "");
    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::ManoObra, TFiltre());
    EXPECT_EQ(rejilla(), "6 MO 4 60");
    EXPECT_DOUBLE_EQ(costes->MaterialDataQu().field("TpcM2").asDouble(), 100);
}

TEST_F(CostesFiebdc, ACodeBoughtAtTwoPricesShowsTheirWeightedAverage)
{
    ASSERT_NO_FATAL_FAILURE(obraFiebdc(1));
    lineaFiebdc(1, 1, 1);
    lineaFiebdc(2, 2, 3);
    desc(1, 1, 0, kMaterial, 1, 10, "MT");
    desc(2, 1, 0, kMaterial, 1, 14, "MT");
    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, TFiltre());
    EXPECT_EQ(rejilla(), "6 MT 4 52");
    EXPECT_DOUBLE_EQ(costes->MaterialDataQu().field("PreuUnitari").asDouble(), 13);
}

TEST_F(CostesFiebdc, OneCodeWithTwoDescriptionsOrInAnnexAndOrdinaryLinesGivesTwoRowsAndCountsOnce)
{
    ASSERT_NO_FATAL_FAILURE(obraFiebdc(1));
    lineaFiebdc(1, 1, 1);
    lineaFiebdc(2, 2, 1);
    lineaFiebdc(3, 3, 1);
    desc(1, 1, 0, kMaterial, 1, 10, "MT");
    desc(2, 1, 0, kMaterial, 1, 10, "MT");
    desc(3, 1, 0, kMaterial, 1, 10, "MT");
    describir(1, 1, "Arena");
    describir(2, 1, "Arena fina");
    describir(3, 1, "Arena");
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET esAnexo = (NUMREG = 3) WHERE IDPROYECT = 1"));
    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, TFiltre());
    QStringList filas;
    db::QueryDataset &d = costes->MaterialDataQu();
    for (bool hay = d.first() && !d.eof(); hay; hay = d.next() && !d.eof())
        filas << d.field("DESCRIP").asString() + u' ' + cifra(d.field("CantidTeorica").asDouble()) + u' '
                     + (d.field("EsAnexo").asBool() ? u'A' : u'-');
    // Sorted by the test, because which of the three rows comes first is not part of the rule
    // being checked.
    filas.sort();
    EXPECT_EQ(filas.join(QStringLiteral(", ")).toStdString(), "Arena 1 -, Arena 1 A, Arena fina 1 -");
    costes->Abrir_Num_Materiales(TipoCoste::Materiales);
    // The count goes by code, so the three rows count as one. "-" with zeros asks for the count of
    // the whole budget.
    EXPECT_EQ(costes->Num_Materiales(QStringLiteral("-"), 0, 0, 0), 1);
}

// ------------------------------------------------------------------------- the narrowing

TEST_F(CostesFiebdc, NarrowingToAChapterRowShowsThatChapterOnlyAndToAComponentRowThatComponentOnly)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // A filter is told the kind of row first and then the rows themselves, given by base unit,
    // chapter, work unit, line and component code; the places a kind does not use stay at zero or
    // empty.
    TFiltre capitulo;
    capitulo.Fijar_Tipo_Fila(TipoFila::Capitulo);
    capitulo.Anadir_Fila(QStringLiteral("FIE"), 2, 0, 0, QString());
    costes->Abrir_Costes(NivelCoste::Capitulo, TipoCoste::Materiales, capitulo);
    EXPECT_EQ(rejilla(), "2 2 0 30, 6 MT-LADRILLO 3 30");

    TFiltre componente;
    componente.Fijar_Tipo_Fila(TipoFila::Componente);
    // The headers are worked out again from what is left: chapter 1 falls from 46 to the 20 of the
    // crane, and chapter 2, which has no crane, disappears.
    componente.Anadir_Fila(QStringLiteral("-"), 0, 0, 0, QStringLiteral("MQ-GRUA"));
    costes->Abrir_Costes(NivelCoste::UnidadObra, TipoCoste::Materiales, componente);
    EXPECT_EQ(rejilla(), "2 1 0 20, 3 1.1 0 20, 6 MQ-GRUA 0.5 20");

    // Two selected rows: either one.
    TFiltre dos;
    dos.Fijar_Tipo_Fila(TipoFila::Operacion);
    dos.Anadir_Fila(QStringLiteral("FIE"), 1, 1, 2, QString());
    dos.Anadir_Fila(QStringLiteral("FIE"), 2, 1, 1, QString());
    costes->Abrir_Costes(NivelCoste::Operacion, TipoCoste::Materiales, dos);
    EXPECT_EQ(rejilla(), "2 1 0 25, 3 1.1 0 25, 5 1.1.2 0 25, 6 MQ-GRUA 0.5 20, 6 MT-LADRILLO 0.5 5, 2 2 0 30, "
                         "3 2.1 0 30, 5 2.1.1 0 30, 6 MT-LADRILLO 3 30");
}

// The code contains quotes and text that would read as a condition if it were pasted into the
// statement. Just its own row may come back, 2 units at 10; if the text acted as a condition, MT2
// would show up too. The detail is checked as well because it looks up the same code.
TEST_F(CostesFiebdc, ACodeWithAQuoteStaysData)
{
    ASSERT_NO_FATAL_FAILURE(obraFiebdc(1));
    lineaFiebdc(1, 1, 2);
    lineaFiebdc(2, 2, 1);
    desc(1, 1, 0, kMaterial, 1, 10, "MT'1 OR '1'='1");
    desc(2, 1, 0, kMaterial, 1, 10, "MT2");
    TFiltre f;
    f.Fijar_Tipo_Fila(TipoFila::Componente);
    f.Anadir_Fila(QStringLiteral("-"), 0, 0, 0, QStringLiteral("MT'1 OR '1'='1"));
    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, f);
    EXPECT_EQ(rejilla(), "6 MT'1 OR '1'='1 2 20");
    EXPECT_EQ(detalle(), "1.1.1 2 10");
}

// ------------------------------------------------------------------------- the detail

TEST_F(CostesFiebdc, TheDetailListsTheLinesOfTheFocusedComponentWithinItsGroupAndAHeaderNone)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    costes->Abrir_Costes(NivelCoste::Capitulo, TipoCoste::Materiales, TFiltre());
    ASSERT_TRUE(irA(TipoFila::Componente, QStringLiteral("MT-LADRILLO"), 1));
    EXPECT_EQ(detalle(), "1.1.1 2.1 10, 1.1.2 0.5 10");
    // Read straight after detalle(), so the fields are those of the last line listed, 1.1.2, where
    // the bricks come in through an auxiliary item.
    EXPECT_DOUBLE_EQ(costes->MatDetallQu().field("RENDTO").asDouble(), 0.5) << "the yield through the auxiliary item";
    EXPECT_EQ(costes->MatDetallQu().field("clcDESCRIP").asString(), QStringLiteral("Línea 2"));
    ASSERT_TRUE(irA(TipoFila::Componente, QStringLiteral("MT-LADRILLO"), 2));
    EXPECT_EQ(detalle(), "2.1.1 3 10");
    ASSERT_TRUE(irA(TipoFila::Capitulo, QString(), 1));
    EXPECT_EQ(detalle(), "");

    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, TFiltre());
    ASSERT_TRUE(irA(TipoFila::Componente, QStringLiteral("MT-LADRILLO")));
    EXPECT_EQ(detalle(), "1.1.1 2.1 10, 1.1.2 0.5 10, 2.1.1 3 10");
}

// ------------------------------------------------------------------------- status

TEST_F(CostesFiebdc, TheStatusCountsTheCodesOfTheShownKindInTheRowsGroup)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // The counts are opened once, for materials. Later, opening the labour grid is enough for the
    // status to count labour codes, as the checks further down show.
    costes->Abrir_Num_Materiales(TipoCoste::Materiales);
    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, TFiltre());
    ASSERT_TRUE(irA(TipoFila::Componente, QStringLiteral("MT-LADRILLO")));
    EXPECT_EQ(costes->Texto_Estado(costes->MaterialDataQu()), QStringLiteral("2 Materiales."));

    costes->Abrir_Costes(NivelCoste::Capitulo, TipoCoste::Materiales, TFiltre());
    ASSERT_TRUE(irA(TipoFila::Capitulo, QString(), 2));
    // The text depends on the row's group: chapter 2 has bricks and no crane, so it counts 1 where
    // the whole budget counts 2.
    EXPECT_EQ(costes->Texto_Estado(costes->MaterialDataQu()), QStringLiteral("Capítulo 2: 1 Materiales."));

    // The labour tab counts labour codes.
    costes->Abrir_Costes(NivelCoste::UnidadObra, TipoCoste::ManoObra, TFiltre());
    ASSERT_TRUE(irA(TipoFila::UnidadObra, QString(), 1));
    EXPECT_EQ(costes->Texto_Estado(costes->MaterialDataQu()), QStringLiteral("Ud.Obra U1.1: 2 Registros."));
    costes->Abrir_Costes(NivelCoste::Operacion, TipoCoste::ManoObra, TFiltre());
    ASSERT_TRUE(irA(TipoFila::Componente, QStringLiteral("MO-AYUDANTE")));
    EXPECT_EQ(costes->Prefijo_Estado(costes->MaterialDataQu()), QStringLiteral("Operación 1.1.2"));
    EXPECT_EQ(costes->Texto_Estado(costes->MaterialDataQu()), QStringLiteral("Operación 1.1.2: 1 Registros."));
    // A group with nothing of the kind has no entry in the counts, so the result is empty and not
    // zero; callers have to tell the two apart.
    EXPECT_EQ(costes->Num_Materiales(QStringLiteral("FIE"), 2, 0, 0), std::nullopt) << "chapter 2 has no labour";
    EXPECT_EQ(costes->Num_Materiales(QStringLiteral("FIE"), 0, 0, 0), 2) << "the base unit";
}

// ------------------------------------------------------------------------- the listing

TEST_F(CostesFiebdc, TheListingReadsTheKeptTextOfTheKindNarrowedAndInTheLevelsOrder)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    // The statement can be asked for without opening a budget, so the filter on labour and the
    // closing order are checked on its text alone.
    EXPECT_TRUE(TFIEBDCMaterialsDm::Consulta_Informe(TipoCoste::ManoObra, 1).text().contains(QLatin1String("TIPO = 10")));
    EXPECT_TRUE(TFIEBDCMaterialsDm::Consulta_Informe(TipoCoste::Materiales, 1).text().endsWith(
        QLatin1String("ORDER BY REN_MATER.DESCRIP")));

    // The listing takes its grouping from the level of the grid opened before it, here chapters,
    // which is why the group shown is "1".
    costes->Abrir_Costes(NivelCoste::Capitulo, TipoCoste::Materiales, TFiltre());
    TFiltre f;
    f.Fijar_Tipo_Fila(TipoFila::Capitulo);
    f.Anadir_Fila(QStringLiteral("FIE"), 1, 0, 0, QString());
    costes->Abrir_Informe(TipoCoste::Materiales, f);
    QStringList r;
    db::QueryDataset &d = costes->RenProyBaseRptQu();
    for (bool hay = d.first() && !d.eof(); hay; hay = d.next() && !d.eof())
        r << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(d.field("GrupNumPartida").asString(), d.field("NumPartida").asString(),
                      d.field("CODIGOFIEBDC").asString(), cifra(d.field("CostEstimat").asDouble()),
                      cifra(d.field("TpcM2").asDouble()));
    EXPECT_EQ(r.join(QStringLiteral(", ")).toStdString(),
              QStringLiteral("1 1.1.2 MQ-GRUA 20 %1, 1 1.1.1 MT-LADRILLO 21 %2, 1 1.1.2 MT-LADRILLO 5 %3")
                  .arg(cifra(20.0 / 76 * 100), cifra(21.0 / 76 * 100), cifra(5.0 / 76 * 100))
                  .toStdString());
    EXPECT_EQ(d.field("PartidesgrupDescri").asString(), QStringLiteral("Capítulo 1 en detalle"));
    EXPECT_DOUBLE_EQ(d.field("PreuUnitari").asDouble(), 10);
    costes->Cerrar_Informe();
}

// ------------------------------------------------------------------------- live rows

TEST_F(CostesFiebdc, TheLiveRowsOfACodeAreOfTheirKindAndTheirLinesFollowThem)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    db::QueryDataset &m = costes->Materials();
    // The code is a parameter of the query, so it is set before opening; to look at another code
    // the dataset is closed and opened again, as done with the labour rows below.
    m.setParam(QStringLiteral("CODIGOFIEBDC"), QStringLiteral("MT-LADRILLO"));
    m.open();
    QStringList lineas;
    for (bool hay = m.first() && !m.eof(); hay; hay = m.next() && !m.eof())
        lineas << QString::number(m.field("NUMREG2").asInt()) + u'>'
                      + QString::number(costes->Operacions().field("NUMREG").asInt());
    lineas.sort();
    EXPECT_EQ(lineas.join(u' ').toStdString(), "1>1 2>2 3>3");
    m.close();
    // The dataset of the lines depends on that of the components, so closing the latter must close
    // it too and not leave it on an old line.
    EXPECT_FALSE(costes->Operacions().isActive());

    db::QueryDataset &mo = costes->MaObra();
    mo.setParam(QStringLiteral("CODIGOFIEBDC"), QStringLiteral("MT-LADRILLO"));
    mo.open();
    // The code exists, but as a material: the labour query also filters by kind, so it finds
    // nothing.
    EXPECT_TRUE(mo.isEmpty()) << "a material is no labour";
    mo.close();
    mo.setParam(QStringLiteral("CODIGOFIEBDC"), QStringLiteral("MO-AYUDANTE"));
    mo.open();
    ASSERT_FALSE(mo.isEmpty());
    EXPECT_EQ(costes->Operacions().field("NUMREG").asInt(), 2) << "the line of a row under an auxiliary item";
    mo.close();
}

// ------------------------------------------------------------------------- the price change

// A line of quantity 5: material 2 at 4, labour 1.5 at 20, auxiliary means 0.05; materials
// regulated by 10 %.
class CostesFiebdcPrecio : public CostesFiebdc {
protected:
    // The unit price is worked out in the open so the tests can follow it: labour 30, material 8
    // regulated to 8.8, and auxiliary means of 5 % on the unregulated 38, which is 1.9. Together
    // they make 40.70.
    void ejemplo()
    {
        ASSERT_NO_FATAL_FAILURE(obraFiebdc(1));
        // Sets the project's rates to known values: 6 and 12 give the 1.18 that the line's final
        // amount is multiplied by.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET GV_TOTAL = 0, PC_BFO = 6, PC_GG = 12, PC_REG = 0 "
                                          "WHERE IDPROYECT = 1"));
        lineaFiebdc(1, 1, 5);
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET TpcCRMAT = 10 WHERE IDPROYECT = 1"));
        desc(1, 1, 0, kMaterial, 2, 4, "MT");
        desc(1, 2, 0, kManoObra, 1.5, 20, "MO");
        desc(1, 3, 0, kMedios, 0.05, 0, "%MA");
        // The auxiliary means were written with price 0, so the line's breakdown is recalculated
        // first to give them their base, and the whole budget afterwards to carry the line's new
        // price up.
        ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 1));
        ASSERT_NO_FATAL_FAILURE(recalcular());
    }
};

TEST_F(CostesFiebdcPrecio, ANewMaterialPriceRollsUpToTheLineAndTheBudget)
{
    ASSERT_NO_FATAL_FAILURE(ejemplo());
    EXPECT_DOUBLE_EQ(enLinea(1, "T_PRECIO_UD"), 30 + 8 * 1.1 + 0.05 * 38);
    std::vector<std::pair<int, int>> avance;
    // Returns the number of lines changed and reports progress as lines done out of the total,
    // here a single call with 1 of 1.
    EXPECT_EQ(costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("MT"), 6, {},
                                     [&](int hechas, int total) { avance.emplace_back(hechas, total); }),
              1);
    EXPECT_DOUBLE_EQ(enFila(1, 1, "PRECIO"), 6);
    EXPECT_DOUBLE_EQ(enFila(1, 1, "TOTAL"), 12);
    EXPECT_DOUBLE_EQ(enFila(1, 3, "PRECIO"), 42) << "the auxiliary means follow the level's other rows";
    // Material is now 12, or 13.2 regulated, and the auxiliary means are 5 % of 30 + 12 = 42,
    // which is 2.1. With labour at 30 that makes 45.30.
    EXPECT_NEAR(enLinea(1, "T_PRECIO_UD"), 45.30, 1e-9);
    EXPECT_NEAR(enLinea(1, "CostUdMat"), 12, 1e-9);
    // 45.30 by 5 units is 226.50, and with 6 % and 12 % added together it is 267.27.
    EXPECT_NEAR(enLinea(1, "T_PRESUPTO"), 267.27, 1e-9);
    EXPECT_EQ(avance, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(CostesFiebdc, AMaterialInsideAnAuxiliaryItemRepricesTheItemAndEveryLineOfTheCode)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    EXPECT_EQ(costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("MT-LADRILLO"), 12), 3);
    for (int linea : {1, 2, 3})
        EXPECT_DOUBLE_EQ(precioDe("MT-LADRILLO", linea), 12) << linea;
    // The auxiliary item of line 2: labour 3 at 12 and the material 1 at 12.
    EXPECT_DOUBLE_EQ(enFila(2, 1, "PRECIO"), 48);
    // The item is worth 36 + 12 = 48 and the line uses 0.5 of it, 24. Its bricks amount to 0.5 at
    // 12, the 6 checked as material cost.
    EXPECT_DOUBLE_EQ(enFila(2, 1, "TOTAL"), 24);
    EXPECT_NEAR(enLinea(2, "CostUdMat"), 6, 1e-9);
    EXPECT_NEAR(enLinea(3, "T_PRECIO_UD"), 20 + 12, 1e-9);
    costes->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, TFiltre());
    // Opened again after the change, the grid shows 5.6 at 12, or 67.2. The crane keeps its 20, so
    // no other code was repriced.
    EXPECT_EQ(rejilla(), "6 MQ-GRUA 0.5 20, 6 MT-LADRILLO 5.6 67.2");
}

TEST_F(CostesFiebdc, ALabourPriceWithinAChapterOrWorkUnitChangesOnlyItsLines)
{
    ASSERT_NO_FATAL_FAILURE(obra());
    desc(3, 3, 0, kManoObra, 1, 15, "MO-OFICIAL");
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 3));
    const double linea3 = enLinea(3, "T_PRECIO_UD");
    EXPECT_EQ(costes->Aplicar_Precio(TipoCoste::ManoObra, QStringLiteral("MO-OFICIAL"), 18, AmbitoPrecio{1, {}}), 1);
    EXPECT_DOUBLE_EQ(precioDe("MO-OFICIAL", 1), 18);
    EXPECT_DOUBLE_EQ(precioDe("MO-OFICIAL", 3), 15);
    EXPECT_DOUBLE_EQ(enLinea(3, "T_PRECIO_UD"), linea3);
    EXPECT_NEAR(enLinea(1, "CostUdMo"), 36, 1e-9);

    EXPECT_EQ(costes->Aplicar_Precio(TipoCoste::ManoObra, QStringLiteral("MO-OFICIAL"), 19, AmbitoPrecio{2, 1}), 1);
    EXPECT_DOUBLE_EQ(precioDe("MO-OFICIAL", 1), 18);
    EXPECT_DOUBLE_EQ(precioDe("MO-OFICIAL", 3), 19);
    // A work unit that does not exist gives 0 lines and no error.
    EXPECT_EQ(costes->Aplicar_Precio(TipoCoste::ManoObra, QStringLiteral("MO-OFICIAL"), 19, AmbitoPrecio{2, 2}), 0);

    // A chapter given for materials narrows nothing.
    EXPECT_EQ(costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("MT-LADRILLO"), 11, AmbitoPrecio{1, {}}), 3);
}

TEST_F(CostesFiebdcPrecio, ALineHeldByAnotherWorkstationLeavesEveryPriceLineAndTotalAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(ejemplo());
    // The snapshot is taken after the example is recalculated and before the other workstation
    // takes the line, so a difference found later can come just from the failed change.
    const QStringList antes = foto();
    const double presupuesto = total();
    OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 1}));
    try {
        costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("MT"), 6);
        // Reached if no exception is thrown: the change must be refused as a whole and not skip
        // the held line in silence.
        ADD_FAILURE() << "a price written into a line another workstation holds";
    } catch (const projects::ErrorRegulacion &e) {
        EXPECT_TRUE(e.texto().contains(QLatin1String("No se ha modificado nada"))) << e.texto().toStdString();
    }
    EXPECT_EQ(foto(), antes);
    EXPECT_DOUBLE_EQ(total(), presupuesto);
    otro.soltar();
    // The same call works once the line is released, so the refusal came from the other
    // workstation's hold and left nothing behind that blocks a later change.
    EXPECT_EQ(costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("MT"), 6), 1);
    EXPECT_NEAR(enLinea(1, "T_PRECIO_UD"), 45.30, 1e-9);
}

TEST_F(CostesFiebdcPrecio, AMissingParentOrABadPriceChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(ejemplo());
    const QStringList antes = foto();
    // A negative price and an empty code are refused with the same exception as a line in use, so
    // a caller handles the three cases alike.
    EXPECT_THROW(costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("MT"), -1), projects::ErrorRegulacion);
    EXPECT_THROW(costes->Aplicar_Precio(TipoCoste::Materiales, QString(), 6), projects::ErrorRegulacion);
    // A row under an item the line does not have.
    desc(1, 4, 9, kMaterial, 1, 3, "MT");
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_MATER SET NIVEL = 2 WHERE IDPROYECT = 1 AND NUMREG2MAESTRO = 4"));
    const QStringList conHuerfana = foto();
    EXPECT_THROW(costes->Aplicar_Precio(TipoCoste::Materiales, QStringLiteral("MT"), 6), projects::ErrorRegulacion);
    EXPECT_EQ(foto(), conHuerfana);
    // The snapshot changed when the orphan row was added, which shows that it does cover the
    // component rows; otherwise the equality above would hold whatever the call had written.
    EXPECT_NE(antes, conHuerfana);
}

} // namespace
} // namespace kuvo::test
