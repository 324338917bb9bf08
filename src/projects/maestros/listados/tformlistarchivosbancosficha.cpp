/*
 * Prints one bank's card: the card flag makes the shared bank block add its extra rows.
 */
#include "projects/maestros/listados/tformlistarchivosbancosficha.h"

namespace kuvo::projects {

TFormListArchivosBancosFicha::TFormListArchivosBancosFicha()
    : TFormListArchivos(TipoMaestro::Banco, true, "TFormListArchivosBancosFicha", QT_TR_NOOP("Ficha de Banco"))
{
    anadirCeldasBanco();
}

} // namespace kuvo::projects
