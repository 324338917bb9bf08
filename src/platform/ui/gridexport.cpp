/*
 * Writes what a data grid shows to an HTML page, a workbook or a plain text file. The work has two
 * halves: collect() walks the grid once and copies it into a tree of Block, Line and Cell, and the
 * writers then read that tree without touching the grid. Open detail levels become Blocks nested
 * under their Line, so both collecting and writing are recursive. The grid's cursor may move while
 * details are read, and CursorKeeper puts it back before writing starts. For native exports the
 * display masks are also translated into Excel number formats.
 */
#include "platform/ui/gridexport.h"

#include "platform/db/dataset.h"
#include "platform/db/datasetvalues.h"
#include "platform/office/xlsxbook.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/grideditors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTabWidget>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kuvo::ui {
namespace {

// The texts of the export's failures, told to the user.
struct ExportTexts {
    // Gives the free functions below a tr() with GridExport as its context. Translations are
    // looked up under that name, so changing it would lose them.
    Q_DECLARE_TR_FUNCTIONS(GridExport)
};

// ---------------------------------------------------------------- what the grid shows

enum class Align { Left, Center, Right };

// The text is filled in even when a number is set: the HTML and text writers read the text alone,
// while the workbook prefers the number.
struct Cell
{
    QString text;
    // Set only for native exports: the value and the Excel format it shows with.
    std::optional<double> number;
    QString numberFormat;
};

// What the writers need to know of one column. The name finds its shown text and footers, the
// field its raw value. Of numeric, check, date and dateTime at most one is set, and none when the
// dataset has no such field.
struct ColumnInfo
{
    QString name;
    QString field;
    QString caption;
    int width = 80;
    Align align = Align::Left;
    bool numeric = false;
    bool check = false;
    bool date = false;
    bool dateTime = false;
    // Native: the Excel format of its numbers; nullopt when they stay as shown.
    std::optional<QString> nativeFormat;
};

// A run of neighbouring columns under one band heading; first is an index into Block::columns and
// count is at least 1.
struct BandSpan
{
    QString caption;
    int first = 0;
    int count = 0;
};

// Declared ahead because Line and Block contain each other; a std::vector member may be declared
// while its element type is still incomplete.
struct Block;

// One grid row: its cells stand in the order of Block::columns, and details stays empty when the
// row is closed.
struct Line
{
    std::vector<Cell> cells;
    std::vector<Block> details;
};

// One grid level with its rows. The writers use the same index for a column, its cell and its
// footer, so each Line must have as many cells as there are columns, and a footer that is not
// empty as many texts.
struct Block
{
    QString title; // a detail level's tab caption; empty for the grid itself
    std::vector<BandSpan> bands;
    std::vector<ColumnInfo> columns;
    std::vector<Line> rows;
    std::vector<QString> footer; // one per column; empty when the grid shows no footer texts
};

// A QVariant that holds a null QString does not count as null by itself in Qt 6, hence the third
// test. An empty string that is not null is still a value.
bool isNullValue(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}

// Vertical flags are ignored, so AlignCenter gives Center through its horizontal half, and flags
// with neither right nor centre give Left.
Align alignOf(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return Align::Right;
    if (a & Qt::AlignHCenter)
        return Align::Center;
    return Align::Left;
}

// Settles a column's kind once, so that cellOf() need not work it out again for each row. The
// editor decides before the field type, because it is what determines how the user sees the value.
ColumnInfo describe(const DataGrid &grid, const GridColumn &c, bool native)
{
    ColumnInfo info;
    info.name = c.name;
    info.field = c.field;
    info.caption = c.caption;
    info.width = c.width;
    db::Dataset *ds = grid.dataset();
    // An index of -1 (no dataset, no field name or an unknown field) leaves all the kinds below
    // false, and the column is exported as shown text.
    const int f = ds && !c.field.isEmpty() ? ds->fieldIndex(c.field) : -1;
    const db::FieldType type = f >= 0 ? ds->fieldDef(f).type : db::FieldType::Unknown;
    const ColumnEditor *editor = c.editor.get();
    const auto *currency = dynamic_cast<const CurrencyEditor *>(editor);
    const bool spin = dynamic_cast<const SpinEditor *>(editor) != nullptr;
    const bool numericType = type == db::FieldType::Integer || type == db::FieldType::LargeInt ||
                             type == db::FieldType::Float || type == db::FieldType::Money;
    // A number field under some other editor is not numeric here: a lookup over an integer key
    // shows a text, and exporting the key as a number would replace what the user sees.
    info.numeric = f >= 0 && (currency || spin || (!editor && numericType));
    info.check = f >= 0 && (dynamic_cast<const CheckEditor *>(editor) || (!editor && type == db::FieldType::Boolean));
    const bool dateEditor = !editor || dynamic_cast<const DateEditor *>(editor);
    info.date = f >= 0 && dateEditor && type == db::FieldType::Date;
    info.dateTime = f >= 0 && dateEditor && type == db::FieldType::DateTime;

    if (c.alignment)
        info.align = alignOf(c.alignment);
    else if (info.numeric)
        info.align = Align::Right;
    else if (info.check)
        info.align = Align::Center;
    else if (editor)
        info.align = alignOf(editor->alignment());

    // An empty format and no format differ: the empty string still exports a number, in the
    // general format, while nullopt keeps the cell as text. Spin editors and plain number fields
    // take the empty one.
    if (native) {
        if (info.numeric) {
            // A mask Excel has no words for still gives a number, in Excel's general format.
            info.nativeFormat = currency ? excelNumberFormat(currency->mask()) : QString();
        } else if (info.date) {
            info.nativeFormat = QStringLiteral("dd/mm/yyyy");
        } else if (info.dateTime) {
            info.nativeFormat = QStringLiteral("dd/mm/yyyy hh:mm");
        }
    }
    return info;
}

// Reads by row number, without moving the dataset's cursor. The result has a number only when the
// column has a native format and the value is neither null nor an invalid date.
Cell cellOf(const DataGrid &grid, int row, const ColumnInfo &c)
{
    Cell cell;
    if (c.check) {
        // A check box shows no text; the file says what it shows.
        const QVariant v = grid.value(row, c.field);
        const auto *check = dynamic_cast<const CheckEditor *>(grid.column(c.name).editor.get());
        // Null reads as not checked. A CheckEditor compares with its own pair of values, which may
        // be texts; a plain boolean column has no editor to ask and converts the value.
        const bool on = !isNullValue(v) && (check ? check->isChecked(v) : db::values::toBool(v));
        cell.text = yesNoText(on);
        return cell;
    }
    cell.text = grid.displayText(row, c.name);
    if (c.nativeFormat) {
        const QVariant v = grid.value(row, c.field);
        // A null value gets no number, so the workbook shows the grid's text for it and not a
        // zero.
        if (!isNullValue(v)) {
            if (c.numeric) {
                cell.number = db::values::toDouble(v);
            } else {
                // Excel's day 0 is 30/12/1899.
                static const QDate epoch(1899, 12, 30);
                if (c.date) {
                    const QDate d = db::values::toDate(v);
                    if (d.isValid())
                        cell.number = static_cast<double>(epoch.daysTo(d));
                } else {
                    // The time is added as a fraction of a day, in milliseconds over 86400000:
                    // 01/01/2000 12:00 is 36526 days after the epoch plus 43200000 / 86400000, so
                    // 36526.5.
                    const QDateTime t = db::values::toDateTime(v);
                    if (t.isValid())
                        cell.number = static_cast<double>(epoch.daysTo(t.date())) +
                                      t.time().msecsSinceStartOfDay() / 86400000.0;
                }
            }
            cell.numberFormat = *c.nativeFormat;
        }
    }
    return cell;
}

// Gives 0 even when the grid has no bands at all, so bandCount() must be checked before the result
// is used with bandAt().
int bandOf(const DataGrid &grid, const GridColumn &c)
{
    for (int b = 0; b < grid.bandCount(); ++b)
        if (grid.bandAt(b).name.compare(c.band, Qt::CaseInsensitive) == 0)
            return b;
    return 0; // no band, or an unknown one: the first, as the grid places it
}

QString detailCaption(const DataGrid &grid, const DataGrid *detail)
{
    // One level shows without a caption; several show as tabs.
    const auto *tabs = grid.findChild<QTabWidget *>(QStringLiteral("gridDetailTabs"));
    // The cast is there because indexOf() takes a pointer to a non-const widget; the detail grid
    // is only looked up, not changed.
    const int i = tabs ? tabs->indexOf(const_cast<DataGrid *>(detail)) : -1;
    return i >= 0 ? tabs->tabText(i) : QString();
}

// Puts the grid's cursor, selection and expanded row back after a walk over its rows.
class CursorKeeper
{
public:
    explicit CursorKeeper(DataGrid &grid)
        : m_grid(grid), m_row(grid.dataset() ? grid.dataset()->currentRow() : -1), m_selected(grid.selectedRows()),
          m_expanded(grid.expandedRow())
    {
    }
    // A copy would restore the grid a second time when it is destroyed.
    CursorKeeper(const CursorKeeper &) = delete;
    CursorKeeper &operator=(const CursorKeeper &) = delete;
    // Does nothing when no move was asked for. The row goes back first; selection and expanded row
    // are compared after that, so whatever the move itself changed in them is put right too.
    // Exceptions stop here because one leaving a destructor ends the program.
    ~CursorKeeper()
    {
        if (!m_moved)
            return;
        try {
            if (db::Dataset *ds = m_grid.dataset(); ds && ds->currentRow() != m_row && m_row >= 0)
                ds->moveTo(m_row);
            if (m_grid.selectedRows() != m_selected)
                m_grid.selectRows(m_selected);
            if (m_expanded >= 0 && m_grid.expandedRow() != m_expanded)
                m_grid.expandRow(m_expanded);
        } catch (...) {
            // The export's own outcome is what the caller hears of.
        }
    }
    // Returns whether the dataset now stands on the row, which includes already being there.
    bool moveTo(int row)
    {
        db::Dataset *ds = m_grid.dataset();
        if (!ds)
            return false;
        // Set before the attempt, so that a move that is refused or throws is also followed by the
        // restoring.
        m_moved = true;
        return ds->currentRow() == row || ds->moveTo(row);
    }

private:
    // Held by reference: the grid must outlive the keeper.
    DataGrid &m_grid;
    int m_row;
    QList<int> m_selected;
    int m_expanded;
    bool m_moved = false;
};

// Copies one grid level, and through recursion its open details, into a Block. With allRows false
// only the selected rows are taken. The keeper is local to each call, so every level is restored
// as its own collect() returns.
Block collect(DataGrid &grid, const GridExportOptions &options, bool allRows)
{
    Block block;
    db::Dataset *ds = grid.dataset();
    // Fetching comes before the rows are counted, or the rows still to be read would be left out.
    // With expandAll it happens for a selection as well.
    if (ds && ds->canFetchMore() && (allRows || options.expandAll))
        ds->fetchAll();

    const QStringList shown = grid.visibleColumns();
    // Runs parallel to block.columns: entry i is the band of column i.
    std::vector<int> bandIndex;
    for (const QString &name : shown) {
        const GridColumn &c = grid.column(name);
        block.columns.push_back(describe(grid, c, options.nativeFormat));
        bandIndex.push_back(bandOf(grid, c));
    }
    if (grid.bandCount() > 0 && grid.bandHeadersVisible()) {
        // Neighbours in the same band share a span: band indices 0, 0, 1 give a span from column 0
        // with count 2 and one from column 2 with count 1. A band that comes back after another
        // starts a new span.
        for (std::size_t i = 0; i < bandIndex.size(); ++i) {
            if (i > 0 && bandIndex[i] == bandIndex[i - 1]) {
                ++block.bands.back().count;
                continue;
            }
            block.bands.push_back({grid.bandAt(bandIndex[i]).caption, static_cast<int>(i), 1});
        }
    }

    QList<int> rows;
    if (allRows) {
        for (int r = 0; r < grid.rowCount(); ++r)
            rows.append(r);
    } else {
        rows = grid.selectedRows();
    }

    CursorKeeper keeper(grid);
    const int expanded = grid.expandedRow();
    for (int r : rows) {
        Line line;
        for (const ColumnInfo &c : block.columns)
            line.cells.push_back(cellOf(grid, r, c));
        bool withDetail = false;
        // Without expandAll only the row already open in the grid takes its details along, and the
        // cursor stays where it is.
        if (grid.detailLevelCount() > 0) {
            if (options.expandAll)
                // The details follow the dataset's cursor; a row the dataset refuses to move to
                // keeps its details closed.
                withDetail = grid.canExpandRow && grid.canExpandRow(r) && keeper.moveTo(r);
            else
                withDetail = r == expanded;
        }
        if (withDetail) {
            for (int level = 0; level < grid.detailLevelCount(); ++level) {
                DataGrid *detail = grid.detailLevel(level);
                // Has to follow the move for this row directly, since the detail grids show the
                // rows of the current one. A detail level goes out whole, even when only selected
                // rows of the outer grid are exported.
                Block b = collect(*detail, options, true);
                b.title = detailCaption(grid, detail);
                line.details.push_back(std::move(b));
            }
        }
        block.rows.push_back(std::move(line));
    }

    // Footers are matched to columns by name, so one that belongs to a hidden column is dropped.
    // Several on one column are joined with a blank: "3" and "120,50" give "3 120,50".
    if (grid.footerVisible() && grid.footerCount() > 0) {
        std::vector<QString> footer(block.columns.size());
        bool any = false;
        for (int i = 0; i < grid.footerCount(); ++i) {
            const QString text = grid.footerText(i);
            if (text.isEmpty())
                continue;
            for (std::size_t c = 0; c < block.columns.size(); ++c) {
                if (block.columns[c].name.compare(grid.footerColumn(i), Qt::CaseInsensitive) == 0) {
                    footer[c] = footer[c].isEmpty() ? text : footer[c] + QLatin1Char(' ') + text;
                    any = true;
                }
            }
        }
        // Left empty when no text found a column, which is how the writers know to leave the
        // footer out.
        if (any)
            block.footer = std::move(footer);
    }
    return block;
}

// ---------------------------------------------------------------- html

QString html(const QString &text)
{
    // Escaping comes first, as it would otherwise turn the <br/> tags added below into visible
    // text. "\r\n" is reduced before single breaks are replaced so that no carriage return is left
    // over.
    QString s = text.toHtmlEscaped();
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\n', QLatin1String("<br/>"));
    return s;
}

// The leading blank lets the result be appended straight to "<th" or "<td". Left has no class
// because it is the default.
QString alignClass(Align a)
{
    switch (a) {
    case Align::Right: return QStringLiteral(" class=\"n\"");
    case Align::Center: return QStringLiteral(" class=\"c\"");
    case Align::Left: break;
    }
    return {};
}

// Appends one table and calls itself for each detail, which becomes a table inside a single cell
// of an extra row below its own.
void writeHtmlBlock(QString &out, const Block &b)
{
    out += QLatin1String("<table>\n");
    if (!b.title.isEmpty())
        out += QLatin1String("<caption>") + html(b.title) + QLatin1String("</caption>\n");
    out += QLatin1String("<thead>\n");
    if (!b.bands.empty()) {
        out += QLatin1String("<tr>");
        // The spans cover all the columns without holes, so the colspans add up to the number of
        // caption cells in the next row.
        for (const BandSpan &s : b.bands)
            out += QStringLiteral("<th colspan=\"%1\">").arg(s.count) + html(s.caption) + QLatin1String("</th>");
        out += QLatin1String("</tr>\n");
    }
    out += QLatin1String("<tr>");
    for (const ColumnInfo &c : b.columns)
        out += QLatin1String("<th") + alignClass(c.align) + u'>' + html(c.caption) + QLatin1String("</th>");
    out += QLatin1String("</tr>\n</thead>\n<tbody>\n");
    for (const Line &line : b.rows) {
        out += QLatin1String("<tr>");
        for (std::size_t i = 0; i < line.cells.size(); ++i)
            out += QLatin1String("<td") + alignClass(b.columns[i].align) + u'>' + html(line.cells[i].text) +
                   QLatin1String("</td>");
        out += QLatin1String("</tr>\n");
        for (const Block &d : line.details) {
            // At least 1, so that a grid without visible columns does not yield a colspan of 0.
            out += QStringLiteral("<tr class=\"detalle\"><td colspan=\"%1\">\n").arg(std::max<std::size_t>(1, b.columns.size()));
            writeHtmlBlock(out, d);
            out += QLatin1String("</td></tr>\n");
        }
    }
    out += QLatin1String("</tbody>\n");
    if (!b.footer.empty()) {
        out += QLatin1String("<tfoot>\n<tr>");
        for (std::size_t i = 0; i < b.footer.size(); ++i)
            out += QLatin1String("<td") + alignClass(b.columns[i].align) + u'>' + html(b.footer[i]) +
                   QLatin1String("</td>");
        out += QLatin1String("</tr>\n</tfoot>\n");
    }
    out += QLatin1String("</table>\n");
}

QByteArray htmlDocument(const Block &b, const QString &title)
{
    // Well-formed as XML too, so that any reader takes it.
    QString out = QStringLiteral("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>") +
                  html(title) +
                  QStringLiteral("</title>\n<style>\n"
                                 "table { border-collapse: collapse; }\n"
                                 "th, td { border: 1px solid #a0a0a0; padding: 2px 6px; vertical-align: top; }\n"
                                 "th { background: #e8e8e8; text-align: left; }\n"
                                 ".n { text-align: right; }\n.c { text-align: center; }\n"
                                 "tr.detalle > td { padding-left: 24px; }\n"
                                 "caption { text-align: left; font-weight: bold; }\n"
                                 "</style>\n</head>\n<body>\n");
    writeHtmlBlock(out, b);
    out += QLatin1String("</body>\n</html>\n");
    // The encoding must stay the one named in the page's meta element.
    return out.toUtf8();
}

// ---------------------------------------------------------------- text

// Characters as a reader counts them: combining marks take no room of their own.
int textWidth(const QString &s)
{
    int w = 0;
    // Counting goes by code point, so a character stored as a surrogate pair counts once, and "e"
    // followed by a combining acute accent has width 1, not 2.
    for (char32_t c : s.toUcs4()) {
        const QChar::Category cat = QChar::category(c);
        if (cat != QChar::Mark_NonSpacing && cat != QChar::Mark_Enclosing && cat != QChar::Mark_SpacingCombining)
            ++w;
    }
    return w;
}

// Keeps a cell on its line of the text table. "\r\n" goes first so that it becomes one blank and
// not two.
QString oneLine(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : s)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    return s;
}

// Fills up to the width and never cuts: a longer text comes back whole. When centring leaves an
// odd number of blanks, the extra one goes to the right: "abc" in 6 gets 1 before and 2 after.
QString pad(const QString &s, int width, Align a)
{
    const int room = std::max(0, width - textWidth(s));
    switch (a) {
    case Align::Right: return QString(room, u' ') + s;
    case Align::Center: return QString(room / 2, u' ') + s + QString(room - room / 2, u' ');
    case Align::Left: break;
    }
    return s + QString(room, u' ');
}

constexpr int TextGap = 2;
constexpr int TextIndent = 4;

// Measures first and writes afterwards, since the width of a column depends on its caption, all
// its cells and its footer. Details are measured on their own, so their columns do not line up
// with those of the outer table.
void writeTextBlock(QStringList &out, const Block &b, int indent)
{
    const std::size_t n = b.columns.size();
    // Starting at 1 gives a column with no text at all a dash in the rule.
    std::vector<int> width(n, 1);
    auto widen = [&](std::size_t i, const QString &s) { width[i] = std::max(width[i], textWidth(s)); };
    for (std::size_t i = 0; i < n; ++i)
        widen(i, oneLine(b.columns[i].caption));
    for (const Line &line : b.rows)
        for (std::size_t i = 0; i < n; ++i)
            widen(i, oneLine(line.cells[i].text));
    for (std::size_t i = 0; i < b.footer.size(); ++i)
        widen(i, oneLine(b.footer[i]));
    // A band caption wider than its columns widens the last of them.
    for (const BandSpan &s : b.bands) {
        // The gaps inside a span count as room for its caption. Columns of 5 and 6 offer 5 + 6 + 2
        // = 13; a caption of 16 makes the last column 3 wider, so 9.
        int room = (s.count - 1) * TextGap;
        for (int i = s.first; i < s.first + s.count; ++i)
            room += width[static_cast<std::size_t>(i)];
        const int need = textWidth(oneLine(s.caption));
        if (need > room)
            width[static_cast<std::size_t>(s.first + s.count - 1)] += need - room;
    }

    const QString lead(indent, u' ');
    const QString gap(TextGap, u' ');
    // Trailing blanks are dropped after padding, so lines may be shorter than the table is wide.
    auto put = [&](const QString &line) {
        QString l = lead + line;
        while (l.endsWith(u' '))
            l.chop(1);
        out.append(l);
    };
    // Captions are set to the left whatever the column's alignment; cells and footers follow the
    // column.
    auto row = [&](auto textOf, bool captions) {
        QStringList cells;
        for (std::size_t i = 0; i < n; ++i)
            cells.append(pad(oneLine(textOf(i)), width[i], captions ? Align::Left : b.columns[i].align));
        put(cells.join(gap));
    };
    auto rule = [&] {
        QStringList cells;
        for (std::size_t i = 0; i < n; ++i)
            cells.append(QString(width[i], u'-'));
        put(cells.join(gap));
    };

    if (!b.title.isEmpty())
        put(oneLine(b.title));
    if (!b.bands.empty()) {
        QStringList cells;
        // The room is added up again because the widths may have grown above. Padding to it and
        // joining with the same gap puts each band caption over its first column.
        for (const BandSpan &s : b.bands) {
            int room = (s.count - 1) * TextGap;
            for (int i = s.first; i < s.first + s.count; ++i)
                room += width[static_cast<std::size_t>(i)];
            cells.append(pad(oneLine(s.caption), room, Align::Left));
        }
        put(cells.join(gap));
    }
    row([&](std::size_t i) { return b.columns[i].caption; }, true);
    rule();
    for (const Line &line : b.rows) {
        row([&](std::size_t i) { return line.cells[i].text; }, false);
        // Each level of detail moves 4 blanks further in, directly below the row it belongs to.
        for (const Block &d : line.details)
            writeTextBlock(out, d, indent + TextIndent);
    }
    if (!b.footer.empty()) {
        rule();
        row([&](std::size_t i) { return b.footer[i]; }, false);
    }
}

QByteArray textDocument(const Block &b)
{
    QStringList lines;
    writeTextBlock(lines, b, 0);
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// ---------------------------------------------------------------- xlsx

int xlsxAlign(Align a)
{
    switch (a) {
    case Align::Right: return 3;
    case Align::Center: return 2;
    case Align::Left: break;
    }
    return 0;
}

// The row is shared by reference through the whole recursion and is the next free one on entry and
// on return. The level serves as the first column too, so a detail's cells begin one column to the
// right of its parent's.
void writeXlsxBlock(office::XlsxBook &book, const Block &b, int level, int &row)
{
    office::XlsxCellStyle bold;
    bold.bold = true;
    if (!b.title.isEmpty())
        book.writeText(row++, level, b.title, bold);
    if (!b.bands.empty()) {
        // The caption goes into the first cell of the span only; the others stay unwritten.
        for (const BandSpan &s : b.bands)
            book.writeText(row, level + s.first, s.caption, bold);
        ++row;
    }
    for (std::size_t i = 0; i < b.columns.size(); ++i) {
        office::XlsxCellStyle st = bold;
        st.align = xlsxAlign(b.columns[i].align);
        book.writeText(row, level + static_cast<int>(i), b.columns[i].caption, st);
    }
    ++row;
    for (const Line &line : b.rows) {
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const Cell &cell = line.cells[i];
            office::XlsxCellStyle st;
            st.align = xlsxAlign(b.columns[i].align);
            const int col = level + static_cast<int>(i);
            // A set number is written as a real value with its format, so that it can be
            // calculated with. Anything else goes in as text, wrapped only if it holds line
            // breaks.
            if (cell.number) {
                st.numberFormat = cell.numberFormat;
                book.writeNumber(row, col, *cell.number, st);
            } else {
                st.wrap = cell.text.contains(u'\n');
                book.writeText(row, col, cell.text, st);
            }
        }
        ++row;
        for (const Block &d : line.details)
            writeXlsxBlock(book, d, level + 1, row);
    }
    if (!b.footer.empty()) {
        for (std::size_t i = 0; i < b.footer.size(); ++i) {
            office::XlsxCellStyle st = bold;
            st.align = xlsxAlign(b.columns[i].align);
            book.writeText(row, level + static_cast<int>(i), b.footer[i], st);
        }
        ++row;
    }
}

void writeXlsxDocument(const Block &b, const QString &path, const QString &sheetName)
{
    // The book replaces the file only once it is complete.
    office::XlsxBook book(path);
    book.addSheet(sheetName);
    // Widths come from the outer grid alone; details share the same sheet columns and are not
    // measured. A width of 80 pixels gives about 11.4, but a caption of 12 characters needs 12 + 2
    // = 14 and wins.
    for (std::size_t i = 0; i < b.columns.size(); ++i)
        // Pixels to characters, roughly as Excel counts them; never narrower than the caption.
        book.setColumnWidth(static_cast<int>(i),
                            std::max(b.columns[i].width / 7.0, textWidth(b.columns[i].caption) + 2.0));
    int row = 0;
    writeXlsxBlock(book, b, 0, row);
    book.close();
}

// ---------------------------------------------------------------- the file

[[noreturn]] void cannotWrite(const QString &path, const QString &why)
{
    // The message is stored as UTF-8, so whoever shows what() has to decode it that way.
    throw std::runtime_error(
        ExportTexts::tr("No se puede exportar a %1: %2").arg(QDir::toNativeSeparators(path), why).toStdString());
}

// Catches a missing name, a missing folder or a folder given as the file before any row is
// fetched. Whether the file can be written shows only when it is opened.
void checkTarget(const QString &path)
{
    if (path.isEmpty())
        throw std::runtime_error(ExportTexts::tr("No se puede exportar: falta el nombre del fichero.").toStdString());
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        cannotWrite(path, ExportTexts::tr("no existe la carpeta %1.")
                              .arg(QDir::toNativeSeparators(info.absoluteDir().absolutePath())));
    if (info.isDir())
        cannotWrite(path, ExportTexts::tr("es una carpeta."));
}

// QSaveFile writes to a temporary file and puts it in place on commit, so an earlier file at this
// path survives any failure before that.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        cannotWrite(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelling, so that the message gives the reason of the failed write.
        const QString why = file.errorString();
        file.cancelWriting();
        cannotWrite(path, why);
    }
    if (!file.commit())
        cannotWrite(path, file.errorString());
}

// ---------------------------------------------------------------- masks

using Tok = MaskToken::Kind;
using Token = MaskToken;

// Makes fixed text of a mask literal for Excel. A single character outside the plain set has the
// whole text quoted: " kg" becomes "\" kg\"". Text that itself holds a quote cannot be quoted, so
// each of its characters gets a backslash.
QString excelLiteral(const QString &text)
{
    if (text.isEmpty())
        return {};
    // What Excel shows as it is without quotes.
    static const QString plain = QStringLiteral("$-+():^'{}<>=!&~ ");
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return plain.contains(c); }))
        return text;
    if (!text.contains(u'"'))
        return QLatin1Char('"') + text + QLatin1Char('"');
    QString out;
    for (QChar c : text)
        out += QLatin1Char('\\') + QString(c);
    return out;
}

// One section in Excel's terms; nullopt when it has no simple equivalent.
std::optional<QString> excelSection(QStringView section, bool zeroSection)
{
    const QList<Token> t = maskTokens(section);
    // The bounds of the digits are needed before the main pass, which has to tell text before them
    // from text after or between them.
    qsizetype firstDigit = -1, lastDigit = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].kind == Tok::Zero || t[i].kind == Tok::Hash) {
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = i;
        }
    }
    QString prefix, suffix;
    bool grouping = false, inDecimals = false;
    int integers = 0, firstZero = -1, decimals = 0, minDecimals = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const Token &x = t[i];
        switch (x.kind) {
        // Grouping counts wherever the comma stands in the section; the output puts its own comma
        // at the thousands.
        case Tok::Comma: grouping = true; break;
        case Tok::Point:
            if (inDecimals)
                return std::nullopt; // a second point is text among the decimals
            inDecimals = true;
            break;
        case Tok::Zero:
        case Tok::Hash:
            if (inDecimals) {
                // The last 0 fixes how many decimals always show: ".0#" gives decimals 2 and
                // minDecimals 1.
                ++decimals;
                if (x.kind == Tok::Zero)
                    minDecimals = decimals;
            } else {
                // Remembers how many integer places precede the first 0, as every place from there
                // on must show a digit.
                if (x.kind == Tok::Zero && firstZero < 0)
                    firstZero = integers;
                ++integers;
            }
            break;
        case Tok::Literal:
            if (firstDigit < 0 || i < firstDigit)
                prefix += x.text;
            else if (i > lastDigit)
                suffix += x.text;
            else
                return std::nullopt; // text among the digits
            break;
        }
    }
    if (firstDigit < 0) {
        // Only text: the mask still shows the whole number, except for zero.
        if (!zeroSection)
            return std::nullopt;
        return prefix.isEmpty() ? QStringLiteral("\"\"") : excelLiteral(prefix);
    }
    // Excel keeps the point of "0.##" when no decimal is left; the mask drops it.
    if (decimals > minDecimals && minDecimals == 0)
        return std::nullopt;
    // In "#,##0" there are 4 integer places and the first 0 has 3 before it, so at least 4 - 3 = 1
    // digit shows. In "0##" all 3 do, although two of them are written as #.
    const int minInteger = firstZero < 0 ? 0 : integers - firstZero;
    QString integer;
    if (grouping) {
        // Four places are the fewest that can carry a thousands comma. With minInteger 1 the loop
        // writes "#", the comma, "##" and "0", so "#,##0"; with 5 it writes "00,000".
        const int n = std::max(4, minInteger);
        for (int p = n - 1; p >= 0; --p) {
            integer += p < minInteger ? u'0' : u'#';
            if (p == 3)
                integer += u',';
        }
    } else {
        integer = minInteger > 0 ? QString(minInteger, u'0') : QStringLiteral("#");
    }
    QString out = excelLiteral(prefix) + integer;
    // A point with no places after it is left out.
    if (decimals > 0)
        out += QLatin1Char('.') + QString(minDecimals, u'0') + QString(decimals - minDecimals, u'#');
    return out + excelLiteral(suffix);
}

} // namespace

// Translates a whole mask or gives an empty string; one section without an equivalent discards the
// rest too, since a half-translated format would show some values differently from the grid.
// "#,##0.00;-#,##0.00;#" comes out unchanged.
QString excelNumberFormat(const QString &displayMask)
{
    if (displayMask.isEmpty())
        return {};
    const QList<QStringView> parts = maskSections(displayMask);
    if (parts.size() > 3 || parts[0].isEmpty())
        return {};
    const std::optional<QString> positive = excelSection(parts[0], false);
    if (!positive)
        return {};
    if (parts.size() == 1)
        return *positive;
    // An empty section takes the first; a negative one then keeps its sign.
    std::optional<QString> negative;
    // The minus sign is written out because Excel adds none of its own when a format has a
    // negative section: "0.00" followed by an empty section gives "0.00;-0.00".
    if (parts[1].isEmpty())
        negative = QLatin1Char('-') + *positive;
    else
        negative = excelSection(parts[1], false);
    if (!negative)
        return {};
    if (parts.size() == 2)
        return *positive + QLatin1Char(';') + *negative;
    // An empty zero section is replaced by the positive one, since Excel would show nothing for
    // zero if it were left empty.
    const std::optional<QString> zero = parts[2].isEmpty() ? positive : excelSection(parts[2], true);
    if (!zero)
        return {};
    return *positive + QLatin1Char(';') + *negative + QLatin1Char(';') + *zero;
}

// Checks the target, collects and only then writes, so a failure while reading the grid leaves an
// existing file as it was. Failures to write HTML or text arrive as std::runtime_error with a text
// for the user.
void exportGrid(DataGrid &grid, const QString &path, GridExportFormat format, const GridExportOptions &options)
{
    checkTarget(path);
    const Block block = collect(grid, options, options.allRows);
    // Only the last extension is removed: "a.b.xlsx" gives "a.b". The name becomes the page title
    // or the sheet name; the text format has no place for it.
    const QString name = QFileInfo(path).completeBaseName();
    switch (format) {
    case GridExportFormat::Html: replaceFile(path, htmlDocument(block, name)); break;
    case GridExportFormat::Xlsx: writeXlsxDocument(block, path, name); break;
    case GridExportFormat::Text: replaceFile(path, textDocument(block)); break;
    }
}

} // namespace kuvo::ui
