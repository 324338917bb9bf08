#pragma once

#include "platform/db/dataset.h"
#include "platform/db/sqlstatement.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace kuvo::db {

class Connection;

// What query and table datasets share: rows read through SQL, written back to one
// table by its key columns, a row edited under its record lock.
class SqlDataset : public Dataset {
    Q_OBJECT

public:
    ~SqlDataset() override;

    Connection &connection() const { return m_connection; }
    // The table that post writes to and its key columns; empty when read-only.
    const QString &updateTable() const { return m_table; }
    const QStringList &keyFields() const { return m_keyFields; }

    // On SQLite a result still being read keeps its statement open, and with it a
    // snapshot that refuses this connection's writes once another connection has
    // written. This reads the rest of every such result of the connection (rows kept);
    // the datasets do it themselves before they open or write.
    static void finishLazyReads(Connection &connection);

    // A column of the update table read through an SQL expression of the code's own (never text
    // built from values; it may name the table's own columns as <table>.<column>), under the
    // column's name: for a value kept in another table, or in one of two places. Such a column
    // is read only: never written back nor used to find a row again. Set while closed.
    void setColumnSource(const QString &column, const QString &expression);

protected:
    SqlDataset(Connection &connection, QObject *parent);

    virtual SqlStatement selectStatement() const = 0;
    // Throws DbError for names that are not plain identifiers.
    void setUpdateTarget(const QString &table, const QStringList &keyFields);
    bool hasColumnSources() const { return !m_sources.isEmpty(); }
    // What the select list reads a column as: the column, or its source named as it.
    QString selectItem(const QString &column) const;

    void openSource(std::vector<FieldDef> &dataFields) override;
    void closeSource() override;
    bool fetchRow(QVariant *row) override;
    qint64 sourceRowCount() override;
    bool sourceEditable() const override;
    void lockForEdit(const QVariant *row) override;
    FreshValues rereadRow(const QVariant *row) override;
    void unlockEdit() override;
    void writeInsert(const QVariant *values, const std::vector<char> &changed) override;
    void writeUpdate(const QVariant *old, const QVariant *values, const std::vector<char> &changed) override;
    void writeDelete(const QVariant *row) override;
    std::vector<int> keyFieldIndexes() const override { return m_keyIndex; }

private:
    QString lockKey(const QVariant *row) const;
    void requireKeys() const;
    void finishQuery();
    void bindKey(SqlStatement &s, const QVariant *row) const;
    // "K1 = :k0 AND K2 = :k1", the parameters bindKey fills.
    QString keyCondition() const;
    const QSet<QString> &baseColumns();

    Connection &m_connection;
    QString m_table;
    QStringList m_keyFields;
    QSet<QString> m_baseColumns; // upper case
    QHash<QString, QString> m_sources; // column in upper case -> its expression
    bool m_baseColumnsKnown = false;
    std::vector<int> m_keyIndex;

    QSqlQuery m_query;
    QString m_preparedSql;
    quint64 m_preparedGeneration = 0; // the connection's plan generation it was prepared at
    SqlStatement m_running;
    bool m_reading = false;

    bool m_locked = false;
    QString m_lockKey;
    QHash<QByteArray, SqlStatement> m_updates; // by the set of changed fields
    SqlStatement m_delete;
    SqlStatement m_reread;
    std::vector<int> m_rereadFields;
};

} // namespace kuvo::db
