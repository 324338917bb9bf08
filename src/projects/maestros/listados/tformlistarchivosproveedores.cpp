#include "projects/maestros/listados/tformlistarchivosproveedores.h"

namespace kuvo::projects {

TFormListArchivosProveedores::TFormListArchivosProveedores()
    : TFormListArchivos(TipoMaestro::Proveedor, false, "TFormListArchivosProveedores", QT_TR_NOOP("Proveedores"))
{
    anadirCeldasContacto(false);
}

} // namespace kuvo::projects
