#pragma once

namespace kuvo::pricedb {

// Registers with the main menu what the price databases provide: their windows by the action
// that opens them, and the hooks the core calls on.
void Registrar_Modulos_Bases_Precios();

} // namespace kuvo::pricedb
