#include "platform/gantt/timescale.h"

#include "platform/db/datasetvalues.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kuvo::gantt {

namespace {

const QDate &epoch()
{
    static const QDate e(1899, 12, 30);
    return e;
}

constexpr double kMsPerDay = 86400000.0;

QDate dateOf(double day)
{
    return epoch().addDays(static_cast<qint64>(std::floor(day)));
}

const QLocale &namesLocale()
{
    // Month names in the interface language; looked up once per language.
    static int language = -1;
    static QLocale locale;
    const int now = i18n::LanguageManager::instance().language();
    if (now != language) {
        language = now;
        locale = QLocale(i18n::languageCode(now));
    }
    return locale;
}

} // namespace

double dayNumber(const QDate &date)
{
    return static_cast<double>(epoch().daysTo(date));
}

double dayNumber(const QDateTime &dateTime)
{
    return dayNumber(dateTime.date()) + dateTime.time().msecsSinceStartOfDay() / kMsPerDay;
}

QDateTime dateTimeOfDay(double day)
{
    const double whole = std::floor(day);
    // Rounded to the second so that 0.5 days is 12:00:00 and not 11:59:59.999.
    const qint64 secs = std::llround((day - whole) * 86400.0);
    return QDateTime(dateOf(whole), QTime(0, 0)).addSecs(secs);
}

std::optional<double> dayNumberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime t = value.toDateTime();
        return t.isValid() ? std::optional<double>(dayNumber(t)) : std::nullopt;
    }
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        return d.isValid() ? std::optional<double>(dayNumber(d)) : std::nullopt;
    }
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toDouble();
    default: {
        const QString text = value.toString();
        if (text.isEmpty())
            return std::nullopt;
        // As the engines store it.
        const QDateTime t = db::values::toDateTime(value);
        return t.isValid() ? std::optional<double>(dayNumber(t)) : std::nullopt;
    }
    }
}

QVariant dateTimeValue(std::optional<double> day)
{
    return day ? QVariant(dateTimeOfDay(*day)) : QVariant();
}

double nominalDays(ScaleUnit unit)
{
    switch (unit) {
    case ScaleUnit::Year: return 365.25;
    case ScaleUnit::Month: return 30.4375;
    case ScaleUnit::Week: return 7.0;
    case ScaleUnit::Day: return 1.0;
    case ScaleUnit::Hour: return 1.0 / 24.0;
    }
    return 1.0;
}

double unitStart(ScaleUnit unit, double day)
{
    const QDate d = dateOf(day);
    switch (unit) {
    case ScaleUnit::Year: return dayNumber(QDate(d.year(), 1, 1));
    case ScaleUnit::Month: return dayNumber(QDate(d.year(), d.month(), 1));
    case ScaleUnit::Week: return dayNumber(d.addDays(1 - d.dayOfWeek()));
    case ScaleUnit::Day: return std::floor(day);
    case ScaleUnit::Hour: return std::floor(day * 24.0 + 1e-9) / 24.0;
    }
    return day;
}

double nextUnitStart(ScaleUnit unit, double start)
{
    const QDate d = dateOf(start + 1e-9);
    switch (unit) {
    case ScaleUnit::Year: return dayNumber(QDate(d.year() + 1, 1, 1));
    case ScaleUnit::Month: return dayNumber(QDate(d.year(), d.month(), 1).addMonths(1));
    case ScaleUnit::Week: return start + 7.0;
    case ScaleUnit::Day: return start + 1.0;
    case ScaleUnit::Hour: return (std::floor(start * 24.0 + 1e-6) + 1.0) / 24.0;
    }
    return start + 1.0;
}

QString formatDay(const QString &format, double day)
{
    // Worked out from the number: a local date-time costs a time zone lookup per caption.
    const double whole = std::floor(day + 1e-7);
    const QDate d = dateOf(whole);
    const int secs = std::clamp(static_cast<int>(std::llround((day - whole) * 86400.0)), 0, 86399);
    const QTime time = QTime(0, 0).addSecs(secs);
    QString out;
    out.reserve(format.size() + 8);
    bool afterHour = false;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = format[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += QStringView(format).sliced(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && format[i + run].toLower() == c.toLower())
            ++run;
        const QChar l = c.toLower();
        if (l == u'y') {
            out += run >= 3 ? QString::number(d.year()) : QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
        } else if (l == u'm' && afterHour && run <= 2) {
            out += QStringLiteral("%1").arg(time.minute(), run, 10, QLatin1Char('0'));
            afterHour = false;
        } else if (l == u'm') {
            if (run >= 4)
                out += namesLocale().monthName(d.month(), QLocale::LongFormat);
            else if (run == 3)
                out += namesLocale().monthName(d.month(), QLocale::ShortFormat);
            else
                out += QStringLiteral("%1").arg(d.month(), run, 10, QLatin1Char('0'));
        } else if (l == u'd') {
            out += QStringLiteral("%1").arg(d.day(), std::min<qsizetype>(run, 2), 10, QLatin1Char('0'));
        } else if (l == u'h') {
            out += QStringLiteral("%1").arg(time.hour(), std::min<qsizetype>(run, 2), 10, QLatin1Char('0'));
            afterHour = true;
            i += run;
            continue;
        } else if (l == u'n') {
            out += QStringLiteral("%1").arg(time.minute(), std::min<qsizetype>(run, 2), 10, QLatin1Char('0'));
        } else {
            out += QStringView(format).sliced(i, run);
            // A separator keeps "hh:mm" reading minutes.
            i += run;
            continue;
        }
        afterHour = false;
        i += run;
    }
    return out;
}

QString scaleFormat(ScaleUnit unit, bool mainScale, const QString &yearFormat)
{
    switch (unit) {
    case ScaleUnit::Year: return yearFormat;
    case ScaleUnit::Month: return mainScale ? QStringLiteral("mmm yyyy") : QStringLiteral("mm");
    case ScaleUnit::Week: return QStringLiteral("dd/mm");
    case ScaleUnit::Day: return QStringLiteral("dd");
    case ScaleUnit::Hour: return QStringLiteral("hh:mm");
    }
    return {};
}

int mainIndexOf(ScaleUnit unit)
{
    return std::min(static_cast<int>(unit), 3);
}

ScaleUnit mainUnitAt(int index)
{
    return static_cast<ScaleUnit>(std::clamp(index, 0, 3));
}

int subIndexOf(ScaleUnit unit)
{
    return std::max(static_cast<int>(unit) - 1, 0);
}

ScaleUnit subUnitAt(int index)
{
    return static_cast<ScaleUnit>(std::clamp(index, 0, 3) + 1);
}

bool keepOrdered(TimeScale &scale, bool mainChanged, const QString &yearFormat)
{
    if (static_cast<int>(scale.main) < static_cast<int>(scale.sub))
        return false;
    if (mainChanged) {
        scale.sub = static_cast<ScaleUnit>(std::min(static_cast<int>(scale.main) + 1, static_cast<int>(ScaleUnit::Hour)));
        scale.subFormat = scaleFormat(scale.sub, false, yearFormat);
        if (static_cast<int>(scale.main) >= static_cast<int>(scale.sub)) {
            // Days with hours is the finest pair there is.
            scale.main = ScaleUnit::Day;
            scale.mainFormat = scaleFormat(scale.main, true, yearFormat);
        }
    } else {
        scale.main = static_cast<ScaleUnit>(std::max(static_cast<int>(scale.sub) - 1, 0));
        scale.mainFormat = scaleFormat(scale.main, true, yearFormat);
        if (static_cast<int>(scale.main) >= static_cast<int>(scale.sub)) {
            scale.sub = ScaleUnit::Month;
            scale.subFormat = scaleFormat(scale.sub, false, yearFormat);
        }
    }
    return true;
}

QList<ScalePreset> scalePresets(const QString &yearFormat)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("kuvo::gantt::TimeBar", "Años y meses."),
        QT_TRANSLATE_NOOP("kuvo::gantt::TimeBar", "Meses y semanas."),
        QT_TRANSLATE_NOOP("kuvo::gantt::TimeBar", "Meses y dias."),
    };
    auto name = [](int i) { return QCoreApplication::translate("kuvo::gantt::TimeBar", names[i]); };
    return {
        {name(0), {ScaleUnit::Year, ScaleUnit::Month, yearFormat, QStringLiteral("mm"), 54}},
        {name(1), {ScaleUnit::Month, ScaleUnit::Week, QStringLiteral("mmm yyyy"), QStringLiteral("dd/mm"), 45}},
        {name(2), {ScaleUnit::Month, ScaleUnit::Day, QStringLiteral("mmm yyyy"), QStringLiteral("dd"), 20}},
    };
}

} // namespace kuvo::gantt
