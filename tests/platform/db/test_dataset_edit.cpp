// Editing through datasets: what post writes, record locks, inserts, deletes, events.
#include "platform/db/locks.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

#include "test_dataset_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kuvo;
using namespace kuvo::db;
using namespace kuvo::dstest;

namespace {

// The two editable kinds over DSX_PARTIDA, as the modules build them.
struct Kind {
    const char *name;
    std::function<std::unique_ptr<Dataset>(Connection &)> make;
};
const Kind kEditable[] = {
    {"table", [](Connection &c) { return std::make_unique<TableDataset>(c, QStringLiteral("DSX_PARTIDA")); }},
    {"query",
     [](Connection &c) {
         auto q = std::make_unique<QueryDataset>(
             c, SqlStatement("SELECT P.CODIGO, P.RESUMEN, P.IDPRESUP, P.PRECIO, P.CANTIDAD, P.FECHA "
                             "FROM DSX_PARTIDA P WHERE P.IDPRESUP = :p ORDER BY P.CODIGO"));
         q->setParam("p", 1);
         q->setUpdateTable(QStringLiteral("DSX_PARTIDA"));
         return q;
     }},
};

QVariant stored(Connection &c, const char *column, const QString &codigo)
{
    SqlStatement s(QStringLiteral("SELECT %1 FROM DSX_PARTIDA WHERE IDPRESUP = 1 AND CODIGO = :c").arg(QLatin1String(column)));
    return c.scalar(s.bind("c", codigo));
}

// Two workstations on one fresh table of three rows, each with its dataset of the kind.
struct Puestos {
    explicit Puestos(const Kind &kind)
        : a(partidaDatabase(3)), b(test::connect(a->settings())), da(kind.make(*a)), db(kind.make(*b))
    {
    }
    std::unique_ptr<Connection> a, b;
    std::unique_ptr<Dataset> da, db;
};

int lockCode(const std::function<void()> &f)
{
    try {
        f();
    } catch (const DbError &e) {
        return e.nativeCode();
    }
    return -1;
}

} // namespace

TEST(DatasetEdit, PostWritesOnlyTheChangedFields)
{
    for (const Kind &kind : kEditable) {
        SCOPED_TRACE(kind.name);
        auto a = partidaDatabase(5);
        auto b = test::connect(a->settings());
        auto ds = kind.make(*a);
        ASSERT_TRUE(ds->open());
        ASSERT_TRUE(ds->locate("CODIGO", {codigo(3)}));

        // Another workstation changes another column of the same row meanwhile.
        b->execute(SqlStatement("UPDATE DSX_PARTIDA SET CANTIDAD = 99 WHERE CODIGO = 'P00003'"));
        ASSERT_TRUE(ds->edit());
        EXPECT_FALSE(ds->field("RESUMEN").isChanged());
        ds->field("RESUMEN").setValue("Cimentación  ");
        ds->field("PRECIO").setValue(Money::fromUnits(30125)); // the value it has: no change
        EXPECT_TRUE(ds->field("RESUMEN").isChanged());
        EXPECT_FALSE(ds->field("PRECIO").isChanged());
        EXPECT_EQ(ds->field("RESUMEN").oldValue().toString(), QStringLiteral("Partida 3"));
        EXPECT_TRUE(ds->isModified());
        ASSERT_TRUE(ds->post());
        EXPECT_EQ(ds->state(), Dataset::State::Browse);

        EXPECT_EQ(stored(*b, "RESUMEN", codigo(3)).toString(), QStringLiteral("Cimentación"));
        EXPECT_EQ(stored(*b, "CANTIDAD", codigo(3)).toDouble(), 99.0); // survived
        EXPECT_EQ(stored(*b, "RESUMEN", codigo(2)).toString(), QStringLiteral("Partida 2"));
        // The row shows what was written: trimmed.
        EXPECT_EQ(ds->field("RESUMEN").asString(), QStringLiteral("Cimentación"));

        // A post that changes nothing writes nothing (the edit took what the row held).
        b->execute(SqlStatement("UPDATE DSX_PARTIDA SET RESUMEN = 'otra' WHERE CODIGO = 'P00003'"));
        ASSERT_TRUE(ds->edit());
        EXPECT_EQ(ds->field("RESUMEN").asString(), QStringLiteral("otra"));
        b->execute(SqlStatement("UPDATE DSX_PARTIDA SET RESUMEN = 'tercera' WHERE CODIGO = 'P00003'"));
        ds->field("RESUMEN").setValue("otra");
        ASSERT_TRUE(ds->post());
        EXPECT_EQ(stored(*b, "RESUMEN", codigo(3)).toString(), QStringLiteral("tercera"));
        b->execute(SqlStatement("UPDATE DSX_PARTIDA SET RESUMEN = 'otra' WHERE CODIGO = 'P00003'"));

        // Changing a key column: the row is found by the key it had.
        ASSERT_TRUE(ds->edit());
        ds->field("CODIGO").setValue("X3");
        ds->field("FECHA").setValue(QDate(2030, 5, 6));
        ASSERT_TRUE(ds->post());
        EXPECT_FALSE(stored(*b, "CODIGO", codigo(3)).isValid());
        EXPECT_EQ(values::toDate(stored(*b, "FECHA", QStringLiteral("X3"))), QDate(2030, 5, 6));
        EXPECT_EQ(ds->field("FECHA").asDate(), QDate(2030, 5, 6));

        // A row deleted meanwhile is not silently lost: the edit says so, or else the post.
        ASSERT_TRUE(ds->edit());
        ds->field("RESUMEN").setValue("perdida");
        a->execute(SqlStatement("DELETE FROM DSX_PARTIDA WHERE CODIGO = 'X3'"));
        EXPECT_THROW(ds->post(), DbError);
        EXPECT_EQ(ds->state(), Dataset::State::Edit);
        ds->cancel();
        ASSERT_TRUE(ds->locate("CODIGO", {codigo(2)}));
        b->execute(SqlStatement("DELETE FROM DSX_PARTIDA WHERE CODIGO = 'P00002'"));
        try {
            ds->edit();
            ADD_FAILURE() << "edit of a deleted row";
        } catch (const DbError &e) {
            EXPECT_EQ(e.kind(), ErrorKind::RowChanged);
        }
        EXPECT_EQ(ds->state(), Dataset::State::Browse);
        EXPECT_FALSE(a->locks().holdsRow(QStringLiteral("DSX_PARTIDA"), LockService::rowKey({1, codigo(2)})));
    }
}

// Two workstations show one row; one changes a column and posts. The other's edit takes
// the row as stored, so its post cannot put back the value it showed.
TEST(DatasetEdit, EditTakesTheRowAsAnotherConnectionLeftIt)
{
    struct Watcher : DatasetObserver {
        int changes = 0;
        void rowChanged(Dataset &, int) override { ++changes; }
    };
    for (const Kind &kind : kEditable) {
        SCOPED_TRACE(kind.name);
        Puestos two(kind);
        auto &[a, b, da, db] = two;
        ASSERT_TRUE(da->open());
        ASSERT_TRUE(db->open());
        Watcher shown;
        db->addObserver(&shown);
        int notices = 0;
        Dataset::setRowChangedNotice([&](Dataset &d) {
            ++notices;
            EXPECT_EQ(d.state(), Dataset::State::Edit);
        });

        ASSERT_TRUE(da->edit());
        da->field("PRECIO").setValue(Money::fromUnits(777700));
        ASSERT_TRUE(da->post());
        EXPECT_FALSE(da->rowWasStale()); // its own post is what it shows

        EXPECT_EQ(db->field("PRECIO").asMoney(), Money::fromUnits(10125)); // still as read
        ASSERT_TRUE(db->edit());
        EXPECT_TRUE(db->rowWasStale());
        EXPECT_EQ(notices, 1);
        EXPECT_GE(shown.changes, 1);
        EXPECT_EQ(db->field("PRECIO").asMoney(), Money::fromUnits(777700));
        EXPECT_EQ(db->field("PRECIO").oldValue().value<Money>(), Money::fromUnits(777700));
        db->field("RESUMEN").setValue("B");
        ASSERT_TRUE(db->post());
        EXPECT_EQ(db->field("PRECIO").asMoney(), Money::fromUnits(777700));
        EXPECT_EQ(values::toMoney(stored(*a, "PRECIO", codigo(1))), Money::fromUnits(777700));

        // Unchanged since read: no notice; a dataset no view shows takes the values quietly.
        ASSERT_TRUE(db->edit());
        EXPECT_FALSE(db->rowWasStale());
        db->cancel();
        // The other workstation sets the quantity of the current row; this one's edit takes it.
        const auto setElsewhere = [&](const char *code, double quantity, bool stale) {
            SqlStatement s("UPDATE DSX_PARTIDA SET CANTIDAD = :q WHERE CODIGO = :c");
            b->execute(s.bind("q", quantity).bind("c", QString::fromLatin1(code)));
            ASSERT_TRUE(db->edit());
            EXPECT_EQ(db->rowWasStale(), stale);
            EXPECT_EQ(db->field("CANTIDAD").asDouble(), quantity);
            db->cancel();
            EXPECT_EQ(notices, 1);
        };
        db->removeObserver(&shown);
        setElsewhere("P00001", 42, true);

        // A row inserted here takes what the database filled in without a notice.
        db->addObserver(&shown);
        ASSERT_TRUE(db->append());
        db->field("IDPRESUP").setValue(1);
        db->field("CODIGO").setValue("N1");
        ASSERT_TRUE(db->post());
        setElsewhere("N1", 7, false);
        db->removeObserver(&shown);
        Dataset::setRowChangedNotice({});
    }
}

TEST(DatasetEdit, RecordLockBetweenTwoConnections)
{
    for (const Kind &kind : kEditable) {
        SCOPED_TRACE(kind.name);
        Puestos two(kind);
        auto &[a, b, da, db] = two;
        ASSERT_TRUE(da->open());
        ASSERT_TRUE(db->open());
        const QString key = LockService::rowKey({1, codigo(1)});

        ASSERT_TRUE(da->edit());
        EXPECT_TRUE(b->locks().isRowHeldByOther(QStringLiteral("DSX_PARTIDA"), key));
        EXPECT_EQ(lockCode([&] { db->edit(); }), 5035);
        EXPECT_EQ(db->state(), Dataset::State::Browse);
        EXPECT_EQ(lockCode([&] { db->remove(); }), 5035);
        EXPECT_EQ(db->recordCount(), 3);
        ASSERT_TRUE(db->next());
        ASSERT_TRUE(db->edit()); // another row is free
        db->cancel();
        ASSERT_TRUE(db->first());

        // Held for as long as the edit lasts, whatever else the connection does.
        da->field("RESUMEN").setValue("A");
        a->execute(SqlStatement("UPDATE DSX_PARTIDA SET CANTIDAD = 5 WHERE CODIGO = 'P00002'"));
        EXPECT_EQ(lockCode([&] { db->edit(); }), 5035);
        ASSERT_TRUE(da->post());
        EXPECT_FALSE(b->locks().isRowHeldByOther(QStringLiteral("DSX_PARTIDA"), key));
        ASSERT_TRUE(db->edit());
        EXPECT_EQ(lockCode([&] { da->edit(); }), 5035);
        db->cancel();
        ASSERT_TRUE(da->edit());
        da->cancel();
        EXPECT_FALSE(a->locks().holdsRow(QStringLiteral("DSX_PARTIDA"), key));

        // Closing a dataset while editing gives the lock back.
        ASSERT_TRUE(da->edit());
        ASSERT_TRUE(da->close());
        ASSERT_TRUE(db->edit());
        db->cancel();
    }
}

TEST(DatasetEdit, InsertNamesItsColumnsAndTrimsText)
{
    auto c = test::connect(test::freshDatabase());
    c->execRaw(QStringLiteral("CREATE TABLE DSX_NOTA (ID INTEGER NOT NULL PRIMARY KEY, ESTADO INTEGER DEFAULT 7, "
                              "TEXTO VARCHAR(30), IMPORTE NUMERIC(19,4))"));
    // Fields in another order than the table's columns.
    QueryDataset q(*c, SqlStatement("SELECT TEXTO, IMPORTE, ID FROM DSX_NOTA ORDER BY ID"));
    q.setUpdateTable(QStringLiteral("DSX_NOTA"), QStringLiteral("ID"));
    ASSERT_TRUE(q.open());
    q.onNewRecord = [](Dataset &ds) { ds.field("IMPORTE").setValue(Money::fromUnits(15)); };
    ASSERT_TRUE(q.append());
    EXPECT_EQ(q.state(), Dataset::State::Insert);
    EXPECT_EQ(q.recordCount(), 0); // not yet a record
    EXPECT_EQ(q.rowCount(), 1);
    q.field("ID").setValue(1);
    q.field("TEXTO").setValue(QStringLiteral("Muro de carga   "));
    ASSERT_TRUE(q.post());
    EXPECT_EQ(q.field("TEXTO").asString(), QStringLiteral("Muro de carga"));
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(c->scalar(SqlStatement("SELECT LENGTH(TEXTO) FROM DSX_NOTA WHERE ID = 1")).toInt(), 13);
    EXPECT_EQ(c->scalar(SqlStatement("SELECT ESTADO FROM DSX_NOTA WHERE ID = 1")).toInt(), 7); // left to its default
    EXPECT_EQ(values::toMoney(c->scalar(SqlStatement("SELECT IMPORTE FROM DSX_NOTA WHERE ID = 1"))), Money::fromUnits(15));

    // Insert goes before the current row; cancel takes the new row away again.
    ASSERT_TRUE(q.insert());
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_EQ(q.rowCount(), 2);
    q.cancel();
    EXPECT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.field("ID").asInt(), 1);

    // A refused insert leaves the dataset in insert state, nothing written.
    ASSERT_TRUE(q.append());
    q.field("ID").setValue(1);
    try {
        q.post();
        FAIL();
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), ErrorKind::UniqueViolation);
    }
    EXPECT_EQ(q.state(), Dataset::State::Insert);
    q.field("ID").setValue(2);
    ASSERT_TRUE(q.post());
    EXPECT_EQ(c->scalar(SqlStatement("SELECT COUNT(*) FROM DSX_NOTA")).toInt(), 2);
}

TEST(DatasetEdit, DeleteTakesAndGivesBackTheLock)
{
    auto a = partidaDatabase(4);
    auto b = test::connect(a->settings());
    TableDataset t(*a, QStringLiteral("DSX_PARTIDA"));
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.setRecNo(2));
    ASSERT_TRUE(t.remove());
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.field("CODIGO").asString(), codigo(3)); // on the next row
    EXPECT_FALSE(stored(*b, "CODIGO", codigo(2)).isValid());
    EXPECT_FALSE(a->locks().holdsRow(QStringLiteral("DSX_PARTIDA"), LockService::rowKey({1, codigo(2)})));

    ASSERT_TRUE(b->locks().tryLockRow(QStringLiteral("DSX_PARTIDA"), LockService::rowKey({1, codigo(3)})));
    EXPECT_EQ(lockCode([&] { t.remove(); }), 5035);
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_TRUE(stored(*a, "CODIGO", codigo(3)).isValid());
    ASSERT_TRUE(t.last());
    ASSERT_TRUE(t.remove());
    EXPECT_EQ(t.field("CODIGO").asString(), codigo(3));
    EXPECT_EQ(t.recNo(), 2);
}

TEST(DatasetEvents, AbortStopsQuietlyOtherErrorsLeaveItConsistent)
{
    auto a = partidaDatabase(3);
    auto b = test::connect(a->settings());
    TableDataset t(*a, QStringLiteral("DSX_PARTIDA"));
    QStringList log;
    auto note = [&log](const char *what) { return [&log, what](Dataset &) { log << QString::fromLatin1(what); }; };
    t.beforeOpen = note("beforeOpen");
    t.afterOpen = note("afterOpen");
    t.beforeScroll = note("beforeScroll");
    t.afterScroll = note("afterScroll");
    t.beforeEdit = note("beforeEdit");
    t.afterEdit = note("afterEdit");
    t.beforePost = note("beforePost");
    t.afterPost = note("afterPost");
    t.onFieldChange = [&log](Dataset &, Field f) { log << QStringLiteral("change ") + f.name(); };
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.next());
    ASSERT_TRUE(t.edit());
    t.field("resumen").setValue("x");
    ASSERT_TRUE(t.post());
    EXPECT_EQ(log, (QStringList{"beforeOpen", "afterOpen", "afterScroll", "beforeScroll", "afterScroll", "beforeEdit",
                                "afterEdit", "change RESUMEN", "beforePost", "afterPost"}));

    // Abort from before-post: still editing, nothing written; detached, the post goes through.
    auto abort = [](Dataset &) { throw Abort(); };
    const Dataset::Event savedPost = t.beforePost;
    t.beforePost = abort;
    ASSERT_TRUE(t.edit());
    t.field("RESUMEN").setValue("abortada");
    EXPECT_FALSE(t.post());
    EXPECT_EQ(t.state(), Dataset::State::Edit);
    EXPECT_EQ(t.field("RESUMEN").asString(), QStringLiteral("abortada"));
    EXPECT_EQ(stored(*b, "RESUMEN", codigo(2)).toString(), QStringLiteral("x"));
    EXPECT_FALSE(t.next()); // moving posts first: refused too
    EXPECT_EQ(t.recNo(), 2);
    t.beforePost = nullptr;
    ASSERT_TRUE(t.post());
    EXPECT_EQ(stored(*b, "RESUMEN", codigo(2)).toString(), QStringLiteral("abortada"));
    t.beforePost = savedPost;

    // Abort from the other before-events: the dataset stays as it was, no lock taken.
    struct Case {
        const char *name;
        Dataset::Event Dataset::*event;
        std::function<bool()> run;
    };
    const Case cases[] = {
        {"edit", &Dataset::beforeEdit, [&] { return t.edit(); }},
        {"insert", &Dataset::beforeInsert, [&] { return t.insert(); }},
        {"delete", &Dataset::beforeDelete, [&] { return t.remove(); }},
        {"scroll", &Dataset::beforeScroll, [&] { return t.next(); }},
        {"close", &Dataset::beforeClose, [&] { return t.close(); }},
    };
    for (const Case &k : cases) {
        const Dataset::Event saved = t.*k.event;
        t.*k.event = abort;
        EXPECT_FALSE(k.run()) << k.name;
        t.*k.event = saved;
        EXPECT_EQ(t.state(), Dataset::State::Browse) << k.name;
        EXPECT_EQ(t.recNo(), 2) << k.name;
        EXPECT_EQ(t.recordCount(), 3) << k.name;
        EXPECT_TRUE(b->locks().tryLockRow(QStringLiteral("DSX_PARTIDA"), LockService::rowKey({1, codigo(2)}))) << k.name;
        b->locks().releaseAll();
    }

    // Any other error propagates; the dataset is left consistent.
    t.beforePost = [](Dataset &) { throw std::runtime_error("no"); };
    ASSERT_TRUE(t.edit());
    t.field("RESUMEN").setValue("y");
    EXPECT_THROW(t.post(), std::runtime_error);
    EXPECT_EQ(t.state(), Dataset::State::Edit);
    t.cancel();
    EXPECT_EQ(t.field("RESUMEN").asString(), QStringLiteral("abortada"));
    t.beforePost = nullptr;
    t.onNewRecord = [](Dataset &) { throw std::runtime_error("no defaults"); };
    EXPECT_THROW(t.append(), std::runtime_error);
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_EQ(t.rowCount(), 3);

    // A validation refuses a value: by throwing, or quietly with Abort.
    t.onValidate = [](Dataset &, Field f, const QVariant &v) {
        if (f.name() == QLatin1String("CANTIDAD") && v.toDouble() < 0)
            throw DbError(ErrorKind::Other, QStringLiteral("negative"));
        if (f.name() == QLatin1String("RESUMEN") && v.toString().isEmpty())
            throw Abort();
    };
    ASSERT_TRUE(t.edit());
    EXPECT_THROW(t.field("CANTIDAD").setValue(-1), DbError);
    EXPECT_FALSE(t.field("RESUMEN").setValue(QString()));
    EXPECT_TRUE(t.field("CANTIDAD").setValue(4));
    EXPECT_EQ(t.field("CANTIDAD").asDouble(), 4.0);
    EXPECT_EQ(t.field("RESUMEN").asString(), QStringLiteral("abortada"));
    EXPECT_FALSE(t.field("RESUMEN").isChanged());
    t.cancel();
}

TEST(MemDataset, KeepsItsIndexOrderThroughEdits)
{
    MemDataset m;
    m.addField("CODIGO", FieldType::String, 10);
    m.addField("ORDEN", FieldType::Integer);
    m.addField("IMPORTE", FieldType::Money);
    m.setIndexFields("ORDEN;CODIGO");
    ASSERT_TRUE(m.open());
    EXPECT_TRUE(m.canModify());
    const std::pair<const char *, int> rows[] = {{"C", 3}, {"A", 1}, {"B", 3}, {"D", 2}};
    for (const auto &[cod, orden] : rows) {
        ASSERT_TRUE(m.insert());
        m.field("CODIGO").setValue(cod);
        m.field("ORDEN").setValue(orden);
        m.field("IMPORTE").setValue(0.1 * orden); // a double becomes an exact amount
        ASSERT_TRUE(m.post());
        EXPECT_EQ(m.field("CODIGO").asString(), QString::fromLatin1(cod)); // the posted row stays current
    }
    auto codes = [&m] {
        QString s;
        for (bool ok = m.first(); ok; ok = m.next())
            s += m.field("CODIGO").asString();
        return s;
    };
    EXPECT_EQ(codes(), QStringLiteral("ADBC"));
    EXPECT_EQ(m.recordCount(), 4);
    ASSERT_TRUE(m.locate("codigo", {"a"}, {.caseInsensitive = true}));
    ASSERT_TRUE(m.edit());
    m.field("ORDEN").setValue(9);
    ASSERT_TRUE(m.post());
    EXPECT_EQ(m.recNo(), 4);
    EXPECT_EQ(codes(), QStringLiteral("DBCA"));
    ASSERT_TRUE(m.setFilter(Criteria::equals("ORDEN", 3)));
    EXPECT_EQ(codes(), QStringLiteral("BC"));
    EXPECT_EQ(m.field("IMPORTE").asMoney(), Money::fromUnits(3000));
    ASSERT_TRUE(m.remove());
    ASSERT_TRUE(m.clearFilter());
    EXPECT_EQ(codes(), QStringLiteral("DBA"));
    m.setIndexFields(QString());
    ASSERT_TRUE(m.refresh());
    EXPECT_EQ(m.recordCount(), 3);
    ASSERT_TRUE(m.close());
    ASSERT_TRUE(m.open());
    EXPECT_TRUE(m.isEmpty());
}

// SQLite: a result read halfway keeps an old snapshot, which would make this
// connection's writes fail once another connection has committed.
TEST(DatasetEdit, WritesAfterOthersCommitWhileAResultIsHalfRead)
{
    auto a = partidaDatabase(3000);
    auto b = test::connect(a->settings());
    QueryDataset big(*a, SqlStatement("SELECT * FROM DSX_PARTIDA ORDER BY CODIGO"));
    ASSERT_TRUE(big.open());
    ASSERT_TRUE(big.canFetchMore());
    TableDataset t(*a, QStringLiteral("DSX_PARTIDA"));
    t.setIndexFields(QStringLiteral("CODIGO"));
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.canFetchMore());

    b->execute(SqlStatement("UPDATE DSX_PARTIDA SET RESUMEN = 'de b' WHERE CODIGO = 'P02999'"));
    ASSERT_TRUE(t.edit());
    t.field("CANTIDAD").setValue(1.5);
    ASSERT_TRUE(t.post());
    EXPECT_EQ(b->scalar(SqlStatement("SELECT CANTIDAD FROM DSX_PARTIDA WHERE CODIGO = 'P00001'")).toDouble(), 1.5);
    // The half-read result still reads on to its end.
    EXPECT_EQ(big.recordCount(), 3000);
    ASSERT_TRUE(big.last());
    EXPECT_EQ(big.field("CODIGO").asString(), codigo(3000));
    EXPECT_EQ(big.recNo(), 3000);

    // A dataset opened now sees what the other connection wrote.
    ASSERT_TRUE(big.first());
    ASSERT_TRUE(big.refresh());
    ASSERT_TRUE(big.canFetchMore());
    b->execute(SqlStatement("UPDATE DSX_PARTIDA SET RESUMEN = 'otra vez' WHERE CODIGO = 'P02999'"));
    QueryDataset fresh(*a, SqlStatement("SELECT RESUMEN FROM DSX_PARTIDA WHERE CODIGO = 'P02999'"));
    ASSERT_TRUE(fresh.open());
    EXPECT_EQ(fresh.field("RESUMEN").asString(), QStringLiteral("otra vez"));
}

namespace {

TEST(MemDataset, OpensOnAListOfRowsWithShortRowsNullAtTheEnd)
{
    MemDataset m;
    m.addField("CODIGO", FieldType::String, 10);
    m.addField("ORDEN", FieldType::Integer);
    m.addCalculatedField("DOBLE", FieldType::Integer);
    m.onCalcFields = [](Dataset &d) { d.field("DOBLE").setValue(d.field("ORDEN").asInt() * 2); };
    // Longer rows leave their extra values out; calculated fields are still worked out.
    ASSERT_TRUE(m.openRows({{QStringLiteral("A"), 1}, {QStringLiteral("B")}, {QStringLiteral("C"), 3, 99}}));
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.valueAt(0, 1), QVariant(1));
    EXPECT_TRUE(m.valueAt(1, 1).isNull());
    EXPECT_EQ(m.valueAt(2, 2), QVariant(6));
    ASSERT_TRUE(m.close());
    ASSERT_TRUE(m.openRows({}));
    EXPECT_EQ(m.rowCount(), 0);
}

TEST(MemDataset, OpensWithTheRowsOfItsSourceOnceAndThenEmpty)
{
    MemDataset m;
    m.addField("CODIGO", FieldType::String, 10);
    m.addField("ORDEN", FieldType::Integer);
    m.addField("MARCA", FieldType::Boolean);
    m.addCalculatedField("DOBLE", FieldType::Integer);
    m.onCalcFields = [](Dataset &d) { d.field("DOBLE").setValue(d.field("ORDEN").asInt() * 2); };
    int leidas = 0;
    m.setOpeningRows([&leidas](QVariant *fila) {
        if (leidas == 3)
            return false;
        ++leidas;
        fila[0] = QStringLiteral("C%1  ").arg(leidas); // kept as the fields keep it
        fila[1] = qlonglong(leidas * 10);
        if (leidas != 2)
            fila[2] = leidas; // the second row leaves its flag empty
        return true;
    });
    ASSERT_TRUE(m.open());
    EXPECT_EQ(leidas, 3) << "read at once";
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_FALSE(m.canFetchMore());
    EXPECT_EQ(m.valueAt(0, 0), QVariant(QStringLiteral("C1")));
    EXPECT_EQ(m.valueAt(2, 1), QVariant(30));
    EXPECT_EQ(m.valueAt(0, 2), QVariant(true));
    EXPECT_TRUE(m.valueAt(1, 2).isNull());
    EXPECT_EQ(m.valueAt(1, 3), QVariant(40));
    // The rows are the dataset's own from then on.
    ASSERT_TRUE(m.last());
    ASSERT_TRUE(m.append());
    m.field("ORDEN").setValue(5);
    ASSERT_TRUE(m.post());
    EXPECT_EQ(m.rowCount(), 4);
    // The next opening has no source of its own.
    ASSERT_TRUE(m.close());
    ASSERT_TRUE(m.open());
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(leidas, 3);
}

} // namespace

// The fields the rules before a post set reach the views once, with the row as it ends: written,
// refused by the rules, or left in edit by their failure or the write's.
TEST(DatasetEvents, RulesBeforePostTellTheViewsOfTheRowOnce)
{
    struct Watcher : DatasetObserver {
        std::vector<QString> shown; // RESUMEN as each notice found it
        void rowChanged(Dataset &d, int) override { shown.push_back(d.field("RESUMEN").asString()); }
    };
    auto a = partidaDatabase(3);
    auto b = test::connect(a->settings());
    TableDataset t(*a, QStringLiteral("DSX_PARTIDA"));
    ASSERT_TRUE(t.open());
    Watcher w;
    t.addObserver(&w);
    struct Case {
        const char *name;
        std::function<void()> after; // what the rules do once they have set the fields
        bool posted;
    };
    const Case cases[] = {
        {"written", [] {}, true},
        {"refused", [] { throw Abort(); }, false},
        {"failed", [] { throw std::runtime_error("no"); }, false},
        {"write fails", [&] { t.field("CODIGO").setValue(codigo(1)); }, false}, // the key of another row
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(t.locate("CODIGO", {codigo(2)}));
        ASSERT_TRUE(t.edit());
        w.shown.clear();
        t.beforePost = [&](Dataset &d) {
            d.field("RESUMEN").setValue(QStringLiteral("uno"));
            d.field("CANTIDAD").setValue(7);
            d.field("RESUMEN").setValue(QString::fromLatin1(k.name));
            k.after();
        };
        bool posted = false;
        try {
            posted = t.post();
        } catch (const std::exception &) {
        }
        t.beforePost = nullptr;
        EXPECT_EQ(posted, k.posted);
        EXPECT_EQ(w.shown, std::vector<QString>{QString::fromLatin1(k.name)});
        EXPECT_EQ(stored(*b, "RESUMEN", codigo(2)).toString() == QLatin1String(k.name), k.posted);
        t.cancel();
        // Outside a post each field set is told again.
        ASSERT_TRUE(t.edit());
        w.shown.clear();
        t.field("CANTIDAD").setValue(8);
        t.field("CANTIDAD").setValue(9);
        EXPECT_EQ(w.shown.size(), 2u);
        t.cancel();
    }
}
