// The own-kind budget editor over the shared budget: its opening on the project the menu
// locked, the grid's rows and cells, the figures strip, the status messages, the views it
// opens, changing project and closing.
#include "filasguardadas.h"
#include "budgets/buscar/tselecttitulspartidesform.h"
#include "budgets/editor/piezaseditor.h"
#include "budgets/editor/planificacionkuvo.h"
#include "budgets/editor/tfrm_rendimiento.h"

#include "core/lib/registro.h"
#include "core/lib/slkuvo.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/querydataset.h"
#include "platform/db/locks.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include "editorfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

using namespace kuvo;
using namespace kuvo::test;
using budgets::TFrm_Rendimiento;
using Acceso = ui::DataGrid::CellAccess;

namespace {

// Pairs the NUMREG of a row with the name of the style the grid must give it.
struct Estilo {
    int numreg;
    const char *estilo;
};

} // namespace

TEST_F(Editor, OpensOnTheFirstOperationLineWithItsHeaderRowsInTheirColours)
{
    presupuesto();
    abrir();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Presupuesto KUVO"));
    EXPECT_EQ(editor->edProyecto->text(), QStringLiteral("P1 - Obra de prueba"));
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1);
    EXPECT_EQ(cabeceras(1), 6) << "three chapters and their work units";
    // Each row's look by its kind and whether it is an annex row.
    const std::vector<Estilo> estilos{{-100100, "TitulCapitul"},      {-100101, "TitulUObra"}, {1, "Operacio"},
                                      {-100300, "TitulCapitulAnexo"}, {-100301, "TitulUObraAnexo"},
                                      {3, "OperacioAnexo"}};
    for (const Estilo &e : estilos) {
        SCOPED_TRACE(e.numreg);
        // fila() gives the current row of the dataset, so the cursor has to be moved before the
        // style is asked for.
        ASSERT_TRUE(lineasTb().locate(QStringLiteral("NUMREG"), {e.numreg}));
        EXPECT_EQ(editor->GridOperacions->rowStyle(fila()), QLatin1String(e.estilo));
    }
    EXPECT_TRUE(dm->perfilTb().isEditing()) << "the editor keeps the project's row in edit";
    foto(QStringLiteral("editor_abierto"));
}

// puedeBloquear() gives the lock back at once, so asking does not itself hold the project. The
// header rows exist for the open editor: closing takes them out of the table again.
TEST_F(Editor, TheProjectIsLockedWhileTheEditorIsOpenAndFreeOnceClosed)
{
    presupuesto();
    OtroPuestoMaestro otro(settings);
    abrir();
    EXPECT_FALSE(puedeBloquear(otro, 1)) << "another workstation cannot open the project";
    cerrar();
    EXPECT_TRUE(puedeBloquear(otro, 1));
    EXPECT_EQ(cabeceras(1), 0) << "the header rows go with the lines";
}

TEST_F(Editor, ClosingStoresTheProjectAndTheDetailStateAndReleasesTheLockEvenWhenRecalculationFails)
{
    for (bool falla : {false, true}) {
        SCOPED_TRACE(falla);
        // The budget is made on the first pass alone, since its rows are still in the database on
        // the second.
        if (!falla)
            presupuesto();
        // Set to 0 first, so that the 1 found after closing was written by this closing and not by
        // the pass before.
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastKuvoId"), 0);
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastProyectoId"), 0);
        OtroPuestoMaestro otro(settings);
        OtroPuestoMaestro linea(settings);
        abrir();
        // On the second pass the detail is already hidden when the editor opens. click() works on
        // a hidden button as long as it is enabled, so the pass runs the same steps.
        editor->sbEsconderDetalle->click();
        EXPECT_TRUE(editor->sbMostrarDetalle->isVisibleTo(editor.get()));
        EXPECT_FALSE(editor->sbEsconderDetalle->isVisibleTo(editor.get()));
        if (falla) { // a line held elsewhere makes the recalculation fail
            ASSERT_TRUE(linea.tomar(QStringLiteral("REN_PROY"), QStringLiteral("IDPROYECT;NUMREG"), {1, 2}));
        }
        // Zeroed behind the editor's back: a total other than 0 after closing tells that the
        // recalculation ran.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1 AND NUMREG = 1"));
        cerrar();
        linea.soltar();
        EXPECT_EQ(guardado(1, 1, "T_PRESUPTO") != 0.0, !falla) << "recalculated on closing, unless it failed";
        EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastKuvoId")), 1);
        EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastProyectoId")), 1);
        // The stored value is true when the detail was hidden and false when it was showing, as
        // the last line of the test confirms.
        EXPECT_TRUE(core::LeerRegistroLogico(core::ClaveRegistroPrograma, QStringLiteral("Rend List Visible")));
        EXPECT_FALSE(dm->perfilTb().isEditing());
        EXPECT_TRUE(puedeBloquear(otro, 1));
    }
    // The state comes back at the next opening, and the other toggle stores the other state.
    abrir();
    // isVisibleTo() tells whether a widget would show inside the editor, whatever the state of the
    // window itself.
    EXPECT_TRUE(editor->sbMostrarDetalle->isVisibleTo(editor.get()));
    EXPECT_FALSE(editor->pnlDescompuesto->isVisibleTo(editor.get()));
    editor->sbMostrarDetalle->click();
    EXPECT_TRUE(editor->pnlDescompuesto->isVisibleTo(editor.get()));
    cerrar();
    EXPECT_FALSE(core::LeerRegistroLogico(core::ClaveRegistroPrograma, QStringLiteral("Rend List Visible")));
}

// Changing project closes the old budget as closing the editor would, with totals, header rows and
// lock, and then opens the new one on its first line. Both halves are checked, and both locks at
// the end.
TEST_F(Editor, ChangingProjectRecalculatesTheOldOneRemovesItsHeadersAndMovesTheLock)
{
    presupuesto();
    obra(2);
    partida(2, 1, 1, 1, 1, {{"MEDICION", 2}, {"T_PRECIO_UD", 10}, {"OPMEMO", "Otra"}});
    OtroPuestoMaestro otro(settings);
    abrir();
    // Recalculated first so that antes holds settled totals; the zeros written below then make a
    // further recalculation visible. ASSERT_NE rules out a total that was 0 from the start, with
    // which the comparison would prove nothing.
    dm->Recalcular_Presupuesto();
    const QList<double> antes = lineas("T_PRESUPTO");
    ASSERT_NE(antes.value(0), 0.0);
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1 AND Tipus = 5"));
    elegirProyecto(2, false);
    editor->sbProyectoClick();
    dialogs.verifyDone();
    EXPECT_EQ(lineas("T_PRESUPTO"), antes) << "the old project's totals were recalculated";
    EXPECT_EQ(cabeceras(1), 0);
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 2);
    EXPECT_EQ(editor->edProyecto->text(), QStringLiteral("P2 - Obra"));
    EXPECT_EQ(lineasTb().field("idProyect").asInt(), 2);
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1);
    EXPECT_TRUE(puedeBloquear(otro, 1));
    EXPECT_FALSE(puedeBloquear(otro, 2));
}

// The chosen project cannot be locked, so the editor must come back to project 1 as it was: its
// row in edit, its lines open and its six header rows in place again.
TEST_F(Editor, AProjectHeldByAnotherWorkstationIsRefusedAndTheEditorKeepsItsOwn)
{
    presupuesto();
    obra(2);
    OtroPuestoMaestro otro(settings);
    abrir();
    ASSERT_TRUE(otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {2}));
    elegirProyecto(2, true); // refused: the dialog stays until cancelled
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Este proyecto esta siendo utilizado por otro usuario."));
    editor->sbProyectoClick();
    dialogs.verifyDone();
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 1);
    EXPECT_TRUE(dm->perfilTb().isEditing());
    EXPECT_EQ(lineasTb().field("idProyect").asInt(), 1);
    EXPECT_EQ(cabeceras(1), 6) << "the budget is open again";
    otro.soltar();
    // Asked once otro has let go of project 2, so a refusal can come from nothing but the editor's
    // own hold on project 1.
    OtroPuestoMaestro tercero(settings);
    EXPECT_FALSE(puedeBloquear(tercero, 1)) << "still this workstation's";
}

// What a cell allows depends on the kind of row, on whether the line is certified, on its having
// components and on how its quantity was measured. The budget gets a line for each of these before
// the editor opens.
TEST_F(Editor, EachRowLetsTheUserEditOnlyWhatItAllows)
{
    presupuesto();
    lineaSinMateriales(4, 3);
    partida(1, 5, 2, 1, 3, {{"CODBAS", "EDI"}, {"MEDICION", 6}, {"T_PRECIO_UD", 1}});
    medicion(1, 5, 1, 1, 2, 0, 0, 2);
    medicion(1, 5, 2, 4, 0, 0, 0, 4);
    partida(1, 6, 2, 1, 4, {{"CODBAS", "EDI"}, {"MEDICION", 6}, {"T_PRECIO_UD", 1}});
    medicion(1, 6, 1, 0, 2, 0, 3, 6);
    medicion(1, 1, 1, 10, 0, 0, 0, 10);
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
    abrir();
    struct Caso {
        int numreg;
        Acceso ud, precio, descripcion, medicion, nivel;
    };
    const std::vector<Caso> casos{
        {-100100, Acceso::NoFocus, Acceso::NoFocus, Acceso::Edit, Acceso::ReadOnly, Acceso::NoFocus}, // chapter
        {-100101, Acceso::NoFocus, Acceso::NoFocus, Acceso::Edit, Acceso::ReadOnly, Acceso::NoFocus}, // work unit
        {1, Acceso::Edit, Acceso::NoFocus, Acceso::Edit, Acceso::Edit, Acceso::Edit},      // decomposed
        {4, Acceso::Edit, Acceso::Edit, Acceso::Edit, Acceso::Edit, Acceso::Edit},         // without rows
        {2, Acceso::NoFocus, Acceso::NoFocus, Acceso::NoFocus, Acceso::ReadOnly, Acceso::NoFocus}, // certified
        {5, Acceso::Edit, Acceso::Edit, Acceso::Edit, Acceso::ReadOnly, Acceso::Edit},     // two measurement lines
        {6, Acceso::Edit, Acceso::Edit, Acceso::Edit, Acceso::ReadOnly, Acceso::Edit},     // length × width
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numreg);
        enFila("NUMREG", {c.numreg});
        EXPECT_EQ(acceso("UNIDAD"), c.ud);
        EXPECT_EQ(acceso("T_PRECIO_UD"), c.precio);
        EXPECT_EQ(acceso("OPMEMO"), c.descripcion);
        EXPECT_EQ(acceso("MEDICION"), c.medicion);
        EXPECT_EQ(acceso("NIVEL"), c.nivel);
        // The measurement button belongs to the lines the user may change.
        const bool libre = c.numreg > 0 && c.numreg != 2;
        EXPECT_EQ(acceso("Mediciones"), libre ? Acceso::Edit : Acceso::ReadOnly);
    }
    EXPECT_TRUE(editor->Medicion_Con_Detalle(1, 5));
    EXPECT_TRUE(editor->Medicion_Con_Detalle(1, 6));
    EXPECT_FALSE(editor->Medicion_Con_Detalle(1, 1)) << "one measurement line of one factor";
    EXPECT_FALSE(editor->Medicion_Con_Detalle(1, 4));
}

// The cell frame never stays on a cell the line it moved to does not let the cursor on.
TEST_F(Editor, TheCursorLeavesACellTheNewLineDoesNotLetItOn)
{
    presupuesto();
    lineaSinMateriales(4, 3);
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
    abrir();
    ui::DataGrid &rejilla = *editor->GridOperacions;
    enFila("NUMREG", {4});
    rejilla.focusColumn(QStringLiteral("UNIDAD"));
    ASSERT_EQ(rejilla.focusedColumn(), QStringLiteral("UNIDAD"));
    rejilla.commitEditor();
    enFila("NUMREG", {2}); // certified: its unit takes no cursor
    EXPECT_EQ(rejilla.focusedRow(), fila());
    // On a certified line the quantity is read only, but it still takes the cursor, unlike the
    // unit, so the frame has a place to go.
    EXPECT_EQ(rejilla.focusedColumn(), QStringLiteral("MEDICION"));
    EXPECT_NE(acceso(rejilla.focusedColumn().toLatin1().constData()), Acceso::NoFocus);
    enFila("NUMREG", {4}); // a free line keeps the column the cursor is on
    EXPECT_EQ(rejilla.focusedColumn(), QStringLiteral("MEDICION"));
}

// The column's editor is driven by itself, without the grid. An emptied box must give the number
// 0: no value at all, or a null one, would leave the quantity undefined.
TEST_F(Editor, AClearedQuantityIsStoredAsZero)
{
    presupuesto();
    lineaSinMateriales(4, 3);
    abrir();
    enFila("NUMREG", {4});
    const auto &editorMedicion = *editor->GridOperacions->column(QStringLiteral("MEDICION")).editor;
    // Created without a parent, so the unique_ptr is its one owner.
    std::unique_ptr<QWidget> caja(editorMedicion.createEditor(nullptr));
    editorMedicion.setEditorValue(caja.get(), QVariant());
    const std::optional<QVariant> v = editorMedicion.editorValue(caja.get());
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->toDouble(), 0.0);
    EXPECT_FALSE(v->isNull());
}

// The three regulator boxes share the conversion of Valor_Regulador(), which is also checked by
// itself. Leaving a box writes the rounded value into the line and refreshes the figures, with the
// line still in edit.
TEST_F(Editor, RegulatorsTakeTheTypedValueToFourDecimalsHalfToEven)
{
    presupuesto();
    lineaSinMateriales(4, 3);
    abrir();
    enFila("NUMREG", {4});
    struct Caso {
        const char *texto;
        double valor;
    };
    // 2,00005 and 2,00025 are ties and end in an even digit, at 2.0000 and 2.0002, while 2,00015
    // goes up to 2.0002. The negative tie -1,23455 becomes -1.2346. In 1.234,56789 the point
    // separates thousands, so the value is 1234.5679. An empty box counts as 0.
    const std::vector<Caso> casos{{"2,00005", 2.0},      {"2,00015", 2.0002}, {"2,00025", 2.0002},
                                  {"-1,23455", -1.2346}, {"12,5", 12.5},      {"1.234,56789", 1234.5679},
                                  {"", 0.0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_DOUBLE_EQ(TFrm_Rendimiento::Valor_Regulador(QString::fromUtf8(c.texto)), c.valor);
        for (QLineEdit *e : {editor->edTpcCRBfo, editor->edTpcCRMO, editor->edTpcCRMAT}) {
            e->setText(QString::fromUtf8(c.texto));
            e->setModified(true);
            emit e->editingFinished();
        }
        EXPECT_TRUE(lineasTb().isEditing());
        for (const char *campo : {"TpcCRBfo", "TpcCRMO", "TpcCRMAT"})
            EXPECT_DOUBLE_EQ(lineasTb().field(QLatin1String(campo)).asDouble(), c.valor) << campo;
        // The line's figures follow at once: 37,50 of operation and its regulated benefit.
        EXPECT_EQ(editor->Cifra(QStringLiteral("BfoReg")),
                  ui::formatWithMask(core::RedondearValor(c.valor * 37.5 / 100, 100), u"#,##0.00"));
    }
    bool valido = true;
    // The second argument tells a text that is no number from an empty one: both could otherwise
    // pass for 0.
    TFrm_Rendimiento::Valor_Regulador(QStringLiteral("doce"), &valido);
    EXPECT_FALSE(valido);
}

TEST_F(Editor, CertifiedLinesWithoutQuantityRotateTheirMessagesAndBlink)
{
    presupuesto();
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET MEDICION = 0 WHERE IDPROYECT = 1 AND NUMREG = 2"));
    abrir();
    enFila("NUMREG", {2});
    // Taken from the program's own texts, so the test fixes which messages come and in what order,
    // not their wording.
    const QString certificada = core::slKuvo("IDS_98"), cero = core::slKuvo("IDS_101");
    EXPECT_EQ(editor->Mensajes(), (QStringList{certificada, cero}));
    EXPECT_EQ(editor->ContadorMensajes(), 0);
    // Each message stays three ticks; the mark is lit one tick in three.
    const QStringList textos{certificada, certificada, certificada, cero, cero, cero, certificada};
    // Seven ticks cover a full round: 0 to 2 show the first message, 3 to 5 the second, and 6 the
    // first again. The "!" is lit at ticks 0, 3 and 6. The handler is called directly because
    // enFila() stops the timer.
    for (int tick = 0; tick < textos.size(); ++tick) {
        SCOPED_TRACE(tick);
        editor->MessageTmrTimer();
        EXPECT_TRUE(editor->MedicionCeroPnl->isVisibleTo(editor.get()));
        EXPECT_EQ(editor->MedicionCeroPnl->text(), textos[tick]);
        EXPECT_EQ(editor->BlinkPnl->text(), tick % 3 == 0 ? QStringLiteral("!") : QString());
    }
    // The count takes in the three operation lines and leaves out the six header rows.
    EXPECT_EQ(editor->lbOperaciones->text(), QStringLiteral("Presupuesto: 3 Operaciones"));
    EXPECT_FALSE(editor->lbGrupo->text().isEmpty());

    // A line without messages: the first tick writes the status and stops the timer.
    enFila("NUMREG", {1});
    EXPECT_TRUE(editor->Mensajes().isEmpty());
    EXPECT_EQ(editor->ContadorMensajes(), 0);
    // enFila() has stopped the timer, so it is started here; otherwise the check that the tick
    // stops it would pass without the tick doing anything.
    editor->MessageTmr->start();
    editor->MessageTmrTimer();
    EXPECT_FALSE(editor->MessageTmr->isActive());
    EXPECT_FALSE(editor->MedicionCeroPnl->isVisibleTo(editor.get()));
    EXPECT_EQ(editor->BlinkPnl->text(), QString());
    foto(QStringLiteral("editor_mensajes"));
}

// Project 7 has no lines, so the panels and actions that work on a line are disabled and the upper
// panel stays usable. abrir() itself answers the numbering wizard that an empty budget brings up.
TEST_F(Editor, AnEmptyBudgetOpensWithOnlyWhatNeedsNoLinesAndRefusesTheRest)
{
    obra(7);
    abrir(7);
    EXPECT_TRUE(lineasTb().isEmpty());
    EXPECT_FALSE(editor->Pnl_Operacion->isEnabled());
    EXPECT_FALSE(editor->pnlDetalle->isEnabled());
    EXPECT_TRUE(editor->pnlSuperior->isEnabled());
    for (QAction *a : {editor->BuscarAct, editor->CostesAct, editor->EliminarOperAct, editor->PresupuestoAct,
                       editor->PlanningAct, editor->DuplicarOpAct})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // The handlers are called directly, past their disabled actions, to show that they also refuse
    // by themselves when there are no lines.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No hay líneas de presupuesto definidas."));
    editor->CostesActExecute();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No hay líneas de presupuesto definidas."));
    editor->BuscarActExecute();
    dialogs.verifyDone();
}

// The same checks run on a free line, a certified one and a chapter header, moving the cursor
// within one open editor, so the actions must change state with each move and not just at opening.
TEST_F(Editor, ThePlanningActionStaysDisabledAndTheOthersFollowTheLine)
{
    presupuesto();
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
    abrir();
    // The planning action is enabled once Fijar_Planificacion_Kuvo() has been given a function,
    // and here there is none. The tests that set one take it away again, or it would be enabled
    // here as well.
    const std::vector<QAction *> pendientes{editor->PlanningAct};
    // The budget grows and is numbered from any row: the flows themselves refuse where they may not.
    const std::vector<QAction *> crecer{
        editor->ArbolAct,             editor->NomenAct,                 editor->NuevaOperacionAct,
        editor->NuevaOperacionUsuarioAct, editor->NuevoCapituloAnexoAct, editor->InsertarOperacionAct,
        editor->InsertarOperacionUsuario, editor->InsertarAct,          editor->InsertarNomenAct,
        editor->RenumerarAct,         editor->SelectNumeracioAct,       editor->OrdenarPartXCapitulAct,
        editor->OrdenarPartXObraAct};
    struct Caso {
        int numreg;
        bool duplicar, detalle;
    };
    for (const Caso &c : {Caso{1, true, true}, Caso{2, true, false}, Caso{-100100, false, false}}) {
        SCOPED_TRACE(c.numreg);
        enFila("NUMREG", {c.numreg});
        for (QAction *a : pendientes)
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        for (QAction *a : crecer)
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        // Annex work units show only on annex rows.
        EXPECT_FALSE(editor->AppendUObraAct->isVisible());
        EXPECT_FALSE(editor->InsertUObraAct->isVisible());
        EXPECT_TRUE(editor->BuscarAct->isEnabled());
        EXPECT_TRUE(editor->CostesAct->isEnabled());
        EXPECT_TRUE(editor->PresupuestoAct->isEnabled());
        // A line moves and is kept as a user operation also when certified; it is deleted only when not.
        for (QAction *a : {editor->DuplicarOpAct, editor->PujarOperacioAct, editor->BaixarOperacioAct,
                           editor->GuardarOperacioAct})
            EXPECT_EQ(a->isEnabled(), c.duplicar) << a->objectName().toStdString();
        EXPECT_EQ(editor->EliminarOperAct->isEnabled(), c.detalle);
        EXPECT_EQ(editor->pnlDetalle->isEnabled(), c.detalle);
        // The decomposition's own actions follow the line (the steel table also its focused row).
        EXPECT_EQ(editor->NouMaterialAct->isEnabled(), c.detalle);
        EXPECT_EQ(editor->PtoKuvoEditMaObraAct->isEnabled(), c.detalle);
        EXPECT_EQ(editor->ChangeMedicioAct->isEnabled(), c.detalle);
        // Deleting needs more than a free line: with no component rows there is nothing to delete.
        EXPECT_EQ(editor->BorrarMaterialAct->isEnabled(), c.detalle && !ops().qu_proymat().isEmpty());
        if (!c.detalle) {
            EXPECT_FALSE(editor->AceroAct->isEnabled());
        }
    }
}

// When two actions in a window claim the same keys, Qt takes the shortcut as ambiguous and
// triggers neither. The test therefore gathers the editor's actions that answer to the keys and
// expects a list of exactly one. shortcuts() is asked because an action can have several.
TEST_F(Editor, EveryShortcutBelongsToOneActionOnly)
{
    presupuesto();
    abrir();
    struct Caso {
        QKeySequence tecla;
        QAction *accion;
    };
    const std::vector<Caso> casos{{QKeySequence(Qt::CTRL | Qt::Key_D), editor->ArbolAct},
                                  {QKeySequence(Qt::CTRL | Qt::Key_R), editor->InsertarOperacionAct},
                                  {QKeySequence(Qt::CTRL | Qt::Key_F), editor->NuevoCapituloAnexoAct},
                                  {QKeySequence(Qt::CTRL | Qt::Key_E), editor->NuevaOperacionUsuarioAct},
                                  {QKeySequence(Qt::CTRL | Qt::Key_T), editor->InsertarOperacionUsuario},
                                  {QKeySequence(Qt::ALT | Qt::Key_F), editor->InsertUObraAct}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecla.toString().toStdString());
        QList<QAction *> con;
        for (QAction *a : editor->findChildren<QAction *>())
            if (a->shortcuts().contains(c.tecla))
                con << a;
        EXPECT_EQ(con, QList<QAction *>{c.accion});
    }
}

// A chapter alone leads to its own header, and a chapter with a work unit to the header of that
// unit. The flags tell a number that was given from one that was left out, where the 0 passed has
// no meaning.
TEST_F(Editor, FindGoesToTheChapterOrWorkUnitHeader)
{
    presupuesto();
    abrir();
    struct Caso {
        int capitulo;
        bool conCapitulo;
        int uobra;
        bool conUObra;
        int numreg; // where the cursor ends
        bool aviso;
    };
    // Chapter 3 with unit 1 ends on -100301 and chapter 2 alone on -100200. Chapter 9, or unit 7
    // of chapter 2, is not found: the user is told and the cursor ends on the first header,
    // -100100. With no chapter given there is nothing to find and nothing is said.
    const std::vector<Caso> casos{{3, true, 1, true, -100301, false}, {2, true, 0, false, -100200, false},
                                  {9, true, 0, false, -100100, true}, {2, true, 7, true, -100100, true},
                                  {2, false, 0, false, -100100, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.capitulo * 10 + c.uobra);
        enFila("NUMREG", {c.conCapitulo ? 1 : -100100});
        if (c.aviso)
            dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha podido localizar el capítulo o unidad de obra "));
        editor->Localizar_Capitulo_UObra(c.capitulo, c.conCapitulo, c.uobra, c.conUObra);
        dialogs.verifyDone();
        EXPECT_EQ(lineasTb().field("NUMREG").asInt(), c.numreg);
    }
}

TEST_F(Editor, CostsRecalculateTheBudgetOpenTheAnalysisAndComeBackToTheLine)
{
    presupuesto();
    abrir();
    enFila("NUMREG", {2});
    dm->Recalcular_Presupuesto();
    const QList<double> antes = lineas("T_PRESUPTO");
    ASSERT_NE(antes.value(1), 0.0);
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1 AND Tipus = 5"));
    QList<double> vistos;
    dialogs.answerDialog(
        [&](QDialog *) {
            // Read while the analysis is open. After it has closed, the totals could no longer
            // tell whether the recalculation came before or after it.
            vistos = lineas("T_PRESUPTO");
            return 0;
        },
        QStringLiteral("MaterialsForm"));
    editor->CostesActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(vistos, antes) << "recalculated before the analysis opens";
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 2);
    EXPECT_FALSE(lineasTb().isEditing());

    // What the analysis writes into the lines and their components, the editor shows on return.
    dialogs.answerDialog(
        [&](QDialog *) {
            dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRECIO_UD = 210.5 WHERE IDPROYECT = 1 AND NUMREG = 2"));
            dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_MATER SET PRECIO = 110 WHERE IDPROYECT = 1 AND NUMREG = 2 "
                                              "AND CODMAT = 'CEM'"));
            return 0;
        },
        QStringLiteral("MaterialsForm"));
    editor->CostesActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 2);
    EXPECT_DOUBLE_EQ(lineasTb().field("T_PRECIO_UD").asDouble(), 210.5);
    // The components are a dataset apart from the lines, so they have to be read again too;
    // otherwise the grid would go on showing the old price of CEM.
    db::Dataset &componentes = operaciones->qu_proymat();
    ASSERT_TRUE(componentes.locate(QStringLiteral("CODMAT"), {QStringLiteral("CEM")}));
    EXPECT_DOUBLE_EQ(componentes.field("PRECIO").asDouble(), 110);
}

// The dialog is closed without duplicating, and the line and headers must still be right. Six
// header rows mean that none were lost and none were added twice.
TEST_F(Editor, DuplicatingComesBackToTheLineWithTheBudgetReadAgain)
{
    presupuesto();
    abrir();
    enFila("NUMREG", {3});
    dialogs.answerDialog([](QDialog *) { return 0; }, QStringLiteral("Frm_Duplicar"));
    editor->DuplicarOpActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 3);
    EXPECT_EQ(cabeceras(1), 6);
}

TEST_F(Editor, ALineThatCannotBeFoundAgainIsReported)
{
    presupuesto();
    abrir();
    enFila("NUMREG", {2});
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No se ha localizado el registro"));
    editor->Relocalizar_Linea(99);
    dialogs.verifyDone();
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 2);
    editor->Relocalizar_Linea(1);
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 1);
}

// The other way into the search, through the dialog with its list of chapters and work units. The
// row picked, chapter 2 with unit 1, becomes the header number -100201.
TEST_F(Editor, FindThroughItsDialogGoesToTheChosenWorkUnit)
{
    presupuesto();
    abrir();
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *f = qobject_cast<budgets::TSelectTitulsPartidesForm *>(d);
            EXPECT_TRUE(f);
            if (!f)
                return 0;
            EXPECT_TRUE(f->tresNiveles());
            // The list is first grouped by work unit; then the row is located, with tipus 3 for a
            // work unit and the codes of its chapter and unit.
            f->AgrupaUObraBtn->trigger();
            EXPECT_TRUE(f->CapitulQu->locate(QStringLiteral("tipus;CodPartA;CodPartB"), {3, 2, 1}));
            f->Btn_Aceptar->click();
            return d->result();
        },
        QStringLiteral("SelectTitulsPartidesForm"));
    editor->BuscarActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), -100201);
    // Cancelled: the cursor stays.
    dialogs.answerDialog([](QDialog *) { return 0; }, QStringLiteral("SelectTitulsPartidesForm"));
    editor->BuscarActExecute();
    dialogs.verifyDone();
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), -100201);
}

// Inserting, numbering and deleting are allowed until the project has attendance records or
// certifications. Each refusal has a message of its own, which names the action that was tried.
TEST_F(Editor, StructuralChangesAreHeldBackByCertificationsAndAttendanceOfTheProject)
{
    presupuesto();
    abrir();
    using budgets::CambioEstructura;
    for (CambioEstructura c : {CambioEstructura::Insertar, CambioEstructura::Numerar, CambioEstructura::Eliminar})
        EXPECT_TRUE(editor->Permitir_Cambio_Estructura(c));
    // Attendance is recorded under the number of the plan, 40, and this row links the plan to
    // project 1. With two different numbers, a check that looked for attendance under 1 would find
    // nothing.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, PRDESCRIPTION) VALUES (40, 1, 'Plan')"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_PRESENCIA (NUMFICHA, OBRERO, PROYECTO, HORAS) VALUES (1, 1, 40, 8)"));
    dialogs.answerMessage(ui::Answer::Ok,
                          QStringLiteral("No puede numerar un proyecto con fichas de presencia asignadas."));
    EXPECT_FALSE(editor->Permitir_Cambio_Estructura(CambioEstructura::Numerar));
    dialogs.verifyDone();
    // Certifications are told first.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, TipusCertif) VALUES (1, 1, 0)"));
    // The attendance row is still there, so both reasons hold now; the message expected is that of
    // the certifications.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No puede eliminar capítulos, unidades de obra u operaciones "
                                                         "en un proyecto con partidas certificadas."));
    EXPECT_FALSE(editor->Permitir_Cambio_Estructura(CambioEstructura::Eliminar));
    dialogs.verifyDone();
}

TEST_F(Editor, AnnexWorkUnitsAreOfferedOnlyOnAnnexLinesOfAThreeLevelBudget)
{
    struct Caso {
        int modo;
        int numreg;
        bool ofrecida;
    };
    for (const Caso &c : {Caso{2, 3, true}, Caso{2, 1, false}, Caso{1, 3, false}}) {
        SCOPED_TRACE(c.modo * 10 + c.numreg);
        presupuesto(c.modo);
        abrir();
        enFila("NUMREG", {c.numreg});
        EXPECT_EQ(editor->AppendUObraAct->isVisible(), c.ofrecida);
        EXPECT_EQ(editor->InsertUObraAct->isVisible(), c.ofrecida);
        // Closed before the tables are emptied, because the editor still holds the project and its
        // lines open.
        cerrar();
        for (const char *tabla : {"REN_PROY", "PARTIDESGRUP", "PARTIDESSUBGRUP", "REN_MATER", "BD_UBASE", "PROYECT"})
            dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla))));
        dm->perfilTb().close(); // the next budget's project is read anew
    }
}

// The figures view changes lines under the editor: they are read again, the cursor on its line.
TEST_F(Editor, PlanificacionOpensThePlanningTheProgramSetsAndReadsTheLinesAgain)
{
    int abiertas = 0;
    // The function set here stands in for the planning window. It is kept outside the editor and
    // captures abiertas by reference, so it must not outlive the test.
    budgets::Fijar_Planificacion_Kuvo([this, &abiertas](QWidget *padre) {
        ++abiertas;
        EXPECT_EQ(padre, editor.get());
        // The crews the planning writes reach the editor's lines.
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET OPMEMO = 'Planificada' WHERE IDPROYECT = 1 AND NUMREG = 2"));
    });
    // Declared after abiertas, so it runs before that counter goes, and it also runs when an
    // ASSERT leaves the test early.
    const auto quitar = qScopeGuard([] { budgets::Fijar_Planificacion_Kuvo({}); });
    presupuesto();
    abrir();
    enFila("NUMREG", {2});
    ASSERT_TRUE(editor->PlanningAct->isEnabled());
    editor->PlanningAct->trigger();
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 2);
    EXPECT_EQ(lineasTb().field("OPMEMO").asString(), QStringLiteral("Planificada"));
    dialogs.verifyDone();
}

// The dialog answers 0, as when the user just closes it, and the lines are still read again: what
// the view wrote does not depend on its result.
TEST_F(Editor, PresupuestoOpensTheFiguresViewAndReadsTheLinesAgainOnTheSameLine)
{
    presupuesto();
    abrir();
    enFila("NUMREG", {2});
    dialogs.answerDialog(
        [this](QDialog *) {
            dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET OPMEMO = 'Cambiada' WHERE IDPROYECT = 1 AND NUMREG = 2"));
            return 0;
        },
        QStringLiteral("PrestoForm"));
    editor->PresupuestoAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(lineasTb().field("NUMREG").asInt(), 2);
    EXPECT_EQ(lineasTb().field("OPMEMO").asString(), QStringLiteral("Cambiada"));
}

// The offer is remembered for the project and not in the window: neither showing the same editor
// again nor making a new one repeats it, while a different empty project gets its own.
TEST_F(Editor, AnEmptyBudgetOffersItsNumberingOnceNotEachTimeTheEditorIsShown)
{
    obra(1);
    abrir(); // the wizard comes, and the user closes it
    editor->close();
    // Opened again from the menu: the same editor is shown again.
    ASSERT_TRUE(dm->perfilTb().edit());
    editor->show();
    QCoreApplication::processEvents();
    // Counts the wizards shown since the test began, so the total stays at 1 through the
    // reopenings and reaches 2 with the second project.
    const auto asistentes = [this] {
        int n = 0;
        for (const ui::ShownDialog &d : dialogs.shown())
            n += d.objectName == QLatin1String("PresupSelecTipoNumForm") ? 1 : 0;
        return n;
    };
    EXPECT_EQ(asistentes(), 1);
    // Closed and made again (the module opened anew): still not offered again.
    editor->close();
    editor = std::make_unique<budgets::TFrm_Rendimiento>();
    editor->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(asistentes(), 1);
    // Another empty budget is offered its own.
    editor->close();
    editor.reset();
    obra(2);
    // Leaves the first project's row before the table is read again. The refresh is needed for
    // abrir() to find project 2, which was written after the table was opened.
    if (dm->perfilTb().isEditing())
        dm->perfilTb().cancel();
    dm->perfilTb().refresh();
    abrir(2);
    EXPECT_EQ(asistentes(), 2);
}

// Views that recalculate before they open could shift a stored figure a little each time. Once the
// first view has worked the new rates in, the stored rows are compared as a whole after each
// further one.
TEST_F(Editor, OpeningAndClosingEveryViewAfterANewPriceChangesNoLine)
{
    // New rates worked out into the lines: the figures, the costs and the planning, which recalculate before
    // they open, find nothing to change, and showing them writes nothing.
    int planificadas = 0;
    budgets::Fijar_Planificacion_Kuvo([&planificadas](QWidget *) { ++planificadas; });
    const auto quitar = qScopeGuard([] { budgets::Fijar_Planificacion_Kuvo({}); });
    presupuesto();
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PROYECT SET PC_GG = 13, PC_BFO = 6 WHERE IDPROYECT = 1"));
    // The price has five decimals and 18.04475 × 3.37 is 60.8108075, so rounding has something to
    // act on and a recalculation that did not settle would show.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRECIO_UD = 18.04475, MEDICION = 3.37 WHERE IDPROYECT = 1 "
                                      "AND NUMREG = 2"));
    // The rates were changed straight in the table, so the open project dataset has to read them
    // before the editor uses it.
    dm->perfilTb().refresh();
    abrir();
    // The first showing posts the editor's line and works the new figures in; from then on
    // nothing changes.
    dialogs.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QStringLiteral("PrestoForm"));
    editor->PresupuestoAct->trigger();
    dialogs.verifyDone();
    // Hides the fixture's lineas(), which gives a single field. Here whole rows are read, header
    // rows included, so a change in a field that nobody thought of is caught too.
    const auto lineas = [this] {
        return filasGuardadas(db(), db::SqlStatement("SELECT * FROM REN_PROY WHERE IDPROYECT = 1 ORDER BY NUMREG"));
    };
    const QStringList antes = lineas();
    ASSERT_FALSE(antes.isEmpty());
    // The figures view comes first and again last, so it is also tried after the costs and the
    // planning have run. The planning opens no dialog here, so its opening is told by the counter.
    const struct {
        QAction *accion;
        const char *ventana; // none: the planning's hook
    } vistas[] = {{editor->PresupuestoAct, "PrestoForm"},
                  {editor->CostesAct, "MaterialsForm"},
                  {editor->PlanningAct, nullptr},
                  {editor->PresupuestoAct, "PrestoForm"}};
    for (const auto &v : vistas) {
        SCOPED_TRACE(v.accion->objectName().toStdString());
        if (v.ventana)
            dialogs.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QLatin1String(v.ventana));
        ASSERT_TRUE(v.accion->isEnabled());
        v.accion->trigger();
        dialogs.verifyDone();
        // Joined into one string so that a failure prints the rows that differ.
        EXPECT_EQ(lineas().join(u'\n').toStdString(), antes.join(u'\n').toStdString());
    }
    EXPECT_EQ(planificadas, 1);
}

// A picked operation can enter the budget at another price than the one the user saw. The notice
// is wanted when the two differ at four decimals; no editor or database is needed, so the
// functions are tried by themselves.
TEST(PrecioElegido, TheStatusBarSaysWhenThePickedPriceIsNotTheLinesToTheTenThousandth)
{
    // Prices are written with at least two decimals and up to four: 95 as 95,00, 181.338 as
    // 181,338 and 87.4375 whole. 12.50004 rounds to 12.5000, equal to the picked 12.5, so nothing
    // is said.
    const struct {
        double elegido, resultante;
        const char *aviso; // none: nothing said
    } casos[] = {
        {179.23, 181.338, "La partida elegida a 179,23 queda a 181,338 por los reguladores del presupuesto o los "
                          "precios hora del proyecto."},
        {95, 87.4375, "La partida elegida a 95,00 queda a 87,4375 por los reguladores del presupuesto o los precios "
                      "hora del proyecto."},
        {1234.5, 1234.5, nullptr},
        {12.5, 12.50004, nullptr}, // the same stored price
        {0, 0, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.elegido);
        const std::optional<QString> aviso = kuvo::budgets::Aviso_Precio_Elegido(c.elegido, c.resultante);
        EXPECT_EQ(aviso.has_value(), c.aviso != nullptr);
        if (c.aviso && aviso) {
            EXPECT_EQ(*aviso, QString::fromUtf8(c.aviso));
        }
        // A new bar for each case, so that an empty message cannot be hidden by the text of the
        // case before.
        QStatusBar barra;
        kuvo::budgets::Avisar_Precio_Elegido(barra, c.elegido, c.resultante);
        EXPECT_EQ(barra.currentMessage(), c.aviso ? QString::fromUtf8(c.aviso) : QString());
    }
}
