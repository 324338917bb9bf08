#pragma once

#include "core/lib/formatoscodigo.h"

#include <QString>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
}

// What the quick and the FIEBDC line modules do alike to the rows of an open budget.
namespace kuvo::budgets_quick_fiebdc {

// The values a new row of the open budget starts with: its project, the hand-made base, the next
// line number, zero quantity and prices, and the project's coefficients, hourly prices and
// regulation.
void Valores_Linea_Nueva(core::TDBKUVO &core, db::Dataset &linea, int idProyect);

// The code typed in CodPartUser split back into the row's level code under manual numbering;
// true for a chapter or work-unit header, whose code then carries on to what follows it.
bool Partir_Codigo_Usuario(db::Dataset &linea, const core::NumeracionProyecto &numeracion);

// A manual chapter (work-unit) code written on its rows and their shown codes rebuilt; a code
// that reads as a whole number carries on, one up, through the chapters (work units) that follow
// without a gap. One transaction.
void Propagar_Codigo_Capitulo(core::TDBKUVO &core, int idProyect, int codPartA, const QString &codigo);
void Propagar_Codigo_UObra(core::TDBKUVO &core, int idProyect, int codPartA, int codPartB, const QString &codigo);

} // namespace kuvo::budgets_quick_fiebdc
