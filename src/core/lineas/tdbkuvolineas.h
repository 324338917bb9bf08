#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace kuvo::db {
class Dataset;
}

namespace kuvo::core {

class TDBKUVO;

// Questions about budget lines and price databases that the budget editors, views and reports
// of every budget kind ask the core data module, and the labour rows of an own-kind line.
// Every value reaches SQL as a bound parameter; database errors reach the caller.

// A field of the current project's row (the core's project cursor); null when no project is
// current.
QVariant Campo_Proyecto_Actual(TDBKUVO &dm, const QString &field);

// GV_01 to GV_30 of the current project, summed exactly.
double Devolver_Gastos_Generales(TDBKUVO &dm);
// Yield × price raised by the row's own CR_MAT percent, over the material rows (ORDEN1 ≠ 0)
// of the line; labour rows take no part. 0 without material rows.
double Devolver_Coste_Materiales(TDBKUVO &dm, int idProyect, int numreg);
// The same for every line of a project at once, by NUMREG, with whether the line has any
// REN_MATER row of any kind; a line without rows is absent.
struct MaterialesLinea {
    double coste = 0.0;
    bool hayFilas = false;
};
QHash<int, MaterialesLinea> Devolver_Costes_Materiales_Proyecto(TDBKUVO &dm, int idProyect);
// One line's cost of materials and whether it has rows, in one statement.
MaterialesLinea Devolver_Materiales_Linea(TDBKUVO &dm, int idProyect, int numreg);
// What one REN_MATER row adds to its line's cost of materials, in SQL over its columns (for a
// statement that reads the line's materials with something else).
QString Sql_Coste_Material();
// The current project's labour (CR_MO1 … CR_MO14) and material (CR_MAT1 … CR_MAT14) price
// regulator of a family code "AA" … "AN" (exact case); 0 for any other code.
double Devolver_ReguladorMO(TDBKUVO &dm, const QString &familia);
double Devolver_ReguladorMAT(TDBKUVO &dm, const QString &familia);

// Descriptions of the price tree; empty when no row matches.
QString DesBas(TDBKUVO &dm, const QString &codbas);
QString DesCap(TDBKUVO &dm, const QString &codbas, const QString &codcap);
QString DesObr(TDBKUVO &dm, const QString &codbas, const QString &codcap, const QString &codobr);
// Empty for project 0 and for the base "MAN" of lines that come from no price base.
QString Descripcion_Base(TDBKUVO &dm, int idProyect, const QString &codbas);
// The text of the chapter (Tipus 2) and of the work unit (Tipus 3) lines; empty when an
// argument is 0.
QString Texto_Capitulo(TDBKUVO &dm, int idProyect, int codPartA);
QString Texto_Subcapitulo(TDBKUVO &dm, int idProyect, int codPartA, int codPartB);
// The memo of the operation line (Tipus 5).
QString Memoria_Operacion(TDBKUVO &dm, int idProyect, int codPartA, int codPartB, int codPartC);

// Lines of a Tipus in the project, its base, chapter or work unit; 0 without asking when an
// argument is 0 (and for the base "MAN").
int Contar_Lineas_Tipo(TDBKUVO &dm, int idProyect, int tipus);
int Contar_Lineas_Base(TDBKUVO &dm, int idProyect, const QString &codbas, int tipus);
int Contar_Lineas_Capitulo(TDBKUVO &dm, int idProyect, int codPartA, int tipus);
int Contar_Lineas_Subcapitulo(TDBKUVO &dm, int idProyect, int codPartA, int codPartB, int tipus);

// The caption of a grid's group of budget lines with its number of operations, from the
// row's idProyect, CodBas, CodPartA, CodPartB and Tipus: mode 1 or a chapter row by chapter,
// a price-base row by base, a work-unit or operation row by work unit. Any other row leaves
// the text as it is.
void Resumen_Grupo_Operaciones(TDBKUVO &dm, const db::Dataset &fila, int modo, QString &texto);
// "Presupuesto: N Operaciones", the count of the budget's operations the status lines show.
QString Texto_Operaciones_Presupuesto(int operaciones);

// A labour row (ORDEN1 = 0) of an own-kind line: unit "H.", PRECIO the price and TOTAL price ×
// yield, both to four decimals.
void Insertar_Linea_Mano_Obra(TDBKUVO &dm, int idProyect, int numreg, const QString &codigo, const QString &descripcion,
                              double rendimiento, double precio, int orden);

} // namespace kuvo::core
