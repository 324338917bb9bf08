#include "pricedb/modulosbasesprecios.h"

namespace kuvo::pricedb {

void Registrar_Modulos_Bases_Precios()
{
    // The trees, pickers and dialogs of the price databases register here as they come.
}

} // namespace kuvo::pricedb
