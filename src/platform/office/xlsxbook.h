#pragma once

#include <QString>

#include <memory>

namespace kuvo::office {

// The few cell looks the exports need.
struct XlsxCellStyle {
    bool bold = false;
    // An Excel number format ("#,##0.00"); empty for the general format.
    QString numberFormat;
    // Horizontal alignment: 0 general, 1 left, 2 centre, 3 right.
    int align = 0;
    bool wrap = false;
};

// A new .xlsx workbook written to one file: sheets of cells filled row by row. Nothing is
// written until close(), which replaces the file whole (a failed close leaves the one before
// as it was; a new file gets the permissions the umask gives) and throws std::runtime_error
// (with the file name and the reason) when the file cannot be written.
class XlsxBook {
public:
    using CellStyle = XlsxCellStyle;

    explicit XlsxBook(const QString &path);
    ~XlsxBook();
    XlsxBook(const XlsxBook &) = delete;
    XlsxBook &operator=(const XlsxBook &) = delete;

    // Adds a sheet and makes it the one the writes go to. Names are cleaned and made unique
    // as Excel requires (at most 31 characters, none of []:*?/\).
    void addSheet(const QString &name);
    // Row and column from 0.
    void writeText(int row, int column, const QString &text, const CellStyle &style = {});
    void writeNumber(int row, int column, double value, const CellStyle &style = {});
    // Width in characters, as Excel counts them.
    void setColumnWidth(int column, double width);
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kuvo::office
