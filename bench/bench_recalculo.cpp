// The whole-project budget recalculation of an own-kind budget of 10,000 lines against the least
// the same work needs: the lines read with one SELECT, their figures worked out in plain C++ and
// written by prepared UPDATEs in one transaction, each line's record lock taken and released bare;
// the figures the two write are compared, so the program's are checked against ones worked out apart.
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "recalculodesnudo.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/money.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kuvo;

// A smoke run recalculates 1,000 lines.
const int kLines = bench::sized(10000, 1000);
constexpr int kLinesPerChapter = 50;

struct Fixture : bench::BenchCore {
    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kLines / kLinesPerChapter, kLines / kLinesPerChapter, true, false});
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
    }

    // The recalculated values zeroed, so that every run writes every one of them.
    void reset()
    {
        dm->dbKuvoConst2().execute(db::SqlStatement(
            "UPDATE REN_PROY SET T_PRECIO_OPE = 0, T_COSTE_VAR = 0, T_COSTE_OPE = 0, T_VALOR_REG = 0, "
            "T_COSTE_REG = 0, T_VALOR_BFO = 0, T_VALOR_GG = 0, T_PRESUPTO = 0, "
            "T_PRECIO_UD = CASE WHEN TieneDescompuesto THEN 0 ELSE T_PRECIO_UD END "
            "WHERE IDPROYECT = 1 AND Tipus = 5"));
    }

    bench::Outcome written()
    {
        return bench::lineasEscritas(dm->dbKuvoConst2(), {"T_PRECIO_UD", "T_PRECIO_OPE", "T_COSTE_VAR", "T_COSTE_OPE",
                                                          "T_VALOR_REG", "T_COSTE_REG", "T_VALOR_BFO", "T_VALOR_GG",
                                                          "T_PRESUPTO"});
    }
};

bench::Shared<Fixture> fixture;

void BM_RecalcularPresupuesto(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    bench::BloqueoDesnudo bloqueo(c);
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            bench::recalcularDesnudo(c, bloqueo);
            lap.stop();
            return f.written();
        },
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            f.dm->Recalcular_Presupuesto();
            lap.stop();
            return f.written();
        });
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_RecalcularPresupuesto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_RecalcularPresupuesto", 3}});
    fixture.reset();
    return status;
}
