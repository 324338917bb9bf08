/*
 * Tests the stock engine: posting, deleting and editing documents, direct consumption, and the
 * cost rules behind them. The helpers build a document from lines and hand it to a new
 * DocumentosStock; the tests then read the stored quantity and average cost, the order's received
 * quantities and pending marks, or a full snapshot. The snapshot is taken before an operation that
 * must fail and compared after it, so a partial write shows. Stock rows can also be set directly,
 * for starting points that no document explains. The last test uses a second connection in its own
 * thread.
 */
#include "purchasing/stock/documentosstock.h"

#include "platform/db/transaction.h"

#include "falloprovocado.h"
#include "filasguardadas.h"
#include "../estadocompras.h"
#include "proyectofixture.h"

#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

constexpr int Obra = 7;
// The site of project 7, which is also the project of the orders made by pedido().
const LugarStock Sitio = LugarStock::Obra(Obra);

class Stock : public ProyectoTest {
protected:
    // A new object for each call, so whatever one operation leaves for the next has to be in the
    // database.
    DocumentosStock motor() { return DocumentosStock(db()); }

    // The unit price is derived from the total: 4 units for 40 give 10. A quantity of 0 gives
    // price 0 instead of a division by zero. With pedido and linPedido left at 0 the line belongs
    // to no order.
    static LineaDocumentoStock linea(const QString &material, double cantidad, double total, int pedido = 0,
                                     int linPedido = 0)
    {
        LineaDocumentoStock l;
        l.material = material;
        l.unidad = QStringLiteral("u");
        l.descMaterial = QStringLiteral("Material ") + material;
        l.cantidad = cantidad;
        l.precio = cantidad != 0 ? total / cantidad : 0;
        l.total = total;
        l.pedido = pedido;
        l.linPedido = linPedido;
        return l;
    }
    static DocumentoStock documento(int tipo, const LugarStock &origen, const LugarStock &destino,
                                    QVector<LineaDocumentoStock> lineas)
    {
        DocumentoStock d;
        // Kinds up to 1, and kinds 6 and 7, carry supplier 3; the others carry 0.
        d.proveedor = tipo <= 1 || tipo == 6 || tipo == 7 ? 3 : 0;
        d.refProveedor = QStringLiteral("ALB-1");
        d.fecha = QDate(2026, 3, 14);
        d.tipoMov = tipo;
        d.origen = origen;
        d.destino = destino;
        d.lineas = std::move(lineas);
        return d;
    }
    // A note into the site generated from an order.
    static DocumentoStock albaranDePedido(int pedido, QVector<LineaDocumentoStock> lineas)
    {
        DocumentoStock d = documento(ProveedorAObra, LugarStock::Proveedor(), Sitio, std::move(lineas));
        // The header names the order, but each line still needs its own order and line number,
        // passed through linea().
        d.pedidoAsociado = pedido;
        return d;
    }
    // Posts a one-line receipt and returns its document number. A place with a project is a site
    // and one without is a warehouse, which decides the kind of document.
    int recibir(const LugarStock &destino, const QString &material, double cantidad, double total)
    {
        const int tipo = destino.proyecto != 0 ? ProveedorAObra : ProveedorAAlmacen;
        return motor().Registrar_Documento(
            documento(tipo, LugarStock::Proveedor(), destino, {linea(material, cantidad, total)}));
    }
    // The mirror of recibir(): the place is now the origin and the supplier the destination. It
    // takes several lines, so that one return can hold the same material twice.
    int devolver(const LugarStock &origen, QVector<LineaDocumentoStock> lineas)
    {
        const int tipo = origen.proyecto != 0 ? ObraAProveedor : AlmacenAProveedor;
        return motor().Registrar_Documento(documento(tipo, origen, LugarStock::Proveedor(), std::move(lineas)));
    }
    // Writes the stock row directly, with no document or line behind it. The averages that are
    // computed from receipt lines therefore know nothing of this quantity.
    void fila(const LugarStock &l, const QString &material, double stock, double coste)
    {
        filaStock(db(), l, material, stock, coste);
    }
    // The quantity comes first and the average cost second; the two readers below depend on that
    // order.
    QVariantList stock(const LugarStock &l, const QString &material) { return leerStock(db(), l, material); }
    // QList::value gives an empty QVariant for a missing position, so an empty list reads as 0 and
    // not as an error.
    double disponible(const LugarStock &l, const QString &m) { return stock(l, m).value(0).toDouble(); }
    double coste(const LugarStock &l, const QString &m) { return stock(l, m).value(1).toDouble(); }
    int contar(const char *tabla)
    {
        // A table name cannot be a bound parameter, so it is put into the text.
        return db().scalar(db::SqlStatement(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla)))).toInt();
    }
    // An order of one line per quantity, every line pending.
    void pedido(int id, const QVector<double> &cantidades)
    {
        // The one value bound to :f serves as both order date and delivery date.
        db::SqlStatement cab("INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, Almacen, "
                             "FechaEntrega, FlagPendiente) VALUES (:id, 3, :f, 0, :p, '-', :f, TRUE)");
        db().execute(cab.bind("id", id).bind("f", QDate(2026, 3, 1)).bind("p", Obra));
        for (int i = 0; i < cantidades.size(); ++i) {
            db::SqlStatement lin("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, Proveedor, BdMat, Material, "
                                 "CantidadPedida, CantidadRecibida, Precio, Total, FlagPendiente) VALUES (:id, :l, 3, "
                                 "1, :m, :q, 0, 1, :q, TRUE)");
            db().execute(lin.bind("id", id).bind("l", i + 1).bind("m", QStringLiteral("M%1").arg(i + 1)).bind("q",
                                                                                                         cantidades[i]));
        }
    }
    // One entry per line with the quantity received and P while pending or - once complete, then
    // the mark of the order itself. An order of {10, 5} that has received 10 and 2 reads 10|-,
    // 2|P, P.
    QStringList estadoPedido(int id) { return test::estadoPedido(db(), id); }
    // The snapshot that refused and failed operations are checked against.
    QStringList todo() { return todoStock(db()); }
};

// The cases are filled by position, so the order of these fields is part of the table below; the
// five inputs follow the order of CosteRecepcion's arguments.
struct CasoRecepcion {
    const char *nombre;
    double stock, cantidad, sumaTotal, sumaCantidad, anterior, esperado;
};

TEST(CosteRecepcion, FollowsTheAverageOfTheLinesIntoThePlace)
{
    // The sums already include the line being received: 100 + 120 over 20 units is 11, and 130 /
    // 30 is 4.3333. When stock plus quantity is 0, as with -5 + 5, the cost is 0. A quantity sum
    // of 0 cannot be divided by, so the earlier average stays.
    const CasoRecepcion casos[] = {
        {"two receipts at 10 and 12", 10, 10, 220, 20, 10, 11},
        {"rounded to four decimals", 20, 10, 130, 30, 4, 4.3333},
        {"a receipt that cancels a negative stock", -5, 5, 50, 5, 3, 0},
        {"quantities summing to nothing keep the average", 10, 0, 0, 0, 7.5, 7.5},
    };
    for (const CasoRecepcion &c : casos)
        EXPECT_DOUBLE_EQ(DocumentosStock::CosteRecepcion(c.stock, c.cantidad, c.sumaTotal, c.sumaCantidad, c.anterior),
                         c.esperado)
            << c.nombre;
}

// Filled by position as well. Here the inputs are the stock and its cost before the movement, then
// the quantity and total of the line.
struct CasoMovimiento {
    const char *nombre;
    double stock, coste, cantidad, total, esperado;
};

TEST(CosteMovimiento, IsTheRunningAverageAndNeverNegative)
{
    // With a positive stock the old value is weighted in: (10 × 5 + 70) / 20 = 6, and (3 × 1 + 4)
    // / 6 = 1.17 in cents, not four decimals. From zero or below the old cost is ignored: 24 / 12
    // = 2. A result of zero or less, such as -10 + 4, costs 0.
    const CasoMovimiento casos[] = {
        {"weighted with the stock", 10, 5, 10, 70, 6},
        {"rounded to cents", 3, 1, 3, 4, 1.17},
        {"into a negative stock: the line's own cost", -10, 3, 12, 24, 2},
        {"into an empty stock: the line's own cost", 0, 9, 4, 10, 2.5},
        {"leaving no stock", -4, 3, 4, 8, 0},
        {"leaving a negative stock", -10, 3, 4, 8, 0},
    };
    for (const CasoMovimiento &c : casos)
        EXPECT_DOUBLE_EQ(DocumentosStock::CosteMovimiento(c.stock, c.coste, c.cantidad, c.total), c.esperado)
            << c.nombre;
}

TEST_F(Stock, TheFirstReceiptMakesTheRowAtItsOwnUnitCost)
{
    // No document has been posted yet, so the numbering starts at 1.
    const int n = recibir(Sitio, "M1", 3, 10);
    EXPECT_EQ(n, 1);
    // 10 / 3 is stored rounded to four decimals, which is why an exact comparison works.
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{3.0, 3.3333}));
    // The journal row repeats the header's data, in its own order of places.
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT IdMov, IdMovLin, Proveedor, AlmacenOrigen, AlmacenDestino, "
                                                    "ProyectoOrigen, ProyectoDestino, CodMat, Cantidad, TipoMov, "
                                                    "RefDocumento FROM BD_STOCKSMOV")),
              QStringList{"1|1|3|-|-|0|7|M1|3|0|ALB-1"});
}

struct Recepcion {
    LugarStock lugar;
    double cantidad, total;
};

struct CasoPromedio {
    const char *nombre;
    bool filaPrevia; // a row of stock −5 at 3, or of 10 at 7.5, made with no line
    double stockPrevio, costePrevio;
    QVector<Recepcion> recepciones;
    double stock, coste; // of the place of the last receipt
};

TEST_F(Stock, AReceiptIntoARowAveragesTheLinesIntoThePlace)
{
    const LugarStock a = LugarStock::Almacen("A"), b = LugarStock::Almacen("B");
    // The average comes from the receipt lines: (80 + 50) / 30 = 4.3333. In the last case the
    // lines of both warehouses count together, (100 + 120 + 140) / 30 = 12, while the stock of 20
    // is B's alone; B's own lines would give 260 / 20 = 13.
    const CasoPromedio casos[] = {
        {"two receipts into a site at 10 and 12", false, 0, 0, {{Sitio, 10, 100}, {Sitio, 10, 120}}, 20, 11},
        {"into a site holding 20 bought at 4", false, 0, 0, {{Sitio, 20, 80}, {Sitio, 10, 50}}, 30, 4.3333},
        {"a receipt cancelling a negative stock", true, -5, 3, {{Sitio, 5, 50}}, 0, 0},
        {"a receipt of no quantity keeps the average", true, 10, 7.5, {{Sitio, 0, 0}}, 10, 7.5},
        {"the warehouses' receipts pooled", false, 0, 0, {{a, 10, 100}, {b, 10, 120}, {b, 10, 140}}, 20, 12},
    };
    for (const CasoPromedio &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one database. Lines left by an earlier case would enter the next
        // average, so documents, journal and stock are all emptied.
        for (const char *tabla : {"BD_STOCKS", "BD_MOVSALMACENLIN", "BD_MOVSALMACENCAB", "BD_STOCKSMOV"})
            db().execute(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla))));
        if (c.filaPrevia)
            fila(Sitio, "M1", c.stockPrevio, c.costePrevio);
        for (const Recepcion &r : c.recepciones)
            recibir(r.lugar, "M1", r.cantidad, r.total);
        // The place of the last receipt is the one checked, which for the pooled case is B.
        EXPECT_EQ(stock(c.recepciones.back().lugar, "M1"), (QVariantList{c.stock, c.coste}));
    }
    // The first warehouse kept its own (the last case).
    EXPECT_EQ(stock(a, "M1"), (QVariantList{10.0, 10.0}));
}

TEST_F(Stock, ADescriptionLongerThanItsColumnIsStoredCut)
{
    // 110 characters are posted and the first 50 come back: the text is shortened and the posting
    // does not fail.
    LineaDocumentoStock l = linea("M1", 1, 1);
    l.descMaterial = QString(110, u'D');
    motor().Registrar_Documento(documento(ProveedorAObra, LugarStock::Proveedor(), Sitio, {l}));
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT DescMaterial FROM BD_MOVSALMACENLIN")).toString(), QString(50, u'D'));
}

TEST_F(Stock, AReturnLowersTheStockAndLeavesTheAverageAndOrders)
{
    pedido(40, {20});
    // 20 units for 80 give the average of 4 that the return must leave alone.
    motor().Registrar_Documento(documento(ProveedorAObra, LugarStock::Proveedor(), Sitio, {linea("M1", 20, 80, 40, 1)}));
    const QStringList orden = estadoPedido(40);
    // This line carries no order number, so the quantity received on order 40 has nothing to be
    // reduced by.
    devolver(Sitio, {linea("M1", 3, 12)});
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{17.0, 4.0}));
    EXPECT_EQ(estadoPedido(40), orden);
}

TEST_F(Stock, AReturnBeyondTheStockIsRefusedNamingTheMaterialAndWritesNothing)
{
    recibir(Sitio, "M1", 10, 100);
    recibir(Sitio, "M2", 10, 100);
    const QStringList antes = todo();
    struct Caso {
        const char *nombre;
        QVector<LineaDocumentoStock> lineas;
        const char *material;
    };
    // In the second case each M2 line of 6 fits the stock of 10, but together they ask for 12. The
    // good M1 line between them must not be written either. M3 has no stock row at all, which
    // counts as having none.
    const Caso casos[] = {
        {"one line beyond the stock", {linea("M1", 11, 1)}, "M1"},
        {"two lines of one material each within it", {linea("M2", 6, 1), linea("M1", 1, 1), linea("M2", 6, 1)}, "M2"},
        {"a material the place has none of", {linea("M3", 1, 1)}, "M3"},
    };
    for (const Caso &c : casos) {
        // ADD_FAILURE is reached only if the return went through; a different exception would end
        // the test.
        try {
            devolver(Sitio, c.lineas);
            ADD_FAILURE() << c.nombre;
        } catch (const StockInsuficiente &e) {
            EXPECT_EQ(e.material, QLatin1String(c.material)) << c.nombre;
            EXPECT_EQ(e.lugar, Sitio) << c.nombre;
            EXPECT_EQ(e.descripcion, QStringLiteral("Material ") + QLatin1String(c.material)) << c.nombre;
        }
        EXPECT_EQ(todo(), antes) << c.nombre;
    }
    // The whole stock can go back.
    devolver(Sitio, {linea("M1", 10, 1)});
    // The limit is inclusive: 10 out of 10 is accepted and leaves 0.
    EXPECT_DOUBLE_EQ(disponible(Sitio, "M1"), 0);
}

TEST_F(Stock, DeletingAReceiptLowersTheStockKeepsTheAverageAndRemovesTheDocument)
{
    recibir(Sitio, "M1", 10, 100);
    const int n = recibir(Sitio, "M1", 10, 140);
    // (100 + 140) / 20.
    EXPECT_DOUBLE_EQ(coste(Sitio, "M1"), 12);
    motor().Borrar_Documento(n);
    // The cost stays at 12 although the remaining receipt was bought at 10: a deletion does not
    // work the average out again.
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{10.0, 12.0}));
    EXPECT_EQ(contar("BD_MOVSALMACENCAB"), 1);
    EXPECT_EQ(contar("BD_MOVSALMACENLIN"), 1);
    EXPECT_EQ(contar("BD_STOCKSMOV"), 1);
}

TEST_F(Stock, DeletingAReceiptWhoseStockIsGoneIsRefused)
{
    const int n = recibir(Sitio, "M1", 10, 100);
    // Leaves 6 units, fewer than the 10 that deleting the receipt would take away.
    devolver(Sitio, {linea("M1", 4, 40)});
    const QStringList antes = todo();
    EXPECT_THROW(motor().Borrar_Documento(n), StockInsuficiente);
    EXPECT_EQ(todo(), antes);
    // A movement's deletion keeps the negative result.
    motor().Borrar_Documento(n, {false, true});
    // The 6 units left less the 10 received.
    EXPECT_DOUBLE_EQ(disponible(Sitio, "M1"), -4);
}

TEST_F(Stock, DeletingAReturnPutsTheStockBack)
{
    recibir(Sitio, "M1", 10, 100);
    const int n = devolver(Sitio, {linea("M1", 4, 40)});
    // The 4 returned units join the 6 that stayed, and the average is still 10.
    motor().Borrar_Documento(n);
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{10.0, 10.0}));
}

TEST_F(Stock, ReceivingTheLastLineClosesTheOrderAndItsReversalOpensItAgain)
{
    pedido(40, {10, 5});
    DocumentoStock d = albaranDePedido(40, {linea("M1", 10, 100, 40, 1), linea("M2", 2, 20, 40, 2)});
    const int parcial = motor().Registrar_Documento(d);
    EXPECT_EQ(estadoPedido(40), (QStringList{"10|-", "2|P", "P"}));
    d.lineas = {linea("M2", 3, 30, 40, 2)};
    const int ultimo = motor().Registrar_Documento(d);
    EXPECT_EQ(estadoPedido(40), (QStringList{"10|-", "5|-", "-"}));
    motor().Borrar_Documento(ultimo);
    EXPECT_EQ(estadoPedido(40), (QStringList{"10|-", "2|P", "P"}));
    motor().Borrar_Documento(parcial);
    EXPECT_EQ(estadoPedido(40), (QStringList{"0|P", "0|P", "P"}));
}

TEST_F(Stock, EditingANoteWithItsQuantityUnchangedLeavesTheOrderAsItWas)
{
    pedido(40, {10});
    DocumentoStock d = albaranDePedido(40, {linea("M1", 4, 40, 40, 1)});
    const int n = motor().Registrar_Documento(d);
    const QStringList orden = estadoPedido(40);
    d.refProveedor = QStringLiteral("ALB-2");
    // The highest note gets its own number back.
    EXPECT_EQ(motor().Modificar_Documento(n, d), n);
    EXPECT_EQ(estadoPedido(40), orden);
    // Still 4 units and not 8: the old quantity was taken out before the new one was counted.
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{4.0, 10.0}));
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT RefProveedor FROM BD_MOVSALMACENCAB")).toString(),
              QStringLiteral("ALB-2"));
}

TEST_F(Stock, AnEditCountsTheOldQuantitiesOfItsOwnReturn)
{
    recibir(Sitio, "M1", 10, 100);
    const int n = devolver(Sitio, {linea("M1", 8, 80)});
    DocumentoStock d = documento(ObraAProveedor, Sitio, LugarStock::Proveedor(), {linea("M1", 9, 90)});
    // Only 2 units are left, so a return of 9 passes only because the old 8 are given back first:
    // 10 - 9 = 1. The number is kept because an edit may return a new one.
    const int nuevo = motor().Modificar_Documento(n, d);
    EXPECT_DOUBLE_EQ(disponible(Sitio, "M1"), 1);
    d.lineas = {linea("M1", 11, 110)};
    const QStringList antes = todo();
    // With the old 9 given back there are 10 units, one short of 11. The refusal must also restore
    // the note that the edit had begun to replace.
    EXPECT_THROW(motor().Modificar_Documento(nuevo, d), StockInsuficiente);
    EXPECT_EQ(todo(), antes);
}

TEST_F(Stock, DocumentNumbersAreSharedByEveryKind)
{
    const LugarStock a = LugarStock::Almacen("A"), b = LugarStock::Almacen("B");
    recibir(a, "M1", 10, 100);
    // The transfer between warehouses takes number 2, between a receipt into a warehouse and one
    // into a site.
    EXPECT_EQ(motor().Registrar_Documento(documento(AlmacenAAlmacen, a, b, {linea("M1", 4, 40)})), 2);
    EXPECT_EQ(recibir(Sitio, "M1", 1, 1), 3);
    // Asking for the next number does not reserve it: the receipt at the end of this test still
    // gets 4.
    EXPECT_EQ(motor().Siguiente_Numero(), 4);
    // A deleted middle number is not taken again.
    motor().Borrar_Documento(2);
    EXPECT_EQ(recibir(Sitio, "M1", 1, 1), 4);
}

TEST_F(Stock, AMovementIntoANegativeStockTakesTheLinesOwnCost)
{
    const LugarStock almacen = LugarStock::Almacen("A");
    fila(almacen, "M1", 20, 1.5);
    fila(Sitio, "M1", -10, 3);
    // The cost at the site comes from the line, 24 / 12 = 2, and not from the 1.5 the warehouse
    // holds it at.
    motor().Registrar_Documento(documento(AlmacenAObra, almacen, Sitio, {linea("M1", 12, 24)}));
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{2.0, 2.0}));
    // The origin loses quantity only; its average does not move.
    EXPECT_EQ(stock(almacen, "M1"), (QVariantList{8.0, 1.5}));
    // Into a positive stock the average runs on: (18 + 2 × 2) / 5.
    motor().Registrar_Documento(documento(AlmacenAObra, almacen, Sitio, {linea("M1", 3, 18)}));
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{5.0, 4.4}));
}

TEST_F(Stock, ARegularisationAtAPlaceWithoutARowMakesItWithTheCountedStock)
{
    const LugarStock almacen = LugarStock::Almacen("A");
    // The line's quantity is 0: what moves is the difference between the count and the stock
    // found. The total of 30 over the 12 units counted gives the cost of 2.5.
    LineaDocumentoStock l = linea("M1", 0, 30);
    l.stockActual = 0;
    l.stockCorrecto = 12;
    motor().Registrar_Documento(documento(RegularizacionAlmacen, almacen, LugarStock::Proveedor(), {l}));
    EXPECT_EQ(stock(almacen, "M1"), (QVariantList{12.0, 2.5}));
    // A count below the stock found takes the difference, and is never refused.
    l.stockActual = 12;
    l.stockCorrecto = -1;
    motor().Registrar_Documento(documento(RegularizacionAlmacen, almacen, LugarStock::Proveedor(), {l}));
    EXPECT_EQ(stock(almacen, "M1"), (QVariantList{-1.0, 2.5}));
    // From 12 down to -1 is a difference of 13, which the journal keeps without a sign.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT Cantidad FROM BD_STOCKSMOV WHERE IdMov = 2")).toDouble(), 13.0);
}

TEST_F(Stock, ConsumptionTakesFromTheSiteAndItsDeletionPutsBackAtTheWeightedCost)
{
    fila(Sitio, "M1", 10, 5);
    // Consumption writes to the stock row without a document and leaves the average as it is.
    motor().Retirar_Consumo(Sitio, 1, "M1", 4);
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{6.0, 5.0}));
    // 6.5 is more than the 6 left, and M9 has no row at the site. Both are refused and the row of
    // M1 is unchanged.
    EXPECT_THROW(motor().Retirar_Consumo(Sitio, 1, "M1", 6.5), StockInsuficiente);
    EXPECT_THROW(motor().Retirar_Consumo(Sitio, 1, "M9", 1), StockInsuficiente);
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{6.0, 5.0}));
    motor().Devolver_Consumo(Sitio, 1, "M1", 4, 6);
    // (4 × 6 + 6 × 5) / 10
    EXPECT_EQ(stock(Sitio, "M1"), (QVariantList{10.0, 5.4}));
    // A put-back that leaves no stock keeps the average.
    fila(Sitio, "M2", -3, 2);
    // -3 + 3 leaves 0 and the average stays at 2. A document movement that leaves no stock sets
    // the cost to 0 instead, as the CosteMovimiento cases show.
    motor().Devolver_Consumo(Sitio, 1, "M2", 3, 9);
    EXPECT_EQ(stock(Sitio, "M2"), (QVariantList{0.0, 2.0}));
}

// One write that is made to fail, given by its table and SQL event.
struct CasoFallo {
    const char *tabla;
    const char *suceso;
    bool registrar, borrar, modificar; // the operations that write there
};

TEST_F(Stock, AFailureAnywhereInAPostingReversalOrEditLeavesEverythingAsItWas)
{
    pedido(40, {10, 10});
    DocumentoStock d = albaranDePedido(40, {linea("M1", 10, 100, 40, 1), linea("M2", 4, 40, 40, 2)});
    const int n = motor().Registrar_Documento(d);
    // Receives the rest of the order and a material new to the site.
    d.lineas = {linea("M1", 1, 10, 40, 1), linea("M2", 6, 60, 40, 2), linea("M3", 2, 2)};
    // The lines above are chosen so that each of these writes happens. M1 and M2 already have
    // stock rows and cause the updates; M3 has none and causes the BD_STOCKS insert. Without M3
    // that case would raise no error.
    const CasoFallo casos[] = {
        {"BD_MOVSALMACENCAB", "INSERT", true, false, true}, {"BD_MOVSALMACENLIN", "INSERT", true, false, true},
        {"BD_STOCKSMOV", "INSERT", true, false, true},      {"BD_STOCKS", "UPDATE", true, true, true},
        {"BD_STOCKS", "INSERT", true, false, true},         {"BD_PEDIDOSLIN", "UPDATE", true, true, true},
        {"BD_PEDIDOSCAB", "UPDATE", true, true, true},      {"BD_STOCKSMOV", "DELETE", false, true, true},
        {"BD_MOVSALMACENLIN", "DELETE", false, true, true}, {"BD_MOVSALMACENCAB", "DELETE", false, true, true},
    };
    const QStringList antes = todo();
    for (const CasoFallo &c : casos) {
        // Lives for one turn of the loop, so a single kind of write fails at a time.
        FalloProvocado fallo(db(), QLatin1String(c.tabla), QLatin1String(c.suceso), QStringLiteral("1 = 1"));
        const std::string caso = std::string(c.tabla) + " " + c.suceso;
        if (c.registrar) {
            EXPECT_THROW(motor().Registrar_Documento(d), db::DbError) << caso;
            EXPECT_EQ(todo(), antes) << "posting, " << caso;
        }
        if (c.borrar) {
            EXPECT_THROW(motor().Borrar_Documento(n), db::DbError) << caso;
            EXPECT_EQ(todo(), antes) << "reversal, " << caso;
        }
        // Run for every row of the table: an edit reverses the old note and posts the new one, so
        // it makes all of these writes.
        EXPECT_THROW(motor().Modificar_Documento(n, d), db::DbError) << caso;
        EXPECT_EQ(todo(), antes) << "edit, " << caso;
    }
    // Without failures the edit goes through.
    motor().Modificar_Documento(n, d);
    // The old 10 and 4 are gone and the new 1 and 6 stand in their place. Both lines are short of
    // 10, so the order is pending; M3 belongs to no order.
    EXPECT_EQ(estadoPedido(40), (QStringList{"1|P", "6|P", "P"}));
}

TEST_F(Stock, TheHeaderIsTriedAgainOnATakenNumberAndGivesUpAfterTwentyFiveAttempts)
{
    // Has to come before the trigger, which blocks every later header.
    recibir(Sitio, "M1", 10, 100);
    const QStringList antes = todo();
    // A unique violation on every attempt: the header is inserted twice by a trigger.
    if (db().engine() == db::Engine::PostgreSQL) {
        // Here the trigger raises the violation itself, so no duplicate row is needed.
        db().execRaw("CREATE OR REPLACE FUNCTION kuvo_tomar() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                     "RAISE unique_violation; END $$");
        db().execRaw("CREATE TRIGGER kuvo_tomar BEFORE INSERT ON BD_MOVSALMACENCAB FOR EACH ROW EXECUTE FUNCTION "
                     "kuvo_tomar()");
    } else {
        // Here the trigger first inserts a header with the same number, and the insert that fired
        // it then finds its number taken.
        db().execRaw("CREATE TRIGGER kuvo_tomar BEFORE INSERT ON BD_MOVSALMACENCAB BEGIN "
                     "INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen) VALUES (NEW.IdMovAlmacen); END");
    }
    try {
        recibir(Sitio, "M1", 1, 1);
        ADD_FAILURE() << "registered";
    } catch (const db::DbError &e) {
        // After the last attempt the caller gets the unique violation itself, not an error of
        // another kind.
        EXPECT_EQ(e.kind(), db::ErrorKind::UniqueViolation);
    }
    // Nothing remains of the failed attempts, including any row the trigger put in.
    EXPECT_EQ(todo(), antes);
}

TEST_F(Stock, TwoWorkstationsReturningTheLastUnitsNeverBothPass)
{
    recibir(Sitio, "M1", 10, 100);
    // Both values are shared between the two threads, hence atomic. While resultado is -1 the
    // other workstation has not finished.
    std::atomic<bool> empezado{false};
    std::atomic<int> resultado{-1}; // 0 refused, 1 registered, 2 database error
    // Declared outside the block so that it can be joined after the commit. Joining while the
    // transaction is open would wait for a thread that is itself waiting for this transaction.
    std::thread puesto;
    {
        // Keeps the return of 8 uncommitted while the other workstation tries to take 5 of the
        // same 10 units.
        db::Transaction t(db());
        devolver(Sitio, {linea("M1", 8, 80)});
        puesto = std::thread([&] {
            // The other workstation's connection lives in its own thread.
            auto c = connect(settings);
            empezado = true;
            try {
                // Exceptions do not cross from one thread to another, so the outcome is turned
                // into a number the main thread can read.
                DocumentosStock(*c).Registrar_Documento(
                    documento(ObraAProveedor, Sitio, LugarStock::Proveedor(), {linea("M1", 5, 50)}));
                resultado = 1;
            } catch (const StockInsuficiente &) {
                resultado = 0;
            } catch (const db::DbError &) {
                resultado = 2;
            }
        });
        // Waits until the other connection is open; the pause after it gives the posting time to
        // reach the point where it has to wait.
        while (!empezado)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // An EXPECT and not an ASSERT: leaving the function here would destroy a thread that was
        // not joined, which ends the whole program.
        EXPECT_EQ(resultado, -1) << "the other workstation did not wait";
        t.commit();
    }
    puesto.join();
    // Once the 8 are committed only 2 units are left, so the 5 are refused. Checked against the
    // old stock of 10, they would have passed and left -3.
    EXPECT_EQ(resultado, 0);
    EXPECT_DOUBLE_EQ(disponible(Sitio, "M1"), 2);
}

} // namespace
