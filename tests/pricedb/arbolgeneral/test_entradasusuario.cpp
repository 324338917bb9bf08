// The user's entries in the operations tree: which entries of "Opciones" each node, list and
// page offers, and what the groups and quick operations, the user KUVO operations and the user
// FIEBDC items become after each entry.
#include "arbolgeneralfixture.h"

#include "platform/db/tabledataset.h"
#include "platform/ui/treeview.h"
#include "pricedb/arbolgeneral/entradasusuario.h"
#include "pricedb/intercambio/tfrm_guardarzzz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QAction>
#include <QComboBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>

using namespace kuvo;
using namespace kuvo::test;
using pricedb::BaseArbol;
using pricedb::ModoSeleccion;
using pricedb::TFrm_ArbolGeneral;

namespace {

// Group 5 "Grupo" with quick operation 7 "Rápida", the user FIEBDC item U0000001 and the user KUVO
// operations 0001 and 0002 are not inserted in these tests: they come from the base fixture, and
// the expected lists count on them. Most checks read the tables back by SQL, so that what was
// written is compared and not only what the window shows.
class EntradasUsuario : public ArbolGeneralTest {
protected:
    // The window on the user database, as the first pick leaves it.
    TFrm_ArbolGeneral &ventana()
    {
        // The base is saved before the pick because the window opens on the saved one. Cancelling
        // the pick hands control back to the test while the window stays alive for it.
        guardarBase(BaseArbol::Usuario, QStringLiteral("Base de Datos de Usuario"));
        elegir(ModoSeleccion::PresupuestoKuvo, [](TFrm_ArbolGeneral &v) { v.CancelActExecute(); });
        TFrm_ArbolGeneral *v = pricedb::ArbolOperaciones();
        // An ASSERT cannot be used in a function that returns a value, so a missing window is told
        // by an exception, which fails the test instead of following a null pointer.
        if (!v)
            throw std::runtime_error("no window");
        return *v;
    }
    // The entries offered, by their object names.
    static QStringList ofrecidas(TFrm_ArbolGeneral &v)
    {
        QStringList r;
        // This order is the one the expected lists must follow, since whole lists are compared.
        for (QAction *a : {v.NuevoCaptulo1, v.InsertarCaptulo1, v.EliminarCaptulo1, v.NuevaOperacin1,
                           v.InsertarOperacin1, v.EliminarOperacin1})
            if (a->isVisible())
                r << a->objectName();
        return r;
    }
    // Writes a group of quick operations as the tree reads it: id in IDDETALL, name in VALOR1 and
    // position in INTVALOR1. Call it before ventana(), so that the row is there when the tree is
    // loaded.
    void grupo(int id, const char *nombre, int posicion)
    {
        sql("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1) VALUES (2, 3, :d, :v, :p)",
            {{"d", id}, {"v", QString::fromUtf8(nombre)}, {"p", posicion}});
    }
    // The text is made from the number given here, "Op 8" for 8. After a renumbering it still
    // tells which row it was.
    void rapida(int grupo, int id)
    {
        sql("INSERT INTO OPERACIOUSUARI (IdOperacioGrup, IdOperacio, Descrip) VALUES (:g, :n, :d)",
            {{"g", grupo}, {"n", id}, {"d", QStringLiteral("Op %1").arg(id)}});
    }
    // "group:number description" of every quick operation, by number.
    QStringList rapidas()
    {
        QSqlQuery q = db().exec(db::SqlStatement(
            "SELECT IdOperacioGrup, IdOperacio, Descrip FROM OPERACIOUSUARI ORDER BY IdOperacio"));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1:%2 %3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toString());
        return r;
    }
    // "id=position name" of every group, by position.
    QStringList grupos()
    {
        QSqlQuery q = db().exec(db::SqlStatement("SELECT IDDETALL, INTVALOR1, VALOR1 FROM PARAMDETALL "
                                                 "WHERE IDGRUP = 2 AND IDFAMILIA = 3 ORDER BY INTVALOR1, IDDETALL"));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1=%2 %3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toString());
        return r;
    }
    int cuenta(const char *consulta)
    {
        return dm->Entero_SQL(db::SqlStatement(consulta));
    }
    // Reads the tree itself and not the tables, in the order shown, so that a test can tell
    // whether the window followed a change.
    static QStringList hijos(TFrm_ArbolGeneral &v, const QString &clave)
    {
        QStringList r;
        for (ui::TreeView::NodeId n : v.TreeView1->children(v.TreeView1->find(clave)))
            r << v.TreeView1->key(n) + u' ' + v.TreeView1->caption(n);
        return r;
    }
};

// One row of the menu table: the database to show, the key to select, the page, and the entries
// expected in the order used by ofrecidas().
struct CasoMenu {
    const char *nombre;
    int base;
    const char *clave;
    int pagina;
    QStringList entradas;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// CasoMenu. A failing case is then shown by its name.
void PrintTo(const CasoMenu &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// WithParamInterface only adds the parameter to a fixture that already descends from a test class;
// TestWithParam would bring in a second test base.
class ReglasMenu : public EntradasUsuario, public ::testing::WithParamInterface<CasoMenu> {};

const QStringList Todas{"NuevoCaptulo1",  "InsertarCaptulo1",  "EliminarCaptulo1",
                        "NuevaOperacin1", "InsertarOperacin1", "EliminarOperacin1"};

} // namespace

TEST_P(ReglasMenu, TheNodeTheListAndThePageDecideTheEntriesOffered)
{
    const CasoMenu &caso = GetParam();
    // A group without operations, for the EmptyGroup case. It is present in all the cases, and
    // must be inserted before the window loads its tree.
    grupo(6, "Vacío", 2);
    TFrm_ArbolGeneral &v = ventana();
    // The window already shows the user database, so the list is touched only for the other bases.
    // The base has to be set before the key is searched, as a key belongs to the tree of its own
    // base.
    if (caso.base != BaseArbol::Usuario)
        v.cxImageComboBox1->setCurrentIndex(v.cxImageComboBox1->findData(caso.base));
    v.PageControl1->setCurrentIndex(caso.pagina);
    // A key that is not found must end the test here: going on would check the entries of whatever
    // node was selected before.
    ASSERT_TRUE(v.Seleccionar_Clave(QString::fromLatin1(caso.clave))) << caso.clave;

    EXPECT_EQ(ofrecidas(v), caso.entradas);
    // The exchange files are offered wherever the user database shows.
    const bool usuario = caso.base == BaseArbol::Usuario;
    for (QAction *a : {v.ExportarPartidas1, v.ImportarPartidas1, v.ExportarRapidas1, v.ImportarRapidas1})
        EXPECT_EQ(a->isVisible(), usuario) << a->objectName().toStdString();
    // In the user database the four exchange entries are enough to keep the menu, even where the
    // list of entries is empty, as for "KUVOUSUARIO". In the other bases the menu needs an entry
    // of its own.
    const bool alguna = usuario || !caso.entradas.isEmpty();
    // isVisibleTo asks whether the button would show if the window did, so the result does not
    // depend on the window being on screen. Opciones and Contraer take turns: one of them is
    // offered in each case.
    EXPECT_EQ(v.Opciones->isVisibleTo(&v), alguna);
    EXPECT_EQ(v.Contraer->isVisibleTo(&v), !alguna);
    EXPECT_EQ(v.menuAdjunto(), alguna);
}

// Pages 0 and 1 are the list and the breakdown, 2 the conditions. Inserting or deleting an
// operation needs a row to act on, so EmptyGroup loses those two and keeps the new one. The
// conditions page drops the three operation entries. User FIEBDC and KUVO nodes offer deletion
// alone, and only where operations are listed.
INSTANTIATE_TEST_SUITE_P(
    Menu, ReglasMenu,
    ::testing::Values(
        CasoMenu{"QuickRoot", BaseArbol::Usuario, "RAPIDOUSUARIO", 0, {"NuevoCaptulo1"}},
        CasoMenu{"GroupWithOperations", BaseArbol::Usuario, "RAPIDOUSUARIO.5.", 0, Todas},
        CasoMenu{"GroupWithOperationsOnTheBreakdownPage", BaseArbol::Usuario, "RAPIDOUSUARIO.5.", 1, Todas},
        CasoMenu{"EmptyGroup",
                 BaseArbol::Usuario,
                 "RAPIDOUSUARIO.6.",
                 0,
                 {"NuevoCaptulo1", "InsertarCaptulo1", "EliminarCaptulo1", "NuevaOperacin1"}},
        CasoMenu{"ConditionsPage",
                 BaseArbol::Usuario,
                 "RAPIDOUSUARIO.5.",
                 2,
                 {"NuevoCaptulo1", "InsertarCaptulo1", "EliminarCaptulo1"}},
        CasoMenu{"UserFiebdcItems", BaseArbol::Usuario, "FIEBDCUSUARIO.1.", 0, {"EliminarOperacin1"}},
        CasoMenu{"UserFiebdcItemsOnTheConditionsPage", BaseArbol::Usuario, "FIEBDCUSUARIO.1.", 2, {}},
        CasoMenu{"UserKuvoOperations", BaseArbol::Usuario, "KUVOUSUARIO.B01.C01.", 1, {"EliminarOperacin1"}},
        CasoMenu{"UserKuvoBaseUnitListsNothing", BaseArbol::Usuario, "KUVOUSUARIO", 0, {}},
        CasoMenu{"DeliveredDatabase", BaseArbol::Kuvo, "KUVO.B01.C01.O01.K01.", 0, {}},
        CasoMenu{"FiebdcBase", 2, "C2", 0, {}}));

// Numbers run across all the groups, so making room for 7 moves 7, 8 and 9 to 8, 9 and 10, in
// group 6 as well as in group 5. Number 3 lies before the gap and stays. The descriptions do not
// move: "Op 8" is afterwards number 9.
TEST_F(EntradasUsuario, InsertingBeforeOperation7RenumbersEveryGroupAndTheNewOneBecomes7InEdit)
{
    rapida(5, 3);
    grupo(6, "Otro", 2);
    rapida(6, 8);
    rapida(6, 9);
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO.5.")));
    // Insertion happens before the current row, so the test makes 7 current first.
    ASSERT_TRUE(v.taOperacionesRapid->locate(QStringLiteral("IdOperacio"), {7}));

    v.InsertarOperacin1->trigger();

    EXPECT_EQ(rapidas(), (QStringList{"5:3 Op 3", "5:7 Nueva Operación...", "5:8 Rápida", "6:9 Op 8", "6:10 Op 9"}));
    EXPECT_EQ(v.taOperacionesRapid->field("IdOperacio").asInt(), 7);
    EXPECT_TRUE(v.taOperacionesRapid->isEditing()) << "the new row waits for its unit";
    v.taOperacionesRapid->field("Unidad").setValue(QStringLiteral("m2"));
    // The unit has only been set in the open edit until this call; the query below would not find
    // it before the post.
    v.ContraerClick(); // posts the edit before anything else
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT Unidad FROM OPERACIOUSUARI WHERE IdOperacio = 7")).trimmed(),
              QStringLiteral("m2"));
}

// The highest number of all the groups is 12, in group 6, so the new operation of group 5 becomes
// 13 and not 8.
TEST_F(EntradasUsuario, ANewQuickOperationIsNumberedAfterEveryOtherAndAQuotedTextIsWrittenAsItIs)
{
    grupo(6, "Otro", 2);
    rapida(6, 12);
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO.5.")));
    v.NuevaOperacin1->trigger();
    EXPECT_EQ(rapidas(), (QStringList{"5:7 Rápida", "6:12 Op 12", "5:13 Nueva Operación..."}));

    // The quote, the parenthesis and the dashes must reach the table as plain text. The row lands
    // in group 6 as number 1 and so comes first in rapidas(), which sorts by number.
    EXPECT_EQ(pricedb::entradas::Nueva_Operacion_Rapida(*dm, 6, QStringLiteral("Muro d'en Pere'); --"), 1), 1);
    EXPECT_EQ(rapidas().first(), QStringLiteral("6:1 Muro d'en Pere'); --"));
    EXPECT_EQ(rapidas().size(), 4);
}

// That page does not offer these entries, so the handlers are called directly: they must check the
// page by themselves, whatever the menu shows.
TEST_F(EntradasUsuario, OnTheConditionsPageNewAndInsertedOperationsDoNothing)
{
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO.5.")));
    v.PageControl1->setCurrentIndex(TFrm_ArbolGeneral::PaginaPliego);
    v.NuevaOperacin1Click();
    v.InsertarOperacin1Click();
    EXPECT_EQ(rapidas(), QStringList{"5:7 Rápida"});
}

// The new id is the highest plus one, 7 after 5 and 6, while the position is the one of the group
// it is put before. Positions 1 and 2 become 2 and 3. The ids of the old groups do not change, so
// their keys in the tree stay valid.
TEST_F(EntradasUsuario, AGroupInsertedBeforeTheFirstTakesPosition1AndMovesEveryGroupDown)
{
    grupo(6, "Segundo", 2);
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO.5.")));

    v.InsertarCaptulo1->trigger();

    EXPECT_EQ(grupos(), (QStringList{"7=1 Nuevo Capítulo...", "5=2 Grupo", "6=3 Segundo"}));
    EXPECT_EQ(hijos(v, QStringLiteral("RAPIDOUSUARIO")),
              (QStringList{"RAPIDOUSUARIO.7. Nuevo Capítulo...", "RAPIDOUSUARIO.5. Grupo", "RAPIDOUSUARIO.6. Segundo"}));
    // The new group is left selected, ready to be named.
    EXPECT_EQ(v.TreeView1->key(v.TreeView1->selected()), QStringLiteral("RAPIDOUSUARIO.7."));
}

TEST_F(EntradasUsuario, ANewGroupGoesLastAndItsNameIsEditedInPlace)
{
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO")));

    // Started from the branch node and not from a group, the new one goes to the end: id 6 and
    // position 2 after group 5 at position 1.
    v.NuevoCaptulo1->trigger();

    EXPECT_EQ(grupos(), (QStringList{"5=1 Grupo", "6=2 Nuevo Capítulo..."}));
    ui::TreeView::NodeId nuevo = v.TreeView1->find(QStringLiteral("RAPIDOUSUARIO.6."));
    ASSERT_NE(nuevo, nullptr);
    EXPECT_TRUE(v.TreeView1->canEdit(nuevo));
    EXPECT_FALSE(v.TreeView1->canEdit(v.TreeView1->find(QStringLiteral("RAPIDOUSUARIO")))) << "only groups";
    EXPECT_FALSE(v.TreeView1->canEdit(v.TreeView1->find(QStringLiteral("FIEBDCUSUARIO"))));
    // Plays the end of an edit in the tree. The return value says whether the new caption is
    // accepted, and the name has to be in the table by then.
    EXPECT_TRUE(v.TreeView1->edited(nuevo, QStringLiteral("Fachadas d'obra")));
    EXPECT_EQ(grupos().last(), QStringLiteral("6=2 Fachadas d'obra"));

    // A group that is gone keeps its old caption.
    sql("DELETE FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 3 AND IDDETALL = 6");
    // The row was deleted behind the window's back, so the node is still in the tree but there is
    // nothing to rename. False makes the tree discard the typed text.
    EXPECT_FALSE(v.TreeView1->edited(nuevo, QStringLiteral("Otra")));
}

// The group that holds operations gets one notice and no question. For the empty one the answer
// decides: No must leave both groups, Yes removes the row and the node.
TEST_F(EntradasUsuario, AGroupWithOperationsIsNotDeletedAnEmptyOneIsAfterConfirmation)
{
    grupo(6, "Vacío", 2);
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO.5.")));
    {
        // Each script lives in its own block, so its answers serve a single trigger and cannot be
        // taken by the next one.
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Este capítulo contiene operaciones. No se puede eliminar."));
        v.EliminarCaptulo1->trigger();
    }
    EXPECT_EQ(grupos().size(), 2);

    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO.6.")));
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::No, QStringLiteral("¿Confirma que desea eliminar el capítulo seleccionado?"));
        v.EliminarCaptulo1->trigger();
    }
    EXPECT_EQ(grupos().size(), 2);
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea eliminar el capítulo seleccionado?"));
        v.EliminarCaptulo1->trigger();
    }
    EXPECT_EQ(grupos(), QStringList{"5=1 Grupo"});
    EXPECT_EQ(v.TreeView1->find(QStringLiteral("RAPIDOUSUARIO.6.")), nullptr);
}

TEST_F(EntradasUsuario, DeletingAUserFiebdcItemTakesEveryLineOfItsDecomposition)
{
    // S1 hangs from L1 and not from the item, so deleting by parent code would leave it behind.
    // Both lines carry U0000001 in CODIGOOPUSU, and that is what ties them to the operation. X1
    // carries another code and is the one row that must remain.
    sql("INSERT INTO BD_FIEBDCHOJAS (IDBD, CODIGO, CODIGOPADRE, CODIGOOPUSU, TIPO, RENDIMIENTO) "
        "VALUES (1, 'L1', 'U0000001', 'U0000001', 35, 1), (1, 'S1', 'L1', 'U0000001', 10, 2), "
        "(1, 'X1', 'OTRA', 'U0000002', 10, 2)");
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("FIEBDCUSUARIO.1.")));
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea eliminar la operación seleccionada?"));
        v.EliminarOperacin1->trigger();
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_FIEBDCNODOS WHERE IDBD = 1 AND TIPONODO = 1"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_FIEBDCHOJAS WHERE IDBD = 1"), 1);
    // The item was the only one of its chapter, so the list is now empty and the delete entry goes
    // away with it.
    EXPECT_EQ(ofrecidas(v), QStringList{}) << "nothing left to delete";
}

TEST_F(EntradasUsuario, DeletingAUserKuvoOperationTakesItsMaterialsAndLeavesTheOthers)
{
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("KUVOUSUARIO.B01.C01.")));
    // The delete entry acts on the current row of the list, so the one to delete is chosen by its
    // code first.
    ASSERT_TRUE(v.taOperacionesKuvo->locate(QStringLiteral("CODOPE"), {QStringLiteral("0002")}));
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea eliminar la operación seleccionada?"));
        v.EliminarOperacin1->trigger();
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_UOPER WHERE CODOPE = '0002'"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ROPERMATER WHERE CODOPE = '0002'"), 0);
    // The materials of 0001 and the two other operations prove that the deletion was limited to
    // the code chosen.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM ROPERMATER WHERE CODOPE = '0001'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_UOPER"), 2);
}

TEST_F(EntradasUsuario, DeletingAQuickOperationAsksFirst)
{
    rapida(5, 9);
    TFrm_ArbolGeneral &v = ventana();
    ASSERT_TRUE(v.Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO.5.")));
    // Operation 9 is made current because the group also holds 7: the last check would fail if the
    // other row were deleted.
    ASSERT_TRUE(v.taOperacionesRapid->locate(QStringLiteral("IdOperacio"), {9}));
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::No, QStringLiteral("¿Confirma que desea eliminar la operación seleccionada?"));
        v.EliminarOperacin1->trigger();
    }
    EXPECT_EQ(rapidas().size(), 2);
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea eliminar la operación seleccionada?"));
        v.EliminarOperacin1->trigger();
    }
    EXPECT_EQ(rapidas(), QStringList{"5:7 Rápida"});
}

// "Opciones" writes the user operations to an exchange file under "Partidas" and reads it back:
// read by the database that wrote it, each operation comes again under a new code.
TEST_F(EntradasUsuario, TheExchangeEntriesWriteTheUserOperationsAndReadThemBack)
{
    TFrm_ArbolGeneral &v = ventana();
    QTemporaryDir carpeta;
    // The double suffix belongs to the format, and the default suffix offered by the save dialog
    // is checked below to be "zzz.zip" in full.
    const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("Mias.zzz.zip"));
    const int antes = cuenta("SELECT COUNT(*) FROM BD_UOPER WHERE EsManual = TRUE");
    // With no user operations the file would be empty and the doubled count at the end, 2 x 0 = 0,
    // would hold without proving anything.
    ASSERT_GT(antes, 0);
    {
        DialogScript guion;
        guion.answerSaveFile(archivo, {}, QStringLiteral("Guardar Partidas Usuario"));
        v.ExportarPartidas1->trigger();
        ASSERT_EQ(guion.shown().size(), 1);
        // The start folder given to the dialog includes the proposed file name, so the check
        // covers both at once.
        EXPECT_TRUE(guion.shown()[0].file.folder.endsWith(QStringLiteral("Partidas/PartidasUsuario.zzz.zip")));
        EXPECT_EQ(guion.shown()[0].file.defaultSuffix, QStringLiteral("zzz.zip"));
    }
    ASSERT_TRUE(QFile::exists(archivo));
    {
        DialogScript guion;
        guion.answerOpenFile(archivo, {}, QStringLiteral("Restaurar Partidas Usuario"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Resultado de la importación:"));
        v.ImportarPartidas1->trigger();
        // Two dialogs are expected in this order: the file to open, then the result with the
        // number of new operations.
        ASSERT_EQ(guion.shown().size(), 2);
        EXPECT_TRUE(guion.shown()[1].text.contains(QStringLiteral("   %1 Nuevas Operaciones").arg(antes)))
            << guion.shown()[1].text.toStdString();
    }
    // The originals stay and each one read back is added beside them, which doubles the count.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_UOPER WHERE EsManual = TRUE"), 2 * antes);
    EXPECT_TRUE(v.ImportarPartidas1->isVisible());
}

// A refused file is told, and the quick operations stay.
TEST_F(EntradasUsuario, AQuickOperationsFileThatIsNotOneIsRefusedWithItsMessage)
{
    TFrm_ArbolGeneral &v = ventana();
    QTemporaryDir carpeta;
    const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("malo.ouq.zip"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // It starts with the bytes that open a ZIP file, so a look at the first bytes alone would
    // accept it; the refusal has to come from reading further.
    f.write("PK\x03\x04 no es un zip");
    // Closed before the import, so that the bytes are on disk when the window opens the file.
    f.close();
    const QStringList antes = rapidas();
    {
        DialogScript guion;
        guion.answerOpenFile(archivo);
        // The expected text is taken from the form that owns it, so rewording the message does not
        // break this test.
        guion.answerMessage(ui::Answer::Ok, pricedb::TFrm_GuardarZZZ::Texto_Error_Fichero());
        v.ImportarRapidas1->trigger();
    }
    EXPECT_EQ(rapidas(), antes);
}
