#include "pricedb/arbolmanoobra/tfrm_arbolgeneralmanoobra.h"

#include "platform/db/keylessdataset.h"

namespace kuvo::pricedb {

// The price sheet of a FIEBDC base's labour lives here; until it does, a base's labour is not
// offered for change.

bool TFrm_ArbolGeneralManoObra::Regulacion_Disponible()
{
    return false;
}

void TFrm_ArbolGeneralManoObra::Entrar_Regulacion()
{
    if (!Regulacion_Disponible())
        return;
    m_regulacion = true;
    Configurar_Menu();
}

void TFrm_ArbolGeneralManoObra::Salir_Regulacion()
{
    if (taFiebdc && taFiebdc->isEditing())
        taFiebdc->cancel();
    if (!m_regulacion)
        return;
    m_regulacion = false;
    Configurar_Menu();
}

} // namespace kuvo::pricedb
