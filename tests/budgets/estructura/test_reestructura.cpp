// Deleting a line with its rows and closing the gap, moving a line up and down, and numbering
// the budget again in either structure; a failure half-way leaves the budget as it was.
#include "estructurafixture.h"

#include "budgets/estructura/reestructurapresupuesto.h"
#include "platform/db/locks.h"
#include "testdb.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;

namespace {

// The unnamed namespace keeps this type local, so other tests may have a struct of the same name
// in the same program.
struct Codigos {
    const char *bas, *cap, *obr;
};

// Gives the tests a budget built from codes, the deletion as the editor asks for it, and a few
// counts. The tests act on the focused row of lineasTb(), so they locate a line before they delete
// or move it.
class Reestructura : public EstructuraTest {
protected:
    void SetUp() override
    {
        EstructuraTest::SetUp();
        // Built after the base SetUp, because dm, estructura and partidas are dereferenced here
        // and must exist by then.
        reestructura = std::make_unique<budgets::ReestructuraPresupuesto>(*dm, *estructura, *partidas);
    }
    void TearDown() override
    {
        // Released first, before the base takes down the objects it was built from.
        reestructura.reset();
        EstructuraTest::TearDown();
    }
    // The budget of the operations in the order given, read again as when it is opened.
    void presupuesto(int modo, const std::vector<Codigos> &operaciones)
    {
        presupuestoVacio(modo);
        for (const Codigos &c : operaciones)
            anadir(operacion(c.bas, c.cap, c.obr));
        // Reading again gives each test the rows and headers that an opened budget has, not those
        // the last addition left.
        reabrir();
    }
    // The delete as the editor runs it: its flags asked by the codes of the focused line.
    bool eliminar()
    {
        db::TableDataset &t = lineasTb();
        // The codes are copied now, while the row is still there; the deletion will move the
        // dataset to another row.
        const QString bas = t.field("CODBAS").asString(), cap = t.field("CODCAP").asString(),
                      obr = t.field("CODOBR").asString();
        // The flags are asked by code: does this chapter, or this work unit, hold just one
        // operation? If so it should go with the line.
        const bool capitulo = reestructura->Capitulo_Con_Una_Operacion(1, bas, cap);
        if (modo_ == 2)
            return reestructura->Eliminar_Operacion_Por_UObra(capitulo, reestructura->UObra_Con_Una_Operacion(1, bas, cap, obr));
        return reestructura->Eliminar_Operacion_Por_Capitulo(capitulo);
    }
    // NUMREG of the focused row, 0 with none.
    int enFoco() { return lineasTb().isEmpty() ? 0 : lineasTb().field("NUMREG").asInt(); }
    int filasDe(const char *tabla, int numreg)
    {
        // A table name cannot be a bound parameter, so it is put into the text; the line number is
        // bound.
        db::SqlStatement s(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDPROYECT = 1 AND NUMREG = :n").arg(QLatin1String(tabla)));
        return dm->Entero_SQL(s.bind("n", numreg));
    }

    // A pointer, because the object can only be made in SetUp, once the fixture has its database
    // open.
    std::unique_ptr<budgets::ReestructuraPresupuesto> reestructura;
};

struct CasoEliminar {
    const char *nombre;
    int modo;
    std::vector<Codigos> operaciones; // lines #1, #2 … in this order
    // The line is named by NUMREG, which stays the same while places are renumbered.
    int borrada;                      // NUMREG
    QStringList partidas;             // "A.B.C:codes#NUMREG"
    QStringList grupos;
    int foco; // NUMREG of the focused row afterwards; 0 for an empty budget
};

void PrintTo(const CasoEliminar &caso, std::ostream *os) { *os << caso.nombre; }

// Deleting #2, the only line of chapter 2, takes the chapter too: URB/C01 goes from 3 to 2 and its
// lines #3 and #4 follow. The focus goes to the line now in the vacated place, here #3 at 2.1.1.
// If the deleted line was the last of a group that remains, it goes to the one before: in
// DosNivelesUltimaLineaDeSuCapitulo to #2, not to #4 of the next chapter.
const CasoEliminar kEliminar[] = {
    {"CapituloDosDeTresDesaparece",
     2,
     {{"EDI", "C01", "O01"}, {"EDI", "C02", "O01"}, {"URB", "C01", "O01"}, {"URB", "C01", "O01"}},
     2,
     {"1.1.1:EDI/C01/O01#1", "2.1.1:URB/C01/O01#3", "2.1.2:URB/C01/O01#4"},
     {"1:EDI/C01", "2:URB/C01", "1.1:EDI/C01/O01", "2.1:URB/C01/O01"},
     3},
    {"UnidadDeObraUnoDosDesaparece",
     2,
     {{"EDI", "C01", "O01"}, {"EDI", "C01", "O02"}, {"EDI", "C01", "O03"}, {"EDI", "C01", "O03"}, {"EDI", "C02", "O01"}},
     2,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O03#3", "1.2.2:EDI/C01/O03#4", "2.1.1:EDI/C02/O01#5"},
     {"1:EDI/C01", "2:EDI/C02", "1.1:EDI/C01/O01", "1.2:EDI/C01/O03", "2.1:EDI/C02/O01"},
     3},
    {"LineaDelMedioDeSuUnidadDeObra",
     2,
     {{"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}},
     3,
     {"1.1.1:EDI/C01/O01#1", "1.1.2:EDI/C01/O01#2", "1.1.3:EDI/C01/O01#4", "1.1.4:EDI/C01/O01#5"},
     {"1:EDI/C01", "1.1:EDI/C01/O01"},
     4},
    {"UltimaLineaDeSuUnidadDeObra",
     2,
     {{"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}},
     5,
     {"1.1.1:EDI/C01/O01#1", "1.1.2:EDI/C01/O01#2", "1.1.3:EDI/C01/O01#3", "1.1.4:EDI/C01/O01#4"},
     {"1:EDI/C01", "1.1:EDI/C01/O01"},
     4},
    {"UltimaLineaDelPresupuesto", 2, {{"EDI", "C01", "O01"}}, 1, {}, {}, 0},
    {"DosNivelesCapituloDosDeTresDesaparece",
     1,
     {{"EDI", "C01", "O01"}, {"EDI", "C02", "O01"}, {"URB", "C01", "O01"}, {"URB", "C01", "O01"}},
     2,
     {"1.1.1:EDI/C01/O01#1", "2.1.1:URB/C01/O01#3", "2.2.1:URB/C01/O01#4"},
     {"1:EDI/C01", "2:URB/C01"},
     3},
    {"DosNivelesLineaDelMedio",
     1,
     {{"EDI", "C01", "O01"}, {"EDI", "C01", "O02"}, {"EDI", "C01", "O03"}, {"URB", "C01", "O01"}},
     2,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O03#3", "2.1.1:URB/C01/O01#4"},
     {"1:EDI/C01", "2:URB/C01"},
     3},
    {"DosNivelesUltimaLineaDeSuCapitulo",
     1,
     {{"EDI", "C01", "O01"}, {"EDI", "C01", "O02"}, {"EDI", "C01", "O03"}, {"URB", "C01", "O01"}},
     3,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#2", "2.1.1:URB/C01/O01#4"},
     {"1:EDI/C01", "2:URB/C01"},
     2},
    {"DosNivelesUltimaLineaDelPresupuesto", 1, {{"URB", "C01", "O01"}}, 1, {}, {}, 0},
};

class Eliminar : public Reestructura, public ::testing::WithParamInterface<CasoEliminar> {};

} // namespace

TEST_P(Eliminar, CierraElHuecoConSusRegistrosYCabecerasYSeQuedaEnLaLineaQueOcupaSuLugar)
{
    const CasoEliminar &caso = GetParam();
    presupuesto(caso.modo, caso.operaciones);
    // Every line gets a measurement and a material, so that the test sees both rows left behind by
    // the deleted line and rows taken from its neighbours.
    for (int n = 1; n <= int(caso.operaciones.size()); ++n) {
        medicion(1, n, 2, 1, 2, 3, 1, 6);
        material(1, n, "CEM", 0.5, 90);
    }
    // The deletion works on the current row, so the line has to be found first.
    ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {caso.borrada}));
    EXPECT_TRUE(eliminar());
    EXPECT_EQ(partidasConCodigos(), caso.partidas);
    EXPECT_EQ(grupos(), caso.grupos);
    EXPECT_EQ(enFoco(), caso.foco);
    // Rows that depend on the line go with it; otherwise they would stay under a number that has
    // no line.
    EXPECT_EQ(filasDe("REN_MEDI", caso.borrada), 0);
    EXPECT_EQ(filasDe("REN_MATER", caso.borrada), 0);
    for (int n = 1; n <= int(caso.operaciones.size()); ++n)
        if (n != caso.borrada) {
            // At least one row is asked for. These rows hang from NUMREG, so closing the gap must
            // not part them from their line.
            EXPECT_GE(filasDe("REN_MEDI", n), 1) << n;
            EXPECT_GE(filasDe("REN_MATER", n), 1) << n;
        }
    // The header rows are made from the renumbered records.
    EXPECT_EQ(cabecerasFueraDeFormula(), QStringList());
    // A chapter that vanished must lose its header as well as its record. In an emptied budget
    // both counts are 0.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 2"),
              cuenta("SELECT COUNT(*) FROM PARTIDESGRUP WHERE IDPROYECT = 1"));
    // Whatever transactions the deletion opened are closed again, so later work does not end up
    // inside one.
    EXPECT_EQ(db().transactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Reestructura, Eliminar, ::testing::ValuesIn(kEliminar),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(Reestructura, UnCapituloQueNoEstaVacioPorSuLugarNoSeQuitaAunqueSusCodigosLoDigan)
{
    // Asked wrongly (the chapter and work unit would empty), only the line goes: by their places
    // its chapter and work unit keep another line.
    presupuesto(2, {{"EDI", "C01", "O01"}, {"EDI", "C01", "O01"}, {"URB", "C01", "O01"}});
    ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {1}));
    // Both flags claim that the groups will be empty, yet #2 shares chapter and work unit with #1.
    // The flags alone must not remove a group.
    EXPECT_TRUE(reestructura->Eliminar_Operacion_Por_UObra(true, true));
    // #2 moves up to 1.1.1, and URB/C01 stays chapter 2, as no chapter was taken away.
    EXPECT_EQ(partidasConCodigos(), (QStringList{"1.1.1:EDI/C01/O01#2", "2.1.1:URB/C01/O01#3"}));
    EXPECT_EQ(grupos(), (QStringList{"1:EDI/C01", "2:URB/C01", "1.1:EDI/C01/O01", "2.1:URB/C01/O01"}));
}

TEST_F(Reestructura, EnUnaCabeceraOSinLineasNoBorraNada)
{
    presupuesto(2, {{"EDI", "C01", "O01"}});
    // Chapter 1's header is wanted; if foco does not find it, the first row is taken. The next
    // check makes sure that it is not an operation line, without which the test would prove
    // nothing.
    ASSERT_TRUE(foco(2, 1, 0, 0) || lineasTb().first());
    ASSERT_NE(lineasTb().field("Tipus").asInt(), 5);
    const QStringList antes = todo();
    EXPECT_FALSE(reestructura->Eliminar_Operacion_Por_UObra(false, false));
    EXPECT_EQ(todo(), antes);
    // Second part: the dataset is closed, so there is no current line at all. The other deletion
    // is called here, and each of the two has to answer false without raising an error.
    lineasTb().close();
    // Listed again after closing, so that both sides of the comparison are taken in the same
    // state.
    const QStringList cerrado = todo();
    EXPECT_FALSE(reestructura->Eliminar_Operacion_Por_Capitulo(false));
    EXPECT_EQ(todo(), cerrado);
}

// These texts come from static functions, so the test needs neither the fixture nor a database.
TEST(TextosReestructura, LosDelBorradoSonLosSuyos)
{
    EXPECT_EQ(budgets::ReestructuraPresupuesto::Mensaje_Sin_Operaciones(),
              QStringLiteral("El proyecto no tiene operaciones para borrar"));
    EXPECT_EQ(budgets::ReestructuraPresupuesto::Pregunta_Borrar_Operacion(),
              QString::fromUtf8("¿Confirma que desea borrar toda la operacion?"));
}

namespace {

// One move of one line. When mueve is false, the expected listing is the one from before the move.
struct CasoMover {
    const char *nombre;
    int modo;
    std::vector<Codigos> operaciones;
    int movida;
    // True moves the line up, towards the lower number; false moves it down.
    bool subir;
    bool mueve;
    QStringList partidas;
};

void PrintTo(const CasoMover &caso, std::ostream *os) { *os << caso.nombre; }

// EDI/C01: O01 #1, O02 #2 #3 #4, then EDI/C02 #5.
const std::vector<Codigos> kTres{{"EDI", "C01", "O01"}, {"EDI", "C01", "O02"}, {"EDI", "C01", "O02"},
                                 {"EDI", "C01", "O02"}, {"EDI", "C02", "O01"}};
// Work unit 1.1 has a single line and 1.2 has three, which gives a first, a middle, a last and a
// lone line to move.
const QStringList kTresAntes{"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#2", "1.2.2:EDI/C01/O02#3", "1.2.3:EDI/C01/O02#4",
                             "2.1.1:EDI/C02/O01#5"};
// The same lines in two-level numbering: 1.1 … 1.4 and 2.1.
const QStringList kDosAntes{"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#2", "1.3.1:EDI/C01/O02#3", "1.4.1:EDI/C01/O02#4",
                            "2.1.1:EDI/C02/O01#5"};

// A move swaps the line with its neighbour and stops at the edge of its group. With three levels
// the group is the work unit, so #1, alone in 1.1, cannot go down into 1.2. With two levels it is
// the chapter: #2 goes above #1 although their work units differ, and #4, the last of chapter 1,
// does not pass into chapter 2.
const CasoMover kMover[] = {
    {"PrimeraDeSuUnidadNoSube", 2, kTres, 2, true, false, kTresAntes},
    {"PrimeraBaja", 2, kTres, 2, false, true,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#3", "1.2.2:EDI/C01/O02#2", "1.2.3:EDI/C01/O02#4", "2.1.1:EDI/C02/O01#5"}},
    {"UltimaSube", 2, kTres, 4, true, true,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#2", "1.2.2:EDI/C01/O02#4", "1.2.3:EDI/C01/O02#3", "2.1.1:EDI/C02/O01#5"}},
    {"UltimaDeSuUnidadNoBaja", 2, kTres, 4, false, false, kTresAntes},
    {"SolaEnSuUnidadNoBajaAOtra", 2, kTres, 1, false, false, kTresAntes},
    {"DosNivelesPrimeraNoSube", 1, kTres, 1, true, false, kDosAntes},
    {"DosNivelesSubeEnSuCapitulo", 1, kTres, 2, true, true,
     {"1.1.1:EDI/C01/O02#2", "1.2.1:EDI/C01/O01#1", "1.3.1:EDI/C01/O02#3", "1.4.1:EDI/C01/O02#4", "2.1.1:EDI/C02/O01#5"}},
    {"DosNivelesBaja", 1, kTres, 3, false, true,
     {"1.1.1:EDI/C01/O01#1", "1.2.1:EDI/C01/O02#2", "1.3.1:EDI/C01/O02#4", "1.4.1:EDI/C01/O02#3", "2.1.1:EDI/C02/O01#5"}},
    {"DosNivelesUltimaDeSuCapituloNoBaja", 1, kTres, 4, false, false, kDosAntes},
};

class Mover : public Reestructura, public ::testing::WithParamInterface<CasoMover> {};

} // namespace

TEST_P(Mover, CambiaDeLugarConSuVecinaYElFocoSigueEnElla)
{
    const CasoMover &caso = GetParam();
    presupuesto(caso.modo, caso.operaciones);
    // Lines change places only inside their group, so chapters and work units must read the same
    // afterwards.
    const QStringList grupos0 = grupos();
    ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {caso.movida}));
    EXPECT_EQ(caso.subir ? reestructura->Subir_Operacion() : reestructura->Bajar_Operacion(), caso.mueve);
    EXPECT_EQ(partidasConCodigos(), caso.partidas);
    EXPECT_EQ(grupos(), grupos0);
    // The focus is on the moved line whether or not it moved, so the user can move it again and
    // again.
    EXPECT_EQ(enFoco(), caso.movida);
    EXPECT_TRUE(lineasTb().isActive());
    // A swap has to keep two lines from sharing a place for a moment. If a temporary negative
    // number were used for that, it must not remain.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND CodPartC < 0"), 0);
    EXPECT_EQ(db().transactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Reestructura, Mover, ::testing::ValuesIn(kMover),
                         [](const auto &info) { return std::string(info.param.nombre); });

namespace {

// A budget built in one structure, disturbed by moves and numbered again in the same or in the
// other structure.
struct CasoNumerar {
    const char *nombre;
    // modoAntes is the structure the budget is built with, modo the one it is numbered into: 2 for
    // three levels, 1 for two.
    int modoAntes, modo;
    std::vector<Codigos> operaciones;
    // Lines moved down before the renumbering, by NUMREG.
    std::vector<int> bajadas;
    QStringList partidas;
    QStringList grupos;
};

void PrintTo(const CasoNumerar &caso, std::ostream *os) { *os << caso.nombre; }

// Added in an order the price tree does not keep: #4 goes to work unit 1.1 before the others.
const std::vector<Codigos> kDesordenadas{{"EDI", "C01", "O02"}, {"EDI", "C01", "O02"}, {"URB", "C01", "O01"},
                                         {"EDI", "C01", "O01"}, {"EDI", "C02", "O01"}};

// Numbering goes by codes and, for equal codes, by NUMREG. In the first case moving #1 down puts
// #2 at 1.2.1 and #1 at 1.2.2; numbering again returns #1 to 1.2.1. From mode 2 to mode 1 the
// work-unit records disappear and the two O02 lines become 1.2.1 and 1.3.1. From 1 to 2 the
// records are made again from the codes of the lines.
const CasoNumerar kNumerar[] = {
    {"TresNivelesDeshaceLosMovimientos",
     2,
     2,
     kDesordenadas,
     {1},
     {"1.1.1:EDI/C01/O01#4", "1.2.1:EDI/C01/O02#1", "1.2.2:EDI/C01/O02#2", "2.1.1:EDI/C02/O01#5", "3.1.1:URB/C01/O01#3"},
     {"1:EDI/C01", "2:EDI/C02", "3:URB/C01", "1.1:EDI/C01/O01", "1.2:EDI/C01/O02", "2.1:EDI/C02/O01", "3.1:URB/C01/O01"}},
    {"ATresNivelesSeQuitanLasUnidadesDeObra",
     2,
     1,
     kDesordenadas,
     {1},
     {"1.1.1:EDI/C01/O01#4", "1.2.1:EDI/C01/O02#1", "1.3.1:EDI/C01/O02#2", "2.1.1:EDI/C02/O01#5", "3.1.1:URB/C01/O01#3"},
     {"1:EDI/C01", "2:EDI/C02", "3:URB/C01"}},
    {"DosNivelesDeshaceLosMovimientos",
     1,
     1,
     kDesordenadas,
     {1},
     {"1.1.1:EDI/C01/O01#4", "1.2.1:EDI/C01/O02#1", "1.3.1:EDI/C01/O02#2", "2.1.1:EDI/C02/O01#5", "3.1.1:URB/C01/O01#3"},
     {"1:EDI/C01", "2:EDI/C02", "3:URB/C01"}},
    {"DeDosATresNivelesSeRehacenLasUnidadesDeObra",
     1,
     2,
     kDesordenadas,
     {},
     {"1.1.1:EDI/C01/O01#4", "1.2.1:EDI/C01/O02#1", "1.2.2:EDI/C01/O02#2", "2.1.1:EDI/C02/O01#5", "3.1.1:URB/C01/O01#3"},
     {"1:EDI/C01", "2:EDI/C02", "3:URB/C01", "1.1:EDI/C01/O01", "1.2:EDI/C01/O02", "2.1:EDI/C02/O01", "3.1:URB/C01/O01"}},
};

class Numerar : public Reestructura, public ::testing::WithParamInterface<CasoNumerar> {};

} // namespace

TEST_P(Numerar, NumeraEnElOrdenDelArbolEnLaEstructuraElegida)
{
    const CasoNumerar &caso = GetParam();
    presupuesto(caso.modoAntes, caso.operaciones);
    for (int n : caso.bajadas) {
        ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {n}));
        // The move must have taken place; without it the order would already be right and the
        // numbering would have nothing to undo.
        ASSERT_TRUE(reestructura->Bajar_Operacion());
    }
    reestructura->Renumerar(caso.modo);
    EXPECT_EQ(partidasConCodigos(), caso.partidas);
    EXPECT_EQ(grupos(), caso.grupos);
    // The chosen structure is stored in the project and must also show in the profile dataset,
    // which has to remain on project 1; otherwise later steps would read the earlier structure.
    EXPECT_EQ(cuenta("SELECT ModoNumeraPartida FROM PROYECT WHERE IDPROYECT = 1"), caso.modo);
    EXPECT_EQ(dm->perfilTb().field("ModoNumeraPartida").asInt(), caso.modo);
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 1);
    // The header rows follow the new structure, and the dataset is on its first row.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 3"), caso.modo == 2 ? 4 : 0);
    EXPECT_EQ(cabecerasFueraDeFormula(), QStringList());
    EXPECT_TRUE(lineasTb().isActive());
    // The first row is the header of chapter 1, since a chapter comes before its lines.
    EXPECT_EQ(lineasTb().field("Tipus").asInt(), 2);
    EXPECT_EQ(lineasTb().field("CodPartA").asInt(), 1);
    EXPECT_EQ(db().transactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Reestructura, Numerar, ::testing::ValuesIn(kNumerar),
                         [](const auto &info) { return std::string(info.param.nombre); });

namespace {

// What makes the operation fail half-way.
enum class Estorbo {
    // Another workstation holds the deleted line: its row is refused after the chapters,
    // work units and lines have been renumbered.
    LineaDeOtroPuesto,
    // A chapter record so low that no free range is left to carry the records through: the
    // renumbering fails after it has numbered the lines.
    CapituloSinRango,
};

// An operation that must fail, the line in focus when it starts and the obstacle that makes it
// fail.
struct CasoFalloReestructura {
    const char *nombre;
    int modo;
    int numreg; // the focused line
    Estorbo estorbo;
    // The flags are written out in each case instead of being asked as in eliminar(). The results
    // are dropped, because the call is expected to throw.
    std::function<void(budgets::ReestructuraPresupuesto &)> operacion;
};

void PrintTo(const CasoFalloReestructura &caso, std::ostream *os) { *os << caso.nombre; }

// The flags fit the lines of the test below. #5 is alone in chapter 2, so its chapter goes and
// URB/C01 has to be renumbered from 3 to 2 before the failure. #1 is alone in work unit 1.1, so
// only that unit goes. #3 shares 1.2 with #2, so just the line goes. The last two cases cover both
// target structures.
const CasoFalloReestructura kFallosReestructura[] = {
    {"BorrarConSuCapitulo", 2, 5, Estorbo::LineaDeOtroPuesto,
     [](budgets::ReestructuraPresupuesto &e) { e.Eliminar_Operacion_Por_UObra(true, true); }},
    {"BorrarConSuUnidadDeObra", 2, 1, Estorbo::LineaDeOtroPuesto,
     [](budgets::ReestructuraPresupuesto &e) { e.Eliminar_Operacion_Por_UObra(false, true); }},
    {"BorrarUnaLinea", 2, 3, Estorbo::LineaDeOtroPuesto,
     [](budgets::ReestructuraPresupuesto &e) { e.Eliminar_Operacion_Por_UObra(false, false); }},
    {"DosNivelesBorrarConSuCapitulo", 1, 5, Estorbo::LineaDeOtroPuesto,
     [](budgets::ReestructuraPresupuesto &e) { e.Eliminar_Operacion_Por_Capitulo(true); }},
    {"DosNivelesBorrarUnaLinea", 1, 3, Estorbo::LineaDeOtroPuesto,
     [](budgets::ReestructuraPresupuesto &e) { e.Eliminar_Operacion_Por_Capitulo(false); }},
    {"NumerarATresNiveles", 2, 1, Estorbo::CapituloSinRango, [](budgets::ReestructuraPresupuesto &e) { e.Renumerar(2); }},
    {"NumerarADosNiveles", 2, 1, Estorbo::CapituloSinRango, [](budgets::ReestructuraPresupuesto &e) { e.Renumerar(1); }},
};

class FalloReestructura : public Reestructura, public ::testing::WithParamInterface<CasoFalloReestructura> {};

} // namespace

TEST_P(FalloReestructura, DejaElPresupuestoComoEstabaYElConjuntoDeLineasAbierto)
{
    const CasoFalloReestructura &caso = GetParam();
    // EDI/C01 O01 #1, O02 #2 #3, O03 #4; EDI/C02 #5; URB/C01 #6; #2 moved after #3.
    presupuesto(caso.modo, {{"EDI", "C01", "O01"}, {"EDI", "C01", "O02"}, {"EDI", "C01", "O02"}, {"EDI", "C01", "O03"},
                            {"EDI", "C02", "O01"}, {"URB", "C01", "O01"}});
    // Measurements are among the rows a deletion takes away, so they must be there to show whether
    // a failed one gives them back.
    for (int n = 1; n <= 6; ++n)
        medicion(1, n, 2, 1, 2, 3, 1, 6);
    ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {2}));
    // After this move #3 stands before #2. Numbering would put #2 first again, so a renumbering
    // that was not undone shows in the listing.
    ASSERT_TRUE(reestructura->Bajar_Operacion());
    // Declared outside the branch so that the second connection, and the lock it holds, last until
    // the operation has been tried.
    std::unique_ptr<db::Connection> otro;
    if (caso.estorbo == Estorbo::LineaDeOtroPuesto) {
        otro = connect(settings);
        // The key is project 1 and the focused line. The lock must be obtained, or nothing would
        // stand in the way of the deletion.
        ASSERT_TRUE(otro->locks().tryLockRow(QStringLiteral("REN_PROY"), db::LockService::rowKey({1, caso.numreg})));
    } else {
        // The dataset is closed while the chapter record is written directly, and opened again
        // afterwards.
        lineasTb().close();
        // The number is 648 above the lowest 32-bit integer, which leaves no room below it for a
        // whole set of shifted numbers.
        capitulo(1, -2147483000, QStringLiteral("AB"), QStringLiteral("C01"));
        lineasTb().open();
    }
    // Located after the obstacle is set, because closing and opening the dataset loses the row it
    // was on.
    ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {caso.numreg}));
    // Taken with the obstacle in place, so the extra chapter record is part of what has to be
    // found afterwards.
    const QStringList antes = todo();
    const int mediciones = cuenta("SELECT COUNT(*) FROM REN_MEDI WHERE IDPROYECT = 1");
    // Remembered because NumerarADosNiveles asks for a structure other than the present one; after
    // the failure neither the profile dataset nor the PROYECT row may have the new value.
    const int modo = dm->perfilTb().field("ModoNumeraPartida").asInt();
    // Any exception will do: the test is about the state left behind, not about the kind of error.
    EXPECT_ANY_THROW(caso.operacion(*reestructura));
    EXPECT_EQ(todo(), antes);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM REN_MEDI WHERE IDPROYECT = 1"), mediciones);
    EXPECT_EQ(dm->perfilTb().field("ModoNumeraPartida").asInt(), modo);
    EXPECT_EQ(cuenta("SELECT ModoNumeraPartida FROM PROYECT WHERE IDPROYECT = 1"), modo);
    EXPECT_TRUE(lineasTb().isActive());
    // A row left in edit could be posted later and bring back part of the failed operation.
    EXPECT_FALSE(lineasTb().isEditing());
    // The focus is again on the line where the operation began, though the renumbering may have
    // moved the dataset on its way.
    EXPECT_EQ(enFoco(), caso.numreg);
    // The error must close the transaction at every depth; one left open would take in whatever
    // the user does next.
    EXPECT_EQ(db().transactionDepth(), 0);
    // Only the lock case has a second connection; in the other the pointer is empty.
    if (otro)
        otro->locks().releaseAll();
}

INSTANTIATE_TEST_SUITE_P(Reestructura, FalloReestructura, ::testing::ValuesIn(kFallosReestructura),
                         [](const auto &info) { return std::string(info.param.nombre); });
