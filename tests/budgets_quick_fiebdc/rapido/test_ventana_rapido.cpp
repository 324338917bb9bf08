// The quick budget window: its opening on the project the menu locked, the numbering wizard of
// an empty budget, closing and changing project, the guards of numbering, the grid's rows and
// cells, the warnings of a line and their timer, the manual code's mask, the keys that append,
// moving a line, the total and the price per built square metre, and the shortcuts.
#include "selectorproyecto.h"
#include "ventanafixture.h"

#include "budgets/buscar/tselecttitulspartidesform.h"
#include "budgets_quick_fiebdc/comun/planificacionrapida.h"
#include "budgets/mediciones/tformmediciones.h"
#include "core/lib/registro.h"
#include "core/lineas/tdatabasedm.h"
#include "core/menu/registromodulos.h"
#include "platform/db/locks.h"
#include "platform/db/memdataset.h"
#include "platform/db/querydataset.h"
#include "platform/sys/desktop.h"
#include "platform/ui/grideditors.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;
using budgets_quick_fiebdc::TPresupRapidForm;
using Acceso = ui::DataGrid::CellAccess;

namespace {

// The two refusals are compared with the message the window shows, so a change of wording there
// must be made here too.
const QString kNumerarCertificado = QStringLiteral("No puede numerar un proyecto con partidas certificadas.");
const QString kNumerarPresencia = QStringLiteral("No puede numerar un proyecto con fichas de presencia asignadas.");

// Adds to the shared fixture the two gestures these tests repeat: choosing a project in the
// selector and pressing a key on the grid.
class Ventana : public VentanaRapido {
protected:
    void elegirProyecto(int id, bool yCancelar) { ElegirProyecto(dialogs, id, yCancelar); }
    // Hands the key straight to the grid's handler, with no modifier, so the tests need neither
    // keyboard focus nor the event loop. The event lives on the stack and is gone when this
    // returns.
    void tecla(int key)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        ventana->GridOperacions->onKeyPress(&e);
    }
};

} // namespace

// The same lock probe is made twice, with the window open and after closing it. The first must
// fail and the second succeed, which shows that it is the window, and not the test's own set-up,
// that holds the project.
TEST_F(Ventana, OpensOnTheFirstLineWithItsHeaderRowsInTheirStylesAndKeepsTheProjectLocked)
{
    presupuestoRapido();
    OtroPuestoMaestro otro(settings);
    abrir();
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Presupuesto RAPIDO"));
    EXPECT_EQ(ventana->deDescProyecto->text(), QStringLiteral("R1 - Obra rápida"));
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 1);
    EXPECT_TRUE(dm->perfilTb().isEditing()) << "the window keeps the project's row in edit";
    EXPECT_FALSE(puedeBloquear(otro, 1)) << "another workstation cannot open the project";
    struct Estilo {
        int tipus, a, b, c;
        const char *estilo;
    };
    for (const Estilo &e : std::vector<Estilo>{{2, 1, 0, 0, "TitulCapitul"},
                                               {3, 1, 1, 0, "TitulUObra"},
                                               {5, 1, 1, 1, "Operacio"},
                                               {2, 3, 0, 0, "TitulCapitulAnexo"},
                                               {3, 3, 1, 0, "TitulUObraAnexo"},
                                               {5, 3, 1, 1, "OperacioAnexo"}}) {
        SCOPED_TRACE(e.estilo);
        // An assertion and not an expectation, because after a failed search fila() would speak of
        // some other row and the style compared would mean nothing.
        ASSERT_TRUE(lineas().locate(QStringLiteral("Tipus;CodPartA;CodPartB;CodPartC"), {e.tipus, e.a, e.b, e.c}));
        EXPECT_EQ(ventana->GridOperacions->rowStyle(fila()), QLatin1String(e.estilo));
    }
    // Automatic codes: the automatic column shows, the manual one not; three levels: work units.
    EXPECT_TRUE(ventana->GridOperacions->column(QStringLiteral("NumPartida")).visible);
    EXPECT_FALSE(ventana->GridOperacions->column(QStringLiteral("CodiManual")).visible);
    EXPECT_TRUE(ventana->AppendUObraAct->isVisible());
    EXPECT_TRUE(ventana->StatusBar->isVisibleTo(ventana.get())) << "its warnings are seen";
    foto(QStringLiteral("rapido_tres_niveles"));
    cerrar();
    EXPECT_TRUE(puedeBloquear(otro, 1));
}

// Runs once with 100 built square metres and once with none. The second pass checks that a missing
// area gives 0,00 in the price per metre instead of a division by zero, while the total stays the
// same.
TEST_F(Ventana, TheFooterAddsTheShownTotalsAndThePricePerSquareMetreFollowsTheBuiltArea)
{
    for (double m2 : {100.0, 0.0}) {
        SCOPED_TRACE(m2);
        // Both passes build project 1 again, so the lines, the two header tables and the project
        // left by the pass before must go first.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PROYECT"));
        presupuestoRapido(1, 2, true, m2);
        // 3 × 0,3333 shows 1,00 and counts as such.
        linea(1, 5, 2, 1, 2, 3, 0.3333);
        abrir();
        ventana->GridOperacions->recalculateFooters();
        // The four lines of the standard budget plus the extra one: 21 + 0 + 9 + 100 + 1 = 131,
        // and 131 / 100 m2 = 1,31. Unrounded, the extra line is 0,9999 and the sum 130,9999. The
        // footer would still show 131,00, so it is the exact comparison of Total() that catches a
        // sum of unrounded amounts.
        const double total = 21 + 0 + 9 + 100 + 1;
        EXPECT_DOUBLE_EQ(ventana->Total(), total);
        EXPECT_EQ(ventana->GridOperacions->footerText(0), QStringLiteral("131,00"));
        EXPECT_EQ(ventana->Precio_M2(), m2 != 0.0 ? QStringLiteral("1,31") : QStringLiteral("0,00"));
        EXPECT_EQ(ventana->M2ConstrEdt->text(), m2 != 0.0 ? QStringLiteral("100,00") : QStringLiteral("0,00"));
        cerrar();
    }
}

// The project has no budget lines and its two percentages are NULL. The wizard is rejected, so the
// zeros checked at the end cannot depend on the user finishing it.
TEST_F(Ventana, AnEmptyBudgetOpensTheNumberingWizardOnceThePaintIsDoneAndGetsZeroPercentages)
{
    obraRapida();
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_GG = NULL, PC_BFO = NULL WHERE IDPROYECT = 1"));
    QString permitido;
    // The answer has to be in place before the window opens, since the wizard comes up by itself
    // and nobody is there to close it. The name it stores also proves that the dialog really ran.
    dialogs.answerDialog(
        [&permitido](QDialog *d) {
            permitido = d->objectName();
            return int(QDialog::Rejected);
        },
        QStringLiteral("PresupSelecTipoNumForm"));
    abrir();
    // The wizard waits for the first paint, so the pending events must be run before verifyDone
    // can ask whether the expected dialog has appeared.
    QCoreApplication::processEvents();
    dialogs.verifyDone();
    EXPECT_EQ(permitido, QStringLiteral("PresupSelecTipoNumForm"));
    EXPECT_DOUBLE_EQ(dm->perfilTb().field("PC_GG").asDouble(), 0.0);
    // The number alone is not enough: the field must hold a real zero and no longer be NULL.
    EXPECT_FALSE(dm->perfilTb().field("PC_GG").isNull());
    EXPECT_FALSE(dm->perfilTb().field("PC_BFO").isNull());
    foto(QStringLiteral("rapido_vacio"));
}

// The window stays open through the four cases while the tables behind it change. The guards must
// therefore look at the database each time the action is triggered and not remember what they
// found on opening.
TEST_F(Ventana, NumberingIsRefusedOnACertifiedProjectOrOneWhosePlanHasAttendanceCards)
{
    struct Caso {
        const char *nombre;
        bool certificado;
        int cartaEnPlan; // the card's PROYECTO: the plan 7, the project's own id 1, or none
        QString mensaje;
    };
    // The third case tells the two ids apart. Plan 7 belongs to project 1, and the cards count by
    // the plan's id, so a card with PROYECTO 1 does not block the numbering although the number
    // equals the project's own.
    const std::vector<Caso> casos{{"certified", true, 0, kNumerarCertificado},
                                  {"cards on the plan", false, 7, kNumerarPresencia},
                                  {"a card naming the project, not its plan", false, 1, QString()},
                                  {"neither", false, 0, QString()}};
    presupuestoRapido();
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, PRDESCRIPTION) VALUES (7, 1, 'Plan')"));
    abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts without certifications or cards, otherwise the certified case would go
        // on refusing in those that follow.
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM CERTMASTER"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM BD_PRESENCIA"));
        if (c.certificado)
            dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, TipusCertif) VALUES (1, 1, 0)"));
        if (c.cartaEnPlan != 0) {
            db::SqlStatement s("INSERT INTO BD_PRESENCIA (NUMFICHA, OBRERO, PROYECTO, HORAS) VALUES (1, 1, :p, 8)");
            dm->Ejecutar_SQL(s.bind("p", c.cartaEnPlan));
        }
        if (c.mensaje.isEmpty())
            dialogs.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QStringLiteral("PresupSelecTipoNumForm"));
        else
            dialogs.answerMessage(ui::Answer::Ok, c.mensaje);
        // Either a refusal or the wizard is awaited, depending on the case. When numbering is
        // allowed the wizard is rejected, so the budget must come out untouched there too.
        ventana->SelectNumeracioAct->trigger();
        dialogs.verifyDone();
        // Three chapters with one work unit each give 3 + 3 = 6 header rows.
        EXPECT_EQ(cabeceras(1), 6) << "the budget is as it was";
    }
}

// Two closings of the same budget, the second with a recalculation that cannot finish. Whatever
// happens to the figures, the last-project entries, the removal of the header rows and the release
// of the lock must be done in both.
TEST_F(Ventana, ClosingWritesTheLastProjectsDropsTheHeaderRowsAndReleasesTheLockEvenWhenRecalculationFails)
{
    for (bool falla : {false, true}) {
        SCOPED_TRACE(falla);
        if (!falla)
            presupuestoRapido();
        // Both entries are put to 0 in each pass, so the 1 read after closing cannot be left over
        // from an earlier pass or test.
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastRapidId"), 0);
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastProyectoId"), 0);
        OtroPuestoMaestro otro(settings);
        // This second workstation holds a single line, apart from the one that probes the
        // project's lock. Its name hides the fixture's linea() inside the loop.
        OtroPuestoMaestro linea(settings);
        abrir();
        if (falla) { // a line held elsewhere makes the recalculation fail
            ASSERT_TRUE(linea.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 2}));
        }
        // The total is spoilt directly in the table. A value other than 0 after closing can then
        // only come from the recalculation, and a 0 that stays shows that it failed.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1 AND NUMREG = 1"));
        cerrar();
        linea.soltar();
        EXPECT_EQ(guardado(1, "T_PRESUPTO") != 0.0, !falla) << "recalculated on closing, unless it failed";
        EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastRapidId")), 1);
        EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastProyectoId")), 1);
        EXPECT_EQ(cabeceras(1), 0);
        EXPECT_FALSE(dm->perfilTb().isEditing());
        EXPECT_TRUE(puedeBloquear(otro, 1));
    }
}

// Goes from project 1 to project 2, then tries to go back to 1 while another workstation holds it.
// The first half checks that the old project is closed as completely as when the window closes,
// the second that a refused change leaves the window working on project 2.
TEST_F(Ventana, ChangingProjectClosesTheOldBudgetFirstAndMovesTheLock)
{
    presupuestoRapido(1);
    presupuestoRapido(2);
    OtroPuestoMaestro otro(settings);
    abrir(1);
    // Puts the lines of project 1 to 0 without the window knowing, so that the change of project
    // has something to recalculate.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1 AND Tipus = 5"));
    elegirProyecto(2, false);
    ventana->sbSelProyectoClick();
    dialogs.verifyDone();
    EXPECT_NE(guardado(1, "T_PRESUPTO"), 0.0) << "the old project was recalculated";
    EXPECT_EQ(cabeceras(1), 0) << "the old project's header rows went with its lines";
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 2);
    EXPECT_EQ(lineas().field("idProyect").asInt(), 2);
    EXPECT_EQ(cabeceras(2), 6);
    EXPECT_TRUE(ventana->deDescProyecto->text().startsWith(QStringLiteral("R2"))) << ventana->deDescProyecto->text().toStdString();
    // Both locks are probed: keeping the old one would shut others out of project 1, and not
    // taking the new one would let two users edit project 2.
    EXPECT_TRUE(puedeBloquear(otro, 1));
    EXPECT_FALSE(puedeBloquear(otro, 2));

    // A project held by another workstation is refused: the window keeps its own.
    ASSERT_TRUE(otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {1}));
    elegirProyecto(1, true);
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Este proyecto esta siendo utilizado por otro usuario."));
    ventana->sbSelProyectoClick();
    dialogs.verifyDone();
    otro.soltar();
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 2);
    EXPECT_TRUE(dm->perfilTb().isEditing());
    EXPECT_EQ(cabeceras(2), 6) << "its budget is open again";
    // Another workstation is used for the last probe, as otro has just held and released a lock of
    // its own. Project 2 must still be locked after the failed change.
    OtroPuestoMaestro tercero(settings);
    EXPECT_FALSE(puedeBloquear(tercero, 2));
}

// The rights depend on the kind of row, on whether the line is certified and on whether its
// quantity comes from measurement lines. The table has a row for each of these situations.
TEST_F(Ventana, EachRowLetsTheUserEnterOnlyWhatItAllows)
{
    presupuestoRapido(1, 2, false);
    linea(1, 5, 2, 1, 2, 6, 1);
    medicion(5, 1, 2, 0, 0, 2);
    medicion(5, 2, 4, 0, 0, 4);
    linea(1, 6, 2, 1, 3, 6, 1);
    medicion(6, 1, 0, 2, 0, 3);
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
    abrir();
    struct Caso {
        const char *nombre;
        int tipus, a, b, c;
        Acceso ud, medicion, boton, precio, descripcion, nivel;
        bool borrar;
    };
    // A decomposed quantity is ReadOnly and not NoFocus: the cell can be entered but not typed in,
    // and the button beside it stays usable because the figure is changed through its measurement
    // lines.
    const std::vector<Caso> casos{
        {"chapter", 2, 1, 0, 0, Acceso::NoFocus, Acceso::NoFocus, Acceso::NoFocus, Acceso::NoFocus, Acceso::Edit,
         Acceso::NoFocus, true},
        {"work unit", 3, 1, 1, 0, Acceso::NoFocus, Acceso::NoFocus, Acceso::NoFocus, Acceso::NoFocus, Acceso::Edit,
         Acceso::NoFocus, true},
        {"line", 5, 1, 1, 1, Acceso::Edit, Acceso::Edit, Acceso::Edit, Acceso::Edit, Acceso::Edit, Acceso::Edit, true},
        {"certified", 5, 1, 1, 2, Acceso::NoFocus, Acceso::NoFocus, Acceso::NoFocus, Acceso::NoFocus, Acceso::NoFocus,
         Acceso::NoFocus, false},
        {"two measurement lines", 5, 2, 1, 2, Acceso::Edit, Acceso::ReadOnly, Acceso::Edit, Acceso::Edit, Acceso::Edit,
         Acceso::Edit, true},
        {"length and width", 5, 2, 1, 3, Acceso::Edit, Acceso::ReadOnly, Acceso::Edit, Acceso::Edit, Acceso::Edit,
         Acceso::Edit, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The rights are worked out for the current row, so the cursor must be moved before they
        // are asked for.
        enFila("Tipus;CodPartA;CodPartB;CodPartC", {c.tipus, c.a, c.b, c.c});
        EXPECT_EQ(acceso("UNIDAD"), c.ud);
        EXPECT_EQ(acceso("Med"), c.medicion);
        EXPECT_EQ(acceso("Medicion"), c.boton);
        EXPECT_EQ(acceso("T_PRECIO_UD"), c.precio);
        EXPECT_EQ(acceso("Descr"), c.descripcion);
        EXPECT_EQ(acceso("NIVEL"), c.nivel);
        EXPECT_EQ(acceso("CodiManual"), Acceso::Edit) << "the manual code is always entered";
        EXPECT_EQ(acceso("PreuOpe"), Acceso::NoFocus);
        EXPECT_EQ(ventana->BorrarAct->isEnabled(), c.borrar);
        // These three actions follow the kind of row only. They stay enabled on the certified
        // line, where Borrar is disabled. The name hides the fixture's linea() within the loop.
        const bool linea = c.tipus == 5;
        EXPECT_EQ(ventana->PujarOperacioAct->isEnabled(), linea);
        EXPECT_EQ(ventana->DuplicarOpAct->isEnabled(), linea);
        EXPECT_EQ(ventana->GuardarOperacioUsuariAct->isEnabled(), linea) << "budget lines only";
    }
    EXPECT_TRUE(ventana->Medicion_Descompuesta(1, 5));
    EXPECT_TRUE(ventana->Medicion_Descompuesta(1, 6));
    EXPECT_FALSE(ventana->Medicion_Descompuesta(1, 1));
}

// The timer's handler is called by hand, one call for each tick, so the test does not wait for
// real seconds.
TEST_F(Ventana, ALinesWarningsTakeThreeSecondsEachInTurnAndAHeaderHasNone)
{
    presupuestoRapido();
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
    abrir();
    struct Tic {
        bool visible;
        const char *texto;
        const char *marca;
    };
    // Line 2 has quantity and price 0 and is certified.
    enFila("NUMREG", {2});
    ventana->Preparar_Avisos();
    // The order matters as well as the content, since the warnings are shown in the order of this
    // list.
    EXPECT_EQ(ventana->Avisos(), (QStringList{QStringLiteral("Partida Certificada!!!"),
                                              QStringLiteral("Medición con valor cero"),
                                              QStringLiteral("Precio unitario con valor cero")}));
    // Ten ticks for three warnings: 3 × 3 = 9 show each one in full and the tenth is back at the
    // first. The mark appears on the first tick of each warning, that is at positions 0, 3, 6 and
    // 9, and is blank on the other two.
    const std::vector<Tic> tics{{true, "Partida Certificada!!!", "!"}, {true, "Partida Certificada!!!", ""},
                                {true, "Partida Certificada!!!", ""},  {true, "Medición con valor cero", "!"},
                                {true, "Medición con valor cero", ""}, {true, "Medición con valor cero", ""},
                                {true, "Precio unitario con valor cero", "!"}, {true, "Precio unitario con valor cero", ""},
                                {true, "Precio unitario con valor cero", ""},  {true, "Partida Certificada!!!", "!"}};
    // The table below counts from tick 0. If the real timer had already fired, each expected row
    // would be out of step.
    ASSERT_EQ(ventana->TicsAvisos(), 0);
    for (std::size_t i = 0; i < tics.size(); ++i) {
        SCOPED_TRACE(i);
        ventana->MessageTmrTimer();
        // Visibility is asked relative to the parent, so the answer does not depend on the window
        // itself being on screen.
        EXPECT_EQ(ventana->MedicionCeroPnl->isVisibleTo(ventana->MedicionCeroPnl->parentWidget()), tics[i].visible);
        EXPECT_EQ(ventana->MedicionCeroPnl->text(), QString::fromUtf8(tics[i].texto));
        EXPECT_EQ(ventana->BlinkPnl->text(), QString::fromUtf8(tics[i].marca));
    }
    // The grid holds ten rows, four lines and six headers, and the label counts only the lines.
    EXPECT_EQ(ventana->findChild<QLabel *>(QStringLiteral("lbOperaciones"))->text(),
              QStringLiteral("Presupuesto: 4 Operaciones"));
    // A chapter header: no warning, the panel hidden, the timer stopped after its first tick.
    enFila("Tipus;CodPartA", {2, 1});
    ventana->Preparar_Avisos();
    EXPECT_TRUE(ventana->Avisos().isEmpty());
    // The timer is started on purpose, so that finding it stopped afterwards is the work of the
    // tick and not of its never having run.
    ventana->MessageTmr->start();
    ventana->MessageTmrTimer();
    EXPECT_FALSE(ventana->MessageTmr->isActive());
    EXPECT_FALSE(ventana->MedicionCeroPnl->isVisibleTo(ventana->MedicionCeroPnl->parentWidget()));
}

// The codes above the row are fixed and only the last part is free, so the accepted text depends
// on the numbering mode, on the kind of row and on the user's codes of its chapter and work unit.
TEST_F(Ventana, TheManualCodeCellTakesTheCodesAboveTheRowAsTyped)
{
    struct Caso {
        int modo;
        const char *capitulo, *uobra;
        int tipus;
        QStringList acepta, rechaza;
    };
    // In mode 2 a line under chapter 2 and work unit 3 must begin with 2.3. and add from one to
    // six characters: 2.3.14 passes, 2.3. lacks its last part and 2.3.1234567 has seven. Mode 1
    // has no work unit, so 4.5 is already a whole line code. A chapter has nothing above it and is
    // free from the start.
    const std::vector<Caso> casos{
        {2, "2", "3", 5, {"2.3.14", "2.3.a"}, {"2.4.1", "2.3.1234567", "2.3."}},
        {2, "2", "3", 3, {"2.9", "2.123456"}, {"3.1", "2.1234567"}},
        {2, "2", "3", 2, {"7", "B12"}, {"", "1234567"}},
        {1, "4", "", 5, {"4.5"}, {"3.5", "4.5.1.2.3.4.5"}},
        // Pattern characters in a code stand for themselves.
        {2, "A.(1", "*", 5, {"A.(1.*.5"}, {"AB(1.*.5", "A.(1.x.5"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.capitulo + std::string(" ") + std::to_string(c.tipus) + " mode " + std::to_string(c.modo));
        // The window is closed before its tables are emptied, so that it does not hold or write
        // rows of a budget that is being replaced.
        cerrar();
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP"));
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PROYECT"));
        presupuestoRapido(1, c.modo, false);
        // The user's codes are repeated in the chapter, the work unit and the lines, so the three
        // tables are changed together. They are written before opening, so the window starts with
        // them.
        db::SqlStatement g("UPDATE PARTIDESGRUP SET CODPARTAUSER = :u WHERE IDPROYECT = 1 AND CODPARTA = 2");
        dm->Ejecutar_SQL(g.bind("u", QString::fromUtf8(c.capitulo)));
        db::SqlStatement s("UPDATE PARTIDESSUBGRUP SET CODPARTAUSER = :u, CODPARTBUSER = :b WHERE IDPROYECT = 1 AND CODPARTA = 2");
        dm->Ejecutar_SQL(s.bind("u", QString::fromUtf8(c.capitulo)).bind("b", QString::fromUtf8(c.uobra)));
        db::SqlStatement l("UPDATE REN_PROY SET CODPARTAUSER = :u, CODPARTBUSER = :b WHERE IDPROYECT = 1 AND CODPARTA = 2");
        dm->Ejecutar_SQL(l.bind("u", QString::fromUtf8(c.capitulo)).bind("b", QString::fromUtf8(c.uobra)));
        abrir();
        EXPECT_TRUE(ventana->GridOperacions->column(QStringLiteral("CodiManual")).visible);
        // The mask belongs to the current row, so the cursor goes to the row under test in chapter
        // 2 before the editor is asked.
        ASSERT_TRUE(lineas().locate(QStringLiteral("Tipus;CodPartA"), {c.tipus, 2}));
        const auto *editor = dynamic_cast<const ui::RegExpEditor *>(
            ventana->GridOperacions->column(QStringLiteral("CodiManual")).editor.get());
        ASSERT_TRUE(editor);
        for (const QString &t : c.acepta)
            EXPECT_TRUE(editor->accepts(t)) << t.toStdString() << " " << ventana->Mascara_Codigo().toStdString();
        for (const QString &t : c.rechaza)
            EXPECT_FALSE(editor->accepts(t)) << t.toStdString() << " " << ventana->Mascara_Codigo().toStdString();
    }
    foto(QStringLiteral("rapido_manual"));
}

// Despite the action being counted through a spy, its real handler also runs, so lines are truly
// appended here. The counts add up: 1 after Tab and 2 after the last Down.
TEST_F(Ventana, DownOnTheLastRowAppendsALineAndElsewhereMovesAsUsual)
{
    presupuestoRapido();
    abrir();
    QSignalSpy nuevo(ventana->AppendAct, &QAction::triggered);
    enFila("NUMREG", {1});
    tecla(Qt::Key_Down);
    EXPECT_EQ(nuevo.count(), 0) << "not on the last row";
    lineas().last();
    tecla(Qt::Key_Tab);
    EXPECT_EQ(nuevo.count(), 0) << "Tab appends only from the last cell";
    // NIVEL is the last cell a Tab can leave from. The same key on the same row did nothing a
    // moment before, from another column.
    ventana->GridOperacions->focusColumn(QStringLiteral("NIVEL"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(nuevo.count(), 1);
    // Down must append again, which also shows that the cursor is on the last row after the first
    // append.
    tecla(Qt::Key_Down);
    EXPECT_EQ(nuevo.count(), 2);
}

TEST_F(Ventana, MovingALineSwapsItWithItsNeighbourInsideItsWorkUnitOnly)
{
    presupuestoRapido();
    abrir();
    enFila("NUMREG", {2});
    ventana->PujarOperacioAct->trigger();
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 2) << "the cursor stays on the moved line";
    EXPECT_EQ(lineas().field("CodPartC").asInt(), 1);
    EXPECT_EQ(lugares(1, 5), (QStringList{"1:1.1.2", "2:1.1.1", "3:2.1.1", "4:3.1.1"}));
    // Bajar on the last line of a work unit changes nothing.
    enFila("NUMREG", {1});
    ventana->BaixarOperacioAct->trigger();
    EXPECT_EQ(lugares(1, 5), (QStringList{"1:1.1.2", "2:1.1.1", "3:2.1.1", "4:3.1.1"}));
    ventana->BaixarOperacioAct->trigger();
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 1);
}

// Mode 1 numbers in two levels, chapter and line, so the work unit actions are hidden or disabled.
TEST_F(Ventana, EachShortcutBelongsToOneActionAndTheTwoLevelModeHasNoWorkUnits)
{
    presupuestoRapido(1, 1);
    abrir();
    const std::map<QString, QAction *> atajos{
        {QStringLiteral("Ctrl+E"), ventana->AppendAct},        {QStringLiteral("Ctrl+A"), ventana->AppendCapitolAct},
        {QStringLiteral("Ctrl+B"), ventana->AppendUObraAct},   {QStringLiteral("Ctrl+D"), ventana->ApendSavedOperacioAct},
        {QStringLiteral("Ctrl+F"), ventana->AppendCapitulAnexoAct}, {QStringLiteral("Ctrl+T"), ventana->InsertAct},
        {QStringLiteral("Ctrl+Q"), ventana->InsertCapitolAct}, {QStringLiteral("Ctrl+W"), ventana->InsertUObraAct},
        {QStringLiteral("Ins"), ventana->InsertOperacioAct},   {QStringLiteral("Ctrl+R"), ventana->InsertSavedOperacioAct},
        {QStringLiteral("Ctrl+Del"), ventana->BorrarAct}};
    // Goes through the window's actions and not through the table, so a new action with a shortcut
    // fails here until it is added above, and so does one that repeats a shortcut already given to
    // another.
    for (QAction *a : ventana->findChildren<QAction *>()) {
        if (a->shortcut().isEmpty())
            continue;
        const auto it = atajos.find(a->shortcut().toString());
        ASSERT_NE(it, atajos.end()) << a->objectName().toStdString();
        EXPECT_EQ(it->second, a) << a->shortcut().toString().toStdString();
    }
    EXPECT_TRUE(ventana->AppendOperacioAct->shortcut().isEmpty());
    EXPECT_TRUE(ventana->InsertOperacioAct->isEnabled());
    EXPECT_FALSE(ventana->AppendUObraAct->isVisible());
    EXPECT_FALSE(ventana->InsertUObraAct->isEnabled());
    EXPECT_TRUE(ventana->PresupuestoAct->isEnabled()) << "the figures are in the program";
    EXPECT_FALSE(ventana->PlanningAct->isEnabled());
    for (QAction *a : {ventana->ApendSavedOperacioAct, ventana->InsertSavedOperacioAct})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString() << ": the tree's lines are in the program";
    // Annex rows keep Nuevo Capítulo out of the append menu.
    ventana->AppendMnPopup();
    // This is checked after the menu's popup handler has been run by hand, as opening the menu is
    // what brings its actions up to date.
    EXPECT_FALSE(ventana->AppendCapitolAct->isEnabled());
    foto(QStringLiteral("rapido_dos_niveles"));
}

// The menu knows the window only by the action's name, so the test goes the same way: it registers
// the module, finds it and lets it build the widget.
TEST_F(Ventana, TheMenusQuickBudgetActionMakesThisWindow)
{
    budgets_quick_fiebdc::Registrar_Modulo_Presupuesto_Rapido();
    const core::Modulo *m = core::RegistroModulos::Buscar(QStringLiteral("PresupRapidAct"));
    ASSERT_TRUE(m && m->crear);
    presupuestoRapido();
    // The budget was written behind the dataset, which must be read again before project 1 can be
    // found in it. The window then opens on that row.
    dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {1}));
    std::unique_ptr<QWidget> w(m->crear());
    EXPECT_TRUE(qobject_cast<TPresupRapidForm *>(w.get()));
    // The registry is shared by the whole program, so the entry is taken out to leave it as it was
    // for other tests.
    core::RegistroModulos::Quitar(QStringLiteral("PresupRapidAct"));
}

TEST_F(Ventana, FindGoesToTheChosenChapterOrWorkUnitAndCancellingLeavesTheGridWhereItWas)
{
    presupuestoRapido();
    abrir();
    struct Caso {
        const char *nombre;
        int tipus, a, b; // the row chosen in the dialog; tipus 0: cancelled
        int tipusFila, aFila, bFila;
    };
    // The order of the cases counts: the cancelled one expects work unit 3.1 because that is where
    // the case before it left the grid.
    const std::vector<Caso> casos{{"chapter", 2, 2, 0, 2, 2, 0}, {"work unit", 3, 3, 1, 3, 3, 1}, {"cancelled", 0, 0, 0, 3, 3, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogs.answerDialog(
            [&c](QDialog *d) {
                auto *f = qobject_cast<budgets::TSelectTitulsPartidesForm *>(d);
                // An expectation followed by a return, because the fatal assertions of gtest
                // cannot be used in a function that returns a value.
                EXPECT_TRUE(f);
                if (!f || c.tipus == 0)
                    return int(QDialog::Rejected);
                f->AgrupaUObraBtn->trigger();
                EXPECT_TRUE(f->CapitulQu->locate(QStringLiteral("tipus;CodPartA;CodPartB"), {c.tipus, c.a, c.b}));
                // The button's click closes the dialog, so the result is read after it and passed
                // on as the answer.
                f->Btn_Aceptar->click();
                return d->result();
            },
            QStringLiteral("SelectTitulsPartidesForm"));
        ventana->BuscarAct->trigger();
        dialogs.verifyDone();
        EXPECT_EQ(lineas().field("Tipus").asInt(), c.tipusFila);
        EXPECT_EQ(lineas().field("CodPartA").asInt(), c.aFila);
        EXPECT_EQ(lineas().field("CodPartB").asInt(), c.bFila);
    }
}

// Nothing is really opened on the desktop: the opener is replaced by one that notes the path and
// reports success.
TEST_F(Ventana, TheGridsMenuExportsItUnderTheProgramsExportFolder)
{
    presupuestoRapido();
    abrir();
    QStringList abiertos;
    sys::setDesktopOpener([&](const QString &ruta) {
        abiertos << ruta;
        return true;
    });
    // The replacement keeps a reference to the local list, so it must be withdrawn before the list
    // disappears, even when an assertion leaves the test early.
    const auto fin = qScopeGuard([] { sys::setDesktopOpener({}); });
    const QString html = TPresupRapidForm::Ruta_Exportacion() + QStringLiteral("html");
    // An export from an earlier run would make the test pass without the action writing anything.
    QFile::remove(html);
    EXPECT_TRUE(ventana->GridMn->actions().contains(ventana->ExportarHtmlAct));
    ventana->ExportarHtmlAct->trigger();
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Partida 3 de la obra")));
    EXPECT_EQ(abiertos, QStringList{html});
    QFile::remove(TPresupRapidForm::Ruta_Exportacion() + QStringLiteral("xlsx"));
    ventana->ExportarExcelAct->trigger();
    ASSERT_EQ(abiertos.size(), 2);
    EXPECT_EQ(QFileInfo(abiertos.last()).fileName(), QStringLiteral("PresupuestoRapido.xlsx"));
    EXPECT_EQ(QFileInfo(abiertos.last()).dir().dirName(), QStringLiteral("Exportar"));
}

// Follows a quantity through the whole round: typed in the line, turned into a measurement line,
// changed in the dialog and brought back rounded to the stored line.
TEST_F(Ventana, TheMeasurementButtonTakesTheTotalOfTheLinesMeasurementAndPostsIt)
{
    core::TDatabaseDm tablas;
    presupuestoRapido();
    abrir();
    enFila("NUMREG", {1});
    ASSERT_TRUE(ventana->ChangeMedicioAct->isEnabled());
    // The line has no measurement line yet: a quantity typed and not posted gets one first.
    lineas().edit();
    lineas().field("MEDICION").setValue(3.0);
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *v = qobject_cast<budgets::TFormMediciones *>(d);
            EXPECT_TRUE(v);
            if (!v)
                return 0;
            db::MemDataset &t = v->taMediciones();
            EXPECT_EQ(t.rowCount(), 1);
            EXPECT_TRUE(t.moveTo(0));
            EXPECT_DOUBLE_EQ(t.field("TOTAL").asDouble(), 3.0);
            t.edit();
            // 5.125 has an exact binary form, so it is a true tie between 5.12 and 5.13. Rounding
            // half to even gives 5.12, while rounding half up would give 5.13.
            t.field("PIGUAL").setValue(5.125);
            EXPECT_TRUE(t.post());
            v->sbAceptar->click();
            return d->result();
        },
        QStringLiteral("FormMediciones"));
    // The cast to a reference throws if the column's editor is not a button, so the test stops
    // here instead of using a null pointer.
    const auto &boton = dynamic_cast<const ui::ButtonEditor &>(*ventana->GridOperacions->column(QStringLiteral("Medicion")).editor);
    boton.run(*ventana->GridOperacions, fila());
    dialogs.verifyDone();
    EXPECT_FALSE(lineas().isEditing()) << "the button posts the line";
    EXPECT_DOUBLE_EQ(guardado(1, "MEDICION"), 5.12) << "rounded half to even";
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 1);
}

// The window is closed and opened again after the planning is supplied, so the action's state is
// checked on a window that has had it from the start.
TEST_F(Ventana, PlanningOpensOnceTheProgramGivesItAndComesBackToThePlaceItHandsBack)
{
    presupuestoRapido();
    abrir();
    EXPECT_FALSE(ventana->PlanningAct->isEnabled()) << "no planning in the program yet";
    cerrar();
    budgets_quick_fiebdc::PosicionLinea recibida;
    // The position goes both ways: on entry it says where the grid was, and what the function
    // leaves in it is where the grid must go on return.
    budgets_quick_fiebdc::Fijar_Planificacion_Rapida([&recibida](QWidget *, budgets_quick_fiebdc::PosicionLinea &p) {
        recibida = p;
        p = {QString(), 2, 1, 0};
    });
    // The planning is kept for the whole program and refers to a local variable, so it is removed
    // on leaving by whatever path.
    const auto soltar = qScopeGuard([] { budgets_quick_fiebdc::Fijar_Planificacion_Rapida({}); });
    abrir();
    ASSERT_TRUE(ventana->PlanningAct->isEnabled());
    enFila("NUMREG", {2});
    // Zeroed after opening, so the amount found later proves that the recalculation came with the
    // planning action.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1"));
    ventana->PlanningAct->trigger();
    EXPECT_EQ(recibida.codPartA, 1);
    EXPECT_EQ(recibida.codPartC, 2);
    EXPECT_NE(guardado(1, "T_PRESUPTO"), 0.0) << "recalculated before the planning opened";
    EXPECT_EQ(lineas().field("Tipus").asInt(), 3) << "on work unit 2.1";
    EXPECT_EQ(lineas().field("CodPartA").asInt(), 2);
}
