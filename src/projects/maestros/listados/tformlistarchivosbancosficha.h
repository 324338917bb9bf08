#pragma once

#include "projects/maestros/listados/tformlistarchivos.h"

namespace kuvo::projects {

// The bank card ("Ficha de Banco"), with the notes.
class TFormListArchivosBancosFicha : public TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivosBancosFicha)

public:
    TFormListArchivosBancosFicha();
};

} // namespace kuvo::projects
