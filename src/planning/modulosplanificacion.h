#pragma once

namespace kuvo::planning {

// Hands the menu and the budget editors the planning windows they open.
void Registrar_Modulos_Planificacion();

} // namespace kuvo::planning
