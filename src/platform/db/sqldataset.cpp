#include "platform/db/sqldataset.h"

#include "platform/db/connection.h"
#include "platform/db/locks.h"
#include "platform/db/schema.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace kuvo::db {
namespace {

// Datasets of each connection whose SQLite statement is still being read.
QHash<Connection *, QList<SqlDataset *>> &lazyReaders()
{
    static QHash<Connection *, QList<SqlDataset *>> readers;
    return readers;
}

// One text for one row, whatever form its key values come in.
QVariant keyValue(const QVariant &raw, FieldType type)
{
    const QVariant v = values::normalise(raw, type);
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().toString();
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDateTime: return values::toString(v);
    default: return v;
    }
}

QString paramName(char kind, std::size_t n)
{
    return QString(QLatin1Char(kind)) + QString::number(n);
}

} // namespace

SqlDataset::SqlDataset(Connection &connection, QObject *parent) : Dataset(parent), m_connection(connection) {}

SqlDataset::~SqlDataset()
{
    unlockEdit();
    finishQuery();
}

void SqlDataset::finishLazyReads(Connection &connection)
{
    auto &readers = lazyReaders();
    const auto it = readers.constFind(&connection);
    if (it == readers.constEnd())
        return;
    const QList<SqlDataset *> list = *it;
    for (SqlDataset *d : list)
        d->fetchAll();
}

void SqlDataset::setUpdateTarget(const QString &table, const QStringList &keyFields)
{
    if (!table.isEmpty() && !isPlainIdentifier(table))
        throw DbError(ErrorKind::Other, QStringLiteral("Not a table name: %1").arg(table));
    for (const QString &k : keyFields)
        if (!isPlainIdentifier(k))
            throw DbError(ErrorKind::Other, QStringLiteral("Not a column name: %1").arg(k));
    m_table = table;
    m_keyFields = keyFields;
    m_baseColumnsKnown = false;
    m_updates.clear();
    m_delete = SqlStatement();
    m_reread = SqlStatement();
}

void SqlDataset::setColumnSource(const QString &column, const QString &expression)
{
    if (isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("The columns of %1 are chosen while it is closed.").arg(m_table));
    if (!isPlainIdentifier(column) || expression.trimmed().isEmpty())
        throw DbError(ErrorKind::Other, QStringLiteral("Not a column and its source: %1").arg(column));
    if (m_keyFields.contains(column, Qt::CaseInsensitive))
        throw DbError(ErrorKind::Other, QStringLiteral("The key column %1 of %2 is read as stored.").arg(column, m_table));
    m_sources.insert(column.toUpper(), expression);
}

QString SqlDataset::selectItem(const QString &column) const
{
    const auto it = m_sources.constFind(column.toUpper());
    return it == m_sources.constEnd() ? column : u'(' + *it + QStringLiteral(") AS ") + column;
}

const QSet<QString> &SqlDataset::baseColumns()
{
    if (!m_baseColumnsKnown) {
        m_baseColumns.clear();
        if (const TableDecl *decl = SchemaRegistry::instance().table(m_table)) {
            for (const ColumnDecl &c : decl->columns)
                m_baseColumns.insert(c.name.toUpper());
        } else if (!m_table.isEmpty()) {
            for (const QString &c : schema::columnNames(m_connection, m_table))
                m_baseColumns.insert(c.toUpper());
        }
        m_baseColumnsKnown = true;
    }
    return m_baseColumns;
}

void SqlDataset::openSource(std::vector<FieldDef> &dataFields)
{
    const bool sqlite = m_connection.engine() == Engine::SQLite;
    if (sqlite)
        finishLazyReads(m_connection); // an open statement would hide what others wrote since
    if (!m_connection.isOpen())
        throw DbError(ErrorKind::ServerUnreachable, QStringLiteral("The database is not connected."));
    m_running = selectStatement();
    const SqlStatement::Compiled c = m_running.compile();
    // A statement read to its end is no longer "valid" but stays prepared for the next open.
    if (m_preparedSql != c.sql || m_preparedGeneration != m_connection.planGeneration()) {
        m_query = QSqlQuery(m_connection.database());
        // PostgreSQL would drop a result read row by row as soon as another statement
        // runs on the connection: there the whole result comes at once and rows are
        // converted as they are reached.
        m_query.setForwardOnly(sqlite);
        m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        m_preparedSql.clear();
        m_updates.clear(); // other text, maybe other fields
        m_delete = SqlStatement();
        m_reread = SqlStatement();
        if (!m_query.prepare(c.sql))
            throw DbError::fromSql(m_connection.engine(), m_query.lastError());
        m_preparedSql = c.sql;
        m_preparedGeneration = m_connection.planGeneration();
    }
    for (qsizetype i = 0; i < c.values.size(); ++i)
        m_query.bindValue(static_cast<int>(i), m_connection.toBindValue(c.values[i]));
    if (!m_query.exec()) {
        const QSqlError e = m_query.lastError();
        m_query = QSqlQuery();
        m_preparedSql.clear();
        throw DbError::fromSql(m_connection.engine(), e);
    }

    const QSqlRecord rec = m_query.record();
    const SchemaRegistry &registry = SchemaRegistry::instance();
    const QSet<QString> &base = m_table.isEmpty() ? QSet<QString>() : baseColumns();
    dataFields.clear();
    dataFields.reserve(static_cast<std::size_t>(rec.count()));
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        FieldDef d;
        d.name = f.name();
        d.type = fieldTypeFor(f.metaType());
        d.size = f.length() > 0 ? f.length() : 0;
        // NUMERIC comes as exact text; float columns are 4 or 8 bytes wide.
        if (!sqlite && f.metaType().id() == QMetaType::Double && f.length() != 4 && f.length() != 8)
            d.type = FieldType::Money;
        const QString origin = f.tableName().isEmpty() ? m_table : f.tableName();
        if (const TableDecl *decl = origin.isEmpty() ? nullptr : registry.table(origin)) {
            if (const ColumnDecl *col = decl->column(d.name)) {
                d.name = col->name; // as declared, whatever case the engine answers in
                d.type = fieldTypeFor(col->type);
                d.size = col->size;
            }
        }
        d.writable = !m_table.isEmpty() && isPlainIdentifier(d.name) && base.contains(d.name.toUpper())
            && !m_sources.contains(d.name.toUpper())
            && (f.tableName().isEmpty() || f.tableName().compare(m_table, Qt::CaseInsensitive) == 0);
        dataFields.push_back(d);
    }

    m_keyIndex.clear();
    for (const QString &k : m_keyFields) {
        int at = -1;
        for (std::size_t i = 0; i < dataFields.size() && at < 0; ++i)
            if (dataFields[i].name.compare(k, Qt::CaseInsensitive) == 0 && (dataFields[i].writable || m_table.isEmpty()))
                at = static_cast<int>(i);
        if (at < 0) {
            m_keyIndex.clear();
            break;
        }
        m_keyIndex.push_back(at);
    }

    m_reading = sqlite;
    if (m_reading)
        lazyReaders()[&m_connection].append(this);
}

void SqlDataset::finishQuery()
{
    if (m_reading) {
        m_reading = false;
        auto &readers = lazyReaders();
        auto it = readers.find(&m_connection);
        if (it != readers.end()) {
            it->removeAll(this);
            if (it->isEmpty())
                readers.erase(it);
        }
    }
    if (m_query.isActive())
        m_query.finish(); // keeps the statement prepared for the next open
}

void SqlDataset::closeSource()
{
    finishQuery();
}

bool SqlDataset::fetchRow(QVariant *row)
{
    if (!m_query.next()) {
        const QSqlError e = m_query.lastError();
        finishQuery();
        if (e.type() != QSqlError::NoError)
            throw DbError::fromSql(m_connection.engine(), e);
        return false;
    }
    const int n = dataFieldCount();
    for (int i = 0; i < n; ++i)
        row[i] = m_query.value(i);
    return true;
}

qint64 SqlDataset::sourceRowCount()
{
    if (m_query.isActive()) {
        const int n = m_query.size();
        if (n >= 0)
            return n;
    }
    QString text = m_running.text().trimmed();
    while (text.endsWith(u';'))
        text.chop(1);
    SqlStatement count = m_running;
    count.setText(QStringLiteral("SELECT COUNT(*) FROM (") + text + QStringLiteral("\n) q"));
    return m_connection.scalar(count).toLongLong();
}

bool SqlDataset::sourceEditable() const
{
    return !m_table.isEmpty() && !m_keyFields.isEmpty();
}

void SqlDataset::requireKeys() const
{
    if (m_keyIndex.size() != static_cast<std::size_t>(m_keyFields.size()) || m_keyFields.isEmpty())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset lacks the key columns %1 of %2.")
                                            .arg(m_keyFields.join(u';'), m_table));
}

QString SqlDataset::lockKey(const QVariant *row) const
{
    QVariantList key;
    key.reserve(static_cast<qsizetype>(m_keyIndex.size()));
    for (int k : m_keyIndex)
        key << keyValue(row[k], fieldDef(k).type);
    return LockService::rowKey(key);
}

void SqlDataset::lockForEdit(const QVariant *row)
{
    requireKeys();
    const QString key = lockKey(row);
    if (!m_connection.locks().tryLockRow(m_table, key))
        throw DbError(ErrorKind::RecordLocked, QStringLiteral("The record is being modified by another user."),
                      DbError::Cause::Unknown, m_connection.locks().rowHolder(m_table, key));
    m_lockKey = key;
    m_locked = true;
}

QString SqlDataset::keyCondition() const
{
    QString sql;
    for (std::size_t j = 0; j < m_keyIndex.size(); ++j) {
        if (j)
            sql += QStringLiteral(" AND ");
        sql += fieldDef(m_keyIndex[j]).name + QStringLiteral(" = :") + paramName('k', j);
    }
    return sql;
}

Dataset::FreshValues SqlDataset::rereadRow(const QVariant *row)
{
    if (m_reread.text().isEmpty()) {
        m_rereadFields.clear();
        QStringList names;
        for (int i = 0; i < dataFieldCount(); ++i)
            if (fieldDef(i).writable) {
                m_rereadFields.push_back(i);
                names << fieldDef(i).name;
            }
        if (names.isEmpty())
            return {};
        m_reread.setText(QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                         + m_table + QStringLiteral(" WHERE ") + keyCondition());
    }
    if (m_connection.engine() == Engine::SQLite)
        finishLazyReads(m_connection); // a statement still being read would show its old snapshot
    bindKey(m_reread, row);
    const QVariantList values = m_connection.firstRow(m_reread);
    if (values.isEmpty())
        throw DbError(ErrorKind::RowChanged, tr("La ficha a la que intenta acceder ha sido eliminada o modificada por "
                                                "otro usuario. Pruebe de nuevo. "));
    FreshValues fresh;
    fresh.reserve(m_rereadFields.size());
    for (std::size_t j = 0; j < m_rereadFields.size(); ++j)
        fresh.emplace_back(m_rereadFields[j], values.value(static_cast<qsizetype>(j)));
    return fresh;
}

void SqlDataset::unlockEdit()
{
    if (!m_locked)
        return;
    m_locked = false;
    if (!m_connection.isOpen())
        return;
    try {
        m_connection.locks().releaseRow(m_table, m_lockKey);
    } catch (const DbError &) {
        // a lost connection has dropped its locks already
    }
}

void SqlDataset::bindKey(SqlStatement &s, const QVariant *row) const
{
    for (std::size_t j = 0; j < m_keyIndex.size(); ++j) {
        const int k = m_keyIndex[j];
        s.bind(paramName('k', j), values::normalise(row[k], fieldDef(k).type));
    }
}

void SqlDataset::writeUpdate(const QVariant *old, const QVariant *values, const std::vector<char> &changed)
{
    requireKeys();
    if (m_connection.engine() == Engine::SQLite)
        finishLazyReads(m_connection);
    QByteArray mask(dataFieldCount(), '0');
    std::vector<int> columns;
    for (int i = 0; i < dataFieldCount(); ++i)
        if (changed[static_cast<std::size_t>(i)] && fieldDef(i).writable) {
            mask[i] = '1';
            columns.push_back(i);
        }
    if (columns.empty())
        return;
    auto it = m_updates.find(mask);
    if (it == m_updates.end()) {
        QString sql = QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ");
        for (std::size_t j = 0; j < columns.size(); ++j) {
            if (j)
                sql += QStringLiteral(", ");
            sql += fieldDef(columns[j]).name + QStringLiteral(" = :") + paramName('v', j);
        }
        sql += QStringLiteral(" WHERE ") + keyCondition();
        it = m_updates.insert(mask, SqlStatement(sql));
    }
    SqlStatement &s = it.value();
    for (std::size_t j = 0; j < columns.size(); ++j)
        s.bind(paramName('v', j), values[columns[j]]);
    bindKey(s, old);
    if (m_connection.execute(s) == 0)
        throw DbError(ErrorKind::RowChanged, tr("La ficha a la que intenta acceder ha sido eliminada o modificada por "
                                                "otro usuario. Pruebe de nuevo. "));
}

void SqlDataset::writeInsert(const QVariant *values, const std::vector<char> &changed)
{
    if (m_table.isEmpty())
        throw DbError(ErrorKind::Other, QStringLiteral("The dataset names no table to write to."));
    if (m_connection.engine() == Engine::SQLite)
        finishLazyReads(m_connection);
    QString names;
    QString params;
    std::vector<int> columns;
    for (int i = 0; i < dataFieldCount(); ++i) {
        if (!changed[static_cast<std::size_t>(i)] || !fieldDef(i).writable)
            continue;
        if (!columns.empty()) {
            names += QStringLiteral(", ");
            params += QStringLiteral(", ");
        }
        names += fieldDef(i).name;
        params += u':' + paramName('v', columns.size());
        columns.push_back(i);
    }
    SqlStatement s(columns.empty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table)
                                   : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, names, params));
    for (std::size_t j = 0; j < columns.size(); ++j)
        s.bind(paramName('v', j), values[columns[j]]);
    m_connection.execute(s);
}

void SqlDataset::writeDelete(const QVariant *row)
{
    requireKeys();
    if (m_connection.engine() == Engine::SQLite)
        finishLazyReads(m_connection);
    const QString key = lockKey(row);
    LockService &locks = m_connection.locks();
    if (!locks.tryLockRow(m_table, key))
        throw DbError(ErrorKind::RecordLocked, QStringLiteral("The record is being modified by another user."));
    struct Release {
        LockService &l;
        const QString &t, &k;
        ~Release() { l.releaseRow(t, k); }
    } release{locks, m_table, key};
    if (m_delete.text().isEmpty()) {
        m_delete.setText(QStringLiteral("DELETE FROM ") + m_table + QStringLiteral(" WHERE ") + keyCondition());
    }
    bindKey(m_delete, row);
    m_connection.execute(m_delete);
}

} // namespace kuvo::db
