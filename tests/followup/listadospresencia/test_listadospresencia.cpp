// The attendance listings: their statements built from the attendance window's criteria with
// bound values, the four reports read from their pages (pages per worker or project, period
// groups, observations, totals, references) and the dialog that chooses and previews one.
#include "followup/listadospresencia/informepresencia.h"
#include "followup/listadospresencia/sentenciaspresencia.h"
#include "followup/listadospresencia/tformlistcontrolpresencia.h"
#include "followup/listadospresencia/tformlistresumenpresencia.h"
#include "followup/listadospresencia/tformpresencialistados.h"
#include "followup/presencia/fichapresencia.h"
#include "followup/presencia/tformpresenciacontrol.h"

#include "core/informes/tfrm_preview.h"
#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/report/document.h"

#include "dialogscript.h"
#include "presenciatest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::test;
using followup::CriteriosPresencia;
using followup::ListadoPresencia;
using followup::PeriodoPresencia;
using followup::TFormPresenciaListados;

namespace {

// One attendance card as a listing test describes it. The tests fill it with designated
// initializers, which must follow the order of declaration, so a new field goes where its users
// name it. The defaults give a normal card on task 7003 of the plan; setting anexa turns it into
// an annex card, and tarea is then ignored.
struct Tarjeta {
    int numero;
    int obrero;
    QDate dia;
    int tarea = 7003;
    double horas = 0;
    double extras = 0;
    double importeH = 0;
    double importeHE = 0;
    const char *anexa = nullptr; // an annex line's number
    const char *observaciones = "";
    const char *falta = "";
    int chart = PlanGanttTest::kPlan;
};

// Runs the listings against cards written straight into the database. A test stores its cards with
// tarjeta(), has paginas() drive the dialog as a user would, and looks for whole printed texts in
// the pages returned.
class ListadosPresencia : public PresenciaTest {
protected:
    void SetUp() override
    {
        PresenciaTest::SetUp();
        if (HasFatalFailure())
            return;
        // Only level 2 rows, the operations, get the longer number. Task 7003 then prints as 1.1.3
        // and 7007 as 1.1.7, the references the tests look for.
        db().execute(db::SqlStatement("UPDATE GANTT_TAREAS SET NumPartida = '1.1.' || NumPartida WHERE NivelTarea = 2"));
    }

    // Writes the card in two steps: escribirFicha() inserts the row, then an UPDATE by card number
    // fills the columns that the listings group, add up or print. Amounts are taken as given and
    // not worked out from hours and prices, so a test can choose figures that are easy to tell
    // apart.
    void tarjeta(const Tarjeta &t)
    {
        // An annex card is stored with task 0 and its own line number; the category follows the
        // worker, OPERARIO for worker 1 and PEON for any other.
        escribirFicha(db(), {.numero = t.numero, .chart = t.chart, .tarea = t.anexa ? 0 : t.tarea, .obrero = t.obrero,
                             .dia = t.dia, .horas = t.horas, .extras = t.extras, .anexo = t.anexa != nullptr,
                             .numAnexa = t.anexa ? t.anexa : "",
                             .categoria = t.obrero == 1 ? "OPERARIO" : "PEON"});
        // The period keys come from the program's own function, so the groups in the listings
        // match what a saved card holds: 2 March 2027 gives 2027/09 for the week, 2027/03 for the
        // month and 2027/03/1 for the fortnight.
        const followup::ClavesPeriodo c = followup::Claves_Periodo(t.dia);
        db::SqlStatement s("UPDATE BD_PRESENCIA SET SEMANA = :s, MES = :m, QUINCENA = :q, IMPORTE_H = :ih, "
                           "IMPORTE_HE = :ie, OBSERVACIONES = :o, FALTA = :f, DescPartidaAnexa = :d WHERE NUMFICHA = :n");
        s.bind("s", c.semana).bind("m", c.mes).bind("q", c.quincena).bind("ih", t.importeH).bind("ie", t.importeHE);
        s.bind("o", QString::fromUtf8(t.observaciones)).bind("f", QString::fromUtf8(t.falta));
        // A normal card gets a null description. An annex card gets one built from its number, so
        // that 9.1 reads "Partida aneja 9.1".
        s.bind("d", t.anexa ? QStringLiteral("Partida aneja %1").arg(QString::fromUtf8(t.anexa)) : QString());
        db().execute(s.bind("n", t.numero));
    }

    static CriteriosPresencia todas() { return {}; }
    static CriteriosPresencia entre(QDate desde, QDate hasta)
    {
        CriteriosPresencia c;
        // The text holds only the placeholders :3 and :4; the dates travel apart in desde and
        // hasta, and both ends belong to the range.
        c.condicion = QStringLiteral("WHERE (True=True)  and P.FECHA >= :3 AND P.FECHA <= :4 ");
        c.desde = desde;
        c.hasta = hasta;
        return c;
    }

    // The listing's pages as the dialog would print them.
    std::vector<QStringList> paginas(ListadoPresencia listado, PeriodoPresencia periodo, const CriteriosPresencia &c,
                                     bool observaciones = false, const QString &caption = {})
    {
        TFormPresenciaListados d(db());
        d.Preparar(c, caption);
        // The enumerator's value indexes this array, so the buttons must stand in the order of
        // ListadoPresencia.
        const std::array<QRadioButton *, 4> rb{d.rbControlPresenciaObrero, d.rbControlPresenciaProyecto,
                                               d.rbResumenProyecto, d.rbResumenReferencias};
        // The listing is chosen before the observations box is set, because choosing a summary
        // clears and disables that box.
        rb[std::size_t(listado)]->click();
        // The period is passed as a position in the list, so the entries must keep the order of
        // PeriodoPresencia.
        d.cbPeriodicidad->setCurrentIndex(int(periodo));
        d.CheckBoxObservaciones->setChecked(observaciones);
        auto informe = d.Preparar_Listado();
        auto doc = informe->Documento();
        std::vector<QStringList> r;
        for (int p = 0; p < doc->pageCount(); ++p)
            r.push_back(doc->pageTexts(p));
        return r;
    }

    // Cards of two workers in March 2027 (Ana: two weeks; Blas: one card).
    void marzo()
    {
        // Ana's first week adds up to 8 + 6 = 14 hours and 100 + 36 + 60 = 196,00. Her card of the
        // 10th falls in the next week and brings her to 18 hours and 236,00. Blas has 7 hours and
        // 56,00, figures that appear in none of Ana's cards.
        tarjeta({.numero = 1, .obrero = 1, .dia = QDate(2027, 3, 2), .horas = 8, .extras = 1, .importeH = 100,
                 .importeHE = 36, .observaciones = "Lluvia por la tarde", .falta = "Enfermedad"});
        tarjeta({.numero = 2, .obrero = 1, .dia = QDate(2027, 3, 3), .tarea = 7004, .horas = 6, .importeH = 60});
        tarjeta({.numero = 3, .obrero = 1, .dia = QDate(2027, 3, 10), .horas = 4, .importeH = 40});
        tarjeta({.numero = 4, .obrero = 2, .dia = QDate(2027, 3, 2), .horas = 7, .importeH = 56});
    }
};

// Looks for an element equal to the whole text, not for a part of one. That is why a search for
// "E" or "5,00" is not met by a longer word or by "15,00".
bool contiene(const QStringList &t, const QString &texto)
{
    return t.contains(texto);
}

// Joins a page's texts into one line for the failure messages, so a failed check shows what was
// printed.
std::string texto(const QStringList &t)
{
    return t.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

TEST_F(ListadosPresencia, TheSummariesCriteriaClauseIsTheWindowsWhereOrAlwaysTrue)
{
    // The three cases are no condition, a plain condition in lower case and one with an ordering.
    // An empty condition becomes a clause that is always true, so there is a WHERE in each case;
    // the ordering is cut off from "order by" on, and the spaces before it stay.
    struct Caso {
        const char *condicion, *clausula;
    };
    const Caso casos[] = {
        {"", "WHERE (True=True) "},
        {"where p.fecha >= :3 and p.fecha <= :4", "where p.fecha >= :3 and p.fecha <= :4"},
        {"WHERE (True=True)  and P.OBRERO = :1  order by x", "WHERE (True=True)  and P.OBRERO = :1  "},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(followup::Clausula_Criterios(QString::fromUtf8(c.condicion)), QString::fromUtf8(c.clausula));
}

TEST_F(ListadosPresencia, EveryStatementCarriesTheCriteriaAsBoundValues)
{
    CriteriosPresencia c = entre(QDate(2009, 3, 9), QDate(2009, 3, 15));
    // All five placeholders appear, so each statement has to bind every criterion, whichever
    // listing it is built for.
    c.condicion = QStringLiteral("WHERE (True=True)  and P.OBRERO = :1  and P.PROYECTO = :2  and P.NUMPARTIDAANEXA = :5 "
                                 " and P.FECHA >= :3 AND P.FECHA <= :4 ");
    c.obrero = 12;
    c.chart = 7;
    // The apostrophe would end a quoted literal early if the number were written into the
    // statement's text.
    c.numAnexa = QStringLiteral("A'1");
    for (ListadoPresencia l : {ListadoPresencia::ControlObrero, ListadoPresencia::ControlProyecto,
                               ListadoPresencia::ResumenProyecto, ListadoPresencia::ResumenReferencias}) {
        SCOPED_TRACE(int(l));
        const db::SqlStatement s = followup::Sentencia_Listado_Presencia(c, l, PeriodoPresencia::Mensual);
        // Neither the annex number nor the year of the dates may show up in the text; the checks
        // on param() then find the same values bound under their names.
        EXPECT_FALSE(s.text().contains(QLatin1String("A'1")));
        EXPECT_FALSE(s.text().contains(QLatin1String("2009")));
        EXPECT_EQ(s.param(QStringLiteral("1")), QVariant(12));
        EXPECT_EQ(s.param(QStringLiteral("3")), QVariant(QDate(2009, 3, 9)));
        EXPECT_EQ(s.param(QStringLiteral("5")), QVariant(QStringLiteral("A'1")));
    }
    // A task reference travels as a number.
    c.condicion.replace(QLatin1String("P.NUMPARTIDAANEXA"), QLatin1String("P.REFTRABAJO"));
    // numAnexa still holds A'1 here, so getting 7003 back shows that :5 now takes its value from
    // the task.
    c.tarea = 7003;
    EXPECT_EQ(followup::Sentencia_Listado_Presencia(c, ListadoPresencia::ResumenProyecto, PeriodoPresencia::Semanal)
                  .param(QStringLiteral("5")),
              QVariant(7003));
    // The control listings keep the window's statement in their own order.
    const QString obrero =
        followup::Sentencia_Listado_Presencia(c, ListadoPresencia::ControlObrero, PeriodoPresencia::Semanal).text();
    // Paging by worker relies on this order: all cards of one worker must come together, and by
    // date within them for the period groups to form.
    EXPECT_TRUE(obrero.contains(QLatin1String("order by p.obrero, p.fecha,p.NUMFICHA"))) << obrero.toStdString();
    const QString proyecto =
        followup::Sentencia_Listado_Presencia(c, ListadoPresencia::ControlProyecto, PeriodoPresencia::Semanal).text();
    EXPECT_TRUE(proyecto.contains(QLatin1String("order by p.proyecto, p.fecha,p.NUMFICHA"))) << proyecto.toStdString();
}

TEST_F(ListadosPresencia, AnAnnexNumberHoldingQuotesSelectsItsOwnCardsOnly)
{
    tarjeta({.numero = 1, .obrero = 1, .dia = QDate(2027, 3, 2), .horas = 3, .anexa = "A'1"});
    // This number begins with the selected one and has quotes of its own. Only a comparison with
    // the whole bound value keeps its 5 hours out of the listing.
    tarjeta({.numero = 2, .obrero = 1, .dia = QDate(2027, 3, 3), .horas = 5, .anexa = "A'1' OR '1'='1"});
    // A normal card of the same worker and project, with 7 hours that must stay out because it has
    // no annex number.
    tarjeta({.numero = 3, .obrero = 1, .dia = QDate(2027, 3, 4), .horas = 7});
    CriteriosPresencia c;
    c.condicion = QStringLiteral("WHERE (True=True)  and P.PROYECTO = :2  and P.NUMPARTIDAANEXA = :5 ");
    c.chart = kPlan;
    c.anexo = true;
    c.numAnexa = QStringLiteral("A'1");
    // The hours 3, 5 and 7 differ, so the figures on the page tell which cards were selected.
    for (ListadoPresencia l : {ListadoPresencia::ControlObrero, ListadoPresencia::ResumenProyecto,
                               ListadoPresencia::ResumenReferencias}) {
        SCOPED_TRACE(int(l));
        const auto p = paginas(l, PeriodoPresencia::Mensual, c);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_TRUE(contiene(p[0], QStringLiteral("3,00"))) << texto(p[0]);
        EXPECT_FALSE(contiene(p[0], QStringLiteral("5,00"))) << texto(p[0]);
        EXPECT_FALSE(contiene(p[0], QStringLiteral("7,00"))) << texto(p[0]);
    }
}

TEST_F(ListadosPresencia, TheControlByWorkerStartsAPagePerWorkerWithWeeksAndTotals)
{
    marzo();
    // The caption starts with the title, which the page prints on its own; the criterion line is
    // expected to hold just the part after it.
    const QString caption = QStringLiteral("Control de Presencia. De 01/03/2027 a 31/03/2027. Todos los obreros.");
    const auto p = paginas(ListadoPresencia::ControlObrero, PeriodoPresencia::Semanal,
                           entre(QDate(2027, 3, 1), QDate(2027, 3, 31)), false, caption);
    // Two workers have cards in the range, so there are two pages, Ana's first because the cards
    // are ordered by worker number.
    ASSERT_EQ(p.size(), 2u);
    const QStringList &ana = p[0];
    EXPECT_TRUE(contiene(ana, QStringLiteral("Control de Presencia"))) << texto(ana);
    // The worker's heading joins the tax number and the name; Blas has no number, so his reads
    // "Obrero:  - Blas Peón" with the space before the dash left in place.
    EXPECT_TRUE(contiene(ana, QStringLiteral("Obrero: 11111111H - Ana Operaria"))) << texto(ana);
    EXPECT_TRUE(contiene(ana, QStringLiteral("Categoría: OPERARIO"))) << texto(ana);
    EXPECT_TRUE(contiene(ana, QStringLiteral("Criterio de selección: De 01/03/2027 a 31/03/2027. Todos los obreros.")))
        << texto(ana);
    // The cards of the 2nd and 3rd share week 09 and the one of the 10th is in week 10, so two
    // groups open and two close.
    EXPECT_EQ(ana.count(QStringLiteral("Semana:")), 2) << texto(ana);
    EXPECT_TRUE(contiene(ana, QStringLiteral("2027/09")) && contiene(ana, QStringLiteral("2027/10"))) << texto(ana);
    EXPECT_EQ(ana.count(QStringLiteral("Total Semana:")), 2) << texto(ana);
    EXPECT_TRUE(contiene(ana, QStringLiteral("02/03/2027"))) << texto(ana);
    EXPECT_TRUE(contiene(ana, QStringLiteral("Nave industrial"))) << texto(ana);
    EXPECT_TRUE(contiene(ana, QStringLiteral("1.1.3"))) << texto(ana);
    // Per card: hours present plus overtime and the two amounts; the absence's letter.
    EXPECT_TRUE(contiene(ana, QStringLiteral("136,00"))) << texto(ana);
    // The absence "Enfermedad" is reduced to its first letter, found here as a text of its own.
    EXPECT_TRUE(contiene(ana, QStringLiteral("E"))) << texto(ana);
    // First week: 8 + 6 hours present, 196,00 in all; the worker: 18 hours, 236,00.
    EXPECT_TRUE(contiene(ana, QStringLiteral("14,00"))) << texto(ana);
    // Card 1 gives 136,00 and card 2 gives 60,00.
    EXPECT_TRUE(contiene(ana, QStringLiteral("196,00"))) << texto(ana);
    EXPECT_TRUE(contiene(ana, QStringLiteral("TOTAL OBRERO:"))) << texto(ana);
    EXPECT_TRUE(contiene(ana, QStringLiteral("18,00"))) << texto(ana);
    // The worker's total adds the second week's 40,00 to the 196,00 of the first.
    EXPECT_TRUE(contiene(ana, QStringLiteral("236,00"))) << texto(ana);
    // Without the tick no observations print.
    EXPECT_FALSE(contiene(ana, QStringLiteral("Lluvia por la tarde"))) << texto(ana);
    const QStringList &blas = p[1];
    EXPECT_TRUE(contiene(blas, QStringLiteral("Obrero:  - Blas Peón"))) << texto(blas);
    EXPECT_TRUE(contiene(blas, QStringLiteral("Categoría: PEON"))) << texto(blas);
    // Totals start again with each worker, so nothing of Ana's 236,00 may reach Blas's page.
    EXPECT_FALSE(contiene(blas, QStringLiteral("236,00"))) << texto(blas);
    EXPECT_TRUE(contiene(blas, QStringLiteral("56,00"))) << texto(blas);
}

TEST_F(ListadosPresencia, ObservationsPrintOnlyWhenTickedAndPresent)
{
    marzo();
    // Ana's three cards all fall in March, so grouping by month leaves a single group on her page.
    // Only her first card has an observation, which must print once.
    const auto p = paginas(ListadoPresencia::ControlObrero, PeriodoPresencia::Mensual, todas(), true);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].count(QStringLiteral("Lluvia por la tarde")), 1) << texto(p[0]);
    EXPECT_EQ(p[0].count(QStringLiteral("Mes:")), 1) << texto(p[0]);
    EXPECT_TRUE(contiene(p[0], QStringLiteral("2027/03"))) << texto(p[0]);
}

TEST_F(ListadosPresencia, AReferenceGroupClosesWheneverTheNextCardHasAnother)
{
    // Date order within the project: 7003, 7004, 7003 again.
    tarjeta({.numero = 1, .obrero = 1, .dia = QDate(2027, 3, 2), .horas = 1});
    // The card of 7004 stands between two of 7003. Groups close on a change from one card to the
    // next and are not gathered, so 7003 gets two groups and the listing three in all.
    tarjeta({.numero = 2, .obrero = 1, .dia = QDate(2027, 3, 3), .tarea = 7004, .horas = 2});
    tarjeta({.numero = 3, .obrero = 2, .dia = QDate(2027, 3, 4), .horas = 4});
    const auto p = paginas(ListadoPresencia::ControlProyecto, PeriodoPresencia::Referencias, todas());
    // Two workers but one project: this listing changes page by project, so everything stays on
    // one page.
    ASSERT_EQ(p.size(), 1u);
    const QStringList &t = p[0];
    EXPECT_TRUE(contiene(t, QStringLiteral("Proyecto: Nave industrial"))) << texto(t);
    EXPECT_EQ(t.count(QStringLiteral("Referencia:")), 3) << texto(t);
    EXPECT_EQ(t.count(QStringLiteral("1.1.3 - Excavación a máquina")), 2) << texto(t);
    EXPECT_EQ(t.count(QStringLiteral("Total Referencia:")), 3) << texto(t);
    EXPECT_TRUE(contiene(t, QStringLiteral("11111111H - Ana Operaria"))) << texto(t);
    EXPECT_TRUE(contiene(t, QStringLiteral(" - Blas Peón"))) << texto(t);
    EXPECT_TRUE(contiene(t, QStringLiteral("TOTAL PROYECTO:"))) << texto(t);
    // The project's total runs across the three groups, 1 + 2 + 4 hours.
    EXPECT_TRUE(contiene(t, QStringLiteral("7,00"))) << texto(t);
}

TEST_F(ListadosPresencia, TheProjectSummaryKeepsAWorkersAnnexLinesApartWithinAPeriod)
{
    // Cards 1 and 2 are on different tasks in the same month and must merge into one line for Ana.
    // Card 3 is an annex line in that month and must keep its own, and Blas's card opens April.
    tarjeta({.numero = 1, .obrero = 1, .dia = QDate(2027, 3, 2), .horas = 8, .importeH = 80});
    tarjeta({.numero = 2, .obrero = 1, .dia = QDate(2027, 3, 20), .tarea = 7004, .horas = 6, .importeH = 60});
    tarjeta({.numero = 3, .obrero = 1, .dia = QDate(2027, 3, 21), .horas = 5, .importeH = 50, .anexa = "9.1"});
    tarjeta({.numero = 4, .obrero = 2, .dia = QDate(2027, 4, 1), .horas = 3, .importeH = 24});
    const auto p = paginas(ListadoPresencia::ResumenProyecto, PeriodoPresencia::Mensual, todas());
    ASSERT_EQ(p.size(), 1u);
    const QStringList &t = p[0];
    EXPECT_TRUE(contiene(t, QStringLiteral("Resumen de Presencia"))) << texto(t);
    EXPECT_TRUE(contiene(t, QStringLiteral("Proyecto: Nave industrial"))) << texto(t);
    EXPECT_TRUE(contiene(t, QStringLiteral("Fecha"))) << texto(t);
    EXPECT_EQ(t.count(QStringLiteral("Mes:")), 2) << texto(t);
    // March: both tasks together (14 hours), the annex line apart (5); April: Blas.
    EXPECT_EQ(t.count(QStringLiteral("11111111H - Ana Operaria")), 2) << texto(t);
    // The merged line holds 8 + 6 hours and 80 + 60 in amounts.
    EXPECT_TRUE(contiene(t, QStringLiteral("14,00")) && contiene(t, QStringLiteral("140,00"))) << texto(t);
    EXPECT_TRUE(contiene(t, QStringLiteral("5,00")) && contiene(t, QStringLiteral("50,00"))) << texto(t);
    // March closes with the merged line plus the annex line: 14 + 5 hours and 140 + 50.
    EXPECT_TRUE(contiene(t, QStringLiteral("19,00")) && contiene(t, QStringLiteral("190,00"))) << texto(t);
    // April's 3 hours and 24,00 bring the project to 22 hours and 214,00.
    EXPECT_TRUE(contiene(t, QStringLiteral("22,00")) && contiene(t, QStringLiteral("214,00"))) << texto(t);
    // A position of -1 means the text is missing, so the first test also guards the comparison of
    // the order.
    const qsizetype marzo = t.indexOf(QStringLiteral("2027/03")), abril = t.indexOf(QStringLiteral("2027/04"));
    EXPECT_TRUE(marzo >= 0 && abril > marzo) << texto(t);
}

TEST_F(ListadosPresencia, TheProjectSummaryByReferenceNamesEachTaskAndAnnexLine)
{
    tarjeta({.numero = 1, .obrero = 1, .dia = QDate(2027, 3, 2), .horas = 8});
    // By its number alone 0.1 would come before 1.1.3. Finding it last shows that the order comes
    // from the sort key and not from the printed number.
    tarjeta({.numero = 2, .obrero = 1, .dia = QDate(2027, 3, 3), .horas = 5, .anexa = "0.1"});
    // The plan has no task 7999, so the card points to a row that does not exist and neither
    // number nor description can be printed.
    tarjeta({.numero = 3, .obrero = 2, .dia = QDate(2027, 3, 4), .tarea = 7999, .horas = 2});
    const auto p = paginas(ListadoPresencia::ResumenProyecto, PeriodoPresencia::Referencias, todas());
    ASSERT_EQ(p.size(), 1u);
    const QStringList &t = p[0];
    const qsizetype tarea = t.indexOf(QStringLiteral("1.1.3 - Excavación a máquina"));
    // The search compares whole texts, so it finds the bare dash and not the dash inside "1.1.3 -
    // Excavación a máquina".
    const qsizetype perdida = t.indexOf(QStringLiteral(" - "));
    const qsizetype anexa = t.indexOf(QStringLiteral("0.1 - Partida aneja 0.1"));
    // Task keys sort as texts before the annex lines ("9999999…"); a task gone prints " - ".
    EXPECT_TRUE(tarea >= 0 && perdida > tarea && anexa > perdida) << texto(t);
    EXPECT_EQ(t.count(QStringLiteral("Referencia:")), 3) << texto(t);
}

TEST_F(ListadosPresencia, TheReferencesSummaryPutsAProjectsTasksBeforeItsAnnexLines)
{
    // The annex card is stored first, on the earliest day and with the lowest number, so neither
    // entry order, date nor number could place it last.
    tarjeta({.numero = 1, .obrero = 1, .dia = QDate(2027, 3, 2), .horas = 8, .anexa = "0.1"});
    tarjeta({.numero = 2, .obrero = 2, .dia = QDate(2027, 3, 2), .tarea = 7007, .horas = 3});
    tarjeta({.numero = 3, .obrero = 1, .dia = QDate(2027, 3, 3), .tarea = 7007, .horas = 2});
    tarjeta({.numero = 4, .obrero = 1, .dia = QDate(2027, 3, 4), .tarea = 7999, .horas = 1});
    const auto p = paginas(ListadoPresencia::ResumenReferencias, PeriodoPresencia::Semanal, todas());
    ASSERT_EQ(p.size(), 1u);
    const QStringList &t = p[0];
    const qsizetype hormigon = t.indexOf(QStringLiteral("1.1.7 - Hormigón en zapatas"));
    const qsizetype perdida = t.indexOf(QStringLiteral(" - "));
    const qsizetype anexa = t.indexOf(QStringLiteral("0.1 - Partida aneja 0.1"));
    // The order expected is known task, task gone, annex line.
    EXPECT_TRUE(hormigon >= 0 && perdida > hormigon && anexa > perdida) << texto(t);
    // Both workers' cards on 7007 are added into one line, 3 + 2 hours; this summary does not
    // separate workers.
    EXPECT_TRUE(contiene(t, QStringLiteral("5,00"))) << texto(t);
    // Weekly was asked for, yet this listing has no period groups. That is also why the dialog
    // disables the period list for it.
    EXPECT_FALSE(contiene(t, QStringLiteral("Semana:"))) << texto(t);
    EXPECT_TRUE(contiene(t, QStringLiteral("TOTAL PROYECTO:"))) << texto(t);
    // The total takes in annex hours and those of the task gone: 8 + 3 + 2 + 1.
    EXPECT_TRUE(contiene(t, QStringLiteral("14,00"))) << texto(t);
}

TEST_F(ListadosPresencia, AListingWithoutCardsStillPrintsItsHeaderAndFooters)
{
    // This test stores no cards, and the report must still yield one page, with its project
    // heading left without a name.
    const auto p = paginas(ListadoPresencia::ControlProyecto, PeriodoPresencia::Semanal,
                           entre(QDate(2020, 1, 1), QDate(2020, 1, 2)));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(contiene(p[0], QStringLiteral("Control de Presencia"))) << texto(p[0]);
    EXPECT_TRUE(contiene(p[0], QStringLiteral("Proyecto: "))) << texto(p[0]);
    EXPECT_TRUE(contiene(p[0], QStringLiteral("Horas de Presencia"))) << texto(p[0]);
    // The page footer's number.
    EXPECT_EQ(p[0].last(), QStringLiteral("1")) << texto(p[0]);
}

TEST_F(ListadosPresencia, TheDialogsListsFollowTheChosenListing)
{
    TFormPresenciaListados d(db());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Listados de Presencia"));
    EXPECT_TRUE(d.rbControlPresenciaObrero->isChecked());
    EXPECT_EQ(d.cbPeriodicidad->currentText(), QStringLiteral("Semanal"));
    EXPECT_EQ(d.cbPeriodicidad->count(), 4);
    EXPECT_FALSE(d.cbPeriodicidad->isEditable());
    // A listing's button and whether the period list and the observations box are enabled once it
    // is chosen.
    struct Caso {
        QRadioButton *rb;
        bool periodos, observaciones;
    };
    // Ticked beforehand, so that passing through a summary has something to clear.
    d.CheckBoxObservaciones->setChecked(true);
    // The clicks alternate between control listings and summaries, so that each control is seen
    // going from enabled to disabled and back.
    for (const Caso &c : {Caso{d.rbControlPresenciaProyecto, true, true}, Caso{d.rbResumenReferencias, false, false},
                          Caso{d.rbControlPresenciaObrero, true, true}, Caso{d.rbResumenProyecto, true, false}}) {
        SCOPED_TRACE(c.rb->objectName().toStdString());
        c.rb->click();
        EXPECT_EQ(d.cbPeriodicidad->isEnabled(), c.periodos);
        EXPECT_EQ(d.CheckBoxObservaciones->isEnabled(), c.observaciones);
    }
    // Cleared by a summary, the box comes back unticked.
    EXPECT_FALSE(d.CheckBoxObservaciones->isChecked());
    // Coming back to a control listing enables the box but must not restore the old tick.
    d.rbControlPresenciaObrero->click();
    EXPECT_FALSE(d.CheckBoxObservaciones->isChecked());
}

TEST_F(ListadosPresencia, ThePeriodIsRecognisedByItsPlaceInEveryLanguage)
{
    // In English the entries of the list read differently, so a period taken from the text of the
    // entry would not be recognised; its position stays the same.
    ASSERT_TRUE(i18n::LanguageManager::instance().setLanguage(i18n::Ingles));
    marzo();
    TFormPresenciaListados d(db());
    d.cbPeriodicidad->setCurrentIndex(1);
    const PeriodoPresencia periodo = d.Periodo();
    const QString entrada = d.cbPeriodicidad->currentText();
    auto informe = d.Preparar_Listado();
    const QStringList t = informe->Documento()->pageTexts(0);
    // The language belongs to a shared instance, so it is put back before the checks; other tests
    // look for Spanish texts.
    i18n::LanguageManager::instance().setLanguage(i18n::Castellano);
    EXPECT_EQ(periodo, PeriodoPresencia::Quincenal);
    EXPECT_NE(entrada, QStringLiteral("Quincenal"));
    EXPECT_EQ(informe->Campo_Periodo(), QStringLiteral("QUINCENA"));
    // The data does not depend on the language: 2 March is still in the first fortnight. The
    // group's label does, so the Spanish "Quincena:" must be gone.
    EXPECT_TRUE(contiene(t, QStringLiteral("2027/03/1"))) << texto(t);
    EXPECT_FALSE(contiene(t, QStringLiteral("Quincena:"))) << texto(t);
}

TEST_F(ListadosPresencia, PrintOnTheWindowOpensTheListingsAndPreviewsTheChosenOne)
{
    db().execute(db::SqlStatement("DELETE FROM BD_PRESENCIA"));
    auto w = std::make_unique<followup::TFormPresenciaControl>();
    // The unique_ptr owns the window. If closing it also deleted it, the close() at the end would
    // lead to a second deletion.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    EXPECT_TRUE(w->Btn_Imprimir->isEnabled());
    {
        DialogScript d;
        // With no cards the button stays enabled, but it answers with this message instead of
        // opening the listings.
        d.answerMessage(ui::Answer::Ok, QStringLiteral("La lista de resultados está vacía. No hay nada que imprimir."));
        w->Btn_Imprimir->click();
        d.verifyDone();
    }
    // The card is placed on this week's Monday because the window's own criteria cover the current
    // week, Monday to Sunday, whatever day the test runs.
    const QDate lunes = followup::TFormPresenciaBuscar::Lunes(QDate::currentDate());
    tarjeta({.numero = 1, .obrero = 1, .dia = lunes, .horas = 8, .importeH = 81, .observaciones = "Nota del lunes"});
    // The card was written behind the window's back, so the window has to query again before there
    // is anything to print.
    w->Abrir(w->Criterios());
    // Cancelled: nothing is previewed.
    {
        DialogScript d;
        d.answerDialog(
            [](QDialog *dlg) {
                // The cast is unchecked; it holds as long as the dialog answered is the one named
                // below.
                static_cast<TFormPresenciaListados *>(dlg)->bbCancelarCriterios->click();
                return dlg->result();
            },
            QStringLiteral("FormPresenciaListados"));
        w->Btn_Imprimir->click();
        d.verifyDone();
    }
    QStringList vista;
    DialogScript d;
    d.answerDialog(
        [](QDialog *dlg) {
            auto *l = static_cast<TFormPresenciaListados *>(dlg);
            // Without this tick the preview would not show the observation that is checked at the
            // end.
            l->CheckBoxObservaciones->setChecked(true);
            l->bbAceptarCriterios->click();
            EXPECT_FALSE(l->bbCancelarCriterios->isEnabled());
            return dlg->result();
        },
        QStringLiteral("FormPresenciaListados"));
    // Accepting opens the preview, so its answer is scripted second, in the order in which the two
    // dialogs appear.
    d.answerDialog(
        [&](QDialog *dlg) {
            // The page's texts are copied out while the preview is still open, because the checks
            // run after it has closed.
            vista = static_cast<core::TFrm_Preview *>(dlg)->Vista()->documento()->pageTexts(0);
            return int(QDialog::Rejected);
        },
        QStringLiteral("TFrm_Preview"));
    w->Btn_Imprimir->click();
    d.verifyDone();
    // Monday plus six days gives the Sunday that closes the window's default range.
    const QString dias = QStringLiteral("De %1 a %2.").arg(lunes.toString(QStringLiteral("dd/MM/yyyy")),
                                                          lunes.addDays(6).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(contiene(vista, QStringLiteral("Criterio de selección: ") + dias
                                    + QStringLiteral(" Todos los obreros. Todos los proyectos. Todas las referencias.")))
        << texto(vista);
    EXPECT_TRUE(contiene(vista, QStringLiteral("Nota del lunes"))) << texto(vista);
    EXPECT_TRUE(contiene(vista, QStringLiteral("81,00"))) << texto(vista);
    w->close();
}
