#include "platform/db/money.h"

#include <gtest/gtest.h>

using kuvo::Money;

TEST(Money, MillionAdditionsOfATenthAreExact)
{
    Money sum;
    const Money tenth = *Money::parse(u"0.1000");
    for (int i = 0; i < 1000000; ++i)
        sum += tenth;
    EXPECT_EQ(sum, Money::fromInt(100000));
    EXPECT_EQ(sum.toString(), QStringLiteral("100000.0000"));
}

TEST(Money, ParseAcceptsOnlyDecimalText)
{
    struct Case { const char16_t *text; std::int64_t units; };
    const Case good[] = {
        {u"0", 0}, {u"12.5", 125000}, {u"-0.0001", -1}, {u"1,25", 12500},
        {u" 3.14159 ", 31416}, {u"0.00005", 0}, {u"0.00015", 2}, {u"1e3", 10000000},
        {u"2.5E-1", 2500}, {u"+7", 70000},
    };
    for (const auto &c : good) {
        auto m = Money::parse(c.text);
        ASSERT_TRUE(m.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(m->units(), c.units) << QString::fromUtf16(c.text).toStdString();
    }
    for (const char16_t *bad : {u"", u"abc", u"1.2.3", u"1e", u"12x", u"--1", u"99999999999999999999"})
        EXPECT_FALSE(Money::parse(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

TEST(Money, RoundingIsHalfToEven)
{
    struct Case { double value; int decimals; const char *expected; };
    const Case cases[] = {
        {1.015, 2, "1.0200"},  {2.675, 2, "2.6800"}, {0.125, 2, "0.1200"}, {-0.125, 2, "-0.1200"},
        {0.135, 2, "0.1400"},  {2.5, 0, "2.0000"},   {3.5, 0, "4.0000"},   {-2.5, 0, "-2.0000"},
        {1.00005, 4, "1.0000"}, {1.00015, 4, "1.0002"},
        {99999999999.995, 2, "100000000000.0000"}, {-12345678901.125, 2, "-12345678901.1200"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Money::fromDouble(c.value).rounded(c.decimals).toString().toStdString(), c.expected)
            << c.value << " @" << c.decimals;
}

TEST(Money, ProductsAndQuotientsRoundAtFourDecimals)
{
    EXPECT_EQ((*Money::parse(u"1.2345") * *Money::parse(u"2.0001")).toString(), QStringLiteral("2.4691"));
    EXPECT_EQ((*Money::parse(u"0.0001") * *Money::parse(u"0.5")).toString(), QStringLiteral("0.0000"));
    EXPECT_EQ((*Money::parse(u"0.0003") * *Money::parse(u"0.5")).toString(), QStringLiteral("0.0002"));
    EXPECT_EQ((Money::fromInt(10) / Money::fromInt(3)).toString(), QStringLiteral("3.3333"));
    EXPECT_EQ((Money::fromInt(-2) / Money::fromInt(3)).toString(), QStringLiteral("-0.6667"));
    EXPECT_EQ((Money::fromUnits(5) / 2).units(), 2);
    EXPECT_THROW(Money::fromInt(1) / Money(), std::domain_error);
}

TEST(Money, StorableLimit)
{
    EXPECT_TRUE(Money::parse(u"99999999999.9999")->isStorable());
    EXPECT_FALSE(Money::parse(u"100000000000")->isStorable());
    EXPECT_FALSE(Money::parse(u"-100000000000")->isStorable());
}

TEST(Money, DoubleRoundingActsOnTheBinaryProduct)
{
    // 1.015 is 1.01499999... in binary and so is its product: it rounds down, unlike Money.
    EXPECT_DOUBLE_EQ(kuvo::roundDoubleHalfEven(1.015, 2), 1.01);
    EXPECT_DOUBLE_EQ(kuvo::roundDoubleHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(kuvo::roundDoubleHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(kuvo::roundDoubleHalfEven(-1.5, 0), -2.0);
}
