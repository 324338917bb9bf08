#pragma once

#include <functional>

class QWidget;

namespace kuvo::certification {

// What the print needs of the certification screen: its current view (0 Actual, 1
// Comparativa, 2 Anterior, 3 Acumulada, 4 A Origen) and how to switch it. An "A Origen" print
// switches the view to 4, any other print made from view 4 back to 0; without `cambiarVista`
// the data module's A Origen mode is switched directly.
struct PantallaCertificacion {
    int vista = 0;
    std::function<void(int vista)> cambiarVista;
};

// Prints a certification of a project (the project current in the core): a certification of
// budget lines through the listing chooser, an advance or retention at once, one without
// budget through its options dialog; then the modal preview (print, PDF, mail, fax, export).
// Posts the data module's pending edits first. Returns true when a preview was shown; false
// when cancelled or when there is no such certification (said to the user). Database errors
// pass to the caller.
bool Imprimir_Certificacion(QWidget *padre, int idProyect, int idCertificacio, const PantallaCertificacion &pantalla = {});

} // namespace kuvo::certification
