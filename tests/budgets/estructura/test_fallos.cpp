// A structure operation that fails half-way leaves the budget as it was, and one that would take a
// chapter or work unit to the numbering's limit is refused with its message.
#include "estructurafixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace kuvo;
using namespace kuvo::test;

namespace {

// Chapters 1 EDI/C01 (work units O02, O03), 2 EDI/C02, 3 URB/C01 and the annex chapter 4 with
// its work units 1 and 2; lines #1 … #6.
class Fallos : public EstructuraTest {
protected:
    // Work unit O01 of EDI/C01 is left out so that a case can create it in front of O02 and O03.
    // In two levels the annex chapter gets a single line, so the line numbers end at 5.
    void presupuesto(int modo)
    {
        presupuestoVacio(modo);
        anadir(operacion("EDI", "C01", "O02"));
        anadir(operacion("EDI", "C01", "O03"));
        anadir(operacion("EDI", "C02", "O01"));
        anadir(operacion("URB", "C01", "O01"));
        if (modo == 2) {
            ASSERT_TRUE(estructura->Nuevo_Capitulo_Anexo_Por_UObra(siguiente()));
            ASSERT_TRUE(estructura->Anadir_UObra_Anexa(siguiente()));
        } else {
            ASSERT_TRUE(estructura->Nuevo_Capitulo_Anexo_Por_Capitulo(siguiente()));
        }
        reabrir();
    }
};

// One operation and the numbering mode of its budget. The test calls the function twice, first
// with a repeated number and then with a free one.
struct CasoFallo {
    const char *nombre;
    int modo;
    // Runs the operation with a NUMREG another line has: its line fails when it is posted, after
    // everything else the operation writes.
    std::function<void(db::TableDataset &lineas, budgets::EstructuraPresupuesto &, int numreg)> operacion;
};

// Cases print by their names.
void PrintTo(const CasoFallo &caso, std::ostream *os) { *os << caso.nombre; }

budgets::LineaNueva op(const char *bas, const char *cap, const char *obr)
{
    return operacion(bas, cap, obr);
}

// The cases fail after different amounts of work. AB sorts before EDI, so its new chapter
// renumbers the whole budget; O01 sorts before O02, so it moves the work units of one chapter; a
// line added to O02 creates no group. The flags must agree with the codes, because the structure
// object is not asked here which groups are new.
const CasoFallo kFallos[] = {
    {"CapituloNuevoDelante", 2,
     [](db::TableDataset &, budgets::EstructuraPresupuesto &e, int n) { e.Anadir_Operacion_Por_UObra(true, true, n, op("AB", "C01", "O01")); }},
    {"UnidadDeObraNuevaDelante", 2,
     [](db::TableDataset &, budgets::EstructuraPresupuesto &e, int n) { e.Anadir_Operacion_Por_UObra(false, true, n, op("EDI", "C01", "O01")); }},
    {"AlFinalDeSuUnidadDeObra", 2,
     [](db::TableDataset &, budgets::EstructuraPresupuesto &e, int n) { e.Anadir_Operacion_Por_UObra(false, false, n, op("EDI", "C01", "O02")); }},
    {"InsertadaEnUnaLinea", 2,
     [](db::TableDataset &t, budgets::EstructuraPresupuesto &e, int n) {
         ASSERT_TRUE(t.locate(QStringLiteral("NUMREG"), {1}));
         e.Insertar_Operacion_Por_UObra(n, 1, 1, 1, op("EDI", "C01", "O02"));
     }},
    {"CapituloAnexo", 2, [](db::TableDataset &, budgets::EstructuraPresupuesto &e, int n) { e.Nuevo_Capitulo_Anexo_Por_UObra(n); }},
    {"UnidadDeObraAnexaAnadida", 2, [](db::TableDataset &, budgets::EstructuraPresupuesto &e, int n) { e.Anadir_UObra_Anexa(n); }},
    {"UnidadDeObraAnexaPartida", 2,
     [](db::TableDataset &t, budgets::EstructuraPresupuesto &e, int n) {
         // The focus is the header of annex work unit 4.2, so a new work unit takes number 2 and
         // the old one has to become 3.
         ASSERT_TRUE(t.locate(QStringLiteral("Tipus;CodPartA;CodPartB"), {3, 4, 2}));
         e.Insertar_UObra_Anexa(n, true);
     }},
    {"DosNivelesCapituloNuevoDelante", 1,
     [](db::TableDataset &, budgets::EstructuraPresupuesto &e, int n) { e.Anadir_Operacion_Por_Capitulo(true, n, op("AB", "C01", "O01")); }},
    {"DosNivelesInsertadaEnUnaLinea", 1,
     [](db::TableDataset &t, budgets::EstructuraPresupuesto &e, int n) {
         ASSERT_TRUE(t.locate(QStringLiteral("NUMREG"), {1}));
         e.Insertar_Operacion_Por_Capitulo(n, 1, 1, op("EDI", "C01", "O02"));
     }},
    {"DosNivelesCapituloAnexo", 1,
     [](db::TableDataset &, budgets::EstructuraPresupuesto &e, int n) { e.Nuevo_Capitulo_Anexo_Por_Capitulo(n); }},
};

class FalloAMedias : public Fallos, public ::testing::WithParamInterface<CasoFallo> {};

} // namespace

TEST_P(FalloAMedias, NoDejaNadaRenumeradoYElConjuntoDeLineasVuelveAAbrirse)
{
    const CasoFallo &caso = GetParam();
    presupuesto(caso.modo);
    const QStringList antes = todo();
    // Two empty lists would be equal below without proving anything.
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_ANY_THROW(caso.operacion(lineasTb(), *estructura, 1));
    EXPECT_EQ(todo(), antes);
    // The user must be able to go on after the failure: the dataset is open, no half-written row
    // is pending and no transaction is left around later work.
    EXPECT_TRUE(lineasTb().isActive());
    EXPECT_FALSE(lineasTb().isEditing());
    EXPECT_EQ(db().transactionDepth(), 0);
    // The same operation with its own number then goes through.
    caso.operacion(lineasTb(), *estructura, siguiente());
    // This shows that the repeated number alone stopped the first run and that the case does
    // change the budget.
    EXPECT_NE(todo(), antes);
}

INSTANTIATE_TEST_SUITE_P(Estructura, FalloAMedias, ::testing::ValuesIn(kFallos),
                         [](const auto &info) { return std::string(info.param.nombre); });

namespace {

// A budget at the limit and an operation that needs one number more. Cases about chapters have
// uobra 1, and the one about work units has capitulo 1.
struct CasoLimite {
    const char *nombre;
    int modo;
    int capitulo, uobra; // the last chapter, and its last work unit
    std::function<void(budgets::EstructuraPresupuesto &, int numreg)> operacion;
    const char *numero; // in the message
};

// Cases print by their names.
void PrintTo(const CasoLimite &caso, std::ostream *os) { *os << caso.nombre; }

// Each operation would need number 10000. AB sorts before EDI and pushes chapter 9999 up, an annex
// chapter goes after it, and O01 sorts before O02 and pushes work unit 9999 up. In that last case
// chapter EDI/C01 exists, so its first flag is false.
const CasoLimite kLimites[] = {
    {"CapituloNuevoTrasElCapitulo9999", 2, 9999, 1,
     [](budgets::EstructuraPresupuesto &e, int n) { e.Anadir_Operacion_Por_UObra(true, true, n, op("AB", "C01", "O01")); }, "9999"},
    {"DosNivelesCapituloNuevoTrasElCapitulo9999", 1, 9999, 1,
     [](budgets::EstructuraPresupuesto &e, int n) { e.Anadir_Operacion_Por_Capitulo(true, n, op("AB", "C01", "O01")); }, "9999"},
    {"CapituloAnexoTrasElCapitulo9999", 2, 9999, 1,
     [](budgets::EstructuraPresupuesto &e, int n) { e.Nuevo_Capitulo_Anexo_Por_UObra(n); }, "9999"},
    {"UnidadDeObraNuevaTrasLa9999", 2, 1, 9999,
     [](budgets::EstructuraPresupuesto &e, int n) { e.Anadir_Operacion_Por_UObra(false, true, n, op("EDI", "C01", "O01")); }, "9999"},
};

class Limite : public EstructuraTest, public ::testing::WithParamInterface<CasoLimite> {};

} // namespace

TEST_P(Limite, ElNumero10000SeRechazaConSuMensajeSinCambiarNada)
{
    const CasoLimite &caso = GetParam();
    presupuestoVacio(caso.modo);
    // One chapter of the tree at the given number, with its work unit at the given number.
    capitulo(1, caso.capitulo, QStringLiteral("EDI"), QStringLiteral("C01"));
    // The rows are written directly, with no chapters or work units below the given numbers, since
    // the highest number counts and not how many there are.
    fila(1, 1, 5, caso.capitulo, caso.uobra, 1, QStringLiteral("EDI"), QStringLiteral("C01"), QStringLiteral("O02"));
    if (caso.modo == 2)
        uobra(1, caso.capitulo, caso.uobra, QStringLiteral("EDI"), QStringLiteral("C01"), QStringLiteral("O02"));
    reabrir();
    const QStringList antes = todo();
    // EXPECT_THROW would not let the message be read, and it must contain the limit. An exception
    // of another type is not caught here and fails the test.
    try {
        caso.operacion(*estructura, siguiente());
        ADD_FAILURE() << "not refused";
    } catch (const budgets::LimiteEstructura &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(caso.numero))) << e.what();
    }
    EXPECT_EQ(todo(), antes);
    EXPECT_TRUE(lineasTb().isActive());
}

INSTANTIATE_TEST_SUITE_P(Estructura, Limite, ::testing::ValuesIn(kLimites),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(EstructuraTest, ElCapitulo9999AunSeCrea)
{
    presupuestoVacio(2);
    // One below the limit. The new EDI chapter goes in front and moves URB from 9998 to 9999, the
    // highest number allowed. The shift adds one and does not close the gap in the numbering.
    capitulo(1, 9998, QStringLiteral("URB"), QStringLiteral("C01"));
    fila(1, 1, 5, 9998, 1, 1, QStringLiteral("URB"), QStringLiteral("C01"), QStringLiteral("O01"));
    uobra(1, 9998, 1, QStringLiteral("URB"), QStringLiteral("C01"), QStringLiteral("O01"));
    reabrir();
    anadir(operacion("EDI", "C01", "O01"));
    EXPECT_EQ(partidasConCodigos(), (QStringList{"1.1.1:EDI/C01/O01#2", "9999.1.1:URB/C01/O01#1"}));
    EXPECT_EQ(cuenta("SELECT MAX(CODPARTA) FROM PARTIDESGRUP WHERE IDPROYECT = 1"), 9999);
    EXPECT_EQ(cuenta("SELECT MAX(CODPARTA) FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1"), 9999);
}

TEST_F(EstructuraTest, LaUnidadDeObra100SeCreaYLasCabecerasNoChocan)
{
    // Work unit 100 of chapter 1 would take chapter 2's header number by the formula.
    presupuestoVacio(2);
    // By the formula work unit 1.100 gets −(100000 + 100 + 100) = −100200, and chapter 2 gets
    // −(100000 + 200) = −100200 too.
    capitulo(1, 1, QStringLiteral("EDI"), QStringLiteral("C01"));
    capitulo(1, 2, QStringLiteral("URB"), QStringLiteral("C01"));
    for (int b = 1; b <= 99; ++b) {
        // Two digits keep text order and place order the same, W02 before W10, up to W99.
        const QString obr = QStringLiteral("W%1").arg(b, 2, 10, QLatin1Char('0'));
        uobra(1, 1, b, QStringLiteral("EDI"), QStringLiteral("C01"), obr);
        fila(1, b, 5, 1, b, 1, QStringLiteral("EDI"), QStringLiteral("C01"), obr);
    }
    uobra(1, 2, 1, QStringLiteral("URB"), QStringLiteral("C01"), QStringLiteral("O01"));
    fila(1, 100, 5, 2, 1, 1, QStringLiteral("URB"), QStringLiteral("C01"), QStringLiteral("O01"));
    reabrir();
    // X01 sorts after W99, so its work unit is the hundredth of chapter 1. Its line is also the
    // hundredth in place order, at index 99 of the list.
    const int n = anadir(operacion("EDI", "C01", "X01"));
    EXPECT_EQ(partidasConCodigos().at(99), QStringLiteral("1.100.1:EDI/C01/X01#%1").arg(n));
    reabrir();
    // Chapter 1 has 100 work units and chapter 2 has one, 101 in all. With the two chapters that
    // makes 103 headers, and 103 distinct numbers mean that no two collide.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 3"), 101);
    EXPECT_EQ(cuenta("SELECT COUNT(DISTINCT NUMREG) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus IN (2, 3)"), 103);
}
