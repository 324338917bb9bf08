#include "platform/ui/datagrid.h"
#include "platform/ui/datagrid_p.h"

#include "platform/db/connection.h"
#include "platform/db/datasetmodel.h"
#include "platform/db/dberror.h"
#include "platform/db/sqldataset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/typednumber.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace kuvo::ui {

using namespace gridimpl;

namespace {

QString describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

bool isNull(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}

// Texts from editors in the form the field takes; nothing when the text is not such a value.
std::optional<QVariant> toFieldValue(const QVariant &v, db::FieldType type)
{
    if (isNull(v) || v.typeId() != QMetaType::QString)
        return v;
    const QString t = v.toString();
    if (t.trimmed().isEmpty())
        return QVariant();
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Float: {
        const std::optional<double> d = readTypedNumber(t).toDouble();
        if (!d)
            return std::nullopt;
        return QVariant(*d);
    }
    case db::FieldType::Money: {
        const std::optional<Money> m = readTypedNumber(t).toMoney();
        if (!m)
            return std::nullopt;
        return QVariant::fromValue(*m);
    }
    case db::FieldType::Date:
    case db::FieldType::DateTime: {
        QDate d = QDate::fromString(t.trimmed(), u"dd/MM/yyyy");
        if (!d.isValid())
            d = QDate::fromString(t.trimmed(), u"d/M/yyyy");
        if (!d.isValid())
            return std::nullopt;
        return QVariant(d);
    }
    default:
        return v;
    }
}

// The editor open in a view (the delegate names them; a closed one is hidden until deleted).
QWidget *openEditor(QAbstractItemView *view)
{
    const auto editors =
        view->viewport()->findChildren<QWidget *>(QStringLiteral("cellEditor"), Qt::FindDirectChildrenOnly);
    for (QWidget *w : editors)
        if (!w->isHidden())
            return w;
    return nullptr;
}

} // namespace

namespace gridimpl {

// ---------------------------------------------------------------- model

GridModel::GridModel(DataGrid *grid) : QAbstractTableModel(grid), m_grid(grid) {}

void GridModel::setSource(db::DatasetModel *source)
{
    beginResetModel();
    for (const auto &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_source = source;
    m_grid->mapFields();
    if (source) {
        m_connections = {
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
            connect(source, &QAbstractItemModel::modelReset, this,
                    [this] {
                        if (!m_source->dataset())
                            m_grid->m_ds = nullptr; // being destroyed
                        m_grid->mapFields();        // a reopened dataset may have other fields
                        endResetModel();
                    }),
            connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                    [this](const QModelIndex &, int first, int last) { beginInsertRows(QModelIndex(), first, last); }),
            connect(source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); }),
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this](const QModelIndex &, int first, int last) { beginRemoveRows(QModelIndex(), first, last); }),
            connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); }),
            connect(source, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                        if (columnCount() > 0)
                            emit dataChanged(index(topLeft.row(), 0), index(bottomRight.row(), columnCount() - 1));
                    }),
        };
    }
    endResetModel();
}

void GridModel::columnsChanged()
{
    beginResetModel();
    endResetModel();
}

void GridModel::lookChanged()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->rowCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid->columnCount();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_grid->m_ds)
        return {};
    const int row = index.row();
    const int col = index.column();
    const int field = m_grid->fieldOf(col);
    switch (role) {
    case Qt::DisplayRole:
        return m_grid->cellText(row, col);
    case Qt::ToolTipRole:
        return m_grid->cutText(row, col);
    case Qt::EditRole:
        return field >= 0 ? m_grid->m_ds->valueAt(row, field) : QVariant();
    case Qt::TextAlignmentRole: {
        const Qt::Alignment a = m_grid->columnAt(col).alignment;
        return QVariant::fromValue(a ? a : m_grid->editorOf(col).alignment());
    }
    case Qt::DecorationRole:
        return field >= 0 ? QVariant(m_grid->editorOf(col).icon(m_grid->m_ds->valueAt(row, field))) : QVariant();
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        QColor bg, fg;
        QFont font;
        m_grid->cellLook(row, col, bg, fg, font);
        if (role == Qt::FontRole)
            return font;
        return QBrush(role == Qt::BackgroundRole ? bg : fg);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_grid->columnCount())
        return {};
    const GridColumn &c = m_grid->columnAt(section);
    if (role == Qt::DisplayRole)
        return c.caption;
    // A caption the column is too narrow for is read whole in the tool tip.
    if (role == Qt::ToolTipRole) {
        const GridView *v = m_grid->isFixedColumn(section) ? m_grid->m_fixed : m_grid->m_view;
        return v && m_grid->captionWidth(section) > v->columnWidth(section) ? QVariant(c.caption) : QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_grid->accessOf(index.row(), index.column()) == DataGrid::CellAccess::Edit)
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    return m_grid->commitValue(index.row(), index.column(), value);
}

bool GridModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_source && m_source->canFetchMore(parent);
}

void GridModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid() && m_source)
        m_source->fetchMore(parent);
}

// ---------------------------------------------------------------- selection veto

void VetoSelectionModel::select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command)
{
    // A grid of one row at a time: Ctrl on a click chooses the row, it never leaves none chosen.
    if (m_grid->m_selection == DataGrid::Selection::Row && (command & (Deselect | Toggle)) && !(command & Clear)
        && !selection.isEmpty())
        command = ClearAndSelect | Rows;
    if (!m_grid->canSelectRow || !(command & (Select | Toggle))) {
        QItemSelectionModel::select(selection, command);
        return;
    }
    QItemSelection allowed;
    for (const QItemSelectionRange &range : selection) {
        int first = -1;
        for (int r = range.top(); r <= range.bottom() + 1; ++r) {
            const bool ok = r <= range.bottom() && m_grid->canSelectRow(r);
            if (ok && first < 0)
                first = r;
            if (!ok && first >= 0) {
                allowed.append(
                    QItemSelectionRange(model()->index(first, range.left()), model()->index(r - 1, range.right())));
                first = -1;
            }
        }
    }
    QItemSelectionModel::select(allowed, command);
}

// ---------------------------------------------------------------- headers

BandedHeader::BandedHeader(DataGrid *grid, bool fixed, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), m_grid(grid), m_fixed(fixed)
{
    setSectionsClickable(true);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int BandedHeader::lineHeight() const
{
    return fontMetrics().height() + 8;
}

int BandedHeader::bandHeight() const
{
    return m_grid->bandHeadersVisible() && m_grid->bandCount() > 0 ? lineHeight() : 0;
}

int BandedHeader::captionWidth(int logicalIndex) const
{
    const QString &caption = m_grid->columnAt(logicalIndex).caption;
    const QString clave = isSortIndicatorShown() ? u'\x01' + caption : caption;
    if (const auto it = m_captionWidths.constFind(clave); it != m_captionWidths.cend())
        return *it;
    // What the style keeps of a section for its label: margins, and the sort mark when shown.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = QRect(0, 0, 1000, lineHeight());
    opt.text = caption;
    if (isSortIndicatorShown())
        opt.sortIndicator = QStyleOptionHeader::SortDown;
    const int kept = opt.rect.width() - style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this).width();
    // And a blank's room: a caption that touches the next section's line reads as cut off.
    const int ancho = fontMetrics().horizontalAdvance(opt.text) + kept + fontMetrics().horizontalAdvance(u' ');
    m_captionWidths.insert(clave, ancho);
    return ancho;
}

void BandedHeader::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_captionWidths.clear();
    QHeaderView::changeEvent(event);
}

QSize BandedHeader::sizeHint() const
{
    // The bands' line and the captions' line; the width is what the sections take, without
    // measuring every caption again on each reset of the rows.
    return {length(), lineHeight() + bandHeight()};
}

void BandedHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect.adjusted(0, bandHeight(), 0, 0);
    opt.section = logicalIndex;
    opt.text = m_grid->columnAt(logicalIndex).caption;
    opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
}

void BandedHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    const int h = bandHeight();
    if (h == 0)
        return;
    QPainter painter(viewport());
    for (int b = 0; b < m_grid->bandCount(); ++b) {
        const GridBand &band = m_grid->bandAt(b);
        if (!band.visible || band.fixedLeft != m_fixed)
            continue;
        int left = INT_MAX, right = INT_MIN;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            if (m_grid->bandIndexOf(m_grid->columnAt(c)) != b || isSectionHidden(c))
                continue;
            const int x = sectionViewportPosition(c);
            left = std::min(left, x);
            right = std::max(right, x + sectionSize(c));
        }
        if (left >= right)
            continue;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = QRect(left, 0, right - left, h);
        opt.text = band.caption;
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
    }
}

void BandedHeader::mousePressEvent(QMouseEvent *event)
{
    if (event->position().y() < bandHeight())
        return; // bands do not move and do not sort
    QHeaderView::mousePressEvent(event);
}

RowHeader::RowHeader(DataGrid *grid, QWidget *parent) : QHeaderView(Qt::Vertical, parent), m_grid(grid)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
}

QSize RowHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    int w = 0;
    if (m_grid->m_rowIndicator)
        w += 14;
    if (m_grid->detailLevelCount() > 0 || (m_grid->canExpandRow && m_grid->beforeExpand))
        w += 16;
    s.setWidth(std::max(w, 1));
    return s;
}

QRect RowHeader::expandBox(const QRect &section) const
{
    const int base = std::min(section.height(), m_grid->baseRowHeight());
    const int x = section.left() + (m_grid->m_rowIndicator ? 14 : 0) + 3;
    return QRect(x, section.top() + (base - 9) / 2, 9, 9);
}

void RowHeader::paintSection(QPainter *painter, const QRect &rect, int row) const
{
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = row;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    const int base = std::min(rect.height(), m_grid->baseRowHeight());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_grid->m_rowIndicator && row == m_grid->focusedRow()) {
        const QPointF c(rect.left() + 7, rect.top() + base / 2.0);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette().color(QPalette::WindowText));
        if (m_grid->m_ds && m_grid->m_ds->isEditing()) {
            // Being edited: a bar in place of the arrow.
            painter->drawRect(QRectF(c.x() - 1.5, c.y() - 5, 3, 10));
        } else {
            const QPointF tri[3] = {{c.x() - 3, c.y() - 4.5}, {c.x() + 3, c.y()}, {c.x() - 3, c.y() + 4.5}};
            painter->drawPolygon(tri, 3);
        }
    }
    if (m_grid->hasExpandButton(row)) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QRect box = expandBox(rect);
        painter->setPen(palette().color(QPalette::Mid));
        painter->setBrush(palette().color(QPalette::Base));
        painter->drawRect(box);
        painter->setPen(palette().color(QPalette::WindowText));
        const QPoint m = box.center();
        painter->drawLine(m.x() - 2, m.y(), m.x() + 2, m.y());
        if (m_grid->expandedRow() != row)
            painter->drawLine(m.x(), m.y() - 2, m.x(), m.y() + 2);
    }
    painter->restore();
}

void RowHeader::mousePressEvent(QMouseEvent *event)
{
    const int row = logicalIndexAt(event->position().toPoint());
    if (row >= 0 && m_grid->hasExpandButton(row)) {
        const QRect section(0, sectionViewportPosition(row), width(), sectionSize(row));
        if (expandBox(section).adjusted(-3, -3, 3, 3).contains(event->position().toPoint())) {
            if (m_grid->expandedRow() == row)
                m_grid->collapseRow();
            else
                m_grid->expandRow(row);
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

// ---------------------------------------------------------------- views

GridView::GridView(DataGrid *grid, bool fixed, QWidget *parent)
    : QTableView(parent), m_grid(grid), m_fixed(fixed)
{
    setHorizontalHeader(new BandedHeader(grid, fixed, this));
    setVerticalHeader(new RowHeader(grid, this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(fixed ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setCornerButtonEnabled(false);
    setSortingEnabled(false);
    setWordWrap(false);
    setAlternatingRowColors(false);
    setShowGrid(true);
}

bool GridView::showsColumn(int column) const
{
    return column >= 0 && column < m_grid->columnCount() && m_grid->columnShown(column) &&
           m_grid->isFixedColumn(column) == m_fixed;
}

int GridView::sizeHintForRow(int row) const
{
    int h = m_grid->baseRowHeight();
    if (m_grid->m_autoHeight && model()) {
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            if (!m_grid->columnAt(c).wordWrap || !m_grid->columnShown(c))
                continue;
            QStyleOptionViewItem opt;
            initViewItemOption(&opt);
            GridView *owner = m_grid->isFixedColumn(c) ? m_grid->m_fixed : m_grid->m_view;
            opt.rect = QRect(0, 0, owner->columnWidth(c), h);
            h = std::max(h, m_grid->m_delegate->sizeHint(opt, model()->index(row, c)).height());
        }
    }
    if (row == m_grid->m_expandedRow)
        h += m_grid->m_detailHeight;
    return h;
}

void GridView::measureRows(int first, int last)
{
    QHeaderView *header = verticalHeader();
    last = std::min(last, header->count() - 1);
    for (int row = std::max(0, first); row <= last; ++row) {
        const int size = sizeHintForRow(row);
        if (header->sectionSize(row) != size)
            header->resizeSection(row, size);
    }
}

void GridView::measureAllRowsLater()
{
    if (!m_grid->m_autoHeight || m_measurePending)
        return;
    m_measurePending = true;
    QTimer::singleShot(0, this, [this] {
        m_measurePending = false;
        if (m_grid->m_autoHeight && model())
            measureRows(0, model()->rowCount() - 1);
    });
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex cur = currentIndex();
    const bool tab = action == MoveNext || action == MovePrevious;
    const bool side = (action == MoveLeft || action == MoveRight) && !(modifiers & Qt::ControlModifier);
    if (!cur.isValid() || !(tab || side))
        return QTableView::moveCursor(action, modifiers);
    // Across both views, over the columns the cursor may stop on; Tab goes on to the next row.
    const bool forward = action == MoveNext || action == MoveRight;
    int row = cur.row();
    bool wrapped = false;
    const int col = m_grid->nextFocusableColumn(row, cur.column(), forward, wrapped);
    if (col < 0)
        return cur;
    if (wrapped) {
        if (!tab)
            return cur;
        row += forward ? 1 : -1;
        if (row < 0)
            return cur;
        if (row >= model()->rowCount()) {
            if (model()->canFetchMore(QModelIndex()))
                model()->fetchMore(QModelIndex());
            if (row >= model()->rowCount())
                return cur;
        }
        // The first (or last) column of that row the cursor may stop on.
        bool dummy = false;
        const int c = m_grid->nextFocusableColumn(row, -1, forward, dummy);
        return c < 0 ? cur : model()->index(row, c);
    }
    return model()->index(row, col);
}

bool GridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (index.isValid() && !showsColumn(index.column())) {
        // The other view shows that column: it edits there.
        if (trigger == CurrentChanged || !m_sibling || !m_sibling->showsColumn(index.column()))
            return false;
        m_sibling->setFocus();
        return m_sibling->edit(index, trigger, event);
    }
    // An editor opens only on the row the dataset stands on (a refused move leaves it there).
    if (index.isValid() && trigger != NoEditTriggers && selectionModel() &&
        selectionModel()->currentIndex().row() != index.row())
        return false;
    return QTableView::edit(index, trigger, event);
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (m_grid->handleKey(event))
        return;
    QTableView::keyPressEvent(event);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : QModelIndex();
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const QPersistentModelIndex cell = std::exchange(m_pressed, QPersistentModelIndex());
    if (event->button() != Qt::LeftButton || !cell.isValid() || indexAt(event->position().toPoint()) != cell)
        return;
    // A click on a cell whose editor is a list (a grid that always shows its editor) opens the
    // list, as a click on a combo box does; the editor may come only after the click.
    QTimer::singleShot(0, this, [view = QPointer<GridView>(this), cell] {
        if (!view || !cell.isValid() || view->currentIndex() != cell)
            return;
        auto *lista = qobject_cast<QComboBox *>(openEditor(view));
        if (lista && lista->isVisible() && !lista->view()->isVisible())
            lista->showPopup();
    });
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Rows just read (a locate reads up to its row) are laid out first, in both views, whose
    // scroll bars follow each other: the view scrolls to the row within the range they give.
    if (current.isValid()) {
        executeDelayedItemsLayout();
        if (m_sibling)
            m_sibling->executeDelayedItemsLayout();
    }
    QTableView::currentChanged(current, previous);
    if (hasFocus() && current.isValid() && !showsColumn(current.column()) && m_sibling &&
        m_sibling->showsColumn(current.column()))
        m_sibling->setFocus();
    verticalHeader()->viewport()->update();
}

void GridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (!m_fixed) {
        m_grid->layoutDetail();
        if (dx != 0 && m_grid->m_footer)
            m_grid->m_footer->update();
    }
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (!m_fixed) {
        m_grid->fitColumns();
        m_grid->layoutDetail();
    }
}

bool GridView::viewportEvent(QEvent *event)
{
    const bool handled = QTableView::viewportEvent(event);
    // The row header or the vertical bar coming or going narrows the viewport, not the view.
    if (event->type() == QEvent::Resize && !m_fixed)
        m_grid->fitColumns();
    return handled;
}

// ---------------------------------------------------------------- painting and editing cells

GridDelegate::GridDelegate(DataGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QRect GridDelegate::cellRect(const QRect &rect, int row) const
{
    if (row != m_grid->m_expandedRow)
        return rect;
    QRect r = rect;
    r.setHeight(std::max(1, rect.height() - m_grid->m_detailHeight));
    return r;
}

QRect GridDelegate::buttonRect(const QRect &cell, const ButtonEditor &button, const QFontMetrics &metrics)
{
    const int w = std::max(cell.height(), metrics.horizontalAdvance(button.caption()) + 10);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

bool GridDelegate::buttonShown(int row, const ButtonEditor &button) const
{
    if (m_grid->showsCellCursor && !m_grid->showsCellCursor(row))
        return false;
    return button.shownOnEveryRow() || row == m_grid->focusedRow();
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const int row = index.row();
    const int col = index.column();
    const GridColumn &column = m_grid->columnAt(col);
    const ColumnEditor &editor = m_grid->editorOf(col);

    CellDraw cell;
    cell.row = row;
    cell.column = column.name;
    cell.rect = cellRect(option.rect, row);
    cell.text = opt.text;
    cell.font = opt.font;
    cell.icon = opt.icon;
    cell.alignment = opt.displayAlignment;
    cell.background = opt.backgroundBrush.style() != Qt::NoBrush ? opt.backgroundBrush.color()
                                                                 : opt.palette.color(QPalette::Base);
    cell.textColor = opt.palette.color(QPalette::Text);
    cell.selected = option.state & QStyle::State_Selected;
    const QModelIndex current = m_grid->m_view->selectionModel()->currentIndex();
    cell.focused = current.row() == row && current.column() == col;
    // The focused cell of an editable grid (or of a cell grid) keeps its colours and gets a frame.
    const bool cellCursor = cell.focused && (m_grid->isEditable() || m_grid->selection() == DataGrid::Selection::Cell)
                            && (!m_grid->showsCellCursor || m_grid->showsCellCursor(row));
    if (cell.selected && !cellCursor) {
        const QPalette::ColorGroup g = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        cell.background = opt.palette.color(g, QPalette::Highlight);
        cell.textColor = opt.palette.color(g, QPalette::HighlightedText);
    }

    painter->save();
    painter->setClipRect(cell.rect);
    if (m_grid->customDrawCell && m_grid->customDrawCell(*painter, cell)) {
        painter->restore();
        return;
    }
    painter->fillRect(cell.rect, cell.background);
    QRect content = cell.rect.adjusted(3, 0, -3, 0);

    const auto *button = dynamic_cast<const ButtonEditor *>(&editor);
    if (button && buttonShown(row, *button)) {
        const QRect b = buttonRect(cell.rect, *button, opt.fontMetrics);
        QStyleOptionButton bo;
        bo.initFrom(m_grid->m_view);
        bo.rect = b;
        bo.text = button->caption();
        bo.icon = button->glyph();
        bo.iconSize = QSize(12, 12);
        bo.state |= QStyle::State_Enabled | QStyle::State_Raised;
        m_grid->style()->drawControl(QStyle::CE_PushButton, &bo, painter, m_grid->m_view);
        content.setRight(b.left() - 2);
    }

    if (const auto *check = dynamic_cast<const CheckEditor *>(&editor)) {
        QStyleOptionButton co;
        co.initFrom(m_grid->m_view);
        const int s = m_grid->style()->pixelMetric(QStyle::PM_IndicatorWidth, &co, m_grid->m_view);
        co.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(s, s), cell.rect);
        co.state =
            QStyle::State_Enabled | (check->isChecked(index.data(Qt::EditRole)) ? QStyle::State_On : QStyle::State_Off);
        m_grid->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &co, painter, m_grid->m_view);
    }

    if (!cell.icon.isNull()) {
        const int s = std::min(16, cell.rect.height() - 2);
        QRect ir(0, 0, s, s);
        if (cell.text.isEmpty())
            ir.moveCenter(content.center());
        else
            ir.moveTopLeft(QPoint(content.left(), content.top() + (content.height() - s) / 2));
        cell.icon.paint(painter, ir);
        if (!cell.text.isEmpty())
            content.setLeft(ir.right() + 4);
    }

    if (!cell.text.isEmpty()) {
        painter->setFont(cell.font);
        painter->setPen(cell.textColor);
        if (column.wordWrap) {
            painter->drawText(content.adjusted(0, 2, 0, -2), int(cell.alignment) | Qt::TextWordWrap, cell.text);
        } else {
            QString t = cell.text;
            t.replace(u'\n', u' ');
            const QFontMetrics fm(cell.font);
            painter->drawText(content, int(cell.alignment), fm.elidedText(t, Qt::ElideRight, content.width()));
        }
    }

    if (cellCursor) {
        QPen pen(opt.palette.color(QPalette::Highlight));
        pen.setWidth(1);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int base = m_grid->baseRowHeight();
    const GridColumn &column = m_grid->columnAt(index.column());
    if (!column.wordWrap)
        return QSize(column.width, base);
    const QString text = index.data(Qt::DisplayRole).toString();
    QFont font = m_grid->font();
    const QVariant f = index.data(Qt::FontRole);
    if (f.canConvert<QFont>())
        font = f.value<QFont>();
    const QFontMetrics fm(font);
    const int w = std::max(10, option.rect.width() - 6);
    const QRect r = fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, text);
    return QSize(column.width, std::max(base, r.height() + 6));
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    QWidget *w = m_grid->editorOf(index.column()).createEditor(parent);
    if (!w)
        return nullptr;
    if (qobject_cast<QLineEdit *>(w) && m_grid->isNumberColumn(index.column()))
        keypadTypesDecimalSeparator(*w);
    w->setObjectName(QStringLiteral("cellEditor"));
    w->setAutoFillBackground(true);
    return w;
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *memo = qobject_cast<QPlainTextEdit *>(object);
    if (memo && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if ((key->modifiers() & Qt::ShiftModifier) && memo->property(MemoEditor::lineBreaksProperty).toBool()) {
                memo->insertPlainText(QStringLiteral("\n"));
                return true;
            }
            emit commitData(memo);
            emit closeEditor(memo, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    m_grid->editorOf(index.column()).setEditorValue(editor, index.data(Qt::EditRole));
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const ColumnEditor &item = m_grid->editorOf(index.column());
    if (const std::optional<QString> refused = item.refusedText(editor, m_grid->isNumberColumn(index.column()))) {
        m_grid->refuseTyped(editor, index, *refused);
        return;
    }
    const std::optional<QVariant> v = item.editorValue(editor);
    if (v)
        model->setData(index, *v, Qt::EditRole);
}

void GridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QRect r = cellRect(option.rect, index.row());
    const QSize least = m_grid->editorOf(index.column()).minimumEditorSize();
    if (least.isValid()) {
        // Larger than the cell, kept inside the view where it can be.
        r.setWidth(std::max(r.width(), least.width()));
        r.setHeight(std::max(r.height(), least.height()));
        if (QWidget *area = editor->parentWidget()) {
            if (r.right() > area->width())
                r.moveRight(std::max(area->width(), r.width()) - 1);
            if (r.left() < 0)
                r.moveLeft(0);
            if (r.bottom() > area->height() && r.height() < area->height())
                r.moveBottom(area->height() - 1);
        }
    }
    editor->setGeometry(r);
}

bool GridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const ColumnEditor &editor = m_grid->editorOf(index.column());
    const int row = index.row();
    if (const auto *button = dynamic_cast<const ButtonEditor *>(&editor)) {
        const bool mouse = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick;
        if (mouse) {
            auto *me = static_cast<QMouseEvent *>(event);
            const QRect b = buttonRect(cellRect(option.rect, row), *button, option.fontMetrics);
            if (me->button() == Qt::LeftButton && buttonShown(row, *button) && b.contains(me->position().toPoint())) {
                if (event->type() == QEvent::MouseButtonRelease) {
                    // After the click is over: the action may reload the rows or open a dialog.
                    QPointer<DataGrid> grid(m_grid);
                    QTimer::singleShot(0, m_grid, [grid, button, row] {
                        if (grid)
                            button->run(*grid, row);
                    });
                }
                return true;
            }
        }
    }
    if (const auto *check = dynamic_cast<const CheckEditor *>(&editor)) {
        if (!(model->flags(index) & Qt::ItemIsEditable))
            return false;
        bool toggle = false;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            toggle = me->button() == Qt::LeftButton && cellRect(option.rect, row).contains(me->position().toPoint());
        } else if (event->type() == QEvent::KeyPress) {
            toggle = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            return true; // a double click is two toggles, not an editor
        }
        if (toggle) {
            model->setData(index, check->toggled(index.data(Qt::EditRole)), Qt::EditRole);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- footer

FooterBar::FooterBar(DataGrid *grid, QWidget *parent) : QWidget(parent), m_grid(grid)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize FooterBar::sizeHint() const
{
    return QSize(100, m_grid->baseRowHeight() + 6);
}

QRect FooterBar::footerRect(int index) const
{
    const int c = m_grid->columnIndex(m_grid->footerColumn(index));
    if (c < 0 || !m_grid->columnShown(c))
        return {};
    GridView *v = m_grid->isFixedColumn(c) ? m_grid->m_fixed : m_grid->m_view;
    if (v->isHidden())
        return {};
    const int x = mapFromGlobal(v->viewport()->mapToGlobal(QPoint(v->columnViewportPosition(c), 0))).x();
    return QRect(x + 1, 3, v->columnWidth(c) - 2, height() - 6);
}

void FooterBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    m_grid->ensureFooters();
    const QRect scrolling(mapFromGlobal(m_grid->m_view->viewport()->mapToGlobal(QPoint(0, 0))).x(), 0,
                          m_grid->m_view->viewport()->width(), height());
    for (int i = 0; i < m_grid->footerCount(); ++i) {
        const QRect r = footerRect(i);
        if (r.isEmpty())
            continue;
        const DataGrid::Footer &f = m_grid->m_footers[static_cast<std::size_t>(i)];
        p.save();
        if (!m_grid->isFixedColumn(m_grid->columnIndex(f.column)))
            p.setClipRect(scrolling);
        QColor bg = pal.color(QPalette::Base);
        QColor fg = pal.color(QPalette::Text);
        QFont font = m_grid->font();
        f.style.applyTo(pal, bg, fg, font);
        p.fillRect(r, bg);
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(fg);
        p.setFont(font);
        const QRect tr = r.adjusted(3, 0, -3, 0);
        p.drawText(tr, int(f.alignment),
                   QFontMetrics(font).elidedText(m_grid->footerText(i), Qt::ElideRight, tr.width()));
        p.restore();
    }
}

// ---------------------------------------------------------------- cursor link

CursorLink::CursorLink(DataGrid *grid) : QObject(grid), m_grid(grid) {}

CursorLink::~CursorLink()
{
    if (m_ds)
        m_ds->removeObserver(this);
}

void CursorLink::attach(db::Dataset *dataset)
{
    if (m_ds)
        m_ds->removeObserver(this);
    m_ds = dataset;
    if (m_ds)
        m_ds->addObserver(this);
    showCursor();
}

void CursorLink::viewMoved(const QModelIndex &current)
{
    if (m_syncing || !m_ds || !current.isValid())
        return;
    const int row = current.row();
    if (row == m_ds->currentRow()) {
        m_grid->emitFocus(row);
        return;
    }
    bool moved = false;
    m_syncing = true;
    try {
        moved = m_ds->moveTo(row);
    } catch (...) {
        m_syncing = false;
        m_grid->report(std::current_exception());
    }
    m_syncing = false;
    if (moved)
        m_grid->emitFocus(row);
    else
        showCursor();
}

void CursorLink::showCursor()
{
    QItemSelectionModel *sel = m_grid->m_view->selectionModel();
    if (!m_ds || m_syncing || !sel)
        return;
    QAbstractItemModel *model = m_grid->m_model;
    m_syncing = true;
    const int row = m_ds->currentRow();
    const QModelIndex now = sel->currentIndex();
    if (row < 0 || row >= model->rowCount() || model->columnCount() == 0) {
        if (now.isValid())
            sel->clearCurrentIndex();
    } else if (now.row() != row) {
        int column = now.isValid() ? now.column() : -1;
        if (column < 0) {
            bool wrapped = false;
            column = std::max(0, m_grid->nextFocusableColumn(row, -1, true, wrapped));
        }
        // Code walking the rows keeps the user's multiple selection.
        sel->setCurrentIndex(model->index(row, column), cursorSelectionFlags(m_grid->selection()));
    }
    m_syncing = false;
    m_grid->emitFocus(row < model->rowCount() ? row : -1);
}

void CursorLink::stateChanged(db::Dataset &)
{
    m_grid->m_view->verticalHeader()->viewport()->update();
    m_grid->m_fixed->verticalHeader()->viewport()->update();
}

} // namespace gridimpl

// ---------------------------------------------------------------- the grid

DataGrid::DataGrid(QWidget *parent) : QWidget(parent)
{
    m_model = new GridModel(this);
    // A delegate per view: each view hears only its own editors.
    m_delegate = new GridDelegate(this);
    m_fixedDelegate = new GridDelegate(this);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("gridFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    m_view = new GridView(this, false, frame);
    m_view->setObjectName(QStringLiteral("gridView"));
    m_fixed = new GridView(this, true, frame);
    m_fixed->setObjectName(QStringLiteral("gridFixedView"));
    m_footer = new FooterBar(this, frame);
    m_footer->setObjectName(QStringLiteral("gridFooter"));
    auto *hscroll = new QScrollBar(Qt::Horizontal, frame);
    hscroll->setObjectName(QStringLiteral("gridHScroll"));

    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_fixed, 0, 0);
    grid->addWidget(m_view, 0, 1);
    grid->addWidget(m_footer, 1, 0, 1, 2);
    grid->addWidget(hscroll, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto *sel = new VetoSelectionModel(this, m_model);
    for (GridView *v : {m_view, m_fixed}) {
        v->setModel(m_model);
        QItemSelectionModel *own = v->selectionModel();
        v->setSelectionModel(sel);
        delete own;
        v->setItemDelegate(v == m_view ? m_delegate : m_fixedDelegate);
    }
    m_view->setSibling(m_fixed);
    m_fixed->setSibling(m_view);
    m_fixed->hide();
    m_footer->hide();
    hscroll->hide();

    const int base = baseRowHeight();
    for (GridView *v : {m_view, m_fixed}) {
        v->verticalHeader()->setMinimumSectionSize(std::min(base, fontMetrics().height() + 2));
        v->verticalHeader()->setDefaultSectionSize(base);
    }

    // One vertical scroll for both views; the horizontal bar under the footer moves the scrolling part.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, m_fixed->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_fixed->verticalScrollBar(), &QScrollBar::valueChanged, m_view->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_view->horizontalScrollBar(), &QScrollBar::rangeChanged, hscroll, [this, hscroll](int min, int max) {
        hscroll->setRange(min, max);
        hscroll->setPageStep(m_view->horizontalScrollBar()->pageStep());
        hscroll->setSingleStep(20);
        hscroll->setVisible(max > min);
    });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, hscroll, &QScrollBar::setValue);
    connect(hscroll, &QScrollBar::valueChanged, m_view->horizontalScrollBar(), &QScrollBar::setValue);

    for (GridView *v : {m_view, m_fixed}) {
        connect(v->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
            if (logical >= 0 && logical < columnCount())
                emit headerClicked(columnAt(logical).name);
        });
        connect(v->horizontalHeader(), &QHeaderView::sectionResized, this, [this, v](int logical, int, int size) {
            // A width the user gave (hiding a section also resizes it, to nothing).
            if (m_layingOut)
                return;
            if ((v == m_fixed || !m_fit) && size > 0 && static_cast<GridView *>(v)->showsColumn(logical))
                m_columns[static_cast<std::size_t>(logical)].width = size;
            if (v == m_fixed)
                relayout();
            m_footer->update();
            emit columnGeometryChanged();
        });
        // Wrapped texts take another height in another width.
        connect(v->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical) {
            if (logical >= 0 && logical < columnCount() && columnAt(logical).wordWrap)
                m_view->measureAllRowsLater();
        });
        connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
            if (index.isValid())
                emit rowDoubleClicked(index.row(), columnAt(index.column()).name);
        });
    }
    connect(m_view->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        if (m_fixed->verticalHeader()->sectionSize(row) != size)
            m_fixed->verticalHeader()->resizeSection(row, size);
        layoutDetail();
    });
    connect(sel, &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_restoring)
            noteSelection();
        emit selectionChanged();
    });
    connect(sel, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        m_link->viewMoved(current);
        const int c = current.isValid() ? current.column() : -1;
        if (c != m_lastFocusColumn) {
            m_lastFocusColumn = c;
            emit focusedColumnChanged(c >= 0 ? columnAt(c).name : QString());
        }
        m_view->viewport()->update();
        m_fixed->viewport()->update();
    });
    // Hidden columns and widths again after every reset of the rows.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        collapseRow();
        for (const ContentFit &f : m_contentFits)
            fitWidthToContents(f.column, f.least, f.limit);
        relayout();
        if (m_link)
            m_link->showCursor(); // new columns reset the view's cursor too
        restoreSelection();
        footersDirty();
        if (m_autoHeight)
            m_view->measureRows(0, m_model->rowCount() - 1);
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        footersDirty();
        if (m_autoHeight)
            m_view->measureRows(first, last);
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { footersDirty(); });
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int) {
        if (m_expandedRow >= first)
            collapseRow();
    });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        footersDirty();
        if (m_autoHeight)
            m_view->measureRows(from.row(), to.row());
    });

    m_link = new CursorLink(this);
    applySelectionMode();
    applyEditTriggers();
}

DataGrid::~DataGrid()
{
    m_link->attach(nullptr);
    m_model->setSource(nullptr);
}

// ---- data

void DataGrid::setDataset(db::Dataset *dataset)
{
    if (m_ds == dataset)
        return;
    collapseRow();
    m_link->attach(nullptr);
    // The old rows' model goes once the grid shows the new one: a single reset of the rows.
    const std::unique_ptr<db::DatasetModel> antes = std::move(m_source);
    m_ds = dataset;
    if (dataset) {
        m_source = std::make_unique<db::DatasetModel>(dataset);
        m_source->onError = [this](const std::exception_ptr &e) { report(e); };
    }
    m_model->setSource(m_source.get());
    m_link->attach(dataset);
    footersDirty();
}

db::Dataset *DataGrid::dataset() const
{
    return m_ds.data();
}

int DataGrid::rowCount() const
{
    return m_model->rowCount();
}

QVariant DataGrid::value(int row, const QString &field) const
{
    if (!m_ds || row < 0 || row >= rowCount())
        return {};
    const int f = m_ds->fieldIndex(field);
    return f < 0 ? QVariant() : m_ds->valueAt(row, f);
}

QString DataGrid::displayText(int row, const QString &column) const
{
    if (!m_ds || row < 0 || row >= rowCount())
        return {};
    return cellText(row, columnIndex(column));
}

QString DataGrid::cellText(int row, int column) const
{
    const int f = fieldOf(column);
    return f < 0 ? QString() : editorOf(column).displayText(m_ds->valueAt(row, f));
}

// ---- layout

void DataGrid::addBand(const GridBand &band)
{
    m_bands.push_back(band);
    relayout();
}

void DataGrid::addColumn(const GridColumn &column)
{
    GridColumn c = column;
    if (c.name.isEmpty())
        c.name = c.field;
    if (c.caption.isNull())
        c.caption = c.field;
    if (columnIndex(c.name) >= 0)
        throw std::logic_error("DataGrid: a column of that name exists already");
    // Band by band: after the last column of its band, or of the bands before it.
    const int band = bandIndexOf(c);
    auto pos = m_columns.begin();
    for (auto it = m_columns.begin(); it != m_columns.end(); ++it)
        if (bandIndexOf(*it) <= band)
            pos = it + 1;
    m_columns.insert(pos, c);
    m_model->columnsChanged();
    relayout();
}

void DataGrid::clearColumns()
{
    m_columns.clear();
    m_footers.clear();
    m_model->columnsChanged();
    relayout();
}

int DataGrid::columnIndex(const QString &name) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

const GridColumn &DataGrid::column(const QString &name) const
{
    const int c = columnIndex(name);
    if (c < 0)
        throw std::out_of_range("DataGrid: no such column");
    return m_columns[static_cast<std::size_t>(c)];
}

int DataGrid::bandIndexOf(const GridColumn &c) const
{
    if (c.band.isEmpty())
        return 0;
    for (std::size_t i = 0; i < m_bands.size(); ++i)
        if (m_bands[i].name.compare(c.band, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return 0;
}

bool DataGrid::isFixedColumn(int column) const
{
    if (column < 0 || column >= columnCount() || m_bands.empty())
        return false;
    return m_bands[static_cast<std::size_t>(bandIndexOf(columnAt(column)))].fixedLeft;
}

bool DataGrid::columnShown(int column) const
{
    if (column < 0 || column >= columnCount())
        return false;
    const GridColumn &c = columnAt(column);
    if (!c.visible)
        return false;
    return m_bands.empty() || m_bands[static_cast<std::size_t>(bandIndexOf(c))].visible;
}

bool DataGrid::isColumnShown(const QString &column) const
{
    return columnShown(columnIndex(column));
}

void DataGrid::setBandVisible(const QString &band, bool visible)
{
    for (GridBand &b : m_bands)
        if (b.name.compare(band, Qt::CaseInsensitive) == 0)
            b.visible = visible;
    relayout();
}

void DataGrid::setBandCaption(const QString &band, const QString &caption)
{
    for (GridBand &b : m_bands)
        if (b.name.compare(band, Qt::CaseInsensitive) == 0)
            b.caption = caption;
    m_view->horizontalHeader()->viewport()->update();
    m_fixed->horizontalHeader()->viewport()->update();
}

void DataGrid::setColumnVisible(const QString &column, bool visible)
{
    const int c = columnIndex(column);
    if (c >= 0 && m_columns[static_cast<std::size_t>(c)].visible != visible) {
        m_columns[static_cast<std::size_t>(c)].visible = visible;
        relayout();
    }
}

void DataGrid::setColumnCaption(const QString &column, const QString &caption)
{
    const int c = columnIndex(column);
    if (c >= 0) {
        m_columns[static_cast<std::size_t>(c)].caption = caption;
        relayout(); // a longer caption may widen the column
    }
}

void DataGrid::setColumnWidth(const QString &column, int width)
{
    const int c = columnIndex(column);
    if (c >= 0) {
        m_columns[static_cast<std::size_t>(c)].width = width;
        relayout();
    }
}

void DataGrid::fitColumnToContents(const QString &column, int least, int limit)
{
    if (fitWidthToContents(column, least, limit))
        relayout();
}

bool DataGrid::fitWidthToContents(const QString &column, int least, int limit)
{
    const int c = columnIndex(column);
    if (c < 0 || !m_view)
        return false;
    const QFontMetrics fm(m_view->font());
    int width = std::max(least, captionWidth(c));
    // The rows read so far: a long list is not read whole for a width.
    const int rows = std::min(rowCount(), 2000);
    for (int r = 0; r < rows && width < limit; ++r)
        width = std::max(width, fm.horizontalAdvance(cellText(r, c)) + 12);
    width = std::min(width, limit);
    int &kept = m_columns[static_cast<std::size_t>(c)].width;
    if (kept == width)
        return false;
    kept = width;
    return true;
}

void DataGrid::keepColumnFittedToContents(const QString &column, int least, int limit)
{
    std::erase_if(m_contentFits, [&](const ContentFit &f) { return f.column == column; });
    m_contentFits.push_back({column, least, limit});
    fitColumnToContents(column, least, limit);
}

void DataGrid::setColumnEditable(const QString &column, bool editable)
{
    const int c = columnIndex(column);
    if (c >= 0)
        m_columns[static_cast<std::size_t>(c)].editable = editable;
}

void DataGrid::setColumnEditor(const QString &column, std::shared_ptr<const ColumnEditor> editor)
{
    const int c = columnIndex(column);
    if (c >= 0) {
        m_columns[static_cast<std::size_t>(c)].editor = std::move(editor);
        relayout();
    }
}

void DataGrid::setColumnFocusable(const QString &column, bool focusable)
{
    const int c = columnIndex(column);
    if (c >= 0)
        m_columns[static_cast<std::size_t>(c)].focusable = focusable;
}

QStringList DataGrid::visibleColumns() const
{
    QStringList fixed, rest;
    for (int c = 0; c < columnCount(); ++c)
        if (columnShown(c))
            (isFixedColumn(c) ? fixed : rest).append(columnAt(c).name);
    return fixed + rest;
}

QStringList DataGrid::visibleBands() const
{
    QStringList fixed, rest;
    for (const GridBand &b : m_bands) {
        if (!b.visible)
            continue;
        bool any = false;
        for (int c = 0; c < columnCount() && !any; ++c)
            any = columnShown(c) && &m_bands[static_cast<std::size_t>(bandIndexOf(columnAt(c)))] == &b;
        if (any)
            (b.fixedLeft ? fixed : rest).append(b.name);
    }
    return fixed + rest;
}

QRect DataGrid::columnHeaderRect(const QString &column) const
{
    const int c = columnIndex(column);
    if (!columnShown(c))
        return {};
    GridView *v = isFixedColumn(c) ? m_fixed : m_view;
    QHeaderView *h = v->horizontalHeader();
    const auto *bh = static_cast<const BandedHeader *>(h);
    const QPoint topLeft = h->viewport()->mapTo(this, QPoint(h->sectionViewportPosition(c), bh->bandHeight()));
    return QRect(topLeft, QSize(h->sectionSize(c), h->height() - bh->bandHeight()));
}

int DataGrid::columnShownWidth(const QString &column) const
{
    const int c = columnIndex(column);
    if (!columnShown(c))
        return 0;
    return (isFixedColumn(c) ? m_fixed : m_view)->columnWidth(c);
}

void DataGrid::setBandHeadersVisible(bool visible)
{
    m_bandHeaders = visible;
    relayout();
}

void DataGrid::setFitToWidth(bool fit)
{
    m_fit = fit;
    relayout();
}

void DataGrid::setRowIndicatorVisible(bool visible)
{
    m_rowIndicator = visible;
    relayout();
}

void DataGrid::setGridLinesVisible(bool visible)
{
    m_view->setShowGrid(visible);
    m_fixed->setShowGrid(visible);
}

void DataGrid::setAutoRowHeight(bool autoHeight)
{
    const bool changed = m_autoHeight != autoHeight;
    m_autoHeight = autoHeight;
    relayout();
    if (changed)
        m_view->measureRows(0, m_model->rowCount() - 1);
}

int DataGrid::baseRowHeight() const
{
    return fontMetrics().height() + 6;
}

void DataGrid::relayout()
{
    // Within an update the columns are laid out once, at its end; the fields follow at once.
    if (m_updating > 0) {
        mapFields();
        m_relayoutPending = true;
        return;
    }
    applyColumns();
}

void DataGrid::mapFields()
{
    m_fieldOf.assign(m_columns.size(), -1);
    if (m_ds)
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            if (!m_columns[i].field.isEmpty())
                m_fieldOf[i] = m_ds->fieldIndex(m_columns[i].field);
}

void DataGrid::applyColumns()
{
    mapFields();
    if (!m_view || m_model->columnCount() != columnCount())
        return; // the model resets, and this runs again after
    int fixedWidth = 0;
    bool anyFixed = false;
    m_layingOut = true;
    for (int c = 0; c < columnCount(); ++c) {
        const bool shown = columnShown(c);
        const bool fixed = isFixedColumn(c);
        m_view->setColumnHidden(c, !shown || fixed);
        m_fixed->setColumnHidden(c, !shown || !fixed);
        const int w = std::max(columnAt(c).width, captionWidth(c));
        if (shown && fixed) {
            anyFixed = true;
            fixedWidth += w;
            if (m_fixed->columnWidth(c) != w)
                m_fixed->setColumnWidth(c, w);
        } else if (shown && !m_fit && m_view->columnWidth(c) != w) {
            m_view->setColumnWidth(c, w);
        }
        m_view->horizontalHeader()->setSectionResizeMode(c, m_fit ? QHeaderView::Fixed : QHeaderView::Interactive);
    }
    m_layingOut = false;
    const bool rowHeader = m_rowIndicator || !m_details.empty();
    m_fixed->setVisible(anyFixed);
    m_fixed->verticalHeader()->setVisible(anyFixed && rowHeader);
    m_view->verticalHeader()->setVisible(!anyFixed && rowHeader);
    if (anyFixed) {
        const int vh = rowHeader ? m_fixed->verticalHeader()->sizeHint().width() : 0;
        m_fixed->setFixedWidth(fixedWidth + vh + (m_fixed->showGrid() ? 1 : 0));
    }
    for (GridView *v : {m_view, m_fixed}) {
        v->horizontalHeader()->updateGeometry();
        v->updateGeometry();
        v->verticalHeader()->updateGeometry();
    }
    // The views read the headers' sizes again.
    QMetaObject::invokeMethod(m_view, "updateGeometries");
    QMetaObject::invokeMethod(m_fixed, "updateGeometries");
    m_footer->setVisible(m_footerVisible && !m_footers.empty());
    fitColumns();
    m_footer->update();
    m_view->viewport()->update();
    m_fixed->viewport()->update();
    emit columnGeometryChanged();
}

void DataGrid::fitColumns()
{
    if (!m_fit || !m_view)
        return;
    struct Share {
        int column, weight, least, width = -1;
    };
    std::vector<Share> cols;
    bool fills = false;
    // The header widens a section narrower than its minimum: a share never goes below it.
    const int least = m_view->horizontalHeader()->minimumSectionSize();
    for (int c = 0; c < columnCount(); ++c)
        if (columnShown(c) && !isFixedColumn(c)) {
            const int needs = std::max(least, captionWidth(c));
            cols.push_back({c, std::max({1, columnAt(c).width, needs}), needs});
            fills = fills || columnAt(c).fill;
        }
    const int avail = m_view->viewport()->width();
    if (cols.empty() || avail <= 0)
        return;
    int rest = avail;
    // Columns that do not fill keep their widths when some do.
    if (fills)
        for (Share &s : cols)
            if (!columnAt(s.column).fill) {
                s.width = s.weight;
                rest -= s.width;
            }
    // In proportion to their widths; a column whose share is less than its caption needs takes
    // what it needs and the others share the rest (past the width, the grid scrolls).
    for (bool again = true; again;) {
        again = false;
        qint64 total = 0;
        for (const Share &s : cols)
            if (s.width < 0)
                total += s.weight;
        for (Share &s : cols)
            if (s.width < 0 && static_cast<qint64>(s.weight) * rest / total < s.least) {
                s.width = s.least;
                rest -= s.least;
                again = true;
            }
    }
    qint64 total = 0;
    Share *last = nullptr;
    for (Share &s : cols)
        if (s.width < 0) {
            total += s.weight;
            last = &s;
        }
    int used = 0;
    for (Share &s : cols) {
        if (s.width >= 0)
            continue;
        s.width = &s == last ? rest - used : static_cast<int>(static_cast<qint64>(s.weight) * rest / total);
        used += s.width;
    }
    bool changed = false;
    for (const Share &s : cols) {
        const int w = std::max(s.width, 8);
        if (m_view->columnWidth(s.column) != w) {
            m_view->setColumnWidth(s.column, w);
            changed = true;
        }
    }
    // The scroll range now, not at the view's next pass: no bar shows for widths that fit.
    if (changed)
        QMetaObject::invokeMethod(m_view, "updateGeometries");
}

QVariant DataGrid::cutText(int row, int column) const
{
    const QString text = cellText(row, column);
    if (text.isEmpty())
        return {};
    const GridView *v = isFixedColumn(column) ? m_fixed : m_view;
    if (!v)
        return {};
    // Room for the cell's margins; a wrapped column shows its lines, not one.
    const QFontMetrics fm(v->font());
    const int room = v->columnWidth(column) - 8;
    const bool cut = columnAt(column).wordWrap
                         ? fm.boundingRect(QRect(0, 0, std::max(room, 1), 1 << 20), Qt::TextWordWrap, text).height()
                               > v->rowHeight(row)
                         : text.contains(u'\n') || fm.horizontalAdvance(text) > room;
    return cut ? QVariant(text) : QVariant();
}

int DataGrid::captionWidth(int column) const
{
    const GridView *v = isFixedColumn(column) ? m_fixed : m_view;
    return static_cast<const BandedHeader *>(v->horizontalHeader())->captionWidth(column);
}

// ---- editing

const ColumnEditor &DataGrid::editorOf(int column) const
{
    static const ColumnEditor plain;
    static const CheckEditor check;
    static const DateEditor date;
    static const MemoEditor memo;
    const GridColumn &c = columnAt(column);
    if (c.editor)
        return *c.editor;
    const int f = fieldOf(column);
    if (f >= 0 && m_ds) {
        switch (m_ds->fieldDef(f).type) {
        case db::FieldType::Boolean: return check;
        case db::FieldType::Date: return date;
        case db::FieldType::Memo: return memo;
        default: break;
        }
    }
    return plain;
}

int DataGrid::fieldOf(int column) const
{
    return column >= 0 && static_cast<std::size_t>(column) < m_fieldOf.size()
               ? m_fieldOf[static_cast<std::size_t>(column)]
               : -1;
}

DataGrid::CellAccess DataGrid::accessOf(int row, int column) const
{
    if (column < 0 || column >= columnCount())
        return CellAccess::NoFocus;
    const GridColumn &c = columnAt(column);
    if (!c.focusable)
        return CellAccess::NoFocus;
    CellAccess a = CellAccess::ReadOnly;
    const int f = fieldOf(column);
    if (m_editable && c.editable && f >= 0 && m_ds && m_ds->canModify() && !editorOf(column).isReadOnly()) {
        const db::FieldDef &def = m_ds->fieldDef(f);
        if (def.kind == db::FieldKind::Data && def.writable)
            a = CellAccess::Edit;
    }
    if (cellAccess && row >= 0) {
        const CellAccess byRow = cellAccess(row, c);
        if (byRow == CellAccess::NoFocus)
            return byRow;
        if (byRow == CellAccess::ReadOnly)
            a = CellAccess::ReadOnly;
    }
    return a;
}

bool DataGrid::canEdit(int row, const QString &column) const
{
    return accessOf(row, columnIndex(column)) == CellAccess::Edit;
}

bool DataGrid::commitValue(int row, int column, const QVariant &value)
{
    if (!m_ds || row < 0 || row >= rowCount() || accessOf(row, column) != CellAccess::Edit)
        return false;
    const int f = fieldOf(column);
    const std::optional<QVariant> v = toFieldValue(value, m_ds->fieldDef(f).type);
    if (!v)
        return false;
    try {
        db::Dataset &ds = *m_ds;
        // The same value again does not start an edit.
        if (!ds.isEditing() || ds.currentRow() != row) {
            const QVariant now = ds.valueAt(row, f);
            const QVariant typed = db::values::normalise(*v, ds.fieldDef(f).type);
            if (isNull(now) == isNull(typed) && (isNull(now) || db::values::equal(now, typed)))
                return true;
        }
        if (ds.currentRow() != row && !ds.moveTo(row))
            return false;
        if (!ds.isEditing() && !ds.edit())
            return false;
        return ds.field(f).setValue(*v);
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}

void DataGrid::setEditable(bool editable)
{
    m_editable = editable;
    applyEditTriggers();
    m_view->viewport()->update();
    m_fixed->viewport()->update();
}

void DataGrid::setAlwaysShowEditor(bool always)
{
    m_alwaysEditor = always;
    applyEditTriggers();
}

void DataGrid::applyEditTriggers()
{
    QAbstractItemView::EditTriggers t = QAbstractItemView::NoEditTriggers;
    if (m_editable) {
        t = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
        if (m_alwaysEditor)
            t |= QAbstractItemView::CurrentChanged;
    }
    m_view->setEditTriggers(t);
    m_fixed->setEditTriggers(t);
    applyTabNavigation();
}

void DataGrid::applyTabNavigation()
{
    // Tab goes from cell to cell where cells are what the user moves over; elsewhere it leaves
    // the grid for the next control of the window.
    const bool cells = m_editable || m_selection == Selection::Cell;
    m_view->setTabKeyNavigation(cells);
    m_fixed->setTabKeyNavigation(cells);
}

bool DataGrid::commitEditor()
{
    for (GridView *v : {m_view, m_fixed}) {
        if (QWidget *editor = openEditor(v)) {
            GridDelegate *d = v == m_view ? m_delegate : m_fixedDelegate;
            emit d->commitData(editor);
            emit d->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    return !m_refused;
}

bool DataGrid::isNumberColumn(int column) const
{
    const int field = fieldOf(column);
    if (!m_ds || field < 0)
        return false;
    const db::FieldType t = m_ds->fieldDef(field).type;
    return t == db::FieldType::Integer || t == db::FieldType::LargeInt || t == db::FieldType::Float
           || t == db::FieldType::Money;
}

void DataGrid::refuseTyped(QWidget *editor, const QModelIndex &index, const QString &text)
{
    m_refused = true;
    // Once the editor has closed: the user is told, and the cell opens again with the text;
    // an edit cancelled meanwhile (the window's Cancel) or a grid gone from view drops it.
    QPointer<QAbstractItemView> view(qobject_cast<QAbstractItemView *>(editor->parentWidget()->parentWidget()));
    const QPersistentModelIndex cell(index);
    const quint64 refusal = ++m_refusals;
    QTimer::singleShot(0, this, [this, view, cell, text, refusal] {
        if (refusal != m_refusals)
            return;
        // Until then a post is refused too (a click on a button may take the focus first).
        m_refused = false;
        if (!isVisible())
            return;
        refuseTypedNumber(text);
        if (!view || !cell.isValid() || !m_editable)
            return;
        view->setCurrentIndex(cell);
        view->edit(cell);
        QWidget *reopened = openEditor(view);
        if (!reopened)
            return;
        QWidget *box = reopened->focusProxy() ? reopened->focusProxy() : reopened;
        QLineEdit *line = qobject_cast<QLineEdit *>(box);
        if (!line)
            line = box->findChild<QLineEdit *>();
        if (line) {
            line->setText(text);
            line->selectAll();
        }
        reopened->setFocus();
    });
}

bool DataGrid::post()
{
    if (!m_ds)
        return true;
    // An open editor hands in its value first; a text refused keeps the row as it is.
    if (!commitEditor())
        return false;
    try {
        return m_ds->checkBrowseMode();
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}

void DataGrid::cancelEdit()
{
    ++m_refusals;
    m_refused = false;
    for (GridView *v : {m_view, m_fixed})
        if (QWidget *editor = openEditor(v))
            emit (v == m_view ? m_delegate : m_fixedDelegate)->closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (m_ds)
        m_ds->cancel();
}

bool DataGrid::isEditing() const
{
    return openEditor(m_view) || openEditor(m_fixed);
}

void DataGrid::focusColumn(const QString &column)
{
    const int c = columnIndex(column);
    if (!columnShown(c) || rowCount() == 0)
        return;
    const int row = std::max(0, focusedRow());
    GridView *v = isFixedColumn(c) ? m_fixed : m_view;
    const QModelIndex index = m_model->index(row, c);
    v->setFocus();
    v->selectionModel()->setCurrentIndex(index, gridimpl::cursorSelectionFlags(m_selection));
    v->scrollTo(index);
    if (accessOf(row, c) == CellAccess::Edit)
        v->editCell(index);
}

void DataGrid::moveOffUnfocusableCell()
{
    QItemSelectionModel *sel = m_view->selectionModel();
    const QModelIndex now = sel->currentIndex();
    if (!now.isValid() || accessOf(now.row(), now.column()) != CellAccess::NoFocus)
        return;
    bool wrapped = false;
    const int column = nextFocusableColumn(now.row(), now.column(), true, wrapped);
    if (column < 0)
        return;
    sel->setCurrentIndex(m_model->index(now.row(), column), gridimpl::cursorSelectionFlags(m_selection));
}

QString DataGrid::focusedColumn() const
{
    const QModelIndex i = m_view->selectionModel()->currentIndex();
    return i.isValid() ? columnAt(i.column()).name : QString();
}

int DataGrid::focusedRow() const
{
    const QModelIndex i = m_view->selectionModel()->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int DataGrid::nextFocusableColumn(int row, int column, bool forward, bool &wrapped) const
{
    // The columns in the order shown: the fixed band first.
    std::vector<int> order;
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 0; c < columnCount(); ++c)
            if (columnShown(c) && isFixedColumn(c) == (pass == 0) && accessOf(row, c) != CellAccess::NoFocus)
                order.push_back(c);
    wrapped = false;
    if (order.empty())
        return -1;
    if (!forward)
        std::reverse(order.begin(), order.end());
    if (column < 0)
        return order.front();
    auto it = std::find(order.begin(), order.end(), column);
    if (it == order.end()) {
        // From a column the cursor may not stop on: the next one in the order shown.
        std::vector<int> all;
        for (int pass = 0; pass < 2; ++pass)
            for (int c = 0; c < columnCount(); ++c)
                if (columnShown(c) && isFixedColumn(c) == (pass == 0))
                    all.push_back(c);
        if (!forward)
            std::reverse(all.begin(), all.end());
        auto at = std::find(all.begin(), all.end(), column);
        for (auto a = at == all.end() ? all.end() : at + 1; a != all.end(); ++a)
            if (std::find(order.begin(), order.end(), *a) != order.end())
                return *a;
        wrapped = true;
        return order.front();
    }
    if (++it == order.end()) {
        wrapped = true;
        return order.front();
    }
    return *it;
}

bool DataGrid::handleKey(QKeyEvent *event)
{
    if (onKeyPress && onKeyPress(event))
        return true;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Insert || key == Qt::Key_Delete) {
        if (m_ignoreInsDel) {
            event->accept();
            return true;
        }
        if (!m_ds || !m_editable)
            return false;
        try {
            if (key == Qt::Key_Insert && mods == Qt::NoModifier && m_allowInsert) {
                m_ds->insert();
                return true;
            }
            if (key == Qt::Key_Delete && mods == Qt::ControlModifier && m_allowDelete && rowCount() > 0) {
                deleteCurrentRow();
                return true;
            }
        } catch (...) {
            report(std::current_exception());
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Down && mods == Qt::NoModifier && m_allowAppend && m_editable && m_ds &&
        focusedRow() == rowCount() - 1 && !m_ds->canFetchMore()) {
        try {
            // A new row left untouched is not followed by another.
            if (m_ds->state() == db::Dataset::State::Insert && !m_ds->isModified())
                return true;
            if (m_ds->checkBrowseMode())
                m_ds->append();
        } catch (...) {
            report(std::current_exception());
        }
        return true;
    }
    if (key == Qt::Key_Escape && !isEditing() && m_ds && m_ds->isEditing()) {
        m_ds->cancel();
        return true;
    }
    return false;
}

void DataGrid::deleteCurrentRow()
{
    const QString caption = QGuiApplication::applicationDisplayName();
    if (dialogs().question(caption, tr("¿Desea eliminar el registro?"), Buttons::YesNo, Answer::No) != Answer::Yes)
        return;
    m_ds->remove();
}

void DataGrid::report(const std::exception_ptr &error)
{
    m_lastError = describe(error);
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError &e) {
        if (e.kind() == db::ErrorKind::ServerUnreachable && db::Connection::anyLost())
            return; // the program has told the user and is ending; the row stays in edit
    } catch (...) {
    }
    if (onError) {
        onError(error);
        return;
    }
    dialogs().error(QGuiApplication::applicationDisplayName(), m_lastError);
}

// ---- selection

void DataGrid::setSelection(Selection selection)
{
    m_selection = selection;
    applySelectionMode();
}

void DataGrid::applySelectionMode()
{
    for (GridView *v : {m_view, m_fixed}) {
        v->setSelectionBehavior(m_selection == Selection::Cell ? QAbstractItemView::SelectItems
                                                               : QAbstractItemView::SelectRows);
        v->setSelectionMode(m_selection == Selection::MultiRow ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
    }
    applyTabNavigation();
}

QList<int> DataGrid::selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange &r : m_view->selectionModel()->selection())
        for (int row = r.top(); row <= r.bottom(); ++row)
            rows.append(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void DataGrid::selectRows(const QList<int> &rows)
{
    QItemSelection s;
    const int last = columnCount() - 1;
    for (int r : rows)
        if (r >= 0 && r < rowCount() && last >= 0)
            s.append(QItemSelectionRange(m_model->index(r, 0), m_model->index(r, last)));
    m_view->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

void DataGrid::selectAllRows()
{
    if (rowCount() > 0 && columnCount() > 0)
        m_view->selectionModel()->select(
            QItemSelection(m_model->index(0, 0), m_model->index(rowCount() - 1, columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
}

void DataGrid::clearSelection()
{
    m_view->selectionModel()->clearSelection();
}

int DataGrid::topRow() const
{
    return m_view->verticalHeader()->logicalIndexAt(0);
}

void DataGrid::setTopRow(int row)
{
    if (row >= 0 && row < rowCount())
        m_view->verticalScrollBar()->setValue(m_view->verticalHeader()->sectionPosition(row));
}

void DataGrid::scrollToRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    QHeaderView *h = m_view->verticalHeader();
    QScrollBar *bar = m_view->verticalScrollBar();
    const int top = h->sectionPosition(row);
    const int bottom = top + h->sectionSize(row);
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + m_view->viewport()->height())
        bar->setValue(bottom - m_view->viewport()->height());
}

void DataGrid::emitFocus(int row)
{
    if (row == m_lastFocusRow)
        return;
    const int previous = m_lastFocusRow;
    m_lastFocusRow = row;
    if (m_expandedRow >= 0 && row != m_expandedRow)
        collapseRow();
    m_view->verticalHeader()->viewport()->update();
    m_fixed->verticalHeader()->viewport()->update();
    emit focusedRowChanged(row, previous);
}

std::vector<int> DataGrid::keyFieldsOfDataset() const
{
    std::vector<int> keys;
    if (const auto *sql = qobject_cast<const db::SqlDataset *>(m_ds.data()))
        for (const QString &k : sql->keyFields())
            if (const int f = sql->fieldIndex(k); f >= 0)
                keys.push_back(f);
    return keys;
}

QString DataGrid::rowKey(int row, const std::vector<int> &keyFields) const
{
    QString key;
    for (int f : keyFields)
        key += db::values::toString(m_ds->valueAt(row, f)) + QChar(0x1F);
    return key;
}

void DataGrid::noteSelection()
{
    m_keptRows = selectedRows();
    m_keptKeys.clear();
    m_keptCount = rowCount();
    const std::vector<int> keys = keyFieldsOfDataset();
    if (!keys.empty())
        for (int r : m_keptRows)
            m_keptKeys.append(rowKey(r, keys));
}

void DataGrid::restoreSelection()
{
    if (m_keptRows.isEmpty() || !m_ds || m_selection == Selection::Cell)
        return;
    QList<int> rows;
    const std::vector<int> keys = keyFieldsOfDataset();
    if (!keys.empty() && m_keptKeys.size() == m_keptRows.size()) {
        const QSet<QString> wanted(m_keptKeys.cbegin(), m_keptKeys.cend());
        for (int r = 0; r < rowCount() && rows.size() < wanted.size(); ++r)
            if (wanted.contains(rowKey(r, keys)))
                rows.append(r);
    } else if (rowCount() == m_keptCount) {
        rows = m_keptRows; // the same rows, read again
    }
    m_restoring = true;
    selectRows(rows);
    m_restoring = false;
    noteSelection();
}

// ---- footers

int DataGrid::addFooter(Footer footer)
{
    m_footers.push_back(std::move(footer));
    m_footersDirty = true;
    relayout();
    footersDirty();
    return footerCount() - 1;
}

int DataGrid::addFooterSum(const QString &column, const QString &field, const QString &mask)
{
    Footer f;
    f.kind = Footer::Kind::Sum;
    f.column = column;
    f.field = field;
    f.mask = mask;
    return addFooter(f);
}

int DataGrid::addFooterValue(const QString &column, const QString &mask)
{
    Footer f;
    f.kind = Footer::Kind::Value;
    f.column = column;
    f.mask = mask;
    return addFooter(f);
}

int DataGrid::addFooterText(const QString &column, const QString &text, Qt::Alignment alignment, const GridStyle &style)
{
    Footer f;
    f.kind = Footer::Kind::Text;
    f.column = column;
    f.text = text;
    f.alignment = alignment | (alignment & Qt::AlignVertical_Mask ? Qt::Alignment() : Qt::AlignVCenter);
    f.style = style;
    return addFooter(f);
}

void DataGrid::checkFooterIndex(int index) const
{
    if (index < 0 || index >= footerCount())
        throw std::out_of_range("DataGrid: no such footer");
}

QString DataGrid::footerColumn(int index) const
{
    checkFooterIndex(index);
    return m_footers[static_cast<std::size_t>(index)].column;
}

QString DataGrid::footerText(int index) const
{
    checkFooterIndex(index);
    ensureFooters();
    const Footer &f = m_footers[static_cast<std::size_t>(index)];
    if (f.kind == Footer::Kind::Text || f.textSet)
        return f.text;
    return f.value ? formatWithMask(*f.value, f.mask) : QString();
}

std::optional<double> DataGrid::footerValue(int index) const
{
    checkFooterIndex(index);
    ensureFooters();
    return m_footers[static_cast<std::size_t>(index)].value;
}

void DataGrid::setFooterValue(int index, std::optional<double> value)
{
    checkFooterIndex(index);
    Footer &f = m_footers[static_cast<std::size_t>(index)];
    f.value = value;
    f.textSet = false;
    m_footer->update();
}

void DataGrid::setFooterText(int index, const QString &text)
{
    checkFooterIndex(index);
    Footer &f = m_footers[static_cast<std::size_t>(index)];
    f.text = text;
    f.textSet = f.kind != Footer::Kind::Text;
    m_footer->update();
}

void DataGrid::setFooterStyle(int index, const GridStyle &style, Qt::Alignment alignment)
{
    checkFooterIndex(index);
    Footer &f = m_footers[static_cast<std::size_t>(index)];
    f.style = style;
    f.alignment = alignment | (alignment & Qt::AlignVertical_Mask ? Qt::Alignment() : Qt::AlignVCenter);
    m_footer->update();
}

void DataGrid::setFooterVisible(bool visible)
{
    m_footerVisible = visible;
    m_footer->setVisible(m_footerVisible && !m_footers.empty());
}

void DataGrid::recalculateFooters()
{
    m_footersDirty = true;
    computeFooters();
}

void DataGrid::footersDirty()
{
    if (m_computing || m_footers.empty())
        return;
    if (!m_footersDirty) {
        m_footersDirty = true;
        // Once the changes of this turn are in, so that the window hears of new sums.
        QTimer::singleShot(0, this, [this] {
            if (m_footersDirty && !isUpdating() && !(m_ds && m_ds->controlsDisabled()))
                computeFooters();
        });
    }
    m_footer->update();
}

void DataGrid::ensureFooters() const
{
    if (m_footersDirty && !m_computing)
        computeFooters();
}

void DataGrid::computeFooters() const
{
    if (m_computing)
        return;
    m_computing = true;
    bool sums = false;
    for (const Footer &f : m_footers)
        sums = sums || f.kind == Footer::Kind::Sum;
    try {
        // Sums are of every row, not only of those read so far.
        if (sums && m_ds && m_ds->canFetchMore())
            m_ds->fetchAll();
    } catch (...) {
        m_computing = false;
        const_cast<DataGrid *>(this)->report(std::current_exception());
        return;
    }
    const int rows = m_ds ? m_ds->rowCount() : 0;
    for (Footer &f : m_footers) {
        if (f.kind == Footer::Kind::Text)
            continue;
        f.textSet = false;
        if (f.kind != Footer::Kind::Sum)
            continue;
        f.value.reset();
        const int field = m_ds ? m_ds->fieldIndex(f.field) : -1;
        if (field < 0)
            continue;
        // Amounts add up exactly; a sum of no values shows nothing.
        const bool money = m_ds->fieldDef(field).type == db::FieldType::Money;
        Money exact;
        double sum = 0;
        int count = 0;
        for (int r = 0; r < rows; ++r) {
            const QVariant v = m_ds->valueAt(r, field);
            if (isNull(v))
                continue;
            ++count;
            if (money)
                exact += db::values::toMoney(v);
            else
                sum += db::values::toDouble(v);
        }
        if (count > 0)
            f.value = money ? exact.toDouble() : sum;
    }
    m_footersDirty = false;
    // What the window does on hearing of the sums (setting computed footers, writing a total
    // elsewhere) does not start another round.
    auto *self = const_cast<DataGrid *>(this);
    emit self->footersComputed();
    m_computing = false;
    m_footer->update();
}

// ---- styles

void DataGrid::setAlternateRowStyle(const QString &style)
{
    m_alternateStyle = style;
    m_model->lookChanged();
}

void DataGrid::setAlternateRowsEnabled(bool enabled)
{
    m_alternate = enabled;
    m_model->lookChanged();
}

void DataGrid::cellLook(int row, int column, QColor &background, QColor &text, QFont &font) const
{
    const QPalette &pal = palette();
    background = pal.color(QPalette::Base);
    text = pal.color(QPalette::Text);
    font = this->font();
    const StyleRepository &styles = StyleRepository::instance();
    if (m_alternate && row % 2 == 1)
        if (const GridStyle *s = styles.find(m_alternateStyle))
            s->applyTo(pal, background, text, font);
    if (column >= 0 && column < columnCount()) {
        const GridColumn &c = columnAt(column);
        if (!m_bands.empty())
            if (const GridStyle *s = styles.find(m_bands[static_cast<std::size_t>(bandIndexOf(c))].style))
                s->applyTo(pal, background, text, font);
        if (const GridStyle *s = styles.find(c.style))
            s->applyTo(pal, background, text, font);
    }
    if (rowStyle && row >= 0 && row < rowCount())
        if (const GridStyle *s = styles.find(rowStyle(row)))
            s->applyTo(pal, background, text, font);
}

// ---- detail levels

DataGrid *DataGrid::addDetailLevel(const QString &caption)
{
    if (!m_detailBox) {
        auto *box = new QFrame(m_view->viewport());
        box->setObjectName(QStringLiteral("gridDetail"));
        box->setFrameShape(QFrame::StyledPanel);
        box->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(16, 2, 2, 2);
        box->hide();
        m_detailBox = box;
    }
    auto *detail = new DataGrid(m_detailBox);
    detail->setObjectName(QStringLiteral("gridDetailLevel%1").arg(m_details.size()));
    m_details.push_back(detail);
    m_detailCaptions.append(caption);
    auto *layout = static_cast<QVBoxLayout *>(m_detailBox->layout());
    // One level shows as it is; several as tabs at the top.
    auto *tabs = m_detailBox->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_details.size() == 1) {
        layout->addWidget(detail);
    } else {
        if (!tabs) {
            tabs = new QTabWidget(m_detailBox);
            tabs->setObjectName(QStringLiteral("gridDetailTabs"));
            tabs->setTabPosition(QTabWidget::North);
            layout->removeWidget(m_details.front());
            tabs->addTab(m_details.front(), m_detailCaptions.front());
            layout->addWidget(tabs);
        }
        tabs->addTab(detail, caption);
    }
    relayout();
    return detail;
}

DataGrid *DataGrid::detailLevel(int index) const
{
    return index >= 0 && index < detailLevelCount() ? m_details[static_cast<std::size_t>(index)] : nullptr;
}

void DataGrid::setDetailLevelCaption(int index, const QString &caption)
{
    if (index < 0 || index >= detailLevelCount())
        return;
    m_detailCaptions[index] = caption;
    if (auto *tabs = m_detailBox->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly))
        tabs->setTabText(tabs->indexOf(m_details[static_cast<std::size_t>(index)]), caption);
}

void DataGrid::setDetailLevelVisible(int index, bool visible)
{
    if (index < 0 || index >= detailLevelCount())
        return;
    DataGrid *detail = m_details[static_cast<std::size_t>(index)];
    if (auto *tabs = m_detailBox->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly))
        tabs->setTabVisible(tabs->indexOf(detail), visible);
    else
        detail->setVisible(visible);
    detail->setProperty("detailHidden", !visible);
}

bool DataGrid::isDetailLevelVisible(int index) const
{
    const DataGrid *detail = detailLevel(index);
    return detail && !detail->property("detailHidden").toBool();
}

void DataGrid::setDetailHeight(int height)
{
    m_detailHeight = std::max(40, height);
    if (m_expandedRow >= 0) {
        m_view->verticalHeader()->resizeSection(m_expandedRow, m_view->sizeHintForRow(m_expandedRow));
        layoutDetail();
    }
}

bool DataGrid::hasExpandButton(int row) const
{
    return canExpandRow && (!m_details.empty() || beforeExpand) && row >= 0 && row < rowCount() && canExpandRow(row);
}

bool DataGrid::expandRow(int row)
{
    if (!hasExpandButton(row))
        return false;
    if (row == m_expandedRow)
        return true;
    if (m_details.empty()) {
        // Nothing to open here: the window shows the row's detail its own way.
        if (focusRowForDetail(row))
            beforeExpand(row);
        return false;
    }
    if (beforeExpand && !beforeExpand(row))
        return false;
    collapseRow();
    // The details follow the dataset's cursor: the row expanded is the focused one.
    if (!focusRowForDetail(row))
        return false;
    m_expandedRow = row;
    m_view->verticalHeader()->resizeSection(row, m_view->sizeHintForRow(row));
    m_detailBox->show();
    layoutDetail();
    m_view->scrollTo(m_model->index(row, 0));
    m_view->verticalHeader()->viewport()->update();
    m_fixed->verticalHeader()->viewport()->update();
    emit rowExpanded(row);
    return true;
}

bool DataGrid::focusRowForDetail(int row)
{
    if (focusedRow() == row)
        return true;
    m_view->selectionModel()->setCurrentIndex(
        m_model->index(row, std::max(0, m_view->selectionModel()->currentIndex().column())),
        m_selection == Selection::MultiRow ? QItemSelectionModel::NoUpdate
                                           : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return focusedRow() == row && m_ds && m_ds->currentRow() == row;
}

void DataGrid::collapseRow()
{
    if (m_expandedRow < 0)
        return;
    const int row = m_expandedRow;
    m_expandedRow = -1;
    if (m_detailBox)
        m_detailBox->hide();
    if (row < m_view->verticalHeader()->count())
        m_view->verticalHeader()->resizeSection(row, m_view->sizeHintForRow(row));
    m_view->verticalHeader()->viewport()->update();
    m_fixed->verticalHeader()->viewport()->update();
    emit rowCollapsed(row);
}

int DataGrid::expandedRow() const
{
    return m_expandedRow;
}

void DataGrid::layoutDetail()
{
    if (!m_detailBox || m_expandedRow < 0)
        return;
    const int y = m_view->rowViewportPosition(m_expandedRow) + m_view->rowHeight(m_expandedRow) - m_detailHeight;
    m_detailBox->setGeometry(0, y, m_view->viewport()->width(), m_detailHeight - 1);
    m_detailBox->raise();
}

// ---- updates

void DataGrid::beginUpdate()
{
    if (m_updating++ == 0)
        setUpdatesEnabled(false);
}

void DataGrid::endUpdate()
{
    if (m_updating == 0 || --m_updating > 0)
        return;
    setUpdatesEnabled(true);
    if (m_relayoutPending) {
        m_relayoutPending = false;
        applyColumns();
    }
    if (!m_footers.empty()) {
        m_footersDirty = true;
        computeFooters();
    }
    update();
}

void DataGrid::setPopupMenu(QMenu *menu)
{
    for (GridView *v : {m_view, m_fixed}) {
        disconnect(v, &QWidget::customContextMenuRequested, this, nullptr);
        v->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
        if (menu)
            connect(v, &QWidget::customContextMenuRequested, this,
                    [v, menu = QPointer<QMenu>(menu)](const QPoint &pos) {
                        if (menu)
                            menu->popup(v->viewport()->mapToGlobal(pos));
                    });
    }
}

QTableView *DataGrid::view() const
{
    return m_view;
}

QTableView *DataGrid::fixedView() const
{
    return m_fixed;
}

} // namespace kuvo::ui
