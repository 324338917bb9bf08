#include "platform/report/printing.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <stdexcept>

namespace kuvo::report {

PageSpan pagesToPrint(const Document &doc, int firstPage, int lastPage)
{
    const int first = std::max(1, firstPage);
    const int last = std::min(doc.pageCount(), lastPage > 0 ? lastPage : doc.pageCount());
    if (first > last)
        return {};
    return {first - 1, last - first + 1};
}

QString printerUnavailable(const QPrinter &printer)
{
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
        return QCoreApplication::translate("kuvo::report::Printing", "No hay ninguna impresora instalada.");
    return {};
}

void printDocument(const Document &doc, QPrinter &printer, const PrintOptions &options)
{
    if (const QString why = printerUnavailable(printer); !why.isEmpty())
        throw std::runtime_error(why.toStdString());
    const PageSpan span = pagesToPrint(doc, options.firstPage, options.lastPage);
    if (span.count == 0)
        return;
    const int copies = std::max(1, options.copies);

    const double w = doc.pageSize.width() * 72.0 / kUnitsPerInch;
    const double h = doc.pageSize.height() * 72.0 / kUnitsPerInch;
    printer.setPageSize(QPageSize(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Point));
    printer.setPageOrientation(doc.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!doc.title.isEmpty())
        printer.setDocName(doc.title);

    // A driver that makes the copies gets each page once; otherwise they are painted here.
    int painted = copies;
    printer.setCopyCount(copies);
    printer.setCollateCopies(options.collate);
    if (copies > 1 && printer.supportsMultipleCopies() && printer.copyCount() == copies)
        painted = 1;
    else
        printer.setCopyCount(1);

    QList<int> order;
    if (options.collate) {
        for (int c = 0; c < painted; ++c)
            for (int i = 0; i < span.count; ++i)
                order << span.first + i;
    } else {
        for (int i = 0; i < span.count; ++i)
            for (int c = 0; c < painted; ++c)
                order << span.first + i;
    }

    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(
            QCoreApplication::translate("kuvo::report::Printing", "No se puede imprimir en la impresora «%1».")
                .arg(printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName())
                .toStdString());
    const QRectF target(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    for (int n = 0; n < order.size(); ++n) {
        if (n > 0)
            printer.newPage();
        doc.paintPage(painter, order[n], target);
        if (options.progress)
            options.progress(n + 1, static_cast<int>(order.size()));
    }
    painter.end();
}

} // namespace kuvo::report
