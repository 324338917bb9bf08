#pragma once

#include "projects/maestros/listados/tformlistarchivos.h"

namespace kuvo::projects {

// The list of the suppliers that the suppliers window shows ("Proveedores").
class TFormListArchivosProveedores : public TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivosProveedores)

public:
    TFormListArchivosProveedores();
};

} // namespace kuvo::projects
