/*
 * Checks the printed side of purchase orders: the relation of orders, the pending listing and the
 * printout of one order, first as documents and then through the windows that open them. The
 * listings are prepared from criteria or an order number, Documento builds the report, and the
 * tests compare its texts in printing order. The fixture's three orders differ in destination and
 * pending state, so each listing has something to show and something to leave out. In the window
 * tests a DialogScript holds the answers, which have to be queued before the call that opens the
 * dialog.
 */
#include "purchasing/pedidos/tformcompraspedidos.h"
#include "purchasing/pedidos/tformcompraspedidosficha.h"
#include "purchasing/pedidos/tformcompraspedidoslistados.h"
#include "purchasing/pedidos/tformlistpedidos.h"
#include "purchasing/pedidos/tformlistpedidosficha.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"

#include "../albaranes/albaranfixture.h"
#include "../enpantalla.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

using Criterios = pedidos::CriteriosPedidos;

// Order 5 (to the site, pending, one line of two still pending), 6 (to the
// warehouse, pending) and 8 (to the warehouse, closed), on a site and a
// warehouse with their addresses.
class ListadosPedidos : public FichaAlbaran {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the statements below change suppliers and
        // warehouses that it must already have stored.
        FichaAlbaran::SetUp();
        pedido();
        db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, "
                                      "DESCRIP, OBRA_DIR, OBRA_CP, OBRA_POB, "
                                      "OBRA_PRV) VALUES (:p, 'P-7', 'Nave Ebro', "
                                      "'Camino del Soto 4', '50011', "
                                      "'Zaragoza', 'Aragón')")
                         .bind("p", Obra));
        // With no WHERE, this gives the same address to every warehouse row; the supplier update
        // below works the same way.
        db().execute(db::SqlStatement("UPDATE BD_ALMACENES SET ALMACEN_DIR = 'Polígono Sur "
                                      "2', ALMACEN_CP = '22005', "
                                      "ALMACEN_POB = 'Huesca', ALMACEN_PRV = 'Huesca'"));
        db().execute(db::SqlStatement("UPDATE BD_PROVE SET MAIL = 'pedidos@ebro.example', "
                                      "TEL1 = '976 000 111', FAX = "
                                      "'976 000 222'"));
        // Order 6 has 3 ordered and nothing received; order 8 has its 2 received and is closed.
        // They let the pending listing be told apart from the full one.
        almacen(6, true, 3, 0);
        almacen(8, false, 2, 2);
        // 3 March 2026 is a Tuesday and stands for the week of 2 to 8 March. Orders 6 and 8 are
        // dated the 4th but delivered on the 11th, so they belong to the selection by order date,
        // not by delivery date.
        criterios = Criterios::Semana(QDate(2026, 3, 3));
        criterios.texto = QStringLiteral("Pedidos de la semana");
    }
    // A warehouse order of one line of 10 each.
    void almacen(int numero, bool pendiente, double pedida, double recibida)
    {
        db().execute(db::SqlStatement("INSERT INTO BD_PEDIDOSCAB (IdPedido, "
                                      "Proveedor, Fecha, TipoPedido, Proyecto, "
                                      "Almacen, FechaEntrega, FlagPendiente) "
                                      "VALUES (:n, 3, :f, 1, 0, 'AL01', :e, :p)")
                         .bind("n", numero)
                         .bind("f", QDate(2026, 3, 4))
                         .bind("e", QDate(2026, 3, 11))
                         .bind("p", pendiente));
        db().execute(db::SqlStatement("INSERT INTO BD_PEDIDOSLIN (IdPedido, "
                                      "IdLinPedido, Proveedor, RefMatProveedor, "
                                      "BdMat, Material, Unidad, DescMaterial, "
                                      "CantidadPedida, CantidadRecibida, Precio, "
                                      "Dto1, Dto2, Total, FlagPendiente) VALUES "
                                      "(:n, 1, 3, 'EB-20', 1, 'C-1', 'm', "
                                      "'Tubo Ebro', :c, :r, 10, 0, 0, :t, :p)")
                         .bind("n", numero)
                         .bind("c", pedida)
                         .bind("r", recibida)
                         .bind("t", 10 * pedida)
                         .bind("p", pendiente));
    }
    // The listing's rows: the texts after the last column heading.
    static QStringList filas(const report::Document &doc, const QString &ultimoTitulo)
    {
        const QStringList t = textos(doc);
        const qsizetype i = t.indexOf(ultimoTitulo);
        // Without the heading the whole text list comes back, so a failed comparison shows what
        // was printed instead of an empty list. Only the first text equal to the heading counts,
        // which is why callers pass the last column's title.
        return i < 0 ? t : t.mid(i + 1);
    }
    static QAbstractButton *boton(QDialog *d, const char *nombre)
    {
        // Looks the button up by object name. The result is null when no button has that name, and
        // the callers click it without checking.
        return d->findChild<QAbstractButton *>(QLatin1String(nombre));
    }
    // Set again for each test by SetUp. A test that varies the selection works on a copy.
    Criterios criterios;
};

TEST_F(ListadosPedidos, TheRelationGivesEachOrderOfTheSelectionWithItsTexts)
{
    TFormListPedidosRelacion listado;
    listado.Preparar(criterios);
    const auto doc = listado.Documento();
    const QStringList t = textos(*doc);
    EXPECT_EQ(doc->title, QStringLiteral("Pedidos a proveedor"));
    EXPECT_TRUE(t.contains(QStringLiteral("Pedidos de la semana")));
    // Each order prints seven texts: date, type, supplier, site or warehouse, number, pending or
    // not, and delivery date. Three orders make the 21 compared here, and whatever follows them is
    // left out. The closed order 8 is listed too, with "No".
    EXPECT_EQ(filas(*doc, QStringLiteral("Entrega")).mid(0, 21), (QStringList{"02/03/2026",
                                                                              "A servir en obra",
                                                                              "Proveedor: Suministros Ebro",
                                                                              "Proyecto: Nave Ebro",
                                                                              "Pedido nº: 5",
                                                                              "Si",
                                                                              "02/03/2026",
                                                                              "04/03/2026",
                                                                              "A servir en almacén",
                                                                              "Proveedor: Suministros Ebro",
                                                                              "Almacén: Central",
                                                                              "Pedido nº: 6",
                                                                              "Si",
                                                                              "11/03/2026",
                                                                              "04/03/2026",
                                                                              "A servir en almacén",
                                                                              "Proveedor: Suministros Ebro",
                                                                              "Almacén: Central",
                                                                              "Pedido nº: 8",
                                                                              "No",
                                                                              "11/03/2026"}));
}

TEST_F(ListadosPedidos, ThePendingRelationGivesPendingOrdersWithWhatIsLeftOfTheirPendingLines)
{
    struct Caso {
        const char *nombre;
        std::function<void(Criterios &)> poner;
        QList<int> pedidos;
    };
    // Order 8 is in none of the expected lists, even when the dates are unticked and no other
    // filter applies: the listing itself restricts to pending orders, whatever the criteria say.
    const Caso casos[] = {
        {"the week", [](Criterios &) {}, {5, 6}},
        {"a ticked origin without a supplier lists every order",
         [](Criterios &c) {
             c.porFechas = false;
             c.porOrigen = true;
         },
         {5, 6}},
        {"the warehouse orders",
         [](Criterios &c) {
             c.porTipo = true;
             c.tipoPedido = 1;
         },
         {6}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // A fresh copy for each case, so that a filter ticked by one does not stay on for the
        // next.
        Criterios c = criterios;
        k.poner(c);
        TFormListPedidosPendientes listado;
        listado.Preparar(c);
        const auto doc = listado.Documento();
        QList<int> vistos;
        // Walks the listing's own dataset again from the first row after the document is built, to
        // compare the order numbers apart from the printed text.
        for (listado.qrPedidos().first(); !listado.qrPedidos().eof(); listado.qrPedidos().next())
            vistos << listado.qrPedidos().field("IdPedido").asInt();
        EXPECT_EQ(vistos, k.pedidos);
        EXPECT_EQ(doc->title, QStringLiteral("Pedidos pendientes"));
        // Joining the texts with a bar lets one search check that the cells are next to each other
        // and in order, which separate contains calls would not notice.
        const QString todo = textos(*doc).join(u'|');
        EXPECT_FALSE(todo.contains(QStringLiteral("Pedido nº: 8")));
        if (k.pedidos.contains(5)) {
            // 10 ordered, 4 received: 6 left at 100, less 10 % and then 5 %.
            EXPECT_TRUE(todo.contains(QStringLiteral("Proyecto: Nave Ebro|Pedido nº: 5|02/03/2026|Ref. "
                                                     "Proveedor|Ud.|Material|Pedido|Pdte.|Precio|Dto1|Dto2|Total|"
                                                     "EB-10|m|Cable Ebro|10,00|6,00|100,00|10,00|5,00|513,00|")))
                << todo.toStdString();
        }
        // The line already received in full is not pending and does not print.
        EXPECT_EQ(todo.count(QStringLiteral("Cable Ebro")), k.pedidos.contains(5) ? 1 : 0);
        // Order 6 is in every case's selection, so these two checks need no condition. Nothing of
        // it has been received, so ordered and pending are both 3,00 and the total is 3 x 10 =
        // 30,00.
        EXPECT_TRUE(todo.contains(QStringLiteral("Almacen: Central|Pedido nº: 6"))) << todo.toStdString();
        EXPECT_TRUE(todo.contains(QStringLiteral("EB-20|m|Tubo Ebro|3,00|3,00|10,00|0,00|0,00|30,00")))
            << todo.toStdString();
    }
}

TEST_F(ListadosPedidos, TheOneOrderPrintoutGivesWhereItIsDeliveredItsLinesAndTheirSum)
{
    struct Caso {
        int pedido;
        QStringList cabecera;
        QStringList lineas;
    };
    // Order 5 goes to the site and prints the site's address and project; order 6 prints the
    // warehouse's. Totals are not worked out from quantity and price here: order 5 prints 0,00 for
    // 10 at 100, unlike the pending listing, which calculates 513,00 for what is left.
    const Caso casos[] = {
        {5,
         {"Pedido nº: 5", "Lugar de entrega:", "Camino del Soto 4", "50011 Zaragoza", "Aragón",
          "Proveedor: Suministros Ebro", "Proyecto: Nave Ebro", "Fecha: 02/03/2026", "Fecha de entrega: 02/03/2026"},
         {"EB-10", "m", "Cable Ebro", "10,00", "100,00", "10,00", "5,00", "0,00", "EB-10", "m", "Cable Ebro", "5,00",
          "100,00", "10,00", "5,00", "0,00", "0,00"}},
        {6,
         {"Pedido nº: 6", "Lugar de entrega:", "Polígono Sur 2", "22005 Huesca", "Huesca",
          "Proveedor: Suministros Ebro", "Almacén: Central", "Fecha: 04/03/2026", "Fecha de entrega: 11/03/2026"},
         {"EB-20", "m", "Tubo Ebro", "3,00", "10,00", "0,00", "0,00", "30,00", "30,00"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.pedido);
        TFormListPedidosFicha listado;
        listado.Preparar(k.pedido);
        const auto doc = listado.Documento();
        EXPECT_EQ(doc->title, k.cabecera.first());
        const QStringList t = textos(*doc);
        for (const QString &linea : k.cabecera)
            EXPECT_TRUE(t.contains(linea)) << linea.toStdString() << '\n' << t.join(u'|').toStdString();
        // The lines come after the Total heading and the last value compared is their sum. Cutting
        // to the expected length leaves out anything printed below it.
        EXPECT_EQ(filas(*doc, QStringLiteral("Total")).mid(0, k.lineas.size()), k.lineas);
        // The description carries the recipient as KEY=value entries in this order. The preview
        // takes the mail address and the fax number from it, so a changed key would leave the
        // sending without its recipient.
        EXPECT_EQ(doc->description, (QStringList{"EMAIL=pedidos@ebro.example", "NOM=Suministros Ebro",
                                                 "TEL=976 000 111", "FAX=976 000 222", "DE="}));
    }
}

TEST_F(ListadosPedidos, ALineBreakInTheSuppliersDataStartsNoOtherRecipientLine)
{
    // Both fields get a line break, and the mail also gets text that looks like a FAX entry. If
    // the break were kept, that text could be read as a second recipient.
    db().execute(db::SqlStatement("UPDATE BD_PROVE SET MAIL = :m, FAX = :f")
                     .bind("m", QStringLiteral("pedidos@ebro.example\r\nFAX=+34 666"))
                     .bind("f", QStringLiteral("976\n000 222")));
    TFormListPedidosFicha listado;
    listado.Preparar(5);
    const auto doc = listado.Documento();
    // Still one entry for each of the five keys. The breaks are removed without putting a space in
    // their place, so 976 and 000 end up joined and the false FAX text stays inside the mail
    // value.
    EXPECT_EQ(doc->description.size(), 5);
    EXPECT_EQ(doc->descriptionValue(QStringLiteral("FAX")), QStringLiteral("976000 222"));
    EXPECT_EQ(doc->descriptionValue(QStringLiteral("EMAIL")), QStringLiteral("pedidos@ebro.exampleFAX=+34 666"));
}

TEST_F(ListadosPedidos, TheListsImprimirPreviewsTheChosenListingOfTheSelectionOrOfTheFocusedOrder)
{
    struct Caso {
        // A pointer to the radio button member, so that the same script can tick a different
        // option in each case.
        QRadioButton *TFormComprasPedidosListados::*opcion;
        const char *titulo;
        const char *texto;
    };
    // Each text singles out its listing: order 8 is closed and shows only in the relation, and the
    // warehouse address comes from the printout of order 6, the focused one.
    const Caso casos[] = {
        {&TFormComprasPedidosListados::rbRelacionPedidos, "Pedidos a proveedor", "Pedido nº: 8"},
        {&TFormComprasPedidosListados::rbPedidosPendientes, "Pedidos pendientes", "Tubo Ebro"},
        {&TFormComprasPedidosListados::rbFichaPedido, "Pedido nº: 6", "Polígono Sur 2"},
    };
    TFormComprasPedidos w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    // Focus decides which order the one-order option prints. The test stops here if order 6 is not
    // in the list, since the third case would then mean nothing.
    ASSERT_TRUE(w.qrPedidos->locate(QStringLiteral("IdPedido"), {6}));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        DialogScript guion;
        std::shared_ptr<const report::Document> doc;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormComprasPedidosListados *>(d);
                // The chooser opens with the relation ticked each time; the option picked in the
                // previous round is not remembered.
                EXPECT_TRUE(f->rbRelacionPedidos->isChecked());
                (f->*c.opcion)->setChecked(true);
                // Queued before the click, because accepting opens the preview while the click is
                // still running. It leaves the previewed document in doc.
                guardarPreview(guion, doc);
                f->bbAceptar->click();
                return d->result();
            },
            QStringLiteral("FormComprasPedidosListados"));
        w.sbImprimirClick();
        guion.verifyDone();
        // Without a captured document the checks below would dereference a null pointer, so the
        // test stops here.
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->title, QString::fromUtf8(c.titulo));
        const QStringList t = textos(*doc);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.texto))) << t.join(u'|').toStdString();
    }
    // Cancel previews nothing; an empty list has nothing to print.
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            d->reject();
            return d->result();
        },
        QStringLiteral("FormComprasPedidosListados"));
    w.sbImprimirClick();
    // The week of 9 to 15 March has no order dated in it. Orders 6 and 8 are delivered on the
    // 11th, which does not bring them into the list.
    w.Mostrar_Semana(QDate(2026, 3, 10));
    guion.answerMessage(ui::Answer::Ok,
                        QStringLiteral("La lista de resultados está vacía. No hay nada que imprimir. "));
    w.sbImprimirClick();
    guion.verifyDone();
}

TEST_F(ListadosPedidos, TheViewedOrderPrintsAndItsPrintoutIsMailedAndFaxedToTheSupplier)
{
    QString para;
    QStringList fax;
    // The preview's services are shared by the whole program and held here by reference, so
    // replacing them affects whatever preview opens next. The copy taken now is put back after the
    // dialogs close.
    core::ServiciosPreview &s = core::Servicios_Preview();
    const core::ServiciosPreview antes = s;
    // The preview is told that mail is available, and the replacements record the recipient
    // instead of sending anything.
    s.hayCorreo = [] { return true; };
    s.enviarCorreo = [&](const QString &to, const QString &, const QString &, const QString &) {
        para = to;
        return true;
    };
    s.enviarFax = [&](const report::Document &, const QStringList &d) { fax = d; };
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormComprasPedidosFicha *>(d);
            EXPECT_EQ(f->modo(), QStringLiteral("CONSULTA"));
            EXPECT_TRUE(f->sbImprimir->isEnabled());
            // The preview's script is nested in the one for the order window and queued before its
            // print button is clicked, since the preview opens inside that click.
            guion.answerDialog(
                [](QDialog *p) {
                    auto *preview = qobject_cast<core::TFrm_Preview *>(p);
                    EXPECT_EQ(preview->Vista()->documento()->title, QStringLiteral("Pedido nº: 5"));
                    boton(p, "btn_sendFax")->click();
                    boton(p, "btn_email")->click();
                    return int(QDialog::Rejected);
                },
                QStringLiteral("TFrm_Preview"));
            f->sbImprimir->click();
            d->reject();
            return d->result();
        },
        QStringLiteral("FormComprasPedidosFicha"));
    // Does not return until the script has closed the window, so the recipients are already
    // recorded on the next line.
    TFormComprasPedidosFicha::Consultar_Pedido(5, 0);
    guion.verifyDone();
    // Restored before the test ends, because the replacement functions refer to the local
    // variables para and fax, which would no longer exist for a later caller.
    s = antes;
    EXPECT_EQ(para, QStringLiteral("pedidos@ebro.example"));
    // Fax receives the description entries with their keys, while mail gets the bare address.
    EXPECT_TRUE(fax.contains(QStringLiteral("FAX=976 000 222"))) << fax.join(u'|').toStdString();
    // A new or edited order has nothing stored to print yet.
    guion.answerDialog(
        [](QDialog *d) {
            EXPECT_FALSE(qobject_cast<TFormComprasPedidosFicha *>(d)->sbImprimir->isEnabled());
            d->reject();
            return d->result();
        },
        QStringLiteral("FormComprasPedidosFicha"));
    TFormComprasPedidosFicha::Nuevo_Pedido();
    guion.verifyDone();
}

TEST_F(ListadosPedidos, TheListingChooserFitsTheScreenInEveryLanguage)
{
    enCadaIdioma([this] {
        // A new script in each language, so that verifyDone tells for that language whether the
        // chooser really opened.
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormComprasPedidosListados"));
        TFormComprasPedidosListados::Mostrar(criterios, 5);
        guion.verifyDone();
    });
}

} // namespace
