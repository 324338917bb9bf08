// Datasets against bare Qt Sql: walking a large result by field name, raw and through the
// typed getters, editing rows under their record locks, and the record locks alone.
#include "benchdb.h"
#include "bloqueosdesnudos.h"
#include "pair.h"
#include "ratioreporter.h"
#include "platform/db/connection.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/schema.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>


using namespace kuvo;
using namespace kuvo::db;

namespace {

// KUVO_BENCH_ROWS makes a smaller table for runs under a profiler; a smoke run's has 10,000 rows.
const int kRows = qEnvironmentVariableIntValue("KUVO_BENCH_ROWS") > 0 ? qEnvironmentVariableIntValue("KUVO_BENCH_ROWS")
                                                                     : bench::sized(100000, 10000);
const int kEdited = std::min(10000, kRows);
const char *const kTable = "BENCH_PARTIDA";

// One database for the whole run.
struct Fixture {
    bench::BenchDatabase database;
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

        c.open(database.settings());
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

bench::Shared<Fixture> fixture;

const char *const kSelect = "SELECT ID, CODIGO, RESUMEN, CANTIDAD, PRECIO, FECHA, MODIFICADO, CERRADA, NIVEL, NOTA "
                            "FROM BENCH_PARTIDA ORDER BY ID";

// The bare query: every column by index, as a QVariant.
bench::Outcome walkBare(Connection &c)
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(kSelect)))
        throw std::runtime_error("the bare SELECT failed");
    std::int64_t rows = 0, ids = 0;
    while (q.next()) {
        for (int i = 0; i < 10; ++i) {
            QVariant v = q.value(i);
            benchmark::DoNotOptimize(v);
        }
        ids += q.value(0).toLongLong();
        ++rows;
    }
    return bench::Outcome().add("rows", rows).add("ids", ids);
}

// The dataset: every field by name, as the engine gave it.
bench::Outcome walkDataset(Connection &c)
{
    QueryDataset ds(c, SqlStatement(kSelect));
    ds.open();
    std::int64_t rows = 0, ids = 0;
    for (; !ds.eof(); ds.next()) {
        QVariant v[10] = {ds.field("ID").rawValue(),         ds.field("CODIGO").rawValue(),
                          ds.field("RESUMEN").rawValue(),    ds.field("CANTIDAD").rawValue(),
                          ds.field("PRECIO").rawValue(),     ds.field("FECHA").rawValue(),
                          ds.field("MODIFICADO").rawValue(), ds.field("CERRADA").rawValue(),
                          ds.field("NIVEL").rawValue(),      ds.field("NOTA").rawValue()};
        benchmark::DoNotOptimize(v);
        ids += v[0].toLongLong();
        ++rows;
    }
    return bench::Outcome().add("rows", rows).add("ids", ids);
}

// What a typed walk adds up: every value converted, summed as integers.
struct Typed {
    std::int64_t rows = 0, ids = 0, letters = 0, cantidades = 0, precios = 0, dias = 0, segundos = 0, cerradas = 0,
                 niveles = 0;

    void add(int id, const QString &codigo, const QString &resumen, double cantidad, Money precio, QDate fecha,
             const QDateTime &modificado, bool cerrada, int nivel, const QString &nota)
    {
        ++rows;
        ids += id;
        letters += codigo.size() + resumen.size() + nota.size();
        cantidades += Money::fromDouble(cantidad).units();
        precios += precio.units();
        dias += fecha.toJulianDay();
        segundos += modificado.date().toJulianDay() * 86400 + modificado.time().msecsSinceStartOfDay() / 1000;
        cerradas += cerrada;
        niveles += nivel;
    }
    bench::Outcome outcome() const
    {
        return bench::Outcome()
            .add("rows", rows).add("ids", ids).add("letters", letters).add("cantidades", cantidades)
            .add("precios", precios).add("dias", dias).add("segundos", segundos).add("cerradas", cerradas)
            .add("niveles", niveles);
    }
};

// The bare typed walk: what Qt gives converted as this table stores it (SQLite keeps dates
// and time stamps as text).
bench::Outcome walkBareTyped(Connection &c)
{
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(kSelect)))
        throw std::runtime_error("the bare SELECT failed");
    const bool text = c.engine() == Engine::SQLite;
    Typed t;
    while (q.next()) {
        const QDate fecha = text ? QDate::fromString(q.value(5).toString(), Qt::ISODate) : q.value(5).toDate();
        const QDateTime modificado = text ? QDateTime::fromString(q.value(6).toString(), Qt::ISODate)
                                          : q.value(6).toDateTime().toLocalTime();
        t.add(q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
              Money::fromDouble(q.value(4).toDouble()), fecha, modificado, q.value(7).toBool(), q.value(8).toInt(),
              q.value(9).toString());
    }
    return t.outcome();
}

// The dataset through its typed getters (text to dates, doubles to Money, …). A local time
// stamp costs what the C library takes to find the time zone.
bench::Outcome walkDatasetTyped(Connection &c)
{
    QueryDataset ds(c, SqlStatement(kSelect));
    ds.open();
    Typed t;
    for (; !ds.eof(); ds.next())
        t.add(ds.field("ID").asInt(), ds.field("CODIGO").asString(), ds.field("RESUMEN").asString(),
              ds.field("CANTIDAD").asDouble(), ds.field("PRECIO").asMoney(), ds.field("FECHA").asDate(),
              ds.field("MODIFICADO").asDateTime(), ds.field("CERRADA").asBool(), ds.field("NIVEL").asInt(),
              ds.field("NOTA").asString());
    return t.outcome();
}

// What the edits left: the rows that took the value and the sum of the edited column.
bench::Outcome edited(Connection &c, int rows, double value)
{
    SqlStatement s("SELECT COUNT(*), SUM(CANTIDAD - :v) FROM BENCH_PARTIDA WHERE ID <= :n AND CANTIDAD >= :v");
    s.bind("v", value).bind("n", kEdited);
    QSqlQuery q = c.exec(s);
    if (!q.next())
        throw std::runtime_error("the edited rows cannot be read back");
    return bench::Outcome().add("edits", rows).add("rows", q.value(0).toLongLong()).add("sum", q.value(1).toDouble());
}

// Row i takes value + i: an edit at the least, the row's lock taken and given back around a
// prepared UPDATE of one column.
int editBare(Fixture &f, double value)
{
    LockService &locks = f.c.locks();
    const QString table = QString::fromLatin1(kTable);
    QSqlQuery q(f.c.database());
    if (!q.prepare(QStringLiteral("UPDATE BENCH_PARTIDA SET CANTIDAD = ? WHERE ID = ?")))
        throw std::runtime_error("the bare UPDATE cannot be prepared");
    Transaction tx(f.c);
    int rows = 0;
    for (int i = 1; i <= kEdited; ++i) {
        const QString &key = f.keys[i - 1];
        if (!locks.tryLockRow(table, key))
            throw std::runtime_error("a row is locked");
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
        t.field("CANTIDAD").setValue(value + t.field("ID").asInt());
        t.post();
        ++rows;
    }
    tx.commit();
    return rows;
}

void BM_Walk(benchmark::State &state)
{
    Connection &c = fixture().c;
    bench::alternate(state, [&c] { return walkBare(c); }, [&c] { return walkDataset(c); });
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_WalkTyped(benchmark::State &state)
{
    Connection &c = fixture().c;
    bench::alternate(state, [&c] { return walkBareTyped(c); }, [&c] { return walkDatasetTyped(c); });
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WalkTyped)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_Edit(benchmark::State &state)
{
    Fixture &f = fixture();
    // Each round writes values of its own, the same on both sides.
    double bareValue = 0, value = 0;
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            bareValue += 100000;
            lap.start();
            const int rows = editBare(f, bareValue);
            lap.stop();
            return edited(f.c, rows, bareValue);
        },
        [&](bench::Lap &lap) {
            value += 100000;
            lap.start();
            const int rows = editDataset(f, value);
            lap.stop();
            return edited(f.c, rows, value);
        });
    state.SetItemsProcessed(state.iterations() * kEdited);
}
BENCHMARK(BM_Edit)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// The lock service against what it asks of the engine (bloqueosdesnudos.h): a byte-range lock of a
// file (SQLite) or an advisory lock (PostgreSQL), the table shared and the row exclusive, each given back.
void BM_Locks(benchmark::State &state)
{
    Fixture &f = fixture();
    LockService &locks = f.c.locks();
    const QString table = QString::fromLatin1(kTable);
    bench::BloqueoDesnudo bare(f.c);
    // Both sides ask the engine what is still held, not their own bookkeeping.
    const QString bareFile = f.c.settings().sqliteFile + QStringLiteral(".bare.locks");
    const QString ownFile = f.c.settings().sqliteFile + QStringLiteral(".locks");
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            const qint64 before = bench::cerrojosRetenidos(f.c, bareFile);
            std::int64_t granted = 0;
            lap.start();
            for (int i = 1; i <= kEdited; ++i) {
                const bool ok = bare.tomar(1, 1 + i);
                granted += ok;
                if (ok)
                    bare.soltar(1, 1 + i);
            }
            lap.stop();
            return bench::Outcome().add("granted", granted).add("still held", bench::cerrojosRetenidos(f.c, bareFile) - before);
        },
        [&](bench::Lap &lap) {
            const qint64 before = bench::cerrojosRetenidos(f.c, ownFile);
            std::int64_t granted = 0;
            lap.start();
            for (const QString &key : f.keys) {
                const bool ok = locks.tryLockRow(table, key);
                granted += ok;
                if (ok)
                    locks.releaseRow(table, key);
            }
            lap.stop();
            return bench::Outcome().add("granted", granted).add("still held", bench::cerrojosRetenidos(f.c, ownFile) - before);
        });
    state.SetItemsProcessed(state.iterations() * kEdited);
}
BENCHMARK(BM_Locks)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv);
    fixture.reset();
    return status;
}
