// An operation of the price tree whose chapter goes before every chapter of a three-level budget
// of 10,000 lines under 300 chapters and 1,500 work units, put in with the budget open (a new
// chapter 1 and work unit 1.1, everything after them one chapter on, the header rows made again),
// against one bare transaction of the same set-based statements: the header rows deleted, the
// chapters and work units moved through their parked numbers, the lines moved, the new chapter,
// work unit, header rows, line and its measurement line inserted.
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "budgets/estructura/estructurapresupuesto.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace kuvo;

constexpr int kLines = 10000;
constexpr int kChapters = 300;
constexpr int kWorkUnitsPerChapter = 5;
// The SQL texts of reset(), result() and kBare spell this number out as 10001, so a change to
// kLines has to be carried into them by hand.
constexpr int kNewLine = kLines + 1;

budgets::LineaNueva operacion()
{
    budgets::LineaNueva l;
    l.codbas = QStringLiteral("AAA");
    l.codcap = QStringLiteral("C01");
    l.codobr = QStringLiteral("O01");
    l.codcar = QStringLiteral("K01");
    l.codope = QStringLiteral("H25");
    l.unidad = QStringLiteral("m3");
    l.descrip = QStringLiteral("Hormigón HA-25 vertido con bomba en zapatas");
    l.nombre = QStringLiteral("Hormigón HA-25 en zapatas");
    // With the hourly rates the fixture sets, these yields give a unit price of 0.5 * 21.4 + 0.25
    // * 17.9 = 10.7 + 4.475 = 15.175, the T_PRECIO_UD written out in kBare.
    l.rendOp = 0.5;
    l.rendAy = 0.25;
    return l;
}

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets::TOperacionsDm> operaciones;
    std::unique_ptr<budgets::EstructuraPresupuesto> estructura;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kChapters * kWorkUnitsPerChapter, false, true, true});
        // The rates go in before the project table is opened below, so the row it reads already
        // holds them.
        c.execute(db::SqlStatement("UPDATE PROYECT SET THORA_OP = 21.4, THORA_AY = 17.9, THORA_PE = 16.2, PC_REG = 3 "
                                   "WHERE IDPROYECT = 1"));
        dm->perfilTb().open();
        // The project table has to stand on project 1 before the modules below are built on it;
        // without that row there is nothing to measure and the process ends.
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        // Built in order of dependence: the operations module takes the lines module, and the
        // structure object takes both.
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        operaciones = std::make_unique<budgets::TOperacionsDm>(*dm, *partides);
        estructura = std::make_unique<budgets::EstructuraPresupuesto>(*dm, *operaciones, *partides);
    }
    ~Fixture()
    {
        // Released in the reverse order of construction, and in this body, which runs before the
        // base class part that holds dm is destroyed.
        estructura.reset();
        operaciones.reset();
        partides.reset();
    }

    // The budget as generated: the new chapter, its work unit and line gone, the others back.
    void reset()
    {
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction tx(c);
        // The rows of the new chapter 1 go first, or the shifts would carry them down to chapter
        // 0. Chapters then move in two steps: 2 to 301 become 10001 to 10300 and then 1 to 300, so
        // no chapter takes a number that another still holds. Header rows are deleted and not made
        // again here.
        for (const char *sql : {"DELETE FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 10001",
                                "DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND (NUMREG = 10001 OR Tipus IN (2, 3))",
                                "DELETE FROM PARTIDESGRUP WHERE IDPROYECT = 1 AND CODPARTA = 1",
                                "DELETE FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1 AND CODPARTA = 1",
                                "UPDATE PARTIDESGRUP SET CODPARTA = CODPARTA + 9999 WHERE IDPROYECT = 1",
                                "UPDATE PARTIDESGRUP SET CODPARTA = CODPARTA - 10000 WHERE IDPROYECT = 1",
                                "UPDATE PARTIDESSUBGRUP SET CODPARTA = CODPARTA + 9999 WHERE IDPROYECT = 1",
                                "UPDATE PARTIDESSUBGRUP SET CODPARTA = CODPARTA - 10000 WHERE IDPROYECT = 1",
                                "UPDATE REN_PROY SET CodPartA = CodPartA - 1 WHERE IDPROYECT = 1"})
            c.execute(db::SqlStatement(sql));
        tx.commit();
    }

    // The budget's places and numbers after the insert; header numbers left out (the program's
    // two new headers keep the line store's next free numbers until the budget is reopened).
    bench::Outcome result()
    {
        return bench::estructuraEscrita(dm->dbKuvoConst2(), QStringLiteral("CASE WHEN Tipus = 5 THEN NUMREG * (CodPartA % 97) ELSE 0 END"),
                                        {"SELECT COUNT(*) * 100000 + SUM(CODPARTA) FROM PARTIDESGRUP WHERE IDPROYECT = 1",
                                         "SELECT COUNT(*) * 100000 + SUM(CODPARTA * 10 + CODPARTB) FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1",
                                         "SELECT ROUND(T_PRECIO_UD * 10000) FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 10001",
                                         "SELECT CodPartA * 100 + CodPartB * 10 + CodPartC FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 10001",
                                         "SELECT COUNT(*) FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG = 10001"});
    }
};

bench::Shared<Fixture> fixture;

// The statements of the bare side, in their order.
const char *const kBare[] = {
    "DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND (Tipus = 2 OR Tipus = 3)",
    "UPDATE PARTIDESGRUP SET CODPARTA = CODPARTA + 10001 WHERE IDPROYECT = 1 AND CODPARTA >= 1",
    "UPDATE PARTIDESGRUP SET CODPARTA = CODPARTA - 10000 WHERE IDPROYECT = 1 AND CODPARTA >= 10002",
    "UPDATE PARTIDESSUBGRUP SET CODPARTA = CODPARTA + 10001 WHERE IDPROYECT = 1 AND CODPARTA >= 1",
    "UPDATE PARTIDESSUBGRUP SET CODPARTA = CODPARTA - 10000 WHERE IDPROYECT = 1 AND CODPARTA >= 10002",
    "UPDATE REN_PROY SET CodPartA = CodPartA + 1 WHERE IDPROYECT = 1 AND CodPartA >= 1",
    "INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, CODPARTAUSER, ESANEXO) "
    "VALUES (1, 1, 'AAA', 'C01', ' / ', ' / ', '', FALSE)",
    "INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, DESCRI, SHORTDESCRI, "
    "CODPARTAUSER, CODPARTBUSER, ESANEXO) VALUES (1, 1, 1, 'AAA', 'C01', 'O01', '', '', '', '', FALSE)",
    "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CodPartA, CodPartB, CodPartC, TEXTO, OPMEMO, "
    "CodPartAUser, CodPartBUser, CodPartUser, esAnexo) SELECT g.IDPROYECT, -(g.IDPROYECT * 100000 + g.CODPARTA * 100), 2, "
    "g.CODBAS, g.CODCAP, NULL, g.CODPARTA, 0, 0, g.SHORTDESCRI, g.DESCRI, g.CODPARTAUSER, NULL, g.CODPARTAUSER, g.ESANEXO "
    "FROM PARTIDESGRUP g WHERE g.IDPROYECT = 1",
    "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CodPartA, CodPartB, CodPartC, TEXTO, OPMEMO, "
    "CodPartAUser, CodPartBUser, CodPartUser, esAnexo) SELECT g.IDPROYECT, -(g.IDPROYECT * 100000 + g.CODPARTA * 100 "
    "+ g.CODPARTB), 3, g.CODBAS, g.CODCAP, g.CODOBR, g.CODPARTA, g.CODPARTB, 0, g.SHORTDESCRI, g.DESCRI, g.CODPARTAUSER, "
    "g.CODPARTBUSER, g.CODPARTAUSER || '.' || g.CODPARTBUSER, g.ESANEXO FROM PARTIDESSUBGRUP g WHERE g.IDPROYECT = 1",
    "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, "
    "UNIDAD, OPMEMO, TEXTO, REND_OP, REND_AY, REND_PE, PHORA_OP, PHORA_AY, PHORA_PE, TpcCRBfo, TpcCRMO, TpcCRMAT, OPCION, "
    "MEDICION, T_PRECIO_UD, RENDTML, CosteMO, CostUdMat, CosteMAT, T_COSTE_MO, T_COSTE_MAT, TieneDescompuesto, NumOp, "
    "NumAy, NumPe, esAnexo) VALUES (1, 10001, 5, 1, 1, 1, 'AAA', 'C01', 'O01', 'K01', 'H25', 'm3', "
    "'Hormigón HA-25 vertido con bomba en zapatas', 'Hormigón HA-25 vertido con bomba en zapatas', 0.5, 0.25, 0, 21.4, "
    "17.9, 16.2, 3, 0, 0, 'D', 0, 15.175, 0.5, 0, 0, 0, 0, 0, TRUE, 0, 0, 0, FALSE)",
    "INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, CODPROY, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, ESMEDICIO) "
    "VALUES (1, 10001, 1, '', 'Medición Partida', 0, NULL, NULL, NULL, 0, TRUE)",
};

void BM_InsertarCapituloDelante(benchmark::State &state)
{
    // Both sides work on this one fixture in turn, so a round has to leave the budget as it found
    // it. The bare side comes first in the call to alternate, the program second.
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    db::TableDataset &lineas = f.operaciones->PartidesProjecteTb();
    const budgets::LineaNueva l = operacion();
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // reset() leaves no header rows, so they are made here, off the clock; otherwise the
            // first timed DELETE would have none to remove.
            f.partides->Crear_Cabeceras(1, 2); // the budget open
            lap.start();
            {
                db::Transaction tx(c);
                // The order matters. Chapters are parked first: 1 becomes 10002 and then 2, 300
                // becomes 10301 and then 301, which frees number 1 for the new chapter. The
                // headers are selected from the chapter and work unit tables, so they come after
                // the inserts there; chapter 1 gets number -(100000 + 100) = -100100 and work unit
                // 1.1 gets -100101.
                for (const char *sql : kBare)
                    c.execute(db::SqlStatement(sql));
                tx.commit();
            }
            lap.stop();
            // Read after the clock has stopped and before reset() takes the inserted rows away
            // again.
            bench::Outcome o = f.result();
            f.reset();
            return o;
        },
        [&](bench::Lap &lap) {
            lineas.open();
            // Both answers are taken before the clock starts and handed to the insert. They can be
            // the same in every round because reset() removes the chapter and work unit again.
            const bool capitulo = f.estructura->Capitulo_Nuevo(l.codbas, l.codcap);
            const bool uobra = f.estructura->UObra_Nueva(l.codbas, l.codcap, l.codobr);
            lap.start();
            // A refusal ends the benchmark with an exception, so a run that wrote nothing is not
            // reported as a fast one.
            if (!f.estructura->Anadir_Operacion_Por_UObra(capitulo, uobra, kNewLine, l))
                throw std::runtime_error("nothing was inserted");
            lap.stop();
            bench::Outcome o = f.result();
            // Closed before reset() changes the tables underneath it; the next round opens it
            // again and reads the restored rows.
            lineas.close();
            f.reset();
            return o;
        });
}
// Manual time keeps the opening, checking and resetting around the laps out of the figure. The
// count is fixed at 9, so the library does not choose one itself.
BENCHMARK(BM_InsertarCapituloDelante)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform plugin when the application object is built, so the variable has to be
    // set by now. The 0 passed to setenv keeps a value the user has already set.
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_InsertarCapituloDelante", 3}});
    // The fixture lives at namespace scope and would outlast app; it is emptied here while the
    // application object still exists.
    fixture.reset();
    return status;
}
