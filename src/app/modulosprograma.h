#pragma once

namespace kuvo::app {

// Tells the core's main menu what each subsystem of the program provides: the module windows
// and tools by the action that opens them, and the services the menu calls on.
void Registrar_Modulos_Programa();

} // namespace kuvo::app
