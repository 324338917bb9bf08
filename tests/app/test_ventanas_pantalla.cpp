// Every window and dialog that the main menu and its modules open fits the screen the program
// runs on (a 1366 × 768 laptop, and a larger screen): on the strip's screen, below the strip,
// with its buttons in view; in every interface language, showing its texts in that language.
#include "app/modulosprograma.h"
#include "budgets/buscar/tselecttitulspartidesform.h"
#include "budgets/cifras/tpresupdm.h"
#include "budgets/descompuesto/guardaroperacion.h"
#include "budgets/duplicar/tfrm_duplicar.h"
#include "budgets/editor/tfrm_rendimiento.h"
#include "budgets/mediciones/tformmediciones.h"
#include "budgets/nomenclator/tformnomenclator.h"
#include "budgets/numeracion/tpresupselectiponumform.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "budgets/partidas/tpartidesdm.h"
#include "budgets/regular/tpresupajustform.h"
#include "budgets/vistacifras/tprestoform.h"
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsdm.h"
#include "budgets_quick_fiebdc/costes/tfiebdcmaterialsform.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcdm.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcform.h"
#include "budgets_quick_fiebdc/fiebdcpresup/imprimirfiebdc.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "budgets_quick_fiebdc/rapido/tgrupoperacionsusuariform.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tpresupfiebdcpresupdm.h"
#include "budgets_quick_fiebdc/fiebdcpresup/tvistapresupfiebdcform.h"
#include "budgets_quick_fiebdc/vistarapido/imprimirrapido.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapiddm.h"
#include "budgets_quick_fiebdc/vistarapido/tvistapresuprapidform.h"
#include "planning/kuvo/tformtipoplanificacion.h"
#include "planning/rapido/tformtipoplanificacionrapido.h"
#include "planning/kuvo/tplanificaciodm.h"
#include "planning/rapido/tselectpreumobraform.h"
#include "planning/kuvo/tplanificacioform.h"
#include "planning/rapido/tvistaplanigrapiddm.h"
#include "planning/rapido/tvistaplanigrapidform.h"
#include "certification/certificar/tcertificaciopendentform.h"
#include "certification/certificar/tformcertmediciones.h"
#include "certification/datos/tcertificaciodm.h"
#include "certification/dialogos/dialogoscertificacion.h"
#include "certification/dialogos/tcerthistform.h"
#include "certification/dialogos/tcertificaciocoincidentform.h"
#include "certification/facturas/tformcertiffacturasficha.h"
#include "certification/pantalla/tcertificacioform.h"
#include "platform/db/querydataset.h"
#include "core/ajustes/configuracion.h"
#include "core/datos/tdbkuvo.h"
#include "core/entregados/cargadatosentregados.h"
#include "core/lib/registro.h"
#include "core/lineas/tdatabasedm.h"
#include "core/menu/registromodulos.h"
#include "core/menu/tfrm_menu.h"
#include "followup/listadospresencia/tformpresencialistados.h"
#include "followup/presencia/tformpresenciabuscar.h"
#include "followup/presencia/tformpresenciaficha.h"
#include "planning/dialogos/tformdesplazarcapuobra.h"
#include "planning/dialogos/tformescalatemporal.h"
#include "planning/dialogos/tformimprimirgantt.h"
#include "planning/gantt/tformdiagramagantt.h"
#include "planning/presencia/tformpresenciatrabajos.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"
#include "platform/gantt/timescale.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/sys/desktop.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windowfit.h"
#include "pricedb/arbolgeneral/seleccionaroperacion.h"
#include "pricedb/arbolgeneral/tfrm_arbolgeneral.h"
#include "pricedb/arbolmanoobra/arbolmanoobra.h"
#include "pricedb/arbolmanoobra/tfrm_arbolgeneralmanoobra.h"
#include "pricedb/arbolmateriales/arbolmateriales.h"
#include "pricedb/arbolmateriales/fuentesmateriales.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/dialogos/tformmaterialesindirectos.h"
#include "pricedb/fichamaterial/tformmaterialesficha.h"
#include "pricedb/dialogos/tptofiebdcarbolbuscarform.h"
#include "pricedb/dialogos/tptofiebdcguardaroperfrm.h"
#include "pricedb/familias/menumateriales.h"
#include "pricedb/familias/tformarbolmatbuscar.h"
#include "pricedb/familias/tformseleccionfamilia.h"
#include "pricedb/fiebdc/tfrmimportarbdfiebdcdm.h"
#include "pricedb/fiebdc/tfrmimportarfiebdc.h"
#include "pricedb/importacionexcel/tfrm_arbolgeneralmaterialesimportarexcel.h"
#include "pricedb/parametrica/tptofiebdcparametricafrm.h"

#include "dialogscript.h"
#include "ganttfixture.h"
#include "languagecheck.h"
#include "libroxls.h"
#include "nucleoprueba.h"
#include "testdb.h"
#include "testenv.h"
#include "windowcheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace kuvo;

namespace {

// The seam of these tests: every dialog is shown, checked and cancelled; every question gets
// the answer that does nothing, or the one that goes on when a test says so.
class Revisor : public test::CancellingDialogs {
public:
    // Nothing is put on screen: the message is kept as "caption: text" for informe(), both parts
    // are searched for Castellano, and the caller gets its answer at once. The last argument, left
    // unnamed, plays no part in the choice of the answer.
    ui::Answer message(ui::MessageKind, const QString &caption, const QString &text, ui::Buttons buttons,
                       ui::Answer) override
    {
        mensajes << caption + QStringLiteral(": ") + text;
        // Caption and text are looked at one by one, so the failure quotes just the part left in
        // Castellano. The language is asked for at the time of the message, because a test may
        // switch it between two messages.
        for (const QString &t : {caption, text})
            if (test::isCastellanoLeftover(t, i18n::LanguageManager::instance().language()))
                fallos << QStringLiteral("a message in Castellano: ") + t;
        // With seguir set the answer is the first button of the set asked for, so the code under
        // test goes on past a confirmation. Otherwise ui::doNothingAnswer picks the way out for
        // that set of buttons.
        return seguir ? ui::answersOf(buttons).constFirst() : ui::doNothingAnswer(buttons);
    }
    // Stands in for a modal exec(): the dialog is shown without blocking, checked, hidden and
    // reported as cancelled. A click made here may open another dialog, which comes back through
    // this same method before the outer call ends. So vistos holds the outer dialog first and the
    // inner one after it.
    int execDialog(QDialog *dialog) override
    {
        // A null dialog leaves vistos untouched, so a test that expects a window name there still
        // notices that nothing was shown.
        if (!dialog)
            return QDialog::Rejected;
        // The click below runs the program's own code, which may destroy the dialog. The QPointer
        // turns null in that case, and the dialog is then not touched again.
        QPointer<QDialog> guard(dialog);
        dialog->show();
        QCoreApplication::processEvents(); // as exec() lets the dialog settle
        revisar(dialog);
        // A button of this dialog that opens the next one, pressed once.
        if (auto *b = pulsar.isEmpty() ? nullptr : dialog->findChild<QAbstractButton *>(pulsar)) {
            // Cleared before the click, not after it: the dialog that the click opens enters
            // execDialog while the click is still running, and would otherwise look for the same
            // button again.
            pulsar.clear();
            b->click();
        }
        // Hidden by hand because it was shown by hand. Left visible, it would be listed by
        // ventanas() and checked a second time as a window of its own.
        if (guard)
            dialog->hide();
        // The result is Rejected even after a button was pressed inside, so callers take their
        // cancel path. That is why the tests expect false, 0 or an aceptado that is false from the
        // functions that open dialogs.
        return QDialog::Rejected;
    }

    // Records the window and runs the checks independently, so one call can add several failures
    // for the same window. Failures are gathered as text instead of being raised here, because
    // this runs deep inside the program's calls. The test looks at fallos afterwards and prints
    // them with informe(), so it has to clear the lists before the step it wants to judge.
    void revisar(QWidget *w)
    {
        vistos << test::windowName(w);
        const ::testing::AssertionResult cabe = test::fitsWithButtonsInView(w);
        if (!cabe)
            fallos << QString::fromStdString(cabe.message());
        if (const ::testing::AssertionResult entero = test::textsWhole(w); !entero)
            fallos << QString::fromStdString(entero.message());
        // The leftovers of one window are joined into a single failure, which names the window and
        // lists the texts in one line.
        const QStringList restos = test::castellanoLeftovers(w);
        if (!restos.isEmpty())
            fallos << test::windowName(w) + QStringLiteral(" in Castellano: ") + restos.join(QStringLiteral(" | "));
        // The picture is taken whether or not the checks passed, so a window that failed can be
        // seen as it was at that moment.
        capturar(w);
    }

    // KUVO_TEST_SHOTS=<folder>: a picture of the screen with the strip and every window
    // checked, where they lie, to look at.
    static void capturar(QWidget *w)
    {
        // Without the variable the method does nothing and costs almost nothing. With it, the
        // folder must exist already, since saving an image does not create folders.
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        // Window positions are global while the image starts at 0,0, so the corner of the screen
        // is subtracted below. On a second screen that begins at x = 1366, a window at x = 1400 is
        // drawn at x = 34.
        const QRect pantalla = w->screen()->geometry();
        QImage imagen(pantalla.size(), QImage::Format_RGB32);
        imagen.fill(QColor(0x30, 0x40, 0x50));
        QPainter p(&imagen);
        // The strip is drawn first and the checked window over it, so a window that covers the
        // strip shows in the picture. topStrip() may give null, which is skipped.
        for (QWidget *v : {ui::topStrip(), w}) {
            if (!v)
                continue;
            // grab() renders the contents of a widget but not the frame that the window system
            // draws. The frame's area is therefore filled in grey first, and the contents go on
            // top at geometry(), inside that frame.
            p.fillRect(v->frameGeometry().translated(-pantalla.topLeft()), Qt::darkGray);
            p.drawPixmap(v->geometry().topLeft() - pantalla.topLeft(), v->grab());
        }
        // Painting has to end before the image is saved, as the painter is still bound to it until
        // then.
        p.end();
        // Windows without an object name are filed under their class name, so that two unnamed
        // windows of different classes do not share a picture.
        const QString nombre = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                          : w->objectName();
        // The file name is made of window, screen size and language. A window checked again with
        // the same three overwrites its earlier picture, so only the last state is kept.
        imagen.save(QDir(carpeta).filePath(QStringLiteral("%1-%2x%3-%4.png")
                                               .arg(nombre)
                                               .arg(pantalla.width())
                                               .arg(pantalla.height())
                                               .arg(i18n::languageCode(i18n::LanguageManager::instance().language()))));
    }

    // These three grow until a test clears them. A test that counts vistos clears it just before
    // the step it measures. Messages go to mensajes alone and never count as a window seen.
    QStringList vistos, fallos, mensajes;
    // Stays as set for the whole test. It decides only the answers to messages: dialogs are
    // cancelled either way.
    bool seguir = false;
    // Object name of a button to press inside a dialog, empty for none. It is used up by the first
    // dialog that has such a button; if a dialog has none, the name stays for the next one.
    QString pulsar;
};

// The common ground of the tests: a started program core with its strip on screen, and the revisor
// in place of real dialogs. The helpers fall into three groups: those that insert rows with long
// texts, those that run something and check what it shows, and those that close and clean up. The
// parameterised fixtures below add only a language or a row of a table to it.
class VentanasEnPantalla : public ::testing::Test {
protected:
    // The dialog seam goes in before the core starts, so even a message raised during the start is
    // recorded and does not wait for a user. The stores, the modules and the rows come next, and
    // the strip last, when what it may read is in place.
    void SetUp() override
    {
        previous = ui::setDialogs(&revisor);
        // Answers that the document was opened, without starting another program. TearDown puts an
        // empty opener back.
        sys::setDesktopOpener([](const QString &) { return true; });
        // The macro stops SetUp here if the start fails, before dm is dereferenced below.
        // GoogleTest then skips the test body but still calls TearDown, which for that reason has
        // to cope with members that were never made.
        ASSERT_NO_FATAL_FAILURE(test::iniciarNucleo(settings, dm));
        // The budget line store the program makes at start, behind the own-kind editor.
        partidas = std::make_unique<budgets::TPartidesDm>(*dm);
        // Built from the database and from partidas, like rapido and fiebdc below, so partidas has
        // to exist first and has to go after them.
        operaciones = std::make_unique<budgets::TOperacionsDm>(*dm, *partidas);
        rapido = std::make_unique<budgets_quick_fiebdc::TPresupRapidDm>(*dm, *partidas);
        fiebdc = std::make_unique<budgets_quick_fiebdc::TPresupFIEBDCDm>(*dm, *partidas);
        app::Registrar_Modulos_Programa();
        // The two projects share the plain budget type 1. Tests that need a quick or a FIEBDC
        // budget change project 3 or add a project of their own.
        for (int id : {3, 5})
            addProject(id);
        addCustomer();
        addWarehouse();
        // Written before the menu is made, so that project 3 is on record as the last one used. It
        // is the project that the helpers with long rows fill.
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastProyectoId"), 3);
        menu = std::make_unique<core::TFrm_Menu>();
        core::Cargar_Configuracion();
        menu->Aplicar_Accesos();
        menu->show();
        // Lets the strip take its final place and size. The other windows are measured against the
        // space that it leaves, so it has to be settled before the first check.
        QCoreApplication::processEvents();
    }
    // Undoes SetUp from the top down: windows first, then the materials tree, the strip, the
    // stores, the global registers and at last the database. Any object that goes after the
    // database it was built on would hold a dangling reference. It runs after a failed test too,
    // so each step has to work on what is left.
    void TearDown() override
    {
        cerrarVentanas();
        // The materials tree stays between uses: it goes before the database does.
        pricedb::LiberarArbolMateriales();
        // The language manager is one object for the whole test program, so a language left on
        // would leak into the next test. Several tests compare titles written in Castellano and
        // rely on this.
        i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
        menu.reset();
        fiebdc.reset();
        rapido.reset();
        operaciones.reset();
        partidas.reset();
        // The registered modules and the menu's services are global too. They are emptied once the
        // strip is gone and before the database goes, and SetUp registers the modules anew for the
        // next test.
        core::RegistroModulos::Vaciar();
        core::Servicios_Menu() = {};
        dm.reset();
        sys::setDesktopOpener({});
        // The revisor is a member of the fixture and dies with it, so the seam must stop pointing
        // at it here.
        ui::setDialogs(previous);
    }

    // A quick (FIEBDC) budget of one chapter and one line, for "Presupuesto RÁPIDO" ("Presupuesto
    // FIEBDC").
    void presupuestoRapido(int id = 9, int tipo = 2)
    {
        // Called with its defaults it makes project 9, code R9, of type 2; the walk through the
        // menu asks for project 10 of type 3 as well. The ids differ so that both can stand in one
        // database.
        db::SqlStatement p("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, AutoNumerar, "
                           "FmtPartA, FmtPartB, FmtPartC, SeparadorPartida) VALUES (:id, :cod, 'Obra rápida', :t, 1, TRUE, "
                           "'%d', '%d', '%d', '.')");
        dm->Ejecutar_SQL(p.bind("id", id).bind("cod", QStringLiteral("R%1").arg(id)).bind("t", tipo));
        db::SqlStatement g("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, CODPARTAUSER, "
                           "ESANEXO) VALUES (:id, 1, 'MAN', '', 'Cimentación', 'Cimentación', '1', FALSE)");
        dm->Ejecutar_SQL(g.bind("id", id));
        // CodPartB is 0: the line hangs straight from chapter 1, without a work unit between them,
        // in keeping with the single chapter inserted above and none below it.
        db::SqlStatement l("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, UNIDAD, "
                           "OPMEMO, TEXTO, MEDICION, T_PRECIO_UD) VALUES (:id, 1, 5, 1, 0, 1, 'MAN', 'm2', 'Solera', 'Solera', "
                           "2, 10)");
        dm->Ejecutar_SQL(l.bind("id", id));
        // The project cursor knows it, as it knows the projects made in "Ficha de Proyecto".
        if (dm->perfilTb().isActive())
            dm->perfilTb().refresh();
    }
    void addProject(int id)
    {
        // The id also serves as the day in March, so project 3 is "P3", "Obra 3", dated 3 March
        // 2026. This holds only for ids from 1 to 31, the days that make a valid date.
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, PRES_FECHA, TIPUSPRESUPTO) "
                           "VALUES (:i, :c, :d, :f, 1)");
        s.bind("i", id).bind("c", QStringLiteral("P%1").arg(id)).bind("d", QStringLiteral("Obra %1").arg(id))
            .bind("f", QDate(2026, 3, id));
        dm->Ejecutar_SQL(s);
    }
    // A chart for the project (its id too) whose chapter, work unit and operation carry the
    // longest texts.
    void planLargo(int id)
    {
        // The chart takes the same number as the project, with :p bound once for both columns. The
        // tasks below refer to the chart through that number.
        db::SqlStatement g("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, prstart, ELIMINADO) "
                           "VALUES (:p, :p, 1, :a, FALSE)");
        dm->Ejecutar_SQL(g.bind("p", id).bind("a", QDateTime(QDate(2027, 3, 1), QTime(0, 0))));
        // Makes a chain of three tasks, each one the child of the task before. For project 3 they
        // are 3001 without a parent at level 0, 3002 under 3001 at level 1, and 3003 under 3002 at
        // level 2. Multiplying the id by 1000 keeps the tasks of projects 3, 5, 9 and 10 apart.
        for (int n = 1; n <= 3; ++n) {
            db::SqlStatement t("INSERT INTO GANTT_TAREAS (IdTask, TaidParent, TaidProject, TaDescription, TaStart, TaStop, "
                               "TaWork, NumPartida, NivelTarea, IdAbuelo, HorasConOp, FlagFinalizada) VALUES "
                               "(:id, :p, :c, :d, :a, :b, 3, :num, :nivel, 0, 99999.99, TRUE)");
            t.bind("id", id * 1000 + n)
                .bind("p", n == 1 ? QVariant() : QVariant(id * 1000 + n - 1))
                .bind("c", id)
                .bind("d", QString(100, u'W'))
                .bind("a", QDateTime(QDate(2027, 3, 1), QTime(0, 0)))
                .bind("b", QDateTime(QDate(2027, 3, 4), QTime(0, 0)))
                .bind("num", QString(30, u'8'))
                .bind("nivel", n - 1);
            dm->Ejecutar_SQL(t);
        }
    }
    void quitarPlanLargo()
    {
        // Empties both tables completely, whatever project the rows belong to. The walk through
        // the menu calls planLargo for two different actions with the same ids, so the first set
        // has to be gone before the second goes in.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM GANTT_TAREAS"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM GANTT_PROYECTOS"));
    }
    // Chapter 1 and its work unit 1.1 of project 3, with the longest descriptions they may hold.
    void capituloYUnidadLargos()
    {
    // Inserts with fixed keys, so it is meant to be called once in a test. The other helpers that
    // build on chapter 1 and unit 1.1 call it themselves. The texts are made of W because it is
    // among the widest letters of a proportional font: forty of them need about as much room as
    // forty characters can.
    db::SqlStatement c("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, CODCAP, DESCRI, SHORTDESCRI, ESANEXO) "
                       "VALUES (3, 1, 'EDI', 'C01', :d, :d, FALSE)");
    dm->Ejecutar_SQL(c.bind("d", QString(40, u'W')));
    db::SqlStatement u("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, CODCAP, CODOBR, DESCRI, "
                       "SHORTDESCRI, ESANEXO) VALUES (3, 1, 1, 'EDI', 'C01', 'O01', :d, :d, FALSE)");
    dm->Ejecutar_SQL(u.bind("d", QString(40, u'W')));
    }
    // Project 3 staffed by one line of the longest texts and figures under chapter and work
    // unit 1.1, its longest-time yield in the column of the budget kind, current.
    void lineaPlanificadaLarga(const char *rendTml)
    {
        capituloYUnidadLargos();
        // The yield column is spliced into the text of the statement, because a bound parameter
        // can stand for a value but not for a column name. The callers pass literals, "RENDTML" or
        // "RendTMLRapid", and the column gets 99.99 like the other yields.
        db::SqlStatement l(QStringLiteral(
                               "INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CodPartA, CodPartB, "
                               "CodPartC, MEDICION, REND_OP, REND_AY, REND_PE, %1, NumOp, NumAy, NumPe, RendReqTML, UNIDAD, "
                               "TEXTO, OPMEMO) VALUES (3, 1, 5, 'EDI', 'C01', 'O01', 1, 1, 1, 9999.99, 99.99, 99.99, 99.99, "
                               "99.99, 99, 99, 99, 1, 'WWWWW', :t, :t)")
                               .arg(QLatin1String(rendTml)));
        dm->Ejecutar_SQL(l.bind("t", QString(100, u'W')));
        if (dm->perfilTb().isActive())
            dm->perfilTb().refresh();
        // Makes project 3 the current one for code that reads it from the cursor. An ASSERT leaves
        // only this helper, so the callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {3}));
    }
    // Project 3 as a FIEBDC budget in three-level numbering: chapter and work unit 1.1, one line
    // of the longest texts and figures decomposed into labour, machinery and material, current.
    void obraFiebdcLarga()
    {
        // Type 3 is the one that the FIEBDC editor gets in these tests, as type 2 is for the quick
        // editor. The three formats '%d' with '.' between them give the line the number 1.1.1.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 3, ModoNumeraPartida = 2, AutoNumerar = TRUE, "
                                          "FmtPartA = '%d', FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.', "
                                          "PC_GG = 0, PC_BFO = 0, M2_CONSTR = 100 WHERE IDPROYECT = 3"));
        capituloYUnidadLargos();
        // The unit price is left at 0 here, and the amounts are in the components inserted below.
        db::SqlStatement l("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CodPartA, CodPartB, CodPartC, MEDICION, "
                           "T_PRECIO_UD, UNIDAD, TEXTO, OPMEMO, CODIGOFIEBDC) VALUES (3, 1, 5, 'MAN', 1, 1, 1, 9999.99, 0, "
                           "'WWWWW', :t, :t, 'WWWWWWWWWWWW')");
        dm->Ejecutar_SQL(l.bind("t", QString(100, u'W')));
        int maestro = 0;
        for (int tipo : {10, 20, 30}) {
            db::SqlStatement d("INSERT INTO REN_MATER (IDPROYECT, NUMREG, NUMREG2, NUMREG2MAESTRO, TIPO, CODIGOFIEBDC, "
                               "UNIDAD, DESCRIP, RENDTO, PRECIO, TOTAL, NIVEL, RENDTONIVEL1) VALUES (3, 1, 1, :m, :t, "
                               "'WWWWWWWWWWWW', 'WWWWW', :d, 99.999, 9999.99, 999989.99, 1, 1)");
            dm->Ejecutar_SQL(d.bind("m", ++maestro).bind("t", tipo).bind("d", QString(60, u'W')));
        }
        if (dm->perfilTb().isActive())
            dm->perfilTb().refresh();
    }
    // The menu's "Presupuesto FIEBDC" run as the user runs it; the editor it shows, if any.
    budgets_quick_fiebdc::TPresupFIEBDCForm *editorFiebdc()
    {
        // The menu does not hand back the window it opens, so the editor is looked for among the
        // top-level widgets by its class.
        menu->ejecutar(QStringLiteral("PresupFIEBDCAct"));
        QCoreApplication::processEvents();
        budgets_quick_fiebdc::TPresupFIEBDCForm *editor = nullptr;
        // An editor closed in an earlier turn of a loop may still exist while hidden, hence the
        // test for visibility. With none visible the result is null, and the callers assert on it
        // before using it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<budgets_quick_fiebdc::TPresupFIEBDCForm *>(w); r && r->isVisible())
                editor = r;
        return editor;
    }
    // A window's action run as the user runs it: the one window it shows checked on the screen.
    void revisarAccion(QAction *accion, const char *ventana)
    {
        // Earlier windows are forgotten here, so the count below speaks of this action alone. The
        // caller must have opened the owner of the action already.
        revisor.vistos.clear();
        revisor.fallos.clear();
        // Tells a disabled action apart from one that runs and shows nothing. Both would otherwise
        // end as the same wrong count.
        ASSERT_TRUE(accion->isEnabled()) << accion->objectName().toStdString();
        accion->trigger();
        // The window comes through the dialog seam while trigger() runs, so it is already in the
        // list. The size is asserted before first(), which needs a list that is not empty.
        ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
        // Window names read as the object name followed by the title in «», and the title changes
        // with the language. Comparing only the start lets one expected name serve in every
        // language.
        EXPECT_TRUE(revisor.vistos.first().startsWith(QLatin1String(ventana))) << informe().toStdString();
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    }
    // A planning view shown at each of its levels, checked on the screen.
    void revisarNiveles(planning::TVistaPlanificacion &form, const QList<int> &niveles)
    {
        // The view is shown directly and not through the dialog seam, because the seam would hide
        // it after one check, and here it has to stay open while its level changes.
        form.show();
        QCoreApplication::processEvents();
        for (int nivel : niveles) {
            SCOPED_TRACE(nivel);
            form.Fijar_Nivel(nivel);
            QCoreApplication::processEvents();
            // Only fallos is cleared for each level, so a failure is reported under the level that
            // caused it. vistos keeps growing by one name per level, so a caller that counts
            // windows afterwards has to clear it first.
            revisor.fallos.clear();
            revisor.revisar(&form);
            EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
        }
    }
    // A warehouse at its widest, for the warehouse record.
    void addWarehouse()
    {
        // Each text fills its column with W, and the postcode and telephone with 8. The row is
        // what the warehouse entries of the table at the end find when they view or modify a
        // record.
        db::SqlStatement s("INSERT INTO BD_ALMACENES (ALMACEN, DESC_ALMACEN, NOTAS_ALMACEN, ALMACEN_DIR, ALMACEN_POB, "
                           "ALMACEN_CP, ALMACEN_PRV, ALMACEN_TELF) VALUES ('WWWW', :d, :n, :d, :d, '88888', :p, :t)");
        s.bind("d", QString(40, u'W')).bind("n", QString(255, u'W')).bind("p", QString(30, u'W'));
        s.bind("t", QString(15, u'8'));
        dm->Ejecutar_SQL(s);
    }
    void addCustomer()
    {
        // Customer 1 is the one that the invoice test refers to.
        db::SqlStatement s("INSERT INTO BD_CLIEN (NREG, NOM) VALUES (1, :n)");
        s.bind("n", QStringLiteral("Construcciones Martínez"));
        dm->Ejecutar_SQL(s);
    }

    // The language chosen as the user does, in the strip's menu.
    void hablar(int idioma)
    {
        // The position in the list is the number of the language, and the places 0 and 4 stand for
        // no language here. A new language needs its action at its own number, or the wrong entry
        // would run.
        const char *acciones[] = {"", "IdiomaCastellanoAct", "IdiomaCatalanAct", "IdiomaGallegoAct", "",
                                  "IdiomaPortuguesAct", "IdiomaInglesAct"};
        // Choosing the language that is already on is left out, and the check below holds in that
        // case anyway.
        if (idioma != i18n::LanguageManager::instance().language())
            menu->ejecutar(QLatin1String(acciones[idioma]));
        // Proves that the strip's action did change the language. Without it a switch that fails
        // would leave the later checks running in the old language. Being an ASSERT, it needs the
        // caller's ASSERT_NO_FATAL_FAILURE to end the test.
        ASSERT_EQ(i18n::LanguageManager::instance().language(), idioma);
    }

    // The windows on screen besides the strip.
    QList<QWidget *> ventanas() const
    {
        QList<QWidget *> lista;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Only plain windows and dialogs count. Pop-up menus and tooltips are top-level
            // widgets for Qt as well, but have another window type.
            const Qt::WindowType t = w->windowType();
            if (w != menu.get() && w->isVisible() && (t == Qt::Window || t == Qt::Dialog))
                lista << w;
        }
        return lista;
    }
    void revisarVentanas()
    {
        // Covers the windows that stay open after an action. Dialogs that went through the seam
        // are hidden again by now, so they are not checked twice.
        for (QWidget *w : ventanas())
            revisor.revisar(w);
    }
    // A budget editor as large as the screen and at its least size: every caption whole, the
    // lines' grid without a horizontal bar, every action of the bar on it or behind its extension
    // button, the project's box in the top band beside the bar.
    template <class Form> void editorRapidoEnIdiomas(int tipo, const char *accion);
    // As the editor opens: every action of its tool bar in the bar itself (nothing behind "››")
    // and every column caption of its grid whole.
    static void revisarApertura(QWidget *editor, ui::DataGrid *rejilla, QToolBar *herramientas)
    {
        // Runs on the editor at the size it chose for itself, so it has to come before
        // revisarTamanos, which resizes the window.
        QCoreApplication::processEvents();
        EXPECT_TRUE(editor->frameGeometry().width() <= editor->screen()->availableGeometry().width());
        // Qt gives this object name to the button it puts at the end of a tool bar that is too
        // narrow. When Qt has not made it, the pointer is null and nothing is hidden behind it.
        const auto *extension = herramientas->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
        EXPECT_FALSE(extension && extension->isVisible()) << editor->objectName().toStdString() << " "
                                                          << editor->width();
        for (QAction *a : herramientas->actions()) {
            if (!a->isVisible())
                continue;
            // The button's geometry is relative to the tool bar, so it can be compared with the
            // bar's own rectangle. An action that is visible but has no widget counts as a
            // failure.
            const QWidget *b = herramientas->widgetForAction(a);
            EXPECT_TRUE(b && b->isVisible() && herramientas->rect().contains(b->geometry()))
                << a->objectName().toStdString();
        }
        for (const QString &columna : rejilla->visibleColumns()) {
            const int c = rejilla->columnIndex(columna);
            const QAbstractItemModel *v = rejilla->view()->model();
            const QString titulo = v->headerData(c, Qt::Horizontal).toString();
            if (titulo.isEmpty())
                continue;
            // The header of a column is taken as cut when it offers a tooltip, so the check asks
            // the model for one instead of measuring the text. Columns without a caption have been
            // skipped above.
            EXPECT_FALSE(v->headerData(c, Qt::Horizontal, Qt::ToolTipRole).isValid())
                << "caption cut: " << titulo.toStdString();
        }
    }
    // Unlike revisarApertura, this allows actions to move behind the extension button, since the
    // bar cannot hold them all at the least size. What it forbids is an action that can be reached
    // neither way, a horizontal bar in the grid, and a project box pushed out of the band or over
    // the tool bar.
    void revisarTamanos(QWidget *editor, ui::DataGrid *rejilla, QToolBar *herramientas, QWidget *banda,
                        QLineEdit *proyectoEdt)
    {
        for (const QSize tamano : {editor->minimumSize(), editor->screen()->availableGeometry().size()}) {
            SCOPED_TRACE(tamano.width());
            // A maximised window would not keep the size given next, so it goes back to its normal
            // state first.
            editor->showNormal();
            editor->resize(tamano);
            QCoreApplication::processEvents();
            EXPECT_TRUE(test::textsWhole(editor));
            const auto *barra = rejilla->findChild<QWidget *>(QStringLiteral("gridHScroll"));
            // The bar is looked for by its object name. If that name changes the test stops here,
            // and does not go on to use a null pointer.
            ASSERT_TRUE(barra);
            EXPECT_FALSE(barra->isVisible());
            const auto *extension = herramientas->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
            for (QAction *a : herramientas->actions()) {
                const QWidget *b = herramientas->widgetForAction(a);
                // True when the button is shown wholly inside the bar. When it is false the action
                // passes only if the extension button is visible.
                const bool enBarra = b && b->isVisible() && herramientas->rect().contains(b->geometry());
                EXPECT_TRUE(enBarra || (extension && extension->isVisible())) << a->objectName().toStdString();
            }
            // geometry() is relative to the parent widget, so these two comparisons hold as long
            // as the project box and the tool bar lie directly in banda.
            const QRect proyecto = proyectoEdt->geometry();
            EXPECT_TRUE(banda->rect().contains(proyecto));
            EXPECT_FALSE(proyecto.intersects(herramientas->geometry()));
        }
    }
    void cerrarVentanas()
    {
        // The modules close through the program first, and the loop below closes whatever window
        // is still visible. dm is null when the start failed, since TearDown calls this all the
        // same.
        if (dm)
            dm->Cerrar_Modulos_Abiertos();
        for (QWidget *w : ventanas())
            w->close();
        // Lets the closing take effect before the caller goes on to open new windows or to release
        // the stores behind the old ones.
        QCoreApplication::processEvents();
    }
    // The levels of the price tree above the operations of base, chapter and work unit `codigo`:
    // as many characteristics (the first one `codigo` too), every description as long as its
    // column allows.
    void nivelesArbol(const QString &codigo, int caracteristicas)
    {
        // The opening words take 40 characters. Cut at 30 they end in "estructuras de", so base,
        // chapter and work unit do not contain "hormigón"; cut at 45 they keep that word and five
        // W. Only the characteristics therefore hold the word that a later test searches for.
        const QString texto = QStringLiteral("Cimentaciones y estructuras de hormigón ") + QString(60, u'W');
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES (:c, :d)")
                             .bind("c", codigo).bind("d", texto.left(30)));
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UCAPI (CODBAS, CODCAP, DESCRI) VALUES (:c, :c, :d)")
                             .bind("c", codigo).bind("d", texto.left(30)));
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UOBRA (CODBAS, CODCAP, CODOBR, DESCRI) VALUES (:c, :c, :c, :d)")
                             .bind("c", codigo).bind("d", texto.left(30)));
        // The first characteristic takes codigo itself, and the rest are K02, K03 and so on, with
        // two digits. Operations inserted under codigo at each of the four levels thus have a
        // complete branch above them.
        for (int i = 1; i <= caracteristicas; ++i)
            dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UCARA (CODBAS, CODCAP, CODOBR, CODCAR, DESCRI) "
                                              "VALUES (:c, :c, :c, :k, :d)")
                                 .bind("c", codigo)
                                 .bind("k", i == 1 ? codigo : QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')))
                                 .bind("d", texto.left(45)));
    }
    // The nomenclator as the budget editor shows it, once it has found what the text finds.
    static void mostrarNomenclator(const QString &texto)
    {
        // The object has to live until the end of the call to Elegir_Operacion. That function is
        // static and is not handed the window, yet it is expected to show the one prepared here.
        // Both the text and the click come first, as the search fills what is then shown.
        budgets::TFormNomenclator nomenclator;
        nomenclator.edt_Buscar->setText(texto);
        nomenclator.bbMostrarProyectosClick();
        budgets::TFormNomenclator::Elegir_Operacion();
    }
    QString informe() const
    {
        // The text added to failed expectations: the names seen since the last clearing, then the
        // messages, then one failure per line.
        return QStringLiteral("seen: ") + revisor.vistos.join(QStringLiteral(", ")) + QStringLiteral("\nmessages: ") +
               revisor.mensajes.join(QStringLiteral(" | ")) + QStringLiteral("\n") +
               revisor.fallos.join(QStringLiteral("\n"));
    }

    // Declared first and so destroyed last among these members, after the strip and the stores
    // that may still ask it something.
    Revisor revisor;
    ui::Dialogs *previous = nullptr;
    db::ConnectionSettings settings;
    // Declared ahead of the stores and the strip. Members are destroyed in reverse order, so the
    // database would outlive them even without the explicit resets in TearDown.
    std::unique_ptr<core::TDBKUVO> dm;
    std::unique_ptr<budgets::TPartidesDm> partidas;
    std::unique_ptr<budgets::TOperacionsDm> operaciones;
    std::unique_ptr<budgets_quick_fiebdc::TPresupRapidDm> rapido;
    std::unique_ptr<budgets_quick_fiebdc::TPresupFIEBDCDm> fiebdc;
    std::unique_ptr<core::TFrm_Menu> menu;
};

// The strip's actions that open no window of the program or end it.
bool sinVentana(const QString &accion)
{
    // The language actions are run by hablar() instead. In the walk through the menu they would
    // change the language under the test in progress.
    return accion == QLatin1String("ExitAct") || accion.startsWith(QLatin1String("Idioma"));
}

} // namespace

TEST_F(VentanasEnPantalla, TheScreenIsTheOneAskedForAndTheStripSpansItsTop)
{
    // The size is not valid when no particular screen was asked for. The test then checks only
    // that the strip lies along the top of whatever screen there is.
    const QSize pedida = test::requestedScreen();
    const QScreen *pantalla = menu->screen();
    ASSERT_NE(pantalla, nullptr);
    if (pedida.isValid()) {
        EXPECT_EQ(pantalla->geometry().size(), pedida);
    }
    EXPECT_EQ(ui::topStrip(), menu.get());
    // The available area is used and not the full screen, so space kept by the desktop, such as a
    // task bar, does not count as room for the strip.
    const QRect disponible = pantalla->availableGeometry();
    EXPECT_EQ(menu->frameGeometry().topLeft(), disponible.topLeft());
    EXPECT_EQ(menu->frameGeometry().width(), disponible.width());
    EXPECT_TRUE(test::fitsTheScreen(menu.get()));
}

// Runs the walk once for each language of kIdiomas, each time on a fixture of its own, with a new
// database and a new strip.
class VentanasEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

// Goes through the named and enabled actions of the strip, gives those that need it some rows to
// show, runs each one and checks both the dialogs it raises and the windows it leaves open.
// Everything is closed again before the next action, so a failure belongs to the action named in
// the trace.
TEST_P(VentanasEnIdioma, EveryWindowAndDialogOfTheMenuFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    // The strip is checked by itself here, because ventanas() leaves it out of the lists used
    // below.
    revisor.revisar(menu.get());
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    int abiertas = 0;
    for (QAction *a : menu->findChildren<QAction *>()) {
        const QString accion = a->objectName();
        if (accion.isEmpty() || sinVentana(accion) || !a->isEnabled())
            continue;
        SCOPED_TRACE(accion.toStdString());
        revisor.vistos.clear();
        revisor.fallos.clear();
        revisor.mensajes.clear();
        // SetUp makes only budgets of type 1, so the quick and the FIEBDC entries get a budget of
        // their own type just before they run. The rows stay in the database for the actions that
        // follow.
        if (accion == QLatin1String("PresupRapidAct")) {
            ASSERT_NO_FATAL_FAILURE(presupuestoRapido());
        }
        if (accion == QLatin1String("PresupFIEBDCAct")) {
            ASSERT_NO_FATAL_FAILURE(presupuestoRapido(10, 3));
        }
        // These two entries work on planned tasks with hours. The plan is put in for them alone
        // and is taken away afterwards.
        const bool horas = accion == QLatin1String("IncentivosAct") || accion == QLatin1String("CompManoObraAct");
        // Whichever project the menu takes as current (the budget windows make theirs so).
        if (horas)
            for (int id : {3, 5, 9, 10})
                planLargo(id);
        menu->ejecutar(accion);
        QCoreApplication::processEvents();
        revisarVentanas();
        if (GetParam() != i18n::Castellano) {
            // And the windows left open while the language goes to Castellano and back.
            ASSERT_NO_FATAL_FAILURE(hablar(i18n::Castellano));
            // The windows opened above stay open through both switches, so their texts have to
            // follow the language while they are visible. The check after it finds texts that were
            // set once at opening and not again.
            ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
            QCoreApplication::processEvents();
            revisarVentanas();
        }
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
        // Only an action with a registered module has to show something. Other actions of the
        // strip may end in a message, or in nothing, without failing the test.
        if (core::RegistroModulos::Registrado(accion)) {
            EXPECT_FALSE(revisor.vistos.isEmpty()) << "the module opened no window\n" << informe().toStdString();
            ++abiertas;
        }
        // The windows close before the plan is deleted, so none of them is left showing rows that
        // are gone.
        cerrarVentanas();
        if (horas)
            quitarPlanLargo();
    }
    // A guard for the loop itself: if the modules were not registered, or their actions were
    // disabled, each turn would be skipped and the test would pass without having opened a thing.
    EXPECT_GE(abiertas, 9) << "the program's modules";
}

// The duplicate dialog of the budget editors, resident as the program makes it, with the
// longest level names a project may hold.
TEST_F(VentanasEnPantalla, TheDuplicateDialogFitsTheScreen)
{
    // The static Duplicar below works on this object, which therefore has to exist first. The
    // comparison with its window name confirms that it was this one that was shown.
    budgets::TFrm_Duplicar residente;
    for (int i = 1; i <= 30; ++i) {
        db::SqlStatement s("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1, VALOR2, VALOR3, INTVALOR1) "
                           "VALUES (5, 3, :i, :n, :t, 'true', :i)");
        dm->Ejecutar_SQL(s.bind("i", i).bind("n", QString(64, u'W')).bind("t", QString::number(i)));
    }
    revisor.vistos.clear();
    // False because the dialog was cancelled, so nothing is duplicated.
    EXPECT_FALSE(budgets::TFrm_Duplicar::Duplicar(3, 1, 1, 1, 1));
    EXPECT_EQ(revisor.vistos, QStringList{test::windowName(&residente)}) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

// The Gantt chart of a plan whose tasks carry the longest texts a task may hold.
TEST_F(VentanasEnPantalla, TheGanttChartFitsTheScreen)
{
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TipusPresupto, ELIMINADO) "
                                      "VALUES (41, :c, :d, 1, FALSE)")
                         .bind("c", QString(10, u'8'))
                         .bind("d", QString(40, u'W')));
    // The chart has number 5 and the project number 41. The tasks refer to 5, whereas the diagram
    // is asked for by 41.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, prstart, prstop, ELIMINADO) "
                                      "VALUES (5, 41, 1, :a, :b, FALSE)")
                         .bind("a", QDateTime(QDate(2027, 3, 1), QTime(0, 0)))
                         .bind("b", QDateTime(QDate(2027, 9, 1), QTime(0, 0))));
    for (int n = 1; n <= 40; ++n) {
        db::SqlStatement t("INSERT INTO GANTT_TAREAS (IdTask, TaidParent, TaidProject, TaDescription, TaStart, TaStop, TaWork, "
                           "NumPartida, NivelTarea, IdAbuelo) VALUES (:id, :p, 5, :d, :a, :b, 3, :num, :nivel, 0)");
        // Tasks 1, 11, 21 and 31 are chapters, at level 0 and without a parent. Tasks 38 to 40
        // have no parent either but sit at level -1. The others hang from the chapter of their
        // ten: for task 17 the division gives 16 / 10 * 10 + 1 = 11, so its parent is 5011.
        const bool capitulo = n % 10 == 1 && n < 38;
        // Each task lasts three days and starts three days after the one before. Task 40 begins
        // 120 days after 1 March 2027, on 29 June, inside the year that the diagram is opened on.
        t.bind("id", 5000 + n)
            .bind("p", capitulo || n >= 38 ? QVariant() : QVariant(5000 + (n - 1) / 10 * 10 + 1))
            .bind("d", QString(100, u'W'))
            .bind("a", QDateTime(QDate(2027, 3, 1).addDays(n * 3), QTime(0, 0)))
            .bind("b", QDateTime(QDate(2027, 3, 4).addDays(n * 3), QTime(0, 0)))
            .bind("num", QString(30, u'8'))
            .bind("nivel", n >= 38 ? -1 : capitulo ? 0 : 1);
        dm->Ejecutar_SQL(t);
    }
    revisor.vistos.clear();
    planning::TFormDiagramaGantt::Mostrar_Diagrama(41, QString(40, u'W'), QDate(2027, 3, 1), QDate(2028, 3, 1));
    // The title is written out in Castellano, the language that a test starts with, and the
    // comparison also proves that no second dialog was raised.
    EXPECT_EQ(revisor.vistos, QStringList{QStringLiteral("TFormDiagramaGantt «Diagrama de Gantt»")}) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

// The own-kind budget editor as the menu opens it, on a budget whose chapter, work unit and
// line carry the longest texts a row may hold, in every language.
TEST_F(VentanasEnPantalla, TheBudgetEditorFitsTheScreenInEveryLanguage)
{
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ModoNumeraPartida = 2, AutoNumerar = TRUE, FmtPartA = '%d', "
                                      "FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.' WHERE IDPROYECT = 3"));
    capituloYUnidadLargos();
    // The measurement is 0 on purpose: it brings up the panel about it, which the test expects to
    // be visible and which takes room from the grid.
    db::SqlStatement l("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CodPartA, CodPartB, "
                       "CodPartC, MEDICION, T_PRECIO_UD, UNIDAD, TEXTO, OPMEMO, NIVEL) VALUES (3, 1, 5, 'EDI', 'C01', "
                       "'O01', 1, 1, 1, 0, 99999.9999, 'WWWWW', :t, :t, :n)");
    dm->Ejecutar_SQL(l.bind("t", QString(100, u'W')).bind("n", QString(15, u'W')));
    // A steel bar, so that the steel table opens from the decomposition.
    db::SqlStatement m("INSERT INTO REN_MATER (IDPROYECT, NUMREG, CAMBIO, CODMAT, UNIDAD, DESCRIP, RENDTO, PRECIO, "
                       "CR_MAT, TOTAL, ORDEN1, ORDEN2) VALUES (3, 1, ' ', '06.AD.0016', 'WWWWW', :d, 1, 1, 0, 1, 1, 0)");
    dm->Ejecutar_SQL(m.bind("d", QString(100, u'W')));
    if (dm->perfilTb().isActive())
        dm->perfilTb().refresh();
    // The languages run in one test over the same rows, unlike the parameterised tests. The editor
    // is closed at the end of each turn, so it is opened anew in each language.
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        ASSERT_NO_FATAL_FAILURE(hablar(idioma));
        revisor.vistos.clear();
        revisor.fallos.clear();
        menu->ejecutar(QStringLiteral("PresupuestosAct"));
        QCoreApplication::processEvents();
        auto *editor = budgets::TFrm_Rendimiento::instance();
        ASSERT_TRUE(editor && editor->isVisible()) << informe().toStdString();
        // The timer's handler is called directly, so the test does not have to wait for the
        // interval to pass.
        editor->MessageTmrTimer(); // the status bar and the line's message
        revisor.revisar(editor);
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
        EXPECT_TRUE(editor->MedicionCeroPnl->isVisible());
        revisarApertura(editor, editor->GridOperacions, editor->tbPrincipal);
        revisarTamanos(editor, editor->GridOperacions, editor->tbPrincipal, editor->pnlSuperior, editor->edProyecto);
        // The labour dialog and the steel table of the decomposition, over the editor.
        revisor.vistos.clear();
        editor->PtoKuvoEditMaObraAct->trigger();
        // The steel action depends on the material inserted above. Asserting it here tells a wrong
        // set of rows from a dialog that fails to open.
        ASSERT_TRUE(editor->AceroAct->isEnabled());
        editor->AceroAct->trigger();
        // One dialog for each of the two actions. The editor itself is not in the count, because
        // vistos was cleared after it had been checked.
        EXPECT_EQ(revisor.vistos.size(), 2) << informe().toStdString();
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
        cerrarVentanas();
    }
}

// The quick (FIEBDC) budget window as the menu opens it, on a budget whose chapter, work unit and
// line carry the longest texts and codes a row may hold, in every language.
template <class Form> void VentanasEnPantalla::editorRapidoEnIdiomas(int tipo, const char *accion)
{
    // The type and the action have to match: the callers pair 2 with PresupRapidAct and 3 with
    // PresupFIEBDCAct. The template needs the same member names in both forms, such as
    // GridOperacions, tbPrincipal, pnlSuperior and deDescProyecto.
    db::SqlStatement tipoProyecto("UPDATE PROYECT SET TIPUSPRESUPTO = :t WHERE IDPROYECT = 3");
    dm->Ejecutar_SQL(tipoProyecto.bind("t", tipo));
    // Automatic numbering is off here, so the codes typed by the user come into play. They are
    // filled with six W at each level, which makes the number of the line as wide as three such
    // codes with two points.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ModoNumeraPartida = 2, AutoNumerar = FALSE, "
                                      "FmtPartA = '%d', FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.', "
                                      "M2_CONSTR = 99999 WHERE IDPROYECT = 3"));
    capituloYUnidadLargos();
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PARTIDESGRUP SET CODPARTAUSER = 'WWWWWW' WHERE IDPROYECT = 3"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PARTIDESSUBGRUP SET CODPARTAUSER = 'WWWWWW', CODPARTBUSER = 'WWWWWW' "
                                      "WHERE IDPROYECT = 3"));
    // The measurement is 0 and the unit price is at its longest, so the status bar has a warning
    // to show along with the figures.
    db::SqlStatement l("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CodPartA, CodPartB, CodPartC, MEDICION, "
                       "T_PRECIO_UD, T_PRECIO_OPE, UNIDAD, TEXTO, OPMEMO, NIVEL, CodPartAUser, CodPartBUser, CodPartCUser, "
                       "CodPartUser) VALUES (3, 1, 5, 'MAN', 1, 1, 1, 0, 99999.9999, 0, 'WWWWW', :t, :t, :n, 'WWWWWW', "
                       "'WWWWWW', 'WWWWWW', 'WWWWWW.WWWWWW.WWWWWW')");
    dm->Ejecutar_SQL(l.bind("t", QString(100, u'W')).bind("n", QString(15, u'W')));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET CODIGOFIEBDC = 'WWWWWWWWWWWW' WHERE IDPROYECT = 3"));
    if (dm->perfilTb().isActive())
        dm->perfilTb().refresh();
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        ASSERT_NO_FATAL_FAILURE(hablar(idioma));
        revisor.vistos.clear();
        revisor.fallos.clear();
        menu->ejecutar(QLatin1String(accion));
        QCoreApplication::processEvents();
        Form *ventana = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<Form *>(w); r && r->isVisible())
                ventana = r;
        // No visible window of the class means that the menu did not open the editor. Stopping
        // here avoids the null pointer in the lines below.
        ASSERT_TRUE(ventana) << informe().toStdString();
        revisor.revisar(ventana);
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
        revisarApertura(ventana, ventana->GridOperacions, ventana->tbPrincipal);
        // The status bar with the line's warnings stands whole on the screen.
        EXPECT_TRUE(ventana->StatusBar->isVisible());
        // The status bar is placed relative to the window, while the available area is in screen
        // coordinates. Its corner is therefore mapped to the screen before the two are compared.
        const QRect barra(ventana->StatusBar->mapToGlobal(QPoint(0, 0)), ventana->StatusBar->size());
        EXPECT_TRUE(ventana->screen()->availableGeometry().contains(barra))
            << barra.y() << "+" << barra.height() << " on " << ventana->screen()->availableGeometry().height();
        revisarTamanos(ventana, ventana->GridOperacions, ventana->tbPrincipal, ventana->pnlSuperior,
                       ventana->deDescProyecto);
        cerrarVentanas();
    }
}

TEST_F(VentanasEnPantalla, TheQuickBudgetWindowFitsTheScreenInEveryLanguage)
{
    editorRapidoEnIdiomas<budgets_quick_fiebdc::TPresupRapidForm>(2, "PresupRapidAct");
}

TEST_F(VentanasEnPantalla, TheFiebdcBudgetWindowFitsTheScreenInEveryLanguage)
{
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_GG = 0, PC_BFO = 0 WHERE IDPROYECT = 3"));
    editorRapidoEnIdiomas<budgets_quick_fiebdc::TPresupFIEBDCForm>(3, "PresupFIEBDCAct");
}

// The quick budget's figures, opened from the editor's "Presupuesto" as the user opens them, on
// a budget whose chapter, work unit and line carry the longest texts, each page with the panel
// out, in every language.
TEST_F(VentanasEnPantalla, TheQuickBudgetFiguresFitTheScreenInEveryLanguage)
{
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 2, ModoNumeraPartida = 2, AutoNumerar = TRUE, "
                                      "FmtPartA = '%d', FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.', "
                                      "M2_CONSTR = 100 WHERE IDPROYECT = 3"));
    capituloYUnidadLargos();
    db::SqlStatement l("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CodPartA, CodPartB, CodPartC, MEDICION, "
                       "T_PRECIO_UD, T_PRECIO_OPE, CoefMOEstimat, CoefMatEstimat, UNIDAD, TEXTO, OPMEMO) VALUES (3, 1, 5, "
                       "'MAN', 1, 1, 1, 9999.99, 999.99, 9999890.00, 0.4, 0.5, 'WWWWW', :t, :t)");
    dm->Ejecutar_SQL(l.bind("t", QString(100, u'W')));
    if (dm->perfilTb().isActive())
        dm->perfilTb().refresh();
    // One data object serves the windows built by hand in each language, so it is created outside
    // the loop and outlives them.
    budgets_quick_fiebdc::TVistaPresupRapidDm datos(*dm);
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        ASSERT_NO_FATAL_FAILURE(hablar(idioma));
        menu->ejecutar(QStringLiteral("PresupRapidAct"));
        QCoreApplication::processEvents();
        budgets_quick_fiebdc::TPresupRapidForm *editor = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *r = qobject_cast<budgets_quick_fiebdc::TPresupRapidForm *>(w); r && r->isVisible())
                editor = r;
        ASSERT_TRUE(editor) << informe().toStdString();
        // Cleared after the editor is open, so that the single window counted below is the one
        // with the figures.
        revisor.vistos.clear();
        revisor.fallos.clear();
        ASSERT_TRUE(editor->PresupuestoAct->isEnabled());
        editor->PresupuestoAct->trigger();
        ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
        EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("VistaPresupRapidForm"))) << informe().toStdString();
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
        {
            // The window opened by the action was hidden after a single check. To go through its
            // pages, a second one is built here and shown directly. The block makes sure it is
            // destroyed before cerrarVentanas closes the editor that it was built over.
            budgets_quick_fiebdc::TVistaPresupRapidForm form(datos, editor);
            form.show();
            QCoreApplication::processEvents();
            form.ModoModificacioAct->trigger();
            form.Fijar_Nivel(3);
            for (int pagina : {0, 1, 2}) {
                SCOPED_TRACE(pagina);
                form.TipusInfoTs->setCurrentIndex(pagina);
                QCoreApplication::processEvents();
                // Cleared on each page, so the failure printed belongs to the page in the trace.
                revisor.fallos.clear();
                revisor.revisar(&form);
                EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
            }
            // Runs the form's own closing code by hand, since the form is simply going out of
            // scope and not being closed by a user.
            form.FormClose();
        }
        cerrarVentanas();
    }
}

// The FIEBDC budget's figures, opened from the editor's "Presupuesto" as the user opens them, on
// a budget whose chapter, work unit, line and components carry the longest texts, both pages with
// the panel out and a row's labour, machinery and materials below it, in every language.
TEST_F(VentanasEnPantalla, TheFiebdcBudgetFiguresFitTheScreenInEveryLanguage)
{
    obraFiebdcLarga();
    budgets_quick_fiebdc::TPresupFIEBDCPresupDm datos(*dm);
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        ASSERT_NO_FATAL_FAILURE(hablar(idioma));
        // The editor is opened again in each language because the end of the loop closes it.
        budgets_quick_fiebdc::TPresupFIEBDCForm *editor = editorFiebdc();
        ASSERT_TRUE(editor) << informe().toStdString();
        ASSERT_NO_FATAL_FAILURE(revisarAccion(editor->PresupuestoAct, "VistaPresupFIEBDCForm"));
        {
            budgets_quick_fiebdc::TVistaPresupFIEBDCForm form(datos, editor);
            form.show();
            QCoreApplication::processEvents();
            form.ModoModificacioAct->trigger();
            form.Fijar_Nivel(3);
            for (int pagina : {0, 1}) {
                SCOPED_TRACE(pagina);
                form.TipusInfoTs->setCurrentIndex(pagina);
                QCoreApplication::processEvents();
                // Has to succeed: if the row did not open, the window would pass the checks
                // without its nested lists of labour, machinery and materials ever being on
                // screen.
                EXPECT_TRUE(form.PresuptoGd->expandRow(2));
                QCoreApplication::processEvents();
                revisor.fallos.clear();
                revisor.revisar(&form);
                EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
                // Closed again, so the next page starts from the same state and its own expandRow
                // has something to do.
                form.PresuptoGd->collapseRow();
            }
            form.FormClose();
        }
        cerrarVentanas();
    }
}

// The FIEBDC budget's costs, opened from the editor's "Costes" as the user opens them, on the
// same long texts, both tabs for the whole work with the panel out and the lines of a component
// below, in every language.
TEST_F(VentanasEnPantalla, TheFiebdcCostsFitTheScreenInEveryLanguage)
{
    obraFiebdcLarga();
    std::unique_ptr<budgets_quick_fiebdc::TFIEBDCMaterialsDm> propio;
    budgets_quick_fiebdc::TFIEBDCMaterialsDm *datos = budgets_quick_fiebdc::TFIEBDCMaterialsDm::instance();
    // The data object is made here only if there is none yet. propio then owns it until the end of
    // the test, and otherwise stays empty while the existing one is used without being owned.
    if (!datos) {
        propio = std::make_unique<budgets_quick_fiebdc::TFIEBDCMaterialsDm>(*dm);
        datos = propio.get();
    }
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        ASSERT_NO_FATAL_FAILURE(hablar(idioma));
        budgets_quick_fiebdc::TPresupFIEBDCForm *editor = editorFiebdc();
        ASSERT_TRUE(editor) << informe().toStdString();
        ASSERT_NO_FATAL_FAILURE(revisarAccion(editor->CostesAct, "FIEBDCMaterialsForm"));
        {
            budgets_quick_fiebdc::TFIEBDCMaterialsForm form(*datos, editor);
            form.show();
            QCoreApplication::processEvents();
            form.VeureDetallBtn->click();
            for (int pagina : {0, 1}) {
                SCOPED_TRACE(pagina);
                form.TipusInfoTs->setCurrentIndex(pagina);
                // The action works as a switch, and the panel may still be out when the second
                // page comes. Triggering it without looking could put the panel away just before
                // the check.
                if (!form.ModoModificacioAct->isChecked())
                    form.ModoModificacioAct->trigger();
                // The panel moves on a timer. Calling the handler brings it to its place without
                // waiting for the timer.
                form.PnlTmrTimer();
                QCoreApplication::processEvents();
                revisor.fallos.clear();
                revisor.revisar(&form);
                EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
            }
            form.FormClose();
        }
        cerrarVentanas();
    }
}

// Gives each test of a parameterised suite the language code as its suffix in place of an index.
// GoogleTest accepts only letters, digits and underscores there, and no repeated names.
std::string nombreIdioma(const ::testing::TestParamInfo<int> &i)
{
    return i18n::languageCode(i.param).toStdString();
}

// The interface languages.
const auto kIdiomas = ::testing::Values(i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles);

INSTANTIATE_TEST_SUITE_P(Idiomas, VentanasEnIdioma, kIdiomas, nombreIdioma);

// The find dialog of the budget editors over a budget in three levels with many chapters and
// work units, each with the longest description a chapter may hold, in every language.
class DialogoBuscarEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

// Forty chapters with two work units each make lists far longer than the dialog, so both the width
// of a text and the scrolling of the list are put to the test.
TEST_P(DialogoBuscarEnIdioma, TheFindDialogFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ModoNumeraPartida = 2, AutoNumerar = TRUE, FmtPartA = '%d', "
                                      "FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.' WHERE IDPROYECT = 3"));
    for (int a = 1; a <= 40; ++a) {
        db::SqlStatement c("INSERT INTO PARTIDESGRUP (IDPROYECT, CODPARTA, CODBAS, SHORTDESCRI, ESANEXO) "
                           "VALUES (3, :a, 'EDI', :d, :x)");
        // Chapters 36 to 40 and their work units are marked ESANEXO, so the dialog has rows of
        // both kinds.
        dm->Ejecutar_SQL(c.bind("a", a).bind("d", QString(100, u'W')).bind("x", a > 35));
        for (int b = 1; b <= 2; ++b) {
            db::SqlStatement u("INSERT INTO PARTIDESSUBGRUP (IDPROYECT, CODPARTA, CODPARTB, CODBAS, SHORTDESCRI, ESANEXO) "
                               "VALUES (3, :a, :b, 'EDI', :d, :x)");
            dm->Ejecutar_SQL(u.bind("a", a).bind("b", b).bind("d", QString(100, u'W')).bind("x", a > 35));
        }
    }
    // The cursor may be open or closed at this point. Its state is noted so that the end of the
    // test can leave it as it was.
    const bool abierto = dm->perfilTb().isActive();
    dm->perfilTb().open();
    dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {3}));
    budgets::TSelectTitulsPartidesForm buscar;
    revisor.vistos.clear();
    // 0 is what a cancelled selection gives.
    EXPECT_EQ(buscar.Mostrar_Seleccion(true), 0);
    EXPECT_EQ(revisor.vistos, QStringList{test::windowName(&buscar)}) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    if (!abierto)
        dm->perfilTb().close();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, DialogoBuscarEnIdioma, kIdiomas, nombreIdioma);

// The chapters of the quick user operations, as the quick editor's "Guardar Operación" shows
// them, many and each with the longest name a chapter may hold, in every language.
class CapitulosOperacionesEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(CapitulosOperacionesEnIdioma, TheChapterDialogOfUserOperationsFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    for (int i = 1; i <= 40; ++i) {
        // Forty rows with the longest name. The dialog is created after they are in, so it can
        // find them from the start.
        db::SqlStatement s("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1) VALUES (2, 3, :d, :v, :d)");
        dm->Ejecutar_SQL(s.bind("d", i).bind("v", QString(64, u'W')));
    }
    budgets_quick_fiebdc::TGrupOperacionsUsuariForm capitulos(*dm, menu.get());
    revisor.vistos.clear();
    // ui::dialogs() is the revisor that SetUp installed, so this goes through execDialog like a
    // dialog opened by the program.
    ui::dialogs().execDialog(&capitulos);
    EXPECT_EQ(revisor.vistos, QStringList{test::windowName(&capitulos)}) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CapitulosOperacionesEnIdioma, kIdiomas, nombreIdioma);

// The dialogs of the Gantt chart, and its work detail over cards of workers with the longest
// names and the largest hours, in every language.
class DialogosGanttEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(DialogosGanttEnIdioma, TheChartDialogsFitTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    // The task that the detail is about. The attendance cards below refer to it by its number,
    // 1001.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_TAREAS (IdTask, TaidProject, TaDescription, HorasConOp, "
                                      "HorasConAy, HorasConPe) VALUES (1001, 1, :d, 99999999.99, 99999999.99, "
                                      "99999999.99)").bind("d", QString(100, u'W')));
    // The categories take turns with i % 3: worker 1 is AYUDANTE, worker 2 PEON, worker 3
    // OPERARIO, and so on. Each worker has one card of his own, dated from 2 March to 10 April
    // 2026.
    for (int i = 1; i <= 40; ++i) {
        db::SqlStatement o("INSERT INTO BD_OBREROS (NREG, CATEGORIA, NOM) VALUES (:n, :c, :m)");
        dm->Ejecutar_SQL(o.bind("n", 100000 + i).bind("c", QStringList{"OPERARIO", "AYUDANTE", "PEON"}[i % 3])
                             .bind("m", QString(35, u'W')));
        db::SqlStatement f("INSERT INTO BD_PRESENCIA (NUMFICHA, FECHA, OBRERO, PROYECTO, REFTRABAJO, HORAS, HORAS_EXTRAS) "
                           "VALUES (:i, :f, :o, 1, 1001, 9999.99, 9999.99)");
        dm->Ejecutar_SQL(f.bind("i", i).bind("f", QDate(2026, 3, 1).addDays(i)).bind("o", 100000 + i));
    }
    revisor.vistos.clear();
    planning::TFormPresenciaTrabajos detalle;
    // The chart counts time in day numbers with fractions. This one is the day of the first card,
    // and the other limits are taken from it.
    const double inicio = gantt::dayNumber(QDate(2026, 3, 2));
    // The span of 99999.5 days and the limits around it are far beyond a real plan. They make the
    // dates and the totals of the window as long as they can get, together with a title of 100 W.
    detalle.Mostrar_Detalle_Trabajos(1001, 1001, inicio, inicio + 99999.5, inicio - 9999, inicio + 99999,
                                     QStringLiteral("88.88.88, ") + QString(100, u'W'));
    planning::TFormDesplazarCapUObra inicioProyecto;
    // The date and the two flags are passed by reference, and the same variables serve several
    // dialogs. Their values are not looked at, because each of the dialogs is cancelled.
    QDate fecha(2026, 3, 2);
    bool todos = false, aceptado = false;
    inicioProyecto.Elegir_Fecha_Inicio(fecha, aceptado);
    // The same class as the dialog before, now asked for a shift and not for a start date. The
    // title is set from outside, as the name of the chapter goes in it.
    planning::TFormDesplazarCapUObra desplazar;
    desplazar.setWindowTitle(QStringLiteral("Capítulo: ") + QString(100, u'W'));
    desplazar.Elegir_Desplazamiento(fecha, todos, aceptado);
    planning::TFormEscalaTemporal escala;
    int mayor = 3, menor = 3, anchura = 300;
    QString formatoMayor, formatoMenor;
    escala.Elegir_Escala(mayor, menor, anchura, formatoMayor, formatoMenor, aceptado);
    // The print dialog needs a chart to print, so it gets the sample model and setup of the Gantt
    // fixture, with one column and a long title.
    gantt::TaskModel tareas;
    gantttest::fillModel(tareas);
    gantt::GanttPrintSource origen;
    origen.columns = {{QStringLiteral("Nº"), QStringLiteral("Id"), 60, true, false, Qt::AlignLeft}};
    origen.chart = gantttest::chartSetup();
    origen.title = QStringLiteral("Proyecto: ") + QString(100, u'W');
    planning::TFormImprimirGantt imprimir;
    imprimir.Imprimir_Diagrama(tareas, origen);
    // The order matters, as the names are listed in the order the dialogs were run. The names are
    // read from the objects themselves, so the comparison holds in each language.
    EXPECT_EQ(revisor.vistos, (QStringList{test::windowName(&detalle), test::windowName(&inicioProyecto),
                                           test::windowName(&desplazar), test::windowName(&escala),
                                           test::windowName(&imprimir)})) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, DialogosGanttEnIdioma, kIdiomas, nombreIdioma);

// The numbering dialog of the budget editors with its sample in three levels and formats with
// texts before and after, in every language.
class NumeracionEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(NumeracionEnIdioma, TheNumberingDialogFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    // With 1 at each level the formats give "Cap.01", "U1" and "001-". The sample shown by the
    // dialog thus has text before the number, after it and around the padding zeros.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ModoNumeraPartida = 2, AutoNumerar = TRUE, "
                                      "FmtPartA = 'Cap.%.2d', FmtPartB = 'U%d', FmtPartC = '%.3d-' WHERE IDPROYECT = 3"));
    const bool abierto = dm->perfilTb().isActive();
    dm->perfilTb().open();
    dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {3}));
    revisor.vistos.clear();
    // False since the dialog is cancelled, so the numbering of the project stays as it was set
    // above.
    EXPECT_FALSE(budgets::TPresupSelecTipoNumForm::Seleccionar(true, true));
    ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
    EXPECT_TRUE(revisor.vistos.first().contains(QStringLiteral("PresupSelecTipoNumForm"))) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    if (!abierto)
        dm->perfilTb().close();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, NumeracionEnIdioma, kIdiomas, nombreIdioma);

// The attendance card of a worker with the longest name and category, the card search and the
// listings dialog, in every language.
class PresenciaEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(PresenciaEnIdioma, TheAttendanceCardAndItsSearchFitTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    // Worker 1, with the longest name and category, is the one that the new card below is for.
    db::SqlStatement o("INSERT INTO BD_OBREROS (NREG, NOM, CATEGORIA, ACTIVO) VALUES (1, :n, :c, TRUE)");
    dm->Ejecutar_SQL(o.bind("n", QString(35, u'W')).bind("c", QString(10, u'W')));
    revisor.vistos.clear();
    {
        // Each dialog lives in a block of its own, so it is destroyed before the next one is
        // built.
        followup::TFormPresenciaFicha ficha;
        ficha.Nueva_Ficha(1, 0, 0, false, QString(), QString());
    }
    {
        followup::TFormPresenciaBuscar buscar;
        followup::CriteriosPresencia criterios;
        EXPECT_FALSE(buscar.Seleccionar_Criterios(criterios));
    }
    {
        followup::TFormPresenciaListados listados(dm->dbKuvoConst2());
        listados.Listar({}, QString());
    }
    // One window for each block. A message raised on the way would not change this number, as
    // messages are kept in another list.
    ASSERT_EQ(revisor.vistos.size(), 3) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, PresenciaEnIdioma, kIdiomas, nombreIdioma);

// The nomenclator over what a search found, in every language; its message on no match too.
class NomenclatorEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(NomenclatorEnIdioma, TheNomenclatorFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    // The branch has to be there for the operations that follow: they use AAA at the four levels,
    // and the first characteristic carries that same code.
    nivelesArbol(QStringLiteral("AAA"), 20);
    // The twelve descriptions grow by twelve letters each, so short and very long rows stand
    // together. Every third one, 3, 6, 9 and 12, is marked as manual.
    for (int i = 1; i <= 12; ++i)
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, "
                                          "EsManual) VALUES ('AAA', 'AAA', 'AAA', 'AAA', :c, 'WWWW', :d, :u)")
                             .bind("c", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')))
                             .bind("d", QStringLiteral("Muro de fábrica de ladrillo perforado, ") + QString(i * 12, u'x'))
                             .bind("u", i % 3 == 0));
    revisor.vistos.clear();
    revisor.mensajes.clear();
    // The word is in none of the rows inserted here, so the search ends in its single message. The
    // window is shown after it all the same, which is why two names are expected below.
    mostrarNomenclator(QStringLiteral("TEJADOS"));
    EXPECT_EQ(revisor.mensajes.size(), 1) << informe().toStdString();
    mostrarNomenclator(QString());
    // The title seen is the translated one, so the expected name is translated too, in the context
    // of the window's class. This has to be done after the language is set.
    const QString nombre = QStringLiteral("FormNomenclator «%1»")
                               .arg(QCoreApplication::translate("kuvo::budgets::TFormNomenclator", "Nomenclátor"));
    EXPECT_EQ(revisor.vistos, (QStringList{nombre, nombre}))
        << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, NomenclatorEnIdioma, kIdiomas, nombreIdioma);
// The customer invoice record registering a certification with a three-row schedule, and
// viewing a credit note, in every language.
class FichaFacturaEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(FichaFacturaEnIdioma, TheCustomerInvoiceRecordFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    // Invoice 1 is the credit note that the second block views. It belongs to project 3 and
    // customer 1, which SetUp creates, and it announces one due date, which is the row inserted
    // next.
    dm->Ejecutar_SQL(db::SqlStatement(
        "INSERT INTO BD_FACCLIEN (IdFactura, RefFactura, FechaFactura, Proyecto, Cliente, CuentaContrapartida, "
        "Concepto, BaseImponible, Iva, TotalIva, TotalFactura, CantidadPendiente, NumVencimientos, FlagAbono) "
        "VALUES (1, '3 / 4', '2027-01-31', 3, 1, '7080001', 'Abono', 100, 21, 21, 121, 121, 1, TRUE)"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, FechaVencimiento, "
                                      "ImporteAPagar, ImporteACobrar, FlagPagado) VALUES (1, 'C', 1, '2027-03-02', 121, 0, "
                                      "FALSE)"));
    revisor.vistos.clear();
    {
        certification::TFormCertifFacturasFicha ficha;
        // The amounts agree with each other: 99999999 and 20999999 of tax add up to 120999998. The
        // tax is 21 percent without its decimals.
        ficha.Preparar_Registro(1, 3, 0, Money::fromInt(99999999), Money::fromInt(21), Money::fromInt(20999999),
                                Money::fromInt(120999998), QStringLiteral("WWWWWWWWWW"), QStringLiteral("WWWWWWWW"),
                                QString(30, u'W'), QString(30, u'W'), QDate(2027, 1, 31));
        ficha.deNumVencimientos->setText(QStringLiteral("3"));
        // Setting the text from code does not move the focus, so the handler that runs on leaving
        // the field is called by hand. It is what turns the number 3 into three rows of the
        // schedule.
        ficha.deNumVencimientosExit();
        // The second page is brought to the front before the check, because only the visible page
        // of the record is laid out as the user sees it.
        ficha.pcFicha->setCurrentIndex(1);
        revisor.execDialog(&ficha);
    }
    {
        certification::TFormCertifFacturasFicha ficha;
        // Opens its dialog through the seam by itself, so it adds the second name. It returns true
        // although the dialog was cancelled, as viewing needs no acceptance.
        EXPECT_TRUE(ficha.Ver_Factura(1));
    }
    EXPECT_EQ(revisor.vistos.size(), 2) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, FichaFacturaEnIdioma, kIdiomas, nombreIdioma);

// The certify dialog at its three levels and the certification dialogs, on a line of the
// longest texts and figures, in every language.
class CertificarEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(CertificarEnIdioma, TheCertifyDialogsFitTheScreenInTheLanguage)
{
    // The rows go in from the project down: numbering, the line, the certification and then the
    // line certified in it. The dialogs below look them up by project 3, certification 1 and
    // operation 1.
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ModoNumeraPartida = 2, AutoNumerar = TRUE, FmtPartA = '%d', "
                                      "FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.' WHERE IDPROYECT = 3"));
    ASSERT_NO_FATAL_FAILURE(lineaPlanificadaLarga("RendTMLRapid"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_COSTE_REG = 99999999.99 WHERE IDPROYECT = 3"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                      "TIPUSCERTIF, DOCUMENTID, FECHA) VALUES (3, 1, 'WWWWWWWWWWWWWWWW', "
                                      "'WWWWWWWWWWWWWWWW', 0, 0, '2027-01-31')"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION, CODPARTA, "
                                      "CODPARTB, CODPARTC) VALUES (3, 1, 1, 9999.99, 1, 1, 1)"));
    certification::TCertificacioDm cert(*dm);
    // The parameter has to be set before the table is opened, since it selects the project whose
    // certifications are read.
    cert.CertMaster().setParam(QStringLiteral("idProyect"), 3);
    ASSERT_TRUE(cert.CertMaster().open());
    revisor.vistos.clear();
    // The values are levels and not positions in the list, hence findData to turn each one into an
    // index. A new dialog is built for each level, so they do not influence each other.
    for (int nivel : {5, 3, 2}) {
        certification::TCertificacioPendentForm f(cert);
        f.Establecer_Sistema(1);
        f.show();
        f.cbVer->setCurrentIndex(f.cbVer->findData(nivel));
        revisor.execDialog(&f);
    }
    {
        certification::TCertificacioCoincidentForm f;
        // The long text is made of words with spaces, so it can wrap. The dialog has to find room
        // for its height and not only for its width.
        f.Mostrar_Datos(QStringLiteral("999.999.999"), QStringLiteral("WWWWWWWWW ").repeated(30), 99999999.99, 99999999.99);
        revisor.execDialog(&f);
    }
    {
        certification::TCertHistForm f(cert);
        f.Establecer_Operacion(3, 1);
        f.Abrir();
        revisor.execDialog(&f);
    }
    {
        certification::TCertificacioCalcExtresForm f;
        f.Establecer_Tipo(2);
        revisor.execDialog(&f);
    }
    // This function and the two that certify a measurement build their dialogs inside and run them
    // through the seam, so there is no object to hand over here.
    certification::ElegirOpcionRetencion(cert);
    {
        certification::TFrmSelOpSinPto f;
        revisor.execDialog(&f);
    }
    certification::VerMedicionesCertificadas(cert, 3, 1, 1, QString(100, u'W'));
    {
        certification::TCertificacioNouForm f(cert);
        revisor.execDialog(&f);
    }
    double total = 0;
    certification::CertificarMedicionDescompuesta(3, 1, 1, QString(100, u'W'), total);
    certification::CertificarMedicionPUnitario(3, 1, 1, QString(100, u'W'), total);
    // Three times the certify dialog, once per level, and nine dialogs shown once each. A function
    // that returns early without showing its dialog makes the number fall short.
    EXPECT_EQ(revisor.vistos.size(), 12) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CertificarEnIdioma, kIdiomas, nombreIdioma);

// The certification screen as the menu opens it, on a certification of each kind with the
// longest numbers and texts, in every language: header, grid, totals and buttons whole.
TEST_F(VentanasEnPantalla, TheCertificationScreenFitsTheScreenInEveryKindAndLanguage)
{
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ModoNumeraPartida = 2, AutoNumerar = TRUE, FmtPartA = '%d', "
                                      "FmtPartB = '%d', FmtPartC = '%d', SeparadorPartida = '.', SistemaCertif = 1 "
                                      "WHERE IDPROYECT = 3"));
    ASSERT_NO_FATAL_FAILURE(lineaPlanificadaLarga("RendTMLRapid"));
    // Makes the certifications 1 to 4, with the types 0 to 3 in that order. The rows after them
    // give a detail to three of the four: a certified line to number 1, an extra to number 2 and a
    // free line to number 4. Number 3 stays without detail rows.
    for (int tipo = 0; tipo < 4; ++tipo) {
        db::SqlStatement c("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, TIPUSCERTIF, "
                           "DOCUMENTID, FECHA, PC_IVA, FPAGO, DOCPAGO, OBS) VALUES (3, :i, :w, :w, :t, 0, '2027-01-31', "
                           "21, :l, :l, :l)");
        dm->Ejecutar_SQL(c.bind("i", tipo + 1).bind("t", tipo).bind("w", QString(16, u'W')).bind("l", QString(60, u'W')));
    }
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO, MEDICION, CODPARTA, "
                                      "CODPARTB, CODPARTC) VALUES (3, 1, 1, 9999.99, 1, 1, 1)"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTEXTRAS (IDPROYECT, IDCERTIFICACIO, Codigo, DESCRI, IMPORT, "
                                      "TIPUSCERTIF) VALUES (3, 2, 'WWWWWWWWWW', :d, 99999999.99, 1)")
                         .bind("d", QString(100, u'W')));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLIBRE (IdProyect, IDCERTIFICACIO, IDLINIA, NUM, UNIDADES, DESCRIP, "
                                      "MEDICION, PRECIOUD, TOTAL) VALUES (3, 4, 1, 'WWWWW', 'WWWWW', :d, 9999.99, "
                                      "99999.99, 999899999)")
                         .bind("d", QString(100, u'W')));
    if (dm->perfilTb().isActive())
        dm->perfilTb().refresh();
    std::unique_ptr<certification::TCertificacioDm> cert;
    // Made only when the program has none yet; otherwise the existing one is used and cert stays
    // empty.
    if (!certification::CertificacioDm())
        cert = std::make_unique<certification::TCertificacioDm>(*dm);
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        ASSERT_NO_FATAL_FAILURE(hablar(idioma));
        revisor.vistos.clear();
        revisor.fallos.clear();
        menu->ejecutar(QStringLiteral("CertificacionAct"));
        QCoreApplication::processEvents();
        certification::TCertificacioForm *pantalla = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<certification::TCertificacioForm *>(w); f && f->isVisible())
                pantalla = f;
        ASSERT_TRUE(pantalla) << informe().toStdString();
        // The rows of the list are the certifications of the project, one of each type, so going
        // down the list shows each form that the screen can take.
        for (int fila = 0; fila < pantalla->llistaCertificacionsCb->count(); ++fila) {
            pantalla->llistaCertificacionsCb->setCurrentIndex(fila);
            // setCurrentIndex does not emit activated(), which Qt keeps for a choice made by the
            // user. It is emitted here so that the screen loads the certification.
            emit pantalla->llistaCertificacionsCb->activated(fila);
            QCoreApplication::processEvents();
            // The row goes into the object name, so the failures and the pictures of the four
            // kinds do not get the same name.
            pantalla->setObjectName(QStringLiteral("CertificacioForm%1").arg(fila));
            revisor.revisar(pantalla);
            // The general check looks at the window as a whole. These three parts are compared
            // with the screen one by one, in screen coordinates, as each of them is placed
            // relative to its own parent.
            for (QWidget *w : std::initializer_list<QWidget *>{pantalla->sbRegistro, pantalla->Barra,
                               pantalla->Detalle->currentWidget()}) {
                const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
                EXPECT_TRUE(pantalla->screen()->availableGeometry().contains(r)) << w->objectName().toStdString();
            }
        }
        // One name per certification. Fewer would mean that the list did not offer the four that
        // were inserted.
        EXPECT_EQ(revisor.vistos.size(), 4) << informe().toStdString();
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
        cerrarVentanas();
    }
}

// The measurement lines of a budget line, resident as the program makes it, with the formula
// panel hidden and shown, on lines as long and as large as they may be, in every language.
class MedicionesEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(MedicionesEnIdioma, TheMeasurementLinesWindowFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, MEDICION) VALUES (3, 1, 5, 0)"));
    for (int i = 1; i <= 40; ++i) {
        // Every fifth row has no quantity and is not a measurement, which makes eight of the
        // forty. The others carry figures at their longest.
        db::SqlStatement m("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, CODPROY, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, "
                           "TOTAL, ESMEDICIO) VALUES (3, 1, :i, '', :d, :p, 9999.99, 999.99, 999.99, 0, :m)");
        dm->Ejecutar_SQL(m.bind("i", i).bind("d", QString(40, u'W')).bind("p", i % 5 ? 99.99 : 0.0).bind("m", i % 5 != 0));
    }
    // Not used by name in the test. It is kept in a variable so that it exists as long as the
    // window that comes after it.
    core::TDatabaseDm tablas(*dm);
    budgets::TFormMediciones residente;
    for (bool formula : {false, true}) {
        // Set while the window is hidden, so it opens with the formula panel already in or out and
        // not after a change on screen.
        residente.CalculadoraAct->setChecked(formula);
        revisor.vistos.clear();
        double medicion = 0;
        // The result is false because the window closes by being cancelled, and medicion is only
        // there to receive a value.
        EXPECT_FALSE(budgets::TFormMediciones::Mostrar_Mediciones(3, 1, medicion)) << "closed without writing";
        EXPECT_EQ(revisor.vistos, QStringList{test::windowName(&residente)}) << informe().toStdString();
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    }
    // Every button of the bar in view, none behind the extension button.
    residente.show();
    QCoreApplication::processEvents();
    for (QAction *a : residente.tbMediciones->actions()) {
        const QWidget *b = residente.tbMediciones->widgetForAction(a);
        // Separators have no button that could be out of view, and an action without a widget has
        // nothing to measure.
        if (a->isSeparator() || !b)
            continue;
        EXPECT_TRUE(b->isVisible() && residente.tbMediciones->rect().contains(b->geometry())) << a->text().toStdString();
    }
    residente.hide();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, MedicionesEnIdioma, kIdiomas, nombreIdioma);

// The figures of a budget whose chapter, work unit and line hold the longest texts, with the
// regulators' panel out, in every language.
class PresupuestoEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(PresupuestoEnIdioma, TheBudgetFiguresWindowFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ModoNumeraPartida = 2, M2_CONSTR = 100 WHERE IDPROYECT = 3"));
    capituloYUnidadLargos();
    // The budget figure goes straight into the line, with the measurement, so the totals of the
    // window reach their full length without a calculation before.
    db::SqlStatement l("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CODBAS, CODCAP, CODOBR, CodPartA, CodPartB, "
                       "CodPartC, MEDICION, T_PRESUPTO, UNIDAD, TEXTO, OPMEMO) VALUES (3, 1, 5, 'EDI', 'C01', 'O01', 1, 1, "
                       "1, 9999.99, 9999999.99, 'WWWWW', :t, :t)");
    dm->Ejecutar_SQL(l.bind("t", QString(100, u'W')));
    if (dm->perfilTb().isActive())
        dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate("idProyect", {3}));
    revisor.vistos.clear();
    // Checks the window as the program opens it. It is hidden after that one look, so the pages
    // are walked on a second window below.
    budgets::TPrestoForm::Mostrar_Presupuesto(menu.get());
    ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
    EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("PrestoForm"))) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    // Each page, with the regulators' panel out where there is one.
    budgets::TPresupDm datos(*dm);
    budgets::TPrestoForm form(datos, menu.get());
    form.show();
    QCoreApplication::processEvents();
    // Brings out the panel before the pages are gone through, so it is there from the first one
    // on.
    form.ModoModificacioAct->trigger();
    for (int pagina : {0, 1, 2}) {
        SCOPED_TRACE(pagina);
        form.TipusInfoTs->setCurrentIndex(pagina);
        QCoreApplication::processEvents();
        revisor.fallos.clear();
        revisor.revisar(&form);
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    }
    // The regulate dialog, resident as the program makes it, over the figures.
    {
        // Has to exist before the static call, which shows this object. The block ends it before
        // the print chooser is tried.
        budgets::TPresupAjustForm residente;
        revisor.vistos.clear();
        revisor.fallos.clear();
        // False as the dialog is cancelled, so the figures are left as they were for the chooser
        // that follows.
        EXPECT_FALSE(budgets::TPresupAjustForm::Regular_Vista(datos, form.Filtro(), &form));
        EXPECT_EQ(revisor.vistos, QStringList{test::windowName(&residente)}) << informe().toStdString();
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    }
    // The print button's chooser at the line level, where every entry is enabled.
    form.cbVer->setCurrentIndex(form.cbVer->findData(budgets::TPrestoForm::Operaciones));
    QCoreApplication::processEvents();
    revisor.fallos.clear();
    revisor.vistos.clear();
    // The click runs the chooser through the seam, and it is over when click() returns.
    form.PrintBtn->click();
    ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
    EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("EscollirForm"))) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    form.FormClose();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, PresupuestoEnIdioma, kIdiomas, nombreIdioma);

// The quick and FIEBDC figures' print choosers at the line level, where every entry is enabled,
// in every language.
class ImprimirRapidoEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(ImprimirRapidoEnIdioma, TheQuickAndFiebdcFiguresPrintChoosersFitTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    // Each entry pairs a name for the trace with a call that opens the chooser. The boxes ticked
    // by the user would come back in casillas, which is not read here because the chooser is
    // cancelled.
    const std::pair<const char *, std::function<void()>> selectores[] = {
        {"quick", [] {
             budgets_quick_fiebdc::ImprimirPresupRapido::Casillas casillas;
             budgets_quick_fiebdc::ImprimirPresupRapido::Elegir_Tipo_Listado(5, 0, casillas);
         }},
        {"FIEBDC", [] {
             budgets_quick_fiebdc::ImprimirPresupFIEBDC::Casillas casillas;
             budgets_quick_fiebdc::ImprimirPresupFIEBDC::Elegir_Tipo_Listado(5, 0, casillas);
         }},
    };
    for (const auto &[nombre, elegir] : selectores) {
        SCOPED_TRACE(nombre);
        revisor.vistos.clear();
        revisor.fallos.clear();
        elegir();
        // Both choosers share the object name EscollirForm, so the name alone would not tell which
        // one was seen. Clearing the list before each call and counting one does.
        ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
        EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("EscollirForm"))) << informe().toStdString();
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ImprimirRapidoEnIdioma, kIdiomas, nombreIdioma);

// The staffing of a budget whose chapter, work unit and line hold the longest texts, at every
// level, and the planning-type dialog over it, in every language.
class PlanificacionEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(PlanificacionEnIdioma, TheOwnKindPlanningAndItsTypeDialogFitTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET ModoNumeraPartida = 2, ZHPR_OP = 1752 WHERE IDPROYECT = 3"));
    // Puts the longest-time yield in RENDTML, whereas the test of the quick planning puts it in
    // RendTMLRapid.
    ASSERT_NO_FATAL_FAILURE(lineaPlanificadaLarga("RENDTML"));
    revisor.vistos.clear();
    planning::TPlanificacioForm::Mostrar_Planificacion(menu.get());
    ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
    EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("PlanificacioForm"))) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    planning::TPlanificacioDm datos(*dm);
    planning::TPlanificacioForm form(datos, menu.get());
    // The own kind of planning has a level 0 above the three levels that the quick one shows.
    revisarNiveles(form, {0, 1, 2, 3});
    // The walk through the levels has left four names in the list, which would spoil the count for
    // the type dialog.
    revisor.vistos.clear();
    revisor.fallos.clear();
    EXPECT_FALSE(planning::TFormTipoPlanificacion::Elegir_Tipo_Planificacion(&form).aceptado);
    ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
    EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("FormTipoPlanificacion"))) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    // The type dialog of quick and FIEBDC budgets, with a chapter and a rule at their longest.
    db::SqlStatement capitulo("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, TEXTO) VALUES (3, 2, 2, 999, :t)");
    // Chapter 999 has the longest number as well as the longest text. It goes in after the
    // planning window was checked, so it affects only the dialogs that come next.
    dm->Ejecutar_SQL(capitulo.bind("t", QString(100, u'W')));
    db::SqlStatement regla("INSERT INTO GANTT_RAPIDOPRED (Codigo, Descripcion, IdPredecesor, PorcentajePred) VALUES "
                           "(99, :d, 0, 100)");
    dm->Ejecutar_SQL(regla.bind("d", QString(50, u'W')));
    revisor.vistos.clear();
    // Called with the database and the project, and not only with the parent window, because this
    // dialog lists chapters and rules. It comes back not accepted, like the one above.
    EXPECT_FALSE(planning::TFormTipoPlanificacionRapido::Elegir_Tipo_Planificacion(dm->dbKuvoConst2(), 3, &form).aceptado);
    ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
    EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("FormTipoPlanificacionRapido"))) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    // The hour prices of the quick and FIEBDC planning, at their widest.
    revisor.vistos.clear();
    EXPECT_FALSE(planning::TSelectPreuMobraForm::Cambiar_Precios(&form));
    ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
    EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("SelectPreuMobraForm"))) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    form.FormClose();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, PlanificacionEnIdioma, kIdiomas, nombreIdioma);

// The staffing of a quick budget whose chapter, work unit and line hold the longest texts, at
// every level, in every language.
class PlanificacionRapidaEnIdioma : public VentanasEnPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(PlanificacionRapidaEnIdioma, TheQuickPlanningFitsTheScreenInTheLanguage)
{
    ASSERT_NO_FATAL_FAILURE(hablar(GetParam()));
    // Type 2 makes it a quick budget, and the three hour prices give the staffing a cost to work
    // with.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 2, ModoNumeraPartida = 2, ZHPR_OP = 1752, "
                                      "THORA_OP = 20, THORA_AY = 17, THORA_PE = 15 WHERE IDPROYECT = 3"));
    ASSERT_NO_FATAL_FAILURE(lineaPlanificadaLarga("RendTMLRapid"));
    revisor.vistos.clear();
    budgets_quick_fiebdc::PosicionLinea posicion{QStringLiteral("EDI"), 1, 1, 1};
    planning::TVistaPlanigRapidForm::Mostrar_Planificacion(menu.get(), posicion);
    ASSERT_EQ(revisor.vistos.size(), 1) << informe().toStdString();
    EXPECT_TRUE(revisor.vistos.first().startsWith(QStringLiteral("VistaPlanigRapidForm"))) << informe().toStdString();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    planning::TVistaPlanigRapidDm datos(*dm);
    planning::TVistaPlanigRapidForm form(datos, menu.get());
    revisarNiveles(form, {1, 2, 3});
    form.FormClose();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, PlanificacionRapidaEnIdioma, kIdiomas, nombreIdioma);

// The small dialogs of the price databases, as the trees and the budget editors open them, over
// the strip, with rows as long as their columns allow.
TEST_F(VentanasEnPantalla, ThePriceDatabaseDialogsFitTheScreen)
{
    for (int i = 1; i <= 30; ++i) {
        db::SqlStatement m("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT) "
                           "VALUES (:n, 1, :c, '01.AA', 'WWWW', :d, 99999999.9999, 100)");
        // Codes run from 01.AA.001 to 01.AA.030. The description is 13 characters of text and 97
        // W, 110 in total.
        dm->Ejecutar_SQL(m.bind("n", i).bind("c", QStringLiteral("01.AA.%1").arg(i, 3, 10, QLatin1Char('0')))
                             .bind("d", QStringLiteral("Cemento gris ") + QString(97, u'W')));
        db::SqlStatement o("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, PRECIO, EsManual) "
                           "VALUES ('AAA', 'AAA', 'AAA', 'AAA', :c, 'm2', :d, 99999999.9999, :u)");
        // The even rows are marked as manual and the odd ones are not, so there are operations of
        // both kinds for the two searches further down. The descriptions grow by ten letters per
        // row.
        dm->Ejecutar_SQL(o.bind("c", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))).bind("u", i % 2 == 0)
                             .bind("d", QStringLiteral("Muro de fábrica de ladrillo perforado, ") + QString(i * 10, u'x')));
    }
    for (int i = 1; i <= 25; ++i) {
        db::SqlStatement c("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOPADRE, TIPONODO, CODIGOVAL, RESUMEN) "
                           "VALUES (1, :c, 'D', 0, :v, :r)");
        dm->Ejecutar_SQL(c.bind("c", QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'))).bind("v", i)
                             .bind("r", QStringLiteral("Cerramientos y particiones ") + QString(i * 8, u'W')));
    }
    // Not used by name again, but it has to stay alive while the dialogs that read the FIEBDC
    // bases are shown.
    pricedb::TFrmImportarBDFIEBDCDM fiebdc(*dm);
    pricedb::TFormMaterialesIndirectos::Seleccionar_Material(QStringLiteral("01.AA"), QStringLiteral("CEMENTO"));
    // The nomenclator with what its last search found: the levels above those operations.
    nivelesArbol(QStringLiteral("AAA"), 30);
    // Finds the thirty characteristics inserted just before, the only level whose description is
    // long enough to keep that word.
    mostrarNomenclator(QStringLiteral("HORMIGÓN"));
    pricedb::TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Kuvo(QStringLiteral("muro"));
    pricedb::TPtoFIEBDCArbolBuscarForm::Buscar_Operacion_Usuario(QStringLiteral("muro"));
    pricedb::TFormArbolMatBuscar::Buscar_Material_Kuvo(QStringLiteral("cemento"));
    for (int i = 1; i <= 30; ++i)
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_FAMILIAS (FAMILIA, DESC_FAMILIA) VALUES (:f, :d)")
                             .bind("f", QStringLiteral("%1.WW").arg(i, 2, 10, QLatin1Char('0')))
                             .bind("d", (QStringLiteral("Familia %1 ").arg(i) + QString(30, u'W')).left(30)));
    // Like capitulo below, it receives the choice, and stays without use because the dialogs are
    // cancelled.
    QString familia;
    pricedb::TFormSeleccionFamilia::Elegir_Familia(familia);
    QString capitulo;
    pricedb::SeleccionarCapituloBD(capitulo);
    // Four parameters with long labels and options, and a long text for the item.
    const QString palabras = QStringList(6, QStringLiteral("WWWWWWW")).join(u' ');
    QString parametrica;
    // Each parameter is a line with its label, a long option and a short one, separated by
    // backslashes. The two texts are given in one arg() call, so they are put in together and a
    // "%" in the first would not be taken for a place of the second.
    for (int i = 1; i <= 4; ++i)
        parametrica += QStringLiteral("\\ CARACTERÍSTICA %1 %2 \\ %3 \\ corta \\\n").arg(i).arg(palabras, QString(60, u'W'));
    parametrica += QStringLiteral("\\ TEXTO \\ ") + QStringList(40, palabras).join(u' ') + QStringLiteral(" \\\n:: 1");
    pricedb::ResultadoParametrica resultadoParametrica;
    // The long text added last makes the dialog show a description that has to wrap over many
    // lines.
    pricedb::SeleccionarParametrica(parametrica, QStringLiteral("E01$"), QStringLiteral("WWWW"), QString(), resultadoParametrica);
    // The imported bases, and the incidents of an import.
    for (int i = 2; i <= 40; ++i) {
        db::SqlStatement b("INSERT INTO BD_FIEBDCBD (ID, IDEXTERNO, DESCRIPCION) VALUES (:i, :e, :d)");
        dm->Ejecutar_SQL(b.bind("i", i).bind("e", QStringLiteral("BASE%1").arg(i))
                             .bind("d", QStringLiteral("Base de precios de la construcción ") + QString(200, u'W')));
    }
    pricedb::TFrmImportarFIEBDC::Ejecutar();
    pricedb::ResultadoImportacionBc3 importacion;
    // Refers to base 2, one of those inserted above, so the window of incidents has a base to
    // name.
    importacion.base = 2;
    // Forty warnings with line numbers from 1000 to 40000, long codes and long texts, which fill
    // the list in both directions.
    for (int i = 1; i <= 40; ++i)
        importacion.incidencias.append({pricedb::IncidenciaBc3::Gravedad::Aviso, i * 1000, u'D',
                                        QStringLiteral("W").repeated(20),
                                        QStringLiteral("Descomposición cíclica ") + QString(120, u'W')});
    pricedb::TFrmIncidenciasBc3 incidencias(importacion);
    ui::dialogs().execDialog(&incidencias);
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    // The ten dialogs in the order in which they were opened, with titles in Castellano, as this
    // test does not change the language. The operation search appears twice, once for the Kuvo
    // base and once for the user's.
    EXPECT_EQ(revisor.vistos, (QStringList{QStringLiteral("FormMaterialesIndirectos «Archivo de Materiales»"),
                                           QStringLiteral("FormNomenclator «Nomenclátor»"),
                                           QStringLiteral("PtoFIEBDCArbolBuscarForm «Buscar»"),
                                           QStringLiteral("PtoFIEBDCArbolBuscarForm «Buscar»"),
                                           QStringLiteral("FormArbolMatBuscar «Buscar»"),
                                           QStringLiteral("FormSeleccionFamilia «Selección de Familia»"),
                                           QStringLiteral("PtoFIEBDCGuardarOperFrm «Seleccionar Capítulo»"),
                                           QStringLiteral("PtoFIEBDCParametricaFrm «Paramétricas»"),
                                           QStringLiteral("FrmImportarFIEBDC «Importación de Bases de Datos (.bc3)»"),
                                           QStringLiteral("FrmIncidenciasBc3 «Incidencias de la importación»")}))
        << informe().toStdString();
}

// The Excel import of materials on a workbook with long cells and many columns.
TEST_F(VentanasEnPantalla, TheExcelImportOfMaterialsFitsTheScreen)
{
    QTemporaryDir carpeta;
    test::XlsSheet hoja{QStringLiteral("Tarifa"), {}};
    // Sixty rows by thirty columns, 1800 cells, so the grid has to scroll both ways inside the
    // dialog.
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 30; ++c)
            hoja.cells.append({r, c, QStringLiteral("Material de construcción ") + QString(40, u'W')});
    // The file name has 222 characters: 18 of text, 200 W and the extension. It is as long as is
    // practical below the usual limit of 255, and makes the path in the dialog much wider than its
    // box.
    const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("Tarifa de precios ") + QString(200, u'W') + QStringLiteral(".xls"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(test::xlsBytes({hoja}));
    // Closed before the import reads it, so that the contents have left the buffer and are on
    // disk.
    f.close();
    EXPECT_FALSE(pricedb::ImportarExcelMateriales(ruta));
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    EXPECT_EQ(revisor.vistos,
              QStringList{QStringLiteral("Frm_ArbolGeneralMaterialesImportarExcel «Importar Fichero Excel (.xls)»")})
        << informe().toStdString();
}

// The confirmation before a budget line is kept as a user operation.
TEST_F(VentanasEnPantalla, TheConfirmationOfSavingAUserOperationFitsTheScreen)
{
    // A plain dialog that the function below fills in. The object name is given here because the
    // name recorded by the revisor starts with it.
    QDialog aviso;
    aviso.setObjectName(QStringLiteral("AvisoGuardarPartida"));
    budgets::Preparar_Aviso_Guardar(&aviso);
    ui::dialogs().execDialog(&aviso);
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    EXPECT_EQ(revisor.vistos, QStringList{QStringLiteral("AvisoGuardarPartida «Guardar partida»")}) << informe().toStdString();
}

// The operations tree, as the budget editors open it, on each kind of database and each page,
// with captions and rows as long as their columns allow.
TEST_F(VentanasEnPantalla, TheOperationsTreeFitsTheScreenOnEveryDatabaseAndPage)
{
    const QString largo = QStringLiteral("Cimentaciones y estructuras de hormigón ") + QString(60, u'W');
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES ('B01', :d)").bind("d", largo.left(30)));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_UCARA (CODBAS, CODCAP, CODOBR, CODCAR, DESCRI) "
                                      "VALUES ('B01', 'C01', 'O01', 'K01', :d)").bind("d", largo.left(45)));
    for (int i = 1; i <= 30; ++i) {
        db::SqlStatement o("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, PRECIO, EsManual) "
                           "VALUES ('B01', 'C01', 'O01', 'K01', :c, 'WWWW', :d, 99999999.9999, :u)");
        dm->Ejecutar_SQL(o.bind("c", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))).bind("u", i % 2 == 0)
                             .bind("d", QStringLiteral("Muro de fábrica de ladrillo perforado, ") + QString(i * 10, u'x')));
    }
    // Base 2 is the imported one. Its technical text is marked with the chapter code C01, which is
    // a node of the same base, and its root is the node R.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_FIEBDCBD (ID, IDEXTERNO, DESCRIPCION, PLIEGOS) VALUES (2, 'R', :d, :p)")
                         .bind("d", QStringLiteral("Base de precios de la construcción ") + QString(200, u'W'))
                         .bind("p", QStringLiteral("[C01] ") + QString(400, u'W')));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOPADRE, TIPONODO) VALUES (2, 'R', '', 0)"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_FIEBDCNODOS (IDBD, CODIGO, CODIGOPADRE, TIPONODO, RESUMEN) "
                                      "VALUES (2, 'C01', 'R', 0, :r)").bind("r", largo));
    pricedb::TFrmImportarBDFIEBDCDM fiebdc(*dm);
    int vistas = 0;
    for (int base : {int(pricedb::BaseArbol::Kuvo), int(pricedb::BaseArbol::Usuario), 2}) {
        for (int pagina : {0, 1, 2}) {
            // The tree stays in memory between uses, and one that exists already would keep its
            // old base and page. Releasing it makes the next call build a tree that reads the
            // values written below.
            pricedb::Liberar_Arbol_Operaciones_Existente();
            core::EscribirRegistroEntero(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegIdBase, base);
            // The name goes with the base chosen: the long one for base 2, the user's for 1 and
            // the Kuvo one for what is left.
            core::EscribirRegistroTexto(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegNombreBase,
                                        base == 2 ? QStringLiteral("Base de precios de la construcción ") + QString(200, u'W')
                                        : base == 1 ? QStringLiteral("Base de Datos de Usuario")
                                                    : QStringLiteral("Base de Datos KUVO"));
            core::EscribirRegistroEntero(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegPagina, pagina);
            pricedb::Seleccionar_Operacion(pricedb::ModoSeleccion::PresupuestoKuvo);
            ++vistas;
        }
    }
    // Released while fiebdc, which is declared in this test, still exists.
    pricedb::Liberar_Arbol_Operaciones_Existente();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    // Three bases by three pages give nine openings, and the list must hold the same name nine
    // times, without another dialog in between.
    EXPECT_EQ(revisor.vistos, QStringList(vistas, QStringLiteral("Frm_ArbolGeneral «Árbol de Operaciones»")))
        << informe().toStdString();
}

// The materials tree as "Almacenes → Materiales" opens it on the delivered materials, the users'
// materials and the delivered FIEBDC base, and as the budget editors' picker, with a material as
// long as its columns allow.
TEST_F(VentanasEnPantalla, TheMaterialsTreeFitsTheScreenOnEverySource)
{
    // The delivered data are loaded into the test database, and the callback works out the prices
    // of the FIEBDC base among them. The material inserted afterwards takes an existing family, so
    // it has a place in the tree.
    core::OpcionesDatosEntregados opciones;
    opciones.calcularBaseFiebdc = &pricedb::TFrmImportarBDFIEBDCDM::Calcular_Base_Entregada;
    const core::ResultadoDatosEntregados entregados = core::Cargar_Datos_Entregados_Precios(dm->dbKuvoConst2(), opciones);
    // The id of the delivered base is needed as the third source. Without it the rest of the test
    // would have nothing to open.
    ASSERT_GT(entregados.idbd, 0);
    db::SqlStatement m("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT, "
                       "ESMANUAL) VALUES (90001, 1, 'WW.WW.WWW', (SELECT MIN(FAMILIA) FROM BD_FAMILIAS), 'WWWW', :d, "
                       "99999999.9999, 100, :u)");
    dm->Ejecutar_SQL(m.bind("d", QStringLiteral("Material de usuario ") + QString(90, u'W')).bind("u", true));
    const QString base = dm->Texto_SQL(db::SqlStatement("SELECT DESCRIPCION FROM BD_FIEBDCBD WHERE ID = :1")
                                           .bind(QStringLiteral("1"), entregados.idbd));
    const pricedb::FuenteMateriales fuentes[] = {{pricedb::fuente::Kuvo, pricedb::FuentesMateriales::TextoKuvo()},
                                                 {pricedb::fuente::Usuario, pricedb::FuentesMateriales::TextoUsuario()},
                                                 {entregados.idbd, base}};
    const QString ventana = QStringLiteral("Frm_ArbolGeneralMateriales «Árbol de Materiales»");
    for (const pricedb::FuenteMateriales &f : fuentes) {
        // The materials page, and the decomposition page under its grid.
        for (int pagina : {0, 1}) {
            SCOPED_TRACE(f.descripcion.toStdString());
            SCOPED_TRACE(pagina);
            // The tree is released before the source and the page are stored, so the menu has to
            // build it from these settings and not show the one from the turn before.
            pricedb::LiberarArbolMateriales();
            pricedb::FuentesMateriales::Guardar(f);
            pricedb::FuentesMateriales::GuardarPagina(pagina);
            revisor.vistos.clear();
            menu->ejecutar(QStringLiteral("MaterialesAct"));
            EXPECT_EQ(revisor.vistos, QStringList{ventana}) << informe().toStdString();
            ASSERT_NE(pricedb::ArbolGeneralMateriales(), nullptr);
            // Confirms that the tree opened on the source and the page asked for. If it fell back
            // to another one, the size check would pass on the wrong contents.
            EXPECT_EQ(pricedb::ArbolGeneralMateriales()->Fuente(), f);
            EXPECT_EQ(pricedb::ArbolGeneralMateriales()->PageControl1->currentIndex(), pagina);
            EXPECT_GT(pricedb::ArbolGeneralMateriales()->TreeView1->count(), 1) << "the first level shows";
            // With the first node chosen the menu "Opciones" is offered.
            EXPECT_TRUE(pricedb::ArbolGeneralMateriales()->Menu()->Disponible());
        }
    }
    revisor.vistos.clear();
    QString tipo, codigo, descripcion, precio, mermas, unidad, rendMo, medAux, mo, mat, maq;
    QStringList lista;
    // Runs on the tree left by the last turn of the loop, now as a picker. The many strings would
    // receive the chosen material, and are not read because the dialog is cancelled.
    pricedb::SeleccionarMaterial(tipo, codigo, descripcion, precio, mermas, unidad, rendMo, medAux, mo, mat, maq, lista);
    EXPECT_EQ(revisor.vistos, QStringList{ventana}) << informe().toStdString();
    // Not cleared inside the loop, so this one check answers for the six openings and the picker
    // together.
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

// The labour tree as the FIEBDC editor's picker opens it on the user's labour, the delivered
// categories and the delivered FIEBDC base, with labour as long as its columns allow.
TEST_F(VentanasEnPantalla, TheLabourTreeFitsTheScreenOnEverySource)
{
    core::OpcionesDatosEntregados opciones;
    opciones.calcularBaseFiebdc = &pricedb::TFrmImportarBDFIEBDCDM::Calcular_Base_Entregada;
    const core::ResultadoDatosEntregados entregados = core::Cargar_Datos_Entregados_Precios(dm->dbKuvoConst2(), opciones);
    ASSERT_GT(entregados.idbd, 0);
    // Family 1 goes in first, and the labour inserted next belongs to it.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_FAMILIASMO (FAMILIA, DESCRIPCION) VALUES (1, :d)")
                         .bind("d", QStringLiteral("Familia ") + QString(90, u'W')));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_MANOOBRA (CODIGO, UNIDAD, DESCRIPCION, PRECIO, FAMILIA) "
                                      "VALUES (:c, 'WWWW', :d, 99999999.9999, 1)")
                         .bind("c", QString(30, u'W'))
                         .bind("d", QStringLiteral("Mano de obra ") + QString(90, u'W')));
    const QString base = dm->Texto_SQL(db::SqlStatement("SELECT DESCRIPCION FROM BD_FIEBDCBD WHERE ID = :1")
                                           .bind(QStringLiteral("1"), entregados.idbd));
    const pricedb::FuenteManoObra fuentes[] = {{pricedb::fuente::Usuario, pricedb::FuentesManoObra::TextoUsuario()},
                                               {pricedb::fuente::Kuvo, pricedb::FuentesManoObra::TextoKuvo()},
                                               {entregados.idbd, base}};
    const QString ventana = QStringLiteral("Frm_ArbolGeneralManoObra «Árbol Mano de Obra»");
    for (const pricedb::FuenteManoObra &f : fuentes) {
        SCOPED_TRACE(f.descripcion.toStdString());
        // Released for each source, as with the materials tree, so that the stored source is read
        // again.
        pricedb::LiberarArbolManoObra();
        pricedb::FuentesManoObra::Guardar(f);
        revisor.vistos.clear();
        QString codigo, descripcion, precio, unidad;
        pricedb::SeleccionarManoObra(codigo, descripcion, precio, unidad);
        EXPECT_EQ(revisor.vistos, QStringList{ventana}) << informe().toStdString();
        ASSERT_NE(pricedb::ArbolGeneralManoObra(), nullptr);
        // The tree remains in memory after its dialog was cancelled, which allows these questions
        // about what it showed.
        EXPECT_EQ(pricedb::ArbolGeneralManoObra()->Fuente(), f);
        EXPECT_GT(pricedb::ArbolGeneralManoObra()->TreeView1->count(), 1) << "the first level shows";
        EXPECT_TRUE(pricedb::ArbolGeneralManoObra()->Menu_Disponible());
    }
    // TearDown releases the materials tree but not this one, so the test does it while the
    // database is still open.
    pricedb::LiberarArbolManoObra();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

// The price sheet of the materials tree on a chapter of the delivered FIEBDC base, in every
// language.
TEST_F(VentanasEnPantalla, ThePriceSheetOfTheMaterialsTreeFitsTheScreenInEveryLanguage)
{
    core::OpcionesDatosEntregados opciones;
    opciones.calcularBaseFiebdc = &pricedb::TFrmImportarBDFIEBDCDM::Calcular_Base_Entregada;
    const core::ResultadoDatosEntregados entregados = core::Cargar_Datos_Entregados_Precios(dm->dbKuvoConst2(), opciones);
    ASSERT_GT(entregados.idbd, 0);
    // Takes the first material by code, so the choice is the same on each run. Materials with a
    // parametric text are left out, whether the column is empty or null in the others.
    const QString material = dm->Texto_SQL(
        db::SqlStatement("SELECT MIN(CODIGO) FROM BD_FIEBDCNODOS WHERE IDBD = :1 AND TIPONODO = 1 AND TIPO = 30 "
                         "AND COALESCE(PARAMETRICA, '') = ''")
            .bind(QStringLiteral("1"), entregados.idbd));
    ASSERT_FALSE(material.isEmpty());
    pricedb::LiberarArbolMateriales();
    pricedb::FuentesMateriales::Guardar(
        {entregados.idbd, dm->Texto_SQL(db::SqlStatement("SELECT DESCRIPCION FROM BD_FIEBDCBD WHERE ID = :1")
                                            .bind(QStringLiteral("1"), entregados.idbd))});
    // The tree is opened and checked once as a dialog, and then hidden by the seam. The object
    // lives on and is shown again for each language below.
    menu->ejecutar(QStringLiteral("MaterialesAct"));
    pricedb::TFrm_ArbolGeneralMateriales *v = pricedb::ArbolGeneralMateriales();
    ASSERT_NE(v, nullptr);
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        // Set in the manager directly and not through the strip. The tree is hidden at this
        // moment, so it must have its new texts when it is shown.
        i18n::LanguageManager::instance().setLanguage(idioma);
        v->show();
        // The sheet is about the chapter of the chosen material, so the material has to be found
        // before the sheet can be entered.
        ASSERT_TRUE(v->Localizar_Material(material));
        ASSERT_TRUE(v->Entrar_Regular_Precios());
        QCoreApplication::processEvents();
        revisor.revisar(v);
        // The sheet is left before the tree is hidden, so that the next language enters it again
        // from the normal view.
        v->Modo_Regular_Precios_Off();
        v->hide();
    }
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

// The price sheet of the labour tree on a chapter of the delivered FIEBDC base, in every
// language.
TEST_F(VentanasEnPantalla, ThePriceSheetOfTheLabourTreeFitsTheScreenInEveryLanguage)
{
    core::OpcionesDatosEntregados opciones;
    opciones.calcularBaseFiebdc = &pricedb::TFrmImportarBDFIEBDCDM::Calcular_Base_Entregada;
    const core::ResultadoDatosEntregados entregados = core::Cargar_Datos_Entregados_Precios(dm->dbKuvoConst2(), opciones);
    ASSERT_GT(entregados.idbd, 0);
    // Type 10 is the labour of the base, where the materials test asks for type 30.
    const QString obrero = dm->Texto_SQL(
        db::SqlStatement("SELECT MIN(CODIGO) FROM BD_FIEBDCNODOS WHERE IDBD = :1 AND TIPONODO = 1 AND TIPO = 10")
            .bind(QStringLiteral("1"), entregados.idbd));
    ASSERT_FALSE(obrero.isEmpty());
    pricedb::LiberarArbolManoObra();
    pricedb::FuentesManoObra::Guardar(
        {entregados.idbd, dm->Texto_SQL(db::SqlStatement("SELECT DESCRIPCION FROM BD_FIEBDCBD WHERE ID = :1")
                                            .bind(QStringLiteral("1"), entregados.idbd))});
    QString codigo, descripcion, precio, unidad;
    pricedb::SeleccionarManoObra(codigo, descripcion, precio, unidad);
    pricedb::TFrm_ArbolGeneralManoObra *v = pricedb::ArbolGeneralManoObra();
    ASSERT_NE(v, nullptr);
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        i18n::LanguageManager::instance().setLanguage(idioma);
        v->show();
        ASSERT_TRUE(v->Localizar_ManoObra(obrero));
        // The handler of the menu entry is called directly and reports nothing, hence the question
        // on the next line whether the sheet is open.
        v->ModificarManoObra1Click();
        ASSERT_TRUE(v->En_Regulacion());
        QCoreApplication::processEvents();
        revisor.revisar(v);
        v->Salir_Regulacion();
        v->hide();
    }
    // Done by the test itself, since TearDown takes care only of the materials tree.
    pricedb::LiberarArbolManoObra();
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
}

// The material record in the three modes that show it, with a picture, references and
// documents as long as their columns allow, and its enlarged picture, in every language.
TEST_F(VentanasEnPantalla, TheMaterialRecordFitsTheScreenInEveryMode)
{
    const QString externos = dm->CarpetaExternos();
    ASSERT_TRUE(QDir().mkpath(externos));
    // The picture is painted here, so the test needs no image file. The lighter rectangle inside
    // makes its edges visible in the pictures of the screen.
    QImage foto(640, 480, QImage::Format_RGB32);
    foto.fill(QColor(0xc0, 0x60, 0x30));
    QPainter pintor(&foto);
    pintor.fillRect(80, 60, 480, 360, QColor(0xe0, 0xd0, 0xb0));
    pintor.end();
    // The names start with a number and a hyphen: 0 with the code of the material inserted below,
    // and 7, the number of the supplier, with the pictures f1 and f2 that are passed when the
    // material is viewed.
    for (const char *nombre : {"0-WW.WW.WWW.jpg", "7-f1.jpg", "7-f2.jpg"})
        ASSERT_TRUE(foto.save(QDir(externos).filePath(QLatin1String(nombre)), "JPG"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_FAMILIAS (FAMILIA, DESC_FAMILIA) VALUES ('WW.WW', :d)")
                         .bind("d", QString(30, u'W')));
    db::SqlStatement m("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT, "
                       "ESMANUAL, CODMATUSU) VALUES (1, 1, 'WW.WW.WWW', 'WW.WW', 'WWWW', :d, 99999999.9999, 100, TRUE, :u)");
    dm->Ejecutar_SQL(m.bind("d", QStringLiteral("Material de usuario ") + QString(90, u'W')).bind("u", QString(100, u'W')));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_PROVE (NREG, NOM) VALUES (7, :n)").bind("n", QString(35, u'W')));
    // Twelve references from supplier 7 for the same material, with each text at its longest, so
    // the list of references has to scroll in both directions.
    for (int i = 1; i <= 12; ++i) {
        db::SqlStatement r("INSERT INTO BD_MATREFPROV (BdMat, CodMat, NumRef, Proveedor, RefProveedor, DescMatProveedor, "
                           "Precio, DTO1, DTO2) VALUES (1, 'WW.WW.WWW', :n, 7, :r, :d, 99999999.9999, 99.99, 99.99)");
        dm->Ejecutar_SQL(r.bind("n", i).bind("r", QString(25, u'W')).bind("d", QString(100, u'W')));
    }
    const QString adjuntos = QStringLiteral("Planos\\plano.pdf;alzado.ppt;obra.avi;memoria.doc\\") + QString(60, u'W')
                             + QStringLiteral("\\");
    // Nine names, of which only f1 and f2 have a file. The record has to keep its layout with the
    // other seven too.
    const QString graficos = QStringLiteral("f1.jpg\\f2.jpg\\f3.jpg\\f4.jpg\\f5.jpg\\f6.jpg\\f7.jpg\\f8.jpg\\f9.jpg");
    for (int idioma : {i18n::Castellano, i18n::Catalan, i18n::Gallego, i18n::Portugues, i18n::Ingles}) {
        SCOPED_TRACE(idioma);
        ASSERT_NO_FATAL_FAILURE(hablar(idioma));
        revisor.vistos.clear();
        // Set again for each language, because it is cleared when it is used. The first record
        // shown has the button, so the enlarged picture opens over it.
        revisor.pulsar = QStringLiteral("SBAmpliarImagen");
        pricedb::TFormMaterialesFicha::Editar_Material(false, 1);
        pricedb::TFormMaterialesFicha::Nuevo_Material(QStringLiteral("WW.WW"), {});
        pricedb::TFormMaterialesFicha::Ver_Material(QStringLiteral("7"), QString(20, u'W'), QString(10, u'W'),
                                                    QString(30, u'W'), QStringLiteral("WWWW"), QString(110, u'W'),
                                                    99999999.9999, graficos, adjuntos, 100, true);
        // The edited record, its enlarged picture, the new record and the viewed one, in that
        // order. The picture is therefore at position 1.
        EXPECT_EQ(revisor.vistos.size(), 4) << informe().toStdString();
        // value() gives an empty string when the list is too short, so the comparison fails
        // cleanly where an index would run out of range.
        EXPECT_TRUE(revisor.vistos.value(1).startsWith(QStringLiteral("FMaterialesFichaVerFoto «WW.WW.WWW - ")))
            << informe().toStdString();
        EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    }
}

// One row of the table at the end: an action of the strip, the controls to click in its window and
// the name that must appear after the last click. The rows are written by position, so a new field
// belongs at the end and needs a default value.
struct Dialogo {
    const char *accion;
    QList<const char *> pasos; // the controls clicked, in order, in the module's window
    const char *abre;          // the window or dialog the last one opens, and after " «" the start of its title
    bool seguir = false;       // questions answered with their first button
    const char *dentro = "";   // a button of the dialog the steps open, pressed to open "abre"
    // Rows need not set it, since enIdiomas overwrites it in each copy.
    int idioma = i18n::Castellano;
    const char *contexto = ""; // where the start of the title is translated
};

// GoogleTest finds this function through the type of its argument and uses it to print the row;
// otherwise it would show raw bytes. It must stay in the namespace of Dialogo. A row reads as
// PerfilAct_sbModificar_sbProvincia followed by the language code.
void PrintTo(const Dialogo &d, std::ostream *os)
{
    *os << d.accion;
    for (const char *p : d.pasos)
        *os << '_' << p;
    // Looks at the first character, so the field must be an empty string and not null when there
    // is no inner button.
    if (*d.dentro)
        *os << '_' << d.dentro;
    *os << '_' << i18n::languageCode(d.idioma).toStdString();
}

class DialogosDeModulos : public VentanasEnPantalla, public ::testing::WithParamInterface<Dialogo> {};

// Opens the module from the strip, clicks the steps in its window and checks what is on screen
// after each one. Failures add up over the steps, while the list of names is kept only for the
// last one.
TEST_P(DialogosDeModulos, EveryDialogOfAModuleFitsTheScreen)
{
    const Dialogo d = GetParam();
    ASSERT_NO_FATAL_FAILURE(hablar(d.idioma));
    // Both are set before the module opens. The inner button is pressed in the first dialog that
    // contains it, whichever step opens that dialog.
    revisor.seguir = d.seguir;
    revisor.pulsar = QLatin1String(d.dentro);
    menu->ejecutar(QLatin1String(d.accion));
    QCoreApplication::processEvents();
    const QList<QWidget *> abiertas = ventanas();
    // The steps are looked up in this one window. With none, or with several, it would not be
    // clear where to click.
    ASSERT_EQ(abiertas.size(), 1) << informe().toStdString();
    QWidget *modulo = abiertas.constFirst();
    for (const char *paso : d.pasos) {
        SCOPED_TRACE(paso);
        // Cleared on each step, so the expected window has to come from the last one. For
        // sbModificar followed by sbProvincia, Frm_Zonas must be shown by the second click.
        revisor.vistos.clear();
        // A step may name a button or an action, and the button is tried first. A name that is
        // neither ends the test, so a renamed control does not go unnoticed.
        if (auto *b = modulo->findChild<QAbstractButton *>(QLatin1String(paso))) {
            ASSERT_TRUE(b->isEnabled());
            b->click();
        } else if (auto *a = modulo->findChild<QAction *>(QLatin1String(paso))) {
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
        } else {
            FAIL() << "no control " << paso;
        }
        QCoreApplication::processEvents();
        // This also records the module's own window, which lets a row expect a change of title in
        // it, as the one with "Frm_Perfil «Fichas. " does.
        revisarVentanas();
    }
    EXPECT_TRUE(revisor.fallos.isEmpty()) << informe().toStdString();
    // The start of a title is a source text, shown translated.
    const QString pedido = QString::fromUtf8(d.abre);
    // For "Frm_Perfil «Fichas. " the mark is found at position 10, so the first 12 characters stay
    // as they are and "Fichas. " is translated in the context of the row. Without the mark the
    // position is -1 and the name is compared as written.
    const qsizetype t = pedido.indexOf(QStringLiteral(" «"));
    const QString abre = t < 0 ? pedido
                               : pedido.left(t + 2) + QCoreApplication::translate(
                                                          d.contexto, pedido.mid(t + 2).toUtf8().constData());
    // One match is enough, since the module's window and other dialogs may be in the list as well.
    EXPECT_TRUE(std::any_of(revisor.vistos.cbegin(), revisor.vistos.cend(),
                            [&](const QString &v) { return v.startsWith(abre); }))
        << abre.toStdString() << " was not shown\n"
        << informe().toStdString();
}

// Each dialog in Castellano, English and Catalan; the walk through the menu above takes every
// language.
std::vector<Dialogo> enIdiomas(std::initializer_list<Dialogo> dialogos)
{
    // The copies are ordered by language: the whole table in Castellano, then in English, then in
    // Catalan. With no name generator given to the suite, the tests are numbered in this order,
    // and a row inserted in the middle shifts the numbers after it.
    std::vector<Dialogo> todos;
    for (int idioma : {i18n::Castellano, i18n::Ingles, i18n::Catalan})
        for (Dialogo d : dialogos) {
            d.idioma = idioma;
            todos.push_back(d);
        }
    return todos;
}

// In each row the third field must be the start of the window's recorded name, that is, its object
// name. To reach a dialog behind another dialog, the row names the button inside the first one, as
// sbSelCliente in the invoice search, because the steps only reach controls of the module's
// window. Rows with true are for steps that ask a question before they open their dialog.
INSTANTIATE_TEST_SUITE_P(
    Modulos, DialogosDeModulos,
    ::testing::ValuesIn(enIdiomas({
        Dialogo{"PerfilAct", {"sbSeleccionarProyecto"}, "FormSeleccionProyecto"},
        Dialogo{"PerfilAct", {"sbNuevo"}, "Frm_Perfil"},
        Dialogo{"PerfilAct", {"sbModificar", "bbSeleccionarCliente"}, "FormSeleccionCliente"},
        Dialogo{"PerfilAct", {"sbModificar", "sbObservaciones"}, "Frm_Observaciones"},
        Dialogo{"PerfilAct", {"sbModificar", "sbProvincia"}, "Frm_Zonas"},
        Dialogo{"PerfilAct", {"acDuplicarProyecto"}, "Frm_Fases"},
        Dialogo{"PerfilAct", {"acCambioMoneda"}, "Frm_Monedas"},
        Dialogo{"PerfilAct", {"sbImprimir"}, "TFrm_Preview"},
        Dialogo{"PerfilAct", {"sbImprimir"}, "fSendFax", false, "btn_sendFax"},
        Dialogo{"PerfilAct", {"sbBuscar"}, "Frm_Perfil «Fichas. ", false, "", i18n::Castellano, "CriteriosListado"},
        Dialogo{"PerfilAct", {"sbBuscar", "sbBuscarListado"}, "FormFichaProyectoBuscar"},
        Dialogo{"PerfilAct", {"sbBuscar", "sbImprimir"}, "TFrm_Preview"},
        Dialogo{"ClientsAct", {"sbVer"}, "FormArchivosClientesFicha"},
        Dialogo{"ClientsAct", {"sbNuevo"}, "FormArchivosClientesFicha"},
        Dialogo{"ClientsAct", {"sbBuscar"}, "FormArchivosClientesBuscar"},
        Dialogo{"ClientsAct", {"sbImprimir"}, "FormArchivosClientesListados"},
        Dialogo{"ClientsAct", {"sbTipos"}, "FormArchivosClientesTipos"},
        Dialogo{"ClientsAct", {"sbEtiquetas"}, "TFrm_Preview"},
        Dialogo{"ClientsAct", {"sbEnvios"}, "TFrm_Preview"},
        Dialogo{"Proveedores", {"sbNuevo"}, "FormArchivosProveedoresFicha"},
        Dialogo{"Proveedores", {"sbTipos"}, "FormArchivosProveedoresTipos"},
        Dialogo{"Proveedores", {"sbBuscar"}, "FormArchivosProveedoresBuscar"},
        Dialogo{"TrabajadoresAct", {"sbNuevo"}, "FormArchivosObrerosFicha"},
        Dialogo{"TrabajadoresAct", {"sbBuscar"}, "FormArchivosObrerosBuscar"},
        Dialogo{"BancsAct", {"sbNuevo"}, "FormArchivosBancosFicha"},
        Dialogo{"BancsAct", {"sbBuscar"}, "FormArchivosBancosBuscar"},
        Dialogo{"AlmacenesAct", {"sbNuevo"}, "FormAlmacenesFicha"},
        Dialogo{"AlmacenesAct", {"sbVer"}, "FormAlmacenesFicha"},
        Dialogo{"AlmacenesAct", {"sbModificar"}, "FormAlmacenesFicha"},
        Dialogo{"RecepProvAct", {"sbNuevo"}, "FormComprasRecepcionesFicha"},
        Dialogo{"RecepProvAct", {"sbBuscar"}, "FormComprasRecepcionesBuscar"},
        Dialogo{"RecepProvAct", {"sbInfo"}, "FormComprasRecepcionesFichaInfo"},
        Dialogo{"FactClienAct", {"sbBuscar"}, "FormCertifFacturasBuscar"},
        Dialogo{"FactClienAct", {"sbBuscar"}, "FormSeleccionCliente", false, "sbSelCliente"},
        Dialogo{"PedidosProvAct", {"sbNuevo"}, "FormComprasPedidosFicha"},
        Dialogo{"FacturasProvAct", {"sbNuevo"}, "FormComprasFacturasFicha"},
        Dialogo{"FacturasProvAct", {"sbBuscar"}, "FormComprasFacturasBuscar"},
        Dialogo{"MovAlmacenAct", {"sbNuevo"}, "FormMovimientosAlmacenFicha"},
        Dialogo{"MovAlmacenAct", {"sbBuscar"}, "FormAlmacenesMovimientosBuscar"},
        Dialogo{"MovAlmacenAct", {"sbInfo"}, "FormAlmacenesMovimientosFichaInfo"},
        Dialogo{"ConsStockAct", {"sbBuscar"}, "FormAlmacenesConsultasStockBuscar"},
        Dialogo{"PrevComprasAct", {"sbBuscar"}, "FormPropuestaComprasBuscar"},
        Dialogo{"PrevComprasAct", {"sbInfo"}, "FormComprasPropuestaFichaInfo"},
        Dialogo{"RegularBancosPreciosAct", {"Btn_Paises"}, "Frm_Paises"},
        Dialogo{"RegularBancosPreciosAct", {"Btn_Manobra"}, "Frm_Precios", true},
        Dialogo{"RegularBancosPreciosAct", {"Btn_Material"}, "Frm_Precios", true}})));
