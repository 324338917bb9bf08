#pragma once

namespace kuvo::followup {

// Hands the main menu the site follow-up windows it opens.
void Registrar_Modulos_Seguimiento();

} // namespace kuvo::followup
