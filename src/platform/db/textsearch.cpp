#include "platform/db/textsearch.h"

#include <string>

namespace kuvo::db {

namespace {

template <bool Upper>
QString changeCase(const QString &text)
{
    std::u32string s = text.toStdU32String();
    for (char32_t &c : s)
        c = Upper ? QChar::toUpper(c) : QChar::toLower(c);
    return QString::fromStdU32String(s);
}

// The typed text as the body of a LIKE pattern escaped with '\'.
QString patternBody(const QString &typed, Wildcards wildcards)
{
    const QString text = upperAsDatabase(typedSearchText(typed));
    QString p;
    p.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == u'\\' || (wildcards == Wildcards::Literal && (c == u'%' || c == u'_')))
            p += u'\\';
        p += c;
    }
    return p;
}

} // namespace

QString upperAsDatabase(const QString &text)
{
    return changeCase<true>(text);
}

QString lowerAsDatabase(const QString &text)
{
    return changeCase<false>(text);
}

QString typedSearchText(const QString &typed)
{
    QString out;
    out.reserve(typed.size());
    for (const QChar c : typed)
        if (c.category() != QChar::Other_Control)
            out += c;
    return out;
}

QString containsPattern(const QString &typed, Wildcards wildcards)
{
    return u'%' + patternBody(typed, wildcards) + u'%';
}

QString prefixPattern(const QString &typed, Wildcards wildcards)
{
    return patternBody(typed, wildcards) + u'%';
}

} // namespace kuvo::db
