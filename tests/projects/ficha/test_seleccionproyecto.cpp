/*
 * Runs the project picker dialog through its static operations and checks what it lists, what it
 * returns and which project ends up current and locked. A test inserts PROYECT rows and calls
 * mostrar, which queues a scripted user, runs the operation for the mode and collects the return
 * value and both output arguments. Checks inside the scripted user see the dialog while it is
 * open, and those after mostrar see the state it leaves behind. Locking is tested from a second
 * connection, because a row in edit on one connection refuses edit on the other.
 */
#include "projects/ficha/tformseleccionproyecto.h"

#include "core/ajustes/configuracion.h"
#include "core/lib/registro.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/datagrid.h"

#include "dialogscript.h"
#include "proyectofixture.h"

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using projects::TFormSeleccionProyecto;

namespace {

using Operacion = int (*)(int &, QString &, int);

// Turns a mode into the static function that shows the dialog in it. A mode without a case of its
// own, ModoElegir among them, falls to Elegir_Proyecto, so a new mode needs a case here before it
// can be tested.
Operacion operacion(int modo)
{
    switch (modo) {
    case TFormSeleccionProyecto::ModoAbrir: return &TFormSeleccionProyecto::Abrir_Proyecto;
    case TFormSeleccionProyecto::ModoCambiarRapido: return &TFormSeleccionProyecto::Cambiar_Proyecto_Rapido;
    case TFormSeleccionProyecto::ModoAbrirPresupuesto: return &TFormSeleccionProyecto::Abrir_Proyecto_Presupuesto;
    case TFormSeleccionProyecto::ModoCambiar: return &TFormSeleccionProyecto::Cambiar_Proyecto;
    case TFormSeleccionProyecto::ModoAbrirCertificacion: return &TFormSeleccionProyecto::Abrir_Proyecto_Certificacion;
    case TFormSeleccionProyecto::ModoCambiarFIEBDC: return &TFormSeleccionProyecto::Cambiar_Proyecto_FIEBDC;
    default: return &TFormSeleccionProyecto::Elegir_Proyecto;
    }
}

// Reads the ids in row order from the dialog's own query, so comparing the list checks the sorting
// as well as the content. A search without matches gives an empty list.
QList<int> listados(TFormSeleccionProyecto &f)
{
    QList<int> ids;
    db::QueryDataset &q = *f.qrSelecProyecto;
    for (int fila = 0; fila < q.rowCount(); ++fila)
        ids << q.valueAt(fila, q.fieldIndex("IDPROYECT")).toInt();
    return ids;
}

// setText replaces whatever the last search left in the box, so several searches can follow each
// other on one open dialog.
void buscar(TFormSeleccionProyecto &f, const QString &texto)
{
    f.deCadenaProyecto->setText(texto);
    f.bbMostrarProyectos->click();
}

// Makes the project's row current, which is the row that accepting then takes. It gives false if
// the id is not listed; callers assert on it so that the scripted user stops instead of accepting
// some other project.
bool enFila(TFormSeleccionProyecto &f, int id)
{
    return f.qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {id});
}

// Another workstation: its own connection, editing PROYECT rows as an editor would.
struct OtroPuesto {
    explicit OtroPuesto(const db::ConnectionSettings &s)
        : conexion(connect(s)), proyectos(std::make_unique<db::TableDataset>(*conexion, QStringLiteral("PROYECT")))
    {
        proyectos->open();
    }
    // Puts the row in edit and leaves it there, so the project stays held until proyectos is
    // cancelled or destroyed. A failed assertion leaves only this function and the calling test
    // runs on.
    void tomar(int id)
    {
        ASSERT_TRUE(proyectos->locate(QStringLiteral("IDPROYECT"), {id}));
        ASSERT_TRUE(proyectos->edit());
    }
    // Whether this workstation could put the project in edit now.
    bool puedeEditar(int id)
    {
        // A dataset of its own keeps the probe from moving proyectos away from the row that tomar
        // may be holding.
        db::TableDataset t(*conexion, QStringLiteral("PROYECT"));
        t.open();
        // A project that is not there also gives false, so the answer proves a lock only for ids
        // the test has inserted.
        if (!t.locate(QStringLiteral("IDPROYECT"), {id}))
            return false;
        // edit() reports a held row by throwing. A DbError of another kind fails the expectation,
        // so a different database fault cannot pass for a lock.
        try {
            t.edit();
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
            return false;
        }
        // The probe has just taken the lock itself and must give it back, or the next check would
        // find the project held.
        t.cancel();
        return true;
    }
    // The connection has to be declared before the dataset: members are built in this order and
    // destroyed in reverse, so the dataset never outlives the connection it uses.
    std::unique_ptr<db::Connection> conexion;
    std::unique_ptr<db::TableDataset> proyectos;
};

// Gives the tests their rows, the state of an editor with a project open, and the scripted run of
// the dialog. The editor's side works through dm->perfilTb(), the same dataset the dialog is
// expected to move and lock.
class SeleccionProyecto : public ProyectoTest {
protected:
    // eliminado is a QVariant so that a test can store true, false or null in the deleted flag.
    void proyecto(int id, const QString &codigo, const QString &descripcion, int tipo, int estado = 0,
                  QVariant eliminado = false)
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ESTADOPROYECTO, "
                           "ELIMINADO, PRES_FECHA) VALUES (:i, :c, :d, :t, :e, :b, :f)");
        s.bind("i", id).bind("c", codigo).bind("d", descripcion).bind("t", tipo).bind("e", estado);
        // An empty QVariant carries no type, so it is replaced by a null that is still a bool
        // before it is bound.
        s.bind("b", eliminado.isNull() ? QVariant(QMetaType::fromType<bool>()) : eliminado);
        // The date grows with the id, so newest first means highest id first: id 1 gets 2 January
        // and id 10 gets 11 January. This holds up to id 27; id 28 would wrap round to 1 January.
        s.bind("f", QDate(2024, 1, id % 28 + 1));
        dm->Ejecutar_SQL(s);
    }
    // The two columns differ by little in name: IDPROJECT is the diagram's number, which shows up
    // at the start of the returned text, and IDPROYECTO is the project it belongs to.
    void diagrama(int idProject, int idProyecto)
    {
        db::SqlStatement s("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO) VALUES (:a, :b)");
        s.bind("a", idProject).bind("b", idProyecto);
        dm->Ejecutar_SQL(s);
    }
    // The project the editor has open: current, its row in edit.
    void abiertoEnEditor(int id)
    {
        db::TableDataset &p = dm->perfilTb();
        p.open();
        // Configurar_Proyecto_Actual takes no id, so the row has to be located before it is
        // called. edit() comes last and takes the lock.
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {id}));
        dm->Configurar_Proyecto_Actual();
        ASSERT_TRUE(p.edit());
    }
    // The current project is recorded in three places that must agree: the row of perfilTb, which
    // must also be in edit, the configuration table, and the IdProyect entry read back with
    // LeerRegistroEntero.
    void expectCurrent(int id)
    {
        db::TableDataset &p = dm->perfilTb();
        EXPECT_EQ(p.field("idProyect").asInt(), id);
        EXPECT_TRUE(p.isEditing());
        EXPECT_EQ(core::tb_config().field("idProyect").asInt(), id);
        EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("IdProyect")), id);
    }

    // What one run gave back: the function's return value, then its two reference arguments as
    // they stood after the call.
    struct Salida {
        int devuelto = -1;
        int id = -1;
        QString texto;
    };
    // Shows the picker in a mode; `usuario` plays the user on the open dialog and `luego` queues
    // the answers to what the dialog itself asks.
    Salida mostrar(int modo, int filtro, const std::function<void(TFormSeleccionProyecto &)> &usuario,
                   const std::function<void(DialogScript &)> &luego = {})
    {
        DialogScript guion;
        // The answer has to be queued before the operation is called, because the operation
        // returns only when its dialog has been dealt with.
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<TFormSeleccionProyecto *>(d);
                // EXPECT_TRUE does not stop the lambda, so the pointer is tested again before it
                // is used; a dialog of another class then fails the test instead of crashing it.
                EXPECT_TRUE(f);
                if (f)
                    usuario(*f);
                return d->result();
            },
            QStringLiteral("FormSeleccionProyecto"));
        if (luego)
            luego(guion);
        Salida s;
        s.id = 77; // not read
        // The old text and the 77 are there to be overwritten. A cancelled run is expected to give
        // 0 and an empty text, so an argument that the operation left untouched would show.
        s.texto = QStringLiteral("previo");
        s.devuelto = operacion(modo)(s.id, s.texto, filtro);
        guion.verifyDone();
        return s;
    }
    // Where the engine knows who holds the project (PostgreSQL), the message names the holder.
    std::function<void(DialogScript &)> avisoEnUso(int veces = 1) const
    {
        QString aviso = QStringLiteral("Este proyecto esta siendo utilizado por otro usuario.");
        // The expected holder is the tests' own user name, since OtroPuesto connects with these
        // same settings.
        if (settings.engine == db::Engine::PostgreSQL)
            aviso += QStringLiteral("\r\nLo tiene %1").arg(settings.user);
        // The message and the count are captured by value because the returned function runs after
        // this call has ended and its locals are gone.
        return [veces, aviso](DialogScript &g) {
            for (int i = 0; i < veces; ++i)
                g.answerMessage(ui::Answer::Ok, aviso);
        };
    }
};

// Filter 13 joins kinds 1 and 3, while 0 and 99 both list every kind and differ only in the title.
// Project 4 is flagged as deleted and must be absent from each list, including that of its own
// kind.
TEST_F(SeleccionProyecto, ListsTheKindNewestFirstWithoutDeletedProjects)
{
    proyecto(1, "P1", "Propio uno", 1);
    proyecto(2, "R2", "Rápido dos", 2);
    proyecto(3, "F3", "FIEBDC tres", 3);
    proyecto(4, "P4", "Propio borrado", 1, 0, true);
    proyecto(5, "F5", "FIEBDC cinco", 3, 0, QVariant()); // null: not deleted
    proyecto(6, "R6", "Rápido seis", 2);
    struct Caso {
        int filtro;
        QList<int> ids;
        const char *titulo;
    };
    // Titles are compared exactly, so the blank at the end of the first four belongs to the
    // expected text.
    const Caso casos[] = {
        {0, {6, 5, 3, 2, 1}, "Selección de proyecto "},
        {1, {1}, "Selección de proyecto KUVO "},
        {2, {6, 2}, "Selección de proyecto RÁPIDO "},
        {3, {5, 3}, "Selección de proyecto FIEBDC "},
        {13, {5, 3, 1}, "Selección de proyecto KUVO o FIEBDC"},
        {99, {6, 5, 3, 2, 1}, "Selección de Proyecto"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.filtro);
        mostrar(TFormSeleccionProyecto::ModoElegir, c.filtro, [&](TFormSeleccionProyecto &f) {
            EXPECT_EQ(listados(f), c.ids);
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(f.qrSelecProyecto->currentRow(), 0); // the newest
            EXPECT_FALSE(f.lbProyectoEnUso->isVisible());
            f.bbCancelarProyecto->click();
        });
    }
}

TEST_F(SeleccionProyecto, SearchMatchesCodeOrDescriptionAnywhereIgnoringCase)
{
    proyecto(1, "CASA-01", "Vivienda unifamiliar", 1);
    proyecto(2, "NAVE", "Nave para camión", 1);
    proyecto(3, "OD", "Reforma O'Donnell", 3);
    // This row and the next three are near misses. If % and _ worked as wildcards, "50%" would
    // also find "500 pisos" and "a_b" would also find AXB.
    proyecto(4, "DTO", "Descuento 50% pagado", 1);
    proyecto(5, "P500", "500 pisos", 1);
    proyecto(6, "A_B", "Guion bajo", 1);
    proyecto(7, "AXB", "Letra en medio", 1);
    proyecto(8, "BORR", "Vivienda borrada", 1, 0, true);
    proyecto(9, "RAP", "Vivienda rápida", 2);
    // Holds a sharp s and a one-character fi ligature. Full Unicode upper-casing expands them to
    // SS and FI, and such a text would no longer match the stored one letter for letter.
    proyecto(10, "STR", "Straße ﬁnca", 1);
    struct Caso {
        const char *escrito;
        const char *mostrado;
        QList<int> ids;
    };
    // Each case gives the text typed, the text the box shows after the search and the ids in list
    // order. Filter 13 is in force, so project 9, of kind 2, is missing even from the empty
    // search.
    const Caso casos[] = {
        {"vivienda", "VIVIENDA", {1}},       // the deleted and the quick one stay out
        {"sa-0", "SA-0", {1}},               // inside the code
        {"CAMIÓN", "CAMIÓN", {2}},
        {"camión", "CAMIÓN", {2}},
        {"o'donnell", "O'DONNELL", {3}},
        {"50%", "50%", {4}},                 // a percent sign is itself
        {"a_b", "A_B", {6}},                 // and so is an underscore
        {"zzz", "ZZZ", {}},
        {"straße", "STRAßE", {10}},         // upper-cased one letter to one, as the database does
        {"ﬁnca", "ﬁNCA", {10}},
        {"ab\tzz", "AB\tZZ", {}},           // control characters never reach the statement
        {"", "", {10, 7, 6, 5, 4, 3, 2, 1}},
    };
    // All the searches share one open dialog, so each one must also replace the result before it;
    // the empty text at the end brings back the full list.
    mostrar(TFormSeleccionProyecto::ModoElegir, 13, [&](TFormSeleccionProyecto &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.escrito);
            buscar(f, QString::fromUtf8(c.escrito));
            EXPECT_EQ(f.deCadenaProyecto->text(), QString::fromUtf8(c.mostrado));
            EXPECT_EQ(listados(f), c.ids);
        }
        f.bbCancelarProyecto->click();
    });
}

TEST_F(SeleccionProyecto, TheSameSearchTextDoesNotRequery)
{
    proyecto(1, "C1", "Casa vieja", 1);
    mostrar(TFormSeleccionProyecto::ModoElegir, 0, [&](TFormSeleccionProyecto &f) {
        buscar(f, QStringLiteral("casa"));
        EXPECT_EQ(listados(f), (QList<int>{1}));
        // Matches "casa" and is inserted while the dialog is open, so it would appear in the list
        // if the query ran again.
        proyecto(2, "C2", "Casa nueva", 1);
        // Once upper-cased, this is the same text as the search before, so the old list stays.
        buscar(f, QStringLiteral("CASA"));
        EXPECT_EQ(listados(f), (QList<int>{1}));
        // A different text does run the query, and project 2 turns up.
        buscar(f, QString());
        EXPECT_EQ(listados(f), (QList<int>{2, 1}));
        proyecto(3, "C3", "Casa última", 1);
        // The rule holds for an empty text too: project 3 exists by now but stays out of the list.
        buscar(f, QString());
        EXPECT_EQ(listados(f), (QList<int>{2, 1}));
        f.bbCancelarProyecto->click();
    });
}

TEST_F(SeleccionProyecto, ChoosingReturnsTheIdAndTheTextAndLeavesTheCurrentProject)
{
    proyecto(1, "SIN", "Sin diagrama", 1);
    proyecto(2, "CON", "Con diagrama", 1);
    diagrama(40, 2);
    // Project 1 is open in the editor during both rounds. Choosing project 2 in this mode must
    // neither move the editor nor release its row.
    abiertoEnEditor(1);
    struct Caso {
        int id;
        bool dobleClick;
        const char *texto;
    };
    // The text is the diagram's number, the marker -@+, the code, a dash and the description.
    // Project 2 has diagram 40 and gives "40-@+CON - Con diagrama"; project 1 has none, so its
    // text begins at the marker.
    for (const Caso &c : {Caso{2, false, "40-@+CON - Con diagrama"}, Caso{1, true, "-@+SIN - Sin diagrama"}}) {
        SCOPED_TRACE(c.id);
        const Salida s = mostrar(TFormSeleccionProyecto::ModoElegir, 0, [&](TFormSeleccionProyecto &f) {
            ASSERT_TRUE(enFila(f, c.id));
            // The signal is emitted directly and the accept button is left alone, so this round
            // shows that a double click is enough to choose.
            if (c.dobleClick)
                emit f.grSelecProyecto->rowDoubleClicked(f.qrSelecProyecto->currentRow(), QStringLiteral("CODPROY"));
            else
                f.bbAceptarProyecto->click();
        });
        EXPECT_EQ(s.devuelto, c.id);
        EXPECT_EQ(s.id, c.id);
        EXPECT_EQ(s.texto, QString::fromUtf8(c.texto));
        expectCurrent(1);
    }
}

TEST_F(SeleccionProyecto, NothingChosenReturnsZero)
{
    struct Caso {
        const char *nombre;
        bool conProyectos;
        std::function<void(TFormSeleccionProyecto &)> usuario;
    };
    const Caso casos[] = {
        {"cancel", true, [](TFormSeleccionProyecto &f) { f.bbCancelarProyecto->click(); }},
        {"window closed", true, [](TFormSeleccionProyecto &f) { f.close(); }},
        {"empty list accepted", false, [](TFormSeleccionProyecto &f) {
             // "Uno" does not contain NINGUNO, so the list is empty and accept is pressed with no
             // row to take.
             buscar(f, QStringLiteral("NINGUNO"));
             f.bbAceptarProyecto->click();
         }},
    };
    proyecto(1, "P1", "Uno", 1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int modo : {0, 3, 7}) {
            const Salida s = mostrar(modo, 0, c.usuario);
            EXPECT_EQ(s.devuelto, 0);
            EXPECT_EQ(s.id, 0);
            EXPECT_EQ(s.texto, QString());
        }
        // A row left in edit here would keep a project locked although the user chose none.
        EXPECT_FALSE(dm->perfilTb().isEditing());
    }
}

TEST_F(SeleccionProyecto, OpeningModesMakeTheChoiceCurrentAndLockIt)
{
    proyecto(1, "P1", "Uno", 1);
    proyecto(2, "P2", "Dos", 1);
    OtroPuesto otro(settings);
    for (int modo : {0, 2, 4}) {
        SCOPED_TRACE(modo);
        // The choices run 2, 1, 2, so every round has to move away from the project that the round
        // before made current.
        const int elegido = modo == 2 ? 1 : 2;
        const Salida s = mostrar(modo, 1, [&](TFormSeleccionProyecto &f) {
            ASSERT_TRUE(enFila(f, elegido));
            f.bbAceptarProyecto->click();
        });
        EXPECT_EQ(s.devuelto, elegido);
        expectCurrent(elegido);
        EXPECT_EQ(core::tb_config().field("CODPROY").asString(), QStringLiteral("P%1").arg(elegido));
        EXPECT_FALSE(otro.puedeEditar(elegido));
        // 3 - elegido is the other project: 1 when 2 was chosen, and 2 when 1 was. It must stay
        // free, which shows that only the chosen row is locked.
        EXPECT_TRUE(otro.puedeEditar(3 - elegido));
        dm->perfilTb().cancel(); // the module closes
        EXPECT_TRUE(otro.puedeEditar(elegido));
    }
}

TEST_F(SeleccionProyecto, AProjectHeldElsewhereIsRefusedAndTheDialogStaysOpen)
{
    proyecto(1, "P1", "Uno", 1);
    proyecto(2, "P2", "Dos", 1);
    proyecto(3, "P3", "Tres", 1);
    // Gives the refusal something to preserve: after the failed attempt on project 2, the
    // configuration and the stored IdProyect must still say 3.
    abiertoEnEditor(3);
    dm->perfilTb().cancel(); // the editor closed; 3 is still the configured project
    OtroPuesto otro(settings);
    // Taken before the dialog opens, so its very first list already marks row 2 as in use.
    otro.tomar(2);
    const Salida s = mostrar(
        TFormSeleccionProyecto::ModoAbrirPresupuesto, 1,
        [&](TFormSeleccionProyecto &f) {
            ASSERT_TRUE(enFila(f, 1));
            EXPECT_FALSE(f.qrSelecProyecto->field("EnUso").asBool());
            EXPECT_FALSE(f.lbProyectoEnUso->isVisible());
            ASSERT_TRUE(enFila(f, 2));
            EXPECT_TRUE(f.qrSelecProyecto->field("EnUso").asBool());
            EXPECT_TRUE(f.lbProyectoEnUso->isVisible());
            f.bbAceptarProyecto->click();
            // click() returns only after the whole attempt, message included, so the dialog is
            // checked here as the refusal leaves it.
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.idElegido(), 0);
            EXPECT_EQ(f.qrSelecProyecto->field("IDPROYECT").asInt(), 2); // reopened on the same row
            EXPECT_TRUE(f.lbProyectoEnUso->isVisible());
            EXPECT_FALSE(dm->perfilTb().isEditing());
            EXPECT_EQ(core::tb_config().field("idProyect").asInt(), 3);
            EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("IdProyect")), 3);
            // The other workstation lets go; a fresh list knows it.
            otro.proyectos->cancel();
            // The text has to change, since a repeated one is not queried again. P occurs in all
            // three codes, so no row drops out of the list.
            buscar(f, QStringLiteral("P"));
            ASSERT_TRUE(enFila(f, 2));
            EXPECT_FALSE(f.qrSelecProyecto->field("EnUso").asBool());
            EXPECT_FALSE(f.lbProyectoEnUso->isVisible());
            // Only one message was queued, for the first attempt; this one is expected to go
            // through without any.
            f.bbAceptarProyecto->click();
        },
        avisoEnUso());
    EXPECT_EQ(s.devuelto, 2);
    expectCurrent(2);
    EXPECT_FALSE(otro.puedeEditar(2));
}

TEST_F(SeleccionProyecto, SwitchingToTheCurrentProjectChangesNothing)
{
    proyecto(1, "P1", "Uno", 1);
    proyecto(2, "P2", "Dos", 1);
    abiertoEnEditor(1);
    db::TableDataset &p = dm->perfilTb();
    // An unsaved change gives away any interference: posting would write it to the database, and
    // cancelling would lose it.
    p.field("DESCRIP").setValue(QStringLiteral("Sin guardar"));
    OtroPuesto otro(settings);
    const Salida s = mostrar(TFormSeleccionProyecto::ModoCambiar, 1, [&](TFormSeleccionProyecto &f) {
        ASSERT_TRUE(enFila(f, 1));
        EXPECT_FALSE(f.lbProyectoEnUso->isVisible()); // held by this workstation only
        f.bbAceptarProyecto->click();
    });
    EXPECT_EQ(s.devuelto, 1);
    EXPECT_EQ(s.texto, QStringLiteral("-@+P1 - Uno")); // the listed row
    EXPECT_TRUE(p.isEditing()); // not posted
    EXPECT_EQ(p.field("DESCRIP").asString(), QStringLiteral("Sin guardar"));
    // Asks the database and not the dataset, whose edit buffer holds the new text, so it sees what
    // is really stored.
    db::SqlStatement q("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = :i");
    q.bind("i", 1);
    EXPECT_EQ(dm->Texto_SQL(q), QStringLiteral("Uno"));
    EXPECT_FALSE(otro.puedeEditar(1));
    p.cancel();
}

TEST_F(SeleccionProyecto, AFailedSwitchGoesBackToThePreviousProjectLockedAndConfigured)
{
    proyecto(1, "R1", "Rápido uno", 2);
    proyecto(2, "R2", "Rápido dos", 2);
    proyecto(3, "R3", "Rápido tres", 2);
    OtroPuesto otro(settings);
    otro.tomar(2);
    // The switching modes must all behave alike, so each goes through the whole story: a refused
    // switch, a cancel, then a switch that succeeds.
    for (int modo : {1, 8, 3}) {
        SCOPED_TRACE(modo);
        abiertoEnEditor(1);
        // The mode number makes the text different in each round, so a value saved by an earlier
        // round cannot satisfy the check below.
        dm->perfilTb().field("DESCRIP").setValue(QStringLiteral("Editado %1").arg(modo));
        const Salida s = mostrar(
            modo, 2,
            [&](TFormSeleccionProyecto &f) {
                ASSERT_TRUE(enFila(f, 1));
                EXPECT_FALSE(f.lbProyectoEnUso->isVisible());
                ASSERT_TRUE(enFila(f, 2));
                EXPECT_TRUE(f.lbProyectoEnUso->isVisible());
                // The switch has to give up project 1 before it tries 2. When 2 is refused it must
                // take 1 back at once, so the checks run while the dialog is still open, not only
                // after it closes.
                f.bbAceptarProyecto->click();
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(f.qrSelecProyecto->field("IDPROYECT").asInt(), 2);
                expectCurrent(1);
                EXPECT_FALSE(otro.puedeEditar(1)); // locked again
                f.bbCancelarProyecto->click();
            },
            avisoEnUso());
        EXPECT_EQ(s.devuelto, 0);
        expectCurrent(1);
        // The switch saved the editor's row before it tried.
        db::SqlStatement q("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = :i");
        q.bind("i", 1);
        EXPECT_EQ(dm->Texto_SQL(q), QStringLiteral("Editado %1").arg(modo));

        // Runs the same mode again towards a free project, without any message queued: the refused
        // attempt must leave nothing behind that blocks a good one.
        const Salida bien = mostrar(modo, 2, [&](TFormSeleccionProyecto &f) {
            ASSERT_TRUE(enFila(f, 3));
            f.bbAceptarProyecto->click();
        });
        EXPECT_EQ(bien.devuelto, 3);
        EXPECT_EQ(bien.texto, QStringLiteral("-@+R3 - Rápido tres"));
        expectCurrent(3);
        // All the projects here are of kind 2, and a successful switch to one also stores its id
        // under LastRapidId.
        EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastRapidId")), 3);
        EXPECT_TRUE(otro.puedeEditar(1)); // released by the switch
        EXPECT_FALSE(otro.puedeEditar(3));
        // Releases project 3, so the next round starts with no row in edit before it opens project
        // 1 again.
        dm->perfilTb().cancel();
    }
}

TEST_F(SeleccionProyecto, RowsAreDrawnInTheColourOfTheirState)
{
    for (int estado = 0; estado <= 3; ++estado)
        proyecto(estado + 1, QStringLiteral("E%1").arg(estado), QStringLiteral("Estado %1").arg(estado), 1, estado);
    // Indexed by state, not by row. Project n + 1 has state n and the newest comes first, so row 0
    // is project 4 with state 3 and is expected in red.
    const QColor colores[] = {Qt::black, QColor(0, 0x80, 0), QColor(0, 0, 0xFF), QColor(0xFF, 0, 0)};
    mostrar(TFormSeleccionProyecto::ModoElegir, 0, [&](TFormSeleccionProyecto &f) {
        ui::DataGrid &g = *f.grSelecProyecto;
        ASSERT_TRUE(g.customDrawCell);
        // The handler needs a painter to be called at all; the picture itself is never examined,
        // only the colour left in the cell.
        QImage lienzo(10, 10, QImage::Format_ARGB32);
        QPainter pintor(&lienzo);
        for (int fila = 0; fila < 4; ++fila) {
            const int estado = g.value(fila, QStringLiteral("EstadoProyecto")).toInt();
            SCOPED_TRACE(estado);
            for (bool seleccionada : {false, true}) {
                ui::CellDraw celda;
                celda.row = fila;
                celda.column = QStringLiteral("DESCRIP");
                // Matches none of the four state colours, so a colour left alone can be told from
                // one that was set. A selected row has to keep it.
                celda.textColor = QColor(1, 2, 3);
                celda.selected = seleccionada;
                EXPECT_FALSE(g.customDrawCell(pintor, celda)); // then drawn as usual
                EXPECT_EQ(celda.textColor, seleccionada ? QColor(1, 2, 3) : colores[estado]);
            }
        }
        f.bbCancelarProyecto->click();
    });
}

} // namespace
