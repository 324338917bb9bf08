#include "windowcheck.h"

#include "platform/ui/windowfit.h"

#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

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

::testing::AssertionResult fitsWithButtonsInView(const QWidget *window)
{
    ::testing::AssertionResult screen = fitsTheScreen(window);
    if (!screen)
        return screen;
    return buttonsInView(window);
}

} // namespace kuvo::test
