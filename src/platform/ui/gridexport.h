#pragma once

#include <QString>

namespace kuvo::ui {

class DataGrid;

enum class GridExportFormat { Html, Xlsx, Text };

struct GridExportOptions
{
    // Every row that can expand shows its detail levels, not only the row expanded now.
    bool expandAll = false;
    // Every row (all of them read first), not only the selected ones.
    bool allRows = true;
    // .xlsx only: numbers and dates as values with an Excel number format (the display mask's
    // where Excel can say it, else the general one), not as the text shown.
    bool nativeFormat = false;
};

// Writes what the grid shows: its visible columns in their order under their captions (with
// a row of band captions above when the grid shows bands), each row's text as the grid
// formats it, the detail rows under an expanded row, and the footer texts.
//
// .xlsx: a workbook of one sheet; numeric columns right-aligned.
// .html: one UTF-8 table, every text escaped; details as a table inside their row.
// .txt: UTF-8 lines of columns padded to their widest cell, two spaces apart, numbers
//   right-aligned, a rule of '-' under the captions; details indented by four spaces.
//
// The file is replaced only once it is complete, so a failed export leaves the one before
// as it was. Throws std::runtime_error when the folder is missing or the file cannot be
// written; what the grid's dataset throws while it is read goes through as it is.
void exportGrid(DataGrid &grid, const QString &path, GridExportFormat format, const GridExportOptions &options = {});

// The Excel number format that shows numbers as a display mask does ("#,##0.00" stays,
// "0.00 'm2'" becomes '0.00" m2"'); empty when the mask has no simple equivalent (optional
// decimals only, text among the digits).
QString excelNumberFormat(const QString &displayMask);

} // namespace kuvo::ui
