#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;

namespace kuvo::core {

// The pictures of printing (lado × lado) and deleting (32 × 32) that the dialogs and the
// print buttons show.
QPixmap ImagenImprimir(int lado = 32);
QPixmap ImagenEliminar();

// Small dialogs built in code on a bare form that the caller creates and frees. Positions are
// in pixels within the form; the form is centred on the screen when shown, so its left and top
// only matter until then.

// Caption, fixed dialog border, size width × height; the text in a label at 70,30 (width − 100
// × 13), a raised box at 10,10 (width − 30 × height − 80) and a sunken line at 20,60
// (width − 50 × 2).
void PrepararDialogo(QDialog *form, int left, int top, int width, int height, const QString &caption,
                     const QString &texto);
QLabel *AnadirEtiqueta(QDialog *form, int left, int top, int width, int height, const QString &texto);
// A transparent image showing a copy of the picture.
QLabel *AnadirImagen(QDialog *form, int left, int top, const QPixmap &imagen, int width, int height);
// The system's standard warning icon.
QLabel *AnadirIconoAviso(QDialog *form, int left, int top, int width, int height);
// OK (accepts, "OkBtn") and Cancel (rejects, "CancelBtn"), 75 × 25, with the standard glyphs
// and no captions; neither is the default button. "DERECHA" puts them at the right
// (width − 175 and width − 95, height − 60), anything else centred (width / 2 − 80 and
// width / 2).
void AnadirBotonesAceptarCancelar(QDialog *form, const QString &posicion);
// The Accept ("AcceptarBtn", default, accepts) and Cancel ("CancelBtn", rejects) buttons of a
// laid-out dialog, at least 90 wide; their captions are the caller's, as it translates them.
void CrearBotonesAceptarCancelar(QDialog *form, QPushButton *&aceptar, QPushButton *&cancelar);

// Number-of-copies prompt: the number entered (1 to 999), 0 when cancelled.
int PedirNumeroCopias(const QString &caption);
// Two-option delete chooser: 1 or 2 for the option chosen, 0 when cancelled or none is selected.
int ElegirOpcionEliminar(const QString &primero, const QString &segundo, bool primeroActivo, bool segundoActivo);
// Listing chooser (TEscollirForm): the options as radio buttons, the check captions as check
// boxes; a " " entry leaves a gap, a "-" entry draws a line, and the first "-" places the
// heading "Opciones:"/"Opción:" instead. The first enabled option at or after the 0-based
// initial option starts selected. Returns the 1-based position of the chosen entry (separators
// count), 0 when cancelled or none is selected. On OK the check states are written back, one
// per check entry (false for separators); a flag missing from a list counts as false.
// The mode "EXPORTAR" asks for a listing to export, any other for one to print.
int ElegirListado(const QString &modo, const QStringList &opciones, const QList<bool> &opcionesActivas,
                  int opcionInicial, const QStringList &casillas, const QList<bool> &casillasActivas,
                  QList<bool> &estadosCasillas);

// Runs `usar` on the resident dialog when the program made one at start, else on one made
// for this use only.
template <class Dialogo, class Uso>
auto ConDialogoResidente(Dialogo *residente, Uso &&usar)
{
    std::unique_ptr<Dialogo> pasajero;
    if (!residente) {
        pasajero = std::make_unique<Dialogo>();
        residente = pasajero.get();
    }
    return usar(*residente);
}

} // namespace kuvo::core
