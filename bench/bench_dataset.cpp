// Datasets against bare Qt Sql on SQLite: walking a large result by field name, and
// editing rows under their record locks.
#include "platform/db/connection.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace kuvo;
using namespace kuvo::db;

namespace {

// KUVO_BENCH_ROWS makes a smaller table for runs under a profiler.
const int kRows = qEnvironmentVariableIntValue("KUVO_BENCH_ROWS") > 0 ? qEnvironmentVariableIntValue("KUVO_BENCH_ROWS") : 100000;
const int kEdited = std::min(10000, kRows);
const char *const kTable = "BENCH_PARTIDA";

// One database for the whole run, in a folder of its own.
struct Fixture {
    QTemporaryDir dir;
    Connection c;
    QStringList keys; // lock keys of the edited rows

    Fixture()
    {
        TableDecl t;
        t.name = QString::fromLatin1(kTable);
        t.columns = {ColumnDecl::parse("ID", "Integer"),        ColumnDecl::parse("CODIGO", "Char(20)"),
                     ColumnDecl::parse("RESUMEN", "Char(60)"),  ColumnDecl::parse("CANTIDAD", "Double"),
                     ColumnDecl::parse("PRECIO", "Money"),      ColumnDecl::parse("FECHA", "Date"),
                     ColumnDecl::parse("MODIFICADO", "TimeStamp"), ColumnDecl::parse("CERRADA", "Logical"),
                     ColumnDecl::parse("NIVEL", "ShortInt"),    ColumnDecl::parse("NOTA", "Memo")};
        t.primaryKey = {QStringLiteral("ID")};
        SchemaRegistry::instance().add(t);

        ConnectionSettings s;
        s.engine = Engine::SQLite;
        s.sqliteFile = dir.filePath(QString::fromLatin1(ConnectionSettings::SqliteFileName));
        c.open(s);
        schema::createTable(c, t);
        SqlStatement ins("INSERT INTO BENCH_PARTIDA (ID, CODIGO, RESUMEN, CANTIDAD, PRECIO, FECHA, MODIFICADO, CERRADA, "
                         "NIVEL, NOTA) VALUES (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10)");
        Transaction tx(c);
        for (int i = 1; i <= kRows; ++i) {
            ins.bind("1", i)
                .bind("2", QStringLiteral("C%1").arg(i, 8, 10, QLatin1Char('0')))
                .bind("3", QStringLiteral("Partida de obra número %1").arg(i))
                .bind("4", i * 0.5)
                .bind("5", QVariant::fromValue(Money::fromUnits(i * 1234LL)))
                .bind("6", QDate(2020, 1, 1).addDays(i % 2000))
                .bind("7", QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(i))
                .bind("8", i % 3 == 0)
                .bind("9", i % 7)
                .bind("10", QStringLiteral("nota %1").arg(i % 100));
            c.execute(ins);
        }
        tx.commit();
        for (int i = 1; i <= kEdited; ++i)
            keys << LockService::rowKey({i});
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

const char *const kSelect = "SELECT ID, CODIGO, RESUMEN, CANTIDAD, PRECIO, FECHA, MODIFICADO, CERRADA, NIVEL, NOTA "
                            "FROM BENCH_PARTIDA ORDER BY ID";

// The bare query: every column by index, as a QVariant.
int walkBare(Connection &c)
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    q.exec(QString::fromLatin1(kSelect));
    int rows = 0;
    while (q.next()) {
        for (int i = 0; i < 10; ++i) {
            QVariant v = q.value(i);
            benchmark::DoNotOptimize(v);
        }
        ++rows;
    }
    return rows;
}

// The dataset: every field by name, as the engine gave it.
int walkDataset(Connection &c)
{
    QueryDataset ds(c, SqlStatement(kSelect));
    ds.open();
    int rows = 0;
    for (; !ds.eof(); ds.next()) {
        QVariant v[10] = {ds.field("ID").rawValue(),         ds.field("CODIGO").rawValue(),
                          ds.field("RESUMEN").rawValue(),    ds.field("CANTIDAD").rawValue(),
                          ds.field("PRECIO").rawValue(),     ds.field("FECHA").rawValue(),
                          ds.field("MODIFICADO").rawValue(), ds.field("CERRADA").rawValue(),
                          ds.field("NIVEL").rawValue(),      ds.field("NOTA").rawValue()};
        benchmark::DoNotOptimize(v);
        ++rows;
    }
    return rows;
}

// What an edit costs at the least: the row's lock taken and given back around a
// prepared UPDATE of one column.
int editBare(Fixture &f, double value)
{
    LockService &locks = f.c.locks();
    const QString table = QString::fromLatin1(kTable);
    QSqlQuery q(f.c.database());
    q.prepare(QStringLiteral("UPDATE BENCH_PARTIDA SET CANTIDAD = ? WHERE ID = ?"));
    Transaction tx(f.c);
    int rows = 0;
    for (int i = 1; i <= kEdited; ++i) {
        const QString &key = f.keys[i - 1];
        if (!locks.tryLockRow(table, key))
            return -1;
        q.bindValue(0, value + i);
        q.bindValue(1, i);
        rows += q.exec() ? 1 : 0;
        locks.releaseRow(table, key);
    }
    tx.commit();
    return rows;
}

// The dataset: open the rows, then edit, set a field and post each of them.
int editDataset(Fixture &f, double value)
{
    TableDataset t(f.c, QString::fromLatin1(kTable));
    t.setRange({1}, {kEdited});
    Transaction tx(f.c);
    t.open();
    int rows = 0;
    for (; !t.eof(); t.next()) {
        t.edit();
        t.field("CANTIDAD").setValue(value + rows);
        t.post();
        ++rows;
    }
    tx.commit();
    return rows;
}

void BM_WalkBareQuery(benchmark::State &state)
{
    for (auto _ : state)
        if (walkBare(fixture().c) != kRows)
            state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkBareQuery)->Unit(benchmark::kMillisecond);

void BM_WalkDataset(benchmark::State &state)
{
    for (auto _ : state)
        if (walkDataset(fixture().c) != kRows)
            state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkDataset)->Unit(benchmark::kMillisecond);

// The same walk through the typed getters (text to dates, doubles to Money, …). A
// local time stamp costs what the C library takes to find the time zone.
void BM_WalkDatasetTyped(benchmark::State &state)
{
    Connection &c = fixture().c;
    for (auto _ : state) {
        QueryDataset ds(c, SqlStatement(kSelect));
        ds.open();
        for (; !ds.eof(); ds.next()) {
            benchmark::DoNotOptimize(ds.field("ID").asInt());
            benchmark::DoNotOptimize(ds.field("CODIGO").asString());
            benchmark::DoNotOptimize(ds.field("RESUMEN").asString());
            benchmark::DoNotOptimize(ds.field("CANTIDAD").asDouble());
            benchmark::DoNotOptimize(ds.field("PRECIO").asMoney());
            benchmark::DoNotOptimize(ds.field("FECHA").asDate());
            benchmark::DoNotOptimize(ds.field("MODIFICADO").asDateTime());
            benchmark::DoNotOptimize(ds.field("CERRADA").asBool());
            benchmark::DoNotOptimize(ds.field("NIVEL").asInt());
            benchmark::DoNotOptimize(ds.field("NOTA").asString());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkDatasetTyped)->Unit(benchmark::kMillisecond);

void BM_EditBareUpdate(benchmark::State &state)
{
    double value = 0;
    for (auto _ : state)
        if (editBare(fixture(), value += 1) != kEdited)
            state.SkipWithError("update failed");
    state.SetItemsProcessed(state.iterations() * kEdited);
}
BENCHMARK(BM_EditBareUpdate)->Unit(benchmark::kMillisecond);

void BM_EditDataset(benchmark::State &state)
{
    double value = 0.25;
    for (auto _ : state)
        if (editDataset(fixture(), value += 1) != kEdited)
            state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * kEdited);
}
BENCHMARK(BM_EditDataset)->Unit(benchmark::kMillisecond);

// This machine's timings drift between runs: the two sides alternate within each
// iteration, and the ratio of their best times is reported.
template <class Bare, class Mine>
void alternate(benchmark::State &state, Bare bare, Mine mine)
{
    using Clock = std::chrono::steady_clock;
    double bestBare = 1e300, bestMine = 1e300;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bare();
        const auto t1 = Clock::now();
        mine();
        const auto t2 = Clock::now();
        bestBare = std::min(bestBare, std::chrono::duration<double, std::milli>(t1 - t0).count());
        bestMine = std::min(bestMine, std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    state.counters["bare_ms"] = bestBare;
    state.counters["dataset_ms"] = bestMine;
    state.counters["ratio"] = bestMine / bestBare;
}

void BM_WalkRatio(benchmark::State &state)
{
    Connection &c = fixture().c;
    alternate(state, [&c] { walkBare(c); }, [&c] { walkDataset(c); });
}
BENCHMARK(BM_WalkRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_EditRatio(benchmark::State &state)
{
    Fixture &f = fixture();
    double value = 0.5;
    alternate(state, [&] { editBare(f, value += 1); }, [&] { editDataset(f, value += 1); });
}
BENCHMARK(BM_EditRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

// The lock service alone: one tryLockRow and one releaseRow.
void BM_LockAndRelease(benchmark::State &state)
{
    Fixture &f = fixture();
    LockService &locks = f.c.locks();
    const QString table = QString::fromLatin1(kTable);
    int i = 0;
    for (auto _ : state) {
        const QString &key = f.keys[i++ % kEdited];
        benchmark::DoNotOptimize(locks.tryLockRow(table, key));
        locks.releaseRow(table, key);
    }
}
BENCHMARK(BM_LockAndRelease);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
