#pragma once

#include "platform/db/sqldataset.h"

namespace kuvo::db {

// A dataset over one table in the order of an index given as columns
// ("IDBD;TIPONODO;CODIGO"), with ranges on a prefix of those columns. Its key is the
// declared one, or the columns named with setKeyFields.
class TableDataset : public SqlDataset {
    Q_OBJECT

public:
    TableDataset(Connection &connection, const QString &table, QObject *parent = nullptr);
    ~TableDataset() override;

    const QString &tableName() const { return m_tableName; }
    // An open table keeps its current row. These setters return false, changing
    // nothing, when a pending edit could not be posted first.
    bool setIndexFields(const QString &fields);
    QString indexFields() const { return m_index.join(u';'); }
    // The order of a declared index by its tag, descending when the index is.
    bool setIndexName(const QString &tag);
    void setKeyFields(const QString &fields);
    // Reads the declared columns but those named ("A;B"); set while the table is closed.
    void excludeColumns(const QString &fields);
    // Reads only the key and the columns named ("A;B"), in the table's order; set while closed.
    void readOnlyColumns(const QString &fields);
    // A join of the code's own ("LEFT JOIN T x ON x.K = <table>.K") that the column sources may
    // read from: one look-up a row for them all. The table's own columns are then named with it.
    void setSourceJoin(const QString &join);

    // Rows whose first index (or key) columns equal the values, or lie between start and end
    // (compared as a whole, column by column). An open table goes to its first row.
    bool setRange(const QVariantList &values);
    bool setRange(const QVariantList &start, const QVariantList &end);
    bool cancelRange();
    bool hasRange() const { return !m_rangeStart.isEmpty(); }

protected:
    SqlStatement selectStatement() const override;
    void setMasterValues(const QStringList &detailNames, const QVariantList &values) override;

private:
    QStringList checkedColumns(const QString &fields) const;
    void checkRange(const QVariantList &start, const QVariantList &end) const;
    // Without an index the rows come in key order, and ranges apply to the key.
    QStringList orderColumns() const { return m_index.isEmpty() ? keyFields() : m_index; }

    QString m_tableName;
    QStringList m_columns; // declared columns; empty: all
    QStringList m_index;
    bool m_descending = false;
    QVariantList m_rangeStart;
    QVariantList m_rangeEnd;
    QStringList m_linkColumns;
    QVariantList m_linkValues;
    QString m_join;
};

} // namespace kuvo::db
