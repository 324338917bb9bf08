#pragma once

#include "platform/gantt/ganttchart.h"
#include "platform/gantt/taskmodel.h"
#include "platform/gantt/timescale.h"

#include <QDate>

#include <vector>

namespace gantttest {

using namespace kuvo;

inline double day(int y, int m, int d, double fraction = 0.0)
{
    return gantt::dayNumber(QDate(y, m, d)) + fraction;
}

// A small plan: two chapters, the first with a work unit of two tasks.
//   1 Chapter A (10..20)  2 Unit A1 (10..15)  3 Task a (10..12)  4 Task b (12..15)
//   5 Chapter B (20..30)  6 Task c (20..30)
inline void fillModel(gantt::TaskModel &model)
{
    db::MemDataset *ds = model.dataset();
    ds->close();
    ds->clearFields();
    ds->addField("Id", db::FieldType::LargeInt);
    ds->addField("Parent", db::FieldType::LargeInt);
    ds->addField("Name", db::FieldType::String, 40);
    ds->addField("Start", db::FieldType::DateTime);
    ds->addField("Stop", db::FieldType::DateTime);
    ds->addField("RealStart", db::FieldType::DateTime);
    ds->addField("RealStop", db::FieldType::DateTime);
    model.setKeyFields("Id", "Parent");
    auto t = [](double d) { return QVariant(gantt::dateTimeOfDay(d)); };
    const double b = day(2027, 3, 1);
    std::vector<QVariantList> rows = {
        {6, 5, "Task c", t(b + 20), t(b + 30), QVariant(), QVariant()},
        {1, QVariant(), "Chapter A", t(b + 10), t(b + 20), QVariant(), QVariant()},
        {2, 1, "Unit A1", t(b + 10), t(b + 15), QVariant(), QVariant()},
        {4, 2, "Task b", t(b + 12), t(b + 15), t(b + 12), t(b + 14)},
        {3, 2, "Task a", t(b + 10), t(b + 12), QVariant(), QVariant()},
        {5, QVariant(), "Chapter B", t(b + 20), t(b + 30), QVariant(), QVariant()},
    };
    model.addSortOrder("Key", {"Id"});
    model.addSortOrder("Description", {"Name"});
    model.setSortOrder("Key");
    model.load(std::move(rows));
}

inline gantt::ChartSetup chartSetup()
{
    gantt::ChartSetup s;
    s.barKinds = {
        {"Summary bar", gantt::BarRole::Summary, Qt::blue, "Start", "Stop", {}, 0.3, 0.4, false},
        {"Task bar", gantt::BarRole::Task, Qt::red, "Start", "Stop", {}, 0.2, 0.5, true},
        {"Actual bar", gantt::BarRole::Overlay, Qt::green, "RealStart", "RealStop", {}, 0.75, 0.2, false},
    };
    s.textField = "Name";
    s.firstDay = day(2027, 3, 1);
    s.lastDay = day(2027, 5, 1);
    s.scale = {gantt::ScaleUnit::Month, gantt::ScaleUnit::Day, "mmm yyyy", "dd", 20};
    s.now = day(2027, 3, 16);
    return s;
}

} // namespace gantttest
