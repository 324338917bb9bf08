#pragma once

#include "purchasing/stock/documentosstock.h"

#include <QString>
#include <QVector>

namespace kuvo::db {
class Connection;
}

namespace kuvo::purchasing {

// What the delivery-note record checks and stores, apart from the window: its texts are the
// record's own (its translation context).
namespace albaranes {

// The record's type list holds receipts (0, 1) and then returns (6, 7).
int Tipo_De_Posicion(int posicion);
int Posicion_De_Tipo(int tipoMov);
bool Es_Devolucion(int tipoMov);

// "Ud.", the unit of a new line, and the placeholder of its description, which counts as no material.
QString Unidad_Nueva();
QString Marcador_Descripcion();

// The lines a note generated from the order receives: every pending order line with some still
// outstanding, in line order, each for what is outstanding and with its total.
QVector<LineaDocumentoStock> Lineas_Pendientes_Pedido(db::Connection &c, int idPedido);

// The checks of a line's post, in order: the message of the first one it breaks; empty when it
// may post. A quantity of 0 passes.
QString Comprobar_Linea(const LineaDocumentoStock &l);

// The quantity still outstanding on the order line after this note.
double Cantidad_Pendiente(double cantidadPedida, double cantidad);

// The order field: read only, it names the order the note is received against; editable, its
// text is a free order code of the supplier's and no order is touched.
void Asociar_Pedido(DocumentoStock &doc, const QString &campoPedido, bool soloLectura);

// The supplier's reference of a material, empty when the supplier has none.
QString Referencia_Proveedor(db::Connection &c, int proveedor, int bdMat, const QString &codMat);

// True when the site has consumed some of the material (its note line is then fixed).
bool Material_Consumido(db::Connection &c, int idProyect, int bdMat, const QString &codMat);

// A registration's outcome: the note stored (under `numero`), refused for want of stock at the
// return's origin or the edited note's destination, or failed; the last two store nothing.
struct Registro {
    enum class Estado { Registrado, StockInsuficiente, Fallo };
    Estado estado = Estado::Fallo;
    int numero = 0;
    QString detalle; // the database's text of a failure
};

// Stores a new note, or (idEditado not 0) replaces the stored one, in one transaction: the stock
// check runs after the whole edit, so the old quantities count.
Registro Registrar_Albaran(db::Connection &c, const DocumentoStock &doc, int idEditado = 0);

// Reverses a stored note's effect on stock and orders and deletes it, in one transaction.
// StockInsuficiente when a row it takes from would end below zero or is missing; database
// errors propagate; either way nothing changes.
void Borrar_Albaran(db::Connection &c, int idMovAlmacen);

} // namespace albaranes

} // namespace kuvo::purchasing
