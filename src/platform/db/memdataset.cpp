/*
 * Keeps a dataset's rows in memory, with fields that code defines while it is closed. An optional
 * row source is set before opening; openSource takes it over and fetchRow draws from it until it
 * reports the end. Index fields decide the row order, both for a full sort and for placing a
 * single posted row, and master values narrow the rows that acceptsRow lets through.
 */
#include "platform/db/memdataset.h"

#include "platform/db/dberror.h"

#include <algorithm>

namespace kuvo::db {

MemDataset::MemDataset(QObject *parent) : Dataset(parent) {}

MemDataset::~MemDataset() = default;

void MemDataset::addField(const QString &name, FieldType type, int size)
{
    if (isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("Fields are added while the dataset is closed."));
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.writable = true;
    m_defs.push_back(f);
}

void MemDataset::clearFields()
{
    if (isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("Fields are removed while the dataset is closed."));
    m_defs.clear();
}

void MemDataset::openSource(std::vector<FieldDef> &dataFields)
{
    // A copy, so the definitions outlast a close and the next open starts from the same fields.
    dataFields = m_defs;
    m_opening = std::move(m_pendingSource);
    // A source serves one open only. A moved-from std::function has an unspecified state, so it is
    // emptied explicitly and a later open does not read stale rows.
    m_pendingSource = {};
}

void MemDataset::setOpeningRows(RowSource source)
{
    m_pendingSource = std::move(source);
}

bool MemDataset::openRows(const std::vector<QVariantList> &rows)
{
    std::size_t next = 0;
    // The source refers to rows and next by reference, so it must be used up before this method
    // returns; firstFetch asks for every row at once while a source is set.
    setOpeningRows([this, &rows, &next](QVariant *row) {
        if (next >= rows.size())
            return false;
        const QVariantList &r = rows[next++];
        // With three fields and a row of two values only the first two are written; values beyond
        // the last field are ignored.
        const int width = std::min(dataFieldCount(), static_cast<int>(r.size()));
        for (int i = 0; i < width; ++i)
            row[i] = r[i];
        return true;
    });
    return open();
}

bool MemDataset::fetchRow(QVariant *row)
{
    if (!m_opening)
        return false;
    if (!m_opening(row)) {
        // Dropping the source frees what it captured, makes further calls return false and sets
        // firstFetch back to 0.
        m_opening = {};
        return false;
    }
    for (int i = 0; i < dataFieldCount(); ++i)
        row[i] = values::normalise(row[i], fieldDef(i).type);
    return true;
}

void MemDataset::setIndexFields(const QString &fields)
{
    // If pending edits cannot be settled, the old order stays in force.
    if (isActive() && !checkBrowseMode())
        return;
    // Blank parts are skipped, so "A; B;" gives A and B, and an empty text removes the sorting.
    QStringList names;
    for (const QString &n : fields.split(u';', Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty())
            names << n.trimmed();
    m_index = names;
    if (isActive())
        refilter(Position::Keep);
}

// Needs m_indexFields filled by the caller. The first differing field decides, and equal rows give
// false, as the sort algorithms require.
bool MemDataset::lessRow(int a, int b) const
{
    const QVariant *ra = storedRow(a);
    const QVariant *rb = storedRow(b);
    for (int f : m_indexFields) {
        const int c = values::compare(ra[f], rb[f]);
        if (c != 0)
            return c < 0;
    }
    return false;
}

void MemDataset::orderRows(std::vector<int> &order)
{
    m_indexFields = fieldIndexes(m_index.join(u';'));
    if (m_indexFields.empty())
        return;
    // Stable, so rows with equal keys keep the order they came in.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return lessRow(a, b); });
}

// Moves one posted row to its sorted place, provided the other rows are in order already. With
// keys 10, 20, 30 and the first changed to 20, the rest is 20, 30, and the row lands after its
// equal at position 1.
int MemDataset::placePostedRow(int pos)
{
    m_indexFields = fieldIndexes(m_index.join(u';'));
    if (m_indexFields.empty())
        return pos;
    std::vector<int> &order = visibleOrder();
    const int raw = order[static_cast<std::size_t>(pos)];
    order.erase(order.begin() + pos);
    const auto at = std::upper_bound(order.begin(), order.end(), raw, [this](int a, int b) { return lessRow(a, b); });
    // Computed before the insert, which invalidates the iterator.
    const int placed = static_cast<int>(at - order.begin());
    order.insert(at, raw);
    return placed;
}

void MemDataset::setMasterValues(const QStringList &detailNames, const QVariantList &values)
{
    m_linkNames = detailNames;
    m_linkValues = values;
}

bool MemDataset::acceptsRow() const
{
    if (m_linkNames.isEmpty())
        return true;
    const QVariant *row = activeValues();
    for (qsizetype i = 0; i < m_linkNames.size(); ++i) {
        const int f = fieldIndex(m_linkNames[i]);
        if (f < 0)
            throw DbError(ErrorKind::Other, QStringLiteral("The dataset has no field %1.").arg(m_linkNames[i]));
        const QVariant &want = m_linkValues.value(i);
        // A null on either side never matches, so a master without a key shows no rows. A link
        // name without a value reads as null and rejects too.
        if (want.isNull() || row[f].isNull() || !values::equal(values::normalise(row[f], fieldDef(f).type), want))
            return false;
    }
    return true;
}

} // namespace kuvo::db
