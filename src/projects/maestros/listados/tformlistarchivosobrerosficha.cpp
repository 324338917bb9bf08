#include "projects/maestros/listados/tformlistarchivosobrerosficha.h"

namespace kuvo::projects {

TFormListArchivosObrerosFicha::TFormListArchivosObrerosFicha()
    : TFormListArchivos(TipoMaestro::Obrero, true, "TFormListArchivosObrerosFicha", QT_TR_NOOP("Ficha de Obrero"))
{
    anadirCeldasObrero();
}

} // namespace kuvo::projects
