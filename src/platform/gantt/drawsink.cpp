#include "platform/gantt/drawsink.h"

#include <QPainter>

#include <utility>

namespace kuvo::gantt {

void PainterSink::rect(const QRectF &r, const QColor &fill, const QColor &pen, double penWidth)
{
    if (fill.isValid())
        m_painter.fillRect(r, fill);
    if (pen.isValid() && penWidth > 0) {
        m_painter.setPen(QPen(pen, penWidth));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(r.adjusted(0, 0, -penWidth, -penWidth));
    }
}

void PainterSink::line(const QPointF &from, const QPointF &to, const QColor &color, double width)
{
    m_painter.setPen(QPen(color, width));
    m_painter.drawLine(from, to);
}

void PainterSink::text(const QRectF &r, const QString &text, const QFont &font, const QColor &color,
                       Qt::Alignment alignment)
{
    if (m_painter.font() != font)
        m_painter.setFont(font);
    m_painter.setPen(color);
    m_painter.drawText(r, static_cast<int>(alignment | Qt::TextSingleLine), text);
}

void PageSink::rect(const QRectF &r, const QColor &fill, const QColor &pen, double penWidth)
{
    const QRectF cut = r.intersected(m_clip);
    if (cut.isEmpty())
        return;
    report::PageItem item;
    item.kind = report::PageItem::Kind::Rect;
    item.rect = cut.translated(m_offset);
    item.background = fill;
    item.penColor = pen.isValid() ? pen : QColor();
    item.penWidth = pen.isValid() ? penWidth : 0.0;
    m_page.items.append(std::move(item));
}

void PageSink::line(const QPointF &from, const QPointF &to, const QColor &color, double width)
{
    // Liang-Barsky: the part of the segment inside the clip.
    double t0 = 0.0, t1 = 1.0;
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x() - m_clip.left(), m_clip.right() - from.x(), from.y() - m_clip.top(),
                         m_clip.bottom() - from.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return;
    }
    report::PageItem item;
    item.kind = report::PageItem::Kind::Line;
    const QPointF a(from.x() + t0 * dx, from.y() + t0 * dy);
    const QPointF b(from.x() + t1 * dx, from.y() + t1 * dy);
    item.rect = QRectF(a + m_offset, b + m_offset);
    item.penColor = color;
    item.penWidth = width;
    m_page.items.append(std::move(item));
}

void PageSink::text(const QRectF &r, const QString &text, const QFont &font, const QColor &color,
                    Qt::Alignment alignment)
{
    const QRectF cut = r.intersected(m_clip);
    if (cut.isEmpty() || text.isEmpty())
        return;
    report::PageItem item;
    item.kind = report::PageItem::Kind::Text;
    // A text cut at the left edge keeps its end at the edge, as the screen would show it.
    item.rect = cut.translated(m_offset);
    item.text = text;
    item.font = font;
    item.color = color;
    item.alignment = cut.left() > r.left() ? ((alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight) : alignment;
    m_page.items.append(std::move(item));
}

} // namespace kuvo::gantt
