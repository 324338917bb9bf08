#pragma once

#include "platform/gantt/ganttchart.h"
#include "platform/report/document.h"

#include <QDate>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace kuvo::gantt {

class TaskModel;

// A column of the task list as it is printed.
struct PrintColumn {
    QString caption;
    QString field;
    int width = 80;
    bool bold = false;
    // The column indented by the task's level.
    bool hierarchy = false;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// What a chart prints: the tasks as shown (their visible rows), the list's columns, the chart
// as set up with its time bar, and the title. Printed on `printDate` (today when null).
struct GanttPrintSource {
    const TaskModel *model = nullptr;
    QList<PrintColumn> columns;
    // The text of a cell; unset: the value as the grid shows it.
    std::function<QString(int row, const PrintColumn &column)> cellText;
    ChartSetup chart;
    QString title;
    QDate printDate;
};

// "Lista" (the task list) and "Gantt" (the chart) are cut into pages across and down.
struct PrintParts {
    bool list = true;
    bool chart = true;
};

struct PageCounts {
    int across = 0;
    int down = 0;
    int total() const { return across * down; }
};

// The printer's physical page in report units (96 per inch), by its orientation.
QSizeF pageSizeAt96(const QPrinter &printer);

// How many pages the printout takes on pages of `pageSize` (report units); nothing chosen
// gives none.
PageCounts countPages(const GanttPrintSource &source, const QSizeF &pageSize, PrintParts parts);

// The printout as report pages, across first within each band of rows: each page has the
// title and the date, the column captions over the list and a copy of the time bar over the
// chart.
std::shared_ptr<report::Document> buildDocument(const GanttPrintSource &source, const QSizeF &pageSize, PrintParts parts);

// A page range as typed ("1-3, 5"): the 1-based pages it names, in order, each once; empty
// when it does not read or names a page outside 1..pageCount.
QList<int> parsePageRange(const QString &text, int pageCount);

} // namespace kuvo::gantt
