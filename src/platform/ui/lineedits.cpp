/*
 * Helpers that work on a caller's QLineEdit and keep no state; only the upper-casing goes on after
 * its call, through a signal connection.
 */
#include "platform/ui/lineedits.h"

#include "platform/db/textsearch.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace kuvo::ui {

int lineEditWidth(const QLineEdit &edit, int characters)
{
    const QFontMetrics metrics(edit.font());
    const QMargins margins = edit.textMargins();
    // The box keeps two pixels of its own on each side of the text.
    const int text = metrics.averageCharWidth() * std::max(characters, 1) + margins.left() + margins.right() + 4;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    // The style adds its own frame and padding to the text size.
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, metrics.height()), &edit).width();
}

void setTextFromStart(QLineEdit &edit, const QString &text)
{
    edit.setText(text);
    // setText() leaves the cursor at the end, which would scroll a long text to its tail.
    edit.setCursorPosition(0);
}

void upperCaseAsTyped(QLineEdit &edit)
{
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString &texto) {
        const QString mayusculas = db::upperAsDatabase(texto);
        // setText() below emits textChanged again; that nested call finds nothing to change and
        // stops here.
        if (mayusculas == texto)
            return;
        // Read before setText() moves it: with the cursor at 2 in "abcd", it returns to 2, not 4.
        const int cursor = edit.cursorPosition();
        edit.setText(mayusculas);
        edit.setCursorPosition(qMin(cursor, int(mayusculas.size())));
    });
}

} // namespace kuvo::ui
