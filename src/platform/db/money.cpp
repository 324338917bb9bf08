/*
 * Does exact decimal arithmetic on money held as a 64-bit count of ten-thousandths. Text and
 * doubles come in through parse, and results are computed in 128 bits, rounded half to even by
 * divHalfEven and narrowed by checked. Unreadable text yields an empty optional, while arithmetic
 * that leaves the range or divides by zero throws.
 */
#include "platform/db/money.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kuvo {
namespace {

using i128 = __int128;

constexpr std::int64_t pow10i(int n)
{
    std::int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// numerator / denominator rounded half to even; denominator > 0.
i128 divHalfEven(i128 numerator, i128 denominator)
{
    // Division truncates toward zero and the remainder takes the numerator's sign, hence the flip
    // below. For -35 / 10, q is -3 and r is 5: a tie with q odd, so the result is -4, while -25 /
    // 10 stays at -2.
    i128 q = numerator / denominator;
    i128 r = numerator % denominator;
    if (r < 0)
        r = -r;
    const i128 twice = r * 2;
    if (twice > denominator || (twice == denominator && (q % 2 != 0))) {
        // The direction comes from the numerator because q may be 0 and carry no sign: -7 / 10 has
        // to become -1.
        q += (numerator < 0) ? -1 : 1;
    }
    return q;
}

std::int64_t checked(i128 v)
{
    if (v > INT64_MAX || v < INT64_MIN)
        throw std::overflow_error("money value out of range");
    return static_cast<std::int64_t>(v);
}

} // namespace

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 is read as 0.3. Non-finite values and
// those parse refuses, such as 1e20, give a default Money.
Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        return Money();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return parse(QString::fromLatin1(buf)).value_or(Money());
}

// Collects the digits as one integer and counts the decimals in scale. "12.34565" gives 1234565
// with scale 5; dividing by 10 is a tie and the even 123456 wins, so the value is 12.3456.
std::optional<Money> Money::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    i128 digits = 0;
    int scale = 0; // decimals held in digits
    int count = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            // Tested before multiplying, so digits stays far below the 128-bit limit.
            if (digits > (i128(1) << 100))
                return std::nullopt;
            digits = digits * 10 + (c.unicode() - u'0');
            ++count;
            if (point)
                ++scale;
        } else if ((c == u'.' || c == u',') && !point) {
            // Point and comma both mark decimals and only one is accepted: "1,234" is 1.234, and
            // "1,234.50" is refused.
            point = true;
        } else {
            break;
        }
    }
    if (count == 0)
        return std::nullopt;
    int exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNeg = false;
        if (i < n && (text[i] == u'-' || text[i] == u'+')) {
            expNeg = text[i] == u'-';
            ++i;
        }
        int expDigits = 0;
        for (; i < n && text[i].isDigit() && text[i].unicode() < 128; ++i) {
            exponent = exponent * 10 + (text[i].unicode() - u'0');
            if (++expDigits > 3)
                return std::nullopt;
        }
        if (expDigits == 0)
            return std::nullopt;
        if (expNeg)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    // "1,5e2" has scale 1 and exponent 2, giving -1; five multiplications by ten turn 15 into
    // 1500000 units, which is 150.
    scale -= exponent;
    i128 units;
    if (scale > 4) {
        // digits has at most 32 figures, so dividing by 10^37 or more always rounds to 0, and the
        // divisor built below still fits 128 bits.
        if (scale - 4 > 36)
            units = 0;
        else {
            i128 div = 1;
            for (int k = 0; k < scale - 4; ++k)
                div *= 10;
            units = divHalfEven(digits, div);
        }
    } else {
        units = digits;
        for (int k = scale; k < 4; ++k) {
            units *= 10;
            // Checked at every step, since a large exponent would otherwise overflow even 128
            // bits.
            if (units > INT64_MAX)
                return std::nullopt;
        }
    }
    // Tests the magnitude before the sign is applied, so the negation cannot overflow.
    if (units > INT64_MAX)
        return std::nullopt;
    return Money(static_cast<std::int64_t>(negative ? -units : units));
}

QString Money::toString() const
{
    const bool negative = m_units < 0;
    // Works also for INT64_MIN through the unsigned magnitude.
    const std::uint64_t mag = negative ? (0 - static_cast<std::uint64_t>(m_units)) : static_cast<std::uint64_t>(m_units);
    // The fraction is padded to four digits: 50 units print as 0.0050. The sign is added
    // separately because a whole part of 0 would lose it.
    QString s = QString::number(mag / Scale) + u'.' + QStringLiteral("%1").arg(mag % Scale, 4, 10, QLatin1Char('0'));
    return negative ? u'-' + s : s;
}

Money Money::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    // For two decimals the step is 100: 2.3450 is 23450 units, 234.5 steps, a tie that goes to 234
    // and gives 2.34.
    const std::int64_t step = pow10i(4 - decimals);
    return Money(checked(divHalfEven(m_units, step) * step));
}

Money Money::operator*(Money o) const
{
    // The product carries the scale twice, so one is divided out: 1.5 * 0.25 is 15000 * 2500 /
    // 10000 = 3750 units, or 0.375.
    return Money(checked(divHalfEven(i128(m_units) * o.m_units, Scale)));
}

Money Money::operator/(Money o) const
{
    if (o.m_units == 0)
        throw std::domain_error("money division by zero");
    // Scaling first keeps four decimals in the quotient: 1 / 3 is 100000000 / 30000, rounded to
    // 3333 units.
    i128 num = i128(m_units) * Scale;
    i128 den = o.m_units;
    // divHalfEven needs a positive denominator, so the sign moves to the numerator; in 128 bits
    // this also works for INT64_MIN.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Money(checked(divHalfEven(num, den)));
}

Money Money::operator/(std::int64_t divisor) const
{
    if (divisor == 0)
        throw std::domain_error("money division by zero");
    // The divisor is a plain count without a scale, so the units are divided directly.
    i128 num = m_units;
    i128 den = divisor;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return Money(checked(divHalfEven(num, den)));
}

double roundDoubleHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, which is half to even by default: 0.125 at two
    // decimals becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

} // namespace kuvo
