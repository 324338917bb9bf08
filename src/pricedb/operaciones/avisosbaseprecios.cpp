#include "pricedb/operaciones/avisosbaseprecios.h"

namespace kuvo::pricedb {

AvisosBasePrecios &AvisosBasePrecios::instance()
{
    static AvisosBasePrecios avisos;
    return avisos;
}

void AvisosBasePrecios::Liberar_Arbol_Operaciones()
{
    emit instance().arbolOperacionesCaducado();
}

} // namespace kuvo::pricedb
