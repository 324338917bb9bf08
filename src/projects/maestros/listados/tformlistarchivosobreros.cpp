#include "projects/maestros/listados/tformlistarchivosobreros.h"

namespace kuvo::projects {

TFormListArchivosObreros::TFormListArchivosObreros()
    : TFormListArchivos(TipoMaestro::Obrero, false, "TFormListArchivosObreros", QT_TR_NOOP("Fichas de Obreros"))
{
    anadirCeldasObrero();
}

} // namespace kuvo::projects
