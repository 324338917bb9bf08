#pragma once

#include <QList>
#include <QStringList>

namespace kuvo::report {

class Element;
class Report;

// What the sum S of distributeColumns counts: every element, or only the enabled ones (so that
// the enabled elements always fill the range).
enum class ColumnSum { All, EnabledOnly };

// Fits elements side by side into [left, left + width] with widths in proportion to their
// present widths, each rounded to a whole unit, halves to even. The sum S counts every element,
// switched off or not; with width 0, S 0 or width equal to S nothing moves. Walking in order
// from left, each enabled element takes the running position and its share, and the position
// moves to its right edge; a switched-off element keeps its place and size and takes no room.
void distributeColumns(const QList<Element *> &elements, double left, double width, ColumnSum sum = ColumnSum::All);
// The same, naming the elements (any band of the report); unknown names are left out.
void distributeColumns(const Report &report, const QStringList &names, double left, double width,
                       ColumnSum sum = ColumnSum::All);

// For each position i where reference[i] is enabled and followers has an element, the follower
// takes the reference's left and width.
void alignColumns(const QList<Element *> &reference, const QList<Element *> &followers);
void alignColumns(const Report &report, const QStringList &reference, const QStringList &followers);

} // namespace kuvo::report
