// The quick budget editor's structure operations on a budget of 10,000 lines in 300 chapters and
// 1,500 work units, open in the editor: a chapter inserted on line (1, 1, 2), which moves every
// row after it one chapter on, and the only line of chapter 1 deleted, with its work unit and
// chapter, the 299 chapters after it closing the gap. Each against the same shifts as bare
// prepared statements with the inserts or deletes, in one transaction.
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/scripteddialogs.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace kuvo;

// One number that sorts rows by chapter, work unit and line: (1, 1, 2) gives 1001002 and the
// header of chapter 2 gives 2000000. A missing part counts as 0. The order holds while work unit
// and line numbers stay below 1000, and the BIGINT casts keep chapters above 2147 from overflowing
// 32 bits.
const char *const kClave = "(CAST(COALESCE(CodPartA, 0) AS BIGINT) * 1000000 + CAST(COALESCE(CodPartB, 0) AS BIGINT) * 1000 "
                           "+ COALESCE(CodPartC, 0))";

// A quick project's budget, open in its editor; with `unaLinea` chapter 1 keeps only its first
// line and work unit.
struct Fixture : bench::BenchCore {
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidDm> rapido;
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidForm> form;

    explicit Fixture(bool unaLinea)
    {
        // Installed before the form exists, so that its dialogs go to the script. The hook ends
        // the process with the message on standard error, where a benchmark waiting for a user
        // would hang.
        ui::setDialogs(&dialogos);
        dialogos.setFailureHook([](const QString &m) {
            std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(m));
            std::abort();
        });
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {10000, 300, 1500, false, true, false});
        c.execute(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 2, AutoNumerar = TRUE, THORA_OP = 21.4, "
                                   "THORA_AY = 17.9, THORA_PE = 16.2, PC_REG = 3 WHERE IDPROYECT = 1"));
        if (unaLinea) {
            // Leaves (1, 1, 1) as the one row of chapter 1 in REN_PROY, and the next statement
            // drops its other work units. Both run before the editor opens, so it starts from the
            // reduced budget.
            c.execute(db::SqlStatement("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND CodPartA = 1 AND NOT "
                                       "(CodPartB = 1 AND CodPartC = 1)"));
            c.execute(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1 AND CODPARTA = 1 AND CODPARTB > 1"));
        }
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        // The lines module comes first because the quick module takes it, and the form takes both;
        // the destructor releases them the other way round.
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        rapido = std::make_unique<budgets_quick_fiebdc::TPresupRapidDm>(*dm, *partides);
        form = std::make_unique<budgets_quick_fiebdc::TPresupRapidForm>(*dm, *partides, *rapido);
        form->Abrir_Lineas();
    }
    ~Fixture()
    {
        form.reset();
        rapido.reset();
        partides.reset();
        // dialogos is a member and dies with the fixture, so the global pointer to it is cleared,
        // but only after the form that may use it is gone.
        ui::setDialogs(nullptr);
    }

    db::Connection &con() { return dm->dbKuvoConst2(); }
    // The headers added by the bare statements are numbered below this value, which makes it the
    // dividing line between them and the rows that were there before.
    int menorNumero() { return con().scalar(db::SqlStatement("SELECT MIN(NUMREG) FROM REN_PROY WHERE IDPROYECT = 1")).toInt(); }
    // The grid as the user leaves it: read again, on the row given.
    void enfocar(int a, int b, int c)
    {
        // The undo steps write to the table directly, behind the grid's back, so it is read again
        // before the row is looked up. Tipus 5 in the key picks a line and not a header.
        db::TableDataset &t = form->Lineas();
        t.refresh();
        if (!t.locate(QStringLiteral("Tipus;CodPartA;CodPartB;CodPartC"), {5, a, b, c}))
            std::abort();
    }
    bench::Outcome result()
    {
        // Besides the places of the lines this counts the rows with negative numbers, so a header
        // too many or too few shows in the outcome.
        return bench::estructuraEscrita(con(), QStringLiteral("CASE WHEN Tipus = 5 THEN NUMREG * (CodPartA % 97) ELSE 0 END"),
                                        {"SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG < 0"});
    }
    void ejecutar(const QString &sql)
    {
        con().execute(db::SqlStatement(sql));
    }
};

std::unique_ptr<Fixture> fixture;

// Returns the fixture in the shape asked for, and builds it again only when the shape changes. A
// reference from an earlier call with the other shape is dead after that.
Fixture &fijar(bool unaLinea)
{
    static bool actual = false;
    if (!fixture || actual != unaLinea) {
        // The old fixture has to go before the new one is built. Assigning straight away would
        // build the new one first, and the old destructor would then clear the dialogs the new one
        // had just installed.
        fixture.reset();
        fixture = std::make_unique<Fixture>(unaLinea);
        actual = unaLinea;
    }
    return *fixture;
}

// Builds the UPDATE that adds a, b and c to the three parts of the place of the rows whose key
// lies from desde to hasta, both included. For example "2001002", "2001999", "0", "0", "-1" turns
// (2, 1, 2) into (2, 1, 1). The WHERE sees the old values, so a row moves once per statement even
// if its new key is still in the range.
QString desplazar(const char *desde, const char *hasta, const char *a, const char *b, const char *c)
{
    return QStringLiteral("UPDATE REN_PROY SET CodPartA = COALESCE(CodPartA, 0) + %3, CodPartB = COALESCE(CodPartB, 0) + %4, "
                          "CodPartC = COALESCE(CodPartC, 0) + %5 WHERE IDPROYECT = 1 AND %6 >= %1 AND %6 <= %2")
        .arg(QLatin1String(desde), QLatin1String(hasta), QLatin1String(a), QLatin1String(b), QLatin1String(c),
             QLatin1String(kClave));
}

// One header row, for a chapter with :t = 2 or a work unit with :t = 3. The line part is always 0,
// which sorts a header before its own lines, and :texto fills both text columns.
const char *const kCabecera = "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, OPMEMO, "
                              "TEXTO, CodPartAUser, CodPartBUser, CodPartCUser, CodPartUser, esAnexo, CoefMatEstimat, "
                              "CoefMOEstimat, CoefGastosGenEstimat, PHORA_OP, PHORA_AY, PHORA_PE, TpcCRBfo) VALUES (1, :n, "
                              ":t, :a, :b, 0, 'MAN', :texto, :texto, :ua, :ub, '', :u, FALSE, 0, 0, 0, 21.4, 17.9, 16.2, 3)";

void BM_InsertarCapituloEnUnaLinea(benchmark::State &state)
{
    Fixture &f = fijar(false);
    // Back as generated: the two new headers gone, the rows after (1, 1, 1) one chapter back.
    const auto deshacer = [&f](int menor) {
        // The order matters. The headers go first, known by numbers below the old minimum. The
        // lines of (2, 1) then get their old number back, (2, 1, 1) becoming (2, 1, 2), while
        // chapter 2 still holds only rows that came from chapter 1. Last, the chapters from 2 on
        // move back by one.
        db::Transaction tx(f.con());
        db::SqlStatement s("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG < :n");
        f.con().execute(s.bind(QStringLiteral("n"), menor));
        f.ejecutar(QStringLiteral("UPDATE REN_PROY SET CodPartC = CodPartC + 1 WHERE IDPROYECT = 1 AND CodPartA = 2 "
                                  "AND CodPartB = 1 AND CodPartC > 0"));
        f.ejecutar(QStringLiteral("UPDATE REN_PROY SET CodPartA = CodPartA - 1 WHERE IDPROYECT = 1 AND CodPartA >= 2"));
        tx.commit();
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // No read of the grid is left pending in the bare side's time.
            f.form->Lineas().fetchAll();
            // Taken before anything is inserted: it numbers the two new headers and later tells
            // deshacer which rows to delete.
            const int menor = f.menorNumero();
            db::SqlStatement s1(desplazar("1001002", "999999999", "1", "0", "0"));
            // Runs after s1, which has taken (1, 1, 2) to (2, 1, 2) and the old chapter 2 to 3.
            // This range then holds just the lines split off from work unit 1.1, and they are
            // renumbered from 1. Before s1 it would have hit the lines of the old chapter 2.
            db::SqlStatement s2(desplazar("2001002", "2001999", "0", "0", "-1"));
            db::SqlStatement capitulo(kCabecera), uobra(kCabecera);
            capitulo.bind("n", menor - 1).bind("t", 2).bind("a", 2).bind("b", 0).bind("texto", QStringLiteral("Nuevo Capitulo..."));
            capitulo.bind("ua", QStringLiteral("2")).bind("ub", QString()).bind("u", QStringLiteral("2"));
            uobra.bind("n", menor - 2).bind("t", 3).bind("a", 2).bind("b", 1).bind("texto", QStringLiteral("Nueva Unidad de Obra..."));
            uobra.bind("ua", QStringLiteral("2")).bind("ub", QStringLiteral("1")).bind("u", QStringLiteral("2.1"));
            // The statements are already built and bound, so the lap covers running them and the
            // commit.
            lap.start();
            {
                db::Transaction tx(f.con());
                for (db::SqlStatement *s : {&s1, &s2, &capitulo, &uobra})
                    f.con().execute(*s);
                tx.commit();
            }
            lap.stop();
            bench::Outcome o = f.result();
            deshacer(menor);
            return o;
        },
        [&](bench::Lap &lap) {
            // Done off the clock, since it rereads the grid. It also puts the cursor on the line
            // that the insert acts on.
            f.enfocar(1, 1, 2);
            const int menor = f.menorNumero();
            lap.start();
            f.form->InsertCapitolActExecute();
            lap.stop();
            bench::Outcome o = f.result();
            // The same undo serves both sides, as it goes by row numbers and places and not by who
            // wrote them.
            deshacer(menor);
            return o;
        });
}
BENCHMARK(BM_InsertarCapituloEnUnaLinea)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_BorrarLaUnicaLineaDelCapitulo1(benchmark::State &state)
{
    Fixture &f = fijar(true);
    // Read once for all rounds; deshacer puts the line back under this same number, so it stays
    // valid.
    const int numreg = f.con().scalar(db::SqlStatement("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 "
                                                       "AND CodPartA = 1")).toInt();
    // Back as it was: chapter 1 made again with its work unit and line.
    const auto deshacer = [&f, numreg] {
        const int menor = f.menorNumero();
        db::Transaction tx(f.con());
        // The chapters move up before the inserts; in the other order the new chapter 1 would be
        // pushed on to 2 with the rest.
        f.ejecutar(QStringLiteral("UPDATE REN_PROY SET CodPartA = CodPartA + 1 WHERE IDPROYECT = 1"));
        db::SqlStatement capitulo(kCabecera), uobra(kCabecera);
        capitulo.bind("n", menor - 1).bind("t", 2).bind("a", 1).bind("b", 0).bind("texto", QStringLiteral("Capítulo 1"));
        capitulo.bind("ua", QStringLiteral("1")).bind("ub", QString()).bind("u", QStringLiteral("1"));
        uobra.bind("n", menor - 2).bind("t", 3).bind("a", 1).bind("b", 1).bind("texto", QStringLiteral("Unidad 1.1"));
        uobra.bind("ua", QStringLiteral("1")).bind("ub", QStringLiteral("1")).bind("u", QStringLiteral("1.1"));
        f.con().execute(capitulo);
        f.con().execute(uobra);
        // The amounts agree with each other: a measurement of 2 at 3.5 gives 7.
        db::SqlStatement linea("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, OPMEMO, "
                               "TEXTO, MEDICION, T_PRECIO_UD, T_PRECIO_OPE, esAnexo) VALUES (1, :n, 5, 1, 1, 1, 'MAN', "
                               "'Fábrica', 'Fábrica', 2, 3.5, 7, FALSE)");
        f.con().execute(linea.bind("n", numreg));
        tx.commit();
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.form->Lineas().fetchAll();
            db::SqlStatement cabeceras("SELECT NUMREG FROM REN_PROY WHERE IDPROYECT = 1 AND CodPartA = 1 AND Tipus = :t");
            // Looked up in every round, because deshacer gives the headers it makes new numbers
            // below the lowest one then in the table.
            const int capitulo = f.con().scalar(cabeceras.bind("t", 2)).toInt();
            const int uobra = f.con().scalar(cabeceras.bind("t", 3)).toInt();
            QList<db::SqlStatement> sentencias;
            for (const char *sql : {"DELETE FROM REN_MEDI WHERE idProyect = 1 AND NUMREG = :n",
                                    "DELETE FROM REN_MATER WHERE idProyect = 1 AND ((NUMREG = :n) OR (NUMREG2 = :n))",
                                    "DELETE FROM REN_PROY WHERE idProyect = 1 AND NUMREG = :n"}) {
                db::SqlStatement s(sql);
                sentencias << s.bind("n", numreg);
            }
            // Closes the gap after the deleted line. Here the line was the only one, so no row
            // matches, and the same goes for the shift of work units below.
            sentencias << db::SqlStatement(desplazar("1001001", "1001999", "0", "0", "-1"));
            db::SqlStatement borrarUObra("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n");
            sentencias << borrarUObra.bind("n", uobra);
            // Starts at 1000001, one above the key of the chapter's own header, so that the header
            // keeps its place.
            sentencias << db::SqlStatement(desplazar("1000001", "1999999", "0", "-1", "0"));
            db::SqlStatement borrarCapitulo("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n");
            sentencias << borrarCapitulo.bind("n", capitulo);
            // Comes after the delete of the chapter header, whose key 1000000 is in this range and
            // would otherwise move to chapter 0. Row (2, 0, 0) becomes (1, 0, 0), and so on to the
            // last chapter.
            sentencias << db::SqlStatement(desplazar("1", "999999999", "-1", "0", "0"));
            lap.start();
            {
                db::Transaction tx(f.con());
                // as_const keeps the loop from asking the shared list for a writable, possibly
                // copied, version.
                for (const db::SqlStatement &s : std::as_const(sentencias))
                    f.con().execute(s);
                tx.commit();
            }
            lap.stop();
            bench::Outcome o = f.result();
            deshacer();
            return o;
        },
        [&](bench::Lap &lap) {
            f.enfocar(1, 1, 1);
            // Two Yes answers are queued before the clock starts, so that the delete can go on
            // without a user.
            f.dialogos.answerMessage(ui::Answer::Yes).answerMessage(ui::Answer::Yes);
            lap.start();
            f.form->BorrarActExecute();
            lap.stop();
            bench::Outcome o = f.result();
            deshacer();
            return o;
        });
}
BENCHMARK(BM_BorrarLaUnicaLineaDelCapitulo1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Needed before any fixture, because the form is built inside the benchmarks. The platform
    // variable is read here, so it is set first.
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_InsertarCapituloEnUnaLinea", 3}, {"BM_BorrarLaUnicaLineaDelCapitulo1", 3}});
    // Without this the form would live until static destruction, after app has gone.
    fixture.reset();
    return status;
}
