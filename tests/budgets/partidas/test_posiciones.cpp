// Making room in a budget and shifting its rows: only the rows the operation names move, and a
// line another workstation holds stops the change before anything moves.
#include "partidasfixture.h"

#include "platform/db/dberror.h"

#include <functional>

using namespace kuvo;
using kuvo::test::PartidasTest;

namespace {

// Lines 1 … 6 of project 7: chapter 1 with work units 1 (lines 1, 2, 3) and 2 (line 1);
// chapter 2 with work unit 1 (line 1); chapter 3 with work unit 1 (line 1); and the headers of
// chapters 1 and 3.
class PosicionesTest : public PartidasTest {
protected:
    void SetUp() override
    {
        PartidasTest::SetUp();
        proyecto(7);
        filas();
        // Another project's line at the same places never moves.
        fila(8, 1, 5, 1, 1, 1);
    }
    void filas()
    {
        fila(7, 1, 5, 1, 1, 1);
        fila(7, 2, 5, 1, 1, 2);
        fila(7, 3, 5, 1, 1, 3);
        fila(7, 4, 5, 1, 2, 1);
        fila(7, 5, 5, 2, 1, 1);
        fila(7, 6, 5, 3, 1, 1);
        fila(7, -1, 2, 1, 0, 0);
        fila(7, -2, 2, 3, 0, 0);
    }
    QStringList inicial() const
    {
        return {"-2:3.0.0", "-1:1.0.0", "1:1.1.1", "2:1.1.2", "3:1.1.3", "4:1.2.1", "5:2.1.1", "6:3.1.1"};
    }
    // The places after a change of some of them ("NUMREG:A.B.C" replacing the row's entry).
    QStringList con(std::initializer_list<const char *> cambios) const
    {
        QStringList out = inicial();
        for (const char *c : cambios) {
            const QString cambio = QString::fromLatin1(c);
            const QString numreg = cambio.section(u':', 0, 0) + u':';
            for (QString &l : out)
                if (l.startsWith(numreg))
                    l = cambio;
        }
        return out;
    }
};

} // namespace

TEST_F(PosicionesTest, MakingRoomMovesOnlyTheLinesAtTheGivenPlaceAndAfter)
{
    struct Caso {
        const char *que;
        std::function<void(budgets::TPartidesDm &)> hacer;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"room for line 2 of work unit 1.1", [](auto &p) { p.Hacer_Hueco_Partida(1, 1, 2, 7); },
         con({"2:1.1.3", "3:1.1.4"})},
        {"room after the last line", [](auto &p) { p.Hacer_Hueco_Partida(1, 1, 4, 7); }, con({})},
        {"room for work unit 2 of chapter 1", [](auto &p) { p.Hacer_Hueco_UObra(1, 2, 7); }, con({"4:1.3.1"})},
        {"room for work unit 1 of chapter 1, the header stays", [](auto &p) { p.Hacer_Hueco_UObra(1, 1, 7); },
         con({"1:1.2.1", "2:1.2.2", "3:1.2.3", "4:1.3.1"})},
        {"shifting chapters 3 onwards, headers too",
         [](auto &p) { p.Desplazar_Partidas({3, 0, 0}, {999, 999, 999}, {1, 0, 0}, 7); }, con({"-2:4.0.0", "6:4.1.1"})},
        {"shifting a range both ends included",
         [](auto &p) { p.Desplazar_Partidas({1, 1, 2}, {1, 2, 1}, {0, 0, 10}, 7); },
         con({"2:1.1.12", "3:1.1.13", "4:1.2.11"})},
        {"shifting back", [](auto &p) { p.Desplazar_Partidas({2, 0, 0}, {3, 999, 999}, {-1, 0, 0}, 7); },
         con({"-2:2.0.0", "5:1.1.1", "6:2.1.1"})},
        {"a chapter number past the 32-bit position key",
         [](auto &p) { p.Desplazar_Partidas({3, 0, 0}, {1000000, 0, 0}, {2, 0, 0}, 7); }, con({"-2:5.0.0", "6:5.1.1"})},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        c.hacer(*partidas);
        EXPECT_EQ(texto(lugares(7)), texto(c.esperado));
        EXPECT_EQ(texto(lugares(8)), texto({"1:1.1.1"}));
        // Back to the start for the next case.
        for (const QString &l : inicial()) {
            db::SqlStatement s("UPDATE REN_PROY SET CodPartA = :a, CodPartB = :b, CodPartC = :c WHERE IDPROYECT = 7 "
                               "AND NUMREG = :n");
            const QStringList abc = l.section(u':', 1).split(u'.');
            s.bind("a", abc[0].toInt()).bind("b", abc[1].toInt()).bind("c", abc[2].toInt());
            dm->Ejecutar_SQL(s.bind("n", l.section(u':', 0, 0).toInt()));
        }
    }
}

TEST_F(PosicionesTest, RoomForACopyIsMadeWhereTheBudgetNumbersItsLines)
{
    struct Caso {
        int modo, tipus;
        const char *posicion;
        QStringList esperado;
    };
    const Caso casos[] = {
        // Own kind in two levels numbers its lines by the work unit.
        {1, 1, "1.2.1", con({"4:1.3.1"})},
        {2, 1, "1.1.3", con({"3:1.1.4"})},
        // Quick and FIEBDC budgets always number lines within the work unit.
        {1, 2, "1.1.3", con({"3:1.1.4"})},
        {1, 3, "1.1.3", con({"3:1.1.4"})},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo * 10 + c.tipus);
        int a = 1, b = 1, l = 2;
        if (c.modo == 1 && c.tipus == 1)
            l = 1;
        partidas->Hacer_Hueco_Copia(7, c.modo, c.tipus, a, b, l);
        EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(l).toStdString(), c.posicion);
        EXPECT_EQ(texto(lugares(7)), texto(c.esperado));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY WHERE IDPROYECT = 7"));
        filas();
    }
}

TEST_F(PosicionesTest, ALineHeldByAnotherWorkstationStopsTheChangeBeforeAnythingMoves)
{
    test::OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {7, 3}));
    const std::function<void()> cambios[] = {
        [&] { partidas->Hacer_Hueco_Partida(1, 1, 2, 7); },
        [&] { partidas->Hacer_Hueco_UObra(1, 1, 7); },
        [&] { partidas->Desplazar_Partidas({1, 0, 0}, {999, 999, 999}, {1, 0, 0}, 7); },
        [&] { partidas->Mover_Partida(1, 1, 3, 7); },
    };
    for (const auto &cambio : cambios) {
        try {
            cambio();
            ADD_FAILURE() << "the change went through";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
        }
        EXPECT_EQ(texto(lugares(7)), texto(inicial()));
    }
    // Where the held line takes no part, the change goes on.
    partidas->Hacer_Hueco_UObra(1, 2, 7);
    EXPECT_EQ(texto(lugares(7)), texto(con({"4:1.3.1"})));
    otro.soltar();
}
