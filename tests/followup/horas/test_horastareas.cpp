// The hours granted and used per task: the parents' granted hours refreshed bottom-up, the
// incentive and labour figures of each task from its cards, their roll-up and the total
// mirrors, and the project's hourly rates.
#include "followup/horas/horastareas.h"

#include "../presencia/presenciatest.h"

#include "platform/db/dberror.h"

#include "testdb.h"

#include <gtest/gtest.h>

#include <map>

using namespace kuvo;
using namespace kuvo::test;
using followup::FilaHoras;
using followup::VarianteHoras;

namespace {

// The plan of the card tests (chapter 7001 > work unit 7002 > operations 7003, 7004; chapter
// 7005 > 7006 > 7007) with a second work unit under the second chapter (7011 > 7012).
class HorasTareas : public PresenciaTest {
protected:
    void SetUp() override
    {
        PresenciaTest::SetUp();
        if (HasFatalFailure())
            return;
        tarea(11, 5, "Encofrado", 6, 2, 1, 0, 0);
        tarea(12, 11, "Encofrado de zapatas", 6, 2, 2, 5, 2);
    }
    void ficha(int numero, qint64 tarea, QDate dia, double horas, const char *categoria, double extras = 0)
    {
        escribirFicha(db(), {.numero = numero, .chart = kPlan, .tarea = int(tarea), .dia = dia, .horas = horas,
                             .extras = extras, .categoria = categoria});
    }
    void fijar(int tarea, const char *asignacion)
    {
        db().execute(db::SqlStatement(QStringLiteral("UPDATE GANTT_TAREAS SET %1 WHERE IdTask = :1")
                                          .arg(QLatin1String(asignacion)))
                         .bind("1", id(tarea)));
    }
    std::map<qint64, FilaHoras> calcular(VarianteHoras v, followup::TarifasHora t = {})
    {
        std::map<qint64, FilaHoras> r;
        for (const FilaHoras &f : followup::Calcular_Horas_Tareas(db(), kPlan, v, t))
            r.emplace(f.idTask, f);
        return r;
    }
    struct Concedidas {
        double op, ay, pe;
    };
    Concedidas concedidas(int tarea)
    {
        QSqlQuery q = db().exec(db::SqlStatement("SELECT HorasConOp, HorasConAy, HorasConPe FROM GANTT_TAREAS WHERE IdTask = :1")
                                    .bind("1", id(tarea)));
        q.next();
        return {db::values::toDouble(q.value(0)), db::values::toDouble(q.value(1)), db::values::toDouble(q.value(2))};
    }
};

TEST_F(HorasTareas, ParentsTakeTheirChildrensGrantedHoursWorkUnitsFirst)
{
    // The work unit's own figures are stale; the chapter sums the work unit's new ones.
    fijar(2, "HorasConOp = 100, HorasConAy = 100, HorasConPe = 100");
    // Children that grant nothing leave their parent's own hours.
    fijar(7, "HorasConOp = 0, HorasConAy = 0, HorasConPe = 0");
    fijar(6, "HorasConOp = 5, HorasConAy = 0, HorasConPe = 0");
    followup::Actualizar_Horas_Concedidas(db(), kPlan);
    struct Caso {
        int tarea;
        double op, ay, pe;
    };
    for (const Caso &c : {Caso{2, 12, 6, 3}, Caso{1, 12, 6, 3}, Caso{3, 8, 4, 2}, Caso{6, 5, 0, 0}, Caso{11, 2, 1, 0.5},
                          Caso{5, 7, 1, 0.5}, Caso{10, 0, 0, 0}}) {
        SCOPED_TRACE(c.tarea);
        const Concedidas h = concedidas(c.tarea);
        EXPECT_DOUBLE_EQ(h.op, c.op);
        EXPECT_DOUBLE_EQ(h.ay, c.ay);
        EXPECT_DOUBLE_EQ(h.pe, c.pe);
    }
}

TEST_F(HorasTareas, ARefreshThatFailsChangesNoGrantedHours)
{
    fijar(2, "HorasConOp = 100");
    // The chapters' statement fails after the work units' one ran.
    if (onPostgres()) {
        db().execRaw(QStringLiteral("CREATE FUNCTION kuvo_falla() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falla'; "
                                    "END $$ LANGUAGE plpgsql"));
        db().execRaw(QStringLiteral("CREATE TRIGGER kuvo_falla BEFORE UPDATE ON GANTT_TAREAS FOR EACH ROW "
                                    "WHEN (NEW.NivelTarea = 0) EXECUTE FUNCTION kuvo_falla()"));
    } else {
        db().execRaw(QStringLiteral("CREATE TRIGGER kuvo_falla BEFORE UPDATE ON GANTT_TAREAS WHEN NEW.NivelTarea = 0 "
                                    "BEGIN SELECT RAISE(ABORT, 'falla'); END"));
    }
    EXPECT_THROW(followup::Actualizar_Horas_Concedidas(db(), kPlan), db::DbError);
    EXPECT_DOUBLE_EQ(concedidas(2).op, 100);
}

TEST_F(HorasTareas, IncentivesSaveGrantedMinusUsedHoursAtSeventyPerCentOfTheRate)
{
    followup::Actualizar_Horas_Concedidas(db(), kPlan);
    // Operation 7003 (granted 8, 4, 2): a skilled worker 6 + 1 overtime, a helper 2; a
    // foreman and a lower-case category count nothing.
    ficha(1, id(3), QDate(2010, 3, 3), 6, "OPERARIO", 1);
    ficha(2, id(3), QDate(2010, 3, 4), 2, "AYUDANTE");
    ficha(3, id(3), QDate(2010, 3, 4), 5, "ENCARGADO");
    ficha(4, id(3), QDate(2010, 3, 5), 5, "operario");
    // Operation 7007 (granted 6, 3, 1.5): a labourer above the granted hours, and no date.
    ficha(5, id(7), QDate(), 3, "PEON");
    const auto filas = calcular(VarianteHoras::Incentivos, {12.5, 10, 8});
    ASSERT_EQ(filas.size(), 9u); // the summary rows are not listed
    EXPECT_FALSE(filas.count(id(8)) || filas.count(id(10)));

    const FilaHoras &o = filas.at(id(3));
    EXPECT_TRUE(o.hoja);
    EXPECT_DOUBLE_EQ(o.sumaOp, 7);
    EXPECT_DOUBLE_EQ(o.sumaAy, 2);
    EXPECT_DOUBLE_EQ(o.sumaPe, 0);
    EXPECT_DOUBLE_EQ(o.totalConcedidas, 14);
    EXPECT_DOUBLE_EQ(o.totalEmpleadas, 9);
    // A category nobody worked saves its full granted hours.
    EXPECT_DOUBLE_EQ(o.ahorroPe, 2);
    EXPECT_DOUBLE_EQ(o.totalAhorradas, 5);
    EXPECT_DOUBLE_EQ(o.incentivosOp, 1 * 0.7 * 12.5);
    EXPECT_DOUBLE_EQ(o.incentivosAy, 2 * 0.7 * 10);
    EXPECT_DOUBLE_EQ(o.incentivosPe, 2 * 0.7 * 8);
    EXPECT_DOUBLE_EQ(o.totalIncentivos, 8.75 + 14 + 11.2);

    // A task without cards saves nothing, whatever it was granted.
    const FilaHoras &sin = filas.at(id(4));
    EXPECT_DOUBLE_EQ(sin.totalConcedidas, 7);
    EXPECT_DOUBLE_EQ(sin.totalAhorradas, 0);
    EXPECT_DOUBLE_EQ(sin.ahorroOp, 0);
    EXPECT_DOUBLE_EQ(sin.totalIncentivos, 0);

    // More hours used than granted: negative savings and incentive.
    const FilaHoras &pe = filas.at(id(7));
    EXPECT_DOUBLE_EQ(pe.sumaPe, 3);
    EXPECT_DOUBLE_EQ(pe.ahorroPe, -1.5);
    EXPECT_DOUBLE_EQ(pe.incentivosPe, -1.5 * 0.7 * 8);
    EXPECT_DOUBLE_EQ(pe.ahorroOp, 6);

    // Parents sum their children's figures, not their own granted minus used.
    for (int padre : {1, 2}) {
        SCOPED_TRACE(padre);
        const FilaHoras &p = filas.at(id(padre));
        EXPECT_FALSE(p.hoja);
        EXPECT_DOUBLE_EQ(p.totalConcedidas, 21);
        EXPECT_DOUBLE_EQ(p.totalEmpleadas, 9);
        EXPECT_DOUBLE_EQ(p.totalAhorradas, 5);
        EXPECT_DOUBLE_EQ(p.totalIncentivos, o.totalIncentivos);
    }
    EXPECT_DOUBLE_EQ(filas.at(id(5)).totalIncentivos, pe.totalIncentivos);

    // Column totals count every hour once: the leaves' mirrors.
    double empleadas = 0, incentivos = 0;
    for (const auto &par : filas) {
        const FilaHoras &f = par.second;
        empleadas += f.espejo(f.totalEmpleadas);
        incentivos += f.espejo(f.totalIncentivos);
    }
    EXPECT_DOUBLE_EQ(empleadas, 12);
    EXPECT_DOUBLE_EQ(incentivos, o.totalIncentivos + pe.totalIncentivos);
}

TEST_F(HorasTareas, TheLabourVariantCountsDaysBothEndsIncludedAndRollsThemUp)
{
    followup::Actualizar_Horas_Concedidas(db(), kPlan);
    ficha(1, id(3), QDate(2010, 3, 3), 6, "OPERARIO", 1);
    ficha(2, id(3), QDate(2010, 3, 7), 2, "AYUDANTE");
    ficha(3, id(4), QDate(2010, 3, 10), 4, "PEON");
    ficha(4, id(4), QDate(), 2, "OPERARIO"); // no date: its hours count, not its day
    ficha(5, id(12), QDate(2010, 3, 20), 2, "OPERARIO");
    ficha(6, id(12), QDate(2010, 3, 21), 2, "OPERARIO");
    fijar(3, "FlagFinalizada = TRUE, IncidenciaCUT = 1.5");
    fijar(4, "IncidenciaABS = 0.5");
    fijar(1, "IncidenciaABS = 1, IncidenciaPFM = 2");
    fijar(5, "FlagFinalizada = TRUE");
    const auto filas = calcular(VarianteHoras::ManoObra);

    const FilaHoras &o = filas.at(id(3)); // planned 4 days, granted 14 hours
    EXPECT_EQ(o.iniReal, QDate(2010, 3, 3));
    EXPECT_EQ(o.finReal, QDate(2010, 3, 7));
    EXPECT_DOUBLE_EQ(o.diasEmpleados, 5);
    EXPECT_DOUBLE_EQ(o.porcentajeDias, 125);
    EXPECT_DOUBLE_EQ(o.porcentajeHoras, 9 * 100.0 / 14);
    EXPECT_DOUBLE_EQ(o.actividad, 4 * 75.0 / 5);
    EXPECT_DOUBLE_EQ(o.totalIncidencias, 1.5);

    const FilaHoras &uno = filas.at(id(4));
    EXPECT_DOUBLE_EQ(uno.diasEmpleados, 1);
    EXPECT_DOUBLE_EQ(uno.totalEmpleadas, 6);
    EXPECT_DOUBLE_EQ(uno.actividad, 0); // not finished

    // The work unit spans its operations' days and sums their lost hours.
    const FilaHoras &uo = filas.at(id(2));
    EXPECT_EQ(uo.iniReal, QDate(2010, 3, 3));
    EXPECT_EQ(uo.finReal, QDate(2010, 3, 10));
    EXPECT_DOUBLE_EQ(uo.diasEmpleados, 8);
    EXPECT_DOUBLE_EQ(uo.totalEmpleadas, 15);
    EXPECT_DOUBLE_EQ(uo.totalIncidencias, 2);
    // A chapter shows its own six causes.
    EXPECT_DOUBLE_EQ(filas.at(id(1)).totalIncidencias, 3);

    // A chapter whose first work unit has no cards takes the days of the second; finished,
    // it has a speed from its own planned days.
    EXPECT_DOUBLE_EQ(filas.at(id(6)).diasEmpleados, 0);
    const FilaHoras &cap = filas.at(id(5));
    EXPECT_EQ(cap.iniReal, QDate(2010, 3, 20));
    EXPECT_EQ(cap.finReal, QDate(2010, 3, 21));
    EXPECT_DOUBLE_EQ(cap.diasEmpleados, 2);
    EXPECT_DOUBLE_EQ(cap.actividad, 3 * 75.0 / 2);

    // A task without cards: no days, shares or speed.
    fijar(7, "FlagFinalizada = TRUE");
    const FilaHoras sin = calcular(VarianteHoras::ManoObra).at(id(7));
    EXPECT_FALSE(sin.iniReal.isValid());
    EXPECT_DOUBLE_EQ(sin.diasEmpleados, 0);
    EXPECT_DOUBLE_EQ(sin.porcentajeHoras, 0);
    EXPECT_DOUBLE_EQ(sin.actividad, 0);
}

TEST(RitmoTarea, DaysSharesAndSpeedOfARow)
{
    struct Caso {
        double planeados, concedidas, empleadas;
        int dias; // days worked, 0 for none
        bool finalizada;
        double diasEmpleados, pctHoras, pctDias, actividad;
    };
    const Caso casos[] = {
        {10, 40, 30, 10, true, 10, 75, 100, 75},
        {10, 0, 30, 8, true, 8, 0, 80, 93.75},
        {0, 40, 30, 8, true, 8, 75, 0, 0},
        {10, 40, 30, 8, false, 8, 75, 80, 0},
        {10, 40, 0, 0, true, 0, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        FilaHoras f;
        f.diasConcedidos = c.planeados;
        f.totalConcedidas = c.concedidas;
        f.totalEmpleadas = c.empleadas;
        f.finalizado = c.finalizada;
        if (c.dias > 0) {
            f.iniReal = QDate(2010, 2, 25);
            f.finReal = f.iniReal.addDays(c.dias - 1);
        }
        followup::Calcular_Ritmo(f);
        SCOPED_TRACE(c.dias);
        EXPECT_DOUBLE_EQ(f.diasEmpleados, c.diasEmpleados);
        EXPECT_DOUBLE_EQ(f.porcentajeHoras, c.pctHoras);
        EXPECT_DOUBLE_EQ(f.porcentajeDias, c.pctDias);
        EXPECT_DOUBLE_EQ(f.actividad, c.actividad);
    }
}

TEST_F(HorasTareas, TheRatesAreTheProjectsOwnPricesAboveZeroElseTheAgreements)
{
    db().execute(db::SqlStatement("UPDATE PROYECT SET THORA_OP = 12.5, TCONV_OP = 10, THORA_AY = 0, TCONV_AY = 9, "
                                  "THORA_PE = -1, TCONV_PE = 0 WHERE IDPROYECT = :1")
                     .bind("1", kProyecto));
    const followup::TarifasHora t = followup::Leer_Tarifas(db(), kProyecto);
    EXPECT_DOUBLE_EQ(t.op, 12.5);
    EXPECT_DOUBLE_EQ(t.ay, 9);
    EXPECT_DOUBLE_EQ(t.pe, 0);
    const followup::TarifasHora ninguna = followup::Leer_Tarifas(db(), 999);
    EXPECT_DOUBLE_EQ(ninguna.op + ninguna.ay + ninguna.pe, 0);
}

TEST(CapituloHoras, AFilterKeepsTheWholeChapterOfTheRow)
{
    // Chapters 1 and 5 with their children; an operation 9 above any chapter.
    std::vector<FilaHoras> filas;
    for (auto [id, padre] : {std::pair{9, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 0}, {6, 5}, {7, 6}})
        filas.push_back(FilaHoras{.idTask = id, .idParent = padre});
    filas[0].idParent = 99; // its parent is not listed
    struct Caso {
        std::size_t fila, desde, hasta;
    };
    for (const Caso &c : {Caso{3, 1, 4}, Caso{1, 1, 4}, Caso{4, 1, 4}, Caso{5, 5, 7}, Caso{7, 5, 7}, Caso{0, 0, 0}}) {
        SCOPED_TRACE(c.fila);
        const auto [desde, hasta] = followup::Filas_Capitulo(filas, c.fila);
        EXPECT_EQ(desde, c.desde);
        EXPECT_EQ(hasta, c.hasta);
    }
}

TEST(VelocidadHoras, TheAverageTakesFinishedChaptersOnlyAndEachSpeedItsColour)
{
    std::vector<FilaHoras> filas;
    EXPECT_DOUBLE_EQ(followup::Velocidad_Promedio(filas), 0);
    filas.push_back(FilaHoras{.nivel = 0, .finalizado = true, .actividad = 80});
    filas.push_back(FilaHoras{.nivel = 1, .finalizado = true, .actividad = 10});  // not a chapter
    filas.push_back(FilaHoras{.nivel = 0, .finalizado = false, .actividad = 10}); // not finished
    filas.push_back(FilaHoras{.nivel = 0, .finalizado = true, .actividad = 0});   // finished, no days
    filas.push_back(FilaHoras{.nivel = 0, .finalizado = true, .actividad = 100.015});
    EXPECT_DOUBLE_EQ(followup::Velocidad_Promedio(filas), 60);
    struct Caso {
        double v;
        const char *estilo;
    };
    for (const Caso &c : {Caso{0, "Normal"}, Caso{-3, "Normal"}, Caso{0.01, "VelocidadMala"}, Caso{74.99, "VelocidadMala"},
                          Caso{75, "VelocidadNormal"}, Caso{84.99, "VelocidadNormal"}, Caso{85, "VelocidadBuena"},
                          Caso{120, "VelocidadBuena"}})
        EXPECT_STREQ(followup::Estilo_Velocidad(c.v), c.estilo) << c.v;
}

} // namespace
