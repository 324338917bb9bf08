// Editing in the grid: edits go through the dataset and its rules, read-only cells refuse,
// each editor writes its field, the keyboard moves and adds rows, rows expand to details.
#include "gridtestsupport.h"

#include "dialogscript.h"
#include "platform/db/dberror.h"
#include "platform/db/locks.h"
#include "platform/db/memdataset.h"
#include "platform/db/tabledataset.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::db;
using namespace kuvo::ui;
using namespace kuvo::gridtest;

namespace {

// Fills a grid with one fixed band holding CODIGO and one scrolling band holding the rest. The two
// bands are drawn by separate views, which is why helpers ask for the view of a column before
// sending it keys.
void editableColumns(DataGrid &g)
{
    g.addBand({"Partida", "Partida", true, true, {}});
    g.addBand({"Datos", "Datos", true, false, {}});
    g.addColumn({.field = "CODIGO", .caption = "Código", .band = "Partida"});
    g.addColumn({.field = "RESUMEN", .caption = "Resumen", .band = "Datos", .width = 200});
    g.addColumn({.field = "CANTIDAD", .caption = "Cantidad", .band = "Datos"});
    // Two decimals are compulsory and two more optional, with dots between thousands: 1234,5678
    // shows as 1.234,5678 and 7 as 7,00. The last argument lets four decimals be typed.
    g.addColumn({.field = "PRECIO", .caption = "Precio", .band = "Datos",
                 .editor = std::make_shared<CurrencyEditor>(QStringLiteral(",0.00##;-,0.00##"), 4)});
    g.addColumn({.field = "FECHA", .caption = "Fecha", .band = "Datos"});
}

// Types into the cell's editor as a user would, and commits it with Enter.
void typeInto(DataGrid &g, int row, const QString &column, const QString &text)
{
    // The click only moves the cursor to the cell; F2 is what opens the editor. F2 must go to the
    // view that draws the column, the fixed or the scrolling one.
    clickCell(g, row, column);
    QTest::keyClick(viewOf(g, column), Qt::Key_F2);
    auto *e = openEditor<QLineEdit>(g);
    // A fatal check leaves only this helper. The test that called it goes on with the cell
    // unchanged, so its later checks fail too.
    ASSERT_NE(e, nullptr) << column.toStdString();
    // The old text has to be selected, or the typed characters would be added to it instead of
    // replacing it.
    e->selectAll();
    typeText(e, text);
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents(); // Enter commits once the editor has seen the key
}

// Reads one column of a row straight from the table through the given connection, bypassing grid
// and dataset. Called with a second connection, it shows what has really been written and not what
// is still pending in the edited row.
QString stored(Connection &c, const char *column, int id)
{
    // A column name cannot be a bound parameter, so it is put into the text of the statement;
    // callers pass literals. The id is bound.
    SqlStatement s(QStringLiteral("SELECT %1 FROM GRX_PARTIDA WHERE ID = :id").arg(QLatin1String(column)));
    s.bind("id", id);
    return c.scalar(s).toString();
}

} // namespace

// Follows one row from typing to the table, then the ways an edit is refused: a read-only cell,
// the before-post rule, a lock held elsewhere and a grid that is not editable. The steps share one
// dataset, so each must leave it in browse state for the next.
TEST(DataGridEditing, CommitsThroughTheDatasetAndItsRules)
{
    auto c = partidaDatabase();
    // Opened on the same settings, so it works on the same tables as a separate session. It serves
    // first to see what has been stored and later to hold a row lock against the grid.
    auto other = test::connect(c->settings());
    TableDataset t(*c, QStringLiteral("GRX_PARTIDA"));
    int posts = 0;
    // Counts before it checks, so a refused post is counted as well. Throwing Abort stops the post
    // and leaves the row being edited.
    t.beforePost = [&posts](Dataset &d) {
        ++posts;
        if (d.field("CANTIDAD").asDouble() < 0)
            throw Abort();
    };
    ASSERT_TRUE(t.open());
    DataGrid g;
    editableColumns(g);
    g.setDataset(&t);
    g.setEditable(true);
    // Chapters carry no quantity or price.
    g.cellAccess = [&g](int row, const GridColumn &col) {
        // TIPUS has no column in this grid: value() reads any field of the row, shown or not. The
        // answer depends on the row as well as the column, so PRECIO is read-only in row 0 and
        // open in row 1.
        const bool chapter = g.value(row, "TIPUS").toInt() == 1;
        return chapter && (col.name == "CANTIDAD" || col.name == "PRECIO") ? DataGrid::CellAccess::ReadOnly
                                                                            : DataGrid::CellAccess::Edit;
    };
    // Keeps the last exception handed to onError, so that the test can rethrow it later and look
    // at its type and code.
    std::exception_ptr error;
    g.onError = [&error](const std::exception_ptr &e) { error = e; };
    showGrid(g);

    // Enter writes each cell into the dataset's current row but does not post the row. After three
    // cells the dataset is still in edit, the rule has not run once and the other connection still
    // reads the old text.
    typeInto(g, 1, "RESUMEN", QStringLiteral("Excavación a cielo abierto"));
    typeInto(g, 1, "CANTIDAD", QStringLiteral("12,75"));
    typeInto(g, 1, "PRECIO", QStringLiteral("1234,5678"));
    EXPECT_EQ(t.state(), Dataset::State::Edit);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(stored(*other, "RESUMEN", 2), QStringLiteral("Excavación en zanja"));
    EXPECT_EQ(g.displayText(1, "PRECIO"), QStringLiteral("1.234,5678"));

    // Leaving the row posts it, through the before-post rule.
    QTest::keyClick(g.view(), Qt::Key_Down);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_EQ(g.focusedRow(), 2);
    EXPECT_EQ(stored(*other, "RESUMEN", 2), QStringLiteral("Excavación a cielo abierto"));
    EXPECT_DOUBLE_EQ(other->scalar(SqlStatement("SELECT CANTIDAD FROM GRX_PARTIDA WHERE ID = 2")).toDouble(), 12.75);
    // Money counts in ten-thousandths, so 12345678 units are 1234,5678 and all four typed decimals
    // have survived the trip to the table.
    EXPECT_EQ(values::toMoney(g.value(1, "PRECIO")), Money::fromUnits(12345678));

    // A read-only cell opens no editor and takes no value.
    for (const char *column : {"CANTIDAD", "PRECIO"}) {
        // Row 0 is a chapter. F2, plain typing and a double click are the three ways a user could
        // start an edit, and each has to be tried because each reaches the grid by its own event.
        clickCell(g, 0, column);
        QTest::keyClick(g.view(), Qt::Key_F2);
        QTest::keyClicks(g.view(), QStringLiteral("5"));
        doubleClick(g.view()->viewport(), cellCenter(g, 0, column));
        EXPECT_EQ(openEditor(g), nullptr) << column;
        // The rule also holds below the view: the model refuses the value when written to
        // directly, so code that goes round the editors cannot change the cell either.
        QAbstractItemModel *m = g.view()->model();
        EXPECT_FALSE(m->setData(m->index(0, g.columnIndex(column)), 5.0)) << column;
        EXPECT_FALSE(g.canEdit(0, column));
    }
    // Still browsing, so the refused attempts did not so much as put the row into edit.
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_EQ(g.displayText(0, "CANTIDAD"), QStringLiteral("0"));
    EXPECT_TRUE(g.canEdit(0, "RESUMEN"));
    // A column can also be closed as a whole. It is opened again here because later steps type
    // into RESUMEN.
    g.setColumnEditable("RESUMEN", false);
    EXPECT_FALSE(g.canEdit(0, "RESUMEN"));
    g.setColumnEditable("RESUMEN", true);

    // A refused post keeps the row in edit and the cursor on it; cancelling puts it back.
    typeInto(g, 2, "CANTIDAD", QStringLiteral("-3"));
    // The -3 went into the row without complaint; only leaving the row runs the rule, which
    // throws. The count goes from 1 to 2 although nothing is stored.
    QTest::keyClick(g.view(), Qt::Key_Down);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(t.state(), Dataset::State::Edit);
    EXPECT_EQ(g.focusedRow(), 2);
    // Grid rows count from 0 and record numbers from 1, so row 2 is record 3. Both must agree that
    // the cursor has not moved.
    EXPECT_EQ(t.recNo(), 3);
    // An explicit post meets the same rule and reports the refusal as false instead of letting the
    // exception out.
    EXPECT_FALSE(g.post());
    g.cancelEdit();
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_EQ(g.displayText(2, "CANTIDAD"), QStringLiteral("100"));

    // Posted on request, with an editor still open.
    clickCell(g, 4, "RESUMEN");
    QTest::keyClick(g.view(), Qt::Key_F2);
    auto *e = openEditor<QLineEdit>(g);
    ASSERT_NE(e, nullptr);
    // The text is set in the editor and never committed with Enter, so post() has to take it from
    // the open editor first, close the editor and only then store the row.
    e->setText(QStringLiteral("Hormigón HA-30"));
    EXPECT_TRUE(g.post());
    EXPECT_EQ(openEditor(g), nullptr);
    EXPECT_EQ(stored(*other, "RESUMEN", 5), QStringLiteral("Hormigón HA-30"));

    // A row another connection holds: refused with the locked-record error, still browsing.
    ASSERT_TRUE(other->locks().tryLockRow(QStringLiteral("GRX_PARTIDA"), LockService::rowKey({6})));
    // Grid row 5 is the record with ID 6, the one just locked through the other connection. The
    // error comes by way of onError, since nothing can be thrown to the user through a key event.
    typeInto(g, 5, "RESUMEN", QStringLiteral("no"));
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const DbError &x) {
        EXPECT_EQ(x.nativeCode(), 5035);
    }
    EXPECT_FALSE(g.lastError().isEmpty());
    EXPECT_EQ(t.state(), Dataset::State::Browse);
    EXPECT_EQ(g.displayText(5, "RESUMEN"), QStringLiteral("Acero B 500 S"));

    // A read-only grid edits nothing.
    g.setEditable(false);
    clickCell(g, 3, "RESUMEN");
    QTest::keyClick(g.view(), Qt::Key_F2);
    EXPECT_EQ(openEditor(g), nullptr);
}

namespace {

// A row of every kind of value, and a list of countries for the lookup.
struct EditorFixture
{
    // Members are destroyed in reverse order, so both datasets outlive the grid that points to
    // them. Keep them declared before it.
    MemDataset rows;
    MemDataset paises;
    DataGrid grid;
    // Rows whose button was pressed, in order, filled by the action of the BOTON column.
    QList<int> buttonRows;

    EditorFixture()
    {
        paises.addField("ID", FieldType::Integer);
        paises.addField("NOMBRE", FieldType::String, 30);
        // Fatal checks cannot be used in a constructor, as they return from the function; hence
        // EXPECT here and below.
        EXPECT_TRUE(paises.open());
        const std::pair<int, const char *> list[] = {{1, "España"}, {2, "Francia"}, {3, "Portugal"}};
        for (const auto &[id, nombre] : list) {
            paises.append();
            paises.field("ID").setValue(id);
            paises.field("NOMBRE").setValue(QString::fromUtf8(nombre));
            paises.post();
        }
        const std::pair<const char *, FieldType> fields[] = {
            {"TEXTO", FieldType::String},   {"IMPORTE", FieldType::Money}, {"PRECIO", FieldType::Money},
            {"ENTERO", FieldType::Integer}, {"PORC", FieldType::Float},    {"FECHA", FieldType::Date},
            {"VALOR3", FieldType::String},  {"PAIS", FieldType::Integer},  {"UNIDAD", FieldType::String},
            {"FAMILIA", FieldType::String}, {"CODIGO", FieldType::String}, {"SUBCOD", FieldType::String},
            {"CUENTA", FieldType::String},  {"NOTAS", FieldType::Memo},    {"TIPO", FieldType::Integer},
        };
        // Only strings are given a length. Their 40 characters are more than any text typed in
        // these tests, so a text cut shorter was cut by its editor and not by the field.
        for (const auto &[name, type] : fields)
            rows.addField(name, type, type == FieldType::String ? 40 : 0);
        EXPECT_TRUE(rows.open());
        // Three equal rows: the editor cases write to the first, which leaves the other two with
        // known values for the checks that follow. Fields not set here start out null.
        for (int i = 0; i < 3; ++i) {
            rows.append();
            rows.field("TEXTO").setValue(QStringLiteral("Fila %1").arg(i));
            rows.field("VALOR3").setValue(QStringLiteral("false"));
            rows.field("TIPO").setValue(10);
            rows.field("PAIS").setValue(1);
            rows.field("FECHA").setValue(QDate(2024, 3, 5));
            rows.post();
        }
        // Appending left the cursor on the last row. The editor cases read the current record and
        // the display of row 0 as the same row, so the cursor must start there.
        rows.first();

        QPixmap red(16, 16), blue(16, 16);
        red.fill(Qt::red);
        blue.fill(Qt::blue);
        auto add = [this](const char *field, std::shared_ptr<ColumnEditor> editor, int width = 90) {
            grid.addColumn({.field = field, .caption = field, .width = width, .editor = std::move(editor)});
        };
        // Ten characters at most, well below the field's 40: \"Hormigón armado\" ends up as
        // \"Hormigón a\".
        add("TEXTO", std::make_shared<TextEditor>(10));
        // The third section of the format is for zero and holds only an optional digit, so a
        // stored 0 shows as an empty cell. Decimals stop at two.
        add("IMPORTE", std::make_shared<CurrencyEditor>(QStringLiteral("#,##0.00;-#,##0.00;#"), 2));
        add("PRECIO", std::make_shared<CurrencyEditor>(QStringLiteral(",0.00##;-,0.00##"), 4));
        add("ENTERO", std::make_shared<SpinEditor>(0, 100));
        add("PORC", std::make_shared<SpinEditor>(0, 100, 2, 0.5));
        add("FECHA", std::make_shared<DateEditor>());
        add("VALOR3", std::make_shared<CheckEditor>(QStringLiteral("true"), QStringLiteral("false")), 50);
        // The cell stores the ID and shows the NOMBRE found for it in the other dataset. The
        // editor keeps the address of that dataset, which therefore has to live as long as the
        // grid.
        add("PAIS", std::make_shared<LookupEditor>(&paises, QStringLiteral("ID"), QStringLiteral("NOMBRE")));
        // A fixed list allows its own entries only, while the completion kind used for FAMILIA
        // just suggests and takes any other text too.
        add("UNIDAD",
            std::make_shared<ComboEditor>(QStringList{"m", "m2", "m3", "kg", "ud"}, ComboEditor::Kind::FixedList));
        add("FAMILIA", std::make_shared<ComboEditor>(QStringList{"Hormigones", "Morteros", "Áridos"},
                                                     ComboEditor::Kind::Completion));
        // One character and up to five more, so an eight-letter text stops at its sixth letter.
        add("CODIGO", std::make_shared<RegExpEditor>(QStringLiteral("..?.?.?.?.?")));
        // The chapter code is escaped so that it matches literally, then comes a real dot and one
        // to six characters: 01.003 fits and 02.1 does not.
        add("SUBCOD", std::make_shared<RegExpEditor>(QRegularExpression::escape(QStringLiteral("01")) +
                                                      QStringLiteral("\\...?.?.?.?.?")));
        // Digits are typed without separators and fall into groups of 4, 4, 2 and 10. The hyphens
        // are part of the stored value.
        add("CUENTA", std::make_shared<MaskedEditor>(QStringLiteral("9999-9999-99-9999999999;_")), 180);
        add("NOTAS", std::make_shared<MemoEditor>());
        add("TIPO", std::make_shared<ImageComboEditor>(
                        QList<ImageComboEditor::Item>{{10, QIcon(red), QStringLiteral("Capítulo")},
                                                      {20, QIcon(blue), QStringLiteral("Partida")}},
                        true));
        // A second column over TEXTO, so it needs a name of its own to be told apart. Its action
        // holds a pointer to this fixture, which must not be moved or copied once built.
        grid.addColumn({.name = "BOTON", .field = "TEXTO", .caption = "Botón", .width = 90,
                        .editor = std::make_shared<ButtonEditor>(
                            QStringLiteral("..."), [this](DataGrid &, int row) { buttonRows.append(row); })});
        grid.setDataset(&rows);
        grid.setEditable(true);
        showGrid(grid, QSize(1200, 300));
    }
};

// Moves the focus to a column and returns the editor that this opens, or null when focusing opened
// none or one of another type. It sends no click or key of its own.
template <typename W>
W *editorFor(DataGrid &g, const QString &column)
{
    g.focusColumn(column);
    return openEditor<W>(g);
}

} // namespace

// Runs a table of edits on row 0, one column at a time, checking both the stored value and the
// shown text. Order matters: a second case on a column starts from what the first one left, and
// the checks after the loop rely on the final values of PAIS, PORC and TIPO.
TEST(DataGridEditors, EachEditorWritesItsField)
{
    EditorFixture f;
    DataGrid &g = f.grid;

    struct Case
    {
        const char *column;
        std::function<void(DataGrid &)> act;
        QVariant value; // what the field holds after
        const char *shown;
    };
    // Builds an action that replaces the text of whatever editor is open. The widget returned by
    // openEditor is not always the one that takes the keys, so the action first looks for the
    // inner one.
    auto typed = [](const char *text) {
        return [text](DataGrid &g) {
            auto *e = openEditor<QWidget>(g);
            ASSERT_NE(e, nullptr);
            // An editor made of several widgets names its typing part as focus proxy. A combo box
            // with a line edit is settled separately in the next lines, and that choice wins over
            // the proxy.
            QWidget *target = e->focusProxy() ? e->focusProxy() : e;
            if (auto *c = qobject_cast<QComboBox *>(e); c && c->lineEdit())
                target = c->lineEdit();
            if (auto *l = qobject_cast<QLineEdit *>(target))
                l->selectAll();
            if (auto *s = qobject_cast<QAbstractSpinBox *>(target))
                s->selectAll();
            typeText(target, QString::fromUtf8(text));
        };
    };
    // Builds an action that picks an entry by its text, as choosing from the list would, without
    // depending on the order of the entries.
    auto comboAt = [](const char *text) {
        return [text](DataGrid &g) {
            auto *c = openEditor<QComboBox>(g);
            ASSERT_NE(c, nullptr);
            const int i = c->findText(QString::fromUtf8(text));
            // Without this check a missing text would give index -1, which clears the combo box
            // and would look like a choice of nothing.
            ASSERT_GE(i, 0) << text;
            c->setCurrentIndex(i);
        };
    };
    // Money values are in ten-thousandths: 1234,5 is 12345000 units. Decimals beyond the editor's
    // limit are dropped, not rounded, so -0,129 becomes -0,12 and 12,345678 becomes 12,3456. In
    // ENTERO the final 0 of 250 would pass the maximum of 100 and is not taken, which leaves 25.
    const Case cases[] = {
        {"TEXTO", typed("Hormigón armado"), QStringLiteral("Hormigón a"), "Hormigón a"},
        {"IMPORTE", typed("1234,5"), QVariant::fromValue(Money::fromUnits(12345000)), "1.234,50"},
        {"IMPORTE", typed("-0,129"), QVariant::fromValue(Money::fromUnits(-1200)), "-0,12"},
        {"IMPORTE", typed("0"), QVariant::fromValue(Money()), ""},
        {"PRECIO", typed("12,345678"), QVariant::fromValue(Money::fromUnits(123456)), "12,3456"},
        {"PRECIO", typed("7"), QVariant::fromValue(Money::fromInt(7)), "7,00"},
        {"ENTERO", typed("42"), 42, "42"},
        {"ENTERO", typed("250"), 25, "25"},
        {"PORC", typed("12,5"), 12.5, "12,5"},
        {"FECHA",
         [](DataGrid &g) {
             auto *d = openEditor<QDateEdit>(g);
             ASSERT_NE(d, nullptr);
             EXPECT_EQ(d->displayFormat(), QStringLiteral("dd/MM/yyyy"));
             EXPECT_TRUE(d->calendarPopup());
             d->setDate(QDate(2024, 12, 31));
         },
         QDate(2024, 12, 31), "31/12/2024"},
        {"FECHA", [](DataGrid &g) { QTest::keyClick(openEditor<QDateEdit>(g), Qt::Key_Delete); }, QVariant(), ""},
        {"PAIS", comboAt("Francia"), 2, "Francia"},
        {"UNIDAD", comboAt("m3"), QStringLiteral("m3"), "m3"},
        {"FAMILIA", typed("Morteros bastardos"), QStringLiteral("Morteros bastardos"), "Morteros bastardos"},
        {"CODIGO", typed("ABCDEFGH"), QStringLiteral("ABCDEF"), "ABCDEF"},
        {"SUBCOD", typed("01.003"), QStringLiteral("01.003"), "01.003"},
        {"SUBCOD", typed("02.1"), QStringLiteral("01.003"), "01.003"}, // not of that chapter: kept
        {"CUENTA", typed("12345678901234567890"), QStringLiteral("1234-5678-90-1234567890"), "1234-5678-90-1234567890"},
        {"NOTAS",
         [](DataGrid &g) {
             auto *m = openEditor<QPlainTextEdit>(g);
             ASSERT_NE(m, nullptr);
             // The column is only 90 wide, so the memo editor has to spread beyond its cell to
             // give room for several lines.
             EXPECT_GE(m->width(), 300);
             EXPECT_GT(m->height(), g.view()->rowHeight(0) * 3);
             QTest::keyClicks(m, QStringLiteral("primera"));
             QTest::keyClick(m, Qt::Key_Return, Qt::ShiftModifier); // Return alone ends the edit
             QTest::keyClicks(m, QStringLiteral("segunda"));
         },
         QStringLiteral("primera\nsegunda"), "primera\nsegunda"},
        {"TIPO", comboAt("Partida"), 20, "Partida"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.column);
        // Focusing the column is enough to open its editor in this grid, and each action counts on
        // finding it open. The post further down commits and closes it before the next case.
        g.focusColumn(QString::fromLatin1(k.column));
        ASSERT_EQ(g.focusedColumn(), QString::fromLatin1(k.column));
        k.act(g);
        EXPECT_TRUE(g.post());
        const QVariant now = f.rows.field(k.column).value();
        // A null expected value means that the field must be null and not merely empty or zero:
        // Delete in the date editor removes the date altogether.
        if (k.value.isNull())
            EXPECT_TRUE(now.isNull()) << now.toString().toStdString();
        else
            EXPECT_TRUE(values::equal(now, k.value)) << now.toString().toStdString();
        EXPECT_EQ(g.displayText(0, QString::fromLatin1(k.column)), QString::fromUtf8(k.shown));
    }

    // The lookup lists the other dataset's rows, at most 14 at a time, and follows it.
    g.focusColumn("PAIS");
    auto *combo = openEditor<QComboBox>(g);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->maxVisibleItems(), 14);
    EXPECT_EQ(combo->count(), 4); // and an empty entry
    // Closes the editor before the country list changes, so that what is read afterwards is the
    // cell's own text and not that of an open combo box.
    g.post();
    // Record 2 is Francia, the country that the earlier case stored in row 0. Renaming it must
    // change the cell with no edit of the grid's own row.
    ASSERT_TRUE(f.paises.locate("ID", {2}));
    ASSERT_TRUE(f.paises.edit());
    f.paises.field("NOMBRE").setValue(QStringLiteral("France"));
    ASSERT_TRUE(f.paises.post());
    EXPECT_EQ(g.displayText(0, "PAIS"), QStringLiteral("France"));

    // The picture by value.
    QAbstractItemModel *m = g.view()->model();
    // Row 0 now holds 20 and row 1 still has the 10 it was created with, so the two items of the
    // list are both looked up.
    EXPECT_FALSE(m->data(m->index(0, g.columnIndex("TIPO")), Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(m->data(m->index(1, g.columnIndex("TIPO")), Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(g.displayText(1, "TIPO"), QStringLiteral("Capítulo"));

    // Spin bounds.
    g.focusColumn("ENTERO");
    auto *spin = openEditor<QSpinBox>(g);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->maximum(), 100);
    g.post();
    g.focusColumn("PORC");
    auto *dspin = openEditor<QDoubleSpinBox>(g);
    ASSERT_NE(dspin, nullptr);
    // The editor shows its two fixed decimals, whereas the cell shows the same value as 12,5.
    EXPECT_EQ(dspin->text(), QStringLiteral("12,50"));
    g.post();

    // The check box toggles on a click and on the space bar, writing its two texts.
    clickCell(g, 1, "VALOR3");
    // Lets the events left pending by the click run before the field is read.
    QApplication::processEvents();
    EXPECT_EQ(f.rows.field("VALOR3").asString(), QStringLiteral("true"));
    // The toggle also moved the cursor: record 2 is grid row 1, the row clicked and not the one
    // edited before.
    EXPECT_EQ(f.rows.recNo(), 2);
    QTest::keyClick(g.view(), Qt::Key_Space);
    EXPECT_EQ(f.rows.field("VALOR3").asString(), QStringLiteral("false"));
    EXPECT_TRUE(g.post());

    // The button runs its action for the focused row; the text beside it stays read-only.
    clickCell(g, 2, "TEXTO");
    // The button sits at the right end of the cell. The click goes 4 pixels inside that edge, and
    // the later double click 4 pixels inside the left one, where the text is.
    const QRect cell = g.view()->visualRect(m->index(2, g.columnIndex("BOTON")));
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(cell.right() - 4, cell.center().y()));
    QApplication::processEvents();
    EXPECT_EQ(f.buttonRows, QList<int>({2}));
    // The column is not editable although it stands over a text field in an editable grid. TEXTO
    // itself stays open to editing through its own column.
    EXPECT_FALSE(g.canEdit(2, "BOTON"));
    doubleClick(g.view()->viewport(), QPoint(cell.left() + 4, cell.center().y()));
    EXPECT_EQ(openEditor(g), nullptr);
}

// Walks the cursor with Tab, then adds and deletes rows from the keyboard. The row count is
// carried from one part to the next: 3 to start with, 2 after the delete, 4 at the end.
TEST(DataGridNavigation, TabInsertDeleteAndAppend)
{
    MemDataset rows;
    for (const char *name : {"A", "B", "C", "D"})
        rows.addField(name, FieldType::String, 10);
    ASSERT_TRUE(rows.open());
    for (int i = 0; i < 3; ++i) {
        rows.append();
        rows.field("A").setValue(QStringLiteral("a%1").arg(i));
        rows.post();
    }
    rows.first();
    DataGrid g;
    g.addBand({"Fija", "Fija", true, true, {}});
    g.addBand({"Resto", "Resto", true, false, {}});
    g.addColumn({.field = "A", .caption = "A", .band = "Fija"});
    g.addColumn({.field = "B", .caption = "B", .band = "Resto"});
    g.addColumn({.field = "C", .caption = "C", .band = "Resto", .focusable = false});
    g.addColumn({.field = "D", .caption = "D", .band = "Resto"});
    // On the second row the cursor does not stop on B.
    g.cellAccess = [](int row, const GridColumn &c) {
        // The columns were added without a name, so this comparison depends on a column taking its
        // field as its name.
        return row == 1 && c.name == "B" ? DataGrid::CellAccess::NoFocus : DataGrid::CellAccess::Edit;
    };
    g.setDataset(&rows);
    g.setEditable(true);
    showGrid(g);

    g.focusColumn("A");
    auto *editor = openEditor<QLineEdit>(g);
    ASSERT_NE(editor, nullptr);
    struct Step
    {
        Qt::Key key;
        int row;
        const char *column;
    };
    // C is never a stop, as it is not focusable. Tab on D in row 0 goes on to A in row 1, then
    // passes over B to D because of the rule above, then to row 2. Backtab goes the same way back,
    // so from A in row 2 it lands on D in row 1.
    const Step steps[] = {
        {Qt::Key_Tab, 0, "B"}, {Qt::Key_Tab, 0, "D"},     {Qt::Key_Tab, 1, "A"},     {Qt::Key_Tab, 1, "D"},
        {Qt::Key_Tab, 2, "A"}, {Qt::Key_Backtab, 1, "D"}, {Qt::Key_Backtab, 1, "A"}, {Qt::Key_Backtab, 0, "D"},
    };
    for (const Step &s : steps) {
        // Keys go where a user's would: to the open editor, or to the view of the focused column
        // when none is open. This has to be worked out again at each step, since the editor
        // changes with the cell.
        QWidget *target = openEditor(g) ? openEditor(g) : static_cast<QWidget *>(viewOf(g, g.focusedColumn()));
        QTest::keyClick(target, s.key);
        QApplication::processEvents();
        EXPECT_EQ(g.focusedRow(), s.row) << s.column;
        EXPECT_EQ(g.focusedColumn(), s.column);
        // The dataset's cursor must follow each change of row, including the ones made backwards.
        EXPECT_EQ(rows.recNo(), s.row + 1);
    }
    // Tab leaves the fixed band for the scrolling one, and the editor with it.
    g.focusColumn("A");
    QTest::keyClick(openEditor(g), Qt::Key_Tab);
    EXPECT_EQ(g.focusedColumn(), "B");
    // The focus may rest on the scrolling view or on an editor inside it, but it must not stay
    // behind in the fixed one.
    EXPECT_TRUE(g.view()->hasFocus() || (openEditor(g) && g.view()->isAncestorOf(openEditor(g))));
    g.post();

    // Insert and Delete: ignored, then inserting at the cursor and deleting after asking.
    int reachedWindow = 0;
    // Watches the grid widget itself. A key press that the inner view leaves unhandled travels up
    // to its parent, so a count above zero means that the key got past the view. Returning false
    // lets each event continue as usual.
    struct Catcher : QObject
    {
        int *count;
        explicit Catcher(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent *>(e)->key();
                *count += key == Qt::Key_Insert || key == Qt::Key_Delete;
            }
            return false;
        }
    } catcher(&reachedWindow);
    g.installEventFilter(&catcher);
    g.setInsertDeleteKeysIgnored(true);
    g.setAllowInsert(true);
    QTest::keyClick(g.view(), Qt::Key_Insert);
    QTest::keyClick(g.view(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(g.rowCount(), 3);
    // Ignored here means swallowed: the keys neither act on the rows nor go on to the window,
    // where a shortcut might have picked them up.
    EXPECT_EQ(reachedWindow, 0);
    g.setInsertDeleteKeysIgnored(false);
    clickCell(g, 1, "D");
    // The new row takes the place of the current one and pushes it down, so the cursor stays at
    // row 1. Escape drops the new row, and a1 is back where it was.
    QTest::keyClick(g.view(), Qt::Key_Insert);
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(rows.state(), Dataset::State::Insert);
    EXPECT_EQ(g.focusedRow(), 1);
    QTest::keyClick(g.view(), Qt::Key_Escape);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.displayText(1, "A"), QStringLiteral("a1"));

    g.setAllowDelete(true);
    {
        test::DialogScript script;
        // The answer is prepared before the key is sent, since the question comes up while the key
        // press is still being handled. The text makes sure that it is the question about
        // deleting.
        script.answerMessage(Answer::No, QStringLiteral("eliminar"));
        QTest::keyClick(g.view(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(g.rowCount(), 3);
        script.answerMessage(Answer::Yes, QStringLiteral("eliminar"));
        QTest::keyClick(g.view(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(g.rowCount(), 2);
        // Only a1 is gone: the rows are now a0 and a2, which makes row 1 the last one for the
        // steps below.
        EXPECT_EQ(g.displayText(1, "A"), QStringLiteral("a2"));
    }

    // Down past the last row appends one; once, while it is left untouched.
    g.setAllowAppend(true);
    clickCell(g, 1, "D");
    QTest::keyClick(g.view(), Qt::Key_Down);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.focusedRow(), 2);
    // The appended row has had nothing typed into it, so moving down again must not pile up empty
    // rows.
    QTest::keyClick(g.view(), Qt::Key_Down);
    EXPECT_EQ(g.rowCount(), 3);
    typeInto(g, 2, "D", QStringLiteral("nueva"));
    // With text in it, the same key posts the row and appends another, which takes the count from
    // 3 to 4.
    QTest::keyClick(g.view(), Qt::Key_Down);
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.displayText(2, "D"), QStringLiteral("nueva"));
}

// In cell selection the highlight belongs to the view's selection model and the focused cell to
// the grid. Moves made by code have to keep the two together.
TEST(DataGridNavigation, TheHighlightedCellIsTheOneTheCodeMovesTheCursorTo)
{
    MemDataset rows;
    for (const char *name : {"A", "B", "C"})
        rows.addField(name, FieldType::String, 10);
    ASSERT_TRUE(rows.open());
    for (int i = 0; i < 2; ++i) {
        rows.append();
        rows.post();
    }
    rows.first();
    DataGrid g;
    for (const char *name : {"A", "B", "C"})
        g.addColumn({.field = name, .caption = name});
    g.setDataset(&rows);
    g.setEditable(true);
    g.setSelection(DataGrid::Selection::Cell);
    showGrid(g);

    // Two moves are needed: the first puts a highlight on A, and only after the second could it be
    // left behind next to the one on C.
    g.focusColumn("A");
    g.focusColumn("C");
    auto *vista = g.findChild<QTableView *>();
    ASSERT_NE(vista, nullptr);
    const QModelIndexList marcadas = vista->selectionModel()->selectedIndexes();
    ASSERT_EQ(marcadas.size(), 1) << "one cell highlighted, not the one left";
    EXPECT_EQ(marcadas.first().column(), 2);
    EXPECT_EQ(g.focusedColumn(), QStringLiteral("C"));
}

// Expands rows by clicking the box in the row header. One function decides which rows have a box
// and another may still refuse when it is clicked; after that come where the detail is placed,
// when it closes, and the tabs for two levels.
TEST(DataGridDetail, RowsExpandOnlyWhereTheWindowLetsThem)
{
    MemDataset master, detail;
    master.addField("ID", FieldType::Integer);
    master.addField("TIPO", FieldType::Integer);
    master.addField("NOMBRE", FieldType::String, 20);
    detail.addField("IDPADRE", FieldType::Integer);
    detail.addField("TEXTO", FieldType::String, 20);
    ASSERT_TRUE(master.open());
    ASSERT_TRUE(detail.open());
    // Rows 1 and 2 are the ones that may expand. Rows 0 and 3 may not.
    const int tipos[] = {10, 35, 35, 10};
    for (int i = 0; i < 4; ++i) {
        master.append();
        master.field("ID").setValue(i + 1);
        master.field("TIPO").setValue(tipos[i]);
        master.field("NOMBRE").setValue(QStringLiteral("Fila %1").arg(i + 1));
        master.post();
        // Each master row gets as many detail lines as its number: 1, 2, 3 and 4. Expanding grid
        // row 1, whose ID is 2, must therefore show exactly two.
        for (int k = 0; k < i + 1; ++k) {
            detail.append();
            detail.field("IDPADRE").setValue(i + 1);
            detail.field("TEXTO").setValue(QStringLiteral("Detalle %1.%2").arg(i + 1).arg(k + 1));
            detail.post();
        }
    }
    // From here on the detail follows the master's cursor and offers only the lines whose IDPADRE
    // equals the current ID.
    detail.setMaster(&master, "ID", "IDPADRE");
    master.first();

    DataGrid g;
    g.addColumn({.field = "ID", .caption = "Id"});
    g.addColumn({.field = "NOMBRE", .caption = "Nombre", .width = 200});
    g.setDataset(&master);
    DataGrid *d = g.addDetailLevel(QStringLiteral("Medición descompuesta"));
    d->addColumn({.field = "TEXTO", .caption = "Texto", .width = 200});
    d->setDataset(&detail);
    g.canExpandRow = [&g](int row) { return g.value(row, "TIPO").toInt() == 35; };
    QList<int> asked;
    // Called before a row opens; returning false keeps it closed. Recording the rows shows whether
    // the grid asked at all, which it must not do for a row without a button.
    g.beforeExpand = [&asked](int row) {
        asked.append(row);
        return row != 2; // that one the window shows its own way
    };
    QSignalSpy expanded(&g, &DataGrid::rowExpanded);
    showGrid(g, QSize(500, 400));

    auto *header = g.view()->verticalHeader();
    // Clicks near the right end of the row header, where the box is. The height of row 0 is used
    // for every row because an expanded row is taller, and its middle would fall below the box.
    auto clickBox = [&](int row) {
        const int y = header->sectionViewportPosition(row) + g.view()->rowHeight(0) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(header->width() - 6, y));
    };
    clickBox(0); // no button there
    EXPECT_EQ(g.expandedRow(), -1);
    EXPECT_TRUE(asked.isEmpty());
    clickBox(2);
    // Row 2 has a button and was asked about, but the answer was no, so -1 still stands for no row
    // expanded.
    EXPECT_EQ(asked, QList<int>({2}));
    EXPECT_EQ(g.expandedRow(), -1);

    clickBox(1);
    ASSERT_EQ(g.expandedRow(), 1);
    ASSERT_EQ(expanded.size(), 1);
    // Expanding also makes the row current. The detail depends on it, as it shows the lines of the
    // master's current record.
    EXPECT_EQ(master.recNo(), 2);
    auto *box = g.findChild<QWidget *>("gridDetail");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->rowCount(), 2);
    EXPECT_EQ(d->displayText(1, "TEXTO"), QStringLiteral("Detalle 2.2"));
    // Under its row, above the next one.
    EXPECT_GE(box->y(), g.view()->rowViewportPosition(1) + g.view()->rowHeight(0) - 2);
    // The expanded row is made taller to hold the box, so the next row starts below it instead of
    // being covered.
    EXPECT_LE(box->geometry().bottom(), g.view()->rowViewportPosition(2));

    // Another row: the detail closes.
    clickCell(g, 3, "NOMBRE");
    EXPECT_EQ(g.expandedRow(), -1);
    EXPECT_FALSE(box->isVisible());
    // Closing must give back the extra height, which leaves row 1 as tall as a row that was never
    // opened.
    EXPECT_EQ(g.view()->rowHeight(1), g.view()->rowHeight(0));

    // Two levels show as tabs at the top.
    DataGrid *second = g.addDetailLevel(QStringLiteral("Historial"));
    auto *tabs = g.findChild<QTabWidget *>("gridDetailTabs");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Medición descompuesta"));
    EXPECT_EQ(tabs->widget(1), second);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::North);
    // Code can expand a row as well, and gets true when it opens. The same two functions are
    // consulted, and both allow row 1.
    EXPECT_TRUE(g.expandRow(1));
    EXPECT_TRUE(tabs->isVisible());
}

// With no detail level the box only reports: beforeExpand is called with the row already current,
// and nothing opens in the grid whatever it returns. The box appears only where canExpandRow
// allows it and there is a beforeExpand to call.
TEST(DataGridDetail, WithoutDetailLevelsTheButtonsClickGoesToTheWindow)
{
    MemDataset m;
    m.addField("TIPO", FieldType::Integer);
    m.addField("CODIGO", FieldType::String, 20);
    ASSERT_TRUE(m.open());
    const int tipos[] = {10, 35, 0, 35, 40};
    for (int i = 0; i < 5; ++i) {
        m.append();
        m.field("TIPO").setValue(tipos[i]);
        m.field("CODIGO").setValue(QStringLiteral("L%1").arg(i));
        m.post();
    }
    m.first();
    DataGrid g;
    g.addColumn({.field = "CODIGO", .caption = "Código", .width = 200});
    g.setDataset(&m);
    g.canExpandRow = [&g](int row) { return g.value(row, "TIPO").toInt() == 35; };
    // Nothing to expand and no one to tell: no buttons.
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(g.hasExpandButton(r)) << r;

    QList<int> asked;
    g.beforeExpand = [&](int row) {
        asked.append(row);
        EXPECT_EQ(g.focusedRow(), row) << "the row is current when the window is told";
        return true; // even so, nothing opens in place
    };
    QSignalSpy expanded(&g, &DataGrid::rowExpanded);
    showGrid(g, QSize(500, 300));
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(g.hasExpandButton(r), tipos[r] == 35) << r;
    // Row 5 is one past the last. It has no button, and asking about it does no harm.
    EXPECT_FALSE(g.hasExpandButton(5));

    auto *header = g.view()->verticalHeader();
    const auto boxAt = [&](int row) {
        return QPoint(header->width() - 6, header->sectionViewportPosition(row) + g.view()->rowHeight(0) / 2);
    };
    // The button is drawn on the rows that have one only (row 0, focused, has its mark).
    const QImage shot = header->viewport()->grab().toImage();
    // Cuts out the 9 by 9 pixels centred on the point that the clicks use, so the same place is
    // compared in each row. Rows 1 and 3 have a button, rows 2 and 4 have none, and row 0 is left
    // out.
    const auto box = [&](int row) { return shot.copy(QRect(boxAt(row) - QPoint(4, 4), QSize(9, 9))); };
    EXPECT_NE(box(1), box(2));
    EXPECT_EQ(box(1), box(3));
    EXPECT_EQ(box(2), box(4));

    // Kept to show afterwards that the click made no room for a detail under the row.
    const int height = g.view()->rowHeight(3);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, boxAt(3));
    EXPECT_EQ(asked, QList<int>({3}));
    EXPECT_EQ(g.focusedRow(), 3);
    EXPECT_EQ(m.recNo(), 4);
    EXPECT_EQ(g.expandedRow(), -1);
    EXPECT_EQ(g.view()->rowHeight(3), height);
    // Clicked again, it is told again: each click goes down one more level in the window.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, boxAt(3));
    EXPECT_EQ(asked, QList<int>({3, 3}));

    // False because nothing opened in place, yet the call was reported and the cursor moved to row
    // 1. On row 2, which has no button, the same call does not even ask, so the list stays at
    // three.
    EXPECT_FALSE(g.expandRow(1));
    EXPECT_EQ(asked, QList<int>({3, 3, 1}));
    EXPECT_EQ(g.focusedRow(), 1);
    EXPECT_FALSE(g.expandRow(2)) << "no button there";
    EXPECT_EQ(asked.size(), 3);
    EXPECT_TRUE(expanded.isEmpty());
}

// Numbers and dates must look the same on any machine, so the test sets a default locale whose
// separators are the opposite of the expected ones.
TEST(DataGridDisplay, NumbersAndDatesWhateverTheLocale)
{
    // A QLocale built without arguments copies the current default, which is put back at the end
    // so that other tests do not run under this one.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MemDataset m;
    const std::pair<const char *, FieldType> fields[] = {
        {"F", FieldType::Float}, {"M", FieldType::Money},    {"I", FieldType::Integer},
        {"D", FieldType::Date},  {"T", FieldType::DateTime}, {"S", FieldType::String},
    };
    for (const auto &[name, type] : fields)
        m.addField(name, type, 20);
    ASSERT_TRUE(m.open());
    m.append();
    m.field("F").setValue(1234.5);
    m.field("M").setValue(Money::fromUnits(-12345678));
    m.field("I").setValue(1234567);
    m.field("D").setValue(QDate(2024, 3, 5));
    m.field("T").setValue(QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15)));
    m.field("S").setValue(QStringLiteral("1.5"));
    m.post();
    DataGrid g;
    for (const auto &[name, type] : fields)
        g.addColumn({.field = name, .caption = name});
    // The same field again with a currency format. It needs its own name, since F is already taken
    // by the plain column.
    g.addColumn({.name = "FM", .field = "F", .editor = std::make_shared<CurrencyEditor>(QStringLiteral("#,##0.00"))});
    g.setDataset(&m);
    // Without a currency editor numbers are not grouped, and they show only the decimals they
    // have. Times are shown without seconds. The string 1.5 keeps its dot, because only values of
    // a number type are formatted.
    const std::pair<const char *, const char *> shown[] = {
        {"F", "1234,5"},      {"M", "-1234,5678"},       {"I", "1234567"}, {"D", "05/03/2024"},
        {"T", "05/03/2024 08:30"}, {"S", "1.5"},         {"FM", "1.234,50"},
    };
    for (const auto &[column, text] : shown)
        EXPECT_EQ(g.displayText(0, column), QString::fromUtf8(text)) << column;

    // Typed the program's way into a plain editor of a number.
    g.setEditable(true);
    showGrid(g);
    // The dot is read as a thousands separator and the comma as the decimal one, giving 1234.75,
    // even though the default locale would read them the other way round.
    typeInto(g, 0, "F", QStringLiteral("1.234,75"));
    EXPECT_TRUE(g.post());
    EXPECT_DOUBLE_EQ(m.field("F").asDouble(), 1234.75);
    QLocale::setDefault(saved);
}

// Row heights follow the wrapped text of a narrow column. They must be right when the grid is
// first shown, after one row is posted again and after the column changes width.
TEST(DataGridLayout, RowsAsTallAsTheirWrappedText)
{
    MemDataset m;
    m.addField("CODIGO", FieldType::String, 10);
    m.addField("TEXTO", FieldType::Memo);
    ASSERT_TRUE(m.open());
    for (const char *text : {"Excavación en zanja en terreno compacto con medios mecánicos, incluso carga y "
                             "transporte de las tierras a vertedero autorizado",
                             "Corto"}) {
        m.append();
        m.field("CODIGO").setValue(QStringLiteral("01"));
        m.field("TEXTO").setValue(QString::fromUtf8(text));
        m.post();
    }
    DataGrid g;
    g.addBand({"Fija", "Fija", true, true, {}});
    g.addBand({"Texto", "Texto", true, false, {}});
    g.addColumn({.field = "CODIGO", .caption = "Código", .band = "Fija"});
    g.addColumn({.field = "TEXTO", .caption = "Texto", .band = "Texto", .width = 140, .wordWrap = true});
    g.setDataset(&m);
    g.setAutoRowHeight(true);
    showGrid(g, QSize(400, 300));
    QApplication::processEvents();
    EXPECT_GT(g.view()->rowHeight(0), 2 * g.view()->rowHeight(1));
    // The fixed band's rows keep in line with the others.
    EXPECT_EQ(g.fixedView()->rowHeight(0), g.view()->rowHeight(0));
    EXPECT_EQ(g.fixedView()->rowViewportPosition(1), g.view()->rowViewportPosition(1));

    // A row posted again is measured again, and only that one.
    const int alta = g.view()->rowHeight(0), baja = g.view()->rowHeight(1);
    // The change is made in the dataset, not through the grid, on the short second row. The grid
    // has to notice the post by itself.
    m.last();
    m.edit();
    m.field("TEXTO").setValue(m.field("TEXTO").asString() + QStringLiteral(" con un texto que ahora ocupa varias líneas"));
    m.post();
    EXPECT_GT(g.view()->rowHeight(1), baja);
    EXPECT_EQ(g.fixedView()->rowHeight(1), g.view()->rowHeight(1));
    // Row 0 was not posted, so its height must be exactly what it was.
    EXPECT_EQ(g.view()->rowHeight(0), alta);
    m.edit();
    m.field("TEXTO").setValue(QStringLiteral("Corto"));
    m.post();
    // The height also shrinks again: with the short text back, the row returns to its first height
    // and does not keep the tallest one.
    EXPECT_EQ(g.view()->rowHeight(1), baja);

    // A wider column wraps into fewer lines.
    g.setColumnWidth(QStringLiteral("TEXTO"), 1200);
    QApplication::processEvents();
    // At 1200 wide the long text needs fewer lines than at 140, so the same row gets lower with no
    // change in the data.
    EXPECT_LT(g.view()->rowHeight(0), alta);
}

TEST(DataGridPainting, CustomDrawPaintsTheWholeCell)
{
    MemDataset m;
    m.addField("ESTADO", FieldType::Integer);
    ASSERT_TRUE(m.open());
    for (int i = 0; i < 3; ++i) {
        m.append();
        m.field("ESTADO").setValue(i);
        m.post();
    }
    m.first();
    DataGrid g;
    g.addColumn({.field = "ESTADO", .caption = "Estado", .width = 120});
    g.setDataset(&m);
    int drawn = 0;
    // Returning true tells the grid that the cell is finished and nothing more is to be drawn over
    // it; false leaves the cell to the normal painting. Here only row 2 is taken over.
    g.customDrawCell = [&](QPainter &p, CellDraw &cell) {
        ++drawn;
        if (cell.row != 2)
            return false;
        p.fillRect(cell.rect, QColor(0x12, 0x34, 0x56));
        return true;
    };
    showGrid(g, QSize(300, 200));
    // A point 2 pixels from the corner is tested because a fill that left a margin, or a
    // background painted afterwards, would show there first.
    EXPECT_EQ(pixelAt(g, 2, "ESTADO", QPoint(2, 2)), QColor(0x12, 0x34, 0x56));
    EXPECT_GT(drawn, 0);
}

// Replacing a column's editor changes how the cell is shown and whether it can be edited, both at
// once and without reopening the dataset.
TEST(DataGridEditing, AColumnTakesAnotherEditorAndItsRules)
{
    MemDataset rows;
    rows.addField("PRECIO", FieldType::Float);
    ASSERT_TRUE(rows.open());
    rows.append();
    rows.field("PRECIO").setValue(1234.5);
    rows.post();
    DataGrid g;
    g.addColumn({.field = "PRECIO", .caption = "Precio",
                 .editor = std::make_shared<CurrencyEditor>(QStringLiteral(",0.00;-,0.00"), 2, true)});
    g.setDataset(&rows);
    g.setEditable(true);
    // The last argument of this first editor makes it read-only, which closes the cell although
    // the grid itself is editable.
    EXPECT_FALSE(g.canEdit(0, "PRECIO"));
    EXPECT_EQ(g.displayText(0, "PRECIO"), QStringLiteral("1.234,50"));
    const auto editable = std::make_shared<CurrencyEditor>(QStringLiteral("0.000"), 3);
    g.setColumnEditor("PRECIO", editable);
    EXPECT_TRUE(g.canEdit(0, "PRECIO"));
    // The new format has three fixed decimals and no grouping, so the same 1234.5 goes from
    // 1.234,50 to 1234,500.
    EXPECT_EQ(g.displayText(0, "PRECIO"), QStringLiteral("1234,500"));
    // The column holds the very editor it was given, not a copy, so the caller can go on adjusting
    // it.
    EXPECT_EQ(g.column("PRECIO").editor, editable);
    // An unknown column changes nothing.
    EXPECT_NO_THROW(g.setColumnEditor("NINGUNA", nullptr));
}

// Runs the same keys against a memo that allows line breaks and one that does not. Only
// Shift+Return differs: it adds a line in the first and ends the edit in the second.
TEST(DataGridEditors, ReturnEndsAMemoEditAndShiftReturnBreaksOnlyALongText)
{
    struct Caso
    {
        const char *nombre;
        bool variasLineas;
        const char *esperado;
    };
    const Caso casos[] = {
        {"texto largo", true, "Demoliciones\nde tabiques"},
        // A one-line text: Shift+Return ends the edit as Return does.
        {"una línea", false, "Demolicionesde tabiques"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        MemDataset m;
        m.addField("TEXTO", FieldType::Memo);
        ASSERT_TRUE(m.open());
        m.append();
        // Stored before with a line break at its end: shown and edited without it.
        m.field("TEXTO").setValue(QStringLiteral("Viejo\n"));
        m.post();
        auto memo = std::make_shared<MemoEditor>();
        // Holds a reference to the current case. That is enough because the editor and the grid
        // are both gone before the loop moves on.
        memo->allowsLineBreaks = [&c] { return c.variasLineas; };
        DataGrid g;
        g.addColumn({.field = "TEXTO", .caption = "Texto", .width = 200, .editor = memo});
        g.setDataset(&m);
        g.setEditable(true);
        showGrid(g, QSize(400, 200));
        EXPECT_EQ(g.displayText(0, "TEXTO"), QStringLiteral("Viejo"));
        auto *e = editorFor<QPlainTextEdit>(g, "TEXTO");
        // When focusing the column opened no editor, a click followed by F2 opens it as a user
        // would.
        if (!e) {
            clickCell(g, 0, "TEXTO");
            QTest::keyClick(viewOf(g, "TEXTO"), Qt::Key_F2);
            e = openEditor<QPlainTextEdit>(g);
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->toPlainText(), QStringLiteral("Viejo"));
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("Demoliciones"));
        QTest::keyClick(e, Qt::Key_Return, Qt::ShiftModifier);
        if (c.variasLineas) {
            // The same editor must still be open after Shift+Return, or the second half of the
            // text would be typed into nothing.
            ASSERT_EQ(openEditor<QPlainTextEdit>(g), e);
            QTest::keyClicks(e, QStringLiteral("de tabiques"));
            QTest::keyClick(e, Qt::Key_Return);
        }
        // The editor closes only once pending events have run, so this must come before checking
        // that it is gone.
        QApplication::processEvents();
        EXPECT_EQ(openEditor<QPlainTextEdit>(g), nullptr);
        if (!c.variasLineas) {
            // What was typed after the edit ended goes nowhere near the text.
            EXPECT_EQ(m.field("TEXTO").asString(), QStringLiteral("Demoliciones"));
            continue;
        }
        EXPECT_TRUE(g.post());
        EXPECT_EQ(m.field("TEXTO").asString(), QString::fromUtf8(c.esperado));
    }
}

TEST(DataGridEditors, TrailingLineBreaksAreNotShown)
{
    // What is cut is the last run of line breaks and blanks, and only if it contains a break:
    // \"\\r\\n  \" goes as a whole, while the two blanks after \"Con blancos\" stay. Breaks
    // between lines are kept, and an empty text stays empty.
    const std::pair<const char *, const char *> casos[] = {
        {"Demoliciones\n", "Demoliciones"},     {"Demoliciones\r\n  ", "Demoliciones"},
        {"Dos\nlíneas\n\n", "Dos\nlíneas"},     {"Con blancos  ", "Con blancos  "},
        {"", ""},
    };
    for (const auto &[texto, visto] : casos)
        EXPECT_EQ(withoutTrailingLineBreaks(QString::fromUtf8(texto)), QString::fromUtf8(visto)) << texto;
}

// Press and release on the cell, both to the grid, as the window system gives a click that the
// grid took (the editor the press opened under the pointer gets neither).
void clickGrabbed(DataGrid &g, int row, const QString &column)
{
    QWidget *viewport = viewOf(g, column)->viewport();
    const QPointF at = cellCenter(g, row, column);
    const QPointF global = viewport->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    // On a release the button is still named as the cause but is no longer among those held down,
    // hence NoButton in the second place.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

TEST(DataGridEditors, AClickOnAListCellOfAGridThatAlwaysShowsItsEditorOpensTheList)
{
    EditorFixture f;
    DataGrid &g = f.grid;
    g.setAlwaysShowEditor(true);
    for (const char *columna : {"FAMILIA", "UNIDAD"}) {
        // The cursor starts on row 0, so the first click has to move it, open the editor and drop
        // the list, all in one go. The next click does the same from another row.
        for (int fila : {1, 2}) {
            SCOPED_TRACE(std::string(columna) + " " + std::to_string(fila));
            clickGrabbed(g, fila, QLatin1String(columna));
            QApplication::processEvents();
            auto *lista = openEditor<QComboBox>(g);
            ASSERT_NE(lista, nullptr);
            EXPECT_TRUE(lista->view()->isVisible()) << "the list opens";
            // The open list would take the next mouse events for itself, so it is closed before
            // another cell is clicked.
            lista->hidePopup();
        }
    }
    // A grid that opens its editors on a double click keeps a click for moving.
    g.setAlwaysShowEditor(false);
    clickGrabbed(g, 0, QStringLiteral("FAMILIA"));
    QApplication::processEvents();
    EXPECT_EQ(openEditor<QComboBox>(g), nullptr);
}

// Creates the editor widget directly, with no grid, and looks at the completer of its line edit:
// one with the given items when there is a list, none at all when there is not.
TEST(DataGridEditors, AButtonCellCompletesTheTypedTextFromItsItems)
{
    QWidget parent;
    int preguntas = 0;
    ButtonEditor conLista(QStringLiteral("..."), nullptr, true);
    // The items come from a function and not from a fixed list, so they can change between edits.
    // The counter shows when it is called.
    conLista.setCompletion([&preguntas] {
        ++preguntas;
        return QStringList{QStringLiteral("Áridos"), QStringLiteral("Cementos")};
    });
    struct Case
    {
        const ButtonEditor *editor;
        QStringList items;
    };
    const ButtonEditor sinLista(QStringLiteral("..."), nullptr, true);
    for (const Case &c : {Case{&conLista, {QStringLiteral("Áridos"), QStringLiteral("Cementos")}}, Case{&sinLista, {}}}) {
        // The widget has a parent but is deleted here first. Deleting a child takes it off its
        // parent's list, so it is not deleted twice.
        std::unique_ptr<QWidget> w(c.editor->createEditor(&parent));
        ASSERT_TRUE(w);
        auto *edit = w->findChild<QLineEdit *>();
        ASSERT_TRUE(edit);
        if (c.items.isEmpty()) {
            EXPECT_EQ(edit->completer(), nullptr);
            continue;
        }
        ASSERT_NE(edit->completer(), nullptr);
        QStringList shown;
        for (int i = 0; i < edit->completer()->model()->rowCount(); ++i)
            shown << edit->completer()->model()->index(i, 0).data().toString();
        EXPECT_EQ(shown, c.items);
        EXPECT_EQ(edit->completer()->caseSensitivity(), Qt::CaseInsensitive);
        // Matching anywhere in the text and without regard to case means that typing \"MENT\"
        // would offer Cementos.
        EXPECT_EQ(edit->completer()->filterMode(), Qt::MatchContains);
    }
    // Asked again each time the editor opens.
    std::unique_ptr<QWidget> otra(conLista.createEditor(&parent));
    // Once for the editor made in the loop and once for this one. Setting the completion does not
    // call the function by itself.
    EXPECT_EQ(preguntas, 2);
}
