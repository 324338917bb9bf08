/*
 * Checks that a line edit sized for a number of characters really has room for them without much
 * to spare, and that text set by the program is shown from its beginning.
 */
#include "platform/ui/lineedits.h"

#include "widgetchecks.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace kuvo;

TEST(LineEdits, ABoxOfTheWidthForNCharactersShowsThem)
{
    for (const int n : {1, 10, 40, 63}) {
        for (const bool marco : {true, false}) {
            SCOPED_TRACE(n);
            QLineEdit e;
            e.setFrame(marco);
            e.setTextMargins(3, 0, 5, 0);
            e.resize(ui::lineEditWidth(e, n), e.sizeHint().height());
            const int caracter = QFontMetrics(e.font()).averageCharWidth();
            EXPECT_GE(test::lineEditTextWidth(e), n * caracter);
            // For n = 10 the text area must hold at least 10 average characters and less than 12.
            EXPECT_LT(test::lineEditTextWidth(e), (n + 2) * caracter) << "no wider than it needs";
        }
    }
}

TEST(LineEdits, AProgramTextShowsFromItsStart)
{
    QLineEdit e;
    e.resize(60, 24);
    ui::setTextFromStart(e, QString(80, u'W'));
    EXPECT_EQ(e.text(), QString(80, u'W'));
    EXPECT_EQ(e.cursorPosition(), 0);
}
