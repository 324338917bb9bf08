#pragma once

#include "projects/maestros/listados/tformlistarchivos.h"

namespace kuvo::projects {

// The list of the workers that the workers window shows ("Fichas de Obreros"), with their pay.
class TFormListArchivosObreros : public TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivosObreros)

public:
    TFormListArchivosObreros();
};

} // namespace kuvo::projects
