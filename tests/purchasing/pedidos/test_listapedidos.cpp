/*
 * Checks the list of purchase orders, the criteria behind it and the search window that produces
 * them. Criteria become a fixed SQL condition with numbered values; the list loads its rows with
 * them, and its buttons then act on the focused order. The fixture's order 5 is changed directly
 * in the database to reach the states tested: partly received, nothing received, closed or held by
 * another workstation. A change made that way reaches the window only when the list is loaded
 * again.
 */
#include "purchasing/pedidos/tformcompraspedidos.h"
#include "purchasing/pedidos/tformcompraspedidosbuscar.h"

#include "platform/db/querydataset.h"

#include "../albaranes/albaranfixture.h"
#include "../enpantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

using Criterios = pedidos::CriteriosPedidos;

class ListaPedidos : public FichaAlbaran {
protected:
    // The stored state of order 5, taken before and after an action to prove whether anything
    // changed.
    QStringList estado() { return estadoPedido(db(), 5); }
    int lineasPedido()
    {
        return db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSLIN WHERE IdPedido = 5")).toInt();
    }
};

TEST(CriteriosPedidos, EachChoiceAddsItsFixedConditionWithItsValues)
{
    // The condition that is true for every row lets each filter be added as an AND, with no
    // special case for the first one.
    const QString base = QStringLiteral("WHERE (TRUE = TRUE) ");
    const QDate d1(2026, 3, 1), d2(2026, 3, 31);
    struct Caso {
        const char *nombre;
        std::function<void(Criterios &)> poner;
        QString resto;
        int valores;
    };
    // Each filter keeps its own value number whatever else is ticked, so gaps such as :1, :3, :6
    // are expected. The date interval is ticked in new criteria: the warehouse case gets :4 and :5
    // without asking for it, and the others turn it off.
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
        // Counts the values bound and not the filters ticked: a warehouse and two intervals need 1
        // + 2 + 2 = 5, while the pending filter is fixed text and needs none.
        EXPECT_EQ(s.paramNames().size(), k.valores);
    }
}

TEST_F(ListaPedidos, TheListShowsTheWeeksOrdersWithTheirPlacesAndHandsOnlyPendingOnes)
{
    pedido();
    TFormComprasPedidos w;
    // 8 March 2026 is a Sunday, the last day of the week that starts on Monday the 2nd. A week
    // counted from Sunday would begin on the 8th and miss the order.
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
    // Loads the same week again so that the window sees the changed flag and disables the button.
    w.Mostrar_Semana(QDate(2026, 3, 2));
    EXPECT_FALSE(w.sbGenerarAlbaran->isEnabled());
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("El pedido seleccionado no está pendiente. "));
    // The handler is called directly, past the disabled button, to show that it checks the pending
    // state by itself.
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
    // Both messages begin with this text, so one expectation serves for editing and deleting.
    // Answering No has to leave the stored order exactly as it was.
    for (auto accion : {&TFormComprasPedidos::sbModificarClick, &TFormComprasPedidos::sbEliminarClick}) {
        guion.answerMessage(ui::Answer::No, QStringLiteral("Este pedido está parcialmente servido. No puede"));
        (w.*accion)();
        EXPECT_EQ(estado(), antes);
    }
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Este pedido está parcialmente servido. No puede eliminarlo."));
    w.sbEliminarClick();
    // Yes closes the order instead of deleting it: the received amounts 4 and 5 and both lines
    // stay.
    EXPECT_EQ(estado(), (QStringList{"4|-", "5|-", "-"}));
    EXPECT_EQ(lineasPedido(), 2);
    // Once closed there is no question left to answer, only a notice, for editing as well as
    // deleting.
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
    // With nothing received on either line the order can be deleted, and the question about a
    // partly received order no longer comes up.
    db().execute(db::SqlStatement("UPDATE BD_PEDIDOSLIN SET CantidadRecibida = 0"));
    TFormComprasPedidos w;
    w.Mostrar_Semana(QDate(2026, 3, 2));
    DialogScript guion;
    {
        // Another workstation holds order 5 only inside this block. The hold has to end before the
        // deletion below, which would otherwise meet the same busy message.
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
    // Refusing the confirmation keeps both lines.
    EXPECT_EQ(lineasPedido(), 2);
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Está seguro de eliminar el pedido seleccionado? "));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Pedido eliminado"));
    w.sbEliminarClick();
    guion.verifyDone();
    // The lines go together with the order, so none is left without its header.
    EXPECT_EQ(lineasPedido(), 0);
    EXPECT_TRUE(w.qrPedidos->isEmpty());
}

TEST_F(ListaPedidos, TheSearchRefusesReversedIntervalsAndGivesItsCriteriaAndCaption)
{
    pedido();
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormComprasPedidosBuscar *>(d);
            EXPECT_TRUE(f->cbFechas->isChecked());
            EXPECT_FALSE(f->cbEntrega->isChecked());
            // The window starts with the whole month of the date it is given: 17 March becomes 1
            // to 31 March.
            EXPECT_EQ(f->dtDesde->date(), QDate(2026, 3, 1));
            EXPECT_EQ(f->dtHasta->date(), QDate(2026, 3, 31));
            // Unticks the order dates, which leaves no criterion at all. Accepting is then refused
            // and the window stays open for the next steps.
            f->cbFechas->click();
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe escoger un criterio de selección como mínimo. "));
            EXPECT_FALSE(f->bbAceptarClick());
            // A date changed by the user ticks its interval.
            f->dtEntregaHasta->setFocus();
            emit f->dtEntregaHasta->userDateChanged(QDate(2026, 2, 1));
            f->dtEntregaHasta->setDate(QDate(2026, 2, 1));
            EXPECT_TRUE(f->cbEntrega->isChecked());
            // An end of 1 February falls before the interval's start, so accepting is refused
            // until the interval is unticked.
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("El intervalo de fechas de entrega no es correcto."));
            EXPECT_FALSE(f->bbAceptarClick());
            f->cbEntrega->setChecked(false);
            f->coTipo->setCurrentIndex(0);
            // Setting the index from code does not emit activated, which Qt keeps for the user's
            // choice, so the test emits it to have the type ticked.
            emit f->coTipo->activated(0);
            EXPECT_TRUE(f->cbTipo->isChecked());
            // Queues the choice of supplier before the click that opens its window.
            proveedor(guion);
            f->sbSelOrigenClick();
            EXPECT_TRUE(f->cbOrigen->isChecked());
            EXPECT_TRUE(f->bbAceptarClick());
            return d->result();
        },
        QStringLiteral("FormComprasPedidosBuscar"));
    TFormComprasPedidosBuscar f;
    const auto c = f.Obtener_Criterios(QDate(2026, 3, 17));
    guion.verifyDone();
    ASSERT_TRUE(c);
    // The unticked intervals are missing from the caption too, which names just the type and the
    // supplier.
    EXPECT_FALSE(c->porFechas);
    EXPECT_EQ(c->proveedor, 3);
    // Type 0 is a real choice, to be served on site, and must not be taken for no type chosen.
    EXPECT_EQ(c->tipoPedido, 0);
    EXPECT_EQ(c->texto, QStringLiteral("Pedidos a proveedor. Tipo de pedido: A servir en obra. Proveedor: Suministros "
                                       "Ebro"));
    TFormComprasPedidos w;
    w.Mostrar_Criterios(*c);
    EXPECT_EQ(w.qrPedidos->recordCount(), 1);
    EXPECT_EQ(w.windowTitle(), c->texto);
    // A cancelled search leaves the list as it was.
    guion.answerDialog([](QDialog *d) { d->reject(); return d->result(); }, QStringLiteral("FormComprasPedidosBuscar"));
    w.sbBuscarClick();
    guion.verifyDone();
    EXPECT_EQ(w.windowTitle(), c->texto);
}

TEST_F(ListaPedidos, TheListFitsTheScreenInEveryLanguage)
{
    pedido();
    enCadaIdioma([] {
        auto *w = new TFormComprasPedidos;
        // Shown before measuring, so that the layout has its real sizes, and filled with a week so
        // that the texts depending on data are checked too.
        w->show();
        w->Mostrar_Semana(QDate(2026, 3, 3));
        EXPECT_TRUE(fitsWithButtonsInView(w));
        EXPECT_TRUE(textsWhole(w));
        EXPECT_EQ(castellanoLeftovers(w), QStringList());
        w->close();
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QStringLiteral("FormComprasPedidosBuscar"));
        // The script closes the window without accepting, so no criteria come back.
        EXPECT_FALSE(TFormComprasPedidosBuscar::Elegir_Criterios());
        guion.verifyDone();
    });
}

} // namespace
