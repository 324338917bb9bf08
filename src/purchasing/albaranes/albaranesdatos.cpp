/*
 * Holds the rules and the database work of supplier delivery notes, with no widget involved. An
 * order's outstanding lines become note lines, a line can be checked in memory, and the finished
 * document goes to DocumentosStock, which stores, replaces or deletes it. No state is kept between
 * calls: what a function needs comes in through the connection and the document passed to it.
 */
#include "purchasing/albaranes/albaranesdatos.h"

#include "purchasing/pedidos/pedidosdatos.h"

#include "platform/db/connection.h"
#include "platform/db/dberror.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <algorithm>

namespace kuvo::purchasing::albaranes {

// Skips types 2 to 5, which the record's list does not offer: position 2 becomes type 6 and
// position 3 becomes type 7, while 0 and 1 stay as they are. Posicion_De_Tipo undoes this for the
// same four values, so an offset changed in one must change in the other.
int Tipo_De_Posicion(int posicion) { return posicion < 2 ? posicion : posicion + 4; }
int Posicion_De_Tipo(int tipoMov) { return tipoMov < 2 ? tipoMov : tipoMov - 4; }
bool Es_Devolucion(int tipoMov) { return tipoMov == ObraAProveedor || tipoMov == AlmacenAProveedor; }

QString Unidad_Nueva()
{
    // A free function has no tr() of its own, so the context is written out in full.
    return QCoreApplication::translate("kuvo::purchasing::TFormComprasRecepcionesFicha", "Ud.", "IDS_104");
}
QString Marcador_Descripcion()
{
    return QCoreApplication::translate("kuvo::purchasing::TFormComprasRecepcionesFicha",
                                       "<Introduzca familia o descripción y pulse tabulador>", "IDS_105");
}

// Taking more than was ordered leaves nothing outstanding: 10 ordered and 4 taken give 6, but 10
// and 12 give 0, not -2.
double Cantidad_Pendiente(double cantidadPedida, double cantidad) { return std::max(cantidadPedida - cantidad, 0.0); }

QVector<LineaDocumentoStock> Lineas_Pendientes_Pedido(db::Connection &c, int idPedido)
{
    // COALESCE makes a line with nothing received yet count as 0; a NULL would make the
    // subtraction NULL and the WHERE would drop the line.
    db::SqlStatement s("SELECT IdLinPedido, RefMatProveedor, BdMat, Material, Unidad, DescMaterial, CantidadPedida, "
                       "COALESCE(CantidadRecibida, 0), Precio, Dto1, Dto2 FROM BD_PEDIDOSLIN WHERE IdPedido = :p AND "
                       "FlagPendiente = TRUE AND CantidadPedida - COALESCE(CantidadRecibida, 0) > 0 "
                       "ORDER BY IdPedido, IdLinPedido");
    QVector<LineaDocumentoStock> r;
    QSqlQuery q = c.exec(s.bind("p", idPedido));
    while (q.next()) {
        LineaDocumentoStock l;
        l.pedido = idPedido;
        l.linPedido = q.value(0).toInt();
        l.refMatProveedor = q.value(1).toString().trimmed();
        l.bdMat = q.value(2).toInt();
        l.material = q.value(3).toString().trimmed();
        l.unidad = q.value(4).toString().trimmed();
        l.descMaterial = q.value(5).toString().trimmed();
        // Both start at what is left, not at what was ordered. With 10 ordered and 4 received they
        // are 6, so Cantidad_Pendiente gives 0 if the note takes them all and 2 if its quantity is
        // lowered to 4.
        l.cantidad = l.cantidadPedida = q.value(6).toDouble() - q.value(7).toDouble();
        l.precio = q.value(8).toDouble();
        l.dto1 = q.value(9).toDouble();
        l.dto2 = q.value(10).toDouble();
        l.total = Total_Linea(l.precio, l.cantidad, l.dto1, l.dto2);
        r.push_back(l);
    }
    return r;
}

// The texts are the record's: its translation context.
QString Comprobar_Linea(const LineaDocumentoStock &l)
{
    const QString d = l.descMaterial.trimmed();
    if (d.isEmpty() || d == Marcador_Descripcion())
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasRecepcionesFicha",
                                           "Debe indicar el material asociado a la línea.", "IDS_209");
    if (l.stockActual < 0 || l.stockCorrecto < 0)
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasRecepcionesFicha",
                                           "La cifra de stock no puede contener un valor negativo. ", "IDS_210");
    if (l.cantidad < 0)
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasRecepcionesFicha",
                                           "La cantidad debe ser superior a cero", "IDS_211");
    if (l.precio < 0 || l.dto1 < 0 || l.dto2 < 0)
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasRecepcionesFicha",
                                           "Cantidad, Precio y descuentos no pueden contener valores inferiores a "
                                           "cero. ",
                                           "IDS_212");
    // The limits are inclusive: a discount of 100 passes and 100.5 is refused.
    if (l.dto1 > 100 || l.dto2 > 100)
        return QCoreApplication::translate("kuvo::purchasing::TFormComprasRecepcionesFicha",
                                           "Los descuentos no pueden ser superiores a 100. ", "IDS_213");
    return {};
}

void Asociar_Pedido(DocumentoStock &doc, const QString &campoPedido, bool soloLectura)
{
    const QString t = campoPedido.trimmed();
    // One of the two fields is filled and the other cleared, so a note never carries both. toInt
    // gives 0 for text that is not a number, which means no order.
    doc.pedidoAsociado = soloLectura ? t.toInt() : 0;
    doc.codAlbaranCliente = soloLectura ? QString() : t;
}

QString Referencia_Proveedor(db::Connection &c, int proveedor, int bdMat, const QString &codMat)
{
    // A material may have several references with one supplier; sorting before LIMIT 1 makes the
    // choice the same each time.
    db::SqlStatement s("SELECT RefProveedor FROM BD_MATREFPROV WHERE Proveedor = :p AND BdMat = :b AND CodMat = :c "
                       "ORDER BY RefProveedor LIMIT 1");
    return c.scalar(s.bind("p", proveedor).bind("b", bdMat).bind("c", codMat.trimmed())).toString().trimmed();
}

bool Material_Consumido(db::Connection &c, int idProyect, int bdMat, const QString &codMat)
{
    // Only rows with '-' as warehouse count, so consumption recorded under a warehouse code does
    // not fix the note's line.
    db::SqlStatement s("SELECT COUNT(*) FROM BD_STOCKSCONS WHERE Almacen = '-' AND Proyecto = :p AND BdMat = :b AND "
                       "CodMat = :m");
    return c.scalar(s.bind("p", idProyect).bind("b", bdMat).bind("m", codMat)).toInt() > 0;
}

Registro Registrar_Albaran(db::Connection &c, const DocumentoStock &doc, int idEditado)
{
    Registro r;
    DocumentosStock motor(c);
    // The result starts as Fallo and becomes Registrado only once the engine has returned a
    // number. A shortage is caught apart from database errors so that the caller can tell them
    // apart, and it carries no detail text. Other exceptions pass through.
    try {
        r.numero = idEditado != 0 ? motor.Modificar_Documento(idEditado, doc) : motor.Registrar_Documento(doc);
        r.estado = Registro::Estado::Registrado;
    } catch (const StockInsuficiente &) {
        r.estado = Registro::Estado::StockInsuficiente;
    } catch (const db::DbError &e) {
        r.estado = Registro::Estado::Fallo;
        r.detalle = e.message();
    }
    return r;
}

// There is no try here, unlike in Registrar_Albaran: the exceptions reach the caller, and
// sbEliminarClick has a message for each.
void Borrar_Albaran(db::Connection &c, int idMovAlmacen) { DocumentosStock(c).Borrar_Documento(idMovAlmacen); }

} // namespace kuvo::purchasing::albaranes
