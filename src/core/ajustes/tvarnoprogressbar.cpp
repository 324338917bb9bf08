#include "core/ajustes/tvarnoprogressbar.h"

#include "core/ajustes/tfprogressdialog.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kuvo::core {

TVARNOProgressBar::TVARNOProgressBar(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void TVARNOProgressBar::setMin(int value)
{
    value = std::abs(value);
    if (value == m_min)
        return;
    m_min = value;
    if (m_max < value)
        m_max = value;
    if (m_position < value)
        m_position = value;
    Calcular_Porcentaje();
}

void TVARNOProgressBar::setMax(int value)
{
    value = std::abs(value);
    if (value == m_max)
        return;
    m_max = value;
    if (m_min > value)
        m_min = value;
    if (m_position > value)
        m_position = value;
    Calcular_Porcentaje();
}

void TVARNOProgressBar::setPosition(int value)
{
    value = std::abs(value);
    if (value == m_position)
        return;
    m_position = std::clamp(value, m_min, m_max);
    Calcular_Porcentaje();
}

void TVARNOProgressBar::setFijar99(bool value)
{
    if (value == m_fijar99)
        return;
    const int before = percentDrawn();
    m_fijar99 = value;
    if (percentDrawn() != before)
        repaintNow();
}

void TVARNOProgressBar::Avanzar_Paso()
{
    setPosition(m_position + m_step);
}

void TVARNOProgressBar::Calcular_Porcentaje()
{
    int percent = 0;
    if (m_max != m_min) {
        // Measured from Min, so that a range 1..10 starts at 0 % and ends at 100 %.
        const qint64 done = static_cast<qint64>(m_position - m_min) * 100;
        const qint64 span = m_max - m_min;
        qint64 q = done / span;
        const qint64 twice = (done % span) * 2;
        if (twice > span || (twice == span && (q % 2) != 0))
            ++q;
        percent = static_cast<int>(std::min<qint64>(std::abs(q), 100));
    }
    if (percent == m_percent)
        return;
    m_percent = percent;
    repaintNow();
}

void TVARNOProgressBar::Completar()
{
    m_fijar99 = false;
    setPosition(m_max);
    repaintNow();
    ProcesarMensajesPendientes();
}

int TVARNOProgressBar::percentDrawn() const
{
    return m_fijar99 && m_percent >= 100 ? 99 : m_percent;
}

void TVARNOProgressBar::repaintNow()
{
    // The loops that drive the bar do not return to the event loop meanwhile.
    if (isVisible())
        repaint();
}

void TVARNOProgressBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const int p = percentDrawn();
    QPainter painter(this);
    const int right = p * (width() - 2) / 100;
    if (right > 1) {
        painter.setPen(Qt::black);
        painter.setBrush(QColor(0, 0, 160));
        painter.drawRect(1, 1, right - 2, height() - 4);
    }
    if (p > 0) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSize(8);
        font.setBold(true);
        painter.setFont(font);
        const QRect caja(width() / 2 - 10, 1, width(), height() - 1);
        const QString texto = QString::number(p) + u'%';
        // White on the fill; where the fill has not reached yet, dark blue, so that it reads.
        for (const auto &[color, zona] : {std::pair{QColor(Qt::white), QRect(0, 0, right, height())},
                                          std::pair{QColor(0, 0, 160), QRect(right, 0, width() - right, height())}}) {
            painter.setClipRect(zona);
            painter.setPen(color);
            painter.drawText(caja, Qt::AlignLeft | Qt::AlignTop, texto);
        }
    }
}

} // namespace kuvo::core
