/*
 * Drives the operations tree window as a user would and checks both what it shows and what a pick
 * hands back. Most tests store or choose a database, select a node by its key, place the list on
 * an operation and accept or cancel. The window is hidden after a pick and used again by the next
 * one, until it is freed; freeing it also stores the chosen database and page. Tests that need a
 * fresh window therefore free it first and set the registry afterwards. The last group evaluates
 * parametric items, with definitions that are replaced from test to test.
 */
#include "arbolgeneralfixture.h"

#include "core/ajustes/tfprogressdialog.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/treeview.h"
#include "descomposicion/respuestaparametrica.h"
#include "pricedb/descomposicion/vistadescompuesto.h"
#include "pricedb/desglose/desglosekuvo.h"
#include "pricedb/dialogos/tformmaterialesindirectos.h"
#include "pricedb/dialogos/tptofiebdcarbolbuscarform.h"
#include "pricedb/operaciones/avisosbaseprecios.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::BaseArbol;
using pricedb::ModoSeleccion;
using pricedb::OperacionElegida;
using pricedb::TFrm_ArbolGeneral;

namespace {

class ArbolGeneral : public ArbolGeneralTest {
protected:
    // The window as the first pick leaves it, without a pick.
    TFrm_ArbolGeneral &ventana()
    {
        // A cancelled pick is enough to build and load the window, and it stays alive though
        // hidden. If one exists already, it is used again and not rebuilt.
        elegir(ModoSeleccion::PresupuestoKuvo, [](TFrm_ArbolGeneral &v) { v.CancelActExecute(); });
        TFrm_ArbolGeneral *v = pricedb::ArbolOperaciones();
        // An assertion cannot be used in a function that returns a reference, so a missing window
        // ends the test with an exception.
        if (!v)
            throw std::runtime_error("no window");
        return *v;
    }
    // Reads one column of the listed operations without moving the current row. A list that is not
    // open counts as empty, which is what the root nodes give.
    static QStringList filas(TFrm_ArbolGeneral &v, const char *campo)
    {
        QStringList r;
        db::Dataset *d = v.operaciones();
        if (!d->isActive())
            return r;
        // The rows have to be fetched completely first, because the loop goes by the row count.
        d->fetchAll();
        for (int i = 0; i < d->rowCount(); ++i)
            r << d->valueAt(i, d->fieldIndex(QString::fromLatin1(campo))).toString();
        return r;
    }
    static void elegirBase(TFrm_ArbolGeneral &v, int base)
    {
        // Looks the entry up by its database number, as the position in the box depends on which
        // databases are installed.
        v.cxImageComboBox1->setCurrentIndex(v.cxImageComboBox1->findData(base));
    }
    // Searches the widgets of the application, and so also finds a window that ArbolOperaciones()
    // no longer returns but that has not been destroyed yet.
    static bool hayVentanaArbol()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFrm_ArbolGeneral *>(w))
                return true;
        return false;
    }
};

} // namespace

TEST_F(ArbolGeneral, TheFirstUseShowsTheDeliveredDatabaseAndAChoiceIsUsedByTheNextWindow)
{
    TFrm_ArbolGeneral &v = ventana();
    // With -1 stored and no name, the delivered database at index 1 is opened, not the user's at
    // index 0.
    EXPECT_EQ(v.cxImageComboBox1->currentIndex(), 1);
    EXPECT_EQ(pricedb::Estado_Arbol_Operaciones().base, BaseArbol::Kuvo);
    EXPECT_EQ(v.TreeView1->caption(v.TreeView1->selected()), QStringLiteral("Base de Datos KUVO"));
    QStringList selector;
    for (int i = 0; i < v.cxImageComboBox1->count(); ++i)
        selector << v.cxImageComboBox1->itemText(i);
    EXPECT_EQ(selector, (QStringList{QStringLiteral("Base de Datos de Usuario"), QStringLiteral("Base de Datos KUVO"),
                                     QStringLiteral("Precios 2026")}));
    elegirBase(v, 2);
    v.PageControl1->setCurrentIndex(TFrm_ArbolGeneral::PaginaPliego);
    // Stored when the window goes, for the next one.
    pricedb::Liberar_Arbol_Operaciones_Existente();
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, TFrm_ArbolGeneral::RegIdBase), 2);
    EXPECT_EQ(core::LeerRegistroTexto(core::ClaveRegistroPrograma, TFrm_ArbolGeneral::RegNombreBase),
              QStringLiteral("Precios 2026"));
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, TFrm_ArbolGeneral::RegPagina),
              TFrm_ArbolGeneral::PaginaPliego);
    // The old window was freed above, so base, selected root and page can only come from the
    // registry.
    TFrm_ArbolGeneral &otra = ventana();
    EXPECT_EQ(otra.cxImageComboBox1->currentText(), QStringLiteral("Precios 2026"));
    EXPECT_EQ(otra.TreeView1->caption(otra.TreeView1->selected()), QStringLiteral("Precios 2026"));
    EXPECT_EQ(otra.PageControl1->currentIndex(), TFrm_ArbolGeneral::PaginaPliego);
}

TEST_F(ArbolGeneral, AStoredBaseThatIsGoneOrWhoseNameDiffersFallsBackToTheUserDatabase)
{
    const struct {
        int base;
        // Three ways for a stored choice not to fit: number 7 does not exist, and number 2 exists
        // under a name other than the stored one or with none stored. The number alone is not
        // trusted, because it may by now belong to another database.
        const char *nombre;
    } casos[] = {{7, "Precios 2026"}, {2, "Precios 2025"}, {2, ""}};
    for (const auto &c : casos) {
        guardarBase(c.base, QString::fromUtf8(c.nombre));
        TFrm_ArbolGeneral &v = ventana();
        EXPECT_EQ(v.cxImageComboBox1->currentIndex(), 0) << c.base << c.nombre;
        EXPECT_EQ(pricedb::Estado_Arbol_Operaciones().base, BaseArbol::Usuario);
        EXPECT_EQ(v.TreeView1->caption(v.TreeView1->selected()), QStringLiteral("Base de Datos de Usuario"));
        // The window must go before the next round, or it would be used again with its base
        // already chosen. Freeing it stores the user database, which guardarBase then overwrites,
        // so the order of the two matters.
        pricedb::Liberar_Arbol_Operaciones_Existente();
    }
    // The counterpart: number and name both fit, and the database is opened.
    guardarBase(2, QStringLiteral("Precios 2026"));
    EXPECT_EQ(ventana().cxImageComboBox1->currentIndex(), 2);
}

// A key is the path of codes from the root, each ended by a dot. The root lists nothing, while a
// node further down lists the operations of its whole branch: the three of K01 also appear at B01.
TEST_F(ArbolGeneral, TheRootOfTheDeliveredDatabaseListsNothingAndLeavesTheStatusEmpty)
{
    TFrm_ArbolGeneral &v = ventana();
    EXPECT_TRUE(v.Pnl_Arbol->text().isEmpty());
    EXPECT_TRUE(filas(v, "CODOPE").isEmpty());
    // Its first level is shown; what lies below is read when it is opened.
    const ui::TreeView::NodeId raiz = v.TreeView1->selected();
    ASSERT_EQ(v.TreeView1->childCount(raiz), 1);
    EXPECT_EQ(v.TreeView1->key(v.TreeView1->children(raiz).constFirst()), QStringLiteral("KUVO.B01."));
    // find() sees just the nodes read so far, so the chapter is unknown here. Seleccionar_Clave
    // reads the levels on its way down and reaches the deeper key directly.
    EXPECT_FALSE(v.TreeView1->find(QStringLiteral("KUVO.B01.C01.")));
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01.")));
    EXPECT_EQ(filas(v, "CODOPE"), (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}));
    EXPECT_EQ(v.Pnl_Arbol->text(),
              QStringLiteral(" Base de Datos KUVO / Edificación / Cimentación / Zapatas / Hormigón: 3 Operaciones"));
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.")));
    EXPECT_EQ(filas(v, "CODOPE").size(), 3);
}

TEST_F(ArbolGeneral, AUserOperationWithoutItsBaseUnitOrChapterRowsIsListedUnderNodesWithEmptyCaptions)
{
    // ZZ1 and ZC1 exist in no table of base units or chapters. The tree still has to offer nodes
    // for them, since the operation could not be reached otherwise; they have keys but no
    // captions.
    sql("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, EsManual) "
        "VALUES ('ZZ1', 'ZC1', 'A', 'B', 'abc', 'm2', 'Sin posición', TRUE)");
    guardarBase(BaseArbol::Usuario, QStringLiteral("Base de Datos de Usuario"));
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVOUSUARIO.ZZ1.ZC1.")));
    const ui::TreeView::NodeId capitulo = v.TreeView1->selected();
    EXPECT_TRUE(v.TreeView1->caption(capitulo).isEmpty());
    EXPECT_TRUE(v.TreeView1->caption(v.TreeView1->parent(capitulo)).isEmpty());
    EXPECT_EQ(filas(v, "CODOPE"), (QStringList{QStringLiteral("abc")}));
    // The user's operations of a delivered position, under its captions.
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVOUSUARIO.B01.")));
    // 0003 lies in the same position but is a delivered operation, so it does not belong in the
    // user's list.
    EXPECT_EQ(filas(v, "CODOPE"), (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
    EXPECT_EQ(v.Pnl_Arbol->text(), QStringLiteral(" Base de Datos de Usuario / KUVO / Edificación: 2 Operaciones"));
    // The source nodes list nothing.
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("FIEBDCUSUARIO")));
    EXPECT_TRUE(filas(v, "CODIGO").isEmpty());
    EXPECT_EQ(v.Pnl_Arbol->text(), QStringLiteral(" Base de Datos de Usuario / FIEBDC: 0 Operaciones"));
}

TEST_F(ArbolGeneral, AFiebdcChapterWhoseParentComesLaterOrIsMissingIsStillInTheTree)
{
    // A5 is stored before its parent Z9, and H1 names a parent that exists nowhere. The first has
    // to end up under Z9 in spite of the order, the second becomes a root of its own.
    nodo(2, "A5", "Z9", 0, "Antes que su padre");
    nodo(2, "Z9", "RAIZ", 0, "Padre tardío");
    nodo(2, "H1", "NOESTA", 0, "Huérfano");
    nodo(2, "PH", "H1", 1, "Partida del huérfano");
    guardarBase(2, QStringLiteral("Precios 2026"));
    TFrm_ArbolGeneral &v = ventana();
    QCoreApplication::processEvents();
    ASSERT_TRUE(v.TreeView1->find(QStringLiteral("H1")));
    EXPECT_FALSE(v.TreeView1->parent(v.TreeView1->find(QStringLiteral("H1"))));
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("A5")));
    EXPECT_EQ(v.TreeView1->key(v.TreeView1->parent(v.TreeView1->selected())), QStringLiteral("Z9"));
    EXPECT_EQ(v.Ruta_Nodo(), QStringLiteral("Precios 2026 / Padre tardío / Antes que su padre"));
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("H1")));
    EXPECT_EQ(v.TreeView1->level(v.TreeView1->selected()), 0);
    EXPECT_EQ(v.TreeView1->caption(v.TreeView1->selected()), QStringLiteral("H1 - Huérfano"));
    EXPECT_EQ(filas(v, "CODIGO"), (QStringList{QStringLiteral("PH")}));
    // The path starts at the orphan itself, without the name of the database, and a single
    // operation is counted in the singular.
    EXPECT_EQ(v.Pnl_Arbol->text(), QStringLiteral(" Huérfano: 1 Operación"));
}

TEST_F(ArbolGeneral, AnExactCodeIsSearchedBoundAndAnythingElseGoesToTheSearchDialog)
{
    // The codes hold a quote and the SQL wildcards % and _. Pasted into the statement, the quote
    // would break it; compared with LIKE, A_Y1 would match AXY1 and a lone % would match
    // everything. Both of those must open the dialog, while A%B1 has to find the operation of that
    // very code.
    for (const char *c : {"A'B1", "ÁÑ_1", "AXY1", "A%B1"})
        sql("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, EsManual) "
            "VALUES ('B01', 'C01', 'O01', 'K01', :c, 'm2', 'Buscada', FALSE)",
            {{"c", QString::fromUtf8(c)}});
    const struct {
        const char *texto;
        const char *encontrado; // the focused operation afterwards; "" nothing selected
        bool dialogo;           // the search dialog opens (and is cancelled)
    } casos[] = {
        {"A'B1", "A'B1", false}, {"ÁÑ_1", "ÁÑ_1", false}, {"A%B1", "A%B1", false},
        {"A_Y1", "", true},      {"%", "", true},
    };
    for (const auto &c : casos) {
        const OperacionElegida r = elegir(
            ModoSeleccion::PresupuestoKuvo,
            [&](TFrm_ArbolGeneral &v) {
                // Collapsing first drops the selection, so an operation accepted below can only
                // come from the search.
                v.ContraerClick();
                v.BuscarEdit->setText(QString::fromUtf8(c.texto));
                EXPECT_TRUE(v.BuscarBtn->isEnabled());
                v.BuscarBtn->click();
                // The box is emptied whether or not the code was found.
                EXPECT_TRUE(v.BuscarEdit->text().isEmpty());
                if (*c.encontrado)
                    v.OkActExecute();
                else
                    v.CancelActExecute();
            },
            [&](DialogScript &g) {
                if (c.dialogo)
                    g.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Rejected); },
                                   QStringLiteral("PtoFIEBDCArbolBuscarForm"));
            });
        EXPECT_EQ(r.codigo, QString::fromUtf8(c.encontrado)) << c.texto;
    }
}

TEST_F(ArbolGeneral, TheCodeTheSearchDialogReturnsIsSelectedAsAnExactOne)
{
    const OperacionElegida r = elegir(
        ModoSeleccion::PresupuestoKuvo,
        [](TFrm_ArbolGeneral &v) {
            // The text is no code, and its small initial differs from the stored "Operación 0003";
            // the dialog still finds that one record.
            v.BuscarEdit->setText(QStringLiteral("operación 0003"));
            v.BuscarBtnClick();
            v.OkActExecute();
        },
        [](DialogScript &g) {
            g.answerDialog(
                [](QDialog *d) {
                    auto *b = qobject_cast<pricedb::TPtoFIEBDCArbolBuscarForm *>(d);
                    EXPECT_EQ(b->qrBuscar->recordCount(), 1);
                    // Accepting without touching the list takes the record found, which the window
                    // then selects as if its code had been typed.
                    return static_cast<int>(QDialog::Accepted);
                },
                QStringLiteral("PtoFIEBDCArbolBuscarForm"));
        });
    EXPECT_EQ(r.codigo, QStringLiteral("0003"));
}

// The signal is emitted by hand with the current row, so the test covers the connection to the
// acceptance and not the mouse handling of the grid.
TEST_F(ArbolGeneral, ADoubleClickOnAnOperationAcceptsItAsAceptarDoes)
{
    const OperacionElegida r = elegir(ModoSeleccion::PresupuestoKuvo, [](TFrm_ArbolGeneral &v) {
        ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01.")));
        ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODOPE"), {QStringLiteral("0002")}));
        emit v.cxGridDBTableView2->rowDoubleClicked(v.operaciones()->currentRow(), QStringLiteral("CODIGO"));
    });
    EXPECT_EQ(r.codigo, QStringLiteral("0002"));
}

TEST_F(ArbolGeneral, ADeliveredCodeSearchedInTheUserDatabaseFindsNothing)
{
    guardarBase(BaseArbol::Usuario, QStringLiteral("Base de Datos de Usuario"));
    const OperacionElegida r = elegir(
        ModoSeleccion::PresupuestoKuvo,
        [](TFrm_ArbolGeneral &v) {
            // Remembered to show that a search without result leaves the tree where it was.
            const QString antes = v.TreeView1->key(v.TreeView1->selected());
            v.BuscarEdit->setText(QStringLiteral("0003"));
            v.BuscarBtnClick();
            EXPECT_EQ(v.TreeView1->key(v.TreeView1->selected()), antes);
            // The user's own are found by their codes, each kind under its node.
            v.BuscarEdit->setText(QStringLiteral("0001"));
            v.BuscarBtnClick();
            // The three kinds lie under different roots: the user's operations by base unit and
            // chapter, FIEBDC items by the serial of their chapter, quick operations by their
            // group.
            EXPECT_EQ(v.TreeView1->key(v.TreeView1->selected()), QStringLiteral("KUVOUSUARIO.B01.C01."));
            v.BuscarEdit->setText(QStringLiteral("U0000001"));
            v.BuscarBtnClick();
            EXPECT_EQ(v.TreeView1->key(v.TreeView1->selected()), QStringLiteral("FIEBDCUSUARIO.1."));
            // A quick operation is searched by its text, which is no code, so this goes through
            // the dialog scripted below.
            v.BuscarEdit->setText(QStringLiteral("Rápida"));
            v.BuscarBtnClick();
            EXPECT_EQ(v.TreeView1->key(v.TreeView1->selected()), QStringLiteral("RAPIDOUSUARIO.5."));
            v.OkActExecute();
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha encontrado ninguna operación"));
            g.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Accepted); },
                           QStringLiteral("PtoFIEBDCArbolBuscarForm"));
        });
    // Quick operations have no code of their own and hand over a dash. That keeps them apart from
    // a cancelled pick, which gives an empty code.
    EXPECT_EQ(r.codigo, QStringLiteral("-"));
    EXPECT_EQ(r.descripcion, QStringLiteral("Rápida"));
    EXPECT_EQ(r.precio, QStringLiteral("15,5"));
    // Its own coefficients, the one not set as 0.
    EXPECT_EQ(r.coefMO, 2.5);
    EXPECT_EQ(r.coefMat, 0);
    EXPECT_EQ(r.coefGastosGen, 0);
    EXPECT_EQ(r.rendimientoMO, QStringLiteral("0"));
    EXPECT_EQ(r.textoCapitulo, QStringLiteral("Grupo"));
}

TEST_F(ArbolGeneral, ACancelledPickGivesAnEmptyCodeTheProjectsCoefficientsAndNoRegulators)
{
    // Every output variable that is checked starts with a value that cannot be mistaken for a
    // result, so the test can tell what was overwritten from what was left alone.
    QString codigo = QStringLiteral("x"), descripcion = QStringLiteral("antes"), precio, unidad, rend, aux, mo, mat,
            maq, capitulo = QStringLiteral("x"), obra = QStringLiteral("x"), bas = QStringLiteral("x"), cap, obr, car;
    QStringList lineas{QStringLiteral("D1|x|")};
    double coefMO = 9, coefMat = 9, coefGG = 9, regMO = 9, regMat = 9, regMaq = 9;
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            auto *v = qobject_cast<TFrm_ArbolGeneral *>(d);
            v->Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01."));
            // Closes the window without a choice although a node with operations is selected; a
            // selection alone must not reach the caller.
            v->SpeedButton2->click();
            return v->result();
        },
        QStringLiteral("Frm_ArbolGeneral"));
    pricedb::SeleccionarOperacion(codigo, descripcion, precio, unidad, rend, aux, mo, mat, maq, lineas, capitulo, obra,
                                  ModoSeleccion::PresupuestoRapido, bas, cap, obr, car, coefMO, coefMat, coefGG, regMO,
                                  regMat, regMaq);
    guion.verifyDone();
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(lineas.isEmpty());
    EXPECT_TRUE(capitulo.isEmpty() && obra.isEmpty() && bas.isEmpty());
    EXPECT_EQ(descripcion, QStringLiteral("antes")); // written only when an operation is chosen
    // The coefficients are those of the current project and are filled in even without a choice,
    // whereas the regulators belong to an operation and become 0.
    EXPECT_DOUBLE_EQ(coefMO, 1.1);
    EXPECT_DOUBLE_EQ(coefMat, 1.2);
    EXPECT_DOUBLE_EQ(coefGG, 1.3);
    EXPECT_EQ(regMO, 0);
    EXPECT_EQ(regMat, 0);
    EXPECT_EQ(regMaq, 0);
    // Hidden, kept for the next pick where it was left.
    ASSERT_TRUE(pricedb::ArbolOperaciones());
    EXPECT_FALSE(pricedb::ArbolOperaciones()->isVisible());
    EXPECT_EQ(pricedb::ArbolOperaciones()->TreeView1->key(pricedb::ArbolOperaciones()->TreeView1->selected()),
              QStringLiteral("KUVO.B01.C01.O01.K01."));
}

// Follows operation 0001 from its stored rows to the caller: 1.5 h at 12 give 18, 2 kg with 5 %
// added give 2.1 kg at 10, that is 21, and 18 + 21 = 39. The 99 stored with the operation is not
// used.
TEST_F(ArbolGeneral, TheBreakdownOfAKuvoOperationReachesThePickerWithUnitPrice39)
{
    const OperacionElegida r = elegir(ModoSeleccion::PresupuestoKuvo, [](TFrm_ArbolGeneral &v) {
        ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01.")));
        ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODOPE"), {QStringLiteral("0001")}));
        v.SpeedButton1->click();
    });
    EXPECT_EQ(r.codigo, QStringLiteral("0001"));
    EXPECT_EQ(r.descripcion, QStringLiteral("Operación 0001"));
    EXPECT_EQ(r.unidad, QStringLiteral("m3"));
    EXPECT_EQ(r.precio, QStringLiteral("39"));
    EXPECT_EQ(r.rendimientoMO, QStringLiteral("1,5"));
    EXPECT_EQ(r.costeMO, QStringLiteral("18"));
    EXPECT_EQ(r.costeMat, QStringLiteral("21"));
    EXPECT_EQ(r.costeMedAux, QStringLiteral("0"));
    EXPECT_EQ(r.costeMaq, QStringLiteral("0"));
    // The fields are level mark, code, unit, text, quantity, price, type and the level again as a
    // number. Quantities already include the added percentage, hence 2,1 and not 2.
    EXPECT_EQ(r.descompuesto, (QStringList{QStringLiteral("D1|MOOP|H.|Operario|1,5|12|10|1|"),
                                           QStringLiteral("D1|01.AA.AAA|kg|Cemento|2,1|10|30|1|")}));
    EXPECT_EQ(QStringList({r.codbas, r.codcap, r.codobr, r.codcar}),
              (QStringList{QStringLiteral("B01"), QStringLiteral("C01"), QStringLiteral("O01"), QStringLiteral("K01")}));
    EXPECT_EQ(r.textoCapitulo, QStringLiteral("Cimentación"));
    EXPECT_EQ(r.textoObra, QStringLiteral("Zapatas"));
    EXPECT_EQ(r.reguladorMO, 3);
    EXPECT_EQ(r.reguladorMat, 4);
    // The delivered operation was stored without a machinery regulator, which counts as 0.
    EXPECT_EQ(r.reguladorMaq, 0);
    EXPECT_DOUBLE_EQ(r.coefMO, 1.1);
}

// Moving through the list starts a 300 ms timer, and the breakdown is worked out when it fires.
// The test calls the handler itself and does not wait for the time to pass.
TEST_F(ArbolGeneral, TheBreakdownWaitsForTheFocusToSettleAndEveryRowShowsItsPrice)
{
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01.")));
    db::Dataset &ops = *v.operaciones();
    ops.first();
    // Stopped first, so that an active timer below can only have been started by the move to the
    // next row.
    v.Timer1->stop();
    ops.next();
    EXPECT_TRUE(v.Timer1->isActive());
    EXPECT_EQ(v.Timer1->interval(), 300);
    v.Timer1Timer();
    EXPECT_EQ(v.desglose().UltimoCodigo(), QStringLiteral("0002"));
    ASSERT_TRUE(ops.locate(QStringLiteral("CODOPE"), {QStringLiteral("0001")}));
    v.Timer1Timer();
    QList<double> precios;
    ops.fetchAll();
    for (int i = 0; i < ops.rowCount(); ++i)
        precios << ops.valueAt(i, ops.fieldIndex("calcPRECIO")).toDouble();
    // 0002 has no breakdown and no price; 0003, without a breakdown either, its stored one.
    EXPECT_EQ(precios, (QList<double>{39, 0, 7.25}));
    EXPECT_EQ(v.desglose().UltimoCodigo(), QStringLiteral("0001"));
    // The lines of 0002 are gone and those of 0001, worker and cement, have taken their place.
    EXPECT_EQ(v.desglose().tamemKuvo().recordCount(), 2);
}

TEST_F(ArbolGeneral, InTheQuickAndFiebdcEditorsEachGenericMaterialIsAskedForOnceAndRaisesThePrice)
{
    // The same steps serve the three modes, so that differences in the result come from the mode
    // alone.
    auto elegir0002 = [](TFrm_ArbolGeneral &v) {
        ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01.")));
        ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODOPE"), {QStringLiteral("0002")}));
        v.OkActExecute();
    };
    // The own-kind editor replaces them itself.
    const OperacionElegida propio = elegir(ModoSeleccion::PresupuestoKuvo, elegir0002);
    // The lines keep the family codes with price 0, so the operation is worth nothing until the
    // editor replaces them.
    EXPECT_EQ(propio.descompuesto, (QStringList{QStringLiteral("D1|01.AB|m3|Arena|3|0|30|1|"),
                                                QStringLiteral("D1|01.AC|ud|Ladrillo|10|0|30|1|")}));
    EXPECT_EQ(propio.precio, QStringLiteral("0"));
    for (int modo : {ModoSeleccion::PresupuestoRapido, ModoSeleccion::PresupuestoFIEBDC}) {
        QStringList familias;
        const OperacionElegida r = elegir(modo, elegir0002, [&](DialogScript &g) {
            // One dialog for each of the two generic lines; accepting it unchanged takes the one
            // material stored in that family.
            for (int i = 0; i < 2; ++i)
                g.answerDialog(
                    [&](QDialog *d) {
                        auto *m = qobject_cast<pricedb::TFormMaterialesIndirectos *>(d);
                        familias << m->edt_Tipo->text();
                        return static_cast<int>(QDialog::Accepted);
                    },
                    QStringLiteral("FormMaterialesIndirectos"));
        });
        EXPECT_EQ(familias, (QStringList{QStringLiteral("arena"), QStringLiteral("ladrillo")})) << modo;
        // 3 × 1.1 × 12 and 10 × 0.5.
        EXPECT_EQ(r.descompuesto, (QStringList{QStringLiteral("D1|01.AB.AAA|kg|Arena fina|3,3|12|30|1|"),
                                               QStringLiteral("D1|01.AC.AAA|kg|Ladrillo macizo|10|0,5|30|1|")}))
            << modo;
        // Arena takes its added 10 %: 3 x 1.1 = 3.3 at 12 gives 39.6. Ladrillo adds none: 10 at
        // 0.5 gives 5. Together they make 44.6, all of it material cost.
        EXPECT_EQ(r.precio, QStringLiteral("44,6")) << modo;
        EXPECT_EQ(r.costeMat, QStringLiteral("44,6")) << modo;
    }
}

TEST_F(ArbolGeneral, AFiebdcItemHandsOverItsFieldsAndItsDecompositionFiveLevelsDeep)
{
    // The stored base makes the new window open on the FIEBDC database, so the chapter can be
    // selected by its bare code.
    guardarBase(2, QStringLiteral("Precios 2026"));
    const OperacionElegida r = elegir(ModoSeleccion::PresupuestoFIEBDC, [](TFrm_ArbolGeneral &v) {
        ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C2")));
        EXPECT_EQ(v.Pnl_Arbol->text(), QStringLiteral(" Precios 2026 / Cimentaciones / Hormigones: 2 Operaciones"));
        ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODIGO"), {QStringLiteral("P1")}));
        v.OkActExecute();
    });
    EXPECT_EQ(r.codigo, QStringLiteral("P1"));
    // Price, yield and costs are the stored columns of the item and are not worked out from its
    // lines.
    EXPECT_EQ(r.precio, QStringLiteral("100,5"));
    EXPECT_EQ(r.rendimientoMO, QStringLiteral("2"));
    EXPECT_EQ(QStringList({r.costeMedAux, r.costeMO, r.costeMat, r.costeMaq}),
              (QStringList{QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("70"), QStringLiteral("9,5")}));
    ASSERT_EQ(r.descompuesto.size(), 5);
    QStringList niveles;
    for (const QString &l : r.descompuesto)
        niveles << l.section(u'|', 0, 1);
    // The lines come depth first: L1 is followed by its own S1 and S2 before L2 and L3. Whoever
    // receives the list rebuilds the tree from this order and the level marks, so five lines stand
    // for two levels here.
    EXPECT_EQ(niveles, (QStringList{QStringLiteral("D1|L1"), QStringLiteral("D2|S1"), QStringLiteral("D2|S2"),
                                    QStringLiteral("D1|L2"), QStringLiteral("D1|L3")}));
    EXPECT_EQ(r.descompuesto[1].section(u'|', 7, 7), QStringLiteral("2"));
    // The item lies in C2, which gives the text of the work; the chapter text comes from the
    // parent of C2.
    EXPECT_EQ(r.textoCapitulo, QStringLiteral("Cimentaciones"));
    EXPECT_EQ(r.textoObra, QStringLiteral("Hormigones"));
    EXPECT_EQ(QList<double>({r.reguladorMO, r.reguladorMat, r.reguladorMaq}), (QList<double>{5, 6, 7}));
    EXPECT_TRUE(r.codbas.isEmpty());
}

TEST_F(ArbolGeneral, AnItemWhoseTextsAreStoredOnceShowsThemUnderEveryChapterAndHandsThemOver)
{
    // P1 placed under a second chapter, as a base imported now keeps it: its texts once, apart.
    nodo(2, "P1", "C1", 1, "Zapata de hormigón");
    // With TEXTO equal to DESCRIPCION, storing the texts apart leaves DESCRIPCION null in the one
    // row that serves both placements, which the count below confirms before the window is tried.
    sql("UPDATE BD_FIEBDCNODOS SET TEXTO = DESCRIPCION WHERE IDBD = 2 AND CODIGO = 'P1'");
    textosUnaVez(2);
    ASSERT_EQ(dm->dbKuvoConst2().scalar("SELECT COUNT(*) FROM BD_FIEBDCTEXTOS WHERE IDBD = 2 AND CODIGO = 'P1' "
                                        "AND DESCRIPCION IS NULL").toInt(),
              1);
    guardarBase(2, QStringLiteral("Precios 2026"));
    for (const char *capitulo : {"C1", "C2"}) {
        const OperacionElegida r = elegir(ModoSeleccion::PresupuestoFIEBDC, [&](TFrm_ArbolGeneral &v) {
            // The item is reached through each of its chapters in turn, since a text kept for one
            // placement alone would be missing in the other.
            ASSERT_TRUE(v.Seleccionar_Clave(QString::fromLatin1(capitulo)));
            ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODIGO"), {QStringLiteral("P1")}));
            // The list, the grid cell and the result each get the text on their own way, so all
            // three are looked at.
            EXPECT_EQ(v.operaciones()->field("calcDESCRIPCION").asString(), QStringLiteral("Zapata de hormigón"));
            EXPECT_TRUE(v.GridOperacionsTv->displayText(v.operaciones()->currentRow(), QStringLiteral("DESCRIPCION"))
                            .contains(QStringLiteral("Zapata de hormigón")));
            v.OkActExecute();
        });
        EXPECT_EQ(r.codigo, QStringLiteral("P1")) << capitulo;
        EXPECT_EQ(r.descripcion, QStringLiteral("Zapata de hormigón")) << capitulo;
    }
    // The parametric item is still known for one by its definition kept apart.
    const OperacionElegida r = elegir(
        ModoSeleccion::PresupuestoFIEBDC,
        [](TFrm_ArbolGeneral &v) {
            ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C2")));
            ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODIGO"), {QStringLiteral("PAR$")}));
            // The button depends on the definition, which is now read from the table of texts; the
            // refusal that follows depends on it as well.
            EXPECT_TRUE(v.ParamBtn->isVisibleTo(&v));
            v.SpeedButton1->click();
            v.CancelActExecute();
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok,
                            QStringLiteral("Antes de seleccionar la operación pulse el botón \"Paramétrica\"."));
        });
    EXPECT_TRUE(r.codigo.isEmpty());
}

TEST_F(ArbolGeneral, AParametricItemIsRefusedUntilItIsEvaluated)
{
    guardarBase(2, QStringLiteral("Precios 2026"));
    const OperacionElegida r = elegir(
        ModoSeleccion::PresupuestoFIEBDC,
        [](TFrm_ArbolGeneral &v) {
            ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C2")));
            ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODIGO"), {QStringLiteral("PAR$")}));
            // Accepting is answered with a message, and the window has to stay open, enabled and
            // unaccepted so that the user can evaluate the item and try again.
            v.SpeedButton1->click();
            EXPECT_TRUE(v.isVisible());
            EXPECT_TRUE(v.isEnabled());
            EXPECT_NE(v.result(), QDialog::Accepted);
            EXPECT_TRUE(v.ParamBtn->isVisibleTo(&v));
            v.CancelActExecute();
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok,
                            QStringLiteral("Antes de seleccionar la operación pulse el botón \"Paramétrica\"."));
        });
    EXPECT_TRUE(r.codigo.isEmpty());
}

TEST_F(ArbolGeneral, CancellingWhileTheTreeLoadsLeavesNoWindowAndTheNextPickBuildsIt)
{
    const int antes = core::MensajeSiTarda::espera();
    // Without a waiting time the loading message appears at once and is not held back for the
    // length of a short load.
    core::MensajeSiTarda::espera() = 0;
    // A timer of 0 fires as soon as events are processed. None are processed between here and the
    // pick, so the cancellation arrives while the tree is being loaded.
    QTimer::singleShot(0, [] { pricedb::CancelarArbolOperaciones(); });
    {
        DialogScript guion; // no window may be shown
        const OperacionElegida r = pricedb::Seleccionar_Operacion(ModoSeleccion::PresupuestoRapido);
        EXPECT_TRUE(r.codigo.isEmpty());
        // Leaving early still hands over the coefficients of the project, as an ordinary cancel
        // does.
        EXPECT_DOUBLE_EQ(r.coefMO, 1.1);
    }
    // The waiting time is shared by the whole program, so the old value has to come back before
    // the next window is built.
    core::MensajeSiTarda::espera() = antes;
    EXPECT_FALSE(pricedb::ArbolOperaciones());
    // Qt destroys an object given to deleteLater() when its deferred event is delivered. Sending
    // these events now lets the search below show that no window is left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hayVentanaArbol());
    // The mark of a load in progress has to be gone, so that the next pick starts an ordinary
    // load.
    EXPECT_FALSE(pricedb::Estado_Arbol_Operaciones().cargando);
    TFrm_ArbolGeneral &v = ventana();
    EXPECT_TRUE(v.listo());
    EXPECT_EQ(v.TreeView1->childCount(v.TreeView1->selected()), 1);
}

TEST_F(ArbolGeneral, ChangedEntriesFreeTheWindowAndTheNextPickBuildsItAgain)
{
    ventana();
    // The notice that entries have changed frees the window, because its tree still shows the old
    // ones. The next pick then has to find none and load again.
    pricedb::AvisosBasePrecios::Liberar_Arbol_Operaciones();
    EXPECT_FALSE(pricedb::ArbolOperaciones());
    EXPECT_TRUE(ventana().listo());
}

TEST_F(ArbolGeneral, OnlyLinesWithADecompositionOfTheirOwnOpenTheNextLevel)
{
    guardarBase(2, QStringLiteral("Precios 2026"));
    TFrm_ArbolGeneral &v = ventana();
    v.PageControl1->setCurrentIndex(TFrm_ArbolGeneral::PaginaDescompuesto);
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C2")));
    ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODIGO"), {QStringLiteral("P1")}));
    pricedb::TVistaDescompuesto &vista = *v.Descompuesto;
    ui::DataGrid &g = *vista.DescompuestoGrid;
    ASSERT_EQ(g.dataset(), vista.Guardada(1));
    g.dataset()->fetchAll();
    QStringList codigos;
    QList<bool> botones;
    for (int i = 0; i < g.dataset()->rowCount(); ++i) {
        codigos << g.value(i, QStringLiteral("CODIGO")).toString();
        botones << g.canExpandRow(i);
    }
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")}));
    // L1 and L2 are of type 35 and get the button, L3 of type 40 does not. L2 has it although no
    // lines are stored below it.
    EXPECT_EQ(botones, (QList<bool>{true, true, false}));
    EXPECT_FALSE(g.isColumnShown(QStringLiteral("FACTOR")));
    // The button goes down a level instead of opening the row in place.
    EXPECT_FALSE(g.beforeExpand(0));
    EXPECT_EQ(vista.nivel(), 2);
    EXPECT_TRUE(vista.PanelLevel->isVisibleTo(&v));
    // The first box of the level panel names the line whose lines are being shown.
    EXPECT_EQ(vista.cajasNivel[0]->text(), QStringLiteral("L1"));
    EXPECT_EQ(vista.TitleDetailPnl->text(), QStringLiteral("Descompuesto de la operación (Auxiliar de Obra)"));
    EXPECT_EQ(g.dataset()->recordCount(), 2);
    // Level 6 was never opened, so the request changes nothing.
    vista.Ir_Nivel_Descompuesto(6);
    EXPECT_EQ(vista.nivel(), 2);
    // The button of a level leads back to it; at level 1 the panel is not needed and disappears
    // with the addition to the title.
    vista.botonesNivel[0]->click();
    EXPECT_EQ(vista.nivel(), 1);
    EXPECT_FALSE(vista.PanelLevel->isVisibleTo(&v));
    EXPECT_EQ(vista.TitleDetailPnl->text(), QStringLiteral("Descompuesto de la operación"));
    // The delivered breakdown never goes below its first level, and shows its "% C".
    elegirBase(v, BaseArbol::Kuvo);
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01.")));
    // Called directly so that the test need not wait for the timer that follows a change of row.
    v.Calcular_Descompuesto_Kuvo();
    EXPECT_EQ(g.dataset(), &v.desglose().tamemKuvo());
    EXPECT_TRUE(g.isColumnShown(QStringLiteral("FACTOR")));
    EXPECT_FALSE(g.canExpandRow(0));
}

TEST_F(ArbolGeneral, TheConditionsPageShowsTheMarkedStandardOrTheChaptersPlaceInTheText)
{
    nodo(2, "C3", "C2", 0, "Encofrados");
    TFrm_ArbolGeneral &v = ventana();
    v.PageControl1->setCurrentIndex(TFrm_ArbolGeneral::PaginaPliego);
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01.")));
    // Operation 0001 refers to the standard EH. Its entry is written as code, title and text on
    // lines of their own.
    EXPECT_EQ(v.PliegosMemo->toPlainText(), QStringLiteral("EH-01\nHormigones\nTexto de la norma"));
    elegirBase(v, 2);
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C2")));
    EXPECT_EQ(v.PliegosMemo->textCursor().selectedText(), QStringLiteral("[C2] Hormigones en obra"));
    // A chapter without its own marker shows its parent's; none at all selects nothing.
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C3")));
    EXPECT_EQ(v.PliegosMemo->textCursor().selectedText(), QStringLiteral("[C2] Hormigones en obra"));
    // C1 has no marker and neither has its parent, so the text is shown from its start with
    // nothing selected.
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C1")));
    EXPECT_TRUE(v.PliegosMemo->textCursor().selectedText().isEmpty());
    EXPECT_EQ(v.PliegosMemo->textCursor().position(), 0);
}

TEST_F(ArbolGeneral, TheHooksOfLaterWorkStayHiddenAndCollapsingIsOffered)
{
    TFrm_ArbolGeneral &v = ventana();
    // Qt reports a child as not visible while its window is hidden, so the window has to be shown
    // before isVisible() can say anything about the buttons.
    v.show();
    EXPECT_FALSE(v.ParamBtn->isVisible());
    EXPECT_FALSE(v.Opciones->isVisible());
    EXPECT_TRUE(v.Contraer->isVisible());
    EXPECT_EQ(v.Contraer->text(), QStringLiteral("Contraer todo el árbol"));
    EXPECT_FALSE(v.BuscarBtn->isEnabled());
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVO.B01.C01.O01.K01.")));
    v.Contraer->click();
    // Collapsing the tree also leaves no node selected, which reads as an empty key.
    EXPECT_EQ(v.TreeView1->key(v.TreeView1->selected()), QString());
    v.hide();
}

TEST_F(ArbolGeneral, TheLoadingMessageShowsOnlyWhileAStepTakesLong)
{
    // Has to exist before the window is built, to receive the message. The message stays readable
    // after the dialog has closed, which is what the test relies on.
    core::TfProgressDialog progreso;
    ventana();
    EXPECT_TRUE(progreso.Mensaje().isEmpty());
    // Without this the second call would return the loaded window and nothing would be loaded that
    // could show a message.
    pricedb::Liberar_Arbol_Operaciones_Existente();
    const int antes = core::MensajeSiTarda::espera();
    core::MensajeSiTarda::espera() = 0;
    ventana();
    core::MensajeSiTarda::espera() = antes;
    EXPECT_EQ(progreso.Mensaje(), QStringLiteral("Cargando árbol para primer uso..."));
    EXPECT_FALSE(progreso.isVisible());
}

namespace {

// The parametric item PAR$ of base 2 with a definition of its own, and the material MAT (type
// 30, price 10) and the items CIC and CIC2 that decompose into each other.
class ParametricaOperaciones : public ArbolGeneral {
protected:
    void SetUp() override
    {
        ArbolGeneral::SetUp();
        if (HasFatalFailure())
            return;
        // Adds an item of a given type and price to chapter C2, for definitions to refer to by its
        // code.
        const auto item = [this](const char *codigo, int tipo, double precio) {
            sql("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOPADRE, TIPONODO, TIPO, RESUMEN, DESCRIPCION, UNIDAD, "
                "PRECIO) VALUES (2, :c, 'C2', 1, :t, :r, :r, 'kg', :p)",
                {{"c", QString::fromLatin1(codigo)}, {"t", tipo}, {"r", QStringLiteral("Cemento")}, {"p", precio}});
        };
        item("MAT", 30, 10);
        item("CIC", 35, 0);
        item("CIC2", 35, 0);
        // The two lines close a circle: CIC holds 2 of CIC2, and CIC2 holds 3 of CIC.
        linea(2, "CIC2", "CIC", 35, 2, 0);
        linea(2, "CIC", "CIC2", 35, 3, 0);
        guardarBase(2, QStringLiteral("Precios 2026"));
    }
    // Changes the stored definition alone. A window that already lists the item has to refresh its
    // list before it sees the new text.
    void definicion(const QString &texto)
    {
        sql("UPDATE BD_FIEBDCNODOS SET PARAMETRICA = :p WHERE IDBD = 2 AND CODIGO = 'PAR$'", {{"p", texto}});
    }
    // Leaves the window on the breakdown page with PAR$ as the current item. A failed assertion
    // here ends this helper and not the test that called it.
    static void enParametrica(TFrm_ArbolGeneral &v)
    {
        v.PageControl1->setCurrentIndex(TFrm_ArbolGeneral::PaginaDescompuesto);
        ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C2")));
        ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODIGO"), {QStringLiteral("PAR$")}));
        ASSERT_TRUE(v.ParamBtn->isVisibleTo(&v));
    }
    // Walks the dataset that the grid is showing, so it moves the current line of the breakdown.
    // Without a dataset or without rows the list is empty.
    static QStringList codigosMostrados(TFrm_ArbolGeneral &v)
    {
        QStringList c;
        db::Dataset *d = v.Descompuesto->DescompuestoGrid->dataset();
        for (bool hay = d && d->first(); hay && !d->eof(); hay = d->next())
            c << d->field("CODIGO").asString();
        return c;
    }
};

} // namespace

TEST_F(ParametricaOperaciones, TheChosenOptionsArePricedShownAndPicked)
{
    // The definition gives one parameter with two options, a component of 2 MAT and an auxiliary
    // charge of 2 %. MAT costs 10, so materials come to 20, the charge to 0.02 x 20 = 0.4 and the
    // price to 20.4.
    definicion(QStringLiteral("\\ ALTURA \\ 1 \\ 2 \\\nMAT : 2\n%: 2\n"));
    const OperacionElegida r = elegir(
        ModoSeleccion::PresupuestoFIEBDC,
        [&](TFrm_ArbolGeneral &v) {
            enParametrica(v);
            v.ParamBtn->click();
            const pricedb::EvaluacionParametrica &e = v.Evaluacion();
            EXPECT_EQ(e.precio, QStringLiteral("20,4"));
            EXPECT_EQ(e.CostUdMat, QStringLiteral("20"));
            EXPECT_EQ(e.CostUdMedAux, QStringLiteral("0,4"));
            EXPECT_TRUE(v.isEnabled());
            // The row shows the evaluated price, the page the evaluated lines.
            EXPECT_EQ(v.operaciones()->field("CODIGO").asString(), QStringLiteral("PAR$"));
            EXPECT_DOUBLE_EQ(v.operaciones()->field("calcPRECIO").asDouble(), 20.4);
            EXPECT_TRUE(v.Descompuesto->evaluado());
            EXPECT_EQ(codigosMostrados(v), (QStringList{QStringLiteral("MAT"), QStringLiteral("%")}));
            v.SpeedButton1->click();
        },
        [](DialogScript &g) { g.answerDialog(AceptarParametrica()); });
    // The sign $ gives way to the letter of the chosen option: accepting the dialog unchanged
    // takes the first, a.
    EXPECT_EQ(r.codigo, QStringLiteral("PARa"));
    EXPECT_EQ(r.descripcion, QStringLiteral("Muro paramétrico"));
    EXPECT_EQ(r.precio, QStringLiteral("20,4"));
    EXPECT_EQ(QStringList({r.rendimientoMO, r.costeMedAux, r.costeMO, r.costeMat, r.costeMaq}),
              (QStringList{QStringLiteral("0"), QStringLiteral("0,4"), QStringLiteral("0"), QStringLiteral("20"),
                           QStringLiteral("0")}));
    // The percentage line is handed over as a quantity of 0,02 with the sum it applies to, 20, as
    // its price.
    EXPECT_EQ(r.descompuesto, (QStringList{QStringLiteral("D1|MAT|kg|Cemento|2|10|30|1|"),
                                           QStringLiteral("D1|%|%|Medios Auxiliares|0,02|20|40|1|")}));
}

TEST_F(ParametricaOperaciones, ADirectPriceIsTakenWithoutLinesNorThoseOfAnEarlierEvaluation)
{
    definicion(QStringLiteral("\\ ALTURA \\ 1 \\ 2 \\\nMAT : 2\n"));
    const OperacionElegida r = elegir(
        ModoSeleccion::PresupuestoFIEBDC,
        [&](TFrm_ArbolGeneral &v) {
            enParametrica(v);
            v.ParamBtn->click();
            EXPECT_EQ(codigosMostrados(v), QStringList{QStringLiteral("MAT")});
            // The new definition states a price and no components. With option a the comparison
            // with b counts as 0, so 50 + 10 x 0 = 50.
            definicion(QStringLiteral("\\ ALTURA \\ 1 \\ 2 \\\n:: 50+10*(%A=b)\n"));
            // The list still holds the definition read earlier, so without a refresh the button
            // would evaluate the first one again.
            v.operaciones()->refresh();
            v.ParamBtn->click();
            // The first evaluation left the line of MAT and its cost of 20; both have to be gone,
            // or the pick would hand over lines that do not belong to the price of 50.
            EXPECT_TRUE(codigosMostrados(v).isEmpty()) << "no lines to show";
            EXPECT_EQ(v.Evaluacion().CostUdMat, QStringLiteral("0"));
            v.SpeedButton1->click();
        },
        [](DialogScript &g) {
            g.answerDialog(AceptarParametrica());
            g.answerDialog(AceptarParametrica());
        });
    EXPECT_EQ(r.codigo, QStringLiteral("PARa"));
    EXPECT_EQ(r.precio, QStringLiteral("50"));
    EXPECT_EQ(r.costeMat, QStringLiteral("0"));
    EXPECT_TRUE(r.descompuesto.isEmpty());
}

TEST_F(ParametricaOperaciones, TheEvaluationComesBackWithItsItemAndACancelledOneForgetsIt)
{
    definicion(QStringLiteral("\\ ALTURA \\ 1 \\ 2 \\\nMAT : 2\n"));
    elegir(
        ModoSeleccion::PresupuestoFIEBDC,
        [&](TFrm_ArbolGeneral &v) {
            enParametrica(v);
            v.ParamBtn->click();
            ASSERT_TRUE(v.Descompuesto->evaluado());
            // Another item shows its stored lines, the evaluated one its evaluation again.
            ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODIGO"), {QStringLiteral("P1")}));
            // The evaluation is put aside and not lost: it shows again when PAR$ becomes the
            // current item, even after the list was read anew for another chapter.
            EXPECT_FALSE(v.Descompuesto->evaluado());
            EXPECT_FALSE(v.ParamBtn->isVisibleTo(&v));
            EXPECT_EQ(codigosMostrados(v), (QStringList{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")}));
            ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C1")));
            ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("C2")));
            ASSERT_TRUE(v.operaciones()->locate(QStringLiteral("CODIGO"), {QStringLiteral("PAR$")}));
            EXPECT_TRUE(v.Descompuesto->evaluado());
            EXPECT_EQ(codigosMostrados(v), QStringList{QStringLiteral("MAT")});
            EXPECT_FALSE(v.Parametrica_Sin_Evaluar());
            // The second dialog is cancelled. That drops the earlier evaluation too, the base goes
            // back to -1, and the item counts as not evaluated, so it could not be picked now.
            v.ParamBtn->click();
            EXPECT_FALSE(v.Descompuesto->evaluado());
            EXPECT_EQ(v.Evaluacion().base, -1);
            EXPECT_EQ(v.Evaluacion().CostUdMat, QStringLiteral("0"));
            EXPECT_TRUE(v.Parametrica_Sin_Evaluar());
            v.CancelActExecute();
        },
        [](DialogScript &g) {
            g.answerDialog(AceptarParametrica());
            g.answerDialog(AceptarParametrica(false));
        });
}

TEST_F(ParametricaOperaciones, ADecompositionIntoItselfAddsNothingSaysSoOnceAndCannotBePicked)
{
    // MAT stands before and after the circular component. Counted alone these two lines would give
    // 3 x 10 = 30, so a cost of 0 shows that the evaluation is given up as a whole and no partial
    // sum is kept.
    definicion(QStringLiteral("\\ ALTURA \\ 1 \\ 2 \\\nMAT : 2\nCIC : 1\nMAT : 1\n"));
    const OperacionElegida r = elegir(
        ModoSeleccion::PresupuestoFIEBDC,
        [&](TFrm_ArbolGeneral &v) {
            enParametrica(v);
            v.ParamBtn->click();
            const pricedb::EvaluacionParametrica &e = v.Evaluacion();
            EXPECT_EQ(e.base, -1);
            EXPECT_TRUE(e.lineas.isEmpty());
            EXPECT_EQ(e.CostUdMat, QStringLiteral("0"));
            EXPECT_TRUE(e.precio.isEmpty());
            EXPECT_FALSE(v.Descompuesto->evaluado());
            EXPECT_TRUE(v.isEnabled());
            // The failed evaluation counts as none, so accepting is refused with the usual
            // message.
            v.SpeedButton1->click();
            EXPECT_NE(v.result(), QDialog::Accepted);
            v.CancelActExecute();
        },
        [](DialogScript &g) {
            g.answerDialog(AceptarParametrica());
            // The message names the way round the circle, from the item to the code met a second
            // time, and a single answer is scripted for it.
            g.answerMessage(ui::Answer::Ok, QStringLiteral("La descomposición de «CIC» vuelve a contenerse a sí misma "
                                                           "(PAR$ > CIC > CIC2 > CIC). No se ha calculado."));
            g.answerMessage(ui::Answer::Ok,
                            QStringLiteral("Antes de seleccionar la operación pulse el botón \"Paramétrica\"."));
        });
    EXPECT_TRUE(r.codigo.isEmpty());
}

TEST_F(ParametricaOperaciones, TheProgressShowsOnlyForMoreThanSixComponents)
{
    struct Caso {
        int componentes;
        bool progreso;
    };
    // Six components are the last count without a message, seven the first with one.
    for (const Caso c : {Caso{6, false}, Caso{7, true}}) {
        SCOPED_TRACE(c.componentes);
        QString texto = QStringLiteral("\\ ALTURA \\ 1 \\ 2 \\\n");
        for (int i = 0; i < c.componentes; ++i)
            texto += QStringLiteral("MAT : 1\n");
        definicion(texto);
        // New in each round, so that a message kept from the round before cannot be taken for one
        // of this round.
        core::TfProgressDialog progreso;
        elegir(
            ModoSeleccion::PresupuestoFIEBDC,
            [&](TFrm_ArbolGeneral &v) {
                enParametrica(v);
                v.ParamBtn->click();
                // Each component is one MAT at 10, so the cost is 60 and then 70 and shows that
                // every line was counted.
                EXPECT_EQ(v.Evaluacion().CostUdMat, QString::number(10 * c.componentes));
                v.CancelActExecute();
            },
            [](DialogScript &g) { g.answerDialog(AceptarParametrica()); });
        EXPECT_EQ(progreso.Mensaje() == QStringLiteral("Calculando descompuesto de la operación..."), c.progreso);
        EXPECT_FALSE(progreso.isVisible());
        // Ends the round without a window, so the next one loads afresh; it opens on base 2 again,
        // because freeing stores the base that was in use.
        pricedb::Liberar_Arbol_Operaciones_Existente();
    }
}
