// Display masks and the plain forms of numbers and dates.
#include "platform/ui/displaymask.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kuvo::ui;

namespace {

TEST(DisplayMask, MasksOfTheGrids)
{
    struct Case
    {
        double value;
        const char *mask;
        const char *text;
    };
    // Masks use a comma for grouping and a point for decimals, while the texts come out the
    // Spanish way round. 2.675 is stored slightly below its written value, so rounding the binary
    // number would give 2,67; reading 15 digits first gives 2,68. The section is chosen after
    // rounding, so -0.001 takes the zero section. An empty negative section falls back to the
    // first with a minus sign. A percent sign is plain text: 0.5 becomes 1%, not 50%.
    const Case cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {1234567.891, "#,##0.0000", "1.234.567,8910"},
        {0, "#,##0.00", "0,00"},
        {0.5, "#,##0.00", "0,50"},
        {-1234.567, "#,##0.00", "-1.234,57"},
        {123, "#,##0.00", "123,00"},
        {1234, ",0.0000", "1.234,0000"},
        {1.5, "#,##0.0#", "1,5"},
        {1.0, "#,##0.0#", "1,0"},
        {1.234, "#,##0.0#", "1,23"},
        {1.239, "#,##0.0#", "1,24"},
        {1.2, "0.0#", "1,2"},
        {7, "0", "7"},
        {7.5, "0", "8"},
        {1234567, "0", "1234567"},
        {0.5, "#.##", ",5"},
        {5, "000", "005"},
        // Rounded as read: from the 15 significant digits, halves away from zero.
        {2.675, "0.00", "2,68"},
        {1.005, "0.00", "1,01"},
        {0.125, "0.00", "0,13"},
        {-0.125, "0.00", "-0,13"},
        {999.995, "#,##0.00", "1.000,00"},
        {99.96, "0.0", "100,0"},
        {1e20, "#,##0", "100.000.000.000.000.000.000"},
        // What rounds to zero carries no sign.
        {-0.001, "0.00", "0,00"},
        // Sections: positive; negative; zero.
        {5, "0.00;(0.00)", "5,00"},
        {-5, "0.00;(0.00)", "(5,00)"},
        {0, "0.00;(0.00);'cero'", "cero"},
        {-0.001, "0.00;(0.00);\"-\"", "-"},
        {-5, "0.00;", "-5,00"},
        // The grids' currency items: zero blank, and two to four decimals.
        {0, "#,##0.00;-#,##0.00;#", ""},
        {-1234.5, "#,##0.00;-#,##0.00;#", "-1.234,50"},
        {0, "#,##0.00;;#", ""},
        {-3, "#,##0.00;;#", "-3,00"},
        {1234.5, ",0.00;-,0.00", "1.234,50"},
        {0, ",0.00;-,0.00", "0,00"},
        {12.34567, ",0.00##;-,0.00##", "12,3457"},
        {12.3, ",0.00##;-,0.00##", "12,30"},
        {-0.125, ",0.00##;-,0.00##", "-0,125"},
        {0.5, "#,##0%", "1%"},
        // Literal text before, after and among the decimals.
        {12, "0.00 €", "12,00 €"},
        {12, "'Total: '#,##0.00", "Total: 12,00"},
        {50, "0.0 '%'", "50,0 %"},
        {12.5, "0.0x0", "12,5x0"},
        {3, "'a;b' 0", "a;b 3"},
        // Without a mask, the plain number.
        {1234.5, "", "1234,5"},
        {1e20, "", "1E20"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatWithMask(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.text))
            << c.value << " " << c.mask;
}

TEST(DisplayMask, NotANumber)
{
    // Neither value has digits to lay out, so the mask is ignored; infinity still keeps its sign.
    EXPECT_EQ(formatWithMask(std::numeric_limits<double>::quiet_NaN(), u"0.00"), QStringLiteral("NAN"));
    EXPECT_EQ(formatWithMask(-std::numeric_limits<double>::infinity(), u"0.00"), QStringLiteral("-INF"));
}

TEST(DisplayMask, PlainNumbersAndDates)
{
    EXPECT_EQ(formatNumber(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(formatNumber(-0.001), QStringLiteral("-0,001"));
    // The sum is really 0.30000000000000004; at 15 significant digits the stray tail disappears.
    EXPECT_EQ(formatNumber(0.1 + 0.2), QStringLiteral("0,3"));
    // The exponent form takes the decimal comma too.
    EXPECT_EQ(formatNumber(1.5e-7), QStringLiteral("1,5E-7"));
    EXPECT_EQ(formatNumber(0), QStringLiteral("0"));
    EXPECT_EQ(formatDate(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    // An invalid date gives an empty text, so a missing date shows as a blank cell.
    EXPECT_EQ(formatDate(QDate()), QString());
    // Seconds are cut off, not rounded: 07:04:59 stays at 07:04.
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 59))), QStringLiteral("05/03/2024 07:04"));
}

} // namespace
