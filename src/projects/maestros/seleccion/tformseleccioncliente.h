#pragma once

#include "projects/maestros/seleccion/tformseleccionmaestro.h"

namespace kuvo::projects {

// The customer picker ("Selección de Cliente").
class TFormSeleccionCliente : public TFormSeleccionMaestro {
    Q_OBJECT

public:
    explicit TFormSeleccionCliente(QWidget *parent = nullptr);

    // Shows the list by name and gives the chosen NREG in `nreg` and as the result (0 when nothing
    // was chosen) with its name in `nombre` (empty then). The incoming values are not used.
    int Seleccionar_Cliente(int &nreg, QString &nombre);
    // Creates the dialog, runs Seleccionar_Cliente and frees it.
    static int Elegir_Cliente(int &nreg, QString &nombre);
};

} // namespace kuvo::projects
