#include "purchasing/albaranes/albaranesdatos.h"
#include "purchasing/pedidos/pedidosdatos.h"

#include "falloprovocado.h"
#include "filasguardadas.h"
#include "../estadocompras.h"
#include "proyectofixture.h"

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;
using namespace kuvo::purchasing::albaranes;

namespace {

constexpr int Obra = 7;
const LugarStock Sitio = LugarStock::Obra(Obra);

using Estado = Registro::Estado;

class Albaranes : public ProyectoTest {
protected:
    // A line without discounts, so its total is simply price times quantity: 8 units at 5 give 40.
    static LineaDocumentoStock linea(const QString &material, double cantidad, double precio)
    {
        LineaDocumentoStock l;
        l.bdMat = 1;
        l.material = material;
        l.unidad = QStringLiteral("u");
        l.descMaterial = QStringLiteral("Material ") + material;
        l.cantidad = cantidad;
        l.precio = precio;
        l.total = Total_Linea(precio, cantidad, 0, 0);
        return l;
    }
    // Only the site's end of the movement is set here, chosen by the type; the supplier's end
    // keeps the default place.
    static DocumentoStock nota(int tipo, QVector<LineaDocumentoStock> lineas)
    {
        DocumentoStock d;
        d.proveedor = 3;
        d.refProveedor = QStringLiteral("ALB-1");
        d.fecha = QDate(2026, 3, 14);
        d.tipoMov = tipo;
        if (Es_Devolucion(tipo))
            d.origen = Sitio;
        else
            d.destino = Sitio;
        d.lineas = std::move(lineas);
        return d;
    }
    // An order into the site: each line ordered and already received.
    void pedido(int id, const QVector<std::pair<double, double>> &lineas)
    {
        db::SqlStatement cab("INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, Almacen, "
                             "FechaEntrega, FlagPendiente) VALUES (:id, 3, :f, 0, :p, '-', :f, TRUE)");
        db().execute(cab.bind("id", id).bind("f", QDate(2026, 3, 1)).bind("p", Obra));
        for (int i = 0; i < lineas.size(); ++i) {
            const auto [pedida, recibida] = lineas[i];
            db::SqlStatement lin("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, Proveedor, RefMatProveedor, BdMat, "
                                 "Material, Unidad, DescMaterial, CantidadPedida, CantidadRecibida, Precio, Dto1, Dto2, "
                                 "Total, FlagPendiente) VALUES (:id, :l, 3, 'R', 1, :m, 'u', 'Cemento', :q, :r, 100, "
                                 "10, 5, 0, :pend)");
            // Lines are numbered from 1 and take material M1, M2 and so on. The pending flag
            // follows from the figures: 10 ordered and 4 received is pending, 5 and 5 is not.
            db().execute(lin.bind("id", id)
                             .bind("l", i + 1)
                             .bind("m", QStringLiteral("M%1").arg(i + 1))
                             .bind("q", pedida)
                             .bind("r", recibida)
                             .bind("pend", pedida > recibida));
        }
    }
    QStringList estadoPedido(int id) { return test::estadoPedido(db(), id); }
    QStringList todo() { return todoStock(db()); }
    double disponible(const QString &material)
    {
        // Stock at a site is the row with '-' as warehouse and the site's key as project; both are
        // needed to tell it from warehouse stock.
        db::SqlStatement s("SELECT StockDisponible FROM BD_STOCKS WHERE Almacen = '-' AND Proyecto = :p AND BdMat = 1 "
                           "AND CodMat = :m");
        return db().scalar(s.bind("p", Obra).bind("m", material)).toDouble();
    }
    // An `editado` of 0 registers a new note; another value is the number of the stored note that
    // this one replaces.
    Registro registrar(const DocumentoStock &d, int editado = 0) { return Registrar_Albaran(db(), d, editado); }
    // A note generated from the order: its pending lines, each received for `cantidades`.
    DocumentoStock dePedido(int id, const QVector<double> &cantidades)
    {
        // Quantities match the outstanding lines by position, not the order's own line numbers. An
        // order of {10, 4} and {5, 5} has one such line, so it takes one quantity; there must not
        // be more quantities than lines.
        DocumentoStock d = nota(ProveedorAObra, Lineas_Pendientes_Pedido(db(), id));
        for (int i = 0; i < cantidades.size(); ++i) {
            LineaDocumentoStock &l = d.lineas[i];
            // The line's cantidadPedida is what was still outstanding, not the order's original
            // figure: with 6 outstanding and 4 received, 2 stay pending.
            l.cantidadPendiente = Cantidad_Pendiente(l.cantidadPedida, cantidades[i]);
            l.cantidad = cantidades[i];
            l.total = Total_Linea(l.precio, l.cantidad, l.dto1, l.dto2);
        }
        // True ties the note to the order, so that saving it updates the order's received
        // quantities; false would keep the code as plain text.
        Asociar_Pedido(d, QString::number(id), true);
        return d;
    }
};

TEST(AlbaranesTipos, ListPositionsAreReceiptsThenReturns)
{
    // Pairs of list position and movement type, checked in both directions because the list box
    // works with positions and the tables store types.
    const std::pair<int, int> casos[] = {{0, ProveedorAObra}, {1, ProveedorAAlmacen}, {2, ObraAProveedor},
                                         {3, AlmacenAProveedor}};
    for (const auto &[posicion, tipo] : casos) {
        EXPECT_EQ(Tipo_De_Posicion(posicion), tipo);
        EXPECT_EQ(Posicion_De_Tipo(tipo), posicion);
        EXPECT_EQ(Es_Devolucion(tipo), posicion >= 2);
    }
}

TEST(AlbaranesLinea, EachCheckRefusesWithItsMessageAndAQuantityOfZeroPasses)
{
    struct Caso {
        const char *nombre;
        std::function<void(LineaDocumentoStock &)> cambio;
        const char *mensaje; // empty: accepted
    };
    // Each case spoils or alters one value of a valid line. The placeholder text counts as no
    // description, and the limits are tested on both sides: a discount of 100 passes, 100.5 does
    // not.
    const Caso casos[] = {
        {"sin descripción", [](auto &l) { l.descMaterial.clear(); }, "Debe indicar el material asociado a la línea."},
        {"marcador", [](auto &l) { l.descMaterial = QStringLiteral("<Introduzca familia o descripción y pulse tabulador>"); },
         "Debe indicar el material asociado a la línea."},
        {"stock negativo", [](auto &l) { l.stockActual = -1; }, "La cifra de stock no puede contener un valor negativo. "},
        {"cantidad negativa", [](auto &l) { l.cantidad = -1; }, "La cantidad debe ser superior a cero"},
        {"cantidad cero", [](auto &l) { l.cantidad = 0; }, ""},
        {"precio negativo", [](auto &l) { l.precio = -1; },
         "Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. "},
        {"descuento negativo", [](auto &l) { l.dto2 = -0.5; },
         "Cantidad, Precio y descuentos no pueden contener valores inferiores a cero. "},
        {"descuento de más", [](auto &l) { l.dto1 = 100.5; }, "Los descuentos no pueden ser superiores a 100. "},
        {"descuento entero", [](auto &l) { l.dto1 = 100; }, ""},
    };
    for (const Caso &c : casos) {
        // A fresh valid line for each case, so that only the change under test can cause the
        // message.
        LineaDocumentoStock l;
        l.descMaterial = QStringLiteral("Cemento");
        l.cantidad = 3;
        l.precio = 100;
        c.cambio(l);
        EXPECT_EQ(Comprobar_Linea(l), QString::fromUtf8(c.mensaje)) << c.nombre;
    }
}

TEST(AlbaranesLinea, TheDiscountsCascadeEachToCents)
{
    // 3 units at 100 are 300, less 10 % is 270, less 5 % of that is 256.50. Adding the discounts
    // up to 15 % would give 255.
    EXPECT_DOUBLE_EQ(Total_Linea(100, 3, 10, 5), 256.50);
    EXPECT_DOUBLE_EQ(Total_Linea(100, 0, 10, 5), 0);
    EXPECT_DOUBLE_EQ(Cantidad_Pendiente(6, 4), 2);
    // Receiving 9 when 6 were ordered leaves nothing pending; the result stops at zero instead of
    // going to -3.
    EXPECT_DOUBLE_EQ(Cantidad_Pendiente(6, 9), 0);
}

TEST_F(Albaranes, AnOrderGivesOneLinePerOutstandingLineAndReceivingItAllClosesTheOrder)
{
    // The second line is fully received and must not appear among the outstanding ones.
    pedido(50, {{10, 4}, {5, 5}});
    const QVector<LineaDocumentoStock> lineas = Lineas_Pendientes_Pedido(db(), 50);
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas[0].linPedido, 1);
    EXPECT_DOUBLE_EQ(lineas[0].cantidad, 6);
    EXPECT_DOUBLE_EQ(lineas[0].cantidadPedida, 6);
    EXPECT_DOUBLE_EQ(lineas[0].total, 513); // 600 less 10 % less 5 %
    const Registro r = registrar(dePedido(50, {6}));
    ASSERT_EQ(r.estado, Estado::Registrado);
    // One entry per order line with its received quantity and pending mark, then the mark of the
    // order itself: 4 + 6 makes 10, so nothing is pending.
    EXPECT_EQ(estadoPedido(50), (QStringList{"10|-", "5|-", "-"}));
    EXPECT_TRUE(Lineas_Pendientes_Pedido(db(), 50).isEmpty());
}

TEST_F(Albaranes, ReceivingPartOfAnOrderLeavesItPendingWithTheRestOnTheNoteLine)
{
    pedido(50, {{10, 4}, {5, 5}});
    const Registro r = registrar(dePedido(50, {4}));
    ASSERT_EQ(r.estado, Estado::Registrado);
    // 4 + 4 received is 8 of 10, so the line and the order both stay pending.
    EXPECT_EQ(estadoPedido(50), (QStringList{"8|P", "5|-", "P"}));
    db::SqlStatement s("SELECT CantidadPendiente, CantidadPedida, PedidoAsociado, LinPedidoAsociado FROM "
                       "BD_MOVSALMACENLIN WHERE IdMovAlmacen = :n");
    EXPECT_EQ(filasGuardadas(db(), s.bind("n", r.numero)), QStringList{"2|6|50|1"});
    // The second note receives the rest and closes it.
    ASSERT_EQ(registrar(dePedido(50, {2})).estado, Estado::Registrado);
    EXPECT_EQ(estadoPedido(50), (QStringList{"10|-", "5|-", "-"}));
}

TEST_F(Albaranes, AFreeOrderCodeIsKeptAsTextAndLeavesThatOrderUntouched)
{
    // The order number equals the code typed below, so a wrong match by number would change this
    // order.
    pedido(123, {{10, 0}});
    DocumentoStock d = nota(ProveedorAObra, {linea("M1", 2, 5)});
    Asociar_Pedido(d, QStringLiteral("123"), false);
    const Registro r = registrar(d);
    ASSERT_EQ(r.estado, Estado::Registrado);
    db::SqlStatement s("SELECT PedidoAsociado, COD_ALBARAN_CLIENTE FROM BD_MOVSALMACENCAB WHERE IdMovAlmacen = :n");
    // The order link stays 0 and the code is stored in the text column.
    EXPECT_EQ(filasGuardadas(db(), s.bind("n", r.numero)), QStringList{"0|123"});
    EXPECT_EQ(estadoPedido(123), (QStringList{"0|P", "P"}));
}

TEST_F(Albaranes, AReturnIsCheckedOnTheSumOfItsLinesPerMaterial)
{
    ASSERT_EQ(registrar(nota(ProveedorAObra, {linea("M1", 8, 5)})).estado, Estado::Registrado);
    const QStringList antes = todo();
    // 5 and 4 would each fit in the 8 in stock, but together they make 9. Checking line by line
    // would let this through.
    EXPECT_EQ(registrar(nota(ObraAProveedor, {linea("M1", 5, 0), linea("M1", 4, 0)})).estado,
              Estado::StockInsuficiente);
    EXPECT_EQ(todo(), antes);
    // A material the site never held.
    EXPECT_EQ(registrar(nota(ObraAProveedor, {linea("M9", 1, 0)})).estado, Estado::StockInsuficiente);
    EXPECT_EQ(todo(), antes);
    // 5 + 3 uses up the 8 exactly, which is allowed and leaves zero.
    ASSERT_EQ(registrar(nota(ObraAProveedor, {linea("M1", 5, 0), linea("M1", 3, 0)})).estado, Estado::Registrado);
    EXPECT_DOUBLE_EQ(disponible("M1"), 0);
}

TEST_F(Albaranes, AnUnchangedReturnThatTookTheWholeStockSavesAgain)
{
    ASSERT_EQ(registrar(nota(ProveedorAObra, {linea("M1", 8, 5)})).estado, Estado::Registrado);
    const DocumentoStock d = nota(ObraAProveedor, {linea("M1", 8, 0)});
    const Registro r = registrar(d);
    ASSERT_EQ(r.estado, Estado::Registrado);
    // The site now holds nothing, so this passes only if the 8 units of the stored return count as
    // available again while it is being replaced.
    const Registro otra = registrar(d, r.numero);
    EXPECT_EQ(otra.estado, Estado::Registrado);
    EXPECT_DOUBLE_EQ(disponible("M1"), 0);
    // One more unit than there ever was is still refused, the stored return kept.
    const QStringList antes = todo();
    // Giving back the stored 8 makes 8 available, so 9 is refused. The number comes from the
    // latest save, so the test does not depend on an edit keeping its number.
    EXPECT_EQ(registrar(nota(ObraAProveedor, {linea("M1", 9, 0)}), otra.numero).estado, Estado::StockInsuficiente);
    EXPECT_EQ(todo(), antes);
}

TEST_F(Albaranes, EditingAnOrderNoteWithItsQuantityUnchangedLeavesTheOrderAsItWas)
{
    pedido(50, {{10, 4}});
    // Built once and saved twice: building it again after the first save would find only 3 units
    // outstanding instead of 6.
    const DocumentoStock d = dePedido(50, {3});
    const Registro r = registrar(d);
    ASSERT_EQ(r.estado, Estado::Registrado);
    const QStringList antes = estadoPedido(50);
    // The received quantity must stay at 4 + 3 = 7; adding the 3 again without taking back the
    // first would give 10 and close the order.
    ASSERT_EQ(registrar(d, r.numero).estado, Estado::Registrado);
    EXPECT_EQ(estadoPedido(50), antes);
}

TEST_F(Albaranes, DeletingANoteWhoseStockIsPartlyGoneIsRefusedAndChangesNothing)
{
    const Registro r = registrar(nota(ProveedorAObra, {linea("M1", 10, 5)}));
    ASSERT_EQ(registrar(nota(ObraAProveedor, {linea("M1", 4, 0)})).estado, Estado::Registrado);
    const QStringList antes = todo();
    // Undoing the receipt needs 10 units and only 6 are left. Unlike registering, which returns a
    // state, deleting reports this by throwing.
    EXPECT_THROW(Borrar_Albaran(db(), r.numero), StockInsuficiente);
    EXPECT_EQ(todo(), antes);
}

TEST_F(Albaranes, DeletingTheNoteThatClosedAnOrderMakesItPendingAgain)
{
    pedido(50, {{10, 4}, {5, 5}});
    const Registro r = registrar(dePedido(50, {6}));
    ASSERT_EQ(r.estado, Estado::Registrado);
    Borrar_Albaran(db(), r.numero);
    // The received quantity falls from 10 back to 4 and the order reopens, while the line that was
    // complete before the note keeps its 5.
    EXPECT_EQ(estadoPedido(50), (QStringList{"4|P", "5|-", "P"}));
    EXPECT_DOUBLE_EQ(disponible("M1"), 0);
}

TEST_F(Albaranes, DeletingAReturnPutsItsQuantityBackAtTheSite)
{
    ASSERT_EQ(registrar(nota(ProveedorAObra, {linea("M1", 10, 5)})).estado, Estado::Registrado);
    const Registro r = registrar(nota(ObraAProveedor, {linea("M1", 3, 0)}));
    ASSERT_EQ(r.estado, Estado::Registrado);
    EXPECT_DOUBLE_EQ(disponible("M1"), 7);
    Borrar_Albaran(db(), r.numero);
    EXPECT_DOUBLE_EQ(disponible("M1"), 10);
}

TEST_F(Albaranes, AFailureAfterTheHeaderStoresNothingAndSaysSo)
{
    pedido(50, {{10, 4}});
    const QStringList antes = todo();
    // Makes the insert of the note's lines fail, a point at which the header has been written. It
    // has to stay in scope while the note is registered.
    FalloProvocado fallo(db(), QStringLiteral("BD_MOVSALMACENLIN"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
    const Registro r = registrar(dePedido(50, {6}));
    EXPECT_EQ(r.estado, Estado::Fallo);
    // The underlying error text must reach the caller along with the state.
    EXPECT_TRUE(r.detalle.contains(QStringLiteral("disco lleno")));
    EXPECT_EQ(todo(), antes);
}

TEST_F(Albaranes, OnlyTheSitesOwnConsumptionOfTheMaterialCounts)
{
    // M1 is consumed at the site and M2 in warehouse AL01, so the queries below can tell the two
    // kinds of place apart.
    db::SqlStatement s("INSERT INTO BD_STOCKSCONS (Almacen, Proyecto, BdMat, CodMat, Fecha, StockConsumido, CosteMedio, "
                       "ELIMINADO) VALUES (:a, :p, 1, :m, :f, 1, 1, FALSE)");
    db().execute(s.bind("a", QStringLiteral("-")).bind("p", Obra).bind("m", QStringLiteral("M1")).bind("f", QDate(2026, 3, 2)));
    db().execute(s.bind("a", QStringLiteral("AL01")).bind("p", 0).bind("m", QStringLiteral("M2")).bind("f", QDate(2026, 3, 2)));
    EXPECT_TRUE(Material_Consumido(db(), Obra, 1, QStringLiteral("M1")));
    // The three refusals each differ from the match in one respect: consumption in a warehouse,
    // another site, another BdMat.
    EXPECT_FALSE(Material_Consumido(db(), Obra, 1, QStringLiteral("M2")));
    EXPECT_FALSE(Material_Consumido(db(), Obra + 1, 1, QStringLiteral("M1")));
    EXPECT_FALSE(Material_Consumido(db(), Obra, 2, QStringLiteral("M1")));
}

} // namespace
