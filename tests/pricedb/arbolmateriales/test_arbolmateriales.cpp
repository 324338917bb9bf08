/*
 * Drives the materials tree window as a user would and checks what it shows, stores and hands
 * back. A test seeds rows, usually stores a source, and then opens the window with a scripted
 * answer whose callback acts on the live window and returns the dialog result. Browsing goes
 * through AbrirArbolMateriales; picks go through SeleccionarMaterial or
 * SeleccionarMaterialProveedor, which write their results to the caller's strings. The window
 * outlives its closing and is shared between calls, so a test that needs a newly stored source or
 * page read again calls LiberarArbolMateriales first.
 */
#include "arbolmaterialesfixture.h"

#include "descomposicion/respuestaparametrica.h"
#include "dialogscript.h"

#include "platform/db/dataset.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/descomposicion/vistadescompuesto.h"
#include "pricedb/familias/tformarbolmatbuscar.h"
#include "pricedb/desglose/lineadescompuesto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;
using Ventana = pricedb::TFrm_ArbolGeneralMateriales;

namespace {

// What a pick hands back.
struct Elegido {
    // The values stay as the texts the pick writes, so the tests also pin their format, such as
    // the decimal comma in "62,5".
    QString tipo, codigo, descripcion, precio, mermas, unidad, rendMo, medAux, mo, mat, maq;
    QStringList lista;
};

// Wraps the scripted dialogs so that a test body is just the user's actions. The callbacks run
// inside abrir and elegir, before those return, which is why they may capture a test's locals by
// reference.
class ArbolVentana : public ArbolMaterialesTest {
protected:
    void TearDown() override
    {
        // The window survives being closed, so it has to be freed here, before the parent's
        // tear-down. Left alive, it would carry this test's tree and source into the next one.
        LiberarArbolMateriales();
        ArbolMaterialesTest::TearDown();
    }

    // The window's name in the dialogs seam.
    static QString nombre() { return QStringLiteral("Frm_ArbolGeneralMateriales"); }

    // The user's part while the window is shown: it gets the window and says how it closes.
    using Usuario = std::function<int(Ventana &)>;
    static ui::ScriptedDialogs::DialogAnswer como(Usuario usuario)
    {
        // The cast result is dereferenced at once, so this answer has to be registered under
        // nombre(), as abrir and elegir do. The callback is captured by value because the answer
        // is kept and run later.
        return [usuario](QDialog *d) { return usuario(*qobject_cast<Ventana *>(d)); };
    }

    void abrir(const Usuario &usuario)
    {
        DialogScript guion;
        // The answer is registered before the window is opened, since the opening call shows the
        // dialog and needs its answer while it is still running.
        guion.answerDialog(como(usuario), nombre());
        AbrirArbolMateriales();
        guion.verifyDone();
    }

    Elegido elegir(const Usuario &usuario)
    {
        DialogScript guion;
        guion.answerDialog(como(usuario), nombre());
        Elegido e;
        // Three of the outputs start with a marker text, so a test can tell a value the pick wrote
        // from one it left alone. The code starts empty, which is how a cancelled pick is
        // recognised.
        e.tipo = e.descripcion = e.precio = QStringLiteral("sin tocar");
        SeleccionarMaterial(e.tipo, e.codigo, e.descripcion, e.precio, e.mermas, e.unidad, e.rendMo, e.medAux, e.mo,
                            e.mat, e.maq, e.lista);
        guion.verifyDone();
        return e;
    }

    // The top-level captions, and the captions under a node.
    static QStringList textos(const Ventana &v, ui::TreeView::NodeId padre = nullptr)
    {
        QStringList t;
        for (ui::TreeView::NodeId n : v.TreeView1->children(padre))
            t << v.TreeView1->caption(n);
        return t;
    }
    static bool elegirNodo(Ventana &v, const QString &clave) { return v.Localizar_Nodo(clave); }
    // The grid's cursor to the row of the code.
    static bool elegirFila(Ventana &v, const QString &codigo)
    {
        // Filas() may be null, and then the answer is false. On success locate also moves the
        // cursor, so a following aceptar picks this row.
        return v.Filas() && v.Filas()->locate(QStringLiteral("CODIGO"), {codigo});
    }
    static int aceptar(Ventana &v)
    {
        // The click runs the accept handler before returning. Handing back result() instead of a
        // fixed Accepted keeps the window's own decision, so a refused accept isn't reported as a
        // pick.
        v.btnOk->click();
        return v.result();
    }

    // The parametric item of baseDescompuesta accepted before it is evaluated: the code it gives.
    QString elegirSinEvaluar(const std::function<void(Ventana &)> &tras)
    {
        DialogScript guion;
        // The order matters: the first click must be refused, tras then looks at the window while
        // it is still open, and the cancel ends the dialog. The returned code should therefore be
        // empty.
        guion.answerDialog(como([&](Ventana &v) {
                               EXPECT_TRUE(elegirNodo(v, QStringLiteral("CAP#")));
                               EXPECT_TRUE(elegirFila(v, QStringLiteral("PAR$")));
                               v.btnOk->click();
                               tras(v);
                               v.btnCancel->click();
                               return v.result();
                           }),
                           nombre());
        // The refusal message appears inside the accept click, so its answer has to be in the
        // script before the window opens.
        guion.answerMessage(ui::Answer::Ok,
                            QStringLiteral("Antes de seleccionar el material pulse el botón \"Paramétrica\"."));
        Elegido e;
        SeleccionarMaterial(e.tipo, e.codigo, e.descripcion, e.precio, e.mermas, e.unidad, e.rendMo, e.medAux, e.mo,
                            e.mat, e.maq, e.lista);
        guion.verifyDone();
        return e.codigo;
    }

    // A base of materials for the pickers: chapter CAP with an item of three lines, the first of
    // which (by TIPO) has two of its own; a parametric item; a labour item.
    void baseDescompuesta(int id)
    {
        base(id, QStringLiteral("Base con descompuestos"));
        nodo(id, QStringLiteral("R##"), QString(), 0);
        nodo(id, QStringLiteral("CAP#"), QStringLiteral("R##"), 0, 0, QStringLiteral("Hormigones"));
        nodo(id, QStringLiteral("HOR"), QStringLiteral("CAP#"), 1, 30, QStringLiteral("Hormigón HA-25"), 62.5);
        // Lines hang from a parent code, not from a node row. AUX has no row among the nodes, yet
        // AGU and ADI belong to it because their CODIGOPADRE is AUX. The lines are inserted out of
        // order on purpose of the order checks: CEM before AUX, and AGU before ADI.
        const auto linea = [&](const char *padre, const char *codigo, int tipo, double rendimiento, double precio) {
            insertar(QStringLiteral("BD_FIEBDCHOJAS"),
                     QStringLiteral("IDBD, CODIGOPADRE, CODIGO, TIPO, RENDIMIENTO, PRECIO, UNIDAD, RESUMEN"),
                     {id, QLatin1String(padre), QLatin1String(codigo), tipo, rendimiento, precio, QStringLiteral("u"),
                      QLatin1String(codigo)});
        };
        linea("HOR", "CEM", 40, 0.03, 90);
        linea("HOR", "AUX", 35, 1.5, 20);
        linea("HOR", "ARI", 40, 0.02, 12);
        linea("AUX", "AGU", 30, 2, 1);
        linea("AUX", "ADI", 30, 0.25, 4);
        // Inserted directly because nodo() doesn't fill PARAMETRICA. That text is what sets this
        // item apart from HOR, which is stored with the same node kind and type.
        insertar(QStringLiteral("BD_FIEBDCNODOS"),
                 QStringLiteral("IDBD, CODIGO, CODIGOPADRE, TIPONODO, TIPO, UNIDAD, DESCRIPCION, PRECIO, PARAMETRICA"),
                 {id, QStringLiteral("PAR$"), QStringLiteral("CAP#"), 1, 30, QStringLiteral("m"), QStringLiteral("Tubo"), 3,
                  QStringLiteral("\\DIAMETRO\\ 20 \\ 30 \\")});
    }
};

// With no source remembered the window opens on the delivered materials. The families are seeded
// so that code order and name order differ: 01.AA is Cementos and 01.AB is Áridos, and the tree
// must list Áridos first. The total of 3 includes material 3, which is marked as the user's, so
// the delivered tree counts user materials too.
TEST_F(ArbolVentana, TheFirstUseOpensOnTheDeliveredMaterialsToBrowse)
{
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    familia(QStringLiteral("01.AB"), QStringLiteral("Áridos"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false);
    material(2, QStringLiteral("01.AB.AAA"), QStringLiteral("01.AB"), false);
    material(3, QStringLiteral("01.AB.AAB"), QStringLiteral("01.AB"), true);
    bool visto = false;
    abrir([&](Ventana &v) {
        visto = true;
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Árbol de Materiales"));
        EXPECT_EQ(v.Fuente().valor, fuente::Kuvo);
        EXPECT_EQ(v.cbBaseDatos->currentText(), QStringLiteral("Materiales KUVO"));
        EXPECT_FALSE(v.btnOk->isVisible()) << "browsing has no accept";
        // With the root chosen the menu is offered in place of "Contraer todo el árbol".
        EXPECT_TRUE(v.btnOpciones->isVisible());
        EXPECT_FALSE(v.btnParametrica->isVisible());
        EXPECT_FALSE(v.btnContraer->isVisible());
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Materiales KUVO")});
        EXPECT_EQ(textos(v, v.TreeView1->firstNode()), (QStringList{"Áridos", "Cementos"}));
        // The root of this source has an empty key, while a family's key is "KUVO." followed by
        // its code, as in KUVO.01.AB below.
        EXPECT_EQ(v.Clave_Actual(), QString());
        EXPECT_EQ(v.Estado(), QStringLiteral(" Materiales KUVO: 3 Materiales"));
        EXPECT_TRUE(v.GridMateriales->isColumnShown(QStringLiteral("MERMAS")));
        return QDialog::Rejected;
    });
    EXPECT_TRUE(visto);
    ASSERT_NE(ArbolGeneralMateriales(), nullptr) << "the window stays for the next use";
    EXPECT_FALSE(ArbolGeneralMateriales()->isVisible());
    // The next opening finds the window as it was left.
    Ventana *antes = ArbolGeneralMateriales();
    // Comparing addresses shows that the same object is reused. The node chosen in this opening
    // must still be the current one in the next, without being located again.
    abrir([&](Ventana &v) {
        EXPECT_EQ(&v, antes);
        EXPECT_TRUE(elegirNodo(v, QStringLiteral("KUVO.01.AB")));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Materiales KUVO / Áridos: 2 Materiales"));
        return QDialog::Rejected;
    });
    abrir([&](Ventana &v) {
        EXPECT_EQ(v.Clave_Actual(), QStringLiteral("KUVO.01.AB"));
        return QDialog::Rejected;
    });
}

// The language changes while the window is open, so title, tree, combo box and status line have to
// be renewed in place. A count of 1 also checks the singular, "1 Material".
TEST_F(ArbolVentana, TheFixedSourcesSpeakTheLanguageInUse)
{
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false);
    auto &idiomas = i18n::LanguageManager::instance();
    abrir([&](Ventana &v) {
        EXPECT_TRUE(idiomas.setLanguage(i18n::Ingles));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Materials Tree"));
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("KUVO Materials")});
        EXPECT_EQ(v.cbBaseDatos->itemText(0), QStringLiteral("User Materials"));
        EXPECT_EQ(v.Fuente().descripcion, QStringLiteral("KUVO Materials"));
        EXPECT_EQ(v.Estado(), QStringLiteral(" KUVO Materials: 1 Material"));
        // Spanish has to be restored before the callback ends: the language manager is shared, and
        // the second half of the test relies on the Spanish name not matching the stored English
        // one.
        EXPECT_TRUE(idiomas.setLanguage(i18n::Castellano));
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Materiales KUVO")});
        return QDialog::Rejected;
    });
    // A name stored in another language is no longer the item's: the next window starts over.
    FuentesMateriales::Guardar({fuente::Kuvo, QStringLiteral("KUVO Materials")});
    // A living window would be shown again with the source it has. Freeing it makes the next
    // opening read the stored pair.
    LiberarArbolMateriales();
    abrir([&](Ventana &v) {
        EXPECT_EQ(v.Fuente().valor, fuente::Usuario);
        return QDialog::Rejected;
    });
}

// A stored source counts only if both its number and its name match something on offer. Base 2
// stored as "Base Antigua" fails on the name, and number 9 fails because there is no such base.
// Both end on the user's materials, unlike a forgotten source, which opens on the delivered ones.
TEST_F(ArbolVentana, AStoredSourceThatIsGoneOrNamedOtherwiseOpensOnTheUsersMaterials)
{
    base(2, QStringLiteral("Base Segunda"));
    const struct {
        const char *caso;
        int guardada;
        const char *nombre;
        int abre;
    } casos[] = {
        {"the base is there", 2, "Base Segunda", 2},
        {"the base is gone", 9, "Base Borrada", fuente::Usuario},
        {"the base has another name", 2, "Base Antigua", fuente::Usuario},
        {"a fixed name of another language", fuente::Kuvo, "KUVO Materials", fuente::Usuario},
        {"the delivered materials", fuente::Kuvo, "Materiales KUVO", fuente::Kuvo},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Without this the window from the previous case would be reused, and the pair stored on
        // the next line would go unread.
        LiberarArbolMateriales();
        FuentesMateriales::Guardar({c.guardada, QString::fromUtf8(c.nombre)});
        abrir([&](Ventana &v) {
            EXPECT_EQ(v.Fuente().valor, c.abre);
            EXPECT_EQ(v.cbBaseDatos->currentData().toInt(), c.abre);
            return QDialog::Rejected;
        });
    }
}

// Items become grid rows, not tree nodes, so a base with no chapters has a tree of one node. M1
// and M2 have types 30 and 20 and both are counted as materials.
TEST_F(ArbolVentana, ABaseWithItsMaterialsUnderTheRootShowsJustTheRoot)
{
    base(3, QStringLiteral("Base Plana"));
    nodo(3, QStringLiteral("PLANA##"), QString(), 0);
    nodo(3, QStringLiteral("M1"), QStringLiteral("PLANA##"), 1, 30);
    nodo(3, QStringLiteral("M2"), QStringLiteral("PLANA##"), 1, 20);
    FuentesMateriales::Guardar({3, QStringLiteral("Base Plana")});
    abrir([&](Ventana &v) {
        EXPECT_EQ(v.Fuente(), (FuenteMateriales{3, QStringLiteral("Base Plana")}));
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Base Plana")});
        EXPECT_EQ(v.TreeView1->count(), 1);
        EXPECT_EQ(v.Estado(), QStringLiteral(" Base Plana: 2 Materiales"));
        EXPECT_FALSE(v.GridMateriales->isColumnShown(QStringLiteral("MERMAS"))) << "a base of FIEBDC files";
        return QDialog::Rejected;
    });
}

TEST_F(ArbolVentana, AChapterListsItsMaterialsAndMachineryAlone)
{
    base(3, QStringLiteral("Base Mixta"));
    nodo(3, QStringLiteral("R##"), QString(), 0);
    // Loose items under the root and a chapter, each with every kind of item.
    for (const QString &padre : {QStringLiteral("R##"), QStringLiteral("C#")}) {
        // The first letter of the parent keeps the codes apart: R## gets RMAT, RMAQ, RMO and R%,
        // and C# gets CMAT, CMAQ, CMO and C%.
        const QString p = padre.left(1);
        nodo(3, p + QStringLiteral("MAT"), padre, 1, 30);
        nodo(3, p + QStringLiteral("MAQ"), padre, 1, 20);
        nodo(3, p + QStringLiteral("MO"), padre, 1, 10);
        nodo(3, p + QStringLiteral("%"), padre, 1, 0);
    }
    // The chapter's row comes after the rows of its items, so the tree can't depend on parents
    // being stored first.
    nodo(3, QStringLiteral("C#"), QStringLiteral("R##"), 0, 0, QStringLiteral("Varios"));
    FuentesMateriales::Guardar({3, QStringLiteral("Base Mixta")});
    abrir([&](Ventana &v) {
        for (const char *clave : {"R##", "C#"}) {
            SCOPED_TRACE(clave);
            EXPECT_TRUE(elegirNodo(v, QLatin1String(clave)));
            QStringList codigos;
            // first() is false for an empty set, so the loop handles a chapter without rows. MAT
            // was inserted before MAQ, but MAQ is expected first: the list has an order of its
            // own. Types 10 and 0 are left out.
            for (bool hay = v.Filas()->first(); hay; hay = v.Filas()->next())
                codigos << v.Filas()->field("CODIGO").asString();
            const QString p = QLatin1String(clave).left(1);
            EXPECT_EQ(codigos, (QStringList{p + "MAQ", p + "MAT"}));
        }
        EXPECT_EQ(v.Estado(), QStringLiteral(" Base Mixta / Varios: 2 Materiales"));
        EXPECT_FALSE(v.Localizar_Material(QStringLiteral("CMO"))) << "labour is no material";
        return QDialog::Rejected;
    });
}

// The path is built from the node captions with the leading code removed. A chapter's caption is
// "code - name" and the cut is at the first " - ", so "C1 - Aceros - corrugados" keeps "Aceros -
// corrugados". The same cut turns the root "Base - Cuarta" into "Cuarta".
TEST_F(ArbolVentana, TheStatusLineNamesThePathAndTheCountAsEachSourceDoes)
{
    // The third argument fills PROPIEDAD. It is what makes the MERMAS column appear here, while
    // "Base Plana", seeded without it, hides the column.
    base(4, QStringLiteral("Base - Cuarta"), QStringLiteral("VARNO SL BASE IMPORTADA"));
    nodo(4, QStringLiteral("R##"), QString(), 0);
    nodo(4, QStringLiteral("C"), QStringLiteral("R##"), 0, 0, QStringLiteral("Estructura"));
    nodo(4, QStringLiteral("C1"), QStringLiteral("C"), 0, 0, QStringLiteral("Aceros - corrugados"));
    nodo(4, QStringLiteral("C1.1"), QStringLiteral("C1"), 1, 30);
    // A chapter whose parent is missing, at the top.
    nodo(4, QStringLiteral("H"), QStringLiteral("NO-ESTA"), 0, 0, QStringLiteral("Huérfano"));
    nodo(4, QStringLiteral("H1"), QStringLiteral("H"), 1, 20);
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false);
    FuentesMateriales::Guardar({4, QStringLiteral("Base - Cuarta")});
    abrir([&](Ventana &v) {
        // The orphan chapter is placed beside the root instead of being dropped. Its missing
        // parent gets no node, so locating NO-ESTA fails further down.
        EXPECT_EQ(textos(v), (QStringList{"Base - Cuarta", "H - Huérfano"}));
        EXPECT_TRUE(v.GridMateriales->isColumnShown(QStringLiteral("MERMAS"))) << "a base of the Excel import";
        // The root has no items: nothing is said.
        EXPECT_EQ(v.Estado(), QString());
        // C holds a chapter but no items of its own. In a FIEBDC base such a node leaves the
        // status line empty, whereas the delivered and user sources below do say "0 Materiales".
        EXPECT_TRUE(elegirNodo(v, QStringLiteral("C")));
        EXPECT_EQ(v.Estado(), QString());
        EXPECT_TRUE(elegirNodo(v, QStringLiteral("C1")));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Cuarta / Estructura / Aceros - corrugados: 1 Material"));
        EXPECT_TRUE(elegirNodo(v, QStringLiteral("H")));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Huérfano: 1 Material"));
        EXPECT_FALSE(elegirNodo(v, QStringLiteral("NO-ESTA")));
        // The delivered materials: a family whose materials went meanwhile still says its path.
        v.cbBaseDatos->setCurrentIndex(1);
        EXPECT_EQ(v.Fuente().valor, fuente::Kuvo);
        // The rows go after the tree was built. The family node is therefore still there to be
        // chosen, and the count comes from reading the rows again, not from a number kept with the
        // node.
        db().execute(db::SqlStatement("DELETE FROM BD_MATERIALES"));
        EXPECT_TRUE(elegirNodo(v, QStringLiteral("KUVO.01.AA")));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Materiales KUVO / Cementos: 0 Materiales"));
        // Position 0 of the combo box is the user's materials, 1 the delivered ones, and the bases
        // follow from 2. This tree is built after the deletion, so it has no families left under
        // its root.
        v.cbBaseDatos->setCurrentIndex(0);
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Materiales de Usuario")});
        EXPECT_EQ(v.Estado(), QStringLiteral(" Materiales de Usuario: 0 Materiales"));
        return QDialog::Rejected;
    });
    // The last source chosen in the combo box is the one remembered, not base 4, with which the
    // window was opened.
    EXPECT_EQ(FuentesMateriales::LeerGuardada(), fuente::Usuario);
    EXPECT_EQ(FuentesMateriales::LeerNombreGuardado(), QStringLiteral("Materiales de Usuario"));
}

TEST_F(ArbolVentana, AMaterialIsFoundByItsExactCodeWhateverItHolds)
{
    base(2, QStringLiteral("Base Segunda"));
    nodo(2, QStringLiteral("R##"), QString(), 0);
    nodo(2, QStringLiteral("C1"), QStringLiteral("R##"), 0);
    nodo(2, QStringLiteral("C1.1"), QStringLiteral("C1"), 0, 0, QStringLiteral("Tuberías"));
    for (const char *codigo : {"O'BRIEN%_1", "Ñandú", "A_1", "AB1"})
        nodo(2, QString::fromUtf8(codigo), QStringLiteral("C1.1"), 1, 30);
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("01.AA.A'A"), QStringLiteral("01.AA"), false);
    material(2, QStringLiteral("01.AA.AAB"), QStringLiteral("01.AA"), true);
    FuentesMateriales::Guardar({2, QStringLiteral("Base Segunda")});
    abrir([&](Ventana &v) {
        for (const char *codigo : {"O'BRIEN%_1", "Ñandú", "A_1"}) {
            SCOPED_TRACE(codigo);
            // Going back to the root first means that the key checked below can only come from the
            // search moving the tree to the item's chapter.
            v.Localizar_Nodo(QStringLiteral("R##"));
            EXPECT_TRUE(v.Localizar_Material(QString::fromUtf8(codigo)));
            EXPECT_EQ(v.Clave_Actual(), QStringLiteral("C1.1"));
            EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QString::fromUtf8(codigo));
        }
        // Nothing matches a pattern, and nothing is said.
        for (const char *codigo : {"A%", "A_", "%", "' OR '1'='1", "C1.1"})
            EXPECT_FALSE(v.Localizar_Material(QString::fromUtf8(codigo))) << codigo;
        // The same material code leads to a different node key in each source: KUVO.01.AA among
        // the delivered materials and KUVOUSU.01.AA among the user's. The first code isn't marked
        // as the user's, so the search there fails.
        v.cbBaseDatos->setCurrentIndex(1);
        EXPECT_TRUE(v.Localizar_Material(QStringLiteral("01.AA.A'A")));
        EXPECT_EQ(v.Clave_Actual(), QStringLiteral("KUVO.01.AA"));
        v.cbBaseDatos->setCurrentIndex(0);
        EXPECT_FALSE(v.Localizar_Material(QStringLiteral("01.AA.A'A"))) << "no user material";
        EXPECT_TRUE(v.Localizar_Material(QStringLiteral("01.AA.AAB")));
        EXPECT_EQ(v.Clave_Actual(), QStringLiteral("KUVOUSU.01.AA"));
        return QDialog::Rejected;
    });
}

// The dataset cursor, the grid's focused row and the view's selection and scroll position are
// separate things that a search must bring together. The codes go far down, back near the top and
// then to the last row, so the view has to scroll both ways.
TEST_F(ArbolVentana, AMaterialFoundFarDownAChapterIsTheRowSelectedAndInView)
{
    base(2, QStringLiteral("Base Larga"));
    nodo(2, QStringLiteral("R##"), QString(), 0);
    // The number is padded to four digits, so 12 gives MT0012. Text order then equals numeric
    // order.
    for (int i = 1; i <= 400; ++i)
        nodo(2, QStringLiteral("MT%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("R##"), 1, 30);
    FuentesMateriales::Guardar({2, QStringLiteral("Base Larga")});
    abrir([&](Ventana &v) {
        // At this height 400 rows can't fit in the view. Without a limit on the size, the check
        // that the row is in view could pass with no scrolling.
        v.resize(1000, 600);
        for (const char *codigo : {"MT0350", "MT0012", "MT0400"}) {
            SCOPED_TRACE(codigo);
            v.BuscarEdit->setText(QLatin1String(codigo));
            v.BuscarBtnClick();
            EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QLatin1String(codigo));
            const QTableView *vista = v.GridMateriales->view();
            const QModelIndex actual = vista->currentIndex();
            EXPECT_EQ(v.GridMateriales->focusedRow(), v.Filas()->currentRow());
            // In Qt the current index and the selection are kept apart, so a row can be current
            // without being highlighted. That is why both are checked.
            EXPECT_TRUE(vista->selectionModel()->isRowSelected(actual.row(), QModelIndex()));
            EXPECT_TRUE(vista->viewport()->rect().contains(vista->visualRect(actual))) << "the row is in view";
        }
        return QDialog::Rejected;
    });
}

TEST_F(ArbolVentana, TheNextWindowOpensOnThePageLeft)
{
    abrir([&](Ventana &v) {
        EXPECT_EQ(v.PageControl1->currentWidget(), v.tsMateriales);
        v.PageControl1->setCurrentWidget(v.tsDescompuesto);
        return QDialog::Rejected;
    });
    // The page is kept as its index, and 1 is the decomposition page. The window is then freed so
    // that the next one has to take the page from the stored value.
    EXPECT_EQ(FuentesMateriales::LeerPagina(), 1);
    LiberarArbolMateriales();
    abrir([&](Ventana &v) {
        EXPECT_EQ(v.PageControl1->currentWidget(), v.tsDescompuesto);
        // isVisibleTo asks whether the view would be shown if its page were, so the answer doesn't
        // depend on the state of the window around it.
        EXPECT_TRUE(v.Descompuesto->isVisibleTo(v.tsDescompuesto)) << "the page holds the decomposition view";
        return QDialog::Rejected;
    });
}

// The combo box was filled while base 2 existed, so the entry at position 2 can still be chosen
// after its row is gone. The change must then be given up as a whole: both the source and the tree
// stay on the delivered materials.
TEST_F(ArbolVentana, ABaseRemovedMeanwhileKeepsThePreviousTree)
{
    base(2, QStringLiteral("Base Segunda"));
    abrir([&](Ventana &v) {
        db().execute(db::SqlStatement("DELETE FROM BD_FIEBDCBD WHERE ID = 2"));
        v.cbBaseDatos->setCurrentIndex(2);
        EXPECT_EQ(v.Fuente().valor, fuente::Kuvo);
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Materiales KUVO")});
        return QDialog::Rejected;
    });
}

// Lines come out depth first, with those under one parent ordered by type and then by code. AUX,
// type 35, precedes ARI and CEM, type 40, and its own lines ADI and AGU follow it directly. HOR
// itself is stored with type 30 but is handed back as 35.
TEST_F(ArbolVentana, AFiebdcItemGivesItsValuesAndItsLinesDepthFirst)
{
    baseDescompuesta(2);
    FuentesMateriales::Guardar({2, QStringLiteral("Base con descompuestos")});
    const Elegido e = elegir([&](Ventana &v) {
        EXPECT_TRUE(v.btnOk->isVisible());
        EXPECT_TRUE(elegirNodo(v, QStringLiteral("CAP#")));
        EXPECT_TRUE(elegirFila(v, QStringLiteral("HOR")));
        return aceptar(v);
    });
    EXPECT_EQ(e.codigo, QStringLiteral("HOR"));
    EXPECT_EQ(e.tipo, QStringLiteral("35"));
    EXPECT_EQ(e.descripcion, QStringLiteral("Hormigón HA-25"));
    EXPECT_EQ(e.precio, QStringLiteral("62,5"));
    EXPECT_EQ(e.mermas, QStringLiteral("0"));
    EXPECT_EQ(e.unidad, QStringLiteral("u"));
    EXPECT_EQ(e.rendMo, QStringLiteral("0"));
    // This has to be a fatal check, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(e.lista.size(), 5) << e.lista.join(u'\n').toStdString();
    QStringList niveles;
    // Sections 0 and 1 are the level and the code. Comparing them first makes a wrong order easy
    // to read before the full lines are compared.
    for (const QString &l : e.lista)
        niveles << l.section(u'|', 0, 1);
    EXPECT_EQ(niveles, (QStringList{"D1|AUX", "D2|ADI", "D2|AGU", "D1|ARI", "D1|CEM"}));
    // The fields are level, code, unit, summary, yield, price, type and the yield of the parent.
    // Lines directly under HOR end in 1; ADI and AGU end in 1,5, the yield of AUX.
    EXPECT_EQ(e.lista[0], QStringLiteral("D1|AUX|u|AUX|1,5|20|35|1|"));
    EXPECT_EQ(e.lista[1], QStringLiteral("D2|ADI|u|ADI|0,25|4|30|1,5|"));
    EXPECT_EQ(e.lista[2], QStringLiteral("D2|AGU|u|AGU|2|1|30|1,5|"));
    EXPECT_EQ(e.lista[3], QStringLiteral("D1|ARI|u|ARI|0,02|12|40|1|"));
}

// A material from the database has no lines, so the list is empty and the five cost fields read
// "0" instead of being blank. Its type is given as 30 although material() stores none, and the
// price keeps its four decimals.
TEST_F(ArbolVentana, AMaterialOfTheDatabaseGivesItsValuesAndNoLines)
{
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false, QStringLiteral("Cemento gris"), 0.1234, 2.5);
    const Elegido e = elegir([&](Ventana &v) {
        EXPECT_TRUE(elegirNodo(v, QStringLiteral("KUVO.01.AA")));
        EXPECT_TRUE(elegirFila(v, QStringLiteral("01.AA.AAA")));
        return aceptar(v);
    });
    EXPECT_EQ(e.codigo, QStringLiteral("01.AA.AAA"));
    EXPECT_EQ(e.tipo, QStringLiteral("30"));
    EXPECT_EQ(e.descripcion, QStringLiteral("Cemento gris"));
    EXPECT_EQ(e.precio, QStringLiteral("0,1234"));
    EXPECT_EQ(e.mermas, QStringLiteral("2,5"));
    EXPECT_EQ(e.unidad, QStringLiteral("kg"));
    for (const QString &coste : {e.rendMo, e.medAux, e.mo, e.mat, e.maq})
        EXPECT_EQ(coste, QStringLiteral("0"));
    EXPECT_TRUE(e.lista.isEmpty());
}

TEST_F(ArbolVentana, ACancelledPickGivesNothing)
{
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false);
    const Elegido e = elegir([&](Ventana &v) {
        // No node is chosen first: the window opens on the root, which lists the materials of its
        // families.
        EXPECT_TRUE(elegirFila(v, QStringLiteral("01.AA.AAA")));
        v.btnCancel->click();
        return v.result();
    });
    EXPECT_TRUE(e.codigo.isEmpty());
    EXPECT_TRUE(e.lista.isEmpty());
    EXPECT_EQ(e.tipo, QStringLiteral("sin tocar"));
}

// The callback runs after the refused accept and before the cancel, which is the moment when the
// window must still be visible.
TEST_F(ArbolVentana, AParametricItemIsRefusedUntilItIsEvaluated)
{
    baseDescompuesta(2);
    FuentesMateriales::Guardar({2, QStringLiteral("Base con descompuestos")});
    EXPECT_TRUE(elegirSinEvaluar([](Ventana &v) { EXPECT_TRUE(v.isVisible()) << "the window stays open"; }).isEmpty());
}

// HOR sits under two chapters while its texts are kept apart from the nodes. The grid, the picked
// values, the check for a parametric item and the search query each have to bring those texts
// back, so each is tried in turn.
TEST_F(ArbolVentana, AnItemWhoseTextsAreStoredOnceIsShownFoundAndPickedAsBefore)
{
    baseDescompuesta(2);
    // HOR under a second chapter too, the base's texts kept once, apart, as an import keeps them now.
    nodo(2, QStringLiteral("CAP2#"), QStringLiteral("R##"), 0, 0, QStringLiteral("Otros"));
    nodo(2, QStringLiteral("HOR"), QStringLiteral("CAP2#"), 1, 30, QStringLiteral("Hormigón HA-25"), 62.5);
    // This must come after the last node is inserted, so that the second HOR is covered as well.
    textosUnaVez(2);
    FuentesMateriales::Guardar({2, QStringLiteral("Base con descompuestos")});
    for (const char *capitulo : {"CAP#", "CAP2#"}) {
        const Elegido e = elegir([&](Ventana &v) {
            EXPECT_TRUE(elegirNodo(v, QString::fromLatin1(capitulo)));
            EXPECT_TRUE(elegirFila(v, QStringLiteral("HOR")));
            // The text is read through the grid as the user sees it, apart from the value the pick
            // returns, since the two could differ.
            EXPECT_EQ(v.GridMateriales->displayText(v.Filas()->currentRow(), QStringLiteral("DESCRIPCION")),
                      QStringLiteral("Hormigón HA-25"));
            return aceptar(v);
        });
        EXPECT_EQ(e.codigo, QStringLiteral("HOR")) << capitulo;
        EXPECT_EQ(e.descripcion, QStringLiteral("Hormigón HA-25")) << capitulo;
    }
    // The parametric item is still one: it is refused until evaluated.
    EXPECT_TRUE(elegirSinEvaluar([](Ventana &v) {
                    EXPECT_EQ(v.Filas()->field("DESCRIPCION").asString(), QStringLiteral("Tubo"));
                }).isEmpty());
    // The search text is in capitals and stops before the accented letter, so it matches
    // "Hormigón" only if case is ignored.
    QSqlQuery q = db().exec(TFormArbolMatBuscar::Consulta(TFormArbolMatBuscar::Modo::FIEBDC, QStringLiteral("HORMIG"), 2));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(QStringLiteral("DESCRIPCION")).toString(), QStringLiteral("Hormigón HA-25"));
}

// Seeds one material with three supplier references and one with none, so a pick can be compared
// with and without supplier data. A pick opens the window with the requested family already
// current; elegirProveedor checks that before choosing the row.
class ArbolProveedor : public ArbolVentana {
protected:
    void SetUp() override
    {
        ArbolVentana::SetUp();
        familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
        familia(QStringLiteral("02.AA"), QStringLiteral("Ladrillos"));
        // The description has two lines so that a test can see that just the first one is handed
        // back.
        material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false,
                 QStringLiteral("Cemento gris\r\nen sacos de 25 kg"), 0.12, 3);
        material(2, QStringLiteral("02.AA.AAA"), QStringLiteral("02.AA"), false, QStringLiteral("Ladrillo"), 0.2);
        // REF-B is stored first and with the lower number, so choosing by number would give it and
        // choosing by text gives REF-A. REF-0 would sort before both and is cheaper, but it
        // belongs to supplier 8.
        referencia(1, QStringLiteral("01.AA.AAA"), 7, QStringLiteral("REF-B"), QStringLiteral("Cemento B"), 0.11, 5, 0);
        referencia(2, QStringLiteral("01.AA.AAA"), 7, QStringLiteral("REF-A"), QStringLiteral("Cemento A"), 0.1, 10, 2.5);
        referencia(3, QStringLiteral("01.AA.AAA"), 8, QStringLiteral("REF-0"), QStringLiteral("Otro"), 0.05, 0, 0);
    }
    void referencia(int num, const QString &codmat, int proveedor, const QString &ref, const QString &desc,
                    double precio, double dto1, double dto2)
    {
        // The leading 1 is the BDMAT that material() also writes, so that a reference and its
        // material agree on both BDMAT and CODMAT.
        insertar(QStringLiteral("BD_MATREFPROV"),
                 QStringLiteral("BDMAT, CODMAT, NUMREF, PROVEEDOR, REFPROVEEDOR, DESCMATPROVEEDOR, PRECIO, DTO1, DTO2"),
                 {1, codmat, num, proveedor, ref, desc, precio, dto1, dto2});
    }
    QStringList elegirProveedor(const QString &familia, const QString &proveedor, const QString &codigo,
                                QString *elegido = nullptr)
    {
        DialogScript guion;
        guion.answerDialog(como([&](Ventana &v) {
                               EXPECT_EQ(v.Fuente().valor, fuente::Kuvo);
                               EXPECT_EQ(v.Clave_Actual(), QStringLiteral("KUVO.") + familia);
                               EXPECT_TRUE(elegirFila(v, codigo));
                               return aceptar(v);
                           }),
                           nombre());
        QString c, datos;
        SeleccionarMaterialProveedor(familia, QStringLiteral("no se usa"), proveedor, c, datos);
        guion.verifyDone();
        if (elegido)
            *elegido = c;
        // The pick returns its data as one text. Splitting it keeps empty fields, so a missing
        // value can't shift those after it unnoticed.
        return datos.split(SeparadorDatosProveedor);
    }
};

// The data mixes two rows: unit "kg" and wastage "3" come from the material, while description,
// price, reference, supplier and the discounts 10 and 2,5 come from REF-A.
TEST_F(ArbolProveedor, TheSuppliersFirstReferenceByItsTextGivesTheData)
{
    QString codigo;
    EXPECT_EQ(elegirProveedor(QStringLiteral("01.AA"), QStringLiteral("7"), QStringLiteral("01.AA.AAA"), &codigo),
              (QStringList{"kg", "Cemento A", "0,1", "3", "1", "REF-A", "7", "10", "2,5"}));
    EXPECT_EQ(codigo, QStringLiteral("01.AA.AAA"));
}

// The blanks around " 9 " are accepted, and supplier 9 has no references. In the second case
// supplier 7 has references, but for another material. Both fall back on the material's own
// description and price, with a blank reference and zeros for supplier and discounts.
TEST_F(ArbolProveedor, ASupplierWithoutReferencesGetsTheMaterialsOwnData)
{
    EXPECT_EQ(elegirProveedor(QStringLiteral("01.AA"), QStringLiteral(" 9 "), QStringLiteral("01.AA.AAA")),
              (QStringList{"kg", "Cemento gris", "0,12", "3", "1", " ", "0", "0", "0"}));
    EXPECT_EQ(elegirProveedor(QStringLiteral("02.AA"), QStringLiteral("7"), QStringLiteral("02.AA.AAA")),
              (QStringList{"kg", "Ladrillo", "0,2", "0", "1", " ", "0", "0", "0"}));
}

// The key has to be a whole number: a number followed by other text, an empty text, a word and a
// decimal are each turned away with a message.
TEST_F(ArbolProveedor, ASupplierKeyThatIsNoNumberIsRefused)
{
    for (const char *clave : {"7 OR 1=1", "", "siete", "7.5"}) {
        SCOPED_TRACE(clave);
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("no es el número de un proveedor"));
        // The code starts with a value so that the test proves a refusal clears it; an empty start
        // would pass even if it were left alone.
        QString codigo = QStringLiteral("antes"), datos;
        SeleccionarMaterialProveedor(QStringLiteral("01.AA"), QString(), QString::fromLatin1(clave), codigo, datos);
        guion.verifyDone();
        EXPECT_TRUE(codigo.isEmpty());
        EXPECT_TRUE(datos.isEmpty());
    }
    // The key is checked before the window is needed, so a refusal doesn't leave one behind.
    EXPECT_EQ(ArbolGeneralMateriales(), nullptr) << "no window was made";
}

// A supplier pick works on the delivered materials, so a window left on another source is
// replaced, and the remembered source changes with it. A window already on the right source is
// kept, even when another family is asked for.
TEST_F(ArbolProveedor, AWindowOnAnotherSourceIsMadeAgainOnTheDeliveredMaterials)
{
    FuentesMateriales::Guardar({fuente::Usuario, QStringLiteral("Materiales de Usuario")});
    abrir([&](Ventana &v) {
        EXPECT_EQ(v.Fuente().valor, fuente::Usuario);
        return QDialog::Rejected;
    });
    // A QPointer becomes null when its object is destroyed, which tells a window that was deleted
    // from one that was merely hidden.
    const QPointer<Ventana> antes = ArbolGeneralMateriales();
    EXPECT_EQ(elegirProveedor(QStringLiteral("02.AA"), QStringLiteral("7"), QStringLiteral("02.AA.AAA")).value(1),
              QStringLiteral("Ladrillo"));
    EXPECT_TRUE(antes.isNull());
    EXPECT_EQ(FuentesMateriales::LeerGuardada(), fuente::Kuvo);
    // On the delivered materials it stays as it is.
    const QPointer<Ventana> despues = ArbolGeneralMateriales();
    elegirProveedor(QStringLiteral("01.AA"), QStringLiteral("7"), QStringLiteral("01.AA.AAA"));
    EXPECT_EQ(ArbolGeneralMateriales(), despues.data());
}

// A build can be stopped from inside the events it processes while loading. The stop must leave no
// window and no building state behind, or the next opening couldn't start afresh.
TEST_F(ArbolVentana, StoppingTheFirstBuildFreesTheWindowAndTheNextUseBuildsAgain)
{
    familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
    material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false);
    // The own-kind editor closes while the tree loads.
    QTimer::singleShot(0, [] {
        // The timer is set before the opening call, and its zero delay makes it fire as soon as
        // events are processed. This check confirms that it ran during the build, so the stop
        // really interrupts something.
        EXPECT_TRUE(Ventana::Construyendo());
        CancelarArbolMateriales();
    });
    {
        // The script has no answers in it; it is there to record whether a dialog was shown.
        DialogScript sinVentana;
        AbrirArbolMateriales();
        EXPECT_TRUE(sinVentana.shown().isEmpty()) << "a stopped build shows nothing";
    }
    EXPECT_EQ(ArbolGeneralMateriales(), nullptr);
    EXPECT_FALSE(Ventana::Construyendo());
    // Asked when nothing loads, the stop changes nothing.
    CancelarArbolMateriales();
    abrir([&](Ventana &v) {
        EXPECT_EQ(textos(v, v.TreeView1->firstNode()), QStringList{QStringLiteral("Cementos")});
        return QDialog::Rejected;
    });
    EXPECT_NE(ArbolGeneralMateriales(), nullptr);
}

// A failure to load the sources is reported through the application's exception handler and
// doesn't come out of the opening call. The window is still shown, with Sin_Arbol() true and no
// nodes.
TEST_F(ArbolVentana, WithoutAnySourceTheWindowOpensWithoutATree)
{
    db().execRaw(QStringLiteral("DROP TABLE BD_FIEBDCBD"));
    QString aviso;
    ui::Application::setExceptionHandler([&](QObject *, std::exception_ptr e) { aviso = ui::exceptionMessage(e); });
    abrir([&](Ventana &v) {
        EXPECT_TRUE(v.Sin_Arbol());
        EXPECT_EQ(v.TreeView1->count(), 0);
        return QDialog::Rejected;
    });
    // The handler refers to the local aviso, so it must be removed before the test ends.
    ui::Application::setExceptionHandler({});
    EXPECT_EQ(aviso, QStringLiteral("No existe ninguna base de datos."));
}

} // namespace

namespace {

// The materials tree's page "Ver Descompuesto" on base 2: the item HOR decomposed six levels
// deep (A1 > A2 > ... > A6), and the parametric item PAR$ whose option gives 2 of MATX (type
// 30, price 10) and 2 % of auxiliary means.
class DescompuestoMateriales : public ArbolVentana {
protected:
    void SetUp() override
    {
        ArbolVentana::SetUp();
        if (HasFatalFailure())
            return;
        baseDescompuesta(2);
        // A1 becomes a fourth line of HOR, next to the three from baseDescompuesta.
        insertar(QStringLiteral("BD_FIEBDCHOJAS"),
                 QStringLiteral("IDBD, CODIGOPADRE, CODIGO, TIPO, RENDIMIENTO, PRECIO, UNIDAD, RESUMEN"),
                 {2, QStringLiteral("HOR"), QStringLiteral("A1"), 35, 1, 1, QStringLiteral("u"), QStringLiteral("A1")});
        // Each turn hangs A(i+1) under A(i). For i = 1, A2 goes under A1 with yield 2 and type 35;
        // for i = 5, A6 goes under A5 with yield 6 and type 30, and has no lines of its own.
        for (int i = 1; i <= 5; ++i)
            insertar(QStringLiteral("BD_FIEBDCHOJAS"),
                     QStringLiteral("IDBD, CODIGOPADRE, CODIGO, TIPO, RENDIMIENTO, PRECIO, UNIDAD, RESUMEN"),
                     {2, QStringLiteral("A%1").arg(i), QStringLiteral("A%1").arg(i + 1), i < 5 ? 35 : 30, i + 1, 2,
                      QStringLiteral("u"), QStringLiteral("Nivel %1").arg(i + 1)});
        // The parametric text gives just a code and a quantity for MATX, so this node has to
        // supply its price, unit and summary.
        nodo(2, QStringLiteral("MATX"), QStringLiteral("CAP#"), 1, 30, QStringLiteral("Cemento"), 10);
        // Replaces the text stored by baseDescompuesta, which had options but no lines to
        // evaluate.
        db().exec(db::SqlStatement("UPDATE BD_FIEBDCNODOS SET PARAMETRICA = :p WHERE IDBD = 2 AND CODIGO = 'PAR$'")
                      .bind(QStringLiteral("p"), QStringLiteral("\\ DIAMETRO \\ 20 \\ 30 \\\nMATX : 2\n%: 2\n")));
        FuentesMateriales::Guardar({2, QStringLiteral("Base con descompuestos")});
        FuentesMateriales::GuardarPagina(1);
    }
    static QStringList codigos(db::Dataset *d)
    {
        QStringList c;
        // A null dataset gives an empty list. The walk moves the dataset's own cursor, so a test
        // that needs a certain row has to locate it after calling this.
        for (bool hay = d && d->first(); hay && !d->eof(); hay = d->next())
            c << d->field("CODIGO").asString();
        return c;
    }
    static QStringList mostrados(Ventana &v) { return codigos(v.Descompuesto->DescompuestoGrid->dataset()); }
};

} // namespace

// The view shows one level at a time: expanding a line replaces the rows with that line's own.
// Level 5 is the limit, the level buttons lead back up, and choosing another item in the materials
// grid returns to level 1.
TEST_F(DescompuestoMateriales, TheStoredDecompositionIsWalkedFiveLevelsDeep)
{
    abrir([&](Ventana &v) -> int {
        EXPECT_EQ(v.PageControl1->currentIndex(), 1);
        EXPECT_TRUE(elegirNodo(v, QStringLiteral("CAP#")));
        EXPECT_TRUE(elegirFila(v, QStringLiteral("HOR")));
        TVistaDescompuesto &d = *v.Descompuesto;
        EXPECT_EQ(d.TitleDetailPnl->text(), QStringLiteral("Descompuesto del material"));
        QStringList primeros = mostrados(v);
        // Sorted because this check is about which lines are there, not about their order.
        primeros.sort();
        EXPECT_EQ(primeros, (QStringList{"A1", "ARI", "AUX", "CEM"}));
        ui::DataGrid &g = *d.DescompuestoGrid;
        // A fatal assertion can't be used in a callback that returns a value, so the failure is
        // recorded and the window closed by hand. Going on without A1 would expand some other
        // line.
        if (!g.dataset()->locate(QStringLiteral("CODIGO"), {QStringLiteral("A1")})) {
            ADD_FAILURE() << "no line A1";
            return QDialog::Rejected;
        }
        for (int nivel = 2; nivel <= 5; ++nivel) {
            SCOPED_TRACE(nivel);
            const int fila = g.dataset()->currentRow();
            EXPECT_TRUE(g.canExpandRow(fila));
            // beforeExpand returns false because the grid mustn't open the row in place: the view
            // has already moved to the next level.
            EXPECT_FALSE(g.beforeExpand(fila));
            EXPECT_EQ(d.nivel(), nivel);
            EXPECT_EQ(mostrados(v), QStringList{QStringLiteral("A%1").arg(nivel)});
            // The first box holds the item just expanded, not the first one of the path. At level
            // 2 it reads A1, and at level 5 it reads A4.
            EXPECT_EQ(d.cajasNivel[0]->text(), QStringLiteral("A%1").arg(nivel - 1));
            EXPECT_TRUE(d.PanelLevel->isVisibleTo(&v));
            // The buttons count from 0 and the levels here from 2, so level 2 checks button 0 and
            // level 5 checks button 3.
            EXPECT_EQ(d.botonesNivel[static_cast<std::size_t>(nivel - 2)]->isVisibleTo(&v), true);
        }
        EXPECT_EQ(d.TitleDetailPnl->text(), QStringLiteral("Descompuesto del material (Auxiliar de Obra)"));
        // A5 has lines of its own, but there is no sixth level.
        EXPECT_TRUE(g.canExpandRow(0));
        g.beforeExpand(0);
        EXPECT_EQ(d.nivel(), 5);
        // Button 1 goes back to level 2, so A2 must be listed again.
        d.botonesNivel[1]->click();
        EXPECT_EQ(d.nivel(), 2);
        EXPECT_EQ(mostrados(v), QStringList{QStringLiteral("A2")});
        // Another item starts again at its first level.
        EXPECT_TRUE(elegirFila(v, QStringLiteral("PAR$")));
        EXPECT_EQ(d.nivel(), 1);
        EXPECT_FALSE(d.PanelLevel->isVisibleTo(&v));
        return QDialog::Rejected;
    });
}

// Evaluates the parametric item inside the open window, leaves its row and returns, and then picks
// it. The result must be kept with the item, because the script has one answer for the parametric
// dialog and a second evaluation would need another.
TEST_F(DescompuestoMateriales, AParametricItemIsEvaluatedShownAgainWithItsRowAndPicked)
{
    DialogScript guion;
    guion.answerDialog(como([&](Ventana &v) {
                           EXPECT_TRUE(elegirNodo(v, QStringLiteral("CAP#")));
                           EXPECT_TRUE(elegirFila(v, QStringLiteral("HOR")));
                           EXPECT_FALSE(v.btnParametrica->isVisibleTo(&v));
                           EXPECT_TRUE(elegirFila(v, QStringLiteral("PAR$")));
                           EXPECT_TRUE(v.btnParametrica->isVisibleTo(&v));
                           v.btnParametrica->click();
                           // The click returns after the parametric dialog has closed, and by then
                           // the window must accept input again.
                           EXPECT_TRUE(v.isEnabled());
                           // The price is the evaluated one: 2 of MATX at 10 make 20, and 2 % of
                           // that adds 0.4. The stored price of the item was 3.
                           EXPECT_DOUBLE_EQ(v.Filas()->field("PRECIO").asDouble(), 20.4);
                           EXPECT_TRUE(v.Descompuesto->evaluado());
                           EXPECT_EQ(mostrados(v), (QStringList{QStringLiteral("MATX"), QStringLiteral("%")}));
                           EXPECT_EQ(v.Descompuesto->Evaluadas().recordCount(), 2);
                           // On HOR the view must drop the evaluated state, or the lines of PAR$
                           // would be shown as if they belonged to HOR. Coming back brings them up
                           // again.
                           EXPECT_TRUE(elegirFila(v, QStringLiteral("HOR")));
                           EXPECT_FALSE(v.Descompuesto->evaluado());
                           EXPECT_TRUE(elegirFila(v, QStringLiteral("PAR$")));
                           EXPECT_TRUE(v.Descompuesto->evaluado());
                           EXPECT_EQ(mostrados(v), (QStringList{QStringLiteral("MATX"), QStringLiteral("%")}));
                           return aceptar(v);
                       }),
                       nombre());
    // This dialog opens from the click inside the first callback, so its answer has to be
    // registered before the pick starts.
    guion.answerDialog(AceptarParametrica());
    Elegido e;
    SeleccionarMaterial(e.tipo, e.codigo, e.descripcion, e.precio, e.mermas, e.unidad, e.rendMo, e.medAux, e.mo, e.mat,
                        e.maq, e.lista);
    guion.verifyDone();
    // The chosen option is part of the code: the $ of PAR$ gives way to "a". Type 30 comes back as
    // 35, as with HOR.
    EXPECT_EQ(e.codigo, QStringLiteral("PARa"));
    EXPECT_EQ(e.tipo, QStringLiteral("35"));
    EXPECT_EQ(e.descripcion, QStringLiteral("Tubo"));
    EXPECT_EQ(e.precio, QStringLiteral("20,4"));
    EXPECT_EQ(e.mermas, QStringLiteral("0"));
    EXPECT_EQ(e.unidad, QStringLiteral("m"));
    // The price is split by kind of cost: 0,4 of auxiliary means and 20 of materials add up to the
    // 20,4 above.
    EXPECT_EQ(QStringList({e.rendMo, e.medAux, e.mo, e.mat, e.maq}),
              (QStringList{QStringLiteral("0"), QStringLiteral("0,4"), QStringLiteral("0"), QStringLiteral("20"),
                           QStringLiteral("0")}));
    // The percentage line is handed over as a yield and a base: 2 % becomes 0,02 on a price of 20,
    // the sum of the lines before it, so yield times price gives 0,4 as it would for an ordinary
    // line.
    EXPECT_EQ(e.lista, (QStringList{QStringLiteral("D1|MATX|u|Cemento|2|10|30|1|"),
                                    QStringLiteral("D1|%|%|Medios Auxiliares|0,02|20|40|1|")}));
}
