#pragma once

#include "projects/maestros/seleccion/tformseleccionmaestro.h"

namespace kuvo::projects {

// The worker picker ("Selección de Obrero"): only active workers are listed.
class TFormSeleccionObrero : public TFormSeleccionMaestro {
    Q_OBJECT

public:
    explicit TFormSeleccionObrero(QWidget *parent = nullptr);

    // Gives the chosen worker's NREG in `nreg` and as the result (0 when nothing was chosen), its
    // CATEGORIA and its NOM (empty then). The incoming values are not used.
    int Seleccionar_Obrero(int &nreg, QString &categoria, QString &nombre);
    // Creates the dialog, runs Seleccionar_Obrero and frees it.
    static int Elegir_Obrero(int &nreg, QString &categoria, QString &nombre);
};

} // namespace kuvo::projects
