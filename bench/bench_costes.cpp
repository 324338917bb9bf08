// The start-up's average-cost refresh against one bare grouped statement computing the same
// averages: 100,000 warehouse movement lines, 5,000 stock rows, SQLite.
#include "benchcore.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "platform/sys/inifile.h"

#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace kuvo;

struct Fixture : bench::BenchCore {
    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        db::Transaction tx(c);
        const int stockRows = 5000, lines = 100000, linesPerDoc = 10;
        db::SqlStatement stock("INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockMinimo, StockDisponible, "
                               "CosteMedio, ELIMINADO) VALUES (:a, :p, 1, :m, 0, 0, 0, FALSE)");
        for (int i = 0; i < stockRows; ++i) {
            stock.bind("a", QStringLiteral("-")).bind("p", 1 + i % 50).bind("m", QStringLiteral("M%1").arg(i / 50));
            c.execute(stock);
        }
        db::SqlStatement cab("INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen, Proveedor, TipoMov, AlmacenOrigen, "
                             "ProyectoOrigen, AlmacenDestino, ProyectoDestino, ELIMINADO) "
                             "VALUES (:id, 1, :t, '-', 0, '-', :p, FALSE)");
        db::SqlStatement lin("INSERT INTO BD_MOVSALMACENLIN (IdMovAlmacen, IdLinMovAlmacen, BdMat, Material, "
                             "Cantidad, Precio, Total) VALUES (:id, :n, 1, :m, :q, 1, :t)");
        for (int d = 0; d < lines / linesPerDoc; ++d) {
            cab.bind("id", d + 1).bind("t", d % 3).bind("p", 1 + d % 50);
            c.execute(cab);
            for (int n = 0; n < linesPerDoc; ++n) {
                const int k = d * linesPerDoc + n;
                lin.bind("id", d + 1).bind("n", n + 1).bind("m", QStringLiteral("M%1").arg(k % 100))
                    .bind("q", 1.0 + k % 7).bind("t", 3.5 * (1 + k % 11));
                c.execute(lin);
            }
        }
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_RecalcularCostesMedios(benchmark::State &state)
{
    core::TDBKUVO &dm = *fixture().dm;
    for (auto _ : state)
        dm.Recalcular_Costes_Medios();
}
BENCHMARK(BM_RecalcularCostesMedios)->Unit(benchmark::kMillisecond);

void BM_BareGroupedAverages(benchmark::State &state)
{
    db::Connection &c = fixture().dm->dbKuvoConst2();
    for (auto _ : state) {
        QSqlQuery q = c.exec(db::SqlStatement(
            "SELECT l.BdMat, l.Material, c.ProyectoDestino, SUM(l.Total) / SUM(l.Cantidad) "
            "FROM BD_MOVSALMACENLIN l INNER JOIN BD_MOVSALMACENCAB c ON (l.IdMovAlmacen = c.IdMovAlmacen) "
            "WHERE (c.TipoMov = 0 OR c.TipoMov = 1) GROUP BY l.BdMat, l.Material, c.ProyectoDestino"));
        int rows = 0;
        while (q.next())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_BareGroupedAverages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fixture().dm.reset();
    return 0;
}
