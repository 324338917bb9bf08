// The whole-project budget recalculation of an own-kind budget of 10,000 lines against
// the least the same writes need: one transaction of prepared UPDATEs carrying the same
// values to the same lines, each line's record lock taken and released.
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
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

// What the recalculation writes to one line.
struct Outputs {
    int numreg = 0;
    bool unitPrice = false; // its unit price is recalculated too
    double precioUd = 0, precioOpe = 0, costeVar = 0, costeOpe = 0, valorReg = 0, costeReg = 0, valorBfo = 0,
           valorGg = 0, presupto = 0;
};

struct Fixture : bench::BenchCore {
    std::vector<Outputs> expected;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kLines / kLinesPerChapter, kLines / kLinesPerChapter, true, false});
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();

        // The values the recalculation writes, for the baseline to write.
        reset();
        dm->Recalcular_Presupuesto();
        QSqlQuery q = c.exec(db::SqlStatement(
            "SELECT NUMREG, TieneDescompuesto, T_PRECIO_UD, T_PRECIO_OPE, T_COSTE_VAR, T_COSTE_OPE, T_VALOR_REG, "
            "T_COSTE_REG, T_VALOR_BFO, T_VALOR_GG, T_PRESUPTO FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5 "
            "ORDER BY NUMREG"));
        while (q.next()) {
            Outputs o;
            o.numreg = q.value(0).toInt();
            o.unitPrice = q.value(1).toBool();
            double *v[] = {&o.precioUd, &o.precioOpe, &o.costeVar, &o.costeOpe, &o.valorReg,
                           &o.costeReg, &o.valorBfo, &o.valorGg, &o.presupto};
            for (int k = 0; k < 9; ++k) {
                *v[k] = q.value(2 + k).toDouble();
                if (*v[k] == 0.0)
                    std::abort(); // every written value differs from the reset one
            }
            expected.push_back(o);
        }
        if (expected.size() != static_cast<std::size_t>(kLines))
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
    const char *common = "T_PRECIO_OPE = ?, T_COSTE_VAR = ?, T_COSTE_OPE = ?, T_VALOR_REG = ?, T_COSTE_REG = ?, "
                         "T_VALOR_BFO = ?, T_VALOR_GG = ?, T_PRESUPTO = ? WHERE IDPROYECT = 1 AND NUMREG = ?";
    QSqlQuery withUnitPrice(c.database()), withoutUnitPrice(c.database());
    if (!withUnitPrice.prepare(QStringLiteral("UPDATE REN_PROY SET T_PRECIO_UD = ?, ") + QLatin1String(common))
        || !withoutUnitPrice.prepare(QStringLiteral("UPDATE REN_PROY SET ") + QLatin1String(common))) {
        state.SkipWithError("the bare updates cannot be prepared");
        return;
    }
    const auto bareUpdates = [&] {
        db::Transaction tx(c);
        for (const Outputs &o : f.expected) {
            QSqlQuery &q = o.unitPrice ? withUnitPrice : withoutUnitPrice;
            int at = 0;
            if (o.unitPrice)
                q.bindValue(at++, o.precioUd);
            for (double v : {o.precioOpe, o.costeVar, o.costeOpe, o.valorReg, o.costeReg, o.valorBfo, o.valorGg,
                             o.presupto})
                q.bindValue(at++, v);
            q.bindValue(at, o.numreg);
            bench::escribirLineaBloqueada(c, q, o.numreg);
        }
    };
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.reset();
            lap.start();
            bareUpdates();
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
