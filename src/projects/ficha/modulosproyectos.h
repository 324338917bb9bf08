#pragma once

namespace kuvo::projects {

// Registers the project record window ("PerfilAct") with the main menu's modules.
void Registrar_Modulo_Perfil();

} // namespace kuvo::projects
