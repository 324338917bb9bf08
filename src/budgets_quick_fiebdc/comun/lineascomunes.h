#pragma once

#include "core/lib/formatoscodigo.h"

#include <QString>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::budgets {
class LineasCertificadas;
class TPartidesDm;
} // namespace kuvo::budgets

// What the quick and the FIEBDC line modules do alike to the rows of an open budget.
namespace kuvo::budgets_quick_fiebdc {

// The lines of the core's current project opening: its number and numbering, its certified lines,
// its header rows made from the chapter tables and the lines restricted to it. Its number.
int Abrir_Presupuesto(core::TDBKUVO &core, budgets::TPartidesDm &partides, budgets::LineasCertificadas &certificadas,
                      core::NumeracionProyecto &numeracion, db::TableDataset &lineas);
// Before the lines close: the header rows, the working copy of the structure, kept in the chapter
// and work-unit tables, in one transaction.
void Guardar_Estructura(core::TDBKUVO &core, budgets::TPartidesDm &partides, int idProyect);
// After they close: the certified lines and the header rows go.
void Cerrar_Presupuesto(budgets::TPartidesDm &partides, budgets::LineasCertificadas &certificadas, int idProyect);

// A header just posted carries its manual code on through what follows it.
void Propagar_Codigo_Cabecera(core::TDBKUVO &core, const db::Dataset &cabecera);
// TEXTO, the first 100 characters of the row's memo.
void Texto_De_Memo(db::Dataset &linea);
// The row's automatic code from the project's numbering.
QString Codigo_Automatico(const db::Dataset &linea, const core::NumeracionProyecto &numeracion);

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
