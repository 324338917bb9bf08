#pragma once

#include "platform/db/sqldataset.h"

namespace kuvo::db {

// A dataset over an SQL statement. Read-only, or editable once it names the table it
// writes to and that table's key columns.
class QueryDataset : public SqlDataset {
    Q_OBJECT

public:
    explicit QueryDataset(Connection &connection, QObject *parent = nullptr);
    QueryDataset(Connection &connection, const SqlStatement &statement, QObject *parent = nullptr);
    ~QueryDataset() override;

    // A new statement, its parameter values with it; an open query closes (false, and
    // nothing changed, when a before-close event refused).
    bool setSql(const SqlStatement &statement);
    // New text; the parameter values stay. An open query closes.
    bool setSqlText(const QString &text);
    const SqlStatement &statement() const { return m_sql; }
    // Parameters and sections; they apply when the query opens again.
    SqlStatement &statement() { return m_sql; }
    QueryDataset &setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const { return m_sql.param(name); }

    // Editable: post writes the changed columns of this table, keyed by its key columns
    // (the declared key when none are named).
    void setUpdateTable(const QString &table, const QString &keyFields = {});

protected:
    SqlStatement selectStatement() const override { return m_sql; }
    void setMasterValues(const QStringList &detailNames, const QVariantList &values) override;

private:
    SqlStatement m_sql;
};

} // namespace kuvo::db
