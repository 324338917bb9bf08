// The questions the editors and listings ask of a budget's chapters and work units, moving a
// line or a work unit one place up, and rebuilding the chapters of a quick or FIEBDC budget
// from its header rows.
#include "partidasfixture.h"

#include <QSqlQuery>

using namespace kuvo;
using kuvo::test::PartidasTest;

namespace {

// Project 7: chapter 1 with its header, work unit (1, 1) with its header and lines 1 to 3;
// work unit (1, 2) with a header only; chapter 2 with its header only; chapter 4 with one line
// (EDI/C05) and no header. Chapter 1's lines come from EDI/C02, chapter 3 does not exist.
class CapitulosTest : public PartidasTest {
protected:
    // Rows go into REN_PROY alone; PARTIDESGRUP and PARTIDESSUBGRUP stay empty until a test fills
    // them.
    void SetUp() override
    {
        PartidasTest::SetUp();
        proyecto(7);
        // The header numbers are set by hand and do not follow the formula. The headers keep the
        // default codes EDI/C01, unlike the lines of their chapter.
        fila(7, -100, 2, 1, 0, 0);
        fila(7, -101, 3, 1, 1, 0);
        fila(7, 1, 5, 1, 1, 1, "EDI", "C02");
        fila(7, 2, 5, 1, 1, 2, "EDI", "C02");
        fila(7, 3, 5, 1, 1, 3, "EDI", "C02");
        fila(7, -102, 3, 1, 2, 0);
        fila(7, -200, 2, 2, 0, 0);
        fila(7, 4, 5, 4, 1, 1, "EDI", "C05");
        // The line of project 8 has codes that sort before those of project 7 and a chapter that
        // project 7 lacks, so a question that forgot the project filter would get a different
        // answer.
        fila(8, 1, 5, 9, 1, 1, "AAA", "C01");
    }
};

} // namespace

TEST_F(CapitulosTest, EmptinessAndPresenceFollowTheRowsOfEachPlace)
{
    struct Caso {
        const char *que;
        bool valor;
        bool esperado;
    };
    budgets::TPartidesDm &p = *partidas;
    // The questions are asked while this array is being built, and the loop below just compares
    // the answers. A header does not count as content: chapter 2 and work unit 1.2 are empty
    // although their header rows exist.
    const Caso casos[] = {
        {"chapter with lines", p.Capitulo_Vacio(1, 7), false},
        {"chapter with its header alone", p.Capitulo_Vacio(2, 7), true},
        {"chapter number with no row", p.Capitulo_Vacio(3, 7), true},
        {"chapter with a line and no header", p.Capitulo_Vacio(4, 7), false},
        {"work unit with lines", p.UObra_Vacia(1, 1, 7), false},
        {"work unit with its header alone", p.UObra_Vacia(1, 2, 7), true},
        {"work unit with no row", p.UObra_Vacia(1, 9, 7), true},
        {"line at its place", p.Existe_Partida(1, 1, 3, 7), true},
        {"no line at a place", p.Existe_Partida(1, 1, 4, 7), false},
        {"a header is no line", p.Existe_Partida(1, 1, 0, 7), false},
        {"work unit with a line", p.Existe_UObra(1, 1, 7), true},
        {"work unit with a header only", p.Existe_UObra(1, 2, 7), false},
        {"another project's place", p.Existe_Partida(9, 1, 1, 7), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.valor, c.esperado) << c.que;
}

TEST_F(CapitulosTest, TheLastChapterBeforeFollowsPriceTreeOrder)
{
    struct Caso {
        const char *bas, *cap;
        int esperado;
    };
    // The headers of chapters 1 and 2 carry EDI/C01, so the 0 expected for EDI/C01 shows that
    // lines alone are looked at. For EDI/C04 the lines at C02 come before and the one at C05 does
    // not, which leaves chapter 1.
    const Caso casos[] = {
        {"AAA", "Z99", 0}, // before every line of the project (another project's line takes no part)
        {"EDI", "C01", 0},
        {"EDI", "C02", 1}, // equal chapter code counts
        {"EDI", "C04", 1},
        {"EDI", "C05", 4},
        {"FON", "A00", 4}, // a later base: every chapter before it
    };
    for (const Caso &c : casos)
        EXPECT_EQ(partidas->Ultimo_Capitulo_Anterior(QString::fromLatin1(c.bas), QString::fromLatin1(c.cap), 7), c.esperado)
            << c.bas << "/" << c.cap;
}

TEST_F(CapitulosTest, DescriptionsComeFromTheChapterAndWorkUnitTables)
{
    // One chapter and one work unit are described; the other places have at most a header row in
    // REN_PROY.
    capitulo(7, 1);
    uobra(7, 1, 2);
    EXPECT_EQ(partidas->Devolver_Desc_Capitulo(1, 7), QStringLiteral("Capítulo 1 en detalle"));
    EXPECT_EQ(partidas->Devolver_Desc_UObra(1, 2, 7), QStringLiteral("Unidad 1.2"));
    // Chapter 2 has a header row but no row in PARTIDESGRUP, so its description is empty. The same
    // holds for work unit 1.1 below.
    EXPECT_TRUE(partidas->Devolver_Desc_Capitulo(2, 7).isEmpty());
    EXPECT_TRUE(partidas->Devolver_Desc_UObra(1, 1, 7).isEmpty());
    EXPECT_TRUE(partidas->Devolver_Desc_Capitulo(1, 8).isEmpty());
}

TEST_F(CapitulosTest, MovingALineUpExchangesItWithTheOneBeforeAndLeavesHeadersAlone)
{
    // Headers are included in this list, so a move that touched one would show in the comparisons.
    const QStringList antes = lugares(7);
    struct Caso {
        const char *que;
        int a, b, c;
        QStringList cambia; // "NUMREG:A.B.C" after the move
    };
    const Caso casos[] = {
        {"the first line of its work unit", 1, 1, 1, {}},
        {"a place with no line", 1, 1, 7, {}},
        {"a header's place", 1, 2, 0, {}},
        {"line 3 of work unit 1.1", 1, 1, 3, {"2:1.1.3", "3:1.1.2"}},
        {"line 2 of work unit 1.1", 1, 1, 2, {"1:1.1.2", "2:1.1.1"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        partidas->Mover_Partida(c.a, c.b, c.c, 7);
        // The expected list starts from the original one, and an entry is replaced when the number
        // before its colon matches. The order holds because lugares sorts by row number, which a
        // move does not change.
        QStringList esperado = antes;
        for (const QString &cambio : c.cambia)
            for (QString &l : esperado)
                if (l.section(u':', 0, 0) == cambio.section(u':', 0, 0))
                    l = cambio;
        EXPECT_EQ(texto(lugares(7)), texto(esperado));
        // Back as it was.
        if (!c.cambia.isEmpty())
            partidas->Mover_Partida(c.a, c.b, c.c, 7);
        EXPECT_EQ(texto(lugares(7)), texto(antes));
    }
    EXPECT_EQ(texto(lugares(8)), texto({"1:9.1.1"}));
}

TEST_F(CapitulosTest, MovingAWorkUnitUpExchangesItsLinesWithThoseOfTheOneBefore)
{
    // Work units 1.2 and 1.3 get one line each, so the exchange is between three lines and one,
    // with a neighbour that must not move.
    fila(7, 5, 5, 1, 2, 1);
    fila(7, 6, 5, 1, 3, 1);
    partidas->Mover_UObra(1, 1, 7); // the first: nothing
    partidas->Mover_UObra(1, 9, 7); // no line: nothing
    EXPECT_EQ(texto(lugares(7, 5)), texto({"1:1.1.1", "2:1.1.2", "3:1.1.3", "4:4.1.1", "5:1.2.1", "6:1.3.1"}));
    partidas->Mover_UObra(1, 2, 7);
    // The lines change work unit but keep their place within it: 1.1.1 to 1.1.3 become 1.2.1 to
    // 1.2.3, and 1.2.1 becomes 1.1.1.
    EXPECT_EQ(texto(lugares(7, 5)), texto({"1:1.2.1", "2:1.2.2", "3:1.2.3", "4:4.1.1", "5:1.1.1", "6:1.3.1"}));
    // The headers stay where they were.
    EXPECT_EQ(texto(lugares(7, 3)), texto({"-102:1.2.0", "-101:1.1.0"}));
}

TEST_F(CapitulosTest, QuickChaptersAndWorkUnitsAreRebuiltFromTheirHeaders)
{
    proyecto(9, 2);
    // Without headers a quick project is left with no chapter.
    capitulo(9, 5);
    // Chapter 5 has no header row behind it, so the rebuild removes it.
    partidas->Regenerar_Capitulos_Manual(9);
    EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM PARTIDESGRUP WHERE IDPROYECT = 9")), 0);

    // The base, chapter and work unit codes are left out, so the ones found after the rebuild
    // cannot have been copied from these rows.
    db::SqlStatement cabecera("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, TEXTO, OPMEMO, "
                              "CodPartAUser, CodPartBUser, esAnexo) VALUES (9, :n, :t, :a, :b, 0, :txt, :memo, :ua, :ub, :x)");
    struct Cabecera {
        int n, tipus, a, b;
        const char *texto, *ua, *ub;
        bool anexo;
    };
    // Chapter 1200 has four digits on purpose, to show what becomes of a number longer than the
    // three characters expected in its code.
    for (const Cabecera &c : {Cabecera{-1, 2, 1, 0, "Cimientos", "01", nullptr, false},
                              Cabecera{-2, 3, 1, 1, "Zanjas", "01", "A", false},
                              Cabecera{-3, 2, 1200, 0, "Anexo", "AN", nullptr, true},
                              Cabecera{-4, 3, 1200, 34, "Extras", "AN", "X", true}}) {
        // Each row binds its values on its own copy, leaving the shared statement unbound.
        db::SqlStatement s = cabecera;
        s.bind("n", c.n).bind("t", c.tipus).bind("a", c.a).bind("b", c.b).bind("txt", c.texto);
        s.bind("memo", QStringLiteral("%1 en detalle").arg(QLatin1String(c.texto))).bind("ua", c.ua);
        // A chapter header has no work unit code; its null pointer is turned into a NULL value
        // here.
        dm->Ejecutar_SQL(s.bind("ub", c.ub ? QVariant(c.ub) : QVariant()).bind("x", c.anexo));
    }
    // A line at an existing place, which must add no chapter or work unit of its own.
    fila(9, 1, 5, 1, 1, 1);
    partidas->Regenerar_Capitulos_Manual(9);
    partidas->Regenerar_UObras_Manual(9);
    QStringList filas;
    // Chapters are given 0 as their work unit number, so that ordering by the first two columns
    // puts each one just before its work units.
    QSqlQuery q = db().exec(db::SqlStatement(
        "SELECT CODPARTA, 0, CODBAS, CODCAP, '', DESCRI, SHORTDESCRI, CODPARTAUSER, '', ESANEXO FROM PARTIDESGRUP "
        "WHERE IDPROYECT = 9 UNION ALL SELECT CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, DESCRI, SHORTDESCRI, "
        "CODPARTAUSER, CODPARTBUSER, ESANEXO FROM PARTIDESSUBGRUP WHERE IDPROYECT = 9 ORDER BY 1, 2"));
    while (q.next()) {
        QStringList v;
        for (int i = 0; i < 9; ++i)
            v << q.value(i).toString();
        v << (q.value(9).toBool() ? QStringLiteral("anexo") : QStringLiteral("-"));
        filas << v.join(u'|');
    }
    // Here the texts travel back from the header: TEXTO becomes the short description and OPMEMO
    // the long one. The codes come from the place numbers under base MAN: chapter 1200 gives
    // "120", its first three characters, and work unit 34 gives "34". The annex flag is carried
    // over as well.
    EXPECT_EQ(texto(filas), texto({"1|0|MAN|1||Cimientos en detalle|Cimientos|01||-",
                                   "1|1|MAN|1|1|Zanjas en detalle|Zanjas|01|A|-",
                                   "1200|0|MAN|120||Anexo en detalle|Anexo|AN||anexo",
                                   "1200|34|MAN|120|34|Extras en detalle|Extras|AN|X|anexo"}));
}
