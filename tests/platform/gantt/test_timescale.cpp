#include "platform/gantt/timebar.h"
#include "platform/gantt/timescale.h"

#include <gtest/gtest.h>

using namespace kuvo::gantt;

TEST(GanttDays, DayNumbersCountFromTheEpochAndKeepTheTimeOfDay)
{
    EXPECT_EQ(dayNumber(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(dayNumber(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(dayNumber(QDate(2027, 1, 1)), 46388.0);
    EXPECT_EQ(dateTimeOfDay(46388.5), QDateTime(QDate(2027, 1, 1), QTime(12, 0)));
    EXPECT_DOUBLE_EQ(dayNumber(QDateTime(QDate(2027, 1, 1), QTime(18, 0))), 46388.75);
}

TEST(GanttDays, AMissingDateIsNoDateNeverTheEpoch)
{
    EXPECT_FALSE(dayNumberOf(QVariant()).has_value());
    EXPECT_FALSE(dayNumberOf(QVariant(QMetaType(QMetaType::QDateTime))).has_value());
    EXPECT_FALSE(dayNumberOf(QVariant(QString())).has_value());
    EXPECT_FALSE(dateTimeValue(std::nullopt).isValid());
    ASSERT_TRUE(dayNumberOf(QVariant(QStringLiteral("2027-01-01T06:00:00"))).has_value());
    EXPECT_DOUBLE_EQ(*dayNumberOf(QVariant(QStringLiteral("2027-01-01T06:00:00"))), 46388.25);
}

TEST(GanttScale, UnitsStartOnCalendarBoundaries)
{
    const double wed = dayNumber(QDate(2027, 3, 17)) + 0.4;
    EXPECT_EQ(unitStart(ScaleUnit::Week, wed), dayNumber(QDate(2027, 3, 15)));
    EXPECT_EQ(unitStart(ScaleUnit::Month, wed), dayNumber(QDate(2027, 3, 1)));
    EXPECT_EQ(unitStart(ScaleUnit::Year, wed), dayNumber(QDate(2027, 1, 1)));
    EXPECT_EQ(unitStart(ScaleUnit::Day, wed), dayNumber(QDate(2027, 3, 17)));
    EXPECT_EQ(nextUnitStart(ScaleUnit::Month, dayNumber(QDate(2027, 1, 1))), dayNumber(QDate(2027, 2, 1)));
    EXPECT_EQ(nextUnitStart(ScaleUnit::Month, dayNumber(QDate(2027, 12, 1))), dayNumber(QDate(2028, 1, 1)));
    EXPECT_NEAR(nextUnitStart(ScaleUnit::Hour, dayNumber(QDate(2027, 1, 1)) + 23.0 / 24.0), dayNumber(QDate(2027, 1, 2)), 1e-9);
}

TEST(GanttScale, FormatsWriteTheScaleCaptions)
{
    const double d = dayNumber(QDateTime(QDate(2027, 3, 7), QTime(9, 30)));
    struct Case {
        const char *format;
        const char *text;
    } cases[] = {
        {"\"Año\" yyyy", "Año 2027"}, {"mm", "03"}, {"dd/mm", "07/03"}, {"dd", "07"},
        {"hh:mm", "09:30"},          {"yy", "27"}, {"d/m", "7/3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatDay(QString::fromUtf8(c.format), d), QString::fromUtf8(c.text)) << c.format;
    // Month names come from the interface language; the year is there whatever it is.
    EXPECT_TRUE(formatDay("mmm yyyy", d).endsWith(" 2027"));
    EXPECT_FALSE(formatDay("mmm yyyy", d).startsWith("03"));
}

TEST(GanttScale, TheMainScaleStaysCoarserThanTheSub)
{
    struct Case {
        ScaleUnit main, sub;
        bool mainChanged;
        ScaleUnit wantMain, wantSub;
        bool moved;
    } cases[] = {
        {ScaleUnit::Year, ScaleUnit::Month, true, ScaleUnit::Year, ScaleUnit::Month, false},
        {ScaleUnit::Month, ScaleUnit::Month, true, ScaleUnit::Month, ScaleUnit::Week, true},
        {ScaleUnit::Day, ScaleUnit::Week, true, ScaleUnit::Day, ScaleUnit::Hour, true},
        {ScaleUnit::Week, ScaleUnit::Month, false, ScaleUnit::Year, ScaleUnit::Month, true},
        {ScaleUnit::Day, ScaleUnit::Day, false, ScaleUnit::Week, ScaleUnit::Day, true},
        {ScaleUnit::Week, ScaleUnit::Hour, false, ScaleUnit::Week, ScaleUnit::Hour, false},
    };
    for (const Case &c : cases) {
        TimeScale s{c.main, c.sub, "x", "y", 30};
        EXPECT_EQ(keepOrdered(s, c.mainChanged, "\"Año\" yyyy"), c.moved);
        EXPECT_EQ(s.main, c.wantMain);
        EXPECT_EQ(s.sub, c.wantSub);
        EXPECT_LT(static_cast<int>(s.main), static_cast<int>(s.sub));
    }
    TimeScale s{ScaleUnit::Month, ScaleUnit::Month, "mmm yyyy", "mm", 30};
    keepOrdered(s, true, "Y");
    EXPECT_EQ(s.subFormat, "dd/mm");
}

TEST(GanttScale, BoxIndexesMapToUnits)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mainIndexOf(mainUnitAt(i)), i);
        EXPECT_EQ(subIndexOf(subUnitAt(i)), i);
    }
    EXPECT_EQ(mainUnitAt(0), ScaleUnit::Year);
    EXPECT_EQ(mainUnitAt(3), ScaleUnit::Day);
    EXPECT_EQ(subUnitAt(0), ScaleUnit::Month);
    EXPECT_EQ(subUnitAt(3), ScaleUnit::Hour);
}

TEST(GanttScale, PresetsAreTheThreeZoomSteps)
{
    const QList<ScalePreset> p = scalePresets("\"Año\" yyyy");
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].scale.main, ScaleUnit::Year);
    EXPECT_EQ(p[0].scale.subWidth, 54);
    EXPECT_EQ(p[0].scale.mainFormat, "\"Año\" yyyy");
    EXPECT_EQ(p[1].scale.sub, ScaleUnit::Week);
    EXPECT_EQ(p[1].scale.subWidth, 45);
    EXPECT_EQ(p[2].scale.sub, ScaleUnit::Day);
    EXPECT_EQ(p[2].scale.subWidth, 20);
}

TEST(GanttTimeBar, CaptionsFollowScaleAndScrollingAndTheWidthIsBounded)
{
    TimeBar bar;
    bar.resize(600, 40);
    bar.setScale({ScaleUnit::Month, ScaleUnit::Day, "mmm yyyy", "dd", 20});
    bar.setStartDay(dayNumber(QDate(2027, 3, 1)));
    EXPECT_EQ(bar.subCaptions().value(0), "01");
    EXPECT_EQ(bar.subCaptions().size(), 30);
    bar.setOffset(20 * 31);
    EXPECT_EQ(bar.subCaptions().value(0), "01");
    EXPECT_TRUE(bar.mainCaptions().value(0).endsWith("2027"));
    EXPECT_DOUBLE_EQ(bar.dayAtX(0), dayNumber(QDate(2027, 4, 1)));
    bar.setSubWidth(5);
    EXPECT_EQ(bar.scale().subWidth, kMinSubWidth);
    bar.setSubWidth(1000);
    EXPECT_EQ(bar.scale().subWidth, kMaxSubWidth);
    bar.setScale({ScaleUnit::Year, ScaleUnit::Month, "\"Año\" yyyy", "mm", 54});
    bar.setOffset(0);
    bar.setStartDay(dayNumber(QDate(2027, 1, 1)));
    EXPECT_EQ(bar.mainCaptions().value(0), "Año 2027");
    EXPECT_EQ(bar.subCaptions().mid(0, 3), QStringList({"01", "02", "03"}));
}
