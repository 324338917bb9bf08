#pragma once

#include "platform/db/dataset.h"

#include <functional>
#include <limits>
#include <vector>

namespace kuvo::db {

// Rows held in memory with fields defined in code; nothing is written to a database.
// Closing discards the rows.
class MemDataset : public Dataset {
    Q_OBJECT

public:
    explicit MemDataset(QObject *parent = nullptr);
    ~MemDataset() override;

    // While closed.
    void addField(const QString &name, FieldType type, int size = 0);
    void clearFields();
    // Rows kept sorted by these fields ("A;B"); empty: the order they were added in.
    void setIndexFields(const QString &fields);
    QString indexFields() const { return m_index.join(u';'); }
    // Where the next open reads its rows from, all at once (a window filling its buffer from a
    // query): the source writes each row's data fields, in their order, and returns false after
    // the last. That open takes it.
    using RowSource = std::function<bool(QVariant *row)>;
    void setOpeningRows(RowSource source);
    // Opens on these rows, each holding the data fields in their order (missing ones null).
    bool openRows(const std::vector<QVariantList> &rows);

protected:
    void openSource(std::vector<FieldDef> &dataFields) override;
    void closeSource() override {}
    bool fetchRow(QVariant *row) override;
    // With a source, every row at once.
    int firstFetch() const override { return m_opening ? std::numeric_limits<int>::max() : 0; }
    bool sourceEditable() const override { return true; }
    void setMasterValues(const QStringList &detailNames, const QVariantList &values) override;
    bool masterReopens() const override { return false; }
    bool acceptsRow() const override;
    int placePostedRow(int pos) override;
    void orderRows(std::vector<int> &order) override;
    bool keepsRowsOnRefresh() const override { return true; }

private:
    bool lessRow(int a, int b) const;

    std::vector<FieldDef> m_defs;
    QStringList m_index;
    std::vector<int> m_indexFields;
    QStringList m_linkNames;
    QVariantList m_linkValues;
    RowSource m_pendingSource;
    RowSource m_opening;
};

} // namespace kuvo::db
