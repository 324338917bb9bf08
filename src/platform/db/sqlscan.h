#pragma once

#include <QStringView>

namespace kuvo::db {

// When s[i] opens a quoted text, a quoted name or a comment, the position of its last
// character (a doubled quote stays inside); otherwise i itself.
inline qsizetype skipSqlLiteral(QStringView s, qsizetype i)
{
    const qsizetype n = s.size();
    const QChar c = s[i];
    if (c == u'\'' || c == u'"') {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (s[j] == c) {
                if (j + 1 < n && s[j + 1] == c)
                    ++j;
                else
                    return j;
            }
        }
        return n - 1;
    }
    if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
        const qsizetype end = s.indexOf(u'\n', i);
        return end < 0 ? n - 1 : end;
    }
    if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
        const qsizetype close = s.indexOf(u"*/", i + 2);
        return close < 0 ? n - 1 : close + 1;
    }
    return i;
}

inline bool isSqlNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace kuvo::db
