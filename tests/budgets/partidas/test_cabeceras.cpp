// The header rows of a budget: made from its chapters and work units when its lines open,
// numbered uniquely whatever the project number or the number of work units, gone when they
// close.
#include "partidasfixture.h"

#include "platform/db/dberror.h"

#include <QSet>
#include <QSqlQuery>

#include <climits>
#include <functional>

using namespace kuvo;
using kuvo::test::PartidasTest;

namespace {

// The expected number, worked out here apart from the module: project 7, chapter 3, work unit 4
// gives -(700000 + 300 + 4) = -700304. It has no range check, so callers must pass values whose
// sum fits an int; 21474 with 3 and 4 gives -2147400304, which does.
int formula(int id, int a, int b = 0)
{
    return -(id * 100000 + a * 100 + b);
}

} // namespace

TEST_F(PartidasTest, TheHeadersOfChaptersAndWorkUnitsTakeTheirFormulaNumbers)
{
    struct Caso {
        int id;
        int modo;
        QStringList esperadas;
    };
    // Chapters 1 and 3 leave a gap, so the expected numbers show that a header follows the
    // chapter's own number and not its position in the list.
    const Caso casos[] = {
        // Mode 1: chapters only.
        {7, 1, {QStringLiteral("2:1.0=%1").arg(formula(7, 1)), QStringLiteral("2:3.0=%1").arg(formula(7, 3))}},
        // Mode 2: the work unit (3, 4) of project 7 is −(7 × 100000 + 3 × 100 + 4).
        {7, 2,
         {QStringLiteral("2:1.0=%1").arg(formula(7, 1)), QStringLiteral("3:1.1=%1").arg(formula(7, 1, 1)),
          QStringLiteral("2:3.0=%1").arg(formula(7, 3)), QStringLiteral("3:3.4=%1").arg(formula(7, 3, 4))}},
        // The largest project whose numbers still fit in 32 bits.
        {21474, 2,
         {QStringLiteral("2:1.0=%1").arg(formula(21474, 1)), QStringLiteral("3:1.1=%1").arg(formula(21474, 1, 1)),
          QStringLiteral("2:3.0=%1").arg(formula(21474, 3)), QStringLiteral("3:3.4=%1").arg(formula(21474, 3, 4))}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.id * 10 + c.modo);
        // The project row is stored with the default mode 2 in each case; the mode being tested
        // reaches the module as the argument of Crear_Cabeceras.
        proyecto(c.id);
        capitulo(c.id, 1);
        capitulo(c.id, 3);
        uobra(c.id, 1, 1);
        uobra(c.id, 3, 4);
        partidas->Crear_Cabeceras(c.id, c.modo);
        EXPECT_EQ(texto(cabeceras(c.id)), texto(c.esperadas));
        // The tables are emptied after each case because project 7 is used twice, with the same
        // chapters and work units.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PROYECT"));
    }
}

// Header numbers never collide nor leave the 32-bit range: a number the formula cannot give
// becomes MIN − 1 of the project's negative numbers, never −35.
TEST_F(PartidasTest, HeaderNumbersAreUniqueNegativeAndNeverTheReservedOne)
{
    struct Caso {
        const char *que;
        int id;
        int capitulos;
        int uobrasPorCapitulo;
    };
    // The expected header counts are chapters × (1 + work units): 2 × 151 = 302, 3 × 3 = 9, 40 × 2
    // = 80 and 1 × 41 = 41.
    const Caso casos[] = {
        {"a 100th and a 150th work unit", 7, 2, 150},
        {"a project number past the 32-bit formula", 21475, 3, 2},
        {"the largest project number", INT_MAX, 40, 1},
        {"a project 0, whose work unit 0.35 would be -35", 0, 1, 40},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        proyecto(c.id);
        // Project 0 starts at chapter 0, so that its work unit 35 gives -(0 + 0 + 35) by the
        // formula, exactly the reserved number. The other projects start at chapter 1.
        for (int a = c.id == 0 ? 0 : 1, n = 0; n < c.capitulos; ++a, ++n) {
            capitulo(c.id, a);
            for (int b = 1; b <= c.uobrasPorCapitulo; ++b)
                uobra(c.id, a, b);
        }
        // An ordinary line with a positive number is present while the headers are numbered;
        // numerosCabecera leaves it out because its Tipus is 5.
        fila(c.id, 1, 5, 1, 1, 1);
        partidas->Crear_Cabeceras(c.id, 2);
        const QList<int> numeros = numerosCabecera(c.id);
        EXPECT_EQ(numeros.size(), c.capitulos * (1 + c.uobrasPorCapitulo));
        // A set drops repeated values, so equal sizes mean that no two headers share a number.
        EXPECT_EQ(QSet<int>(numeros.begin(), numeros.end()).size(), numeros.size());
        for (int n : numeros) {
            EXPECT_LT(n, 0);
            EXPECT_NE(n, -35);
        }
        // Every chapter and work unit has its header.
        db::SqlStatement s("SELECT COUNT(*) FROM PARTIDESSUBGRUP g WHERE g.IDPROYECT = :p AND NOT EXISTS (SELECT 1 FROM "
                           "REN_PROY r WHERE r.IDPROYECT = :p AND r.Tipus = 3 AND r.CodPartA = g.CODPARTA AND "
                           "r.CodPartB = g.CODPARTB)");
        // The query counts the work units that have no Tipus 3 row at their place, so zero is the
        // wanted answer.
        EXPECT_EQ(dm->Entero_SQL(s.bind("p", c.id)), 0);
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PROYECT"));
    }
}

// By the formula, work unit 100 of chapter 1 would take -(700000 + 100 + 100) = -700200, which is
// the number of chapter 2's own header.
TEST_F(PartidasTest, TheHundredthWorkUnitLeavesTheNextChapterItsNumber)
{
    proyecto(7);
    capitulo(7, 1);
    capitulo(7, 2);
    uobra(7, 1, 99);
    uobra(7, 1, 100);
    partidas->Crear_Cabeceras(7, 2);
    // The lowest formula number in use is chapter 2's -700200, so work unit 100 takes the one
    // below it, -700201. Places sort as numbers, which puts 1.99 before 1.100.
    EXPECT_EQ(texto(cabeceras(7)), texto({QStringLiteral("2:1.0=%1").arg(formula(7, 1)),
                                           QStringLiteral("3:1.99=%1").arg(formula(7, 1, 99)),
                                           QStringLiteral("3:1.100=%1").arg(formula(7, 2) - 1),
                                           QStringLiteral("2:2.0=%1").arg(formula(7, 2))}));
}

TEST_F(PartidasTest, ANewHeaderTakesTheNumberBelowTheLowestAndSkipsTheReservedOne)
{
    proyecto(7);
    struct Caso {
        QList<int> numeros; // of the project's rows
        int esperado;
    };
    // The usual answer is the lowest negative number minus one. Below -34 comes the reserved -35,
    // so -36 is taken. When INT_MIN is in use there is nothing lower, and the answer is the free
    // negative number nearest to zero: with -1 to -4 and -6 taken, that is -5.
    const Caso casos[] = {
        {{}, -1},
        {{1, 2, 3}, -1}, // lines alone: the first negative number
        {{5, -3, -10}, -11},
        {{-34}, -36},
        {{INT_MIN, -1, -2}, -3},
        {{INT_MIN, -1, -2, -3, -4, -6}, -5},
        {{INT_MIN, -1}, -2},
    };
    for (const Caso &c : casos) {
        // Each case must see its own rows alone, since the lowest number left by an earlier one
        // would change the answer.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        for (int n : c.numeros)
            fila(7, n, 5, 1, 1, 1);
        EXPECT_EQ(partidas->Numero_Cabecera_Nueva(7), c.esperado) << c.numeros.size();
    }
    // Another project's rows take no part.
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
    // If this row counted, the answer for project 7 would be -51 and not -1.
    fila(8, -50, 2, 1, 0, 0);
    EXPECT_EQ(partidas->Numero_Cabecera_Nueva(7), -1);
}

TEST_F(PartidasTest, TheFormulaGivesNoNumberItCannotKeepUnique)
{
    struct Caso {
        int id, a, b;
        std::optional<int> numero;
    };
    // Work unit 100 is refused because it would run into the next chapter's numbers. For project
    // 21474, chapter 836, work unit 47 gives 2147400000 + 83600 + 47 = 2147483647, the last sum
    // accepted; 48 would land on INT_MIN and is refused. Project 0 fails with 0.35 because -35 is
    // reserved and with 0.0 because zero is not negative.
    const Caso casos[] = {
        {7, 3, 4, -700304}, {7, 3, 0, -700300},   {7, 1, 99, -700199},        {7, 1, 100, std::nullopt},
        {7, 1, -1, std::nullopt}, {21474, 836, 47, -2147483647}, {21474, 836, 48, std::nullopt},
        {21475, 1, 0, std::nullopt}, {0, 0, 35, std::nullopt},   {0, 0, 0, std::nullopt},
        {-1, 1, 0, std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(budgets::TPartidesDm::Numero_Cabecera(c.id, c.a, c.b), c.numero) << c.id << " " << c.a << " " << c.b;
}

TEST_F(PartidasTest, HeadersMirrorTheirChapterAndWorkUnit)
{
    proyecto(7);
    // The trailing space in the user code is deliberate: the header's CodPartAUser must keep it,
    // while the combined CodPartUser must come out trimmed.
    capitulo(7, 2, QStringLiteral("URB"), QStringLiteral("C05"), QStringLiteral("C-2 "));
    // Inserted by hand because the uobra helper stores NULL user codes and no annex flag, and this
    // test needs both set.
    db::SqlStatement s("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, DESCRI, "
                       "SHORTDESCRI, CODPARTAUSER, CODPARTBUSER, ESANEXO) VALUES (7, 2, 3, 'URB', 'C05', 'O09', "
                       "'Firmes en detalle', 'Firmes', ' C-2', 'U3 ', TRUE)");
    dm->Ejecutar_SQL(s);
    partidas->Crear_Cabeceras(7, 2);
    QSqlQuery q = db().exec(db::SqlStatement(
        "SELECT Tipus, CODBAS, CODCAP, CODOBR, CodPartA, CodPartB, CodPartC, TEXTO, OPMEMO, CodPartAUser, CodPartBUser, "
        "CodPartUser, esAnexo, MEDICION, T_PRECIO_UD FROM REN_PROY WHERE IDPROYECT = 7 ORDER BY Tipus"));
    QStringList filas;
    while (q.next()) {
        QStringList v;
        // The first twelve columns are compared as text, with "-" for NULL, so a NULL work unit
        // code on a chapter header is told apart from an empty one.
        for (int i = 0; i < 12; ++i)
            v << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
        v << (q.value(12).toBool() ? QStringLiteral("anexo") : QStringLiteral("no anexo"));
        // A header carries neither a measurement nor a unit price; one of them being set is enough
        // to give the other word.
        v << (q.value(13).isNull() && q.value(14).isNull() ? QStringLiteral("sin medición") : QStringLiteral("medida"));
        filas << v.join(u'|');
    }
    // TEXTO takes the short description and OPMEMO the long one. The combined code joins the
    // trimmed parts with a dot, so " C-2" and "U3 " give "C-2.U3".
    EXPECT_EQ(texto(filas),
              texto({QStringLiteral("2|URB|C05|-|2|0|0|Capítulo 2|Capítulo 2 en detalle|C-2 |-|C-2|no anexo|sin medición"),
                     QStringLiteral("3|URB|C05|O09|2|3|0|Firmes|Firmes en detalle| C-2|U3 |C-2.U3|anexo|sin medición")}));
}

TEST_F(PartidasTest, OpeningReplacesWhatAStoppedProgramLeftAndPutsEachHeaderAheadOfItsRows)
{
    presupuesto(2);
    // Left behind: a header of a chapter no longer there, one of a chapter that is, under old numbers.
    fila(1, -7, 2, 9, 0, 0);
    // The place 1.1 does exist, so this row must give way to the one numbered -(100000 + 100 + 1)
    // = -100101 and not stay beside it.
    fila(1, -8, 3, 1, 1, 0);
    partidas->Crear_Cabeceras(1, 2);
    EXPECT_EQ(texto(cabeceras(1)),
              texto({QStringLiteral("2:1.0=-100100"), QStringLiteral("3:1.1=-100101"), QStringLiteral("2:2.0=-100200"),
                     QStringLiteral("3:2.1=-100201"), QStringLiteral("2:3.0=-100300"), QStringLiteral("3:3.1=-100301")}));
    // Budget order: chapter, its work units, their lines.
    QSqlQuery q = db().exec(db::SqlStatement("SELECT Tipus FROM REN_PROY WHERE IDPROYECT = 1 ORDER BY IDPROYECT, CodPartA, "
                                             "CodPartB, CodPartC"));
    QStringList tipos;
    while (q.next())
        tipos << q.value(0).toString();
    // Three chapters, each giving chapter header (2), work unit header (3) and line (5). Headers
    // come first because their unused place numbers are 0.
    EXPECT_EQ(tipos.join(QString()).toStdString(), "235235235");

    // Opening again gives the same rows.
    partidas->Crear_Cabeceras(1, 2);
    // Three chapter headers and three work unit headers; a rebuild that kept the earlier ones
    // would show more.
    EXPECT_EQ(cabeceras(1).size(), 6);
}

TEST_F(PartidasTest, ClosingLeavesNoHeaderOfTheProjectAndOthersUntouched)
{
    presupuesto(2);
    partidas->Crear_Cabeceras(1, 2);
    // A header of project 2 at chapter 1, which closing project 1 must leave in place.
    fila(2, -200100, 2, 1, 0, 0);
    partidas->Borrar_Cabeceras(1);
    EXPECT_TRUE(cabeceras(1).isEmpty());
    // Closing takes away the headers alone: the three lines keep their numbers and places.
    EXPECT_EQ(texto(lugares(1)), texto({"1:1.1.1", "2:2.1.1", "3:3.1.1"}));
    EXPECT_EQ(cabeceras(2).size(), 1);
}

TEST_F(PartidasTest, AHeaderAnotherWorkstationEditsStopsTheRebuildAndLeavesEveryHeader)
{
    presupuesto(2);
    partidas->Crear_Cabeceras(1, 2);
    const QStringList antes = cabeceras(1);
    test::OtroPuestoMaestro otro(settings);
    // The held row is the header of work unit 2.1, in the middle of the six. Without the lock the
    // rest of the test would prove nothing, hence the ASSERT.
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, -100201}));
    // Both lambdas are wrapped in std::function because the elements of the braced list must share
    // one type.
    for (const std::function<void()> &cambio : {std::function<void()>([&] { partidas->Crear_Cabeceras(1, 2); }),
                                                 std::function<void()>([&] { partidas->Borrar_Cabeceras(1); })}) {
        try {
            cambio();
            // Reached when the call returns without throwing, which means that the lock was
            // ignored.
            ADD_FAILURE() << "the headers were rewritten";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
        }
        // The whole list is compared after each attempt, so removing the headers that come before
        // the held one would also be noticed.
        EXPECT_EQ(texto(cabeceras(1)), texto(antes));
    }
    // Once the row is released, the same call that has just failed must succeed.
    otro.soltar();
    partidas->Borrar_Cabeceras(1);
    EXPECT_TRUE(cabeceras(1).isEmpty());
}
