#include "platform/report/columns.h"
#include "platform/report/report.h"

#include <gtest/gtest.h>

using namespace kuvo::report;

namespace {
QList<Element *> columnsOf(Band &band, std::initializer_list<double> widths)
{
    QList<Element *> out;
    for (double w : widths) {
        Element &e = band.addLabel(QStringLiteral("x"), 0, 0, w, 14);
        out << &e;
    }
    return out;
}
} // namespace

TEST(ReportColumns, DistributeSharesTheRangeByWidthRoundingHalvesToEven)
{
    const struct {
        std::initializer_list<double> widths;
        std::initializer_list<bool> enabled;
        double left, width;
        std::initializer_list<double> lefts, result;
    } cases[] = {
        // 10, 10, 20 over 260 from 400.
        {{10, 10, 20}, {true, true, true}, 400, 260, {400, 465, 530}, {65, 65, 130}},
        // Doubling every width changes nothing.
        {{20, 20, 40}, {true, true, true}, 400, 260, {400, 465, 530}, {65, 65, 130}},
        // Halves to even: 2.5 → 2, 1.5 → 2 and 4.5 → 4.
        {{1, 1}, {true, true}, 0, 5, {0, 2}, {2, 2}},
        {{1, 3}, {true, true}, 0, 6, {0, 2}, {2, 4}},
        // A switched-off column keeps its place and size and takes no room; it still counts in S.
        {{10, 10, 20}, {true, false, true}, 100, 80, {100, 0, 120}, {20, 10, 40}},
        // Width 0 or equal to the sum: nothing moves.
        {{10, 20}, {true, true}, 50, 0, {0, 0}, {10, 20}},
        {{10, 20}, {true, true}, 50, 30, {0, 0}, {10, 20}},
        {{0, 0}, {true, true}, 50, 100, {0, 0}, {0, 0}},
    };
    for (const auto &c : cases) {
        Report r;
        QList<Element *> cols = columnsOf(r.detail(), c.widths);
        auto en = c.enabled.begin();
        for (Element *e : cols)
            e->enabled = *en++;
        distributeColumns(cols, c.left, c.width);
        auto l = c.lefts.begin();
        auto w = c.result.begin();
        for (Element *e : cols) {
            EXPECT_EQ(e->left, *l++) << c.width;
            EXPECT_EQ(e->width, *w++) << c.width;
        }
    }
}

TEST(ReportColumns, SummingOnlyTheEnabledOnesFillsTheRangeWithThem)
{
    const struct {
        std::initializer_list<bool> enabled;
        std::initializer_list<double> lefts, result;
    } cases[] = {
        // 10 and 20 of 40 share 80 from 100: 27 (26.67) and 53 (53.33); the middle one stays.
        {{true, false, true}, {100, 0, 127}, {27, 10, 53}},
        {{true, true, true}, {100, 120, 140}, {20, 20, 40}},
        // Alone, the enabled one takes the whole range.
        {{false, true, false}, {0, 100, 0}, {10, 80, 20}},
    };
    for (const auto &c : cases) {
        Report r;
        QList<Element *> cols = columnsOf(r.detail(), {10, 10, 20});
        auto en = c.enabled.begin();
        for (Element *e : cols)
            e->enabled = *en++;
        distributeColumns(cols, 100, 80, ColumnSum::EnabledOnly);
        auto l = c.lefts.begin();
        auto w = c.result.begin();
        for (Element *e : cols) {
            EXPECT_EQ(e->left, *l++);
            EXPECT_EQ(e->width, *w++);
        }
    }
    // Everything off: nothing moves.
    Report r;
    QList<Element *> cols = columnsOf(r.detail(), {10, 30});
    for (Element *e : cols)
        e->enabled = false;
    distributeColumns(cols, 100, 80, ColumnSum::EnabledOnly);
    EXPECT_EQ(cols[1]->left, 0);
    EXPECT_EQ(cols[1]->width, 30);
}

TEST(ReportColumns, ByNameAcrossBandsAndAligned)
{
    Report r;
    Band &captions = r.columnHeader();
    Band &totals = r.summary();
    QList<Element *> heads = columnsOf(captions, {10, 10, 20});
    QList<Element *> sums = columnsOf(totals, {1, 1});
    // Run-time elements are named after their band and its running count.
    EXPECT_EQ(heads[0]->name(), QStringLiteral("ColumnHeader_1"));
    EXPECT_EQ(heads[2]->name(), QStringLiteral("ColumnHeader_3"));
    EXPECT_EQ(captions.runningCount(), 3);
    EXPECT_EQ(r.findElement(QStringLiteral("summary_2")), sums[1]);

    distributeColumns(r, {"ColumnHeader_1", "ColumnHeader_2", "ColumnHeader_3", "Nadie"}, 17, 260);
    EXPECT_EQ(heads[1]->left, 82);
    EXPECT_EQ(heads[2]->width, 130);

    heads[0]->enabled = false;
    alignColumns(r, {"ColumnHeader_1", "ColumnHeader_2", "ColumnHeader_3"}, {"Summary_1", "Summary_2"});
    EXPECT_EQ(sums[0]->left, 0) << "a switched-off reference moves nothing";
    EXPECT_EQ(sums[1]->left, 82);
    EXPECT_EQ(sums[1]->width, 65);
}
