#pragma once

namespace kuvo::core {

// Registers the core's tools with the main menu: the module locks ("ControlAccesoAct"), the
// about box ("AcercaDeAct"), the steel bar table ("AceroAct", a module window), the footer and
// logo settings and the tips.
void Registrar_Herramientas_Core();

} // namespace kuvo::core
