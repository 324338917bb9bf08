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

QString containsPattern(const QString &typed)
{
    const QString text = upperAsDatabase(typedSearchText(typed));
    QString p;
    p.reserve(text.size() + 4);
    p += u'%';
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            p += u'\\';
        p += c;
    }
    p += u'%';
    return p;
}

} // namespace kuvo::db
