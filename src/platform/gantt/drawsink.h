#pragma once

#include "platform/report/document.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace kuvo::gantt {

// Where the chart, the time bar and the task list draw: a painter on the screen, or the items
// of a report page when printing, so that both show the same thing.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    // A filled rectangle; an invalid pen colour or a width of 0 draws no frame.
    virtual void rect(const QRectF &r, const QColor &fill, const QColor &pen = {}, double penWidth = 0) = 0;
    virtual void line(const QPointF &from, const QPointF &to, const QColor &color, double width = 1) = 0;
    // One line of text, clipped to r.
    virtual void text(const QRectF &r, const QString &text, const QFont &font, const QColor &color,
                      Qt::Alignment alignment) = 0;
    // What is outside this rectangle need not be drawn.
    virtual QRectF bounds() const = 0;
};

class PainterSink : public DrawSink {
public:
    PainterSink(QPainter &painter, const QRectF &bounds) : m_painter(painter), m_bounds(bounds) {}
    void rect(const QRectF &r, const QColor &fill, const QColor &pen, double penWidth) override;
    void line(const QPointF &from, const QPointF &to, const QColor &color, double width) override;
    void text(const QRectF &r, const QString &text, const QFont &font, const QColor &color,
              Qt::Alignment alignment) override;
    QRectF bounds() const override { return m_bounds; }

private:
    QPainter &m_painter;
    QRectF m_bounds;
};

// Appends to a report page what falls inside `clip`, moved by `offset` (page = drawn + offset);
// what crosses the edge is cut at it.
class PageSink : public DrawSink {
public:
    PageSink(report::Page &page, const QRectF &clip, const QPointF &offset)
        : m_page(page), m_clip(clip), m_offset(offset) {}
    void rect(const QRectF &r, const QColor &fill, const QColor &pen, double penWidth) override;
    void line(const QPointF &from, const QPointF &to, const QColor &color, double width) override;
    void text(const QRectF &r, const QString &text, const QFont &font, const QColor &color,
              Qt::Alignment alignment) override;
    QRectF bounds() const override { return m_clip; }

private:
    report::Page &m_page;
    QRectF m_clip;
    QPointF m_offset;
};

} // namespace kuvo::gantt
