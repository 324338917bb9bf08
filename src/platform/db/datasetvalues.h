#pragma once

#include "platform/db/money.h"
#include "platform/db/schema.h"

#include <QAnyStringView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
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

// Field names to positions without regard to case. A lookup allocates nothing: the
// hash is computed over the name as given (Latin-1, UTF-8 or UTF-16).
class FieldNameIndex {
public:
    void clear();
    void build(const std::vector<QString> &names); // the first of repeated names wins
    int find(QAnyStringView name) const;           // -1 when absent

private:
    struct Slot {
        QString folded; // upper case
        std::uint32_t hash = 0;
        int index = -1;
    };
    std::vector<Slot> m_slots; // open addressing, size a power of two
    std::uint32_t m_mask = 0;
};

} // namespace kuvo::db
