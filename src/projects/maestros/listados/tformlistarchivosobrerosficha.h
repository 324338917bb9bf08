#pragma once

#include "projects/maestros/listados/tformlistarchivos.h"

namespace kuvo::projects {

// The worker card ("Ficha de Obrero"), with the pay and the notes.
class TFormListArchivosObrerosFicha : public TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivosObrerosFicha)

public:
    TFormListArchivosObrerosFicha();
};

} // namespace kuvo::projects
