// Operations of the price tree and free lines put into an own-kind budget: where each goes, what
// moves on, the chapter and work-unit records and header rows, the values of the new line.
#include "estructurafixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;

namespace {

// Codes that place an operation: bas and cap together name the chapter, and obr names the work
// unit inside it. EDI/C01 and URB/C01 are therefore two chapters, although cap is the same.
struct Codigos {
    const char *bas, *cap, *obr;
};

struct CasoAnadir {
    const char *nombre;
    // 2 numbers in three levels: chapter, work unit, line. 1 numbers in two: the second part
    // counts the lines of the chapter, the third stays 1 and no work-unit records are kept.
    int modo;
    // Added one by one in this order, so the nth operation is the line with NUMREG n wherever its
    // place ends up.
    std::vector<Codigos> operaciones;
    QStringList partidas; // "A.B.C:codes#NUMREG"
    // Chapters come first as "A:bas/cap", then the work units as "A.B:bas/cap/obr".
    QStringList grupos;
};

// Cases print by their names.
void PrintTo(const CasoAnadir &caso, std::ostream *os) { *os << caso.nombre; }

// A new line goes after the last one of its own group, and a new group goes where its codes sort.
// In CapituloQueVaAntesDeTodos EDI/C02 is first numbered 1 and URB/C01 2; the fourth operation,
// EDI/C01, takes 1.1.1 and pushes them to 2 and 3. Only places move: the NUMREG of a line stays.
// Two levels do not gather equal work units: O01, O03, O01 become 1.1.1, 1.2.1 and 1.3.1.
const CasoAnadir kAnadir[] = {
    {"PrimeraDeUnPresupuestoVacio", 2, {{"EDI", "C01", "O01"}}, {"1.1.1:EDI/C01/O01#1"}, {"1:EDI/C01", "1.1:EDI/C01/O01"}},
    {"MismaUnidadDeObraAlFinal",
     2,
     {{"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}},
     {"1.1.1:EDI/C01/O01#1", "1.1.2:EDI/C01/O01#2", "1.1.3:EDI/C01/O01#3"},
     {"1:EDI/C01", "1.1:EDI/C01/O01"}},
    {"CapituloQueVaAntesDeTodos",
     2,
     {{"EDI", "C02", "O01"}, {"URB", "C01", "O01"}, {"URB", "C01", "O01"}, {"EDI", "C01", "O01"}},
     {"1.1.1:EDI/C01/O01#4", "2.1.1:EDI/C02/O01#1", "3.1.1:URB/C01/O01#2", "3.1.2:URB/C01/O01#3"},
     {"1:EDI/C01", "2:EDI/C02", "3:URB/C01", "1.1:EDI/C01/O01", "2.1:EDI/C02/O01", "3.1:URB/C01/O01"}},
    {"CapituloEntreDos",
     2,
     {{"EDI", "C01", "O01"}, {"URB", "C01", "O01"}, {"EDI", "C02", "O01"}},
     {"1.1.1:EDI/C01/O01#1", "2.1.1:EDI/C02/O01#3", "3.1.1:URB/C01/O01#2"},
     {"1:EDI/C01", "2:EDI/C02", "3:URB/C01", "1.1:EDI/C01/O01", "2.1:EDI/C02/O01", "3.1:URB/C01/O01"}},
    {"UnidadDeObraQueVaPrimera",
     2,
     {{"EDI", "C01", "O02"}, {"EDI", "C01", "O03"}, {"EDI", "C01", "O02"}, {"EDI", "C01", "O01"}},
     {"1.1.1:EDI/C01/O01#4", "1.2.1:EDI/C01/O02#1", "1.2.2:EDI/C01/O02#3", "1.3.1:EDI/C01/O03#2"},
     {"1:EDI/C01", "1.1:EDI/C01/O01", "1.2:EDI/C01/O02", "1.3:EDI/C01/O03"}},
    {"UnidadDeObraQueVaUltima",
     2,
     {{"EDI", "C01", "O01"}, {"EDI", "C02", "O01"}, {"EDI", "C01", "O03"}},
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O03#3", "2.1.1:EDI/C02/O01#2"},
     {"1:EDI/C01", "2:EDI/C02", "1.1:EDI/C01/O01", "1.2:EDI/C01/O03", "2.1:EDI/C02/O01"}},
    {"DosNivelesPrimera", 1, {{"EDI", "C01", "O01"}}, {"1.1.1:EDI/C01/O01#1"}, {"1:EDI/C01"}},
    {"DosNivelesMismoCapituloAlFinal",
     1,
     {{"EDI", "C01", "O01"}, {"EDI", "C01", "O03"}, {"EDI", "C01", "O01"}},
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O03#2", "1.3.1:EDI/C01/O01#3"},
     {"1:EDI/C01"}},
    {"DosNivelesCapituloQueVaAntesDeTodos",
     1,
     {{"URB", "C01", "O01"}, {"EDI", "C02", "O01"}, {"EDI", "C02", "O01"}, {"EDI", "C01", "O01"}},
     {"1.1.1:EDI/C01/O01#4", "2.1.1:EDI/C02/O01#2", "2.2.1:EDI/C02/O01#3", "3.1.1:URB/C01/O01#1"},
     {"1:EDI/C01", "2:EDI/C02", "3:URB/C01"}},
};

class Anadir : public EstructuraTest, public ::testing::WithParamInterface<CasoAnadir> {};

} // namespace

TEST_P(Anadir, CadaOperacionVaASuLugarYLoQueSigueSeRenumera)
{
    const CasoAnadir &caso = GetParam();
    presupuestoVacio(caso.modo);
    // The order matters, because each addition is placed among the lines that the earlier ones
    // left.
    for (const Codigos &c : caso.operaciones)
        anadir(operacion(c.bas, c.cap, c.obr));
    EXPECT_EQ(partidasConCodigos(), caso.partidas) << texto(partidasConCodigos());
    EXPECT_EQ(grupos(), caso.grupos) << texto(grupos());
    // The dataset shows each chapter and work unit once, and the new line is current.
    EXPECT_TRUE(lineasTb().isActive());
    // Lines are numbered from 1 as they are added, so the newest has the count as its NUMREG. It
    // must be current even when its place is the first, as #4 at 1.1.1.
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), int(caso.operaciones.size()));
    // With two levels the expected number is a plain 0 and not the count of records, so a
    // work-unit header left in that structure fails the test.
    const int uobras = caso.modo == 2 ? cuenta("SELECT COUNT(*) FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1") : 0;
    // REN_PROY holds headers and lines together: Tipus 2 is a chapter header, 3 a work-unit header
    // and 5 an operation line. One header is wanted for each chapter record.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 2"),
              cuenta("SELECT COUNT(*) FROM PARTIDESGRUP WHERE IDPROYECT = 1"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 3"), uobras);
    // The checks above look at what the additions left; those below look at the same budget read
    // again, where places and headers have to agree with it.
    reabrir();
    EXPECT_EQ(cabecerasFueraDeFormula(), QStringList());
    EXPECT_EQ(partidasConCodigos(), caso.partidas);
}

INSTANTIATE_TEST_SUITE_P(Estructura, Anadir, ::testing::ValuesIn(kAnadir),
                         [](const auto &info) { return std::string(info.param.nombre); });

// O02 is added before O01 so that the texts must follow their work units when these change places:
// Pozos starts at 1.1 and ends at 1.2.
TEST_F(EstructuraTest, LosTextosDeCapituloYUnidadDeObraVienenDelArbolDePrecios)
{
    presupuestoVacio(2);
    anadir(operacion("EDI", "C01", "O02"));
    anadir(operacion("EDI", "C01", "O01"));
    anadir(operacion("URB", "C01", "O01"));
    // The reopening stands at the end of the body, so the first pass reads the headers as the
    // additions wrote them and the second reads them after opening. Both must give the same texts.
    for (bool abierto : {false, true}) {
        SCOPED_TRACE(abierto);
        // A chapter header has 0 as its second part, so this order puts it ahead of its own work
        // units.
        QSqlQuery q = db().exec(db::SqlStatement("SELECT CodPartA, CodPartB, TEXTO, OPMEMO, esAnexo FROM REN_PROY "
                                                 "WHERE IDPROYECT = 1 AND (Tipus = 2 OR Tipus = 3) "
                                                 "ORDER BY CodPartA, CodPartB"));
        QStringList filas;
        // Each row becomes "place TEXTO | OPMEMO mark", where the mark is A for an annex and -
        // otherwise. TEXTO is trimmed but OPMEMO is not, so stray blanks in the memo would show.
        while (q.next())
            filas << QStringLiteral("%1.%2 %3 | %4 %5").arg(q.value(0).toInt()).arg(q.value(1).toInt())
                         .arg(q.value(2).toString().trimmed(), q.value(3).toString(), q.value(4).toBool() ? "A" : "-");
        // A chapter joins two descriptions of the tree, those of its bas and cap codes, with a
        // bar; a work unit carries only its own.
        EXPECT_EQ(filas, (QStringList{"1.0 Edificación / Cimentación | Edificación / Cimentación -", "1.1 Zanjas | Zanjas -",
                                      "1.2 Pozos | Pozos -", "2.0 Urbanización / Viales | Urbanización / Viales -",
                                      "2.1 Firmes | Firmes -"}))
            << texto(filas);
        reabrir();
    }
    // Chapter 2 is URB/C01, the last one added. Its record keeps the same text in the long and in
    // the short description, while the user's own code stays blank.
    QSqlQuery g = db().exec(db::SqlStatement("SELECT DESCRI, SHORTDESCRI, CODPARTAUSER FROM PARTIDESGRUP "
                                             "WHERE IDPROYECT = 1 AND CODPARTA = 2"));
    ASSERT_TRUE(g.next());
    EXPECT_EQ(g.value(0).toString(), QStringLiteral("Urbanización / Viales"));
    EXPECT_EQ(g.value(1).toString().trimmed(), QStringLiteral("Urbanización / Viales"));
    EXPECT_EQ(g.value(2).toString().trimmed(), QString());
}

// With no description for XYZ or C09 both halves are empty and the separator alone remains. The
// text is compared untrimmed, so the blank on each side of the bar counts.
TEST_F(EstructuraTest, UnCapituloSinDescripcionEnElArbolLlevaSoloLaBarra)
{
    presupuestoVacio(1);
    anadir(operacion("XYZ", "C09", "O01"));
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT DESCRI FROM PARTIDESGRUP WHERE IDPROYECT = 1")).toString(),
              QStringLiteral(" / "));
}

TEST_F(EstructuraTest, LaLineaNuevaLlevaLosDatosDeLaOperacionYLosCostesDelAlmacenDeLineas)
{
    presupuestoVacio(2);
    budgets::LineaNueva l = operacion("EDI", "C01", "O01", "H25");
    // One percentage other than zero is enough for the line to keep both as given, so the zero for
    // materials is expected back as zero.
    l.crmo = 10;
    l.crmat = 0;
    const int n = anadir(l);
    EXPECT_EQ(stored(1, n, "CODOPE").toString().trimmed(), QStringLiteral("H25"));
    EXPECT_EQ(stored(1, n, "CODCAR").toString().trimmed(), QStringLiteral("K01"));
    EXPECT_EQ(stored(1, n, "UNIDAD").toString().trimmed(), QStringLiteral("m2"));
    EXPECT_EQ(stored(1, n, "OPMEMO").toString(), QStringLiteral("Operación H25 en detalle"));
    EXPECT_EQ(stored(1, n, "OPCION").toString().trimmed(), QStringLiteral("D"));
    // An operation line, as opposed to the header rows kept in the same table.
    EXPECT_EQ(stored(1, n, "Tipus").toInt(), 5);
    EXPECT_FALSE(stored(1, n, "esAnexo").toBool());
    struct Valor { const char *campo; double esperado; };
    // Each yield times its hourly price gives one term: 1 × 20, 0.5 × 17 and 0.25 × 15, which add
    // up to 32.25. The 10 of TpcCRMO raises that to 35.475, while the 3 of TpcCRBfo takes no part.
    // The comparison allows a few units in the last binary place, since 1.10 has no exact double.
    for (const Valor &v : {Valor{"REND_OP", 1}, Valor{"REND_AY", 0.5}, Valor{"REND_PE", 0.25}, Valor{"PHORA_OP", 20},
                           Valor{"PHORA_AY", 17}, Valor{"PHORA_PE", 15}, Valor{"TpcCRBfo", 3}, Valor{"TpcCRMO", 10},
                           Valor{"TpcCRMAT", 0}, Valor{"MEDICION", 0}, Valor{"RENDTML", 1},
                           // (20 + 8,5 + 3,75) × 1,10: the unit price of a line with labour.
                           Valor{"T_PRECIO_UD", 35.475}})
        EXPECT_DOUBLE_EQ(guardado(1, n, v.campo), v.esperado) << v.campo;
    EXPECT_TRUE(stored(1, n, "TieneDescompuesto").toBool());
}

namespace {

// crmo and crmat are the percentages put on the new line; tpcMo and tpcMat are the ones expected
// in its row.
struct CasoReguladores {
    const char *nombre;
    double crmo, crmat;
    const char *bas;
    double tpcMo, tpcMat;
};

// Cases print by their names.
void PrintTo(const CasoReguladores &caso, std::ostream *os) { *os << caso.nombre; }

// The project's percentages come in as a pair, and only when both given ones are zero. For AB, 0
// and 0 become 7 and 9, but 5 and 0 stay 5 and 0: the zero is not filled with 9. EDI has none in
// the project, so its zeros remain.
const CasoReguladores kReguladores[] = {
    {"AmbosCeroTomaLosDelProyecto", 0, 0, "AB", 7, 9},
    {"SoloManoDeObra", 5, 0, "AB", 5, 0},
    {"SoloMateriales", 0, 4, "AB", 0, 4},
    {"AmbosCeroEnUnaBaseSinRegulador", 0, 0, "EDI", 0, 0},
};

class Reguladores : public EstructuraTest, public ::testing::WithParamInterface<CasoReguladores> {};

} // namespace

TEST_P(Reguladores, UnaLineaLibreTomaLosDelProyectoSoloSinLosElegidos)
{
    const CasoReguladores &caso = GetParam();
    presupuestoVacio(2);
    const char *cap = "C01";
    // This line makes the chapter and the work unit, so the free line that follows joins them as
    // 1.1.2.
    anadir(operacion(caso.bas, cap, "O01"));
    // The price is a text with a decimal comma; it must reach the row as 12.5.
    budgets::LineaNueva l = libre(caso.bas, cap, "O01", "12,5");
    l.crmo = caso.crmo;
    l.crmat = caso.crmat;
    // The number is taken before adding, because the call needs it and the checks below find the
    // new row by it.
    const int n = siguiente();
    // Both flags are false here, where the chapter and the work unit of the line exist already.
    ASSERT_TRUE(estructura->Anadir_Operacion_Por_UObra(false, false, n, l));
    EXPECT_EQ(partidasConCodigos().last(), QStringLiteral("1.1.2:%1/C01/O01#2").arg(QLatin1String(caso.bas)));
    EXPECT_EQ(stored(1, n, "CODOPE").toString().trimmed(), QStringLiteral("ZZZ"));
    // A free line has no yields, so its unit price cannot come from labour and has to be the one
    // it was given.
    for (const char *c : {"REND_OP", "REND_AY", "REND_PE"})
        EXPECT_EQ(guardado(1, n, c), 0.0) << c;
    // 12.5 in all four cases: the percentages are stored beside the price and do not raise it, not
    // even the 7 and 9 of the project.
    EXPECT_DOUBLE_EQ(guardado(1, n, "T_PRECIO_UD"), 12.5);
    EXPECT_DOUBLE_EQ(guardado(1, n, "TpcCRMO"), caso.tpcMo);
    EXPECT_DOUBLE_EQ(guardado(1, n, "TpcCRMAT"), caso.tpcMat);
    EXPECT_EQ(stored(1, n, "OPMEMO").toString(), QStringLiteral("Línea libre"));
}

INSTANTIATE_TEST_SUITE_P(Estructura, Reguladores, ::testing::ValuesIn(kReguladores),
                         [](const auto &info) { return std::string(info.param.nombre); });

// The free line belongs to chapter 1 while chapter 2 already follows. It has to close chapter 1 as
// 1.2.1 and leave 2.1.1 where it was, although it was added last.
TEST_F(EstructuraTest, UnaLineaLibreAlFinalDeUnCapituloEnDosNiveles)
{
    presupuestoVacio(1);
    anadir(operacion("EDI", "C01", "O01"));
    anadir(operacion("URB", "C01", "O01"));
    ASSERT_TRUE(estructura->Anadir_Operacion_Por_Capitulo(false, siguiente(), libre("EDI", "C01", "O01")));
    EXPECT_EQ(partidasConCodigos(),
              (QStringList{"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O01#3", "2.1.1:URB/C01/O01#2"}));
    // No price was passed for this free line, and the row then holds zero.
    EXPECT_DOUBLE_EQ(guardado(1, 3, "T_PRECIO_UD"), 0.0);
}

// ------------------------------------------------------------------------- inserting at the current row

namespace {

struct CasoInsertar {
    const char *nombre;
    int modo;
    // Zeros mark a header: a chapter has b and c at 0, a work unit only c. Tipus tells which kind
    // of row to look for.
    int tipus, a, b, c; // the focused row
    // False when the focus is on a header with no group before it: chapter 1, or the first work
    // unit of a chapter. The lines must then stay as they were.
    bool hecho;
    QStringList partidas;
};

// Cases print by their names.
void PrintTo(const CasoInsertar &caso, std::ostream *os) { *os << caso.nombre; }

// Three levels: 1.1.1 #1, 1.1.2 #2 (EDI/C01/O01), 1.2.1 #3 (O02), 2.1.1 #4 (EDI/C02), 3.1.1 #5 (URB).
// Two levels: 1.1.1 #1, 1.2.1 #2 (EDI/C01), 2.1.1 #3 (EDI/C02), 3.1.1 #4 (URB).
const CasoInsertar kInsertar[] = {
    {"EnUnaLineaLaCorreYTambienLasSiguientes",
     2, 5, 1, 1, 1, true,
     {"1.1.1:EDI/C01/O01#6", "1.1.2:EDI/C01/O01#1", "1.1.3:EDI/C01/O01#2", "1.2.1:EDI/C01/O02#3", "2.1.1:EDI/C02/O01#4",
      "3.1.1:URB/C01/O01#5"}},
    {"EnLaUltimaLineaDeSuUnidadDeObra",
     2, 5, 1, 1, 2, true,
     {"1.1.1:EDI/C01/O01#1", "1.1.2:EDI/C01/O01#6", "1.1.3:EDI/C01/O01#2", "1.2.1:EDI/C01/O02#3", "2.1.1:EDI/C02/O01#4",
      "3.1.1:URB/C01/O01#5"}},
    {"EnLaCabeceraDelCapitulo3TrasElCapitulo2",
     2, 2, 3, 0, 0, true,
     {"1.1.1:EDI/C01/O01#1", "1.1.2:EDI/C01/O01#2", "1.2.1:EDI/C01/O02#3", "2.1.1:EDI/C02/O01#4", "2.1.2:EDI/C02/O01#6",
      "3.1.1:URB/C01/O01#5"}},
    {"EnLaCabeceraDeLaUnidadDeObra2TrasLa1",
     2, 3, 1, 2, 0, true,
     {"1.1.1:EDI/C01/O01#1", "1.1.2:EDI/C01/O01#2", "1.1.3:EDI/C01/O01#6", "1.2.1:EDI/C01/O02#3", "2.1.1:EDI/C02/O01#4",
      "3.1.1:URB/C01/O01#5"}},
    {"EnLaCabeceraDelCapitulo1Nada",
     2, 2, 1, 0, 0, false,
     {"1.1.1:EDI/C01/O01#1", "1.1.2:EDI/C01/O01#2", "1.2.1:EDI/C01/O02#3", "2.1.1:EDI/C02/O01#4", "3.1.1:URB/C01/O01#5"}},
    {"EnLaCabeceraDeLaPrimeraUnidadDeObraNada",
     2, 3, 2, 1, 0, false,
     {"1.1.1:EDI/C01/O01#1", "1.1.2:EDI/C01/O01#2", "1.2.1:EDI/C01/O02#3", "2.1.1:EDI/C02/O01#4", "3.1.1:URB/C01/O01#5"}},
    {"DosNivelesEnUnaLinea",
     1, 5, 1, 2, 1, true,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#5", "1.3.1:EDI/C01/O02#2", "2.1.1:EDI/C02/O01#3", "3.1.1:URB/C01/O01#4"}},
    {"DosNivelesEnLaCabeceraDelCapitulo3",
     1, 2, 3, 0, 0, true,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#2", "2.1.1:EDI/C02/O01#3", "2.2.1:EDI/C02/O01#5", "3.1.1:URB/C01/O01#4"}},
    {"DosNivelesEnLaCabeceraDelCapitulo1Nada",
     1, 2, 1, 0, 0, false,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#2", "2.1.1:EDI/C02/O01#3", "3.1.1:URB/C01/O01#4"}},
};

// On a line, the new one takes its place: with the focus on 1.1.1, #6 goes there, #1 and #2 move
// to 1.1.2 and 1.1.3, and 1.2.1 is untouched. On a header, it goes to the end of the group before:
// from chapter 3 it becomes 2.1.2, after #4, and nothing else moves.
class Insertar : public EstructuraTest, public ::testing::WithParamInterface<CasoInsertar> {};

} // namespace

TEST_P(Insertar, LaLineaVaAlLugarDelFocoOLaDelGrupoAnterior)
{
    const CasoInsertar &caso = GetParam();
    presupuestoVacio(caso.modo);
    anadir(operacion("EDI", "C01", "O01"));
    // The second line of O01 is added only with three levels. The new line is therefore #6 there
    // and #5 with two levels.
    if (caso.modo == 2)
        anadir(operacion("EDI", "C01", "O01"));
    anadir(operacion("EDI", "C01", "O02"));
    anadir(operacion("EDI", "C02", "O01"));
    anadir(operacion("URB", "C01", "O01"));
    reabrir();
    // Kept to compare afterwards: an inserted line joins an existing group, so chapters and work
    // units have to be the same whether or not it went in.
    const QStringList grupos0 = grupos();
    ASSERT_TRUE(foco(caso.tipus, caso.a, caso.b, caso.c));
    // The editor passes the focused row's codes; a header's are replaced by the row before it.
    budgets::LineaNueva l = operacion("ZZZ", "Z99", "Z99", "INS");
    // With the focus on a header the codes stay ZZZ/Z99/Z99, which no line here has. If they were
    // not replaced by those of the row before, the listing below would show them.
    if (caso.tipus == 5) {
        l.codbas = lineasTb().field("CODBAS").asString();
        l.codcap = lineasTb().field("CODCAP").asString();
        l.codobr = lineasTb().field("CODOBR").asString();
    }
    const int n = siguiente();
    // The two-level call takes no third part, since that part is 1 on each of its lines.
    const bool hecho = caso.modo == 2 ? estructura->Insertar_Operacion_Por_UObra(n, caso.a, caso.b, caso.c, l)
                                      : estructura->Insertar_Operacion_Por_Capitulo(n, caso.a, caso.b, l);
    EXPECT_EQ(hecho, caso.hecho);
    EXPECT_EQ(partidasConCodigos(), caso.partidas) << texto(partidasConCodigos());
    EXPECT_EQ(grupos(), grupos0);
    if (caso.hecho) {
        // Looked at only when a line went in; after a refusal there is no row n to find.
        EXPECT_EQ(lineasTb().field("NUMREG").asInt(), n);
        EXPECT_EQ(stored(1, n, "CODOPE").toString().trimmed(), QStringLiteral("INS"));
        EXPECT_FALSE(stored(1, n, "esAnexo").toBool());
        // The dataset shows the moved lines where they now are.
        for (const QString &p : caso.partidas) {
            // The number after # is the NUMREG: "1.1.2:EDI/C01/O01#6" gives 6. The test stops if
            // the row is missing, because the fields read next would then be those of another row.
            ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {p.section(u'#', 1).toInt()})) << p.toStdString();
            // The part before the colon is the place, compared with the three numbers the open
            // dataset shows for that row.
            EXPECT_EQ(QStringLiteral("%1.%2.%3")
                          .arg(lineasTb().field("CodPartA").asInt())
                          .arg(lineasTb().field("CodPartB").asInt())
                          .arg(lineasTb().field("CodPartC").asInt()),
                      p.section(u':', 0, 0));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Estructura, Insertar, ::testing::ValuesIn(kInsertar),
                         [](const auto &info) { return std::string(info.param.nombre); });
