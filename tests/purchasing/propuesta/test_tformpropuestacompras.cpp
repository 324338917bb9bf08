/*
 * Drives the purchase proposal window as a user would: choosing criteria, editing rows, copying
 * details, printing and generating orders. Because a modal dialog blocks the call that opens it,
 * its answer is queued in a DialogScript before the click, and verifyDone then checks that the
 * queued answers were used. Mostrar_Prevision fills the window's own dataset, taPrevision, which
 * the grid shows and the tests read and change directly. Database rows come from PrevisionTest,
 * and the opening of the order list is replaced by a counter.
 */
#include "purchasing/propuesta/tformcompraspropuestafichainfo.h"
#include "purchasing/propuesta/tformlistprevisioncompras.h"
#include "purchasing/propuesta/tformpropuestacompras.h"
#include "purchasing/propuesta/tformpropuestacomprasbuscar.h"

#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"

#include "../enpantalla.h"
#include "dialogscript.h"
#include "previsionfixture.h"
#include "selectorproyecto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::purchasing;

namespace {

// Adds to the forecast's data the scripted answers and shortcuts that the window tests share. The
// helpers that take a DialogScript only queue an answer; nothing opens until the test triggers it.
class PropuestaCompras : public PrevisionTest {
protected:
    void SetUp() override
    {
        PrevisionTest::SetUp();
        abiertos = 0;
        // The hook is shared by all windows of the class, so the real order list never opens here
        // and the test can count the calls instead.
        TFormPropuestaCompras::Abrir_Pedidos() = [this] { ++abiertos; };
    }
    void TearDown() override
    {
        // The hook captured this fixture, so it has to be cleared before the fixture goes; a later
        // call would otherwise reach a destroyed object.
        TFormPropuestaCompras::Abrir_Pedidos() = {};
        PrevisionTest::TearDown();
    }
    static CriteriosPropuesta criterios(int proyecto, bool porCapitulos = false)
    {
        return {proyecto, porCapitulos, QStringLiteral("Propuesta de la obra %1").arg(proyecto)};
    }
    // The supplier picker's first row (the lowest number).
    static void proveedor(DialogScript &guion)
    {
        guion.answerDialog(
            [](QDialog *d) {
                // Emits the grid's signal directly, which takes the same path as a real double
                // click and closes the picker with its own result.
                emit qobject_cast<projects::TFormSeleccionMaestro *>(d)->grSeleccion->rowDoubleClicked(0, "NOM");
                return d->result();
            },
            QStringLiteral("FormSeleccionProveedor"));
    }
    static void en(TFormPropuestaCompras &w, const char *codigo)
    {
        // Detail pages, copies and the supplier picker act on the current row, so the tests call
        // this before using them.
        ASSERT_TRUE(w.taPrevision->locate(QStringLiteral("CodMat"), {QString::fromUtf8(codigo)}));
    }
    // The next preview's pages.
    static void guardarPreview(DialogScript &guion, std::shared_ptr<const report::Document> &doc)
    {
        guion.answerDialog(
            [&doc](QDialog *d) {
                // Copies the document because the preview and what it shows end with the dialog.
                // If there is no document, doc stays null and the test's ASSERT on it fails.
                if (auto *p = qobject_cast<core::TFrm_Preview *>(d); p && p->Vista()->documento())
                    doc = std::make_shared<report::Document>(*p->Vista()->documento());
                return int(QDialog::Rejected);
            },
            QStringLiteral("TFrm_Preview"));
    }
    static QStringList textos(const report::Document &doc)
    {
        QStringList out;
        for (int p = 0; p < doc.pageCount(); ++p)
            out << doc.pageTexts(p);
        return out;
    }
    // Counts the times the window asked to open the order list, set back to 0 for each test.
    int abiertos = 0;
};

TEST_F(PropuestaCompras, TheCriteriaAskForAProjectAndCancelGivesNothing)
{
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto *f = qobject_cast<TFormPropuestaComprasBuscar *>(d);
            EXPECT_EQ(f->cbAgrupar->currentIndex(), 0);
            // Queued from inside the dialog's own handler, because the message opens on top of it
            // while it is still running.
            guion.answerMessage(ui::Answer::Ok,
                                QStringLiteral("Debe escoger un proyecto para poder realizar la propuesta. "));
            EXPECT_FALSE(f->bbAceptarClick());
            // A refused acceptance must leave the dialog open, so that the same dialog can go on
            // to choose a project.
            EXPECT_TRUE(d->isVisible());
            ElegirProyecto(guion, 2, false);
            f->sbProyectoClick();
            f->cbAgrupar->setCurrentIndex(1);
            EXPECT_TRUE(f->bbAceptarClick());
            return d->result();
        },
        QStringLiteral("FormPropuestaComprasBuscar"));
    const auto c = TFormPropuestaComprasBuscar::Obtener_Criterios();
    guion.verifyDone();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->idProyecto, 2);
    // Index 1 of the grouping box means by chapters; index 0, the default, means global.
    EXPECT_TRUE(c->porCapitulos);
    EXPECT_EQ(c->texto,
              QStringLiteral("Previsión y Propuesta de compras. Proyecto: F2 - Obra FIEBDC. Materiales agrupados Por "
                             "capítulos"));

    // A project chosen and then cancelled leaves the screen as it was.
    TFormPropuestaCompras w;
    w.Mostrar_Prevision(criterios(1));
    const int filas = w.taPrevision->recordCount();
    guion.answerDialog(
        [&](QDialog *d) {
            // A project is really chosen before cancelling. If the dialog wrote its choice
            // straight to the window, the project would now be 2.
            ElegirProyecto(guion, 2, false);
            qobject_cast<TFormPropuestaComprasBuscar *>(d)->sbProyectoClick();
            qobject_cast<TFormPropuestaComprasBuscar *>(d)->bbCancelar->click();
            return d->result();
        },
        QStringLiteral("FormPropuestaComprasBuscar"));
    w.sbBuscarClick();
    guion.verifyDone();
    EXPECT_EQ(w.proyecto(), 1);
    EXPECT_EQ(w.taPrevision->recordCount(), filas);
}

TEST_F(PropuestaCompras, TheForecastShowsWithItsCaptionAndCountAndHeadingsDoNotEdit)
{
    TFormPropuestaCompras w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Previsión y Propuesta de Compras"));
    w.Mostrar_Prevision(criterios(1, true));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Propuesta de la obra 1"));
    // The count includes headings: five materials and two chapters.
    EXPECT_EQ(w.lbRegistros->text(), QStringLiteral("7 registros seleccionados. "));
    EXPECT_EQ(w.grPrevision->rowStyle(0), QStringLiteral("TitulCapitul"));
    EXPECT_EQ(w.grPrevision->rowStyle(1), QStringLiteral("Materials"));
    EXPECT_FALSE(w.grPrevision->canEdit(0, QStringLiteral("Cantidad")));
    EXPECT_TRUE(w.grPrevision->canEdit(1, QStringLiteral("Cantidad")));
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Esta línea corresponde a la descripción de un capítulo. No "
                                                       "puede modificarse. "));
    // The dataset itself refuses the edit, with a message, so code that bypasses the grid cannot
    // change a heading either.
    EXPECT_FALSE(w.taPrevision->edit());
    guion.verifyDone();
}

TEST_F(PropuestaCompras, ARowIsRefusedUntilItsQuantityHasASupplierAndThenTotals)
{
    TFormPropuestaCompras w;
    w.Mostrar_Prevision(criterios(1));
    en(w, "CEM");
    db::MemDataset &t = *w.taPrevision;
    t.edit();
    t.field("Cantidad").setValue(6.0);
    t.field("Precio").setValue(100.0);
    t.field("Dto1").setValue(10.0);
    t.field("Dto2").setValue(5.0);
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Si indica una cantidad para realizar el pedido, debe indicar "
                                                       "también el proveedor. "));
    // Posting goes through the grid, which reports the refusal as false and keeps what was typed,
    // so the user can add the supplier and post again.
    EXPECT_FALSE(w.grPrevision->post());
    EXPECT_TRUE(t.isEditing()) << "the row stays in edit";
    proveedor(guion);
    w.Elegir_Proveedor();
    EXPECT_TRUE(w.grPrevision->post());
    guion.verifyDone();
    EXPECT_EQ(t.field("Proveedor").asInt(), 1);
    EXPECT_EQ(t.field("NombreProveedor").asString(), QStringLiteral("Cementos Aragón"));
    // The test never sets Total; the window works it out on posting: 600 less 10 % is 540, and
    // less 5 % is 513.
    EXPECT_DOUBLE_EQ(t.field("Total").asDouble(), 513);
    // Quantity 0 without a supplier posts.
    en(w, "ACE");
    t.edit();
    t.field("Precio").setValue(3.0);
    EXPECT_TRUE(w.grPrevision->post());
}

// What a cell of the forecast grid shows on the screen.
QImage celda(ui::DataGrid &g, int fila, const char *columna)
{
    QTableView *v = g.view();
    const QRect r = v->visualRect(v->model()->index(fila, g.columnIndex(QLatin1String(columna))));
    // visualRect gives viewport coordinates, so the viewport is grabbed and not the whole view
    // with its headers.
    const QImage todo = v->viewport()->grab().toImage();
    const qreal dpr = todo.devicePixelRatio();
    // The grabbed image is in device pixels and the rectangle in logical ones. Without the
    // scaling, a screen with a ratio of 2 would give a cut from the wrong place.
    return todo.copy(QRect(r.topLeft() * dpr, r.size() * dpr));
}

TEST_F(PropuestaCompras, AFocusedHeadingShowsNeitherTheCellFrameNorTheSupplierButton)
{
    TFormPropuestaCompras w;
    w.show();
    // Focus and painting need a window that is really on screen, so the test stops here if it does
    // not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Mostrar_Prevision(criterios(1, true));
    ui::DataGrid &g = *w.grPrevision;
    std::vector<int> titulos, materiales;
    // Sorts the row numbers by kind, 0 being a heading, so the test does not depend on where the
    // chapters fall.
    for (int fila = 0; fila < g.rowCount(); ++fila)
        (g.value(fila, QStringLiteral("IdTipoLinea")).toInt() == 0 ? titulos : materiales).push_back(fila);
    ASSERT_GE(titulos.size(), 2U);
    ASSERT_GE(materiales.size(), 2U);
    struct Caso {
        int fila;
        bool seVe;
    };
    // Both cells are empty on either kind of row: only a frame or a button draws in them.
    for (const Caso &k : {Caso{titulos[0], false}, Caso{titulos[1], false}, Caso{materiales[0], true}}) {
        for (const char *columna : {"NombreProveedor", "Cantidad"}) {
            SCOPED_TRACE(std::string(columna) + (k.seVe ? " material" : " heading"));
            // Located by line number, which is unique; headings have no material code and by
            // chapters a code can repeat.
            ASSERT_TRUE(w.taPrevision->locate(QStringLiteral("IdLinea"), {g.value(k.fila, "IdLinea")}));
            g.focusColumn(QLatin1String(columna));
            // Focusing a cell may open its editor, which would draw in the cell as well. Closing
            // it leaves just the frame or button under test.
            if (g.isEditing())
                g.cancelEdit();
            // Lets the pending repaint happen before the cell is grabbed; otherwise the image
            // could show the earlier focus.
            QCoreApplication::processEvents();
            ASSERT_EQ(g.focusedRow(), k.fila);
            const QImage imagen = celda(g, k.fila, columna);
            // A cell is plain when every pixel equals the one halfway down its left edge. With a
            // frame that pixel belongs to the frame and differs from the inside; a button differs
            // from the background.
            bool liso = true;
            for (int y = 0; y < imagen.height() && liso; ++y)
                for (int x = 0; x < imagen.width() && liso; ++x)
                    liso = imagen.pixel(x, y) == imagen.pixel(0, imagen.height() / 2);
            EXPECT_EQ(liso, !k.seVe);
        }
    }
}

TEST_F(PropuestaCompras, TabbingIntoTheSupplierColumnWhileEditingOpensThePicker)
{
    TFormPropuestaCompras w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    // QApplication::focusWidget gives a widget only while one of the application's windows is
    // active, and the key presses below are sent to it.
    QApplication::setActiveWindow(&w);
    w.Mostrar_Prevision(criterios(1));
    en(w, "CEM");
    ui::DataGrid &g = *w.grPrevision;
    db::MemDataset &t = *w.taPrevision;
    DialogScript guion;
    // Passing through the column without an edit opens nothing.
    g.focusColumn(QStringLiteral("Dto2"));
    g.cancelEdit();
    QTest::keyClick(g.view(), Qt::Key_Tab);
    EXPECT_EQ(g.focusedColumn(), QStringLiteral("NombreProveedor"));
    EXPECT_FALSE(t.isEditing());

    g.focusColumn(QStringLiteral("Cantidad"));
    // Here focusing the column opens the editor, and that is what the later tab depends on: the
    // picker opens only when the row is being edited.
    ASSERT_TRUE(g.isEditing());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
    // Each tab moves to another cell with its own editor, so the focused widget is asked for again
    // on every pass.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(g.focusedColumn(), QStringLiteral("Dto2"));
    // Queued just before the fourth tab, the one that enters the supplier column. The three before
    // it must open nothing.
    proveedor(guion);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    guion.verifyDone();
    EXPECT_EQ(g.focusedColumn(), QStringLiteral("NombreProveedor"));
    EXPECT_TRUE(t.isEditing()) << "the row stays in edit";
    EXPECT_EQ(t.field("Proveedor").asInt(), 1);
    EXPECT_EQ(t.field("NombreProveedor").asString(), QStringLiteral("Cementos Aragón"));
    // The post passes because the quantity of 6 now has a supplier; the picker on its own leaves
    // the row unposted.
    EXPECT_TRUE(g.post());
    EXPECT_DOUBLE_EQ(t.field("Cantidad").asDouble(), 6);
    w.close();
}

TEST_F(PropuestaCompras, OnlyTheShownDetailPageIsReadAndADoubleClickTakesItsSupplierAndPrice)
{
    insertarReferencia(db(), 1, QStringLiteral("CEM"), 11, QStringLiteral("FE-9"), QStringLiteral("Cemento gris"), 92.5,
                       3, 2);
    TFormPropuestaCompras w;
    // isVisible is false for any child of a hidden window, so the checks on the detail pages need
    // the window shown.
    w.show();
    w.Mostrar_Prevision(criterios(1));
    EXPECT_FALSE(w.pcDetalles->isVisible());
    en(w, "CEM");
    w.sbDetallesClick();
    EXPECT_TRUE(w.pcDetalles->isVisible());
    EXPECT_EQ(w.pcDetalles->currentIndex(), 0);
    // Only the query of the page on view is open. Changing page closes the one left behind and
    // opens the next, so a hidden page costs no reading.
    EXPECT_TRUE(w.qrHistorico->isActive());
    EXPECT_FALSE(w.qrReferencias->isActive());
    w.pcDetalles->setCurrentIndex(2);
    EXPECT_FALSE(w.qrHistorico->isActive());
    // The site's and the warehouse's stock, valued.
    ASSERT_EQ(w.qrStocks->recordCount(), 2);
    w.pcDetalles->setCurrentIndex(3);
    ASSERT_TRUE(w.qrReferencias->isActive());
    ASSERT_EQ(w.qrReferencias->recordCount(), 1);
    w.Copiar_Detalle(3);
    db::MemDataset &t = *w.taPrevision;
    // The copy posts the row by itself. It can, because the quantity is still 0 and the supplier
    // arrives with the price.
    EXPECT_FALSE(t.isEditing());
    EXPECT_EQ(t.field("Proveedor").asInt(), 11);
    EXPECT_EQ(t.field("NombreProveedor").asString(), QStringLiteral("Ferralla Ebro"));
    EXPECT_DOUBLE_EQ(t.field("Precio").asDouble(), 92.5);
    // Copying from the references page leaves the row's discount at 0, unlike the purchase and
    // pending pages, which bring theirs.
    EXPECT_DOUBLE_EQ(t.field("Dto1").asDouble(), 0);
    EXPECT_EQ(t.field("RefMatProveedor").asString(), QStringLiteral("FE-9"));
    EXPECT_EQ(t.field("DescMatProveedor").asString(), QStringLiteral("Cemento gris"));
    w.sbDetallesClick();
    // The same button hides the details again, and hiding must close the open query too.
    EXPECT_FALSE(w.qrReferencias->isActive());
    w.close();
}

TEST_F(PropuestaCompras, ADoubleClickOnAPurchaseOrAPendingLineTakesItsPriceDiscountsAndSupplier)
{
    // Both movements are of cement, so only the movement type can keep the second one off the
    // purchases page.
    ejecutar(
        "INSERT INTO BD_MOVSALMACENCAB (IdMovAlmacen, Proveedor, RefProveedor, Fecha, TipoMov, AlmacenDestino, "
        "ProyectoDestino) VALUES (1, 1, 'A-77', '2026-03-02', 0, '-', 1), (2, 11, 'D-1', '2026-03-03', 2, '-', 0)");
    ejecutar(
        "INSERT INTO BD_MOVSALMACENLIN (IdMovAlmacen, IdLinMovAlmacen, Proveedor, RefMatProveedor, BdMat, Material, "
        "Unidad, DescMaterial, Cantidad, Precio, Dto1, Dto2, Total) VALUES (1, 1, 1, 'CA-1', 1, 'CEM', 't', 'Cemento "
        "a granel', 4, 97, 2, 1, 372.6), (2, 1, 11, 'FE-1', 1, 'CEM', 't', 'Devuelto', 1, 90, 0, 0, 90)");
    // Order 9 gets lines but no header, so the pending page has to list them without one. The two
    // lines differ in the pending flag, and only the first may show.
    ejecutar("INSERT INTO BD_PEDIDOSLIN (IdPedido, IdLinPedido, Proveedor, RefMatProveedor, BdMat, Material, Unidad, "
             "DescMaterial, CantidadPedida, CantidadRecibida, Precio, Dto1, Dto2, FlagPendiente) VALUES (9, 1, 11, "
             "'FE-CEM', 1, 'CEM', 't', 'Cemento en sacos', 10, 2, 94, 4, 3, TRUE), (9, 2, 11, 'FE-CEM', 1, 'CEM', 't', "
             "'Cerrado', 5, 5, 80, 0, 0, FALSE)");
    TFormPropuestaCompras w;
    w.show();
    w.Mostrar_Prevision(criterios(1));
    en(w, "CEM");
    w.sbDetallesClick();
    struct Caso {
        int pagina;
        int proveedor;
        double precio, dto1, dto2;
        const char *referencia, *descripcion;
    };
    // A return is no purchase, and a closed line is not pending: each page shows one row.
    const Caso casos[] = {{0, 1, 97, 2, 1, "CA-1", "Cemento a granel"},
                          {1, 11, 94, 4, 3, "FE-CEM", "Cemento en sacos"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.pagina);
        w.pcDetalles->setCurrentIndex(k.pagina);
        // Fetched after the page change, since that is what opens the page's query.
        db::QueryDataset *q = k.pagina == 0 ? w.qrHistorico : w.qrPendientes;
        ASSERT_EQ(q->recordCount(), 1);
        w.Copiar_Detalle(k.pagina);
        const db::MemDataset &t = *w.taPrevision;
        EXPECT_FALSE(t.isEditing());
        EXPECT_EQ(t.field("Proveedor").asInt(), k.proveedor);
        EXPECT_DOUBLE_EQ(t.field("Precio").asDouble(), k.precio);
        EXPECT_DOUBLE_EQ(t.field("Dto1").asDouble(), k.dto1);
        EXPECT_DOUBLE_EQ(t.field("Dto2").asDouble(), k.dto2);
        EXPECT_EQ(t.field("RefMatProveedor").asString(), QString::fromUtf8(k.referencia));
        EXPECT_EQ(t.field("DescMatProveedor").asString(), QString::fromUtf8(k.descripcion));
    }
    w.close();
}

TEST_F(PropuestaCompras, ThePrintoutTakesTheRowsWithASupplierAndAQuantity)
{
    TFormPropuestaCompras w;
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar un presupuesto para poder imprimir la "
                                                       "propuesta de compras. "));
    // Without a project the window stops at the message; with one but no suppliers it stops at the
    // next. Neither attempt may reach a preview.
    w.sbImprimirClick();
    w.Mostrar_Prevision(criterios(1));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No ha asociado ningún proveedor a ninguna de las líneas. "));
    w.sbImprimirClick();
    guion.verifyDone();
    asignarEn(*w.taPrevision, "CEM", 11, "Ferralla Ebro", 8, 95);
    // Has a supplier but a quantity of 0, so it tests the second condition for being printed apart
    // from the first.
    asignarEn(*w.taPrevision, "ARE", 1, "Cementos Aragón", 0, 12);
    std::shared_ptr<const report::Document> doc;
    guardarPreview(guion, doc);
    w.sbImprimirClick();
    guion.verifyDone();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->title, QStringLiteral("Propuesta de compras"));
    const QString texto = textos(*doc).join(u'|');
    EXPECT_TRUE(texto.contains(QStringLiteral("Propuesta de la obra 1"))) << texto.toStdString();
    // Figures are printed with a decimal comma: a discount of 0, the price 95, the quantity 8 with
    // its unit, the other discount, and the total 8 × 95 = 760.
    EXPECT_TRUE(texto.contains(QStringLiteral("CEM|Cemento CEM II|Ferralla Ebro|0,00|95,00|8,00|t|0,00|760,00")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Arena"))) << "a row of quantity 0 is not printed";
}

TEST_F(PropuestaCompras, ThePrintedQuantityAndUnitReadApartInEveryLanguage)
{
    TFormPropuestaCompras w;
    w.Mostrar_Prevision(criterios(1));
    asignarEn(*w.taPrevision, "CEM", 11, "Ferralla Ebro", 1234.5, 95);
    // About 3 mm of paper between the texts of two columns side by side.
    constexpr double apartados = 11;
    enCadaIdioma([&] {
        // Built inside the loop so that its headings are made in the language being tested. The
        // forecast's rows do not change and are filled once outside.
        TFormListPrevisionCompras listado;
        listado.Preparar(*w.taPrevision, w.windowTitle());
        const report::Report &r = listado.informe();
        const auto elemento = [&r](const char *nombre) {
            const report::Element *e = r.findElement(QLatin1String(nombre));
            EXPECT_NE(e, nullptr) << nombre;
            return e;
        };
        const report::Element *precio = elemento("lbPrecio"), *cantidad = elemento("lbCantidad"),
                              *unidad = elemento("lbUnidad");
        // A missing element ends only this language's pass, since ASSERT returns from the lambda;
        // the pointers are used right after this.
        ASSERT_TRUE(precio && cantidad && unidad);
        const double anchoCantidad = report::textWidth(cantidad->text, cantidad->font);
        EXPECT_LE(anchoCantidad, cantidad->width) << cantidad->text.toStdString();
        EXPECT_LE(report::textWidth(unidad->text, unidad->font), unidad->width) << unidad->text.toStdString();
        // The quantity's heading and figures end at its right edge, the unit's start at its left.
        EXPECT_GE(unidad->left - (cantidad->left + cantidad->width), apartados);
        // The heading is aligned right, so its text starts at the right edge less its width. The
        // gap is measured from there to the right edge of the price, because a long translation
        // grows towards that column.
        EXPECT_GE(cantidad->left + cantidad->width - anchoCantidad - (precio->left + precio->width), apartados)
            << cantidad->text.toStdString();
        for (const char *valor : {"qrCantidad", "qrUnidad"}) {
            // The third letter of the name picks the heading: C for the quantity, otherwise the
            // unit. Figures and heading must share left edge and width, or the gaps measured on
            // the headings would not hold for the figures.
            const report::Element *e = elemento(valor), *t = elemento(valor[2] == 'C' ? "lbCantidad" : "lbUnidad");
            ASSERT_TRUE(e && t);
            EXPECT_DOUBLE_EQ(e->left, t->left) << valor;
            EXPECT_DOUBLE_EQ(e->width, t->width) << valor;
        }
        // Measures a figure with thousands as it is printed, 1234.5 becoming 1.234,50, in the font
        // of the value and not of the heading.
        EXPECT_LE(report::textWidth(QStringLiteral("1.234,50"), elemento("qrCantidad")->font),
                  elemento("qrCantidad")->width);
    });
}

TEST_F(PropuestaCompras, GeneratingWritesTheOrdersEmptiesTheForecastAndOpensTheOrderList)
{
    TFormPropuestaCompras w;
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar un proyecto para poder generar pedidos en "
                                                       "base a la previsión de compras."));
    w.sbGenerarPedidosClick();
    w.Mostrar_Prevision(criterios(1));
    // Just the beginning of the question, which is enough for the script to recognise it.
    const QString pregunta = QStringLiteral("A continuación se generará un pedido para cada uno de los proveedores ");
    guion.answerMessage(ui::Answer::No, pregunta);
    w.sbGenerarPedidosClick();
    guion.answerMessage(ui::Answer::Yes, pregunta);
    // The missing suppliers are reported right after the confirmation, before the question about
    // printing, which is therefore not queued here.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No ha asignado proveedores a ninguna de las líneas de la lista "
                                                       "de previsión "));
    w.sbGenerarPedidosClick();
    guion.verifyDone();
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSCAB")).toInt(), 0);

    asignarEn(*w.taPrevision, "CEM", 11, "Ferralla Ebro", 8, 95);
    asignarEn(*w.taPrevision, "ACE", 1, "Cementos Aragón", 40, 1.2);
    guion.answerMessage(ui::Answer::Yes, pregunta);
    guion.answerMessage(ui::Answer::No, QStringLiteral("¿Quiere imprimir la previsión antes de generar los pedidos?"));
    // One message gathers all the orders, a line for each. Supplier 1 gets number 1 although its
    // row was assigned last.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Pedido nº 1 generado. \nPedido nº 2 generado. \n"));
    w.sbGenerarPedidosClick();
    guion.verifyDone();
    EXPECT_EQ(filasGuardadas(db(), db::SqlStatement("SELECT IdPedido, Proveedor, Proyecto FROM BD_PEDIDOSCAB ORDER BY "
                                                    "IdPedido")),
              (QStringList{"1|1|1", "2|11|1"}));
    // An emptied forecast and the initial caption keep the same rows from being ordered a second
    // time.
    EXPECT_TRUE(w.taPrevision->isEmpty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Previsión y Propuesta de Compras"));
    // The list is opened through the event loop, not within the click, so the count stays at 0
    // until events are processed.
    EXPECT_EQ(abiertos, 0) << "the order list opens after the click";
    QCoreApplication::processEvents();
    EXPECT_EQ(abiertos, 1);
}

TEST_F(PropuestaCompras, EverySupplierWhoseOrderFailsIsNamedAndNothingOfItIsWritten)
{
    TFormPropuestaCompras w;
    w.Mostrar_Prevision(criterios(1));
    asignarEn(*w.taPrevision, "CEM", 11, "Ferralla Ebro", 8, 95);
    asignarEn(*w.taPrevision, "ACE", 1, "Cementos Aragón", 40, 1.2);
    // Every line's write fails after its order's header.
    db().execRaw(QStringLiteral("ALTER TABLE BD_PEDIDOSLIN RENAME TO BD_PEDIDOSLIN_FUERA"));
    DialogScript guion;
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("A continuación se generará un pedido"));
    guion.answerMessage(ui::Answer::No, QStringLiteral("¿Quiere imprimir la previsión antes de generar los pedidos?"));
    // Both failures come in a single message, in order of supplier number, which shows that the
    // first failure does not stop the second order from being tried.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido generar el pedido del proveedor: Cementos "
                                                       "Aragón\nNo se ha podido generar el pedido del proveedor: "
                                                       "Ferralla Ebro\n"));
    w.sbGenerarPedidosClick();
    guion.verifyDone();
    // The header was written before its line failed, so an empty table means that it was rolled
    // back.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM BD_PEDIDOSCAB")).toInt(), 0);
}

TEST_F(PropuestaCompras, TheWindowAndItsDialogsFitTheScreenInEveryLanguage)
{
    enCadaIdioma([this] {
        // A new window for each language, so that its texts are set while that language is active.
        auto *w = new TFormPropuestaCompras;
        w->show();
        w->Mostrar_Prevision(criterios(1, true));
        // Opens the detail pages before measuring, because they take up room and have texts of
        // their own.
        w->sbDetallesClick();
        EXPECT_TRUE(fitsWithButtonsInView(w));
        EXPECT_TRUE(textsWhole(w));
        // Lists texts still in Spanish under another language; an empty list means that all are
        // translated.
        EXPECT_EQ(castellanoLeftovers(w), QStringList());
        DialogScript guion;
        // Each dialog is checked from inside its own handler, the one moment when it is open on
        // the screen, and the returned value closes it.
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormPropuestaComprasBuscar"));
        w->sbBuscarClick();
        guion.answerDialog([](QDialog *d) { return revisarEnPantalla(d); },
                           QStringLiteral("FormComprasPropuestaFichaInfo"));
        w->sbInfo->click();
        guion.verifyDone();
        w->close();
    });
}

} // namespace
