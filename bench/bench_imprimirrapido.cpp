// The customer budget with measurements of a 3,000-line quick budget (about 300 pages), laid out
// from its lines and measurement lines and written to PDF, against the same texts drawn straight
// onto a QPdfWriter as the report engine's benchmark draws its listing by hand.
#include "benchcore.h"
#include "impresionpdf.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "budgets_quick_fiebdc/vistarapido/imprimirrapido.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace kuvo;
using budgets_quick_fiebdc::ImprimirPresupRapido;

constexpr int kLines = 3000;
// Multiplies the rows of REN_MEDI: 3,000 lines at 1 each give 3,000 rows.
constexpr int kMedicionesPorLinea = 1;

// The data modules are declared in the order they depend on each other, and rondas after them at
// the end, so that the things its callbacks use exist before it and outlive it.
struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partides;
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidDm> rapido;
    std::unique_ptr<budgets_quick_fiebdc::TVistaPresupRapidDm> cifras;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        // The values fill the budget's shape by position, so they depend on the order of its
        // fields.
        bench::generarPresupuesto(c, {kLines, 30, 150, false, true, false});
        c.execute(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 2, AutoNumerar = TRUE, FmtPartA = '%d', "
                                   "FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.', M2_CONSTR = 2150, "
                                   "PC_IVA = 21, ZHPR_OP = 2920 WHERE IDPROYECT = 1"));
        // Runs over all rows of the project, whatever their Tipus, so T_PRECIO_OPE agrees with
        // quantity times unit price before the budget is recalculated below.
        c.execute(db::SqlStatement("UPDATE REN_PROY SET CODBAS = 'MAN', CoefMatEstimat = 0.5, T_PRECIO_OPE = "
                                   "MEDICION * T_PRECIO_UD WHERE IDPROYECT = 1"));
        {
            // One transaction spans all the inserts, which spares a commit per row.
            db::Transaction tx(c);
            db::SqlStatement m("INSERT INTO REN_MEDI (IDPROYECT, CODPROY, NUMREG, IDMEDI, DESCRIP, ESMEDICIO, PIGUAL, "
                               "LARGO, ANCHO, ALTO, TOTAL) VALUES (1, 'P1', :n, :i, :d, TRUE, 2, :l, 0.3, 3, 0)");
            for (int n = 1; n <= kLines; ++n)
                for (int k = 1; k <= kMedicionesPorLinea; ++k)
                    c.execute(m.bind("n", n).bind("i", k).bind("d", QStringLiteral("Planta %1, tramo %2").arg(k).arg(n))
                                  .bind("l", 2.5 + n % 7));
            tx.commit();
        }
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        partides = std::make_unique<budgets::TPartidesDm>(*dm);
        // Takes partides by reference, so partides is created before it and released after it.
        rapido = std::make_unique<budgets_quick_fiebdc::TPresupRapidDm>(*dm, *partides);
        // The module is registered before the recalculation, so that it is in place when the lines
        // are worked out.
        budgets_quick_fiebdc::Registrar_Modulo_Lineas_Rapidas();
        dm->Recalcular_Presupuesto();
        cifras = std::make_unique<budgets_quick_fiebdc::TVistaPresupRapidDm>(*dm);
        // Set before rondas is built, because building it already lays out a printout from cifras.
        cifras->Nivel_Actual = 5;
        rondas = std::make_unique<bench::ImpresionFrenteADibujo>([this] { return documento(); }, [this] { return esperados(); });
    }
    ~Fixture()
    {
        rondas.reset();
        cifras.reset();
        // The registration is static and would survive the fixture's members, so it is replaced
        // with an empty one while rapido still exists.
        core::TDBKUVO::Registrar_Modulo_Lineas(2, {});
        rapido.reset();
        partides.reset();
    }

    // A sample of the lines' texts and measurement lines, and the budget's total value, read bare.
    QStringList esperados()
    {
        db::Connection &c = dm->dbKuvoConst2();
        // The filter keeps NUMREG 1, 501, 1001, 1501, 2001 and 2501, so the second query yields
        // six measurement texts at one per line. Its companion query adds the sum of T_COSTE_REG
        // over the whole budget, not just over the sample.
        return bench::textosImpresos(c, "SELECT OPMEMO FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 AND NUMREG % 500 = 1")
               + bench::textosImpresos(c, "SELECT DESCRIP FROM REN_MEDI WHERE IDPROYECT = 1 AND NUMREG % 500 = 1",
                                       "SELECT SUM(T_COSTE_REG) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5");
    }

    std::shared_ptr<report::Document> documento()
    {
        ImprimirPresupRapido::Casillas c;
        c.MedicionDescompuesta = true;
        c.TotalesConLetras = true;
        // The printing object is a temporary built anew for each call; the returned shared pointer
        // keeps the document alive after it is gone.
        return ImprimirPresupRapido(*cifras, nullptr, 0).Documento_Presupuesto(ImprimirPresupRapido::Cliente, c);
    }

    // Built last: it lays the printout out once.
    std::unique_ptr<bench::ImpresionFrenteADibujo> rondas;
};

bench::Shared<Fixture> fixture;

void BM_PresupuestoRapidoClienteConMediciones(benchmark::State &state)
{
    fixture().rondas->medir(state);
}
// The count is fixed at three, so the library does not choose its own number of these long rounds.
BENCHMARK(BM_PresupuestoRapidoClienteConMediciones)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The callback releases the fixture explicitly instead of leaving it to the destruction of
    // static objects.
    return bench::runInApplication(argc, argv, [] { fixture.reset(); },
                                   {{"BM_PresupuestoRapidoClienteConMediciones", 2.0}});
}
