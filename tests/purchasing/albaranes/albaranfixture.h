/*
 * Sets up the stock, orders and open forms that the delivery-note window tests start from. The
 * set-up adds a supplier and a warehouse; pedido and registrado then write an order or a note
 * without the form, while enFicha, poner and the picker helpers work the form itself through a
 * DialogScript. An answer has to be queued before the call that opens its dialog. What a save
 * stored is read back from the tables with lineas.
 */
#pragma once

// The delivery-note tests' fixture: a supplier, a warehouse and a material, a pending order and
// notes straight through the engine, and the record as a user has it open.
#include "purchasing/albaranes/tformcomprasrecepcionesficha.h"

#include "platform/db/memdataset.h"

#include "../estadocompras.h"
#include "../filascompras.h"
#include "../respuestascompras.h"
#include "dialogscript.h"
#include "filasguardadas.h"
#include "proyectofixture.h"
#include "../../projects/ventanasfixture.h"

#include <QDate>

#include <functional>

namespace kuvo::test {

using namespace kuvo::purchasing;

inline const QString Ocupado = QStringLiteral("Este registro está siendo modificado por otro usuario.");
inline const QString Hecho = QStringLiteral("Operación finalizada correctamente. Stocks actualizados. ");
// Key of the site that pedido orders for and that site receipts go to, so both meet in the same
// place.
inline constexpr int Obra = 7;

class FichaAlbaran : public MaestrosTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the rows below are inserted through its db().
        MaestrosTest::SetUp();
        proveedorYAlmacen(db());
    }
    static void proveedor(DialogScript &guion) { elegirProveedor(guion); }
    static void almacen(DialogScript &guion) { elegirAlmacen(guion); }
    // The record as a user has it open, given to `cuerpo`; closed after it unless it closed itself.
    static void enFicha(DialogScript &guion, const std::function<void(TFormComprasRecepcionesFicha *)> &cuerpo)
    {
        // The body is captured by copy because it runs later, when the form opens, after this call
        // has returned.
        guion.answerDialog(
            [cuerpo](QDialog *d) {
                cuerpo(qobject_cast<TFormComprasRecepcionesFicha *>(d));
                if (d->isVisible())
                    d->reject();
                return d->result();
            },
            QStringLiteral("FormComprasRecepcionesFicha"));
    }
    static void poner(TFormComprasRecepcionesFicha *f, const char *campo, const QVariant &valor)
    {
        // Writing through the field acts on the current line and sets off the form's own
        // reactions: a RefMatProveedor, for instance, fills in the description.
        f->taListaMateriales->field(QLatin1String(campo)).setValue(valor);
    }
    QStringList lineas()
    {
        // Header columns come first, then the line's; the ORDER BY keeps the rows in the order of
        // note and line, which the expected lists rely on.
        return filasGuardadas(db(), db::SqlStatement("SELECT c.TipoMov, c.RefProveedor, c.AlmacenDestino, "
                                                     "c.ProyectoDestino, c.PedidoAsociado, l.RefMatProveedor, l.Material, "
                                                     "l.DescMaterial, l.Cantidad, l.CantidadPendiente, l.Total FROM "
                                                     "BD_MOVSALMACENLIN l JOIN BD_MOVSALMACENCAB c ON c.IdMovAlmacen = "
                                                     "l.IdMovAlmacen ORDER BY l.IdMovAlmacen, l.IdLinMovAlmacen"));
    }
    void pedido()
    {
        // The site goes in Proyecto and the warehouse column holds '-', the same pair that saved
        // site notes show.
        db().execute(db::SqlStatement("INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, "
                                      "Almacen, FechaEntrega, FlagPendiente) VALUES (5, 3, :f, 0, :p, '-', :f, TRUE)")
                         .bind("f", QDate(2026, 3, 2))
                         .bind("p", Obra));
        for (const char *linea : {"(5, 1, 'EB-10', 'C-1', 10, 4, TRUE)", "(5, 2, 'EB-10', 'C-1', 5, 5, FALSE)"})
            db().execute(db::SqlStatement(QStringLiteral("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, "
                                                         "RefMatProveedor, Material, CantidadPedida, CantidadRecibida, "
                                                         "FlagPendiente) VALUES %1")
                                              .arg(QLatin1String(linea))));
        // With no WHERE, this completes both lines at once. The outstanding 6 units then cost 600,
        // less 10 % is 540, less 5 % is 513.
        db().execute(db::SqlStatement("UPDATE BD_PEDIDOSLIN SET Proveedor = 3, BdMat = 1, Unidad = 'm', DescMaterial "
                                      "= 'Cable Ebro', Precio = 100, Dto1 = 10, Dto2 = 5, Total = 0"));
    }
    // A note received into the warehouse (or the site), straight through the engine.
    int recibidoEnAlmacen(double cantidad, int tipo = ProveedorAAlmacen)
    {
        return registrado(tipo, cantidad, LugarStock::Proveedor(),
                          tipo == ProveedorAObra ? LugarStock::Obra(Obra) : LugarStock::Almacen(QStringLiteral("AL01")));
    }
    // A return from the warehouse, straight through the engine.
    int devueltoDeAlmacen(double cantidad)
    {
        return registrado(AlmacenAProveedor, cantidad, LugarStock::Almacen(QStringLiteral("AL01")),
                          LugarStock::Proveedor());
    }
    // Stores a note of one line without passing the form's checks and returns its number, by which
    // the tests view, edit or print it. The line has no supplier's reference.
    int registrado(int tipo, double cantidad, const LugarStock &origen, const LugarStock &destino,
                   const QString &codAlbaran = QString())
    {
        DocumentoStock d;
        d.proveedor = 3;
        d.refProveedor = QStringLiteral("A-1");
        d.fecha = QDate(2026, 3, 3);
        d.tipoMov = tipo;
        d.origen = origen;
        d.destino = destino;
        d.codAlbaranCliente = codAlbaran;
        LineaDocumentoStock l;
        l.bdMat = 1;
        l.material = QStringLiteral("C-1");
        l.descMaterial = QStringLiteral("Cable");
        l.cantidad = cantidad;
        l.precio = 10;
        // No discount is applied, so 8 units give a total of 80.
        l.total = 10 * cantidad;
        d.lineas = {l};
        return DocumentosStock(db()).Registrar_Documento(d);
    }
};

} // namespace kuvo::test
