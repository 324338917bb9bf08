/*
 * Sets the left and width of report elements so that they stand in columns, either shared out over
 * a range or copied from reference elements. The overloads that take names look the elements up in
 * the report first. Elements are changed in place through their pointers and nothing is returned.
 */
#include "platform/report/columns.h"

#include "platform/report/report.h"

#include <cmath>

namespace kuvo::report {

namespace {
QList<Element *> byName(const Report &report, const QStringList &names)
{
    QList<Element *> out;
    for (const QString &n : names)
        if (Element *e = report.findElement(n))
            out << e;
    return out;
}
} // namespace

void distributeColumns(const QList<Element *> &elements, double left, double width, ColumnSum what)
{
    double sum = 0;
    for (const Element *e : elements)
        if (e->enabled || what == ColumnSum::All)
            sum += e->width;
    if (width == 0 || sum == 0 || width == sum)
        return;
    // Widths 30, 30 and 40 into a width of 50 give 15, 15 and 20. Each share is rounded by itself,
    // so the last edge can miss left + width: three equal elements into 100 take 33 each and end
    // at 99.
    double x = left;
    for (Element *e : elements) {
        if (!e->enabled)
            continue;
        // nearbyint under the default rounding mode: halves to even.
        const double w = std::nearbyint(e->width * width / sum);
        e->left = x;
        e->width = w;
        x += w;
    }
}

void distributeColumns(const Report &report, const QStringList &names, double left, double width, ColumnSum what)
{
    distributeColumns(byName(report, names), left, width, what);
}

void alignColumns(const QList<Element *> &reference, const QList<Element *> &followers)
{
    for (qsizetype i = 0; i < reference.size() && i < followers.size(); ++i) {
        if (!reference[i]->enabled)
            continue;
        followers[i]->left = reference[i]->left;
        followers[i]->width = reference[i]->width;
    }
}

void alignColumns(const Report &report, const QStringList &reference, const QStringList &followers)
{
    // Positions count in the lists as given: a missing name leaves a gap, not a shift.
    QList<Element *> ref, fol;
    for (const QString &n : reference)
        ref << report.findElement(n);
    for (const QString &n : followers)
        fol << report.findElement(n);
    // Not handed to the list overload above, which reads both elements without a null check.
    for (qsizetype i = 0; i < ref.size() && i < fol.size(); ++i)
        if (ref[i] && fol[i] && ref[i]->enabled) {
            fol[i]->left = ref[i]->left;
            fol[i]->width = ref[i]->width;
        }
}

} // namespace kuvo::report
