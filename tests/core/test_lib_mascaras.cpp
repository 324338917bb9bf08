#include "core/mascaras.h"

#include <gtest/gtest.h>

#include <limits>

using kuvo::core::FormatearConMascara;

namespace {

TEST(LibFormatearConMascara, MasksOfTheGrids)
{
    struct Caso
    {
        double valor;
        const char *mascara;
        const char *texto;
    };
    const Caso casos[] = {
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
    for (const Caso &c : casos)
        EXPECT_EQ(FormatearConMascara(c.valor, QString::fromUtf8(c.mascara)), QString::fromUtf8(c.texto))
            << c.valor << " " << c.mascara;
}

TEST(LibFormatearConMascara, NotANumber)
{
    EXPECT_EQ(FormatearConMascara(std::numeric_limits<double>::quiet_NaN(), u"0.00"), QStringLiteral("NAN"));
    EXPECT_EQ(FormatearConMascara(-std::numeric_limits<double>::infinity(), u"0.00"), QStringLiteral("-INF"));
}

} // namespace
