#pragma once

#include <QString>

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::core {

// Writes what the grid shows to a file and opens it with the desktop's program for its type.
// kind 2: HTML; 3: an Excel workbook (a path ending in ".xls" is written as ".xlsx"); 7: text.
// An existing file is replaced only when the user says so (PreguntarSiNo).
//
// Returns the path written and opened; empty when nothing was: the user kept the file, or the
// kind is none of the three (then nothing is asked either). Export errors (folder missing,
// file not writable) are thrown as std::runtime_error and the file is not opened.
QString ExportarRejilla(const QString &path, ui::DataGrid *grid, bool expandAll, bool saveAll, bool nativeFormat,
                        int kind);

// The question asked before an existing file is replaced: the path quoted, then the question
// on the next line.
QString PreguntaReemplazarExportacion(const QString &path);

// The fixed exports "c:\temp\grid.xls" and "c:\temp\excel.xls" (any file right under
// "c:\temp") go to the system's temporary folder; other paths stay as they are.
QString RutaTemporalExportacion(const QString &path);

} // namespace kuvo::core
