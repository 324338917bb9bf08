/*
 * Shows a dataset to Qt views as a table and keeps a view's current row and the dataset's cursor
 * together. The model maps visible columns to field indexes and holds its own row count, which is
 * what the views have been told rather than what the dataset has now. Reads and edits go straight
 * to the dataset; changes come back through the observer callbacks, which adjust the count and
 * signal the views. The cursor link watches both the selection and the dataset, with a flag that
 * keeps its own change of the selection from coming back as a user's move.
 */
#include "platform/db/datasetmodel.h"

#include "platform/db/dberror.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace kuvo::db {
namespace {

// Rethrows to recover the type held in the pointer, so error must not be null. The last handler
// takes whatever does not derive from std::exception.
QString describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DbError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

DatasetModel::DatasetModel(Dataset *dataset, QObject *parent) : QAbstractTableModel(parent), m_ds(dataset)
{
    if (m_ds) {
        m_ds->addObserver(this);
        rebuildColumns();
        m_rows = m_ds->rowCount();
    }
}

DatasetModel::~DatasetModel()
{
    if (m_ds)
        m_ds->removeObserver(this);
}

// Maps column to field index: with fields 0 to 3 and field 1 hidden, m_columns is {0, 2, 3} and
// column 1 shows field 2. Once views are attached this may run only inside a model reset, since it
// can change the column count.
void DatasetModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_ds)
        return;
    for (int i = 0; i < m_ds->fieldCount(); ++i)
        if (m_ds->fieldDef(i).visible)
            m_columns.push_back(i);
}

int DatasetModel::fieldAt(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<std::size_t>(column)] : -1;
}

int DatasetModel::columnOf(QAnyStringView fieldName) const
{
    if (!m_ds)
        return -1;
    const int f = m_ds->fieldIndex(fieldName);
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c] == f)
            return static_cast<int>(c);
    return -1;
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!m_ds || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const QVariant v = m_ds->valueAt(index.row(), fieldAt(index.column()));
    // A plain view cannot show Money; the grid formats amounts itself.
    if (role == Qt::DisplayRole && v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().toString();
    return v;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    const int f = fieldAt(section);
    return f >= 0 && m_ds ? QVariant(m_ds->fieldDef(f).label()) : QVariant();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !m_ds)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const int field = fieldAt(index.column());
    if (field >= 0 && m_ds->canModify()) {
        const FieldDef &def = m_ds->fieldDef(field);
        if (def.kind == FieldKind::Data && def.writable)
            f |= Qt::ItemIsEditable;
    }
    return f;
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_ds || !index.isValid() || role != Qt::EditRole || fieldAt(index.column()) < 0)
        return false;
    try {
        Dataset &ds = *m_ds;
        // The cursor has to move first, as edit and field work on the current row. A row already
        // being edited is not started again, so changes to several of its cells gather in one
        // pending edit.
        if (ds.currentRow() != index.row() && !ds.moveTo(index.row()))
            return false;
        if (!ds.isEditing() && !ds.edit())
            return false;
        return ds.field(fieldAt(index.column())).setValue(value);
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}

bool DatasetModel::submit()
{
    if (!m_ds)
        return true;
    try {
        return m_ds->post();
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}

void DatasetModel::revert()
{
    if (m_ds)
        m_ds->cancel();
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_ds && m_ds->canFetchMore();
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_ds)
        return;
    try {
        // m_rows is left alone here; it grows when the dataset calls rowsInserted or datasetReset.
        m_ds->fetchMore(FetchBatch);
    } catch (...) {
        report(std::current_exception());
    }
}

void DatasetModel::report(const std::exception_ptr &error)
{
    // Stored before the handler runs, so that the handler can read lastError().
    m_lastError = describe(error);
    if (onError)
        onError(error);
}

void DatasetModel::datasetReset(Dataset &ds)
{
    beginResetModel();
    rebuildColumns();
    m_rows = ds.rowCount();
    endResetModel();
}

void DatasetModel::rowsInserted(Dataset &ds, int first, int count)
{
    // Expects the dataset to hold the new rows already: with 256 rows shown, 10 more at 256 must
    // make rowCount 266 and are announced as 256 to 265. A total of 270 would mean a missed
    // change.
    if (first != std::min(first, m_rows) || m_rows + count != ds.rowCount()) {
        datasetReset(ds); // out of step (a change nobody announced): start again
        return;
    }
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

void DatasetModel::rowsRemoved(Dataset &ds, int first, int count)
{
    if (first + count > m_rows || m_rows - count != ds.rowCount()) {
        datasetReset(ds);
        return;
    }
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    m_rows -= count;
    endRemoveRows();
}

void DatasetModel::rowChanged(Dataset &, int row)
{
    // Without columns the last index would be column -1, and a row beyond m_rows is unknown to the
    // views.
    if (row < 0 || row >= m_rows || m_columns.empty())
        return;
    emit dataChanged(index(row, 0), index(row, static_cast<int>(m_columns.size()) - 1), {Qt::DisplayRole, Qt::EditRole});
}

void DatasetModel::datasetDestroyed(Dataset &)
{
    beginResetModel();
    // Cleared so that no later call, the destructor's removeObserver included, reaches the dying
    // dataset.
    m_ds = nullptr;
    m_columns.clear();
    m_rows = 0;
    endResetModel();
}

// ---------------------------------------------------------------- cursor link

DatasetCursorLink::DatasetCursorLink(DatasetModel *model, QItemSelectionModel *selection, QObject *parent)
    : QObject(parent ? parent : static_cast<QObject *>(selection)), m_model(model), m_selection(selection),
      m_ds(model ? model->dataset() : nullptr)
{
    if (m_ds)
        m_ds->addObserver(this);
    if (m_selection)
        connect(m_selection, &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &current, const QModelIndex &) { viewMoved(current); });
    showCursor();
}

DatasetCursorLink::~DatasetCursorLink()
{
    if (m_ds)
        m_ds->removeObserver(this);
}

DatasetCursorLink *DatasetCursorLink::bind(QAbstractItemView *view, DatasetModel *model)
{
    // setModel gives the view a new selection model, so selectionModel() must be read after it.
    if (view->model() != model)
        view->setModel(model);
    return new DatasetCursorLink(model, view->selectionModel(), view);
}

void DatasetCursorLink::viewMoved(const QModelIndex &current)
{
    if (m_syncing || !m_ds || !current.isValid() || current.row() == m_ds->currentRow())
        return;
    bool moved = false;
    try {
        moved = m_ds->moveTo(current.row());
    } catch (...) {
        m_lastError = describe(std::current_exception());
        if (onError)
            onError(std::current_exception());
    }
    // Refused or failed: the view returns to whatever row the dataset has now.
    if (!moved)
        showCursor();
}

void DatasetCursorLink::showCursor()
{
    if (!m_ds || !m_selection || !m_model || m_syncing)
        return;
    m_syncing = true;
    const int row = m_ds->currentRow();
    const QModelIndex now = m_selection->currentIndex();
    if (row < 0 || row >= m_model->rowCount() || m_model->columnCount() == 0) {
        if (now.isValid())
            m_selection->clearCurrentIndex();
    } else if (now.row() != row || now.model() != m_model) {
        // Keeps the user's column. With no current index now.column() is -1 and becomes 0; the
        // branch above has ruled out zero columns, which would put the upper bound of clamp below
        // the lower.
        const int column = std::clamp(now.column(), 0, m_model->columnCount() - 1);
        m_selection->setCurrentIndex(m_model->index(row, column),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_syncing = false;
}

} // namespace kuvo::db
