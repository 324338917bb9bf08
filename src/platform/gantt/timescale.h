#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace kuvo::gantt {

// Dates of the chart are day numbers counted from 30/12/1899: whole days count days, the
// fraction is the time of day. They become date-times only to store, show and draw.
double dayNumber(const QDateTime &dateTime);
double dayNumber(const QDate &date);
QDateTime dateTimeOfDay(double day);
// Null, invalid or empty values are no date (never the epoch).
std::optional<double> dayNumberOf(const QVariant &value);
QVariant dateTimeValue(std::optional<double> day);

enum class ScaleUnit { Year, Month, Week, Day, Hour };

// The length of one unit in days, as the scale's width is reckoned.
double nominalDays(ScaleUnit unit);
// The start of the unit that holds `day` (weeks start on Monday), and the start of the next.
double unitStart(ScaleUnit unit, double day);
double nextUnitStart(ScaleUnit unit, double unitStartDay);

// A date written with the scale formats: yyyy, yy, mmmm, mmm, mm, m, dd, d, hh, h, nn (and mm
// right after hh, minutes); text between double quotes is written as it stands.
QString formatDay(const QString &format, double day);

// The main and the sub scale of a time bar; subWidth is the width of one sub unit in pixels.
struct TimeScale {
    ScaleUnit main = ScaleUnit::Month;
    ScaleUnit sub = ScaleUnit::Day;
    QString mainFormat = QStringLiteral("mmm yyyy");
    QString subFormat = QStringLiteral("dd");
    int subWidth = 30;

    double pixelsPerDay() const { return subWidth / nominalDays(sub); }
    bool operator==(const TimeScale &) const = default;
};

constexpr int kMinSubWidth = 10;
constexpr int kMaxSubWidth = 300;
constexpr int kDefaultSubWidth = 30;

// The formats a unit takes on each scale; years take `yearFormat`.
QString scaleFormat(ScaleUnit unit, bool mainScale, const QString &yearFormat);

// The indexes the scale boxes list: main years 0, months 1, weeks 2, days 3; sub months 0,
// weeks 1, days 2, hours 3. Out of range indexes give the nearest unit.
int mainIndexOf(ScaleUnit unit);
ScaleUnit mainUnitAt(int index);
int subIndexOf(ScaleUnit unit);
ScaleUnit subUnitAt(int index);

// Keeps the main scale coarser than the sub scale: after the main scale changed, a sub scale
// not finer moves to the next finer unit; after the sub scale changed, a main scale not
// coarser moves to the next coarser one. The unit moved takes its default format. True when
// something moved.
bool keepOrdered(TimeScale &scale, bool mainChanged, const QString &yearFormat);

// The zoom steps of a time bar: years and months, months and weeks, months and days.
struct ScalePreset {
    QString name;
    TimeScale scale;
};
QList<ScalePreset> scalePresets(const QString &yearFormat);

} // namespace kuvo::gantt
