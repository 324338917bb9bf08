#pragma once

#include <QString>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
}

namespace kuvo::budgets {

// The labour and material rows (REN_MATER) of an own-kind budget line. Each writer is one bound
// statement with its column list; database errors reach the caller.

// A material row (ORDEN1 1, ORDEN2 0) with an empty CODPROY: the code cut to 10 characters,
// the unit to the column's 5 and the description to 100, PRECIO to four decimals and TOTAL =
// yield × price × (1 + waste/100) to four decimals.
void Insertar_Material(core::TDBKUVO &dm, int idProyect, int numreg, const QString &codigo, const QString &unidad,
                       const QString &descripcion, const QString &cambio, double rendto, double precio, double crMat);
// A labour row of worker 1 (skilled worker), 2 (helper) or 3 (labourer): mark " ", unit "H."
// whatever `unidad` says (a labour row is counted in hours), no waste.
void Insertar_Mano_Obra(core::TDBKUVO &dm, int idProyect, int numreg, const QString &codigo, const QString &unidad,
                        int trabajador, double precioHora, double rendto, const QString &descripcion);
// All the rows of the line, or only its labour rows.
void Borrar_Descompuesto(db::Connection &c, int idProyect, int numreg);
void Borrar_Mano_Obra(db::Connection &c, int idProyect, int numreg);
// The labour rows again from the stored line: one per worker whose yield is not 0, at the
// line's own hour price, in worker order. Nothing is written for a line that is not stored.
void Regenerar_Mano_Obra(core::TDBKUVO &dm, int idProyect, int numreg);

// The three labour rows' code, description and the line's yield and hour-price columns, by
// worker number 1 to 3; the descriptions in the active language.
struct TrabajadorLinea {
    const char *codigo;
    const char *rendimiento;
    const char *precioHora;
    const char *precioProyecto;
};
const TrabajadorLinea &Trabajador(int trabajador);
QString Descripcion_Trabajador(int trabajador);

} // namespace kuvo::budgets
