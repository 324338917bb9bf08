#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace kuvo::test {

// A small BIFF8 workbook in a compound file, written without any office program: a text cell
// holds a QString, a number cell a double. Large enough for a benchmark's sheet (a few MB).
struct XlsCell {
    int row, column;
    QVariant value;
};
struct XlsSheet {
    QString name;
    QList<XlsCell> cells;
};

QByteArray xlsBytes(const QList<XlsSheet> &sheets);

} // namespace kuvo::test
