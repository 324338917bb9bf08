#pragma once

#include "projects/maestros/listados/tformlistarchivos.h"

namespace kuvo::projects {

// The list of the customers that the customers window shows ("Clientes").
class TFormListArchivosClientes : public TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivosClientes)

public:
    TFormListArchivosClientes();
};

} // namespace kuvo::projects
