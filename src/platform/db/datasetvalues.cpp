/*
 * Converts database values held in QVariant to the types of fields, orders them, and finds fields
 * by name without regard to case. A column type or Qt type is first mapped to a field type;
 * normalise then brings values to that type through the single conversions, with an empty QVariant
 * standing for null. compare sorts two values into broad kinds and converts both to a common type,
 * so that a number can be ordered against text or an amount. The name index is a hash table of
 * upper-cased names: build fills it, find searches it, and the two must fold and hash alike or
 * names are missed.
 */
#include "platform/db/datasetvalues.h"

#include <QByteArray>
#include <QTimeZone>

#include <cmath>
#include <cstring>
#include <type_traits>

namespace kuvo::db {

FieldType fieldTypeFor(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer:
    case ColumnType::SmallInt: return FieldType::Integer;
    case ColumnType::Float: return FieldType::Float;
    case ColumnType::Money: return FieldType::Money;
    case ColumnType::Text: return FieldType::String;
    case ColumnType::Memo: return FieldType::Memo;
    case ColumnType::Date: return FieldType::Date;
    case ColumnType::Timestamp: return FieldType::DateTime;
    case ColumnType::Boolean: return FieldType::Boolean;
    case ColumnType::Blob: return FieldType::Blob;
    }
    return FieldType::Unknown;
}

FieldType fieldTypeFor(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return FieldType::Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return FieldType::LargeInt;
    case QMetaType::Double:
    case QMetaType::Float: return FieldType::Float;
    case QMetaType::QString: return FieldType::String;
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    default: break;
    }
    // Money has no built-in type id, so it cannot be a case label above.
    if (type == QMetaType::fromType<Money>())
        return FieldType::Money;
    return FieldType::Unknown;
}

namespace values {
namespace {

enum class Kind { Null, Integral, Floating, Money, Text, Date, DateTime, Bool, Bytes, Other };

Kind kindOf(const QVariant &v)
{
    if (v.isNull())
        return Kind::Null;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return Kind::Integral;
    case QMetaType::Double:
    case QMetaType::Float: return Kind::Floating;
    // In Qt 6 QVariant::isNull does not look inside the value, so a null QString gets this far and
    // is counted as null here. An empty string that is not null stays Text.
    case QMetaType::QString: return v.toString().isNull() ? Kind::Null : Kind::Text;
    case QMetaType::QDate: return Kind::Date;
    case QMetaType::QDateTime: return Kind::DateTime;
    case QMetaType::Bool: return Kind::Bool;
    case QMetaType::QByteArray: return Kind::Bytes;
    default: break;
    }
    if (v.metaType() == QMetaType::fromType<Money>())
        return Kind::Money;
    return Kind::Other;
}

bool isMoney(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<Money>();
}

// Reads two ASCII digits at the given place, "07" giving 7. On failure, the end of the text
// included, out keeps its old value.
bool twoDigits(QStringView s, qsizetype at, int &out)
{
    if (at + 2 > s.size())
        return false;
    const char16_t a = s[at].unicode();
    const char16_t b = s[at + 1].unicode();
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return false;
    out = (a - u'0') * 10 + (b - u'0');
    return true;
}

// "yyyy-MM-dd" at the start of s; what SQLite keeps and PostgreSQL shows.
bool isoDate(QStringView s, QDate &out)
{
    int c = 0, y = 0, m = 0, d = 0;
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-' || !twoDigits(s, 0, c) || !twoDigits(s, 2, y)
        || !twoDigits(s, 5, m) || !twoDigits(s, 8, d))
        return false;
    // "2024-05-01" arrives as c 20 and y 24, which make 2024. Text after the tenth character is
    // not looked at, so time stamps pass too; a day such as February 30 is turned down by isValid.
    out = QDate(c * 100 + y, m, d);
    return out.isValid();
}

QDate parseDate(const QString &s)
{
    QDate d;
    if (isoDate(s, d))
        return d;
    return QDate::fromString(s.trimmed(), Qt::ISODate);
}

QDateTime parseDateTime(const QString &s)
{
    QDate d;
    if (isoDate(s, d)) {
        // A date alone means the start of that local day, which is not 00:00 where the clocks skip
        // midnight.
        if (s.size() == 10)
            return d.startOfDay();
        int h = 0, mi = 0, sec = 0, ms = 0;
        qsizetype at = 16;
        // s has at least 11 characters here, so s[10] exists. Seconds and fraction are optional,
        // and at marks how far the text has been understood.
        if ((s[10] == u' ' || s[10] == u'T') && twoDigits(s, 11, h) && s.size() >= 16 && s[13] == u':'
            && twoDigits(s, 14, mi)) {
            if (s.size() >= 19 && s[16] == u':' && twoDigits(s, 17, sec)) {
                at = 19;
                if (at < s.size() && s[at] == u'.') {
                    // Each digit is worth a tenth of the one before: ".25" gives 200 + 50 = 250
                    // ms. After three digits scale is 0, so ".123456" is cut to 123 ms.
                    int scale = 100;
                    for (++at; at < s.size() && s[at].isDigit(); ++at) {
                        ms += (s[at].unicode() - u'0') * scale;
                        scale /= 10;
                    }
                }
            }
            // Anything left over, such as a zone offset, goes to Qt's parser below instead of
            // being dropped.
            if (at == s.size())
                return QDateTime(d, QTime(h, mi, sec, ms));
        }
    }
    QString t = s.trimmed();
    if (t.size() > 10 && t[10] == u' ')
        t[10] = u'T';
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    return dt.timeSpec() == Qt::LocalTime ? dt : dt.toLocalTime();
}

bool textToInt64(const QString &s, qint64 &out)
{
    bool ok = false;
    // Whole numbers are tried first because a double holds them exactly only up to 2^53. "12.5"
    // fails here, is read as a double and rounds away from zero to 13; text for infinity or NaN is
    // refused.
    out = s.toLongLong(&ok);
    if (ok)
        return true;
    const double d = s.toDouble(&ok);
    if (ok && std::isfinite(d)) {
        out = std::llround(d);
        return true;
    }
    return false;
}

} // namespace

QString trimRight(const QString &s)
{
    qsizetype n = s.size();
    // Strips blanks only, not tabs or line ends. A string of nothing but blanks becomes empty.
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return n == s.size() ? s : s.left(n);
}

qint64 toInt64(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return v.toInt();
    case QMetaType::LongLong: return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        return std::isfinite(d) ? std::llround(d) : 0;
    }
    case QMetaType::QString: {
        qint64 n = 0;
        return textToInt64(v.toString().trimmed(), n) ? n : 0;
    }
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    default: break;
    }
    if (isMoney(v)) {
        // Rounded before the division, which would cut off the fraction: 2.9 is 29000 units and
        // would give 2, while rounding to 30000 units first gives 3.
        const Money m = v.value<Money>().rounded(0);
        return m.units() / Money::Scale;
    }
    return v.toLongLong();
}

int toInt(const QVariant &v)
{
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    return static_cast<int>(toInt64(v));
}

double toDouble(const QVariant &v)
{
    if (isMoney(v))
        return v.value<Money>().toDouble();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().toDouble();
    return v.toDouble();
}

namespace {
// A double that is the nearest one to a whole number of ten-thousandths (what SQLite
// hands back for an amount written as money) is that number: Money::fromDouble would
// find the same after printing it, far more slowly.
Money moneyFromDouble(double d)
{
    // Below 1e11 the scaled value stays under 1e15, well inside the 2^53 up to which a double
    // holds whole numbers exactly. NaN and the infinities fail this test and go to fromDouble.
    if (d > -1e11 && d < 1e11) {
        const double scaled = d * Money::Scale;
        const std::int64_t units = std::llround(scaled);
        // Dividing back proves the match: 12.34 gives 123400 units, which give 12.34 again.
        // 0.12345 lies between two units, cannot come back equal and takes the slow way.
        if (static_cast<double>(units) / Money::Scale == d)
            return Money::fromUnits(units);
    }
    return Money::fromDouble(d);
}
} // namespace

Money toMoney(const QVariant &v)
{
    if (v.isNull())
        return Money();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return moneyFromDouble(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return Money::fromInt(v.toLongLong());
    case QMetaType::Bool: return Money::fromInt(v.toBool() ? 1 : 0);
    case QMetaType::QString: {
        const QString s = v.toString();
        // Text is read directly as Money first, without passing through a double. What parse
        // refuses is tried as a double, and text that is no number ends as zero.
        if (const std::optional<Money> m = Money::parse(QStringView(s).trimmed()))
            return *m;
        return moneyFromDouble(s.trimmed().toDouble());
    }
    default: break;
    }
    if (isMoney(v))
        return v.value<Money>();
    return moneyFromDouble(v.toDouble());
}

QString toString(const QVariant &v)
{
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Milliseconds are written only when there are some: 08:30:00 or 08:30:00.250. The value
        // is not moved to local time, unlike in toDateTime.
        return dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                             : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default: break;
    }
    if (isMoney(v))
        return v.value<Money>().toString();
    return v.toString();
}

bool toBool(const QVariant &v)
{
    if (v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int: return v.toInt() != 0;
    case QMetaType::LongLong: return v.toLongLong() != 0;
    case QMetaType::Double:
    case QMetaType::Float: return v.toDouble() != 0.0;
    case QMetaType::QString: {
        // Only these three spellings are true; other text, "yes" and "2" included, is false.
        const QString s = v.toString().trimmed();
        return s == QLatin1String("1") || s.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0
            || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    default: break;
    }
    if (isMoney(v))
        return !v.value<Money>().isZero();
    return v.toBool();
}

QDate toDate(const QVariant &v)
{
    if (v.isNull())
        return QDate();
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate();
    // The day is taken after the move to local time: 23:30 UTC on May 1 is already May 2 two hours
    // east.
    case QMetaType::QDateTime: return toDateTime(v).date();
    case QMetaType::QString: return parseDate(v.toString());
    default: return QDate();
    }
}

QDateTime toDateTime(const QVariant &v)
{
    if (v.isNull())
        return QDateTime();
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        // PostgreSQL hands a time stamp back as UTC; show it as the wall clock it was written in.
        const QDateTime dt = v.toDateTime();
        return dt.timeSpec() == Qt::LocalTime ? dt : dt.toLocalTime();
    }
    case QMetaType::QDate: return v.toDate().startOfDay();
    case QMetaType::QString: return parseDateTime(v.toString());
    default: return QDateTime();
    }
}

// Brings a value to the form a field of this type holds; one that already has the right numeric or
// blob type is returned as it is. Unreadable text becomes 0 in a number field but null in a date
// field.
QVariant normalise(const QVariant &v, FieldType type)
{
    if (v.isNull())
        return QVariant();
    // A null QString passes the isNull test above; without this it would become an empty string or
    // 0 instead of null.
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QVariant();
    switch (type) {
    case FieldType::Integer: return v.typeId() == QMetaType::Int ? v : QVariant(toInt(v));
    case FieldType::LargeInt: return v.typeId() == QMetaType::LongLong ? v : QVariant(toInt64(v));
    case FieldType::Float: return v.typeId() == QMetaType::Double ? v : QVariant(toDouble(v));
    case FieldType::Money: return isMoney(v) ? v : QVariant::fromValue(toMoney(v));
    case FieldType::String:
    case FieldType::Memo: return QVariant(trimRight(toString(v)));
    case FieldType::Boolean: return QVariant(toBool(v));
    case FieldType::Date: {
        const QDate d = toDate(v);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::DateTime: {
        const QDateTime dt = toDateTime(v);
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case FieldType::Blob: return v.typeId() == QMetaType::QByteArray ? v : QVariant(v.toByteArray());
    case FieldType::Unknown: break;
    }
    if (v.typeId() == QMetaType::QString)
        return QVariant(trimRight(v.toString()));
    return v;
}

// Returns -1, 0 or 1. The tests run from special to general, and later ones rely on the earlier
// ones having returned, so their order matters.
int compare(const QVariant &a, const QVariant &b)
{
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    // Null sorts before every value, and two nulls are equal: null against 5 gives 0 - 1 = -1.
    if (ka == Kind::Null || kb == Kind::Null)
        return (ka == Kind::Null ? 0 : 1) - (kb == Kind::Null ? 0 : 1);
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    const bool numA = ka == Kind::Integral || ka == Kind::Floating || ka == Kind::Money || ka == Kind::Bool;
    const bool numB = kb == Kind::Integral || kb == Kind::Floating || kb == Kind::Money || kb == Kind::Bool;
    // Amounts are compared as Money, so that 0.1 as a double and 0.10 as an amount are both 1000
    // units and equal.
    if (ka == Kind::Money || kb == Kind::Money) {
        if ((numA || ka == Kind::Text) && (numB || kb == Kind::Text))
            return sign(toMoney(a), toMoney(b));
    }
    if (ka == Kind::Bool || kb == Kind::Bool) {
        // A truth value against a number compares truth only: true equals 5.
        if (numA && numB)
            return sign(int(toBool(a)), int(toBool(b)));
    }
    // Kept apart from the doubles below, which cannot tell 9007199254740993 from 9007199254740992.
    if (ka == Kind::Integral && kb == Kind::Integral)
        return sign(a.toLongLong(), b.toLongLong());
    // At least one side must be a number, so "10" against 9 compares as numbers, while "10"
    // against "9" falls through to the text comparison.
    if ((numA || ka == Kind::Text) && (numB || kb == Kind::Text) && (numA || numB))
        return sign(toDouble(a), toDouble(b));
    if (ka == Kind::Text && kb == Kind::Text) {
        const int c = a.toString().compare(b.toString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (ka == Kind::Date && kb == Kind::Date)
        return sign(a.toDate(), b.toDate());
    if ((ka == Kind::Date || ka == Kind::Text) && (kb == Kind::Date || kb == Kind::Text))
        return sign(toDate(a), toDate(b));
    // A date beside a time stamp counts as the start of its day, so May 1 sorts before May 1
    // 08:00.
    if (ka == Kind::DateTime || kb == Kind::DateTime || ka == Kind::Date || kb == Kind::Date)
        return sign(toDateTime(a), toDateTime(b));
    if (ka == Kind::Bytes && kb == Kind::Bytes) {
        const int c = a.toByteArray().compare(b.toByteArray());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int c = toString(a).compare(toString(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool equal(const QVariant &a, const QVariant &b)
{
    return compare(a, b) == 0;
}

} // namespace values

// ---------------------------------------------------------------- field names

namespace {

// Simple upper case of the first 256 code points (ASCII and Latin-1), fixed at compile
// time: one load per character.
struct FoldTable {
    char16_t up[256] = {};
    constexpr FoldTable()
    {
        for (int c = 0; c < 256; ++c) {
            char16_t u = char16_t(c);
            // In these ranges the capital lies 0x20 lower, 0xE9 giving 0xC9. 0xF7 is the division
            // sign and would turn into the multiplication sign. The two cases below have capitals
            // outside Latin-1, which is why the table holds char16_t.
            if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
                u = char16_t(c - 0x20);
            else if (c == 0xB5)
                u = 0x039C; // micro sign: Greek capital mu
            else if (c == 0xFF)
                u = 0x0178;
            up[c] = u;
        }
    }
};
constexpr FoldTable kFold;

inline char16_t fold16(char16_t c)
{
    return c < 256 ? kFold.up[c] : QChar(c).toUpper().unicode();
}

// Other names: length and three folded characters; the comparison that follows
// checks every character anyway.
template <class Unit, class Fold>
inline std::uint32_t charsHash(const Unit *p, qsizetype n, Fold fold)
{
    // Fold must give the same characters in build and in find. CUSTOMER_ADDRESS_1 and
    // CUSTOMER_ACCOUNT_1 share their length and their first, middle and last characters, so they
    // hash alike and cost an extra probe.
    std::uint32_t h = static_cast<std::uint32_t>(n) * 0x9E3779B1u;
    if (n > 0)
        h ^= (std::uint32_t(fold(p[0])) << 16) ^ (std::uint32_t(fold(p[n / 2])) << 8) ^ std::uint32_t(fold(p[n - 1]));
    return (h * 0x85EBCA6Bu) ^ (h >> 15);
}

} // namespace

void FieldNameIndex::clear()
{
    m_slots.clear();
    m_mask = 0;
}

void FieldNameIndex::build(const std::vector<QString> &names)
{
    // A power of two, so that m_mask can replace a division, and at least twice the names, so that
    // a search always meets a free slot. Five names give 16 slots and mask 15.
    std::size_t size = 8;
    while (size < names.size() * 2)
        size *= 2;
    m_slots.assign(size, Slot());
    m_mask = static_cast<std::uint32_t>(size - 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        Slot slot;
        slot.index = static_cast<int>(i);
        slot.folded = QString(name.size(), Qt::Uninitialized);
        bool ascii = true;
        for (qsizetype k = 0; k < name.size(); ++k) {
            const char16_t c = fold16(name[k].unicode());
            slot.folded[k] = QChar(c);
            // Judged after folding, as find does for UTF-16: the long s (U+017F) folds to a plain
            // S, so a name with it can still be ASCII here.
            ascii = ascii && c < 0x80;
        }
        const qsizetype n = name.size();
        slot.short_ = ascii && n <= 16;
        if (slot.short_) {
            unsigned char bytes[16] = {};
            for (qsizetype k = 0; k < n; ++k)
                bytes[k] = static_cast<unsigned char>(slot.folded[k].unicode());
            detail::packWords(bytes, n, slot.w0, slot.w1);
            slot.hash = detail::wordsHash(slot.w0, slot.w1, n);
        } else {
            const char16_t *f = reinterpret_cast<const char16_t *>(slot.folded.constData());
            slot.hash = charsHash(f, n, [](char16_t c) { return c; });
        }
        // "Id" and "ID" fold to the same name, and find returns the index of the earlier one.
        if (probe(slot.hash, [&](const Slot &other) { return other.folded == slot.folded; }) >= 0)
            continue; // repeated: the first one wins
        std::uint32_t at = slot.hash & m_mask;
        // A negative index marks a free slot. A taken one sends the name to the next, wrapping
        // from the last slot to the first.
        while (m_slots[at].index >= 0)
            at = (at + 1) & m_mask;
        m_slots[at] = slot;
    }
}


int FieldNameIndex::find(QAnyStringView name) const
{
    if (m_slots.empty())
        return -1;
    return name.visit([this](auto view) -> int {
        using View = std::decay_t<decltype(view)>;
        const qsizetype n = view.size();
        if constexpr (std::is_same_v<View, QStringView>) {
            const char16_t *p = view.utf16();
            if (n <= 16) {
                unsigned char bytes[16];
                char16_t all = 0;
                for (qsizetype i = 0; i < n; ++i) {
                    const char16_t c = fold16(p[i]); // as the names were folded
                    // One character of 0x80 or more leaves a high bit in all, so a single test
                    // after the loop covers the whole name. The bytes, cut to 8 bits, are used
                    // only if it passes.
                    all |= c;
                    bytes[i] = static_cast<unsigned char>(c);
                }
                if (all < 0x80) {
                    std::uint64_t w0, w1;
                    detail::packWords(bytes, n, w0, w1);
                    return findWords(detail::upperWord(w0), detail::upperWord(w1), n);
                }
            }
            const auto fold = [](char16_t c) { return fold16(c); };
            return probe(charsHash(p, n, fold), [p, n](const Slot &s) {
                // A short slot cannot match: the name sought is longer than 16 or not ASCII once
                // folded.
                if (s.short_ || s.folded.size() != n)
                    return false;
                const char16_t *q = reinterpret_cast<const char16_t *>(s.folded.constData());
                for (qsizetype i = 0; i < n; ++i)
                    if (q[i] != fold16(p[i]))
                        return false;
                return true;
            });
        } else {
            const unsigned char *p = reinterpret_cast<const unsigned char *>(view.data());
            if constexpr (!std::is_same_v<View, QLatin1StringView>) {
                // In UTF-8 a character beyond ASCII takes several bytes, so n would not be the
                // name's length. Such a name is converted and searched once more through the
                // UTF-16 branch.
                for (qsizetype i = 0; i < n; ++i)
                    if (p[i] >= 0x80) {
                        const QString s = view.toString(); // names beyond ASCII are rare
                        return find(QStringView(s));
                    }
            }
            if (n <= 16) {
                bool ascii = true;
                // The raw bytes can be tested, since no Latin-1 character beyond ASCII folds into
                // ASCII.
                for (qsizetype i = 0; i < n; ++i)
                    ascii = ascii && p[i] < 0x80;
                if (ascii) {
                    std::uint64_t w0, w1;
                    detail::packWords(p, n, w0, w1);
                    return findWords(detail::upperWord(w0), detail::upperWord(w1), n);
                }
            }
            // Each byte is a whole character by now, either Latin-1 or ASCII, so it can index the
            // table directly.
            const auto fold = [](unsigned char c) { return kFold.up[c]; };
            return probe(charsHash(p, n, fold), [p, n](const Slot &s) {
                if (s.short_ || s.folded.size() != n)
                    return false;
                const char16_t *q = reinterpret_cast<const char16_t *>(s.folded.constData());
                for (qsizetype i = 0; i < n; ++i)
                    if (q[i] != kFold.up[p[i]])
                        return false;
                return true;
            });
        }
    });
}

} // namespace kuvo::db
