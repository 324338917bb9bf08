#pragma once

#include "platform/ui/grideditors.h"
#include "platform/ui/gridstyles.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QMenu;
class QPainter;
class QTableView;

namespace kuvo::db {
class Dataset;
class DatasetModel;
} // namespace kuvo::db

namespace kuvo::ui {

namespace gridimpl {
class GridModel;
class VetoSelectionModel;
class BandedHeader;
class RowHeader;
class GridView;
class GridDelegate;
class FooterBar;
class CursorLink;
} // namespace gridimpl

// A group of columns under one caption.
struct GridBand
{
    QString name{};
    QString caption{};
    bool visible = true;
    // Stays at the left while the other bands scroll.
    bool fixedLeft = false;
    // The content style of its columns' cells (a name of the style repository).
    QString style{};
};

struct GridColumn
{
    // What code calls the column; empty: the field's name.
    QString name{};
    // The dataset field the column shows; empty: an unbound column (buttons, custom drawing).
    QString field{};
    QString caption{};
    // The band it belongs to; empty: the first band.
    QString band{};
    int width = 80;
    // A hidden column is not shown; its values stay readable through value().
    bool visible = true;
    // In an editable grid: whether this column edits at all, and whether the cursor and Tab
    // stop on it.
    bool editable = true;
    bool focusable = true;
    // How the column shows and edits its values; null: by the field's type.
    std::shared_ptr<const ColumnEditor> editor{};
    // The content style of its cells.
    QString style{};
    // Zero: the editor's alignment.
    Qt::Alignment alignment = {};
    // Long texts wrap to further lines (the row grows with auto row height).
    bool wordWrap = false;
    // Fitted to the width: the column takes what the others leave at their own widths (the
    // columns that fill share it in proportion to their widths).
    bool fill = false;
};

// What a cell paints; a custom-draw handler may change it or paint the cell itself.
struct CellDraw
{
    int row = -1;
    QString column{};
    QRect rect{};
    QString text{};
    QColor background{};
    QColor textColor{};
    QFont font{};
    QIcon icon{};
    Qt::Alignment alignment{};
    bool selected = false;
    bool focused = false; // the focused cell of the focused row
};

// The grid of every window: a banded table over a dataset. The grid's current row is the
// dataset's cursor; edits go through the dataset (edit and set the field; posted when the
// row is left or on post()), so the dataset's before-post rules run. Numbers show with ','
// for decimals and '.' for thousands, dates "dd/mm/yyyy", whatever the locale.
//
// Header clicks go to the window (headerClicked); the grid itself neither sorts, groups,
// filters nor moves columns. Rows are read as the view scrolls, except that footer sums
// read them all.
class DataGrid : public QWidget
{
    Q_OBJECT

public:
    enum class Selection { Cell, Row, MultiRow };
    enum class CellAccess { Edit, ReadOnly, NoFocus };

    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // ---- data
    void setDataset(db::Dataset *dataset);
    db::Dataset *dataset() const;
    int rowCount() const; // rows read so far
    // A field of a row, shown or not (any field of the dataset).
    QVariant value(int row, const QString &field) const;
    // The text a cell shows (an exporter walks these).
    QString displayText(int row, const QString &column) const;

    // ---- layout: bands and columns
    void addBand(const GridBand &band);
    void addColumn(const GridColumn &column);
    void clearColumns(); // and the footers under them
    int bandCount() const { return static_cast<int>(m_bands.size()); }
    const GridBand &bandAt(int index) const { return m_bands[static_cast<std::size_t>(index)]; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const GridColumn &columnAt(int index) const { return m_columns[static_cast<std::size_t>(index)]; }
    // -1 when unknown.
    int columnIndex(const QString &name) const;
    const GridColumn &column(const QString &name) const; // throws std::out_of_range
    void setBandVisible(const QString &band, bool visible);
    void setBandCaption(const QString &band, const QString &caption);
    void setColumnVisible(const QString &column, bool visible);
    void setColumnCaption(const QString &column, const QString &caption);
    void setColumnWidth(const QString &column, int width);
    // The column as wide as its caption and its widest value among the rows read, at least
    // `least` and at most `limit` (a value still cut reads whole in the cell's tool tip).
    void fitColumnToContents(const QString &column, int least, int limit);
    // The same each time the grid's rows are read again (another dataset, a reopened one).
    void keepColumnFittedToContents(const QString &column, int least, int limit);
    void setColumnEditable(const QString &column, bool editable);
    // How a column shows and edits its values from now on (none: as its field's type says).
    void setColumnEditor(const QString &column, std::shared_ptr<const ColumnEditor> editor);
    void setColumnFocusable(const QString &column, bool focusable);
    // The columns shown, in the order shown (the fixed band first), and the bands shown.
    QStringList visibleColumns() const;
    QStringList visibleBands() const;
    bool isColumnShown(const QString &column) const;
    // Where a column's header is, in this widget's coordinates (empty when not shown).
    QRect columnHeaderRect(const QString &column) const;
    int columnShownWidth(const QString &column) const;

    void setBandHeadersVisible(bool visible);
    bool bandHeadersVisible() const { return m_bandHeaders; }
    // Columns share the width of the grid in proportion to their widths. Whether fitted or not,
    // a column is never narrower than its caption needs (a translation may be longer).
    void setFitToWidth(bool fit);
    void setRowIndicatorVisible(bool visible);
    void setGridLinesVisible(bool visible);
    // Rows as tall as their texts need (memo columns that wrap).
    void setAutoRowHeight(bool autoHeight);

    // ---- editing
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    // Per cell, by its row; unset: every cell of an editable column edits.
    std::function<CellAccess(int row, const GridColumn &column)> cellAccess;
    // Per row: whether its focused cell shows as the cell cursor (its own colours in a frame)
    // and its cells their column buttons (unset: every row). A row that takes no entry, like a
    // heading, shows neither: its focused cell reads as the rest of the row.
    std::function<bool(int row)> showsCellCursor;
    bool canEdit(int row, const QString &column) const;
    // An editor open on the focused cell all the time.
    void setAlwaysShowEditor(bool always);
    // Insert adds a row at the cursor, Ctrl+Delete deletes the current one after asking,
    // Down on the last row appends one; all off unless set.
    void setAllowInsert(bool allow) { m_allowInsert = allow; }
    void setAllowDelete(bool allow) { m_allowDelete = allow; }
    void setAllowAppend(bool allow) { m_allowAppend = allow; }
    // The Insert and Delete keys do nothing at all (nor reach the window).
    void setInsertDeleteKeysIgnored(bool ignored) { m_ignoreInsDel = ignored; }
    // Handles a key before the grid does; true: handled.
    std::function<bool(QKeyEvent *event)> onKeyPress;
    // An open editor hands its value to the row, which stays in edit. False when its text, or
    // the text of an editor just closed, was refused as not one number: the user is told and
    // the cell opens again with the text.
    bool commitEditor();
    // Posts the row being edited; false when a before-post rule refused it (the row stays
    // in edit).
    bool post();
    void cancelEdit();
    // The cursor to a column of the current row (and its editor, when it edits).
    void focusColumn(const QString &column);
    QString focusedColumn() const;
    int focusedRow() const;
    // After the window changed what the current row allows: the cursor off a cell it may no
    // longer stop on, to the next one it may.
    void moveOffUnfocusableCell();
    // A cell is open in its editor.
    bool isEditing() const;

    // ---- selection
    void setSelection(Selection selection);
    Selection selection() const { return m_selection; }
    // A row the veto refuses is never selected (the cursor may still stand on it).
    std::function<bool(int row)> canSelectRow;
    QList<int> selectedRows() const; // ascending
    void selectRows(const QList<int> &rows);
    void selectAllRows();
    void clearSelection();
    int topRow() const;
    void setTopRow(int row);
    void scrollToRow(int row);

    // ---- footer: sums, values set by the window, fixed texts; addressed by index
    int addFooterSum(const QString &column, const QString &field, const QString &mask);
    // A value the window sets (setFooterValue) when the sums are produced.
    int addFooterValue(const QString &column, const QString &mask);
    int addFooterText(const QString &column, const QString &text, Qt::Alignment alignment = Qt::AlignCenter,
                      const GridStyle &style = {});
    int footerCount() const { return static_cast<int>(m_footers.size()); }
    QString footerColumn(int index) const;
    // As shown: a sum of no rows shows nothing.
    QString footerText(int index) const;
    std::optional<double> footerValue(int index) const;
    void setFooterValue(int index, std::optional<double> value);
    // Shown in place of the value until the sums are produced again.
    void setFooterText(int index, const QString &text);
    void setFooterStyle(int index, const GridStyle &style, Qt::Alignment alignment);
    void setFooterVisible(bool visible);
    bool footerVisible() const { return m_footerVisible; }
    // Sums again now (they follow the rows by themselves).
    void recalculateFooters();

    // ---- styles
    // The content style of a row, by name; empty: none.
    std::function<QString(int row)> rowStyle;
    // A style for every other row; switched on and off (off while editing, say).
    void setAlternateRowStyle(const QString &style);
    void setAlternateRowsEnabled(bool enabled);
    bool alternateRowsEnabled() const { return m_alternate; }
    // Called for every cell painted: change what it paints, or paint it and return true.
    std::function<bool(QPainter &painter, CellDraw &cell)> customDrawCell;
    // The look a cell gets from the styles (before custom drawing).
    void cellLook(int row, int column, QColor &background, QColor &text, QFont &font) const;

    // ---- detail levels: a row expands to show detail grids (over datasets that follow this
    // grid's as their master), one row at a time: the focused one.
    DataGrid *addDetailLevel(const QString &caption);
    int detailLevelCount() const { return static_cast<int>(m_details.size()); }
    DataGrid *detailLevel(int index) const;
    void setDetailLevelCaption(int index, const QString &caption);
    // A hidden level keeps its grid; the others show without it.
    void setDetailLevelVisible(int index, bool visible);
    bool isDetailLevelVisible(int index) const;
    // Which rows have an expand button; unset: none. A grid without detail levels shows the
    // buttons when beforeExpand is set (both set before the grid is shown, which makes room
    // for them): a click makes the row the focused one and tells beforeExpand, and nothing
    // expands in place.
    std::function<bool(int row)> canExpandRow;
    // Asked before a row expands; false: it does not (the window shows the detail its way).
    std::function<bool(int row)> beforeExpand;
    bool hasExpandButton(int row) const;
    void setDetailHeight(int height);
    // True when the row now shows its details in place.
    bool expandRow(int row);
    void collapseRow();
    int expandedRow() const;

    // ---- updates: switched off around reloads; the footers and the view follow once at the end
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return m_updating > 0; }

    void setPopupMenu(QMenu *menu);

    // Errors of edits and moves (a locked row, a refused value); unset: shown through the
    // dialogs seam.
    std::function<void(const std::exception_ptr &error)> onError;
    QString lastError() const { return m_lastError; }

    // The views, for tests and for windows that need the widget.
    QTableView *view() const;
    QTableView *fixedView() const;

signals:
    void selectionChanged();
    void focusedRowChanged(int row, int previous);
    void focusedColumnChanged(const QString &column);
    void rowDoubleClicked(int row, const QString &column);
    void headerClicked(const QString &column);
    // The sums are new; a handler may now set computed footers.
    void footersComputed();
    void rowExpanded(int row);
    void rowCollapsed(int row);
    void columnGeometryChanged();

private:
    friend class gridimpl::GridModel;
    friend class gridimpl::VetoSelectionModel;
    friend class gridimpl::BandedHeader;
    friend class gridimpl::RowHeader;
    friend class gridimpl::GridView;
    friend class gridimpl::GridDelegate;
    friend class gridimpl::FooterBar;
    friend class gridimpl::CursorLink;

    struct Footer
    {
        enum class Kind { Sum, Value, Text } kind = Kind::Sum;
        QString column;
        QString field;
        QString mask;
        QString text; // Text: the text; else a text set over the value
        bool textSet = false;
        std::optional<double> value;
        Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
        GridStyle style;
    };

    void relayout();
    // The column's width from its caption and values; false when it stays as it was.
    bool fitWidthToContents(const QString &column, int least, int limit);
    void mapFields();
    void applyColumns();
    QString cellText(int row, int column) const;
    void applySelectionMode();
    void applyEditTriggers();
    void applyTabNavigation();
    void fitColumns();
    // The cell's whole text when its column shows it cut; nothing otherwise.
    QVariant cutText(int row, int column) const;
    int captionWidth(int column) const;
    int bandIndexOf(const GridColumn &c) const;
    bool isFixedColumn(int column) const;
    bool columnShown(int column) const;
    const ColumnEditor &editorOf(int column) const;
    int fieldOf(int column) const;
    CellAccess accessOf(int row, int column) const;
    bool commitValue(int row, int column, const QVariant &value);
    void report(const std::exception_ptr &error);
    bool isNumberColumn(int column) const;
    void refuseTyped(QWidget *editor, const QModelIndex &index, const QString &text);
    void footersDirty();
    void computeFooters() const;
    void ensureFooters() const;
    int addFooter(Footer footer);
    void checkFooterIndex(int index) const;
    void layoutDetail();
    // Makes the row the focused one (and the dataset's current); false when refused.
    bool focusRowForDetail(int row);
    int baseRowHeight() const;
    bool navigate(int key, Qt::KeyboardModifiers modifiers);
    bool handleKey(QKeyEvent *event);
    void deleteCurrentRow();
    int nextFocusableColumn(int row, int column, bool forward, bool &wrapped) const;
    void emitFocus(int row);
    QString rowKey(int row, const std::vector<int> &keyFields) const;
    std::vector<int> keyFieldsOfDataset() const;
    void noteSelection();
    void restoreSelection();

    QPointer<db::Dataset> m_ds;
    std::unique_ptr<db::DatasetModel> m_source;
    gridimpl::GridModel *m_model = nullptr;
    gridimpl::GridView *m_view = nullptr;
    gridimpl::GridView *m_fixed = nullptr;
    gridimpl::GridDelegate *m_delegate = nullptr;      // of the scrolling view
    gridimpl::GridDelegate *m_fixedDelegate = nullptr; // of the fixed band's
    gridimpl::FooterBar *m_footer = nullptr;
    gridimpl::CursorLink *m_link = nullptr;

    std::vector<GridBand> m_bands;
    std::vector<GridColumn> m_columns; // in the order shown: band by band
    std::vector<int> m_fieldOf;        // per column: the dataset field, -1 unbound
    bool m_bandHeaders = true;
    bool m_fit = false;
    struct ContentFit {
        QString column;
        int least, limit;
    };
    std::vector<ContentFit> m_contentFits;
    bool m_layingOut = false; // widths set by the layout are no widths the user gave
    bool m_rowIndicator = true;
    bool m_autoHeight = false;

    bool m_editable = false;
    bool m_alwaysEditor = false;
    bool m_allowInsert = false;
    bool m_allowDelete = false;
    bool m_allowAppend = false;
    bool m_ignoreInsDel = false;
    Selection m_selection = Selection::Row;

    mutable std::vector<Footer> m_footers;
    mutable bool m_footersDirty = true;
    mutable bool m_computing = false;
    bool m_footerVisible = true;

    QString m_alternateStyle;
    bool m_alternate = false;

    std::vector<DataGrid *> m_details;
    QStringList m_detailCaptions;
    QWidget *m_detailBox = nullptr;
    int m_detailHeight = 160;
    int m_expandedRow = -1;

    // The selection as it was, to take it through a reset of the rows (a walk with the
    // dataset's controls disabled, a refresh): by key where the dataset has one.
    QList<int> m_keptRows;
    QStringList m_keptKeys;
    int m_keptCount = -1;
    bool m_restoring = false;

    int m_updating = 0;
    bool m_relayoutPending = false;
    int m_lastFocusRow = -1;
    int m_lastFocusColumn = -1;
    QString m_lastError;
    bool m_refused = false;
    quint64 m_refusals = 0; // the refusal waiting to be told, if it is the last
};

} // namespace kuvo::ui
