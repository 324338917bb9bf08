// The start-up's average-cost refresh against the bare statements that write the same
// averages (the engine's own rounding, no lock checks): 100,000 warehouse movement lines,
// 5,000 stock rows.
#include "benchcore.h"
#include "pair.h"
#include "ratioreporter.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace kuvo;

// Fills the stock and the warehouse movements once. The movements stay as they are and just the
// stock costs are rewritten in each round, so both sides average the same lines.
struct Fixture : bench::BenchCore {
    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction tx(c);
        const int stockRows = 5000, lines = 100000, linesPerDoc = 10;
        db::SqlStatement stock("INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockMinimo, StockDisponible, "
                               "CosteMedio, ELIMINADO) VALUES (:a, :p, 1, :m, 0, 0, 0, FALSE)");
        for (int i = 0; i < stockRows; ++i) {
            // Pairs each of 50 projects with each of 100 materials exactly once: row 123 is
            // project 24 with material M2.
            stock.bind("a", QStringLiteral("-")).bind("p", 1 + i % 50).bind("m", QStringLiteral("M%1").arg(i / 50));
            c.execute(stock);
        }
        db::SqlStatement cab("INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen, Proveedor, TipoMov, AlmacenOrigen, "
                             "ProyectoOrigen, AlmacenDestino, ProyectoDestino, ELIMINADO) "
                             "VALUES (:id, 1, :t, '-', 0, '-', :p, FALSE)");
        db::SqlStatement lin("INSERT INTO BD_MOVSALMACENLIN (IdMovAlmacen, IdLinMovAlmacen, BdMat, Material, "
                             "Cantidad, Precio, Total) VALUES (:id, :n, 1, :m, :q, 1, :t)");
        for (int d = 0; d < lines / linesPerDoc; ++d) {
            // Types run 0, 1, 2 in turn, and the averages leave type 2 out, so about a third of
            // the documents must not affect the costs.
            cab.bind("id", d + 1).bind("t", d % 3).bind("p", 1 + d % 50);
            c.execute(cab);
            for (int n = 0; n < linesPerDoc; ++n) {
                // Running line number over the whole load. Ten lines a document and 100 materials
                // tie each project to ten materials: project 1 receives M0 to M9 alone. So 500 of
                // the 5,000 stock rows have movements to average, and the others must end at zero.
                const int k = d * linesPerDoc + n;
                lin.bind("id", d + 1).bind("n", n + 1).bind("m", QStringLiteral("M%1").arg(k % 100))
                    .bind("q", 1.0 + k % 7).bind("t", 3.5 * (1 + k % 11));
                c.execute(lin);
            }
        }
    }

    // Every stock row marked, so that each side has to write every cost again.
    void mark() { dm->dbKuvoConst2().execute(db::SqlStatement("UPDATE BD_STOCKS SET CosteMedio = -1")); }

    // The costs written, row by row in key order.
    bench::Outcome costs()
    {
        // The key order is what gives each row a fixed place, which the weighted sum below depends
        // on.
        QSqlQuery q = dm->dbKuvoConst2().exec(
            db::SqlStatement("SELECT CosteMedio FROM BD_STOCKS ORDER BY Almacen, Proyecto, BdMat, CodMat"));
        std::int64_t rows = 0, priced = 0, sum = 0, weighted = 0;
        while (q.next()) {
            const std::int64_t units = Money::fromDouble(q.value(0).toDouble()).units();
            ++rows;
            priced += units != 0;
            sum += units;
            // Weighting by position tells apart costs that landed on the wrong rows, which a plain
            // sum cannot. Costs of 3 and 5 units in rows 1 and 2 weigh 13, and 11 when swapped.
            weighted += units * (rows % 97);
        }
        return bench::Outcome().add("rows", rows).add("priced", priced).add("sum", sum).add("weighted", weighted);
    }
};

bench::Shared<Fixture> fixture;

void BM_RecalcularCostesMedios(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    // Has to run before the averages: the second statement touches just the rows that have one,
    // and the rest would keep the mark of -1.
    const db::SqlStatement zero("UPDATE BD_STOCKS SET CosteMedio = 0");
    // A group whose quantities add up to zero divides by NULL, gets no average and is filtered
    // out, so its stock row stays at zero.
    const db::SqlStatement update(
        "UPDATE BD_STOCKS SET CosteMedio = a.Coste FROM ("
        " SELECT l.BdMat AS BdMat, l.Material AS Material, c.ProyectoDestino AS Proyecto,"
        " ROUND(CAST(SUM(l.Total) / NULLIF(SUM(l.Cantidad), 0) AS NUMERIC), 4) AS Coste"
        " FROM BD_MOVSALMACENLIN l INNER JOIN BD_MOVSALMACENCAB c ON (l.IdMovAlmacen = c.IdMovAlmacen)"
        " WHERE (c.TipoMov = 0 OR c.TipoMov = 1)"
        " GROUP BY l.BdMat, l.Material, c.ProyectoDestino) a"
        " WHERE BD_STOCKS.BdMat = a.BdMat AND BD_STOCKS.CodMat = a.Material AND BD_STOCKS.Proyecto = a.Proyecto"
        " AND a.Coste IS NOT NULL");
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            f.mark();
            lap.start();
            {
                // The block ends the transaction before the clock stops, so closing it is part of
                // the time measured.
                db::Transaction tx(c);
                c.execute(zero);
                c.execute(update);
            }
            lap.stop();
            return f.costs();
        },
        [&](bench::Lap &lap) {
            f.mark();
            lap.start();
            f.dm->Recalcular_Costes_Medios();
            lap.stop();
            return f.costs();
        });
}
BENCHMARK(BM_RecalcularCostesMedios)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    return bench::runInApplication(argc, argv, [] { fixture.reset(); });
}
