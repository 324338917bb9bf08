#include "purchasing/pedidos/tformcompraspedidos.h"

#include "platform/db/querydataset.h"

#include "../albaranes/albaranfixture.h"
#include "../enpantalla.h"

#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

using Criterios = pedidos::CriteriosPedidos;

class ListaPedidos : public FichaAlbaran {
protected:
    QStringList estado() { return estadoPedido(db(), 5); }
    int lineasPedido()
    {
        return db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSLIN WHERE IdPedido = 5")).toInt();
    }
};

TEST(CriteriosPedidos, EachChoiceAddsItsFixedConditionWithItsValues)
{
    const QString base = QStringLiteral("WHERE (TRUE = TRUE) ");
    const QDate d1(2026, 3, 1), d2(2026, 3, 31);
    struct Caso {
        const char *nombre;
        std::function<void(Criterios &)> poner;
        QString resto;
        int valores;
    };
    const Caso casos[] = {
        {"nothing ticked lists every order", [](Criterios &c) { c.porFechas = false; }, "", 0},
        {"a ticked origin without a supplier adds nothing",
         [](Criterios &c) {
             c.porFechas = false;
             c.porOrigen = true;
         },
         "", 0},
        {"supplier, site and type",
         [](Criterios &c) {
             c.porFechas = false;
             c.porOrigen = c.porDestino = c.porTipo = true;
             c.proveedor = 3;
             c.proyecto = 7;
             c.tipoPedido = 0;
         },
         "AND (p.NREG = :1) AND (d.IDPROYECT = :3) AND (m.TipoPedido = :6) ", 3},
        {"a warehouse and both intervals",
         [d1, d2](Criterios &c) {
             c.porDestino = c.destinoAlmacen = c.porEntrega = true;
             c.almacen = QStringLiteral("AL01");
             c.desde = c.entregaDesde = d1;
             c.hasta = c.entregaHasta = d2;
         },
         "AND (b.ALMACEN = :2) AND ((m.Fecha >= :4) AND (m.Fecha <= :5)) AND ((m.FechaEntrega >= :7) AND "
         "(m.FechaEntrega <= :8)) ",
         5},
        {"only pending ones",
         [](Criterios &c) {
             c.porFechas = false;
             c.soloPendientes = true;
         },
         "AND (m.FlagPendiente = TRUE) ", 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Criterios c;
        k.poner(c);
        const db::SqlStatement s = c.Condicion();
        EXPECT_EQ(s.effectiveText(), base + k.resto);
        EXPECT_EQ(s.paramNames().size(), k.valores);
    }
}

TEST_F(ListaPedidos, TheListShowsTheWeeksOrdersWithTheirPlacesAndHandsOnlyPendingOnes)
{
    pedido();
    TFormComprasPedidos w;
    w.Mostrar_Semana(QDate(2026, 3, 8));
    EXPECT_EQ(w.criterios().desde, QDate(2026, 3, 2));
    ASSERT_EQ(w.qrPedidos->recordCount(), 1);
    EXPECT_EQ(w.qrPedidos->field("DescTipoPedido").asString(), QStringLiteral("Pedido a servir en obra"));
    EXPECT_EQ(w.qrPedidos->field("DescDocumento").asString(), QStringLiteral("Pedido: 5"));
    EXPECT_EQ(w.qrPedidos->field("DescOrigen").asString(), QStringLiteral("Proveedor: Suministros Ebro"));
    EXPECT_TRUE(w.sbGenerarAlbaran->isEnabled());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pedidos a proveedores. De 02/03/2026 a 08/03/2026. Todos los "
                                              "proveedores. Todos los almacenes. Todos los proyectos."));
    db().execute(db::SqlStatement("UPDATE BD_PEDIDOSCAB SET FlagPendiente = FALSE"));
    w.Mostrar_Semana(QDate(2026, 3, 2));
    EXPECT_FALSE(w.sbGenerarAlbaran->isEnabled());
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("El pedido seleccionado no está pendiente. "));
    w.sbGenerarAlbaranClick();
    w.Mostrar_Semana(QDate(2026, 3, 9));
    EXPECT_TRUE(w.qrPedidos->isEmpty());
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar un pedido para consultar."));
    w.sbVerClick();
    guion.verifyDone();
}

TEST_F(ListaPedidos, APartlyReceivedOrderIsOnlyClosedAndNoChangesNothing)
{
    pedido();
    TFormComprasPedidos w;
    w.Mostrar_Semana(QDate(2026, 3, 2));
    const QStringList antes = estado();
    DialogScript guion;
    for (auto accion : {&TFormComprasPedidos::sbModificarClick, &TFormComprasPedidos::sbEliminarClick}) {
        guion.answerMessage(ui::Answer::No, QStringLiteral("Este pedido está parcialmente servido. No puede"));
        (w.*accion)();
        EXPECT_EQ(estado(), antes);
    }
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Este pedido está parcialmente servido. No puede eliminarlo."));
    w.sbEliminarClick();
    EXPECT_EQ(estado(), (QStringList{"4|-", "5|-", "-"}));
    EXPECT_EQ(lineasPedido(), 2);
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Este pedido está parcialmente servido y cerrado. No puede "
                                                       "modificar las líneas del mismo. "));
    w.sbModificarClick();
    guion.answerMessage(ui::Answer::Ok,
                        QStringLiteral("Este pedido está parcialmente servido y cerrado. No puede eliminarlo. "));
    w.sbEliminarClick();
    guion.verifyDone();
}

TEST_F(ListaPedidos, AnOrderHeldElsewhereIsLeftAloneAndOneWithNothingReceivedIsDeletedWhole)
{
    pedido();
    db().execute(db::SqlStatement("UPDATE BD_PEDIDOSLIN SET CantidadRecibida = 0"));
    TFormComprasPedidos w;
    w.Mostrar_Semana(QDate(2026, 3, 2));
    DialogScript guion;
    {
        OtroPuestoMaestro otro(settings);
        ASSERT_TRUE(otro.tomar(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), {5}));
        for (auto accion : {&TFormComprasPedidos::sbModificarClick, &TFormComprasPedidos::sbEliminarClick,
                            &TFormComprasPedidos::sbGenerarAlbaranClick}) {
            guion.answerMessage(ui::Answer::Ok, Ocupado);
            (w.*accion)();
        }
        guion.verifyDone();
    }
    guion.answerMessage(ui::Answer::No, QStringLiteral("¿Está seguro de eliminar el pedido seleccionado? "));
    w.sbEliminarClick();
    EXPECT_EQ(lineasPedido(), 2);
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Está seguro de eliminar el pedido seleccionado? "));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Pedido eliminado"));
    w.sbEliminarClick();
    guion.verifyDone();
    EXPECT_EQ(lineasPedido(), 0);
    EXPECT_TRUE(w.qrPedidos->isEmpty());
}

TEST_F(ListaPedidos, TheListFitsTheScreenInEveryLanguage)
{
    pedido();
    enCadaIdioma([] {
        auto *w = new TFormComprasPedidos;
        w->show();
        w->Mostrar_Semana(QDate(2026, 3, 3));
        EXPECT_TRUE(fitsWithButtonsInView(w));
        EXPECT_TRUE(textsWhole(w));
        EXPECT_EQ(castellanoLeftovers(w), QStringList());
        w->close();
    });
}

} // namespace
