// Exports of what a grid shows, read back from the files: .xlsx through its sheet XML, HTML
// as XML, text by its columns.
#include "gridtestsupport.h"
#include "xlsxsheet.h"

#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/ui/gridexport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace kuvo;
using namespace kuvo::db;
using namespace kuvo::ui;
using namespace kuvo::gridtest;
using kuvo::test::readXlsx;
using kuvo::test::unzipMember;
using kuvo::test::XCell;
using kuvo::test::XSheet;

namespace {

using Lines = QList<QStringList>;

QByteArray readAll(const QString &path)
{
    // A file that does not open is reported here without stopping the test; the empty bytes
    // returned then make the caller's comparison fail as well.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// What each file shows, line by line: the texts that are not empty, in order. Rules of the
// text format and detail frames of HTML show no text.
Lines xlsxLines(const QString &path)
{
    const XSheet s = readXlsx(path);
    // Ordering by row number gives the lines from top to bottom. A row gets an entry with its
    // first text that is not empty, so blank rows add no line.
    std::map<int, QStringList> rows;
    for (const auto &[at, cell] : s.cells)
        if (!cell.text.isEmpty())
            rows[at.first].append(cell.text);
    Lines out;
    for (const auto &[row, texts] : rows)
        out.append(texts);
    return out;
}

Lines htmlLines(const QString &path)
{
    QXmlStreamReader x(readAll(path));
    Lines out;
    // A detail table sits inside a cell of an outer row, so rows can be open within rows. Each
    // finished inner row goes straight to the result, before the outer row that frames it has
    // ended.
    QList<QStringList> open; // rows being read, the innermost last
    QString cell;
    // One more than the number of rows open when the cell began, or 0 outside any cell. A cell of
    // an outer row gives 2; once a nested row opens, two rows are open and 2 no longer equals 3,
    // so the white space between nested tags is not taken as cell text. A caption outside any row
    // gives 1, and the page title is skipped because 0 is not 1.
    int inCell = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"tr") {
                open.append(QStringList());
            } else if (x.name() == u"td" || x.name() == u"th" || x.name() == u"caption") {
                cell.clear();
                inCell = static_cast<int>(open.size()) + 1;
            } else if (x.name() == u"br") {
                cell += u'\n';
            }
        } else if (x.isCharacters() && inCell == open.size() + 1) {
            cell += x.text();
        } else if (x.isEndElement()) {
            if (x.name() == u"caption") {
                out.append({cell.trimmed()});
                inCell = 0;
            } else if ((x.name() == u"td" || x.name() == u"th") && inCell == open.size() + 1) {
                // Ending a nested cell sets the depth to 0, so the outer cell that frames the
                // detail does not match when it closes and adds nothing. Its row then stays empty
                // and is dropped below.
                if (!cell.trimmed().isEmpty())
                    open.last().append(cell.trimmed());
                inCell = 0;
            } else if (x.name() == u"tr") {
                const QStringList row = open.takeLast();
                if (!row.isEmpty())
                    out.append(row);
            }
        }
    }
    // The reader also reports the end when the markup is malformed, so without this check a broken
    // file would look like a short one.
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return out;
}

Lines textLines(const QString &path)
{
    Lines out;
    // A line of nothing but dashes and spaces is taken for the rule under the captions, so test
    // data whose whole row shows as dashes would be lost here.
    static const QRegularExpression rule(QStringLiteral("^[- ]+$"));
    // Columns are told apart by two or more blanks, which keeps the single spaces of "Movimiento
    // de tierras" inside one text. An empty cell merges into the gap around it and leaves no
    // entry, matching what the other two readers return. Test texts must not hold two blanks in a
    // row.
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    for (const QString &line : QString::fromUtf8(readAll(path)).split(u'\n')) {
        if (line.trimmed().isEmpty() || rule.match(line).hasMatch())
            continue;
        out.append(line.trimmed().split(gap, Qt::SkipEmptyParts));
    }
    return out;
}

// Ties each export format to the function that reads its file back into the same list of lines, so
// one expected value serves all three formats.
struct Format
{
    const char *name;
    GridExportFormat format;
    const char *extension;
    Lines (*lines)(const QString &);
};

// Tests also pick entries by position, 0 for xlsx, 1 for HTML and 2 for text, so the order
// matters.
const Format formats[] = {
    {"xlsx", GridExportFormat::Xlsx, "xlsx", xlsxLines},
    {"html", GridExportFormat::Html, "html", htmlLines},
    {"txt", GridExportFormat::Text, "txt", textLines},
};

std::shared_ptr<const ColumnEditor> currency(const char *mask, int decimals = 2)
{
    // The mask is read as Latin-1, so it must stay within that set; a euro sign in UTF-8 source
    // would turn into other characters.
    return std::make_shared<CurrencyEditor>(QString::fromLatin1(mask), decimals);
}

// Bands, a fixed band, a hidden column and a hidden band; a sum under the amounts.
void budgetColumns(DataGrid &g)
{
    // The two flags say whether the band is shown and whether it is fixed: this one is both, and
    // Control below is neither.
    g.addBand({"Partida", "Partida", true, true, {}});
    g.addBand({"Datos", "Descripción", true, false, {}});
    g.addBand({"Importes", "Medición y precio", true, false, {}});
    g.addBand({"Control", "Control", false, false, {}});
    g.addColumn({.field = "CODIGO", .caption = "Código", .band = "Partida", .width = 70});
    g.addColumn({.field = "ID", .caption = "Id", .band = "Partida", .visible = false});
    g.addColumn({.field = "RESUMEN", .caption = "Resumen", .band = "Datos", .width = 220});
    g.addColumn({.field = "FECHA", .caption = "Fecha", .band = "Datos"});
    g.addColumn({.field = "CANTIDAD", .caption = "Cantidad", .band = "Importes"});
    // The last section of the mask leaves a zero blank, so row 01 of the expected rows has no
    // price text between its quantity 0 and its amount 1.580,25.
    g.addColumn({.field = "PRECIO", .caption = "Precio", .band = "Importes",
                 .editor = currency("#,##0.00##;-#,##0.00##;#", 4)});
    g.addColumn({.field = "IMPORTE", .caption = "Importe", .band = "Importes",
                 .editor = currency("#,##0.00;-#,##0.00;#")});
    g.addColumn({.field = "ESTADO", .caption = "Estado", .band = "Control"});
    g.addFooterSum("IMPORTE", "IMPORTE", "#,##0.00");
}

// Hidden bands and columns are left out of these lists, so a change to the visible flags in
// budgetColumns has to be matched here.
const QStringList budgetBands = {"Partida", "Descripción", "Medición y precio"};
const QStringList budgetCaptions = {"Código", "Resumen", "Fecha", "Cantidad", "Precio", "Importe"};
// The rows as the grid shows them, empty cells left out (zero amounts show nothing).
const Lines budgetRows = {
    {"01", "Movimiento de tierras", "05/03/2024", "0", "1.580,25"},
    {"01.01", "Excavación en zanja", "06/03/2024", "12,5", "18,42", "230,25"},
    {"01.02", "Relleno y compactado", "07/03/2024", "100", "13,50", "1.350,00"},
    {"02", "Cimentación", "0"},
    {"02.01", "Hormigón HA-25", "01/04/2024", "8,75", "96,1234", "841,08"},
    {"02.02", "Acero B 500 S", "02/04/2024", "0,25", "0,0001"},
};
// The sum of the amounts shown above: 1.580,25 + 230,25 + 1.350,00 + 841,08. The chapter row 01
// counts like any other row, and the zero amounts add nothing.
const QStringList budgetFooter = {"4.001,58"};

// Each test gets its own temporary folder, removed with the fixture, so files of one test cannot
// be seen by another.
class GridExportTest : public ::testing::Test
{
protected:
    QString file(const Format &f, const char *base = "rejilla") const
    {
        return QDir(dir.path()).filePath(QString::fromLatin1(base) + u'.' + QString::fromLatin1(f.extension));
    }
    // One text column "S" over a table of no rows.
    static void oneTextColumn(MemDataset &m, DataGrid &g)
    {
        m.addField("S", FieldType::String, 10);
        // A failed assertion here leaves only this helper, not the test that called it; the grid
        // would then have no column and no dataset.
        ASSERT_TRUE(m.open());
        g.addColumn({.field = "S", .caption = "S"});
        // The grid is handed a plain pointer, so callers declare the dataset before the grid,
        // which makes the grid go first at the end of the test.
        g.setDataset(&m);
    }
    QTemporaryDir dir;
};

TEST_F(GridExportTest, EveryFormatWritesTheShownColumnsBandsAndTexts)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    // The band headers hidden: no band line.
    for (bool bands : {true, false}) {
        g.setBandHeadersVisible(bands);
        for (const Format &f : formats) {
            SCOPED_TRACE(std::string(f.name) + (bands ? " with bands" : " without bands"));
            // The second pass writes over the files of the first, so a band line left from before
            // would show up in the comparison.
            exportGrid(g, file(f), f.format);
            Lines expected;
            if (bands)
                expected.append(budgetBands);
            expected.append(budgetCaptions);
            expected.append(budgetRows);
            expected.append(budgetFooter);
            // This also covers the hidden Id column, whose caption or values would add texts to
            // the lines.
            EXPECT_EQ(f.lines(file(f)), expected);
            // The hidden column and band are nowhere.
            const QByteArray bytes = f.format == GridExportFormat::Xlsx
                                         ? unzipMember(file(f), QStringLiteral("xl/sharedStrings.xml"))
                                         : readAll(file(f));
            // An .xlsx is a zip whose members are normally compressed, so a search of its raw
            // bytes would prove nothing; the unpacked shared strings are searched instead.
            EXPECT_FALSE(bytes.contains("Estado"));
            EXPECT_FALSE(bytes.contains("Control"));
        }
    }
}

TEST_F(GridExportTest, SelectedRowsOnlyOrEveryRow)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    g.setSelection(DataGrid::Selection::MultiRow);
    // Row numbers start at 0, so these are 01.01 and 02.01, the same positions that are used in
    // budgetRows below.
    g.selectRows({1, 4});
    struct Case
    {
        bool allRows;
        Lines rows;
    };
    const Case cases[] = {
        {true, budgetRows},
        {false, {budgetRows[1], budgetRows[4]}},
    };
    for (const Case &k : cases) {
        for (const Format &f : formats) {
            SCOPED_TRACE(std::string(f.name) + (k.allRows ? " all" : " selected"));
            exportGrid(g, file(f), f.format, {.allRows = k.allRows});
            Lines expected = {budgetBands, budgetCaptions};
            expected.append(k.rows);
            // The footer is the same in both cases: an export of two rows still shows the sum over
            // the whole table, 4.001,58, not that of the rows written.
            expected.append(budgetFooter);
            EXPECT_EQ(f.lines(file(f)), expected);
        }
    }
    // The export reads rows in its own way but must leave the user's selection untouched.
    EXPECT_EQ(g.selectedRows(), QList<int>({1, 4}));
}

TEST_F(GridExportTest, EveryRowIsReadBeforeAnExportOfAll)
{
    auto c = test::connect(test::freshDatabase());
    // The rows have to be more than the dataset fetches at first, or the test would pass without
    // any further reading.
    QueryDataset q(*c, SqlStatement("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
                                    "SELECT i AS N FROM n ORDER BY i"));
    ASSERT_TRUE(q.open());
    DataGrid g;
    g.addColumn({.field = "N", .caption = "N"});
    g.setDataset(&q);
    // Guards the premise: had all the rows been loaded already, the export would have nothing left
    // to fetch.
    ASSERT_LT(g.rowCount(), 700); // read as it scrolls
    const Format &text = formats[2];
    exportGrid(g, file(text), text.format);
    const Lines lines = textLines(file(text));
    // One caption line and 700 rows; this grid has neither bands nor a footer.
    ASSERT_EQ(lines.size(), 701);
    EXPECT_EQ(lines[1], QStringList({"1"}));
    EXPECT_EQ(lines.last(), QStringList({"700"}));
}

// A master of four rows, two of which expand to their measurements.
struct MasterDetail
{
    // Declared before the grid that points at them, so they are destroyed after it.
    MemDataset master, detail, notes;
    DataGrid grid;
    DataGrid *measures = nullptr;

    MasterDetail()
    {
        master.addField("ID", FieldType::Integer);
        master.addField("TIPO", FieldType::Integer);
        master.addField("NOMBRE", FieldType::String, 20);
        detail.addField("IDPADRE", FieldType::Integer);
        detail.addField("TEXTO", FieldType::String, 20);
        notes.addField("IDPADRE", FieldType::Integer);
        notes.addField("NOTA", FieldType::String, 20);
        // A constructor cannot hold a fatal assertion, since those return from the function, so a
        // failed open is reported and the filling goes on.
        EXPECT_TRUE(master.open() && detail.open() && notes.open());
        // The rule set on canExpandRow below lets rows of type 35 expand, which makes rows 1 and
        // 2, counted from 0, the ones with details to show.
        const int tipos[] = {10, 35, 35, 10};
        for (int i = 0; i < 4; ++i) {
            master.append();
            master.field("ID").setValue(i + 1);
            master.field("TIPO").setValue(tipos[i]);
            master.field("NOMBRE").setValue(QStringLiteral("Fila %1").arg(i + 1));
            master.post();
            // Row i gets i + 1 details, so the number of lines also tells whose they are. The
            // first and last rows have details as well, one and four, which must not appear in any
            // export because those rows cannot expand.
            for (int k = 0; k < i + 1; ++k) {
                detail.append();
                detail.field("IDPADRE").setValue(i + 1);
                detail.field("TEXTO").setValue(QStringLiteral("Detalle %1.%2").arg(i + 1).arg(k + 1));
                detail.post();
            }
        }
        notes.append();
        // Only the master row with ID 3 has a note, which is the row the test of two levels
        // exports.
        notes.field("IDPADRE").setValue(3);
        notes.field("NOTA").setValue(QStringLiteral("Revisar"));
        notes.post();
        // Ties IDPADRE to the ID of the master's current row, so what a detail shows depends on
        // where the master stands. Both links are made after all the rows are in.
        detail.setMaster(&master, "ID", "IDPADRE");
        notes.setMaster(&master, "ID", "IDPADRE");
        // Appending leaves the master on its last row. The tests expect row 0 as the starting
        // point when nothing is expanded.
        master.first();
        grid.addColumn({.field = "ID", .caption = "Id"});
        grid.addColumn({.field = "NOMBRE", .caption = "Nombre"});
        grid.setDataset(&master);
        measures = grid.addDetailLevel(QStringLiteral("Medición"));
        measures->addColumn({.field = "TEXTO", .caption = "Texto"});
        measures->setDataset(&detail);
        // The function keeps the address of this object, so a MasterDetail must not be copied or
        // moved while its grid is in use.
        grid.canExpandRow = [this](int row) { return grid.value(row, "TIPO").toInt() == 35; };
    }
    void addNotesLevel()
    {
        DataGrid *d = grid.addDetailLevel(QStringLiteral("Notas"));
        d->addColumn({.field = "NOTA", .caption = "Nota"});
        d->setDataset(&notes);
    }
};

TEST_F(GridExportTest, DetailLevelsOfTheExpandedRowOrOfEveryRow)
{
    const QStringList captions = {"Id", "Nombre"};
    struct Case
    {
        const char *name;
        int expanded; // the row expanded before, -1 none
        bool expandAll;
        Lines lines;
    };
    // With a single level, each expanded row is followed by the detail's column caption and its
    // rows, with no line for "Medición". In the last case rows 1 and 4 stay without details,
    // because expanding all still respects canExpandRow.
    const Case cases[] = {
        {"none expanded", -1, false, {captions, {"1", "Fila 1"}, {"2", "Fila 2"}, {"3", "Fila 3"}, {"4", "Fila 4"}}},
        {"the expanded one",
         1,
         false,
         {captions, {"1", "Fila 1"}, {"2", "Fila 2"}, {"Texto"}, {"Detalle 2.1"}, {"Detalle 2.2"}, {"3", "Fila 3"},
          {"4", "Fila 4"}}},
        {"all",
         1,
         true,
         {captions, {"1", "Fila 1"}, {"2", "Fila 2"}, {"Texto"}, {"Detalle 2.1"}, {"Detalle 2.2"}, {"3", "Fila 3"},
          {"Texto"}, {"Detalle 3.1"}, {"Detalle 3.2"}, {"Detalle 3.3"}, {"4", "Fila 4"}}},
    };
    for (const Case &k : cases) {
        for (const Format &f : formats) {
            SCOPED_TRACE(std::string(k.name) + " " + f.name);
            // Built anew for each run, so a row expanded for one format does not carry over to the
            // next.
            MasterDetail md;
            if (k.expanded >= 0) {
                ASSERT_TRUE(md.grid.expandRow(k.expanded));
            }
            exportGrid(md.grid, file(f), f.format, {.expandAll = k.expandAll});
            EXPECT_EQ(f.lines(file(f)), k.lines);
            // The grid is left as it was.
            EXPECT_EQ(md.grid.expandedRow(), k.expanded);
            // Expanding a row makes it the master's current one, and with none expanded the master
            // stays on row 0, hence the maximum of 0 and -1. An export that walks the details
            // moves the master, so it has to bring it back.
            EXPECT_EQ(md.master.currentRow(), std::max(0, k.expanded));
        }
    }

    // Several levels show as tabs: each detail under its tab's caption.
    for (const Format &f : formats) {
        SCOPED_TRACE(std::string("two levels ") + f.name);
        MasterDetail md;
        md.addNotesLevel();
        // Row 0 has type 10: even when all rows are to be expanded, it is written alone and
        // without tab captions.
        md.grid.selectRows({0});
        exportGrid(md.grid, file(f), f.format, {.expandAll = true, .allRows = false});
        EXPECT_EQ(f.lines(file(f)), Lines({captions, {"1", "Fila 1"}}));
        // Row 2 is ID 3, the one with both measurements and a note, so each level shows its tab
        // caption, its column caption and then its rows.
        md.grid.selectRows({2});
        exportGrid(md.grid, file(f), f.format, {.expandAll = true, .allRows = false});
        EXPECT_EQ(f.lines(file(f)), Lines({captions,
                                           {"3", "Fila 3"},
                                           {"Medición"},
                                           {"Texto"},
                                           {"Detalle 3.1"},
                                           {"Detalle 3.2"},
                                           {"Detalle 3.3"},
                                           {"Notas"},
                                           {"Nota"},
                                           {"Revisar"}}));
    }
}

TEST_F(GridExportTest, TextColumnsArePaddedToTheWidestCellAndDetailsIndented)
{
    MemDataset m;
    m.addField("CODIGO", FieldType::String, 10);
    m.addField("RESUMEN", FieldType::String, 20);
    m.addField("IMPORTE", FieldType::Money);
    m.addField("CERT", FieldType::Boolean);
    ASSERT_TRUE(m.open());
    // Money is given in units of a ten-thousandth: 12345000 is 1.234,50 and 50000 is 5,00.
    const std::tuple<const char *, const char *, qint64, bool> rows[] = {
        {"A1", "Ladrillo", 12345000, true},
        {"B22", "Arena\tfina", 50000, false},
    };
    for (const auto &[codigo, resumen, importe, cert] : rows) {
        m.append();
        m.field("CODIGO").setValue(QString::fromUtf8(codigo));
        m.field("RESUMEN").setValue(QString::fromUtf8(resumen));
        m.field("IMPORTE").setValue(QVariant::fromValue(Money::fromUnits(importe)));
        m.field("CERT").setValue(cert);
        m.post();
    }
    DataGrid g;
    g.addBand({"Partida", "Partida", true, false, {}});
    g.addBand({"Importes", "Importes", true, false, {}});
    g.addColumn({.field = "CODIGO", .caption = "Código", .band = "Partida"});
    g.addColumn({.field = "RESUMEN", .caption = "Resumen", .band = "Partida"});
    g.addColumn({.field = "IMPORTE", .caption = "Importe", .band = "Importes", .editor = currency("#,##0.00")});
    g.addColumn({.field = "CERT", .caption = "C", .band = "Importes"});
    g.setDataset(&m);

    const Format &text = formats[2];
    // Columns are two spaces apart and as wide as their longest text, counted in characters and
    // not bytes: 6 for "Código", 10 for "Arena fina", 8 for "1.234,50" and 2 for "Sí". The second
    // band therefore starts over its first column, at 6 + 2 + 10 + 2 = 20. Exact text is compared
    // because textLines throws the spacing away.
    exportGrid(g, file(text), text.format);
    // Captions left, numbers right, a check as what it shows; tabs become spaces.
    EXPECT_EQ(QString::fromUtf8(readAll(file(text))), QStringLiteral("Partida             Importes\n"
                                                                      "Código  Resumen     Importe   C\n"
                                                                      "------  ----------  --------  --\n"
                                                                      "A1      Ladrillo    1.234,50  Sí\n"
                                                                      "B22     Arena fina      5,00  No\n"));

    MasterDetail md;
    // The detail has its own widths, 11 dashes for "Detalle 2.1", and does not widen the master's
    // columns, whose rule stays at 2 and 6.
    ASSERT_TRUE(md.grid.expandRow(1));
    exportGrid(md.grid, file(text), text.format);
    EXPECT_EQ(QString::fromUtf8(readAll(file(text))), QStringLiteral("Id  Nombre\n"
                                                                      "--  ------\n"
                                                                      " 1  Fila 1\n"
                                                                      " 2  Fila 2\n"
                                                                      "    Texto\n"
                                                                      "    -----------\n"
                                                                      "    Detalle 2.1\n"
                                                                      "    Detalle 2.2\n"
                                                                      " 3  Fila 3\n"
                                                                      " 4  Fila 4\n"));
}

// A check column is written as yes or no in the interface language, as its caption is.
TEST_F(GridExportTest, AChecksTextIsTheInterfaceLanguages)
{
    MemDataset m;
    m.addField("CERT", FieldType::Boolean);
    ASSERT_TRUE(m.open());
    for (bool cert : {true, false}) {
        m.append();
        m.field("CERT").setValue(cert);
        m.post();
    }
    DataGrid g;
    g.addColumn({.field = "CERT", .caption = "C"});
    g.setDataset(&m);
    const std::tuple<int, const char *, const char *> cases[] = {
        {i18n::Castellano, "Sí", "No"}, {i18n::Catalan, "Sí", "No"}, {i18n::Gallego, "Si", "Non"},
        {i18n::Portugues, "Sim", "Não"}, {i18n::Ingles, "Yes", "No"}};
    const Format &text = formats[2];
    for (const auto &[language, yes, no] : cases) {
        SCOPED_TRACE(language);
        // The grid and its rows are not touched between languages, so the words must be looked up
        // at each export rather than kept from the first.
        ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(language));
        exportGrid(g, file(text), text.format);
        const QStringList lines = QString::fromUtf8(readAll(file(text))).split(u'\n');
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[2].trimmed(), QString::fromUtf8(yes));
        EXPECT_EQ(lines[3].trimmed(), QString::fromUtf8(no));
    }
    // The language belongs to a single shared instance and would outlast this test, while others
    // in the program expect Spanish words such as "Sí".
    i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
}

TEST_F(GridExportTest, HtmlEscapesEveryText)
{
    MemDataset m;
    m.addField("S", FieldType::String, 60);
    ASSERT_TRUE(m.open());
    // Holds the angle brackets, ampersand and quotes that HTML gives a meaning to; the second row
    // adds a line break, which has to become a tag.
    const QString nasty = QStringLiteral("<b>Pan & \"vino\"</b>");
    for (const QString &s : {nasty, QStringLiteral("uno\ndos")}) {
        m.append();
        m.field("S").setValue(s);
        m.post();
    }
    DataGrid g;
    g.addBand({"B", "Banda <1>", true, false, {}});
    g.addColumn({.field = "S", .caption = "Precio <€> & más", .band = "B"});
    g.setDataset(&m);
    const Format &h = formats[1];
    // The page title comes from the file name, so the name gets an ampersand to show that it is
    // escaped as well.
    exportGrid(g, file(h, "a&b"), h.format);
    const QString raw = QString::fromUtf8(readAll(file(h, "a&b")));
    EXPECT_TRUE(raw.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));
    EXPECT_TRUE(raw.contains(QStringLiteral("<title>a&amp;b</title>")));
    EXPECT_TRUE(raw.contains(QStringLiteral("&lt;b&gt;Pan &amp; &quot;vino&quot;&lt;/b&gt;")));
    EXPECT_TRUE(raw.contains(QStringLiteral("Precio &lt;€&gt; &amp; más")));
    EXPECT_TRUE(raw.contains(QStringLiteral("Banda &lt;1&gt;")));
    EXPECT_TRUE(raw.contains(QStringLiteral("uno<br/>dos")));
    // Safe to search for, since neither the body tag nor a line break tag contains these three
    // characters in a row.
    EXPECT_FALSE(raw.contains(QStringLiteral("<b>")));
    // Read as a browser reads it, the texts are the grid's.
    EXPECT_EQ(htmlLines(file(h, "a&b")), Lines({{"Banda <1>"}, {"Precio <€> & más"}, {nasty}, {"uno\ndos"}}));
}

TEST_F(GridExportTest, XlsxAsShownOrInNativeFormat)
{
    auto c = partidaDatabase();
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    ASSERT_TRUE(t.open());
    DataGrid g;
    budgetColumns(g);
    g.setDataset(&t);
    const Format &x = formats[0];
    // Excel counts dates as days from 30 December 1899, which makes 6 March 2024 the number 45357.
    const double fecha = QDate(1899, 12, 30).daysTo(QDate(2024, 3, 6));
    struct Expect
    {
        // Counted over the visible columns, so the hidden Id takes no place: 0 is the code, 2 the
        // date, and 3 to 5 are quantity, price and amount.
        int column;
        const char *text;
        bool number;
        const char *format;
    };
    struct Case
    {
        bool native;
        std::vector<Expect> cells; // of the second row (01.01)
    };
    // As shown, each cell is a text in Spanish form, with no number format. In native form,
    // numbers are stored with a decimal point and the display mask moves to the cell's format; the
    // code "01.01" stays a text, or it would turn into the number 1.01. The quantity has no mask,
    // so it gets no format.
    const Case cases[] = {
        {false,
         {{0, "01.01", false, ""},
          {2, "06/03/2024", false, ""},
          {3, "12,5", false, ""},
          {4, "18,42", false, ""},
          {5, "230,25", false, ""}}},
        {true,
         {{0, "01.01", false, ""},
          {2, "", true, "dd/mm/yyyy"},
          {3, "12.5", true, ""},
          {4, "18.42", true, "#,##0.00##;-#,##0.00##;#"},
          {5, "230.25", true, "#,##0.00;-#,##0.00;#"}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.native ? "native" : "as shown");
        exportGrid(g, file(x), x.format, {.nativeFormat = k.native});
        const XSheet s = readXlsx(file(x));
        // Bands over their first columns, captions under them, in bold.
        for (const auto &[column, text] : std::vector<std::pair<int, const char *>>{
                 {0, "Partida"}, {1, "Descripción"}, {3, "Medición y precio"}}) {
            const XCell *band = s.at(0, column);
            ASSERT_NE(band, nullptr) << column;
            EXPECT_EQ(band->text, QString::fromUtf8(text));
            EXPECT_TRUE(band->bold);
        }
        // A band's text is written over its first column only: Datos begins at column 1, so column
        // 2 of that line has no cell.
        EXPECT_EQ(s.at(0, 2), nullptr);
        ASSERT_NE(s.at(1, 5), nullptr);
        EXPECT_EQ(s.at(1, 5)->text, QStringLiteral("Importe"));
        EXPECT_TRUE(s.at(1, 5)->bold);
        for (const Expect &e : k.cells) {
            SCOPED_TRACE(e.column);
            // Row 0 holds the bands, row 1 the captions and row 2 the chapter 01, which puts 01.01
            // at row 3.
            const XCell *cell = s.at(3, e.column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->number, e.number);
            // The date's number is worked out above, so its entry in the table is left empty and
            // replaced here. Its five digits fit within the six that QString::number keeps by
            // default.
            EXPECT_EQ(cell->text, e.column == 2 && e.number ? QString::number(fecha) : QString::fromUtf8(e.text));
            EXPECT_EQ(cell->format, QString::fromUtf8(e.format));
            // Numbers stand at the right, as shown or not.
            EXPECT_EQ(cell->align, e.column >= 3 ? QStringLiteral("right") : QString());
        }
        // Nothing is written for a value that shows nothing.
        EXPECT_EQ(s.at(5, 2), nullptr);
        // The footer under its column.
        ASSERT_NE(s.at(8, 5), nullptr);
        EXPECT_EQ(s.at(8, 5)->text, QStringLiteral("4.001,58"));
    }
}

TEST_F(GridExportTest, ANativeNumberWhoseMaskExcelCannotSayIsStillANumber)
{
    MemDataset m;
    m.addField("N", FieldType::Float);
    ASSERT_TRUE(m.open());
    m.append();
    m.field("N").setValue(450.5);
    m.post();
    DataGrid g;
    // This mask has no Excel equivalent in excelNumberFormat, which returns an empty text for it.
    // The value must still be stored as a number in the general format, not fall back to a text
    // that cannot be added up.
    g.addColumn({.field = "N", .caption = "Metros", .editor = currency("0.##")});
    g.setDataset(&m);
    const Format &x = formats[0];
    exportGrid(g, file(x), x.format, {.nativeFormat = true});
    const XCell *cell = readXlsx(file(x)).at(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->number);
    EXPECT_EQ(cell->text, QStringLiteral("450.5"));
    EXPECT_EQ(cell->format, QString());
}

TEST_F(GridExportTest, EveryFormatGetsThePermissionsOfAnyNewFile)
{
    const QString reference = QDir(dir.path()).filePath(QStringLiteral("referencia"));
    {
        // A file created in the plain way sets the reference, so the test follows the permission
        // mask of the process instead of a fixed mode.
        QFile f(reference);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    MemDataset m;
    DataGrid g;
    oneTextColumn(m, g);
    for (const Format &f : formats) {
        SCOPED_TRACE(f.name);
        exportGrid(g, file(f), f.format);
        // Temporary files are often created for their owner alone, and one renamed into place
        // would keep that restriction.
        EXPECT_EQ(QFile::permissions(file(f)), QFile::permissions(reference));
    }
}

TEST_F(GridExportTest, XlsxSheetIsNamedAfterTheFile)
{
    MemDataset m;
    DataGrid g;
    oneTextColumn(m, g);
    // Excel's rules: no apostrophe at either end, at most 31 characters, none of []:*?/\.
    const std::pair<const char *, const char *> cases[] = {
        {"ListaClientes", "ListaClientes"},
        {"'Obra de O'Neill'", "Obra de O'Neill"},
        {"Presupuesto [fase 1] de la obra nueva", "Presupuesto _fase 1_ de la obra"},
    };
    for (const auto &[base, sheet] : cases) {
        SCOPED_TRACE(base);
        const QString path = QDir(dir.path()).filePath(QString::fromUtf8(base) + QStringLiteral(".xlsx"));
        exportGrid(g, path, GridExportFormat::Xlsx);
        QXmlStreamReader x(unzipMember(path, QStringLiteral("xl/workbook.xml")));
        QString name;
        // Stops at the first sheet that has a name; if there is none, the name stays empty and the
        // comparison fails.
        while (!x.atEnd() && name.isEmpty())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"sheet")
                name = x.attributes().value("name").toString();
        EXPECT_EQ(name, QString::fromUtf8(sheet));
    }
}

TEST(GridExportMask, ExcelFormatsOfDisplayMasks)
{
    // Quoted text changes from single to double quotes, and the space before it is quoted along
    // with it. "#,0" is spelled out as "#,##0", while required digits are kept, as in "0,000.0".
    // An empty result means no translation: optional decimals with none required, text between
    // digits, a second decimal point, no digits at all, or more than three sections.
    const std::pair<const char *, const char *> cases[] = {
        {"#,##0.00", "#,##0.00"},
        {"#,##0.00;-#,##0.00;#", "#,##0.00;-#,##0.00;#"},
        {"#,##0.00##;-#,##0.00##;#", "#,##0.00##;-#,##0.00##;#"},
        // An empty section takes the first, the negative one with its sign.
        {"#,##0.00;;", "#,##0.00;-#,##0.00;#,##0.00"},
        {"0", "0"},
        {"00000", "00000"},
        {"#,###", "#,###"},
        {"#,0", "#,##0"},
        {"0,000.0", "0,000.0"},
        {"(#,##0.00)", "(#,##0.00)"},
        {"0.00 'm2'", "0.00\" m2\""},
        {"#,##0.00 €", "#,##0.00\" €\""},
        {"0;0;'cero'", "0;0;\"cero\""},
        // No simple equivalent: a native export writes the number in the general format.
        {"0.##", ""},
        {"0'-'00", ""},
        {"0.0.0", ""},
        {"'n.º'", ""},
        {"0;0;0;0", ""},
        {"", ""},
    };
    for (const auto &[mask, excel] : cases)
        EXPECT_EQ(excelNumberFormat(QString::fromUtf8(mask)), QString::fromUtf8(excel)) << mask;
}

// Fails on the second row, while the file is being made.
class FailingEditor : public ColumnEditor
{
public:
    QString displayText(const QVariant &value) const override
    {
        // The rows hold 1, 2 and 3, so the first one passes through normally before the error.
        if (value.toInt() == 2)
            throw std::runtime_error("lectura fallida");
        return ColumnEditor::displayText(value);
    }
};

TEST_F(GridExportTest, AFailedExportLeavesTheFileAsItWas)
{
    MemDataset m;
    m.addField("N", FieldType::Integer);
    ASSERT_TRUE(m.open());
    for (int i = 1; i <= 3; ++i) {
        m.append();
        m.field("N").setValue(i);
        m.post();
    }
    DataGrid g;
    g.addColumn({.field = "N", .caption = "N", .editor = std::make_shared<FailingEditor>()});
    g.setDataset(&m);
    // Each format must let the editor's exception out and keep the earlier contents, which rules
    // out writing straight over the target file.
    for (const Format &f : formats) {
        SCOPED_TRACE(f.name);
        const QString path = file(f);
        {
            // The inner block closes the file, so its contents are on disk before the export
            // starts.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("el de antes");
        }
        EXPECT_THROW(exportGrid(g, path, f.format), std::runtime_error);
        EXPECT_EQ(readAll(path), QByteArray("el de antes"));
        // The target must be the one file listed: a partial file left beside it after the failure
        // would appear here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QFileInfo(path).fileName()}));
        // Without this, the next format's listing would find two files.
        QFile::remove(path);

        // A folder that is not there: said so, and nothing is written.
        const QString missing = QDir(dir.path()).filePath(QStringLiteral("no/rejilla.") + f.extension);
        try {
            // With no row selected and only selected rows asked for, the failing editor does not
            // get in the way, so the error caught is the one about the folder.
            exportGrid(g, missing, f.format, {.allRows = false});
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("no existe la carpeta"))) << e.what();
        }
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

} // namespace
