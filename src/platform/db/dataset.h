#pragma once

#include "platform/db/datasetvalues.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kuvo::db {

class Dataset;

enum class FieldKind { Data, Calculated, Lookup };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Unknown;
    int size = 0;
    FieldKind kind = FieldKind::Data;
    bool visible = true;
    QString displayLabel;  // empty: the name
    bool writable = false; // a column that post writes back
    // Lookup fields: the values of keyFields (this dataset) looked up in lookupKeyFields
    // of lookupDataset give lookupResultField.
    QPointer<Dataset> lookupDataset;
    QString lookupKeyFields;
    QString keyFields;
    QString lookupResultField;

    const QString &label() const { return displayLabel.isEmpty() ? name : displayLabel; }
};

// A field of the current row (or of the row being edited). A handle: cheap to copy,
// valid while the dataset keeps its field list (until it is opened again).
class Field {
public:
    Field() = default;

    bool isValid() const { return m_ds != nullptr && m_index >= 0; }
    int index() const { return m_index; }
    const FieldDef &def() const;
    const QString &name() const { return def().name; }
    FieldType type() const { return def().type; }

    bool isNull() const;
    // In the form the field's type gives it (Money, QDate, bool, …) on every engine.
    QVariant value() const;
    // As stored by the engine (a double for money on SQLite, ISO text for dates, …).
    const QVariant &rawValue() const;
    int asInt() const { return values::toInt(rawValue()); }
    qint64 asInt64() const { return values::toInt64(rawValue()); }
    double asDouble() const { return values::toDouble(rawValue()); }
    Money asMoney() const { return values::toMoney(rawValue()); }
    QString asString() const { return values::toString(rawValue()); }
    bool asBool() const { return values::toBool(rawValue()); }
    QDate asDate() const { return values::toDate(rawValue()); }
    QDateTime asDateTime() const { return values::toDateTime(rawValue()); }

    // While editing: the value the row had, and whether it now differs.
    QVariant oldValue() const;
    bool isChanged() const;

    // Only while editing or inserting (calculated fields: while they are computed).
    // False when a validation refused the value with Abort; other refusals throw.
    bool setValue(const QVariant &value) const;
    bool setValue(Money value) const { return setValue(QVariant::fromValue(value)); }
    bool clear() const { return setValue(QVariant()); }

private:
    friend class Dataset;
    Field(Dataset *ds, int index) : m_ds(ds), m_index(index) {}
    Dataset *m_ds = nullptr;
    int m_index = -1;
};

// Filter criteria built in code: field = value, combined with and / or. Evaluated
// over the rows in C++; no text is ever built from the values.
class Criteria {
public:
    Criteria() = default;
    static Criteria equals(const QString &field, const QVariant &value);
    Criteria operator&&(const Criteria &other) const;
    Criteria operator||(const Criteria &other) const;

    bool isEmpty() const { return !m_node; }
    bool matches(const Dataset &ds) const;

private:
    struct Node;
    explicit Criteria(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}
    std::shared_ptr<const Node> m_node;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partial = false; // text fields match on a prefix
};

// A remembered row. It survives a refresh when the dataset has key fields.
struct Bookmark {
    int row = -1; // position in the dataset's row store
    quint64 generation = 0;
    QVariantList key;
    bool isValid() const { return row >= 0; }
};

// What a view of the dataset hears about (the item model, the cursor link, details).
// Sent after the change; positions are visible rows.
class DatasetObserver {
public:
    virtual ~DatasetObserver() = default;
    virtual void datasetReset(Dataset &) {}
    virtual void rowsInserted(Dataset &, int /*first*/, int /*count*/) {}
    virtual void rowsRemoved(Dataset &, int /*first*/, int /*count*/) {}
    virtual void rowChanged(Dataset &, int /*row*/) {}
    virtual void currentRowChanged(Dataset &, int /*row*/) {}
    virtual void stateChanged(Dataset &) {}
    virtual void datasetDestroyed(Dataset &) {}
};

// The common interface of query, table and in-memory datasets: a cursor over rows
// with fields by name, editing with states, locate, filters, master-detail,
// calculated and lookup fields, events, bookmarks and lazy fetching.
//
// Operations that a before-event can stop return false when it threw Abort (the
// dataset is left as it was); any other exception propagates with the dataset
// consistent. Moving the cursor while editing posts first.
class Dataset : public QObject {
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Event = std::function<void(Dataset &)>;
    using FieldEvent = std::function<void(Dataset &, Field)>;
    // Throws to refuse the value (Abort refuses it silently).
    using ValidateEvent = std::function<void(Dataset &, Field, const QVariant &value)>;
    using Predicate = std::function<bool(const Dataset &)>;

    ~Dataset() override;

    // ---- open and close
    bool open();
    bool close();
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    // ---- navigation
    bool first();
    bool next(); // false at the end (then eof() is true)
    bool prior();
    bool last();
    bool moveBy(int delta);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const;
    // Rows passing the filter, counted through SQL while not all are fetched.
    int recordCount();
    // 1-based; 0 without a current row.
    int recNo() const { return m_pos + 1; }
    bool setRecNo(int recNo) { return moveTo(recNo - 1); }
    // 0-based positions over the rows fetched so far (what a view shows).
    int currentRow() const { return m_pos; }
    int rowCount() const { return static_cast<int>(m_order.size()); }
    bool moveTo(int row);

    // ---- lazy fetching
    bool canFetchMore() const { return isActive() && !m_allFetched; }
    int fetchMore(int rows); // raw rows read; views are told of the visible ones
    void fetchAll();

    // ---- fields
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const FieldDef &fieldDef(int index) const { return m_fields[static_cast<std::size_t>(index)]; }
    const std::vector<FieldDef> &fieldDefs() const { return m_fields; }
    QStringList fieldNames() const;
    int fieldIndex(QAnyStringView name) const { return m_names.find(name); }
    bool hasField(QAnyStringView name) const { return m_names.find(name) >= 0; }
    // Throws DbError for an unknown name.
    Field field(QAnyStringView name) const { return fieldOrThrow(m_names.find(name), name); }
    // A name written in the code: looked up without any work at run time but one probe.
    template <std::size_t N>
    Q_ALWAYS_INLINE Field field(const char (&name)[N]) const
    {
        const qsizetype n = literalLength(name);
        return fieldOrThrow(m_names.findUtf8(name, n), QUtf8StringView(name, n));
    }
    template <std::size_t N>
    Q_ALWAYS_INLINE int fieldIndex(const char (&name)[N]) const
    {
        return m_names.findUtf8(name, literalLength(name));
    }
    template <std::size_t N>
    bool hasField(const char (&name)[N]) const
    {
        return fieldIndex(name) >= 0;
    }
    Field field(int index) const;
    // The value of a visible row without moving (what a view shows).
    QVariant valueAt(int row, int field) const;

    // Settings of fields by name, kept across opens.
    void setFieldType(const QString &name, FieldType type);
    void setFieldVisible(const QString &name, bool visible);
    void setDisplayLabel(const QString &name, const QString &label);

    // Fields computed per row: on fetch, after every change while editing, and on
    // calculateFields(). Added while the dataset is closed.
    void addCalculatedField(const QString &name, FieldType type, int size = 0);
    void addLookupField(const QString &name, FieldType type, Dataset *lookupDataset,
                        const QString &lookupKeyFields, const QString &keyFields, const QString &resultField);
    void calculateFields();
    // Works the computed fields of every row read so far out again, for a change of what they
    // depend on outside the rows; the source is not read again.
    void recalculateRows();
    // Off: the computed fields of a row are worked out when it is read (fetched, new, or
    // posted) and on calculateFields() only, not after each change of a field.
    void setCalculateOnChange(bool on) { m_calcOnChange = on; }
    bool calculatesOnChange() const { return m_calcOnChange; }

    // ---- editing
    bool canModify() const;
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    // Throws DbError(RecordLocked) when another connection holds the row.
    bool edit();
    bool insert(); // before the current row
    bool append(); // after the last row
    bool post();
    void cancel();
    bool remove();
    // Posts a pending edit; false when a before-post event aborted it.
    bool checkBrowseMode();
    bool isModified() const;

    // Editing a row re-reads it under its lock. When another connection changed it since it
    // was read, the row shows the stored values and this notice runs (after the edit has
    // started) for a dataset that a view shows; the program tells the user there.
    using RowChangedNotice = std::function<void(Dataset &)>;
    static void setRowChangedNotice(RowChangedNotice notice);
    // What that notice says.
    static QString rowChangedText();
    // Whether the last edit() found the row changed by another connection.
    bool rowWasStale() const { return m_stale; }

    // ---- locate and lookup; fields "A;B;C" with one value each
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});
    // The result field's value (a list for "X;Y") of the first matching row; the cursor
    // stays. An invalid QVariant when no row matches.
    QVariant lookup(const QString &fields, const QVariantList &values, const QString &resultFields);

    // ---- filters (one at a time); the cursor stays on its row when it still passes
    // False when a pending edit could not be posted first.
    bool setFilter(Predicate predicate);
    bool setFilter(const Criteria &criteria);
    bool clearFilter();
    bool isFiltered() const { return static_cast<bool>(m_filter); }

    // ---- master-detail: this dataset follows the named fields of the master's current
    // row (query: parameters; table: the index prefix or the named columns; memory: the
    // named fields). Empty detail names: the master's names.
    void setMaster(Dataset *master, const QString &masterFields, const QString &detailNames = {});
    void clearMaster();
    Dataset *master() const { return m_master.data(); }

    // ---- bookmarks and refresh
    Bookmark bookmark() const;
    bool gotoBookmark(const Bookmark &bookmark);
    // Reads the rows again and returns to the same row (by key, else by position).
    bool refresh();

    // ---- views: while disabled no notifications per row; one reset on enable.
    // Details do not follow the master meanwhile.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }
    void addObserver(DatasetObserver *observer);
    void removeObserver(DatasetObserver *observer);

    // ---- events, each detachable (set to empty and back)
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforePost, afterPost, beforeDelete, afterDelete;
    Event beforeEdit, afterEdit, beforeInsert, afterInsert;
    Event beforeScroll, afterScroll;
    Event onNewRecord;   // defaults of a new row
    Event onCalcFields;  // sets the calculated fields of the row being computed
    FieldEvent onFieldChange;
    ValidateEvent onValidate;

protected:
    explicit Dataset(QObject *parent = nullptr);

    // What each kind provides. openSource runs the source and describes its fields;
    // fetchRow reads the next source row into the data fields (false at the end).
    virtual void openSource(std::vector<FieldDef> &dataFields) = 0;
    virtual void closeSource() = 0;
    virtual bool fetchRow(QVariant *row) = 0;
    // Rows of the source without fetching them; -1 when unknown.
    virtual qint64 sourceRowCount() { return -1; }
    // Rows to read at once when the source opens.
    virtual int firstFetch() const { return 256; }
    virtual bool sourceEditable() const { return false; }
    virtual void lockForEdit(const QVariant * /*row*/) {}
    // The row as the source holds it now, read under its lock: (data field, value) for the
    // fields read; nothing read by kinds without a source. Throws DbError(RowChanged) when
    // the row no longer exists.
    using FreshValues = std::vector<std::pair<int, QVariant>>;
    virtual FreshValues rereadRow(const QVariant * /*row*/) { return {}; }
    virtual void unlockEdit() {}
    virtual void writeInsert(const QVariant * /*values*/, const std::vector<char> & /*changed*/) {}
    virtual void writeUpdate(const QVariant * /*old*/, const QVariant * /*values*/, const std::vector<char> & /*changed*/) {}
    virtual void writeDelete(const QVariant * /*row*/) {}
    // The master's values for the detail names, applied before the source (re)opens.
    virtual void setMasterValues(const QStringList & /*detailNames*/, const QVariantList & /*values*/) {}
    // True when following the master needs the source read again (else rows are re-filtered).
    virtual bool masterReopens() const { return true; }
    // Conditions of the kind besides the user's filter (memory: the master link).
    virtual bool acceptsRow() const { return true; }
    // Data fields that identify a row (refresh and bookmarks find it again by them).
    virtual std::vector<int> keyFieldIndexes() const { return {}; }
    // A kind that keeps rows in its own order places a posted row; returns its position.
    virtual int placePostedRow(int pos) { return pos; }
    virtual void orderRows(std::vector<int> & /*order*/) {}
    // Memory datasets keep their rows when refreshed.
    virtual bool keepsRowsOnRefresh() const { return false; }

    // For the kinds.
    enum class Position { First, Keep };
    // Reads the source again; views get one reset.
    void reload(Position position);
    void refilter(Position position);
    int dataFieldCount() const { return m_dataCount; }
    const QVariant *storedRow(int raw) const;
    std::vector<int> &visibleOrder() { return m_order; }
    // The values of fields of the row a comparison or calculation is looking at.
    const QVariant *activeValues() const { return m_active; }
    std::vector<int> fieldIndexes(const QString &names, bool throwIfMissing = true) const;
    void throwIfEditing(const char *what) const;

private:
    friend class Field;
    struct ActiveScope {
        ActiveScope(Dataset *ds, QVariant *row) : m_ds(ds), m_saved(ds->m_active) { ds->m_active = row; }
        ~ActiveScope() { m_ds->m_active = m_saved; }
        Dataset *m_ds;
        QVariant *m_saved;
    };
    struct FieldProps {
        std::optional<FieldType> type;
        std::optional<bool> visible;
        std::optional<QString> label;
    };

    static constexpr int kChunkRows = 256;
    QVariant *rawRow(int raw) const;
    QVariant *appendRaw();
    void dropLastRaw();
    void clearRows();

    const QVariant &rawValue(int index) const { return m_active ? m_active[index] : nullVariant(); }
    static const QVariant &nullVariant();
    [[noreturn]] static void throwUnknownField(QAnyStringView name);
    // strlen stays inside the array when it ends in a nul, as a literal does.
    template <std::size_t N>
    static qsizetype literalLength(const char (&s)[N])
    {
        return s[N - 1] == '\0' ? static_cast<qsizetype>(__builtin_strlen(s)) : static_cast<qsizetype>(N);
    }
    Field fieldOrThrow(int index, QAnyStringView name) const
    {
        if (index < 0)
            throwUnknownField(name);
        return Field(const_cast<Dataset *>(this), index);
    }
    bool setFieldValue(int index, const QVariant &value);
    QVariant oldValue(int index) const;
    bool isChanged(int index) const;

    void buildFields(std::vector<FieldDef> dataFields);
    void startSource();
    int fetchRaw(int maxRows, bool untilVisible);
    void computeCalculated(QVariant *row);
    bool passes(QVariant *row);
    bool moveToPos(int pos);
    void syncActive();
    void endEdit();
    bool takeFreshValues(int raw);
    static RowChangedNotice &rowChangedNotice();
    bool insertRow(bool atEnd);
    void undoInsert();
    bool matchRow(const QVariant *row, const std::vector<int> &fields, const QVariantList &values,
                  LocateOptions options) const;
    int findRow(const std::vector<int> &fields, const QVariantList &values, LocateOptions options);
    int positionOfRaw(int raw) const;
    bool restoreKey(const std::vector<int> &keys, const QVariantList &key);

    void notifyReset();
    void notifyInserted(int first, int count);
    void notifyRemoved(int first, int count);
    void notifyRowChanged(int row);
    void notifyCurrent();
    void notifyState();
    QVariantList masterValues() const;
    void followMasterNow();
    void detailsFollow();
    bool detailsBrowse();

    State m_state = State::Inactive;
    bool m_readOnly = false;

    std::vector<FieldDef> m_fields;
    std::vector<FieldDef> m_extraFields; // calculated and lookup fields, kept across opens
    QHash<QString, FieldProps> m_props;  // by upper-case name
    FieldNameIndex m_names;
    int m_dataCount = 0;
    int m_width = 0;
    bool m_hasComputed = false;
    bool m_calcOnChange = true;

    std::vector<std::unique_ptr<QVariant[]>> m_chunks;
    int m_stored = 0;
    std::vector<char> m_dead;
    std::vector<char> m_unread; // inserted here: what the database filled in is not known
    bool m_stale = false;
    std::vector<int> m_order; // visible rows: positions in the store
    int m_pos = -1;
    bool m_bof = true;
    bool m_eof = true;
    bool m_allFetched = true;
    bool m_fetching = false; // inside fetchRaw: a nested call (from a row's calculation) reads nothing
    qint64 m_sourceCount = -2; // -2: not asked yet
    qint64 m_countDelta = 0;   // rows posted or deleted since the count
    quint64 m_generation = 0;

    QVariant *m_active = nullptr;
    bool m_inCalc = false;
    bool m_quiet = false; // loading: views get one reset afterwards
    std::vector<QVariant> m_buf;
    std::vector<char> m_changed;
    int m_insertRaw = -1;
    int m_posBeforeInsert = -1;

    Predicate m_filter;

    std::vector<DatasetObserver *> m_observers;
    int m_disabled = 0;
    bool m_resetPending = false;
    int m_rowNoticesHeld = 0;      // inside post: the current row's notices wait
    bool m_rowNoticePending = false;

    QPointer<Dataset> m_master;
    QStringList m_masterFields;
    QStringList m_detailNames;
    QVariantList m_linkValues;
    bool m_linkKnown = false;
    bool m_detailsPending = false;
    std::vector<Dataset *> m_details;
};

// ---------------------------------------------------------------- inline field access

inline const FieldDef &Field::def() const
{
    return m_ds->fieldDef(m_index);
}
inline const QVariant &Field::rawValue() const
{
    return m_ds->rawValue(m_index);
}
inline bool Field::isNull() const
{
    const QVariant &v = rawValue();
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}
inline QVariant Field::value() const
{
    return values::normalise(rawValue(), def().type);
}
inline QVariant Field::oldValue() const
{
    return m_ds->oldValue(m_index);
}
inline bool Field::isChanged() const
{
    return m_ds->isChanged(m_index);
}
inline bool Field::setValue(const QVariant &value) const
{
    return m_ds->setFieldValue(m_index, value);
}

} // namespace kuvo::db
