/*
 * Lists banks: the base class gets the kind and title, and the shared bank block is added.
 */
#include "projects/maestros/listados/tformlistarchivosbancos.h"

namespace kuvo::projects {

TFormListArchivosBancos::TFormListArchivosBancos()
    : TFormListArchivos(TipoMaestro::Banco, false, "TFormListArchivosBancos", QT_TR_NOOP("Bancos"))
{
    anadirCeldasBanco();
}

} // namespace kuvo::projects
