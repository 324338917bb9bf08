/*
 * Drives the supplier order record as a user would, with a script that answers the dialogs and
 * messages it raises. Each test queues an answer before the action that needs it, because the form
 * runs modally and the action does not return until it is answered. Fields are then set in the
 * line dataset, the save is called, and the outcome is read both from the form and from the order
 * tables. The tests cover new, edited and viewed orders, the lock that keeps other workstations
 * out, and saves that fail.
 */
#include "purchasing/pedidos/tformcompraspedidosficha.h"

#include "platform/db/memdataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/ui/datagrid.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"
#include "purchasing/almacenes/tformseleccionalmacen.h"

#include "../enpantalla.h"
#include "../filascompras.h"
#include "../respuestascompras.h"
#include "dialogscript.h"
#include "falloprovocado.h"
#include "filasguardadas.h"
#include "languagecheck.h"
#include "proyectofixture.h"
#include "windowcheck.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

// The message expected when the order is held by another workstation.
const QString Ocupado = QStringLiteral("Este registro está siendo modificado por otro usuario.");

class FichaPedido : public ProyectoTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the supplier and warehouse rows are written through
        // its database.
        ProyectoTest::SetUp();
        proveedorYAlmacen(db());
    }
    static void proveedor(DialogScript &guion) { elegirProveedor(guion); }
    static void almacen(DialogScript &guion) { elegirAlmacen(guion); }
    // A new order's record, given to `cuerpo` as a user has it open; closed after it.
    static bool enNuevoPedido(DialogScript &guion, const std::function<void(TFormComprasPedidosFicha *)> &cuerpo)
    {
        guion.answerDialog(
            [&](QDialog *d) {
                cuerpo(qobject_cast<TFormComprasPedidosFicha *>(d));
                d->reject();
                return d->result();
            },
            QStringLiteral("FormComprasPedidosFicha"));
        return TFormComprasPedidosFicha::Nuevo_Pedido();
    }
    // Writes straight into the current line of the dataset, as typing in the grid would. Setting a
    // field can fill others: a supplier reference brings the description of its material.
    static void poner(TFormComprasPedidosFicha *f, const char *campo, const QVariant &valor)
    {
        f->taListaMateriales->field(QLatin1String(campo)).setValue(valor);
    }
    QStringList lineas()
    {
        return filasGuardadas(db(), db::SqlStatement("SELECT IdPedido, IdLinPedido, Proveedor, RefMatProveedor, BdMat, "
                                                     "Material, Unidad, DescMaterial, CantidadPedida, "
                                                     "CantidadRecibida, Precio, Total FROM BD_PEDIDOSLIN ORDER BY "
                                                     "IdPedido, IdLinPedido"));
    }
    // Written by SQL so that the tests of editing and viewing do not depend on the form's own
    // save. The line agrees with itself, 4 x 10 = 40, and type 1 with project 0 and warehouse AL01
    // makes it an order served to a warehouse.
    void pedidoGuardado()
    {
        db().execute(db::SqlStatement("INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, "
                                      "Almacen, FechaEntrega, FlagPendiente) VALUES (5, 3, :f, 1, 0, 'AL01', :f, TRUE)")
                         .bind("f", QDate(2026, 3, 2)));
        db().execute(db::SqlStatement("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, Fecha, FechaEntrega, Proveedor, "
                                      "RefMatProveedor, BdMat, Material, Unidad, DescMaterial, CantidadPedida, "
                                      "CantidadRecibida, Precio, Dto1, Dto2, Total, FlagPendiente) VALUES (5, 1, :f, "
                                      ":f, 3, 'EB-10', 1, 'C-1', 'm', 'Cable Ebro', 4, 0, 10, 0, 0, 40, TRUE)")
                         .bind("f", QDate(2026, 3, 2)));
    }
};

// Each refusal hides the ones after it, so the body mends one fault at a time: line without
// material, supplier, destination, empty list, quantity, and finally zero prices. The order of the
// steps is therefore the order of the form's checks.
TEST_F(FichaPedido, ANewOrderIsRefusedStepByStepThenSavedWithItsAutomaticMaterial)
{
    DialogScript guion;
    const bool guardado = enNuevoPedido(guion, [&](TFormComprasPedidosFicha *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Pedido a proveedor a servir en obra"));
        EXPECT_FALSE(f->sbImprimir->isEnabled());
        EXPECT_EQ(f->deEntrega->date(), QDate::currentDate().addDays(7));
        // The new line's placeholder is no material.
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el material asociado a la línea."));
        EXPECT_FALSE(f->sbRegistrarClick());
        // Without the placeholder line the save gets past the material check and reaches the one
        // for the supplier.
        f->Borrar_Linea();
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el proveedor al que hace el pedido."));
        EXPECT_FALSE(f->sbRegistrarClick());
        proveedor(guion);
        f->Elegir_Proveedor();
        EXPECT_EQ(f->edProveedor->text(), QStringLiteral("Suministros Ebro"));
        // Drops the line again, so that once the destination is set the empty list is what remains
        // to be refused.
        f->Borrar_Linea();
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el destino del material."));
        EXPECT_FALSE(f->sbRegistrarClick());
        f->Cambiar_Tipo(1);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Pedido a proveedor a servir en almacén"));
        almacen(guion);
        f->Elegir_Destino();
        EXPECT_EQ(f->edDestino->text(), QStringLiteral("Central"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("La lista de materiales está vacía. "));
        EXPECT_FALSE(f->sbRegistrarClick());
        // A free description, then a reference of the supplier.
        f->Nueva_Linea();
        poner(f, "DescMaterial", QStringLiteral("Cable rojo"));
        poner(f, "Unidad", QStringLiteral("Bobinas"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("La cantidad pedida debe ser superior a cero"));
        EXPECT_FALSE(f->sbRegistrarClick());
        // The two discounts are applied one after the other: 3 x 100 = 300, less 10% is 270, less
        // 5% is 256.5, the total expected in the stored line.
        poner(f, "CantidadPedida", 3.0);
        poner(f, "Precio", 100.0);
        poner(f, "Dto1", 10.0);
        poner(f, "Dto2", 5.0);
        f->Nueva_Linea();
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        EXPECT_EQ(f->taListaMateriales->field("DescMaterial").asString(), QStringLiteral("Cable"));
        poner(f, "CantidadPedida", 2.0);
        poner(f, "Precio", 0.0);
        // A zero price: Yes goes back to the form.
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("Alguna de las líneas introducidas tiene precio cero."));
        EXPECT_FALSE(f->sbRegistrarClick());
        // None of the refusals so far may have written a line.
        EXPECT_TRUE(lineas().isEmpty());
        // The same question answered No accepts the zero price, and the save goes on to its
        // closing message.
        guion.answerMessage(ui::Answer::No, QStringLiteral("¿Quiere indicar los precios que faltan?"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Operación finalizada correctamente. Pedido nº 1 creado. "));
        EXPECT_TRUE(f->sbRegistrarClick());
        // The next order starts empty, of the same kind.
        EXPECT_EQ(f->edProveedor->text(), QString());
        // 0 and "-" are the values of an order with no supplier and no warehouse chosen.
        EXPECT_EQ(f->proveedor(), 0);
        EXPECT_EQ(f->almacen(), QStringLiteral("-"));
        EXPECT_EQ(f->cbTipo->currentIndex(), 1);
        EXPECT_EQ(f->taListaMateriales->state(), db::Dataset::State::Insert);
        EXPECT_EQ(f->taListaMateriales->field("DescMaterial").asString(),
                  QStringLiteral("<Introduzca familia o descripción y pulse tabulador>"));
    });
    EXPECT_TRUE(guardado);
    guion.verifyDone();
    // The free description got a material of its own, with the code 10.LY.AAA, and its unit
    // Bobinas is stored as Bobi. The second line keeps the supplier's reference and material C-1,
    // with a total of 0.
    EXPECT_EQ(lineas(), (QStringList{"1|1|3||1|10.LY.AAA|Bobi|Cable rojo|3|0|100|256.5",
                                     "1|2|3|EB-10|1|C-1|m|Cable|2|0|0|0"}));
    // The CASE turns the flag into a letter, so the comparison does not depend on how a boolean is
    // printed.
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT TipoPedido, Proyecto, Almacen, CASE WHEN FlagPendiente = "
                                                    "TRUE THEN 'P' ELSE '-' END FROM BD_PEDIDOSCAB")),
              QStringList{"1|0|AL01|P"});
}

TEST_F(FichaPedido, TheSupplierCannotChangeOnceALineHasItsReference)
{
    DialogScript guion;
    const bool guardado = enNuevoPedido(guion, [&](TFormComprasPedidosFicha *f) {
        proveedor(guion);
        f->Elegir_Proveedor();
        // A line still in edit is dropped first: its reference does not count.
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        proveedor(guion);
        // Choosing again is accepted here because the line was not yet posted. It is discarded,
        // which is why the reference is typed once more below.
        f->Elegir_Proveedor();
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        poner(f, "CantidadPedida", 1.0);
        // Opening another line posts the current one, and from then on its reference ties the
        // order to the supplier.
        f->Nueva_Linea();
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("No puede cambiar el proveedor"));
        // No supplier dialog is queued, only the message: the refusal has to come before any
        // choice is offered.
        f->Elegir_Proveedor();
    });
    EXPECT_FALSE(guardado);
    guion.verifyDone();
}

TEST_F(FichaPedido, EditingIsRefusedWhileAnotherWorkstationHoldsTheOrderAndOtherwiseRewritesIt)
{
    pedidoGuardado();
    {
        OtroPuestoMaestro otro(settings);
        // If the other workstation failed to take the lock, the refusal below would prove nothing,
        // hence ASSERT. The lock lasts until the end of this block.
        ASSERT_TRUE(otro.tomar(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), {5}));
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, Ocupado);
        // Only the message is queued, so the record must not open at all.
        EXPECT_FALSE(TFormComprasPedidosFicha::Editar_Pedido(5, 1));
        guion.verifyDone();
    }
    // Makes the received quantity differ from the 0 expected at the end, which shows that saving
    // writes the lines anew instead of changing just the edited field.
    db().execute(db::SqlStatement("UPDATE BD_PEDIDOSLIN SET CantidadRecibida = 1"));
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormComprasPedidosFicha *>(d);
            EXPECT_EQ(f->edNumero->text(), QStringLiteral("5"));
            EXPECT_EQ(f->edDestino->text(), QStringLiteral("Central"));
            // Another workstation is kept out while the form is open.
            OtroPuestoMaestro otro(settings);
            EXPECT_FALSE(otro.tomar(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), {5}));
            // Puts the stored line into edit before its quantity is changed.
            f->Modificar_Linea();
            poner(f, "CantidadPedida", 6.0);
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Pedido nº 5 modificado. "));
            EXPECT_TRUE(f->sbRegistrarClick());
            // The handler does not reject the form as the helper for new orders does; it hands
            // back the result the save has left.
            return d->result();
        },
        QStringLiteral("FormComprasPedidosFicha"));
    EXPECT_TRUE(TFormComprasPedidosFicha::Editar_Pedido(5, 1));
    guion.verifyDone();
    // The total follows the new quantity: 6 x 10 = 60.
    EXPECT_EQ(lineas(), QStringList{"5|1|3|EB-10|1|C-1|m|Cable Ebro|6|0|10|60"});
}

TEST_F(FichaPedido, AViewedOrderIsReadOnlyAndAMissingOneIsTold)
{
    pedidoGuardado();
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormComprasPedidosFicha *>(d);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Pedido a proveedor a servir en almacén - (Pendiente) "));
            // isVisibleTo asks whether the button would show with its form, so the answer does not
            // depend on the form being on screen.
            EXPECT_FALSE(f->sbRegistrar->isVisibleTo(f));
            EXPECT_EQ(f->sbCancelar->text(), QStringLiteral("Salir"));
            EXPECT_FALSE(f->grLineas->isEditable());
            EXPECT_FALSE(f->sbProveedor->isEnabled());
            EXPECT_EQ(f->taListaMateriales->recordCount(), 1);
            EXPECT_EQ(f->taListaMateriales->field("DescMaterial").asString(), QStringLiteral("Cable Ebro"));
            f->reject();
            return d->result();
        },
        QStringLiteral("FormComprasPedidosFicha"));
    TFormComprasPedidosFicha::Consultar_Pedido(5, 1);
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Pedido inexistente. "));
    // No form is queued for this call: an order that does not exist gives the message and nothing
    // else.
    TFormComprasPedidosFicha::Consultar_Pedido(6, 0);
    guion.verifyDone();
}

// The record fits the screen in every language; KUVO_TEST_SHOTS=<folder> keeps a picture of each.
TEST_F(FichaPedido, TheRecordFitsTheScreenInEveryLanguage)
{
    pedidoGuardado();
    enCadaIdioma([] {
        // The script is made anew for each language, so an answer left over from one cannot serve
        // the next.
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QStringLiteral("FormComprasPedidosFicha"));
        TFormComprasPedidosFicha::Consultar_Pedido(5, 1);
        guion.verifyDone();
    });
}

// Covers two ways a save can stop: the database refuses a line, and a free description finds no
// code for its new material. In both the form must keep its contents, and at the end neither a
// header nor a line may be stored.
TEST_F(FichaPedido, AFailedSaveOrAMaterialThatCannotBeMadeKeepsWhatWasTyped)
{
    DialogScript guion;
    const bool guardado = enNuevoPedido(guion, [&](TFormComprasPedidosFicha *f) {
        proveedor(guion);
        f->Elegir_Proveedor();
        f->Cambiar_Tipo(1);
        almacen(guion);
        f->Elegir_Destino();
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        poner(f, "CantidadPedida", 2.0);
        {
            // Only the inserts of lines fail, and only within this block. The second failure
            // further down then has its own cause.
            FalloProvocado fallo(db(), QStringLiteral("BD_PEDIDOSLIN"), QStringLiteral("INSERT"),
                                 QStringLiteral("1 = 1"));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido guardar el pedido."));
            EXPECT_FALSE(f->sbRegistrarClick());
        }
        EXPECT_EQ(f->proveedor(), 3);
        EXPECT_EQ(f->taListaMateriales->recordCount(), 1);
        // The family's codes used up: the free line stays in edit with its text.
        insertarMaterial(db(), 900002, 1, QStringLiteral("10.LY.ZZZ"), QStringLiteral("u"), QStringLiteral("Último"),
                         QStringLiteral("10.LY"));
        f->Nueva_Linea();
        poner(f, "DescMaterial", QStringLiteral("Cable rojo"));
        poner(f, "CantidadPedida", 1.0);
        poner(f, "Precio", 1.0);
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("La familia 10.LY no tiene más códigos libres"));
        EXPECT_FALSE(f->sbRegistrarClick());
        // Still being in edit means the line was not posted, and the user can correct it where it
        // stands.
        EXPECT_TRUE(f->taListaMateriales->isEditing());
        EXPECT_EQ(f->taListaMateriales->field("DescMaterial").asString(), QStringLiteral("Cable rojo"));
    });
    EXPECT_FALSE(guardado);
    guion.verifyDone();
    EXPECT_TRUE(lineas().isEmpty());
    // Counts the headers too, since a header left without its lines would not show in the check
    // above.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSCAB")).toInt(), 0);
}

} // namespace
