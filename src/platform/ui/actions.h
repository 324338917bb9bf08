#pragma once

#include <QAction>
#include <QString>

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

} // namespace kuvo::ui
