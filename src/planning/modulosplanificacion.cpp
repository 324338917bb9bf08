#include "planning/modulosplanificacion.h"

namespace kuvo::planning {

void Registrar_Modulos_Planificacion()
{
}

} // namespace kuvo::planning
