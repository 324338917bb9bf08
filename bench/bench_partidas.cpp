// Opening the lines of a three-level own-kind budget of 10,000 lines, 300 chapters and 1,500
// work units (its header rows rebuilt, its first 100 rows read in budget order) against the
// least the same work needs: one transaction deleting and inserting the same 1,800 header rows
// with a prepared statement, and a bare SELECT of the first 100 rows.
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"
#include "budgets/partidas/tpartidesdm.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

using namespace kuvo;

constexpr int kLines = 10000;
constexpr int kChapters = 300;
constexpr int kUnits = 1500;
constexpr int kFirstRows = 100;

const char *const kColumns = "IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CodPartA, CodPartB, CodPartC, TEXTO, "
                             "OPMEMO, CodPartAUser, CodPartBUser, CodPartUser, esAnexo";
constexpr int kColumnCount = 15;
const char *const kFirst = "SELECT * FROM REN_PROY WHERE IDPROYECT = 1 ORDER BY IDPROYECT, CodPartA, CodPartB, CodPartC";

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPartidesDm> partidas;
    std::vector<QVariantList> headers; // as the program makes them

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kUnits, false, true});
        partidas = std::make_unique<budgets::TPartidesDm>(*dm);
        partidas->Crear_Cabeceras(1, 2);
        QSqlQuery q = c.exec(db::SqlStatement(QStringLiteral("SELECT %1 FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus <> 5 "
                                                             "ORDER BY NUMREG").arg(QLatin1String(kColumns))));
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < kColumnCount; ++i)
                row << q.value(i);
            headers.push_back(row);
        }
        if (headers.size() != static_cast<std::size_t>(kChapters + kUnits))
            std::abort();
    }

    // The header rows and the first rows read.
    bench::Outcome outcome(std::int64_t firstSum, int firstCount)
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::Outcome o;
        o.add("headers", c.scalar(db::SqlStatement("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus <> 5")).toInt());
        o.add("header numbers",
              c.scalar(db::SqlStatement("SELECT SUM(NUMREG) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus <> 5")).toLongLong());
        o.add("header places", c.scalar(db::SqlStatement("SELECT SUM(CodPartA * 1000 + CodPartB) FROM REN_PROY "
                                                         "WHERE IDPROYECT = 1 AND Tipus <> 5")).toLongLong());
        o.add("first rows", firstCount).add("first numbers", firstSum);
        return o;
    }
};

bench::Shared<Fixture> fixture;

void BM_AbrirLineasPresupuesto(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    QSqlQuery insert(c.database());
    QStringList marks;
    for (int i = 0; i < kColumnCount; ++i)
        marks << QStringLiteral("?");
    if (!insert.prepare(QStringLiteral("INSERT INTO REN_PROY (%1) VALUES (%2)").arg(QLatin1String(kColumns), marks.join(u',')))) {
        state.SkipWithError("the bare insert cannot be prepared");
        return;
    }
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            {
                db::Transaction tx(c);
                QSqlQuery del(c.database());
                if (!del.exec(QStringLiteral("DELETE FROM REN_PROY WHERE IDPROYECT = 1 AND (Tipus = 2 OR Tipus = 3)")))
                    throw std::runtime_error("the bare delete failed");
                for (const QVariantList &row : f.headers) {
                    for (int i = 0; i < kColumnCount; ++i)
                        insert.bindValue(i, row[i]);
                    if (!insert.exec())
                        throw std::runtime_error("a bare insert failed");
                }
                tx.commit();
            }
            QSqlQuery first(c.database());
            first.setForwardOnly(true);
            if (!first.exec(QString::fromLatin1(kFirst) + QStringLiteral(" LIMIT %1").arg(kFirstRows)))
                throw std::runtime_error("the bare select failed");
            std::int64_t sum = 0;
            int count = 0;
            while (count < kFirstRows && first.next()) {
                sum += first.value(1).toInt();
                ++count;
            }
            first.finish();
            lap.stop();
            return f.outcome(sum, count);
        },
        [&](bench::Lap &lap) {
            lap.start();
            f.partidas->Crear_Cabeceras(1, 2);
            db::QueryDataset lines(c, db::SqlStatement(kFirst));
            lines.open();
            std::int64_t sum = 0;
            int count = 0;
            for (lines.first(); !lines.eof() && count < kFirstRows; lines.next()) {
                sum += lines.field("NUMREG").asInt();
                ++count;
            }
            lines.close();
            lap.stop();
            return f.outcome(sum, count);
        });
}
BENCHMARK(BM_AbrirLineasPresupuesto)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_AbrirLineasPresupuesto", 2}});
    fixture.reset();
    return status;
}
