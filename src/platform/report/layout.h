#pragma once

#include "platform/report/document.h"
#include "platform/report/report.h"

#include <functional>
#include <memory>

namespace kuvo::report {

// Lays the report out over its datasets: bands to pages, each band measured once, texts as the
// page items of a Document that needs neither the report nor the data any more. The datasets
// are walked from their first row (and left at their end). `progress` hears the number of pages
// finished so far. Throws ReportError (ExpressionError, an unknown field or dataset) and the
// datasets' db::DbError; no page is handed out then.
std::shared_ptr<Document> layOut(Report &report, const std::function<void(int pagesDone)> &progress = {});

} // namespace kuvo::report
