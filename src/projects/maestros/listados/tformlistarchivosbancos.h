#pragma once

#include "projects/maestros/listados/tformlistarchivos.h"

namespace kuvo::projects {

// The list of the banks that the banks window shows ("Bancos").
class TFormListArchivosBancos : public TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivosBancos)

public:
    TFormListArchivosBancos();
};

} // namespace kuvo::projects
