// The supplier invoice list: the month, signed amounts and footers, its search, the refusals of
// modify and delete, and the three listings with the 347 threshold.
#include "facturasfixture.h"

#include "purchasing/facturas/tformcomprasfacturas.h"
#include "purchasing/facturas/tformcomprasfacturasbuscar.h"
#include "purchasing/facturas/tformcomprasfacturaslistados.h"
#include "purchasing/facturas/tformlistfacturas.h"

#include "platform/db/querydataset.h"

#include "../enpantalla.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

namespace kuvo::test {
namespace {

using purchasing::TFormComprasFacturas;
using purchasing::TFormComprasFacturasBuscar;
using Criterios = purchasing::facturas_prov::CriteriosFacturasProv;

// Fixture that holds one list form for each test. The form is made after the base fixture is ready
// and goes before the base is taken down.
class ListaFacturasProv : public FacturasProvTest {
protected:
    void SetUp() override
    {
        FacturasProvTest::SetUp();
        lista = new TFormComprasFacturas;
    }
    void TearDown() override
    {
        // The reverse of SetUp: the form goes first, while what the base fixture prepared still
        // exists.
        delete lista;
        FacturasProvTest::TearDown();
    }
    // Every document of January 2027 on the list.
    void enero()
    {
        // Any day serves, since Mes widens it to the whole month: the 20th gives 1 to 31 January.
        Criterios c = Criterios::Mes(QDate(2027, 1, 20));
        // This text heads the printed listings, which the listing tests look for in the document.
        c.texto = QStringLiteral("Enero");
        // Documents inserted later are not on the list until it is shown again, so tests call
        // enero() after their inserts.
        lista->Mostrar_Criterios(c);
    }
    // Footer text of column i as the grid last worked it out; call recalculateFooters() first.
    QString pie(int i) { return lista->grFacturas->footerText(i); }

    TFormComprasFacturas *lista = nullptr;
};

TEST(CriteriosFacturasProv, TheMonthRunsFromItsFirstToItsLastDay)
{
    struct Caso {
        QDate hoy, desde, hasta;
    };
    // A day in mid-month, a last day, the February of a leap year, and a first day in December,
    // whose month ends with the year.
    const Caso casos[] = {{QDate(2027, 3, 15), QDate(2027, 3, 1), QDate(2027, 3, 31)},
                          {QDate(2027, 1, 31), QDate(2027, 1, 1), QDate(2027, 1, 31)},
                          {QDate(2028, 2, 10), QDate(2028, 2, 1), QDate(2028, 2, 29)},
                          {QDate(2027, 12, 1), QDate(2027, 12, 1), QDate(2027, 12, 31)}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.hoy.toString(Qt::ISODate).toStdString());
        const Criterios m = Criterios::Mes(c.hoy);
        EXPECT_TRUE(m.porFechas);
        EXPECT_EQ(m.desde, c.desde);
        EXPECT_EQ(m.hasta, c.hasta);
    }
}

TEST(CriteriosFacturasProv, EachChoiceAddsItsFixedConditionAndNoneLeavesNoFilter)
{
    // Conditions are added to this one object step by step: first a ticked box without its value,
    // then two complete choices.
    Criterios c;
    c.porFechas = false;
    c.porProveedor = true; // ticked, no supplier chosen
    // A ticked box without a supplier adds no condition, and with no conditions there is no WHERE
    // either, so the text is empty and not "WHERE (TRUE = TRUE)".
    EXPECT_TRUE(c.Condicion(true).text().isEmpty());
    c.proveedor = 3;
    c.porProyecto = true;
    c.proyecto = 7;
    // TRUE = TRUE lets each condition be joined with AND without knowing whether it is the first.
    // Parameters are numbered in the order they are added, and the final space is part of the
    // expected text.
    EXPECT_EQ(c.Condicion(true).text(), QStringLiteral("WHERE (TRUE = TRUE) AND (f.Proveedor = :1) AND (f.Proyecto = :2) "));
    // The argument decides only whether the columns carry the alias f; conditions and numbering
    // stay the same.
    EXPECT_EQ(c.Condicion(false).text(), QStringLiteral("WHERE (TRUE = TRUE) AND (Proveedor = :1) AND (Proyecto = :2) "));
}

TEST_F(ListaFacturasProv, TheMonthsDocumentsShowSignedWithTheirTotals)
{
    // Shown with no documents yet: the title comes from the criteria and needs no rows.
    lista->Mostrar_Mes(QDate(2027, 1, 20));
    EXPECT_EQ(lista->windowTitle(),
              QStringLiteral("Facturas de proveedores. De 01/01/2027 a 31/01/2027. Todos los proveedores. Todos los proyectos."));
    insertar("F-1", QDate(2027, 1, 5), 1, "1000");
    insertar("A-1", QDate(2027, 1, 6), 1, "100", true);
    // Dated one day after the month ends, so it must be missing from both the rows and the totals.
    insertar("F-2", QDate(2027, 2, 1), 2, "500");
    // Shown again to read the documents just inserted.
    lista->Mostrar_Mes(QDate(2027, 1, 20));
    lista->qrFacturas->fetchAll();
    ASSERT_EQ(lista->qrFacturas->rowCount(), 2);
    // The credit note was the second insert, so its id is 2.
    ASSERT_TRUE(lista->qrFacturas->locate(QStringLiteral("IdFactura"), {2}));
    // recNo() counts from 1 and the grid's rows from 0, hence the subtraction. The note was
    // inserted as a plain 100 and the sign appears in the calculated column.
    EXPECT_EQ(lista->grFacturas->displayText(lista->qrFacturas->recNo() - 1, QStringLiteral("calcBaseImponible")),
              QStringLiteral("-100,00"));
    EXPECT_EQ(lista->grFacturas->displayText(lista->qrFacturas->recNo() - 1, QStringLiteral("calcTotalFactura")),
              QStringLiteral("-121,00"));
    EXPECT_EQ(lista->qrFacturas->field("NomProveedor").asString(), QStringLiteral("Suministros Ebro"));
    lista->grFacturas->recalculateFooters();
    EXPECT_EQ(pie(0), QStringLiteral("Totales:"));
    // The footers add the signed amounts: 1000 - 100 = 900 of base, 210 - 21 = 189 of tax at 21 %,
    // and 1210 - 121 = 1089 in total.
    EXPECT_EQ(pie(1), QStringLiteral("900,00"));
    EXPECT_EQ(pie(2), QStringLiteral("189,00"));
    EXPECT_EQ(pie(4), QStringLiteral("1.089,00"));
}

TEST_F(ListaFacturasProv, TheSearchRefusesNoCriteriaAndReversedDatesAndTellsItsChoice)
{
    insertar("F-1", QDate(2026, 5, 5), 1, "1000");
    insertar("F-2", QDate(2027, 2, 1), 2, "500");
    // The answer is set before the click because sbBuscarClick opens the dialog and returns only
    // when it closes; the lambda plays the user meanwhile.
    dialogs.answerDialog(
        [this](QDialog *d) {
            auto *b = qobject_cast<TFormComprasFacturasBuscar *>(d);
            EXPECT_TRUE(b->cbFechas->isChecked());
            EXPECT_EQ(b->deProveedor->text(), QStringLiteral("< Todos los proveedores >"));
            EXPECT_EQ(b->deProyecto->text(), QStringLiteral("< Todas las obras >"));
            b->cbFechas->setChecked(false);
            // Each expected message is set before the click that raises it. A refused
            // bbAceptarClick returns false and leaves the dialog open for the next attempt.
            dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe escoger un criterio de selección como mínimo. "));
            EXPECT_FALSE(b->bbAceptarClick());
            b->cbFechas->setChecked(true);
            b->dtDesde->setDate(QDate(2027, 3, 1));
            b->dtHasta->setDate(QDate(2027, 2, 1));
            dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("El intervalo de fechas no es correcto."));
            EXPECT_FALSE(b->bbAceptarClick());
            // Only the supplier box, no supplier chosen: every document of every date.
            b->cbFechas->setChecked(false);
            b->cbProveedor->setChecked(true);
            // The reversed dates are still in their fields, but with the date box unticked they
            // are not checked.
            EXPECT_TRUE(b->bbAceptarClick());
            return d->result();
        },
        QStringLiteral("FormComprasFacturasBuscar"));
    lista->sbBuscarClick();
    lista->qrFacturas->fetchAll();
    EXPECT_EQ(lista->qrFacturas->rowCount(), 2);
    // Neither dates nor supplier restrict the list, so nothing follows the fixed part of the
    // title.
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Facturas de proveedores. "));
    // A supplier chosen with the dates: that supplier's documents in them.
    dialogs.answerDialog(
        [this](QDialog *d) {
            auto *b = qobject_cast<TFormComprasFacturasBuscar *>(d);
            b->dtDesde->setDate(QDate(2027, 1, 1));
            b->dtHasta->setDate(QDate(2027, 12, 31));
            // Sets the answer of the supplier selection, which the next click opens on top of this
            // dialog.
            elegir("FormSeleccionProveedor");
            b->sbSelProveedorClick();
            // Choosing a supplier ticks its box, with no separate click by the user.
            EXPECT_TRUE(b->cbProveedor->isChecked());
            EXPECT_TRUE(b->bbAceptarClick());
            return d->result();
        },
        QStringLiteral("FormComprasFacturasBuscar"));
    lista->sbBuscarClick();
    lista->qrFacturas->fetchAll();
    // Both conditions must hold at once: F-1 is of the chosen supplier but from 2026, and F-2 is
    // from 2027 but of supplier 2.
    EXPECT_EQ(lista->qrFacturas->rowCount(), 0);
    EXPECT_EQ(lista->windowTitle(),
              QStringLiteral("Facturas de proveedores entre 01/01/2027 y 31/12/2027. Proveedor: Suministros Ebro"));
    // Cancelled: nothing changes.
    dialogs.answerDialog([](QDialog *d) { return int(QDialog::Rejected) + 0 * d->result(); },
                         QStringLiteral("FormComprasFacturasBuscar"));
    lista->sbBuscarClick();
    EXPECT_EQ(lista->windowTitle(),
              QStringLiteral("Facturas de proveedores entre 01/01/2027 y 31/12/2027. Proveedor: Suministros Ebro"));
}

TEST_F(ListaFacturasProv, ModifyAndDeleteAreRefusedInTheirOrderAndChangeNothing)
{
    // The list is empty here, so each of the four buttons must answer with its own message.
    enero();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar una factura para modificar."));
    lista->sbModificarClick();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar una factura o abono para eliminar."));
    lista->sbEliminarClick();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar una factura para consultar."));
    lista->sbVerClick();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("La lista de resultados está vacía. No hay nada que imprimir. "));
    lista->sbImprimirClick();

    // Saves an invoice with two due dates, ids 1 and 2. The credit note below gets document id 2
    // and no due dates, so one is added by hand with id 50, clear of the others.
    const int f = guardada("F-1", 2);
    const int a = insertar("A-1", QDate(2027, 1, 16), 1, "100", true);
    ejecutar("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, FlagPagado) VALUES (50, 'P', 2, FALSE)");
    enero();
    // Puts the list on the given document before each button is tried. ASSERT_TRUE needs a
    // function that returns void, as this lambda does.
    const auto en = [this](int id) { ASSERT_TRUE(lista->qrFacturas->locate(QStringLiteral("IdFactura"), {id})); };
    struct Caso {
        const char *que;
        int id;
        bool eliminar;
        const char *mensaje;
    };
    {
        // Held by another workstation: the row, or one of its due dates.
        OtroPuestoMaestro otro(settings);
        // Only the second due date of the invoice is held, not the invoice's own row; that is
        // enough to refuse both actions. The block limits the other workstation to these two
        // cases.
        ASSERT_TRUE(otro.tomar(QStringLiteral("BD_VTOS"), QStringLiteral("IdVencimiento"), {2}));
        for (const bool eliminar : {false, true}) {
            en(f);
            dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("modificado por otro usuario"));
            eliminar ? lista->sbEliminarClick() : lista->sbModificarClick();
        }
    }
    // Pays one of the invoice's two due dates and the only one of the credit note: a single paid
    // one is enough to refuse. The list is not shown again, so the refusal has to come from what
    // is stored now.
    ejecutar("UPDATE BD_VTOS SET FlagPagado = TRUE WHERE IdVencimiento IN (1, 50)");
    const Caso pagadas[] = {
        {"invoice, modify", f, false, "Existen vencimientos pagados de esta factura. No puede modificarla. "},
        {"invoice, delete", f, true, "Existen vencimientos pagados de esta factura. No puede eliminarla. "},
        {"credit note, delete", a, true, "Existen vencimientos pagados de este abono. No puede eliminarlo. "},
    };
    for (const Caso &c : pagadas) {
        SCOPED_TRACE(c.que);
        en(c.id);
        dialogs.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        c.eliminar ? lista->sbEliminarClick() : lista->sbModificarClick();
    }
    // All unpaid again, so that the payments no longer explain the refusals that follow.
    ejecutar("UPDATE BD_VTOS SET FlagPagado = FALSE");
    // An entry of type 10 dated 31 March 2027. The invoice is on the January list, so its date
    // falls before it, and that now blocks it; the amounts can be zero.
    ejecutar("INSERT INTO BD_DIARIO (IdAsiento, IdApunte, TipoAsiento, FechaAsiento, Debe, Haber) "
             "VALUES (90, 1, 10, '2027-03-31', 0, 0)");
    const Caso liquidadas[] = {
        {"modify", f, false, "No puede modificar una factura con la fecha indicada. "},
        {"delete", f, true, "No puede eliminar una factura con la fecha indicada. "},
    };
    for (const Caso &c : liquidadas) {
        SCOPED_TRACE(c.que);
        en(c.id);
        dialogs.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        c.eliminar ? lista->sbEliminarClick() : lista->sbModificarClick();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACPROVE"), 2);
    // The last 1 is the entry inserted above; the rest were there before the refusals and must
    // still be there.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO"), 3 + 5 + 1);
    // The invoice's two due dates and the one added by hand.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS"), 3);
}

TEST_F(ListaFacturasProv, DeletingAsksThenTakesEntryDueDatesAndRowAndNoOthers)
{
    // Two complete invoices, each with its own entry and due dates, so that a delete reaching too
    // far would show in the counts.
    const int f = guardada("F-1", 2);
    const int otra = guardada("F-2", 1);
    enero();
    ASSERT_TRUE(lista->qrFacturas->locate(QStringLiteral("IdFactura"), {f}));
    dialogs.answerMessage(ui::Answer::No, QStringLiteral("¿Está seguro de eliminar la factura seleccionada? "));
    lista->sbEliminarClick();
    // Answering No leaves both documents in place.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACPROVE"), 2);
    ASSERT_TRUE(lista->qrFacturas->locate(QStringLiteral("IdFactura"), {f}));
    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("¿Está seguro de eliminar la factura seleccionada? "));
    lista->sbEliminarClick();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACPROVE"), 1);
    // Entry 1 and document 1 belong to F-1; the single due date of document 2 must survive.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_DIARIO WHERE IdAsiento = 1"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = 1"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_VTOS WHERE IdFactura = 2"), 1);
    // With its row gone, the list moves to the document that remains.
    EXPECT_EQ(lista->Factura_Actual(), otra);
    // The locks went with the delete.
    OtroPuestoMaestro otro(settings);
    // Tried on the remaining invoice, now the current row; the deleted one has no row left to
    // take.
    EXPECT_TRUE(otro.tomar(QStringLiteral("BD_FACPROVE"), QStringLiteral("IdFactura"), {otra}));
}

TEST_F(ListaFacturasProv, CreatingFromAListThatLeavesItOutReturnsToTheRowBefore)
{
    insertar("F-1", QDate(2027, 1, 5), 1, "10");
    const int segunda = insertar("F-2", QDate(2027, 1, 6), 1, "20");
    enero();
    // Stands on a known row, which the list must find again afterwards.
    ASSERT_TRUE(lista->qrFacturas->locate(QStringLiteral("IdFactura"), {segunda}));
    dialogs.answerDialog(
        [this](QDialog *d) {
            auto *f = qobject_cast<TFormComprasFacturasFicha *>(d);
            EXPECT_EQ(f->modo(), TFormComprasFacturasFicha::Modo::Abono);
            rellenar(*f, "A-9", "50", "21", "0", 0);
            // May is outside the January list, so the new note cannot be the row the list returns
            // to.
            f->dtFecha->setDate(QDate(2027, 5, 1));
            f->bbAceptarClick();
            EXPECT_EQ(f->guardadas(), 1);
            // Saving does not close the record, so it is closed here; rejecting it does not undo
            // the note already saved.
            f->reject();
            return d->result();
        },
        QStringLiteral("FormComprasFacturasFicha"));
    lista->acNuevoAbonoExecute();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM BD_FACPROVE WHERE FlagAbono = TRUE"), 1);
    EXPECT_EQ(lista->Factura_Actual(), segunda);
}

TEST_F(ListaFacturasProv, Modelo347LeavesOutExactlyThreeThousandAndTakesOneCentMore)
{
    // Supplier 1: 3,100.00 less a credit note of 100.00; supplier 2: 3,000.01.
    insertar("F-1", QDate(2027, 1, 5), 1, "3100");
    insertar("A-1", QDate(2027, 1, 6), 1, "100", true);
    // The half cents show where rounding happens: 2000.005 + 1000.005 is exactly 3000.01, while
    // rounding each first would give 3000.02 or 3000.00.
    insertar("F-2", QDate(2027, 1, 7), 2, "2000.005");
    insertar("F-3", QDate(2027, 1, 8), 2, "1000.005");
    // Outside the selection.
    insertar("F-4", QDate(2027, 2, 8), 1, "9000");
    // This local hides the fixture's enero(). It keeps out F-4, whose 9000 would otherwise carry
    // supplier 1 over the limit.
    const Criterios enero = Criterios::Mes(QDate(2027, 1, 1));
    const auto todos = purchasing::facturas_prov::Acumulados(db(), enero);
    ASSERT_EQ(todos.size(), 2);
    // 3100 - 100 = 3000: the credit note is subtracted before any comparison with the limit.
    EXPECT_EQ(todos[0].importe, money("3000"));
    EXPECT_EQ(todos[0].total, money("3630"));
    EXPECT_EQ(todos[1].importe, money("3000.01"));
    const Money limite = purchasing::facturas_prov::Limite_347();
    // With a limit, only suppliers above it are returned. It is compared with importe, not total:
    // supplier 1 has a total of 3630 and is still left out at exactly 3000.
    const auto declarados = purchasing::facturas_prov::Acumulados(db(), enero, &limite);
    ASSERT_EQ(declarados.size(), 1);
    EXPECT_EQ(declarados[0].proveedor, 2);

    purchasing::TFormListFacturasRelacionAcum m347(true);
    Criterios c = enero;
    // The listing adds its own words after this text and a space, which gives "Enero. Modelo 347."
    c.texto = QStringLiteral("Enero.");
    ASSERT_TRUE(m347.Preparar(c));
    const QStringList t = textos(*m347.Documento());
    EXPECT_TRUE(t.contains(QStringLiteral("Enero. Modelo 347."))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("3.000,01"))) << t.join(u'|').toStdString();
    // contains() compares whole texts, so this proves that the amount of supplier 1 is not printed
    // on its own anywhere.
    EXPECT_FALSE(t.contains(QStringLiteral("3.000,00"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("4000002"))) << t.join(u'|').toStdString();
}

TEST_F(ListaFacturasProv, TheListingsPrintTheSelectionSignedAndAnEmpty347IsTold)
{
    fila(projects::TipoMaestro::Proveedor, 3, QStringLiteral("Ferralla Sil"), {{QStringLiteral("NIF"), QStringLiteral("B32000001")}});
    insertar("F-1", QDate(2027, 1, 5), 3, "1000");
    insertar("A-1", QDate(2027, 1, 6), 3, "100", true);
    enero();
    struct Caso {
        // A pointer to member, because the table is built before the dialog exists; each case
        // applies it to the dialog once it opens.
        QRadioButton *purchasing::TFormComprasFacturasListados::*opcion;
        QStringList textos;
    };
    // The first listing prints each document, so the credit note shows as -100,00; the second adds
    // them up per supplier and shows only 900,00 and 1.089,00 are expected.
    const Caso casos[] = {
        {&purchasing::TFormComprasFacturasListados::rbRelacion,
         {"Facturas de proveedores", "Enero", "B32000001 - Ferralla Sil", "-100,00", "900,00", "1.089,00"}},
        {&purchasing::TFormComprasFacturasListados::rbAcumulados,
         {"Enero Datos acumulados por proveedor. ", "B32000001 - Ferralla Sil", "900,00", "1.089,00"}},
    };
    for (const Caso &k : casos) {
        std::shared_ptr<const report::Document> doc;
        dialogs.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<purchasing::TFormComprasFacturasListados *>(d);
                EXPECT_TRUE(f->rbRelacion->isChecked());
                (f->*k.opcion)->setChecked(true);
                // Must come before the click, which opens the preview; it leaves the printed
                // document in doc.
                guardarPreview(dialogs, doc);
                f->bbAceptar->click();
                return d->result();
            },
            QStringLiteral("FormComprasFacturasListados"));
        lista->sbImprimirClick();
        // Stays null if no preview was reached, so it is checked before it is read.
        ASSERT_TRUE(doc);
        const QStringList t = textos(*doc);
        for (const QString &e : k.textos)
            EXPECT_TRUE(t.contains(e)) << e.toStdString() << " in " << t.join(u'|').toStdString();
    }
    dialogs.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<purchasing::TFormComprasFacturasListados *>(d);
            // The supplier's 900 does not reach the 347 limit, so a list that has rows still gives
            // an empty listing, told by a message and not a preview.
            f->rbModelo347->setChecked(true);
            dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("La lista de resultados está vacía. No hay nada que imprimir."));
            f->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormComprasFacturasListados"));
    lista->sbImprimirClick();
}

TEST_F(ListaFacturasProv, TheListTheRecordTheSearchAndTheListingsFitTheScreenInEveryLanguage)
{
    const int id = guardada("F-1", 3);
    enero();
    lista->show();
    EXPECT_TRUE(fitsWithButtonsInView(lista));
    // The body runs once for each language, and the dialogs are opened inside it so that each is
    // built with that language's texts.
    enCadaIdioma([&] {
        for (const int pagina : {0, 1}) {
            dialogs.answerDialog(
                [pagina](QDialog *d) {
                    // Each page is measured in a dialog of its own, and its number goes into the
                    // label that tells the two checks apart.
                    qobject_cast<TFormComprasFacturasFicha *>(d)->pcFicha->setCurrentIndex(pagina);
                    return revisarEnPantalla(d, QStringLiteral("pagina%1").arg(pagina));
                },
                QStringLiteral("FormComprasFacturasFicha"));
            TFormComprasFacturasFicha f;
            EXPECT_TRUE(f.Ver_Factura(id));
        }
        dialogs.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QStringLiteral("FormComprasFacturasBuscar"));
        // These two are opened through their own static functions, without the list; the lambda
        // checks the dialog and its return value closes it.
        TFormComprasFacturasBuscar::Elegir_Criterios();
        dialogs.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QStringLiteral("FormComprasFacturasListados"));
        purchasing::TFormComprasFacturasListados::Mostrar(Criterios::Mes(QDate(2027, 1, 1)));
    });
}

} // namespace
} // namespace kuvo::test
