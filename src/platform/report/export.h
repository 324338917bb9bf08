#pragma once

#include "platform/report/document.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kuvo::report {

enum class ExportFormat { Pdf, Html, Xlsx, Text, Jpeg, Bmp, Svg };

struct ExportOptions {
    // Written as the PDF's creator and the HTML's generator.
    QString creator;
    // Html: every page in one file (the path given), or one file per page ("name_1.html", …)
    // linked to each other.
    bool htmlFilePerPage = false;
    // Jpeg and Bmp: the pictures' resolution; Jpeg: their quality (0–100), also used for the
    // pictures embedded in HTML.
    int imageDpi = 150;
    int jpegQuality = 75;
    // Called after each page with the pages done and the total; long exports show it.
    std::function<void(int done, int total)> progress;
};

// The file formats write the document as follows:
// - Pdf: one file, vector text and graphics, the document's page size;
// - Html: positioned texts, lines and frames, pictures embedded as JPEG;
// - Xlsx: one sheet; the texts of every page as rows and cells placed by their positions,
//   without blank rows; texts that read as numbers ("1.234,50", "-7", "0,5") are numbers;
// - Text: UTF-8, a line per row of texts, a column per 8 report units (horizontal scale 1.0),
//   pages separated by a form feed;
// - Jpeg, Bmp, Svg: a picture per page; a document of one page is written to the path
//   itself, one of several to "name_1.ext", "name_2.ext", …
// Each returns the files written (absolute paths, the one to open first). A path without a
// suffix gets the format's own (".pdf", ".html", ".xlsx", ".txt", ".jpg", ".bmp", ".svg").
// Every single file is written through a temporary file renamed over the target, so that a
// failure never leaves half a file in place of an old one. Failures (missing folder, a file
// that cannot be written) throw std::runtime_error naming the file.
QStringList exportDocument(const Document &doc, ExportFormat format, const QString &path,
                           const ExportOptions &options = {});

QString defaultSuffix(ExportFormat format);

// What the spreadsheet takes as a number: Spanish form, '.' for thousands in groups of three,
// ',' for decimals, an optional leading '-'; no leading zeros (codes such as "01.02" stay
// texts). decimals gets the number of decimals written.
bool readsAsNumber(const QString &text, double *value = nullptr, int *decimals = nullptr);

} // namespace kuvo::report
