#include "platform/db/querydataset.h"

#include "platform/db/dberror.h"
#include "platform/db/schema.h"

namespace kuvo::db {

QueryDataset::QueryDataset(Connection &connection, QObject *parent) : SqlDataset(connection, parent) {}

QueryDataset::QueryDataset(Connection &connection, const SqlStatement &statement, QObject *parent)
    : SqlDataset(connection, parent), m_sql(statement)
{
}

QueryDataset::~QueryDataset() = default;

bool QueryDataset::setSql(const SqlStatement &statement)
{
    if (!close())
        return false;
    m_sql = statement;
    return true;
}

bool QueryDataset::setSqlText(const QString &text)
{
    if (!close())
        return false;
    m_sql.setText(text);
    return true;
}

QueryDataset &QueryDataset::setParam(const QString &name, const QVariant &value)
{
    m_sql.bind(name, value);
    return *this;
}

void QueryDataset::setUpdateTable(const QString &table, const QString &keyFields)
{
    QStringList keys = keyFields.trimmed().isEmpty() ? SchemaRegistry::instance().primaryKey(table)
                                                     : IndexDecl::parseKeyExpression(keyFields);
    if (!table.isEmpty() && keys.isEmpty())
        throw DbError(ErrorKind::Other, QStringLiteral("The table %1 has no declared key: name its key columns.").arg(table));
    throwIfEditing("Changing the table written to");
    setUpdateTarget(table, keys);
}

void QueryDataset::setMasterValues(const QStringList &detailNames, const QVariantList &values)
{
    for (qsizetype i = 0; i < detailNames.size(); ++i)
        m_sql.bind(detailNames[i], values.value(i));
}

} // namespace kuvo::db
