#include "purchasing/albaranes/tformcomprasrecepcionesficha.h"
#include "purchasing/albaranes/tformseleccionpedidosprov.h"

#include "platform/db/memdataset.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/db/querydataset.h"

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

const QString Ocupado = QStringLiteral("Este registro está siendo modificado por otro usuario.");
const QString Hecho = QStringLiteral("Operación finalizada correctamente. Stocks actualizados. ");
constexpr int Obra = 7;

class FichaAlbaran : public ProyectoTest {
protected:
    void SetUp() override
    {
        ProyectoTest::SetUp();
        proveedorYAlmacen(db());
    }
    static void proveedor(DialogScript &guion) { elegirProveedor(guion); }
    static void almacen(DialogScript &guion) { elegirAlmacen(guion); }
    // The record as a user has it open, given to `cuerpo`; closed after it unless it closed itself.
    static void enFicha(DialogScript &guion, const std::function<void(TFormComprasRecepcionesFicha *)> &cuerpo)
    {
        guion.answerDialog(
            [cuerpo](QDialog *d) {
                cuerpo(qobject_cast<TFormComprasRecepcionesFicha *>(d));
                if (d->isVisible())
                    d->reject();
                return d->result();
            },
            QStringLiteral("FormComprasRecepcionesFicha"));
    }
    static void poner(TFormComprasRecepcionesFicha *f, const char *campo, const QVariant &valor)
    {
        f->taListaMateriales->field(QLatin1String(campo)).setValue(valor);
    }
    QStringList lineas()
    {
        return filasGuardadas(db(), db::SqlStatement("SELECT c.TipoMov, c.RefProveedor, c.AlmacenDestino, "
                                                     "c.ProyectoDestino, c.PedidoAsociado, l.RefMatProveedor, l.Material, "
                                                     "l.DescMaterial, l.Cantidad, l.CantidadPendiente, l.Total FROM "
                                                     "BD_MOVSALMACENLIN l JOIN BD_MOVSALMACENCAB c ON c.IdMovAlmacen = "
                                                     "l.IdMovAlmacen ORDER BY l.IdMovAlmacen, l.IdLinMovAlmacen"));
    }
    void pedido()
    {
        db().execute(db::SqlStatement("INSERT INTO BD_PEDIDOSCAB (IdPedido, Proveedor, Fecha, TipoPedido, Proyecto, "
                                      "Almacen, FechaEntrega, FlagPendiente) VALUES (5, 3, :f, 0, :p, '-', :f, TRUE)")
                         .bind("f", QDate(2026, 3, 2))
                         .bind("p", Obra));
        for (const char *linea : {"(5, 1, 'EB-10', 'C-1', 10, 4, TRUE)", "(5, 2, 'EB-10', 'C-1', 5, 5, FALSE)"})
            db().execute(db::SqlStatement(QStringLiteral("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, "
                                                         "RefMatProveedor, Material, CantidadPedida, CantidadRecibida, "
                                                         "FlagPendiente) VALUES %1")
                                              .arg(QLatin1String(linea))));
        db().execute(db::SqlStatement("UPDATE BD_PEDIDOSLIN SET Proveedor = 3, BdMat = 1, Unidad = 'm', DescMaterial "
                                      "= 'Cable Ebro', Precio = 100, Dto1 = 10, Dto2 = 5, Total = 0"));
    }
    // A note received into the warehouse, straight through the engine.
    int recibidoEnAlmacen(double cantidad, int tipo = ProveedorAAlmacen)
    {
        DocumentoStock d;
        d.proveedor = 3;
        d.refProveedor = QStringLiteral("A-1");
        d.fecha = QDate(2026, 3, 3);
        d.tipoMov = tipo;
        if (tipo == ProveedorAObra)
            d.destino = LugarStock::Obra(Obra);
        else
            d.destino = LugarStock::Almacen(QStringLiteral("AL01"));
        LineaDocumentoStock l;
        l.bdMat = 1;
        l.material = QStringLiteral("C-1");
        l.descMaterial = QStringLiteral("Cable");
        l.cantidad = cantidad;
        l.precio = 10;
        l.total = 10 * cantidad;
        d.lineas = {l};
        return DocumentosStock(db()).Registrar_Documento(d);
    }
};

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
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el material asociado a la línea."));
        EXPECT_FALSE(f->sbRegistrarClick());
        f->Borrar_Linea();
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar un nº de albarán. "));
        EXPECT_FALSE(f->sbRegistrarClick());
        f->edDocumento->setText(QStringLiteral("ALB-77"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el origen del material."));
        EXPECT_FALSE(f->sbRegistrarClick());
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
        poner(f, "Cantidad", 3.0);
        poner(f, "Precio", 100.0);
        poner(f, "Dto1", 10.0);
        poner(f, "Dto2", 5.0);
        f->Nueva_Linea();
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        EXPECT_EQ(f->taListaMateriales->field("DescMaterial").asString(), QStringLiteral("Cable"));
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("Precio").asDouble(), 10);
        poner(f, "Cantidad", 2.0);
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
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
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
        OtroPuestoMaestro otro(settings);
        ASSERT_TRUE(otro.tomar(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), {5}));
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, Ocupado);
        EXPECT_FALSE(TFormComprasRecepcionesFicha::Generar_Desde_Pedido(5));
        guion.verifyDone();
    }
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        EXPECT_EQ(f->windowTitle(),
                  QStringLiteral("Generando albarán desde pedido. Albarán de material entregado en obra."));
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
        f->Modificar_Linea();
        poner(f, "Cantidad", 4.0);
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("CantPendiente").asDouble(), 2);
        f->edDocumento->setText(QStringLiteral("E-1"));
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Generar_Desde_Pedido(5));
    guion.verifyDone();
    EXPECT_EQ(lineas(), QStringList{"0|E-1|-|7|5|EB-10|C-1|Cable Ebro|4|2|342"});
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
        f->Elegir_Origen();
        EXPECT_EQ(f->proveedor(), 3);
        EXPECT_FALSE(f->edPedido->isReadOnly());
    });
    EXPECT_FALSE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();

    pedido();
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        proveedor(guion);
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
        EXPECT_TRUE(f->cbTipo->isEnabled());
        EXPECT_EQ(f->destino(), LugarStock::Obra(Obra));
        EXPECT_EQ(f->taListaMateriales->recordCount(), 1);
        // The picker takes no lock.
        OtroPuestoMaestro otro(settings);
        EXPECT_TRUE(otro.tomar(QStringLiteral("BD_PEDIDOSCAB"), QStringLiteral("IdPedido"), {5}));
        f->edDocumento->setText(QStringLiteral("E-2"));
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
    EXPECT_EQ(lineas(), QStringList{"0|E-2|-|7|5|EB-10|C-1|Cable Ebro|6|0|513"});
    EXPECT_EQ(estadoPedido(db(), 5), (QStringList{"10|-", "5|-", "-"}));
}

TEST_F(FichaAlbaran, AReturnBeyondTheStockIsRefusedAndTheFormStaysAsItWas)
{
    recibidoEnAlmacen(8);
    const QStringList antes = todoStock(db());
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        f->Cambiar_Tipo(3);
        EXPECT_EQ(f->lbOrigen->text(), QStringLiteral("Almacén:"));
        EXPECT_EQ(f->lbDestino->text(), QStringLiteral("Proveedor:"));
        EXPECT_FALSE(f->edPedido->isVisibleTo(f));
        almacen(guion);
        f->Elegir_Origen();
        proveedor(guion);
        f->Elegir_Destino();
        f->edDocumento->setText(QStringLiteral("D-1"));
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        // A return carries no price of the reference.
        EXPECT_DOUBLE_EQ(f->taListaMateriales->field("Precio").asDouble(), 0);
        poner(f, "Cantidad", 5.0);
        f->Nueva_Linea();
        poner(f, "RefMatProveedor", QStringLiteral("EB-10"));
        poner(f, "Cantidad", 4.0);
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Stock insuficiente para realizar la devolución"));
        EXPECT_FALSE(f->sbRegistrarClick());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->taListaMateriales->recordCount(), 2);
        EXPECT_EQ(todoStock(db()), antes);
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
        FalloProvocado fallo(db(), QStringLiteral("BD_STOCKSMOV"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido guardar el movimiento."));
        EXPECT_FALSE(f->sbRegistrarClick());
        EXPECT_EQ(f->taListaMateriales->recordCount(), 1);
        EXPECT_EQ(f->proveedor(), 3);
    });
    EXPECT_FALSE(TFormComprasRecepcionesFicha::Nuevo_Albaran());
    guion.verifyDone();
    EXPECT_EQ(todoStock(db()), antes);
}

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
        EXPECT_FALSE(f->taListaMateriales->field("Modificable").asBool());
    });
    TFormComprasRecepcionesFicha::Consultar_Albaran(n, ProveedorAAlmacen);
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Movimiento inexistente. "));
    TFormComprasRecepcionesFicha::Consultar_Albaran(n + 1, ProveedorAObra);
    guion.verifyDone();
}

TEST_F(FichaAlbaran, EditingASiteNoteFixesConsumedMaterialAndSavesAnUnchangedNoteAgain)
{
    const int n = recibidoEnAlmacen(8, ProveedorAObra);
    db().execute(db::SqlStatement("INSERT INTO BD_STOCKSCONS (Almacen, Proyecto, BdMat, CodMat, Fecha, StockConsumido, "
                                  "CosteMedio, ELIMINADO) VALUES ('-', :p, 1, 'C-1', :f, 1, 10, FALSE)")
                     .bind("p", Obra)
                     .bind("f", QDate(2026, 3, 4)));
    DialogScript guion;
    enFicha(guion, [&](TFormComprasRecepcionesFicha *f) {
        EXPECT_FALSE(f->taListaMateriales->field("Modificable").asBool());
        EXPECT_FALSE(f->cbTipo->isEnabled());
        EXPECT_FALSE(f->sbDestino->isEnabled());
        EXPECT_TRUE(f->sbOrigen->isEnabled());
        f->Borrar_Linea();
        EXPECT_EQ(f->taListaMateriales->recordCount(), 1);
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    EXPECT_TRUE(TFormComprasRecepcionesFicha::Editar_Albaran(n, ProveedorAObra));
    guion.verifyDone();
    EXPECT_EQ(lineas(), QStringList{"0|A-1|-|7|0||C-1|Cable|8|0|80"});
}

// The record fits the screen in every language; KUVO_TEST_SHOTS=<folder> keeps a picture of each.
TEST_F(FichaAlbaran, TheRecordFitsTheScreenInEveryLanguage)
{
    pedido();
    enCadaIdioma([] {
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
        EXPECT_EQ(TFormSeleccionPedidosProv::Elegir_Pedido(3), 0);
        guion.verifyDone();
    });
}

} // namespace
