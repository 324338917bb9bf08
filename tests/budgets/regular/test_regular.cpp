/*
 * Checks that a budget is brought to a new total by a regulator on its lines, both through the
 * adjustment dialog and by calling the calculation directly. Each test first stores known costs,
 * or works on the fixture's own project, then asks for a new total and reads the figures back from
 * the database. Dialog runs are scripted: the answers are queued first, and the call that opens
 * the dialog uses them up in order. Where nothing may change, the stored regulators and budgets
 * are compared with a copy taken beforehand. The project's profile row is shared state as well,
 * since the dialog reads and edits the built surface there.
 */
#include "budgets/regular/regularpresupuesto.h"
#include "budgets/regular/tpresupajustform.h"

#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"

#include "cifras/cifrasfixture.h"
#include "dialogscript.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QTest>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using budgets::SeleccionEstructurada;
using budgets::TPresupAjustForm;
using kuvo::ui::Answer;

namespace {

// Builds on the figures fixture, adding known costs, readers of the stored results and a scripted
// run of the dialog. The readers query the tables, so a test sees what was written and not what a
// dataset still holds in memory.
class RegularTest : public CifrasTest {
protected:
    // The three lines of the fixture (chapters 1, 2 and 3) with these costs, the project's
    // percentages and no regulator, recalculated: each line's budget is then its cost × (1 + bfo + gg).
    void costes(const QList<std::pair<double, double>> &moMat, double pcBfo = 0, double pcGg = 0)
    {
        // A fatal failure only leaves the function it happens in, so it is checked here, and
        // callers wrap costes() the same way; otherwise a test would go on with a half-built
        // budget.
        ASSERT_NO_FATAL_FAILURE(obra());
        // Percentages are given as whole numbers: 6 and 13 make a factor of 1 + 0.06 + 0.13 =
        // 1.19. With the default zeros a line's budget equals its cost, which keeps the expected
        // figures simple.
        db::SqlStatement p("UPDATE PROYECT SET GV_TOTAL = 0, PC_BFO = :b, PC_GG = :g WHERE IDPROYECT = 1");
        dm->Ejecutar_SQL(p.bind("b", pcBfo).bind("g", pcGg));
        for (int n = 1; n <= 3; ++n) {
            db::SqlStatement s("UPDATE REN_PROY SET T_COSTE_MO = :mo, T_COSTE_MAT = :mat, TpcCRBfo = 0 "
                               "WHERE IDPROYECT = 1 AND NUMREG = :n");
            dm->Ejecutar_SQL(s.bind("mo", moMat[n - 1].first).bind("mat", moMat[n - 1].second).bind("n", n));
        }
        // The updates above went straight to the tables, so the profile is read again and placed
        // on project 1 before recalculating; otherwise the calculation could work with the old
        // percentages.
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
        dm->Recalcular_Presupuesto();
    }
    double presupuesto(int numreg)
    {
        return valor("SELECT T_PRESUPTO FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n", {{"n", numreg}});
    }
    double total() { return valor("SELECT SUM(T_PRESUPTO) FROM REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"); }
    // Regulator and budget of every line, as stored.
    QList<double> lineas()
    {
        QList<double> r;
        for (int n = 1; n <= 3; ++n)
            r << valor("SELECT TpcCRBfo FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = :n", {{"n", n}}) << presupuesto(n);
        return r;
    }
    // Read from the table and not from perfilTb(), whose row may be in edit with a surface not yet
    // stored.
    double metrosGuardados() { return valor("SELECT M2_CONSTR FROM PROYECT WHERE IDPROYECT = 1"); }
    static SeleccionEstructurada capitulos(std::initializer_list<int> cods)
    {
        // Chapter 3 is the one under URB, the others are under EDI, so the base has to be chosen
        // to match the chapter number.
        SeleccionEstructurada s;
        s.Fijar_Tipo_Fila(2);
        for (int a : cods)
            s.Anadir_Fila(a == 3 ? QStringLiteral("URB") : QStringLiteral("EDI"), a, 0, 0);
        return s;
    }
    // Regulates through the dialog, which `rellenar` fills in before OK is confirmed.
    bool regular(const SeleccionEstructurada &filtro, const std::function<void(TPresupAjustForm &)> &rellenar,
                 bool confirmar = true)
    {
        // Queued before the dialog exists, because Regular_Vista does not return until the dialog
        // is done. With `confirmar` false nothing is accepted here: `rellenar` has to press the
        // buttons itself and queue the answers to any messages they raise.
        dialogs.answerDialog(
            [&](QDialog *d) {
                auto &f = static_cast<TPresupAjustForm &>(*d);
                rellenar(f);
                if (confirmar)
                    f.Btn_AceptarClick();
                return f.result();
            },
            QStringLiteral("PresupAjustForm"));
        // Queued now although the question comes later, when Btn_AceptarClick runs inside the
        // dialog's script. An answer that `rellenar` adds therefore lands after this one.
        if (confirmar)
            dialogs.answerMessage(Answer::Ok, QStringLiteral("¿Confirma regular el valor del presupuesto?"));
        return TPresupAjustForm::Regular_Vista(*cifras, filtro, nullptr);
    }
    static void fijar(QDoubleSpinBox *caja, double v, void (TPresupAjustForm::*validar)(double), TPresupAjustForm &f)
    {
        // The handler is called by hand, so the other boxes are worked out without depending on
        // window focus. Real typing is covered by the test that sends keystrokes.
        caja->setValue(v);
        (f.*validar)(v);
    }

    DialogScript dialogs;
};

TEST_F(RegularTest, EachWayOfGivingTheNewTotalSetsTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(obra()); // 100 m² built
    // The current total is 1,000 in each case. With 100 m², 10 % more gives 1,100 and 1,100 / 100
    // = 11 a m²; a total of 950 gives 9.5 and -5 %; 12 a m² gives 12 × 100 = 1,200 and 20 %.
    // Without a surface the price per m² is 0 and its box is disabled.
    const struct {
        const char *caso;
        double metros;
        std::function<void(TPresupAjustForm &)> escribir;
        double total, porMetro, porcentaje;
        bool porMetroActivo;
    } casos[] = {
        {"10 % more", 100, [](TPresupAjustForm &f) { fijar(f.PCRegulador, 10, &TPresupAjustForm::PCReguladorPropertiesValidate, f); },
         1100, 11, 10, true},
        {"a total", 100,
         [](TPresupAjustForm &f) { fijar(f.PreuPresupostNou, 950, &TPresupAjustForm::PreuPresupostNouPropertiesValidate, f); },
         950, 9.5, -5, true},
        {"12 a m²", 100, [](TPresupAjustForm &f) { fijar(f.PreuM2Nou, 12, &TPresupAjustForm::PreuM2NouPropertiesValidate, f); },
         1200, 12, 20, true},
        {"no surface", 0, [](TPresupAjustForm &f) { fijar(f.PCRegulador, 10, &TPresupAjustForm::PCReguladorPropertiesValidate, f); },
         1100, 0, 10, false},
        {"a surface typed", 0,
         [](TPresupAjustForm &f) {
             // A surface changes only the price per m²: 1,000 / 200 = 5, while the total and the
             // percentage stay put. It also enables the box that was disabled at 0 m².
             fijar(f.MetrosConstruits, 200, &TPresupAjustForm::MetrosConstruitsPropertiesValidate, f);
         },
         1000, 5, 0, true},
        {"the surface cleared", 100,
         [](TPresupAjustForm &f) { fijar(f.MetrosConstruits, 0, &TPresupAjustForm::MetrosConstruitsPropertiesValidate, f); },
         1000, 0, 0, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The surface has to be in the profile row before Preparar, which takes the price per m²
        // from it.
        dm->perfilTb().edit();
        dm->perfilTb().field("M2_CONSTR").setValue(c.metros);
        dm->perfilTb().post();
        TPresupAjustForm f;
        f.Preparar(1000, false);
        EXPECT_DOUBLE_EQ(f.PreuPresupostActual->value(), 1000);
        EXPECT_DOUBLE_EQ(f.PreuM2Actual->value(), c.metros != 0 ? 10 : 0);
        EXPECT_EQ(f.PreuM2Nou->isEnabled(), c.metros != 0);
        EXPECT_FALSE(f.RepercutirCb->isEnabled()) << "no selection, nothing to pass the difference on to";
        c.escribir(f);
        EXPECT_DOUBLE_EQ(f.PreuPresupostNou->value(), c.total);
        EXPECT_DOUBLE_EQ(f.PreuM2Nou->value(), c.porMetro);
        EXPECT_DOUBLE_EQ(f.PCRegulador->value(), c.porcentaje);
        EXPECT_EQ(f.PreuM2Nou->isEnabled(), c.porMetroActivo);
        // Cancelling gives the row back its surface and its edit state, so the next case can start
        // its own edit().
        f.Btn_CancelarClick();
    }
    // With a selection there is a rest of the budget to take the difference, so the box is
    // offered, but passing it on has to be chosen.
    TPresupAjustForm f;
    f.Preparar(1000, true);
    EXPECT_TRUE(f.RepercutirCb->isEnabled());
    EXPECT_FALSE(f.RepercutirCb->isChecked());
}

TEST_F(RegularTest, TenPerCentMoreMakesAThousandElevenHundred)
{
    // Lines of 600, 300 and 100. Each grows by the same 10 %, to 660, 330 and 110.
    ASSERT_NO_FATAL_FAILURE(costes({{500, 100}, {200, 100}, {100, 0}}));
    ASSERT_DOUBLE_EQ(total(), 1000);
    EXPECT_TRUE(regular({}, [](TPresupAjustForm &f) {
        EXPECT_DOUBLE_EQ(f.PreuPresupostActual->value(), 1000);
        fijar(f.PCRegulador, 10, &TPresupAjustForm::PCReguladorPropertiesValidate, f);
        EXPECT_DOUBLE_EQ(f.PreuPresupostNou->value(), 1100);
    }));
    EXPECT_NEAR(total(), 1100, 1e-6);
    EXPECT_NEAR(presupuesto(1), 660, 1e-6);
    EXPECT_NEAR(presupuesto(2), 330, 1e-6);
    EXPECT_NEAR(presupuesto(3), 110, 1e-6);
    // No transaction may be left open after a regulation that succeeded.
    EXPECT_EQ(db().transactionDepth(), 0);
}

// The new total typed as a user types it: "1.100" and "1100.5" read as meant, and a text that is
// no number is refused with a message, kept, and stops the regulation before its question.
TEST_F(RegularTest, ATypedTotalIsReadAsMeantAndOneThatIsNoNumberRegulatesNothing)
{
    ASSERT_NO_FATAL_FAILURE(costes({{500, 100}, {200, 100}, {100, 0}}));
    const QList<double> antes = lineas();
    EXPECT_FALSE(regular(
        {},
        [&](TPresupAjustForm &f) {
            // Focus moves only count in an active window, and it is leaving the box that makes the
            // typed text be read.
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            const auto teclear = [&f](const char *texto) {
                f.PreuPresupostNou->setFocus();
                f.PreuPresupostNou->selectAll();
                QTest::keyClick(f.PreuPresupostNou, Qt::Key_Delete);
                QTest::keyClicks(f.PreuPresupostNou, QString::fromLatin1(texto));
                // Moving to another box ends the edit, as it does for a user; the events are then
                // processed so that whatever this sets off has run before the checks.
                f.MetrosConstruits->setFocus();
                QCoreApplication::processEvents();
            };
            // A point before three digits separates thousands, so this is 1,100 and 10 % more; in
            // "1100.5" below it is the decimal point.
            teclear("1.100");
            EXPECT_DOUBLE_EQ(f.PreuPresupostNou->value(), 1100);
            EXPECT_DOUBLE_EQ(f.PCRegulador->value(), 10);
            teclear("1100.5");
            EXPECT_DOUBLE_EQ(f.PreuPresupostNou->value(), 1100.5);
            // Queued before typing, since the message comes up while the focus is leaving the box.
            dialogs.answerMessage(Answer::Ok, QStringLiteral("«1.1.0» no se puede leer como un número"));
            teclear("1.1.0");
            EXPECT_EQ(f.PreuPresupostNou->text(), QStringLiteral("1.1.0"));
            // The unreadable text is still in the box, so OK repeats the message instead of asking
            // for confirmation.
            dialogs.answerMessage(Answer::Ok, QStringLiteral("«1.1.0» no se puede leer como un número"));
            f.Btn_AceptarClick();
            QCoreApplication::processEvents();
            // Rejected is also the result of a dialog that has not been closed yet, so this shows
            // that OK did not accept it.
            EXPECT_EQ(f.result(), QDialog::Rejected) << "still open, nothing asked";
            dialogs.verifyDone();
            f.Btn_CancelarClick();
        },
        false));
    EXPECT_EQ(lineas(), antes);
}

TEST_F(RegularTest, DecliningTheConfirmationKeepsTheDialogOpen)
{
    ASSERT_NO_FATAL_FAILURE(costes({{500, 100}, {200, 100}, {100, 0}}));
    const QList<double> antes = lineas();
    EXPECT_TRUE(regular(
        {},
        [&](TPresupAjustForm &f) {
            // The script presses OK twice, each time with its own answer queued just before, which
            // is why regular() is told not to confirm.
            fijar(f.PCRegulador, 10, &TPresupAjustForm::PCReguladorPropertiesValidate, f);
            dialogs.answerMessage(Answer::Cancel, QStringLiteral("¿Confirma regular el valor del presupuesto?"));
            f.Btn_AceptarClick();
            EXPECT_EQ(f.result(), QDialog::Rejected) << "still open, nothing regulated";
            EXPECT_EQ(lineas(), antes);
            EXPECT_DOUBLE_EQ(f.PreuPresupostNou->value(), 1100) << "what was typed stays";
            dialogs.answerMessage(Answer::Ok, QStringLiteral("¿Confirma regular el valor del presupuesto?"));
            f.Btn_AceptarClick();
        },
        false));
    EXPECT_NEAR(total(), 1100, 1e-6);
}

TEST_F(RegularTest, EachLineKeepsItsShareOfTheNewTotal)
{
    // Costs of 2,023.57, 333.33 and 99.99 with a factor of 1.19 make about 2,923.70 before
    // regulating. The uneven cents bring rounding into play, hence the tolerances below.
    ASSERT_NO_FATAL_FAILURE(costes({{1234.56, 789.01}, {333.33, 0}, {55.55, 44.44}}, 6, 13));
    budgets::Regular_Presupuesto(*dm, {}, 100000.00, false);
    EXPECT_NEAR(total(), 100000.00, 0.03) << "within a cent a line";
    QList<double> partes;
    // Shares are taken after the first regulation and must survive the second one.
    for (int n = 1; n <= 3; ++n)
        partes << presupuesto(n) / total();
    budgets::Regular_Presupuesto(*dm, {}, 110000.00, false);
    EXPECT_NEAR(total(), 110000.00, 0.03) << "within a cent a line";
    for (int n = 1; n <= 3; ++n)
        EXPECT_NEAR(presupuesto(n), 110000.00 * partes[n - 1], 0.02) << n;
    // The regulator is worked out again from the cost, not stacked on the one before.
    const double coste1 = valor("SELECT T_COSTE_OPE FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 1");
    // 110,000 over 2,923.70 is about 37.62, so the regulator comes to some 3,662 %, applied to the
    // cost and followed by the 1.19.
    const double reg1 = valor("SELECT TpcCRBfo FROM REN_PROY WHERE IDPROYECT = 1 AND NUMREG = 1");
    EXPECT_NEAR(coste1 * (1 + reg1 / 100) * 1.19, 110000.00 * partes[0], 0.02);
}

TEST_F(RegularTest, TheDifferencePassedOnKeepsTheProjectTotal)
{
    // Chapters 1 and 2 are worth 400 of the 1,000.
    ASSERT_NO_FATAL_FAILURE(costes({{250, 0}, {100, 50}, {600, 0}}));
    const SeleccionEstructurada seleccion = capitulos({1, 2});
    EXPECT_TRUE(regular(seleccion, [](TPresupAjustForm &f) {
        EXPECT_DOUBLE_EQ(f.PreuPresupostActual->value(), 400);
        EXPECT_TRUE(f.RepercutirCb->isEnabled());
        // 300 out of 400 is -25 %: 250 becomes 187.5 and 150 becomes 112.5. The 100 taken away
        // goes to chapter 3.
        fijar(f.PreuPresupostNou, 300, &TPresupAjustForm::PreuPresupostNouPropertiesValidate, f);
        EXPECT_DOUBLE_EQ(f.PCRegulador->value(), -25);
        f.RepercutirCb->setChecked(true);
    }));
    EXPECT_NEAR(presupuesto(1), 187.5, 0.01);
    EXPECT_NEAR(presupuesto(2), 112.5, 0.01);
    EXPECT_NEAR(presupuesto(3), 700, 0.01) << "the rest went from 600 to 700";
    EXPECT_NEAR(total(), 1000, 0.02);

    // Without passing it on, the rest stays as it was.
    EXPECT_TRUE(regular(seleccion, [](TPresupAjustForm &f) {
        // The selection now starts from 300, and the box is unchecked in this new dialog, so the
        // project total rises to 1,100.
        fijar(f.PreuPresupostNou, 400, &TPresupAjustForm::PreuPresupostNouPropertiesValidate, f);
    }));
    EXPECT_NEAR(presupuesto(1) + presupuesto(2), 400, 0.02);
    EXPECT_NEAR(presupuesto(3), 700, 0.01);
}

TEST_F(RegularTest, ASelectionAddingUpToNothingIsRefusedAndNothingChanges)
{
    // Chapters 1 and 2 cost nothing, and no percentage turns 0 into 300. Chapter 3 still has 600,
    // which must not move either when the difference is to be passed on.
    ASSERT_NO_FATAL_FAILURE(costes({{0, 0}, {0, 0}, {600, 0}}));
    const SeleccionEstructurada seleccion = capitulos({1, 2});
    const QList<double> antes = lineas();
    // Called directly, the refusal is an exception; through the dialog it becomes a message and a
    // false result.
    EXPECT_THROW(budgets::Regular_Presupuesto(*dm, seleccion.Condicion(db()), 300, false), budgets::RegulacionRechazada);
    EXPECT_EQ(lineas(), antes);
    // Through the dialog: told why, with the rest passed on too.
    EXPECT_FALSE(regular(seleccion, [&](TPresupAjustForm &f) {
        fijar(f.PreuPresupostNou, 300, &TPresupAjustForm::PreuPresupostNouPropertiesValidate, f);
        f.RepercutirCb->setChecked(true);
        dialogs.answerMessage(Answer::Ok, QStringLiteral("suman 0")); // after the confirmation
    }));
    EXPECT_EQ(lineas(), antes);
    EXPECT_EQ(db().transactionDepth(), 0);
    // A total of 0 for what is 0 already asks nothing.
    EXPECT_NO_THROW(budgets::Regular_Presupuesto(*dm, seleccion.Condicion(db()), 0, false));
    EXPECT_EQ(lineas(), antes);
}

TEST_F(RegularTest, AFailureHalfWayLeavesTheBudgetAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(costes({{500, 100}, {200, 100}, {100, 0}}));
    const QList<double> antes = lineas();
    if (db().engine() == db::Engine::PostgreSQL) {
        db().execRaw(QStringLiteral("CREATE FUNCTION falla_linea() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                    "IF NEW.NUMREG = 3 THEN RAISE EXCEPTION 'disco lleno'; END IF; RETURN NEW; END $$"));
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_PROY BEFORE UPDATE ON REN_PROY FOR EACH ROW "
                                    "EXECUTE FUNCTION falla_linea()"));
    } else {
        // ABORT undoes only the failing statement in SQLite and leaves the transaction open, so
        // the earlier lines return only if the regulation rolls back.
        db().execRaw(QStringLiteral("CREATE TRIGGER TR_PROY BEFORE UPDATE ON REN_PROY WHEN NEW.NUMREG = 3 "
                                    "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    }
    EXPECT_THROW(budgets::Regular_Presupuesto(*dm, {}, 2000, false), db::DbError);
    EXPECT_EQ(lineas(), antes);
    EXPECT_EQ(db().transactionDepth(), 0);
    // Through the figures view's flow the error reaches the caller.
    EXPECT_THROW(regular({}, [](TPresupAjustForm &f) {
                     // Unlike a refused regulation, a database error is not turned into a message:
                     // it passes through the dialog's flow.
                     fijar(f.PreuPresupostNou, 2000, &TPresupAjustForm::PreuPresupostNouPropertiesValidate, f);
                 }),
                 db::DbError);
    EXPECT_EQ(lineas(), antes);
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(RegularTest, CancelPutsTheBuiltSurfaceBackAndOKStoresIt)
{
    ASSERT_NO_FATAL_FAILURE(costes({{500, 100}, {200, 100}, {100, 0}}));
    const QList<double> antes = lineas();
    for (bool enEdicion : {false, true}) {
        SCOPED_TRACE(enEdicion);
        // The second pass leaves the row in edit, and the OK part after the loop relies on that.
        if (enEdicion)
            dm->perfilTb().edit();
        EXPECT_FALSE(regular(
            {},
            [](TPresupAjustForm &f) {
                // The price per m² follows at once, 1,000 / 250 = 4, so the new surface is in use
                // before cancelling takes it back to 100.
                fijar(f.MetrosConstruits, 250, &TPresupAjustForm::MetrosConstruitsPropertiesValidate, f);
                EXPECT_DOUBLE_EQ(f.PreuM2Nou->value(), 4);
                f.Btn_CancelarClick();
            },
            false));
        EXPECT_DOUBLE_EQ(dm->perfilTb().field("M2_CONSTR").asDouble(), 100);
        EXPECT_DOUBLE_EQ(metrosGuardados(), 100);
        EXPECT_EQ(dm->perfilTb().isEditing(), enEdicion) << "the row is left as it was found";
        EXPECT_EQ(lineas(), antes) << "cancelling regulates nothing";
    }
    // OK stores the surface typed, the row staying in edit.
    EXPECT_TRUE(regular({}, [](TPresupAjustForm &f) {
        // Only the surface is changed, so the total asked for is still 1,000 and the regulation
        // leaves the sum as it was.
        fijar(f.MetrosConstruits, 250, &TPresupAjustForm::MetrosConstruitsPropertiesValidate, f);
    }));
    EXPECT_DOUBLE_EQ(metrosGuardados(), 250);
    EXPECT_TRUE(dm->perfilTb().isEditing());
    EXPECT_NEAR(total(), 1000, 1e-6) << "the total asked was the one there was";
    // Ends the edit begun in the loop; the 250 was already checked in the table.
    dm->perfilTb().cancel();
}

} // namespace
