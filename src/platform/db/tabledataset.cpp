#include "platform/db/tabledataset.h"

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace kuvo::db {

TableDataset::TableDataset(Connection &connection, const QString &table, QObject *parent)
    : SqlDataset(connection, parent), m_tableName(table)
{
    if (!isPlainIdentifier(table))
        throw DbError(ErrorKind::Other, QStringLiteral("Not a table name: %1").arg(table));
    if (const TableDecl *decl = SchemaRegistry::instance().table(table)) {
        for (const ColumnDecl &c : decl->columns)
            m_columns << c.name;
        setUpdateTarget(table, decl->primaryKey);
    } else {
        setUpdateTarget(table, {});
    }
}

TableDataset::~TableDataset() = default;

QStringList TableDataset::checkedColumns(const QString &fields) const
{
    if (fields.trimmed().isEmpty())
        return {};
    const QStringList cols = IndexDecl::parseKeyExpression(fields); // plain identifiers only
    if (!m_columns.isEmpty())
        for (const QString &c : cols)
            if (!m_columns.contains(c, Qt::CaseInsensitive))
                throw DbError(ErrorKind::Other, QStringLiteral("The table %1 has no column %2.").arg(m_tableName, c));
    return cols;
}

bool TableDataset::setIndexFields(const QString &fields)
{
    const QStringList cols = checkedColumns(fields);
    if (isActive() && !checkBrowseMode())
        return false;
    m_index = cols;
    m_descending = false;
    reload(Position::Keep);
    return true;
}

bool TableDataset::setIndexName(const QString &tag)
{
    const TableDecl *decl = SchemaRegistry::instance().table(m_tableName);
    const IndexDecl *index = nullptr;
    if (decl)
        for (const IndexDecl &i : decl->indexes)
            if (i.name.compare(tag, Qt::CaseInsensitive) == 0)
                index = &i;
    if (!index)
        throw DbError(ErrorKind::Other, QStringLiteral("The table %1 has no index %2.").arg(m_tableName, tag));
    if (isActive() && !checkBrowseMode())
        return false;
    m_index = index->columns;
    m_descending = index->descending;
    reload(Position::Keep);
    return true;
}

void TableDataset::setKeyFields(const QString &fields)
{
    throwIfEditing("Changing the key");
    setUpdateTarget(m_tableName, checkedColumns(fields));
    reload(Position::Keep);
}

void TableDataset::excludeColumns(const QString &fields)
{
    if (isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("The columns of %1 are chosen while it is closed.").arg(m_tableName));
    for (const QString &c : checkedColumns(fields)) {
        if (keyFields().contains(c, Qt::CaseInsensitive))
            throw DbError(ErrorKind::Other, QStringLiteral("The key column %1 of %2 is always read.").arg(c, m_tableName));
        m_columns.removeIf([&c](const QString &k) { return k.compare(c, Qt::CaseInsensitive) == 0; });
    }
}

void TableDataset::readOnlyColumns(const QString &fields)
{
    if (isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("The columns of %1 are chosen while it is closed.").arg(m_tableName));
    const QStringList leidas = checkedColumns(fields);
    m_columns.removeIf([&](const QString &k) {
        return !leidas.contains(k, Qt::CaseInsensitive) && !keyFields().contains(k, Qt::CaseInsensitive);
    });
}

void TableDataset::setSourceJoin(const QString &join)
{
    if (isActive())
        throw DbError(ErrorKind::Other, QStringLiteral("The columns of %1 are chosen while it is closed.").arg(m_tableName));
    m_join = join.trimmed();
}

void TableDataset::checkRange(const QVariantList &start, const QVariantList &end) const
{
    if (start.size() != end.size() || start.isEmpty() || start.size() > orderColumns().size())
        throw DbError(ErrorKind::Other,
                      QStringLiteral("A range gives values for the first columns of the index of %1.").arg(m_tableName));
}

bool TableDataset::setRange(const QVariantList &values)
{
    return setRange(values, values);
}

bool TableDataset::setRange(const QVariantList &start, const QVariantList &end)
{
    checkRange(start, end);
    if (isActive() && !checkBrowseMode())
        return false;
    m_rangeStart = start;
    m_rangeEnd = end;
    reload(Position::First);
    return true;
}

bool TableDataset::cancelRange()
{
    if (isActive() && !checkBrowseMode())
        return false;
    m_rangeStart.clear();
    m_rangeEnd.clear();
    reload(Position::First);
    return true;
}

void TableDataset::setMasterValues(const QStringList &detailNames, const QVariantList &values)
{
    m_linkColumns = checkedColumns(detailNames.join(u';'));
    m_linkValues = values;
}

SqlStatement TableDataset::selectStatement() const
{
    if (m_columns.isEmpty() && (hasColumnSources() || !m_join.isEmpty()))
        throw DbError(ErrorKind::Other, QStringLiteral("The table %1 is not declared: its columns have no sources.").arg(m_tableName));
    // Beside a join the table's own columns go by its name.
    const QString propia = m_join.isEmpty() ? QString() : m_tableName + u'.';
    QStringList items;
    for (const QString &c : m_columns) {
        const QString item = selectItem(c);
        items << (item == c ? propia + c : item);
    }
    QString sql = QStringLiteral("SELECT ") + (items.isEmpty() ? QStringLiteral("*") : items.join(QStringLiteral(", ")))
        + QStringLiteral(" FROM ") + m_tableName;
    if (!m_join.isEmpty())
        sql += u' ' + m_join;
    QStringList where;
    SqlStatement s;
    QList<QPair<QString, QVariant>> binds;
    for (qsizetype i = 0; i < m_linkColumns.size(); ++i) {
        where << QStringLiteral("%1%2 = :m%3").arg(propia, m_linkColumns[i]).arg(i);
        binds.append({QStringLiteral("m%1").arg(i), m_linkValues.value(i)});
    }
    if (!m_rangeStart.isEmpty()) {
        const qsizetype n = m_rangeStart.size();
        bool equal = true;
        for (qsizetype i = 0; i < n && equal; ++i)
            equal = m_rangeStart[i].isNull() == m_rangeEnd[i].isNull() && values::equal(m_rangeStart[i], m_rangeEnd[i]);
        QStringList cols, lo, hi;
        const QStringList index = orderColumns();
        for (qsizetype i = 0; i < n; ++i) {
            cols << propia + index[i];
            lo << QStringLiteral(":s%1").arg(i);
            hi << QStringLiteral(":e%1").arg(i);
            binds.append({QStringLiteral("s%1").arg(i), m_rangeStart[i]});
            if (!equal)
                binds.append({QStringLiteral("e%1").arg(i), m_rangeEnd[i]});
        }
        if (equal) {
            for (qsizetype i = 0; i < n; ++i)
                where << QStringLiteral("%1 = %2").arg(cols[i], lo[i]);
        } else if (n == 1) {
            where << QStringLiteral("%1 >= %2 AND %1 <= %3").arg(cols[0], lo[0], hi[0]);
        } else {
            // Row values compare column by column, as the index orders them.
            const QString c = cols.join(QStringLiteral(", "));
            where << QStringLiteral("(%1) >= (%2) AND (%1) <= (%3)")
                         .arg(c, lo.join(QStringLiteral(", ")), hi.join(QStringLiteral(", ")));
        }
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    QStringList order = orderColumns();
    for (QString &c : order) {
        c.prepend(propia);
        if (m_descending && !m_index.isEmpty())
            c += QStringLiteral(" DESC");
    }
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    s.setText(sql);
    for (const auto &b : binds)
        s.bind(b.first, b.second);
    return s;
}

} // namespace kuvo::db
