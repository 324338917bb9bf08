#pragma once

#include <QString>

namespace kuvo::core {

// The message boxes of the whole program: one caption (the product title, slKuvo "IDS_2"), the
// text the caller gives, shown modally through the dialogs seam.
bool MostrarMensajeInfo(const QString &texto);  // information, OK; always true
bool MostrarMensajeError(const QString &texto); // error, OK; always true
bool MostrarMensajeAviso(const QString &texto); // warning, OK; always true
// Question with OK and Cancel: true when OK is pressed (the close box and Esc answer Cancel).
bool PreguntarAceptarCancelar(const QString &texto);
// Question with Yes and No: true when Yes is pressed.
bool PreguntarSiNo(const QString &texto);

// Opens a file or an address with the program the desktop gives it; when the desktop cannot,
// tells the user, naming it. For a file the program has just written (`escrito`, an export)
// the message says where it was written. True when it opened.
bool AbrirConEscritorio(const QString &ruta, bool escrito = false);

} // namespace kuvo::core
