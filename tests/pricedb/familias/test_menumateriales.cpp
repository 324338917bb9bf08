/*
 * Works the materials tree window through its context menu and search box, and the family
 * selection dialog on its own, checking what the user sees together with what the database holds.
 * Both are modal, so each test hands over a function that runs while the window is open; further
 * dialogs and messages are scripted before the action that raises them. Inside the tree the order
 * matters: first the source, then the node, then the row, and only then the menu entry, since each
 * step decides what the next can reach. What was written is often read again after the window has
 * closed.
 */
#include "arbolmateriales/arbolmaterialesfixture.h"

#include "dialogscript.h"
#include "proyectofixture.h"

#include "platform/db/dataset.h"
#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/familias/menumateriales.h"
#include "pricedb/familias/tformarbolmatbuscar.h"
#include "pricedb/familias/tformseleccionfamilia.h"
#include "pricedb/fichamaterial/tformmaterialesficha.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;
using Ventana = pricedb::TFrm_ArbolGeneralMateriales;

namespace {

class MenuMaterialesTest : public ArbolMaterialesTest {
protected:
    void TearDown() override
    {
        // The tree is released before the base fixture takes down what it was built on.
        LiberarArbolMateriales();
        ArbolMaterialesTest::TearDown();
    }
    // Opens the tree to browse, lets `hacer` work in it and closes it.
    void abrir(const std::function<void(Ventana &)> &hacer)
    {
        // The window counts as cancelled once `hacer` returns, whatever was done in it. An ASSERT
        // inside `hacer` leaves only that function, and the window still closes.
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                hacer(*qobject_cast<Ventana *>(d));
                return QDialog::Rejected;
            },
            QStringLiteral("Frm_ArbolGeneralMateriales"));
        AbrirArbolMateriales();
        guion.verifyDone();
    }
    // The entries offered, by name, "Contraer Todo el Árbol" aside.
    static QStringList ofrecidas(const Ventana &v)
    {
        // Keeps the order of the menu, so the tests compare which entries are visible and where
        // they stand. Separators are left out because they have no name to compare.
        QStringList nombres;
        for (QAction *a : v.Menu()->PopupMenuMaterial->actions())
            if (!a->isSeparator() && a->isVisible() && a != v.Menu()->ContraerTodo1)
                nombres << a->objectName();
        return nombres;
    }
    QStringList columna(const QString &sql) { return firstColumn(db(), sql); }
    QStringList familias() { return columna(QStringLiteral("SELECT FAMILIA || '=' || DESC_FAMILIA FROM BD_FAMILIAS ORDER BY FAMILIA")); }
    // Delivered and user cements, a user family of sands, and a FIEBDC base with a chapter of items.
    void datos()
    {
        // Family 01.AA has two delivered cements and one of the user, and 01.AB a single user
        // material. One delivered code holds a quote, to try the exact search with it. In base 2
        // chapter C1 hangs from the root and holds a brick of type 30, which counts as a material,
        // and a labourer of type 10, which does not.
        familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
        familia(QStringLiteral("01.AB"), QStringLiteral("Áridos"));
        material(1, QStringLiteral("01.AA.AAA"), QStringLiteral("01.AA"), false, QStringLiteral("Cemento gris"), 90);
        material(2, QStringLiteral("01.AA.AAB"), QStringLiteral("01.AA"), true, QStringLiteral("Cemento blanco"), 120);
        material(3, QStringLiteral("01.AB.AAA"), QStringLiteral("01.AB"), true, QStringLiteral("Arena de río"), 12);
        material(4, QStringLiteral("01.AA.A'A"), QStringLiteral("01.AA"), false, QStringLiteral("Cemento con cola"), 30);
        base(2, QStringLiteral("Base Segunda"));
        nodo(2, QStringLiteral("R##"), QString(), 0);
        nodo(2, QStringLiteral("C1"), QStringLiteral("R##"), 0, 0, QStringLiteral("Fábricas"));
        nodo(2, QStringLiteral("LAD"), QStringLiteral("C1"), 1, 30, QStringLiteral("Ladrillo macizo"), 0.25);
        nodo(2, QStringLiteral("OFI"), QStringLiteral("C1"), 1, 10, QStringLiteral("Oficial"), 20);
    }
    // Picks the source by the value stored with the entry, not by its position in the list. For a
    // value that is not there findData gives -1, which leaves the box without a selection.
    void elegirFuente(Ventana &v, int valor) { v.cbBaseDatos->setCurrentIndex(v.cbBaseDatos->findData(valor)); }
};

TEST_F(MenuMaterialesTest, TheMenuOffersWhatTheSourceAndTheNodeAllow)
{
    datos();
    // A node of a source, with an empty key for the root, and the entries its menu must offer.
    struct Caso {
        const char *caso;
        int fuente;
        const char *clave;
        QStringList entradas;
    };
    // Three things decide the entries. Creating or deleting belongs to the user's source, family
    // entries need a family under the cursor, and entries about a material need a row. The root of
    // base 2 has no items of its own, so only import and print remain there.
    const QList<Caso> casos{
        {"every material", fuente::Kuvo, "", {"ModificarMaterial1", "GuardarMaterialUsuario1", "ImportarMaterialesExcel1", "Imprimir1"}},
        {"a family of every material", fuente::Kuvo, "KUVO.01.AB",
         {"ModificarMaterial1", "GuardarMaterialUsuario1", "ImportarMaterialesExcel1", "Imprimir1"}},
        {"the users' root", fuente::Usuario, "",
         {"ModificarMaterial1", "EliminarMaterial1", "NuevaFamilia1", "ImportarMaterialesExcel1", "Imprimir1"}},
        {"a user family",
         fuente::Usuario,
         "KUVOUSU.01.AA",
         {"NuevoMaterial1", "ModificarMaterial1", "EliminarMaterial1", "NuevaFamilia1", "ModificarFamilia1",
          "EliminarFamilia1", "ImportarMaterialesExcel1", "Imprimir1"}},
        {"a chapter with items", 2, "C1",
         {"VerMaterial1", "ModificarMaterial1", "GuardarMaterialUsuario1", "ImportarMaterialesExcel1", "Imprimir1"}},
        {"a root without items", 2, "R##", {"ImportarMaterialesExcel1", "Imprimir1"}},
    };
    abrir([&](Ventana &v) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.caso);
            // The source comes first because the key is looked up in the tree that source shows.
            elegirFuente(v, c.fuente);
            ASSERT_TRUE(v.Localizar_Nodo(QLatin1String(c.clave)));
            EXPECT_EQ(ofrecidas(v), c.entradas);
            EXPECT_TRUE(v.btnOpciones->isVisibleTo(&v));
            EXPECT_FALSE(v.btnContraer->isVisibleTo(&v));
            EXPECT_EQ(v.btnOpciones->menu(), v.Menu()->PopupMenuMaterial);
        }
        // A user family without rows offers no row's entries.
        elegirFuente(v, fuente::Usuario);
        // The new family becomes the selected node and is still empty. Compared with the user
        // family in the table above, ModificarMaterial1 and EliminarMaterial1 disappear, while the
        // family entries and NuevoMaterial1 stay.
        v.Menu()->NuevaFamilia1->trigger();
        EXPECT_EQ(ofrecidas(v), (QStringList{"NuevoMaterial1", "NuevaFamilia1", "ModificarFamilia1", "EliminarFamilia1",
                                                "ImportarMaterialesExcel1", "Imprimir1"}));
    });
}

TEST_F(MenuMaterialesTest, ANewFamilyTakesTheNextNumberedNameAndIsRenamedOnlyToAFreeName)
{
    datos();
    familia(QStringLiteral("01.AC"), QStringLiteral("Nueva Familia 9"));
    familia(QStringLiteral("01.AD"), QStringLiteral("Nueva Familia 10"));
    // Families no material uses vanish when every material's view is built.
    material(7, QStringLiteral("01.AC.AAA"), QStringLiteral("01.AC"), false);
    // With these two in use, the codes 01.AA to 01.AD are all taken when the new family is made.
    material(8, QStringLiteral("01.AD.AAA"), QStringLiteral("01.AD"), false);
    abrir([&](Ventana &v) {
        elegirFuente(v, fuente::Usuario);
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("KUVOUSU.01.AB")));
        // The node selected is another family, yet the new one hangs from the root beside it. Its
        // code is the next free one, 01.AE, and its name follows the largest number, 10, so it is
        // Nueva Familia 11.
        v.Menu()->NuevaFamilia1->trigger();
        const ui::TreeView::NodeId nodo = v.TreeView1->selected();
        ASSERT_NE(nodo, nullptr);
        EXPECT_EQ(v.TreeView1->key(nodo), QStringLiteral("KUVOUSU.01.AE"));
        EXPECT_EQ(v.TreeView1->caption(nodo), QStringLiteral("Nueva Familia 11"));
        EXPECT_EQ(v.TreeView1->parent(nodo), v.TreeView1->find(QString()));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Materiales de Usuario / Nueva Familia 11: 0 Materiales"));
        const QStringList conNueva{"01.AA=Cementos", "01.AB=Áridos", "01.AC=Nueva Familia 9", "01.AD=Nueva Familia 10",
                                   "01.AE=Nueva Familia 11"};
        EXPECT_EQ(familias(), conNueva);

        // The same menu object serves until the window closes, also after the source changes
        // further down.
        MenuMateriales &menu = *v.Menu();
        EXPECT_FALSE(menu.TreeView1Editing(v.TreeView1->find(QString()))) << "the root keeps its name";
        EXPECT_TRUE(menu.TreeView1Editing(nodo));
        {
            DialogScript guion;
            // Two refusals with two different messages, scripted in the order of the two edits
            // below: a name another family has, then one made of spaces.
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Ya existe una familia con esta descripción"));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe introducir una descripción de familia"));
            EXPECT_FALSE(menu.TreeView1Edited(nodo, QStringLiteral("Cementos")));
            EXPECT_FALSE(menu.TreeView1Edited(nodo, QStringLiteral("  ")));
            guion.verifyDone();
        }
        // Neither refusal may have reached the table.
        EXPECT_EQ(familias(), conNueva);
        // Confirming the name the family already has is accepted without any message; it does not
        // count as repeated.
        EXPECT_TRUE(menu.TreeView1Edited(nodo, QStringLiteral("Nueva Familia 11")));
        EXPECT_TRUE(menu.TreeView1Edited(nodo, QStringLiteral("Yesos")));
        EXPECT_EQ(familias().last(), QStringLiteral("01.AE=Yesos"));
        // A second one goes on from the largest number there is now.
        v.Menu()->NuevaFamilia1->trigger();
        // After the rename to Yesos no family is called Nueva Familia 11 any more, so the largest
        // number is 10 again and 11 comes out a second time.
        EXPECT_EQ(v.TreeView1->caption(v.TreeView1->selected()), QStringLiteral("Nueva Familia 11"));
        // Families are named in place only among the users' families.
        elegirFuente(v, fuente::Kuvo);
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("KUVO.01.AA")));
        // The same family code seen through every material's view cannot be edited, and an edit
        // that arrives anyway is refused.
        EXPECT_FALSE(menu.TreeView1Editing(v.TreeView1->selected()));
        EXPECT_FALSE(menu.TreeView1Edited(v.TreeView1->selected(), QStringLiteral("Otro")));
    });
    // Read after the window has closed: the refused name, Otro, was not stored.
    EXPECT_EQ(familias()[0], QStringLiteral("01.AA=Cementos"));
}

TEST_F(MenuMaterialesTest, AFamilyThatAnyMaterialCarriesStaysAndAnEmptyOneGoesWhenConfirmed)
{
    datos();
    const QString enUso = QStringLiteral("Esta familia contiene materiales. No se puede eliminar.");
    const QString pregunta = QStringLiteral("¿Confirma que desea eliminar la familia seleccionada?");
    abrir([&](Ventana &v) {
        elegirFuente(v, fuente::Usuario);
        MenuMateriales &menu = *v.Menu();
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("KUVOUSU.01.AB")));
        {
            DialogScript guion;
            // Family 01.AB holds a user material, so the message comes at once and the
            // confirmation is not asked for.
            guion.answerMessage(ui::Answer::Ok, enUso);
            menu.EliminarFamilia1->trigger();
            guion.verifyDone();
        }
        EXPECT_NE(v.TreeView1->find(QStringLiteral("KUVOUSU.01.AB")), nullptr);
        // A family that only delivered materials carry is in use too, though this view lists none.
        menu.NuevaFamilia1->trigger();
        const QString clave = v.TreeView1->key(v.TreeView1->selected());
        // Written straight to the table while the window is open. With 01.AA and 01.AB taken, the
        // family just made has the code 01.AC, so this delivered material makes it used without
        // the view knowing.
        material(9, QStringLiteral("01.AC.AAA"), QStringLiteral("01.AC"), false);
        {
            DialogScript guion;
            guion.answerMessage(ui::Answer::Ok, enUso);
            menu.EliminarFamilia1->trigger();
            guion.verifyDone();
        }
        // Takes that material away again, which leaves the family empty and free to go.
        db().execute(QStringLiteral("DELETE FROM BD_MATERIALES WHERE NUM_MATERIAL = 9"));
        {
            DialogScript guion;
            // The same question is answered No and then Yes. After the No the node must still be
            // there, and only the second attempt removes it.
            guion.answerMessage(ui::Answer::No, pregunta);
            guion.answerMessage(ui::Answer::Yes, pregunta);
            menu.EliminarFamilia1->trigger();
            EXPECT_NE(v.TreeView1->find(clave), nullptr);
            menu.EliminarFamilia1->trigger();
            guion.verifyDone();
        }
        EXPECT_EQ(v.TreeView1->find(clave), nullptr);
        // The tree may not be left without a selected node when the one selected disappears.
        EXPECT_NE(v.TreeView1->selected(), nullptr);
    });
    EXPECT_EQ(familias(), (QStringList{"01.AA=Cementos", "01.AB=Áridos"}));
}

TEST_F(MenuMaterialesTest, DeletingAUserMaterialTakesItsReferencesWithItWhenConfirmed)
{
    datos();
    material(5, QStringLiteral("01.AB.AAB"), QStringLiteral("01.AB"), true, QStringLiteral("Grava"));
    // Both user materials of the family get a reference, so that the one which stays can show its
    // own was not touched.
    for (const char *codigo : {"01.AB.AAA", "01.AB.AAB"})
        insertar(QStringLiteral("BD_MATREFPROV"), QStringLiteral("BdMat, CodMat, NumRef, Proveedor, RefProveedor, Precio"),
                 {1, QLatin1String(codigo), 1, 7, QStringLiteral("R-") + QLatin1String(codigo), 2.0});
    const QString pregunta = QStringLiteral("¿Confirma que desea eliminar el material seleccionado?");
    abrir([&](Ventana &v) {
        elegirFuente(v, fuente::Usuario);
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("KUVOUSU.01.AB")));
        // The entry deletes the current row, so the row has to be found before the menu is used.
        ASSERT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("01.AB.AAB")}));
        DialogScript guion;
        guion.answerMessage(ui::Answer::No, pregunta);
        guion.answerMessage(ui::Answer::Yes, pregunta);
        v.Menu()->EliminarMaterial1->trigger();
        // Answered No: both rows are still listed. After the Yes one remains, and the status text
        // changes to the singular.
        EXPECT_EQ(v.Filas()->recordCount(), 2);
        v.Menu()->EliminarMaterial1->trigger();
        guion.verifyDone();
        EXPECT_EQ(v.Filas()->recordCount(), 1);
        EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QStringLiteral("01.AB.AAA"));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Materiales de Usuario / Áridos: 1 Material"));
    });
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMAT FROM BD_MATERIALES WHERE FAMILIA = '01.AB'")), QStringList{"01.AB.AAA"});
    // The reference of the deleted material is gone and the other one remains.
    EXPECT_EQ(columna(QStringLiteral("SELECT CodMat FROM BD_MATREFPROV")), QStringList{"01.AB.AAA"});
}

TEST_F(MenuMaterialesTest, TheBoxFindsAnExactCodeOrWhatTheSearchPicks)
{
    datos();
    const QString nada = QStringLiteral("No se ha encontrado ningún material con el texto introducido.");
    abrir([&](Ventana &v) {
        // Types a text and presses Return. Whatever the search finds, the box ends up empty and
        // its button disabled, so each call starts from the same state. Dialogs the search may
        // raise must be scripted before this is called, because the key press does not return
        // until they are closed.
        const auto buscar = [&](const char *texto) {
            v.BuscarEdit->setText(QString::fromUtf8(texto));
            EXPECT_TRUE(v.BuscarBtn->isEnabled());
            QTest::keyClick(v.BuscarEdit, Qt::Key_Return);
            EXPECT_EQ(v.BuscarEdit->text(), QString());
            EXPECT_FALSE(v.BuscarBtn->isEnabled());
        };
        elegirFuente(v, fuente::Kuvo);
        // Starts in the other family, so that finding the cement has to change the node as well as
        // the row.
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("KUVO.01.AB")));
        // Nothing is asked of anyone for an exact code, quotes and all.
        buscar("01.AA.A'A");
        // No script is waiting here: the exact code goes straight to its family and row.
        EXPECT_EQ(v.Clave_Actual(), QStringLiteral("KUVO.01.AA"));
        EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QStringLiteral("01.AA.A'A"));
        {
            // Another case is no exact code: the search lists it by the start of its code.
            DialogScript guion;
            guion.answerDialog(
                [](QDialog *d) {
                    auto *b = qobject_cast<TFormArbolMatBuscar *>(d);
                    EXPECT_EQ(b->windowTitle(), QStringLiteral("Buscar"));
                    // Only 01.AB.AAA starts with the text once case is ignored, so the list has a
                    // single row to accept.
                    EXPECT_EQ(b->qrBuscar->recordCount(), 1);
                    EXPECT_EQ(b->qrBuscar->field("CODIGO").asString(), QStringLiteral("01.AB.AAA"));
                    b->AcceptarBtn->click();
                    return b->result();
                },
                QStringLiteral("FormArbolMatBuscar"));
            buscar("01.ab.aaa");
            guion.verifyDone();
        }
        EXPECT_EQ(v.Clave_Actual(), QStringLiteral("KUVO.01.AB"));
        EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QStringLiteral("01.AB.AAA"));
        {
            // Picked by its description; cancelled, nothing moves.
            DialogScript guion;
            // The answers are used in this order by the three searches below: pick a row, cancel,
            // and acknowledge that nothing was found.
            guion.answerDialog(
                [](QDialog *d) {
                    auto *b = qobject_cast<TFormArbolMatBuscar *>(d);
                    // The three cements of 01.AA, delivered and user's alike, found by their
                    // descriptions.
                    EXPECT_EQ(b->qrBuscar->recordCount(), 3);
                    EXPECT_TRUE(b->qrBuscar->locate(QStringLiteral("CODIGO"), {QStringLiteral("01.AA.AAB")}));
                    b->AcceptarBtn->click();
                    return b->result();
                },
                QStringLiteral("FormArbolMatBuscar"));
            guion.answerDialog([](QDialog *d) { return qobject_cast<TFormArbolMatBuscar *>(d)->CancelBtn->click(), d->result(); },
                               QStringLiteral("FormArbolMatBuscar"));
            guion.answerMessage(ui::Answer::Ok, nada);
            buscar("cemento");
            EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QStringLiteral("01.AA.AAB"));
            buscar("cemento");
            // The quotes are part of the text looked for, so the search finds nothing and says so
            // instead of listing every material.
            buscar("' OR '1'='1");
            guion.verifyDone();
        }
        // Neither the cancelled search nor the empty one moved the row chosen by the first.
        EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QStringLiteral("01.AA.AAB"));

        // A delivered code is no user material, and the search lists none.
        elegirFuente(v, fuente::Usuario);
        {
            DialogScript guion;
            guion.answerMessage(ui::Answer::Ok, nada);
            buscar("01.AA.AAA");
            guion.verifyDone();
        }
        // This code belongs to a user material, so in the user's source it is an exact match and
        // no dialog appears.
        buscar("01.AA.AAB");
        EXPECT_EQ(v.Clave_Actual(), QStringLiteral("KUVOUSU.01.AA"));

        // In a FIEBDC base only material items count.
        elegirFuente(v, 2);
        // The brick is an item of chapter C1, and finding it moves the tree from the base's root
        // to that chapter.
        buscar("LAD");
        EXPECT_EQ(v.Clave_Actual(), QStringLiteral("C1"));
        // Back to the root first: if the labourer were found by mistake, the tree would go to C1
        // and the key checked below would tell.
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("R##")));
        {
            DialogScript guion;
            guion.answerMessage(ui::Answer::Ok, nada);
            buscar("OFI");
            guion.verifyDone();
        }
        EXPECT_EQ(v.Clave_Actual(), QStringLiteral("R##"));
        // An empty box does nothing at all.
        DialogScript guion;
        QTest::keyClick(v.BuscarEdit, Qt::Key_Return);
        EXPECT_TRUE(guion.shown().isEmpty());
    });
}

TEST_F(MenuMaterialesTest, ACopyIntoTheUsersMaterialsAsksTheFamilyAndSaysOnlyWhatHappened)
{
    datos();
    // An item with a price of -1, which the material record will not accept.
    nodo(2, QStringLiteral("NEG"), QStringLiteral("C1"), 1, 30, QStringLiteral("Precio negativo"), -1);
    const QString guardado = QStringLiteral("Material Guardado en la Base de Materiales de Usuario.");
    // Builds the answer to the family dialog: an empty text cancels, and any other chooses that
    // family and accepts. The pointer is captured, not the text, which is fine for the string
    // literals passed here.
    const auto familiaElegida = [](const char *familia) {
        return [familia](QDialog *d) {
            auto *f = qobject_cast<TFormSeleccionFamilia *>(d);
            if (!*familia) {
                f->btnCancelar->click();
            } else {
                EXPECT_TRUE(f->qrFamilias->locate(QStringLiteral("FAMILIA"), {QLatin1String(familia)}));
                f->btnAceptar->click();
            }
            return f->result();
        };
    };
    // Lists only the user's materials, one string for each. Ordered by number, new copies come
    // after those that were there before.
    const QString usuario = QStringLiteral("SELECT CODMAT || '|' || FAMILIA || '|' || DESCRIP || '|' || UNIDAD "
                                           "FROM BD_MATERIALES WHERE ESMANUAL = TRUE ORDER BY NUM_MATERIAL");
    const QStringList antes = columna(usuario);
    abrir([&](Ventana &v) {
        elegirFuente(v, fuente::Kuvo);
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("KUVO.01.AA")));
        ASSERT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("01.AA.AAA")}));
        DialogScript guion;
        // Without a family nothing is made and nothing is said.
        guion.answerDialog(familiaElegida(""), QStringLiteral("FormSeleccionFamilia"));
        // Two dialogs but one message: the first, cancelled, makes nothing and stays silent, and
        // the second chooses 01.AB and is told of the copy.
        guion.answerDialog(familiaElegida("01.AB"), QStringLiteral("FormSeleccionFamilia"));
        guion.answerMessage(ui::Answer::Ok, guardado);
        v.Menu()->GuardarMaterialUsuario1->trigger();
        // After the cancelled attempt the user's materials are the same as at the start.
        EXPECT_EQ(columna(usuario), antes);
        v.Menu()->GuardarMaterialUsuario1->trigger();
        guion.verifyDone();
        // The same entry now copies an item of a base, which has no family of its own among the
        // user's, so the family is asked for again.
        elegirFuente(v, 2);
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("C1")));
        ASSERT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("LAD")}));
        guion.answerDialog(familiaElegida("01.AA"), QStringLiteral("FormSeleccionFamilia"));
        guion.answerMessage(ui::Answer::Ok, guardado);
        v.Menu()->GuardarMaterialUsuario1->trigger();
        // A row the record refuses is said to be so, and nothing is written.
        ASSERT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("NEG")}));
        guion.answerDialog(familiaElegida("01.AA"), QStringLiteral("FormSeleccionFamilia"));
        guion.answerMessage(ui::Answer::Ok,
                            QStringLiteral("No se ha podido guardar el material en la Base de Materiales de Usuario."));
        v.Menu()->GuardarMaterialUsuario1->trigger();
        guion.verifyDone();
        ASSERT_FALSE(guion.shown().isEmpty());
        // The refusal must be shown as an error, not as the plain notice a successful copy gives.
        EXPECT_EQ(guion.shown().last().messageKind, ui::MessageKind::Error);
    });
    // Each copy takes the next free code of the family chosen, not that of its origin. In 01.AB
    // only AAA was taken, so the cement becomes 01.AB.AAB. In 01.AA both AAA and AAB were taken,
    // so the brick becomes 01.AA.AAC. Description and unit come along, and the item with the
    // negative price is not there.
    EXPECT_EQ(columna(usuario), antes + QStringList({"01.AB.AAB|01.AB|Cemento gris|kg", "01.AA.AAC|01.AA|Ladrillo macizo|u"}));
    // Newest first: the brick at 0.25, then the cement at 90. The cast turns the prices into plain
    // numbers, so they can be compared as short texts.
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(PRECIO AS DOUBLE PRECISION) FROM BD_MATERIALES WHERE ESMANUAL = TRUE "
                                     "ORDER BY NUM_MATERIAL DESC LIMIT 2")),
              (QStringList{"0.25", "90"}));
}

TEST_F(MenuMaterialesTest, TheRecordOpensOnTheRowWithTheCodeLockedThroughEveryMaterialsView)
{
    datos();
    // What the record showed when it opened. The values are copied out while the dialog exists and
    // checked after everything has closed.
    struct Visto {
        QString modo, codigo, familia, nombreFamilia;
        bool soloLectura = false;
    };
    QList<Visto> vistos;
    // Notes the state of the record and cancels it, so nothing is saved and the same rows serve
    // the steps that follow.
    const auto ficha = [&vistos](QDialog *d) {
        auto *f = qobject_cast<TFormMaterialesFicha *>(d);
        vistos.append({f->modo(), f->edCodigo->text(), f->edFamilia->text(), f->edNombreFamilia->text(),
                       f->edCodigo->isReadOnly()});
        return QDialog::Rejected;
    };
    abrir([&](Ventana &v) {
        DialogScript guion;
        // One answer for each opening below: a double click on a user material, edit, new, and a
        // double click on a base item.
        for (int i = 0; i < 4; ++i)
            guion.answerDialog(ficha, QStringLiteral("FormMaterialesFicha"));
        // A user material through every material's view shows CODMAT, read only.
        elegirFuente(v, fuente::Kuvo);
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("KUVO.01.AA")));
        ASSERT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("01.AA.AAB")}));
        // Stands for a double click on the grid. The record that opens is the one located above,
        // 01.AA.AAB.
        v.GridMateriales->rowDoubleClicked(0, QStringLiteral("CODIGO"));
        elegirFuente(v, fuente::Usuario);
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("KUVOUSU.01.AB")));
        // Edits the only material of 01.AB and then starts a new one in the same family, both from
        // the menu.
        v.Menu()->ModificarMaterial1->trigger();
        v.Menu()->NuevoMaterial1->trigger();
        // A FIEBDC item is seen with its chapter as its family.
        elegirFuente(v, 2);
        ASSERT_TRUE(v.Localizar_Nodo(QStringLiteral("C1")));
        ASSERT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("LAD")}));
        v.GridMateriales->rowDoubleClicked(0, QStringLiteral("CODIGO"));
        guion.verifyDone();
    });
    // Stops here if a record did not open, since the lines below read four entries by index.
    ASSERT_EQ(vistos.size(), 4);
    EXPECT_EQ(vistos[0].modo, QStringLiteral("EDITAR"));
    EXPECT_EQ(vistos[0].codigo, QStringLiteral("01.AA.AAB"));
    EXPECT_TRUE(vistos[0].soloLectura);
    EXPECT_EQ(vistos[1].modo, QStringLiteral("EDITAR"));
    // In the user's own source the code can be changed, unlike the same kind of material opened
    // through every material's view.
    EXPECT_FALSE(vistos[1].soloLectura);
    EXPECT_EQ(vistos[2].modo, QStringLiteral("NUEVO"));
    // A new material starts with the family of the selected node already filled in, code and name.
    EXPECT_EQ(vistos[2].familia, QStringLiteral("01.AB"));
    EXPECT_EQ(vistos[2].nombreFamilia, QStringLiteral("Áridos"));
    // An item of a base is opened to be seen, neither edited nor new.
    EXPECT_EQ(vistos[3].modo, QStringLiteral("VER"));
    EXPECT_EQ(vistos[3].codigo, QStringLiteral("LAD"));
    EXPECT_EQ(vistos[3].familia, QStringLiteral("C1"));
    EXPECT_EQ(vistos[3].nombreFamilia, QStringLiteral("Fábricas"));
}

// Fixture for the family dialog alone. It fills four families, and its helpers open the dialog,
// read its list and apply a filter, for materials or for labour according to the flag the dialog
// was opened with.
class SeleccionFamilia : public ArbolMaterialesTest {
protected:
    void SetUp() override
    {
        ArbolMaterialesTest::SetUp();
        if (HasFatalFailure())
            return;
        familia(QStringLiteral("01.AA"), QStringLiteral("Cementos"));
        familia(QStringLiteral("01.AB"), QStringLiteral("Áridos"));
        familia(QStringLiteral("01.AC"), QStringLiteral("Cal y yesos"));
        // The % and the quote in this name are there for the filter tests.
        familia(QStringLiteral("01.AD"), QStringLiteral("Al 50% de O'Hara"));
    }
    using Usuario = std::function<void(TFormSeleccionFamilia &)>;
    // The code and the description chosen while `usuario` works in the dialog.
    static QPair<QString, QString> elegir(const Usuario &usuario, bool manoDeObra = false)
    {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormSeleccionFamilia *>(d);
                EXPECT_EQ(f->windowTitle(), QStringLiteral("Selección de Familia"));
                usuario(*f);
                return f->result();
            },
            QStringLiteral("FormSeleccionFamilia"));
        // A marker that must not survive: the tests expect the description to be written on every
        // way out, even a cancelled one, and would see this text if it were not.
        QString descripcion = QStringLiteral("sin tocar");
        const QString codigo = TFormSeleccionFamilia::Elegir_Familia(descripcion, manoDeObra);
        guion.verifyDone();
        return {codigo, descripcion};
    }
    // Reads one column of the list on show, in its order. It walks the query itself and goes back
    // to the first row, so accepting afterwards takes the first family and not the one that was
    // current before.
    static QStringList lista(TFormSeleccionFamilia &f, const char *campo = "DESC_FAMILIA")
    {
        QStringList nombres;
        // The two queries are used through their common base, and the cast gives both branches of
        // the choice the same type.
        db::Dataset &q = f.ManoDeObra ? static_cast<db::Dataset &>(*f.qrFamiliasMO) : *f.qrFamilias;
        q.first();
        for (; !q.eof(); q.next())
            nombres << q.field(QLatin1String(campo)).asString();
        q.first();
        return nombres;
    }
    static void filtrar(TFormSeleccionFamilia &f, const char *texto)
    {
        // Typed keys are added to what the box holds, so the previous word has to go first.
        f.edFiltro->clear();
        // The keyboard of the tests types ASCII only; the rest is pasted.
        const QString t = QString::fromUtf8(texto);
        if (std::all_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() < 128; }))
            QTest::keyClicks(f.edFiltro, t);
        else
            f.edFiltro->setText(t);
        f.btnMostrar->click();
    }
};

TEST_F(SeleccionFamilia, TheChosenFamilyComesBackWithItsName)
{
    const auto [codigo, descripcion] = elegir([](TFormSeleccionFamilia &f) {
        EXPECT_TRUE(f.GridFamilias->isVisibleTo(&f));
        EXPECT_FALSE(f.GridFamiliasMO->isVisibleTo(&f));
        // Ordered by name and not by code, with the accented Á after the plain letters.
        EXPECT_EQ(lista(f), (QStringList{"Al 50% de O'Hara", "Cal y yesos", "Cementos", "Áridos"}));
        // Typed in lower case, filtered in upper case.
        filtrar(f, "ce");
        EXPECT_EQ(f.edFiltro->text(), QStringLiteral("CE"));
        // One family is left, and reading the list leaves it current, so accepting returns
        // Cementos with its code 01.AA.
        EXPECT_EQ(lista(f), QStringList{"Cementos"});
        f.btnAceptar->click();
    });
    EXPECT_EQ(codigo, QStringLiteral("01.AA"));
    EXPECT_EQ(descripcion, QStringLiteral("Cementos"));
}

TEST_F(SeleccionFamilia, TheFilterBindsTheWordWithItsWildcards)
{
    struct Caso {
        const char *filtro;
        QStringList nombres;
    };
    // The word is looked for anywhere in the name. In c_m the _ takes the e of Cementos, and y%s
    // runs from a y to the last s of Cal y yesos. 50% and o'h both reach the same name from its
    // middle. A quote in the word does not end the text, so the fifth case finds nothing. An empty
    // word brings back all four families.
    const QList<Caso> casos{
        {"c_m", {"Cementos"}},
        {"y%s", {"Cal y yesos"}},
        {"50%", {"Al 50% de O'Hara"}},
        {"o'h", {"Al 50% de O'Hara"}},
        {"' OR '1'='1", {}},
        {"áridos", {"Áridos"}},
        {"", {"Al 50% de O'Hara", "Cal y yesos", "Cementos", "Áridos"}},
    };
    elegir([&](TFormSeleccionFamilia &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.filtro);
            filtrar(f, c.filtro);
            EXPECT_EQ(lista(f), c.nombres);
        }
        // The dialog is still open after the last filter and has to be closed here, or its call
        // would not return.
        f.btnCancelar->click();
    });
}

TEST_F(SeleccionFamilia, CancelOrAnEmptyListGiveNoCode)
{
    auto [codigo, descripcion] = elegir([](TFormSeleccionFamilia &f) {
        ASSERT_TRUE(f.qrFamilias->locate(QStringLiteral("FAMILIA"), {QStringLiteral("01.AC")}));
        f.btnCancelar->click();
    });
    // The empty code is what tells a caller that the dialog was cancelled; the description is
    // filled with the current row all the same and cannot be used for that.
    EXPECT_EQ(codigo, QString());
    EXPECT_EQ(descripcion, QStringLiteral("Cal y yesos")) << "the row that was current";
    std::tie(codigo, descripcion) = elegir([](TFormSeleccionFamilia &f) {
        filtrar(f, "zzz");
        EXPECT_EQ(lista(f), QStringList());
        // Accepting with no row to choose closes the dialog too, with both code and description
        // empty.
        f.btnAceptar->click();
    });
    EXPECT_EQ(codigo, QString());
    EXPECT_EQ(descripcion, QString());
}

// Two workstations: a family the other one deleted after the list was read is told, not chosen;
// the one chosen comes with its name as the database holds it now.
TEST_F(SeleccionFamilia, AFamilyDeletedOrRenamedElsewhereIsNotChosenFromTheOldList)
{
    // A second connection to the same database, standing for the other workstation.
    test::OtroPuestoMaestro otro(settings);
    DialogScript guion;
    guion.answerDialog(
        [&](QDialog *d) {
            auto &f = *qobject_cast<TFormSeleccionFamilia *>(d);
            // Al 50% de O'Hara comes first by name, so its family 01.AD is current when the dialog
            // opens, and that is the one deleted next.
            EXPECT_EQ(f.qrFamilias->field("FAMILIA").asString().trimmed(), QStringLiteral("01.AD"));
            otro.conexion->execute(db::SqlStatement("DELETE FROM BD_FAMILIAS WHERE FAMILIA = '01.AD'"));
            otro.conexion->execute(
                db::SqlStatement("UPDATE BD_FAMILIAS SET DESC_FAMILIA = 'Cal viva' WHERE FAMILIA = '01.AC'"));
            // The chosen family no longer exists, so the message comes up, the dialog stays open
            // and the list is read again: 01.AD is gone and 01.AC has its new name.
            f.btnAceptar->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(lista(f), (QStringList{"Cal viva", "Cementos", "Áridos"}));
            // Reading the list left it on its first row, Cal viva, so this second attempt chooses
            // 01.AC.
            f.btnAceptar->click();
            return f.result();
        },
        QStringLiteral("FormSeleccionFamilia"));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido localizar el registro."));
    QString descripcion;
    EXPECT_EQ(TFormSeleccionFamilia::Elegir_Familia(descripcion), QStringLiteral("01.AC"));
    // The name is the one the other workstation wrote, not the one read when the dialog opened.
    EXPECT_EQ(descripcion, QStringLiteral("Cal viva"));
    guion.verifyDone();
}

TEST_F(SeleccionFamilia, TheSameWordTwiceDoesNotReadTheListAgain)
{
    elegir([&](TFormSeleccionFamilia &f) {
        filtrar(f, "C");
        EXPECT_EQ(lista(f), (QStringList{"Cal y yesos", "Cementos"}));
        // Added while the dialog is open. It starts with C, so it would appear if the repeated
        // word made the list be read again.
        familia(QStringLiteral("01.AE"), QStringLiteral("Cerámicas"));
        filtrar(f, "C");
        EXPECT_EQ(lista(f), (QStringList{"Cal y yesos", "Cementos"}));
        // A different word does read the table: the new family appears, and Cal y yesos drops out
        // because it has no CE.
        filtrar(f, "CE");
        EXPECT_EQ(lista(f), (QStringList{"Cementos", "Cerámicas"}));
        f.btnCancelar->click();
    });
}

TEST_F(SeleccionFamilia, TheLabourFlagListsTheLabourFamilies)
{
    // Stored in the opposite order to the one expected in the list, so the list cannot simply
    // follow the order of insertion.
    insertar(QStringLiteral("BD_FAMILIASMO"), QStringLiteral("FAMILIA, DESCRIPCION"), {2, QStringLiteral("Peones")});
    insertar(QStringLiteral("BD_FAMILIASMO"), QStringLiteral("FAMILIA, DESCRIPCION"), {1, QStringLiteral("Oficiales")});
    const auto [codigo, descripcion] = elegir(
        [](TFormSeleccionFamilia &f) {
            EXPECT_TRUE(f.GridFamiliasMO->isVisibleTo(&f));
            EXPECT_FALSE(f.GridFamilias->isVisibleTo(&f));
            // The labour families keep their name in another column, DESCRIPCION, so it has to be
            // named here.
            EXPECT_EQ(lista(f, "DESCRIPCION"), (QStringList{"Oficiales", "Peones"}));
            filtrar(f, "peo");
            // After the filter only Peones is left. A double click on its row chooses it and
            // closes the dialog, as accepting does.
            f.GridFamiliasMO->rowDoubleClicked(0, QStringLiteral("DESCRIPCION"));
        },
        true);
    // Labour families are numbered with integers, and the code comes back as their text.
    EXPECT_EQ(codigo, QStringLiteral("2"));
    EXPECT_EQ(descripcion, QStringLiteral("Peones"));
}

} // namespace
