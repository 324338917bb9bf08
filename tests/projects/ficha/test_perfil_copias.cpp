/*
 * Drives the project window's copy, restore, agreement choice and agreement print by clicking its
 * real buttons. A test scripts the dialogs it expects in a DialogScript, clicks, calls
 * verifyDone() and then reads the outcome back from the widgets, the cursor, the configuration
 * table, the files and SQL. The fixture builds the copies form and the progress dialog and seeds
 * two projects before any window exists; the tests open the window themselves with abrir(). Files
 * go to a temporary folder owned by the fixture, so nothing on disk passes from one test to the
 * next.
 */
#include "perfilfixture.h"

#include "core/ajustes/configuracion.h"
#include "core/ajustes/tfprogressdialog.h"
#include "core/informes/tfrm_preview.h"
#include "platform/report/document.h"
#include "platform/sys/secrets.h"
#include "platform/db/keylessdataset.h"
#include "projects/copias/tfrm_copiar.h"
#include "projects/convenios/tfrm_zonas.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace kuvo;
using namespace kuvo::test;
using ui::Answer;

namespace {

// Both texts are compared to the letter with the filter list of the save dialog, where they are
// joined by ";;", and are also given back as the filter the user picked.
const QString KV2 = QStringLiteral("Copia de proyecto (*.kv2 *.KV2)");
const QString Par = QStringLiteral("Copia de proyecto en archivo de datos e índice (*.kvo *.KVO)");

// A file that cannot be opened reads as empty, the same result as a file with no bytes.
QByteArray contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// calling test goes on. The file is closed when f goes out of scope, so the bytes are on disk for
// whoever reads it next.
void escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The window with the copies' home and the progress dialog the program creates at start-up.
class PerfilCopias : public PerfilTest {
public:
    // Public because the case lambdas call it through a PerfilCopias reference, and a test class,
    // which derives from this one, has no access to protected members that way.
    void ejecutar(const char *sql) { dm->Ejecutar_SQL(db::SqlStatement(sql)); }

protected:
    void SetUp() override
    {
        PerfilTest::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        // Stored under the name the copies form declares for it, and before the form is built, so
        // that it is there whenever a copy or a restore is started.
        sys::Secrets().write(projects::TFrm_Copiar::NombreClaveCopias, QStringLiteral("clavecop"));
        copiar = std::make_unique<projects::TFrm_Copiar>();
        progreso = std::make_unique<core::TfProgressDialog>();
        // The slash in this code cannot stand in a file name. The backup test relies on it when it
        // expects P_1.kv2 as the proposed name.
        proyecto(1, "P/1");
        proyecto(2, "P2");
        // Project 1 gets three lines, with measurements 2.5, 5 and 7.5, and project 2 gets none,
        // so a restored copy can be told by its number of lines.
        for (int n = 1; n <= 3; ++n) {
            db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, CODPROY, TEXTO, MEDICION) "
                               "VALUES (1, :n, 'P/1', :t, :m)");
            dm->Ejecutar_SQL(s.bind("n", n).bind("t", QStringLiteral("Partida %1").arg(n)).bind("m", 2.5 * n));
        }
        // Project 1 is the starting point that the tests expect from idCursor() and idActual()
        // before they move.
        actual(1);
    }
    void TearDown() override
    {
        // The window goes first, while the dialog and the form made before it still exist. The
        // configuration table is shared by the whole process, so it is closed here, before the
        // base class tears down what lies under it.
        ventana.reset();
        progreso.reset();
        copiar.reset();
        core::tb_config().close();
        PerfilTest::TearDown();
    }
    QString ruta(const char *nombre) const { return QDir(carpeta.path()).filePath(QString::fromUtf8(nombre)); }
    // Counts every row of the table, also those marked ELIMINADO, which the list does not show. A
    // restored project is expected to take this value plus one.
    int ultimo() { return contar("SELECT MAX(IDPROYECT) FROM PROYECT"); }
    // The row the window's cursor stands on. It may differ from idActual(), the project recorded
    // in the configuration table: after a restore in the open list the first is 3 and the second
    // still 2.
    int idCursor() { return cursor().field("idProyect").asInt(); }
    int idActual() { return core::tb_config().field("idProyect").asInt(); }

    // "Guardar" answered with this file and filter; true when the copy was written.
    void guardar(const QString &archivo, const QString &filtro)
    {
        DialogScript guion;
        guion.answerSaveFile(archivo, filtro);
        guion.answerMessage(Answer::Ok, QStringLiteral("COPIA DEL PROYECTO FINALIZADA"));
        // click() runs the whole save before it returns, dialogs included, so the answers have to
        // be scripted before it.
        ventana->sbGuardar->click();
        guion.verifyDone();
        EXPECT_FALSE(progreso->isVisible());
    }
    // "Restaurar" of a copy of a project that still exists, confirmed.
    void restaurar(const QString &archivo)
    {
        DialogScript guion;
        guion.answerOpenFile(archivo);
        // This helper expects the question about an existing project. A restore of a project
        // marked ELIMINADO does not ask it and needs a script of its own.
        guion.answerMessage(Answer::Yes, QStringLiteral("EL PROYECTO QUE VA A RESTAURAR YA EXISTE."));
        guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
        ventana->sbRestaurar->click();
        guion.verifyDone();
        EXPECT_FALSE(progreso->isVisible());
    }

    QTemporaryDir carpeta;
    std::unique_ptr<projects::TFrm_Copiar> copiar;
    std::unique_ptr<core::TfProgressDialog> progreso;
};

} // namespace

// Puts the window into each state, then compares four buttons with the case's expected flags. A
// new window is opened for every case.
TEST_F(PerfilCopias, TheCopyAndAgreementButtonsFollowTheWindowsState)
{
    struct Caso {
        const char *estado;
        std::function<void(PerfilCopias &)> preparar;
        // Expected isEnabled() of sbGuardar, sbRestaurar, sbProvincia and bbImprimirConvenio, in
        // that order.
        bool guardar, restaurar, provincia, convenio;
    };
    // Copying and restoring belong to browsing, choosing an agreement to editing, and printing one
    // to both. With no project left only restoring makes sense, since it is a way to get one.
    const Caso casos[] = {
        {"consulta", [](PerfilCopias &) {}, true, true, false, true},
        {"modificando", [](PerfilCopias &t) { t.ventana->sbModificar->click(); }, false, false, true, true},
        {"nuevo", [](PerfilCopias &t) { t.ventana->acNuevoProyecto->trigger(); }, false, false, true, true},
        {"sin proyectos",
         [](PerfilCopias &t) {
             // The rows are deleted behind the dataset's back, so it has to be refreshed, and the
             // buttons are recomputed by hand because no click does it. Nothing puts the projects
             // back, so this case must stay the last one.
             t.ejecutar("DELETE FROM PROYECT");
             t.p().refresh();
             t.ventana->Controlar_Pantalla();
         },
         false, true, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.estado);
        abrir();
        c.preparar(*this);
        // A widget on a tab page that is not current reports isVisible() as false, so the check on
        // the print button needs its page in front.
        ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
        EXPECT_EQ(ventana->sbGuardar->isEnabled(), c.guardar);
        EXPECT_EQ(ventana->sbRestaurar->isEnabled(), c.restaurar);
        EXPECT_EQ(ventana->sbProvincia->isEnabled(), c.provincia);
        EXPECT_EQ(ventana->bbImprimirConvenio->isEnabled(), c.convenio);
        EXPECT_TRUE(ventana->bbImprimirConvenio->isVisible());
        // close() sends the window its close event, which destroying the object alone would not
        // do.
        ventana->close();
        ventana.reset();
    }
}

// Each round saves project 1 under another name, checks the files written, then restores that copy
// while the original still exists. The result has to be a further project with a new key and the
// same lines, on which the window ends up. All rounds share one window and one database, so the
// restored projects pile up.
TEST_F(PerfilCopias, ABackupThroughTheButtonRestoresAsANewCurrentProject)
{
    struct Caso {
        const char *nombre;
        const char *respuesta; // the name the user gives
        // A reference is enough: it is bound to one of the two constants above, which outlive the
        // table.
        const QString &filtro;
        const char *datos;  // the files written
        const char *indice; // empty: one KV2 file
    };
    // An extension the user types wins over the filter: OBRA4.KVO with the KV2 filter still gives
    // a pair, and its index takes over the capitals. Without an extension the filter decides, so
    // obra2 becomes obra2.kv2 and obra3 becomes obra3.kvo with obra3.dat.
    const Caso casos[] = {
        {"kv2 propuesto", "obra.kv2", KV2, "obra.kv2", ""},
        {"kv2 sin extension", "obra2", KV2, "obra2.kv2", ""},
        {"par sin extension", "obra3", Par, "obra3.kvo", "obra3.dat"},
        {"par en mayusculas", "OBRA4.KVO", KV2, "OBRA4.KVO", "OBRA4.DAT"},
    };
    abrir();
    // Read before the first restore, it gives 3, the number each restored project must reach too.
    const int renglones = contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The round before ended on the project it restored, so the window is brought back to
        // project 1 and redrawn.
        actual(1);
        ventana->Mostrar_Proyecto_Actual();
        // Starting from a tab other than the general data makes both results visible: saving must
        // stay on this tab, while restoring must move to tsDatosGenerales.
        ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
        {
            DialogScript guion;
            guion.answerSaveFile(ruta(c.respuesta), c.filtro);
            guion.answerMessage(Answer::Ok, QStringLiteral("COPIA DEL PROYECTO FINALIZADA"));
            ventana->sbGuardar->click();
            guion.verifyDone();
            // first() on an empty list is undefined, so the test has to stop here if no dialog was
            // shown.
            ASSERT_FALSE(guion.shown().isEmpty());
            const ui::FileDialogOptions &o = guion.shown().first().file;
            // The project's code names the copy, without what no file name may hold.
            EXPECT_EQ(QFileInfo(o.folder).fileName(), QStringLiteral("P_1.kv2"));
            EXPECT_EQ(o.filter, KV2 + QStringLiteral(";;") + Par);
            // The file dialog could only ask about the single name typed. The window asks by
            // itself, in one question that names both files of a pair.
            EXPECT_FALSE(o.confirmOverwrite);
        }
        EXPECT_FALSE(progreso->isVisible());
        EXPECT_TRUE(QFileInfo(ruta(c.datos)).isFile());
        if (*c.indice) {
            EXPECT_TRUE(QFileInfo(ruta(c.indice)).isFile());
        }
        // No file with this mark in its name may stay in the folder next to the finished copy.
        EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).filter(QStringLiteral(".nueva-")).size(), 0);
        // Nothing moved: the copy leaves the window where it was.
        EXPECT_EQ(idCursor(), 1);
        EXPECT_EQ(ventana->pcPerfil->currentWidget(), ventana->tsManoObra);

        // Keys start at 1 and 2, and project 2 is the only one with another code. The first
        // restore therefore gets key 3 and leaves two projects coded P/1, the second gets key 4
        // and leaves three, which is why the count below is nuevo - 1.
        const int nuevo = ultimo() + 1;
        restaurar(ruta(c.datos));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PROYECT WHERE CODPROY = 'P/1'"), nuevo - 1);
        EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :i").bind("i", nuevo)),
                  renglones);
        EXPECT_EQ(idCursor(), nuevo);
        EXPECT_EQ(idActual(), nuevo);
        EXPECT_EQ(ventana->edProyecto->text(), QStringLiteral("P/1 - Obra 1"));
        EXPECT_EQ(ventana->pcPerfil->currentWidget(), ventana->tsDatosGenerales);
        EXPECT_EQ(p().state(), db::Dataset::State::Browse);
        EXPECT_TRUE(ventana->sbModificar->isEnabled());
    }
}

// The name is typed without extension under the pair filter, so one answer stands for two existing
// files. A single question has to name both, and the reply has to hold for both.
TEST_F(PerfilCopias, ReplacingAnEarlierCopyIsAskedOnceForAllItsFiles)
{
    struct Caso {
        const char *nombre;
        Answer respuesta;
        bool reemplazada;
    };
    abrir();
    // Both files are written anew in each round, so the accepted case starts from the same old
    // content as the refused one.
    for (const Caso &c : {Caso{"no", Answer::No, false}, Caso{"si", Answer::Yes, true}}) {
        SCOPED_TRACE(c.nombre);
        escribir(ruta("vieja.kvo"), "antes");
        escribir(ruta("vieja.dat"), "antes");
        DialogScript guion;
        guion.answerSaveFile(ruta("vieja"), Par);
        guion.answerMessage(c.respuesta, QStringLiteral("Ya existe una copia con ese nombre:"));
        // A refusal ends the save without a closing message, so none is scripted.
        if (c.reemplazada)
            guion.answerMessage(Answer::Ok, QStringLiteral("COPIA DEL PROYECTO FINALIZADA"));
        ventana->sbGuardar->click();
        guion.verifyDone();
        // Position 0 is the save dialog and position 1 the question, so there must be at least two
        // entries before at(1) is read.
        ASSERT_GE(guion.shown().size(), 2);
        const QString pregunta = guion.shown().at(1).text;
        EXPECT_TRUE(pregunta.contains(QDir::toNativeSeparators(ruta("vieja.kvo")))) << pregunta.toStdString();
        EXPECT_TRUE(pregunta.contains(QDir::toNativeSeparators(ruta("vieja.dat")))) << pregunta.toStdString();
        // The old bytes must survive exactly when the answer was No. The .dat file is checked as
        // well, since a half replaced pair would no longer belong together.
        EXPECT_EQ(contenido(ruta("vieja.kvo")) == "antes", !c.reemplazada);
        EXPECT_EQ(contenido(ruta("vieja.dat")) == "antes", !c.reemplazada);
        EXPECT_FALSE(progreso->isVisible());
    }
}

// Follows a restore made while the list is open: the project joins the list and the cursor goes to
// it, but the configuration table changes only when the list is closed.
TEST_F(PerfilCopias, ARestoreInTheListAddsTheProjectAndLeavesTheCursorOnIt)
{
    abrir();
    // The copy has to be made now, while project 1 still counts as existing.
    guardar(ruta("lista.kv2"), KV2);
    // A project that no longer exists is restored without a question.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ELIMINADO = :s WHERE IDPROYECT = 1").bind("s", true));
    // The mark was set by SQL, past the open dataset, so the cursor shows the row until it is
    // refreshed.
    p().refresh();
    actual(2);
    ventana->Mostrar_Proyecto_Actual();
    ventana->sbBuscar->click();
    ASSERT_TRUE(ventana->enListado());
    EXPECT_EQ(ventana->stContador->text(), QStringLiteral("1 Proyectos"));
    EXPECT_EQ(listados(), QList<int>({2}));
    // The cursor is placed on project 2 so that its later move to the restored project can be
    // seen.
    ASSERT_TRUE(cursor().locate(QStringLiteral("idProyect"), {2}));

    DialogScript guion;
    guion.answerOpenFile(ruta("lista.kv2"));
    guion.answerMessage(Answer::Ok, QStringLiteral("Proyecto Restaurado."));
    ventana->sbRestaurar->click();
    guion.verifyDone();

    // Project 1 is only marked, its row still holds key 1, and project 2 holds key 2. The restored
    // project therefore gets 3 and not its old key.
    const int nuevo = 3;
    EXPECT_TRUE(ventana->enListado());
    EXPECT_EQ(ventana->stContador->text(), QStringLiteral("2 Proyectos"));
    EXPECT_TRUE(listados().contains(nuevo));
    EXPECT_EQ(idCursor(), nuevo);
    // The list makes a project current only as it closes on it.
    EXPECT_EQ(idActual(), 2);
    EXPECT_FALSE(ventana->sbNuevo->isEnabled());
    // The same button that opened the list closes it, and closing makes the project under the
    // cursor the current one.
    ventana->sbBuscar->click();
    EXPECT_FALSE(ventana->enListado());
    EXPECT_EQ(idActual(), nuevo);
    EXPECT_EQ(ventana->edProyecto->text(), QStringLiteral("P/1 - Obra 1"));
}

// Four ways for a restore to stop: cancelled, index file absent, content that is no copy, and a
// refused question. Each must leave the number of projects, the cursor, the current project and
// the title as they were.
TEST_F(PerfilCopias, ARestoreThatDoesNotHappenLeavesTheWindowAsItWas)
{
    abrir();
    guardar(ruta("buena.kvo"), Par);
    // This is the data file of a real copy without its .dat, so the only thing wrong with it is
    // the missing index.
    escribir(ruta("suelta.kvo"), contenido(ruta("buena.kvo")));
    escribir(ruta("basura.kv2"), "esto no es una copia");
    struct Caso {
        const char *nombre;
        // Fills the script with the answers for the case. It has to run before the click, which
        // opens the dialogs.
        std::function<void(DialogScript &)> guion;
        bool error; // the last thing shown is an error box
    };
    const Caso casos[] = {
        {"cancelado", [](DialogScript &g) { g.answerOpenFile(QString()); }, false},
        {"sin indice",
         [&](DialogScript &g) {
             g.answerOpenFile(ruta("suelta.kvo"));
             g.answerMessage(Answer::Ok, QDir::toNativeSeparators(ruta("suelta.dat")));
         },
         true},
        {"no es copia",
         [&](DialogScript &g) {
             g.answerOpenFile(ruta("basura.kv2"));
             g.answerMessage(Answer::Ok);
         },
         true},
        {"el proyecto existe y no se confirma",
         [&](DialogScript &g) {
             // The user picks the index instead of the data file. Reaching the question shows that
             // the pair is found from either of its files.
             g.answerOpenFile(ruta("buena.dat"));
             g.answerMessage(Answer::No, QStringLiteral("EL PROYECTO QUE VA A RESTAURAR YA EXISTE."));
         },
         false},
    };
    // Taken after the copies are written and before the first attempt, and valid for all cases
    // because none of them may add a project.
    const int proyectos = contar("SELECT COUNT(*) FROM PROYECT");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DialogScript guion;
        c.guion(guion);
        ventana->sbRestaurar->click();
        guion.verifyDone();
        ASSERT_FALSE(guion.shown().isEmpty());
        // The kind of dialog is checked too, because a cancelled case ends on the file dialog. A
        // refused question is a message as well, but not an error.
        EXPECT_EQ(guion.shown().last().kind == ui::DialogKind::Message
                      && guion.shown().last().messageKind == ui::MessageKind::Error,
                  c.error);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM PROYECT"), proyectos);
        EXPECT_EQ(idCursor(), 1);
        EXPECT_EQ(idActual(), 1);
        EXPECT_EQ(ventana->edProyecto->text(), QStringLiteral("P/1 - Obra 1"));
        EXPECT_FALSE(progreso->isVisible());
    }
}

// Opens the agreement dialog from a project in edit, first cancelling and then accepting another
// province, and checks the row, the focus and what is saved after each.
TEST_F(PerfilCopias, ProvinciaCopiesTheChosenAgreementIntoTheRowInEdit)
{
    // Both agreements share country, level and amounts, so only the province and the agreement's
    // name tell which one was copied.
    for (const char *provincia : {"Valencia", "Sevilla"}) {
        db::SqlStatement s("INSERT INTO BD_ZONA (PAIS, PROVINCIA, CONVENIO, NIV_OP, PBASE_OP, PTOTAL1_OP, GRNTOT_OP)"
                           " VALUES ('España', :p, :c, 'VIII', 100, 100, 100)");
        dm->Ejecutar_SQL(s.bind("p", QString::fromLatin1(provincia))
                             .bind("c", QStringLiteral("Conv. %1").arg(QLatin1String(provincia))));
    }
    // The percentage is written along with the number of employees because a direct UPDATE does
    // not pass through the entry rules that would derive it.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ZONA_PAIS = 'España', ZONA_PROV = 'Sevilla', "
                                      "ZCONVENIO = 'Conv. Sevilla', N_EMPLE = 5, PC_GDGI = 7 WHERE IDPROYECT = 1"));
    p().refresh();
    actual(1);
    abrir();
    struct Caso {
        const char *nombre;
        bool aceptar;
        const char *provincia;
    };
    // The cancelled round comes first, as it needs the project still on Sevilla; the accepted one
    // changes it to Valencia for good.
    for (const Caso &c : {Caso{"cancelado", false, "Sevilla"}, Caso{"aceptado", true, "Valencia"}}) {
        SCOPED_TRACE(c.nombre);
        ventana->sbModificar->click();
        ASSERT_EQ(p().state(), db::Dataset::State::Edit);
        ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
        // Focus starts on the button, so its move to the N_EMPLE box after accepting can be told
        // from a focus that was already there.
        ventana->sbProvincia->setFocus();
        DialogScript guion;
        guion.answerDialog(
            [&](QDialog *d) {
                auto *f = qobject_cast<projects::TFrm_Zonas *>(d);
                // ASSERT_TRUE cannot be used in a lambda that returns a value, so the failed cast
                // is recorded and the dialog is then rejected by hand.
                EXPECT_TRUE(f);
                if (!f)
                    return int(QDialog::Rejected);
                // The dialog has to open on the agreement the project already has, not on the
                // first one in the table.
                EXPECT_EQ(f->Pais(), QStringLiteral("España"));
                EXPECT_EQ(f->tbZonas->field("PROVINCIA").asString(), QStringLiteral("Sevilla"));
                if (!c.aceptar)
                    return int(QDialog::Rejected);
                EXPECT_TRUE(f->tbZonas->locate(QStringLiteral("PROVINCIA"), {QStringLiteral("Valencia")}));
                f->Btn_Aceptar->click();
                return f->result();
            },
            QStringLiteral("Frm_Zonas"));
        ventana->sbProvincia->click();
        guion.verifyDone();
        // The choice only fills the row in edit. It reaches the database later, when bbAceptar is
        // clicked.
        EXPECT_EQ(p().state(), db::Dataset::State::Edit);
        EXPECT_EQ(caja("ZONA_PROV")->text(), QString::fromLatin1(c.provincia));
        EXPECT_EQ(p().field("ZCONVENIO").asString(), QStringLiteral("Conv. ") + QLatin1String(c.provincia));
        EXPECT_EQ(ventana->focusWidget() == caja("N_EMPLE"), c.aceptar);
        if (c.aceptar) {
            EXPECT_EQ(p().field("ZNIV_OP").asString(), QStringLiteral("VIII"));
            EXPECT_EQ(p().field("ZGRNTOT_OP").asMoney(), money("100"));
            // The hour cost follows: 7 % for five workers.
            EXPECT_EQ(p().field("TCONV_OP").asMoney(), money("107"));
        }
        ventana->bbAceptar->click();
        ASSERT_EQ(p().state(), db::Dataset::State::Browse);
        EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT ZONA_PROV FROM PROYECT WHERE IDPROYECT = 1")),
                  QString::fromLatin1(c.provincia));
    }
}

// Prints twice, once from the saved row and once with an unsaved description, and reads the texts
// of the page in the preview.
TEST_F(PerfilCopias, ImprimirConvenioPreviewsTheRowsAgreementUnderItsTitle)
{
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ZONA_PAIS = 'España', ZONA_PROV = 'Sevilla', "
                                      "ZCONVENIO = 'Ejemplo a revisar', ZGRNTOT_OP = 99 WHERE IDPROYECT = 1"));
    p().refresh();
    actual(1);
    abrir();
    ventana->pcPerfil->setCurrentWidget(ventana->tsManoObra);
    struct Caso {
        const char *nombre;
        // Brings the window into the case's state. The second one leaves it in edit, which the
        // checks after the loop count on, so the order matters.
        std::function<void(PerfilCopias &)> preparar;
        const char *titulo;
    };
    const Caso casos[] = {
        {"guardado", [](PerfilCopias &) {}, "Proyecto: Obra 1"},
        // In edit it prints what is on the screen, saved or not.
        {"modificando",
         [](PerfilCopias &t) {
             t.ventana->sbModificar->click();
             // The description is typed with the general data tab in front, then the labour tab
             // comes back because the print button must be visible again.
             t.ventana->pcPerfil->setCurrentWidget(t.ventana->tsDatosGenerales);
             t.teclear("DESCRIP", QStringLiteral("Nave industrial"));
             t.ventana->pcPerfil->setCurrentWidget(t.ventana->tsManoObra);
         },
         "Proyecto: Nave industrial"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar(*this);
        ASSERT_TRUE(ventana->bbImprimirConvenio->isVisible());
        ventana->bbImprimirConvenio->click();
        std::unique_ptr<core::TFrm_Preview> vista;
        // The preview is a window of its own, so it is looked for among the top-level widgets.
        // vista takes ownership and destroys it at the end of the round, so the next search does
        // not find an old one.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<core::TFrm_Preview *>(w); v && v->isVisible())
                vista.reset(v);
        ASSERT_TRUE(vista);
        const report::Document *doc = vista->Vista()->documento();
        // The page count is checked before page 0 is read.
        ASSERT_TRUE(doc && doc->pageCount() == 1);
        const QStringList textos = doc->pageTexts(0);
        const QString todo = textos.join(u'|');
        EXPECT_TRUE(textos.contains(QString::fromUtf8(c.titulo))) << todo.toStdString();
        EXPECT_TRUE(textos.contains(QStringLiteral("Ejemplo a revisar"))) << todo.toStdString();
        EXPECT_TRUE(textos.contains(QStringLiteral("Sevilla"))) << todo.toStdString();
        // The amount 99 is expected in Spanish format, with a decimal comma and two decimals.
        EXPECT_TRUE(textos.contains(QStringLiteral("99,00"))) << todo.toStdString();
    }
    // Printing changes nothing in the row.
    EXPECT_EQ(p().state(), db::Dataset::State::Edit);
    ventana->bbCancelar->click();
    // The typed description was printed but never saved, so after cancelling the table must still
    // hold the first one.
    EXPECT_EQ(dm->Texto_SQL(db::SqlStatement("SELECT DESCRIP FROM PROYECT WHERE IDPROYECT = 1")), QStringLiteral("Obra 1"));
}
