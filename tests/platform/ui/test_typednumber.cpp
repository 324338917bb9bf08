// Typed numbers: one reading for every number editor, in every interface language; a '.' is
// never dropped, and a text that is not one number is refused with a word and kept.
#include "gridtestsupport.h"

#include "dialogscript.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/ui/numberspinbox.h"
#include "platform/ui/typednumber.h"

#include <QDoubleSpinBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::db;
using namespace kuvo::ui;
using namespace kuvo::gridtest;

namespace {

struct Case {
    const char *typed;
    std::optional<double> value; // nothing: refused; NaN: empty
};

const double kEmpty = std::numeric_limits<double>::quiet_NaN();

const Case kCases[] = {
    {"12.5", 12.5},   {"12,5", 12.5}, {"1.234,5", 1234.5}, {"1.234", 1234.0}, {"0.5", 0.5},
    {".5", 0.5},      {"12.", 12.0},  {"1.2.3", {}},       {"abc", {}},       {"", kEmpty},
    {"-0,25", -0.25}, {",5", 0.5},    {"1.234.567", 1234567.0}, {"1234.567", 1234.567}, {"0.500", 0.5},
    {"1,2,3", {}},    {"12.34,5", {}}, {"-", {}},          {" 7 ", 7.0},
};

// Every interface language reads the same numbers, and refuses in its own words.
class EachLanguage : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(GetParam())); }
    void TearDown() override { i18n::LanguageManager::instance().setLanguage(i18n::Castellano); }
};

std::string nombre(const ::testing::TestParamInfo<int> &info)
{
    return i18n::languageCode(info.param).toStdString();
}

void expectRead(const Case &k, const TypedNumber &n)
{
    if (!k.value) {
        EXPECT_TRUE(n.isUnreadable());
    } else if (std::isnan(*k.value)) {
        EXPECT_TRUE(n.isEmpty());
    } else {
        ASSERT_TRUE(n.isNumber());
        EXPECT_DOUBLE_EQ(*n.toDouble(), *k.value);
        EXPECT_EQ(n.toMoney(), Money::fromDouble(*k.value));
    }
}

} // namespace

TEST_P(EachLanguage, TheReadingOfTypedNumbers)
{
    EXPECT_EQ(decimalSeparator(), QChar(u','));
    for (const Case &k : kCases) {
        SCOPED_TRACE(k.typed);
        expectRead(k, readTypedNumber(QString::fromUtf8(k.typed)));
    }
    const QString refused = refusedNumberMessage(QStringLiteral("1.2.3"));
    EXPECT_TRUE(refused.contains(QStringLiteral("1.2.3")));
    if (GetParam() != i18n::Castellano && GetParam() != i18n::Euskera) {
        EXPECT_NE(refused, QStringLiteral("«1.2.3» no se puede leer como un número. Escríbalo, por ejemplo, "
                                          "como 1234,5 o 1.234,5."));
    }
}

// The grid's number editors (a plain box over a float, the currency editor over money and the
// spin box), typed into as a user does: each case is stored, or refused with the text kept.
TEST_P(EachLanguage, TheGridsNumberEditorsReadTheCases)
{
    MemDataset rows;
    rows.addField("CANTIDAD", FieldType::Float);
    rows.addField("PRECIO", FieldType::Money);
    rows.addField("PORC", FieldType::Float);
    rows.open();
    rows.append();
    rows.field("CANTIDAD").setValue(3.0);
    rows.field("PRECIO").setValue(QVariant::fromValue(Money::fromInt(3)));
    rows.field("PORC").setValue(3.0);
    rows.post();
    DataGrid g;
    g.addColumn({.field = "CANTIDAD", .caption = "Cantidad"});
    g.addColumn({.field = "PRECIO", .caption = "Precio",
                 .editor = std::make_shared<CurrencyEditor>(QStringLiteral("#,##0.00##"), 4)});
    g.addColumn({.field = "PORC", .caption = "Porc.", .editor = std::make_shared<SpinEditor>(-1e9, 1e9, 4, 1)});
    g.setDataset(&rows);
    g.setEditable(true);
    showGrid(g);

    for (const char *column : {"CANTIDAD", "PRECIO", "PORC"}) {
        for (const Case &k : kCases) {
            // A spin box always holds a number.
            if (std::string(column) == "PORC" && k.value && std::isnan(*k.value))
                continue;
            SCOPED_TRACE(std::string(column) + " " + k.typed);
            test::DialogScript dialogs;
            if (!k.value)
                dialogs.answerMessage(Answer::Ok, QString::fromUtf8(k.typed).trimmed());
            const QVariant before = rows.field(column).value();
            clickCell(g, 0, column);
            QTest::keyClick(viewOf(g, column), Qt::Key_F2);
            QWidget *e = openEditor<QWidget>(g);
            ASSERT_NE(e, nullptr);
            QLineEdit *box = qobject_cast<QLineEdit *>(e);
            if (auto *spin = qobject_cast<QAbstractSpinBox *>(e))
                box = spin->findChild<QLineEdit *>();
            ASSERT_NE(box, nullptr);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            typeText(box, QString::fromUtf8(k.typed));
            QTest::keyClick(box, Qt::Key_Return);
            QApplication::processEvents();
            QApplication::processEvents();
            if (!k.value) {
                // Told, and the cell open again with the text for correction.
                ASSERT_EQ(dialogs.shown().size(), 1);
                EXPECT_EQ(dialogs.shown().first().messageKind, MessageKind::Error);
                QWidget *again = openEditor<QWidget>(g);
                ASSERT_NE(again, nullptr);
                QLineEdit *kept = qobject_cast<QLineEdit *>(again);
                if (!kept)
                    kept = again->findChild<QLineEdit *>();
                ASSERT_NE(kept, nullptr);
                EXPECT_EQ(kept->text(), QString::fromUtf8(k.typed));
                dialogs.answerMessage(Answer::Ok);
                EXPECT_FALSE(g.post()) << "a refused text is not posted";
                QApplication::processEvents();
                g.cancelEdit();
                EXPECT_TRUE(db::values::equal(rows.field(column).value(), before));
                continue;
            }
            ASSERT_TRUE(g.post());
            const QVariant now = rows.field(column).value();
            if (std::isnan(*k.value)) {
                EXPECT_TRUE(now.isNull() || db::values::toDouble(now) == 0.0);
            } else {
                EXPECT_DOUBLE_EQ(db::values::toDouble(now), *k.value);
            }
            EXPECT_TRUE(dialogs.shown().isEmpty());
        }
    }
}

// A number box outside the grids: the same reading; a refused text stays, selected, with the
// focus, and the user is told once.
TEST_P(EachLanguage, NumberBoxesReadTheCases)
{
    QWidget w;
    auto *edit = new QLineEdit(&w);
    auto *other = new QLineEdit(&w);
    other->move(0, 40);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const Case &k : kCases) {
        SCOPED_TRACE(k.typed);
        test::DialogScript dialogs;
        if (!k.value)
            dialogs.answerMessage(Answer::Ok, QString::fromUtf8(k.typed).trimmed());
        edit->setText(QString::fromUtf8(k.typed));
        other->setFocus();
        std::optional<Money> value;
        const bool read = readNumberBox(*edit, value);
        QApplication::processEvents();
        EXPECT_EQ(read, k.value.has_value());
        if (!k.value) {
            EXPECT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(edit->text(), QString::fromUtf8(k.typed));
            EXPECT_TRUE(edit->isModified());
        } else if (std::isnan(*k.value)) {
            EXPECT_FALSE(value.has_value());
        } else {
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(*value, Money::fromDouble(*k.value));
        }
    }
}

// The spin boxes outside the grids (regulators, percentages, prices), left by Tab or by Return as
// a user does: each case is taken, or refused once with the text kept in the box, and then refused
// to an action that asks for the value. A cleared box reads 0.
TEST_P(EachLanguage, NumberSpinBoxesReadTheCases)
{
    for (const char *salida : {"Tab", "Return"}) {
        QDialog w;
        auto *box = new NumberSpinBox(&w);
        box->setRange(-1e9, 1e9);
        box->setDecimals(4);
        box->setGroupSeparatorShown(true);
        auto *other = new QLineEdit(&w);
        other->move(0, 40);
        // A default button Return must not press with the value before.
        auto *ok = new QPushButton(QStringLiteral("OK"), &w);
        ok->move(0, 80);
        ok->setDefault(true);
        int pulsado = 0;
        QObject::connect(ok, &QPushButton::clicked, &w, [&pulsado] { ++pulsado; });
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        for (const Case &k : kCases) {
            SCOPED_TRACE(std::string(salida) + " " + k.typed);
            test::DialogScript dialogs;
            if (!k.value)
                dialogs.answerMessage(Answer::Ok, QString::fromUtf8(k.typed).trimmed());
            box->setValue(3);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            typeText(box, QString::fromUtf8(k.typed));
            const int pulsadoAntes = pulsado;
            if (std::string(salida) == "Tab")
                other->setFocus();
            else
                QTest::keyClick(box, Qt::Key_Return);
            QApplication::processEvents();
            QApplication::processEvents();
            if (!k.value) {
                EXPECT_EQ(dialogs.shown().size(), 1);
                EXPECT_EQ(box->text(), QString::fromUtf8(k.typed));
                EXPECT_TRUE(box->hasFocus()) << "back for correction";
                EXPECT_EQ(pulsado, pulsadoAntes) << "Return over a refused text stays in the box";
                EXPECT_FALSE(box->takeTypedValue()) << "an action asking for the value is refused too";
                dialogs.answerMessage(Answer::Ok);
                QApplication::processEvents();
                EXPECT_EQ(dialogs.shown().size(), 2);
            } else {
                EXPECT_TRUE(dialogs.shown().isEmpty());
                EXPECT_DOUBLE_EQ(box->value(), std::isnan(*k.value) ? 0.0 : *k.value);
                EXPECT_TRUE(box->takeTypedValue()) << box->text().toStdString();
            }
        }
    }
}

// A number outside the box's range is refused in the same way, with the range it takes; the box's
// special text stands for its lowest value.
TEST(TypedNumbers, ASpinBoxRefusesANumberOutOfItsRangeAndReadsItsSpecialText)
{
    QWidget w;
    auto *box = new NumberSpinBox(&w);
    box->setRange(-100.01, 10000);
    box->setDecimals(2);
    box->setSpecialValueText(QStringLiteral("n/a"));
    auto *other = new QLineEdit(&w);
    other->move(0, 40);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    {
        test::DialogScript dialogs;
        dialogs.answerMessage(Answer::Ok, QStringLiteral("10.000,5"));
        box->setValue(5);
        box->setFocus();
        box->selectAll();
        typeText(box, QStringLiteral("10.000,5"));
        other->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_TRUE(dialogs.shown().first().text.contains(QStringLiteral("10000,00")));
        EXPECT_EQ(box->text(), QStringLiteral("10.000,5"));
        EXPECT_FALSE(box->takeTypedValue());
        dialogs.answerMessage(Answer::Ok);
        QApplication::processEvents();
    }
    for (const char *typed : {"n/a", ""}) {
        SCOPED_TRACE(typed);
        test::DialogScript dialogs;
        box->setValue(5);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, QString::fromUtf8(typed));
        other->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.shown().isEmpty());
        EXPECT_DOUBLE_EQ(box->value(), -100.01);
        EXPECT_EQ(box->text(), QStringLiteral("n/a"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage,
                         ::testing::Values(i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues,
                                           i18n::Ingles),
                         nombre);

// The keypad's decimal key types the interface's separator in every number editor.
TEST(TypedNumbers, TheKeypadsDecimalKeyTypesTheSeparator)
{
    QLineEdit edit;
    keypadTypesDecimalSeparator(edit);
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("12"));
    QTest::keyClick(&edit, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(&edit, QStringLiteral("5"));
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
    // A '.' typed on the main keys stays.
    QTest::keyClick(&edit, Qt::Key_Period);
    EXPECT_EQ(edit.text(), QStringLiteral("12,5."));

    MemDataset rows;
    rows.addField("CANTIDAD", FieldType::Float);
    rows.addField("TEXTO", FieldType::String, 20);
    rows.open();
    rows.append();
    rows.post();
    DataGrid g;
    g.addColumn({.field = "CANTIDAD", .caption = "Cantidad"});
    g.addColumn({.field = "TEXTO", .caption = "Texto"});
    g.setDataset(&rows);
    g.setEditable(true);
    showGrid(g);
    for (const char *column : {"CANTIDAD", "TEXTO"}) {
        SCOPED_TRACE(column);
        clickCell(g, 0, column);
        QTest::keyClick(viewOf(g, column), Qt::Key_F2);
        auto *e = openEditor<QLineEdit>(g);
        ASSERT_NE(e, nullptr);
        e->clear();
        QTest::keyClick(e, Qt::Key_1);
        QTest::keyClick(e, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(e, Qt::Key_5);
        // A text column keeps the key's own '.'.
        EXPECT_EQ(e->text(), QString::fromLatin1(column) == u"TEXTO" ? QStringLiteral("1.5") : QStringLiteral("1,5"));
        g.cancelEdit();
    }
}
