#pragma once

#include <QString>

namespace kuvo::core {

// Process-wide values every report reads: the logo files, the footer lines as they were at
// start, and whether logos are switched off. The main menu sets them.
inline QString RutaLogoEmpresa;
inline QString RutaLogoRecibo;
inline QString TextoPiePagina1;
inline QString TextoPiePagina2;
inline bool SinLogos = false;

} // namespace kuvo::core
