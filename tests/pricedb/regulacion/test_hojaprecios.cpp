/*
 * Drives the price sheet that the materials and labour trees open over their grids, and checks
 * what reaches the database when it is applied, dropped, refused or cancelled. The steps run
 * inside the modal window through a dialog script, so abrir and abrirMO return after it has
 * closed, and stored prices are compared from there. The fixtures store a base whose costs are
 * already worked out, so that a later difference comes from the sheet. entrar or entrarMO has to
 * succeed before teclear, because typing must land in the sheet's working dataset and not in the
 * table behind the tree. The labour fixture extends the materials one, so both are costed over the
 * same decomposition.
 */
#include "arbolmateriales/arbolmaterialesfixture.h"

#include "cancelarprogreso.h"
#include "dialogscript.h"

#include "core/ajustes/tfprogressdialog.h"
#include "core/datos/tdbkuvo.h"

#include "platform/db/keylessdataset.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "platform/db/tabledataset.h"
#include "pricedb/arbolgeneral/seleccionaroperacion.h"
#include "pricedb/arbolmanoobra/arbolmanoobra.h"
#include "pricedb/arbolmanoobra/tfrm_arbolgeneralmanoobra.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/familias/menumateriales.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/regulacion/thojaprecios.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;
using Ventana = pricedb::TFrm_ArbolGeneralMateriales;

namespace {

// Base 2: chapter MAT with the materials B and C and a parametric item; chapter PAR with T,
// made of B and the auxiliary X, which is made of B and C. Stored consistent.
class HojaMateriales : public ArbolMaterialesTest {
protected:
    void SetUp() override
    {
        ArbolMaterialesTest::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // lines below would go on with a fixture that is not ready.
        if (HasFatalFailure())
            return;
        modulo = std::make_unique<TFrmImportarBDFIEBDCDM>(*dm);
        base(2, QStringLiteral("Base regulada"));
        nodo(2, QStringLiteral("R##"), QString(), 0);
        nodo(2, QStringLiteral("MAT"), QStringLiteral("R##"), 0, 0, QStringLiteral("Materiales básicos"));
        nodo(2, QStringLiteral("PAR"), QStringLiteral("R##"), 0, 0, QStringLiteral("Partidas"));
        // The two numbers after the parent are TIPONODO and TIPO. Chapters carry TIPONODO 0 and
        // priced items 1, which is what precios() filters on.
        nodo(2, QStringLiteral("B"), QStringLiteral("MAT"), 1, 30, QStringLiteral("Bloque de hormigón"), 40);
        nodo(2, QStringLiteral("C"), QStringLiteral("MAT"), 1, 30, QStringLiteral("Cemento"), 7.5);
        // Inserted column by column because this row also needs PARAMETRICA, the text that sets it
        // apart from B and C in the sheet.
        insertar(QStringLiteral("BD_FIEBDCNODOS"),
                 QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, TIPO, UNIDAD, DESCRIPCION, PRECIO, PARAMETRICA"),
                 {2, QStringLiteral("D$"), QStringLiteral("MAT"), 1, 30, QStringLiteral("m"), QStringLiteral("Tubo"), 3,
                  QStringLiteral("\\DIAMETRO\\ 20 \\ 30 \\")});
        // T and X start at 0 because their prices follow from their lines and are worked out
        // below.
        nodo(2, QStringLiteral("T"), QStringLiteral("PAR"), 1, 0, QStringLiteral("Muro"), 0);
        nodo(2, QStringLiteral("X"), QStringLiteral("PAR"), 1, 35, QStringLiteral("Mortero"), 0);
        linea("T", "B", 30, 1, 40);
        linea("T", "X", 35, 2, 0);
        linea("X", "B", 30, 2, 40);
        linea("X", "C", 30, 1, 7.5);
        // Brings the zeros into line: X = 2·40 + 7.5 = 87.5 and T = 40 + 2·87.5 = 215. If the base
        // were left inconsistent, applying the sheet would change prices that the typed value has
        // nothing to do with.
        modulo->Actualizar_Costes_Base(2);
        FuentesMateriales::Guardar({2, QStringLiteral("Base regulada")});
    }
    // Undoes SetUp backwards: first the tree window, then the module built over *dm, and last the
    // base fixture that provides dm.
    void TearDown() override
    {
        LiberarArbolMateriales();
        modulo.reset();
        ArbolMaterialesTest::TearDown();
    }
    // Stores one line of a decomposition with exactly the price given and re-costs nothing. A test
    // that needs consistent prices must call Actualizar_Costes_Base afterwards; the test of the
    // circular decomposition relies on this not happening.
    void linea(const char *padre, const char *codigo, int tipo, double rendimiento, double precio)
    {
        insertar(QStringLiteral("BD_FIEBDCHOJAS"), QStringLiteral("IDBD, CODIGOPADRE, CODIGO, TIPO, RENDIMIENTO, PRECIO"),
                 {2, QLatin1String(padre), QLatin1String(codigo), tipo, rendimiento, precio});
    }
    // The window opened to browse, `hacer` working in it.
    void abrir(const std::function<void(Ventana &)> &hacer)
    {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *v = qobject_cast<Ventana *>(d);
                // A fixed size and a shown window give the position and visibility checks a real
                // layout to read.
                d->resize(1366 - 16, 768 - 60);
                d->show();
                hacer(*v);
                // Once the steps are done the window is closed as rejected, so whatever was
                // written was written by the steps themselves.
                return QDialog::Rejected;
            },
            QStringLiteral("Frm_ArbolGeneralMateriales"));
        AbrirArbolMateriales();
        // Without this, a window that never opened would leave `hacer` unrun and its checks
        // silently skipped.
        guion.verifyDone();
    }
    // The sheet on the chapter of materials, at the row of `codigo`.
    static bool entrar(Ventana &v, const QString &codigo)
    {
        // The order matters: the chapter is selected first so that its rows are there to be
        // searched, and the row is made current because the sheet opens on it.
        if (!v.Localizar_Nodo(QStringLiteral("MAT")) || !v.Filas()->locate(QStringLiteral("CODIGO"), {codigo}))
            return false;
        // The menu depends on the current row, so it is set up again before the visibility of its
        // entry is read.
        v.Menu()->Configurar_Menu();
        if (!v.Menu()->ModificarMaterial1->isVisible())
            return false;
        v.Menu()->ModificarMaterial1->trigger();
        // Triggering the action is not taken as success; the window must report that it is in the
        // sheet.
        return v.EnModoRegularPrecios();
    }
    // Types a price into the grid's price cell of the row of `codigo`, as the grid's model takes it.
    static bool teclear(ui::DataGrid &g, const QString &codigo, double precio)
    {
        for (int fila = 0; fila < g.rowCount(); ++fila)
            if (g.value(fila, QStringLiteral("CODIGO")).toString() == codigo) {
                QAbstractItemModel *m = g.view()->model();
                // Goes through setData, as a cell editor would, so a cell the grid does not let be
                // edited gives false, as with D$.
                return m->setData(m->index(fila, g.columnIndex(QStringLiteral("PRECIO"))), precio);
            }
        // A code that is not in the grid gives false too, so a test that expects a refusal must
        // name a row that is present.
        return false;
    }
    static void foto(QWidget &v, const QString &nombre)
    {
        // KUVO_TEST_SHOTS=<folder>: the sheet as it looks.
        if (const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS"); !carpeta.isEmpty())
            v.grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }
    // Every price of base 2, nodes and lines.
    QStringList precios()
    {
        // Items come first, as "B=40", then lines, as "T>B=40". The ORDER BY of both queries fixes
        // the sequence, so two results can be compared as whole lists.
        QStringList r;
        for (QSqlQuery q = db().exec("SELECT CODIGO, PRECIO FROM BD_FIEBDCNODOS WHERE IDBD = 2 AND TIPONODO = 1 ORDER BY CODIGO");
             q.next();)
            r << q.value(0).toString() + QLatin1Char('=') + QString::number(q.value(1).toDouble());
        for (QSqlQuery q = db().exec("SELECT CODIGOPADRE, CODIGO, PRECIO FROM BD_FIEBDCHOJAS WHERE IDBD = 2 "
                                     "ORDER BY CODIGOPADRE, CODIGO");
             q.next();)
            r << q.value(0).toString() + QLatin1Char('>') + q.value(1).toString() + QLatin1Char('=')
                     + QString::number(q.value(2).toDouble());
        return r;
    }

    std::unique_ptr<TFrmImportarBDFIEBDCDM> modulo;
};

TEST_F(HojaMateriales, TheSheetTakesOnlyPricesAndCarriesThemUpWhenApplied)
{
    // An ASSERT that fails inside the lambda leaves just the lambda: abrir still closes the
    // window, and the checks after it still run.
    abrir([&](Ventana &v) {
        ASSERT_TRUE(entrar(v, QStringLiteral("C")));
        THojaPrecios &h = *v.HojaPrecios;
        // The panel over the top bar, the tree and the menu out of reach.
        EXPECT_TRUE(h.PanelRegularPrecio->isVisibleTo(&v));
        EXPECT_EQ(h.PanelRegularPrecio->x(), 0);
        EXPECT_EQ(h.PanelRegularPrecio->width(), v.width() - 8);
        // mapTo gives the tree's top in window coordinates whatever it is nested in, so it can be
        // compared with the panel's geometry.
        EXPECT_LE(h.PanelRegularPrecio->geometry().bottom(), v.TreeView1->mapTo(&v, QPoint(0, 0)).y());
        EXPECT_FALSE(v.TreeView1->isEnabled());
        EXPECT_FALSE(v.Menu()->Disponible());
        EXPECT_FALSE(v.btnOpciones->isVisibleTo(&v));
        ui::DataGrid &g = *v.GridMateriales;
        // While the sheet is on, both grids read MOperaciones instead of the stored table, which
        // is how typed prices stay apart until they are applied.
        ASSERT_EQ(g.dataset(), h.MOperaciones);
        EXPECT_EQ(v.GridOperacionsTv->dataset(), h.MOperaciones);
        // The sheet opens on the row that was current in the tree, not on the first one.
        EXPECT_EQ(h.MOperaciones->field("CODIGO").asString(), QStringLiteral("C"));
        EXPECT_EQ(h.MOperaciones->recordCount(), 3);
        for (int fila = 0; fila < g.rowCount(); ++fila) {
            // D$ has a parametric definition, and that is the row whose price stays locked; the
            // other columns are locked in every row.
            const bool parametrica = g.value(fila, QStringLiteral("CODIGO")).toString() == QStringLiteral("D$");
            EXPECT_EQ(g.canEdit(fila, QStringLiteral("PRECIO")), !parametrica) << fila;
            for (const char *columna : {"CODIGO", "UNIDAD", "DESCRIPCION", "MERMAS"})
                EXPECT_FALSE(g.canEdit(fila, QLatin1String(columna))) << columna;
        }
        EXPECT_EQ(g.focusedColumn(), QStringLiteral("PRECIO"));
        EXPECT_FALSE(teclear(g, QStringLiteral("D$"), 5));
        ASSERT_TRUE(teclear(g, QStringLiteral("B"), 50));
        foto(v, QStringLiteral("HojaPreciosMateriales"));

        h.BRegular->click();
        EXPECT_FALSE(v.EnModoRegularPrecios());
        EXPECT_FALSE(h.PanelRegularPrecio->isVisibleTo(&v));
        EXPECT_TRUE(v.TreeView1->isEnabled());
        EXPECT_TRUE(v.Menu()->Disponible());
        // The grid must be back on the stored table, and that table must already show 50 without
        // the window being opened again.
        ASSERT_EQ(g.dataset(), v.taOperaciones);
        EXPECT_FALSE(g.isEditable());
        ASSERT_TRUE(v.taOperaciones->locate(QStringLiteral("CODIGO"), {QStringLiteral("B")}));
        EXPECT_DOUBLE_EQ(v.taOperaciones->field("PRECIO").asDouble(), 50);
    });
    // X = 2·50 + 7.5 and T = 50 + 2·X; C and the parametric item as they were.
    EXPECT_EQ(precios(), (QStringList{"B=50", "C=7.5", "D$=3", "T=265", "X=107.5", "T>B=50", "T>X=107.5", "X>B=50",
                                      "X>C=7.5"}));
    EXPECT_EQ(ArbolOperaciones(), nullptr);
}

TEST_F(HojaMateriales, DiscardingOrClosingWritesNothingAndTheNextSheetStartsFromTheStoredPrices)
{
    const QStringList antes = precios();
    abrir([&](Ventana &v) {
        ASSERT_TRUE(entrar(v, QStringLiteral("B")));
        ASSERT_TRUE(teclear(*v.GridMateriales, QStringLiteral("B"), 99));
        v.HojaPrecios->BNORegular->click();
        EXPECT_FALSE(v.EnModoRegularPrecios());
        ASSERT_EQ(v.GridMateriales->dataset(), v.taOperaciones);
        ASSERT_TRUE(v.taOperaciones->locate(QStringLiteral("CODIGO"), {QStringLiteral("B")}));
        // The 99 went no further than the sheet: the stored table still has 40.
        EXPECT_DOUBLE_EQ(v.taOperaciones->field("PRECIO").asDouble(), 40);

        ASSERT_TRUE(entrar(v, QStringLiteral("B")));
        // The second sheet is filled again from the stored price. PRECIO and precio2 start equal,
        // and with no difference between them Cambios() is empty.
        EXPECT_DOUBLE_EQ(v.HojaPrecios->MOperaciones->field("PRECIO").asDouble(), 40);
        EXPECT_DOUBLE_EQ(v.HojaPrecios->MOperaciones->field("precio2").asDouble(), 40);
        EXPECT_TRUE(v.HojaPrecios->Cambios().isEmpty());
        // Typed through the other grid this time; both share MOperaciones, so the change counts
        // all the same.
        ASSERT_TRUE(teclear(*v.GridOperacionsTv, QStringLiteral("C"), 12));
        EXPECT_EQ(v.HojaPrecios->Cambios().size(), 1);
        // Closing the window drops it too.
        v.reject();
        EXPECT_FALSE(v.EnModoRegularPrecios());
    });
    EXPECT_EQ(precios(), antes);
}

TEST_F(HojaMateriales, ApplyingNothingLeavesTheSheetAndFreesTheOperationsTree)
{
    const QStringList antes = precios();
    abrir([&](Ventana &v) {
        ASSERT_TRUE(entrar(v, QStringLiteral("C")));
        // Called directly for its return value: with nothing typed it returns false, and yet the
        // sheet is left.
        EXPECT_FALSE(v.HojaPrecios->BRegularClick());
        EXPECT_FALSE(v.EnModoRegularPrecios());
    });
    EXPECT_EQ(precios(), antes);
    EXPECT_EQ(ArbolOperaciones(), nullptr);
}

TEST_F(HojaMateriales, ADecompositionThatComesBackToItselfIsToldAndKeepsTheSheet)
{
    // X uses T, which uses X.
    linea("X", "T", 35, 1, 0);
    // Read after the circular line is stored, so X>T=0 belongs to both lists and just a write by
    // the sheet could make them differ.
    const QStringList antes = precios();
    abrir([&](Ventana &v) {
        ASSERT_TRUE(entrar(v, QStringLiteral("B")));
        ASSERT_TRUE(teclear(*v.GridMateriales, QStringLiteral("B"), 45));
        // A second script, for the message that appears while the window is still open under the
        // one in abrir.
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("se contiene a sí misma"));
        v.HojaPrecios->BRegular->click();
        guion.verifyDone();
        // A refused apply keeps the sheet and the typed 45, so the user can still drop it, as the
        // last step here does.
        EXPECT_TRUE(v.EnModoRegularPrecios());
        EXPECT_EQ(v.HojaPrecios->Cambios().size(), 1);
        v.HojaPrecios->BNORegular->click();
    });
    EXPECT_EQ(precios(), antes);
}

TEST_F(HojaMateriales, TheProgressWindowsCancelButtonStopsTheApplyAndWritesNothing)
{
    const QStringList antes = precios();
    // Declared before the window opens, so it outlives both the window and the helper that refers
    // to it.
    core::TfProgressDialog progreso;
    abrir([&](Ventana &v) {
        ASSERT_TRUE(entrar(v, QStringLiteral("B")));
        ASSERT_TRUE(teclear(*v.GridMateriales, QStringLiteral("B"), 45));
        // The click lands while the re-costing lets the window's events through.
        const CancelarProgreso cancelar(progreso);
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Regulación cancelada"));
        v.HojaPrecios->BRegular->click();
        guion.verifyDone();
        // Confirms that the helper came across the progress window, so the cancellation is known
        // to have come from its button.
        EXPECT_TRUE(cancelar.visto());
        // The typed price stays, to be applied again or dropped.
        EXPECT_TRUE(v.EnModoRegularPrecios());
        EXPECT_EQ(v.HojaPrecios->Cambios().size(), 1);
        v.HojaPrecios->BNORegular->click();
    });
    EXPECT_EQ(precios(), antes);
    // Equal prices alone would not reveal a transaction left open; depth 0 shows that the
    // cancelled apply closed its own.
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(HojaMateriales, EveryPickerFindsTheWindowOutOfTheSheet)
{
    abrir([&](Ventana &v) {
        ASSERT_TRUE(entrar(v, QStringLiteral("B")));
        // The selector mode has to end the sheet by itself and put the grid back on the stored
        // table, or a picker would offer rows of the working copy.
        v.Modo_Selector(true);
        EXPECT_FALSE(v.EnModoRegularPrecios());
        EXPECT_EQ(v.GridMateriales->dataset(), v.taOperaciones);
        // Returns the window to the browsing mode in which abrir opened it.
        v.Modo_Selector(false);
    });
}

// The same base in the labour tree: chapter MO# with the labour O1 and O2, and T using O1.
class HojaManoObra : public HojaMateriales {
protected:
    using VentanaMO = pricedb::TFrm_ArbolGeneralManoObra;
    void SetUp() override
    {
        HojaMateriales::SetUp();
        if (HasFatalFailure())
            return;
        // The project row that the locate below needs.
        insertar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT, THORA_OP, THORA_AY, THORA_PE"), {1, 12, 9, 7});
        db::TableDataset &p = dm->perfilTb();
        // The row above was inserted straight into the table, so a dataset that is already open
        // must be refreshed to see it.
        p.isActive() ? p.refresh() : p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {1}));
        nodo(2, QStringLiteral("MO#"), QStringLiteral("R##"), 0, 0, QStringLiteral("Oficios"));
        nodo(2, QStringLiteral("O1"), QStringLiteral("MO#"), 1, 10, QStringLiteral("Oficial primera"), 18);
        nodo(2, QStringLiteral("O2"), QStringLiteral("MO#"), 1, 10, QStringLiteral("Peón"), 15);
        linea("T", "O1", 10, 2, 18);
        // Costed again because the line of O1 was added after the first pass: T goes from 215 to
        // 215 + 2·18 = 251.
        modulo->Actualizar_Costes_Base(2);
        FuentesManoObra::Guardar({2, QStringLiteral("Base regulada")});
    }
    // The labour window is released first, while the data it works on still exists; the rest
    // follows in the parent's order.
    void TearDown() override
    {
        LiberarArbolManoObra();
        HojaMateriales::TearDown();
    }
    void abrirMO(const std::function<void(VentanaMO &)> &hacer)
    {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *v = qobject_cast<VentanaMO *>(d);
                d->resize(1366 - 16, 768 - 60);
                d->show();
                hacer(*v);
                return QDialog::Rejected;
            },
            QStringLiteral("Frm_ArbolGeneralManoObra"));
        // This window is opened through the labour picker, which needs somewhere to put a choice.
        // The window closes as rejected and the four strings are not read.
        QString codigo, descripcion, precio, unidad;
        SeleccionarManoObra(codigo, descripcion, precio, unidad);
        guion.verifyDone();
    }
    // Looks the sheet up among the window's children and gives null when there is none, which
    // entrarMO checks before using it.
    static THojaPrecios *hoja(VentanaMO &v) { return v.findChild<THojaPrecios *>(); }
    static bool entrarMO(VentanaMO &v, const QString &codigo)
    {
        if (!v.Localizar_Nodo(QStringLiteral("MO#")) || !v.Filas()->locate(QStringLiteral("CODIGO"), {codigo}))
            return false;
        // Same order as in entrar, chapter, row, menu, but here the menu belongs to the window
        // itself.
        v.Configurar_Menu();
        if (!v.ModificarManoObra1->isVisible())
            return false;
        v.ModificarManoObra1->trigger();
        // The window and the sheet each keep their own state, and both must say that the sheet is
        // on.
        return v.En_Regulacion() && hoja(v) && hoja(v)->EnModoRegularPrecios();
    }
};

TEST_F(HojaManoObra, TheLabourSheetTakesOnlyPricesAndCarriesThemUpWhenApplied)
{
    abrirMO([&](VentanaMO &v) {
        ASSERT_TRUE(entrarMO(v, QStringLiteral("O2")));
        THojaPrecios &h = *hoja(v);
        EXPECT_TRUE(h.PanelRegularPrecio->isVisibleTo(&v));
        EXPECT_EQ(h.PanelRegularPrecio->x(), 0);
        EXPECT_EQ(h.PanelRegularPrecio->width(), v.width() - 8);
        EXPECT_LE(h.PanelRegularPrecio->geometry().bottom(), v.TreeView1->mapTo(&v, QPoint(0, 0)).y());
        // Together with the check above, this places the panel's lower edge between the base
        // selector and the tree, so it covers the top bar without reaching the tree.
        EXPECT_GE(h.PanelRegularPrecio->geometry().bottom(), v.cbBaseDatos->geometry().bottom());
        EXPECT_FALSE(v.TreeView1->isEnabled());
        EXPECT_FALSE(v.Menu_Disponible());
        ui::DataGrid &g = *v.GridManoObra;
        ASSERT_EQ(g.dataset(), h.MOperaciones);
        EXPECT_EQ(h.MOperaciones->field("CODIGO").asString(), QStringLiteral("O2"));
        for (int fila = 0; fila < g.rowCount(); ++fila) {
            // Chapter MO# has no parametric item, so here every price can be edited.
            EXPECT_TRUE(g.canEdit(fila, QStringLiteral("PRECIO")));
            for (const char *columna : {"CODIGO", "UNIDAD", "DESCRIPCION"})
                EXPECT_FALSE(g.canEdit(fila, QLatin1String(columna))) << columna;
        }
        ASSERT_TRUE(teclear(g, QStringLiteral("O1"), 20));
        foto(v, QStringLiteral("HojaPreciosManoObra"));
        h.BRegular->click();
        EXPECT_FALSE(v.En_Regulacion());
        EXPECT_FALSE(h.PanelRegularPrecio->isVisibleTo(&v));
        EXPECT_TRUE(v.TreeView1->isEnabled());
        EXPECT_TRUE(v.Menu_Disponible());
        // The labour window's stored table is taFiebdc; the grid returns to it, and it already
        // holds the new 20.
        ASSERT_EQ(g.dataset(), v.taFiebdc);
        ASSERT_TRUE(v.taFiebdc->locate(QStringLiteral("CODIGO"), {QStringLiteral("O1")}));
        EXPECT_DOUBLE_EQ(v.taFiebdc->field("PRECIO").asDouble(), 20);
    });
    // T = 40 + 2·87.5 + 2·20; X as it was.
    EXPECT_EQ(precios(), (QStringList{"B=40", "C=7.5", "D$=3", "O1=20", "O2=15", "T=255", "X=87.5", "T>B=40",
                                      "T>O1=20", "T>X=87.5", "X>B=40", "X>C=7.5"}));
    EXPECT_EQ(ArbolOperaciones(), nullptr);
}

TEST_F(HojaManoObra, LeavingTheLabourSheetOrClosingTheWindowWritesNothing)
{
    const QStringList antes = precios();
    abrirMO([&](VentanaMO &v) {
        ASSERT_TRUE(entrarMO(v, QStringLiteral("O1")));
        ASSERT_TRUE(teclear(*v.GridManoObra, QStringLiteral("O1"), 30));
        hoja(v)->BNORegular->click();
        EXPECT_FALSE(v.En_Regulacion());
        ASSERT_EQ(v.GridManoObra->dataset(), v.taFiebdc);
        ASSERT_TRUE(entrarMO(v, QStringLiteral("O1")));
        // The reference price is the stored 18, not the 30 dropped a moment ago.
        EXPECT_DOUBLE_EQ(hoja(v)->MOperaciones->field("precio2").asDouble(), 18);
        // O2 is typed while the sheet was opened on O1: a pending change on another row must be
        // lost on closing as well.
        ASSERT_TRUE(teclear(*v.GridManoObra, QStringLiteral("O2"), 1));
        v.reject();
        EXPECT_FALSE(v.En_Regulacion());
        // Closing the window has to reset both states, the window's and the sheet's.
        EXPECT_FALSE(hoja(v)->EnModoRegularPrecios());
    });
    EXPECT_EQ(precios(), antes);
}

} // namespace
