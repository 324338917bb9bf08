#pragma once

#include "pricedb/desglose/desglosekuvo.h"
#include "pricedb/desglose/materialesgenericos.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

namespace kuvo::core {
class TDBKUVO;
}

namespace kuvo::budgets {

class TOperacionsDm;

// Options A to D of a price-tree operation: each has its own labour times (BD_RMOBRA) and its
// own materials (ROPERMATER); a user operation has only D, with the yields of its BD_UOPER row.

// The three yields of the option; with prices, also the current project's hour prices, which
// stay 0 when no yields were found. `hallados` tells whether a row held them.
struct RendimientosOpcion {
    double op = 0, ay = 0, pe = 0;
    double horaOp = 0, horaAy = 0, horaPe = 0;
    bool hallados = false;
};
RendimientosOpcion Leer_Rendimientos_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, const QString &codope, QChar letra);
RendimientosOpcion Leer_Rendimientos_Precios_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, const QString &codope,
                                                    QChar letra);
// The letters that may be chosen for the operation, in order: D always, A to C where BD_RMOBRA
// has a row of that option ("BD", "ABCD").
QString Opciones_Disponibles(TOperacionsDm &ops, const QString &codope);

// The concrete material for a generic one (its family, the first five characters of the code,
// and the row's description); the editor passes pricedb::TFormMaterialesIndirectos::Seleccionar_Material.
using ElegirMaterialIndirecto = pricedb::ElegirMaterial;

// A material row of an option as it is written into the line.
struct MaterialOpcion {
    QString codigo, unidad, descripcion;
    double rendto = 0, precio = 0, crMat = 0;
};
// The price and waste percentage of a material of the materials database; nothing when it holds
// no such code.
using PrecioMaterial = pricedb::PrecioMaterial;
std::optional<PrecioMaterial> Leer_Precio_Material(core::TDBKUVO &dm, const QString &codmat);
// The option's material rows (rows without a code left out), delivered rows read in clear and a
// row whose user flag is null read as it is stored; each generic code asks `elegir` once (a
// choice without a code keeps the family's code and description at price 0), every other code
// takes its price and waste from the materials database (0 when it is not there).
QList<MaterialOpcion> Materiales_Opcion(core::TDBKUVO &dm, const QString &codope, QChar letra,
                                        const ElegirMaterialIndirecto &elegir);
// Writers of the line's rows for the option: its labour rows at the project's hour prices, and
// the material rows given.
void Cargar_Mano_Obra_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, int idProyect, int numreg, const QString &codope,
                             QChar letra);
void Cargar_Materiales_Opcion(core::TDBKUVO &dm, int idProyect, int numreg, const QList<MaterialOpcion> &materiales);

// Switches the line under the cursor of ops.PartidesProjecteTb() to the option: its yields (and
// the option's copies), labour rows and materials rebuilt from the price tree, CostUdMat and its
// copy for the option, and for a line left without rows T_PRECIO_UD = precioElegido when it holds
// a price (the picker's price text right after a pick in the tree) else the operation's
// BD_UOPER.PRECIO. Generic materials are resolved through `elegir` before anything is written;
// the writes are one transaction, and however it ends the line dataset is read again and stays on
// the line. A line the line rules refuse to post stops it with db::Abort (the user has been told).
void Cambiar_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, const QString &codope, QChar letra,
                    const std::optional<QString> &precioElegido, const ElegirMaterialIndirecto &elegir);

// The radio buttons' choice on the line under the cursor: Cambiar_Opcion with its CODOPE and
// without a picked price when the line is on another option; false when it already is on that one
// (or the cursor is on no operation line), and nothing is written.
bool Elegir_Opcion(core::TDBKUVO &dm, TOperacionsDm &ops, QChar letra, const ElegirMaterialIndirecto &elegir);

} // namespace kuvo::budgets
