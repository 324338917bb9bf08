#pragma once

#include "platform/ui/scripteddialogs.h"

#include <QDialog>
#include <QPushButton>

namespace kuvo::test {

// The user's part in "Paramétricas": the options it opens with are accepted (Accept pressed
// when it is enabled), or the dialog is cancelled.
inline ui::ScriptedDialogs::DialogAnswer AceptarParametrica(bool aceptar = true)
{
    return [aceptar](QDialog *d) {
        auto *ok = d->findChild<QPushButton *>(QStringLiteral("AcceptarBtn"));
        if (aceptar && ok && ok->isEnabled())
            ok->click();
        else
            d->reject();
        return d->result();
    };
}

} // namespace kuvo::test
