#include "windowcheck.h"

#include "platform/ui/windowfit.h"

#include <QAbstractScrollArea>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>

namespace kuvo::test {
namespace {

QString text(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool onScrollingPage(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return true;
    }
    return false;
}

// The part of the widget that its ancestors up to the window leave in view, in its own coordinates.
QRect inView(const QWidget *w, const QWidget *window)
{
    QRect r = w->rect();
    QPoint offset;
    for (const QWidget *c = w; c != window; c = c->parentWidget()) {
        offset += c->pos();
        r &= c->parentWidget()->rect().translated(-offset);
    }
    return r;
}

} // namespace

QString windowName(const QWidget *window)
{
    const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                        : window->objectName();
    return name + QStringLiteral(" «") + window->windowTitle() + QStringLiteral("»");
}

::testing::AssertionResult fitsTheScreen(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return ::testing::AssertionFailure() << windowName(window).toStdString() << " has no screen";
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!available.contains(frame.topLeft()) || !available.contains(frame.bottomRight()))
        return ::testing::AssertionFailure() << windowName(window).toStdString() << ": frame " << text(frame).toStdString()
                                             << " is not on the screen's available area "
                                             << text(available).toStdString();
    const QWidget *strip = ui::topStrip();
    if (strip && strip != window && strip->isVisible() && !(window->windowState() & Qt::WindowMaximized) &&
        frame.top() <= strip->frameGeometry().bottom())
        return ::testing::AssertionFailure() << windowName(window).toStdString() << ": frame " << text(frame).toStdString()
                                             << " covers the strip " << text(strip->frameGeometry()).toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult buttonsInView(const QWidget *window)
{
    for (const QPushButton *b : window->findChildren<QPushButton *>()) {
        if (b->window() != window || !b->isVisibleTo(window))
            continue;
        const bool dialogButton = b->isDefault() || qobject_cast<const QDialogButtonBox *>(b->parentWidget());
        if (!dialogButton && onScrollingPage(b, window))
            continue;
        const QRect seen = inView(b, window);
        if (seen != b->rect())
            return ::testing::AssertionFailure()
                   << windowName(window).toStdString() << ": button " << b->objectName().toStdString() << " «"
                   << b->text().toStdString() << "» shows " << text(seen).toStdString() << " of "
                   << text(b->rect()).toStdString();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult textsWhole(const QWidget *window)
{
    QStringList cortados;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        QString texto;
        bool cabe = true;
        const QFontMetrics fm = w->fontMetrics();
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            texto = l->text();
            if (texto.isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(texto))
                continue;
            const int m = l->margin();
            const QRect r = l->contentsRect().marginsRemoved(QMargins(m, m, m, m));
            const QRect necesita = fm.boundingRect(QRect(0, 0, l->wordWrap() ? r.width() : 100000, 100000),
                                                   l->wordWrap() ? int(Qt::TextWordWrap) : 0, texto);
            // By lines: a line a little taller than its box still reads.
            const int paso = std::max(1, fm.lineSpacing());
            const int lineas = 1 + (necesita.height() - fm.height() + paso / 2) / paso;
            const int caben = 1 + std::max(0, (r.height() - fm.height() + paso / 2) / paso);
            cabe = necesita.width() <= r.width() && lineas <= caben;
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            texto = b->text();
            if (texto.isEmpty() || qobject_cast<const QToolButton *>(w))
                continue;
            // The text and the icon or check mark beside it, inside the button's frame.
            const int marca = qobject_cast<const QPushButton *>(w) ? (b->icon().isNull() ? 0 : b->iconSize().width() + 4)
                                                                   : w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
            cabe = fm.horizontalAdvance(QString(texto).remove(u'&')) + marca + 4 <= b->width();
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            texto = g->title();
            if (texto.isEmpty())
                continue;
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = texto;
            o.subControls = QStyle::SC_GroupBoxLabel | (g->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
            o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
            o.lineWidth = 1;
            const QRect titulo = w->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            cabe = titulo.right() < g->width();
        } else {
            continue;
        }
        if (!cabe)
            cortados << QStringLiteral("%1 %2 «%3» %4")
                            .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), texto,
                                 text(QRect(w->pos(), w->size())));
    }
    if (cortados.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << windowName(window).toStdString() << " cuts "
                                         << cortados.join(QStringLiteral(", ")).toStdString();
}

::testing::AssertionResult fitsWithButtonsInView(const QWidget *window)
{
    ::testing::AssertionResult screen = fitsTheScreen(window);
    if (!screen)
        return screen;
    return buttonsInView(window);
}

} // namespace kuvo::test
