#pragma once

#include "projects/maestros/seleccion/tformseleccionmaestro.h"

namespace kuvo::projects {

// The bank picker ("Selección de Banco"): the contractor's banks by name, without a search.
class TFormSeleccionBanco : public TFormSeleccionMaestro {
    Q_OBJECT

public:
    explicit TFormSeleccionBanco(QWidget *parent = nullptr);

    // Gives the chosen bank's NREG in `nreg` and as the result (0 when nothing was chosen) and in
    // `texto` its seven-digit sub-account, " - " and its name (empty then); callers that need the
    // account take the first seven characters. The incoming values are not used.
    int Seleccionar_Banco(int &nreg, QString &texto);
    // Creates the dialog, runs Seleccionar_Banco and frees it.
    static int Elegir_Banco(int &nreg, QString &texto);
};

} // namespace kuvo::projects
