/*
 * Drives the modal window in which a labour entry is picked for a price, and the window's own
 * editing of the user's labour. A test stores the rows and the saved source first, then runs
 * SeleccionarManoObra through elegir(), which hands the open window to a lambda and returns the
 * four texts of the pick. The window is kept between picks, so the tests that need a new one free
 * it with LiberarArbolManoObra. Its rows come from one of three sources: the delivered categories,
 * the user's table by family, or a FIEBDC base by chapter.
 */
#include "arbolmateriales/arbolmaterialesfixture.h"
#include "dialogscript.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/dataset.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"
#include "pricedb/arbolmanoobra/arbolmanoobra.h"
#include "pricedb/arbolmanoobra/tfrm_arbolgeneralmanoobra.h"
#include "pricedb/arbolmanoobra/tformarbolmobuscar.h"
#include "pricedb/dialogos/dialogobuscar.h"
#include "pricedb/familias/tformseleccionfamilia.h"
#include "pricedb/listados/tformlistadosprecios.h"
#include "platform/db/querydataset.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>

using namespace kuvo;
using namespace kuvo::pricedb;
using namespace kuvo::test;
using Ventana = pricedb::TFrm_ArbolGeneralManoObra;

namespace {

// The result of a pick, all as text. The price is written with a decimal comma, "18,5", unlike the
// rows listed by filas(), which show 18.5.
struct Elegida {
    QString codigo, descripcion, precio, unidad;
};

class ArbolManoObra : public ArbolMaterialesTest {
protected:
    void SetUp() override
    {
        ArbolMaterialesTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the rest must be
        // skipped here, or it would work on a database that may not be ready.
        if (HasFatalFailure())
            return;
        // No saved source: the first pick then opens on the delivered labour. A test that needs
        // another one saves it before calling elegir().
        FuentesManoObra::Guardar({fuente::Ninguna, QString()});
        // Hour prices of 12, 9 and 7 for MOOP, MOAY and MOPE; the expected rows of the delivered
        // categories come from these.
        proyecto(12, 9, 7);
    }
    void TearDown() override
    {
        // The window outlives the pick, so it has to be freed here, before the base fixture takes
        // down what the window was working on.
        LiberarArbolManoObra();
        ArbolMaterialesTest::TearDown();
    }
    // The current project with its hour prices.
    void proyecto(double op, double ay, double pe)
    {
        db().execute(db::SqlStatement("DELETE FROM PROYECT"));
        insertar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT, THORA_OP, THORA_AY, THORA_PE"), {1, op, ay, pe});
        db::TableDataset &p = dm->perfilTb();
        // The profile table stays open between calls and does not see rows written by plain SQL
        // until it is refreshed. Afterwards project 1 must be made current again, as the prices
        // are read from the current project.
        p.isActive() ? p.refresh() : p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {1}));
    }
    void familiaMO(int familia, const QString &nombre)
    {
        insertar(QStringLiteral("BD_FAMILIASMO"), QStringLiteral("FAMILIA, DESCRIPCION"), {familia, nombre});
    }
    // The unit is fixed at "h". The table has no key, so calling this twice with the same values
    // gives two identical rows.
    void manoObra(int familia, const QString &codigo, const QString &descripcion, double precio)
    {
        insertar(QStringLiteral("BD_MANOOBRA"), QStringLiteral("CODIGO, UNIDAD, DESCRIPCION, PRECIO, FAMILIA"),
                 {codigo, QStringLiteral("h"), descripcion, precio, familia});
    }
    // A base whose chapter C1 holds labour and machinery, C2 only materials, C3 labour two
    // levels down (through C3A).
    void baseManoObra(int id, const QString &nombre)
    {
        // The last digit group of each item is its type: 10 is labour, 20 machinery and 30
        // material. Chapter codes end in "#", which the captions leave out: "C1#" is shown as "C1
        // - Oficios". C3 lists nothing by itself and is kept in the tree only because of S01 below
        // it.
        base(id, nombre);
        nodo(id, QStringLiteral("R##"), QString(), 0);
        nodo(id, QStringLiteral("C1#"), QStringLiteral("R##"), 0, 0, QStringLiteral("Oficios"));
        nodo(id, QStringLiteral("O01"), QStringLiteral("C1#"), 1, 10, QStringLiteral("Oficial primera"), 18.5);
        nodo(id, QStringLiteral("M01"), QStringLiteral("C1#"), 1, 20, QStringLiteral("Grúa"), 40);
        nodo(id, QStringLiteral("C2#"), QStringLiteral("R##"), 0, 0, QStringLiteral("Materiales"));
        nodo(id, QStringLiteral("A01"), QStringLiteral("C2#"), 1, 30, QStringLiteral("Arena"), 3);
        nodo(id, QStringLiteral("C3#"), QStringLiteral("R##"), 0, 0, QStringLiteral("Especialistas"));
        nodo(id, QStringLiteral("C3A#"), QStringLiteral("C3#"), 0, 0, QStringLiteral("Soldadores"));
        nodo(id, QStringLiteral("S01"), QStringLiteral("C3A#"), 1, 10, QStringLiteral("Soldador"), 21);
    }

    using Usuario = std::function<int(Ventana &)>;
    // Runs one pick from start to end. SeleccionarManoObra blocks while the window is open, so the
    // answer is queued first and the script calls the lambda when the window appears. What the
    // lambda returns is the result of the dialog.
    Elegida elegir(const Usuario &usuario, DialogScript *fuera = nullptr)
    {
        // A script of the test's own, when it has one, answers everything the window shows.
        std::optional<DialogScript> propio;
        // Only one script is active in a pick. A test that expects further dialogs inside the
        // window passes its own, adds answers to it while the window is open and calls
        // verifyDone() itself.
        if (!fuera)
            propio.emplace();
        DialogScript &guion = fuera ? *fuera : *propio;
        // The lambda is captured by value, because it is called later, from inside the modal loop.
        guion.answerDialog([usuario](QDialog *d) { return usuario(*qobject_cast<Ventana *>(d)); },
                           QStringLiteral("Frm_ArbolGeneralManoObra"));
        // The starting text shows whether the pick touched the code: a cancelled one must replace
        // it with an empty code and not leave it as it was.
        Elegida e{QStringLiteral("sin tocar"), {}, {}, {}};
        SeleccionarManoObra(e.codigo, e.descripcion, e.precio, e.unidad);
        if (!fuera)
            guion.verifyDone();
        return e;
    }
    // The click goes through the real button, so whatever the window does on accepting also runs.
    // The result is returned for the script to end the dialog with.
    static int aceptar(Ventana &v)
    {
        v.btnOk->click();
        return v.result();
    }
    // With no parent it lists the top of the tree. Only one level is read, so deeper chapters need
    // their own call.
    static QStringList textos(const Ventana &v, ui::TreeView::NodeId padre = nullptr)
    {
        QStringList t;
        for (ui::TreeView::NodeId n : v.TreeView1->children(padre))
            t << v.TreeView1->caption(n);
        return t;
    }
    // Walks the whole list and leaves the cursor past the last row, so a test has to locate a row
    // again before accepting. With no open list the result is empty.
    static QStringList filas(Ventana &v)
    {
        QStringList t;
        db::Dataset *d = v.Filas();
        if (!d || !d->isActive())
            return t;
        for (d->first(); !d->eof(); d->next())
            t << d->field("CODIGO").asString() + u' ' + d->field("PRECIO").asString();
        return t;
    }
    // Searches by the value stored with the entry and not by its text or place, as both change
    // with the bases that exist.
    static void elegirFuente(Ventana &v, int valor)
    {
        v.cbBaseDatos->setCurrentIndex(v.cbBaseDatos->findData(valor));
    }
    QStringList manoObraGuardada()
    {
        QStringList t;
        QSqlQuery q = db().exec(db::SqlStatement(
            "SELECT CODIGO, UNIDAD, DESCRIPCION, PRECIO, FAMILIA FROM BD_MANOOBRA ORDER BY FAMILIA, CODIGO"));
        // Numbers are read as doubles and printed in their short form, so a stored 17 appears as
        // "17" whatever decimals the column has.
        while (q.next())
            t << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
                     .arg(q.value(3).toDouble())
                     .arg(q.value(4).toInt());
        return t;
    }
    QStringList familiasGuardadas()
    {
        QStringList t;
        QSqlQuery q = db().exec(db::SqlStatement("SELECT FAMILIA, DESCRIPCION FROM BD_FAMILIASMO ORDER BY FAMILIA"));
        while (q.next())
            t << q.value(0).toString() + u' ' + q.value(1).toString();
        return t;
    }
};

TEST_F(ArbolManoObra, TheFirstPickOpensOnTheDeliveredCategoriesAtTheProjectsHourPrices)
{
    // The saved source is none, and the window must settle on the delivered labour by itself. The
    // rows are the three categories with the prices set in SetUp.
    const Elegida e = elegir([&](Ventana &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Árbol Mano de Obra"));
        EXPECT_EQ(v.Fuente().valor, fuente::Kuvo);
        EXPECT_EQ(v.cbBaseDatos->currentText(), QStringLiteral("Mano de Obra KUVO"));
        EXPECT_TRUE(v.btnOk->isVisible());
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Mano de Obra KUVO")});
        EXPECT_EQ(textos(v, v.TreeView1->firstNode()), QStringList{QStringLiteral("Mano de Obra")});
        EXPECT_EQ(filas(v), (QStringList{"MOOP 12", "MOAY 9", "MOPE 7"}));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Mano de Obra KUVO: 3 Registros"));
        EXPECT_FALSE(v.BuscarEdit->isEnabled()) << "nothing to search among the categories";
        EXPECT_TRUE(v.lblPreciosHora->isHidden()) << "the project has its hour prices";
        // filas() has left the cursor at the end, so the row to pick is chosen here.
        EXPECT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("MOAY")}));
        return aceptar(v);
    });
    EXPECT_EQ(e.codigo, QStringLiteral("MOAY"));
    EXPECT_EQ(e.descripcion, QStringLiteral("Ayudante"));
    EXPECT_EQ(e.precio, QStringLiteral("9"));
    EXPECT_EQ(e.unidad, QStringLiteral("H."));
    // The pick hides the window but does not free it, which is what makes the next pick a test of
    // refreshed prices and not of a new window.
    ASSERT_NE(ArbolGeneralManoObra(), nullptr) << "the window stays for the next pick";
    EXPECT_FALSE(ArbolGeneralManoObra()->isVisible());

    // The next pick reads the project's prices again.
    proyecto(20.5, 15, 10);
    // The window still holds the 12, 9 and 7 of the first pick; it has to show 20.5, 15 and 10
    // without being created again.
    const Elegida otra = elegir([&](Ventana &v) {
        EXPECT_EQ(filas(v), (QStringList{"MOOP 20.5", "MOAY 15", "MOPE 10"}));
        EXPECT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("MOOP")}));
        return aceptar(v);
    });
    // The list writes 20.5 and the pick returns 20,5: the text handed back uses the decimal comma.
    EXPECT_EQ(otra.precio, QStringLiteral("20,5"));
}

TEST_F(ArbolManoObra, AProjectWithoutHourPricesSaysWhereTheyAreSet)
{
    // Zero means that no price is set. The categories are still listed, at 0, and the label sends
    // the user to the project sheet.
    proyecto(0, 0, 0);
    elegir([&](Ventana &v) {
        EXPECT_EQ(filas(v), (QStringList{"MOOP 0", "MOAY 0", "MOPE 0"}));
        EXPECT_FALSE(v.lblPreciosHora->isHidden());
        EXPECT_TRUE(v.lblPreciosHora->text().contains(QStringLiteral("«Ficha de Proyecto»")));
        return QDialog::Rejected;
    });
}

// The code starts as "sin tocar", so an empty one proves that cancelling clears it. The caller can
// tell a cancelled pick by that.
TEST_F(ArbolManoObra, CancellingThePickReturnsNoCode)
{
    const Elegida e = elegir([](Ventana &v) {
        v.btnCancel->click();
        return v.result();
    });
    EXPECT_EQ(e.codigo, QString());
    EXPECT_EQ(e.descripcion, QString());
}

TEST_F(ArbolManoObra, TheSourceListOffersEveryBaseButTheUsersOwnAndRemembersTheChoice)
{
    baseManoObra(2, QStringLiteral("Base Dos"));
    base(3, QStringLiteral("Base Tres"));
    elegir([&](Ventana &v) {
        // User labour and delivered labour come first, then the bases. The user's own FIEBDC base
        // is not offered.
        QStringList items;
        for (int i = 0; i < v.cbBaseDatos->count(); ++i)
            items << v.cbBaseDatos->itemText(i);
        EXPECT_EQ(items, (QStringList{"Mano de Obra de Usuario", "Mano de Obra KUVO", "Base Dos", "Base Tres"}));
        // The pick is rejected right after the change, and the source must be remembered all the
        // same: it is saved on choosing it and not on accepting.
        elegirFuente(v, 2);
        return QDialog::Rejected;
    });
    EXPECT_EQ(FuentesManoObra::LeerGuardada(), 2);
    EXPECT_EQ(FuentesManoObra::LeerNombreGuardado(), QStringLiteral("Base Dos"));
    // A kept window would show base 2 simply because it was left there. Freeing it makes the next
    // pick read the saved choice.
    LiberarArbolManoObra();
    elegir([&](Ventana &v) {
        EXPECT_EQ(v.Fuente().valor, 2);
        return QDialog::Rejected;
    });
    // A base renamed meanwhile opens on the user's labour.
    LiberarArbolManoObra();
    // The number 2 still exists but its name no longer matches the saved "Base Dos". Number and
    // name must agree, as the number alone could point to some other base.
    db().execute(db::SqlStatement("UPDATE BD_FIEBDCBD SET DESCRIPCION = 'Renombrada' WHERE ID = 2"));
    elegir([&](Ventana &v) {
        EXPECT_EQ(v.Fuente().valor, fuente::Usuario);
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Mano de Obra de Usuario")});
        return QDialog::Rejected;
    });
}

TEST_F(ArbolManoObra, ABaseShowsTheChaptersThatHoldLabourWithTheirLabourAlone)
{
    baseManoObra(2, QStringLiteral("Base Dos"));
    // Number and name are saved together, and both have to match the base just inserted for the
    // window to open on it.
    FuentesManoObra::Guardar({2, QStringLiteral("Base Dos")});
    const Elegida e = elegir([&](Ventana &v) {
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Base Dos")});
        const ui::TreeView::NodeId raiz = v.TreeView1->firstNode();
        EXPECT_EQ(textos(v, raiz), (QStringList{"C1 - Oficios", "C3 - Especialistas"}))
            << "a chapter of materials alone is left out";
        // Reached by its code although it lies two levels down; the status line then names each
        // chapter of the path and uses the singular for one row.
        EXPECT_TRUE(v.Localizar_Nodo(QStringLiteral("C3A#")));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Base Dos / Especialistas / Soldadores: 1 Registro"));
        EXPECT_TRUE(v.Localizar_Nodo(QStringLiteral("C1#")));
        // C1 holds O01 and M01, and only the first is labour. The grid must filter by type and not
        // just by chapter.
        EXPECT_EQ(filas(v), QStringList{"O01 18.5"}) << "the chapter's machinery is the materials tree's";
        EXPECT_FALSE(v.taFiebdc->edit()) << "a base's rows change only through the price sheet";
        EXPECT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("O01")}));
        return aceptar(v);
    });
    EXPECT_EQ(e.codigo, QStringLiteral("O01"));
    EXPECT_EQ(e.descripcion, QStringLiteral("Oficial primera"));
    EXPECT_EQ(e.precio, QStringLiteral("18,5"));
    EXPECT_EQ(e.unidad, QStringLiteral("u"));
}

TEST_F(ArbolManoObra, ABasesLabourWhoseTextsAreStoredOnceIsShownFoundAndPickedAsBefore)
{
    baseManoObra(2, QStringLiteral("Base Dos"));
    // O01 placed under a second chapter too, its texts kept once, apart, as an import keeps them now.
    nodo(2, QStringLiteral("O01"), QStringLiteral("C3A#"), 1, 10, QStringLiteral("Oficial primera"), 18.5);
    // Must run after all the nodes are inserted, since it moves the texts of the rows that exist
    // at that moment.
    textosUnaVez(2);
    FuentesManoObra::Guardar({2, QStringLiteral("Base Dos")});
    // The same code is picked from both chapters, because the single stored text has to serve each
    // place where the item hangs.
    for (const char *capitulo : {"C1#", "C3A#"}) {
        const Elegida e = elegir([&](Ventana &v) {
            EXPECT_TRUE(v.Localizar_Nodo(QString::fromLatin1(capitulo)));
            EXPECT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("O01")}));
            // The grid is asked for the text it paints, which could differ from the value of the
            // field if the join of the texts were missing.
            EXPECT_EQ(v.GridManoObra->displayText(v.Filas()->currentRow(), QStringLiteral("DESCRIPCION")),
                      QStringLiteral("Oficial primera"));
            return aceptar(v);
        });
        EXPECT_EQ(e.descripcion, QStringLiteral("Oficial primera")) << capitulo;
    }
    // The search has its own query, so it is checked apart: it has to match on the stored text as
    // well and return "Soldador".
    QSqlQuery q = db().exec(TFormArbolMOBuscar::Consulta(TFormArbolMOBuscar::Modo::FIEBDC, QStringLiteral("SOLD"), 2));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(QStringLiteral("DESCRIPCION")).toString(), QStringLiteral("Soldador"));
}

TEST_F(ArbolManoObra, AnExactCodeGoesToItsChapterAndAPartialOneOpensTheSearch)
{
    baseManoObra(2, QStringLiteral("Base Dos"));
    FuentesManoObra::Guardar({2, QStringLiteral("Base Dos")});
    // Declared outside the pick because the lambda queues answers for dialogs that open on top of
    // the window.
    DialogScript guion;
    elegir(
        [&](Ventana &v) {
            // An exact code opens no dialog: an unexpected one would find no answer in the script.
            // The tree moves to C3A# and the row becomes current.
            v.BuscarEdit->setText(QStringLiteral("S01"));
            v.BuscarBtn->click();
            EXPECT_EQ(v.Clave_Actual(), QStringLiteral("C3A#"));
            EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QStringLiteral("S01"));
            EXPECT_EQ(v.BuscarEdit->text(), QString()) << "the box is emptied";
            // "sold" is in a summary: the dialog lists it and its pick is shown.
            guion.answerDialog(
                [](QDialog *d) {
                    auto *f = qobject_cast<DialogoBuscar *>(d);
                    EXPECT_EQ(f->qrBuscar->recordCount(), 1);
                    EXPECT_EQ(f->qrBuscar->field("CODIGO").asString(), QStringLiteral("S01"));
                    f->AcceptarBtn->click();
                    return d->result();
                },
                QStringLiteral("FormArbolMOBuscar"));
            // Moves away from C3A# first; otherwise the check after the search would pass without
            // any movement.
            EXPECT_TRUE(v.Localizar_Nodo(QStringLiteral("C1#")));
            v.BuscarEdit->setText(QStringLiteral("sold"));
            v.BuscarBtn->click();
            EXPECT_EQ(v.Clave_Actual(), QStringLiteral("C3A#"));
            // Machinery is no labour: nothing is found.
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha encontrado mano de obra"));
            v.BuscarEdit->setText(QStringLiteral("M01"));
            v.BuscarBtn->click();
            return QDialog::Rejected;
        },
        &guion);
    guion.verifyDone();
}

TEST_F(ArbolManoObra, TheUsersLabourIsListedByFamily)
{
    familiaMO(1, QStringLiteral("Peones"));
    familiaMO(2, QStringLiteral("Oficiales"));
    manoObra(1, QStringLiteral("P1"), QStringLiteral("Peón ordinario"), 10);
    manoObra(2, QStringLiteral("O2"), QStringLiteral("Oficial segunda"), 14);
    manoObra(2, QStringLiteral("O1"), QStringLiteral("Oficial primera"), 16);
    // The user's source is saved with the name the window gives it, as it would be after choosing
    // it in the list.
    FuentesManoObra::Guardar({fuente::Usuario, FuentesManoObra::TextoUsuario()});
    const Elegida e = elegir([&](Ventana &v) {
        // The tree sorts families by name, so "Oficiales" comes first although it is family 2. The
        // rows at the root follow the family number and then the code, which puts P1 of family 1
        // ahead of O1 and O2.
        EXPECT_EQ(textos(v, v.TreeView1->firstNode()), (QStringList{"Oficiales", "Peones"}));
        EXPECT_EQ(filas(v), (QStringList{"P1 10", "O1 16", "O2 14"})) << "the root lists every family's rows";
        EXPECT_TRUE(v.Localizar_Nodo(Ventana::ClaveFamilia(2)));
        EXPECT_EQ(v.Estado(), QStringLiteral(" Mano de Obra de Usuario / Oficiales: 2 Registros"));
        EXPECT_EQ(filas(v), (QStringList{"O1 16", "O2 14"}));
        // A pick must not change a row by accident, so a direct edit() is refused here. The menu
        // entries are the way in, as the editing test below shows.
        EXPECT_FALSE(v.taManoObra->edit()) << "editing starts only from the menu";
        EXPECT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("O2")}));
        return aceptar(v);
    });
    EXPECT_EQ(e.codigo, QStringLiteral("O2"));
    EXPECT_EQ(e.descripcion, QStringLiteral("Oficial segunda"));
    EXPECT_EQ(e.precio, QStringLiteral("14"));
    EXPECT_EQ(e.unidad, QStringLiteral("h"));
}

TEST_F(ArbolManoObra, TheUsersLabourIsFoundByItsCodeOrByPartOfItsDescription)
{
    familiaMO(1, QStringLiteral("Peones"));
    familiaMO(2, QStringLiteral("Oficiales"));
    manoObra(1, QStringLiteral("P1"), QStringLiteral("Peón ordinario"), 10);
    manoObra(2, QStringLiteral("O1"), QStringLiteral("Oficial primera"), 16);
    manoObra(2, QStringLiteral("O2"), QStringLiteral("Oficial segunda"), 14);
    FuentesManoObra::Guardar({fuente::Usuario, FuentesManoObra::TextoUsuario()});
    DialogScript guion;
    elegir(
        [&](Ventana &v) {
            // P1 is a whole code, so the search goes straight to family 1 with that row current.
            v.BuscarEdit->setText(QStringLiteral("P1"));
            v.BuscarBtn->click();
            EXPECT_EQ(v.Clave_Actual(), Ventana::ClaveFamilia(1));
            EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QStringLiteral("P1"));
            // "cial" is inside two descriptions, and the typed text's case does not matter.
            guion.answerDialog(
                [](QDialog *d) {
                    auto *f = qobject_cast<DialogoBuscar *>(d);
                    // "Oficial primera" and "Oficial segunda" contain "cial" and "Peón ordinario"
                    // does not, hence two rows. Picking the second shows that the window goes to
                    // the row chosen and not to the first found.
                    EXPECT_EQ(f->qrBuscar->recordCount(), 2);
                    EXPECT_TRUE(f->qrBuscar->locate(QStringLiteral("CODIGO"), {QStringLiteral("O2")}));
                    f->AcceptarBtn->click();
                    return d->result();
                },
                QStringLiteral("FormArbolMOBuscar"));
            v.BuscarEdit->setText(QStringLiteral("cial"));
            v.BuscarBtn->click();
            EXPECT_EQ(v.Clave_Actual(), Ventana::ClaveFamilia(2));
            EXPECT_EQ(v.Filas()->field("CODIGO").asString(), QStringLiteral("O2"));
            return QDialog::Rejected;
        },
        &guion);
    guion.verifyDone();
}

TEST_F(ArbolManoObra, TheMenuOffersWhatTheSourceAndNodeAllow)
{
    familiaMO(1, QStringLiteral("Peones"));
    familiaMO(2, QStringLiteral("Vacía"));
    manoObra(1, QStringLiteral("P1"), QStringLiteral("Peón"), 10);
    baseManoObra(3, QStringLiteral("Base Tres"));
    struct Caso {
        const char *caso;
        int fuente;
        QString clave;
        // New family, modify family, delete family, new labour, modify labour, delete labour,
        // save to the user's labour, print.
        const char *visibles;
    };
    // Read each mask from left to right in the order given in the struct. At the user root
    // "10001101" is new family, modify and delete labour, and print; labour cannot be added there
    // because no family is chosen. An empty family offers new labour but nothing to modify or
    // delete. In a base, C1# allows modifying, saving to the user's labour and printing, while C3#
    // lists no row of its own and allows printing only. The delivered categories can only be
    // saved.
    const Caso casos[] = {
        {"user root", fuente::Usuario, QString(), "10001101"},
        {"user family with rows", fuente::Usuario, Ventana::ClaveFamilia(1), "11111101"},
        {"user family without rows", fuente::Usuario, Ventana::ClaveFamilia(2), "11110001"},
        {"base chapter with rows", 3, QStringLiteral("C1#"), "00001011"},
        {"base chapter without rows", 3, QStringLiteral("C3#"), "00000001"},
        {"delivered categories", fuente::Kuvo, QStringLiteral("KUVO.Mano de Obra"), "00000010"},
    };
    elegir([&](Ventana &v) {
        for (const Caso &c : casos) {
            // The source is set before the key, because the node is searched in the tree of the
            // current source.
            elegirFuente(v, c.fuente);
            EXPECT_TRUE(v.Localizar_Nodo(c.clave)) << c.caso;
            QString visibles;
            for (QAction *a : {v.NuevaFamilia1, v.ModificarFamilia1, v.EliminarFamilia1, v.NuevaManoObra1,
                               v.ModificarManoObra1, v.EliminarManoObra1, v.GuardarManoObraUsuario1, v.Imprimir1})
                visibles += a->isVisible() ? u'1' : u'0';
            EXPECT_EQ(visibles, QLatin1String(c.visibles)) << c.caso;
            // All the cases leave at least one entry, so the menu button shows each time and the
            // collapse button stays hidden.
            EXPECT_TRUE(v.btnOpciones->isVisibleTo(&v)) << c.caso;
            EXPECT_FALSE(v.btnContraer->isVisibleTo(&v)) << c.caso;
        }
        return QDialog::Rejected;
    });
}

TEST_F(ArbolManoObra, NewFamiliesAreNumberedAndRenamedUnlessTheNameIsTaken)
{
    FuentesManoObra::Guardar({fuente::Usuario, FuentesManoObra::TextoUsuario()});
    DialogScript guion;
    elegir(
        [&](Ventana &v) {
            // The first free name has no number and the next ones take 2 and 3. Names must differ
            // because renaming refuses a duplicate.
            v.NuevaFamilia1Click();
            v.NuevaFamilia1Click();
            v.NuevaFamilia1Click();
            EXPECT_EQ(familiasGuardadas(), (QStringList{"1 Nueva Familia", "2 Nueva Familia 2", "3 Nueva Familia 3"}));
            EXPECT_EQ(v.Clave_Actual(), Ventana::ClaveFamilia(3)) << "the new family is chosen";
            const ui::TreeView::NodeId tercera = v.TreeView1->find(Ventana::ClaveFamilia(3));
            // The check for a taken name has to leave out the family itself, or accepting the edit
            // without changes would be refused.
            EXPECT_TRUE(v.TreeView1Edited(tercera, QStringLiteral("Nueva Familia 3"))) << "its own name again";
            EXPECT_TRUE(v.TreeView1Edited(tercera, QStringLiteral("Encofradores")));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Ya existe una familia con esta descripción."));
            // False leaves the old caption in the tree. Both refusals show their message first, so
            // the answer must be queued before the call.
            EXPECT_FALSE(v.TreeView1Edited(tercera, QStringLiteral("Nueva Familia 2")));
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe introducir una descripción de familia"));
            // Blanks alone count as an empty name.
            EXPECT_FALSE(v.TreeView1Edited(tercera, QStringLiteral("   ")));
            EXPECT_FALSE(v.TreeView1Editing(v.TreeView1->find(QString()))) << "the root keeps its name";
            return QDialog::Rejected;
        },
        &guion);
    guion.verifyDone();
    EXPECT_EQ(familiasGuardadas(), (QStringList{"1 Nueva Familia", "2 Nueva Familia 2", "3 Encofradores"}));
}

TEST_F(ArbolManoObra, AFamilyThatHoldsLabourIsNotDeleted)
{
    familiaMO(1, QStringLiteral("Peones"));
    familiaMO(2, QStringLiteral("Vacía"));
    manoObra(1, QStringLiteral("P1"), QStringLiteral("Peón"), 10);
    FuentesManoObra::Guardar({fuente::Usuario, FuentesManoObra::TextoUsuario()});
    DialogScript guion;
    elegir(
        [&](Ventana &v) {
            EXPECT_TRUE(v.Localizar_Nodo(Ventana::ClaveFamilia(1)));
            // This family gets the notice and no question, so its only answer is Ok; a
            // confirmation would not match the text expected.
            guion.answerMessage(ui::Answer::Ok, QStringLiteral("Esta familia contiene mano de obra. No se puede eliminar."));
            v.EliminarFamilia1Click();
            EXPECT_TRUE(v.Localizar_Nodo(Ventana::ClaveFamilia(2)));
            // The two runs on the empty family differ only in the answer: after No the node is
            // still in the tree, after Yes it is gone from the tree and from the table.
            guion.answerMessage(ui::Answer::No, QStringLiteral("¿Confirma que desea eliminar la familia seleccionada?"));
            v.EliminarFamilia1Click();
            EXPECT_NE(v.TreeView1->find(Ventana::ClaveFamilia(2)), nullptr);
            guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea eliminar la familia seleccionada?"));
            v.EliminarFamilia1Click();
            EXPECT_EQ(v.TreeView1->find(Ventana::ClaveFamilia(2)), nullptr);
            return QDialog::Rejected;
        },
        &guion);
    guion.verifyDone();
    EXPECT_EQ(familiasGuardadas(), QStringList{QStringLiteral("1 Peones")});
}

TEST_F(ArbolManoObra, LabourIsAddedEditedAndDeletedInTheFamilysRows)
{
    familiaMO(4, QStringLiteral("Oficiales"));
    manoObra(4, QStringLiteral("O1"), QStringLiteral("Oficial primera"), 16);
    // Two identical rows: the table has no key, and deleting one keeps the other.
    manoObra(4, QStringLiteral("O9"), QStringLiteral("Repetido"), 1);
    manoObra(4, QStringLiteral("O9"), QStringLiteral("Repetido"), 1);
    FuentesManoObra::Guardar({fuente::Usuario, FuentesManoObra::TextoUsuario()});
    DialogScript guion;
    elegir(
        [&](Ventana &v) {
            EXPECT_TRUE(v.Localizar_Nodo(Ventana::ClaveFamilia(4)));
            // Leaves a new row open in the family chosen. FAMILIA is not set by the test, yet the
            // saved row must carry 4: it is the window that fills it in.
            v.NuevaManoObra1Click();
            db::Dataset *d = v.Filas();
            EXPECT_EQ(d->state(), db::Dataset::State::Insert);
            d->field("CODIGO").setValue(QStringLiteral("O2"));
            d->field("UNIDAD").setValue(QStringLiteral("h"));
            d->field("DESCRIPCION").setValue(QStringLiteral("Oficial segunda"));
            d->field("PRECIO").setValue(14.25);
            EXPECT_TRUE(d->post());
            EXPECT_TRUE(d->locate(QStringLiteral("CODIGO"), {QStringLiteral("O1")}));
            // The menu entry is what opens the row for editing, and it acts on the current one, so
            // O1 is located first.
            v.ModificarManoObra1Click();
            EXPECT_EQ(d->state(), db::Dataset::State::Edit);
            d->field("PRECIO").setValue(17);
            EXPECT_TRUE(d->post());
            EXPECT_TRUE(d->locate(QStringLiteral("CODIGO"), {QStringLiteral("O9")}));
            // Only the start of the question is given, as the rest names the row to be deleted.
            guion.answerMessage(ui::Answer::Yes, QStringLiteral("¿Confirma que desea eliminar la mano de obra"));
            v.EliminarManoObra1Click();
            // Three rows at the start, one added and one deleted: 3 + 1 - 1 = 3. If both O9 rows
            // had gone, the line would say 2.
            EXPECT_EQ(v.Estado(), QStringLiteral(" Mano de Obra de Usuario / Oficiales: 3 Registros"));
            return QDialog::Rejected;
        },
        &guion);
    guion.verifyDone();
    EXPECT_EQ(manoObraGuardada(), (QStringList{"O1|h|Oficial primera|17|4", "O2|h|Oficial segunda|14.25|4",
                                               "O9|h|Repetido|1|4"}));
}

TEST_F(ArbolManoObra, DeliveredAndBaseLabourIsSavedIntoAFamilyOfTheUser)
{
    familiaMO(1, QStringLiteral("Peones"));
    familiaMO(2, QStringLiteral("Oficiales"));
    baseManoObra(3, QStringLiteral("Base Tres"));
    DialogScript guion;
    // Queues the two dialogs that a save shows, in their order: the choice of family and then the
    // notice. It must be called before the menu entry that opens them.
    const auto familia = [&guion](const char *nombre) {
        guion.answerDialog(
            [nombre](QDialog *d) {
                auto *f = qobject_cast<TFormSeleccionFamilia *>(d);
                // The same form also serves the materials, so the flag is checked to see that it
                // was opened for labour families.
                EXPECT_TRUE(f->ManoDeObra);
                EXPECT_TRUE(f->qrFamiliasMO->locate(QStringLiteral("DESCRIPCION"), {QString::fromUtf8(nombre)}));
                f->btnAceptar->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionFamilia"));
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Mano de Obra Guardada en la Base de Mano de Obra de Usuario."));
    };
    elegir(
        [&](Ventana &v) {
            // MOPE is a delivered category with no price of its own: the copy keeps 7, the
            // project's hour price at that moment, and its unit "H.".
            EXPECT_TRUE(v.Filas()->locate(QStringLiteral("CODIGO"), {QStringLiteral("MOPE")}));
            familia("Peones");
            v.GuardarManoObraUsuario1Click();
            elegirFuente(v, 3);
            // Finds the row by its code in whatever chapter it is, so the chapter need not be
            // chosen first.
            EXPECT_TRUE(v.Localizar_ManoObra(QStringLiteral("O01")));
            familia("Oficiales");
            v.GuardarManoObraUsuario1Click();
            return QDialog::Rejected;
        },
        &guion);
    guion.verifyDone();
    EXPECT_EQ(manoObraGuardada(), (QStringList{"MOPE|H.|Peón|7|1", "O01|u|Oficial primera|18.5|2"}));
}

TEST_F(ArbolManoObra, AStopDuringTheFirstLoadFreesTheWindowAndTheNextPickLoadsAgain)
{
    baseManoObra(2, QStringLiteral("Base Dos"));
    FuentesManoObra::Guardar({2, QStringLiteral("Base Dos")});
    // The FIEBDC editor closes while the tree loads.
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(Ventana::Cargando());
        CancelarArbolManoObra();
    });
    {
        // A script without answers: it is here to record whether any dialog was shown during the
        // stopped pick.
        DialogScript sinVentana;
        Elegida e{QStringLiteral("sin tocar"), {}, {}, {}};
        SeleccionarManoObra(e.codigo, e.descripcion, e.precio, e.unidad);
        EXPECT_TRUE(sinVentana.shown().isEmpty()) << "a stopped load shows nothing";
        EXPECT_EQ(e.codigo, QString());
    }
    // The half-loaded window must be gone and the loading flag lowered. If either were left
    // behind, the next pick would start from a broken state.
    EXPECT_EQ(ArbolGeneralManoObra(), nullptr);
    EXPECT_FALSE(Ventana::Cargando());
    // Asked when nothing loads, the stop changes nothing.
    CancelarArbolManoObra();
    // A stop with nothing to stop must not be remembered, or this pick would end at once without a
    // window.
    elegir([&](Ventana &v) {
        EXPECT_EQ(textos(v), QStringList{QStringLiteral("Base Dos")});
        return QDialog::Rejected;
    });
    EXPECT_NE(ArbolGeneralManoObra(), nullptr);
}

TEST_F(ArbolManoObra, PrintingHandsTheChooserTheNodesFamilyOrChapter)
{
    familiaMO(2, QStringLiteral("Oficiales"));
    manoObra(2, QStringLiteral("O1"), QStringLiteral("Oficial primera"), 16);
    baseManoObra(3, QStringLiteral("Base Tres"));
    FuentesManoObra::Guardar({fuente::Usuario, FuentesManoObra::TextoUsuario()});
    // What the chooser showed on opening: whether the family choice can be used, and its title.
    struct Visto {
        bool familia = false;
        QString titulo;
    };
    DialogScript guion;
    // Hides the fixture's elegir() inside this test, which is why the pick below is started
    // through this->. Each call queues one chooser, notes its state in the struct given and
    // cancels it, so nothing is printed.
    const auto elegir = [&guion](Visto &visto) {
        guion.answerDialog(
            [&visto](QDialog *d) {
                auto *c = qobject_cast<TFormListadosPrecios *>(d);
                visto = {c->rbFamilia->isEnabled(), c->windowTitle()};
                c->bbCancelar->click();
                return d->result();
            },
            QStringLiteral("FormMOListados"));
    };
    // Declared outside the pick and filled by reference, as they are compared once the window has
    // closed.
    Visto raiz, familia, capitulo, vacio;
    this->elegir(
        [&](Ventana &v) {
            elegir(raiz);
            v.Imprimir1Click();
            EXPECT_TRUE(v.Localizar_Nodo(Ventana::ClaveFamilia(2)));
            elegir(familia);
            v.Imprimir1Click();
            // Changing to base 3 makes the node a chapter. The same choice in the chooser then
            // stands for the chapter, so it must be enabled for C1#, which lists labour.
            elegirFuente(v, 3);
            EXPECT_TRUE(v.Localizar_Nodo(QStringLiteral("C1#")));
            elegir(capitulo);
            v.Imprimir1Click();
            // A chapter whose grid lists nothing has no family to list alone.
            EXPECT_TRUE(v.Localizar_Nodo(QStringLiteral("C3#")));
            elegir(vacio);
            v.Imprimir1Click();
            return QDialog::Rejected;
        },
        &guion);
    guion.verifyDone();
    EXPECT_EQ(raiz.titulo, QStringLiteral("Listados de Mano de Obra"));
    EXPECT_FALSE(raiz.familia) << "the root is no family";
    EXPECT_TRUE(familia.familia);
    EXPECT_TRUE(capitulo.familia);
    // C3# has labour only in its subchapter and its own grid is empty, so the choice is disabled,
    // as it is at the root.
    EXPECT_FALSE(vacio.familia);
}

} // namespace
