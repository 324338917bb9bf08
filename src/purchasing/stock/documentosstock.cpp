/*
 * Registers, reverses and replaces stock documents, and books consumption and its return directly
 * on the stock rows. Each public operation that writes opens a transaction and a Sesion, which
 * holds the prepared statements and the list of rows withdrawn from. Registering writes the
 * header, then for each line its row, its journal entry and its effect on stock, average cost and
 * order; reversing undoes stock and order quantities, then deletes the rows. Withdrawals may leave
 * a row negative for a while, because comprobar checks the listed rows once, after the writes and
 * before the commit.
 */
#include "purchasing/stock/documentosstock.h"

#include "core/lib/funciones.h"

#include "platform/db/transaction.h"

#include <QDateTime>
#include <QSqlQuery>

#include <cmath>

namespace kuvo::purchasing {

using core::RedondearValor;

namespace {

// Quantities are doubles: a sum that should be 0 may come out a hair off it.
constexpr double Margen = 1e-9;

// Used before dividing and when comparing sums, since an exact comparison with 0 would let a
// remainder such as 1e-17 through as a divisor.
bool esCero(double x) { return std::fabs(x) < Margen; }

// Receipts from a supplier differ from other deposits in two ways: their average comes from the
// sums of document lines, and they can count towards an order line.
bool esRecepcion(int tipo) { return tipo == ProveedorAObra || tipo == ProveedorAAlmacen; }
bool esRegularizacion(int tipo) { return tipo == RegularizacionAlmacen || tipo == RegularizacionObra; }
// A range test, so it depends on the numeric order of the type constants: a type numbered between
// these two would deposit in its destination too.
bool depositaEnDestino(int tipo) { return tipo >= ProveedorAObra && tipo <= ObraAObra; }

// The quantity a line moves: a regularisation's is what the count found missing.
double cantidadMovida(int tipo, const LineaDocumentoStock &l)
{
    // The sign carries the direction. With 10 on record and 7 counted it gives 3 to take off; with
    // 12 counted it gives -2, and subtracting that adds 2.
    return esRegularizacion(tipo) ? l.stockActual - l.stockCorrecto : l.cantidad;
}

// The statements of a document run once per line: each is made once and bound again.
db::SqlStatement &conFila(db::SqlStatement &s, const LugarStock &lugar, int bdMat, const QString &material)
{
    // The parameter names must match those in FILA_STOCK and sInsertar. The same statement is
    // returned, so callers can chain the values that are their own.
    return s.bind("alm", lugar.almacen).bind("prj", lugar.proyecto).bind("bdmat", bdMat).bind("mat", material);
}

// A macro because adjacent string literals are joined at compile time, which a constant would not
// allow; the leading space separates it from the text before. Its four columns are the key of
// BD_STOCKS, so a statement ending in it touches one row at most.
#define FILA_STOCK " WHERE Almacen = :alm AND Proyecto = :prj AND BdMat = :bdmat AND CodMat = :mat"

} // namespace

// The exception text is fixed; what a caller needs to tell the user which material is short
// travels in the fields.
StockInsuficiente::StockInsuficiente(const LugarStock &l, int b, const QString &m, const QString &d)
    : std::runtime_error("stock insuficiente"), lugar(l), bdMat(b), material(m), descripcion(d)
{
}

// The rows an operation withdrew from, read back once its writes are done.
struct DocumentosStock::Retirada {
    LugarStock lugar;
    int bdMat;
    QString material;
    // Carried along for StockInsuficiente and not part of the row's identity: retirado compares
    // only place, BdMat and code.
    QString descripcion;
};

// The working state of one operation, made inside its transaction. The public methods share it
// between registrar and borrar, so that the withdrawals of both end up in one list.
class DocumentosStock::Sesion {
public:
    explicit Sesion(db::Connection &c) : c(c) {}
    db::Connection &c;
    QVector<Retirada> retiradas;
    // Relative on purpose: the database computes the new stock from the current one, so no earlier
    // reading is written back over another change.
    db::SqlStatement sRestar{"UPDATE BD_STOCKS SET StockDisponible = StockDisponible - :q" FILA_STOCK};
    db::SqlStatement sInsertar{"INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockMinimo, "
                               "StockDisponible, CosteMedio, ELIMINADO) VALUES (:alm, :prj, :bdmat, :mat, 0, :stock, "
                               ":coste, FALSE)"};
    db::SqlStatement sLeer{"SELECT StockDisponible, CosteMedio FROM BD_STOCKS" FILA_STOCK};
    db::SqlStatement sCoste{"UPDATE BD_STOCKS SET CosteMedio = :coste" FILA_STOCK};
    // Reads document lines, not the stock row, so a line has to be inserted before its deposit for
    // the sums to include it.
    db::SqlStatement sSumas{"SELECT SUM(l.Total), SUM(l.Cantidad) FROM BD_MOVSALMACENLIN l "
                            "JOIN BD_MOVSALMACENCAB c ON c.IdMovAlmacen = l.IdMovAlmacen "
                            "WHERE l.BdMat = :bdmat AND l.Material = :mat AND c.TipoMov IN (0, 1, 2, 3) "
                            "AND c.ProyectoDestino = :prj"};
    // COALESCE matters for an order line with nothing received yet: null plus a quantity would
    // stay null, and the comparisons below would then match nothing.
    db::SqlStatement sRecibido{"UPDATE BD_PEDIDOSLIN SET CantidadRecibida = COALESCE(CantidadRecibida, 0) + :q "
                               "WHERE IdPedido = :p AND IdLinPedido = :l"};
    db::SqlStatement sServido{"UPDATE BD_PEDIDOSLIN SET FlagPendiente = FALSE WHERE IdPedido = :p AND "
                              "IdLinPedido = :l AND CantidadPedida <= CantidadRecibida"};
    db::SqlStatement sPendiente{"UPDATE BD_PEDIDOSLIN SET FlagPendiente = TRUE WHERE IdPedido = :p AND "
                                "IdLinPedido = :l AND CantidadPedida > CantidadRecibida"};

    void retirado(const LugarStock &lugar, int bdMat, const QString &material, const QString &descripcion)
    {
        // Several lines may withdraw from the same row. One entry is enough, because the check
        // looks at the final stock and not at the separate quantities.
        for (const Retirada &r : retiradas)
            if (r.lugar == lugar && r.bdMat == bdMat && r.material == material)
                return;
        retiradas.push_back({lugar, bdMat, material, descripcion});
    }

    // Every row withdrawn from must be there and hold no less than nothing. Within the
    // transaction the rows are ours: SQLite's writer is alone, PostgreSQL's updates hold them.
    // The rows of a place are read back together, a hundred codes at a time.
    void comprobar()
    {
        constexpr int Tanda = 100;
        QVector<bool> vistas(retiradas.size(), false);
        // Each pass starts at the first row not yet seen and gathers others of its place from
        // there on. With 250 rows of one place, passes at 0, 100 and 200 read 100, 100 and 50;
        // rows of other places in between wait for their own pass.
        for (qsizetype i = 0; i < retiradas.size(); ++i) {
            if (vistas[i])
                continue;
            const LugarStock lugar = retiradas[i].lugar;
            QVector<qsizetype> tanda;
            for (qsizetype j = i; j < retiradas.size() && tanda.size() < Tanda; ++j)
                if (!vistas[j] && retiradas[j].lugar == lugar) {
                    vistas[j] = true;
                    tanda << j;
                }
            QStringList marcas;
            db::SqlStatement s;
            for (qsizetype k = 0; k < tanda.size(); ++k)
                marcas << QStringLiteral(":m%1").arg(k);
            s.setText(QStringLiteral("SELECT BdMat, CodMat, StockDisponible FROM BD_STOCKS WHERE Almacen = :alm AND "
                                     "Proyecto = :prj AND CodMat IN (%1)")
                          .arg(marcas.join(QStringLiteral(", "))));
            s.bind("alm", lugar.almacen).bind("prj", lugar.proyecto);
            for (qsizetype k = 0; k < tanda.size(); ++k)
                s.bind(QStringLiteral("m%1").arg(k), retiradas[tanda[k]].material);
            // The query filters by code and not by BdMat, so the same code under another BdMat may
            // come back as well. Keying by both keeps their stocks apart.
            QHash<QString, double> stock; // "bdmat|code"
            QSqlQuery q = c.exec(s);
            while (q.next())
                stock.insert(q.value(0).toString() + u'|' + q.value(1).toString(), q.value(2).toDouble());
            q.finish();
            for (qsizetype k : tanda) {
                const Retirada &r = retiradas[k];
                const auto it = stock.constFind(QString::number(r.bdMat) + u'|' + r.material);
                // A missing row is refused like a negative one, since its update changed nothing.
                // The margin lets rounding through: 0.3 less 0.1 three times leaves about -3e-17,
                // which counts as 0.
                if (it == stock.constEnd() || *it < -Margen)
                    throw StockInsuficiente(r.lugar, r.bdMat, r.material, r.descripcion);
            }
        }
    }

    // StockDisponible − quantity; false when the row is missing.
    bool restar(const LugarStock &lugar, int bdMat, const QString &material, double cantidad)
    {
        // The number of rows changed tells whether the row exists, so no separate read is needed.
        // The stock may go below zero here; a caller that must refuse that also has to call
        // retirado.
        return c.execute(conFila(sRestar, lugar, bdMat, material).bind("q", cantidad)) > 0;
    }
    bool sumar(const LugarStock &lugar, int bdMat, const QString &material, double cantidad)
    {
        return restar(lugar, bdMat, material, -cantidad);
    }

    void insertarFila(const LugarStock &lugar, int bdMat, const QString &material, double stock, double coste)
    {
        // The row starts with a minimum stock of 0 and not marked as deleted.
        c.execute(conFila(sInsertar, lugar, bdMat, material).bind("stock", stock).bind("coste", coste));
    }

    // The stock and average of a row (the stock after the caller's own update).
    bool leerFila(const LugarStock &lugar, int bdMat, const QString &material, double &stock, double &coste)
    {
        // When there is no row both outputs keep their values, so callers set them beforehand.
        const QVariantList v = c.firstRow(conFila(sLeer, lugar, bdMat, material));
        if (v.isEmpty())
            return false;
        stock = v.value(0).toDouble();
        coste = v.value(1).toDouble();
        return true;
    }

    void ponerCoste(const LugarStock &lugar, int bdMat, const QString &material, double coste)
    {
        c.execute(conFila(sCoste, lugar, bdMat, material).bind("coste", coste));
    }

    // A deposit: the stock by a relative update (which on PostgreSQL holds the row from here
    // on), then the average by the writer's rule, from the stock as it was before.
    void depositar(int tipo, const LugarStock &lugar, const LineaDocumentoStock &l)
    {
        const double q = l.cantidad;
        // Without a row there is no earlier stock to average with, so the line's own unit cost is
        // used. Receipts round it with 10000 and other deposits with 100, as in the two cost
        // functions.
        if (!sumar(lugar, l.bdMat, l.material, q)) {
            double coste = 0;
            if (esRecepcion(tipo))
                coste = esCero(q) ? 0 : RedondearValor(l.total / q, 10000);
            else
                coste = q > Margen ? RedondearValor(l.total / q, 100) : 0;
            insertarFila(lugar, l.bdMat, l.material, q, coste);
            return;
        }
        double nuevo = 0, coste = 0;
        leerFila(lugar, l.bdMat, l.material, nuevo, coste);
        // The update has already run, so the row holds the new stock. Taking q off again gives the
        // earlier stock that both cost rules expect.
        const double stock = nuevo - q;
        if (esRecepcion(tipo)) {
            sSumas.bind("bdmat", l.bdMat).bind("mat", l.material).bind("prj", lugar.proyecto);
            const QVariantList v = c.firstRow(sSumas);
            coste = CosteRecepcion(stock, q, v.value(0).toDouble(), v.value(1).toDouble(), coste);
        } else {
            coste = CosteMovimiento(stock, coste, q, l.total);
        }
        ponerCoste(lugar, l.bdMat, l.material, coste);
    }

    // A line received against an order line raises its received quantity and closes it once
    // the ordered is in; its reversal lowers it and opens it again while some is missing.
    void recibidoEnPedido(const LineaDocumentoStock &l, bool recibir)
    {
        // The quantity goes first because the flag statement compares against it. Ordered 10 and
        // received 6, a receipt of 4 reaches 10 and closes the line; its reversal returns to 6 and
        // opens it. From 12 received, reversing 2 leaves 10, and the line stays closed.
        c.execute(sRecibido.bind("q", recibir ? l.cantidad : -l.cantidad).bind("p", l.pedido).bind("l", l.linPedido));
        db::SqlStatement &marca = recibir ? sServido : sPendiente;
        c.execute(marca.bind("p", l.pedido).bind("l", l.linPedido));
    }

    // A withdrawal that is checked at the end (returns, movements' origins, reversals).
    void retirar(const LugarStock &lugar, const LineaDocumentoStock &l, double cantidad)
    {
        // The result of restar can be ignored: if the row is missing, the entry added next makes
        // comprobar throw.
        restar(lugar, l.bdMat, l.material, cantidad);
        retirado(lugar, l.bdMat, l.material, l.descMaterial);
    }
};

double DocumentosStock::CosteRecepcion(double stock, double cantidad, double sumaTotal, double sumaCantidad,
                                       double costeAnterior)
{
    // Nothing left in the place means no average. Otherwise it is the sum of totals over the sum
    // of quantities: 10 units for 50 and 5 for 40 give 90 / 15 = 6. When the quantities cancel out
    // there is nothing to divide by, and the earlier average stays.
    if (esCero(stock + cantidad))
        return 0;
    if (esCero(sumaCantidad))
        return costeAnterior;
    return RedondearValor(sumaTotal / sumaCantidad, 10000);
}

double DocumentosStock::CosteMovimiento(double stock, double coste, double cantidad, double total)
{
    // A weighted average: 10 in stock at 2 plus 5 for a total of 25 give (25 + 20) / 15 = 3. In
    // the branch for an empty stock cantidad must be above 0, as the new stock exceeds the margin
    // and the old one does not, so the division is defined.
    const double nuevo = stock + cantidad;
    if (nuevo <= Margen)
        return 0;
    // Into an empty or negative stock the old average means nothing: the line's own cost.
    if (stock <= Margen)
        return RedondearValor(total / cantidad, 100);
    return RedondearValor((total + stock * coste) / nuevo, 100);
}

int DocumentosStock::Siguiente_Numero()
{
    // On an empty table MAX is null, which reads as 0, so numbering starts at 1. Deleting the
    // highest document frees its number for the next one.
    return m_c.scalar(db::SqlStatement("SELECT MAX(IdMovAlmacen) FROM BD_MOVSALMACENCAB")).toInt() + 1;
}

int DocumentosStock::registrar(Sesion &s, const DocumentoStock &doc)
{
    const int tipo = doc.tipoMov;
    // The number is read inside the retried block, so after a collision with another writer's
    // header the next attempt takes a fresh MAX. Lines and journal are written afterwards with the
    // number that went in.
    const int numero = db::retryOnUniqueViolation(m_c, IntentosNumeracion, [&] {
        const int n = Siguiente_Numero();
        db::SqlStatement cab("INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen, Proveedor, RefProveedor, Fecha, "
                             "AlmacenOrigen, ProyectoOrigen, AlmacenDestino, ProyectoDestino, TipoMov, "
                             "PedidoAsociado, Pagado, ELIMINADO, COD_ALBARAN_CLIENTE) VALUES (:n, :prov, :ref, "
                             ":fecha, :ao, :po, :ad, :pd, :tipo, :pedido, :pagado, FALSE, :cod)");
        cab.bind("n", n).bind("prov", doc.proveedor).bind("ref", doc.refProveedor).bind("fecha", doc.fecha);
        cab.bind("ao", doc.origen.almacen).bind("po", doc.origen.proyecto);
        cab.bind("ad", doc.destino.almacen).bind("pd", doc.destino.proyecto);
        cab.bind("tipo", tipo).bind("pedido", doc.pedidoAsociado).bind("pagado", doc.pagado);
        cab.bind("cod", doc.codAlbaranCliente);
        m_c.execute(cab);
        return n;
    });

    // The journal's Fecha is a TimeStamp while the document carries only a date, so midnight
    // stands in for the time.
    const QDateTime instante(doc.fecha, QTime(0, 0));
    db::SqlStatement lin("INSERT INTO BD_MOVSALMACENLIN (IdMovAlmacen, IdLinMovAlmacen, Proveedor, "
                         "RefMatProveedor, BdMat, Material, Unidad, DescMaterial, Cantidad, Precio, Dto1, Dto2, "
                         "Total, StockActual, StockCorrecto, PedidoAsociado, LinPedidoAsociado, "
                         "CantidadPendiente, CantidadPedida) VALUES (:n, :lin, :prov, :ref, :bdmat, :mat, :uni, "
                         ":desc, :cant, :precio, :d1, :d2, :total, :sa, :sc, :ped, :lped, :pend, :pedida)");
    db::SqlStatement diario("INSERT INTO BD_STOCKSMOV (IdMov, IdMovLin, Fecha, Proveedor, AlmacenOrigen, "
                            "AlmacenDestino, ProyectoOrigen, ProyectoDestino, BdMat, CodMat, Cantidad, TipoMov, "
                            "RefDocumento, ELIMINADO) VALUES (:n, :lin, :fecha, :prov, :ao, :ad, :po, :pd, "
                            ":bdmat, :mat, :cant, :tipo, :ref, FALSE)");
    int numLinea = 0;
    for (const LineaDocumentoStock &l : doc.lineas) {
        ++numLinea;
        lin.bind("n", numero).bind("lin", numLinea).bind("prov", doc.proveedor).bind("ref", l.refMatProveedor);
        lin.bind("bdmat", l.bdMat).bind("mat", l.material).bind("uni", l.unidad);
        // Descriptions in order lines can be longer than this column, so the text is cut before it
        // is bound.
        lin.bind("desc", l.descMaterial.left(LongitudDescMaterial)).bind("cant", l.cantidad);
        lin.bind("precio", l.precio).bind("d1", l.dto1).bind("d2", l.dto2).bind("total", l.total);
        lin.bind("sa", l.stockActual).bind("sc", l.stockCorrecto).bind("ped", l.pedido).bind("lped", l.linPedido);
        lin.bind("pend", l.cantidadPendiente).bind("pedida", l.cantidadPedida);
        m_c.execute(lin);

        const double q = cantidadMovida(tipo, l);
        diario.bind("n", numero).bind("lin", numLinea).bind("fecha", instante).bind("prov", doc.proveedor);
        diario.bind("ao", doc.origen.almacen).bind("ad", doc.destino.almacen);
        diario.bind("po", doc.origen.proyecto).bind("pd", doc.destino.proyecto);
        diario.bind("bdmat", l.bdMat).bind("mat", l.material).bind("cant", q).bind("tipo", tipo);
        diario.bind("ref", doc.refProveedor);
        m_c.execute(diario);

        // Only the origin changes, and by the difference, not to the counted figure: if the count
        // found 7 where 10 were on record and the row has since dropped to 9, it ends at 6. An
        // existing row keeps its average, and nothing is listed for the check.
        if (esRegularizacion(tipo)) {
            // A count is never refused: a place without a row gets one with the counted stock.
            if (!s.restar(doc.origen, l.bdMat, l.material, q))
                s.insertarFila(doc.origen, l.bdMat, l.material, l.stockCorrecto,
                               l.stockCorrecto > Margen ? RedondearValor(l.total / l.stockCorrecto, 100) : 0);
            continue;
        }
        // The origin is withdrawn from first and listed for the final check. Its average stays,
        // since taking units out does not change what the rest cost.
        if (doc.origen.esLugar())
            s.retirar(doc.origen, l, q);
        if (doc.destino.esLugar() && depositaEnDestino(tipo)) {
            s.depositar(tipo, doc.destino, l);
            if (esRecepcion(tipo) && l.pedido != 0)
                s.recibidoEnPedido(l, true);
        }
    }

    // Runs after the loop because the lines set the flags it counts. The order closes when no line
    // is pending, which also holds for an order without lines.
    if (doc.pedidoAsociado > 0) {
        db::SqlStatement pendientes("SELECT COUNT(*) FROM BD_PEDIDOSLIN WHERE IdPedido = :p AND FlagPendiente = TRUE");
        if (m_c.scalar(pendientes.bind("p", doc.pedidoAsociado)).toInt() == 0) {
            db::SqlStatement cerrado("UPDATE BD_PEDIDOSCAB SET FlagPendiente = FALSE WHERE IdPedido = :p");
            m_c.execute(cerrado.bind("p", doc.pedidoAsociado));
        }
    }
    return numero;
}

void DocumentosStock::borrar(Sesion &s, int idMovAlmacen, const OpcionesReversion &opciones)
{
    db::SqlStatement cab("SELECT AlmacenOrigen, ProyectoOrigen, AlmacenDestino, ProyectoDestino, TipoMov, "
                         "PedidoAsociado FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = :n");
    const QVariantList h = m_c.firstRow(cab.bind("n", idMovAlmacen));
    // Thrown before any write, so an unknown number changes nothing.
    if (h.isEmpty())
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("El movimiento %1 no existe.").arg(idMovAlmacen));
    const LugarStock origen{h.value(0).toString(), h.value(1).toInt()};
    const LugarStock destino{h.value(2).toString(), h.value(3).toInt()};
    const int tipo = h.value(4).toInt();
    const int pedido = h.value(5).toInt();

    // The lines are read in full before the loop below starts to write, so no query is left open
    // across the updates.
    QVector<LineaDocumentoStock> lineas;
    {
        db::SqlStatement lin("SELECT BdMat, Material, DescMaterial, Cantidad, StockActual, StockCorrecto, "
                             "PedidoAsociado, LinPedidoAsociado, Total FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n "
                             "ORDER BY IdMovAlmacen, IdLinMovAlmacen");
        QSqlQuery q = m_c.exec(lin.bind("n", idMovAlmacen));
        while (q.next()) {
            LineaDocumentoStock l;
            l.bdMat = q.value(0).toInt();
            l.material = q.value(1).toString();
            l.descMaterial = q.value(2).toString();
            l.cantidad = q.value(3).toDouble();
            l.stockActual = q.value(4).toDouble();
            l.stockCorrecto = q.value(5).toDouble();
            l.pedido = q.value(6).toInt();
            l.linPedido = q.value(7).toInt();
            l.total = q.value(8).toDouble();
            lineas.push_back(l);
        }
    }

    for (const LineaDocumentoStock &l : lineas) {
        // Same function as in registrar, applied to the stored line, so the reversal moves exactly
        // the quantity that was registered.
        const double q = cantidadMovida(tipo, l);
        // A row made by the reversal: a transfer's at the line's unit cost, a count's at 0.
        const double costeCreada =
            !esRegularizacion(tipo) && l.cantidad > Margen ? RedondearValor(l.total / l.cantidad, 100) : 0;
        // The update always runs; the option only decides whether a missing row is created.
        // Averages of existing rows are left alone, as only StockDisponible is changed.
        if (origen.esLugar()) {
            if (!s.sumar(origen, l.bdMat, l.material, q) && opciones.crearFilasAusentes)
                s.insertarFila(origen, l.bdMat, l.material, esRegularizacion(tipo) ? -l.stockCorrecto : q,
                               costeCreada);
        }
        if (destino.esLugar()) {
            if (!s.restar(destino, l.bdMat, l.material, q) && opciones.crearFilasAusentes)
                s.insertarFila(destino, l.bdMat, l.material, -q, costeCreada);
            // Giving back a receipt can take out units already used, so the destination is what
            // needs checking. Without comprobarStock its row may stay negative.
            if (opciones.comprobarStock)
                s.retirado(destino, l.bdMat, l.material, l.descMaterial);
            if (l.pedido != 0)
                s.recibidoEnPedido(l, false);
        }
    }

    if (pedido > 0) {
        db::SqlStatement pendientes("SELECT COUNT(*) FROM BD_PEDIDOSLIN WHERE IdPedido = :p AND FlagPendiente = TRUE");
        if (m_c.scalar(pendientes.bind("p", pedido)).toInt() > 0) {
            db::SqlStatement abierto("UPDATE BD_PEDIDOSCAB SET FlagPendiente = TRUE WHERE IdPedido = :p");
            m_c.execute(abierto.bind("p", pedido));
        }
    }

    // Deleted last, once stock and order lines are undone. Modificar_Documento relies on the rows
    // being gone before it registers the new version, or the receipt sums would count both.
    for (const char *texto : {"DELETE FROM BD_STOCKSMOV WHERE IdMov = :n",
                              "DELETE FROM BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n",
                              "DELETE FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = :n"}) {
        db::SqlStatement borrado(texto);
        m_c.execute(borrado.bind("n", idMovAlmacen));
    }
}

int DocumentosStock::Registrar_Documento(const DocumentoStock &doc)
{
    db::Transaction t(m_c);
    Sesion s(m_c);
    const int numero = registrar(s, doc);
    // Has to come before the commit: if it throws, the commit is not reached.
    s.comprobar();
    t.commit();
    return numero;
}

void DocumentosStock::Borrar_Documento(int idMovAlmacen, OpcionesReversion opciones)
{
    db::Transaction t(m_c);
    Sesion s(m_c);
    borrar(s, idMovAlmacen, opciones);
    s.comprobar();
    t.commit();
}

// Both halves share one check at the end. Take a receipt of 10 with 4 used since, changed to 12:
// the row goes from 6 to -4 and then to 8, which passes, while a check in between would refuse it.
// The number may change: replacing document 5 when the highest is 7 gives 8.
int DocumentosStock::Modificar_Documento(int idMovAlmacen, const DocumentoStock &doc, OpcionesReversion opciones)
{
    db::Transaction t(m_c);
    Sesion s(m_c);
    borrar(s, idMovAlmacen, opciones);
    const int numero = registrar(s, doc);
    s.comprobar();
    t.commit();
    return numero;
}

void DocumentosStock::Retirar_Consumo(const LugarStock &lugar, int bdMat, const QString &material, double cantidad)
{
    db::Transaction t(m_c);
    Sesion s(m_c);
    // The result is not looked at because the entry below covers a missing row too. No document or
    // journal row is written for consumption.
    s.restar(lugar, bdMat, material, cantidad);
    s.retirado(lugar, bdMat, material, QString());
    s.comprobar();
    t.commit();
}

void DocumentosStock::Devolver_Consumo(const LugarStock &lugar, int bdMat, const QString &material, double cantidad,
                                       double costeConsumo)
{
    db::Transaction t(m_c);
    Sesion s(m_c);
    // The no-op update takes the row for this transaction before it is read (PostgreSQL).
    if (!s.sumar(lugar, bdMat, material, 0))
        return;
    double stock = 0, coste = 0;
    s.leerFila(lugar, bdMat, material, stock, coste);
    // Returning 2 units of cost 8 to a stock of 8 at 3 gives (16 + 24) / 10 = 4. If the new stock
    // is not above the margin, the earlier average stays.
    const double nuevo = RedondearValor(stock + cantidad, 100);
    if (nuevo > Margen)
        coste = RedondearValor((cantidad * costeConsumo + stock * coste) / nuevo, 100);
    // Writes an absolute stock, unlike sRestar, so it depends on the row having been taken before
    // it was read.
    db::SqlStatement w("UPDATE BD_STOCKS SET StockDisponible = :stock, CosteMedio = :coste" FILA_STOCK);
    m_c.execute(conFila(w, lugar, bdMat, material).bind("stock", nuevo).bind("coste", coste));
    t.commit();
}

} // namespace kuvo::purchasing
