#pragma once

#include "projects/maestros/seleccion/tformseleccionmaestro.h"

namespace kuvo::projects {

// The supplier picker ("Selección de Proveedor").
class TFormSeleccionProveedor : public TFormSeleccionMaestro {
    Q_OBJECT

public:
    explicit TFormSeleccionProveedor(QWidget *parent = nullptr);

    // Shows the list by name and gives the chosen NREG in `nreg` and as the result (0 when nothing
    // was chosen) with its name in `nombre` (empty then). The incoming values are not used.
    int Seleccionar_Proveedor(int &nreg, QString &nombre);
    // Creates the dialog, runs Seleccionar_Proveedor and frees it.
    static int Elegir_Proveedor(int &nreg, QString &nombre);
};

} // namespace kuvo::projects
