// Renumbering an own-kind budget by its price-tree codes: lines take their places in code
// order, and chapters and work units follow them to their new numbers without two of them ever
// meeting on one number, in one transaction.
#include "partidasfixture.h"

#include "platform/db/dberror.h"

#include <QSqlQuery>

using namespace kuvo;
using kuvo::test::PartidasTest;

namespace {

class RenumerarTest : public PartidasTest {
protected:
    void SetUp() override
    {
        PartidasTest::SetUp();
        proyecto(7);
        for (auto [bas, des] : {std::pair{"EDI", "Edificación"}, std::pair{"URB", "Urbanización"}}) {
            db::SqlStatement s("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES (:c, :d)");
            dm->Ejecutar_SQL(s.bind("c", bas).bind("d", QString::fromUtf8(des)));
        }
        for (auto [bas, cap, des] : {std::tuple{"EDI", "C01", "Cimentación"}, std::tuple{"EDI", "C02", "Estructura"},
                                     std::tuple{"URB", "C01", "Viales"}}) {
            db::SqlStatement s("INSERT INTO BD_UCAPI (CODBAS, CODCAP, DESCRI) VALUES (:b, :c, :d)");
            dm->Ejecutar_SQL(s.bind("b", bas).bind("c", cap).bind("d", QString::fromUtf8(des)));
        }
        db::SqlStatement o("INSERT INTO BD_UOBRA (CODBAS, CODCAP, CODOBR, DESCRI) VALUES ('EDI', 'C01', 'O02', 'Zanjas')");
        dm->Ejecutar_SQL(o);
    }
    // "A:codes=description" of the project's chapters, in number order.
    QStringList capitulos()
    {
        QSqlQuery q = db().exec(db::SqlStatement(
            "SELECT CODPARTA, CODBAS, CODCAP, SHORTDESCRI FROM PARTIDESGRUP WHERE IDPROYECT = 7 ORDER BY CODPARTA"));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2/%3=%4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                     q.value(3).toString());
        return out;
    }
    QStringList uobras()
    {
        QSqlQuery q = db().exec(db::SqlStatement("SELECT CODPARTA, CODPARTB, CODOBR, SHORTDESCRI FROM PARTIDESSUBGRUP "
                                                 "WHERE IDPROYECT = 7 ORDER BY CODPARTA, CODPARTB"));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1.%2:%3=%4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                     q.value(3).toString());
        return out;
    }
};

} // namespace

TEST_F(RenumerarTest, LinesTakeTheirPlacesInCodeOrder)
{
    struct Caso {
        int modo;
        QStringList esperado;
    };
    const Caso casos[] = {
        // Mode 1: every line of a chapter takes the next work-unit number and line 1.
        {1, {"1:1.1.1", "2:2.1.1", "3:1.2.1", "4:1.3.1", "5:3.1.1"}},
        // Mode 2: lines of one work follow each other in number order.
        {2, {"1:1.1.1", "2:2.1.1", "3:1.1.2", "4:1.2.1", "5:3.1.1"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        fila(7, 4, 5, 9, 9, 9, "EDI", "C01", "O02");
        fila(7, 3, 5, 9, 9, 8, "EDI", "C01", "O01");
        fila(7, 1, 5, 5, 5, 5, "EDI", "C01", "O01");
        fila(7, 5, 5, 1, 1, 1, "URB", "C01", "O01");
        fila(7, 2, 5, 4, 4, 4, "EDI", "C02", "O01");
        partidas->Renumerar_Por_Codigo(7, c.modo);
        EXPECT_EQ(texto(lugares(7)), texto(c.esperado));
    }
}

// Two chapters exchange numbers, and numbers shrink: every chapter row reaches the number of
// its lines and none is lost or merged.
TEST_F(RenumerarTest, ChaptersFollowTheirLinesWithoutEverMeeting)
{
    struct Caso {
        const char *que;
        QList<std::tuple<int, const char *, const char *>> antes; // chapter rows: number, base, chapter
        QStringList esperado;
    };
    const Caso casos[] = {
        {"two chapters exchanging numbers",
         {{1, "EDI", "C02"}, {2, "EDI", "C01"}},
         {"1:EDI/C01=EDI/C01", "2:EDI/C02=EDI/C02", "3:URB/C01=Urbanización / Viales"}},
        {"numbers shrinking",
         {{5, "EDI", "C01"}, {9, "EDI", "C02"}, {12, "URB", "C01"}},
         {"1:EDI/C01=EDI/C01", "2:EDI/C02=EDI/C02", "3:URB/C01=URB/C01"}},
        {"numbers growing past each other",
         {{1, "URB", "C01"}, {2, "EDI", "C02"}},
         {"1:EDI/C01=Edificación / Cimentación", "2:EDI/C02=EDI/C02", "3:URB/C01=URB/C01"}},
        // A chapter whose lines are gone keeps its number when free, else the next free one;
        // a second row of one chapter's codes is not merged into the first; number 0 goes.
        {"rows no line names",
         {{0, "EDI", "C09"}, {1, "EDI", "C07"}, {4, "EDI", "C08"}, {5, "EDI", "C01"}, {6, "EDI", "C01"}},
         {"1:EDI/C01=EDI/C01", "2:EDI/C02=Edificación / Estructura", "3:URB/C01=Urbanización / Viales",
          "4:EDI/C08=EDI/C08", "6:EDI/C01=EDI/C01", "7:EDI/C07=EDI/C07"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        for (const char *t : {"REN_PROY", "PARTIDESGRUP", "PARTIDESSUBGRUP"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
        fila(7, 1, 5, 1, 1, 1, "EDI", "C02", "O01");
        fila(7, 2, 5, 2, 1, 1, "EDI", "C01", "O01");
        fila(7, 3, 5, 3, 1, 1, "URB", "C01", "O01");
        for (auto [a, bas, cap] : c.antes)
            capitulo(7, a, QString::fromLatin1(bas), QString::fromLatin1(cap));
        // Each row keeps its own description: the short one names its codes.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PARTIDESGRUP SET SHORTDESCRI = CODBAS || '/' || CODCAP"));
        partidas->Renumerar_Por_Codigo(7, 1);
        EXPECT_EQ(texto(capitulos()), texto(c.esperado));
    }
}

TEST_F(RenumerarTest, WorkUnitsFollowTheirLinesAndMissingOnesComeFromThePriceTree)
{
    fila(7, 1, 5, 1, 1, 1, "EDI", "C01", "O02");
    fila(7, 2, 5, 1, 2, 1, "EDI", "C01", "O01");
    fila(7, 3, 5, 1, 2, 2, "EDI", "C01", "O01");
    capitulo(7, 1);
    uobra(7, 1, 1, "EDI", "C01", "O01");
    uobra(7, 1, 2, "EDI", "C01", "O09");
    partidas->Renumerar_Por_Codigo(7, 2);
    EXPECT_EQ(texto(lugares(7)), texto({"1:1.2.1", "2:1.1.1", "3:1.1.2"}));
    // O01 comes first now; O09 no line names keeps its free number; O02 is described by the tree.
    EXPECT_EQ(texto(uobras()), texto({"1.1:O01=U1.1", "1.2:O02=Zanjas", "1.3:O09=U1.2"}));
}

TEST_F(RenumerarTest, ALineHeldByAnotherWorkstationStopsTheRenumberingBeforeAnythingChanges)
{
    fila(7, 1, 5, 1, 1, 1, "EDI", "C02", "O01");
    fila(7, 2, 5, 2, 1, 1, "EDI", "C01", "O01");
    capitulo(7, 1, "EDI", "C02");
    capitulo(7, 2, "EDI", "C01");
    test::OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {7, 2}));
    try {
        partidas->Renumerar_Por_Codigo(7, 1);
        ADD_FAILURE() << "the renumbering went through";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
    }
    EXPECT_EQ(texto(lugares(7)), texto({"1:1.1.1", "2:2.1.1"}));
    EXPECT_EQ(texto(capitulos()), texto({"1:EDI/C02=Capítulo 1", "2:EDI/C01=Capítulo 2"}));
    otro.soltar();
}
