#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>

namespace kuvo::test {

// One member of a zip file (an .xlsx), read with the unzip program.
QByteArray unzipMember(const QString &zip, const QString &member);

// A cell of the first sheet as Excel reads it.
struct XCell
{
    QString text; // a string's text, or a number's stored value
    bool number = false;
    QString format; // the number format's code; empty: general
    QString align;  // "right", "center", …; empty: general
    bool bold = false;
};

struct XSheet
{
    std::map<std::pair<int, int>, XCell> cells; // (row, column), both from 0
    const XCell *at(int row, int column) const
    {
        auto it = cells.find({row, column});
        return it == cells.end() ? nullptr : &it->second;
    }
};

// The first sheet of an .xlsx file, shared strings and cell styles resolved.
XSheet readXlsx(const QString &path);

} // namespace kuvo::test
