#pragma once

#include "platform/db/dataset.h"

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
    // The rows the next open starts with, each its values in the order of the fields, read all
    // at once (a window filling its buffer from a query); that open takes them.
    void setOpeningRows(std::vector<QVariantList> rows);

protected:
    void openSource(std::vector<FieldDef> &dataFields) override;
    void closeSource() override {}
    bool fetchRow(QVariant *row) override;
    // All of them, and the end: the rows are there at once.
    int firstFetch() const override { return static_cast<int>(m_opening.size()) + 1; }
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
    std::vector<QVariantList> m_pendingRows;
    std::vector<QVariantList> m_opening;
    std::size_t m_nextOpening = 0;
};

} // namespace kuvo::db
