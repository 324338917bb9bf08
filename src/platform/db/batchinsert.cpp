#include "platform/db/batchinsert.h"

#include "platform/db/dberror.h"
#include "platform/db/sqldataset.h"
#include "platform/db/sqlstatement.h"

#include <QSqlError>

#include <algorithm>

namespace kuvo::db {

BatchInsert::BatchInsert(Connection &connection, const QString &table, const QStringList &columns,
                         int rowsPerStatement)
    : m_connection(connection), m_columns(int(columns.size())), m_rowsPerStatement(std::max(1, rowsPerStatement))
{
    if (!isPlainIdentifier(table) || columns.isEmpty()
        || !std::all_of(columns.cbegin(), columns.cend(), [](const QString &c) { return isPlainIdentifier(c); }))
        throw DbError(ErrorKind::Other, QStringLiteral("BatchInsert: not a plain table or column name"));
    m_head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QLatin1String(", ")));
    m_table = table;
    m_columnNames = columns;
    m_pending.reserve(m_columns * m_rowsPerStatement);
}

QSqlQuery BatchInsert::prepare(int rows) const
{
    const QString row = u'(' + QStringLiteral("?, ").repeated(m_columns - 1) + QStringLiteral("?)");
    QString sql = m_head;
    for (int i = 0; i < rows; ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + row;
    QSqlQuery q(m_connection.database());
    if (!q.prepare(sql))
        throw DbError(ErrorKind::Other, QStringLiteral("BatchInsert: ") + q.lastError().text());
    return q;
}

void BatchInsert::run(QSqlQuery &query, int rows)
{
    // A result still being read on SQLite would refuse the write (as Connection's writes do).
    if (m_connection.engine() == Engine::SQLite)
        SqlDataset::finishLazyReads(m_connection);
    for (int i = 0; i < rows * m_columns; ++i)
        query.bindValue(i, m_connection.toBindValue(m_pending.at(i)));
    // Classified as the connection's own statements are, so a key taken shows as one.
    if (!query.exec())
        throw m_connection.statementError(query.lastError(), QStringLiteral("BatchInsert"));
    m_written += rows;
    m_pending.clear();
}

void BatchInsert::add(const QVariantList &values)
{
    if (values.size() != m_columns)
        throw DbError(ErrorKind::Other, QStringLiteral("BatchInsert: a row of %1 values for %2 columns")
                                            .arg(values.size())
                                            .arg(m_columns));
    for (qsizetype i = 0; i < values.size(); ++i)
        refuseNonFinite(values[i], m_table, m_columnNames[i]);
    m_pending += values;
    if (m_pending.size() < m_columns * m_rowsPerStatement)
        return;
    if (!m_fullPrepared) {
        m_full = prepare(m_rowsPerStatement);
        m_fullPrepared = true;
    }
    run(m_full, m_rowsPerStatement);
}

void BatchInsert::flush()
{
    const int rows = int(m_pending.size()) / m_columns;
    if (rows == 0)
        return;
    QSqlQuery tail = prepare(rows);
    run(tail, rows);
}

} // namespace kuvo::db
