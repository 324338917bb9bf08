#pragma once

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kuvo::test {

// The width a box gives its text, inside its frame and margins, as the box paints it.
inline int lineEditTextWidth(const QLineEdit &e)
{
    QStyleOptionFrame o;
    o.initFrom(&e);
    o.rect = e.rect();
    o.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &e) : 0;
    const QMargins m = e.textMargins();
    // The box keeps two pixels of its own on each side of the text.
    return e.style()->subElementRect(QStyle::SE_LineEditContents, &o, &e).width() - m.left() - m.right() - 4;
}

} // namespace kuvo::test
