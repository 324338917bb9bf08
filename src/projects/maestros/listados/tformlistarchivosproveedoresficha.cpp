#include "projects/maestros/listados/tformlistarchivosproveedoresficha.h"

namespace kuvo::projects {

TFormListArchivosProveedoresFicha::TFormListArchivosProveedoresFicha()
    : TFormListArchivos(TipoMaestro::Proveedor, true, "TFormListArchivosProveedoresFicha",
                        QT_TR_NOOP("Ficha de Proveedor"))
{
    anadirCeldasContacto(false);
}

} // namespace kuvo::projects
