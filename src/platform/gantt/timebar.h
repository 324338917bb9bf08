#pragma once

#include "platform/gantt/timescale.h"

#include <QFont>
#include <QRectF>
#include <QWidget>

namespace kuvo::gantt {

class DrawSink;

// Draws the two rows of a time bar in `area`: the main scale above, the sub scale below, each
// unit captioned in its format. `leftDay` is the day at area's left edge.
void paintTimeBar(DrawSink &sink, const QRectF &area, const TimeScale &scale, double leftDay, const QFont &font);

// A time bar on its own (the chart's ruler, a sample in a dialog): the scale, the day it
// starts at and how far it is scrolled.
class TimeBar : public QWidget {
    Q_OBJECT

public:
    explicit TimeBar(QWidget *parent = nullptr);

    void setScale(const TimeScale &scale);
    const TimeScale &scale() const { return m_scale; }
    // Sub width clamped to 10..300.
    void setSubWidth(int width);

    // The day at the bar's origin (the plan start), and the pixels scrolled to the right of it.
    void setStartDay(double day);
    double startDay() const { return m_start; }
    void setOffset(double pixels);
    double offset() const { return m_offset; }

    // The day at the left edge, and the conversions between days and x in this widget.
    double leftDay() const { return m_start + m_offset / m_scale.pixelsPerDay(); }
    double xOfDay(double day) const { return (day - leftDay()) * m_scale.pixelsPerDay(); }
    double dayAtX(double x) const { return leftDay() + x / m_scale.pixelsPerDay(); }

    // The captions the bar shows now, main row first (what a test or the sample reads).
    QStringList mainCaptions() const;
    QStringList subCaptions() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void scaleChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList captions(bool mainRow) const;

    TimeScale m_scale;
    double m_start = 0.0;
    double m_offset = 0.0;
};

} // namespace kuvo::gantt
