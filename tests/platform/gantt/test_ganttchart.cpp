#include "ganttfixture.h"

#include "platform/db/dberror.h"
#include "platform/gantt/drawsink.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace gantttest;

namespace {

struct ChartRig {
    gantt::TaskModel model;
    gantt::GanttChart chart;
    ChartRig()
    {
        fillModel(model);
        chart.setModel(&model);
        gantt::GanttChart::RowProvider rows;
        rows.rowAt = [this](int y) { return y / 20 < model.rowCount() ? y / 20 : -1; };
        rows.rowTop = [](int row) { return row * 20; };
        rows.rowHeight = [](int) { return 20; };
        chart.setRowProvider(rows);
        chart.setSetup(chartSetup());
        chart.resize(1200, 200);
    }
    // A point inside the task's bar, at `fraction` of its width.
    QPoint inBar(qint64 key, double fraction = 0.5)
    {
        const QRectF r = chart.barRect(key, "Task bar");
        return QPoint(static_cast<int>(r.left() + r.width() * fraction), static_cast<int>(r.center().y()));
    }
    double start(qint64 key) { return *gantt::dayNumberOf(model.dataset()->valueAt(model.rowOf(key), 3)); }
    double stop(qint64 key) { return *gantt::dayNumberOf(model.dataset()->valueAt(model.rowOf(key), 4)); }
};

} // namespace

TEST(GanttChart, DraggingABarMovesOrStretchesItThroughTheDataset)
{
    ChartRig rig;
    const double b = day(2027, 3, 1);
    int posts = 0;
    rig.model.dataset()->beforePost = [&](db::Dataset &) { ++posts; };
    struct Case {
        double fraction;
        int dx;
        double start, stop;
    } cases[] = {
        {0.5, 40, 12, 14},  // moved two days
        {0.5, -40, 10, 12}, // and back
        {0.99, 60, 10, 15}, // the end stretched three days
        {0.01, 20, 11, 15}, // the start one day later
    };
    for (const Case &c : cases) {
        const QPoint from = rig.inBar(3, c.fraction);
        ASSERT_TRUE(rig.chart.dragBar(from, from + QPoint(c.dx, 0))) << c.dx;
        EXPECT_DOUBLE_EQ(rig.start(3), b + c.start);
        EXPECT_DOUBLE_EQ(rig.stop(3), b + c.stop);
    }
    EXPECT_EQ(posts, 4);
}

TEST(GanttChart, TheVetoRefusesADragAtItsStartOrAtTheDrop)
{
    ChartRig rig;
    const double b = day(2027, 3, 1);
    QSignalSpy refused(&rig.chart, &gantt::GanttChart::dragRefused);
    bool allowStart = false, allowDrop = true;
    rig.chart.dragVeto = [&](const gantt::DragChange &c, bool dropping) {
        EXPECT_EQ(c.key, 3);
        return dropping ? allowDrop : allowStart;
    };
    const QPoint from = rig.inBar(3);
    EXPECT_FALSE(rig.chart.dragBar(from, from + QPoint(40, 0)));
    allowStart = true;
    allowDrop = false;
    EXPECT_FALSE(rig.chart.dragBar(from, from + QPoint(40, 0)));
    EXPECT_EQ(refused.count(), 2);
    EXPECT_DOUBLE_EQ(rig.start(3), b + 10);

    // The dataset's own refusal leaves the row as it was.
    allowDrop = true;
    rig.model.dataset()->beforePost = [](db::Dataset &) { throw db::Abort(); };
    EXPECT_FALSE(rig.chart.dragBar(from, from + QPoint(40, 0)));
    EXPECT_DOUBLE_EQ(rig.start(3), b + 10);
    EXPECT_EQ(rig.model.dataset()->state(), db::Dataset::State::Browse);

    // Read only, summary bars and empty space do not drag.
    rig.model.dataset()->beforePost = nullptr;
    rig.chart.setReadOnly(true);
    EXPECT_FALSE(rig.chart.dragBar(from, from + QPoint(40, 0)));
    rig.chart.setReadOnly(false);
    const QRectF summary = rig.chart.barRect(2, "Summary bar");
    ASSERT_FALSE(summary.isEmpty());
    EXPECT_FALSE(rig.chart.dragBar(summary.center().toPoint(), summary.center().toPoint() + QPoint(40, 0)));
    EXPECT_FALSE(rig.chart.dragBar(QPoint(1100, 5), QPoint(1140, 5)));
    EXPECT_TRUE(rig.chart.dragBar(from, from + QPoint(40, 0)));
}

TEST(GanttChart, BarsOfEachKindHooksPredecessorLinesAndTheNowLine)
{
    gantt::TaskModel model;
    fillModel(model);
    gantt::ChartSetup setup = chartSetup();
    setup.predecessors = [](qint64 key) { return key == 4 ? QList<qint64>{3} : QList<qint64>{}; };
    setup.colorBar = [](const gantt::BarContext &c, QColor &color) {
        if (c.kind->role == gantt::BarRole::Summary && c.hasParent)
            color = Qt::darkGreen;
    };
    setup.drawBar = [](gantt::DrawSink &, const gantt::BarContext &c, const QRectF &) { return c.key == 6; };
    gantt::ChartGeometry g;
    g.leftDay = setup.firstDay;
    g.pixelsPerDay = setup.scale.pixelsPerDay();
    g.rowTop = [](int row) { return row * 20.0; };
    g.rowHeight = [](int) { return 20.0; };
    g.width = 1200;
    g.height = 120;
    report::Page page;
    gantt::PageSink sink(page, QRectF(0, 0, 1200, 120), {});
    gantt::paintChart(sink, model, setup, g, 0, model.rowCount() - 1);

    QList<QColor> fills;
    bool arrowAtB = false, nowLine = false, rowLine = false;
    for (const report::PageItem &i : page.items) {
        if (i.kind == report::PageItem::Kind::Rect)
            fills << i.background;
        if (i.kind != report::PageItem::Kind::Line)
            continue;
        // Task b (row 3) starts on day 12: x 240, the middle of its row at y 70.
        if (i.penColor == setup.predecessorColor && qAbs(i.rect.right() - 239) < 0.01 && qAbs(i.rect.bottom() - 70) < 0.01)
            arrowAtB = true;
        if (i.penColor == setup.nowColor && qAbs(i.rect.left() - 300) < 0.01)
            nowLine = true;
        if (i.rect.top() == 19 && i.rect.bottom() == 19)
            rowLine = true;
    }
    // Chapters blue, the unit below one green, tasks a and b red, b's actual bar green, and
    // task c drawn by the hook.
    EXPECT_EQ(fills.count(QColor(Qt::blue)), 2);
    EXPECT_EQ(fills.count(QColor(Qt::darkGreen)), 1);
    EXPECT_EQ(fills.count(QColor(Qt::red)), 2);
    EXPECT_EQ(fills.count(QColor(Qt::green)), 1);
    EXPECT_TRUE(arrowAtB);
    EXPECT_TRUE(nowLine);
    EXPECT_TRUE(rowLine);
}

TEST(GanttChart, ScrollsToTheCurrentTaskAtTheNextIdleMoment)
{
    ChartRig rig;
    rig.chart.resize(200, 200);
    rig.chart.scrollToTask(6);
    EXPECT_EQ(rig.chart.offset(), 0.0);
    QCoreApplication::processEvents();
    // Task c starts on day 20: 400 pixels in, shown 20 pixels from the left edge.
    EXPECT_DOUBLE_EQ(rig.chart.offset(), 380.0);
    EXPECT_NEAR(rig.chart.xOfDay(day(2027, 3, 21)), 20.0, 1e-9);
}
