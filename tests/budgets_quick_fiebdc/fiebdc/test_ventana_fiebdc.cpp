// The FIEBDC budget window: opened on the project the menu locked, its status bar shown with the
// warnings of a line in turn, the cells a line with a decomposition or measurement lines allows,
// closing with the recalculation, the last projects and the lock released, and the menu's action.
#include "fiebdcfixture.h"
#include "respondermediciones.h"
#include "selectorproyecto.h"

#include "budgets_quick_fiebdc/comun/planificacionrapida.h"
#include "budgets_quick_fiebdc/fiebdc/tpaneldescompuesto.h"
#include "budgets_quick_fiebdc/fiebdc/tpresupfiebdcform.h"
#include "core/lib/registro.h"
#include "core/lineas/tdatabasedm.h"
#include "core/menu/registromodulos.h"
#include "platform/db/locks.h"
#include "platform/db/money.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/grideditors.h"
#include "projects/ficha/tfrm_perfil_precios.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <vector>

using namespace kuvo;
using namespace kuvo::test;
using budgets_quick_fiebdc::TPresupFIEBDCForm;
using Acceso = ui::DataGrid::CellAccess;

namespace {

// Fixture that owns one budget window per test. The usual order is presupuesto to write the rows,
// abrir to lock the project and show the window, then enFila to stand on a line before asking
// about it. Tests that need something in place before the window shows build it themselves.
class VentanaFiebdc : public FiebdcTest {
protected:
    void TearDown() override
    {
        // The window goes first: it was built on dm, partidas and fiebdc, and closing it still
        // recalculates and writes, so the base fixture must not be torn down yet.
        cerrar();
        FiebdcTest::TearDown();
    }
    // Chapter 1 with work unit 1 and three lines: line 1 with a decomposition, line 2 with
    // quantity and price 0, line 3 with two measurement lines.
    void presupuesto()
    {
        obraFiebdc(1, 2, true);
        capitulo(1, 1, QStringLiteral("FIE"));
        uobra(1, 1, 1, QStringLiteral("FIE"));
        lineaFiebdc(1, 1, 2);
        lineaFiebdc(2, 2, 0);
        lineaFiebdc(3, 3, 6);
        dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRECIO_UD = 4, OPMEMO = 'Partida' WHERE IDPROYECT = 1 "
                                          "AND NUMREG <> 2"));
        desc(1, 1, 0, 10, 2, 15, "MO01");
        desc(1, 2, 0, 30, 1, 30, "MT01");
        for (int m = 1; m <= 2; ++m) {
            db::SqlStatement s("INSERT INTO REN_MEDI (IDPROYECT, NUMREG, IDMEDI, DESCRIP, PIGUAL, LARGO, ALTO, ANCHO, TOTAL, "
                               "ESMEDICIO) VALUES (1, 3, :m, 'Medida', 1, 3, 0, 0, 3, TRUE)");
            dm->Ejecutar_SQL(s.bind("m", m));
        }
    }
    // Repeats what the menu does before the window exists: the project's row is located, made
    // current and put in edit, and that edit is what holds the lock. The window expects to find it
    // already taken.
    void abrir(int id = 1)
    {
        db::TableDataset &p = dm->perfilTb();
        // The project was inserted by SQL, so the dataset has to be read again before locate can
        // find it.
        p.refresh();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {id}));
        dm->Configurar_Proyecto_Actual();
        ASSERT_TRUE(p.edit());
        ventana = std::make_unique<TPresupFIEBDCForm>(*dm, *partidas, *fiebdc);
        ventana->resize(1366, 768);
        ventana->show();
        // Lets the work queued by showing the window run, so the tests start with the lines
        // loaded.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // From here the status bar moves only when a test calls MessageTmrTimer, so the result
        // doesn't depend on how long the test takes.
        ventana->MessageTmr->stop();
    }
    void cerrar()
    {
        // A test may already have closed the window itself; TearDown then finds nothing to do.
        if (!ventana)
            return;
        // close runs the window's closing work, with its recalculation and lock release, while the
        // object is still whole; reset destroys it afterwards.
        ventana->close();
        ventana.reset();
    }
    void enFila(int numreg)
    {
        ASSERT_TRUE(lineas().locate(QStringLiteral("NUMREG"), {numreg}));
        // Stopped again after the move, so no tick of the clock slips in between the test's own
        // calls.
        ventana->MessageTmr->stop();
    }
    // Answers for the line the dataset stands on, so enFila or a locate must come first.
    Acceso acceso(const char *columna)
    {
        return ventana->GridOperacions->cellAccess(lineas().currentRow(),
                                                   ventana->GridOperacions->column(QLatin1String(columna)));
    }
    // Saves a PNG of the window when KUVO_TEST_SHOTS names a folder; without it, nothing is drawn
    // or written, and the test result is the same either way.
    void foto(const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        QCoreApplication::processEvents();
        ventana->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }

    std::unique_ptr<TPresupFIEBDCForm> ventana;
};

} // namespace

TEST_F(VentanaFiebdc, OpensOnTheFirstLineWithItsStatusBarShownAndKeepsTheProjectLocked)
{
    presupuesto();
    abrir();
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 1);
    EXPECT_TRUE(ventana->StatusBar->isVisibleTo(ventana.get()));
    EXPECT_TRUE(dm->perfilTb().isEditing());
    // A second workstation asking for the same PROYECT row is refused, which shows that the edit
    // begun in abrir is still holding it.
    OtroPuestoMaestro otro(settings);
    EXPECT_FALSE(otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {1}));
    // No planning function has been installed here. The planning test installs one before opening
    // and finds the action enabled.
    EXPECT_FALSE(ventana->PlanningAct->isEnabled());
    for (QAction *a : {ventana->CostesAct, ventana->PresupuestoAct})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString() << " is in the program";
    EXPECT_TRUE(ventana->GuardarOperacioUsuariAct->isEnabled());
    EXPECT_TRUE(ventana->Panel().isEnabled());
    ventana->MessageTmrTimer();
    // The count is of the three lines; the chapter and work unit headers, which are rows of the
    // same dataset, are left out.
    EXPECT_EQ(ventana->lbOperaciones->text(), QStringLiteral("Presupuesto: 3 Operaciones"));
    foto(QStringLiteral("fiebdc_editor"));
}

TEST_F(VentanaFiebdc, ALineWithADecompositionTakesNoTypedPriceAndOneWithMeasurementLinesNoTypedQuantity)
{
    presupuesto();
    abrir();
    struct Caso {
        int numreg;
        Acceso precio, medicion, boton;
    };
    const Caso casos[] = {
        {1, Acceso::NoFocus, Acceso::Edit, Acceso::Edit},
        {2, Acceso::Edit, Acceso::Edit, Acceso::Edit},
        {3, Acceso::Edit, Acceso::ReadOnly, Acceso::Edit},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.numreg);
        enFila(k.numreg);
        EXPECT_EQ(acceso("T_PRECIO_UD"), k.precio);
        EXPECT_EQ(acceso("Med"), k.medicion);
        EXPECT_EQ(acceso("Medicion"), k.boton);
        EXPECT_EQ(acceso("CODIGOFIEBDC"), Acceso::NoFocus);
    }
    // A header: nothing of a line, and no panel.
    ASSERT_TRUE(lineas().locate(QStringLiteral("Tipus;CodPartA"), {2, 1}));
    EXPECT_EQ(acceso("T_PRECIO_UD"), Acceso::NoFocus);
    EXPECT_FALSE(ventana->Panel().isEnabled());
    EXPECT_FALSE(ventana->GuardarOperacioUsuariAct->isEnabled());
}

// The figures beside the decomposition follow the quantity "Mediciones" gives the line, as the
// grid's total does, without moving off the line.
TEST_F(VentanaFiebdc, TheDecompositionPanelsFiguresFollowTheQuantityTheMeasurementGives)
{
    core::TDatabaseDm tablas;
    presupuesto();
    ASSERT_TRUE(fiebdc->Recalcular_Linea_Descompuesto(1, 1, 0, 1)) << "the line priced from its decomposition";
    abrir();
    enFila(1);
    // Reads the panel's label for a field, named "lb" plus the field name: "PreuOpe" is looked up
    // as "lbPreuOpe".
    const auto figura = [this](const char *campo) {
        return ventana->Panel().PanelCifras->findChild<QLabel *>(QStringLiteral("lb") + QLatin1String(campo))->text();
    };
    // Uses the mask expected on the labels, so figures are compared as the text the user sees.
    const auto dinero = [](double v) { return ui::formatWithMask(v, u"#,##0.00"); };
    EXPECT_EQ(figura("PreuOpe"), dinero(lineas().field("PreuOpe").asDouble()));
    const QString antes = figura("PreuOpe");
    // Queues the answer to the measurement dialog, so it has to be called before the action that
    // opens it; verifyDone then checks that the answer was used.
    const auto medir = [this](double cantidad) { ResponderMediciones(dialogs, cantidad); };
    // The grid's button measures and posts.
    medir(7.0);
    // The cast is to a reference, so a column without a button editor throws and fails the test
    // here.
    const auto &boton =
        dynamic_cast<const ui::ButtonEditor &>(*ventana->GridOperacions->column(QStringLiteral("Medicion")).editor);
    boton.run(*ventana->GridOperacions, lineas().currentRow());
    dialogs.verifyDone();
    EXPECT_FALSE(lineas().isEditing());
    // Read from the table, since the button has posted the line; after the action below, the 3 is
    // checked in the dataset, where the line is still in edit.
    EXPECT_DOUBLE_EQ(enLinea(1, "MEDICION"), 7);
    EXPECT_EQ(lineas().field("NUMREG").asInt(), 1);
    const QString ahora = figura("PreuOpe");
    EXPECT_NE(ahora, antes);
    EXPECT_EQ(ahora, dinero(lineas().field("PreuOpe").asDouble()));
    EXPECT_EQ(figura("PreuOpe2"), ahora);
    EXPECT_EQ(figura("PresptoOperacio"), dinero(lineas().field("PresptoOperacio").asDouble()));

    // The action measures and leaves the line in edit with its new quantity.
    medir(3.0);
    ventana->ChangeMedicioAct->trigger();
    dialogs.verifyDone();
    EXPECT_TRUE(lineas().isEditing());
    EXPECT_DOUBLE_EQ(lineas().field("MEDICION").asDouble(), 3);
    EXPECT_EQ(figura("PreuOpe"), dinero(lineas().field("PreuOpe").asDouble()));
    EXPECT_NE(figura("PreuOpe"), ahora);
}

TEST_F(VentanaFiebdc, ALinesWarningsShowInTheStatusBarThreeSecondsEachInTurn)
{
    presupuesto();
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLINEES (IDPROYECT, IDCERTIFICACIO, IDOPERACIO) VALUES (1, 1, 2)"));
    abrir();
    enFila(2);
    ventana->Preparar_Avisos();
    const QStringList avisos{QStringLiteral("Partida Certificada!!!"), QStringLiteral("Medición con valor cero"),
                             QStringLiteral("Precio unitario con valor cero")};
    EXPECT_EQ(ventana->Avisos(), avisos);
    // Each call stands for one second. Ticks 0 to 2 show the first warning, 3 to 5 the second, 6
    // to 8 the third, and tick 9 returns to the first since (9 / 3) % 3 is 0. The "!" appears on
    // ticks 0, 3, 6 and 9, when each warning starts.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ventana->MessageTmrTimer();
        EXPECT_TRUE(ventana->MedicionCeroPnl->isVisibleTo(ventana.get()));
        EXPECT_EQ(ventana->MedicionCeroPnl->text(), avisos[(i / 3) % 3]);
        EXPECT_EQ(ventana->BlinkPnl->text(), i % 3 == 0 ? QStringLiteral("!") : QString());
    }
    EXPECT_EQ(ventana->findChild<QLabel *>(QStringLiteral("lbOperaciones"))->text(),
              QStringLiteral("Presupuesto: 3 Operaciones"));
}

TEST_F(VentanaFiebdc, ClosingRecalculatesWritesTheLastProjectsAndReleasesTheLock)
{
    presupuesto();
    // Both entries are cleared first, so the 1 found at the end can only have been written during
    // this test.
    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastFIEBDCId"), 0);
    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastProyectoId"), 0);
    abrir();
    // Spoiled behind the window's back once it is open, so a total other than zero afterwards has
    // to come from the recalculation on closing.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET T_PRESUPTO = 0 WHERE IDPROYECT = 1 AND NUMREG = 1"));
    cerrar();
    EXPECT_NE(enLinea(1, "T_PRESUPTO"), 0.0) << "recalculated on closing";
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastFIEBDCId")), 1);
    EXPECT_EQ(core::LeerRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastProyectoId")), 1);
    EXPECT_FALSE(dm->perfilTb().isEditing());
    OtroPuestoMaestro otro(settings);
    // The other workstation can now take the row that was refused to it while the window was open.
    EXPECT_TRUE(otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {1}));
    otro.soltar();
}

TEST_F(VentanaFiebdc, TheMenusFiebdcBudgetActionMakesThisWindowAndItsExportGoesToTheExportFolder)
{
    // The module must be registered before it can be looked up by its action name.
    budgets_quick_fiebdc::Registrar_Modulo_Presupuesto_FIEBDC();
    const core::Modulo *m = core::RegistroModulos::Buscar(QStringLiteral("PresupFIEBDCAct"));
    ASSERT_TRUE(m && m->crear);
    EXPECT_TRUE(TPresupFIEBDCForm::Ruta_Exportacion().endsWith(QStringLiteral("Exportar/PresupuestoFIEBDC.")));
}

TEST_F(VentanaFiebdc, ANewHourlyPriceOfTheProjectReachesTheFiebdcLinesThatHadTheOldOne)
{
    presupuesto();
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET PHORA_OP = 21 WHERE IDPROYECT = 1"));
    // Must follow the update of the whole project, which would otherwise overwrite this 30 with
    // 21.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET PHORA_OP = 30 WHERE IDPROYECT = 1 AND NUMREG = 2"));
    const projects::PreciosHora antes{Money::fromDouble(21), Money::fromDouble(18), Money::fromDouble(16)};
    const projects::PreciosHora ahora{Money::fromDouble(23.5), Money::fromDouble(18), Money::fromDouble(16)};
    dialogs.answerMessage(ui::Answer::Yes, QStringLiteral("Ha modificado los precios de Mano de Obra."));
    EXPECT_EQ(projects::TraspasoPreciosHora::Aplicar(*dm, 1, 3, antes, ahora),
              projects::TraspasoPreciosHora::Resultado::Hecho);
    dialogs.verifyDone();
    EXPECT_DOUBLE_EQ(enLinea(1, "PHORA_OP"), 23.5);
    EXPECT_DOUBLE_EQ(enLinea(3, "PHORA_OP"), 23.5);
    EXPECT_DOUBLE_EQ(enLinea(2, "PHORA_OP"), 30) << "a price of its own stays";
}

TEST_F(VentanaFiebdc, AnEmptyBudgetStartsTheNumberingWizardAndThenThePriceBasePicker)
{
    obraFiebdc(1, 2, true);
    dialogs.answerDialog([](QDialog *) { return int(QDialog::Accepted); }, QStringLiteral("PresupSelecTipoNumForm"));
    int elegidos = 0;
    // abrir isn't used because elegirItem has to be replaced before the window is shown: the
    // picker starts by itself on an empty budget.
    ventana = std::make_unique<TPresupFIEBDCForm>(*dm, *partidas, *fiebdc);
    ventana->elegirItem = [&elegidos] {
        ++elegidos;
        // An empty item stands for a picker closed without choosing.
        return TPresupFIEBDCForm::ItemBase{};
    };
    dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate(QStringLiteral("idProyect"), {1}));
    ASSERT_TRUE(dm->perfilTb().edit());
    ventana->show();
    // The wizard and the picker start from the event loop after showing, so it is run several
    // times to let both come up.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    dialogs.verifyDone();
    EXPECT_EQ(elegidos, 1);
    EXPECT_TRUE(lineas().isEmpty()) << "nothing chosen, nothing added";
}

TEST_F(VentanaFiebdc, SwitchingToAProjectHeldElsewhereLeavesTheEditorOnItsProject)
{
    presupuesto();
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, "
                                      "AutoNumerar) VALUES (2, 'F2', 'Otra obra FIEBDC', 3, 2, TRUE)"));
    abrir();
    OtroPuestoMaestro otro(settings);
    // Project 2 is held before the switch is tried, so the window must fail to lock it and keep
    // project 1, its edit and its lines.
    ASSERT_TRUE(otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {2}));
    ElegirProyecto(dialogs, 2, true);
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Este proyecto esta siendo utilizado por otro usuario."));
    ventana->sbSelProyectoClick();
    dialogs.verifyDone();
    // Frees project 2 for the second attempt below.
    otro.soltar();
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 1);
    EXPECT_TRUE(dm->perfilTb().isEditing());
    EXPECT_EQ(lineas().field("idProyect").asInt(), 1);
    EXPECT_TRUE(ventana->deDescProyecto->text().startsWith(QStringLiteral("F1")));
    // The other one, free now, is taken and the first released.
    ElegirProyecto(dialogs, 2, false);
    ventana->sbSelProyectoClick();
    dialogs.verifyDone();
    EXPECT_EQ(dm->perfilTb().field("idProyect").asInt(), 2);
    // Taking project 1 from elsewhere shows that the switch let go of it.
    EXPECT_TRUE(otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {1}));
    otro.soltar();
}

TEST_F(VentanaFiebdc, PlanningIsRefusedWithoutLinesOrOnAnnexesOnlyAndComesBackToThePlaceItHandsBack)
{
    presupuesto();
    budgets_quick_fiebdc::PosicionLinea recibida;
    // Stands in for the planning window: it keeps the position received and writes back chapter 1
    // with no work unit or line, which should leave the editor on the chapter's header.
    budgets_quick_fiebdc::Fijar_Planificacion_Rapida([&recibida](QWidget *, budgets_quick_fiebdc::PosicionLinea &p) {
        recibida = p;
        p = {QString(), 1, 0, 0};
    });
    // The function is installed globally and holds a reference to recibida, so it is removed on
    // leaving the test, even when an assertion returns early.
    const auto soltar = qScopeGuard([] { budgets_quick_fiebdc::Fijar_Planificacion_Rapida({}); });
    abrir();
    EXPECT_TRUE(ventana->PlanningAct->isEnabled());
    enFila(3);
    ventana->PlanningActExecute();
    EXPECT_EQ(recibida.codPartC, 3) << "the focused line's place";
    EXPECT_EQ(lineas().field("Tipus").asInt(), 2) << "on the chapter's header";
    EXPECT_EQ(lineas().field("CodPartA").asInt(), 1);

    // Marks all rows as annexes; the lines are reopened because the dataset doesn't see a change
    // made by SQL.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET esAnexo = TRUE WHERE IDPROYECT = 1"));
    ventana->Abrir_Lineas();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Esta opción está disponible solamente para capítulos no anexos."));
    ventana->PlanningActExecute();
    dialogs.verifyDone();
    // Turns the operation lines, Tipus 5, into another type. The rows are still annexes, yet the
    // message is now the one about missing lines, so that check wins over the annex one.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE REN_PROY SET Tipus = 4 WHERE IDPROYECT = 1 AND Tipus = 5"));
    ventana->Abrir_Lineas();
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("Debe definir líneas de operación antes de realizar el planning."));
    ventana->PlanningActExecute();
    dialogs.verifyDone();
}

TEST_F(VentanaFiebdc, DownOnTheLastRowAsksTheTreeForAnItemAndElsewhereMovesAsUsual)
{
    presupuesto();
    abrir();
    int elegidos = 0;
    ventana->elegirItem = [&elegidos] {
        ++elegidos;
        return TPresupFIEBDCForm::ItemBase{};
    };
    // Hands the key straight to the grid's handler: true means the handler consumed it, false
    // leaves the grid to move as usual.
    auto tecla = [this](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        return ventana->GridOperacions->onKeyPress(&e);
    };
    enFila(2);
    EXPECT_FALSE(tecla(Qt::Key_Down));
    enFila(3);
    EXPECT_TRUE(tecla(Qt::Key_Down));
    EXPECT_EQ(elegidos, 1);
    // Inserting a hand-typed line into an empty budget starts from the tree as well.
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM REN_PROY WHERE IDPROYECT = 1"));
    // The work units and chapters go too, so no header row is left and the budget counts as empty.
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1"));
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM PARTIDESGRUP WHERE IDPROYECT = 1"));
    ventana->Abrir_Lineas();
    ventana->InsertSavedOperacioActExecute();
    // Up from 1, so the insert action went to the picker; nothing was chosen, and the budget stays
    // empty.
    EXPECT_EQ(elegidos, 2);
    EXPECT_TRUE(lineas().isEmpty());
}
