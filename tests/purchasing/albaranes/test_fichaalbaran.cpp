/*
 * Drives the delivery-note form and its helper windows as a user would, and checks the stored
 * rows, the order's state and the printout. Each window test queues a body with enFicha, then
 * calls the static method that opens the form; the body runs inside that call and queues the
 * answers to the messages and pickers it is about to cause. Stored results are checked after the
 * form has closed. The last tests open the windows in each language to see that they fit the
 * screen.
 */
#include "purchasing/albaranes/tformcomprasrecepcionesficha.h"
#include "purchasing/albaranes/tformcomprasrecepcionesfichainfo.h"
#include "purchasing/albaranes/tformlistrecepcionesficha.h"
#include "purchasing/albaranes/tformseleccionpedidosprov.h"
#include "purchasing/albaranes/tformseleccionstock.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/memdataset.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"
#include "purchasing/almacenes/tformseleccionalmacen.h"

#include "../enpantalla.h"
#include "../estadocompras.h"
#include "../filascompras.h"
#include "../respuestascompras.h"
#include "dialogscript.h"
#include "falloprovocado.h"
#include "filasguardadas.h"
#include "proyectofixture.h"
#include "albaranfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/db/querydataset.h"

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

// Walks through the form's checks in the order it makes them: the line being typed, the note
// number, the origin, the destination, then the list of materials. Each step mends one thing, so
// the next message shows which check comes after it.
TEST_F(FichaAlbaran, ANewNoteIsRefusedStepByStepThenSavedWithItsAutomaticMaterial)
{
    DialogScript guion;
    bool guardado = false;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Albaranes de material entregados en obra"));
        EXPECT_EQ(f->lbOrigen->text(), QStringLiteral("Proveedor:"));
        EXPECT_EQ(f->lbDestino->text(), QStringLiteral("Obra:"));
        EXPECT_FALSE(f->edPedido->isReadOnly());
        f->Cambiar_Tipo(1);
        EXPECT_EQ(f->lbDestino->text(), QStringLiteral("Almacén:"));
        // The note opens on a blank line, and saving now tries to complete that line before it
        // looks at the header.
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el material asociado a la línea."));
        EXPECT_FALSE(f->sbRegistrarClick());
        // Dropping the blank line lets the header checks be reached; it also leaves the list
        // empty, which is refused last.
        f->Borrar_Linea();
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar un nº de albarán. "));
        EXPECT_FALSE(f->sbRegistrarClick());
        f->edDocumento->setText(QStringLiteral("ALB-77"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el origen del material."));
        EXPECT_FALSE(f->sbRegistrarClick());
        // The picker's answer is queued first because Elegir_Origen does not return until its
        // dialog is closed.
        proveedor(guion);
        f->Elegir_Origen();
        EXPECT_EQ(f->edOrigen->text(), QStringLiteral("Suministros Ebro"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el destino del material."));
        EXPECT_FALSE(f->sbRegistrarClick());
        almacen(guion);
        f->Elegir_Destino();
        EXPECT_EQ(f->edDestino->text(), QStringLiteral("Central"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("La lista de materiales está vacía. "));
        EXPECT_FALSE(f->sbRegistrarClick());
        // A free description, then the supplier's reference.
        f->Nueva_Linea();
        poner(f, "DescMaterial", QStringLiteral("Cable rojo"));
        poner(f, "Cantidad", -1.0);
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("La cantidad debe ser superior a cero"));
        EXPECT_FALSE(f->sbRegistrarClick());
        // 3 units at 100 with 10 % and 5 % off give the 256.5 found in the stored line.
        poner(f, "Cantidad", 3.0);
        poner(f, "Precio", 100.0);
        poner(f, "Dto1", 10.0);
        poner(f, "Dto2", 5.0);
        f->Nueva_Linea();
        // A known reference brings its description and its price of 10, with no further typing.
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        EXPECT_EQ(f->taListaMateriales->field("DescMaterial").asString(), QStringLiteral("Cable"));
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("Precio").asDouble(), 10);
        poner(f, "Cantidad", 2.0);
        // A zero price is accepted only after a question: Yes goes back to the form without
        // saving, No saves the note as it is.
        poner(f, "Precio", 0.0);
        f->edPedido->setText(QStringLiteral("P-9"));
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("Alguna de las líneas introducidas tiene precio cero."));
        EXPECT_FALSE(f->sbRegistrarClick());
        guion.answerMessage(ui::Answer::No, QStringLiteral("¿Quiere indicar los precios que faltan?"));
        guion.answerMessage(ui::Answer::Ok, Hecho);
        guardado = f->sbRegistrarClick();
        EXPECT_TRUE(guardado);
        // The next note starts empty, of the same type.
        EXPECT_EQ(f->cbTipo->currentIndex(), 1);
        EXPECT_EQ(f->proveedor(), 0);
        EXPECT_TRUE(f->edDocumento->text().isEmpty());
        EXPECT_EQ(f->taListaMateriales->state(), db::Dataset::State::Insert);
    });
    // True although the form was left with a reject: what counts is that a note was saved while it
    // was open.
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
    // The free description had no material, so saving gave it the code 10.LY.AAA; the line with a
    // reference keeps C-1.
    EXPECT_EQ(lineas(), (QStringList{"1|ALB-77|AL01|0|0||10.LY.AAA|Cable rojo|3|0|256.5",
                                     "1|ALB-77|AL01|0|0|EB-10|C-1|Cable|2|0|0"}));
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT COD_ALBARAN_CLIENTE FROM BD_MOVSALMACENCAB")),
              QStringList{"P-9"});
    // The typed receipt's price went to the supplier's reference.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT Precio FROM BD_MATREFPROV WHERE RefProveedor = 'EB-10'")).toDouble(),
              0);
}

TEST_F(FichaAlbaran, AnOrderHeldElsewhereGivesNoNoteAndOtherwiseItsOutstandingLinesAreReceived)
{
    pedido();
    {
        // The inner block ends this workstation's hold on the order, so the second half can open
        // the same order.
        OtroPuestoMaestro otro(settings);
        ASSERT_TRUE(otro.tomar(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), {5}));
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, Ocupado);
        // No form is queued here, only the message: the lock is tried before the form opens.
        EXPECT_FALSE(TFormComprasRecepcionesFicha::Generar_Desde_Pedido(5));
        guion.verifyDone();
    }
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        EXPECT_EQ(f->windowTitle(),
                  QStringLiteral("Generando albarán desde pedido. Albarán de material entregado en obra."));
        // The order decides the type and the supplier, so neither can be changed on this form.
        EXPECT_FALSE(f->cbTipo->isEnabled());
        EXPECT_FALSE(f->sbOrigen->isEnabled());
        EXPECT_TRUE(f->edPedido->isReadOnly());
        EXPECT_EQ(f->edPedido->text(), QStringLiteral("5"));
        EXPECT_EQ(f->destino(), LugarStock::Obra(Obra));
        ASSERT_EQ(f->taListaMateriales->recordCount(), 1);
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("Cantidad").asDouble(), 6);
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("Total").asDouble(), 513);
        // Another workstation is kept out while the form is open.
        OtroPuestoMaestro otro(settings);
        EXPECT_FALSE(otro.tomar(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), {5}));
        // The line has to be put into editing before its quantity can be changed.
        f->Modificar_Linea();
        poner(f, "Cantidad", 4.0);
        // 6 outstanding less the 4 now received.
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("CantPendiente").asDouble(), 2);
        f->edDocumento->setText(QStringLiteral("E-1"));
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Generar_Desde_Pedido(5));
    guion.verifyDone();
    // The total follows the new quantity: 400 less 10 % is 360, less 5 % is 342.
    EXPECT_EQ(lineas(), QStringList{"0|E-1|-|7|5|EB-10|C-1|Cable Ebro|4|2|342"});
    // 4 received earlier and 4 now make 8 of 10, so the order stays pending.
    EXPECT_EQ(estadoPedido(db(), 5), (QStringList{"8|P", "5|-", "P"}));
    // The order's price is no typed price: the reference keeps its own.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT Precio FROM BD_MATREFPROV")).toDouble(), 10);
}

TEST_F(FichaAlbaran, ASupplierWithPendingOrdersOffersThemAndOneWithoutGoesOnAsAFreeNote)
{
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        // No pending order: no picker.
        proveedor(guion);
        // Only the supplier picker has an answer queued; with no order in the table, no second
        // dialog is expected.
        f->Elegir_Origen();
        EXPECT_EQ(f->proveedor(), 3);
        EXPECT_FALSE(f->edPedido->isReadOnly());
    });
    // False, because the form was closed without saving a note.
    EXPECT_FALSE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();

    pedido();
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        proveedor(guion);
        // Queued after the supplier's answer, since choosing the supplier is what brings up the
        // order picker.
        guion.answerDialog(
            [](QDialog *d) {
                auto *p = qobject_cast<TFormSeleccionPedidosProv *>(d);
                EXPECT_EQ(p->qrSeleccion->recordCount(), 1);
                p->bbAceptar->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionPedidosProv"));
        f->Elegir_Origen();
        EXPECT_EQ(f->edPedido->text(), QStringLiteral("5"));
        EXPECT_TRUE(f->edPedido->isReadOnly());
        // Unlike a note generated from the order, this one leaves the type open to change.
        EXPECT_TRUE(f->cbTipo->isEnabled());
        EXPECT_EQ(f->destino(), LugarStock::Obra(Obra));
        EXPECT_EQ(f->taListaMateriales->recordCount(), 1);
        // The picker takes no lock.
        OtroPuestoMaestro otro(settings);
        // This workstation keeps hold of the order until the body ends, so the save below succeeds
        // even while the order is locked elsewhere.
        EXPECT_TRUE(otro.tomar(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), {5}));
        f->edDocumento->setText(QStringLiteral("E-2"));
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
    // The whole outstanding quantity was received, so nothing is pending on the line and the order
    // closes with 10 of 10.
    EXPECT_EQ(lineas(), QStringList{"0|E-2|-|7|5|EB-10|C-1|Cable Ebro|6|0|513"});
    EXPECT_EQ(estadoPedido(db(), 5), (QStringList{"10|-", "5|-", "-"}));
}

TEST_F(FichaAlbaran, AReturnBeyondTheStockIsRefusedAndTheFormStaysAsItWas)
{
    // 8 units in the warehouse are the limit that the return below first exceeds and then meets
    // exactly.
    recibidoEnAlmacen(8);
    const QStringList antes = todoStock(db());
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        // Position 3 is a return from a warehouse, so the origin becomes the warehouse and the
        // supplier moves to the destination.
        f->Cambiar_Tipo(3);
        EXPECT_EQ(f->lbOrigen->text(), QStringLiteral("Almacén:"));
        EXPECT_EQ(f->lbDestino->text(), QStringLiteral("Proveedor:"));
        EXPECT_FALSE(f->edPedido->isVisibleTo(f));
        almacen(guion);
        f->Elegir_Origen();
        proveedor(guion);
        f->Elegir_Destino();
        f->edDocumento->setText(QStringLiteral("D-1"));
        // Goes into the blank line the form opened with, so no Nueva_Linea is needed for the first
        // one.
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        // A return carries no price of the reference.
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("Precio").asDouble(), 0);
        poner(f, "Cantidad", 5.0);
        f->Nueva_Linea();
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        // Together with the 5 above this makes 9, one more than the stock, although each line
        // alone would fit.
        poner(f, "Cantidad", 4.0);
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Stock insuficiente para realizar la devolución"));
        EXPECT_FALSE(f->sbRegistrarClick());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->taListaMateriales->recordCount(), 2);
        EXPECT_EQ(todoStock(db()), antes);
        // The current line is still the second one; lowering its 4 to 3 brings the return to 8.
        f->Modificar_Linea();
        poner(f, "Cantidad", 3.0);
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT StockDisponible FROM BD_STOCKS")), QStringList{"0"});
}

TEST_F(FichaAlbaran, AFailedSaveShowsTheSaveFailureAndKeepsTheForm)
{
    recibidoEnAlmacen(8);
    // Taken after the first receipt, so the comparison covers existing stock and not just empty
    // tables.
    const QStringList antes = todoStock(db());
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        f->Cambiar_Tipo(1);
        proveedor(guion);
        f->Elegir_Origen();
        almacen(guion);
        f->Elegir_Destino();
        f->edDocumento->setText(QStringLiteral("F-1"));
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        poner(f, "Cantidad", 1.0);
        // Fails the insert of the stock movement during the save. Whatever the save had written
        // before that point must be undone, which the snapshot checks at the end.
        FalloProvocado fallo(db(), QStringLiteral("BD_STOCKSMOV"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido guardar el movimiento."));
        EXPECT_FALSE(f->sbRegistrarClick());
        // The lines and the supplier are still there, so the user can try again without retyping
        // the note.
        EXPECT_EQ(f->taListaMateriales->recordCount(), 1);
        EXPECT_EQ(f->proveedor(), 3);
    });
    EXPECT_FALSE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
    EXPECT_EQ(todoStock(db()), antes);
}

// Viewing opens the form with its editing controls locked; a number with no note behind it ends in
// a message, without any form.
TEST_F(FichaAlbaran, AViewedNoteIsReadOnlyAndAMissingOneIsTold)
{
    const int n = recibidoEnAlmacen(8);
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Albaranes de material entregados en almacén"));
        EXPECT_FALSE(f->sbRegistrar->isVisibleTo(f));
        EXPECT_EQ(f->sbCancelar->text(), QStringLiteral("Salir"));
        EXPECT_FALSE(f->grLineas->isEditable());
        EXPECT_FALSE(f->cbTipo->isEnabled());
        EXPECT_EQ(f->edOrigen->text(), QStringLiteral("Suministros Ebro"));
        EXPECT_EQ(f->edDestino->text(), QStringLiteral("Central"));
        EXPECT_EQ(f->edDocumento->text(), QStringLiteral("A-1"));
        ASSERT_EQ(f->taListaMateriales->recordCount(), 1);
        // Viewing marks the lines as not modifiable, in addition to locking the grid.
        EXPECT_FALSE(f->taListaMateriales->field("Modificable").asBool());
    });
    TFormComprasRecepcionesFicha::Consultar_Albaran(n, ProveedorAAlmacen);
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Movimiento inexistente. "));
    // n is the last number given out, so n + 1 has no note. Only the message is queued, as no form
    // should open.
    TFormComprasRecepcionesFicha::Consultar_Albaran(n + 1, ProveedorAObra);
    guion.verifyDone();
}

TEST_F(FichaAlbaran, EditingASiteNoteFixesConsumedMaterialAndSavesAnUnchangedNoteAgain)
{
    const int n = recibidoEnAlmacen(8, ProveedorAObra);
    // One unit of C-1 used at the site is enough to fix that material on the note that delivered
    // it.
    db().execute(db::SqlStatement("INSERT INTO BD_STOCKSCONS (Almacen, Proyecto, BdMat, CodMat, Fecha, StockConsumido, "
                                  "CosteMedio, ELIMINADO) VALUES ('-', :p, 1, 'C-1', :f, 1, 10, FALSE)")
                     .bind("p", Obra)
                     .bind("f", QDate(2026, 3, 4)));
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        EXPECT_FALSE(f->taListaMateriales->field("Modificable").asBool());
        EXPECT_FALSE(f->cbTipo->isEnabled());
        // The destination is fixed because the goods were used there, while the supplier may still
        // be corrected.
        EXPECT_FALSE(f->sbDestino->isEnabled());
        EXPECT_TRUE(f->sbOrigen->isEnabled());
        // Deleting a line that is not modifiable does nothing, and no message is expected.
        f->Borrar_Linea();
        EXPECT_EQ(f->taListaMateriales->recordCount(), 1);
        guion.answerMessage(ui::Answer::Ok, Hecho);
        // Saving replaces the stored note by an equal one; the row read below shows that it is
        // still there once, with its 8 units and total of 80.
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Editar_Albaran(n, ProveedorAObra));
    guion.verifyDone();
    EXPECT_EQ(lineas(), QStringList{"0|A-1|-|7|0||C-1|Cable|8|0|80"});
}

TEST_F(FichaAlbaran, TheStockPickerShowsAMaterialOncePerReferenceAndFiltersWithoutRegardToCase)
{
    recibidoEnAlmacen(8);
    db().execute(db::SqlStatement("INSERT INTO BD_PROVE (NREG, NOM) VALUES (4, 'Hierros Sil')"));
    // A second reference for C-1, from another supplier, makes the same stock of 8 appear on two
    // rows.
    insertarReferencia(db(), 1, QStringLiteral("C-1"), 4, QStringLiteral("HS-1"), QStringLiteral("Cable Sil"), 9, 0, 0);
    // This description has a percent sign, which SQL's LIKE would treat as a wildcard; T-1 also
    // has no supplier's reference, so its row shows an empty one.
    insertarMaterial(db(), 900002, 1, QStringLiteral("T-1"), QStringLiteral("Ud"), QStringLiteral("TUBO 50% COBRE"));
    db().execute(db::SqlStatement("INSERT INTO BD_STOCKS (Almacen, Proyecto, BdMat, CodMat, StockMinimo, "
                                  "StockDisponible, CosteMedio, ELIMINADO) VALUES ('AL01', 0, 1, 'T-1', 0, 4, 2.5, "
                                  "FALSE)"));
    struct Caso {
        const char *filtro;
        QStringList filas;
    };
    const QStringList todas{"EB-10|Cable|8", "HS-1|Cable|8", "|TUBO 50% COBRE|4"};
    // A lower-case filter finds upper-case text, and wildcards are taken literally. As a wildcard,
    // the underscore in "0_" would match the percent sign after 50; taken as itself it finds
    // nothing. The empty filter brings the full list back.
    const Caso casos[] = {{"cobre", {"|TUBO 50% COBRE|4"}}, {"50%", {"|TUBO 50% COBRE|4"}}, {"0_", {}}, {"", todas}};
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormSeleccionStock *>(d);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Selección de Stock de Almacén u Obra"));
            // Reads the list by moving through it, which leaves the dataset at its end, so a row
            // must be chosen again before accepting.
            const auto filas = [f] {
                QStringList r;
                for (f->qrSeleccion->first(); !f->qrSeleccion->eof(); f->qrSeleccion->next())
                    r << QStringLiteral("%1|%2|%3").arg(f->qrSeleccion->field("RefProveedor").asString().trimmed(),
                                                        f->qrSeleccion->field("Descrip").asString().trimmed(),
                                                        QString::number(f->qrSeleccion->field("StockDisponible").asDouble()));
                return r;
            };
            EXPECT_EQ(filas(), todas);
            for (const Caso &c : casos) {
                SCOPED_TRACE(c.filtro);
                f->edBuscar->setText(QLatin1String(c.filtro));
                f->sbMostrar->click();
                EXPECT_EQ(filas(), c.filas);
            }
            // The same filter again reads nothing.
            const int lecturas = f->lecturas();
            f->sbMostrar->click();
            EXPECT_EQ(f->lecturas(), lecturas);
            // T-1 is the last row of the unfiltered list and is the one the checks after the
            // dialog expect.
            f->qrSeleccion->last();
            f->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionStock"));
    const StockElegido e = TFormSeleccionStock::Elegir_Stock(QStringLiteral("AL01"), 0);
    EXPECT_EQ(e.codMat, QStringLiteral("T-1"));
    EXPECT_EQ(e.unidad, QStringLiteral("Ud"));
    EXPECT_DOUBLE_EQ(e.stockDisponible, 4);
    EXPECT_DOUBLE_EQ(e.costeMedio, 2.5);
    // The price comes separately from the average cost: 1 here against 2.5.
    EXPECT_DOUBLE_EQ(e.precio, 1);
    // Closing the picker without choosing gives an empty result that callers can test with vacio.
    guion.answerDialog([](QDialog *d) {
        d->reject();
        return d->result();
    }, QStringLiteral("FormSeleccionStock"));
    EXPECT_TRUE(TFormSeleccionStock::Elegir_Stock(QStringLiteral("AL01"), 0).vacio());
    guion.verifyDone();
}

TEST_F(FichaAlbaran, AReturnLineTakenFromTheOriginStockCarriesTheSuppliersReferenceAndTheCataloguePrice)
{
    recibidoEnAlmacen(8);
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        f->Cambiar_Tipo(3);
        // The supplier is chosen first on purpose, leaving the origin empty for the next check.
        proveedor(guion);
        f->Elegir_Destino();
        // On a return, references are chosen from the origin's stock, so without an origin there
        // is nothing to list and only this message appears.
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar la obra antes de mostrar el stock existente"));
        f->Elegir_Referencia();
        almacen(guion);
        f->Elegir_Origen();
        guion.answerDialog(
            [](QDialog *d) {
                // The title carries the name of the chosen origin, which shows that the picker was
                // opened for that warehouse.
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Stocks existentes en Central"));
                qobject_cast<TFormSeleccionStock *>(d)->bbAceptar->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionStock"));
        f->Elegir_Referencia();
        EXPECT_EQ(f->taListaMateriales->field("CodMat").asString(), QStringLiteral("C-1"));
        EXPECT_EQ(f->taListaMateriales->field("RefMatProveedor").asString(), QStringLiteral("EB-10"));
        EXPECT_EQ(f->taListaMateriales->field("DescMaterial").asString(), QStringLiteral("Cable"));
        // The price is the material's own 1, not the 10 that the supplier's reference EB-10 holds.
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("Precio").asDouble(), 1);
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("Dto1").asDouble(), 0);
        poner(f, "Cantidad", 2.0);
        f->edDocumento->setText(QStringLiteral("D-2"));
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
    // 8 received less the 2 returned.
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT StockDisponible FROM BD_STOCKS")), QStringList{"6"});
}

TEST_F(FichaAlbaran, TheTypeHelpOpensOnSiteNotesAndDescribesEachType)
{
    // The expected texts share their second paragraph; only its ending depends on the type. They
    // are compared exactly, so the trailing spaces matter.
    const QString dosLineas = QStringLiteral("\n\n");
    const QString comun = QStringLiteral("Si usted no utiliza el módulo de pedidos a proveedor podrá utilizar también "
                                         "el módulo de movimientos de almacén para registrar ");
    const QString devueltas = QStringLiteral("las devoluciones de material a proveedor que se vayan produciendo. ");
    const QString textos[] = {
        QStringLiteral("Con este tipo de albarán podrá registrar las entregas de material de sus proveedores "
                       "directamente a obra. ") + dosLineas + comun +
            QStringLiteral("las entradas de material que se vayan produciendo en las distintas obras."),
        QStringLiteral("Con este tipo de movimiento podrá registrar las entregas de material de sus proveedores en "
                       "uno de sus almacenes. ") + dosLineas + comun +
            QStringLiteral("las entradas de material que se vayan produciendo en los distintos almacenes."),
        QStringLiteral("Con este tipo de movimiento podrá registrar las devoluciones de material de una de sus obras "
                       "a proveedor.") + dosLineas + comun + devueltas,
        QStringLiteral("Con este tipo de movimiento podrá registrar las devoluciones de material de uno de sus "
                       "almacenes a proveedor. ") + dosLineas + comun + devueltas};
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *ficha) {
        // Queued inside the form's body because the help opens from the form's own button, while
        // the form is still open.
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormComprasRecepcionesFichaInfo *>(d);
                EXPECT_TRUE(f->rbTipo[0]->isChecked());
                EXPECT_EQ(f->meDescripcion->toPlainText(), textos[0]);
                // Position 0 is already checked on opening. This order moves to a different button
                // at each click, so a description that did not change would be noticed.
                for (int i : {3, 1, 2}) {
                    f->rbTipo[i]->click();
                    EXPECT_EQ(f->meDescripcion->toPlainText(), textos[i]);
                }
                f->bbAceptar->click();
                EXPECT_FALSE(f->bbAceptar->isEnabled());
                return d->result();
            },
            QStringLiteral("FormComprasRecepcionesFichaInfo"));
        ficha->sbInfo->click();
    });
    // Reading the help saves no note, so the result is false.
    EXPECT_FALSE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
}

// Prints three stored notes and compares texts and column positions. The layout depends on whether
// the note has pending quantities.
TEST_F(FichaAlbaran, TheNotePrintoutNamesItsPlacesByTypeAndGivesThePendingColumnsPlaceAwayWhenNothingIsPending)
{
    const int almacen = recibidoEnAlmacen(8);
    const int obra = recibidoEnAlmacen(5, ProveedorAObra);
    // The fixture's notes have no pending quantity and no order, so these are written straight
    // into the rows to get the printout with the extra column.
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENLIN SET CantidadPendiente = 2 WHERE IdMovAlmacen = :n")
                     .bind("n", obra));
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET PedidoAsociado = 5 WHERE IdMovAlmacen = :n")
                     .bind("n", obra));
    db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET COD_ALBARAN_CLIENTE = 'P-77' WHERE IdMovAlmacen = :n")
                     .bind("n", almacen));
    const int devolucion = registrado(AlmacenAProveedor, 2, LugarStock::Almacen(QStringLiteral("AL01")),
                                      LugarStock::Proveedor(), QStringLiteral("P-78"));
    // `cabecera` starts with the title that marks where the heading begins; a `linea` of one text
    // means that the row's amounts are not compared.
    struct Caso {
        int numero;
        QStringList cabecera;
        bool pendiente;
        QStringList linea;
    };
    // With a pending quantity the row reads 5 received, 2 pending, price 10. Without one the price
    // follows the quantity directly, as in the return: 2 units at 10, no discounts, 20.
    const Caso casos[] = {
        {almacen,
         {"Albarán entregado en almacén", "Albarán: A-1 - Pedido nº: P-77", "Fecha: 03/03/2026",
          "Proveedor: Suministros Ebro", "Almacén: Central"},
         false,
         {"C-1"}},
        {obra,
         {"Albarán entregado en obra", "Albarán: A-1 - Pedido nº: 5", "Fecha: 03/03/2026",
          "Proveedor: Suministros Ebro", "Proyecto: "},
         true,
         {"Cable", "5,00", "2,00", "10,00"}},
        // A return prints its amounts as stored, positive, and no order.
        {devolucion,
         {"Devolución a proveedor desde almacén", "Albarán: A-1", "Fecha: 03/03/2026", "Almacén: Central",
          "Proveedor: Suministros Ebro"},
         false,
         {"Cable", "2,00", "10,00", "0,00", "0,00", "20,00", "20,00"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        TFormListRecepcionesFicha listado;
        listado.Preparar(c.numero);
        const QStringList t = textos(*listado.Documento());
        const qsizetype i = t.indexOf(c.cabecera.first());
        ASSERT_GE(i, 0) << t.join(u'|').toStdString();
        // The texts after the title are joined because a heading may be part of a longer printed
        // text; the title itself was found above.
        for (int k = 1; k < c.cabecera.size(); ++k)
            EXPECT_TRUE(t.mid(i).join(u'|').contains(c.cabecera[k])) << c.cabecera[k].toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("Pendiente")), c.pendiente) << t.join(u'|').toStdString();
        if (c.linea.size() > 1) {
            const qsizetype j = t.indexOf(c.linea.first());
            ASSERT_GE(j, 0) << t.join(u'|').toStdString();
            // Comparing a run of neighbouring texts checks the order of the columns as well as
            // their values.
            EXPECT_EQ(t.mid(j, c.linea.size()), c.linea);
        }
        report::Report &r = listado.informe();
        // Positions are read after Preparar, which adjusts the columns to the note being printed.
        const double cantidad = r.findElement(QStringLiteral("qrCantidad"))->left;
        const double pendiente = r.findElement(QStringLiteral("qrPendiente"))->left;
        const double material = r.findElement(QStringLiteral("qrMaterial"))->width;
        // With nothing pending, the quantity moves into the pending column's place, so both have
        // the same left edge; otherwise they stay apart.
        EXPECT_EQ(cantidad == pendiente, !c.pendiente);
        EXPECT_EQ(r.findElement(QStringLiteral("lbCantidad"))->left, cantidad);
        if (!c.pendiente) {
            // The same report prepared again for a note with pending units must get its columns
            // back: the material is 80 narrower and the quantity 80 to the left of the pending
            // column. Adjustments that added up from one note to the next would fail here.
            listado.Preparar(obra);
            EXPECT_DOUBLE_EQ(r.findElement(QStringLiteral("qrMaterial"))->width, material - 80);
            EXPECT_DOUBLE_EQ(r.findElement(QStringLiteral("qrCantidad"))->left, pendiente - 80);
        }
    }
}

TEST_F(FichaAlbaran, OnlyAViewedNotePrintsAndItsPrintoutIsPreviewed)
{
    const int n = recibidoEnAlmacen(8);
    DialogScript guion;
    // A new note has nothing stored to print yet, so its print button is disabled.
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) { EXPECT_FALSE(f->sbImprimir->isEnabled()); });
    TFormComprasRecepcionesFicha::Nuevo_Albaran();
    // Declared outside the body because the preview's answer fills it by reference, and it is read
    // after the form has closed.
    std::shared_ptr<const report::Document> doc;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        ASSERT_TRUE(f->sbImprimir->isEnabled());
        // Queued just before the click that opens the preview; it keeps a copy of the pages and
        // then closes the dialog.
        guardarPreview(guion, doc);
        f->sbImprimir->click();
    });
    TFormComprasRecepcionesFicha::Consultar_Albaran(n, ProveedorAAlmacen);
    guion.verifyDone();
    // Stays null if no preview came up or it held no document, so this must be checked before the
    // pages are read.
    ASSERT_TRUE(doc);
    EXPECT_TRUE(textos(*doc).contains(QStringLiteral("Albarán entregado en almacén")));
}

// The record fits the screen in every language; KUVO_TEST_SHOTS=<folder> keeps a picture of each.
TEST_F(FichaAlbaran, TheRecordFitsTheScreenInEveryLanguage)
{
    // One order serves the whole run, since the form is only looked at and the order remains
    // pending for the next language.
    pedido();
    enCadaIdioma([] {
        // A new script for each language, so an answer left over from one cannot serve the next.
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d, QStringLiteral("GENERAR")); },
                           QStringLiteral("FormComprasRecepcionesFicha"));
        TFormComprasRecepcionesFicha::Generar_Desde_Pedido(5);
        guion.verifyDone();
    });
}

TEST_F(FichaAlbaran, ThePendingOrderPickerFitsTheScreenInEveryLanguage)
{
    pedido();
    enCadaIdioma([] {
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormSeleccionPedidosProv"));
        // 0 means that no order was chosen, as the dialog is only inspected here. The order above
        // is needed for the picker to have something to offer supplier 3.
        EXPECT_EQ(TFormSeleccionPedidosProv::Elegir_Pedido(3), 0);
        guion.verifyDone();
    });
}

TEST_F(FichaAlbaran, TheStockPickerAndTheTypeHelpFitTheScreenInEveryLanguage)
{
    // Puts stock in AL01, so the picker is measured with a filled row.
    recibidoEnAlmacen(8);
    enCadaIdioma([] {
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QStringLiteral("FormSeleccionStock"));
        // Opened for inspection only, so the choice comes back empty.
        EXPECT_TRUE(TFormSeleccionStock::Elegir_Stock(QStringLiteral("AL01"), 0).vacio());
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormComprasRecepcionesFichaInfo"));
        // The help is opened directly here, without a delivery-note form around it.
        TFormComprasRecepcionesFichaInfo::Mostrar();
        guion.verifyDone();
    });
}

} // namespace
