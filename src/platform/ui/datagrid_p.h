// The parts of the grid: its item model over the dataset model, the two views (the fixed
// band and the rest), their headers, the cell painter and editor, the footer.
#pragma once

#include "platform/db/dataset.h"
#include "platform/ui/datagrid.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace kuvo::ui::gridimpl {

// How the selection follows the cursor when code moves it: the cell or the row goes with it; a
// multiple selection is the user's and stays.
inline QItemSelectionModel::SelectionFlags cursorSelectionFlags(DataGrid::Selection selection)
{
    if (selection == DataGrid::Selection::MultiRow)
        return QItemSelectionModel::NoUpdate;
    if (selection == DataGrid::Selection::Row)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QItemSelectionModel::ClearAndSelect;
}

// A column per grid column, a row per row of the dataset model; texts, alignment, pictures
// and the styles' colours come from the grid.
class GridModel : public QAbstractTableModel
{
public:
    explicit GridModel(DataGrid *grid);
    void setSource(db::DatasetModel *source);
    void columnsChanged();
    void lookChanged();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    DataGrid *m_grid;
    db::DatasetModel *m_source = nullptr;
    QList<QMetaObject::Connection> m_connections;
};

// Keeps vetoed rows out of every selection, whoever makes it.
class VetoSelectionModel : public QItemSelectionModel
{
public:
    VetoSelectionModel(DataGrid *grid, QAbstractItemModel *model) : QItemSelectionModel(model), m_grid(grid) {}
    using QItemSelectionModel::select;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override;

private:
    DataGrid *m_grid;
};

// Column captions under band captions. Clicks on a caption go to the window.
class BandedHeader : public QHeaderView
{
public:
    BandedHeader(DataGrid *grid, bool fixed, QWidget *parent);
    QSize sizeHint() const override;
    int bandHeight() const;
    // The width a section needs to show its caption whole, margins and sort mark included.
    int captionWidth(int logicalIndex) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int lineHeight() const;
    DataGrid *m_grid;
    bool m_fixed;
    // Measured once per caption: every reset of the rows lays the columns out again.
    mutable QHash<QString, int> m_captionWidths;
};

// The row indicator: the focused row's mark and the expand buttons of rows with details.
class RowHeader : public QHeaderView
{
public:
    RowHeader(DataGrid *grid, QWidget *parent);
    QSize sizeHint() const override;
    QRect expandBox(const QRect &section) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    DataGrid *m_grid;
};

class GridView : public QTableView
{
public:
    GridView(DataGrid *grid, bool fixed, QWidget *parent);
    bool isFixed() const { return m_fixed; }
    bool showsColumn(int column) const;
    void setSibling(GridView *sibling) { m_sibling = sibling; }
    bool editCell(const QModelIndex &index) { return edit(index, AllEditTriggers, nullptr); }
    int sizeHintForRow(int row) const override;
    // Rows as tall as their wrapped texts, measured here as they come or change: the header's
    // own mode measures every row read again after a change of any one of them.
    void measureRows(int first, int last);
    void measureAllRowsLater();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    DataGrid *m_grid;
    bool m_fixed;
    GridView *m_sibling = nullptr;
    bool m_measurePending = false;
    QPersistentModelIndex m_pressed; // the cell a left click began on
};

// Paints cells from the grid's styles and editors and opens the column's editor.
class GridDelegate : public QStyledItemDelegate
{
public:
    explicit GridDelegate(DataGrid *grid);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    // Return in a memo ends its edit, as in any other cell.
    bool eventFilter(QObject *object, QEvent *event) override;

public:
    // Where a button cell's button is.
    static QRect buttonRect(const QRect &cell, const ButtonEditor &button, const QFontMetrics &metrics);
    // The part of a row's cell above its open detail.
    QRect cellRect(const QRect &rect, int row) const;

private:
    bool buttonShown(int row, const ButtonEditor &button) const;
    DataGrid *m_grid;
};

// The footer under the columns: sums, values and texts at their columns.
class FooterBar : public QWidget
{
public:
    explicit FooterBar(DataGrid *grid, QWidget *parent);
    QSize sizeHint() const override;
    // Where a footer shows, in this widget.
    QRect footerRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DataGrid *m_grid;
};

// The grid's current row and the dataset's cursor are one; a move the dataset refuses puts
// the grid back. While several rows are selected the selection stays when code moves the
// cursor.
class CursorLink : public QObject, public db::DatasetObserver
{
public:
    explicit CursorLink(DataGrid *grid);
    ~CursorLink() override;
    void attach(db::Dataset *dataset);
    void viewMoved(const QModelIndex &current);
    void showCursor();

private:
    void datasetReset(db::Dataset &) override { showCursor(); }
    void currentRowChanged(db::Dataset &, int) override { showCursor(); }
    void stateChanged(db::Dataset &) override;
    void datasetDestroyed(db::Dataset &) override { m_ds = nullptr; }

    DataGrid *m_grid;
    QPointer<db::Dataset> m_ds;
    bool m_syncing = false;
};

} // namespace kuvo::ui::gridimpl
