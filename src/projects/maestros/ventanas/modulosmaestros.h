#pragma once

namespace kuvo::projects {

// Registers the four master-file windows with the main menu's modules ("ClientsAct",
// "Proveedores", "TrabajadoresAct", "BancsAct"): each opens as the global instance of its
// window class.
void Registrar_Modulos_Maestros();

} // namespace kuvo::projects
