/*
 * Prints small documents to PDF files through a QPrinter and reads the files back with
 * QPdfDocument, so the checks see the pages really written. pages() gives each page its own text
 * and printedPages() returns the texts in file order, so a missing, repeated or misplaced page
 * shows as a difference between two lists. The other tests cover page orientation, ranges outside
 * the document and printing where no printer is installed.
 */
#include "platform/report/printing.h"

#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace kuvo;
using report::Document;
using report::PageItem;

namespace {

Document pages(int count)
{
    Document d;
    d.title = QStringLiteral("Listado");
    for (int p = 1; p <= count; ++p) {
        PageItem item;
        item.rect = QRectF(40, 40, 300, 20);
        item.text = QStringLiteral("Hoja %1 de %2").arg(p).arg(count);
        item.font = QFont(QStringLiteral("Liberation Sans"), 10);
        d.pages << report::Page{{item}};
    }
    return d;
}

// The first text line of each page the printer wrote.
QStringList printedPages(const QString &pdfPath)
{
    QPdfDocument pdf;
    // An unreadable file gives a one-element list that matches no expected list, so the failure
    // shows in the comparison and can't pass for a PDF without pages.
    if (pdf.load(pdfPath) != QPdfDocument::Error::None)
        return {QStringLiteral("<no se pudo leer>")};
    QStringList texts;
    for (int i = 0; i < pdf.pageCount(); ++i)
        texts << pdf.getAllText(i).text().trimmed();
    return texts;
}

} // namespace

TEST(ReportPrinting, RangeCopiesAndCollationGiveExactlyThosePages)
{
    struct Case {
        int first, last, copies;
        bool collate;
        QStringList pages;
    };
    const auto h = [](int n) { return QStringLiteral("Hoja %1 de 5").arg(n); };
    // Page numbers count from 1, and 0 leaves that end open: 4 to 0 prints 4 and 5. An end past
    // the document is cut, so 4 to 9 gives the same. Two copies of 2 to 3 come as 2, 3, 2, 3
    // collated and as 2, 2, 3, 3 otherwise.
    const Case cases[] = {
        {0, 0, 1, true, {h(1), h(2), h(3), h(4), h(5)}},
        {2, 3, 1, true, {h(2), h(3)}},
        {5, 5, 1, true, {h(5)}},
        {4, 0, 1, true, {h(4), h(5)}},
        {4, 9, 1, true, {h(4), h(5)}},
        {2, 3, 2, true, {h(2), h(3), h(2), h(3)}},
        {2, 3, 2, false, {h(2), h(2), h(3), h(3)}},
    };
    QTemporaryDir dir;
    const Document d = pages(5);
    int n = 0;
    for (const Case &c : cases) {
        // A new name for each case keeps one case from reading the pages of another.
        const QString file = dir.filePath(QStringLiteral("copia%1.pdf").arg(++n));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        report::PrintOptions options;
        options.firstPage = c.first;
        options.lastPage = c.last;
        options.copies = c.copies;
        options.collate = c.collate;
        report::printDocument(d, printer, options);
        EXPECT_EQ(printedPages(file), c.pages) << c.first << "-" << c.last << " x" << c.copies;
    }
}

TEST(ReportPrinting, ThePrinterTakesTheDocumentsPageAndARangeOutsideItPrintsNothing)
{
    QTemporaryDir dir;
    Document d = pages(2);
    // Only the document is turned; the printer gets no orientation here, so a wide page in the PDF
    // must come from printDocument().
    d.pageSize = d.pageSize.transposed();
    const QString file = dir.filePath(QStringLiteral("apaisado.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    report::printDocument(d, printer);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    EXPECT_GT(pdf.pagePointSize(0).width(), pdf.pagePointSize(0).height());
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 842, 2);

    // A range that starts after the last page, or ends before it starts, has a count of 0. The
    // span's first counts from 0, unlike the options: 0 to 0 gives first 0 and count 2.
    EXPECT_EQ(report::pagesToPrint(d, 3, 4).count, 0);
    EXPECT_EQ(report::pagesToPrint(d, 2, 1).count, 0);
    const report::PageSpan all = report::pagesToPrint(d, 0, 0);
    EXPECT_EQ(all.first, 0);
    EXPECT_EQ(all.count, 2);
}

TEST(ReportPrinting, WithoutAnyPrinterInstalledThePrintSaysSo)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    QPrinter printer;
    // The reason returned here is also the text of the exception below; an empty string means the
    // printer can be used.
    EXPECT_EQ(report::printerUnavailable(printer), QStringLiteral("No hay ninguna impresora instalada."));
    try {
        report::printDocument(pages(1), printer);
        ADD_FAILURE() << "printed on no printer";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "No hay ninguna impresora instalada.");
    }
    // A file to print to is no printer, and serves.
    QTemporaryDir dir;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("listado.pdf")));
    EXPECT_TRUE(report::printerUnavailable(printer).isEmpty());
    report::printDocument(pages(1), printer);
    EXPECT_EQ(printedPages(printer.outputFileName()), QStringList{QStringLiteral("Hoja 1 de 1")});
}
