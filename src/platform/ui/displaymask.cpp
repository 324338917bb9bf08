#include "platform/ui/displaymask.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kuvo::ui {

QList<MaskToken> maskTokens(QStringView s)
{
    QList<MaskToken> out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = s.indexOf(c, i + 1);
            const qsizetype until = end < 0 ? s.size() : end;
            out.append({MaskToken::Kind::Literal, s.mid(i + 1, until - i - 1).toString()});
            i = until;
        } else if (c == u'0') {
            out.append({MaskToken::Kind::Zero, {}});
        } else if (c == u'#') {
            out.append({MaskToken::Kind::Hash, {}});
        } else if (c == u'.') {
            out.append({MaskToken::Kind::Point, {}});
        } else if (c == u',') {
            out.append({MaskToken::Kind::Comma, {}});
        } else {
            out.append({MaskToken::Kind::Literal, QString(c)});
        }
    }
    return out;
}

QList<QStringView> maskSections(QStringView m)
{
    QList<QStringView> out;
    QChar quote;
    qsizetype from = 0;
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            out.append(m.mid(from, i - from));
            from = i + 1;
        }
    }
    out.append(m.mid(from));
    return out;
}

namespace {

// The digits of x (finite, not negative) rounded to d decimals, half away from zero on its 15
// significant digits: the integer digits without leading zeros, and exactly d decimals.
struct Digits
{
    QString integer;
    QString decimals;
    bool isZero() const
    {
        const auto cero = [](QChar c) { return c == u'0'; };
        return std::all_of(integer.cbegin(), integer.cend(), cero) && std::all_of(decimals.cbegin(), decimals.cend(), cero);
    }
};

Digits roundDigits(double x, int d)
{
    // Worked out in a byte buffer: a printout formats thousands of values.
    char e[32];
    const auto [fin, ec] = std::to_chars(e, e + sizeof e, x, std::chars_format::scientific, 14); // "1.23450000000000e+03"
    (void)ec;
    const char *pe = std::find(e, fin, 'e');
    std::string digits;
    digits.reserve(32 + std::size_t(std::max(d, 0)));
    digits.push_back(e[0]);
    digits.append(e + 2, static_cast<std::size_t>(pe - (e + 2)));
    int exponent = 0;
    std::from_chars(pe + 1 + (pe[1] == '+' ? 1 : 0), fin, exponent);
    int integers = exponent + 1;
    const long long keep = static_cast<long long>(integers) + d;
    Digits r;
    if (keep < 0) {
        r.decimals = QString(d, u'0');
        return r;
    }
    if (keep < static_cast<long long>(digits.size())) {
        const bool up = digits[std::size_t(keep)] >= '5';
        digits.resize(std::size_t(keep));
        if (up) {
            long long i = static_cast<long long>(digits.size()) - 1;
            for (; i >= 0 && digits[std::size_t(i)] == '9'; --i)
                digits[std::size_t(i)] = '0';
            if (i >= 0) {
                ++digits[std::size_t(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++integers;
            }
        }
    } else {
        digits.append(std::size_t(keep) - digits.size(), '0');
    }
    if (integers <= 0) {
        r.decimals = QString(-integers, u'0') + QLatin1String(digits.data(), qsizetype(digits.size()));
    } else {
        std::size_t zeros = 0;
        while (zeros < std::size_t(integers) && digits[zeros] == '0')
            ++zeros;
        r.integer = QLatin1String(digits.data() + zeros, qsizetype(std::size_t(integers) - zeros));
        r.decimals = QLatin1String(digits.data() + integers, qsizetype(digits.size() - std::size_t(integers)));
    }
    return r;
}

struct Section
{
    QString prefix;
    QString suffix;
    QString integerLiterals;
    int minInteger = 0;
    int decimals = 0;
    int minDecimals = 0;
    bool grouping = false;
    // The decimals' placeholders (an empty entry) and the literal text between them, in order.
    QList<QString> decimalParts;
};

using Kind = MaskToken::Kind;
using Token = MaskToken;

Section readSection(QStringView s)
{
    const QList<Token> p = maskTokens(s);
    qsizetype firstDigit = -1, lastDigit = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p[i].kind == Kind::Zero || p[i].kind == Kind::Hash) {
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = i;
        }
    }
    Section sec;
    bool inDecimals = false;
    int integers = 0, firstZero = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const Token &x = p[i];
        switch (x.kind) {
        case Kind::Comma:
            sec.grouping = true;
            break;
        case Kind::Point:
            if (inDecimals)
                sec.decimalParts.append(QStringLiteral("."));
            inDecimals = true;
            break;
        case Kind::Zero:
        case Kind::Hash:
            if (inDecimals) {
                sec.decimalParts.append(QString());
                ++sec.decimals;
                if (x.kind == Kind::Zero)
                    sec.minDecimals = sec.decimals;
            } else {
                if (x.kind == Kind::Zero && firstZero < 0)
                    firstZero = integers;
                ++integers;
            }
            break;
        case Kind::Literal:
            if (firstDigit < 0 || i < firstDigit)
                sec.prefix += x.text;
            else if (i > lastDigit)
                sec.suffix += x.text;
            else if (inDecimals)
                sec.decimalParts.append(x.text);
            else
                sec.integerLiterals += x.text;
            break;
        }
    }
    sec.minInteger = firstZero < 0 ? 0 : integers - firstZero;
    return sec;
}

// A printout formats thousands of values through a handful of masks: each section is read
// once and kept (masks come from the code, so the set stays small; bounded all the same).
const Section &sectionOf(QStringView text)
{
    thread_local QHash<QString, Section> leidas;
    const QString clave = text.toString();
    auto it = leidas.constFind(clave);
    if (it != leidas.cend())
        return *it;
    if (leidas.size() >= 512)
        leidas.clear();
    return *leidas.insert(clave, readSection(text));
}

QString groupThousands(const QString &integer)
{
    QString out;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out += u'.';
        out += integer[i];
    }
    return out;
}

QString compose(const Section &s, Digits d)
{
    QString integer = d.integer;
    if (integer.size() < s.minInteger)
        integer.prepend(QString(s.minInteger - integer.size(), u'0'));
    if (s.grouping)
        integer = groupThousands(integer);
    QString decimals = d.decimals;
    while (decimals.size() > s.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);

    QString out = s.prefix + integer + s.integerLiterals;
    if (!decimals.isEmpty()) {
        out += u',';
        qsizetype k = 0;
        for (const QString &part : s.decimalParts) {
            if (!part.isEmpty())
                out += part;
            else if (k < decimals.size())
                out += decimals[k++];
        }
    }
    return out + s.suffix;
}

} // namespace

QString formatNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits: "1.23450000000000e+03".
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const qsizetype pe = e.indexOf(u'e');
    QString digits = e.left(1) + e.mid(2, pe - 2);
    const int exponent = e.mid(pe + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString s;
    if (exponent + 1 > 15 || exponent + 1 < -3) {
        s = digits.left(1);
        if (digits.size() > 1)
            s += u',' + digits.mid(1);
        s += u'E' + QString::number(exponent);
    } else if (exponent >= 0) {
        if (digits.size() <= exponent + 1)
            s = digits + QString(exponent + 1 - digits.size(), u'0');
        else
            s = digits.left(exponent + 1) + u',' + digits.mid(exponent + 1);
    } else {
        s = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    }
    return value < 0 ? u'-' + s : s;
}

QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(u"dd/MM/yyyy") : QString();
}

QString formatDateTime(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString(u"dd/MM/yyyy hh:mm") : QString();
}

QString formatWithMask(double value, QStringView mask)
{
    if (mask.isEmpty())
        return formatNumber(value);
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const QList<QStringView> parts = maskSections(mask);
    const bool negative = value < 0;
    const bool withNegative = negative && parts.size() > 1 && !parts[1].isEmpty();
    const Section *s = &sectionOf(withNegative ? parts[1] : parts[0]);
    Digits d = roundDigits(std::fabs(value), s->decimals);
    if (d.isZero()) {
        // What rounds to zero shows as zero, without a sign.
        s = &sectionOf(parts.size() > 2 && !parts[2].isEmpty() ? parts[2] : parts[0]);
        return compose(*s, roundDigits(0.0, s->decimals));
    }
    const QString text = compose(*s, d);
    return negative && !withNegative ? QStringLiteral("-") + text : text;
}

} // namespace kuvo::ui
