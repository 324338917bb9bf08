/*
 * Lists customers with the shared contact block; the delivery argument has no effect on lists.
 */
#include "projects/maestros/listados/tformlistarchivosclientes.h"

namespace kuvo::projects {

TFormListArchivosClientes::TFormListArchivosClientes()
    : TFormListArchivos(TipoMaestro::Cliente, false, "TFormListArchivosClientes", QT_TR_NOOP("Clientes"))
{
    anadirCeldasContacto(false);
}

} // namespace kuvo::projects
