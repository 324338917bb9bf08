#pragma once

#include "platform/report/document.h"

#include <QString>

#include <functional>

class QPrinter;

namespace kuvo::report {

struct PrintOptions {
    // 1-based, both included; 0 for the first or the last page of the document.
    int firstPage = 0;
    int lastPage = 0;
    int copies = 1;
    // Copies one after another (1, 2, 3, 1, 2, 3) rather than page by page (1, 1, 2, 2, …).
    bool collate = true;
    // Called after each page printed with the pages done and the total.
    std::function<void(int done, int total)> progress;
};

// The pages a print covers: the range clamped to the document, empty when nothing is left.
struct PageSpan {
    int first = 0; // 0-based
    int count = 0;
};
PageSpan pagesToPrint(const Document &doc, int firstPage, int lastPage);

// Why nothing can be printed on the printer before anything is tried: no printer is installed
// and no file is named to print to. Empty when nothing stands in the way.
QString printerUnavailable(const QPrinter &printer);

// Prints the pages on the printer, each scaled to the printer's page rectangle with its
// proportions kept; the printer takes the document's page size and orientation. Copies the
// printer makes itself are left to it. Throws std::runtime_error when there is no printer or
// it cannot be opened.
void printDocument(const Document &doc, QPrinter &printer, const PrintOptions &options = {});

} // namespace kuvo::report
