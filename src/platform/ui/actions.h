#pragma once

#include <QAction>
#include <QPointer>
#include <QString>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace kuvo::ui {

// An action of `owner` named `name` (the name tests and settings find it by) that runs `slot`
// when triggered; without a slot the caller connects it.
template <class Owner>
QAction *makeAction(Owner *owner, const char *name, void (Owner::*slot)() = nullptr)
{
    auto *a = new QAction(owner);
    a->setObjectName(QLatin1String(name));
    if (slot)
        QObject::connect(a, &QAction::triggered, owner, slot);
    return a;
}

// The button bar of a module window: text under the icons, fixed in place.
inline QToolBar *makeButtonBar(QWidget *parent)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("tbBotones"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setMovable(false);
    return bar;
}

// A button at the end of such a bar, named `name`, that runs `slot` when clicked (without one
// the caller connects it).
template <class Owner>
QToolButton *addBarButton(QToolBar *bar, Owner *owner, const char *name, QStyle::StandardPixmap icon,
                          void (Owner::*slot)() = nullptr)
{
    auto *b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(bar->style()->standardIcon(icon));
    b->setMinimumWidth(64);
    if (slot)
        QObject::connect(b, &QToolButton::clicked, owner, slot);
    bar->addWidget(b);
    return b;
}

// Keeps a button disabled while the work it started runs, however that work ends.
class DisabledWhileRunning {
public:
    explicit DisabledWhileRunning(QWidget *button) : m_button(button)
    {
        if (m_button)
            m_button->setEnabled(false);
    }
    ~DisabledWhileRunning()
    {
        if (m_button)
            m_button->setEnabled(true);
    }
    DisabledWhileRunning(const DisabledWhileRunning &) = delete;
    DisabledWhileRunning &operator=(const DisabledWhileRunning &) = delete;

private:
    QPointer<QWidget> m_button;
};

} // namespace kuvo::ui
