/*
 * Checks the cost analysis of a small three-line budget, both what it lists and what it writes
 * back. The reading tests open the costs at a level, for a kind of cost and with a filter, then
 * walk the resulting dataset, its breakdown and its total. The writing tests change a price or a
 * coverage through the module and follow it into components, lines and project rates. Each test
 * fills the budget first, since the opened datasets and the expected amounts depend on it. The
 * last two tests make the write fail and check that the old values remain.
 */
#include "test_analisis.h"

#include "projects/analisis/tmaterialsdm.h"

using namespace kuvo;
using namespace kuvo::test;
namespace NivelCoste = projects::NivelCoste;
using projects::TFiltre;
using projects::TipoCoste;

namespace {

// An analysis row as the window lists it: kind, code, description, estimated cost, annex.
struct Fila {
    int tipus;
    QString codigo;
    QString descrip;
    double coste;
    bool anexo;
    // Costs are sums of doubles, so they are compared with a tolerance of 1e-6; the other fields
    // must match exactly.
    bool operator==(const Fila &o) const
    {
        return tipus == o.tipus && codigo == o.codigo && descrip == o.descrip && qAbs(coste - o.coste) < 1e-6
            && anexo == o.anexo;
    }
};

// GoogleTest finds this function through the namespace of Fila, so it has to stay beside the
// struct; without it a failed comparison would not print readable rows.
void PrintTo(const Fila &f, std::ostream *os)
{
    *os << f.tipus << ' ' << f.codigo.toStdString() << " '" << f.descrip.toStdString() << "' " << f.coste
        << (f.anexo ? " anexo" : "");
}

// Moves the dataset's own cursor and leaves it at the end, so a caller that wants a row afterwards
// has to position it again.
QList<Fila> filas(db::Dataset &d)
{
    QList<Fila> r;
    for (d.first(); !d.eof(); d.next())
        r << Fila{d.field("Tipus").asInt(), d.field("NumPartida").asString(), d.field("DESCRIP").asString(),
                  d.field("CostEstimat").asDouble(), d.field("EsAnexo").asBool()};
    return r;
}

const QString Cem = QStringLiteral("Cemento CEM II");
const QString Ace = QStringLiteral("Acero B500S");

} // namespace

// Line 1 CEM 525; line 2 CEM 420, ACE 52,8; line 3 (annex) CEM 210.
TEST_F(AnalisisTest, TheAnalysisSumsEachLevelWithItsHeadersBeforeTheirComponents)
{
    presupuesto();
    struct Caso {
        int nivel;
        QList<Fila> esperado;
    };
    // Kind 1 is a base unit, 2 a chapter, 3 a work unit, 5 a line and 6 a component. A header
    // carries the sum of the components under it: Edificación is 52.8 + 945 = 997.8. The cement of
    // the annex is kept apart, so it gives 945 and 210 instead of 1155.
    const QList<Caso> casos = {
        {NivelCoste::ObraCompleta,
         {{6, "ACE", Ace, 52.8, false}, {6, "CEM", Cem, 945, false}, {6, "CEM", Cem, 210, true}}},
        {NivelCoste::UnidadBase,
         {{1, "", "Edificación", 997.8, false}, {6, "ACE", Ace, 52.8, false}, {6, "CEM", Cem, 945, false},
          {1, "", "Urbanización", 210, true}, {6, "CEM", Cem, 210, true}}},
        {NivelCoste::Capitulo,
         {{2, "1", "Cimentación", 525, false}, {6, "CEM", Cem, 525, false}, {2, "2", "Estructura", 472.8, false},
          {6, "ACE", Ace, 52.8, false}, {6, "CEM", Cem, 420, false}, {2, "3", "Viales", 210, true},
          {6, "CEM", Cem, 210, true}}},
        {NivelCoste::Operacion,
         {{2, "1", "Cimentación", 525, false}, {3, "1.1", "Zanjas", 525, false}, {5, "1.1.1", "Excavación", 525, false},
          {6, "CEM", Cem, 525, false}, {2, "2", "Estructura", 472.8, false}, {3, "2.1", "Pilares", 472.8, false},
          {5, "2.1.1", "Pilar de hormigón", 472.8, false}, {6, "ACE", Ace, 52.8, false}, {6, "CEM", Cem, 420, false},
          {2, "3", "Viales", 210, true}, {3, "3.1", "Firmes", 210, true}, {5, "3.1.1", "Firme", 210, true},
          {6, "CEM", Cem, 210, true}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nivel);
        datos->Abrir_Costes(c.nivel, TipoCoste::Materiales, {});
        // A copy of the rows, so the swap below changes only the list compared and not the
        // dataset.
        QList<Fila> r = filas(*datos->MaterialDataQu);
        // The two CEM rows of the whole work differ only in the annex flag: no order between them.
        if (c.nivel == NivelCoste::ObraCompleta && r.size() == 3 && r[1].anexo)
            std::swap(r[1], r[2]);
        EXPECT_EQ(r, c.esperado);
    }
    // 945 + 52.8 + 210. The deepest level is the one still open here, so its chapter, unit and
    // line headers are not added to the total again.
    EXPECT_DOUBLE_EQ(datos->Total_Proyecto(), 1207.8);
}

TEST_F(AnalisisTest, ComponentRowsCarryQuantitiesPricesAndShares)
{
    presupuesto(2, 0); // no built surface: no price per square metre
    datos->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, {});
    db::Dataset &d = *datos->MaterialDataQu;
    // The code alone would match two rows, the cement of the main work and that of the annex.
    ASSERT_TRUE(d.locate("CODMAT;EsAnexo", {QStringLiteral("CEM"), false}));
    EXPECT_DOUBLE_EQ(d.field("CantidTeorica").asDouble(), 9);
    // The coverage of 5 % raises the quantity: 9 · 1.05 = 9.45, which at a price of 100 gives the
    // cost of 945.
    EXPECT_DOUBLE_EQ(d.field("CantidEstimada").asDouble(), 9.45);
    EXPECT_NEAR(d.field("tpcCob").asDouble(), 5, 1e-9);
    EXPECT_DOUBLE_EQ(d.field("PreuUnitari").asDouble(), 100);
    EXPECT_DOUBLE_EQ(d.field("PreuM2").asDouble(), 0);
    // The share is taken over the whole project, annex included: about 78.24 %.
    EXPECT_NEAR(d.field("TpcM2").asDouble(), 945 / 1207.8 * 100, 1e-9);
    double suma = 0;
    for (d.first(); !d.eof(); d.next())
        suma += d.field("clcTpcM2").asDouble();
    EXPECT_NEAR(suma, 100, 1e-9);

    // Headers: summed cost, no quantities, no price, counted nowhere in the footer.
    datos->Abrir_Costes(NivelCoste::Capitulo, TipoCoste::Materiales, {});
    // Looks for the header row of chapter 2 by its kind and chapter number.
    ASSERT_TRUE(d.locate("Tipus;CodPartA", {2, 2}));
    EXPECT_EQ(d.field("NumPartida").asString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(d.field("CantidTeorica").asDouble(), 0);
    // Null and not 0: a header has no quantities from which to derive a coverage.
    EXPECT_TRUE(d.field("tpcCob").isNull());
    EXPECT_DOUBLE_EQ(d.field("clcCostEstimat").asDouble(), 0);

    // Labour: the categories, priced by the hour.
    datos->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::ManoObra, {});
    QStringList codigos;
    // The star tells the annex row of a category from its row in the main work.
    for (d.first(); !d.eof(); d.next())
        codigos << d.field("CODMAT").asString() + (d.field("EsAnexo").asBool() ? QStringLiteral("*") : QString());
    // Sorting frees the check from the order in which the rows come.
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{"MOAY", "MOAY*", "MOOP", "MOPE"}));
    EXPECT_DOUBLE_EQ(datos->Total_Proyecto(), 400 + 150 + 240 + 68 + 170);
}

TEST_F(AnalisisTest, TheFilterKeepsTheSelectedScopeAcrossLevelsButNotInTheBreakdown)
{
    presupuesto();
    TFiltre capitulo;
    capitulo.Fijar_Tipo_Fila(projects::TipoFila::Capitulo);
    // Chapter 2 of EDI; the zeros leave the work unit and the line open, so everything below the
    // chapter stays in.
    capitulo.Anadir_Fila(QStringLiteral("EDI"), 2, 0, 0, QString());
    TFiltre material;
    material.Fijar_Tipo_Fila(projects::TipoFila::Componente);
    // A component filter has no place in the budget, hence the dash and the zeros; only the code
    // counts.
    material.Anadir_Fila(QStringLiteral("-"), 0, 0, 0, QStringLiteral("ACE"));
    // A code that would end a quoted text is only a value.
    TFiltre comilla;
    comilla.Fijar_Tipo_Fila(projects::TipoFila::Componente);
    comilla.Anadir_Fila(QStringLiteral("-"), 0, 0, 0, QStringLiteral("X') OR (1=1"));
    struct Caso {
        const char *nombre;
        TFiltre filtro;
        int nivel;
        QStringList descripciones;
    };
    // A filter set on one kind of row must also hold at other levels. Filtering by chapter keeps
    // its headers and components, while filtering by the steel keeps only the chapter that uses it
    // and drops the cement beside it.
    const QList<Caso> casos = {
        {"chapter at lines", capitulo, NivelCoste::Operacion,
         {"Estructura", "Pilares", "Pilar de hormigón", Ace, Cem}},
        {"chapter at whole work", capitulo, NivelCoste::ObraCompleta, {Ace, Cem}},
        {"material at chapters", material, NivelCoste::Capitulo, {"Estructura", Ace}},
        {"quoted code", comilla, NivelCoste::Capitulo, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        datos->Abrir_Costes(c.nivel, TipoCoste::Materiales, c.filtro);
        QStringList r;
        for (const Fila &f : filas(*datos->MaterialDataQu))
            r << f.descrip;
        EXPECT_EQ(r, c.descripciones);
    }
    // Codes reach the statement as values only.
    const db::SqlStatement condicion = projects::TMaterialsDm::Condicion_Filtro(comilla);
    EXPECT_FALSE(condicion.text().contains(QStringLiteral("1=1")));
    // The value arrives unchanged, with its quote neither doubled nor removed.
    EXPECT_EQ(condicion.param(QStringLiteral("fmat0")).toString(), QStringLiteral("X') OR (1=1"));

    // The breakdown of the cement follows the row, whatever the filter.
    datos->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, capitulo);
    // The breakdown depends on the current row, so the cement has to be located before it is read.
    ASSERT_TRUE(datos->MaterialDataQu->locate("CODMAT", {QStringLiteral("CEM")}));
    QList<int> numreg;
    db::Dataset &desglose = *datos->MatDetallQu;
    for (desglose.first(); !desglose.eof(); desglose.next())
        numreg << desglose.field("CodPartA").asInt();
    // The filter holds only chapter 2, yet the lines of chapters 1 and 3 are listed too, the annex
    // among them.
    EXPECT_EQ(numreg, (QList<int>{1, 2, 3}));
    // The loop left the cursor at the end.
    desglose.first();
    EXPECT_EQ(desglose.field("DESOPE").asString(), QStringLiteral("Excavación"));
    EXPECT_EQ(desglose.field("NumPartida").asString(), QStringLiteral("1.1.1"));
    EXPECT_NEAR(desglose.field("tpcCob").asDouble(), 5, 1e-9);
}

// Different materials are counted, not their uses: the cement appears in three lines, yet the
// whole work has 2 materials. Labour categories do not enter the count.
TEST_F(AnalisisTest, MaterialCountsPerScopeAreAlwaysOfMaterials)
{
    presupuesto();
    datos->Abrir_Num_Materiales();
    struct Caso {
        const char *codbas;
        int a, b, c;
        std::optional<int> cuenta;
    };
    // A scope that does not exist, such as chapter 9, gives no value at all, which differs from a
    // count of 0.
    for (const Caso &c : {Caso{"-", 0, 0, 0, 2}, Caso{"EDI", 0, 0, 0, 2}, Caso{"EDI", 1, 0, 0, 1}, Caso{"EDI", 2, 1, 0, 2},
                          Caso{"EDI", 2, 1, 1, 2}, Caso{"URB", 3, 0, 0, 1}, Caso{"EDI", 9, 0, 0, std::nullopt}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(c.codbas)).arg(c.a).arg(c.b).arg(c.c).toStdString());
        EXPECT_EQ(datos->Num_Materiales(QLatin1String(c.codbas), c.a, c.b, c.c), c.cuenta);
    }
}

// ------------------------------------------------------------------------- write-backs

TEST_F(AnalisisTest, APriceAndCoverageReachEveryComponentItsLinesAndTheTotals)
{
    presupuesto();
    // The price keeps four decimals.
    datos->Modificar_Materiales({QStringLiteral("CEM")}, 110.12004, 8);
    // 110.12004 is stored as 110.12 in the three components.
    EXPECT_EQ(componentes("CEM", "PRECIO"), (QList<double>{110.12, 110.12, 110.12}));
    EXPECT_EQ(componentes("CEM", "CR_MAT"), (QList<double>{8, 8, 8}));
    // Quantity · price · 1.08 with four decimals. For quantities of 0.5, 1 and 0.1 that is
    // 59.4648, 118.9296 and 11.89296, the last rounded to 11.893.
    EXPECT_EQ(componentes("CEM", "TOTAL"), (QList<double>{59.4648, 118.9296, 11.893}));
    // Other materials as they were; the lines through the module, the totals recalculated.
    EXPECT_EQ(componentes("ACE", "PRECIO"), (QList<double>{1.2}));
    EXPECT_EQ(lineas("T_COSTE_MAT"), (QList<double>{594.65, 528.52, 237.86}));
    // Labour, which does not change, plus the new material cost.
    EXPECT_EQ(lineas("T_PRECIO_OPE"), (QList<double>{550 + 594.65, 308 + 528.52, 170 + 237.86}));
    datos->Abrir_Costes(NivelCoste::ObraCompleta, TipoCoste::Materiales, {});
    // Computed from the 11 units of cement without rounding each line: 1361.0256, whereas the
    // rounded line costs add up to 1361.03.
    EXPECT_NEAR(datos->Total_Proyecto(), 110.12 * 11 * 1.08 + 52.8, 1e-6);

    // Several materials: the coverage only, each price kept.
    datos->Modificar_Materiales({QStringLiteral("CEM"), QStringLiteral("ACE"), QStringLiteral("CEM")}, std::nullopt, 0);
    // The cement was passed twice in the list; the repetition does no harm.
    EXPECT_EQ(componentes("CEM", "PRECIO"), (QList<double>{110.12, 110.12, 110.12}));
    // With the coverage at 0 the steel falls from 13.2 to 10 · 1.2 = 12.
    EXPECT_EQ(componentes("ACE", "TOTAL"), (QList<double>{12}));
    EXPECT_EQ(componentes("CEM", "TOTAL"), (QList<double>{55.06, 110.12, 11.012}));
}

// The hourly rate lives in three places: the lines, the labour components and the project. The
// scope decides which lines and components change, while the project's own rate moves only when
// the scope is the whole work.
TEST_F(AnalisisTest, AnHourlyPriceChangesItsCategoryInTheScopeOnly)
{
    struct Caso {
        const char *nombre;
        int nivel;
        projects::FilaCoste fila;
        QList<double> phoraAy;   // per line
        QList<double> preciosAy; // MOAY components, line 2 and line 3
        double thoraAy;
    };
    const QList<Caso> casos = {
        {"whole work", NivelCoste::ObraCompleta, {"MOAY", "-", 0, 0}, {18.5, 18.5, 18.5}, {18.5, 18.5}, 18.5},
        {"chapter 2", NivelCoste::Capitulo, {"MOAY", "EDI", 2, 0}, {17, 18.5, 17}, {18.5, 17}, 17},
        {"base unit URB", NivelCoste::UnidadBase, {"MOAY", "URB", 0, 0}, {17, 17, 18.5}, {17, 18.5}, 17},
        {"work unit 3.1", NivelCoste::UnidadObra, {"MOAY", "URB", 3, 1}, {17, 17, 18.5}, {17, 18.5}, 17},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every case needs an untouched budget, so the fixture is rebuilt by hand. GoogleTest's
        // own final TearDown then closes the last one.
        TearDown();
        SetUp();
        presupuesto();
        datos->Modificar_Mano_Obra(c.nivel, c.fila, 18.5);
        EXPECT_EQ(lineas("PHORA_AY"), c.phoraAy);
        // The other categories must keep their rate in all the scopes.
        EXPECT_EQ(lineas("PHORA_OP"), (QList<double>{20, 20, 20}));
        EXPECT_EQ(componentes("MOAY", "PRECIO"), c.preciosAy);
        EXPECT_EQ(componentes("MOOP", "PRECIO"), (QList<double>{20, 20}));
        // The rate is checked both in the open profile row and in the database, because the two
        // could drift apart.
        EXPECT_DOUBLE_EQ(dm->perfilTb().field("THORA_AY").asDouble(), c.thoraAy);
        EXPECT_DOUBLE_EQ(valor("SELECT THORA_AY FROM PROYECT WHERE IDPROYECT = 1"), c.thoraAy);
        // TOTAL follows the price (the labour rows' totals are kept current).
        const QList<double> totales = componentes("MOAY", "TOTAL");
        // Stops here if a row is missing, since the next lines index the list.
        ASSERT_EQ(totales.size(), 2);
        EXPECT_DOUBLE_EQ(totales[0], c.preciosAy[0] * 1);
        EXPECT_DOUBLE_EQ(totales[1], c.preciosAy[1] * 0.5);
        // The line costs were recomputed through the module: line 2's labour is MOOP 60 + MOAY.
        EXPECT_DOUBLE_EQ(lineas("T_COSTE_MO")[1], core::RedondearValor((60 + c.preciosAy[0]) * 4, 100));
    }
}

TEST_F(AnalisisTest, AFailureHalfWayLeavesTheBudgetAsItWas)
{
    presupuesto();
    fallarEnLinea = 2;
    // Taken before the writes, so the final comparison requires exactly the same line costs.
    const QList<double> mo = lineas("T_COSTE_MO");
    EXPECT_THROW(datos->Modificar_Mano_Obra(NivelCoste::ObraCompleta, {"MOOP", "-", 0, 0}, 25), db::DbError);
    EXPECT_THROW(datos->Modificar_Materiales({QStringLiteral("CEM")}, 200, 1), db::DbError);
    // The recalculation of the lines must have been reached; a refusal before any work would not
    // test the rollback.
    EXPECT_GE(llamadas, 2);
    EXPECT_EQ(componentes("MOOP", "PRECIO"), (QList<double>{20, 20}));
    EXPECT_EQ(componentes("CEM", "PRECIO"), (QList<double>{100, 100, 100}));
    EXPECT_EQ(componentes("CEM", "CR_MAT"), (QList<double>{5, 5, 5}));
    EXPECT_EQ(lineas("PHORA_OP"), (QList<double>{20, 20, 20}));
    EXPECT_EQ(lineas("T_COSTE_MO"), mo);
    EXPECT_DOUBLE_EQ(valor("SELECT THORA_OP FROM PROYECT WHERE IDPROYECT = 1"), 20);
    // Undoing the database change is not enough: the open profile row must show the old rate again
    // and must not be left in edit mode.
    EXPECT_DOUBLE_EQ(dm->perfilTb().field("THORA_OP").asDouble(), 20);
    EXPECT_FALSE(dm->perfilTb().isEditing());
}

TEST_F(AnalisisTest, WithoutALineModuleNothingIsWritten)
{
    presupuesto();
    // Replaces the registered line module with an empty one, so no line can be recalculated.
    core::TDBKUVO::Registrar_Modulo_Lineas(1, {});
    struct Caso {
        const char *nombre;
        // Holding the write as a function delays it until it runs inside the exception check.
        std::function<void()> escribir;
    };
    const QList<Caso> casos = {
        {"materials", [&] { datos->Modificar_Materiales({QStringLiteral("CEM")}, 200, 1); }},
        {"labour", [&] { datos->Modificar_Mano_Obra(NivelCoste::ObraCompleta, {"MOOP", "-", 0, 0}, 25); }},
        {"no category", [&] { datos->Modificar_Mano_Obra(NivelCoste::ObraCompleta, {"CEM", "-", 0, 0}, 25); }},
        {"lines", [&] { datos->Modificar_Mano_Obra(NivelCoste::Operacion, {"MOOP", "EDI", 1, 1}, 25); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_THROW(c.escribir(), projects::ErrorRegulacion);
    }
    EXPECT_EQ(componentes("CEM", "PRECIO"), (QList<double>{100, 100, 100}));
    EXPECT_EQ(componentes("MOOP", "PRECIO"), (QList<double>{20, 20}));
    EXPECT_DOUBLE_EQ(valor("SELECT THORA_OP FROM PROYECT WHERE IDPROYECT = 1"), 20);
    // The lines start with a price of 0 and a recalculation would fill it in, so the zeros show
    // that none took place.
    EXPECT_EQ(lineas("T_PRECIO_OPE"), (QList<double>{0, 0, 0}));
}
