#pragma once

#include <QString>

namespace kuvo::core {

// Whether the desktop has a mail program that can take a message with an attachment.
bool ServicioCorreoDisponible();

// Hands one message to the desktop's mail program, which shows it for the user to complete
// and send. The address text may hold several addresses separated by ";", one recipient
// each; those that are not plain addresses are left out and the user is told which. An
// attachment whose name has other characters than letters, digits, "-", "_" and "." goes
// under "Emails" with such a name. False when nothing could be handed over (the caller says
// so with its own text).
bool EnviarCorreo(const QString &direccion, const QString &asunto, const QString &texto, const QString &adjunto);

} // namespace kuvo::core
