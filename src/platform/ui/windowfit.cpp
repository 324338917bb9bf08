#include "platform/ui/windowfit.h"

#include "platform/sys/settings.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QVariant>

#include <algorithm>
#include <exception>

namespace kuvo::ui {
namespace {

// Set while a window is on screen once the window manager has framed it.
constexpr char kFramed[] = "kuvoFramed";
// The settings key of a window that opens where it was left.
constexpr char kGeometryKey[] = "kuvoGeometryKey";

sys::Settings geometrySettings(const QWidget *w)
{
    return sys::Settings({QStringLiteral("Ventanas"), w->property(kGeometryKey).toString()});
}

// What was kept for the window, applied before it is placed: the place is then the user's.
void restoreGeometry(QWidget *w)
{
    if (!w->property(kGeometryKey).isValid())
        return;
    try {
        const sys::Settings s = geometrySettings(w);
        if (!s.contains(QStringLiteral("Ancho")))
            return;
        const QSize size(s.readInt(QStringLiteral("Ancho")), s.readInt(QStringLiteral("Alto")));
        const QPoint pos(s.readInt(QStringLiteral("Izquierda")), s.readInt(QStringLiteral("Arriba")));
        if (!size.isValid())
            return;
        w->resize(size.expandedTo(w->minimumSize()));
        w->move(pos);
    } catch (const std::exception &) {
        // A value of another kind: the window opens as it would.
    }
}

void keepGeometry(QWidget *w)
{
    if (!w->property(kGeometryKey).isValid())
        return;
    const bool enlarged = w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QRect normal = enlarged ? w->normalGeometry() : QRect(w->pos(), w->size());
    if (!normal.isValid())
        return;
    try {
        sys::Settings s = geometrySettings(w);
        s.writeInt(QStringLiteral("Izquierda"), normal.x());
        s.writeInt(QStringLiteral("Arriba"), normal.y());
        s.writeInt(QStringLiteral("Ancho"), normal.width());
        s.writeInt(QStringLiteral("Alto"), normal.height());
    } catch (const std::exception &) {
        // Settings that cannot be written lose only the place.
    }
}

QPointer<QWidget> &strip()
{
    static QPointer<QWidget> s;
    return s;
}

// The windows the user has worked in, the latest last.
QList<QPointer<QWidget>> &activated()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

void noteActivated(QWidget *w)
{
    QList<QPointer<QWidget>> &list = activated();
    list.removeIf([w](const QPointer<QWidget> &p) { return p.isNull() || p == w; });
    list.append(w);
}

QMargins ownMargins(const QWidget *w)
{
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

QScreen *screenFor(const QWidget *window)
{
    if (strip() && strip()->screen())
        return strip()->screen();
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

QRect availableArea(const QWidget *window)
{
    const QScreen *s = screenFor(window);
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

bool placeable(const QWidget *w)
{
    const Qt::WindowType t = w->windowType();
    return w->isWindow() && (t == Qt::Window || t == Qt::Dialog);
}

// The frame at its place, moved inside the area (its top left first when it is larger).
void moveFrameTo(QWidget *w, QRect frame, const QRect &area)
{
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    // Placing it here is not a position the code chose: the next showing places it again.
    const bool chosen = w->testAttribute(Qt::WA_Moved);
    if (frame.topLeft() != w->pos())
        w->move(frame.topLeft());
    w->setAttribute(Qt::WA_Moved, chosen);
}

QRect frameOf(const QWidget *w, QPoint topLeft)
{
    return QRect(topLeft, w->size().grownBy(windowFrameMargins(w)));
}

void centreOn(QWidget *w, const QRect &target)
{
    const QRect area = workArea(w);
    fitInto(w, area);
    QRect frame = frameOf(w, QPoint());
    frame.moveCenter(target.isValid() ? target.center() : area.center());
    moveFrameTo(w, frame, area);
}

const QWidget *parentWindowOf(const QWidget *dialog)
{
    if (const QWidget *p = dialog->parentWidget())
        return p->window();
    const QWidget *p = dialogParent();
    return p != dialog ? p : nullptr;
}

void place(QWidget *w)
{
    // A scrolling page's contents are polished only as the window shows: their needs may have
    // grown since the window's layout last asked.
    const QList<ScrollPage *> pages = w->findChildren<ScrollPage *>();
    for (ScrollPage *page : pages)
        page->updateGeometry();
    if (!pages.isEmpty() && w->layout())
        w->layout()->activate();
    if (w == strip()) {
        spanTopOfScreen(w);
        return;
    }
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    if (w->testAttribute(Qt::WA_Moved)) {
        const QRect area = workArea(w);
        fitInto(w, area);
        moveFrameTo(w, frameOf(w, w->pos()), area);
        return;
    }
    if (qobject_cast<QDialog *>(w) || w->windowType() == Qt::Dialog)
        centreOnParent(w, parentWindowOf(w));
    else
        placeBelowStrip(w);
}

// The first frame the window manager gives may be larger than the one foreseen, or put round
// a window placed before it was framed (which most managers take as the place of its inside):
// once the frame is known the window goes inside the work area by it. The manager may give the
// frame without moving the window, so its first painting and activation look too.
void fitFirstFrame(QWidget *w)
{
    if (!w->isVisible() || w->property(kFramed).toBool() || ownMargins(w).isNull())
        return;
    w->setProperty(kFramed, true);
    if (w == strip()) {
        spanTopOfScreen(w);
    } else if (!(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect area = workArea(w);
        fitInto(w, area);
        moveFrameTo(w, w->frameGeometry(), area);
    }
}

} // namespace

void spanTopOfScreen(QWidget *s)
{
    strip() = s;
    if (!s)
        return;
    const QRect area = availableArea(s);
    const QMargins m = windowFrameMargins(s);
    s->setFixedWidth(area.width() - m.left() - m.right());
    s->move(area.topLeft());
}

QWidget *topStrip()
{
    return strip();
}

QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // Between two windows none is active: the one used last that is still on screen.
    const QList<QPointer<QWidget>> &list = activated();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    return strip();
}

QRect workArea(const QWidget *window)
{
    QRect area = availableArea(window);
    const QWidget *s = strip();
    if (s && s != window && s->isVisible() && s->screen() == screenFor(window)) {
        const QRect f = s->frameGeometry();
        if (f.intersects(area) && f.bottom() < area.bottom())
            area.setTop(f.bottom() + 1);
    }
    return area;
}

QMargins windowFrameMargins(const QWidget *window)
{
    if (!window || (window->windowFlags() & Qt::FramelessWindowHint))
        return {};
    const QMargins own = ownMargins(window);
    if (!own.isNull())
        return own;
    if (strip() && strip() != window && strip()->isVisible())
        return ownMargins(strip());
    return {};
}

void fitInto(QWidget *window, const QRect &area)
{
    const QSize room = area.size().shrunkBy(windowFrameMargins(window));
    const QSize size = window->size().boundedTo(room);
    if (size != window->size())
        window->resize(size);
}

void placeBelowStrip(QWidget *window)
{
    centreOn(window, QRect());
}

void centreOnParent(QWidget *dialog, const QWidget *parent)
{
    const QWidget *p = parent ? parent->window() : nullptr;
    const bool onParent = p && p != dialog && p != strip() && p->isVisible();
    centreOn(dialog, onParent ? p->frameGeometry() : QRect());
}

void rememberGeometry(QWidget *window, const QString &key)
{
    window->setProperty(kGeometryKey, key);
}

void widenToShow(QWidget *window, const QWidget *part)
{
    const int falta = part->sizeHint().width() - part->width();
    if (falta <= 0)
        return;
    const QRect area = workArea(window);
    const int ancho = std::min(window->width() + falta, area.width() - windowFrameMargins(window).left()
                                                            - windowFrameMargins(window).right());
    if (ancho > window->width())
        window->resize(ancho, window->height());
}

void placeWindowOnEvent(QObject *receiver, const QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide && type != QEvent::WindowActivate &&
         type != QEvent::Paint) ||
        !receiver->isWidgetType())
        return;
    auto *w = static_cast<QWidget *>(receiver);
    if (!placeable(w))
        return;
    switch (type) {
    case QEvent::Show:
        if (!event->spontaneous()) {
            restoreGeometry(w);
            place(w);
            w->setProperty(kFramed, !ownMargins(w).isNull());
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous())
            keepGeometry(w);
        w->setProperty(kFramed, QVariant());
        break;
    case QEvent::WindowActivate:
        noteActivated(w);
        fitFirstFrame(w);
        break;
    case QEvent::Paint:
        fitFirstFrame(w);
        break;
    default:
        if (event->spontaneous())
            fitFirstFrame(w);
        break;
    }
}

// ---------------------------------------------------------------- ScrollPage

ScrollPage::ScrollPage(QWidget *page, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    const bool hidden = page->isHidden() && page->testAttribute(Qt::WA_WState_ExplicitShowHide);
    setWidget(page);
    page->installEventFilter(this);
    if (hidden) {
        page->hide();
        hide();
    }
}

QSize ScrollPage::sizeHint() const
{
    const QWidget *page = widget();
    if (!page)
        return QScrollArea::sizeHint();
    const int f = 2 * frameWidth();
    const QSize min = minimumSizeHint();
    return (page->sizeHint().expandedTo(page->minimumSizeHint()) + QSize(f, f)).expandedTo(min);
}

QSize ScrollPage::minimumSizeHint() const
{
    const QWidget *page = widget();
    if (!page)
        return QScrollArea::minimumSizeHint();
    const int f = 2 * frameWidth();
    // As wide as the page with its scroll bar, so that only the height ever scrolls.
    const int bar = verticalScrollBar()->sizeHint().width();
    const QSize min = page->minimumSizeHint();
    return {min.width() + bar + f, qMin(min.height(), 6 * fontMetrics().height()) + f};
}

bool ScrollPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget()) {
        if (event->type() == QEvent::ShowToParent)
            show();
        else if (event->type() == QEvent::HideToParent)
            hide();
        else if (event->type() == QEvent::LayoutRequest)
            updateGeometry(); // the page's needs changed: so do this page's hints
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace kuvo::ui
