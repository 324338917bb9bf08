#include "pricedb/modulosbasesprecios.h"

#include "core/menu/registromodulos.h"
#include "pricedb/fiebdc/tfrmimportarfiebdc.h"

namespace kuvo::pricedb {

void Registrar_Modulos_Bases_Precios()
{
    // The trees, pickers and dialogs of the price databases register here as they come.
    core::RegistroModulos::Registrar(QStringLiteral("BDFIEBDCAct"), core::Modulo{{}, &TFrmImportarFIEBDC::Ejecutar});
}

} // namespace kuvo::pricedb
