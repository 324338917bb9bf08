#include "platform/db/connection.h"

#include "platform/db/locks.h"
#include "platform/db/schema.h"
#include "platform/db/sqlscan.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

namespace kuvo::db {
namespace {

// Position of the first top-level WHERE (outside quotes, comments and parentheses), or -1.
qsizetype topLevelWhere(const QString &s)
{
    int depth = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (const qsizetype end = skipSqlLiteral(s, i); end != i) {
            i = end;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && (c == u'W' || c == u'w') && (i == 0 || !isSqlNameChar(s[i - 1]))
                   && s.mid(i, 5).compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0
                   && (i + 5 >= n || !isSqlNameChar(s[i + 5]))) {
            return i;
        }
    }
    return -1;
}

} // namespace

int Connection::executeGuarded(const SqlStatement &write)
{
    static const QRegularExpression updateRe(
        QStringLiteral("^\\s*UPDATE\\s+([A-Za-z_][A-Za-z0-9_]*)(?:\\s+(?:AS\\s+)?(?!SET\\b)([A-Za-z_][A-Za-z0-9_]*))?\\s+SET\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression deleteRe(
        QStringLiteral("^\\s*DELETE\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_]*)(?:\\s+(?:AS\\s+)?(?!WHERE\\b)([A-Za-z_][A-Za-z0-9_]*))?"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = write.effectiveText();
    QRegularExpressionMatch m = updateRe.match(text);
    if (!m.hasMatch())
        m = deleteRe.match(text);
    if (!m.hasMatch())
        throw DbError(ErrorKind::Other, QStringLiteral("Only an UPDATE or DELETE of one table can be guarded."));
    const QString table = m.captured(1);
    const QString alias = m.captured(2);
    const QStringList key = SchemaRegistry::instance().primaryKey(table);

    QStringList keys;
    if (!key.isEmpty()) {
        const qsizetype where = topLevelWhere(text);
        QStringList cols;
        for (const QString &k : key)
            cols << (alias.isEmpty() ? k : alias + u'.' + k);
        QString select = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QStringLiteral(", ")), table);
        if (!alias.isEmpty())
            select += u' ' + alias;
        if (where >= 0)
            select += u' ' + text.mid(where);
        // PostgreSQL: the other sessions' locks come in the same round trip, after the keys.
        const bool pg = engine() == Engine::PostgreSQL;
        if (pg) {
            select.replace(0, 6, QStringLiteral("SELECT NULL::bigint, NULL::boolean,"));
            select += QStringLiteral(" UNION ALL SELECT l.*") + QStringLiteral(", NULL").repeated(key.size())
                      + QStringLiteral(" FROM (") + LockService::othersLocksSql() + QStringLiteral(") l");
        }
        SqlStatement probe = write;
        probe.setText(select);
        // Prepared once, as the write itself is: read whole before anything else runs.
        QSqlQuery &q = cachedRun(probe);
        const int first = pg ? 2 : 0;
        QHash<qint64, bool> others;
        while (q.next()) {
            if (pg && !q.value(0).isNull()) {
                others[q.value(0).toLongLong()] |= q.value(1).toBool();
                continue;
            }
            QVariantList values;
            for (int i = 0; i < key.size(); ++i)
                values << q.value(first + i);
            keys << LockService::rowKey(values);
        }
        q.finish();
        if (pg) {
            locks().checkFreeAmong(table, keys, others);
            return execute(write);
        }
    }
    locks().checkFree(table, keys);
    return execute(write);
}

} // namespace kuvo::db
