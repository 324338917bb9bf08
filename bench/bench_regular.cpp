// Regulating an own-kind budget of 10,000 lines to a new total, as "Coeficiente regulador" does it
// (each line's profit regulator worked out from its share and its cost, the budget recalculated,
// in one transaction), against the least the same work needs: the same regulators, worked out
// beforehand, written by bare prepared UPDATEs of those lines, and the whole-budget
// recalculation done bare (plain SELECT, the formulas in plain C++, prepared UPDATEs, bare locks).
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "recalculodesnudo.h"
#include "restoregulacion.h"

#include "budgets/regular/regularpresupuesto.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

using namespace kuvo;

// A smoke run regulates a budget of a tenth of that.
const int kLines = bench::sized(10000, 1000);
constexpr double kBaseRegulator = 10;

struct Fixture : bench::BenchCore {
    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, bench::sized(200, 20), bench::sized(1000, 100), false, true, true});
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        reset();
    }

    // Every line back to the one regulator with its money chain, unmeasured.
    void reset()
    {
        db::SqlStatement s("UPDATE REN_PROY SET TpcCRBfo = :r WHERE IDPROYECT = 1 AND Tipus = 5");
        dm->dbKuvoConst2().execute(s.bind("r", kBaseRegulator));
        dm->Recalcular_Presupuesto();
    }
    double total() { return dm->Real_SQL(db::SqlStatement("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5")); }
};

bench::Shared<Fixture> fixture;

void BM_RegularPresupuesto(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    QSqlQuery update(c.database());
    if (!update.prepare(QStringLiteral("UPDATE REN_PROY SET TpcCRBfo = ? WHERE IDPROYECT = 1 AND NUMREG = ?"))) {
        state.SkipWithError("the bare update cannot be prepared");
        return;
    }
    const double margen = 1.0 + f.dm->perfilTb().field("PC_BFO").asDouble() / 100.0
                        + f.dm->perfilTb().field("PC_GG").asDouble() / 100.0;
    bench::BloqueoDesnudo bloqueo(c);
    const auto written = [&] { return bench::lineasEscritas(c, {"TpcCRBfo", "T_PRESUPTO"}); };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.reset();
            // The regulators the regulation gives, worked out unmeasured.
            const double actual = f.total(), nuevo = actual * 1.08;
            std::vector<std::pair<int, double>> regs;
            QSqlQuery q = c.exec(db::SqlStatement(
                "SELECT NUMREG, T_PRESUPTO, T_COSTE_OPE FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
            while (q.next()) {
                const double coste = margen * q.value(2).toDouble();
                regs.emplace_back(q.value(0).toInt(),
                                  coste != 0.0 ? nuevo * (q.value(1).toDouble() / actual) / coste * 100.0 - 100.0 : 0.0);
            }
            lap.start();
            {
                db::Transaction tx(c);
                for (const auto &[numreg, reg] : regs) {
                    update.bindValue(0, reg);
                    update.bindValue(1, numreg);
                    bench::escribirLineaBloqueada(bloqueo, update, numreg);
                }
                bench::recalcularDesnudo(c, bloqueo);
                // The cents the lines' rounding leaves go to the largest lines, as the regulation
                // meets the asked total exactly; then the budget once more.
                if (bench::escribirRestoRegulacion(c, bloqueo, update, nuevo))
                    bench::recalcularDesnudo(c, bloqueo);
                tx.commit();
            }
            lap.stop();
            return written();
        },
        [&](bench::Lap &lap) {
            f.reset();
            const double nuevo = f.total() * 1.08;
            lap.start();
            budgets::Regular_Presupuesto(*f.dm, {}, nuevo, false);
            lap.stop();
            return written();
        });
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_RegularPresupuesto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); }, {{"BM_RegularPresupuesto", 3}});
}
