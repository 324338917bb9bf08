#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace kuvo::report {

class Document;

// Fax pages: 1728 dots wide at 204 × 196 dots per inch, black and white, kept as multi-page
// TIFF files compressed as CCITT Group 3.
constexpr int kFaxWidth = 1728;
constexpr double kFaxDpiX = 204.0;
constexpr double kFaxDpiY = 196.0;

// Each page of the document as a fax page (white 0, black 1 in a one-bit image).
QList<QImage> renderFaxPages(const Document &document);
// Any picture as a fax page: scaled to the fax width and resolution, then black and white.
QImage toFaxPage(const QImage &picture, double dpiX, double dpiY);

// Writes the pages to one TIFF file (through a temporary file, so a failure leaves no half
// file over an old one). Throws std::runtime_error with the reason.
void writeFaxFile(const QList<QImage> &pages, const QString &path);
// The pages of a fax file, in order. Throws std::runtime_error for a file that is no TIFF.
QList<QImage> readFaxFile(const QString &path);
int faxPageCount(const QString &path);
// One fax file holding the pages of the given ones, in order.
void joinFaxFiles(const QStringList &files, const QString &path);

} // namespace kuvo::report
