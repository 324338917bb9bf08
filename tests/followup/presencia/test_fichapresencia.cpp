// The attendance card's store: its checks, its keys and amounts, duplicates of normal and annex
// cards, its numbering and the task dates that follow each save.
#include "followup/presencia/fichapresencia.h"

#include "platform/db/dberror.h"

#include "presenciatest.h"
#include "proyectofixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

using namespace kuvo;
using namespace kuvo::test;
using followup::FichaPresencia;
using followup::RechazoFicha;

namespace {

using Fechas = PresenciaTest::Fechas;

// Builds cards in memory, saves them through the store and reads single columns back. The
// fixture's escribirFicha() is used where a row must exist without passing the store's checks.
class Fichas : public PresenciaTest {
protected:
    // A normal card that passes every check: worker 1, 8 hours at 10, on an operation of the plan.
    // Its number stays 0 until the store assigns one, and each test changes only the field it is
    // about.
    static FichaPresencia nueva(QDate dia = QDate(2010, 3, 5), int tarea = 7003)
    {
        FichaPresencia f;
        f.fecha = dia;
        f.obrero = 1;
        f.categoria = QStringLiteral("OPERARIO");
        f.proyecto = kPlan;
        f.refTrabajo = tarea;
        f.horas = 8;
        f.precioH = 10;
        return f;
    }
    // An annex card has task 0 and is identified by its line number instead.
    static FichaPresencia anexo(const char *numero, QDate dia = QDate(2010, 3, 5))
    {
        FichaPresencia f = nueva(dia, 0);
        f.esAnexo = true;
        f.numPartidaAnexa = QString::fromLatin1(numero);
        f.descPartidaAnexa = QStringLiteral("Partida anexa");
        return f;
    }
    // The card is passed by reference because the store writes the assigned number into it. A test
    // that moves a card gives its previous chart and task in antes, so that the dates it left can
    // be worked out again.
    RechazoFicha guardar(FichaPresencia &f, std::optional<followup::ReferenciaFicha> antes = std::nullopt)
    {
        return followup::Guardar_Ficha(db(), f, antes);
    }
    QVariant campo(int numero, const char *nombre)
    {
        // A column name cannot be bound as a value, so it is put into the text; the card number is
        // bound.
        db::SqlStatement s(QStringLiteral("SELECT %1 FROM BD_PRESENCIA WHERE NUMFICHA = :1").arg(QLatin1String(nombre)));
        return db().scalar(s.bind("1", numero));
    }
};

TEST(ClavesPeriodo, TheWeekTakesTheDaysOwnYearAndTheFortnightSplitsOnThe15th)
{
    struct Caso {
        QDate dia;
        const char *semana, *mes, *quincena;
    };
    // The year is the day's own and not that of the ISO week. 29 December 2008 lies in week 1 of
    // 2009 but gives 2008/01, and 1 January 2010 lies in week 53 of 2009 but gives 2010/53. The
    // 15th still belongs to the first fortnight, the 16th to the second.
    for (const Caso &c : {Caso{QDate(2008, 12, 29), "2008/01", "2008/12", "2008/12/2"},
                          Caso{QDate(2010, 1, 1), "2010/53", "2010/01", "2010/01/1"},
                          Caso{QDate(2010, 2, 15), "2010/07", "2010/02", "2010/02/1"},
                          Caso{QDate(2010, 2, 16), "2010/07", "2010/02", "2010/02/2"},
                          Caso{QDate(2010, 2, 28), "2010/08", "2010/02", "2010/02/2"}}) {
        SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString());
        const followup::ClavesPeriodo k = followup::Claves_Periodo(c.dia);
        EXPECT_EQ(k.semana, QLatin1String(c.semana));
        EXPECT_EQ(k.mes, QLatin1String(c.mes));
        EXPECT_EQ(k.quincena, QLatin1String(c.quincena));
    }
}

TEST(ImportesFicha, TheAmountsRoundTheDoubleProductToTheEvenCent)
{
    struct Caso {
        double precio, horas, importe;
    };
    // 10.125 and 30.375 are exact in binary, so both are true ties: the first goes down to 10.12
    // and the second up to 30.38, each to the even cent. Rounding halves up would give 10.13 for
    // the first.
    for (const Caso &c : {Caso{10.125, 1, 10.12}, Caso{10.125, 3, 30.38}, Caso{0, 8, 0}, Caso{12.5, 0.5, 6.25}}) {
        FichaPresencia f;
        f.precioH = c.precio;
        f.horas = c.horas;
        f.precioHE = c.precio;
        f.horasExtras = c.horas;
        followup::Calcular_Importes(f);
        EXPECT_DOUBLE_EQ(f.importeH, c.importe) << c.precio << " x " << c.horas;
        EXPECT_DOUBLE_EQ(f.importeHE, c.importe) << c.precio << " x " << c.horas;
    }
}

TEST_F(Fichas, TheChecksRefuseInTheirOrderAndWriteNothing)
{
    struct Caso {
        const char *caso;
        // Applied to a card that would otherwise be accepted, so the refusal can only come from
        // this change.
        std::function<void(FichaPresencia &)> cambio;
        RechazoFicha rechazo;
    };
    // The order matters where a card fails twice: with 0 hours and a negative overtime price, the
    // zero hours are reported.
    const Caso casos[] = {
        {"no worker", [](FichaPresencia &f) { f.obrero = 0; }, RechazoFicha::FaltanDatos},
        {"no chart", [](FichaPresencia &f) { f.proyecto = 0; }, RechazoFicha::FaltanDatos},
        {"no task", [](FichaPresencia &f) { f.refTrabajo = 0; }, RechazoFicha::FaltanDatos},
        {"annex without number", [](FichaPresencia &f) { f.esAnexo = true; f.refTrabajo = 0; }, RechazoFicha::FaltanDatos},
        {"all hours 0", [](FichaPresencia &f) { f.horas = 0; }, RechazoFicha::HorasCero},
        {"a negative figure", [](FichaPresencia &f) { f.horasDesp = -1; }, RechazoFicha::HorasNegativas},
        {"the zero test first", [](FichaPresencia &f) { f.horas = 0; f.precioHE = -1; }, RechazoFicha::HorasCero},
        {"negative overtime price", [](FichaPresencia &f) { f.precioHE = -0.01; }, RechazoFicha::PrecioNegativo},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        FichaPresencia f = nueva();
        c.cambio(f);
        // Copied after the change, to compare with what the store leaves: a refused card keeps its
        // typed figures and gets no number.
        const FichaPresencia tecleada = f;
        EXPECT_EQ(guardar(f), c.rechazo);
        EXPECT_EQ(f.numFicha, 0);
        EXPECT_EQ(f.horasDesp, tecleada.horasDesp);
    }
    // Checked once after all the cases; a single row or task date here means that some refusal
    // wrote before it checked.
    EXPECT_EQ(fichas(), 0);
    EXPECT_EQ(fechas(7003), Fechas{});
}

TEST_F(Fichas, OnlyAbsenceHoursOrANegativeDayPriceAreAccepted)
{
    FichaPresencia f = nueva();
    // The zero test looks at all the hour fields together, so 8 hours of absence are enough
    // without any worked.
    f.horas = 0;
    f.horasFalta = 8;
    f.precioH = -5; // the day price has no sign check
    EXPECT_EQ(guardar(f), RechazoFicha::Ninguno);
    EXPECT_EQ(f.numFicha, 1);
}

TEST_F(Fichas, AStoredCardCarriesItsNumberKeysAmountsAndTaskDates)
{
    FichaPresencia f = nueva(QDate(2010, 1, 1));
    // The products are 3 x 10.125 = 30.375, stored as 30.38, and 2 x 15 = 30.
    f.precioH = 10.125;
    f.horas = 3;
    f.horasExtras = 2;
    f.precioHE = 15;
    f.horasFalta = 1.5;
    f.entSalAM = QStringLiteral("08:00/13:00");
    f.falta = QStringLiteral("Enfermedad");
    ASSERT_EQ(guardar(f), RechazoFicha::Ninguno);
    EXPECT_EQ(f.numFicha, 1);
    EXPECT_EQ(campo(1, "SEMANA").toString(), QStringLiteral("2010/53"));
    EXPECT_EQ(campo(1, "MES").toString(), QStringLiteral("2010/01"));
    EXPECT_EQ(campo(1, "QUINCENA").toString(), QStringLiteral("2010/01/1"));
    EXPECT_DOUBLE_EQ(db::values::toDouble(campo(1, "IMPORTE_H")), 30.38);
    EXPECT_DOUBLE_EQ(db::values::toDouble(campo(1, "IMPORTE_HE")), 30);
    EXPECT_EQ(campo(1, "ENTSALAM").toString(), QStringLiteral("08:00/13:00"));
    EXPECT_EQ(campo(1, "FALTA").toString(), QStringLiteral("Enfermedad"));
    EXPECT_FALSE(db::values::toBool(campo(1, "EsAnexo")));
    // One card makes a range of one day that ends on the day after it, and its absence hours go to
    // the task.
    EXPECT_EQ(fechas(7003), (Fechas{QDate(2010, 1, 1), QDate(2010, 1, 2), 1, 1.5}));
    EXPECT_EQ(fechas(7010).inicio, QDate(2010, 1, 1));
    // The next one takes MAX + 1.
    db().execute(db::SqlStatement("UPDATE BD_PRESENCIA SET NUMFICHA = 41"));
    FichaPresencia g = nueva(QDate(2010, 1, 4));
    ASSERT_EQ(guardar(g), RechazoFicha::Ninguno);
    // A separate counter would have given 2. Reading 42 shows that the number is derived from the
    // cards in the table.
    EXPECT_EQ(g.numFicha, 42);
}

TEST_F(Fichas, NormalCardsClashByTaskAndAnnexCardsByTheirNumber)
{
    FichaPresencia a = nueva();
    ASSERT_EQ(guardar(a), RechazoFicha::Ninguno);
    FichaPresencia b = nueva();
    EXPECT_EQ(guardar(b), RechazoFicha::Duplicada);
    // Another day, worker or task does not clash.
    FichaPresencia c = nueva(QDate(2010, 3, 6));
    EXPECT_EQ(guardar(c), RechazoFicha::Ninguno);
    FichaPresencia d = nueva();
    d.obrero = 2;
    EXPECT_EQ(guardar(d), RechazoFicha::Ninguno);
    FichaPresencia e = nueva(QDate(2010, 3, 5), 7004);
    EXPECT_EQ(guardar(e), RechazoFicha::Ninguno);
    // An annex card never clashes with a normal one, only with the same annex line.
    FichaPresencia x = anexo("A.1");
    // Same day and worker as the first card, and still accepted, since the two kinds are compared
    // apart.
    EXPECT_EQ(guardar(x), RechazoFicha::Ninguno);
    FichaPresencia y = anexo("A.1");
    EXPECT_EQ(guardar(y), RechazoFicha::Duplicada);
    FichaPresencia z = anexo("A.2");
    EXPECT_EQ(guardar(z), RechazoFicha::Ninguno);
    // Of the eight attempts, the second normal card and the second A.1 were refused.
    EXPECT_EQ(fichas(), 6);
}

TEST_F(Fichas, AChangedCardDoesNotCountItselfButClashesWithOthers)
{
    FichaPresencia a = nueva();
    ASSERT_EQ(guardar(a), RechazoFicha::Ninguno);
    a.horas = 6;
    // The card already has its number, so the search for duplicates must leave out that row;
    // otherwise no card could be saved again unchanged in day, worker and task.
    EXPECT_EQ(guardar(a), RechazoFicha::Ninguno);
    EXPECT_DOUBLE_EQ(db::values::toDouble(campo(a.numFicha, "HORAS")), 6);
    // Two other cards already share the data it is changed to.
    escribirFicha(db(), {.numero = 10, .chart = kPlan, .tarea = 7004, .dia = QDate(2010, 3, 9), .horas = 1});
    // The store would refuse this second card, so the pair is written directly.
    escribirFicha(db(), {.numero = 11, .chart = kPlan, .tarea = 7004, .dia = QDate(2010, 3, 9), .horas = 1});
    FichaPresencia cambiada = a;
    cambiada.refTrabajo = 7004;
    cambiada.fecha = QDate(2010, 3, 9);
    EXPECT_EQ(guardar(cambiada), RechazoFicha::Duplicada);
    // The refusal comes before any writing, so the stored row keeps its old task.
    EXPECT_EQ(db::values::toInt(campo(a.numFicha, "REFTRABAJO")), 7003);
}

TEST_F(Fichas, AnEditReplacesTheCategoryAndRecomputesAmountsAndKeys)
{
    escribirFicha(db(), {.numero = 5, .chart = kPlan, .tarea = 7003, .dia = QDate(2010, 2, 16), .horas = 2});
    std::optional<FichaPresencia> f = followup::Leer_Ficha(db(), 5);
    ASSERT_TRUE(f);
    // A null and an empty QString compare equal, so this holds for either form in the column.
    EXPECT_EQ(f->categoria, QString());
    f->categoria = QStringLiteral("OPERARIO");
    f->precioH = 10.125;
    // The 2 hours stored at 10.125 give 20.25, and 16 February falls in the second fortnight.
    ASSERT_EQ(guardar(*f), RechazoFicha::Ninguno);
    EXPECT_EQ(f->numFicha, 5);
    EXPECT_EQ(campo(5, "CATEGORIA").toString(), QStringLiteral("OPERARIO"));
    EXPECT_DOUBLE_EQ(db::values::toDouble(campo(5, "IMPORTE_H")), 20.25);
    EXPECT_EQ(campo(5, "QUINCENA").toString(), QStringLiteral("2010/02/2"));
}

// A card moved to another task leaves no stale dates on the one it left.
TEST_F(Fichas, MovingACardRecomputesTheChainItLeft)
{
    FichaPresencia f = nueva();
    ASSERT_EQ(guardar(f), RechazoFicha::Ninguno);
    EXPECT_EQ(fechas(7003).inicio, QDate(2010, 3, 5));
    // Taken before the task is changed; afterwards the card itself no longer tells where it came
    // from.
    const followup::ReferenciaFicha antes{f.proyecto, f.refTrabajo};
    f.refTrabajo = 7007;
    ASSERT_EQ(guardar(f, antes), RechazoFicha::Ninguno);
    // The card was the only one on 7003, so the operation and its chapter 7001 lose their dates,
    // while 7007 and its chapter 7005 gain them.
    EXPECT_EQ(fechas(7003), Fechas{});
    EXPECT_EQ(fechas(7001), Fechas{});
    EXPECT_EQ(fechas(7007).inicio, QDate(2010, 3, 5));
    EXPECT_EQ(fechas(7005).inicio, QDate(2010, 3, 5));
}

// The summary row's range counts annex cards, so saving one moves it.
TEST_F(Fichas, SavingAnAnnexCardMovesTheSummaryRowOnly)
{
    FichaPresencia a = nueva();
    ASSERT_EQ(guardar(a), RechazoFicha::Ninguno);
    FichaPresencia x = anexo("A.1", QDate(2010, 3, 20));
    x.refTrabajo = 7004; // an annex card holds no task
    ASSERT_EQ(guardar(x), RechazoFicha::Ninguno);
    EXPECT_EQ(db::values::toInt(campo(x.numFicha, "REFTRABAJO")), 0);
    // The range goes from the normal card on the 5th to the day after the annex card on the 20th,
    // 16 days.
    EXPECT_EQ(fechas(7010), (Fechas{QDate(2010, 3, 5), QDate(2010, 3, 21), 16, 0}));
    EXPECT_EQ(fechas(7004), Fechas{});
    EXPECT_EQ(fechas(7003).fin, QDate(2010, 3, 6));
}

// A card another workstation holds is not overwritten; nothing is half-stored and the task
// dates stay as they were.
TEST_F(Fichas, AFailedStoreLeavesCardsAndDatesAsTheyWere)
{
    FichaPresencia f = nueva();
    ASSERT_EQ(guardar(f), RechazoFicha::Ninguno);
    OtroPuestoMaestro otro(settings);
    // Holds the row of this card from another workstation until soltar(), so the store cannot
    // write it.
    ASSERT_TRUE(otro.tomar(QStringLiteral("BD_PRESENCIA"), QStringLiteral("NUMFICHA"), {f.numFicha}));
    FichaPresencia cambiada = f;
    cambiada.fecha = QDate(2010, 3, 1);
    try {
        guardar(cambiada, followup::ReferenciaFicha{f.proyecto, f.refTrabajo});
        // Reached only if the store returned without throwing.
        ADD_FAILURE() << "stored over another workstation's lock";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::RecordLocked);
    }
    // The typed date stays in the card, so the user can try again without entering it anew.
    EXPECT_EQ(cambiada.fecha, QDate(2010, 3, 1));
    EXPECT_EQ(db::values::toDate(campo(f.numFicha, "FECHA")), QDate(2010, 3, 5));
    EXPECT_EQ(fechas(7003).inicio, QDate(2010, 3, 5));
    otro.soltar();
    // The same card saves once the lock is gone, which shows that the failed attempt left nothing
    // behind that blocks it.
    EXPECT_EQ(guardar(cambiada), RechazoFicha::Ninguno);
    EXPECT_EQ(fechas(7003).inicio, QDate(2010, 3, 1));
}

// Two workstations store cards at the same moment: each the same cards of worker 1 (only one
// of each pair may be stored) and cards of its own worker. No number is taken twice and no card
// is stored twice.
TEST_F(Fichas, TwoWorkstationsStoringAtOnceNeverShareANumberNorStoreACardTwice)
{
    constexpr int kDias = 12;
    // Each thread waits here until both have connected, so that their stores overlap instead of
    // running one after the other.
    std::latch salida(2);
    std::atomic<int> guardadas{0}, duplicadas{0};
    // One list per thread, so they need no lock; the two counters are shared and therefore atomic.
    std::vector<std::string> fallos[2];
    const auto puesto = [&](int n) {
        // Opened inside the thread, because Qt allows a database connection to be used only in the
        // thread that created it.
        std::unique_ptr<db::Connection> c = connect(settings);
        salida.arrive_and_wait();
        for (int d = 0; d < kDias; ++d) {
            // Workstation 0 stores cards for workers 1 and 2, workstation 1 for workers 1 and 3.
            // Only worker 1's cards compete.
            for (int obrero : {1, 2 + n}) {
                // Even days go to 7007 and odd ones to 7003, the same in both threads, so worker
                // 1's cards match in day and task.
                FichaPresencia f = nueva(QDate(2010, 3, 1).addDays(d), d % 2 ? 7003 : 7007);
                f.obrero = obrero;
                try {
                    const RechazoFicha r = followup::Guardar_Ficha(*c, f);
                    (r == RechazoFicha::Ninguno ? guardadas : duplicadas)++;
                    if (r != RechazoFicha::Ninguno && r != RechazoFicha::Duplicada)
                        fallos[n].push_back("refused otherwise");
                } catch (const db::DbError &e) {
                    // Kept for the main thread to report; an exception that left the thread's
                    // function would end the whole program.
                    fallos[n].push_back(e.message().toStdString());
                }
            }
        }
    };
    std::thread a(puesto, 0), b(puesto, 1);
    // Both threads use local variables of this test by reference, so they must finish before
    // anything is read or goes out of scope.
    a.join();
    b.join();
    EXPECT_TRUE(fallos[0].empty() && fallos[1].empty()) << (fallos[0].empty() ? "" : fallos[0].front())
                                                         << (fallos[1].empty() ? "" : fallos[1].front());
    // Worker 1's cards once each, and both workstations' own ones.
    EXPECT_EQ(guardadas, 3 * kDias);
    // Of 48 attempts, 36 are stored and 12 refused: one of each pair for worker 1, on each of the
    // 12 days.
    EXPECT_EQ(duplicadas, kDias);
    EXPECT_EQ(fichas(), 3 * kDias);
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(DISTINCT NUMFICHA) FROM BD_PRESENCIA")).toInt(), 3 * kDias);
    // 36 different numbers with 36 as the highest leave no gaps, so the refused cards used up
    // none.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT MAX(NUMFICHA) FROM BD_PRESENCIA")).toInt(), 3 * kDias);
    // Looks at the rows themselves, so a card stored twice under two numbers would show up here.
    EXPECT_EQ(db().scalar(db::SqlStatement("SELECT COUNT(*) FROM (SELECT FECHA, OBRERO, REFTRABAJO FROM BD_PRESENCIA "
                                           "GROUP BY FECHA, OBRERO, REFTRABAJO HAVING COUNT(*) > 1) x"))
                  .toInt(),
              0);
    // The task dates follow every card stored.
    EXPECT_EQ(fechas(7010), (Fechas{QDate(2010, 3, 1), QDate(2010, 3, 1).addDays(kDias), kDias, 0}));
}

} // namespace
