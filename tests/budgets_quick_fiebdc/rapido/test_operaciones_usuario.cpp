// The quick budget's user operations: lines taken from the operations tree, lines saved as user
// operations under a chapter, and the chapter dialog where chapters are chosen, made, inserted
// and deleted.
#include "ventanafixture.h"

#include "budgets_quick_fiebdc/rapido/tgrupoperacionsusuariform.h"
#include "core/lib/registro.h"
#include "core/lineas/tdatabasedm.h"
#include "platform/ui/datagrid.h"
#include "pricedb/arbolgeneral/cargadorarbol.h"
#include "pricedb/arbolgeneral/tfrm_arbolgeneral.h"
#include "pricedb/operaciones/avisosbaseprecios.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kuvo;
using namespace kuvo::test;
using budgets_quick_fiebdc::TGrupOperacionsUsuariForm;
using ui::Answer;

namespace {

// The name by which the scripted dialogs recognise the chapter dialog when the window opens it.
const QString kDialogo = QStringLiteral("GrupOperacionsUsuariForm");

// Adds to the window fixture the tables of user operations and the scripted use of the chapter
// dialog. Tests of the whole path go through the window's actions, while tests of the dialog alone
// build it directly on the data module.
class OperacionesUsuario : public VentanaRapido {
protected:
    void SetUp() override
    {
        VentanaRapido::SetUp();
        // Made after the base is set up and released after the base is taken down, because the
        // window's save action writes through the OperacioUsuari() dataset of this object.
        tablas = std::make_unique<core::TDatabaseDm>();
    }
    void TearDown() override
    {
        VentanaRapido::TearDown();
        tablas.reset();
    }

    // Chapters of user operations with their names and places, numbered from 1.
    void capitulos(const QStringList &nombres)
    {
        // A chapter starts with the same value as number (IDDETALL) and as place (INTVALOR1). The
        // two part ways once chapters are inserted or moved, so tests locate by number and compare
        // order by place. An empty list stores nothing.
        for (int i = 0; i < nombres.size(); ++i) {
            db::SqlStatement s("INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1, INTVALOR1) "
                               "VALUES (2, 3, :d, :v, :p)");
            dm->Ejecutar_SQL(s.bind("d", i + 1).bind("v", nombres[i]).bind("p", i + 1));
        }
    }
    // The chapters' names in their order.
    QString orden()
    {
        // Each entry is "place:name", so gaps and shifts in the places show as well as the order.
        // Only stored rows appear: a new chapter that was never posted is not in the result.
        QSqlQuery q = dm->dbKuvoConst2().exec(db::SqlStatement(
            "SELECT VALOR1, INTVALOR1 FROM PARAMDETALL WHERE IDGRUP = 2 AND IDFAMILIA = 3 ORDER BY INTVALOR1, IDDETALL"));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1:%2").arg(q.value(1).toInt()).arg(q.value(0).toString());
        return r.join(u' ');
    }
    int operaciones() { return dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM OPERACIOUSUARI")); }
    void operacionGuardada(int grupo, int id)
    {
        db::SqlStatement s("INSERT INTO OPERACIOUSUARI (IdOperacioGrup, IdOperacio, Descrip, Unidad, PreuUd) "
                           "VALUES (:g, :i, 'Guardada', 'ud', 1)");
        dm->Ejecutar_SQL(s.bind("g", grupo).bind("i", id));
    }
    // The chapter dialog as the editor shows it, the user's part done by `usuario`.
    void enDialogo(const std::function<void(TGrupOperacionsUsuariForm &)> &usuario)
    {
        // This only queues the answer; the dialog comes up when the test triggers the action. The
        // function is copied into the lambda because it runs after this helper has returned, but
        // variables it captures by reference must live until then.
        dialogs.answerDialog(
            [usuario](QDialog *d) {
                auto *f = qobject_cast<TGrupOperacionsUsuariForm *>(d);
                // ASSERT_TRUE would need a function that returns void, so the check is an EXPECT
                // followed by a return of its own.
                EXPECT_TRUE(f);
                if (!f)
                    return static_cast<int>(QDialog::Rejected);
                f->Abrir();
                usuario(*f);
                // The buttons clicked by the test set the result, and it is handed on as if the
                // user had closed the dialog.
                return f->result();
            },
            kDialogo);
    }
    static void elegir(TGrupOperacionsUsuariForm &f, int capitulo)
    {
        // The chapter is found by its number and not by its place. If it is not there the ASSERT
        // returns before OK is clicked, and the dialog ends without being accepted.
        ASSERT_TRUE(f.OperacioGrup().locate(QStringLiteral("IDDETALL"), {capitulo}));
        f.OkBtn->click();
    }
    static void tecla(TGrupOperacionsUsuariForm &f, Qt::Key k)
    {
        // The key goes to the table view inside the grid, the widget that has the focus when a
        // user types. sendEvent() handles it before returning and does not take ownership, so the
        // event can live on the stack.
        QTableView *vista = f.GrupGd->findChild<QTableView *>();
        ASSERT_TRUE(vista);
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(vista, &e);
    }
    // A line of the budget with the values the tests save.
    void lineaParaGuardar(const QString &texto)
    {
        // This writes straight to the table, so it has to run before abrir() for the window to
        // load the values. The quantity of 12 is there to show that it is not carried into the
        // saved operation.
        db::SqlStatement s("UPDATE REN_PROY SET MEDICION = 12, T_PRECIO_UD = 8.5, UNIDAD = 'm3', OPMEMO = :t, "
                           "CoefMOEstimat = 0.4, CoefMatEstimat = 0.5, CoefGastosGenEstimat = 0.15 "
                           "WHERE IDPROYECT = 1 AND NUMREG = 1");
        dm->Ejecutar_SQL(s.bind("t", texto));
    }
    void picker(const pricedb::OperacionElegida &o)
    {
        // Replaces the window's way of choosing an operation, so no tree is opened. The operation
        // is captured by value and may be a local of the test.
        ventana->elegirOperacion = [o] { return o; };
    }
    static pricedb::OperacionElegida deUsuario(const QString &precio = QStringLiteral("8,5"))
    {
        pricedb::OperacionElegida o;
        // A code that is not empty marks the operation as chosen. The LineaDelArbol test clears it
        // to act out a pick that ends with nothing.
        o.codigo = QStringLiteral("-");
        o.descripcion = QStringLiteral("Solera de hormigón guardada");
        // The price is text with a decimal comma, as the picker gives it, and the window has to
        // turn it into a number.
        o.precio = precio;
        o.unidad = QStringLiteral("m3");
        o.coefMO = 0.4;
        o.coefMat = 0.5;
        o.coefGastosGen = 0.15;
        return o;
    }
    // The shot of the dialog for a look by eye, when KUVO_TEST_SHOTS names a folder.
    static void fotoDialogo(QWidget &d, const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        d.show();
        // The events are processed first so that the dialog is laid out and painted before it is
        // grabbed.
        QCoreApplication::processEvents();
        d.grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }
    // The focused line as the tree's operation left it: its text, unit, price and coefficients,
    // no quantity yet, the cursor on it.
    void lineaDelArbol(const QString &texto, double precio, double mo, double mat, double gg)
    {
        db::TableDataset &l = lineas();
        EXPECT_EQ(l.field("OPMEMO").asString(), texto);
        EXPECT_EQ(l.field("UNIDAD").asString().trimmed(), QStringLiteral("m3"));
        EXPECT_DOUBLE_EQ(l.field("T_PRECIO_UD").asDouble(), precio);
        EXPECT_DOUBLE_EQ(l.field("MEDICION").asDouble(), 0);
        EXPECT_DOUBLE_EQ(l.field("CoefMOEstimat").asDouble(), mo);
        EXPECT_DOUBLE_EQ(l.field("CoefMatEstimat").asDouble(), mat);
        EXPECT_DOUBLE_EQ(l.field("CoefGastosGenEstimat").asDouble(), gg);
        // The cursor has to wait in the quantity column, on the grid row that matches the
        // dataset's current row, so that the user can type the quantity at once.
        EXPECT_EQ(ventana->GridOperacions->focusedColumn(), QStringLiteral("Med"));
        EXPECT_EQ(ventana->GridOperacions->focusedRow(), fila());
    }
    // Tipus 5 counts the lines alone, so chapter and work unit headers do not disturb the
    // comparison before and after.
    int lineasPresupuesto() { return dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM REN_PROY WHERE Tipus = 5")); }

    std::unique_ptr<core::TDatabaseDm> tablas;
};

} // namespace

// ------------------------------------------------------------------------- saving a line

TEST_F(OperacionesUsuario, ALineSavedUnderAChapterKeepsItsUnitTextPriceAndCoefficientsButNotItsQuantity)
{
    presupuestoRapido();
    capitulos({QStringLiteral("Cimentación"), QStringLiteral("Estructura"), QStringLiteral("Cubiertas")});
    // The highest number in use is 6, under another chapter. The new operation must get 7 although
    // its own chapter is empty, so the numbers run across chapters.
    operacionGuardada(1, 6);
    // The text has 19 + 100 = 119 characters, and only the first 100 are stored in the operation.
    const QString texto = QStringLiteral("Solera de hormigón ") + QString(100, u'x');
    lineaParaGuardar(texto);
    abrir();
    enFila("NUMREG", {1});
    ASSERT_TRUE(ventana->GuardarOperacioUsuariAct->isEnabled());
    // The spy has to exist before the action is triggered, since it records only the signals sent
    // from then on.
    QSignalSpy caducado(&pricedb::AvisosBasePrecios::instance(), &pricedb::AvisosBasePrecios::arbolOperacionesCaducado);
    enDialogo([](TGrupOperacionsUsuariForm &f) { elegir(f, 3); });
    dialogs.answerMessage(Answer::Ok, QStringLiteral("Operación almacenada."));
    ventana->GuardarOperacioUsuariAct->trigger();
    dialogs.verifyDone();
    QSqlQuery q = dm->dbKuvoConst2().exec(db::SqlStatement(
        "SELECT IdOperacioGrup, Unidad, Descrip, PreuUd, CoefMOEstimat, CoefMatEstimat, CoefGastosGenEstimat "
        "FROM OPERACIOUSUARI WHERE IdOperacio = 7"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toString().trimmed(), QStringLiteral("m3"));
    EXPECT_EQ(q.value(2).toString(), texto.left(100));
    // What is kept is the unit price of 8.5, not the line's 12 x 8.5 = 102.
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 8.5);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 0.4);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 0.15);
    EXPECT_EQ(operaciones(), 2);
    // The tree is told to read its entries again, the new one among them.
    EXPECT_EQ(caducado.count(), 1);
}

namespace {

struct CasoSinCapitulo {
    const char *nombre;
    QStringList capitulos;
    // What the user does before OK; nothing: OK straight away.
    void (*antes)(TGrupOperacionsUsuariForm &, ui::ScriptedDialogs &);
};

// GoogleTest finds this by the argument's type and prints the case by its name instead of its raw
// bytes.
void PrintTo(const CasoSinCapitulo &c, std::ostream *os) { *os << c.nombre; }

// In the second case a new chapter is begun and then dropped at the question about the row in
// edit, so OK finds as little to choose as in the empty list.
const CasoSinCapitulo kSinCapitulo[] = {
    {"ListaVacia", {}, nullptr},
    {"CapituloNuevoDescartado", {},
     [](TGrupOperacionsUsuariForm &f, ui::ScriptedDialogs &d) {
         f.NewGrupAct->trigger();
         d.answerMessage(Answer::Cancel, QStringLiteral("Esta editando un registro."));
     }},
};

class SinCapitulo : public OperacionesUsuario, public ::testing::WithParamInterface<CasoSinCapitulo> {};

} // namespace

TEST_P(SinCapitulo, OkIsRefusedAndCancellingStoresNothing)
{
    const CasoSinCapitulo &k = GetParam();
    presupuestoRapido();
    capitulos(k.capitulos);
    abrir();
    enFila("NUMREG", {1});
    QSignalSpy caducado(&pricedb::AvisosBasePrecios::instance(), &pricedb::AvisosBasePrecios::arbolOperacionesCaducado);
    // Written by the scripted dialog through a reference. It starts as false, so the check also
    // fails if the dialog never came up.
    bool abierto = false;
    enDialogo([&](TGrupOperacionsUsuariForm &f) {
        if (k.antes)
            k.antes(f, dialogs);
        // Queued after whatever the case queued itself: with a row in edit the question about that
        // row comes first, and the request for a chapter follows once the row is gone.
        dialogs.answerMessage(Answer::Ok, QStringLiteral("Seleccione un capítulo donde guardar la operación."));
        f.OkBtn->click();
        abierto = f.result() != QDialog::Accepted;
        f.CancelBtn->click();
    });
    ventana->GuardarOperacioUsuariAct->trigger();
    dialogs.verifyDone();
    EXPECT_TRUE(abierto) << "OK did not close the dialog";
    EXPECT_EQ(operaciones(), 0);
    // No chapter may be left either, which covers the one begun and discarded in the second case.
    EXPECT_EQ(orden(), QString());
    EXPECT_EQ(caducado.count(), 0);
}

// The case name becomes part of the test's name, so it has to be unique and made of plain ASCII
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Rapido, SinCapitulo, ::testing::ValuesIn(kSinCapitulo),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(OperacionesUsuario, CancellingTheDialogStoresNothing)
{
    presupuestoRapido();
    capitulos({QStringLiteral("Cimentación")});
    abrir();
    enFila("NUMREG", {1});
    QSignalSpy caducado(&pricedb::AvisosBasePrecios::instance(), &pricedb::AvisosBasePrecios::arbolOperacionesCaducado);
    // A chapter exists and could be chosen, so nothing but the Cancel button explains that no
    // operation is stored.
    enDialogo([](TGrupOperacionsUsuariForm &f) { f.CancelBtn->click(); });
    ventana->GuardarOperacioUsuariAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(operaciones(), 0);
    EXPECT_EQ(caducado.count(), 0);
}

namespace {

struct CasoNumero {
    const char *nombre;
    int tomados; // tries whose number is found taken
    const char *mensaje;
    int numero;  // the saved operation's number; 0: none saved
};

void PrintTo(const CasoNumero &c, std::ostream *os) { *os << c.nombre; }

// In the first case try 1 gets the taken 4 and fails, and try 2 reads the table again and gets 4 +
// 1 = 5. In the second, 1000 merely has to be more than the tries the program makes, so that none
// of them finds a free number.
const CasoNumero kNumero[] = {
    {"OtroPuestoLoTomoUnaVez", 1, "Operación almacenada.", 5},
    {"SiempreTomado", 1000, "No se ha podido guardar la operación", 0},
};

class NumeroOperacion : public OperacionesUsuario, public ::testing::WithParamInterface<CasoNumero> {};

} // namespace

TEST_P(NumeroOperacion, ATakenNumberIsReadAgainAndWhenTheTriesRunOutNothingIsStored)
{
    const CasoNumero &k = GetParam();
    presupuestoRapido();
    capitulos({QStringLiteral("Cimentación")});
    operacionGuardada(1, 4);
    lineaParaGuardar(QStringLiteral("Solera"));
    abrir();
    enFila("NUMREG", {1});
    // The number is read before another workstation wrote operation 4: it is taken.
    db::TableDataset &t = tablas->OperacioUsuari();
    // The dataset's own rule is kept and still runs first. Only afterwards is the number
    // overwritten with the taken one, so a try beyond the limit keeps the number the rule gave it.
    const auto regla = t.onNewRecord;
    int intentos = 0;
    t.onNewRecord = [&](db::Dataset &d) {
        regla(d);
        // The handler runs once for each new record, that is once for each try, which makes the
        // counter a count of the tries.
        if (++intentos <= k.tomados)
            d.field("IdOperacio").setValue(4);
    };
    QSignalSpy caducado(&pricedb::AvisosBasePrecios::instance(), &pricedb::AvisosBasePrecios::arbolOperacionesCaducado);
    enDialogo([](TGrupOperacionsUsuariForm &f) { elegir(f, 1); });
    dialogs.answerMessage(Answer::Ok, QString::fromUtf8(k.mensaje));
    ventana->GuardarOperacioUsuariAct->trigger();
    dialogs.verifyDone();
    // The handler refers to locals of this test, so it must not stay on a dataset that outlives
    // them.
    t.onNewRecord = regla;
    // The save closes the dataset it opened, whether it succeeded or gave up.
    EXPECT_FALSE(t.isActive());
    // Counted by its text, so the operation seeded with number 4 is left out.
    const int guardadas = dm->Entero_SQL(db::SqlStatement("SELECT COUNT(*) FROM OPERACIOUSUARI WHERE Descrip = 'Solera'"));
    if (k.numero) {
        // Checked only on success: one try for each taken number and one more that stores. How
        // many tries are made before giving up is left open.
        EXPECT_EQ(intentos, k.tomados + 1);
        EXPECT_EQ(dm->Entero_SQL(db::SqlStatement("SELECT IdOperacio FROM OPERACIOUSUARI WHERE Descrip = 'Solera'")),
                  k.numero);
    }
    EXPECT_EQ(guardadas, k.numero ? 1 : 0);
    EXPECT_EQ(caducado.count(), k.numero ? 1 : 0) << "the tree is kept when nothing was stored";
}

INSTANTIATE_TEST_SUITE_P(Rapido, NumeroOperacion, ::testing::ValuesIn(kNumero),
                         [](const auto &info) { return std::string(info.param.nombre); });

// From a line to the tree and back: the tree built before the save shows the new operation at
// the next pick, which gives a line of its description, unit, price and coefficients.
TEST_F(OperacionesUsuario, ASavedLineIsInTheTreeAtTheNextPickAndComesBackAsALine)
{
    // The tree opens on the user's database.
    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegIdBase,
                                 pricedb::BaseArbol::Usuario);
    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegPagina, 0);
    core::EscribirRegistroTexto(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegNombreBase,
                                QStringLiteral("Base de Datos de Usuario"));
    // This state is kept outside the window, so it is cleared to stop an earlier test in the same
    // process from deciding where the tree opens.
    pricedb::Estado_Arbol_Operaciones() = {};
    // The tree lives on after a pick, so it is released when the test ends, also when an ASSERT
    // leaves it early.
    const auto liberar = qScopeGuard([] { pricedb::Liberar_Arbol_Operaciones_Existente(); });
    presupuestoRapido();
    capitulos({QStringLiteral("Cimentación")});
    lineaParaGuardar(QStringLiteral("Solera de hormigón"));
    abrir();
    // Here the real selection runs instead of the picker() replacement, since the point is what
    // the tree itself has read.
    ventana->elegirOperacion = [] { return pricedb::Seleccionar_Operacion(pricedb::ModoSeleccion::PresupuestoRapido); };
    // A first pick, cancelled, builds the tree before the operation exists.
    dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Rejected); }, QStringLiteral("Frm_ArbolGeneral"));
    ventana->ApendSavedOperacioAct->trigger();
    dialogs.verifyDone();
    ASSERT_TRUE(pricedb::ArbolOperaciones());
    enFila("NUMREG", {1});
    enDialogo([](TGrupOperacionsUsuariForm &f) { elegir(f, 1); });
    dialogs.answerMessage(Answer::Ok, QStringLiteral("Operación almacenada."));
    ventana->GuardarOperacioUsuariAct->trigger();
    dialogs.verifyDone();
    // The outdated tree is deleted through a posted event. No event loop is running here to
    // deliver it, so it is sent by hand before looking whether the tree is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pricedb::ArbolOperaciones()) << "the tree read before the save is gone";
    // Counted after the save, so the difference of one belongs to the second pick alone.
    const int antes = lineasPresupuesto();
    dialogs.answerDialog(
        [](QDialog *d) {
            auto *v = qobject_cast<pricedb::TFrm_ArbolGeneral *>(d);
            EXPECT_TRUE(v);
            if (!v)
                return static_cast<int>(QDialog::Rejected);
            EXPECT_TRUE(v->Seleccionar_Clave(QStringLiteral("RAPIDOUSUARIO.1.")));
            // The table of operations was empty before the save, so the new operation has number
            // 1.
            EXPECT_TRUE(v->operaciones() && v->operaciones()->locate(QStringLiteral("IdOperacio"), {1}));
            v->OkActExecute();
            return v->result();
        },
        QStringLiteral("Frm_ArbolGeneral"));
    ventana->ApendSavedOperacioAct->trigger();
    // Lets the work that was posted while the action ran finish before the line and the focus are
    // checked.
    QCoreApplication::processEvents();
    dialogs.verifyDone();
    ASSERT_EQ(lineasPresupuesto(), antes + 1);
    lineaDelArbol(QStringLiteral("Solera de hormigón"), 8.5, 0.4, 0.5, 0.15);
}

// ------------------------------------------------------------------------- the chapter dialog

namespace {

struct CasoInsertar {
    const char *nombre;
    QStringList capitulos;
    // Given by number, which equals the place here because capitulos() stores both alike.
    int enfocado; // chapter number; 0: none
    bool tecla;
    const char *orden;
};

void PrintTo(const CasoInsertar &c, std::ostream *os) { *os << c.nombre; }

// With the third chapter focused the new one takes place 3, C moves from 3 to 4 and D from 4 to 5.
// The Insert key must give the same order as the action. In an empty list the new chapter simply
// takes place 1.
const CasoInsertar kInsertar[] = {
    {"EnElTercero", {"A", "B", "C", "D"}, 3, false, "1:A 2:B 3:Nuevo.. 4:C 5:D"},
    {"EnElTerceroConLaTecla", {"A", "B", "C", "D"}, 3, true, "1:A 2:B 3:Nuevo.. 4:C 5:D"},
    {"EnElPrimero", {"A", "B"}, 1, false, "1:Nuevo.. 2:A 3:B"},
    {"SinCapitulos", {}, 0, false, "1:Nuevo.."},
};

class InsertarCapitulo : public OperacionesUsuario, public ::testing::WithParamInterface<CasoInsertar> {};

} // namespace

TEST_P(InsertarCapitulo, TakesTheFocusedPlaceAndMovesTheRestDown)
{
    const CasoInsertar &k = GetParam();
    capitulos(k.capitulos);
    // The dialog is used on its own here, without the budget window, so the test calls Abrir()
    // itself.
    TGrupOperacionsUsuariForm f(*dm);
    f.Abrir();
    if (k.enfocado) {
        ASSERT_TRUE(f.OperacioGrup().locate(QStringLiteral("IDDETALL"), {k.enfocado}));
    }
    k.tecla ? tecla(f, Qt::Key_Insert) : f.InsGrupAct->trigger();
    // The new chapter and the moved places are already in the table at this point, although the
    // row is in edit again for its name.
    EXPECT_EQ(orden(), QString::fromUtf8(k.orden));
    // The new chapter is the focused row, in edit for its name.
    db::TableDataset &g = f.OperacioGrup();
    EXPECT_TRUE(g.isEditing());
    // The number is the next free one and does not depend on the place: inserted third among four
    // chapters, the new one is number 5 at place 3.
    EXPECT_EQ(g.field("IDDETALL").asInt(), static_cast<int>(k.capitulos.size()) + 1);
    EXPECT_EQ(g.field("INTVALOR1").asInt(), k.enfocado ? k.enfocado : 1);
    EXPECT_EQ(f.GrupGd->focusedColumn(), QStringLiteral("VALOR1"));
    g.field("VALOR1").setValue(QStringLiteral("Nuevo nombre"));
    // Leaving by Cancel with a row in edit still asks about it. Answering Ok stores the typed
    // name, even though the dialog itself is cancelled.
    dialogs.answerMessage(Answer::Ok, QStringLiteral("Esta editando un registro."));
    f.CancelBtn->click();
    dialogs.verifyDone();
    EXPECT_TRUE(orden().contains(QStringLiteral(":Nuevo nombre")));
}

INSTANTIATE_TEST_SUITE_P(Rapido, InsertarCapitulo, ::testing::ValuesIn(kInsertar),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(OperacionesUsuario, TheListShowsTheChaptersInTheirOrderAndANewOneGoesLast)
{
    capitulos({QStringLiteral("A"), QStringLiteral("B")});
    // 3 - INTVALOR1 swaps places 1 and 2, so B comes first although its number is higher. That
    // tells an order by place from an order by number.
    dm->Ejecutar_SQL(db::SqlStatement("UPDATE PARAMDETALL SET INTVALOR1 = 3 - INTVALOR1 WHERE IDGRUP = 2 AND IDFAMILIA = 3"));
    TGrupOperacionsUsuariForm f(*dm);
    f.Abrir();
    EXPECT_EQ(f.GrupGd->displayText(0, QStringLiteral("VALOR1")), QStringLiteral("B"));
    EXPECT_EQ(f.GrupGd->displayText(1, QStringLiteral("VALOR1")), QStringLiteral("A"));
    EXPECT_FALSE(f.GrupGd->isColumnShown(QStringLiteral("INTVALOR1")));
    f.NewGrupAct->trigger();
    EXPECT_EQ(f.GrupGd->focusedColumn(), QStringLiteral("VALOR1"));
    f.OperacioGrup().field("VALOR1").setValue(QStringLiteral("C"));
    fotoDialogo(f, QStringLiteral("capitulos_operaciones_usuario"));
    // OK keeps the row in edit when the user says so, and takes it.
    dialogs.answerMessage(Answer::Ok, QStringLiteral("Esta editando un registro."));
    f.OkBtn->click();
    dialogs.verifyDone();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The chosen chapter is the row just typed, number 3, and it also took the last place, 3.
    EXPECT_EQ(f.Capitulo(), 3);
    EXPECT_EQ(orden(), QStringLiteral("1:B 2:A 3:C"));
}

namespace {

struct CasoBorrar {
    const char *nombre;
    bool conOperaciones;
    bool tecla;
    Answer respuesta;
    const char *mensaje;
    const char *orden;
};

void PrintTo(const CasoBorrar &c, std::ostream *os) { *os << c.nombre; }

// Deleting the second chapter leaves "1:A 3:C": the places after it are not closed up. A chapter
// with operations is turned down with a plain message and no question. Both the action and the
// Delete key must follow these rules.
const CasoBorrar kBorrar[] = {
    {"ConOperaciones", true, false, Answer::Ok, "No se pueden borrar grupos con operaciones", "1:A 2:B 3:C"},
    {"ConOperacionesConLaTecla", true, true, Answer::Ok, "No se pueden borrar grupos con operaciones", "1:A 2:B 3:C"},
    {"Aceptado", false, false, Answer::Ok, "Borrar el grupo de operaciones?", "1:A 3:C"},
    {"AceptadoConLaTecla", false, true, Answer::Ok, "Borrar el grupo de operaciones?", "1:A 3:C"},
    {"Cancelado", false, false, Answer::Cancel, "Borrar el grupo de operaciones?", "1:A 2:B 3:C"},
};

class BorrarCapitulo : public OperacionesUsuario, public ::testing::WithParamInterface<CasoBorrar> {};

} // namespace

TEST_P(BorrarCapitulo, AChapterWithOperationsStaysAndAnEmptyOneGoesWhenConfirmed)
{
    const CasoBorrar &k = GetParam();
    capitulos({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    if (k.conOperaciones)
        operacionGuardada(2, 1);
    TGrupOperacionsUsuariForm f(*dm);
    f.Abrir();
    ASSERT_TRUE(f.OperacioGrup().locate(QStringLiteral("IDDETALL"), {2}));
    dialogs.answerMessage(k.respuesta, QString::fromUtf8(k.mensaje));
    // The answer is queued beforehand because the message or the question comes up while the key
    // or the action is being handled.
    k.tecla ? tecla(f, Qt::Key_Delete) : f.DelGrupAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(orden(), QString::fromUtf8(k.orden));
}

INSTANTIATE_TEST_SUITE_P(Rapido, BorrarCapitulo, ::testing::ValuesIn(kBorrar),
                         [](const auto &info) { return std::string(info.param.nombre); });

TEST_F(OperacionesUsuario, DeletingInAnEmptyListDoesNothingAndClosingDiscardsARowTheUserDropped)
{
    TGrupOperacionsUsuariForm f(*dm);
    f.Abrir();
    f.DelGrupAct->trigger(); // no question
    f.NewGrupAct->trigger();
    f.OperacioGrup().field("VALOR1").setValue(QStringLiteral("Sin guardar"));
    // Cancel at this question drops the row, whereas Ok stores it, as the insertion test shows.
    dialogs.answerMessage(Answer::Cancel, QStringLiteral("Esta editando un registro."));
    f.CancelBtn->click();
    dialogs.verifyDone();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    // 0 stands for no chapter chosen, which is what a caller gets after a rejected dialog.
    EXPECT_EQ(f.Capitulo(), 0);
    EXPECT_EQ(orden(), QString());
}

// ------------------------------------------------------------------------- lines from the tree

TEST_F(OperacionesUsuario, ALineAppendedFromTheTreeTakesTheOperationAndWaitsForItsQuantity)
{
    presupuestoRapido();
    abrir();
    enFila("NUMREG", {2});
    picker(deUsuario());
    const int antes = lineasPresupuesto();
    ventana->ApendSavedOperacioAct->trigger();
    // The posted events run first, so that the focus has reached its final cell when
    // lineaDelArbol() looks at it.
    QCoreApplication::processEvents();
    ASSERT_EQ(lineasPresupuesto(), antes + 1);
    lineaDelArbol(QStringLiteral("Solera de hormigón guardada"), 8.5, 0.4, 0.5, 0.15);
}

TEST_F(OperacionesUsuario, ALineInsertedFromTheTreeTakesTheFocusedPlace)
{
    presupuestoRapido();
    abrir();
    enFila("NUMREG", {2});
    // Blanks around the price are accepted: " 12,25 " is read as 12.25.
    pricedb::OperacionElegida o = deUsuario(QStringLiteral(" 12,25 "));
    // Without coefficients of its own the picker hands on the project's.
    o.coefMO = 0.35;
    o.coefMat = 0.55;
    o.coefGastosGen = 0.1;
    picker(o);
    ventana->InsertSavedOperacioAct->trigger();
    QCoreApplication::processEvents();
    // The inserted line is the current one and stands at 1.1.2, the place it took from the focused
    // line instead of going to the end.
    db::TableDataset &l = lineas();
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(l.field("CodPartA").asInt()).arg(l.field("CodPartB").asInt())
                  .arg(l.field("CodPartC").asInt()),
              QStringLiteral("1.1.2"));
    lineaDelArbol(QStringLiteral("Solera de hormigón guardada"), 12.25, 0.35, 0.55, 0.1);
}

namespace {

struct CasoArbol {
    const char *nombre;
    // A pointer to the window's member, so the table can name the action before any window exists;
    // the test applies it to the open one.
    QAction *budgets_quick_fiebdc::TPresupRapidForm::*accion;
    int enfocada; // NUMREG
    bool presencia;
    // nullptr means that nothing was chosen, while an empty text is a chosen operation without a
    // readable price, which is refused with a message.
    const char *precio;
    const char *mensaje; // empty: the line is added
};

void PrintTo(const CasoArbol &c, std::ostream *os) { *os << c.nombre; }

using budgets_quick_fiebdc::TPresupRapidForm;

// Attendance records block the insertion on both rows tried, and without them the same row of the
// annex accepts the line. A price with a currency sign is not taken as 8.5 but refused. The last
// case shows that choosing nothing is silent.
const CasoArbol kArbol[] = {
    {"InsertarEnAnexoConPresencia", &TPresupRapidForm::InsertSavedOperacioAct, 4, true, "8,5",
     "No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas."},
    {"InsertarConPresencia", &TPresupRapidForm::InsertSavedOperacioAct, 2, true, "8,5",
     "No puede insertar una operación no anexa en un proyecto con fichas de presencia asignadas."},
    {"InsertarEnAnexoSinPresencia", &TPresupRapidForm::InsertSavedOperacioAct, 4, false, "8,5", ""},
    {"PrecioIlegibleAlInsertar", &TPresupRapidForm::InsertSavedOperacioAct, 2, false, "8,5 €", "no es un número"},
    {"PrecioIlegibleAlAnadir", &TPresupRapidForm::ApendSavedOperacioAct, 2, false, "", "no es un número"},
    {"NadaElegido", &TPresupRapidForm::ApendSavedOperacioAct, 2, false, nullptr, ""},
};

class LineaDelArbol : public OperacionesUsuario, public ::testing::WithParamInterface<CasoArbol> {};

} // namespace

TEST_P(LineaDelArbol, IsRefusedWithItsReasonOrAdded)
{
    const CasoArbol &k = GetParam();
    presupuestoRapido();
    if (k.presencia) {
        // The attendance record names the plan, 40, and not the budget, so both rows are needed:
        // the plan ties number 40 to project 1.
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, PRDESCRIPTION) VALUES (40, 1, 'Plan')"));
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_PRESENCIA (NUMFICHA, OBRERO, PROYECTO, HORAS) VALUES (1, 1, 40, 8)"));
    }
    abrir();
    enFila("NUMREG", {k.enfocada});
    pricedb::OperacionElegida o = deUsuario(k.precio ? QString::fromUtf8(k.precio) : QString());
    // An empty code is how the picker says that nothing was chosen.
    if (!k.precio)
        o.codigo.clear();
    picker(o);
    const QString mensaje = QString::fromUtf8(k.mensaje);
    if (!mensaje.isEmpty())
        dialogs.answerMessage(Answer::Ok, mensaje);
    const int antes = lineasPresupuesto();
    (ventana.get()->*k.accion)->trigger();
    QCoreApplication::processEvents();
    dialogs.verifyDone();
    // An empty message alone is not enough, because a pick without a choice gives no message and
    // adds no line either.
    const bool anadida = k.precio && mensaje.isEmpty();
    EXPECT_EQ(lineasPresupuesto(), antes + (anadida ? 1 : 0));
    if (!anadida) {
        // After a refusal the cursor must still be on the line where the user was.
        EXPECT_EQ(lineas().field("NUMREG").asInt(), k.enfocada);
    }
}

INSTANTIATE_TEST_SUITE_P(Rapido, LineaDelArbol, ::testing::ValuesIn(kArbol),
                         [](const auto &info) { return std::string(info.param.nombre); });
