// The grid over a table of a fresh database: bands, footers, selection, styles, and a large
// result read as it scrolls.
#include "gridtestsupport.h"

#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/displaymask.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionHeader>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::db;
using namespace kuvo::ui;
using namespace kuvo::gridtest;

namespace {

std::shared_ptr<const ColumnEditor> currency(const char *mask, int decimals = 2)
{
    return std::make_shared<CurrencyEditor>(QString::fromLatin1(mask), decimals);
}

// The budget grid of the tests: a fixed band with the code, a band of texts, a band of
// amounts, and a band the window hides.
void budgetColumns(DataGrid &g)
{
    g.addBand({"Partida", "Partida", true, true, {}});
    g.addBand({"Datos", "Descripción", true, false, {}});
    g.addBand({"Importes", "Medición y precio", true, false, {}});
    g.addBand({"Control", "Control", false, false, {}});
    g.addColumn({.name = {}, .field = "CODIGO", .caption = "Código", .band = "Partida", .width = 70});
    g.addColumn({.name = {}, .field = "ID", .caption = "Id", .band = "Partida", .visible = false});
    g.addColumn({.name = {}, .field = "RESUMEN", .caption = "Resumen", .band = "Datos", .width = 220});
    g.addColumn({.name = {}, .field = "FECHA", .caption = "Fecha", .band = "Datos", .width = 80});
    g.addColumn({.name = {}, .field = "CANTIDAD", .caption = "Cantidad", .band = "Importes"});
    g.addColumn({.name = {}, .field = "PRECIO", .caption = "Precio", .band = "Importes",
                 .editor = currency("#,##0.00##;-#,##0.00##;#", 4)});
    g.addColumn({.name = {}, .field = "IMPORTE", .caption = "Importe", .band = "Importes",
                 .editor = currency("#,##0.00;-#,##0.00;#")});
    g.addColumn({.name = {}, .field = "ESTADO", .caption = "Estado", .band = "Control"});
}

} // namespace

TEST(DataGridLayout, BandsColumnsAndCellTexts)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    showGrid(g);

    // Shown in band order, the fixed band first; the hidden band and column are left out.
    EXPECT_EQ(g.visibleBands(), QStringList({"Partida", "Datos", "Importes"}));
    EXPECT_EQ(g.visibleColumns(), QStringList({"CODIGO", "RESUMEN", "FECHA", "CANTIDAD", "PRECIO", "IMPORTE"}));
    EXPECT_TRUE(g.fixedView()->isVisible());
    EXPECT_FALSE(g.fixedView()->isColumnHidden(g.columnIndex("CODIGO")));
    EXPECT_TRUE(g.view()->isColumnHidden(g.columnIndex("CODIGO")));
    EXPECT_TRUE(g.view()->isColumnHidden(g.columnIndex("ESTADO")));
    EXPECT_EQ(g.view()->model()->headerData(g.columnIndex("RESUMEN"), Qt::Horizontal).toString(), "Resumen");
    // The fixed band stays at the left of the scrolling columns, whatever their scroll.
    EXPECT_LT(g.columnHeaderRect("CODIGO").right(), g.columnHeaderRect("RESUMEN").left());
    g.view()->horizontalScrollBar()->setValue(g.view()->horizontalScrollBar()->maximum());
    EXPECT_EQ(g.columnHeaderRect("CODIGO").left(), g.fixedView()->mapTo(&g, QPoint(0, 0)).x() +
                                                       g.fixedView()->verticalHeader()->width());

    // Values of hidden columns and of fields with no column are still there for the code.
    EXPECT_EQ(g.value(4, "ID").toInt(), 5);
    EXPECT_EQ(g.value(4, "TIPUS").toInt(), 5);
    EXPECT_EQ(g.value(4, "estado").toInt(), 3);

    struct Case
    {
        int row;
        const char *column;
        const char *text;
    };
    const Case cases[] = {
        {0, "IMPORTE", "1.580,25"},  {1, "PRECIO", "18,42"},    {4, "PRECIO", "96,1234"},
        {3, "IMPORTE", ""},          {3, "PRECIO", ""},         {5, "IMPORTE", ""}, // 0,0001: blank too
        {1, "CANTIDAD", "12,5"},     {5, "CANTIDAD", "0,25"},   {0, "FECHA", "05/03/2024"},
        {3, "FECHA", ""},            {1, "RESUMEN", "Excavación en zanja"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(g.displayText(k.row, k.column), QString::fromUtf8(k.text)) << k.row << " " << k.column;
    EXPECT_EQ(g.view()->model()->data(g.view()->model()->index(0, g.columnIndex("IMPORTE"))).toString(), "1.580,25");

    // Bands and columns shown and hidden at run time; widths kept.
    g.setBandVisible("Control", true);
    g.setBandVisible("Datos", false);
    EXPECT_EQ(g.visibleColumns(), QStringList({"CODIGO", "CANTIDAD", "PRECIO", "IMPORTE", "ESTADO"}));
    g.setColumnVisible("ID", true);
    g.setColumnWidth("CANTIDAD", 120);
    EXPECT_EQ(g.columnShownWidth("CANTIDAD"), 120);
    EXPECT_EQ(g.visibleColumns().mid(0, 2), QStringList({"CODIGO", "ID"}));
    EXPECT_FALSE(g.view()->isColumnHidden(g.columnIndex("ESTADO")));

    // Band captions hidden: both views lose the same height of header.
    const int tall = g.view()->horizontalHeader()->height();
    g.setBandHeadersVisible(false);
    QApplication::processEvents();
    EXPECT_LT(g.view()->horizontalHeader()->height(), tall);
    EXPECT_EQ(g.fixedView()->horizontalHeader()->height(), g.view()->horizontalHeader()->height());
    EXPECT_EQ(g.view()->rowViewportPosition(0), 0);
    g.setBandHeadersVisible(true);

    // Filling the width: the scrolling columns share the view in proportion to their widths.
    g.setFitToWidth(true);
    QApplication::processEvents();
    int total = 0;
    for (const char *col : {"CANTIDAD", "PRECIO", "IMPORTE", "ESTADO"})
        total += g.columnShownWidth(col);
    EXPECT_EQ(total, g.view()->viewport()->width());
    EXPECT_NEAR(g.columnShownWidth("CANTIDAD"), 1.5 * g.columnShownWidth("PRECIO"), 2);
    EXPECT_FALSE(g.findChild<QScrollBar *>("gridHScroll")->isVisible());
}

TEST(DataGridLayout, HeaderClicksGoToTheWindowAndNothingSorts)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    showGrid(g);
    QSignalSpy clicks(&g, &DataGrid::headerClicked);
    QHeaderView *h = g.view()->horizontalHeader();
    const QRect r = g.columnHeaderRect("IMPORTE");
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, h->viewport()->mapFrom(&g, r.center()));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "IMPORTE");
    // The band caption above it is no header to click.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                      h->viewport()->mapFrom(&g, r.topLeft()) - QPoint(-5, 8));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(g.displayText(0, "CODIGO"), "01");
    EXPECT_EQ(g.displayText(5, "CODIGO"), "02.02");
    EXPECT_EQ(t.recNo(), 1);
}

namespace {

// The width a column's header gives its caption's text, as the style lays the label out.
int captionRoom(DataGrid &g, const QString &column)
{
    QHeaderView *h = viewOf(g, column)->horizontalHeader();
    QStyleOptionHeader opt;
    opt.initFrom(h);
    opt.rect = QRect(0, 0, g.columnShownWidth(column), g.columnHeaderRect(column).height());
    opt.text = g.column(column).caption;
    return h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h).width();
}

int captionText(DataGrid &g, const QString &column)
{
    return viewOf(g, column)->horizontalHeader()->fontMetrics().horizontalAdvance(g.column(column).caption);
}

struct LongCaption
{
    const char *name;
    const char *band; // "Partida" is the fixed band
    bool fit;
};

void PrintTo(const LongCaption &c, std::ostream *os)
{
    *os << c.name;
}

class DataGridCaptions : public ::testing::TestWithParam<LongCaption>
{
};

} // namespace

// A caption longer than its column's design width (a translation) widens the column to show it
// whole, when the grid is built and when the caption changes on a language switch; the other
// columns keep their widths, or share what is left of a fitted grid.
TEST_P(DataGridCaptions, AColumnIsAsWideAsItsCaptionNeeds)
{
    const LongCaption k = GetParam();
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.addColumn({.name = "CUENTA", .field = "TIPUS", .caption = "Account No.", .band = k.band, .width = 40});
    g.setFitToWidth(k.fit);
    g.setDataset(&t);
    showGrid(g);
    QApplication::processEvents();
    const QString col = QStringLiteral("CUENTA");
    EXPECT_GE(captionRoom(g, col), captionText(g, col));
    EXPECT_GT(g.columnShownWidth(col), 40);

    const int precio = g.columnShownWidth("PRECIO");
    g.setColumnCaption(col, QStringLiteral("Número de la cuenta contable del cliente"));
    QApplication::processEvents();
    EXPECT_GE(captionRoom(g, col), captionText(g, col));
    EXPECT_EQ(g.column(col).width, 40) << "the design width stays as it was";
    if (!k.fit) {
        EXPECT_EQ(g.columnShownWidth("PRECIO"), precio);
    } else {
        int total = 0;
        for (const QString &name : g.visibleColumns())
            if (viewOf(g, name) == g.view())
                total += g.columnShownWidth(name);
        EXPECT_EQ(total, g.view()->viewport()->width());
    }
    // Short again: back to its design width where the grid does not fit.
    g.setColumnCaption(col, QStringLiteral("N"));
    QApplication::processEvents();
    if (!k.fit) {
        EXPECT_EQ(g.columnShownWidth(col), 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, DataGridCaptions,
                         ::testing::Values(LongCaption{"scrolling", "Importes", false},
                                           LongCaption{"fitted", "Importes", true},
                                           LongCaption{"fixed", "Partida", false}));

// A fitted grid narrower than its captions need: each column keeps its caption whole and the
// grid scrolls instead.
TEST(DataGridCaptionsNarrow, AFittedGridTooNarrowForItsCaptionsScrolls)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setFitToWidth(true);
    g.setDataset(&t);
    showGrid(g, QSize(260, 200));
    g.setColumnCaption("CANTIDAD", QStringLiteral("Measured quantity of the line"));
    g.setColumnCaption("IMPORTE", QStringLiteral("Amount of the line, before tax"));
    QApplication::processEvents();
    for (const char *col : {"CANTIDAD", "PRECIO", "IMPORTE"}) {
        SCOPED_TRACE(col);
        EXPECT_GE(captionRoom(g, col), captionText(g, col));
    }
    EXPECT_TRUE(g.findChild<QScrollBar *>("gridHScroll")->isVisible());
}

// A fitted grid with a column that fills: the others keep their widths (never less than the
// header allows) and that column takes the rest, narrow or wide, with the row indicator and the
// vertical bar taking their room, so that no horizontal bar shows.
TEST(DataGridFill, TheFillingColumnTakesWhatTheOthersLeave)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    for (const QSize tamano : {QSize(520, 90), QSize(520, 400), QSize(1100, 90)}) {
        SCOPED_TRACE(tamano.width() * 10000 + tamano.height());
        DataGrid g;
        g.addColumn({.name = {}, .field = "CODIGO", .caption = "Código", .width = 70});
        g.addColumn({.name = {}, .field = "RESUMEN", .caption = "Resumen", .width = 220, .fill = true});
        g.addColumn({.name = {}, .field = "CANTIDAD", .caption = "Cantidad", .width = 90});
        g.addColumn({.name = {}, .field = "ESTADO", .caption = ".", .width = 4});
        g.setFitToWidth(true);
        g.setRowIndicatorVisible(true);
        g.setDataset(&t);
        showGrid(g, tamano);
        QApplication::processEvents();
        QTableView *v = viewOf(g, "RESUMEN");
        EXPECT_EQ(g.columnShownWidth("CODIGO"), 70);
        EXPECT_EQ(g.columnShownWidth("CANTIDAD"), 90);
        EXPECT_EQ(g.columnShownWidth("ESTADO"), v->horizontalHeader()->minimumSectionSize());
        int total = 0;
        for (const QString &name : g.visibleColumns())
            total += g.columnShownWidth(name);
        EXPECT_EQ(total, v->viewport()->width());
        EXPECT_GT(g.columnShownWidth("RESUMEN"), tamano.width() > 900 ? 220 : 0);
        EXPECT_FALSE(g.findChild<QScrollBar *>("gridHScroll")->isVisible());
    }
}

TEST(DataGridFooter, SumsComputedValuesAndTexts)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);

    GridStyle buttonFace;
    buttonFace.background = StyleColor::system(QPalette::Button);
    const int label = g.addFooterText("CODIGO", "Totales: ", Qt::AlignCenter, buttonFace);
    const int importe = g.addFooterSum("IMPORTE", "IMPORTE", "#,##0.00");
    const int cantidad = g.addFooterSum("CANTIDAD", "CANTIDAD", "#,##0.00##");
    // A sum of one field shown under another column.
    const int espejo = g.addFooterSum("PRECIO", "IMPORTE", "#,##0.0000");
    const int ratio = g.addFooterValue("RESUMEN", "#,##0.00 '%'");
    int produced = 0;
    QObject::connect(&g, &DataGrid::footersComputed, &g, [&] {
        ++produced;
        // Set after the sums, from them.
        const auto a = g.footerValue(importe);
        const auto b = g.footerValue(cantidad);
        g.setFooterValue(ratio, a && b && *b != 0 ? std::optional<double>(*a / *b) : std::nullopt);
    });
    showGrid(g);
    QApplication::processEvents();

    EXPECT_GE(produced, 1);
    EXPECT_EQ(g.footerCount(), 5);
    EXPECT_EQ(g.footerColumn(importe), "IMPORTE");
    EXPECT_EQ(g.footerText(label), "Totales: ");
    // 1580.25 + 230.25 + 1350 + 0 + 841.0798 + 0.0001, exactly.
    EXPECT_EQ(g.footerText(importe), "4.001,58");
    EXPECT_EQ(g.footerText(espejo), "4.001,5799");
    EXPECT_EQ(g.footerText(cantidad), "121,50");
    EXPECT_DOUBLE_EQ(*g.footerValue(cantidad), 121.5);
    EXPECT_EQ(g.footerText(ratio), formatWithMask(4001.5799 / 121.5, u"#,##0.00 '%'"));
    EXPECT_EQ(g.footerText(ratio), "32,93 %");

    // The footers follow the rows: an edit posted, a text set over a value.
    ASSERT_TRUE(t.locate("ID", {3}));
    ASSERT_TRUE(t.edit());
    t.field("IMPORTE").setValue(Money::fromInt(350));
    t.field("CANTIDAD").setValue(0.5);
    ASSERT_TRUE(t.post());
    const int before = produced;
    QApplication::processEvents();
    EXPECT_GT(produced, before);
    EXPECT_EQ(g.footerText(importe), "3.001,58");
    EXPECT_EQ(g.footerText(cantidad), "22,00");
    EXPECT_EQ(g.footerText(ratio), "136,44 %");
    g.setFooterText(importe, "aprox. 3.000");
    EXPECT_EQ(g.footerText(importe), "aprox. 3.000");
    EXPECT_DOUBLE_EQ(*g.footerValue(importe), 3001.5799);

    // The footer shows the texts at their columns.
    auto *bar = g.findChild<QWidget *>("gridFooter");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());

    // No rows: the sums show nothing.
    ASSERT_TRUE(t.setFilter([](const Dataset &) { return false; }));
    QApplication::processEvents();
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_EQ(g.footerText(importe), "");
    EXPECT_FALSE(g.footerValue(importe).has_value());
    EXPECT_EQ(g.footerText(ratio), "");
    EXPECT_EQ(g.footerText(label), "Totales: ");
    EXPECT_THROW(g.footerText(9), std::out_of_range);
}

TEST(DataGridSelection, VetoedRowsAreNeverSelected)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    g.setSelection(DataGrid::Selection::MultiRow);
    // Only lines, never chapters.
    g.canSelectRow = [&g](int row) { return g.value(row, "TIPUS").toInt() == 5; };
    showGrid(g);
    QSignalSpy changed(&g, &DataGrid::selectionChanged);
    QSignalSpy focused(&g, &DataGrid::focusedRowChanged);

    clickCell(g, 1, "RESUMEN");
    EXPECT_EQ(g.selectedRows(), QList<int>({1}));
    clickCell(g, 4, "IMPORTE", Qt::ControlModifier);
    EXPECT_EQ(g.selectedRows(), QList<int>({1, 4}));
    // A chapter: the cursor goes there, the selection does not take it.
    clickCell(g, 3, "RESUMEN", Qt::ControlModifier);
    EXPECT_EQ(g.selectedRows(), QList<int>({1, 4}));
    EXPECT_EQ(g.focusedRow(), 3);
    EXPECT_EQ(t.recNo(), 4);
    // A range over chapters keeps only its lines.
    clickCell(g, 0, "CODIGO");
    clickCell(g, 5, "CODIGO", Qt::ShiftModifier);
    EXPECT_EQ(g.selectedRows(), QList<int>({1, 2, 4, 5}));
    g.selectAllRows();
    EXPECT_EQ(g.selectedRows(), QList<int>({1, 2, 4, 5}));
    g.selectRows({0, 2, 3});
    EXPECT_EQ(g.selectedRows(), QList<int>({2}));
    EXPECT_GT(changed.size(), 0);
    ASSERT_GT(focused.size(), 0);
    EXPECT_EQ(focused.last()[0].toInt(), 5);

    // Code walking the rows keeps what the user selected.
    g.selectRows({1, 2, 5});
    t.disableControls();
    for (t.first(); !t.eof(); t.next()) {
    }
    t.enableControls();
    EXPECT_EQ(g.selectedRows(), QList<int>({1, 2, 5}));
    ASSERT_TRUE(t.locate("ID", {3}));
    EXPECT_EQ(g.focusedRow(), 2);
    EXPECT_EQ(g.selectedRows(), QList<int>({1, 2, 5}));

    // One row at a time: a vetoed row clears the selection and is not selected.
    g.setSelection(DataGrid::Selection::Row);
    clickCell(g, 2, "RESUMEN");
    EXPECT_EQ(g.selectedRows(), QList<int>({2}));
    clickCell(g, 0, "RESUMEN");
    EXPECT_TRUE(g.selectedRows().isEmpty());
    EXPECT_EQ(t.recNo(), 1);

    // The top row and the selection come back after a reload.
    g.setTopRow(2);
    const int top = g.topRow();
    g.selectRows({4});
    ASSERT_TRUE(t.refresh());
    g.setTopRow(top);
    g.selectRows({4});
    EXPECT_EQ(g.selectedRows(), QList<int>({4}));
}

TEST(DataGridSelection, AOneRowGridKeepsOneRowWhateverTheKeys)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    g.setSelection(DataGrid::Selection::Row);
    showGrid(g);
    clickCell(g, 1, "RESUMEN");
    clickCell(g, 3, "RESUMEN", Qt::ControlModifier);
    clickCell(g, 4, "RESUMEN", Qt::ShiftModifier);
    EXPECT_EQ(g.selectedRows(), QList<int>({4}));
    EXPECT_EQ(g.focusedRow(), 4);
    // A Ctrl-click on the row chosen keeps it chosen.
    clickCell(g, 4, "RESUMEN", Qt::ControlModifier);
    EXPECT_EQ(g.selectedRows(), QList<int>({4}));
}

TEST(DataGridSelection, DoubleClickAndFocusedColumn)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    g.setSelection(DataGrid::Selection::Cell);
    showGrid(g);
    QSignalSpy dbl(&g, &DataGrid::rowDoubleClicked);
    QSignalSpy item(&g, &DataGrid::focusedColumnChanged);
    doubleClick(g.view()->viewport(), cellCenter(g, 2, "PRECIO"));
    ASSERT_EQ(dbl.size(), 1);
    EXPECT_EQ(dbl[0][0].toInt(), 2);
    EXPECT_EQ(dbl[0][1].toString(), "PRECIO");
    EXPECT_EQ(g.focusedColumn(), "PRECIO");
    ASSERT_GE(item.size(), 1);
    EXPECT_EQ(item.last()[0].toString(), "PRECIO");
    // A read-only grid opens no editor on a double click.
    EXPECT_EQ(openEditor(g), nullptr);
    g.focusColumn("CODIGO");
    EXPECT_EQ(g.focusedColumn(), "CODIGO");
    EXPECT_TRUE(g.fixedView()->hasFocus());
    EXPECT_EQ(g.focusedRow(), 2);

    // The window's pop-up menu, over either view.
    QMenu menu;
    menu.addAction(QStringLiteral("Exportar a Excel"));
    g.setPopupMenu(&menu);
    const QPoint at = cellCenter(g, 1, "RESUMEN");
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, g.view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(g.view()->viewport(), &right);
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

TEST(DataGridLifetime, ADatasetGoneLeavesAnEmptyGrid)
{
    auto c = partidaDatabase();
    auto t = std::make_unique<TableDataset>(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t->open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(t.get());
    const int sum = g.addFooterSum("IMPORTE", "IMPORTE", "#,##0.00");
    showGrid(g);
    ASSERT_EQ(g.rowCount(), 6);
    t.reset();
    QApplication::processEvents();
    EXPECT_EQ(g.dataset(), nullptr);
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_FALSE(g.value(0, "ID").isValid());
    EXPECT_EQ(g.footerText(sum), "");
    g.view()->viewport()->repaint();

    TableDataset again(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(again.open());
    g.setDataset(&again);
    EXPECT_EQ(g.rowCount(), 6);
    EXPECT_EQ(g.footerText(sum), "4.001,58");
}

TEST(DataGridStyles, FollowTheRowsValues)
{
    StyleRepository &styles = StyleRepository::instance();
    styles.add("GrxCapitulo", {QColor(Qt::white), QColor(0x80, 0, 0), true, std::nullopt});
    styles.add("GrxLinea", {QColor(0xF0, 0xFB, 0xFF), {}, false, std::nullopt});
    styles.add("GrxImpar", {QColor(0xEB, 0xEB, 0xEB), {}, std::nullopt, std::nullopt});
    styles.add("GrxAviso", {StyleColor::system(QPalette::ToolTipBase), {}, std::nullopt, true});
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    g.rowStyle = [&g](int row) { return g.value(row, "TIPUS").toInt() == 1 ? "GrxCapitulo" : "GrxLinea"; };
    // State colours drawn per cell.
    const QColor stateColours[] = {Qt::white, QColor(0xFF, 0x9F, 0x9F), QColor(0xFF, 0xFF, 0xC6),
                                   QColor(0xC0, 0xDC, 0xC0)};
    g.customDrawCell = [&](QPainter &, CellDraw &cell) {
        if (cell.column == "CANTIDAD" && !cell.selected)
            cell.background = stateColours[std::clamp(g.value(cell.row, "ESTADO").toInt(), 0, 3)];
        return false;
    };
    showGrid(g);
    QAbstractItemModel *m = g.view()->model();
    auto look = [&](int row, const char *column, int role) {
        return m->data(m->index(row, g.columnIndex(column)), role);
    };

    EXPECT_EQ(look(0, "RESUMEN", Qt::ForegroundRole).value<QBrush>().color(), QColor(0x80, 0, 0));
    EXPECT_TRUE(look(0, "RESUMEN", Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(look(1, "RESUMEN", Qt::BackgroundRole).value<QBrush>().color(), QColor(0xF0, 0xFB, 0xFF));
    EXPECT_FALSE(look(1, "RESUMEN", Qt::FontRole).value<QFont>().bold());
    // Painted so, away from the focused row.
    EXPECT_EQ(pixelAt(g, 2, "RESUMEN"), QColor(0xF0, 0xFB, 0xFF));
    EXPECT_EQ(pixelAt(g, 3, "RESUMEN"), QColor(Qt::white));
    EXPECT_EQ(pixelAt(g, 1, "CANTIDAD"), stateColours[1]);
    EXPECT_EQ(pixelAt(g, 4, "CANTIDAD"), stateColours[3]);

    // A row whose value changes takes the other style.
    ASSERT_TRUE(t.locate("ID", {3}));
    ASSERT_TRUE(t.edit());
    t.field("TIPUS").setValue(1);
    t.field("ESTADO").setValue(3);
    ASSERT_TRUE(t.post());
    ASSERT_TRUE(t.first());
    QApplication::processEvents();
    EXPECT_TRUE(look(2, "RESUMEN", Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(pixelAt(g, 2, "RESUMEN"), QColor(Qt::white));
    EXPECT_EQ(pixelAt(g, 2, "CANTIDAD"), stateColours[3]);

    // Alternate rows switched on and off; the row's own style wins over it.
    g.rowStyle = [&g](int row) { return g.value(row, "TIPUS").toInt() == 1 ? "GrxCapitulo" : ""; };
    g.setAlternateRowStyle("GrxImpar");
    g.setAlternateRowsEnabled(true);
    EXPECT_EQ(look(5, "RESUMEN", Qt::BackgroundRole).value<QBrush>().color(), QColor(0xEB, 0xEB, 0xEB));
    EXPECT_EQ(look(4, "RESUMEN", Qt::BackgroundRole).value<QBrush>().color(), g.palette().color(QPalette::Base));
    EXPECT_EQ(look(3, "RESUMEN", Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    g.setAlternateRowsEnabled(false);
    EXPECT_EQ(look(5, "RESUMEN", Qt::BackgroundRole).value<QBrush>().color(), g.palette().color(QPalette::Base));

    // Band and column styles; system colours come from the palette.
    g.addColumn({.name = "AVISO", .field = "ESTADO", .caption = "Aviso", .band = "Importes", .style = "GrxAviso"});
    EXPECT_EQ(look(4, "AVISO", Qt::BackgroundRole).value<QBrush>().color(), g.palette().color(QPalette::ToolTipBase));
    EXPECT_TRUE(look(4, "AVISO", Qt::FontRole).value<QFont>().italic());
    // An unknown name changes nothing.
    g.rowStyle = [](int) { return QStringLiteral("NoExiste"); };
    EXPECT_EQ(look(0, "RESUMEN", Qt::ForegroundRole).value<QBrush>().color(), g.palette().color(QPalette::Text));
}

TEST(DataGridUpdates, FrozenWhileReloadingAndWhileTheDatasetIsWalked)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    const int sum = g.addFooterSum("IMPORTE", "IMPORTE", "#,##0.00");
    showGrid(g);
    QApplication::processEvents();
    QSignalSpy produced(&g, &DataGrid::footersComputed);

    g.beginUpdate();
    g.beginUpdate();
    EXPECT_TRUE(g.isUpdating());
    t.disableControls();
    for (t.first(); !t.eof(); t.next()) {
        t.edit();
        t.field("IMPORTE").setValue(Money::fromInt(1));
        t.post();
    }
    t.enableControls();
    QApplication::processEvents();
    g.endUpdate();
    EXPECT_EQ(produced.size(), 0);
    EXPECT_FALSE(g.updatesEnabled());
    g.endUpdate();
    EXPECT_TRUE(g.updatesEnabled());
    EXPECT_EQ(produced.size(), 1);
    EXPECT_EQ(g.footerText(sum), "6,00");
    EXPECT_EQ(g.focusedRow(), t.currentRow());
}

TEST(DataGridLargeDataset, ScrollsWithoutReadingEveryRow)
{
    constexpr int rows = 30000;
    auto c = test::connect(test::freshDatabase());
    TableDecl decl;
    decl.name = QStringLiteral("GRX_MUCHAS");
    decl.columns = {ColumnDecl::parse("ID", "Integer"), ColumnDecl::parse("CANTIDAD", "Double"),
                    ColumnDecl::parse("TEXTO", "Char(30)")};
    decl.primaryKey = {QStringLiteral("ID")};
    schema::createTable(*c, decl);
    {
        Transaction tx(*c);
        constexpr int batch = 500;
        QString sql = QStringLiteral("INSERT INTO GRX_MUCHAS (ID, CANTIDAD, TEXTO) VALUES ");
        for (int k = 0; k < batch; ++k)
            sql += QStringLiteral("%1(:i%2, :q%2, :t%2)").arg(k ? QStringLiteral(", ") : QString()).arg(k);
        SqlStatement ins(sql);
        for (int base = 0; base < rows; base += batch) {
            for (int k = 0; k < batch; ++k) {
                const int id = base + k + 1;
                ins.bind(QStringLiteral("i%1").arg(k), id)
                    .bind(QStringLiteral("q%1").arg(k), double(id))
                    .bind(QStringLiteral("t%1").arg(k), QStringLiteral("Fila %1").arg(id));
            }
            c->execute(ins);
        }
    }
    QueryDataset q(*c, SqlStatement("SELECT ID, CANTIDAD, TEXTO FROM GRX_MUCHAS ORDER BY ID"));
    ASSERT_TRUE(q.open());
    DataGrid g;
    g.addColumn({.field = "ID", .caption = "Id"});
    g.addColumn({.field = "CANTIDAD", .caption = "Cantidad"});
    g.addColumn({.field = "TEXTO", .caption = "Texto", .width = 200});
    g.setDataset(&q);
    showGrid(g, QSize(500, 400));
    QApplication::processEvents();
    const int shown = q.rowCount();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 1000);

    QScrollBar *bar = g.view()->verticalScrollBar();
    for (int i = 0; i < 5; ++i) {
        bar->setValue(bar->maximum());
        QApplication::processEvents();
    }
    EXPECT_GT(q.rowCount(), shown);
    EXPECT_LT(q.rowCount(), 5000);
    EXPECT_EQ(q.recordCount(), rows);
    const int last = g.rowCount() - 1;
    EXPECT_EQ(g.displayText(last, "TEXTO"), QStringLiteral("Fila %1").arg(last + 1));
    EXPECT_GT(g.topRow(), shown);
    EXPECT_EQ(q.recNo(), 1); // reading for the view does not move the cursor

    // The keyboard goes on past what was read.
    g.view()->setFocus();
    g.focusColumn("TEXTO");
    const int before = g.rowCount();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(g.view(), Qt::Key_PageDown);
    EXPECT_GT(q.recNo(), 1);
    EXPECT_EQ(q.recNo() - 1, g.focusedRow());
    EXPECT_GE(g.rowCount(), before);

    // A sum reads them all.
    const int total = g.addFooterSum("CANTIDAD", "CANTIDAD", "#,##0");
    EXPECT_EQ(g.footerText(total), "450.015.000");
    EXPECT_EQ(g.rowCount(), rows);
}

TEST(DataGridLayout, AColumnTakesTheWidthOfItsWidestValueUpToALimit)
{
    MemDataset m;
    m.addField("CODIGO", FieldType::String, 40);
    ASSERT_TRUE(m.open());
    for (const char *codigo : {"A1", "E28RA010_LARGO_DE_VERDAD", "B2"}) {
        m.append();
        m.field("CODIGO").setValue(QString::fromLatin1(codigo));
        m.post();
    }
    DataGrid g;
    g.addColumn({.field = "CODIGO", .caption = "Código", .width = 40});
    g.setDataset(&m);
    showGrid(g, QSize(600, 200));
    const QFontMetrics fm(g.view()->font());
    const int largo = fm.horizontalAdvance(QStringLiteral("E28RA010_LARGO_DE_VERDAD"));
    g.fitColumnToContents("CODIGO", 30, 1000);
    EXPECT_GE(g.column("CODIGO").width, largo);
    EXPECT_FALSE(g.view()->model()->index(1, 0).data(Qt::ToolTipRole).isValid()) << "shown whole";
    g.fitColumnToContents("CODIGO", 30, 60);
    EXPECT_EQ(g.column("CODIGO").width, 60);
    // What the limit cuts reads whole in the cell's tool tip; a short value has none.
    g.setColumnWidth("CODIGO", 60);
    QApplication::processEvents();
    EXPECT_EQ(g.view()->model()->index(1, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("E28RA010_LARGO_DE_VERDAD"));
    EXPECT_FALSE(g.view()->model()->index(0, 0).data(Qt::ToolTipRole).isValid());
}

TEST(DataGridLayout, AColumnKeptFittedFollowsTheRowsOfEachDatasetItShows)
{
    const auto filas = [](MemDataset &m, std::initializer_list<const char *> codigos) {
        m.addField("CODIGO", FieldType::String, 40);
        ASSERT_TRUE(m.open());
        for (const char *codigo : codigos) {
            m.append();
            m.field("CODIGO").setValue(QString::fromLatin1(codigo));
            m.post();
        }
    };
    MemDataset cortos, largos;
    filas(cortos, {"A1", "B2"});
    filas(largos, {"A1", "E28RA010_LARGO_DE_VERDAD"});
    DataGrid g;
    g.addColumn({.field = "CODIGO", .caption = "Código", .width = 40});
    g.setDataset(&cortos);
    showGrid(g, QSize(600, 200));
    g.keepColumnFittedToContents("CODIGO", 30, 1000);
    const int corto = g.column("CODIGO").width;
    const QFontMetrics fm(g.view()->font());
    EXPECT_LT(corto, fm.horizontalAdvance(QStringLiteral("E28RA010_LARGO_DE_VERDAD")));
    g.setDataset(&largos);
    EXPECT_GE(g.column("CODIGO").width, fm.horizontalAdvance(QStringLiteral("E28RA010_LARGO_DE_VERDAD")));
    // Reopened with other rows: the width follows them again.
    largos.close();
    largos.setReadOnly(false);
    ASSERT_TRUE(largos.open());
    g.setDataset(&cortos);
    EXPECT_EQ(g.column("CODIGO").width, corto);
}
