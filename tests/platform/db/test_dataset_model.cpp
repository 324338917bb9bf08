// The item model over a dataset, and a view's cursor linked to the dataset's.
#include "platform/db/datasetmodel.h"
#include "platform/db/locks.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

#include "test_dataset_support.h"

#include <QTableView>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::db;
using namespace kuvo::dstest;

namespace {

// Checks that the item model shows a dataset's rows and that a view's cursor and the dataset's
// move together. Each test opens a dataset, puts a DatasetModel over it, moves or edits through
// one side and looks at the other. Signals counts what the model announces, so a test can tell a
// batch from a reset and silence from per-row news. Its lambdas hold the object's address, so a
// counter must stay where it was built and the model must not emit once it is gone.
struct Signals {
    int resets = 0;
    int inserted = 0;
    int removed = 0;
    int changed = 0;
    explicit Signals(QAbstractItemModel &m)
    {
        QObject::connect(&m, &QAbstractItemModel::modelReset, [this] { ++resets; });
        // Both ends are inclusive, hence the + 1: one signal for rows 10 to 14 adds 5. The counter
        // holds rows, not signals.
        QObject::connect(&m, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex &, int first, int last) { removed += last - first + 1; });
        // Counts signals, not cells, so the tests can ask for at least one but not for an exact
        // number.
        QObject::connect(&m, &QAbstractItemModel::dataChanged, [this] { ++changed; });
    }
};

} // namespace

TEST(DatasetModel, RowsColumnsAndLazyFetch)
{
    // Must exceed what open() reads plus one batch, or the checks on fetching below have nothing
    // left to fetch.
    constexpr int rows = 1000;
    auto c = partidaDatabase(rows);
    QueryDataset q(*c, SqlStatement("SELECT CODIGO, RESUMEN, PRECIO, FECHA, IDPRESUP FROM DSX_PARTIDA ORDER BY CODIGO"));
    // A hidden field stays in the dataset but gets no column: five fields are selected, the model
    // shows four, and columnOf answers -1 for this one.
    q.setFieldVisible("IDPRESUP", false);
    q.setDisplayLabel("RESUMEN", "Resumen");
    DatasetModel model(&q);
    Signals sig(model);
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(q.open());
    // Opening is told as a reset and not as inserted rows, so the batch counted further down
    // starts from zero.
    EXPECT_EQ(sig.resets, 1);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("CODIGO"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Resumen"));
    EXPECT_EQ(model.columnOf("idpresup"), -1);
    EXPECT_EQ(model.columnOf("fecha"), 3);

    // After open the model has just the rows the dataset has read so far, not the thousand the
    // query would give.
    const int first = model.rowCount();
    EXPECT_EQ(first, q.rowCount());
    ASSERT_LT(first, rows);
    EXPECT_TRUE(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), first + DatasetModel::FetchBatch);
    EXPECT_EQ(sig.inserted, DatasetModel::FetchBatch);
    EXPECT_EQ(q.recNo(), 1); // fetching for the view does not move the cursor
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), rows);

    EXPECT_EQ(model.data(model.index(9, 0)).toString(), codigo(10));
    // Index 9 is the tenth row, whose price is 100125 units of a ten-thousandth, that is 10.0125.
    // EditRole gives the typed Money, the default role its text.
    EXPECT_EQ(model.data(model.index(9, 2), Qt::EditRole).value<Money>(), Money::fromUnits(100125));
    EXPECT_EQ(model.data(model.index(9, 2)).toString(), QStringLiteral("10.0125"));
    EXPECT_EQ(model.data(model.index(9, 3), Qt::EditRole), QVariant(QDate(2024, 1, 11)));
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable)); // read-only query

    // The cursor reading on tells the view of the rows it reads.
    ASSERT_TRUE(q.close());
    ASSERT_TRUE(q.open());
    // The earlier fetches already raised the counter, so the difference from here is what counts.
    const int before = sig.inserted;
    // From row 1 these moves end on row first + 4, beyond what open() read, so the dataset must
    // read on by itself.
    for (int i = 0; i < first + 3; ++i)
        ASSERT_TRUE(q.next());
    EXPECT_EQ(model.rowCount(), q.rowCount());
    EXPECT_EQ(sig.inserted - before, q.rowCount() - first);

    // With controls disabled: nothing per row, one reset at the end.
    const Signals quiet(model);
    // The new counter starts at zero, so the single reset it sees can come from nowhere but
    // enableControls. The 300 moves carry on from the current row and make the dataset read
    // further.
    q.disableControls();
    for (int i = 0; i < 300; ++i)
        q.next();
    q.enableControls();
    EXPECT_EQ(quiet.inserted, 0);
    EXPECT_EQ(quiet.resets, 1);
    EXPECT_EQ(model.rowCount(), q.rowCount());
}

// The second connection, b, sees what has reached the database, which tells an edit still pending
// in the dataset from a posted one.
TEST(DatasetModel, SetDataEditsThroughTheDataset)
{
    auto a = partidaDatabase(10);
    auto b = test::connect(a->settings());
    TableDataset t(*a, QStringLiteral("DSX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DatasetModel model(&t);
    Signals sig(model);
    const int resumen = model.columnOf("RESUMEN");
    EXPECT_TRUE(model.flags(model.index(0, resumen)).testFlag(Qt::ItemIsEditable));

    ASSERT_TRUE(model.setData(model.index(2, resumen), QStringLiteral("Solera")));
    // setData first takes the dataset to the row of the index, then edits there: model row 2 is
    // record 3.
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_EQ(t.state(), Dataset::State::Edit);
    EXPECT_EQ(model.data(model.index(2, resumen)).toString(), QStringLiteral("Solera"));
    EXPECT_GE(sig.changed, 1);
    // The model already shows the new text while the database keeps the old one, because nothing
    // has been posted.
    EXPECT_EQ(b->scalar(SqlStatement("SELECT RESUMEN FROM DSX_PARTIDA WHERE CODIGO = 'P00003'")).toString(),
              QStringLiteral("Partida 3"));

    // Another row: the edit is posted first.
    ASSERT_TRUE(model.setData(model.index(5, model.columnOf("CANTIDAD")), 12.5));
    EXPECT_EQ(b->scalar(SqlStatement("SELECT RESUMEN FROM DSX_PARTIDA WHERE CODIGO = 'P00003'")).toString(),
              QStringLiteral("Solera"));
    EXPECT_EQ(t.recNo(), 6);
    ASSERT_TRUE(model.submit());
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_EQ(b->scalar(SqlStatement("SELECT CANTIDAD FROM DSX_PARTIDA WHERE CODIGO = 'P00006'")).toDouble(), 12.5);

    // A row held elsewhere: refused, the error kept, the dataset still browsing.
    ASSERT_TRUE(b->locks().tryLockRow(QStringLiteral("DSX_PARTIDA"), LockService::rowKey({1, codigo(8)})));
    // Kept as an exception_ptr so that the error can be thrown again below and examined by its own
    // type.
    std::exception_ptr seen;
    model.onError = [&seen](const std::exception_ptr &e) { seen = e; };
    // Model row 7 is P00008, the row b has locked. The edit cannot begin, so setData answers false
    // instead of throwing.
    EXPECT_FALSE(model.setData(model.index(7, resumen), QStringLiteral("no")));
    ASSERT_TRUE(seen);
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_FALSE(model.lastError().isEmpty());
    try {
        std::rethrow_exception(seen);
    } catch (const DbError &e) {
        EXPECT_EQ(e.nativeCode(), 5035);
    }

    // revert cancels; inserts and deletes show as rows.
    ASSERT_TRUE(model.setData(model.index(0, resumen), QStringLiteral("tmp")));
    // The pending text is dropped and the row reads as it is stored.
    model.revert();
    EXPECT_EQ(model.data(model.index(0, resumen)).toString(), QStringLiteral("Partida 1"));
    ASSERT_TRUE(t.append());
    // A row being appended counts in the model before it is posted, and cancel takes it away
    // again.
    EXPECT_EQ(model.rowCount(), 11);
    t.cancel();
    EXPECT_EQ(model.rowCount(), 10);
    ASSERT_TRUE(t.first());
    ASSERT_TRUE(t.remove());
    EXPECT_EQ(model.rowCount(), 9);
    // Two rows went: the cancelled append and the deleted first row.
    EXPECT_EQ(sig.removed, 2);
}

TEST(DatasetModel, ViewCursorAndDatasetCursorAreOne)
{
    auto c = partidaDatabase(600);
    TableDataset t(*c, QStringLiteral("DSX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DatasetModel model(&t);
    QTableView view;
    DatasetCursorLink *link = DatasetCursorLink::bind(&view, &model);
    // Binding puts the view on the dataset's current row at once, with no move needed.
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(view.currentIndex().row(), 0);

    ASSERT_TRUE(t.next());
    ASSERT_TRUE(t.next());
    EXPECT_EQ(view.currentIndex().row(), 2);
    // The other direction: choosing view row 5 moves the dataset to record 6.
    view.setCurrentIndex(model.index(5, 1));
    EXPECT_EQ(t.recNo(), 6);
    ASSERT_TRUE(t.last()); // beyond what the view had: it gets the rows and follows
    EXPECT_EQ(view.currentIndex().row(), 599);
    EXPECT_EQ(model.rowCount(), 600);
    ASSERT_TRUE(t.locate("CODIGO", {codigo(42)}));
    EXPECT_EQ(view.currentIndex().row(), 41);

    // A move the dataset refuses puts the view back.
    ASSERT_TRUE(t.edit());
    t.field("RESUMEN").setValue("x");
    // Leaving an edited row posts it first, so an Abort thrown here stops the move itself. The
    // view has already gone to row 10 and must be brought back to 41.
    t.beforePost = [](Dataset &) { throw Abort(); };
    view.setCurrentIndex(model.index(10, 1));
    EXPECT_EQ(t.recNo(), 42);
    EXPECT_EQ(view.currentIndex().row(), 41);
    t.beforePost = nullptr;
    // The same move with the event removed: the edit is posted, which leaves the dataset browsing
    // on record 11.
    view.setCurrentIndex(model.index(10, 1));
    EXPECT_EQ(t.recNo(), 11);
    EXPECT_EQ(t.state(), Dataset::State::Browse);

    // After a reset (a refresh) the view is on the dataset's row again.
    ASSERT_TRUE(t.refresh());
    EXPECT_EQ(view.currentIndex().row(), 10);
    t.disableControls();
    ASSERT_TRUE(t.first());
    // The dataset is on its first row, but the view is not told until enableControls.
    EXPECT_EQ(view.currentIndex().row(), 10);
    t.enableControls();
    EXPECT_EQ(view.currentIndex().row(), 0);
}
