#pragma once

#include "purchasing/pedidos/pedidosdatos.h"

#include <QString>

namespace kuvo::db {
class Connection;
}

namespace kuvo::purchasing {

// What the order record's lines are checked and filled by, apart from the window: the texts are
// the record's own (its translation context).
namespace lineas_pedido {

// "Ud.", the unit of a new line, and the placeholder of its description, which counts as no material.
QString Unidad_Nueva();
QString Marcador_Descripcion();

// A new line: no material, the unit and the placeholder, every number 0.
LineaPedido Linea_Nueva();
// The line as it was before a material was looked for: no material, no unit, the placeholder.
void Vaciar_Linea(LineaPedido &l);

// The checks of a line's post, in order: the message of the first one it breaks; empty when it
// may post.
QString Comprobar_Linea(const LineaPedido &l);

// The family whose description is exactly the typed text; empty when none is.
QString Familia_De_Descripcion(db::Connection &c, const QString &texto);

// A typed description that names no family: the supplier's first reference with that
// description (without regard to case) gives the material, its price and discounts; else the
// line keeps a free description.
void Buscar_Por_Descripcion(db::Connection &c, int proveedor, const QString &texto, LineaPedido &l);

// A typed supplier reference. None: a free line of that reference. One: the line takes its
// material, unit and description from the materials file and price and discounts from the
// reference. Several: the line is left for the identical-reference picker.
enum class Referencias { Ninguna, Una, Varias };
Referencias Buscar_Por_Referencia(db::Connection &c, int proveedor, const QString &referencia, LineaPedido &l);

// The rest of a line's post once its checks passed: the total, then for a line with a material
// its reference's price refreshed (a failure logged), for a free line its material made of family
// "10.LY" (pricedb::ErrorMateriales and database errors refuse the line: nothing is stored).
void Completar_Linea(db::Connection &c, int proveedor, bool escribeReferencias, LineaPedido &l);

} // namespace lineas_pedido

} // namespace kuvo::purchasing
