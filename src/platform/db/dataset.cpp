/*
 * Holds rows read step by step from a source that the derived class opens, and lets callers
 * scroll, search, filter, edit and link them. Rows sit in chunks under a raw index that stays
 * theirs until the rows are cleared; m_order lists the raw indexes in view, and m_pos is a place
 * in that list. Calculations, filters and events read the row that m_active points to. An edit
 * works on a copy, m_buf, which post() writes to the source first and to the stored row
 * afterwards. Changes are then told to the observers, and detail datasets follow their master's
 * current row.
 */
#include "platform/db/dataset.h"

#include "platform/db/dberror.h"

#include <QScopeGuard>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

namespace kuvo::db {
namespace {

// Parts are trimmed and blank ones dropped, so "A; B ;;C" gives A, B and C.
QStringList splitNames(const QString &names)
{
    QStringList out;
    for (const QString &part : names.split(u';', Qt::SkipEmptyParts)) {
        const QString n = part.trimmed();
        if (!n.isEmpty())
            out << n;
    }
    return out;
}

// A before-event: false when it stopped the operation with Abort.
bool allowed(const Dataset::Event &event, Dataset &ds)
{
    if (!event)
        return true;
    try {
        // Abort alone means a refusal; whatever else the event throws goes on to the caller.
        event(ds);
    } catch (const Abort &) {
        return false;
    }
    return true;
}

// A field of unknown type counts as text when the value stored in this row is a QString, so the
// answer may differ from row to row.
bool isText(FieldType type, const QVariant &stored)
{
    return type == FieldType::String || type == FieldType::Memo
        || (type == FieldType::Unknown && stored.typeId() == QMetaType::QString);
}

// A wanted value (already in its field's form) against a stored one.
bool valueMatches(const QVariant &stored, FieldType type, const QVariant &wanted, LocateOptions options)
{
    // In Qt 6 a QVariant holding a null QString is not null itself, so that case is asked
    // separately.
    const bool storedNull = stored.isNull() || (stored.typeId() == QMetaType::QString && stored.toString().isNull());
    // Null matches null and nothing else, which settles both null cases before any comparison of
    // values.
    if (wanted.isNull())
        return storedNull;
    if (storedNull)
        return false;
    if (isText(type, stored) && wanted.typeId() == QMetaType::QString) {
        const QString s = stored.typeId() == QMetaType::QString ? stored.toString() : values::toString(stored);
        // Trailing blanks of the stored text do not count: a stored "AB  " is compared as "AB".
        // The wanted text is not trimmed here.
        qsizetype n = s.size();
        while (n > 0 && s[n - 1] == u' ')
            --n;
        const QStringView have = QStringView(s).left(n);
        const QString w = wanted.toString();
        const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return options.partial ? have.startsWith(w, cs) : have.compare(w, cs) == 0;
    }
    // The stored value is brought to the field's type first; the wanted one must already be in
    // that form, or equal values could be taken as different.
    return values::equal(values::normalise(stored, type), wanted);
}

// Nullness is compared by itself, so a null and a value differ whatever values::equal makes of the
// pair. Lists of different length differ too.
bool sameValues(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].isNull() != b[i].isNull() || !values::equal(a[i], b[i]))
            return false;
    return true;
}

// Sets a flag for the length of a scope and puts back the value it had, so an inner scope does not
// clear the flag of an outer one.
struct Flag {
    explicit Flag(bool &f) : m_f(f), m_saved(f) { f = true; }
    ~Flag() { m_f = m_saved; }
    bool &m_f;
    bool m_saved;
};

} // namespace

// ---------------------------------------------------------------- criteria

struct Criteria::Node {
    enum class Op { Equals, And, Or } op = Op::Equals;
    QString field;
    QVariant value;
    // Set for And and Or, unused for Equals. Nodes are const and shared, so one subtree can serve
    // several criteria without being copied.
    std::shared_ptr<const Node> a, b;

    bool eval(const Dataset &ds) const
    {
        switch (op) {
        case Op::And: return a->eval(ds) && b->eval(ds);
        case Op::Or: return a->eval(ds) || b->eval(ds);
        case Op::Equals: break;
        }
        const Field f = ds.field(field);
        // The wanted value is normalised here and not in equals(), because the field's type is
        // known once there is a dataset to ask.
        return valueMatches(f.rawValue(), f.type(), values::normalise(value, f.type()), {});
    }
};

Criteria Criteria::equals(const QString &field, const QVariant &value)
{
    auto n = std::make_shared<Node>();
    n->field = field;
    n->value = value;
    return Criteria(std::move(n));
}

Criteria Criteria::operator&&(const Criteria &other) const
{
    // An empty side is no condition at all, so the result is the other side unchanged and no node
    // is made with a missing child, which eval() would dereference.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    auto n = std::make_shared<Node>();
    n->op = Node::Op::And;
    n->a = m_node;
    n->b = other.m_node;
    return Criteria(std::move(n));
}

Criteria Criteria::operator||(const Criteria &other) const
{
    // An empty side is left out here as well: empty || X gives X, although an empty criteria on
    // its own matches every row.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    auto n = std::make_shared<Node>();
    n->op = Node::Op::Or;
    n->a = m_node;
    n->b = other.m_node;
    return Criteria(std::move(n));
}

bool Criteria::matches(const Dataset &ds) const
{
    return !m_node || m_node->eval(ds);
}

// ---------------------------------------------------------------- life

Dataset::Dataset(QObject *parent) : QObject(parent) {}

Dataset::~Dataset()
{
    // The kind has given back its source and locks in its own destructor.
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->datasetDestroyed(*this);
    // Leaves the master's list, or the master would later call followMasterNow() on a destroyed
    // object.
    if (m_master) {
        auto &d = m_master->m_details;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    // The details keep their rows and their master field names; by those names clearMaster() can
    // still tell that a link existed and drop its condition.
    for (Dataset *detail : m_details) {
        detail->m_master = nullptr;
        detail->m_linkKnown = false;
    }
}

// ---------------------------------------------------------------- row store

QVariant *Dataset::rawRow(int raw) const
{
    // If a chunk held 100 rows, raw row 250 would be slot 50 of chunk 2. Chunks stay where they
    // are when more are added, so pointers to rows remain valid while fetching goes on. A dataset
    // without fields still gets a stride of one.
    return m_chunks[static_cast<std::size_t>(raw / kChunkRows)].get()
        + static_cast<std::ptrdiff_t>(raw % kChunkRows) * std::max(m_width, 1);
}

QVariant *Dataset::appendRaw()
{
    // The chunks are full exactly when the number of rows equals their joint capacity;
    // dropLastRaw() keeps an emptied chunk, which is then filled again.
    if (m_stored == static_cast<int>(m_chunks.size()) * kChunkRows)
        m_chunks.emplace_back(new QVariant[static_cast<std::size_t>(kChunkRows) * std::max(m_width, 1)]);
    // m_dead and m_unread hold one mark for each raw index and must grow and shrink together with
    // m_stored.
    m_dead.push_back(0);
    m_unread.push_back(0);
    return rawRow(m_stored++);
}

void Dataset::dropLastRaw()
{
    QVariant *row = rawRow(--m_stored);
    // The slot is handed out again by the next appendRaw(), which does not clean it, so the values
    // go now.
    for (int i = 0; i < m_width; ++i)
        row[i] = QVariant();
    m_dead.pop_back();
    m_unread.pop_back();
}

void Dataset::clearRows()
{
    m_chunks.clear();
    m_stored = 0;
    m_dead.clear();
    m_unread.clear();
    m_order.clear();
    m_pos = -1;
    m_bof = m_eof = true;
    m_active = nullptr;
    // With nothing left to fetch, fetchRaw() returns at once; startSource() lifts this after the
    // source has opened.
    m_allFetched = true;
    // -2 means that the source has not been asked for its count yet; recordCount() asks when it
    // finds this value.
    m_sourceCount = -2;
    m_countDelta = 0;
    m_buf.clear();
    m_changed.clear();
    m_insertRaw = -1;
}

const QVariant *Dataset::storedRow(int raw) const
{
    return rawRow(raw);
}

// Turns a raw index into a place in the view by a linear search; -1 when the row is filtered out
// or deleted.
int Dataset::positionOfRaw(int raw) const
{
    if (raw < 0)
        return -1;
    const auto it = std::find(m_order.begin(), m_order.end(), raw);
    return it == m_order.end() ? -1 : static_cast<int>(it - m_order.begin());
}

// ---------------------------------------------------------------- fields

void Dataset::buildFields(std::vector<FieldDef> dataFields)
{
    // Data fields come first and computed ones after them, so an index of m_dataCount or more is a
    // computed field. computeCalculated() and post() rely on this order.
    m_dataCount = static_cast<int>(dataFields.size());
    for (FieldDef &f : dataFields)
        f.kind = FieldKind::Data;
    for (const FieldDef &f : m_extraFields)
        dataFields.push_back(f);
    std::vector<QString> names;
    names.reserve(dataFields.size());
    for (FieldDef &f : dataFields) {
        // Settings made by name are kept in m_props, under the upper-case name, and applied again
        // at each opening, since the field list is built anew every time.
        const auto it = m_props.constFind(f.name.toUpper());
        if (it != m_props.constEnd()) {
            if (it->type)
                f.type = *it->type;
            if (it->visible)
                f.visible = *it->visible;
            if (it->label)
                f.displayLabel = *it->label;
        }
        names.push_back(f.name);
    }
    m_fields = std::move(dataFields);
    m_width = static_cast<int>(m_fields.size());
    m_hasComputed = m_width > m_dataCount;
    m_names.build(names);
}

QStringList Dataset::fieldNames() const
{
    QStringList out;
    for (const FieldDef &f : m_fields)
        out << f.name;
    return out;
}

void Dataset::throwUnknownField(QAnyStringView name)
{
    throw DbError(ErrorKind::Other, QStringLiteral("The dataset has no field %1.").arg(name.toString()));
}

const QVariant &Dataset::nullVariant()
{
    static const QVariant v;
    return v;
}

Field Dataset::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset has no field number %1.").arg(index));
    return Field(const_cast<Dataset *>(this), index);
}

std::vector<int> Dataset::fieldIndexes(const QString &names, bool throwIfMissing) const
{
    std::vector<int> out;
    for (const QString &n : splitNames(names)) {
        const int i = m_names.find(n);
        if (i < 0 && throwIfMissing)
            throw DbError(ErrorKind::Other, QStringLiteral("The dataset has no field %1.").arg(n));
        // When missing names are tolerated, -1 takes the place of the unknown one, so the result
        // still lines up with the names given.
        out.push_back(i);
    }
    return out;
}


// Reads any row in view without moving to it. A row or field out of range gives an invalid
// QVariant, and no further rows are fetched to reach it.
QVariant Dataset::valueAt(int row, int field) const
{
    if (row < 0 || row >= rowCount() || field < 0 || field >= fieldCount())
        return QVariant();
    // The row being edited is shown from the edit buffer, so views see the values typed but not
    // yet posted; other rows come from the store.
    const QVariant *values = (row == m_pos && isEditing()) ? m_buf.data() : rawRow(m_order[static_cast<std::size_t>(row)]);
    return values::normalise(values[field], m_fields[static_cast<std::size_t>(field)].type);
}

void Dataset::setFieldType(const QString &name, FieldType type)
{
    // Remembered for later openings, and applied at once below if the field exists now.
    m_props[name.toUpper()].type = type;
    const int i = m_names.find(name);
    if (i >= 0)
        m_fields[static_cast<std::size_t>(i)].type = type;
}

void Dataset::setFieldVisible(const QString &name, bool visible)
{
    m_props[name.toUpper()].visible = visible;
    const int i = m_names.find(name);
    if (i >= 0) {
        m_fields[static_cast<std::size_t>(i)].visible = visible;
        notifyReset();
    }
}

void Dataset::setDisplayLabel(const QString &name, const QString &label)
{
    m_props[name.toUpper()].label = label;
    const int i = m_names.find(name);
    if (i >= 0) {
        m_fields[static_cast<std::size_t>(i)].displayLabel = label;
        notifyReset();
    }
}

void Dataset::addCalculatedField(const QString &name, FieldType type, int size)
{
    // The number of fields is the width of a stored row, so it must not change while rows are
    // held.
    if (isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("Fields are added while the dataset is closed."));
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.kind = FieldKind::Calculated;
    m_extraFields.push_back(f);
}

void Dataset::addLookupField(const QString &name, FieldType type, Dataset *lookupDataset,
                             const QString &lookupKeyFields, const QString &keyFields, const QString &resultField)
{
    if (isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("Fields are added while the dataset is closed."));
    if (!lookupDataset || lookupDataset == this)
        throw std::logic_error("a lookup field needs another dataset");
    // Key fields are paired by position: the first of keyFields supplies the value sought in the
    // first of lookupKeyFields, and so on.
    if (splitNames(lookupKeyFields).size() != splitNames(keyFields).size())
        throw std::logic_error("a lookup field needs as many key fields on both sides");
    FieldDef f;
    f.name = name;
    f.type = type;
    f.kind = FieldKind::Lookup;
    f.lookupDataset = lookupDataset;
    f.lookupKeyFields = lookupKeyFields;
    f.keyFields = keyFields;
    f.lookupResultField = resultField;
    m_extraFields.push_back(f);
}

// Fills the computed part of a row, which may be a stored row or the edit buffer: lookup fields
// first, in field order, then whatever onCalcFields sets.
void Dataset::computeCalculated(QVariant *row)
{
    ActiveScope scope(this, row);
    // While this flag is up, setFieldValue() accepts calculated fields alone and writes them
    // straight into the active row.
    Flag calc(m_inCalc);
    for (int i = m_dataCount; i < m_width; ++i) {
        const FieldDef &f = m_fields[static_cast<std::size_t>(i)];
        // Blanked first, so a field that onCalcFields leaves alone ends up null and does not keep
        // its earlier value.
        row[i] = QVariant();
        if (f.kind != FieldKind::Lookup || !f.lookupDataset)
            continue;
        QVariantList key;
        for (int k : fieldIndexes(f.keyFields))
            key << values::normalise(row[k], m_fields[static_cast<std::size_t>(k)].type);
        // A closed lookup dataset or a key without a match gives an invalid value here, which is
        // not an error.
        row[i] = values::normalise(f.lookupDataset->lookup(f.lookupKeyFields, key, f.lookupResultField), f.type);
    }
    if (onCalcFields)
        onCalcFields(*this);
}

void Dataset::calculateFields()
{
    if (!m_active || !m_hasComputed)
        return;
    // During an edit m_active is the buffer, so the stored row keeps its computed values until the
    // post.
    computeCalculated(m_active);
    notifyRowChanged(m_pos);
}

void Dataset::recalculateRows()
{
    if (!isActive() || !m_hasComputed)
        return;
    // An edit under way is given up, not posted.
    if (isEditing())
        cancel();
    {
        // Views are not told of each row, because refilter() ends with a reset that covers them
        // all.
        Flag quiet(m_quiet);
        for (int raw = 0; raw < m_stored; ++raw)
            if (!m_dead[static_cast<std::size_t>(raw)])
                computeCalculated(rawRow(raw));
    }
    // What the filter reads may have changed with them.
    refilter(Position::Keep);
}

// ---------------------------------------------------------------- open and close

void Dataset::startSource()
{
    // Common to open() and reload(): reads the first rows and stands on the first one in view. It
    // leaves the state and the notices to its callers.
    clearRows();
    ++m_generation;
    // The link values go in before openSource(), so that the source can already open with the
    // condition of the current master row.
    if (m_master) {
        m_linkValues = masterValues();
        m_linkKnown = true;
        setMasterValues(m_detailNames, m_linkValues);
    }
    std::vector<FieldDef> data;
    // Stands outside the try block: a source that failed to open is not closed here, and the rows
    // have already been cleared.
    openSource(data);
    try {
        buildFields(std::move(data));
        // Must come before fetchRaw(), which does nothing while everything counts as fetched.
        m_allFetched = false;
        Flag quiet(m_quiet);
        fetchRaw(firstFetch(), false);
        // The first batch may hold no row that passes: if all of its rows are rejected, reading
        // goes on until one is accepted or the source ends.
        if (m_order.empty())
            fetchRaw(0, true);
        m_pos = m_order.empty() ? -1 : 0;
        m_bof = true;
        m_eof = m_order.empty();
        syncActive();
    } catch (...) {
        closeSource();
        clearRows();
        throw;
    }
}

// Returns false when beforeOpen stops it, and throws when the source fails; in both cases the
// state stays Inactive, as it is set after startSource() succeeds.
bool Dataset::open()
{
    if (isActive())
        return true;
    if (!allowed(beforeOpen, *this))
        return false;
    startSource();
    m_state = State::Browse;
    notifyReset();
    notifyState();
    detailsFollow();
    if (afterOpen)
        afterOpen(*this);
    if (afterScroll)
        afterScroll(*this);
    return true;
}

bool Dataset::close()
{
    if (!isActive())
        return true;
    if (!allowed(beforeClose, *this))
        return false;
    // Closing drops an unfinished edit. A caller that wants it saved has to post first.
    if (isEditing())
        cancel();
    closeSource();
    clearRows();
    m_state = State::Inactive;
    notifyReset();
    notifyState();
    detailsFollow();
    if (afterClose)
        afterClose(*this);
    return true;
}

// Reads everything from the source again. The current row is found by its key, or failing that by
// its old place.
void Dataset::reload(Position position)
{
    if (!isActive())
        return;
    if (isEditing())
        cancel();
    QVariantList key;
    const int oldPos = m_pos;
    if (position == Position::Keep && oldPos >= 0) {
        // The key has to be taken before the source is closed, as startSource() clears the rows.
        const QVariant *row = rawRow(m_order[static_cast<std::size_t>(oldPos)]);
        for (int k : keyFieldIndexes())
            key << values::normalise(row[k], m_fields[static_cast<std::size_t>(k)].type);
    }
    closeSource();
    try {
        startSource();
    } catch (...) {
        // The old rows are gone and no new ones came, so the dataset counts as closed and its
        // views are told before the error goes on.
        m_state = State::Inactive;
        notifyReset();
        notifyState();
        throw;
    }
    if (position == Position::Keep && oldPos >= 0) {
        // Asked again, because the fields were rebuilt and may stand at other indexes.
        const std::vector<int> keys = keyFieldIndexes();
        Flag quiet(m_quiet);
        if (key.isEmpty() || keys.size() != static_cast<std::size_t>(key.size()) || !restoreKey(keys, key)) {
            // Without a usable key the old place is kept as far as rows allow: place 7 with just 5
            // rows left becomes 4, and with no rows it becomes -1.
            while (oldPos >= rowCount() && !m_allFetched)
                fetchRaw(kChunkRows, false);
            m_pos = std::min(oldPos, rowCount() - 1);
        }
        m_bof = m_pos <= 0;
        m_eof = m_order.empty();
        syncActive();
    }
    notifyReset();
    detailsFollow();
}

// Sets m_pos without scroll events or notices; the caller sets the flags and calls syncActive().
bool Dataset::restoreKey(const std::vector<int> &keys, const QVariantList &key)
{
    const int pos = findRow(keys, key, {});
    if (pos < 0)
        return false;
    m_pos = pos;
    return true;
}

bool Dataset::refresh()
{
    if (!isActive())
        return false;
    // Unlike reload(), which cancels, this posts a pending edit first and gives up if the post is
    // refused.
    if (!checkBrowseMode())
        return false;
    // A dataset that keeps its rows just passes the stored ones through the filter again; another
    // reads its source anew.
    if (keepsRowsOnRefresh())
        refilter(Position::Keep);
    else
        reload(Position::Keep);
    return true;
}

// ---------------------------------------------------------------- fetching

int Dataset::fetchRaw(int maxRows, bool untilVisible)
{
    // A row's calculation may open another query, which asks every reader of the connection
    // to finish: this one goes on with its own loop instead of re-entering it.
    if (m_allFetched || m_fetching)
        return 0;
    m_fetching = true;
    const auto done = qScopeGuard([this] { m_fetching = false; });
    // Rows in view before the loop; the difference afterwards is what the views are told about.
    const int firstVisible = rowCount();
    int read = 0;
    // With untilVisible, maxRows is ignored and reading stops at the first accepted row. Otherwise
    // maxRows counts rows read, not accepted: if 50 are read and 12 pass, the view grows by 12 and
    // the result is 50.
    while (!m_allFetched && (untilVisible ? rowCount() == firstVisible : read < maxRows)) {
        QVariant *row = appendRaw();
        bool got = false;
        try {
            got = fetchRow(row);
        } catch (...) {
            dropLastRaw();
            // After a failure the source is not read again: later calls find everything fetched
            // and work with the rows they have.
            m_allFetched = true;
            throw;
        }
        if (!got) {
            dropLastRaw();
            m_allFetched = true;
            break;
        }
        ++read;
        // Computed before the filter is asked, since the filter may read computed fields.
        if (m_hasComputed)
            computeCalculated(row);
        // A rejected row stays in the store without a place in m_order, so a later change of
        // filter can bring it back without asking the source.
        if (passes(row))
            m_order.push_back(m_stored - 1);
    }
    if (rowCount() > firstVisible)
        notifyInserted(firstVisible, rowCount() - firstVisible);
    return read;
}

int Dataset::fetchMore(int rows)
{
    return fetchRaw(std::max(rows, 1), false);
}

void Dataset::fetchAll()
{
    fetchRaw(INT_MAX, false);
}

bool Dataset::passes(QVariant *row)
{
    // The row becomes the active one for this scope, so the filter reads it through the ordinary
    // fields although m_pos has not moved.
    ActiveScope scope(this, row);
    if (!acceptsRow())
        return false;
    return !m_filter || m_filter(*this);
}

// ---------------------------------------------------------------- navigation

void Dataset::syncActive()
{
    // m_active is a bare pointer into the buffer or the store. It has to be set again after a
    // change of m_pos, m_order, the buffer or the state, or fields would read the wrong row.
    if (isEditing())
        m_active = m_buf.data();
    else if (m_pos >= 0 && m_pos < rowCount())
        m_active = rawRow(m_order[static_cast<std::size_t>(m_pos)]);
    else
        m_active = nullptr;
}

// The common end of the navigation methods. It expects a place that exists in m_order and an edit
// already settled.
bool Dataset::moveToPos(int pos)
{
    // Staying on the same row runs no events and leaves m_bof and m_eof as they are.
    if (pos == m_pos)
        return true;
    // Details belong to the row being left, so their pending edits are posted first; one refusal
    // keeps the master where it is.
    if (!detailsBrowse())
        return false;
    if (!allowed(beforeScroll, *this))
        return false;
    m_pos = pos;
    m_bof = m_eof = false;
    syncActive();
    notifyCurrent();
    detailsFollow();
    if (afterScroll)
        afterScroll(*this);
    return true;
}

bool Dataset::first()
{
    if (!isActive() || !checkBrowseMode())
        return false;
    if (m_order.empty())
        fetchRaw(0, true);
    if (m_order.empty()) {
        m_bof = m_eof = true;
        return false;
    }
    if (!moveToPos(0))
        return false;
    // Set after the move, because moveToPos() clears both flags.
    m_bof = true;
    m_eof = false;
    return true;
}

bool Dataset::next()
{
    if (!isActive() || !checkBrowseMode())
        return false;
    // On the last row in view, reads on just until one more row passes the filter.
    if (m_pos + 1 >= rowCount())
        fetchRaw(0, true);
    if (m_pos + 1 >= rowCount()) {
        // The position stays on the last row; m_eof is what ends a loop that calls next() until
        // the end.
        m_eof = true;
        return false;
    }
    return moveToPos(m_pos + 1);
}

bool Dataset::prior()
{
    if (!isActive() || !checkBrowseMode())
        return false;
    if (m_pos <= 0) {
        m_bof = true;
        return false;
    }
    return moveToPos(m_pos - 1);
}

bool Dataset::last()
{
    if (!isActive() || !checkBrowseMode())
        return false;
    // The last row is known once the source has been read to its end, so this can be costly on a
    // large table.
    fetchAll();
    if (m_order.empty()) {
        m_bof = m_eof = true;
        return false;
    }
    if (!moveToPos(rowCount() - 1))
        return false;
    m_eof = true;
    m_bof = false;
    return true;
}

bool Dataset::moveBy(int delta)
{
    if (!isActive() || !checkBrowseMode())
        return false;
    // No move is made; the answer tells whether there is a current row.
    if (delta == 0)
        return m_pos >= 0;
    // Computed in 64 bits, so a large delta added to m_pos cannot overflow.
    long long target = static_cast<long long>(m_pos) + delta;
    while (target >= rowCount() && !m_allFetched)
        fetchRaw(kChunkRows, false);
    if (m_order.empty()) {
        m_bof = m_eof = true;
        return false;
    }
    bool clamped = false;
    if (target >= rowCount()) {
        target = rowCount() - 1;
        clamped = true;
    } else if (target < 0) {
        target = 0;
        clamped = true;
    }
    if (!moveToPos(static_cast<int>(target)))
        return false;
    // A move cut short goes as far as it can but returns false. With 10 rows and m_pos 7,
    // moveBy(5) aims at 12, stops at 9, sets m_eof and returns false.
    if (clamped) {
        (delta > 0 ? m_eof : m_bof) = true;
        return false;
    }
    return true;
}

bool Dataset::moveTo(int row)
{
    if (!isActive() || row < 0 || !checkBrowseMode())
        return false;
    while (row >= rowCount() && !m_allFetched)
        fetchRaw(kChunkRows, false);
    // A row beyond the end is refused and the position kept, where moveBy() would go to the last
    // row.
    if (row >= rowCount())
        return false;
    return moveToPos(row);
}

bool Dataset::isEmpty() const
{
    if (!isActive())
        return true;
    // No row in view may just mean that none has passed so far, so the source is read until one
    // does. That is why a const method fetches.
    if (m_order.empty() && !m_allFetched)
        const_cast<Dataset *>(this)->fetchRaw(0, true);
    return m_order.empty();
}

int Dataset::recordCount()
{
    if (!isActive())
        return 0;
    // A row being inserted already has its place in m_order but is not a record yet.
    const int unposted = m_state == State::Insert ? 1 : 0;
    if (!m_allFetched && !m_filter) {
        if (m_sourceCount == -2)
            m_sourceCount = sourceRowCount();
        if (m_sourceCount >= 0)
            return static_cast<int>(std::max<qint64>(m_sourceCount + m_countDelta, rowCount() - unposted));
    }
    // With a filter, or when the source gives no count, the rows have to be read and counted here.
    fetchAll();
    return rowCount() - unposted;
}

// ---------------------------------------------------------------- editing

bool Dataset::canModify() const
{
    return isActive() && !m_readOnly && sourceEditable();
}

void Dataset::throwIfEditing(const char *what) const
{
    if (isEditing())
        throw DbError(ErrorKind::Other,
                      QStringLiteral("%1 while a record is being edited: post or cancel first.").arg(QLatin1String(what)));
}

bool Dataset::edit()
{
    if (!isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset is not open."));
    // Also true during an insertion: its buffer is already open for changes.
    if (isEditing())
        return true;
    if (m_pos < 0)
        throw DbError(ErrorKind::Other, QStringLiteral("There is no record to edit."));
    if (!canModify())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset cannot be modified."));
    if (!allowed(beforeEdit, *this))
        return false;
    const int raw = m_order[static_cast<std::size_t>(m_pos)];
    const QVariant *row = rawRow(raw);
    lockForEdit(row); // refused with RecordLocked: still browsing
    try {
        // Read again after the lock is taken, so that the edit starts from the values the source
        // holds now and not from those fetched earlier.
        m_stale = takeFreshValues(raw);
    } catch (...) {
        // The state is still Browse, so no endEdit() will follow to give the lock back.
        unlockEdit();
        throw;
    }
    // The edit gets a copy. The stored row keeps the old values, which oldValue() reads and
    // cancel() falls back on. The pointer still holds, as fresh values are written in place.
    m_buf.assign(row, row + m_width);
    m_changed.assign(static_cast<std::size_t>(m_width), 0);
    m_state = State::Edit;
    syncActive();
    notifyState();
    if (afterEdit)
        afterEdit(*this);
    // Given once the edit has begun, and just to a dataset with observers: without them nobody was
    // looking at the outdated values.
    if (m_stale && !m_observers.empty() && rowChangedNotice())
        rowChangedNotice()(*this);
    return true;
}

namespace {
bool sameStored(const QVariant &a, const QVariant &b, FieldType type)
{
    const QVariant x = values::normalise(a, type);
    const QVariant y = values::normalise(b, type);
    if (type == FieldType::String || type == FieldType::Memo) // a blank text reads back as null
        return values::toString(x) == values::toString(y);
    return values::equal(x, y);
}
} // namespace

Dataset::RowChangedNotice &Dataset::rowChangedNotice()
{
    // One notice shared by all datasets of the process; a function-level static exists by its
    // first use.
    static RowChangedNotice notice;
    return notice;
}

void Dataset::setRowChangedNotice(RowChangedNotice notice)
{
    rowChangedNotice() = std::move(notice);
}

QString Dataset::rowChangedText()
{
    return tr("Otro usuario ha modificado este registro mientras se mostraba. Ahora se muestran sus datos "
              "actuales: revíselos antes de cambiarlos.");
}

// The row takes what the source holds now; true when another connection had changed it.
bool Dataset::takeFreshValues(int raw)
{
    const FreshValues fresh = rereadRow(rawRow(raw));
    QVariant *row = rawRow(raw);
    bool changed = false;
    for (const auto &[i, v] : fresh) {
        // Values that differ in form alone are left as they are, so they do not count as a change
        // by someone else.
        if (sameStored(row[i], v, m_fields[static_cast<std::size_t>(i)].type))
            continue;
        row[i] = v;
        changed = true;
    }
    // m_unread marks a row that was inserted here and has not been read back since. The first
    // reading clears the mark, so later differences are reported.
    const bool known = !m_unread[static_cast<std::size_t>(raw)];
    m_unread[static_cast<std::size_t>(raw)] = 0;
    if (!changed)
        return false;
    if (m_hasComputed)
        computeCalculated(row);
    notifyRowChanged(m_pos);
    return known; // a row inserted here only takes the values the database filled in
}

bool Dataset::insert()
{
    return insertRow(false);
}

bool Dataset::append()
{
    return insertRow(true);
}

bool Dataset::insertRow(bool atEnd)
{
    if (!isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset is not open."));
    if (!checkBrowseMode())
        return false;
    if (!canModify())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset cannot be modified."));
    // Appending needs the true end: rows fetched later are added at the end of m_order and would
    // otherwise come after the new one.
    if (atEnd)
        fetchAll();
    if (!allowed(beforeInsert, *this))
        return false;
    if (!detailsBrowse())
        return false;
    // insert() puts the row in front of the current one, or at 0 when there is none.
    const int pos = atEnd ? rowCount() : std::max(m_pos, 0);
    m_posBeforeInsert = m_pos;
    appendRaw();
    // The stored slot stays blank until the post, the values being kept in m_buf. m_insertRaw lets
    // findRow() skip the slot.
    m_insertRaw = m_stored - 1;
    m_order.insert(m_order.begin() + pos, m_insertRaw);
    m_buf.assign(static_cast<std::size_t>(m_width), QVariant());
    m_changed.assign(static_cast<std::size_t>(m_width), 0);
    m_state = State::Insert;
    m_pos = pos;
    m_bof = m_eof = false;
    syncActive();
    notifyInserted(pos, 1);
    notifyCurrent();
    notifyState();
    try {
        // Runs with the state already Insert, so the event can set default values through the
        // fields. Abort or an error takes the new row out again.
        if (onNewRecord)
            onNewRecord(*this);
        if (m_hasComputed)
            computeCalculated(m_buf.data());
    } catch (const Abort &) {
        undoInsert();
        return false;
    } catch (...) {
        undoInsert();
        throw;
    }
    detailsFollow();
    if (afterInsert)
        afterInsert(*this);
    return true;
}

void Dataset::undoInsert()
{
    const int pos = m_pos;
    m_order.erase(m_order.begin() + pos);
    QVariant *row = rawRow(m_insertRaw);
    for (int i = 0; i < m_width; ++i)
        row[i] = QVariant();
    // The slot is marked dead and not removed, because rows fetched meanwhile may lie behind it
    // and raw indexes must not shift.
    m_dead[static_cast<std::size_t>(m_insertRaw)] = 1;
    m_insertRaw = -1;
    m_state = State::Browse;
    m_buf.clear();
    m_changed.clear();
    // Taking the row out gives the others their old places: a row at 3 was pushed to 4 by the
    // insertion and is at 3 again.
    m_pos = std::min(m_posBeforeInsert, rowCount() - 1);
    if (m_pos < 0 && !m_order.empty())
        m_pos = 0;
    m_bof = m_eof = m_order.empty();
    syncActive();
    notifyRemoved(pos, 1);
    notifyCurrent();
    notifyState();
    detailsFollow();
}

// The value before the edit: the stored row during an edit, null during an insertion, otherwise
// the current value.
QVariant Dataset::oldValue(int index) const
{
    const FieldType type = m_fields[static_cast<std::size_t>(index)].type;
    switch (m_state) {
    case State::Edit: return values::normalise(rawRow(m_order[static_cast<std::size_t>(m_pos)])[index], type);
    case State::Insert: return QVariant();
    default: return values::normalise(rawValue(index), type);
    }
}

bool Dataset::isChanged(int index) const
{
    return isEditing() && m_changed[static_cast<std::size_t>(index)] != 0;
}

bool Dataset::isModified() const
{
    return isEditing() && std::any_of(m_changed.begin(), m_changed.end(), [](char c) { return c != 0; });
}

bool Dataset::setFieldValue(int index, const QVariant &value)
{
    const FieldDef &def = m_fields[static_cast<std::size_t>(index)];
    if (m_inCalc) {
        if (def.kind != FieldKind::Calculated)
            throw DbError(ErrorKind::Other,
                          QStringLiteral("Only calculated fields are set while they are computed (%1).").arg(def.name));
        // Computed values skip validation, change marks and notices; they go directly into the row
        // being calculated.
        m_active[index] = values::normalise(value, def.type);
        return true;
    }
    if (!isEditing())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset is not being edited (field %1).").arg(def.name));
    if (def.kind != FieldKind::Data)
        throw DbError(ErrorKind::Other, QStringLiteral("The field %1 is computed, not set.").arg(def.name));
    const QVariant v = values::normalise(value, def.type);
    // The event sees the value in the field's form before the buffer changes, so after Abort the
    // field still has its previous value.
    if (onValidate) {
        try {
            onValidate(*this, Field(this, index), v);
        } catch (const Abort &) {
            return false;
        }
    }
    const QVariant old = oldValue(index);
    m_buf[static_cast<std::size_t>(index)] = v;
    // The mark compares with the value before the edit, not with the last one set: going from 5 to
    // 7 and back to 5 leaves the field unchanged. During an insertion each value that is not null
    // counts as changed.
    m_changed[static_cast<std::size_t>(index)] = (v.isNull() != old.isNull() || !values::equal(v, old)) ? 1 : 0;
    if (onFieldChange)
        onFieldChange(*this, Field(this, index));
    // Without m_calcOnChange the computed fields wait for the post.
    if (m_hasComputed && m_calcOnChange)
        computeCalculated(m_buf.data());
    notifyRowChanged(m_pos);
    return true;
}

// Settles an edit by posting it. False means that beforePost refused and the edit goes on; a
// failed write throws.
bool Dataset::checkBrowseMode()
{
    return !isEditing() || post();
}

bool Dataset::post()
{
    if (!isEditing())
        return true;
    // The rules before a post set many fields of the row: its views are told once, by the post,
    // or, when it stops short, as the hold ends.
    struct Hold {
        Dataset &d;
        bool held = true;
        explicit Hold(Dataset &ds) : d(ds) { ++d.m_rowNoticesHeld; }
        void end(bool tell)
        {
            // Works once, so the destructor does nothing after an explicit end().
            if (!std::exchange(held, false))
                return;
            // The holds are counted, since a post may run inside another one; the last to end
            // takes the pending notice and tells it if asked to.
            if (--d.m_rowNoticesHeld == 0 && std::exchange(d.m_rowNoticePending, false) && tell)
                d.notifyRowChanged(d.m_pos);
        }
        ~Hold()
        {
            try {
                end(true);
            } catch (...) {
                // a view's failure while unwinding does not hide the one that stopped the post
            }
        }
    } hold(*this);
    if (!allowed(beforePost, *this))
        return false;
    // Remembered now, because endEdit() sets the state back to Browse.
    const bool inserting = m_state == State::Insert;
    QVariant *row = rawRow(inserting ? m_insertRaw : m_order[static_cast<std::size_t>(m_pos)]);
    // The source is written before the stored row changes: if this throws, the record is still
    // being edited and its buffer can be corrected and posted again. An edit that changed no data
    // field writes nothing.
    if (inserting)
        writeInsert(m_buf.data(), m_changed);
    else if (std::any_of(m_changed.begin(), m_changed.begin() + m_dataCount, [](char c) { return c != 0; }))
        writeUpdate(row, m_buf.data(), m_changed);
    hold.end(false); // told below
    // The buffer's values are moved out, not copied; endEdit() then discards the emptied buffer.
    std::move(m_buf.begin(), m_buf.end(), row);
    if (m_hasComputed && !m_calcOnChange)
        computeCalculated(row); // the row as it now reads
    if (inserting) {
        ++m_countDelta;
        // The database may have filled in values of its own. The mark keeps takeFreshValues() from
        // reporting those as another user's change.
        m_unread[static_cast<std::size_t>(m_insertRaw)] = 1;
        m_insertRaw = -1;
    }
    endEdit();
    // The posted values may call for another place in the order. If the row moves, the views get a
    // reset, as more than one row shifts.
    const int pos = placePostedRow(m_pos);
    if (pos != m_pos) {
        m_pos = pos;
        syncActive();
        notifyReset();
    } else {
        notifyRowChanged(m_pos);
    }
    notifyState();
    detailsFollow();
    if (afterPost)
        afterPost(*this);
    return true;
}

void Dataset::endEdit()
{
    // An insertion took no edit lock, so there is none to give back.
    if (m_state == State::Edit)
        unlockEdit();
    m_state = State::Browse;
    m_buf.clear();
    m_changed.clear();
    // Needed after clearing the buffer, which m_active still points into.
    syncActive();
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    if (m_state == State::Insert) {
        undoInsert();
        return;
    }
    // The stored row was not touched by the edit, so dropping the buffer is enough to bring the
    // old values back.
    endEdit();
    notifyRowChanged(m_pos);
    notifyState();
}

bool Dataset::remove()
{
    if (!isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset is not open."));
    // A row not yet posted is simply taken back: neither the delete events nor the source are
    // involved.
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    if (m_state == State::Edit)
        cancel();
    if (m_pos < 0)
        throw DbError(ErrorKind::Other, QStringLiteral("There is no record to delete."));
    if (!canModify())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset cannot be modified."));
    if (!allowed(beforeDelete, *this))
        return false;
    const int raw = m_order[static_cast<std::size_t>(m_pos)];
    // The source goes first; if it refuses by throwing, the row stays in view.
    writeDelete(rawRow(raw));
    const int pos = m_pos;
    m_order.erase(m_order.begin() + pos);
    QVariant *row = rawRow(raw);
    for (int i = 0; i < m_width; ++i)
        row[i] = QVariant();
    // Marked dead so that the raw indexes of other rows, held in m_order and in bookmarks, still
    // mean the same rows.
    m_dead[static_cast<std::size_t>(raw)] = 1;
    --m_countDelta;
    notifyRemoved(pos, 1);
    // When the last row in view was deleted, one more is fetched to take its place, if the source
    // has any.
    if (pos >= rowCount())
        fetchRaw(0, true);
    // The following row has slid into the same place. Deleting place 4 of 5 with nothing more to
    // fetch leaves the position at 3.
    m_pos = std::min(pos, rowCount() - 1);
    m_bof = m_eof = m_order.empty();
    syncActive();
    notifyCurrent();
    detailsFollow();
    if (afterDelete)
        afterDelete(*this);
    return true;
}

// ---------------------------------------------------------------- locate

bool Dataset::matchRow(const QVariant *row, const std::vector<int> &fields, const QVariantList &wanted,
                       LocateOptions options) const
{
    // All fields must match; an empty list of fields matches any row.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const int f = fields[k];
        if (!valueMatches(row[f], m_fields[static_cast<std::size_t>(f)].type, wanted[static_cast<qsizetype>(k)], options))
            return false;
    }
    return true;
}

// Searches the rows in view from the top, fetching as it goes, and returns a place in m_order or
// -1. It moves nothing, so lookups and bookmarks can use it as well.
int Dataset::findRow(const std::vector<int> &fields, const QVariantList &values, LocateOptions options)
{
    if (fields.size() != static_cast<std::size_t>(values.size()))
        throw DbError(ErrorKind::Other, QStringLiteral("A search needs one value for each field."));
    QVariantList wanted;
    wanted.reserve(values.size());
    // Converted once here, as valueMatches() expects wanted values in their field's form.
    for (std::size_t k = 0; k < fields.size(); ++k)
        wanted << values::normalise(values[static_cast<qsizetype>(k)], m_fields[static_cast<std::size_t>(fields[k])].type);
    for (int p = 0;; ++p) {
        if (p >= rowCount()) {
            if (m_allFetched)
                return -1;
            fetchRaw(kChunkRows, false);
            // Undoes the loop's step, so the same place is tried again: with 10 rows, p = 10
            // fetches, drops to 9 and returns to 10. A batch may add no row in view, hence the
            // repeated test.
            --p;
            continue;
        }
        const int raw = m_order[static_cast<std::size_t>(p)];
        // The stored slot of a row being inserted is blank and would match a search for nulls.
        if (raw == m_insertRaw)
            continue;
        if (matchRow(rawRow(raw), fields, wanted, options))
            return p;
    }
}

// Posts a pending edit before searching. When nothing is found the position stays; a row that is
// found can still be missed if the move to it is refused.
bool Dataset::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    if (!isActive() || !checkBrowseMode())
        return false;
    const int pos = findRow(fieldIndexes(fields), values, options);
    if (pos < 0)
        return false;
    return moveToPos(pos);
}

// Reads from a matching row without moving to it or running scroll events, though it may fetch
// more rows.
QVariant Dataset::lookup(const QString &fields, const QVariantList &values, const QString &resultFields)
{
    if (!isActive())
        return QVariant();
    const std::vector<int> result = fieldIndexes(resultFields);
    const int pos = findRow(fieldIndexes(fields), values, {});
    if (pos < 0)
        return QVariant();
    const QVariant *row = rawRow(m_order[static_cast<std::size_t>(pos)]);
    // One result field gives the value itself; several give a list in the order named.
    if (result.size() == 1)
        return values::normalise(row[result[0]], m_fields[static_cast<std::size_t>(result[0])].type);
    QVariantList out;
    for (int r : result)
        out << values::normalise(row[r], m_fields[static_cast<std::size_t>(r)].type);
    return out;
}

// ---------------------------------------------------------------- filters

bool Dataset::setFilter(Predicate predicate)
{
    if (!checkBrowseMode())
        return false;
    // On a closed dataset the filter is just kept; it is applied to the rows as they are fetched
    // after opening.
    Predicate previous = std::exchange(m_filter, std::move(predicate));
    try {
        refilter(Position::Keep);
    } catch (...) {
        // A filter that cannot be evaluated does not stay.
        m_filter = std::move(previous);
        refilter(Position::Keep);
        throw;
    }
    return true;
}

bool Dataset::setFilter(const Criteria &criteria)
{
    if (criteria.isEmpty())
        return clearFilter();
    // The criteria is captured by value and shares its nodes, so the filter outlives the caller's
    // object.
    return setFilter([criteria](const Dataset &ds) { return criteria.matches(ds); });
}

bool Dataset::clearFilter()
{
    return setFilter(Predicate());
}

void Dataset::refilter(Position position)
{
    if (!isActive())
        return;
    // The current row is remembered by raw index, as its place in m_order is about to change.
    const int keepRaw = (position == Position::Keep && m_pos >= 0) ? m_order[static_cast<std::size_t>(m_pos)] : -1;
    m_order.clear();
    {
        Flag quiet(m_quiet);
        // Goes over all stored rows, including those an earlier filter had rejected.
        for (int raw = 0; raw < m_stored; ++raw)
            if (!m_dead[static_cast<std::size_t>(raw)] && passes(rawRow(raw)))
                m_order.push_back(raw);
        orderRows(m_order);
        if (m_order.empty())
            fetchRaw(0, true);
    }
    // If the remembered row no longer passes, the first row in view becomes the current one.
    m_pos = positionOfRaw(keepRaw);
    if (m_pos < 0)
        m_pos = m_order.empty() ? -1 : 0;
    m_bof = m_pos <= 0;
    m_eof = m_order.empty();
    syncActive();
    notifyReset();
    detailsFollow();
}

// ---------------------------------------------------------------- master-detail

void Dataset::setMaster(Dataset *master, const QString &masterFields, const QString &detailNames)
{
    clearMaster();
    if (!master)
        return;
    if (master == this)
        throw std::logic_error("a dataset cannot be its own master");
    const QStringList mf = splitNames(masterFields);
    // Without detail names the master's names serve on both sides: "ID" alone links ID to ID.
    const QStringList dn = detailNames.trimmed().isEmpty() ? mf : splitNames(detailNames);
    if (mf.isEmpty() || mf.size() != dn.size())
        throw DbError(ErrorKind::Other, QStringLiteral("A master link needs as many detail names as master fields."));
    m_master = master;
    m_masterFields = mf;
    m_detailNames = dn;
    master->m_details.push_back(this);
    // Forces followMasterNow() to apply the link even if the new values happen to equal the old
    // ones.
    m_linkKnown = false;
    if (isActive())
        followMasterNow();
}

void Dataset::clearMaster()
{
    // Judged by the field names and not by m_master, which is already null when the master was
    // destroyed first.
    const bool linked = !m_masterFields.isEmpty();
    if (m_master) {
        auto &d = m_master->m_details;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    m_master = nullptr;
    m_masterFields.clear();
    m_detailNames.clear();
    m_linkKnown = false;
    if (linked) {
        // Query parameters keep their last values; a table drops the condition when read again.
        setMasterValues({}, {});
        if (isActive() && !masterReopens())
            refilter(Position::Keep);
    }
}

QVariantList Dataset::masterValues() const
{
    QVariantList out;
    const Dataset *m = m_master.data();
    for (const QString &name : m_masterFields) {
        // A master that is closed or has no current row gives nulls, one for each field, so the
        // list keeps its length.
        if (!m || !m->isActive() || !m->m_active) {
            out << QVariant();
            continue;
        }
        const int i = m->fieldIndex(name);
        if (i < 0)
            throw DbError(ErrorKind::Other, QStringLiteral("The master dataset has no field %1.").arg(name));
        // While the master is being edited, m_active is its buffer, so details follow values that
        // are not posted yet.
        out << values::normalise(m->m_active[i], m->m_fields[static_cast<std::size_t>(i)].type);
    }
    return out;
}

void Dataset::followMasterNow()
{
    if (!m_master)
        return;
    const QVariantList v = masterValues();
    if (!isActive()) {
        m_linkKnown = false; // picked up when opened
        return;
    }
    // Moving between master rows with the same link values costs nothing: the detail keeps its
    // rows and its position.
    if (m_linkKnown && sameValues(v, m_linkValues))
        return;
    // The detail's edit belongs to the former master row, so it is settled before the link values
    // change; if beforePost refuses, it is dropped.
    if (isEditing() && !post())
        cancel();
    if (masterReopens()) {
        reload(Position::First); // takes the values again as the source opens
    } else {
        // The detail keeps its source open: the new values are handed over and its rows are
        // filtered again.
        m_linkValues = v;
        m_linkKnown = true;
        setMasterValues(m_detailNames, v);
        refilter(Position::First);
    }
}

void Dataset::detailsFollow()
{
    if (m_details.empty())
        return;
    // While views are held back, a scroll through many master rows does not read the details for
    // each; enableControls() makes up for it once.
    if (m_disabled > 0) {
        m_detailsPending = true;
        return;
    }
    // Walks a copy, as events run while a detail follows may link or unlink datasets and change
    // m_details.
    const std::vector<Dataset *> details = m_details;
    for (Dataset *d : details)
        d->followMasterNow();
}

bool Dataset::detailsBrowse()
{
    for (Dataset *d : m_details)
        if (!d->checkBrowseMode())
            return false;
    return true;
}

// ---------------------------------------------------------------- bookmarks

Bookmark Dataset::bookmark() const
{
    Bookmark b;
    if (!isActive() || m_pos < 0)
        return b;
    // Holds the raw index for use while the same rows are loaded, and the key for finding the
    // record after a reload.
    b.row = m_order[static_cast<std::size_t>(m_pos)];
    b.generation = m_generation;
    const QVariant *row = rawRow(b.row);
    for (int k : keyFieldIndexes())
        b.key << values::normalise(row[k], m_fields[static_cast<std::size_t>(k)].type);
    return b;
}

bool Dataset::gotoBookmark(const Bookmark &bookmark)
{
    if (!bookmark.isValid() || !isActive() || !checkBrowseMode())
        return false;
    int pos = -1;
    // Each start of the source raises m_generation; a raw index from an earlier one could now mean
    // another row, so then the key is searched.
    if (bookmark.generation == m_generation) {
        // A deleted row is refused here, and one that the filter hides gets -1 from
        // positionOfRaw().
        if (bookmark.row < m_stored && !m_dead[static_cast<std::size_t>(bookmark.row)])
            pos = positionOfRaw(bookmark.row);
    } else if (!bookmark.key.isEmpty()) {
        const std::vector<int> keys = keyFieldIndexes();
        if (keys.size() == static_cast<std::size_t>(bookmark.key.size()))
            pos = findRow(keys, bookmark.key, {});
    }
    if (pos < 0)
        return false;
    return moveToPos(pos);
}

// ---------------------------------------------------------------- views

void Dataset::disableControls()
{
    ++m_disabled;
}

void Dataset::enableControls()
{
    // Calls nest: two disables need two enables. A surplus enable is ignored, so the count does
    // not go below zero.
    if (m_disabled == 0 || --m_disabled > 0)
        return;
    // Whatever notices were held back arrive as a single reset, since their row numbers may no
    // longer be right.
    if (m_resetPending) {
        m_resetPending = false;
        for (std::size_t i = 0; i < m_observers.size(); ++i)
            m_observers[i]->datasetReset(*this);
    }
    if (m_detailsPending) {
        m_detailsPending = false;
        detailsFollow();
    }
}

void Dataset::addObserver(DatasetObserver *observer)
{
    // An observer added twice is still told once.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Dataset::removeObserver(DatasetObserver *observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

// Observers may remove themselves while told: walk by index.
#define KUVO_TELL(call)                                                                                                \
    do {                                                                                                               \
        if (m_observers.empty() || m_quiet)                                                                            \
            return;                                                                                                    \
        if (m_disabled > 0) {                                                                                          \
            m_resetPending = true;                                                                                     \
            return;                                                                                                    \
        }                                                                                                              \
        for (std::size_t i = 0; i < m_observers.size(); ++i)                                                           \
            m_observers[i]->call;                                                                                      \
    } while (false)

// Like the other notices, dropped while m_quiet is set, because the code that sets it leads to a
// reset of its own, and turned into a pending reset while controls are disabled.
void Dataset::notifyReset()
{
    KUVO_TELL(datasetReset(*this));
}

void Dataset::notifyInserted(int first, int count)
{
    KUVO_TELL(rowsInserted(*this, first, count));
}

void Dataset::notifyRemoved(int first, int count)
{
    KUVO_TELL(rowsRemoved(*this, first, count));
}

void Dataset::notifyRowChanged(int row)
{
    if (row < 0)
        return;
    // During a post, notices about the current row are gathered into one; those about other rows
    // go out at once.
    if (m_rowNoticesHeld > 0 && row == m_pos) {
        m_rowNoticePending = true;
        return;
    }
    KUVO_TELL(rowChanged(*this, row));
}

void Dataset::notifyCurrent()
{
    KUVO_TELL(currentRowChanged(*this, m_pos));
}

void Dataset::notifyState()
{
    KUVO_TELL(stateChanged(*this));
}

#undef KUVO_TELL

} // namespace kuvo::db
