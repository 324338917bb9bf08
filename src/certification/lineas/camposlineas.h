#pragma once

#include "core/lib/formatoscodigo.h"

#include <QHash>
#include <QVariant>

#include <utility>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::certification {

// The derived fields of the certification line queries, per row. Amounts and percentages are
// calculated fields; quantities are shown only on line rows (core::TextoSegunTipo with 5).
namespace campos {

// Certified amount before the certification per chapter (CodPartA; 0) and work unit (CodPartA; CodPartB).
using TotalesAnteriores = QHash<std::pair<int, int>, double>;

// Declares the calculated fields of each kind of dataset (before it opens).
void declararVista(db::Dataset &d);      // the lines view
void declararInforme(db::Dataset &d);    // print rows: the lines view's and the print codes
void declararPendientes(db::Dataset &d); // pending lines and comparative-statement rows
void declararOperaciones(db::Dataset &d);
void declararHistorial(db::Dataset &d);
void declararMedicionesInforme(db::Dataset &d);

// The line's printed code and its short text.
void codigoYTexto(db::Dataset &d, const core::NumeracionProyecto &n, const char *campoTexto);
// The lines view (and print rows): quantities before, accumulated and pending with their
// amounts and percentages. In the all-lines mode the header rows take their budget and
// their previous amount (from `anteriores`).
void calcularVista(db::Dataset &d, const core::NumeracionProyecto &n, bool todas, const TotalesAnteriores &anteriores);
// Print rows: the chapter and work-unit codes first.
void calcularInforme(db::Dataset &d, const core::NumeracionProyecto &n, bool todas, const TotalesAnteriores &anteriores);
// Pending lines: budget, certified and pending amounts and percentages; the footer copies
// only on rows of the level `nivel`.
void calcularPendientes(db::Dataset &d, const core::NumeracionProyecto &n, int nivel);
void calcularOperaciones(db::Dataset &d, const core::NumeracionProyecto &n);
void calcularMedicionInforme(db::Dataset &d);

// The budget unit cost to four decimals, 0 without budget quantity.
double costeUnitario(double coste, double medicion);

} // namespace campos
} // namespace kuvo::certification
