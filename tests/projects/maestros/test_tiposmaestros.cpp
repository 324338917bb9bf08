/*
 * Drives the two windows that maintain customer types (BD_SECTOR) and supplier types (PARAMDETALL)
 * the way a user would, with buttons, typed text and closing. Every test queues its work first: a
 * function that operates the dialog once it opens, then the answers to the messages that this work
 * will raise, in the order they appear. Only then is the window shown, and afterwards the script
 * must have been used up. The outcome is checked twice, on the form's dataset while the window is
 * open and with SQL after it has closed.
 */
#include "projects/maestros/ventanas/tformarchivosclientestipos.h"
#include "projects/maestros/ventanas/tformarchivosproveedorestipos.h"

#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "gridcells.h"
#include "proyectofixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <utility>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

// Types into the open editor as a user does; with `siguiente`, Tab moves to the next cell and
// its editor.
void teclear(ui::DataGrid &g, const QString &texto, bool siguiente = false)
{
    // The grid must already have a cell editor open. If not, the assertion leaves only this
    // function, and the calling test carries on with a recorded failure.
    QLineEdit *e = openEditor<QLineEdit>(g);
    ASSERT_TRUE(e);
    // Selecting everything makes the typed text replace what the cell holds, such as the default
    // "Nuevo..." of a new row. Without the Tab the text stays in the open editor, which the tests
    // on closing depend on.
    e->selectAll();
    QTest::keyClicks(e, texto);
    if (siguiente)
        QTest::keyClick(e, Qt::Key_Tab);
}

class Tipos : public ProyectoTest {
protected:
    int cuenta(const char *sql) { return db().scalar(db::SqlStatement(sql)).toInt(); }
    // Opens the customer types window and lets `usuario` operate it, while `luego` queues answers
    // for the messages expected meanwhile. Leaving `luego` out states that no message is expected.
    void clientes(const std::function<void(TFormArchivosClientesTipos &)> &usuario,
                  const std::function<void(DialogScript &)> &luego = {})
    {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                usuario(*qobject_cast<TFormArchivosClientesTipos *>(d));
                // The function given by the test has normally closed the dialog by now, so its own
                // result is passed on instead of a fixed one.
                return d->result();
            },
            QStringLiteral("FormArchivosClientesTipos"));
        // Messages are queued after the dialog because they arise while it is being operated, and
        // all of it before the window is shown, since the script has to be complete by then.
        if (luego)
            luego(guion);
        TFormArchivosClientesTipos::Mostrar_Tipos();
        guion.verifyDone();
    }
    // Does the same as clientes for the supplier types window, which has its own object name and
    // its own function to show it.
    void proveedores(const std::function<void(TFormArchivosProveedoresTipos &)> &usuario,
                     const std::function<void(DialogScript &)> &luego = {})
    {
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                usuario(*qobject_cast<TFormArchivosProveedoresTipos *>(d));
                return d->result();
            },
            QStringLiteral("FormArchivosProveedoresTipos"));
        if (luego)
            luego(guion);
        TFormArchivosProveedoresTipos::Mostrar_Tipos_Proveedor();
        guion.verifyDone();
    }
};

} // namespace

// Tries a duplicate code, an empty code and a good one on the same new row, then edits a stored
// row. A refused post leaves the row in Insert, so the next value can be set without starting
// again.
TEST_F(Tipos, ACustomerTypeCodeIsNeverStoredTwice)
{
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('AD', 'Administración')"));
    clientes(
        [&](TFormArchivosClientesTipos &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Tipos de Cliente"));
            f.bbNuevo->click();
            db::TableDataset &t = *f.tbSector;
            EXPECT_EQ(t.state(), db::Dataset::State::Insert);
            EXPECT_EQ(t.field("SECDES").asString(), QStringLiteral("Nuevo..."));
            t.field("SECTOR").setValue(QStringLiteral("AD"));
            EXPECT_FALSE(f.grTipos->post());
            EXPECT_EQ(t.state(), db::Dataset::State::Insert);
            t.field("SECTOR").setValue(QString());
            EXPECT_FALSE(f.grTipos->post());
            t.field("SECTOR").setValue(QStringLiteral("PR"));
            t.field("SECDES").setValue(QStringLiteral("Particulares"));
            EXPECT_TRUE(f.grTipos->post());
            // Only the description changes: stored without a word.
            ASSERT_TRUE(t.locate(QStringLiteral("SECTOR"), {QStringLiteral("AD")}));
            ASSERT_TRUE(t.edit());
            t.field("SECDES").setValue(QStringLiteral("Administraciones"));
            // The code AD is already in the table, but as this very row. The duplicate check must
            // not count the row being edited, or no description could ever be changed; no message
            // is queued for this step.
            EXPECT_TRUE(f.grTipos->post());
            f.bbCerrar->click();
        },
        [](DialogScript &g) {
            // The order follows the posts above: first the code AD that is taken, then the empty
            // one.
            g.answerMessage(ui::Answer::Ok, QStringLiteral("El código ya existe. Introduzca un código distinto."));
            g.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el código del tipo de cliente."));
        });
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SECTOR"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SECTOR WHERE SECDES = 'Administraciones'"), 1);
}

// Closing the window has to save what is being typed, even text that is still in a cell editor.
// Four ways of leaving a row unfinished are tried, then one row that cannot be stored.
TEST_F(Tipos, ClosingStoresTheCustomerTypeBeingTyped)
{
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('AD', 'Administración')"));
    // The field `filas` holds the whole table as it should be after closing: code and description
    // separated by a space, rows joined by a bar and sorted by code.
    struct Caso {
        const char *nombre;
        std::function<void(TFormArchivosClientesTipos &)> teclear;
        std::function<void(TFormArchivosClientesTipos &)> cerrar;
        const char *filas;
    };
    const auto cerrar = [](TFormArchivosClientesTipos &f) { QTest::mouseClick(f.bbCerrar, Qt::LeftButton); };
    // With only the code typed, the row is stored with its default description, giving "OB
    // Nuevo...". A new row that nobody typed into is dropped without a message, although it holds
    // that same default, so having a description is not what marks a row as touched.
    const Caso casos[] = {
        {"a new row, its description still open in the editor",
         [](TFormArchivosClientesTipos &f) {
             f.bbNuevo->click();
             teclear(*f.grTipos, QStringLiteral("PR"), true);
             teclear(*f.grTipos, QStringLiteral("Particulares"));
         },
         cerrar, "AD Administración|PR Particulares"},
        {"a new row with its code only",
         [](TFormArchivosClientesTipos &f) {
             f.bbNuevo->click();
             teclear(*f.grTipos, QStringLiteral("OB"));
         },
         cerrar, "AD Administración|OB Nuevo..."},
        {"a change to a stored row, with the close box",
         [](TFormArchivosClientesTipos &f) {
             ASSERT_TRUE(f.tbSector->locate(QStringLiteral("SECTOR"), {QStringLiteral("AD")}));
             f.grTipos->focusColumn(QStringLiteral("SECDES"));
             teclear(*f.grTipos, QStringLiteral("Administraciones"));
         },
         [](TFormArchivosClientesTipos &f) { f.close(); }, "AD Administraciones"},
        {"a new row nobody typed into", [](TFormArchivosClientesTipos &f) { f.bbNuevo->click(); }, cerrar,
         "AD Administración"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        clientes([&](TFormArchivosClientesTipos &f) {
            c.teclear(f);
            c.cerrar(f);
            EXPECT_FALSE(f.isVisible());
        });
        QStringList filas;
        // Reads the table afresh from the database and not through the form's dataset, so it sees
        // only what was really stored.
        db::QueryDataset q(db(), db::SqlStatement("SELECT SECTOR, SECDES FROM BD_SECTOR ORDER BY SECTOR"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            filas << q.field("SECTOR").asString() + u' ' + q.field("SECDES").asString();
        EXPECT_EQ(filas.join(u'|'), QString::fromUtf8(c.filas));
        // Puts the table back to its single original row for the next case. The description is
        // restored too, because the third case changes it.
        db().execute(db::SqlStatement("DELETE FROM BD_SECTOR WHERE SECTOR <> 'AD'"));
        db().execute(db::SqlStatement("UPDATE BD_SECTOR SET SECDES = 'Administración'"));
    }

    // A row that cannot be stored keeps the window open and says why; "Eliminar" drops it.
    clientes(
        [&](TFormArchivosClientesTipos &f) {
            f.bbNuevo->click();
            // Tab leaves the code cell empty and opens the description, which builds a row with a
            // description and no code.
            QTest::keyClick(openEditor<QLineEdit>(*f.grTipos), Qt::Key_Tab);
            teclear(*f.grTipos, QStringLiteral("Sin codigo"));
            cerrar(f);
            // The refused save must stop the closing: the window stays, the row is still pending,
            // and the description that was in the editor has reached the dataset.
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.tbSector->state(), db::Dataset::State::Insert);
            EXPECT_EQ(f.tbSector->field("SECDES").asString(), QStringLiteral("Sin codigo"));
            // Dropping a row that was never stored asks nothing; the only message queued for this
            // run is the one about the missing code.
            f.bbEliminar->click();
            cerrar(f);
            EXPECT_FALSE(f.isVisible());
        },
        [](DialogScript &g) { g.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar el código del tipo de cliente.")); });
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SECTOR"), 1);
}

// Covers two failures behind the button for a new row: the pending row cannot be stored because
// its code has just been taken, and the new row cannot be started at all.
TEST_F(Tipos, AFailedNuevoOfCustomerTypesSaysWhy)
{
    // Another workstation stores the same code between the check and the write.
    OtroPuestoMaestro otro(settings);
    clientes(
        [&](TFormArchivosClientesTipos &f) {
            db::TableDataset &t = *f.tbSector;
            const db::Dataset::Event comprobar = t.beforePost;
            bool adelantado = false;
            // Wraps the form's own check. The rival row is inserted after the check has passed, so
            // the collision appears only when the database rejects the write.
            t.beforePost = [&](db::Dataset &d) {
                comprobar(d);
                // std::exchange returns the old value and sets the flag, so the rival row goes in
                // at the first post only. A second insert of PR would itself fail.
                if (!std::exchange(adelantado, true))
                    otro.conexion->execute(
                        db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('PR', 'Otro')"));
            };
            f.bbNuevo->click();
            teclear(*f.grTipos, QStringLiteral("PR"));
            // Pressing the button with a row pending stores that row before starting another. Here
            // the store fails, and the user gets the same message as for a duplicate found by the
            // check.
            f.bbNuevo->click();
            // The row stays as typed, for another code.
            EXPECT_EQ(t.state(), db::Dataset::State::Insert);
            EXPECT_EQ(t.field("SECTOR").asString(), QStringLiteral("PR"));
            t.field("SECTOR").setValue(QStringLiteral("PA"));
            f.bbNuevo->click();
            EXPECT_EQ(t.state(), db::Dataset::State::Insert);
            // An empty code shows that this is another row: PA was stored and the button then
            // opened the next one.
            EXPECT_TRUE(t.field("SECTOR").asString().isEmpty());

            // The new row cannot be started at all.
            t.cancel();
            // Makes the start of a row fail, which needs a dataset with nothing pending; hence the
            // cancel just before.
            t.beforeInsert = [](db::Dataset &) {
                throw db::DbError(db::ErrorKind::ServerUnreachable, QStringLiteral("Servidor no disponible"));
            };
            f.bbNuevo->click();
            // After the failure the dataset is back in Browse, with no half-started row. The
            // message joins a sentence of the form and the text of the exception on a second line.
            EXPECT_EQ(t.state(), db::Dataset::State::Browse);
            t.beforeInsert = {};
            f.bbCerrar->click();
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok, QStringLiteral("El código ya existe. Introduzca un código distinto."));
            g.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido añadir un tipo de cliente.\nServidor no disponible"));
        });
    // The PR row is the one from the other workstation; the row typed here ended up as PA.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SECTOR WHERE SECTOR = 'PR'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SECTOR WHERE SECTOR = 'PA'"), 1);
}

// Tries the delete button on a type in use, on a new row, and twice on a free type. The first is
// refused outright and never reaches the confirmation.
TEST_F(Tipos, ACustomerTypeThatCustomersCarryIsNotDeleted)
{
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('AD', 'Admin'), ('PR', 'Part')"));
    db().execute(db::SqlStatement("INSERT INTO BD_CLIEN (NREG, NOM, SECTOR) VALUES (1, 'Ayuntamiento', 'AD')"));
    clientes(
        [&](TFormArchivosClientesTipos &f) {
            db::TableDataset &t = *f.tbSector;
            ASSERT_TRUE(t.locate(QStringLiteral("SECTOR"), {QStringLiteral("AD")}));
            f.bbEliminar->click();
            // A row never stored is only discarded.
            f.bbNuevo->click();
            // No answer is queued for this click, so discarding the new row must neither ask for
            // confirmation nor report anything.
            f.bbEliminar->click();
            EXPECT_EQ(t.state(), db::Dataset::State::Browse);
            ASSERT_TRUE(t.locate(QStringLiteral("SECTOR"), {QStringLiteral("PR")}));
            f.bbEliminar->click(); // cancelled
            f.bbEliminar->click();
            f.bbCerrar->click();
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok, QStringLiteral("No se pueden borrar los Tipos que tienen Clientes asignados"));
            // The first question is cancelled and the row stays, so the second click can ask again
            // about the same type and delete it.
            g.answerMessage(ui::Answer::Cancel, QStringLiteral("¿Confirma que desea eliminar el tipo de cliente actual?"));
            g.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma que desea eliminar el tipo de cliente actual?"));
        });
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SECTOR"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM BD_SECTOR WHERE SECTOR = 'AD'"), 1);
}

TEST_F(Tipos, ASupplierTypeTypedIntoTheLastRowIsStoredWhenTheUserSaysSo)
{
    // The window takes its texts from this row of family 1 in group 2, so it has to exist before
    // the window is shown.
    db().execute(db::SqlStatement("INSERT INTO PARAMFAMILIA (IDGRUP, IDFAMILIA, DESCRIPCION, TITULVALOR1) VALUES "
                                  "(2, 1, 'Tipos de Proveedores', 'Descripción')"));
    proveedores(
        [&](TFormArchivosProveedoresTipos &f) {
            f.sbNuevo->click();
            f.grDetalle->focusColumn(QStringLiteral("Valor1"));
            teclear(*f.grDetalle, QStringLiteral("Ferralla"));
            // Accepting while the text is still in the cell editor raises a message about the row
            // being edited. Its answer Ok means store, and the value must get from the editor into
            // the table.
            QTest::mouseClick(f.bbAceptar, Qt::LeftButton);
            EXPECT_FALSE(f.isVisible());
        },
        [](DialogScript &g) { g.answerMessage(ui::Answer::Ok, QStringLiteral("Esta editando un registro.")); });
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 1 AND VALOR1 = 'Ferralla'"), 1);
}

// The first visit checks the texts and the first number, the second checks numbering after gaps,
// deletion and closing halfway. Rows are added with SQL between the two visits, while no window is
// open.
TEST_F(Tipos, SupplierTypesAreNumberedInTheirFamilyAndKeptWhileInUse)
{
    db().execute(db::SqlStatement("INSERT INTO PARAMFAMILIA (IDGRUP, IDFAMILIA, DESCRIPCION, TITULVALOR1) VALUES "
                                  "(2, 1, 'Tipos de Proveedores', 'Descripción')"));
    proveedores([&](TFormArchivosProveedoresTipos &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tipos de Proveedores"));
        // The title and this help text are built from the description of the family, and the
        // column heading from TITULVALOR1. Valor2 has no title in the family, so its column is
        // hidden.
        EXPECT_EQ(f.lbAyuda->text(), QStringLiteral("Introducción de Tipos de Proveedores"));
        EXPECT_TRUE(f.grDetalle->isColumnShown(QStringLiteral("Valor1")));
        EXPECT_FALSE(f.grDetalle->isColumnShown(QStringLiteral("Valor2")));
        EXPECT_EQ(f.grDetalle->column(QStringLiteral("Valor1")).caption, QStringLiteral("Descripción"));
        f.sbNuevo->click();
        f.qrDetalle->field("Valor1").setValue(QStringLiteral("Ferralla"));
        f.bbAceptar->click();
    }, [](DialogScript &g) { g.answerMessage(ui::Answer::Ok, QStringLiteral("Esta editando un registro.")); });
    EXPECT_EQ(cuenta("SELECT IDDETALL FROM PARAMDETALL WHERE VALOR1 = 'Ferralla'"), 1);

    // Leaves gaps at 3 and 4 in family 1 and puts a higher number, 9, in family 2.
    db().execute(db::SqlStatement("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES "
                                  "(2, 1, 2, 'Áridos'), (2, 1, 5, 'Madera'), (2, 2, 9, 'Otra')"));
    db().execute(db::SqlStatement("INSERT INTO BD_PROVE (NREG, NOM, IDSECTOR) VALUES (1, 'Maderas SL', 5)"));
    proveedores(
        [&](TFormArchivosProveedoresTipos &f) {
            db::QueryDataset &d = *f.qrDetalle;
            f.sbNuevo->click();
            d.field("Valor1").setValue(QStringLiteral("Cemento"));
            EXPECT_TRUE(f.grDetalle->post());
            // The new number is the largest of its own family plus one: 5 gives 6. Filling a gap
            // would have given 3, and counting the other family would have given 10.
            EXPECT_EQ(d.field("idDetall").asInt(), 6);
            ASSERT_TRUE(d.locate(QStringLiteral("idDetall"), {5}));
            // Type 5 is carried by the supplier stored above through IDSECTOR, so the window
            // refuses. Type 2 has no supplier and only needs the confirmation.
            f.sbBorrar->click();
            ASSERT_TRUE(d.locate(QStringLiteral("idDetall"), {2}));
            f.sbBorrar->click();
            // Closing in the middle of a new row: Cancel stores nothing.
            f.sbNuevo->click();
            d.field("Valor1").setValue(QStringLiteral("A medias"));
            // The same question as on accepting appears, but here it is answered with Cancel: the
            // row is discarded and the window closes.
            f.reject();
        },
        [](DialogScript &g) {
            g.answerMessage(ui::Answer::Ok, QStringLiteral("No se pueden borrar los Tipos que tienen Proveedores asignados"));
            g.answerMessage(ui::Answer::Ok, QStringLiteral("¿Confirma que desea eliminar el dato seleccionado?"));
            g.answerMessage(ui::Answer::Cancel, QStringLiteral("Esta editando un registro."));
        });
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 1"), 3); // 1, 5, 6
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PARAMDETALL WHERE IDDETALL = 2"), 0);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM PARAMDETALL WHERE VALOR1 = 'A medias'"), 0);
}
