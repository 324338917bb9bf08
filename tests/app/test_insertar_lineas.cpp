// Growing an own-kind budget from its editor: a line from the operations tree, from the
// nomenclator or blank, appended or inserted at the focused row, and annex chapters and work
// units, with the guards of a certified project and the failures that leave the budget as it was.
//
// KUVO_TEST_SHOTS=<folder>: pictures of the editor after each kind of line.
#include "app/programa.h"
#include "budgets/editor/tfrm_rendimiento.h"
#include "budgets/nomenclator/tformnomenclator.h"
#include "budgets/operaciones/toperacionsdm.h"
#include "core/lib/registro.h"
#include "core/menu/tfrm_menu.h"
#include "platform/db/keylessdataset.h"
#include "platform/db/querydataset.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "pricedb/arbolgeneral/seleccionaroperacion.h"
#include "pricedb/arbolgeneral/tfrm_arbolgeneral.h"

#include "operaciones/operacionesfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <cstdio>
#include <memory>
#include <stdexcept>

// The rows compared are read in the failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace kuvo;
using namespace kuvo::test;
using budgets::TFrm_Rendimiento;

namespace {

// Kept in one place because the certified-project test expects this refusal three times: once for
// an append and twice for an insert on a row outside the annex.
const QString kAvisoCertificadas =
    QStringLiteral("No puede insertar capítulos, unidades de obra u operaciones en un proyecto con partidas certificadas.");

// A test calls obra() to make the project, then abrir() to open the editor on it. The elegir and
// cancelar helpers do nothing by themselves: they queue the answer to a dialog that has not opened
// yet. They must therefore come before the action is triggered, with dialogs.verifyDone() after
// it.
class InsertarLineas : public OperacionesTest {
protected:
    void SetUp() override
    {
        OperacionesTest::SetUp();
        // A failed ASSERT in the base class returns from the base SetUp alone. Without this check
        // the inserts below would run against a database or data module that may not be there.
        if (HasFatalFailure())
            return;
        // The delivered price tree, at its first page.
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegIdBase, -1);
        core::EscribirRegistroEntero(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegPagina, 0);
        core::EscribirRegistroTexto(core::ClaveRegistroPrograma, pricedb::TFrm_ArbolGeneral::RegNombreBase, QString());
        // This state is reached without a form, so it can outlast the tree window. Clearing it
        // keeps the pick of one test from deciding where the tree opens in the next.
        pricedb::Estado_Arbol_Operaciones() = {};
        arbol();
    }
    void TearDown() override
    {
        // Some tests close the editor themselves between two passes, and one that fails early may
        // not have opened it, so the pointer can be null here.
        if (editor) {
            editor->close();
            editor.reset();
        }
        pricedb::Liberar_Arbol_Operaciones_Existente();
        // Back to the handler of every test: an exception that reaches it fails the test.
        ui::Application::setExceptionHandler([](QObject *, std::exception_ptr error) {
            ADD_FAILURE() << "exception left an event handler: " << ui::exceptionMessage(error).toStdString();
        });
        // The base class goes last because the editor and the tree work on the data module and
        // database it looks after. They have to be gone before it tidies up.
        OperacionesTest::TearDown();
    }

    void sql(const char *texto, const QVariantMap &valores = {})
    {
        // The keys of valores are the placeholder names without the colon. One value can fill
        // several places, as "d" does in operacion(), where it is both DESCRIP and NOMBRE.
        db::SqlStatement s(texto);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            s.bind(it.key(), it.value());
        dm->Ejecutar_SQL(s);
    }
    // A user's operation (yields stored plain) under EDI / chapter / O01 / K01.
    void operacion(const char *cap, const char *codope, double rendOp, double precio)
    {
        // Only the first yield is given and the other two are stored as 0, so rendOp alone decides
        // whether the operation has labour. With rendOp 0 and no ROPERMATER row, it has nothing to
        // be priced from but PRECIO.
        sql("INSERT INTO BD_UOPER (CODBAS, CODCAP, CODOBR, CODCAR, CODOPE, UNIDAD, DESCRIP, NOMBRE, REND_OP, REND_AY, "
            "REND_PE, PRECIO, EsManual, CRMO, CRMAT) VALUES ('EDI', :cap, 'O01', 'K01', :c, 'm3', :d, :d, :r, 0, 0, :p, "
            "TRUE, 0, 0)",
            {{"cap", QLatin1String(cap)}, {"c", QLatin1String(codope)}, {"d", QStringLiteral("Operación %1").arg(codope)},
             {"r", rendOp}, {"p", precio}});
    }
    // The tree: EDI "Edificación" with the chapters C01 "Cimentación" and C02 "Estructura", each
    // with the work O01 and characteristic K01.
    // - 0001 (C01): 1.5 h of the skilled worker and 2 kg of cement (a concrete material);
    // - 0002 (C02): neither labour nor materials, stored price 7.25;
    // - 0003 (C01): 0.5 h and 3 m3 of the generic sand "01.AB".
    void arbol()
    {
        // Base, chapter, work and characteristic are inserted from the top down. Together they
        // make the path that elegirEnArbol() asks for, for example KUVO.EDI.C01.O01.K01. for the
        // first chapter.
        sql("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES ('EDI', 'Edificación')");
        for (auto [cap, texto, obra] : {std::tuple{"C01", "Cimentación", "Zapatas"}, std::tuple{"C02", "Estructura", "Pilares"}}) {
            sql("INSERT INTO BD_UCAPI (CODBAS, CODCAP, DESCRI) VALUES ('EDI', :c, :d)",
                {{"c", QLatin1String(cap)}, {"d", QString::fromUtf8(texto)}});
            sql("INSERT INTO BD_UOBRA (CODBAS, CODCAP, CODOBR, DESCRI) VALUES ('EDI', :c, 'O01', :d)",
                {{"c", QLatin1String(cap)}, {"d", QString::fromUtf8(obra)}});
            sql("INSERT INTO BD_UCARA (CODBAS, CODCAP, CODOBR, CODCAR, DESCRI) VALUES ('EDI', :c, 'O01', 'K01', 'Tipo')",
                {{"c", QLatin1String(cap)}});
        }
        // Labour of 1.5 plus the single material below give this operation two component rows, the
        // number the tests expect from componentesDe() for a line made from it.
        operacion("C01", "0001", 1.5, 99);
        sql("INSERT INTO ROPERMATER (CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual) "
            "VALUES ('0001', 'D', '01.AA.AAA', 'kg', 'Cemento', '2', TRUE)");
        // The code matches the one in ROPERMATER exactly, so a line made from 0001 needs no
        // material picker and its tests queue no answer for one.
        sql("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT) "
            "VALUES (1, 1, '01.AA.AAA', '01.AA', 'kg', 'Cemento', 10, 5)");
        // 7.25 is the one price this operation can have, so a line that shows it must have taken
        // the stored price.
        operacion("C02", "0002", 0, 7.25);
        operacion("C01", "0003", 0.5, 0);
        sql("INSERT INTO ROPERMATER (CodOpe, Opc, CodMat, Unidad, Descrip, RendTo, esManual) "
            "VALUES ('0003', 'D', '01.AB', 'm3', 'Arena', '3', TRUE)");
        // No material has the code 01.AB itself: it is the FAMILIA of 01.AB.AAA. This is why
        // picking 0003 opens the material picker, and why its line must end up with 01.AB.AAA.
        sql("INSERT INTO BD_MATERIALES (NUM_MATERIAL, BDMAT, CODMAT, FAMILIA, UNIDAD, DESCRIP, PRECIO, CR_MAT) "
            "VALUES (2, 1, '01.AB.AAA', '01.AB', 'm3', 'Arena fina', 12, 10)");
    }

    // As the menu opens it: the project current, its row in edit (the lock), the window shown.
    void abrir()
    {
        db::TableDataset &p = dm->perfilTb();
        // An ASSERT here leaves abrir() but not the test that called it. A missing project is
        // therefore reported here, and the test goes on with a null editor.
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {1}));
        dm->Configurar_Proyecto_Actual();
        ASSERT_TRUE(p.edit());
        // An empty budget opens the numbering wizard after its first paint: the user closes it.
        db::SqlStatement lineas("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p");
        // The answer is queued before the window is shown, since the wizard comes up while the
        // first events are processed. A budget that already has rows gets no answer, because
        // nothing would use it up.
        if (dm->Entero_SQL(lineas.bind("p", 1)) == 0)
            dialogs.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QStringLiteral("PresupSelecTipoNumForm"));
        editor = std::make_unique<TFrm_Rendimiento>();
        editor->show();
        // Lets the first paint happen, and with it the numbering wizard, so that a test starts
        // with the editor at rest.
        QCoreApplication::processEvents();
        // Stopped so that a tick cannot put a message or other work between the steps of a test.
        editor->MessageTmr->stop();
    }
    // The user's hands in the operations tree: the characteristic's node, the operation, Aceptar.
    void elegirEnArbol(const char *cap, const char *codope)
    {
        // The lambda runs later, when the editor opens the dialog with this object name. It copies
        // the two pointers, which stay valid because the callers pass string literals.
        dialogs.answerDialog(
            [cap, codope](QDialog *d) {
                auto *v = qobject_cast<pricedb::TFrm_ArbolGeneral *>(d);
                EXPECT_TRUE(v);
                if (!v)
                    return static_cast<int>(QDialog::Rejected);
                // The key ends in a dot: "C02" becomes KUVO.EDI.C02.O01.K01. and focuses that
                // characteristic. The operation is then looked for among those listed for it.
                EXPECT_TRUE(v->Seleccionar_Clave(QStringLiteral("KUVO.EDI.%1.O01.K01.").arg(QLatin1String(cap))));
                EXPECT_TRUE(v->operaciones()->locate(QStringLiteral("CODOPE"), {QLatin1String(codope)}));
                v->SpeedButton1->click();
                // The form's own result is returned instead of a fixed Accepted, so a pick that
                // the tree refuses reaches the editor as a cancel and the test fails on the
                // missing line.
                return v->result();
            },
            QStringLiteral("Frm_ArbolGeneral"));
    }
    // The user's hands in the nomenclator: a search, the characteristic of the chapter, the
    // operation, Aceptar.
    void elegirEnNomenclator(const char *buscar, const char *cap, const char *codope)
    {
        dialogs.answerDialog(
            [buscar, cap, codope](QDialog *d) {
                auto *f = qobject_cast<budgets::TFormNomenclator *>(d);
                EXPECT_TRUE(f);
                if (!f)
                    return static_cast<int>(QDialog::Rejected);
                f->edt_Buscar->setText(QString::fromUtf8(buscar));
                // The search has to run before the two locates, which look for their rows in what
                // it found.
                f->bbMostrarProyectosClick();
                // The chapter is enough to find the row, since each chapter of this tree has a
                // single work and a single characteristic.
                EXPECT_TRUE(f->qrNomenclator->locate(QStringLiteral("CODCAP"), {QLatin1String(cap)}));
                EXPECT_TRUE(f->qrOperaciones->locate(QStringLiteral("CODOPE"), {QLatin1String(codope)}));
                f->bbAceptarClick();
                return f->result();
            },
            QStringLiteral("FormNomenclator"));
    }
    void cancelarArbol()
    {
        dialogs.answerDialog([](QDialog *) { return static_cast<int>(QDialog::Rejected); },
                             QStringLiteral("Frm_ArbolGeneral"));
    }
    void enFila(const QVariantList &lugar)
    {
        // The place is the three column values in order: {1, 0, 0} is the header of chapter 1, {1,
        // 1, 0} that of its first work unit and {1, 1, 1} the first line in it. A failed locate
        // ends this helper but not the test, and the message gives just the chapter number.
        ASSERT_TRUE(lineasTb().locate(QStringLiteral("CodPartA;CodPartB;CodPartC"), lugar)) << lugar.value(0).toInt();
    }
    void certificar()
    {
        // The master row alone is enough for the project to count as certified; no certified
        // quantities are added.
        sql("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, TipusCertif) VALUES (1, 1, 0)");
    }
    // Every row of the budget, "A.B.C tipus codope anexo", in place order.
    QStringList filas()
    {
        // Read from the table with a query of its own, not from the editor's data set, so it shows
        // what is stored. Values still being typed into a line in edit do not appear.
        QSqlQuery q = db().exec(db::SqlStatement(
            "SELECT CodPartA, CodPartB, CodPartC, Tipus, CODOPE, ESANEXO FROM REN_PROY WHERE IDPROYECT = 1 "
            "ORDER BY CodPartA, CodPartB, CodPartC"));
        // A line reads "2.1.2 5 0002 anexo". Headers have no operation code, which leaves a blank
        // at the end, as in "1.0.0 2 ", or two blanks before the annex mark, as in "2.0.0 2
        // anexo". The expected lists must keep those blanks.
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1.%2.%3 %4 %5%6")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toInt())
                     .arg(q.value(3).toInt())
                     .arg(q.value(4).toString(), q.value(5).toBool() ? QStringLiteral(" anexo") : QString());
        return r;
    }
    QStringList capitulosGuardados()
    {
        // Gives "1 EDI/C01" for a chapter that came from the tree and "2 ZZZ/1" for an annex
        // chapter, so a test can tell where a chapter came from, which filas() does not show.
        QSqlQuery q = db().exec(db::SqlStatement(
            "SELECT CodPartA, CODBAS, CODCAP FROM PARTIDESGRUP WHERE IDPROYECT = 1 ORDER BY CodPartA"));
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1 %2/%3").arg(q.value(0).toInt()).arg(q.value(1).toString(), q.value(2).toString());
        return r;
    }
    // Counts Tipus 5, the budget lines; chapter headers (2) and work unit headers (3) are left
    // out.
    int lineas() { return contar("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"); }
    int componentesDe(int numreg)
    {
        // Component rows belong to a line through NUMREG and not through its place, so the count
        // still finds them after the line has been renumbered.
        db::SqlStatement s("SELECT COUNT(*) FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG = :n");
        return dm->Entero_SQL(s.bind("n", numreg));
    }
    int numregActual() { return lineasTb().field("NUMREG").asInt(); }
    void foto(const QString &nombre)
    {
        // Without the variable nothing is drawn or written, so an ordinary run leaves no files and
        // keeps the window's size.
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        editor->resize(1366, 768);
        // The new size has to be laid out before the window is grabbed, or the picture could show
        // the old layout.
        QCoreApplication::processEvents();
        editor->grab().save(QDir(carpeta).filePath(QStringLiteral("insertar-") + nombre + QStringLiteral(".png")));
    }
    // The first line of a budget, from the tree.
    void primeraLinea()
    {
        elegirEnArbol("C01", "0001");
        editor->ArbolAct->trigger();
        dialogs.verifyDone();
        // The action leaves the new line in edit, waiting for its quantity. Ending the edit here
        // gives the next step a stored line and a data set that can move to another row.
        lineasTb().checkBrowseMode();
    }

    // Declared before the editor and so destroyed after it: an editor that is still alive when the
    // fixture goes can still find its dialog answers.
    DialogScript dialogs;
    std::unique_ptr<TFrm_Rendimiento> editor;
};

// One pass of a test over the numbering modes: the mode given to obra() and the rows filas() must
// then return. Mode 2 has chapter, work unit and line; mode 1 has no work unit header, though its
// lines still carry a 1 in the middle, as in 1.1.1.
struct Modo {
    int modo;
    QStringList esperadas;
};

void decir(const QString &linea)
{
    std::printf("%s\n", linea.toUtf8().constData());
    // The parent test reads this through a pipe, where output is normally held back until a buffer
    // fills. Without the flush the parent could wait for a line that has already been printed.
    std::fflush(stdout);
}

// The user of the running program: in the operations tree the delivered operation AA01
// (earthworks, clearing by machine), in the indirect material picker the material focused;
// every message told and accepted, every other window cancelled.
class UsuarioDelArbol : public test::CancellingDialogs {
public:
    ui::Answer message(ui::MessageKind, const QString &, const QString &text, ui::Buttons buttons, ui::Answer) override
    {
        decir(QStringLiteral("MSG:") + text);
        // Takes the first button the message offers, or Ok when it offers none, so a message
        // cannot hold up the unattended program.
        return ui::answersOf(buttons).value(0, ui::Answer::Ok);
    }
    int execDialog(QDialog *d) override
    {
        decir(QStringLiteral("DIALOG:") + d->objectName());
        if (auto *v = qobject_cast<pricedb::TFrm_ArbolGeneral *>(d)) {
            // No event loop of the dialog is started: it is shown, given time to fill, operated
            // and hidden again, all within this call.
            d->show();
            QCoreApplication::processEvents();
            // If the node or the operation is missing, the button is not clicked and the dialog's
            // result is not an acceptance. The editor then gets no line and the parent test fails
            // on the text it expects.
            if (v->Seleccionar_Clave(QStringLiteral("KUVO.AA.BA.FA.CA."))
                && v->operaciones()->locate(QStringLiteral("CODOPE"), {QStringLiteral("AA01")}))
                v->SpeedButton1->click();
            d->hide();
            return d->result();
        }
        return d->objectName() == QLatin1String("FormMaterialesIndirectos") ? QDialog::Accepted : QDialog::Rejected;
    }
};

// The program: the menu opens "Presupuesto KUVO" on the empty budget, "Nuevo" picks AA01 in the
// tree, the editor says what line it got and the program closes.
int nuevoChild(const QStringList &)
{
    // Has to stay alive until program.run() returns, since the program keeps asking this object
    // through the pointer set below.
    UsuarioDelArbol seam;
    ui::setDialogs(&seam);
    int paso = 0;
    auto *timer = new QTimer(qApp);
    // program.run() does not return until the program ends, so the user's steps are played from a
    // timer inside its event loop. paso is 0 while waiting for the menu, 1 while waiting for the
    // editor and 2 when there is nothing left to do.
    QObject::connect(timer, &QTimer::timeout, [&paso] {
        core::TFrm_Menu *menu = nullptr;
        // Looked up again on each tick because the menu is made inside program.run(), after the
        // timer has started. The first ticks may find none.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<core::TFrm_Menu *>(w))
                menu = m;
        TFrm_Rendimiento *editor = TFrm_Rendimiento::instance();
        if (paso == 0 && menu && menu->isVisible()) {
            // Advanced before the action runs: opening the editor can process events, and a tick
            // that arrives meanwhile must not run the same step again.
            paso = 1;
            menu->ejecutar(QStringLiteral("PresupuestosAct"));
        } else if (paso == 1 && editor && editor->isVisible()) {
            // The same guard matters more here, as this step processes events itself and opens the
            // tree.
            paso = 2;
            editor->showMaximized();
            QCoreApplication::processEvents();
            editor->ArbolAct->trigger();
            QCoreApplication::processEvents();
            db::TableDataset &l = budgets::OperacionsDm()->PartidesProjecteTb();
            // Code, option, the three place numbers, the number of component rows and the focused
            // column, as in "LINEA:AA01 D 1.1.1 2 MEDICION". The parent test compares this text as
            // it stands, so a change of format has to be made in both.
            decir(QStringLiteral("LINEA:%1 %2 %3.%4.%5 %6 %7")
                      .arg(l.field("CODOPE").asString(), l.field("OPCION").asString())
                      .arg(l.field("CodPartA").asInt())
                      .arg(l.field("CodPartB").asInt())
                      .arg(l.field("CodPartC").asInt())
                      .arg(budgets::OperacionsDm()->qu_proymat().recordCount())
                      .arg(editor->GridOperacions->focusedColumn()));
            const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
            if (!carpeta.isEmpty())
                editor->grab().save(QDir(carpeta).filePath(QStringLiteral("insertar-programa-nuevo.png")));
            // The editor goes first and the menu after it, which lets the program end and run()
            // give its return code.
            editor->close();
            menu->close();
        }
    });
    timer->start(100);
    app::Programa program;
    const int rc = program.run(*qApp);
    decir(QStringLiteral("END:%1").arg(rc));
    return rc;
}
// Runs while the program's static data is set up, so the name is already known when the same
// executable is started again with --kuvo-child=insertar-nuevo.
const bool nuevoRegistered = test::registerChild("insertar-nuevo", nuevoChild);

} // namespace

TEST_F(InsertarLineas, NuevoPutsThePickedOperationOnOptionDWithItsRowsAndTheCursorInItsQuantity)
{
    obra(1, 2);
    abrir();
    EXPECT_TRUE(editor->ArbolAct->isEnabled()) << "an empty budget starts from the tree";
    elegirEnArbol("C01", "0001");
    editor->ArbolAct->trigger();
    dialogs.verifyDone();
    // The rows are read while the line is still in edit: the chapter, the work unit and the line
    // have been stored already, and the open edit is just for the quantity.
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001"}));
    ASSERT_EQ(lineasTb().field("Tipus").asInt(), 5);
    const int numreg = numregActual();
    EXPECT_EQ(numreg, 1) << "the project's first line";
    EXPECT_EQ(lineasTb().field("OPCION").asString(), QStringLiteral("D"));
    EXPECT_EQ(lineasTb().field("CODOPE").asString(), QStringLiteral("0001"));
    EXPECT_EQ(componentesDe(numreg), 2) << "its labour row and its material";
    EXPECT_EQ(editor->GridOperacions->focusedColumn(), QStringLiteral("MEDICION"));
    EXPECT_TRUE(editor->GridOperacions->isEditing()) << "the cell open in its editor";
    EXPECT_TRUE(lineasTb().isEditing()) << "the line in edit, its quantity to be typed";
    EXPECT_TRUE(editor->tbPrincipal->isEnabled());
    foto(QStringLiteral("nuevo"));
}

TEST_F(InsertarLineas, AnOperationOfATreeChapterNotInTheBudgetCreatesItsChapterAndWorkUnit)
{
    for (const Modo &m : {Modo{2, {"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001", "2.0.0 2 ", "2.1.0 3 ", "2.1.1 5 0002"}},
                          Modo{1, {"1.0.0 2 ", "1.1.1 5 0001", "2.0.0 2 ", "2.1.1 5 0002"}}}) {
        SCOPED_TRACE(m.modo);
        obra(1, m.modo);
        abrir();
        primeraLinea();
        elegirEnArbol("C02", "0002");
        editor->ArbolAct->trigger();
        dialogs.verifyDone();
        lineasTb().checkBrowseMode();
        EXPECT_EQ(filas(), m.esperadas);
        EXPECT_EQ(capitulosGuardados(), QStringList({"1 EDI/C01", "2 EDI/C02"}));
        // Without labour or materials the line takes the price the tree showed.
        EXPECT_EQ(lineasTb().field("CODOPE").asString(), QStringLiteral("0002"));
        EXPECT_EQ(componentesDe(numregActual()), 0);
        EXPECT_DOUBLE_EQ(lineasTb().field("T_PRECIO_UD").asDouble(), 7.25);
        // The next pass makes project 1 again, so the editor is closed while its project still
        // exists, and the budget tables are then emptied. The operations tree is kept for both
        // passes.
        editor->close();
        editor.reset();
        sql("DELETE FROM REN_PROY");
        sql("DELETE FROM REN_MATER");
        sql("DELETE FROM PARTIDESGRUP");
        sql("DELETE FROM PARTIDESSUBGRUP");
        sql("DELETE FROM PROYECT");
    }
}

TEST_F(InsertarLineas, AFreeLineHasNoRowsAndTheCursorInItsUnit)
{
    obra(1, 2);
    abrir();
    // Nothing to put it by in an empty budget.
    dialogs.answerMessage(ui::Answer::Ok, QStringLiteral("No hay líneas de presupuesto definidas."));
    editor->NuevaOperacionUsuarioAct->trigger();
    dialogs.verifyDone();
    // The refusal must also leave no line behind, not just show its message.
    EXPECT_EQ(lineas(), 0);
    primeraLinea();
    enFila({1, 0, 0}); // from the chapter's header, into its work unit
    editor->NuevaOperacionUsuarioAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001", "1.1.2 5 ZZZ"}));
    EXPECT_EQ(lineasTb().field("CODOPE").asString(), QStringLiteral("ZZZ"));
    EXPECT_EQ(lineasTb().field("OPMEMO").asString(), QStringLiteral("Descripción de la Partida..."));
    EXPECT_EQ(componentesDe(numregActual()), 0);
    EXPECT_EQ(editor->GridOperacions->focusedColumn(), QStringLiteral("UNIDAD"));
    EXPECT_TRUE(editor->GridOperacions->isEditing()) << "the cell open in its editor";
    EXPECT_TRUE(lineasTb().isEditing());
    EXPECT_EQ(editor->Linea_Elegida().precio, QStringLiteral("0"));
    foto(QStringLiteral("libre"));
}

TEST_F(InsertarLineas, TheNomenclatorsOperationGoesToItsChapterWithItsOwnStoredPriceAndInsertsAtTheCursor)
{
    obra(1, 2);
    abrir();
    primeraLinea();
    // Kept to give the later price check its meaning: if the first line were also priced at 7,25,
    // a price left over from the tree could not be told from the one stored with 0002.
    const QString precioDelArbol = editor->Linea_Elegida().precio;
    elegirEnNomenclator("estruc", "C02", "0002");
    editor->NomenAct->trigger();
    dialogs.verifyDone();
    lineasTb().checkBrowseMode();
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001", "2.0.0 2 ", "2.1.0 3 ", "2.1.1 5 0002"}));
    EXPECT_EQ(lineasTb().field("OPCION").asString(), QStringLiteral("D"));
    // Not the price the tree's last pick left: the operation's own.
    EXPECT_NE(precioDelArbol, QStringLiteral("7,25"));
    EXPECT_DOUBLE_EQ(lineasTb().field("T_PRECIO_UD").asDouble(), 7.25);
    EXPECT_EQ(editor->GridOperacions->focusedColumn(), QStringLiteral("MEDICION"));

    enFila({1, 1, 1});
    elegirEnNomenclator("cimen", "C01", "0001");
    editor->InsertarNomenAct->trigger();
    dialogs.verifyDone();
    lineasTb().checkBrowseMode();
    EXPECT_EQ(filas().mid(0, 4), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001", "1.1.2 5 0001"}));
    // Both lines have the code 0001, so the list of rows looks the same whichever is the new one.
    // The cursor's place tells them apart.
    EXPECT_EQ(lineasTb().field("CodPartC").asInt(), 1) << "the cursor on the new line, where the old one was";
    EXPECT_EQ(componentesDe(numregActual()), 2);
}

TEST_F(InsertarLineas, ACancelledPickAddsNothing)
{
    obra(1, 2);
    abrir();
    primeraLinea();
    const QStringList antes = filas();
    cancelarArbol();
    editor->ArbolAct->trigger();
    dialogs.verifyDone();
    enFila({1, 1, 1});
    cancelarArbol();
    editor->InsertarOperacionAct->trigger();
    dialogs.verifyDone();
    // No object name is given, so this answers whatever dialog comes next; the check inside makes
    // sure that it is the nomenclator.
    dialogs.answerDialog([](QDialog *d) {
        EXPECT_TRUE(qobject_cast<budgets::TFormNomenclator *>(d)) << d->objectName().toStdString();
        return static_cast<int>(QDialog::Rejected);
    });
    editor->NomenAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(filas(), antes);
    // A cancelled pick must give the toolbar back, or the user could not start another.
    EXPECT_TRUE(editor->tbPrincipal->isEnabled());
}

TEST_F(InsertarLineas, InsertingAtTheHeaderOfTheFirstChapterOrWorkUnitDoesNothing)
{
    for (int modo : {2, 1}) {
        SCOPED_TRACE(modo);
        obra(1, modo);
        abrir();
        primeraLinea();
        const QStringList antes = filas();
        // The chapter header exists in both modes. The work unit header 1.1.0 is added for mode 2
        // alone, since mode 1 has no such row and enFila() would fail on it.
        QList<QVariantList> cabeceras{{1, 0, 0}};
        if (modo == 2)
            cabeceras << QVariantList{1, 1, 0};
        for (const QVariantList &lugar : cabeceras) {
            for (QAction *a : {editor->InsertarOperacionAct, editor->InsertarOperacionUsuario, editor->InsertarNomenAct}) {
                SCOPED_TRACE(a->objectName().toStdString());
                // The cursor is put back before each action, so that none of them depends on where
                // the one before left it.
                enFila(lugar);
                a->trigger(); // no picker, no message
                EXPECT_EQ(filas(), antes);
            }
        }
        editor->close();
        editor.reset();
        // A table name cannot be bound as a parameter, so the statement is put together as text,
        // from this fixed list.
        for (const char *t : {"REN_PROY", "REN_MATER", "PARTIDESGRUP", "PARTIDESSUBGRUP", "PROYECT"})
            sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)).toUtf8().constData());
    }
}

TEST_F(InsertarLineas, InsertingAtALineMovesItAndWhatFollowsDownAndTakesItsPlace)
{
    obra(1, 2);
    abrir();
    primeraLinea();
    enFila({1, 1, 1});
    elegirEnArbol("C02", "0002"); // another chapter's operation goes where the cursor is
    editor->InsertarOperacionAct->trigger();
    dialogs.verifyDone();
    lineasTb().checkBrowseMode();
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0002", "1.1.2 5 0001"}));
    EXPECT_EQ(lineasTb().field("CODOPE").asString(), QStringLiteral("0002"));
    EXPECT_EQ(lineasTb().field("CODCAP").asString(), QStringLiteral("C01")) << "the codes of the row it went to";
    // The blank line takes 1.1.2, where the cursor is, and 0001 moves from there to 1.1.3; the
    // line above, 1.1.1, keeps its number.
    enFila({1, 1, 2});
    editor->InsertarOperacionUsuario->trigger();
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0002", "1.1.2 5 ZZZ", "1.1.3 5 0001"}));
    EXPECT_EQ(editor->GridOperacions->focusedColumn(), QStringLiteral("UNIDAD"));
}

TEST_F(InsertarLineas, ACertifiedProjectRefusesInsertsOutsideItsAnnexAndAppendsAfterItsLastRowOnceItHasOne)
{
    obra(1, 2);
    abrir();
    primeraLinea();
    // Certified after the first line is in, because from here on an ordinary append is refused and
    // the budget would stay empty.
    certificar();
    // Before there are annex lines every change of the structure is refused.
    dialogs.answerMessage(ui::Answer::Ok, kAvisoCertificadas);
    editor->ArbolAct->trigger();
    dialogs.verifyDone();
    enFila({1, 1, 1});
    dialogs.answerMessage(ui::Answer::Ok, kAvisoCertificadas);
    editor->InsertarOperacionUsuario->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001"}));

    // An annex chapter is never refused; it comes with its blank line.
    editor->NuevoCapituloAnexoAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001", "2.0.0 2  anexo", "2.1.0 3  anexo",
                                    "2.1.1 5 ZZZ anexo"}));
    foto(QStringLiteral("anexo"));

    // "Nuevo" appends the picked operation after the last row, without asking; its own chapter
    // is not made.
    elegirEnArbol("C02", "0002");
    editor->ArbolAct->trigger();
    dialogs.verifyDone();
    lineasTb().checkBrowseMode();
    // Six rows were there before, so what follows the first six is just what the append added.
    EXPECT_EQ(filas().mid(6), QStringList({"2.1.2 5 0002 anexo"}));
    // There is no EDI/C02 here although the operation comes from that chapter: the line has gone
    // under the annex chapter, 2.
    EXPECT_EQ(capitulosGuardados(), QStringList({"1 EDI/C01", "2 ZZZ/1"}));

    // Inserting on an annex row is allowed, on the others still refused.
    enFila({2, 1, 1});
    editor->InsertarOperacionUsuario->trigger();
    dialogs.verifyDone();
    lineasTb().checkBrowseMode();
    // The new line takes 2.1.1, the blank line that was there becomes 2.1.2 and 0002 goes from
    // 2.1.2 to 2.1.3.
    EXPECT_EQ(filas().mid(3), QStringList({"2.0.0 2  anexo", "2.1.0 3  anexo", "2.1.1 5 ZZZ anexo", "2.1.2 5 ZZZ anexo",
                                           "2.1.3 5 0002 anexo"}));
    enFila({1, 1, 1});
    dialogs.answerMessage(ui::Answer::Ok, kAvisoCertificadas);
    editor->InsertarOperacionUsuario->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(lineas(), 4);
}

TEST_F(InsertarLineas, AnnexWorkUnitsAreMadeOnlyInThreeLevelsAndOnAnnexRows)
{
    obra(1, 1);
    abrir();
    primeraLinea();
    editor->NuevoCapituloAnexoAct->trigger();
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.1 5 0001", "2.0.0 2  anexo", "2.1.1 5 ZZZ anexo"}));
    EXPECT_FALSE(editor->AppendUObraAct->isVisible());
    EXPECT_FALSE(editor->InsertUObraAct->isVisible());
    const QStringList antes = filas();
    enFila({2, 1, 1});
    // The two actions are hidden in this mode, but they are still triggered directly and then by
    // their keys, so the test covers more than their visibility.
    editor->AppendUObraAct->trigger();
    editor->InsertUObraAct->trigger();
    editor->activateWindow();
    // Key shortcuts go to the active window, and the request above may not have taken effect yet
    // when the key is sent.
    QApplication::setActiveWindow(editor.get());
    QTest::keyClick(editor->GridOperacions, Qt::Key_F, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(filas(), antes) << "two levels: no annex work units, whatever way they are asked for";
    // The same keys reach the window: Ctrl+F is a new annex chapter.
    QTest::keyClick(editor->GridOperacions, Qt::Key_F, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(filas().mid(antes.size()), QStringList({"3.0.0 2  anexo", "3.1.1 5 ZZZ anexo"}));

    editor->close();
    editor.reset();
    // Starts again with three levels, where the same actions do apply. The old project has to go
    // first because obra() makes number 1 again.
    for (const char *t : {"REN_PROY", "REN_MATER", "PARTIDESGRUP", "PARTIDESSUBGRUP", "PROYECT"})
        sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)).toUtf8().constData());
    obra(1, 2);
    abrir();
    primeraLinea();
    enFila({1, 1, 1});
    editor->AppendUObraAct->trigger(); // not on an annex row
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001"}));
    editor->NuevoCapituloAnexoAct->trigger();
    EXPECT_TRUE(editor->AppendUObraAct->isVisible()) << "on the annex chapter's blank line";
    editor->AppendUObraAct->trigger();
    EXPECT_EQ(filas().mid(3), QStringList({"2.0.0 2  anexo", "2.1.0 3  anexo", "2.1.1 5 ZZZ anexo", "2.2.0 3  anexo",
                                           "2.2.1 5 ZZZ anexo"}));
    EXPECT_EQ(lineasTb().field("Tipus").asInt(), 5);
    EXPECT_EQ(lineasTb().field("CodPartB").asInt(), 2) << "on the new work unit's blank line";
    // Inserting on the first line of a work unit does nothing.
    editor->InsertUObraAct->trigger();
    // Still the three ordinary rows and the five annex rows counted above.
    EXPECT_EQ(filas().size(), 8);
}

TEST_F(InsertarLineas, BeforeTheFirstWorkUnitOfAnAnnexChapterALineGetsANewAnnexWorkUnit)
{
    obra(1, 2);
    abrir();
    primeraLinea();
    editor->NuevoCapituloAnexoAct->trigger();
    certificar(); // annex rows take lines whatever was certified
    // In an ordinary chapter this place takes nothing, as another test shows. In an annex chapter
    // the new line gets a work unit of its own, 2.1, and the one that was there becomes 2.2.
    enFila({2, 1, 0});
    editor->InsertarOperacionUsuario->trigger();
    dialogs.verifyDone();
    lineasTb().checkBrowseMode();
    EXPECT_EQ(filas().mid(3), QStringList({"2.0.0 2  anexo", "2.1.0 3  anexo", "2.1.1 5 ZZZ anexo", "2.2.0 3  anexo",
                                           "2.2.1 5 ZZZ anexo"}));
    EXPECT_EQ(lineasTb().field("CodPartB").asInt(), 1) << "on the new line, in the new first work unit";
    EXPECT_EQ(lineasTb().field("CodPartC").asInt(), 1);
    // Both annex lines are blank and look alike in filas(), so the number tells them apart: 1 is
    // the first line, 2 the blank line that came with the chapter and 3 the one just inserted.
    EXPECT_EQ(numregActual(), 3);
    db::SqlStatement obras("SELECT CODOBR FROM PARTIDESSUBGRUP WHERE IDPROYECT = 1 AND CODPARTA = 2 ORDER BY CODPARTB");
    QSqlQuery q = db().exec(obras);
    QStringList codigos;
    while (q.next())
        codigos << q.value(0).toString();
    // The stored codes run in the order of the work units after the insertion, so the new first
    // one has "1".
    EXPECT_EQ(codigos, QStringList({"1", "2"}));
}

TEST_F(InsertarLineas, AGenericMaterialIsChosenBeforeTheBudgetIsTouchedAndAFailingPickerAddsNothing)
{
    obra(1, 2);
    abrir();
    primeraLinea();
    enFila({1, 1, 1});
    const QStringList antes = filas();
    QStringList errores;
    ui::Application::setExceptionHandler([&errores](QObject *, std::exception_ptr e) { errores << ui::exceptionMessage(e); });
    elegirEnArbol("C01", "0003");
    // The return type is written out because the body has no return statement to take it from.
    // This answers the second dialog, the material picker that follows the tree, and looks at the
    // budget while that picker is open.
    dialogs.answerDialog([this](QDialog *) -> int {
        EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001"})) << "nothing written yet";
        throw std::runtime_error("picker failed");
    });
    editor->InsertarOperacionAct->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(errores, QStringList{QStringLiteral("picker failed")}) << "told through the program's handler";
    EXPECT_EQ(filas(), antes);
    // The places alone would not show this, so the line's own number is compared: 1, the line the
    // cursor was on when the insert began.
    EXPECT_EQ(numregActual(), 1) << "back on the row it was on";
    EXPECT_TRUE(editor->tbPrincipal->isEnabled());

    // Chosen, the concrete material is the line's.
    elegirEnArbol("C01", "0003");
    dialogs.answerDialog([](QDialog *d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("FormMaterialesIndirectos"));
        return static_cast<int>(QDialog::Accepted);
    });
    editor->ArbolAct->trigger();
    dialogs.verifyDone();
    lineasTb().checkBrowseMode();
    EXPECT_EQ(filas(), QStringList({"1.0.0 2 ", "1.1.0 3 ", "1.1.1 5 0001", "1.1.2 5 0003"}));
    // The condition on ORDEN1 is there to pick the material's row and not the labour one. The code
    // must be the concrete 01.AB.AAA, not the 01.AB that the operation stores.
    db::SqlStatement q("SELECT CODMAT FROM REN_MATER WHERE IDPROYECT = 1 AND NUMREG = :n AND ORDEN1 <> 0");
    EXPECT_EQ(dm->Texto_SQL(q.bind("n", numregActual())), QStringLiteral("01.AB.AAA"));
}

TEST_F(InsertarLineas, AFailureWhileTheLineTakesItsOptionUndoesTheNewChapterAndTheRenumbering)
{
    obra(1, 2);
    abrir();
    // 0002 has no component rows, so this first line does not depend on the table that will refuse
    // inserts below. The later pick of 0001 does, since it brings two.
    elegirEnArbol("C02", "0002"); // chapter 1 is C02 until a chapter of C01 comes before it
    editor->ArbolAct->trigger();
    dialogs.verifyDone();
    lineasTb().checkBrowseMode();
    const QStringList antes = filas();
    const QStringList capitulos = capitulosGuardados();
    // The decomposition rows are refused by the database (statements that cannot be prepared).
    if (settings.engine == db::Engine::SQLite) {
        // Set up after the first line is in, so the failure falls in the second pick, once its
        // chapter and line are under way.
        db().execRaw(QStringLiteral("CREATE TRIGGER REN_MATER_RECHAZO BEFORE INSERT ON REN_MATER BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END"));
    } else {
        // PostgreSQL has its triggers call a function, so one has to be made first; in SQLite the
        // trigger carries its own body.
        db().execRaw(QStringLiteral("CREATE FUNCTION ren_mater_rechazo() RETURNS trigger LANGUAGE plpgsql AS "
                                    "$$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
        db().execRaw(QStringLiteral("CREATE TRIGGER ren_mater_rechazo BEFORE INSERT ON REN_MATER FOR EACH ROW "
                                    "EXECUTE FUNCTION ren_mater_rechazo()"));
    }
    QStringList errores;
    ui::Application::setExceptionHandler([&errores](QObject *, std::exception_ptr e) { errores << ui::exceptionMessage(e); });
    elegirEnArbol("C01", "0001");
    editor->ArbolAct->trigger();
    dialogs.verifyDone();
    // An ASSERT because the next check reads the first error, which does not exist in an empty
    // list.
    ASSERT_EQ(errores.size(), 1);
    // The database driver may add words of its own around the text, so it is looked for inside the
    // message.
    EXPECT_TRUE(errores.first().contains(QStringLiteral("refused"))) << errores.first().toStdString();
    EXPECT_EQ(filas(), antes) << "neither the line nor its chapter nor the renumbering stays";
    EXPECT_EQ(capitulosGuardados(), capitulos);
    EXPECT_EQ(lineas(), 1);
    EXPECT_EQ(lineasTb().field("CODOPE").asString(), QStringLiteral("0002")) << "back on the row it was on";
    EXPECT_TRUE(editor->tbPrincipal->isEnabled());
    // The data set must be back in touch with its controls after the failure, or the grid would no
    // longer follow it.
    EXPECT_FALSE(lineasTb().controlsDisabled());
}

// In the running program, on the delivered price database, "Nuevo" opens the operations tree and
// the chosen operation becomes a line of its chapter and work unit with its option-D rows.
TEST(InsertarEnPrograma, NuevoInTheRunningProgramAddsTheChosenDeliveredOperationWithItsRows)
{
    db::ConnectionSettings settings = freshDatabase();
    // The child process shares no objects with this test. It finds the database through this file,
    // which therefore has to be written before it starts.
    sys::IniFile(QDir(programFolder()).filePath(QStringLiteral("ADS.INI")))
        .writeString(QStringLiteral("Databases"), QStringLiteral("KuvoConstDEMO"), settings.adsValue());
    {
        // The inner block closes this connection before the child opens the same database.
        std::unique_ptr<db::Connection> c = connect(settings);
        c->execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TIPUSPRESUPTO, ModoNumeraPartida, "
                                    "AutoNumerar, FmtPartA, FmtPartB, FmtPartC, SeparadorPartida, THORA_OP, THORA_AY, "
                                    "THORA_PE, PC_BFO, PC_GG) VALUES (1, 'P1', 'Obra nueva', 1, 2, TRUE, '%d', '%d', '%d', "
                                    "'.', 20, 17, 15, 0, 0)"));
    }
    // The number of the project inserted above, so that the program starts on that empty budget.
    core::EscribirRegistroEntero(core::ClaveRegistroPrograma, QStringLiteral("LastKuvoId"), 1);
    QProcess p;
    // The child's error output goes straight to that of the test, which leaves its standard output
    // for the lines this test reads.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(executablePath(), {QStringLiteral("--kuvo-child=insertar-nuevo")});
    ASSERT_TRUE(p.waitForStarted(10000));
    QString salida;
    readChildUntil(p, QStringLiteral("END:"), salida, 120);
    stopChild(p);
    EXPECT_TRUE(salida.contains(QStringLiteral("DIALOG:Frm_ArbolGeneral"))) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("LINEA:AA01 D 1.1.1 2 MEDICION"))) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("END:0"))) << salida.toStdString();
}
