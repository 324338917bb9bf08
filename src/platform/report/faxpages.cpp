#include "platform/report/faxpages.h"

#include "platform/report/document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <tiffio.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace kuvo::report {

namespace {

// The texts of the fax files' failures, told to the user.
struct FaxTexts {
    Q_DECLARE_TR_FUNCTIONS(FaxPages)
};

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

struct TiffCloser {
    void operator()(TIFF *t) const
    {
        if (t)
            TIFFClose(t);
    }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

// libtiff reports through handlers of its own; keep them quiet, the callers say what failed.
void silenceTiff()
{
    static const bool done = [] {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
        return true;
    }();
    (void)done;
}

} // namespace

QImage toFaxPage(const QImage &picture, double dpiX, double dpiY)
{
    if (picture.isNull())
        return QImage();
    // The picture's width in inches becomes fax dots, centred on the fax line.
    const double inchesWide = picture.width() / dpiX;
    const double inchesHigh = picture.height() / dpiY;
    int w = qRound(inchesWide * kFaxDpiX);
    int h = qRound(inchesHigh * kFaxDpiY);
    if (w > kFaxWidth) {
        h = qRound(double(h) * kFaxWidth / w);
        w = kFaxWidth;
    }
    QImage gray(kFaxWidth, std::max(h, 1), QImage::Format_Grayscale8);
    gray.fill(255);
    {
        QPainter p(&gray);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect((kFaxWidth - w) / 2, 0, w, h), picture);
    }
    QImage mono(gray.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *src = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (src[x] < 160)
                mono.setPixel(x, y, 1);
    }
    mono.setDotsPerMeterX(qRound(kFaxDpiX / 0.0254));
    mono.setDotsPerMeterY(qRound(kFaxDpiY / 0.0254));
    return mono;
}

QList<QImage> renderFaxPages(const Document &document)
{
    QList<QImage> pages;
    // Drawn at the horizontal resolution, then brought to the vertical one by the scaling.
    const double scale = kFaxDpiX / kUnitsPerInch;
    const QSize size = (document.pageSize * scale).toSize();
    for (int i = 0; i < document.pageCount(); ++i) {
        QImage img(size, QImage::Format_Grayscale8);
        img.fill(255);
        {
            QPainter p(&img);
            document.paintPage(p, i, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        pages << toFaxPage(img, kFaxDpiX, kFaxDpiX);
    }
    return pages;
}

void writeFaxFile(const QList<QImage> &pages, const QString &path)
{
    silenceTiff();
    if (pages.isEmpty())
        fail(FaxTexts::tr("No hay páginas que escribir en %1").arg(path));
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir(dir).exists())
        fail(FaxTexts::tr("No existe la carpeta %1").arg(dir));
    const QString temp = path + QStringLiteral(".part");
    {
        TiffPtr tif(TIFFOpen(QFile::encodeName(temp).constData(), "w"));
        if (!tif)
            fail(FaxTexts::tr("No se puede escribir %1").arg(path));
        for (int n = 0; n < pages.size(); ++n) {
            const QImage &given = pages[n];
            const auto dpi = [](int dotsPerMeter, double fallback) {
                return dotsPerMeter > 40 ? dotsPerMeter * 0.0254 : fallback;
            };
            const QImage page = given.format() == QImage::Format_Mono && given.width() == kFaxWidth
                                    ? given
                                    : toFaxPage(given, dpi(given.dotsPerMeterX(), kFaxDpiX),
                                                dpi(given.dotsPerMeterY(), kFaxDpiY));
            // Index 1 must be black whatever colour table the page came with.
            const bool inverted = qGray(page.color(1)) > qGray(page.color(0));
            TIFF *t = tif.get();
            TIFFSetField(t, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
            TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(page.width()));
            TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(page.height()));
            TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(1));
            TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
            TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX3);
            TIFFSetField(t, TIFFTAG_GROUP3OPTIONS, uint32_t(0));
            TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
            TIFFSetField(t, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
            TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
            TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
            TIFFSetField(t, TIFFTAG_XRESOLUTION, float(kFaxDpiX));
            TIFFSetField(t, TIFFTAG_YRESOLUTION, float(kFaxDpiY));
            TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, uint32_t(page.height()));
            TIFFSetField(t, TIFFTAG_PAGENUMBER, uint16_t(n), uint16_t(pages.size()));
            const int bytes = (page.width() + 7) / 8;
            std::vector<unsigned char> row(static_cast<size_t>(bytes));
            for (int y = 0; y < page.height(); ++y) {
                const uchar *src = page.constScanLine(y);
                for (int b = 0; b < bytes; ++b)
                    row[static_cast<size_t>(b)] = inverted ? uchar(~src[b]) : src[b];
                if (TIFFWriteScanline(t, row.data(), uint32_t(y), 0) < 0) {
                    tif.reset();
                    QFile::remove(temp);
                    fail(FaxTexts::tr("No se puede escribir %1").arg(path));
                }
            }
            if (!TIFFWriteDirectory(t)) {
                tif.reset();
                QFile::remove(temp);
                fail(FaxTexts::tr("No se puede escribir %1").arg(path));
            }
        }
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        fail(FaxTexts::tr("No se puede escribir %1").arg(path));
    }
}

QList<QImage> readFaxFile(const QString &path)
{
    silenceTiff();
    TiffPtr tif(TIFFOpen(QFile::encodeName(path).constData(), "r"));
    if (!tif)
        fail(FaxTexts::tr("El archivo %1 no es un documento de fax").arg(path));
    QList<QImage> pages;
    do {
        uint32_t w = 0, h = 0;
        TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &w);
        TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &h);
        if (w == 0 || h == 0 || w > 20000 || h > 40000)
            fail(FaxTexts::tr("El archivo %1 no es un documento de fax").arg(path));
        QImage img(int(w), int(h), QImage::Format_ARGB32);
        // libtiff's RGBA rows are bottom-up; ask for top-left orientation.
        if (!TIFFReadRGBAImageOriented(tif.get(), w, h, reinterpret_cast<uint32_t *>(img.bits()), ORIENTATION_TOPLEFT, 0))
            fail(FaxTexts::tr("El archivo %1 está dañado").arg(path));
        // ABGR from libtiff to Qt's ARGB.
        img = img.rgbSwapped();
        float xr = 0, yr = 0;
        if (TIFFGetField(tif.get(), TIFFTAG_XRESOLUTION, &xr) && xr > 0)
            img.setDotsPerMeterX(qRound(xr / 0.0254));
        if (TIFFGetField(tif.get(), TIFFTAG_YRESOLUTION, &yr) && yr > 0)
            img.setDotsPerMeterY(qRound(yr / 0.0254));
        pages << img;
    } while (TIFFReadDirectory(tif.get()));
    return pages;
}

int faxPageCount(const QString &path)
{
    silenceTiff();
    TiffPtr tif(TIFFOpen(QFile::encodeName(path).constData(), "r"));
    if (!tif)
        fail(FaxTexts::tr("El archivo %1 no es un documento de fax").arg(path));
    return int(TIFFNumberOfDirectories(tif.get()));
}

void joinFaxFiles(const QStringList &files, const QString &path)
{
    QList<QImage> pages;
    for (const QString &f : files)
        pages += readFaxFile(f);
    writeFaxFile(pages, path);
}

} // namespace kuvo::report
