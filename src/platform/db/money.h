#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

namespace kuvo {

// An exact amount with four decimals, held as ten-thousandths. Sums are exact;
// products and quotients round half to even at the fourth decimal.
class Money {
public:
    static constexpr std::int64_t Scale = 10000;
    // What a money column can hold on every engine (SQLite keeps it as a double).
    static constexpr std::int64_t StorableLimitUnits = 100000000000LL * Scale;

    constexpr Money() = default;

    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromInt(std::int64_t whole) { return Money(whole * Scale); }
    // Takes the double's 15 significant digits (what a person typed), then rounds half
    // to even at four decimals. NaN and infinities give zero.
    static Money fromDouble(double value);
    // Exact decimal text: optional sign, digits, '.' or ',' and decimals, optional
    // exponent. More than four decimals round half to even. Nothing else is accepted.
    static std::optional<Money> parse(QStringView text);

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const { return static_cast<double>(m_units) / Scale; }
    // Plain text with '.' and four decimals ("-12.3400"), as SQL and files want it.
    QString toString() const;
    bool isZero() const { return m_units == 0; }
    bool isStorable() const { return m_units < StorableLimitUnits && m_units > -StorableLimitUnits; }

    // Half to even at 0..4 decimals.
    Money rounded(int decimals) const;

    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money operator+(Money o) const { return Money(m_units + o.m_units); }
    constexpr Money operator-(Money o) const { return Money(m_units - o.m_units); }
    constexpr Money &operator+=(Money o) { m_units += o.m_units; return *this; }
    constexpr Money &operator-=(Money o) { m_units -= o.m_units; return *this; }
    Money operator*(Money o) const;
    Money operator*(std::int64_t factor) const { return Money(m_units * factor); }
    // Throws std::domain_error on a zero divisor.
    Money operator/(Money o) const;
    Money operator/(std::int64_t divisor) const;

    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

// Rounds a double product half to even at the given decimals, as the processor does
// (the rounding acts on the binary product, on purpose).
double roundDoubleHalfEven(double value, int decimals);

} // namespace kuvo

Q_DECLARE_METATYPE(kuvo::Money)
