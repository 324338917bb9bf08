#pragma once

namespace kuvo::projects {

// Registers the price regulation window with the main menu's "RegularBancosPreciosAct".
void Registrar_Modulo_Regulacion();

} // namespace kuvo::projects
