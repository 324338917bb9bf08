/*
 * Checks the list of purchase delivery notes, its search dialog and its printed listings against a
 * database filled by the shared fixture. Most tests register receipts and returns, open a window
 * on a week or on search criteria, then compare rows, captions, stock or report texts. Modal
 * dialogs open inside the call under test, so the script must hold its answers, in the order the
 * dialogs appear, before that call is made; verifyDone then closes the account. The criteria
 * object links the parts: the search produces it, the list filters by it and the listings print
 * from it.
 */
#include "purchasing/albaranes/tformcomprasrecepciones.h"
#include "purchasing/albaranes/tformcomprasrecepcionesbuscar.h"
#include "purchasing/albaranes/tformcomprasrecepcioneslistados.h"
#include "purchasing/albaranes/tformlistrecepciones.h"

#include "platform/db/memdataset.h"
#include "platform/report/document.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"

#include "../enpantalla.h"
#include "albaranfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

class ListaAlbaranes : public FichaAlbaran {
protected:
    QStringList stock()
    {
        // Gives one text per warehouse with the fields joined by a bar, so "AL01|10|10" means ten
        // available at an average cost of 10. The ORDER BY keeps comparisons independent of
        // storage order.
        return filasGuardadas(db(), db::SqlStatement("SELECT Almacen, StockDisponible, CosteMedio FROM BD_STOCKS "
                                                     "ORDER BY Almacen"));
    }
};

TEST_F(ListaAlbaranes, TheListShowsMondayToSundayOfTheWeek)
{
    // The note's date lies in the week of 2 to 8 March 2026, which is why the cases below expect
    // one row for that week and none for its neighbours.
    recibidoEnAlmacen(8);
    struct Caso {
        QDate hoy;
        QDate lunes;
        int filas;
    };
    // The edges matter most. Sunday 8 March belongs to the week begun on Monday 2, not to the next
    // one, and Sunday 1 March goes back across the month to Monday 23 February.
    const Caso casos[] = {{QDate(2026, 3, 8), QDate(2026, 3, 2), 1},
                          {QDate(2026, 3, 2), QDate(2026, 3, 2), 1},
                          {QDate(2026, 3, 4), QDate(2026, 3, 2), 1},
                          {QDate(2026, 3, 9), QDate(2026, 3, 9), 0},
                          {QDate(2026, 3, 1), QDate(2026, 2, 23), 0}};
    // One window serves all the cases, so each call has to replace the dates, rows and title left
    // by the one before.
    TFormComprasRecepciones w;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.hoy.toString(Qt::ISODate).toStdString());
        w.Mostrar_Semana(c.hoy);
        EXPECT_EQ(w.criterios().desde, c.lunes);
        EXPECT_EQ(w.criterios().hasta, c.lunes.addDays(6));
        EXPECT_EQ(w.qrRecepciones->recordCount(), c.filas);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Albaranes de proveedores. De %1 a %2. Todos los proveedores. Todos "
                                                  "los almacenes. Todos los proyectos.")
                                       .arg(c.lunes.toString(QStringLiteral("dd/MM/yyyy")),
                                            c.lunes.addDays(6).toString(QStringLiteral("dd/MM/yyyy"))));
    }
}

TEST_F(ListaAlbaranes, EachRowNamesItsTypeItsPlacesAndItsOrderOrFreeCode)
{
    // The three notes cover the ways clcPedido is filled: this one has only a free code, so the
    // code is shown.
    const int recibido = recibidoEnAlmacen(8);
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET COD_ALBARAN_CLIENTE = 'P-77' WHERE IdMovAlmacen = :n")
                     .bind("n", recibido));
    // Here both an order and a free code are stored, and the order number 5 must win over 'X'.
    const int obra = recibidoEnAlmacen(2, ProveedorAObra);
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET PedidoAsociado = 5, COD_ALBARAN_CLIENTE = 'X' WHERE "
                                  "IdMovAlmacen = :n")
                     .bind("n", obra));
    // Neither an order nor a code is given to this return, so its last column must come out empty.
    devueltoDeAlmacen(3);
    db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:p, 'P-7', 'Nave Ebro')")
                     .bind("p", Obra));
    TFormComprasRecepciones w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    QStringList filas;
    // Rows are gathered in the order the list gives them and compared unsorted, so the test also
    // fixes that order: the receipts first, then the return, as they were registered.
    for (w.qrRecepciones->first(); !w.qrRecepciones->eof(); w.qrRecepciones->next()) {
        QStringList f;
        for (const char *campo : {"DescTipoMov", "DescOrigen", "DescDestino", "clcPedido"})
            f << w.qrRecepciones->field(QLatin1String(campo)).asString();
        filas << f.join(u'|');
    }
    const QString obraTexto = QStringLiteral("Proyecto: Nave Ebro");
    EXPECT_EQ(filas, (QStringList{"Albarán entregado en almacén|Proveedor: Suministros Ebro|Almacén: Central|P-77",
                                  "Albarán entregado en obra|Proveedor: Suministros Ebro|" + obraTexto + "|5",
                                  "Devolución a proveedor desde almacén|Almacén: Central|Proveedor: Suministros Ebro|"}));
}

TEST_F(ListaAlbaranes, DeletingPutsStockBackAndIsRefusedWhereItWouldGoBelowZero)
{
    // Ten in and four out leave six in stock. Deleting the receipt now would give 6 - 10 = -4, so
    // it must be refused until the return is gone.
    const int recibido = recibidoEnAlmacen(10);
    const int devolucion = devueltoDeAlmacen(4);
    const QStringList antes = todoStock(db());
    TFormComprasRecepciones w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    // The delete button acts on the current row, so the cursor has to be placed on the receipt
    // first; without that row the rest would prove nothing.
    ASSERT_TRUE(w.qrRecepciones->locate(QStringLiteral("IdMovAlmacen"), {recibido}));
    DialogScript guion;
    // The refusal comes after the user has confirmed, so two answers are queued: Yes to the
    // warning, then Ok to the message that nothing was deleted.
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Al eliminar un albarán se rebajará el stock"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No es posible eliminar este albarán. Se producirían stocks "
                                                       "negativos."));
    w.sbEliminarClick();
    guion.verifyDone();
    EXPECT_EQ(todoStock(db()), antes);
    // The lock was given back: another workstation may take the note.
    {
        // The inner block ends this second workstation's life before the list works on the notes
        // again.
        OtroPuestoMaestro otro(settings);
        EXPECT_TRUE(otro.tomar(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), {recibido}));
    }
    // A No changes nothing.
    ASSERT_TRUE(w.qrRecepciones->locate(QStringLiteral("IdMovAlmacen"), {devolucion}));
    guion.answerMessage(ui::Answer::No, QStringLiteral("Al eliminar una devolución se aumentará el stock"));
    w.sbEliminarClick();
    EXPECT_EQ(todoStock(db()), antes);
    // Deleting the return gives its four units back, 6 + 4 = 10, while the cost of 10 is left
    // alone.
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Al eliminar una devolución se aumentará el stock"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Devolución eliminada. Stocks actualizados."));
    w.sbEliminarClick();
    EXPECT_EQ(stock(), QStringList{"AL01|10|10"});
    EXPECT_EQ(w.qrRecepciones->recordCount(), 1);
    // No locate is needed, since the receipt is the one row left. With the return gone the stock
    // goes to 10 - 10 = 0, which is allowed: only going below zero is refused.
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Al eliminar un albarán se rebajará el stock"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Albarán eliminado. Stocks actualizados."));
    w.sbEliminarClick();
    guion.verifyDone();
    // The average cost stays as it was.
    EXPECT_EQ(stock(), QStringList{"AL01|0|10"});
    EXPECT_TRUE(w.qrRecepciones->isEmpty());
}

TEST_F(ListaAlbaranes, ANoteHeldElsewhereOrOfAStoredProjectIsNeitherModifiedNorDeleted)
{
    const int n = recibidoEnAlmacen(8);
    const QStringList antes = todoStock(db());
    TFormComprasRecepciones w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    DialogScript guion;
    {
        // The other workstation keeps the note for the whole block, so both buttons must meet the
        // busy message; the block's end finishes the hold before the next part.
        OtroPuestoMaestro otro(settings);
        ASSERT_TRUE(otro.tomar(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), {n}));
        guion.answerMessage(ui::Answer::Ok, Ocupado);
        w.sbModificarClick();
        guion.answerMessage(ui::Answer::Ok, Ocupado);
        w.sbEliminarClick();
        guion.verifyDone();
    }
    // Marks every stored header as belonging to a stored project. The week is shown again
    // afterwards so that the list works from rows carrying the new flag.
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET ELIMINADO = TRUE"));
    w.Mostrar_Semana(QDate(2026, 3, 3));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No puede modificar un albarán que pertenezca a proyectos "
                                                       "guardados anteriormente. "));
    w.sbModificarClick();
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminar un albarán que pertenezca a proyectos "
                                                       "guardados anteriormente. "));
    w.sbEliminarClick();
    // The row's style name must also tell such notes apart in the grid.
    EXPECT_EQ(w.grRecepciones->rowStyle(0), QStringLiteral("ProjecteEliminat"));
    guion.verifyDone();
    // The test's own change is undone before the final comparison, so that a difference from the
    // first snapshot can come only from the buttons.
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET ELIMINADO = FALSE"));
    EXPECT_EQ(todoStock(db()), antes);
}

TEST_F(ListaAlbaranes, ModifyHoldsTheNoteWhileTheRecordIsOpenAndAnEmptyListSaysWhy)
{
    const int n = recibidoEnAlmacen(8);
    TFormComprasRecepciones w;
    w.Mostrar_Semana(QDate(2026, 3, 3));
    DialogScript guion;
    // This body runs while the record is open inside sbModificarClick, the only moment at which
    // the hold can be observed. Another workstation must fail to take the note there and succeed
    // once the record has closed.
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        EXPECT_EQ(f->modo(), QStringLiteral("EDITAR"));
        OtroPuestoMaestro otro(settings);
        EXPECT_FALSE(otro.tomar(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), {n}));
    });
    w.sbModificarClick();
    guion.verifyDone();
    {
        OtroPuestoMaestro otro(settings);
        EXPECT_TRUE(otro.tomar(QStringLiteral("BD_MOVSALMACENCAB"), QStringLiteral("IdMovAlmacen"), {n}));
    }
    // After the record closes, the list must still stand on the same note.
    EXPECT_EQ(w.Albaran_Actual(), n);
    // The week of 9 March holds no notes, which gives the empty list the four buttons are tried
    // on.
    w.Mostrar_Semana(QDate(2026, 3, 9));
    // Pairs each button's handler with its own message, so that one loop can call them through
    // member pointers and a swapped text would show.
    const std::pair<void (TFormComprasRecepciones::*)(), const char *> vacios[] = {
        {&TFormComprasRecepciones::sbVerClick, "Debe seleccionar un movimiento de almacén para visualizarlo."},
        {&TFormComprasRecepciones::sbModificarClick, "Debe seleccionar un albarán para modificar."},
        {&TFormComprasRecepciones::sbEliminarClick, "Debe seleccionar un albarán para eliminar."},
        {&TFormComprasRecepciones::sbImprimirClick, "La lista de resultados está vacía. No hay nada que imprimir. "}};
    for (const auto &[accion, mensaje] : vacios) {
        guion.answerMessage(ui::Answer::Ok, QString::fromUtf8(mensaje));
        (w.*accion)();
    }
    guion.verifyDone();
}

using Criterios = albaranes::CriteriosAlbaranes;

// Needs no fixture or database, because only the built text and its bound values are examined.
TEST(CriteriosAlbaranes, EachChoiceAddsItsFixedConditionWithItsValues)
{
    // Every condition starts with this restriction to four movement types, even when no criterion
    // is chosen; the trailing space lets the next part be appended directly.
    const QString base = QStringLiteral("WHERE ((m.TipoMov = 0) OR (m.TipoMov = 1) OR (m.TipoMov = 6) OR (m.TipoMov = 7)) ");
    const QDate d1(2026, 3, 1), d2(2026, 3, 31);
    struct Caso {
        const char *nombre;
        std::function<void(Criterios &)> poner;
        QString resto;
        QVariantMap valores;
    };
    // A placeholder's number belongs to a choice and not to its position in the text: 4 and 5 are
    // the origin and destination sites, 2 and 3 the warehouses, 6 and 7 the dates. The supplier
    // case therefore shows 9 ahead of 6.
    const Caso casos[] = {
        {"only the type of site returns",
         [](Criterios &c) {
             // The date filter starts switched on, as the case with dates relies on, so cases
             // about something else must turn it off.
             c.porFechas = false;
             c.porTipo = true;
             c.tipoMov = ObraAProveedor;
         },
         "AND (m.TipoMov = :8) ", {{"8", 6}}},
        {"all types is no condition", [](Criterios &c) { c.porFechas = false, c.porTipo = true; }, "", {}},
        {"one site on both sides: from it or to it",
         [](Criterios &c) {
             c.porFechas = false;
             c.porOrigen = c.porDestino = true;
             // Only the origin's side is set, because the destination already starts as a site.
             // Equal projects, 7 and 7, join the two sides with OR; with AND the list would hold
             // only movements from a site to itself.
             c.ladoOrigen = Criterios::Lado::Obra;
             c.proyectoOrigen = c.proyectoDestino = 7;
         },
         "AND (c.IDPROYECT = :4 OR d.IDPROYECT = :5) ", {{"4", 7}, {"5", 7}}},
        {"two sites: from the one to the other",
         [](Criterios &c) {
             c.porFechas = false;
             c.porOrigen = c.porDestino = true;
             c.ladoOrigen = Criterios::Lado::Obra;
             c.proyectoOrigen = 7;
             // Different projects, 7 and 8, ask for movements from one to the other, so the two
             // sides become separate AND conditions.
             c.proyectoDestino = 8;
         },
         "AND (c.IDPROYECT = :4) AND (d.IDPROYECT = :5) ", {{"4", 7}, {"5", 8}}},
        {"one warehouse on both sides",
         [](Criterios &c) {
             c.porFechas = false;
             c.porOrigen = c.porDestino = true;
             c.ladoOrigen = c.ladoDestino = Criterios::Lado::Almacen;
             // The quote in the code must travel as a bound value and never reach the SQL text,
             // which holds only :2 and :3.
             c.almacenOrigen = c.almacenDestino = QStringLiteral("AL'1");
         },
         "AND (a.ALMACEN = :2 OR b.ALMACEN = :3) ", {{"2", "AL'1"}, {"3", "AL'1"}}},
        {"a destination supplier and the dates",
         [d1, d2](Criterios &c) {
             c.porDestino = true;
             c.ladoDestino = Criterios::Lado::Proveedor;
             c.proveedorDestino = 3;
             c.desde = d1;
             c.hasta = d2;
         },
         "AND (p.NREG = :9) AND ((m.Fecha >= :6) AND (m.Fecha <= :7)) ", {{"9", 3}, {"6", d1}, {"7", d2}}},
        {"a ticked side with nothing chosen adds nothing",
         [](Criterios &c) {
             // The tick alone must not produce a comparison with an unset supplier, which would
             // empty the list.
             c.porFechas = false;
             c.porOrigen = true;
         },
         "", {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        Criterios c;
        k.poner(c);
        const db::SqlStatement s = c.Condicion();
        EXPECT_EQ(s.effectiveText(), base + k.resto);
        // The loop below looks only at expected values, so the count is what catches a parameter
        // bound in excess.
        EXPECT_EQ(s.paramNames().size(), k.valores.size());
        for (auto it = k.valores.cbegin(); it != k.valores.cend(); ++it)
            EXPECT_EQ(s.param(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST_F(ListaAlbaranes, TheSearchRefusesWhatItCannotSelectAndGivesItsCriteriaAndCaption)
{
    DialogScript guion;
    // Queued now and run when Seleccionar_Criterios opens the dialog further down. The steps build
    // on one another: each refusal is corrected before the next one is provoked.
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormComprasRecepcionesBuscar *>(d);
            // The date passed is 17 February 2026, and the dialog must widen it to that whole
            // month.
            EXPECT_EQ(f->dtDesde->date(), QDate(2026, 2, 1));
            EXPECT_EQ(f->dtHasta->date(), QDate(2026, 2, 28));
            EXPECT_TRUE(f->cbFechas->isChecked());
            EXPECT_EQ(f->deOrigen->text(), QStringLiteral("< Todos los proveedores >"));
            EXPECT_EQ(f->deDestino->text(), QStringLiteral("< Todas las obras >"));
            // The dates were the only ticked criterion, so unticking them leaves nothing to select
            // by and accepting must fail.
            f->cbFechas->click();
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe escoger un criterio de selección como mínimo. "));
            EXPECT_FALSE(f->bbAceptarCriteriosClick());
            f->coTipoMovimiento->setCurrentIndex(2);
            // Setting the index from code does not emit activated in Qt, so the signal is sent by
            // hand to imitate a user's choice, which must tick the type's box.
            emit f->coTipoMovimiento->activated(2);
            EXPECT_TRUE(f->cbTipoMov->isChecked());
            // Reversed dates are refused even when not ticked.
            f->dtHasta->setDate(QDate(2026, 1, 1));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("El intervalo de fechas no es correcto."));
            EXPECT_FALSE(f->bbAceptarCriteriosClick());
            f->dtHasta->setDate(QDate(2026, 2, 28));
            f->cbOrigen->setChecked(true);
            // Index 0 is the supplier side and index 1 the sites. The origin already stands on
            // suppliers, so ticking both makes the combination that is refused.
            f->coDestino->setCurrentIndex(0);
            f->cbDestino->setChecked(true);
            guion.answerMessage(ui::Answer::Ok,
                                QStringLiteral("Sólo puede seleccionar un proveedor en origen o destino, nunca en ambos. "));
            EXPECT_FALSE(f->bbAceptarCriteriosClick());
            // A refusal must leave the dialog open with its accept button usable, so the user can
            // correct the choice and try again.
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(f->bbAceptarCriterios->isEnabled());
            // Unticking the destination puts it back to all sites.
            f->cbDestino->click();
            EXPECT_EQ(f->coDestino->currentIndex(), 1);
            EXPECT_EQ(f->deDestino->text(), QStringLiteral("< Todas las obras >"));
            // Queues the answer to the supplier chooser that sbSelOrigenClick opens; the criteria
            // must later carry that supplier as number 3.
            proveedor(guion);
            f->sbSelOrigenClick();
            EXPECT_TRUE(f->cbOrigen->isChecked());
            EXPECT_TRUE(f->bbAceptarCriteriosClick());
            return d->result();
        },
        QStringLiteral("FormComprasRecepcionesBuscar"));
    TFormComprasRecepcionesBuscar f;
    const auto c = f.Seleccionar_Criterios(QDate(2026, 2, 17));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->porFechas);
    EXPECT_EQ(c->tipoMov, ObraAProveedor);
    EXPECT_EQ(c->proveedorOrigen, 3);
    // The caption names the ticked criteria only: the dates, unticked above, leave no trace in it.
    EXPECT_EQ(c->texto, QStringLiteral("Albaranes. Tipo de albarán: De obra a proveedor (Devoluciones). Proveedor de "
                                       "origen: Suministros Ebro"));
    // Cancel and the window's close give nothing.
    for (bool cancelar : {true, false}) {
        guion.answerDialog(
            [cancelar](QDialog *d) {
                if (cancelar)
                    qobject_cast<TFormComprasRecepcionesBuscar *>(d)->bbCancelarCriterios->click();
                else
                    d->close();
                return d->result();
            },
            QStringLiteral("FormComprasRecepcionesBuscar"));
        EXPECT_FALSE(TFormComprasRecepcionesBuscar::Elegir_Criterios());
    }
    guion.verifyDone();
}

TEST_F(ListaAlbaranes, ASearchedSiteListsTheNotesFromItAndToIt)
{
    // One note goes to the site, one to the warehouse and one comes from the site, so a search for
    // the site on both sides must find two of the three.
    recibidoEnAlmacen(8, ProveedorAObra);
    recibidoEnAlmacen(8);
    const int devolucion = registrado(ObraAProveedor, 2, LugarStock::Obra(Obra), LugarStock::Proveedor());
    db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:p, 'P-7', 'Nave Ebro')")
                     .bind("p", Obra));
    TFormComprasRecepciones w;
    Criterios c;
    c.porFechas = false;
    c.porOrigen = c.porDestino = true;
    c.ladoOrigen = Criterios::Lado::Obra;
    c.proyectoOrigen = c.proyectoDestino = Obra;
    c.texto = QStringLiteral("Obra");
    w.Mostrar_Criterios(c);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Obra"));
    EXPECT_EQ(w.qrRecepciones->recordCount(), 2);
    // With no destination project that side adds no condition, so only the return that left the
    // site remains.
    c.proyectoDestino = 0;
    w.Mostrar_Criterios(c);
    ASSERT_EQ(w.qrRecepciones->recordCount(), 1);
    EXPECT_EQ(w.Albaran_Actual(), devolucion);
    // A cancelled search leaves the list as it was.
    DialogScript guion;
    guion.answerDialog([](QDialog *d) { d->reject(); return d->result(); },
                       QStringLiteral("FormComprasRecepcionesBuscar"));
    w.sbBuscarClick();
    guion.verifyDone();
    EXPECT_EQ(w.qrRecepciones->recordCount(), 1);
}

class ListadosAlbaranes : public ListaAlbaranes {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the inserts below use the database it provides.
        ListaAlbaranes::SetUp();
        db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, PROPIEDAD) VALUES (7, 'P-7', "
                                      "'Nave Ebro', 'Cliente Uno'), (8, 'P-8', 'Puente Sil', '')"));
        // Criteria for the week of 2 to 8 March, shared by the listing tests; the caption is set
        // because the printed documents must repeat it.
        criterios = Criterios::Semana(QDate(2026, 3, 3));
        criterios.texto = QStringLiteral("Albaranes de la semana");
    }
    // The listings' rows: the texts after the last column heading.
    static QStringList filasListado(const report::Document &doc, const QString &ultimoTitulo)
    {
        QStringList t = textos(doc);
        const qsizetype i = t.indexOf(ultimoTitulo);
        // When the heading is missing, all the texts are returned, so a failing comparison shows
        // what was printed.
        return i < 0 ? t : t.mid(i + 1);
    }
    Criterios criterios;
};

TEST_F(ListadosAlbaranes, TheLineListingsNegateReturnsAndTotalWhatTheyShow)
{
    recibidoEnAlmacen(8);
    devueltoDeAlmacen(2);
    // Both layouts print the same figures and differ here in one heading, Proyecto or Referencia.
    for (bool porProyecto : {false, true}) {
        SCOPED_TRACE(porProyecto);
        TFormListRecepcionesTodos listado(porProyecto);
        listado.Preparar(criterios);
        const auto doc = listado.Documento();
        const QStringList t = textos(*doc);
        EXPECT_TRUE(t.contains(QStringLiteral("Ficha de albaranes")));
        EXPECT_TRUE(t.contains(QStringLiteral("Albaranes de la semana")));
        EXPECT_TRUE(t.contains(porProyecto ? QStringLiteral("Proyecto") : QStringLiteral("Referencia")));
        const QStringList filas = filasListado(*doc, QStringLiteral("Total"));
        // Ten texts make the first row, 8 x 10 = 80; the eleventh is the next row's date, proving
        // that nothing is printed between them.
        EXPECT_EQ(filas.mid(0, 11), (QStringList{"03/03/2026", "Suministros Ebro", "A-1", "Cable", "8,00", "0,00",
                                                  "10,00", "0,00", "0,00", "80,00", "03/03/2026"}));
        // The return is shown negated, -2 x 10 = -20, and the total of 80 - 20 = 60 follows
        // straight after the last row.
        EXPECT_TRUE(filas.join(u'|').contains(QStringLiteral("Cable|-2,00|0,00|10,00|0,00|0,00|-20,00|60,00")))
            << filas.join(u'|').toStdString();
    }
}

TEST_F(ListadosAlbaranes, TheSummaryByProjectTakesSiteReturnsOffAndLeavesWarehousesOut)
{
    // At a price of 10, project 7 receives 1000 and returns 150, which leaves the 850 expected
    // below.
    registrado(ProveedorAObra, 100, LugarStock::Proveedor(), LugarStock::Obra(7));
    registrado(ObraAProveedor, 15, LugarStock::Obra(7), LugarStock::Proveedor());
    const int fuera = registrado(ProveedorAObra, 5, LugarStock::Proveedor(), LugarStock::Obra(8));
    // Moves this receipt for project 8 out of the week. If the dates were ignored, its 50 would
    // turn the project's -30 into 20.
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET Fecha = :f WHERE IdMovAlmacen = :n")
                     .bind("f", QDate(2026, 1, 5))
                     .bind("n", fuera));
    registrado(ObraAProveedor, 3, LugarStock::Obra(8), LugarStock::Proveedor());
    // Warehouse movements belong to no project, so these two must change neither the rows nor the
    // total.
    recibidoEnAlmacen(8);
    devueltoDeAlmacen(2);
    TFormListRecepcionesResumenProyectos listado;
    listado.Preparar(criterios);
    db::MemDataset &t = listado.tbResumenProyectos();
    QStringList filas;
    for (t.first(); !t.eof(); t.next())
        filas << QStringLiteral("%1|%2|%3|%4").arg(t.field("CODPROYECTO").asString(),
                                                    t.field("DESCRIPCIONPROYECTO").asString(),
                                                    t.field("TOTALPROYECTO").asMoney().toString(),
                                                    t.field("CLIENTE").asString());
    // Sorting frees the comparison from the order in which the table holds the projects.
    filas.sort();
    EXPECT_EQ(filas, (QStringList{"P-7|Nave Ebro|850.0000|Cliente Uno", "P-8|Puente Sil|-30.0000|"}));
    const QStringList texto = textos(*listado.Documento());
    EXPECT_TRUE(texto.contains(QStringLiteral("Resumen de Proyectos")));
    // The printed total adds the negative project too: 850 - 30 = 820.
    EXPECT_TRUE(texto.contains(QStringLiteral("820,00"))) << texto.join(u'|').toStdString();
}

TEST_F(ListadosAlbaranes, TheDialogPreviewsTheChosenListingOfTheSelectionOrOfTheFocusedNote)
{
    const int n = recibidoEnAlmacen(8);
    // The paid mark is what makes the first listing print "Si", the text its case looks for.
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET Pagado = TRUE"));
    struct Caso {
        QRadioButton *TFormComprasRecepcionesListados::*opcion;
        const char *titulo;
        const char *texto;
    };
    // Two listings share the title "Ficha de albaranes", so the second text is what tells them
    // apart: the supplier's reference or the Proyecto heading.
    const Caso casos[] = {
        {&TFormComprasRecepcionesListados::rbRelacionMovimientos, "Relación de albaranes", "Si"},
        {&TFormComprasRecepcionesListados::rbFichaMovimiento, "Albarán entregado en almacén", "Almacén: Central"},
        {&TFormComprasRecepcionesListados::rbFichaTodosMaterial, "Ficha de albaranes", "EB-10"},
        {&TFormComprasRecepcionesListados::rbFichaTodosProyecto, "Ficha de albaranes", "Proyecto"},
        {&TFormComprasRecepcionesListados::rbResumenPorProyectos, "Resumen de Proyectos", "Cliente"},
    };
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENLIN SET RefMatProveedor = 'EB-10'"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        DialogScript guion;
        std::shared_ptr<const report::Document> doc;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormComprasRecepcionesListados *>(d);
                // The dialog is opened anew for each case and must start on the first option,
                // whatever was chosen the time before.
                EXPECT_TRUE(f->rbRelacionMovimientos->isChecked());
                (f->*c.opcion)->setChecked(true);
                // The preview opens within the accept click, so its capture is queued first. The
                // shared pointer keeps the document for the checks made after the dialog has
                // closed.
                guardarPreview(guion, doc);
                f->bbAceptar->click();
                return d->result();
            },
            QStringLiteral("FormComprasRecepcionesListados"));
        // Both the selection and the note are passed every time; the chosen option decides which
        // is printed, the single note being used for the "Albarán entregado en almacén" case.
        TFormComprasRecepcionesListados::Mostrar(criterios, n);
        guion.verifyDone();
        ASSERT_TRUE(doc);
        const QStringList t = textos(*doc);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.titulo))) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.texto))) << t.join(u'|').toStdString();
    }
}

TEST_F(ListaAlbaranes, TheListFitsTheScreenInEveryLanguage)
{
    recibidoEnAlmacen(8);
    enCadaIdioma([] {
        auto *w = new TFormComprasRecepciones;
        // The window is shown before it is measured, because Qt settles its layout only when it
        // becomes visible.
        w->show();
        w->Mostrar_Semana(QDate(2026, 3, 3));
        EXPECT_TRUE(fitsWithButtonsInView(w));
        EXPECT_TRUE(textsWhole(w));
        // Comparing with an empty list, rather than testing a flag, makes a failure print the
        // texts left untranslated.
        EXPECT_EQ(castellanoLeftovers(w), QStringList());
        w->close();
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QStringLiteral("FormComprasRecepcionesBuscar"));
        EXPECT_FALSE(TFormComprasRecepcionesBuscar::Elegir_Criterios());
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormComprasRecepcionesListados"));
        // Zero stands for no focused note; the dialog must still open so that its layout can be
        // examined.
        TFormComprasRecepcionesListados::Mostrar(Criterios::Semana(QDate(2026, 3, 3)), 0);
        guion.verifyDone();
    });
}

} // namespace
