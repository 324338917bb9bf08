#include "pricedb/modulosbasesprecios.h"

#include "core/menu/registromodulos.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/fiebdc/tfrmimportarfiebdc.h"

namespace kuvo::pricedb {

void Registrar_Modulos_Bases_Precios()
{
    // The trees, pickers and dialogs of the price databases register here as they come.
    core::RegistroModulos::Registrar(QStringLiteral("BDFIEBDCAct"), core::Modulo{{}, &TFrmImportarFIEBDC::Ejecutar});
    core::RegistroModulos::Registrar(QStringLiteral("MaterialesAct"), core::Modulo{{}, &AbrirArbolMateriales});
}

} // namespace kuvo::pricedb
