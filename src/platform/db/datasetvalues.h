#pragma once

#include "platform/db/money.h"
#include "platform/db/schema.h"

#include <QAnyStringView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace kuvo::db {

// What a dataset field holds, whatever form the engine stores it in.
enum class FieldType { Unknown, Integer, LargeInt, Float, Money, String, Memo, Boolean, Date, DateTime, Blob };

FieldType fieldTypeFor(ColumnType type);
// From a driver's type; PostgreSQL NUMERIC (exact) is told apart from floats by the caller.
FieldType fieldTypeFor(QMetaType type);

// Stored values read the same way on both engines: SQLite keeps money as a double,
// dates as ISO text and booleans as 0/1; PostgreSQL gives NUMERIC as exact text.
namespace values {
int toInt(const QVariant &v);
qint64 toInt64(const QVariant &v);
double toDouble(const QVariant &v);
Money toMoney(const QVariant &v); // doubles rounded to four decimals, text parsed exactly
QString toString(const QVariant &v);
bool toBool(const QVariant &v); // null is false
QDate toDate(const QVariant &v);
QDateTime toDateTime(const QVariant &v);

// The value in the form its field type gives readers (Money, QDate, bool, …); text
// loses its trailing blanks and a null string becomes null.
QVariant normalise(const QVariant &v, FieldType type);
// Orders values of any of those forms: null first, numbers by value, text by code point.
int compare(const QVariant &a, const QVariant &b);
bool equal(const QVariant &a, const QVariant &b);
QString trimRight(const QString &s);
} // namespace values

namespace detail {
// ASCII names of up to 16 characters (nearly all column names) are two 64-bit words,
// upper-cased eight bytes at a time; for a name written in the code the compiler
// does all of it, and a lookup is one probe of the table.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;

Q_ALWAYS_INLINE std::uint64_t upperWord(std::uint64_t x)
{
    const std::uint64_t low = x & ~kHigh;
    const std::uint64_t geA = low + (0x80 - 'a') * kOnes;
    const std::uint64_t gtZ = low + (0x80 - 'z' - 1) * kOnes;
    return x - (((geA & ~gtZ & ~x) & kHigh) >> 2);
}

Q_ALWAYS_INLINE std::uint32_t wordsHash(std::uint64_t w0, std::uint64_t w1, qsizetype n)
{
    std::uint64_t h = (w0 ^ (static_cast<std::uint64_t>(n) << 56)) * 0x9E3779B97F4A7C15ull;
    h ^= w1 * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::uint32_t>(h ^ (h >> 29));
}

Q_ALWAYS_INLINE std::uint64_t load8(const unsigned char *p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

Q_ALWAYS_INLINE std::uint64_t load4(const unsigned char *p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The first 16 bytes as two little-endian words, zero beyond n; the loads overlap
// and stay inside the name.
Q_ALWAYS_INLINE void packWords(const unsigned char *p, qsizetype n, std::uint64_t &w0, std::uint64_t &w1)
{
    w1 = 0;
    if (n >= 8) {
        w0 = load8(p);
        if (n > 8)
            w1 = load8(p + n - 8) >> ((16 - n) * 8);
    } else if (n >= 4) {
        w0 = load4(p) | (load4(p + n - 4) << ((n - 4) * 8));
    } else {
        w0 = 0;
        for (qsizetype i = 0; i < n; ++i)
            w0 |= std::uint64_t(p[i]) << (8 * i);
    }
}
} // namespace detail

// Field names to positions without regard to case. A lookup allocates nothing and
// builds no string.
class FieldNameIndex {
public:
    void clear();
    void build(const std::vector<QString> &names); // the first of repeated names wins

    // -1 when absent.
    int find(QAnyStringView name) const;
    // The same for UTF-8 text; inline, so that for a name written in the code the
    // compiler does the hashing and a lookup is one probe of the table.
    Q_ALWAYS_INLINE int findUtf8(const char *name, qsizetype n) const
    {
        if (n <= 16 && !m_slots.empty()) {
            std::uint64_t w0, w1;
            detail::packWords(reinterpret_cast<const unsigned char *>(name), n, w0, w1);
            if (!((w0 | w1) & detail::kHigh))
                return findWords(detail::upperWord(w0), detail::upperWord(w1), n);
        }
        return find(QUtf8StringView(name, n));
    }

private:
    struct Slot {
        QString folded; // upper case
        std::uint32_t hash = 0;
        int index = -1;
        bool short_ = false; // ASCII, at most 16 characters: also held as two words
        std::uint64_t w0 = 0, w1 = 0;
    };
    template <class Same>
    Q_ALWAYS_INLINE int probe(std::uint32_t hash, Same same) const
    {
        for (std::uint32_t at = hash & m_mask;; at = (at + 1) & m_mask) {
            const Slot &s = m_slots[at];
            if (s.index < 0)
                return -1;
            if (s.hash == hash && same(s))
                return s.index;
        }
    }
    Q_ALWAYS_INLINE int findWords(std::uint64_t w0, std::uint64_t w1, qsizetype n) const
    {
        return probe(detail::wordsHash(w0, w1, n), [w0, w1, n](const Slot &s) {
            return s.short_ && s.w0 == w0 && s.w1 == w1 && s.folded.size() == n;
        });
    }

    std::vector<Slot> m_slots; // open addressing, size a power of two
    std::uint32_t m_mask = 0;
};

} // namespace kuvo::db
