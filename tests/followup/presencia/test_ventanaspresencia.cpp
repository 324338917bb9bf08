// The attendance windows: the card form typed as a user does, the list of a week with its
// totals and worker strip, its deletion and change under the card's lock, and the search.
#include "followup/presencia/fechasreales.h"
#include "followup/presencia/tformpresenciabuscar.h"
#include "followup/presencia/tformpresenciacontrol.h"
#include "followup/presencia/tformpresenciaficha.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/flashbanner.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"

#include "dialogscript.h"
#include "fichasfixture.h"
#include "presenciatest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using followup::CriteriosPresencia;
using followup::TFormPresenciaBuscar;
using followup::TFormPresenciaControl;
using followup::TFormPresenciaFicha;

namespace {

using Fechas = PresenciaTest::Fechas;
// The exact text expected wherever a card is locked elsewhere: once from the form's
// Preparar_Edicion, and once each from the window's change and delete.
const QString Ocupado = QStringLiteral("Este registro está siendo modificado por otro usuario.");

// Adds to the base fixture what the window tests share: typing into a box, reading a stored
// column, days counted from this week's Monday, and an open control window. Tests on the window
// place cards relative to the current week because its first list covers just that week; tests on
// the form alone can use fixed dates of 2010.
class VentanasPresencia : public PresenciaTest {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp leaves only that function, so control still comes
        // back here. The check after it stops the update below from running on a fixture that was
        // not fully built.
        PresenciaTest::SetUp();
        if (HasFatalFailure())
            return;
        // Gives task 7003 the number that the tests later expect as "1.1.1" in the form's
        // reference box and in the list's DescTrabajo column.
        db().execute(db::SqlStatement("UPDATE GANTT_TAREAS SET NumPartida = '1.1.1' WHERE IdTask = 7003"));
    }
    // Fills a box and then does by hand what leaving it after typing would do: marks the text as
    // modified and emits editingFinished, so that the form's handlers take the number over without
    // any focus change. The name in caja has to be that of a QLineEdit inside f.
    static void cifra(QWidget *f, const char *caja, const QString &texto)
    {
        escribir(f, caja, texto);
        auto *e = f->findChild<QLineEdit *>(QLatin1String(caja));
        e->setModified(true);
        emit e->editingFinished();
    }
    // Reads the value back from the table instead of from the form, so a test sees what was really
    // written. The column name goes into the SQL text because a bound parameter can't stand for an
    // identifier; the card number is bound.
    QVariant campo(int numero, const char *nombre)
    {
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM BD_PRESENCIA WHERE NUMFICHA = :1").arg(QLatin1String(nombre)));
        return db().scalar(s.bind("1", numero));
    }
    // This week's Monday plus n days.
    static QDate semana(int n) { return TFormPresenciaBuscar::Lunes(QDate::currentDate()).addDays(n); }
    // Takes the numbers in grid order, so comparing the result checks the sorting of the list as
    // well as its contents.
    QStringList lista(TFormPresenciaControl &w)
    {
        QStringList r;
        for (int i = 0; i < w.grPresencia->rowCount(); ++i)
            r << QString::number(w.grPresencia->value(i, QStringLiteral("NUMFICHA")).toInt());
        return r;
    }
    // The worker picker's answer: that worker chosen.
    static ui::ScriptedDialogs::DialogAnswer elegirObrero(int nreg)
    {
        // The lambda runs later, when the picker opens, so nreg is captured by value. It moves the
        // picker's dataset to the worker and presses the real accept button; the result returned
        // is therefore the one the dialog's own code has set.
        return [nreg](QDialog *d) {
            auto *p = qobject_cast<projects::TFormSeleccionMaestro *>(d);
            EXPECT_TRUE(p && p->qrSeleccion->locate(QStringLiteral("NREG"), {nreg}));
            if (p)
                p->bbAceptar->click();
            return d->result();
        };
    }
    // Cards have to be in the table before this is called, since the tests read the list straight
    // after it, with no further search.
    std::unique_ptr<TFormPresenciaControl> ventana()
    {
        auto w = std::make_unique<TFormPresenciaControl>();
        // The unique_ptr owns the window. With this attribute left on, closing the window would
        // make Qt delete it, and the pointer would delete it a second time.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        return w;
    }
};

TEST_F(VentanasPresencia, TheMondayOfADayStartsTheWeekThatHoldsIt)
{
    // 10 March 2010 is a Wednesday, so the result goes back two days.
    EXPECT_EQ(TFormPresenciaBuscar::Lunes(QDate(2010, 3, 10)), QDate(2010, 3, 8));
    EXPECT_EQ(TFormPresenciaBuscar::Lunes(QDate(2010, 3, 8)), QDate(2010, 3, 8));
    // A Sunday closes its week instead of opening the next one: 14 March goes back six days, to
    // the 8th.
    EXPECT_EQ(TFormPresenciaBuscar::Lunes(QDate(2010, 3, 14)), QDate(2010, 3, 8));
}

TEST_F(VentanasPresencia, ASeriesOfCardsIsTypedThroughTheMaskAndEachOneFlashes)
{
    TFormPresenciaFicha f;
    f.Preparar_Nueva(1, kPlan, 7003, false, QString(), QString());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Creando Fichas de Presencia..."));
    EXPECT_EQ(f.deObrero->text(), QStringLiteral("Ana Operaria"));
    EXPECT_EQ(f.deCategoria->text(), QStringLiteral("OPERARIO"));
    EXPECT_EQ(f.deProyecto->text(), QStringLiteral("Nave industrial"));
    EXPECT_EQ(f.deRefTrabajo->text(), QStringLiteral("1.1.1"));
    EXPECT_EQ(f.dePrecioHoraDN->text(), QStringLiteral("10,13")); // 10,125 held
    EXPECT_EQ(f.dePrecioHora->text(), QStringLiteral("15,00"));
    EXPECT_EQ(f.coTipoHora->currentText(), QStringLiteral("L"));
    // A fixed day, so the task dates expected further down don't depend on when the test runs.
    f.dtFecha->setDate(QDate(2010, 3, 5));
    f.deAM->setFocus();
    // With an input mask, typed characters fill the places from the cursor onwards and step over
    // the separators. Starting at 0, the eight digits 08001300 become 08:00/13:00.
    f.deAM->setCursorPosition(0);
    QTest::keyClicks(f.deAM, QStringLiteral("08001300"));
    EXPECT_EQ(f.deAM->displayText(), QStringLiteral("08:00/13:00"));
    f.dePM->setFocus();
    f.dePM->setCursorPosition(0);
    // Only two of the eight digits are typed here, to show that a half-filled afternoon is
    // accepted; the blank places are stored as underscores.
    QTest::keyClicks(f.dePM, QStringLiteral("15"));
    cifra(&f, "deHoras", QStringLiteral("3"));
    // Created before the card is accepted, so that it is already watching the banner when the
    // first flash begins.
    Destellos destellos(f.paFichaCreada);
    f.Controlar_Aceptar();
    EXPECT_TRUE(f.paFichaCreada->isFlashing());
    EXPECT_EQ(f.paFichaCreada->text(), QStringLiteral("Ficha de presencia creada"));
    ASSERT_EQ(fichas(), 1);
    EXPECT_EQ(campo(1, "ENTSALAM").toString(), QStringLiteral("08:00/13:00"));
    EXPECT_EQ(campo(1, "ENTSALPM").toString(), QStringLiteral("15:__/__:__"));
    // The box shows 10,13 but the price keeps its third decimal. The amount proves it: 3 x 10.125
    // = 30.375, stored as 30.38, whereas the rounded price would have given 30.39.
    EXPECT_DOUBLE_EQ(db::values::toDouble(campo(1, "PRECIO_H")), 10.125);
    EXPECT_DOUBLE_EQ(db::values::toDouble(campo(1, "IMPORTE_H")), 30.38);
    EXPECT_EQ(campo(1, "CATEGORIA").toString(), QStringLiteral("OPERARIO"));
    EXPECT_EQ(fechas(7003).inicio, QDate(2010, 3, 5));
    // The next card keeps worker, reference and date, with hours 0 and the worker's prices.
    EXPECT_EQ(f.deObrero->text(), QStringLiteral("Ana Operaria"));
    EXPECT_EQ(f.deRefTrabajo->text(), QStringLiteral("1.1.1"));
    EXPECT_EQ(f.dtFecha->date(), QDate(2010, 3, 5));
    EXPECT_EQ(f.deHoras->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.dePrecioHoraDN->text(), QStringLiteral("10,13"));
    // The recorded steps are complete only once the banner has stopped, so the test waits before
    // comparing them: two flashes, each a show followed by a hide.
    esperar([&] { return !f.paFichaCreada->isFlashing(); });
    EXPECT_EQ(destellos.pasos, (QStringList{"show", "hide", "show", "hide"}));
    // The same day again is a duplicate; the card stays as typed.
    cifra(&f, "deHorasFalta", QStringLiteral("4"));
    // This second card has 0 working hours; its 4 hours of absence are enough to meet the rule
    // that at least one hours figure is filled in.
    f.coTipoFalta->setCurrentText(QStringLiteral("Enfermedad"));
    {
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QStringLiteral("Ya existe una ficha de presencia con estos datos"));
        f.Controlar_Aceptar();
        guion.verifyDone();
    }
    EXPECT_EQ(f.deHorasFalta->text(), QStringLiteral("4,00"));
    // Only the date is changed after the refusal. The absence typed before it is what gets saved
    // as card 2, which shows that the refused card was really kept.
    f.dtFecha->setDate(QDate(2010, 3, 8));
    f.Controlar_Aceptar();
    EXPECT_EQ(fichas(), 2);
    EXPECT_EQ(campo(2, "FALTA").toString(), QStringLiteral("Enfermedad"));
    EXPECT_EQ(f.guardadas(), 2);
    // The end is the day after the last card: cards on the 5th and the 8th of March give a task
    // from the 5th to the 9th.
    EXPECT_EQ(fechas(7003), (Fechas{QDate(2010, 3, 5), QDate(2010, 3, 9), 4, 4}));
}

TEST_F(VentanasPresencia, TheFormsRefusalsKeepTheCardOpenAndWriteNothing)
{
    struct Caso {
        const char *caso;
        int obrero;
        const char *horas, *precioExtra, *mensaje;
    };
    // Each case breaks one rule and keeps to the others, so the message can be traced to that
    // rule. The negative price, for instance, comes with worker 1 and 2 hours, which are both
    // acceptable.
    for (const Caso &c : {Caso{"no worker", 0, "8", "0", "Debe indicar los datos de obrero, proyecto y referencia"},
                          Caso{"no hours", 1, "0", "0", "Como mínimo, una de las cifras de horas"},
                          Caso{"negative hours", 1, "-2", "0", "Los datos de horas no permiten valores negativos."},
                          Caso{"negative price", 1, "2", "-1", "El valor del precio hora debe ser mayor o igual"}}) {
        // Adds the name of the case to any failure inside the loop, as the lines are the same for
        // all four.
        SCOPED_TRACE(c.caso);
        // A new form for each case, so no figure is carried over from the one before.
        TFormPresenciaFicha f;
        f.Preparar_Nueva(c.obrero, kPlan, 7003, false, QString(), QString());
        cifra(&f, "deHoras", QLatin1String(c.horas));
        cifra(&f, "dePrecioHora", QLatin1String(c.precioExtra));
        DialogScript guion;
        guion.answerMessage(ui::Answer::Ok, QString::fromUtf8(c.mensaje));
        f.Controlar_Aceptar();
        guion.verifyDone();
        // The expected text is built with the mask of the box, so the refused figure must still be
        // there as typed: 8 reads as 8,00 and the negative hours keep their sign.
        EXPECT_EQ(f.deHoras->text(), ui::formatWithMask(QString::fromLatin1(c.horas).toDouble(), u"#,##0.00"));
        // The button has to be usable again after a refusal, or the user could not correct the
        // card and retry.
        EXPECT_TRUE(f.Btn_Aceptar->isEnabled());
    }
    EXPECT_EQ(fichas(), 0);
}

TEST_F(VentanasPresencia, LeavingAnHourKindsListResetsItsPriceToTheWorkers)
{
    TFormPresenciaFicha f;
    f.Preparar_Nueva(1, kPlan, 7003, false, QString(), QString());
    // A price typed by hand, different from any the worker has, so that its replacement can be
    // noticed.
    cifra(&f, "dePrecioHora", QStringLiteral("99"));
    f.coTipoHoraExit(); // unchanged flag: the price comes back all the same
    EXPECT_EQ(f.dePrecioHora->text(), QStringLiteral("15,00"));
    // Choosing the kind and leaving the list are two steps; the price is compared after the exit
    // handler, which is called directly because no focus moves here.
    f.coTipoHora->setCurrentText(QStringLiteral("F"));
    f.coTipoHoraExit();
    EXPECT_EQ(f.dePrecioHora->text(), QStringLiteral("20,00"));
    f.coTipoHoraNocturna->setCurrentText(QStringLiteral("N"));
    // Each list governs its own price box: coTipoHora sets dePrecioHora, and this one sets
    // dePrecioHoraDN.
    f.coTipoHoraNocturnaExit();
    EXPECT_EQ(f.dePrecioHoraDN->text(), QStringLiteral("12,00"));
    // Emptying a number box stores 0.
    cifra(&f, "deHorasViajes", QString());
    EXPECT_EQ(f.Ficha_Actual().horasDesp, 0);
}

TEST_F(VentanasPresencia, AChosenWorkerBringsHisPricesAndACancelledPickerChangesNothing)
{
    TFormPresenciaFicha f;
    f.Preparar_Nueva(1, kPlan, 7003, false, QString(), QString());
    DialogScript guion;
    // Both answers are queued before the first click and are used in order: the first picker is
    // cancelled, the second one chooses worker 2.
    guion.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QStringLiteral("FormSeleccionObrero"));
    guion.answerDialog(elegirObrero(2), QStringLiteral("FormSeleccionObrero"));
    f.sbSelObreroClick();
    EXPECT_EQ(f.deObrero->text(), QStringLiteral("Ana Operaria"));
    f.sbSelObreroClick();
    guion.verifyDone();
    EXPECT_EQ(f.deObrero->text(), QStringLiteral("Blas Peón"));
    EXPECT_EQ(f.deCategoria->text(), QStringLiteral("PEON"));
    EXPECT_EQ(f.dePrecioHoraDN->text(), QStringLiteral("8,00"));
    EXPECT_EQ(f.dePrecioHora->text(), QStringLiteral("11,00"));
    // Changing the worker replaces his name, category and prices, but the reference chosen for the
    // card stays.
    EXPECT_EQ(f.deRefTrabajo->text(), QStringLiteral("1.1.1"));
    EXPECT_TRUE(f.Btn_Aceptar->isEnabled());
    EXPECT_TRUE(f.Btn_Cancelar->isEnabled());
}

TEST_F(VentanasPresencia, AProjectWithoutAChartClearsTheProjectAndKeepsTheButtonsUsable)
{
    // A project added with no chart of its own, to reach the refusal that follows the choice of
    // such a project.
    db().execute(db::SqlStatement("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, TipusPresupto, ELIMINADO) "
                                  "VALUES (4, 'P-04', 'Sin planificar', 1, FALSE)"));
    TFormPresenciaFicha f;
    f.Preparar_Nueva(1, kPlan, 7003, false, QString(), QString());
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            auto *p = qobject_cast<projects::TFormSeleccionProyecto *>(d);
            EXPECT_TRUE(p && p->qrSelecProyecto->locate(QStringLiteral("IDPROYECT"), {4}));
            if (p)
                p->bbAceptarProyecto->click();
            return d->result();
        },
        QStringLiteral("FormSeleccionProyecto"));
    // Queued before the click because the picker and this message both come up within the same
    // sbSelProyectoClick call.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("El proyecto seleccionado no tiene un diagrama de Gantt asociado."));
    f.sbSelProyectoClick();
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe indicar los datos de obrero, proyecto y referencia"));
    // Hours are filled in so that the refusal can only come from the project, which the failed
    // choice has cleared.
    cifra(&f, "deHoras", QStringLiteral("8"));
    f.Controlar_Aceptar();
    guion.verifyDone();
    EXPECT_EQ(f.deProyecto->text(), QString());
    EXPECT_TRUE(f.Btn_Aceptar->isEnabled());
    EXPECT_TRUE(f.Btn_Cancelar->isEnabled());
    EXPECT_EQ(fichas(), 0);
}

TEST_F(VentanasPresencia, AnEditedCardIsHeldWhileItsFormIsOpen)
{
    escribirFicha(db(), {.numero = 3, .chart = kPlan, .tarea = 7003, .dia = QDate(2010, 3, 5), .horas = 8});
    // Plays a second workstation; tomar tries to take the lock on a record and tells whether it
    // got it.
    OtroPuestoMaestro otro(settings);
    {
        // The inner block limits the life of this form. Its lock must be gone before the other
        // workstation takes the same card below.
        TFormPresenciaFicha f;
        ASSERT_TRUE(f.Preparar_Edicion(3));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Editando Ficha de Presencia..."));
        EXPECT_EQ(f.deHoras->text(), QStringLiteral("8,00"));
        // Fails because the open form already holds card 3, from Preparar_Edicion onwards and not
        // just while saving.
        EXPECT_FALSE(otro.tomar(QStringLiteral("BD_PRESENCIA"), QStringLiteral("NUMFICHA"), {3}));
        // Typed with a decimal comma; the table must hold 6.5.
        cifra(&f, "deHoras", QStringLiteral("6,5"));
        f.Controlar_Aceptar();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_DOUBLE_EQ(db::values::toDouble(campo(3, "HORAS")), 6.5);
    EXPECT_EQ(campo(3, "CATEGORIA").toString(), QStringLiteral("OPERARIO"));
    // An ASSERT, because the rest of the test means nothing unless the other workstation really
    // holds the card.
    ASSERT_TRUE(otro.tomar(QStringLiteral("BD_PRESENCIA"), QStringLiteral("NUMFICHA"), {3}));
    // Now the other workstation holds it.
    TFormPresenciaFicha g;
    DialogScript guion;
    guion.answerMessage(ui::Answer::Ok, Ocupado);
    // The refusal comes in two ways: the message for the user and the false result for the caller.
    EXPECT_FALSE(g.Preparar_Edicion(3));
    guion.verifyDone();
}

TEST_F(VentanasPresencia, AViewedCardCannotBeChanged)
{
    escribirFicha(db(), {.numero = 3, .chart = kPlan, .tarea = 7003, .dia = QDate(2010, 3, 5), .horas = 8});
    TFormPresenciaFicha f;
    ASSERT_TRUE(f.Preparar_Consulta(3));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Consultando Ficha de Presencia..."));
    // The form is never shown here, so isVisible would be false for every button. isHidden is true
    // only for a widget that was hidden explicitly, which is what has to be checked.
    EXPECT_TRUE(f.Btn_Aceptar->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{f.sbSelObrero, f.sbSelProyecto, f.sbSelRefTrabajo, f.dtFecha,
                                                       f.coTipoHora, f.coTipoFalta})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The hours box is read-only instead of disabled, unlike the buttons, lists and date above.
    EXPECT_TRUE(f.deHoras->isReadOnly());
}

TEST_F(VentanasPresencia, TheWindowListsThisWeeksCardsWithTheirTotalsAndWorkerStrip)
{
    // The four cards test both edges of the week: 1 and 2 fall on its Monday and its Sunday, 3 and
    // 4 one day before and one day after. Only the first two may be listed.
    escribirFicha(db(), {.numero = 1, .chart = kPlan, .tarea = 7003, .obrero = 1, .dia = semana(0), .horas = 8,
                         .extras = 2, .falta = 4});
    escribirFicha(db(), {.numero = 2, .chart = kPlan, .tarea = 7004, .obrero = 2, .dia = semana(6), .horas = 1, .extras = 0});
    escribirFicha(db(), {.numero = 3, .chart = kPlan, .tarea = 7003, .obrero = 1, .dia = semana(-1), .horas = 1});
    escribirFicha(db(), {.numero = 4, .chart = kPlan, .tarea = 7003, .obrero = 1, .dia = semana(7), .horas = 1});
    // Sets the columns that the calls above don't give. The amounts are written directly, so the
    // totals checked below rest on known figures.
    db().execute(db::SqlStatement("UPDATE BD_PRESENCIA SET HORAS_DESP = 1, FALTA = 'Enfermedad', PRECIO_H = 10.125, "
                                  "IMPORTE_H = 81, IMPORTE_HE = 30, CATEGORIA = 'OPERARIO' WHERE NUMFICHA = 1"));
    auto w = ventana();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Control de Presencia. De %1 a %2. Todos los obreros. Todos los "
                                               "proyectos. Todas las referencias.")
                                    .arg(semana(0).toString(QStringLiteral("dd/MM/yyyy")),
                                         semana(6).toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(lista(*w), (QStringList{"1", "2"}));
    ui::DataGrid &g = *w->grPresencia;
    // Normal, extra and travel hours are added, 8 + 2 + 1 = 11; the 4 hours of absence are left
    // out.
    EXPECT_EQ(g.displayText(0, QStringLiteral("TotalHoras")), QStringLiteral("11,00"));
    // The two stored amounts together: 81 + 30 = 111.
    EXPECT_EQ(g.displayText(0, QStringLiteral("IMPORTETOTAL")), QStringLiteral("111,00"));
    EXPECT_EQ(g.displayText(0, QStringLiteral("TipoFaltaAbreviaCalc")), QStringLiteral("E"));
    EXPECT_EQ(g.displayText(0, QStringLiteral("DescTrabajo")), QStringLiteral("1.1.1"));
    EXPECT_EQ(g.displayText(0, QStringLiteral("DescProyecto")), QStringLiteral("Nave industrial"));
    QStringList pies;
    // Each footer becomes "column=text", so the checks don't depend on the order of the footers
    // and a failure can print the whole set.
    for (int i = 0; i < g.footerCount(); ++i)
        pies << g.footerColumn(i) + u'=' + g.footerText(i);
    EXPECT_TRUE(pies.contains(QStringLiteral("DescProyecto=Totales:"))) << pies.join(u' ').toStdString();
    // The 8 hours of card 1 and the 1 hour of card 2.
    EXPECT_TRUE(pies.contains(QStringLiteral("HORAS=9,00"))) << pies.join(u' ').toStdString();
    // Adds up a calculated column: 11 for the first card and 1 for the second.
    EXPECT_TRUE(pies.contains(QStringLiteral("TotalHoras=12,00"))) << pies.join(u' ').toStdString();
    // The strip follows the current row, which is card 1 just after opening, so it shows Ana and
    // not the worker of card 2.
    EXPECT_EQ(w->NombreObrero->text(), QStringLiteral("Ana Operaria"));
    EXPECT_EQ(w->NifObrero->text(), QStringLiteral("11111111H"));
    EXPECT_EQ(w->PRECIO_H->text(), QStringLiteral("10,13"));
    EXPECT_TRUE(w->Btn_Imprimir->isEnabled());
}

TEST_F(VentanasPresencia, DeletingACardStandsOnTheOneBeforeAndMovesTheTaskDates)
{
    for (int n = 1; n <= 3; ++n)
        escribirFicha(db(), {.numero = n, .chart = kPlan, .tarea = 7003, .dia = semana(n), .horas = 8});
    // The cards were written straight to the table, so the task's real dates are worked out here,
    // before the window starts to delete.
    followup::Actualizar_Fechas_Reales(db(), kPlan, 7003);
    auto w = ventana();
    w->qrPresencia->last();
    DialogScript guion;
    // The answer No must leave all three cards in place.
    guion.answerMessage(ui::Answer::No, QStringLiteral("Quiere borrar la ficha de presencia seleccionada?"));
    w->Btn_BorrarClick();
    EXPECT_EQ(fichas(), 3);
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Quiere borrar la ficha de presencia seleccionada?"));
    w->Btn_BorrarClick();
    EXPECT_EQ(lista(*w), (QStringList{"1", "2"}));
    // Card 3 was the last row, so after its deletion the current card is the one before it.
    EXPECT_EQ(w->Ficha_Actual(), 2);
    // The last card left is on day 2 of the week, and the end of the task is the day after it.
    EXPECT_EQ(fechas(7003).fin, semana(3));
    // The first card leaves the list on its first row.
    w->qrPresencia->first();
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Quiere borrar la ficha de presencia seleccionada?"));
    w->Btn_BorrarClick();
    // With no row before the deleted one, the window stays on the first row, which now holds card
    // 2.
    EXPECT_EQ(w->Ficha_Actual(), 2);
    guion.answerMessage(ui::Answer::Yes, QStringLiteral("Quiere borrar la ficha de presencia seleccionada?"));
    w->Btn_BorrarClick();
    guion.verifyDone();
    EXPECT_EQ(fichas(), 0);
    // When its last card goes, the task loses its real dates altogether instead of keeping the old
    // ones. Task 7010 has no card in this test and must be without dates too.
    EXPECT_EQ(fechas(7003), Fechas{});
    EXPECT_EQ(fechas(7010), Fechas{});
    // On an empty list "Eliminar" and "Ver" do nothing, "Modificar" says so.
    w->Btn_BorrarClick();
    w->Btn_VerClick();
    // Queued only now, since the two clicks before it are expected to open no message at all.
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("No existen fichas de presencia para modificar en el archivo."));
    w->Controlar_EditarClick();
    guion.verifyDone();
}

TEST_F(VentanasPresencia, ACardAnotherWorkstationHoldsIsNeitherChangedNorDeleted)
{
    escribirFicha(db(), {.numero = 1, .chart = kPlan, .tarea = 7003, .dia = semana(1), .horas = 8});
    auto w = ventana();
    OtroPuestoMaestro otro(settings);
    ASSERT_TRUE(otro.tomar(QStringLiteral("BD_PRESENCIA"), QStringLiteral("NUMFICHA"), {1}));
    DialogScript guion;
    // One answer for the change and one for the deletion. No confirmation question is scripted, so
    // the deletion must find the lock before it asks anything.
    guion.answerMessage(ui::Answer::Ok, Ocupado).answerMessage(ui::Answer::Ok, Ocupado);
    w->Controlar_EditarClick();
    w->Btn_BorrarClick();
    guion.verifyDone();
    EXPECT_EQ(fichas(), 1);
}

TEST_F(VentanasPresencia, NewOnAnAnnexCardStartsWithTheSameAnnexLine)
{
    // An annex card has no task: tarea is 0 and the line is identified by its own number, A.7.
    escribirFicha(db(), {.numero = 1, .chart = kPlan, .tarea = 0, .dia = semana(1), .horas = 8, .anexo = true,
                         .numAnexa = "A.7"});
    db().execute(db::SqlStatement("UPDATE BD_PRESENCIA SET DescPartidaAnexa = 'Limpieza final'"));
    auto w = ventana();
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            auto *f = qobject_cast<TFormPresenciaFicha *>(d);
            // An EXPECT followed by an if, because the ASSERT macros can only be used in functions
            // that return void and this lambda returns the dialog's result.
            EXPECT_TRUE(f);
            if (f) {
                EXPECT_EQ(f->deRefTrabajo->text(), QStringLiteral("A.7"));
                EXPECT_EQ(f->deDescTrabajo->text(), QStringLiteral("Limpieza final"));
                EXPECT_TRUE(f->Ficha_Actual().esAnexo);
            }
            // The new card is given up, so the window must still stand on card 1 afterwards.
            return int(QDialog::Rejected);
        },
        QStringLiteral("FormPresenciaFicha"));
    w->Controlar_NuevoClick();
    guion.verifyDone();
    EXPECT_EQ(w->Ficha_Actual(), 1);
}

TEST_F(VentanasPresencia, TheWorkerButtonOpensTheCurrentCardsWorker)
{
    // Worker 2, so that opening the file of worker 1 by mistake would be noticed.
    escribirFicha(db(), {.numero = 1, .chart = kPlan, .tarea = 7003, .obrero = 2, .dia = semana(1), .horas = 8});
    auto w = ventana();
    DialogScript guion;
    guion.answerDialog(
        [](QDialog *d) {
            // The box is looked up by its object name, so the test needs nothing from the class of
            // the worker's form.
            auto *e = d->findChild<QLineEdit *>(QStringLiteral("deNOM"));
            EXPECT_TRUE(e && e->text() == QStringLiteral("Blas Peón"));
            return int(QDialog::Rejected);
        },
        QStringLiteral("FormArchivosObrerosFicha"));
    w->sbFichaObreroClick();
    guion.verifyDone();
}

// The search's condition from its ticks; a chosen reference keeps to its chart.
TEST_F(VentanasPresencia, TheSearchBuildsItsConditionFromTheTicks)
{
    TFormPresenciaBuscar b;
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Selección de Fichas de Presencia"));
    EXPECT_EQ(b.dtDesde->date(), semana(0));
    EXPECT_EQ(b.dtHasta->date(), semana(6));
    EXPECT_TRUE(b.chFechas->isChecked());
    b.bbAceptarCriteriosClick();
    CriteriosPresencia c = b.Criterios();
    // The condition begins with a term that is always true, so each ticked criterion can be added
    // with "and". The parameter numbers belong to the criteria and not to their position: the
    // dates are :3 and :4 even when :1 is absent.
    EXPECT_EQ(c.condicion, QStringLiteral("WHERE (True=True)  and P.FECHA >= :3 AND P.FECHA <= :4 "));
    EXPECT_EQ(c.descripcion, QStringLiteral("Todos los obreros. Todos los proyectos. Todas las referencias"));
    // A worker ticked but not chosen, the dates unticked: every card.
    b.Preparar();
    // click() also emits the clicked signal, as a user's click would, which setChecked does not
    // do.
    b.chObrero->click();
    b.chFechas->setChecked(false);
    b.bbAceptarCriteriosClick();
    // One tick is enough to accept the search, but a worker who was never chosen adds no term, so
    // the condition stays empty.
    EXPECT_EQ(b.Criterios().condicion, QString());
    // A chosen worker.
    b.Preparar();
    DialogScript guion;
    guion.answerDialog(elegirObrero(2), QStringLiteral("FormSeleccionObrero"));
    b.sbObreroClick();
    guion.verifyDone();
    // Choosing a worker with the button ticks his box by itself.
    EXPECT_TRUE(b.chObrero->isChecked());
    b.bbAceptarCriteriosClick();
    c = b.Criterios();
    EXPECT_EQ(c.obrero, 2);
    EXPECT_EQ(c.condicion, QStringLiteral("WHERE (True=True)  and P.OBRERO = :1  and P.FECHA >= :3 AND P.FECHA <= :4 "));
    EXPECT_EQ(c.descripcion,
              QStringLiteral("Obrero: Blas Peón. Todos los proyectos. Todas las referencias"));
    // Nothing ticked, and a reversed interval.
    b.Preparar();
    // Preparar has ticked the dates again and cleared the worker from the case before, so removing
    // this one tick leaves no criterion.
    b.chFechas->setChecked(false);
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe escoger un criterio de selección como mínimo."));
    b.bbAceptarCriteriosClick();
    b.chFechas->setChecked(true);
    // One day before the start is the smallest interval that must be refused.
    b.dtHasta->setDate(b.dtDesde->date().addDays(-1));
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("El intervalo de fechas no es correcto: la fecha final no "
                                                       "puede ser anterior a la inicial."));
    b.bbAceptarCriteriosClick();
    guion.verifyDone();
    // The reference button with "Proyecto:" ticked and no project chosen.
    b.chProyecto->click();
    guion.answerMessage(ui::Answer::Ok, QStringLiteral("Debe seleccionar un proyecto"));
    b.sbRefTrabajoClick();
    guion.verifyDone();
}

TEST_F(VentanasPresencia, ACancelledOrClosedSearchChangesNothing)
{
    escribirFicha(db(), {.numero = 1, .chart = kPlan, .tarea = 7003, .dia = semana(1), .horas = 8});
    // Thirty days before this Monday, so it is out of the first list and can appear only after the
    // longer search.
    escribirFicha(db(), {.numero = 2, .chart = kPlan, .tarea = 7003, .dia = semana(-30), .horas = 8});
    auto w = ventana();
    // Kept to show that neither way of leaving the search alters the title, besides leaving the
    // list alone.
    const QString titulo = w->windowTitle();
    DialogScript guion;
    // Cancel, then the close box (the dialog rejected without its buttons).
    guion.answerDialog(
        [](QDialog *d) {
            qobject_cast<TFormPresenciaBuscar *>(d)->bbCancelarCriterios->click();
            return d->result();
        },
        QStringLiteral("FormPresenciaBuscar"));
    guion.answerDialog([](QDialog *d) { d->close(); return d->result(); }, QStringLiteral("FormPresenciaBuscar"));
    w->Controlar_BuscarClick();
    w->Controlar_BuscarClick();
    EXPECT_EQ(lista(*w), (QStringList{"1"}));
    EXPECT_EQ(w->windowTitle(), titulo);
    // An accepted search over a longer interval.
    guion.answerDialog(
        [&](QDialog *d) {
            auto *b = qobject_cast<TFormPresenciaBuscar *>(d);
            // Only the start is moved; the end remains this Sunday, so the interval takes in both
            // cards.
            b->dtDesde->setDate(semana(-35));
            b->bbAceptarCriteriosClick();
            return d->result();
        },
        QStringLiteral("FormPresenciaBuscar"));
    w->Controlar_BuscarClick();
    guion.verifyDone();
    // Card 2 comes first although its number is higher, because its date is earlier.
    EXPECT_EQ(lista(*w), (QStringList{"2", "1"}));
    EXPECT_EQ(w->Criterios().desde, semana(-35));
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Control de Presencia. De %1 a ")
                                                .arg(semana(-35).toString(QStringLiteral("dd/MM/yyyy")))));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("Todos los obreros. Todos los proyectos. Todas las referencias")));
}

// A search by an annex line lists the cards of that line in its own project only.
TEST_F(VentanasPresencia, AnAnnexSearchKeepsToItsChart)
{
    // Only card 1 meets both conditions: card 2 has the same line number under another chart, and
    // card 3 has the same chart but another line.
    escribirFicha(db(), {.numero = 1, .chart = kPlan, .dia = semana(1), .horas = 8, .anexo = true, .numAnexa = "A.1"});
    escribirFicha(db(), {.numero = 2, .chart = 99, .dia = semana(1), .horas = 8, .anexo = true, .numAnexa = "A.1"});
    escribirFicha(db(), {.numero = 3, .chart = kPlan, .dia = semana(1), .horas = 8, .anexo = true, .numAnexa = "A.2"});
    auto w = ventana();
    CriteriosPresencia c;
    // The criteria are written by hand and passed to Abrir, without the search form. The text uses
    // :2 for the chart and :5 for the annex line, and leaves the other parameter numbers out.
    c.condicion = QStringLiteral("WHERE (True=True)  and P.PROYECTO = :2  and P.NUMPARTIDAANEXA = :5 ");
    c.chart = kPlan;
    c.anexo = true;
    c.numAnexa = QStringLiteral("A.1");
    // The dates are filled in but have no term in the condition, so they can't be what leaves
    // cards 2 and 3 out; all three cards are on the same day anyway.
    c.desde = semana(0);
    c.hasta = semana(6);
    w->Abrir(c);
    EXPECT_EQ(lista(*w), (QStringList{"1"}));
}

} // namespace
