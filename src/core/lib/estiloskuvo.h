#pragma once

namespace kuvo::core {

// The grids' shared styles and editor items of the core (TitulCapitul, InfoBlk, StandardEuro,
// ...), registered by name in the platform's repositories; called once at start, again
// harmlessly.
void RegistrarEstilosKuvo();

} // namespace kuvo::core
