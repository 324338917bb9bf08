/*
 * Drives the stock movement windows against a real test database: the entry form, the list, the
 * search, the prints and the type help. Each test lays down stock, then either posts movements
 * directly through Registrar_Movimiento or works the form from a scripted dialog, and afterwards
 * reads the tables or the list back. Dialog answers are queued before the call that opens the
 * window, because that call returns only once the dialog has closed. Entry, editing and deletion
 * also depend on BloqueoMovimientos, the lock on the movement tables, which one test lets a second
 * connection hold.
 */
#include "purchasing/movimientos/criteriosmovimientos.h"
#include "purchasing/movimientos/movimientosalmacen.h"
#include "purchasing/movimientos/tformalmacenesmovimientosbuscar.h"
#include "purchasing/movimientos/tformalmacenesmovimientosfichainfo.h"
#include "purchasing/movimientos/tformalmacenesmovimientoslista.h"
#include "purchasing/movimientos/tformalmacenesmovimientoslistados.h"
#include "purchasing/movimientos/tformlistmovsalmacenficha.h"
#include "purchasing/movimientos/tformmovimientosalmacenficha.h"

#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"
#include "platform/ui/statuspanels.h"

#include "../albaranes/albaranfixture.h"
#include "../enpantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCompleter>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;
using namespace kuvo::purchasing::movimientos;

namespace {

// The places that the tests move stock between: two warehouses and one building site. A default
// LugarStock() stands for no place, and is passed as the destination of a regularisation, which
// has just one side.
const LugarStock Central = LugarStock::Almacen(QStringLiteral("AL01"));
const LugarStock Norte = LugarStock::Almacen(QStringLiteral("AL02"));
const LugarStock Nave = LugarStock::Obra(Obra);

// Adds to the delivery note fixture what movements need: a second warehouse to transfer to, a
// named project behind the site, and a second material with another unit. The helpers below script
// the entry form, reach its line dataset, read stock and post movements without a window.
class FichaMovimiento : public FichaAlbaran {
protected:
    void SetUp() override
    {
        // The base set-up goes first, as the rows below are added to the data it prepares.
        FichaAlbaran::SetUp();
        db().execute(db::SqlStatement("INSERT INTO BD_ALMACENES (ALMACEN, DESC_ALMACEN, ELIMINADO) VALUES ('AL02', "
                                      "'Norte', FALSE)"));
        db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP) VALUES (:p, 'P-7', 'Nave "
                                      "Ebro')")
                         .bind("p", Obra));
        insertarMaterial(db(), 900002, 1, QStringLiteral("C-2"), QStringLiteral("kg"), QStringLiteral("Yeso"));
    }
    // Queues the body to run when the entry form opens. The body is copied into the answer because
    // it runs later than this call, but what a test's lambda captures by reference must still be
    // alive by then.
    static void enMovimiento(DialogScript &guion, const std::function<void(TFormMovimientosAlmacenFicha *)> &cuerpo)
    {
        guion.answerDialog(
            [cuerpo](QDialog *d) {
                cuerpo(qobject_cast<TFormMovimientosAlmacenFicha *>(d));
                // A successful save of an edited movement may already have closed the form; one
                // that is still open has to be rejected here, or the modal call would never return
                // to the test.
                if (d->isVisible())
                    d->reject();
                return d->result();
            },
            QStringLiteral("FormMovimientosAlmacenFicha"));
    }
    // Writes to the current line through the dataset, as a grid cell would, so the form's
    // reactions to a changed field run too: a description set this way brings in the code, unit,
    // stock and price. The line must be in insert or edit state.
    static void poner(TFormMovimientosAlmacenFicha *f, const char *campo, const QVariant &valor)
    {
        f->taListaMateriales->field(QLatin1String(campo)).setValue(valor);
    }
    static QVariant valor(TFormMovimientosAlmacenFicha *f, const char *campo)
    {
        return f->taListaMateriales->field(QLatin1String(campo)).value();
    }
    // Gives the pair {available stock, mean cost} of a material at a place. The price base is
    // fixed at 1, so it can't be used for materials of another base.
    QVariantList stock(const LugarStock &l, const QString &m)
    {
        db::SqlStatement s("SELECT StockDisponible, CosteMedio FROM BD_STOCKS WHERE Almacen = :a AND Proyecto = :p "
                           "AND BdMat = 1 AND CodMat = :m");
        return db().firstRow(s.bind("a", l.almacen).bind("p", l.proyecto).bind("m", m));
    }
    // Posts a one-line movement of C-1 and gives its number. The meaning of cantidad depends on
    // the type: for a supply or transfer it is the amount moved, for a regularisation the stock
    // counted. With 7.5 in place, a regularisation of 6 means "there are 6", not "take 6 away".
    // The origin's stock row should be there beforehand, since stock and price are read from it.
    int movimiento(int tipo, const LugarStock &origen, const LugarStock &destino, double cantidad,
                   const QDate &fecha = QDate::currentDate())
    {
        DocumentoStock d;
        d.refProveedor = QStringLiteral("M-1");
        d.fecha = fecha;
        d.tipoMov = tipo;
        d.origen = origen;
        d.destino = destino;
        LineaDocumentoStock l;
        l.material = QStringLiteral("C-1");
        l.descMaterial = QStringLiteral("Cable");
        l.unidad = QStringLiteral("m");
        if (Es_Regularizacion(tipo)) {
            Leer_Stock(db(), origen, 1, l.material, l.stockActual, l.precio);
            l.stockCorrecto = cantidad;
            // Leer_Stock fills in the price along with the stock; a count is posted without one,
            // so it is set back to 0.
            l.precio = 0;
        } else {
            // The stock read here is dropped; the call is made for the price. Moving 10 at a price
            // of 4 gives a total of 40.
            double s = 0;
            Leer_Stock(db(), origen, 1, l.material, s, l.precio);
            l.cantidad = cantidad;
            l.total = l.cantidad * l.precio;
        }
        d.lineas = {l};
        const Registro r = Registrar_Movimiento(db(), d);
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value. After a failure the number is still returned and the test goes on.
        EXPECT_EQ(r.estado, Registro::Estado::Registrado);
        return r.numero;
    }
};

// Walks through the refusals in the order the form checks them: unfinished line, reference,
// origin, destination, empty list, and last the stock. Each step mends just the fault reported
// before it, so a changed order of checks breaks the test.
TEST_F(FichaMovimiento, ANewSupplyIsRefusedStepByStepThenPostedAndTheFormStartsAgain)
{
    filaStock(db(), Central, QStringLiteral("C-1"), 10, 4);
    DialogScript guion;
    enMovimiento(guion, [&](TFormMovimientosAlmacenFicha *f) {
        EXPECT_EQ(f->tipoMov(), ObraAAlmacen);
        EXPECT_FALSE(f->sbImprimir->isEnabled());
        // Position 1 of the type box is the supply from warehouse to site. The type decides the
        // window title and whether the two sides are labelled as warehouse or site.
        f->coTipoMovimientoChange(1);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Suministro de almacén a obra"));
        EXPECT_EQ(f->lbOrigen->text(), QStringLiteral("Almacén:"));
        EXPECT_EQ(f->lbDestino->text(), QStringLiteral("Obra:"));
        // The empty line blocks the save until it has a material.
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el material asociado a la línea."));
        EXPECT_FALSE(f->sbRegistrarClick());
        // Without an origin there is no stock to look in, so the description is answered with a
        // message and the code stays empty.
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el almacén o el proyecto desde el cual"));
        poner(f, "DescMaterial", QStringLiteral("Cable"));
        EXPECT_TRUE(valor(f, "CodMat").toString().isEmpty());
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar un almacén u obra de origen"));
        f->Elegir_Stock_Origen();
        // The open line goes away so that the next save gets past the line check and reaches the
        // header fields.
        f->sbEliminarMaterialClick();
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar una referencia. "));
        EXPECT_FALSE(f->sbRegistrarClick());
        f->deDocumento->setText(QStringLiteral("SUM-1"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el origen del material."));
        EXPECT_FALSE(f->sbRegistrarClick());
        // Queues the choice of a warehouse for the picker that the next call opens, so it has to
        // come first.
        almacen(guion);
        f->sbSelOrigenClick();
        EXPECT_EQ(f->deOrigen->text(), QStringLiteral("Central"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el destino del material."));
        EXPECT_FALSE(f->sbRegistrarClick());
        f->Poner_Destino(Nave, QStringLiteral("P-7 - Nave Ebro"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("La lista de materiales está vacía. "));
        EXPECT_FALSE(f->sbRegistrarClick());
        // A description that names nothing, then one typed in other capitals.
        f->sbNuevoMaterialClick();
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("No existe ningún material con esta descripción o familia."));
        poner(f, "DescMaterial", QStringLiteral("Ladrillo"));
        // A description that matches nothing leaves the line with the unit "Ud."; the material's
        // own unit, "m", arrives with the match below.
        EXPECT_EQ(valor(f, "Unidad").toString(), QStringLiteral("Ud."));
        poner(f, "DescMaterial", QStringLiteral("CABLE"));
        EXPECT_EQ(valor(f, "CodMat").toString(), QStringLiteral("C-1"));
        EXPECT_EQ(valor(f, "Unidad").toString(), QStringLiteral("m"));
        EXPECT_DOUBLE_EQ(valor(f, "StockActual").toDouble(), 10);
        EXPECT_DOUBLE_EQ(valor(f, "Precio").toDouble(), 4);
        // 12 is more than the 10 in the warehouse, so the save is refused and nothing is posted.
        // The line is then opened for change again before the quantity goes down to 6.
        poner(f, "Cantidad", 12.0);
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Stock insuficiente para realizar la entrega"));
        EXPECT_FALSE(f->sbRegistrarClick());
        f->sbModificarMaterialClick();
        poner(f, "Cantidad", 6.0);
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
        // The next movement starts empty, of the same type, today.
        EXPECT_EQ(f->tipoMov(), AlmacenAObra);
        EXPECT_TRUE(f->deDocumento->text().isEmpty());
        EXPECT_FALSE(f->origen().esLugar());
        EXPECT_EQ(f->dtFecha->date(), QDate::currentDate());
        // The restarted form already has an empty line open, just as a newly opened one does.
        EXPECT_EQ(f->taListaMateriales->state(), db::Dataset::State::Insert);
    });
    BloqueoMovimientos bloqueo(db());
    EXPECT_TRUE(TFormMovimientosAlmacenFicha::Nuevo_Movimiento(bloqueo));
    guion.verifyDone();
    // 10 − 6 leaves 4 in the warehouse and puts 6 on the site. The site had no stock of its own,
    // so it takes over the cost of 4.
    EXPECT_EQ(stock(Central, "C-1"), (QVariantList{4.0, 4.0}));
    EXPECT_EQ(stock(Nave, "C-1"), (QVariantList{6.0, 4.0}));
    // The stored line keeps the stock as it was before the movement, 10, and the total 6 × 4 = 24.
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT l.Cantidad, l.Precio, l.Total, l.StockActual FROM "
                                                    "BD_MOVSALMACENLIN l")),
              QStringList{"6|4|24|10"});
}

// The price and stock of a transfer's lines belong to the origin, so a new origin has to revalue
// the lines already entered while their quantities stay.
TEST_F(FichaMovimiento, ChangingATransfersOriginValuesItsLinesThere)
{
    filaStock(db(), Central, QStringLiteral("C-1"), 10, 4);
    filaStock(db(), Norte, QStringLiteral("C-1"), 3, 9);
    DialogScript guion;
    enMovimiento(guion, [&](TFormMovimientosAlmacenFicha *f) {
        f->coTipoMovimientoChange(2);
        f->deDocumento->setText(QStringLiteral("T-1"));
        f->Poner_Origen(Central, QStringLiteral("Central"));
        poner(f, "DescMaterial", QStringLiteral("Cable"));
        poner(f, "Cantidad", 2.0);
        // Posting closes the line, so the change of origin below meets a finished line and not one
        // still being typed. Its total is 2 × 4 = 8.
        f->taListaMateriales->post();
        EXPECT_DOUBLE_EQ(valor(f, "Total").toDouble(), 8);
        f->Poner_Origen(LugarStock::Almacen(QStringLiteral("AL02")), QStringLiteral("Norte"));
        // The cursor is put back on the line before reading it. The quantity of 2 was kept, and
        // with the 9 of the new origin the total becomes 18.
        f->taListaMateriales->first();
        EXPECT_DOUBLE_EQ(valor(f, "StockActual").toDouble(), 3);
        EXPECT_DOUBLE_EQ(valor(f, "Precio").toDouble(), 9);
        EXPECT_DOUBLE_EQ(valor(f, "Total").toDouble(), 18);
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("El origen y destino del material no puede ser el mismo "
                                                           "almacén. "));
        f->Poner_Destino(Norte, QStringLiteral("Norte"));
        EXPECT_FALSE(f->sbRegistrarClick());
        // The old origin is now the destination, which is allowed: what counts is that the two
        // sides differ at the moment of saving.
        f->Poner_Destino(Central, QStringLiteral("Central"));
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    BloqueoMovimientos bloqueo(db());
    EXPECT_TRUE(TFormMovimientosAlmacenFicha::Nuevo_Movimiento(bloqueo));
    guion.verifyDone();
    // (18 + 10 × 4) / 12
    EXPECT_EQ(stock(Central, "C-1"), (QVariantList{12.0, 4.83}));
    EXPECT_EQ(stock(Norte, "C-1"), (QVariantList{1.0, 9.0}));
}

// Choosing the place of a regularisation loads one line for each material in stock there. The
// other warehouse has a row of C-1 as well, which must not appear, hence two lines and not three.
TEST_F(FichaMovimiento, ARegularisationLoadsThePlacesRowsAndSavesTheCount)
{
    // C-2 is written before C-1, so finding C-1 on the first line shows that the lines are sorted
    // and don't follow the order of insertion.
    filaStock(db(), Central, QStringLiteral("C-2"), 8, 3);
    filaStock(db(), Central, QStringLiteral("C-1"), 5, 4);
    filaStock(db(), Norte, QStringLiteral("C-1"), 1, 1);
    DialogScript guion;
    enMovimiento(guion, [&](TFormMovimientosAlmacenFicha *f) {
        f->coTipoMovimientoChange(4);
        EXPECT_FALSE(f->deDestino->isVisibleTo(f));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Regularización de stocks de almacén"));
        f->deDocumento->setText(QStringLiteral("INV-1"));
        f->Poner_Origen(Central, QStringLiteral("Central"));
        ASSERT_EQ(f->taListaMateriales->recordCount(), 2);
        f->taListaMateriales->first();
        EXPECT_EQ(valor(f, "CodMat").toString(), QStringLiteral("C-1"));
        EXPECT_EQ(valor(f, "DescMaterial").toString(), QStringLiteral("Cable"));
        // The corrected stock starts out equal to the current one, so a line nobody touches means
        // "the count agrees".
        EXPECT_DOUBLE_EQ(valor(f, "StockCorrecto").toDouble(), 5);
        f->taListaMateriales->next();
        // Loaded lines are being browsed, not inserted, so the line must be put into edit before
        // its field can be written.
        f->taListaMateriales->edit();
        poner(f, "StockCorrecto", 6.5);
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
    });
    BloqueoMovimientos bloqueo(db());
    EXPECT_TRUE(TFormMovimientosAlmacenFicha::Nuevo_Movimiento(bloqueo));
    guion.verifyDone();
    EXPECT_EQ(stock(Central, "C-1"), (QVariantList{5.0, 4.0}));
    EXPECT_EQ(stock(Central, "C-2"), (QVariantList{6.5, 3.0}));
    // The untouched C-1 is logged too, with 0. For C-2 the log holds the size of the difference, 8
    // − 6.5 = 1.5, without a minus sign although the stock went down.
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT CodMat, Cantidad FROM BD_STOCKSMOV ORDER BY IdMovLin")),
              (QStringList{"C-1|0", "C-2|1.5"}));
}

TEST_F(FichaMovimiento, OnlyATransfersMaterialCellPicksStockAndCompletesFamilies)
{
    db().execute(db::SqlStatement("INSERT INTO BD_FAMILIAS (FAMILIA, DESC_FAMILIA) VALUES ('CC.CC', 'Cementos')"));
    db().execute(db::SqlStatement("INSERT INTO BD_FAMILIAS (FAMILIA, DESC_FAMILIA) VALUES ('AA.AA', 'Arenas')"));
    DialogScript guion;
    enMovimiento(guion, [&](TFormMovimientosAlmacenFicha *f) {
        // Asks the column again on each call, because a change of type may replace its editor; a
        // pointer kept from before could be stale. The cast gives null when the editor has no
        // button.
        const auto boton = [f] {
            return dynamic_cast<const ui::ButtonEditor *>(f->grListaMateriales->column("DescMaterial").editor.get());
        };
        // Transfers, then the two counts, then a transfer again.
        for (const auto &[posicion, conBoton] : {std::pair{1, true}, std::pair{4, false}, std::pair{5, false},
                                                 std::pair{2, true}}) {
            f->coTipoMovimientoChange(posicion);
            EXPECT_EQ(boton() != nullptr, conBoton) << posicion;
            EXPECT_EQ(f->grListaMateriales->canEdit(0, QStringLiteral("DescMaterial")), conBoton) << posicion;
        }
        ASSERT_TRUE(boton());
        QWidget padre;
        // The editor is declared after its parent widget and so is destroyed before it, which
        // takes it out of the parent's children. In the opposite order both would delete it.
        std::unique_ptr<QWidget> editor(boton()->createEditor(&padre));
        auto *texto = editor->findChild<QLineEdit *>();
        ASSERT_TRUE(texto && texto->completer());
        QStringList familias;
        for (int i = 0; i < texto->completer()->model()->rowCount(); ++i)
            familias << texto->completer()->model()->index(i, 0).data().toString();
        // The families were inserted with Cementos first, so the completer's list must be sorted.
        EXPECT_EQ(familias, (QStringList{"Arenas", "Cementos"}));
    });
    BloqueoMovimientos bloqueo(db());
    // The form is rejected at the end of the script, so there is no saved movement to expect from
    // the result.
    TFormMovimientosAlmacenFicha::Nuevo_Movimiento(bloqueo);
    guion.verifyDone();
}

// A stored movement can be consulted without the lock, and is then read-only but printable.
// Editing doesn't keep the number: the movement is stored again under the next free one, and the
// old number no longer exists.
TEST_F(FichaMovimiento, AStoredMovementIsShownEditedUnderANewNumberOrToldGone)
{
    filaStock(db(), Central, QStringLiteral("C-1"), 10, 4);
    const int n = movimiento(AlmacenAObra, Central, Nave, 10);
    // Counts the site at the 10 it already holds, so the stock doesn't change. It is there to take
    // a later number than n, which makes the new number after the edit otro + 1 and not n + 1.
    const int otro = movimiento(RegularizacionObra, Nave, LugarStock(), 10);
    DialogScript guion;
    enMovimiento(guion, [&](TFormMovimientosAlmacenFicha *f) {
        EXPECT_FALSE(f->sbRegistrar->isVisibleTo(f));
        EXPECT_TRUE(f->sbImprimir->isEnabled());
        EXPECT_FALSE(f->coTipoMovimiento->isEnabled());
        EXPECT_EQ(f->sbCancelar->text(), QStringLiteral("Salir"));
        EXPECT_EQ(f->deOrigen->text(), QStringLiteral("Central"));
        EXPECT_EQ(f->deDestino->text(), QStringLiteral("Nave Ebro"));
        EXPECT_EQ(f->deDocumento->text(), QStringLiteral("M-1"));
    });
    TFormMovimientosAlmacenFicha::Consultar_Movimiento(n, AlmacenAObra);
    // The whole stock moved saves again unchanged: the old quantity counts.
    enMovimiento(guion, [&](TFormMovimientosAlmacenFicha *f) {
        EXPECT_EQ(f->origen(), Central);
        EXPECT_EQ(f->destino(), Nave);
        f->taListaMateriales->first();
        EXPECT_DOUBLE_EQ(valor(f, "Cantidad").toDouble(), 10);
        // The warehouse is at 0 by now, so saving 10 again works only if the movement's own 10 are
        // given back before the stock is checked.
        guion.answerMessage(ui::Answer::Ok, Hecho);
        EXPECT_TRUE(f->sbRegistrarClick());
        EXPECT_EQ(f->numero(), otro + 1);
    });
    {
        BloqueoMovimientos bloqueo(db());
        EXPECT_TRUE(TFormMovimientosAlmacenFicha::Editar_Movimiento(n, AlmacenAObra, bloqueo));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Movimiento inexistente. "));
        // The same number a second time: the edit above has replaced it, so the form doesn't open.
        EXPECT_FALSE(TFormMovimientosAlmacenFicha::Editar_Movimiento(n, AlmacenAObra, bloqueo));
    }
    guion.verifyDone();
    // Both places end as they were before the edit, which shows that the old movement was undone
    // once and the new one applied once.
    EXPECT_EQ(stock(Nave, "C-1"), (QVariantList{10.0, 4.0}));
    EXPECT_EQ(stock(Central, "C-1"), (QVariantList{0.0, 4.0}));
}

// Covers the month filter, the status bar, the captions of a row, and then the lock. The three
// movements lie on the edges of their months, 1 and 29 February and 1 March, so a limit that is
// one day off changes the counts.
TEST_F(FichaMovimiento, TheListShowsTheMonthAndAnotherWorkstationHoldingTheTablesGetsNoForm)
{
    filaStock(db(), Central, QStringLiteral("C-1"), 10, 4);
    movimiento(AlmacenAObra, Central, Nave, 2, QDate(2024, 2, 29));
    movimiento(AlmacenAAlmacen, Central, Norte, 1, QDate(2024, 2, 1));
    movimiento(RegularizacionAlmacen, Central, LugarStock(), 6, QDate(2024, 3, 1));
    TFormAlmacenesMovimientosLista w;
    struct Caso {
        QDate hoy;
        QDate ultimo;
        int filas;
    };
    // The last day must follow the calendar: 29 February in 2024, 28 in 2023. The 2023 case also
    // checks the year, as a filter by month alone would list two rows where none belong.
    for (const Caso &c : {Caso{QDate(2024, 2, 10), QDate(2024, 2, 29), 2}, Caso{QDate(2024, 3, 31), QDate(2024, 3, 31), 1},
                          Caso{QDate(2023, 2, 3), QDate(2023, 2, 28), 0}}) {
        w.Mostrar_Mes(c.hoy);
        EXPECT_EQ(w.criterios().hasta, c.ultimo);
        EXPECT_EQ(w.qrMovimientos->recordCount(), c.filas);
    }
    // The status bar's first two panels take a third of it each, whatever the width.
    w.show();
    for (const int ancho : {1180, 900}) {
        w.resize(ancho, 500);
        // Resizing is laid out through posted events, and handling those can post more, so the
        // queue is run several times before the widths are read.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(w.Pnl_Status->width(), ancho);
        // Integer division: 1180 gives 393 and 900 gives 300, and what is left over goes elsewhere
        // in the bar.
        EXPECT_EQ(w.Pnl_Status->panel(0)->width(), ancho / 3);
        EXPECT_EQ(w.Pnl_Status->panel(1)->width(), ancho / 3);
    }
    // The loop above ended on a month without rows, so February 2024 is loaded again for the rest
    // of the test.
    w.Mostrar_Mes(QDate(2024, 2, 10));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Movimientos de Almacén. De 01/02/2024 a 29/02/2024. Todos los "
                                              "almacenes. Todos los proyectos."));
    QStringList filas;
    for (w.qrMovimientos->first(); !w.qrMovimientos->eof(); w.qrMovimientos->next())
        filas << w.qrMovimientos->field("DescTipoMov").asString() + u'|' + w.qrMovimientos->field("DescOrigen").asString() +
                     u'|' + w.qrMovimientos->field("DescDestino").asString();
    // The transfer of 1 February was posted after the supply of 29 February but is listed first:
    // the order is by date, not by number.
    EXPECT_EQ(filas, (QStringList{"Movimiento entre almacenes|Almacén: Central|Almacén: Norte",
                                  "Suministro de almacén a obra|Almacén: Central|Proyecto: Nave Ebro"}));
    // Puts the cursor on the transfer to Norte, the movement that the change and deletion below
    // act on.
    w.qrMovimientos->first();
    // The lock has to be held from a separate connection to keep out the one the windows use. It
    // is released when the inner block ends.
    auto otro = connect(settings);
    {
        BloqueoMovimientos suyo(*otro);
        ASSERT_TRUE(suyo.tomado());
        DialogScript guion;
        const QString ocupado = QStringLiteral("En este momento no es posible realizar la operación seleccionada.");
        guion.answerMessage(ui::Answer::Ok, ocupado);
        w.Controlar_NuevoClick();
        guion.answerMessage(ui::Answer::Ok, ocupado);
        w.sbModificarClick();
        // Deletion asks for confirmation before it tries the lock, so the user answers Yes first
        // and then learns that the tables are taken.
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Está seguro de querer eliminar el Movimiento"));
        guion.answerMessage(ui::Answer::Ok, ocupado);
        w.sbEliminarClick();
        guion.verifyDone();
    }
    EXPECT_EQ(w.qrMovimientos->recordCount(), 2);
    // Free again: the deletion puts the stock back.
    DialogScript guion;
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Está seguro de querer eliminar el Movimiento"));
    guion.answerMessage(ui::Answer::Ok, Hecho);
    w.sbEliminarClick();
    guion.verifyDone();
    EXPECT_EQ(w.qrMovimientos->recordCount(), 1);
    // The single unit transferred has left Norte again. The stock row stays, with 0 units and its
    // last cost of 4.
    EXPECT_EQ(stock(Norte, "C-1"), (QVariantList{0.0, 4.0}));
}

// A movement whose header is marked ELIMINADO is still listed, in a style of its own, but neither
// change nor deletion gets further than a message.
TEST_F(FichaMovimiento, AMovementOfARemovedProjectIsRefusedForChangeAndDeletion)
{
    filaStock(db(), Central, QStringLiteral("C-1"), 10, 4);
    movimiento(AlmacenAObra, Central, Nave, 2);
    // The mark is set straight in the table and without a condition, as the one movement posted
    // above is the only one there.
    db().execRaw("UPDATE BD_MOVSALMACENCAB SET ELIMINADO = TRUE");
    TFormAlmacenesMovimientosLista w;
    w.Mostrar_Mes(QDate::currentDate());
    EXPECT_EQ(w.grMovimientos->rowStyle(0), QStringLiteral("ProjecteEliminat"));
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No puede modificar un movimiento de almacén que pertenezca"));
    w.sbModificarClick();
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminar un movimiento de almacén que pertenezca"));
    w.sbEliminarClick();
    guion.verifyDone();
}

// One search: what is done in the dialog, the references it must list in order, and the caption.
// An empty texto means the caption of the month alone, one that begins with "Movimientos" is the
// full caption, and any other is what follows the month's.
struct CasoCriterios {
    const char *nombre;
    std::function<void(TFormAlmacenesMovimientosBuscar *)> poner;
    QStringList filas; // the references listed
    const char *texto;
};

TEST_F(FichaMovimiento, TheSearchBuildsItsConditionsAndCaption)
{
    filaStock(db(), Central, QStringLiteral("C-1"), 10, 4);
    filaStock(db(), Nave, QStringLiteral("C-1"), 10, 4);
    // Movements posted by the helper all carry the reference M-1, so each one gets a name of its
    // own by which the results can tell it apart.
    const auto ref = [&](int n, const char *r) {
        db().execute(db::SqlStatement("UPDATE BD_MOVSALMACENCAB SET RefProveedor = :r WHERE IdMovAlmacen = :n")
                         .bind("r", QLatin1String(r))
                         .bind("n", n));
    };
    const QDate hoy = QDate::currentDate();
    // Two months back is outside the current month on any day, so REG turns up only when the dates
    // are left out.
    const QDate antes = hoy.addMonths(-2);
    ref(movimiento(AlmacenAObra, Central, Nave, 1), "SUM");
    ref(movimiento(ObraAAlmacen, Nave, Norte, 1), "SOB");
    ref(movimiento(RegularizacionObra, Nave, LugarStock(), 3, antes), "REG");
    ref(movimiento(AlmacenAAlmacen, Central, Norte, 1), "ALM");
    // The last day of the month is found as the first of the next one less a day: 1 February 2024
    // gives 1 March and then 29 February.
    const QString mes = QStringLiteral("Movimientos de almacén entre %1 y %2. ")
                            .arg(QDate(hoy.year(), hoy.month(), 1).toString(QStringLiteral("dd/MM/yyyy")),
                                 QDate(hoy.year(), hoy.month(), 1).addMonths(1).addDays(-1).toString(
                                     QStringLiteral("dd/MM/yyyy")));
    const CasoCriterios casos[] = {
        {"the month", [](TFormAlmacenesMovimientosBuscar *) {}, {"SUM", "SOB", "ALM"}, ""},
        {"only the type, every date",
         [](TFormAlmacenesMovimientosBuscar *b) {
             // The click unticks the date criterion, which is on when the dialog opens.
             b->cbFechas->click();
             b->coTipoMovimiento->setCurrentIndex(5);
             // setCurrentIndex doesn't emit activated, which Qt keeps for a choice made by the
             // user, so the tests emit it to make the dialog react.
             emit b->coTipoMovimiento->activated(5);
         },
         {"REG"},
         "Movimientos de almacén. Tipo de movimiento: Regularización en obra. "},
        {"origin warehouse",
         [](TFormAlmacenesMovimientosBuscar *b) {
             b->coOrigen->setCurrentIndex(1);
             emit b->coOrigen->activated(1);
             // The first argument tells origin (true) from destination (false). A warehouse goes
             // with project 0, and a site with its project and "-" as the warehouse.
             b->Poner_Lado(true, 0, QStringLiteral("AL01"), QStringLiteral("Central"));
         },
         {"SUM", "ALM"},
         "Almacén de origen: Central"},
        {"destination warehouse and origin site",
         [](TFormAlmacenesMovimientosBuscar *b) {
             b->coDestino->setCurrentIndex(1);
             emit b->coDestino->activated(1);
             b->Poner_Lado(false, 0, QStringLiteral("AL02"), QStringLiteral("Norte"));
             b->Poner_Lado(true, Obra, QStringLiteral("-"), QStringLiteral("Nave Ebro"));
         },
         {"SOB"},
         "Proyecto de origen: Nave Ebro Almacén de destino: Norte"},
        {"destination site",
         [](TFormAlmacenesMovimientosBuscar *b) { b->Poner_Lado(false, Obra, QStringLiteral("-"), QStringLiteral("Nave Ebro")); },
         {"SUM"},
         " Proyecto de destino: Nave Ebro"},
    };
    for (const CasoCriterios &c : casos) {
        DialogScript guion;
        guion.answerDialog(
            [&c](QDialog *d) {
                auto *b = qobject_cast<TFormAlmacenesMovimientosBuscar *>(d);
                c.poner(b);
                EXPECT_TRUE(b->bbAceptarCriteriosClick());
                return d->result();
            },
            QStringLiteral("FormAlmacenesMovimientosBuscar"));
        const auto criterios = TFormAlmacenesMovimientosBuscar::Seleccionar_Criterios();
        guion.verifyDone();
        // Stops here if the dialog gave no criteria, since the result is dereferenced below.
        ASSERT_TRUE(criterios) << c.nombre;
        TFormAlmacenesMovimientosLista w;
        w.Mostrar_Criterios(*criterios);
        QStringList filas;
        for (w.qrMovimientos->first(); !w.qrMovimientos->eof(); w.qrMovimientos->next())
            filas << w.qrMovimientos->field("RefProveedor").asString();
        EXPECT_EQ(filas, c.filas) << c.nombre;
        const QString esperado = *c.texto == 0 || QByteArray(c.texto).startsWith("Movimientos") ? QString::fromUtf8(c.texto)
                                                                                                 : mes + QString::fromUtf8(c.texto);
        EXPECT_EQ(w.windowTitle(), *c.texto == 0 ? mes : esperado) << c.nombre;
    }
}

// Both refusals leave the dialog open so the user can correct the entry, and cancelling gives the
// list no new criteria, so its caption stays.
TEST_F(FichaMovimiento, TheSearchRefusesNoCriterionAndReversedDatesAndCancelChangesNothing)
{
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *b = qobject_cast<TFormAlmacenesMovimientosBuscar *>(d);
            // One day before the start is the smallest reversed interval.
            b->dtHasta->setDate(b->dtDesde->date().addDays(-1));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("El intervalo de fechas no es correcto."));
            EXPECT_FALSE(b->bbAceptarCriteriosClick());
            // With the dates unticked the interval no longer matters, and as nothing else was
            // chosen the search has no criterion left.
            b->cbFechas->click();
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe escoger un criterio de selección como mínimo. "));
            EXPECT_FALSE(b->bbAceptarCriteriosClick());
            EXPECT_TRUE(b->isVisible());
            b->bbCancelarCriterios->click();
            return d->result();
        },
        QStringLiteral("FormAlmacenesMovimientosBuscar"));
    TFormAlmacenesMovimientosLista w;
    w.Mostrar_Mes(QDate(2024, 2, 10));
    const QString titulo = w.windowTitle();
    w.Controlar_BuscarClick();
    guion.verifyDone();
    EXPECT_EQ(w.windowTitle(), titulo);
}

// Gathers the texts of all pages in one list. A contains() on it compares whole entries and not
// parts of them, so the expected strings must match a printed text exactly.
QStringList textosInforme(const report::Document &d)
{
    QStringList r;
    for (int p = 0; p < d.pageCount(); ++p)
        r << d.pageTexts(p);
    return r;
}

// The columns of the print depend on the type: a supply shows the quantity, a count shows current
// and corrected stock. The supply of 2.5 comes first, so the count finds 10 − 2.5 = 7.5 and prints
// "7,50" beside "6,00".
TEST_F(FichaMovimiento, TheMovementPrintFollowsItsTypeAndTheRelationItsSelection)
{
    filaStock(db(), Central, QStringLiteral("C-1"), 10, 4);
    const int t = movimiento(AlmacenAObra, Central, Nave, 2.5);
    const int r = movimiento(RegularizacionAlmacen, Central, LugarStock(), 6);
    {
        TFormListMovsAlmacenFicha f;
        ASSERT_TRUE(f.Preparar(t));
        const QStringList s = textosInforme(*f.Documento());
        for (const char *e : {"Suministro de almacén a obra", "Ref.: M-1", "Almacén: Central", "Proyecto: Nave Ebro",
                              "Cantidad", "2,50", "Cable"})
            EXPECT_TRUE(s.contains(QString::fromUtf8(e))) << e;
        EXPECT_FALSE(s.contains(QStringLiteral("Stock correcto")));
    }
    {
        TFormListMovsAlmacenFicha f;
        ASSERT_TRUE(f.Preparar(r));
        const QStringList s = textosInforme(*f.Documento());
        for (const char *e : {"Regularización de stock en almacén", "Stock actual", "Stock correcto", "7,50", "6,00"})
            EXPECT_TRUE(s.contains(QString::fromUtf8(e))) << e;
        // No movement has the number 999, and Preparar reports that by its result.
        EXPECT_FALSE(f.Preparar(999));
    }
    movimientos::CriteriosMovimientos c = CriteriosMovimientos::Mes(QDate::currentDate());
    // The relation prints this text as given, so a caption that no criterion would produce shows
    // that it comes from here.
    c.texto = QStringLiteral("Criterios del mes");
    TFormListMovsAlmacenRelacion rel;
    rel.Preparar(c);
    const QStringList s = textosInforme(*rel.Documento());
    for (const char *e : {"Movimientos de almacén", "Criterios del mes", "Suministro de almacén a obra",
                          "Regularización de stock en almacén", "Proyecto: Nave Ebro"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(e))) << e;
}

// The buttons follow the positions of the type box, 0 for the first type and 5 for the
// regularisation of a site, and the description changes with the button clicked.
TEST_F(FichaMovimiento, TheTypeHelpDescribesEachType)
{
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            auto *f = qobject_cast<TFormAlmacenesMovimientosFichaInfo *>(d);
            EXPECT_TRUE(f->rbTipo[0]->isChecked());
            EXPECT_EQ(f->meDescripcion->toPlainText(), TFormAlmacenesMovimientosFichaInfo::Descripcion(0));
            EXPECT_TRUE(f->meDescripcion->toPlainText().startsWith(
                QStringLiteral("Con este tipo de movimiento podrá registrar las entregas de material procedentes")));
            f->rbTipo[5]->click();
            EXPECT_EQ(f->meDescripcion->toPlainText(),
                      QStringLiteral("Con este tipo de movimiento podrá regularizar el stock existente en cualquiera "
                                     "de sus obras. \n\nLa pantalla le muestra el stock actual del material y deberá "
                                     "indicar cual es el stock correcto."));
            f->bbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormAlmacenesMovimientosFichaInfo"));
    TFormAlmacenesMovimientosFichaInfo::Mostrar();
    guion.verifyDone();
}

// Opens the entry form, the type help, the search and the listings dialog once per language and
// has revisarEnPantalla check each of them. Its return value closes the dialog's answer, so no
// window is filled in or saved.
TEST_F(FichaMovimiento, TheMovementWindowsFitTheScreenInEveryLanguage)
{
    filaStock(db(), Central, QStringLiteral("C-1"), 10, 4);
    // Posted once, outside the loop over the languages, because the windows just show it and leave
    // it unchanged.
    const int n = movimiento(AlmacenAAlmacen, Central, Norte, 2);
    enCadaIdioma([n] {
        // A script for each language, so that verifyDone reports a window that failed to open in
        // the language where it happened.
        DialogScript guion;
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QStringLiteral("FormMovimientosAlmacenFicha"));
        TFormMovimientosAlmacenFicha::Consultar_Movimiento(n, AlmacenAAlmacen);
        for (const char *nombre : {"FormAlmacenesMovimientosFichaInfo"}) {
            guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); }, QLatin1String(nombre));
            TFormAlmacenesMovimientosFichaInfo::Mostrar();
        }
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormAlmacenesMovimientosBuscar"));
        TFormAlmacenesMovimientosBuscar::Seleccionar_Criterios();
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormAlmacenesMovimientosListados"));
        TFormAlmacenesMovimientosListados::Mostrar(CriteriosMovimientos::Mes(QDate::currentDate()), n);
        guion.verifyDone();
    });
}

} // namespace
