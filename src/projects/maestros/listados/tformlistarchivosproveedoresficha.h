#pragma once

#include "projects/maestros/listados/tformlistarchivos.h"

namespace kuvo::projects {

// The supplier card ("Ficha de Proveedor"), with the notes.
class TFormListArchivosProveedoresFicha : public TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivosProveedoresFicha)

public:
    TFormListArchivosProveedoresFicha();
};

} // namespace kuvo::projects
