#pragma once

#include "platform/db/dataset.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <exception>
#include <functional>

class QAbstractItemView;
class QItemSelectionModel;

namespace kuvo::db {

// A dataset for a view: a column per visible field, a row per row fetched so far
// (the view asks for more as it scrolls). Edits go through the dataset: setData moves
// its cursor to the row (posting a pending edit), starts editing and sets the field;
// submit posts and revert cancels.
class DatasetModel : public QAbstractTableModel, private DatasetObserver {
    Q_OBJECT

public:
    static constexpr int FetchBatch = 256;

    explicit DatasetModel(Dataset *dataset, QObject *parent = nullptr);
    ~DatasetModel() override;

    Dataset *dataset() const { return m_ds.data(); }
    int fieldAt(int column) const; // -1 outside
    int columnOf(QAnyStringView fieldName) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

public slots:
    bool submit() override;
    void revert() override;

public:
    // Errors of setData, submit and fetchMore cannot travel through the view: they go
    // here, and their text stays in lastError().
    std::function<void(const std::exception_ptr &)> onError;
    QString lastError() const { return m_lastError; }

private:
    void datasetReset(Dataset &) override;
    void rowsInserted(Dataset &, int first, int count) override;
    void rowsRemoved(Dataset &, int first, int count) override;
    void rowChanged(Dataset &, int row) override;
    void datasetDestroyed(Dataset &) override;
    void rebuildColumns();
    void report(const std::exception_ptr &error);

    QPointer<Dataset> m_ds;
    std::vector<int> m_columns;
    int m_rows = 0;
    QString m_lastError;
};

// Makes a view's current row and the dataset's cursor one: moving either moves the
// other. A move the dataset refuses (a post that fails or is aborted) puts the view back.
class DatasetCursorLink : public QObject, private DatasetObserver {
    Q_OBJECT

public:
    DatasetCursorLink(DatasetModel *model, QItemSelectionModel *selection, QObject *parent = nullptr);
    ~DatasetCursorLink() override;
    // Shows the model in the view (when it does not yet) and links them for the view's life.
    static DatasetCursorLink *bind(QAbstractItemView *view, DatasetModel *model);

    std::function<void(const std::exception_ptr &)> onError;
    QString lastError() const { return m_lastError; }

private:
    void viewMoved(const QModelIndex &current);
    void showCursor();
    void datasetReset(Dataset &) override { showCursor(); }
    void currentRowChanged(Dataset &, int) override { showCursor(); }
    void datasetDestroyed(Dataset &) override { m_ds = nullptr; }

    QPointer<DatasetModel> m_model;
    QPointer<QItemSelectionModel> m_selection;
    QPointer<Dataset> m_ds;
    bool m_syncing = false;
    QString m_lastError;
};

} // namespace kuvo::db
