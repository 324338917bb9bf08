#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace kuvo::test {

struct IndexLayout {
    const char *tag;
    const char *key; // "IDPROYECT;CODPARTA"
    bool unique = false;
    bool descending = false;
};

// A table as its layout gives it: columns in stored order, key, indexes.
struct TableLayout {
    const char *name;
    const char *columns; // blank-separated
    const char *key;     // key expression, "" when the table has none
    std::vector<IndexLayout> indexes;

    QStringList columnList() const; // upper case
    QStringList keyList() const;    // upper case
};

// Every table of the system, as written from the layouts and not from the declarations.
const std::vector<TableLayout> &tableLayouts();
const TableLayout &tableLayout(const QString &name);

// Lists compared as text, so that a failure shows the names.
std::string text(const QStringList &names);

} // namespace kuvo::test
