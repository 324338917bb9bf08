// The planning of a quick budget of 10,000 lines under 300 chapters and 1,500 work units, on the
// planning data module, against the least the same work needs:
// - opening the planning rows (the crew averages rebuilt, the project's TML hours and both
//   totals read, every row read with its calculated fields) against a bare INSERT … SELECT of
//   the work units' averages after deleting the old ones, the bare grouped planning statement
//   read whole and the bare statements of the two totals;
// - "Calcular por Total Días" on every line against the lines and their TML hours read bare,
//   the same crews computed and written with one prepared UPDATE of the four crew columns per
//   line in one transaction.
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "planning/rapido/tvistaplanigrapiddm.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using namespace kuvo;
using planning::TVistaPlanigRapidDm;

// The three sizes go to the budget generator. kLines also sizes the bare side's vector and the
// item count of the second benchmark, so changing it here keeps them in step.
constexpr int kLines = 10000;
constexpr int kChapters = 300;
constexpr int kWorkUnits = 1500;
// The duration in days asked of both sides of the second benchmark. The bare side puts it in its
// divisor and the module receives it as an argument.
constexpr double kDias = 250;

struct Fixture : bench::BenchCore {
    std::unique_ptr<TVistaPlanigRapidDm> plan;

    // The order matters: the budget is generated, its rows are given their crews, the profile
    // table is placed on project 1, and only then is the planning module built on that data
    // module.
    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, false});
        // A quick budget staffed as its recalculation and a first sizing leave it.
        c.execute(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 2, THORA_OP = 21.4, THORA_AY = 17.9, "
                                   "THORA_PE = 16.2 WHERE IDPROYECT = 1"));
        c.execute(db::SqlStatement(
            "UPDATE REN_PROY SET CODBAS = 'EDI', CODCAP = 'C01', CODOBR = 'O01', REND_OP = 0.5 + (NUMREG % 7) * 0.1, "
            "REND_AY = 0.2 + (NUMREG % 5) * 0.05, REND_PE = 0.3 + (NUMREG % 3) * 0.1, NumOp = 2, NumAy = 1, "
            "NumPe = 1 + NUMREG % 2 WHERE IDPROYECT = 1"));
        c.execute(db::SqlStatement("UPDATE REN_PROY SET RendTMLRapid = REND_OP, RendReqTML = REND_OP / 2 "
                                   "WHERE IDPROYECT = 1"));
        dm->perfilTb().open();
        // Without the cursor on project 1 the measurements would be of something else, so a failed
        // search ends the program.
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        plan = std::make_unique<TVistaPlanigRapidDm>(*dm);
        plan->Fijar_Horas_Anuales(0);
        plan->NivelVista = 5;
    }
    // The module was built on the base's data module, so it is released before the base part of
    // the fixture goes.
    ~Fixture() { plan.reset(); }
};

// Both benchmarks work on this one fixture, so what one writes is what the other finds.
bench::Shared<Fixture> fixture;

// Converts a figure to whole Money units. Totals added as integers do not depend on the order in
// which the rows arrive, so the two sides can be matched exactly.
qint64 unidades(double v)
{
    return Money::fromDouble(v).units();
}

// What the planning read: its rows and their hours, the averages written and both totals.
bench::Outcome leido(db::Connection &c, qint64 filas, qint64 horasOp, qint64 lineas, qint64 teorTml)
{
    bench::Outcome o;
    o.add("rows", filas).add("hours OP", horasOp);
    // The averages are counted in the table itself, not taken from either side's variables. Both
    // sides call this after stopping their lap, so the count costs them nothing.
    o.add("averages", c.scalar(db::SqlStatement("SELECT COUNT(*) FROM CalcAvg WHERE idProyect = 1")).toLongLong());
    return o.add("lines", lineas).add("TML hours", teorTml);
}

// The bare side rebuilds the averages, reads the rows and then the totals with its own statements;
// the module does its share through one reopening. Both report the same five figures under the
// same names.
void BM_AbrirPlanificacionRapida(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    // The statement's text is made once, outside the laps, so the bare side pays only for running
    // it.
    const db::SqlStatement consulta = TVistaPlanigRapidDm::Consulta_Planificacion(c, 1, {});
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            qint64 filas = 0, horasOp = 0, lineas = 0, teorTml = 0;
            lap.start();
            {
                // The delete and the insert share one commit. The old averages must go first, or
                // each round would add another set for the same project.
                db::Transaction t(c);
                QSqlQuery q(c.database());
                q.exec(QStringLiteral("DELETE FROM CalcAvg WHERE idProyect = 1"));
                // A line with no crew figure counts as zero and still counts in the divisor: crews
                // of 2, null and 1 average 3 / 3 = 1. AVG would skip the null and give 1.5.
                q.exec(QStringLiteral(
                    "INSERT INTO CalcAvg (idProyect, CODBAS, CodPartA, CodPartB, AvgPartBOp, AvgPartBAy, AvgPartBPe) "
                    "SELECT IDPROYECT, CODBAS, CodPartA, CodPartB, SUM(COALESCE(NumOp, 0)) / COUNT(*), "
                    "SUM(COALESCE(NumAy, 0)) / COUNT(*), SUM(COALESCE(NumPe, 0)) / COUNT(*) FROM REN_PROY "
                    "WHERE IDPROYECT = 1 AND Tipus = 5 AND COALESCE(esAnexo, FALSE) = FALSE "
                    "GROUP BY IDPROYECT, CODBAS, CodPartA, CodPartB"));
                t.commit();
            }
            {
                QSqlQuery q = c.exec(consulta);
                const int columnas = q.record().count();
                const int horas = q.record().indexOf(QStringLiteral("HoresOP"));
                while (q.next()) {
                    ++filas;
                    // Each column is fetched and handed to DoNotOptimize, so the compiler cannot
                    // drop a read whose value is not used.
                    for (int i = 0; i < columnas; ++i)
                        benchmark::DoNotOptimize(q.value(i));
                    // The line type is taken by position, which requires Tipus to stay the first
                    // column of the statement. The module side asks for it by name.
                    if (q.value(0).toInt() == 5)
                        horasOp += unidades(q.value(horas).toDouble());
                }
            }
            {
                QSqlQuery q(c.database());
                q.exec(QStringLiteral("SELECT COUNT(*), SUM(REND_OP * MEDICION), SUM(RendReqTML * MEDICION) FROM "
                                      "REN_PROY WHERE IDPROYECT = 1 AND Tipus = 5"));
                q.next();
                lineas = q.value(0).toLongLong();
                teorTml = unidades(q.value(2).toDouble());
                // These last two reads feed nothing in the outcome. They are run because the
                // totals they give are part of the work being compared.
                q.exec(QStringLiteral("SELECT COUNT(*), SUM(AvgPartBOp), SUM(AvgPartBAy), SUM(AvgPartBPe) FROM CalcAvg "
                                      "WHERE idProyect = 1"));
                q.next();
                benchmark::DoNotOptimize(q.value(1));
                q.exec(QStringLiteral("SELECT SUM(RendTMLRapid * MEDICION) FROM REN_PROY WHERE IDPROYECT = 1 AND "
                                      "Tipus = 5 AND COALESCE(esAnexo, FALSE) = FALSE"));
                q.next();
                benchmark::DoNotOptimize(q.value(0));
            }
            lap.stop();
            return leido(c, filas, horasOp, lineas, teorTml);
        },
        [&](bench::Lap &lap) {
            qint64 filas = 0, horasOp = 0;
            lap.start();
            db::QueryDataset &q = f.plan->PlanData();
            // The reopening is inside the lap. The walk below it then visits each row from the
            // first, as the bare loop does.
            f.plan->Reabrir_Planificacion();
            for (q.first(); !q.eof(); q.next()) {
                ++filas;
                benchmark::DoNotOptimize(q.field("ReqDiesTML").asDouble());
                if (q.field("Tipus").asInt() == 5)
                    horasOp += unidades(q.field("HoresOP").asDouble());
            }
            lap.stop();
            // The line count and the TML hours are the totals the module worked out itself, not
            // figures added up in the loop above.
            return leido(c, filas, horasOp, f.plan->Horas().RecCount, unidades(f.plan->Horas().HoresTeorTML));
        });
}
// With manual time the library reports the laps handed to it and not the whole loop, so the checks
// made after each lap stay out of the result.
BENCHMARK(BM_AbrirPlanificacionRapida)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// Both sides size the crews of the same lines for the same duration, then the four crew columns
// are read back from the table for comparison. A round overwrites the previous one's values, so
// nothing has to be undone.
void BM_CalcularPorTotalDias(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const QStringList cuadrillas{"NumOp", "NumAy", "NumPe", "RendReqTML"};
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            {
                db::Transaction t(c);
                QSqlQuery s(c.database());
                s.exec(QStringLiteral("SELECT SUM(RendTMLRapid * MEDICION) FROM REN_PROY WHERE IDPROYECT = 1 AND "
                                      "Tipus = 5"));
                s.next();
                const double total = s.value(0).toDouble();
                QSqlQuery l(c.database());
                l.setForwardOnly(true);
                l.exec(QStringLiteral("SELECT NUMREG, REND_OP, REND_AY, REND_PE, RendTMLRapid, MEDICION FROM REN_PROY "
                                      "WHERE IDPROYECT = 1 AND Tipus = 5 AND COALESCE(esAnexo, FALSE) = FALSE"));
                struct Linea {
                    int numreg;
                    double op, ay, pe, tml, med;
                };
                std::vector<Linea> lineas;
                lineas.reserve(kLines);
                while (l.next())
                    lineas.push_back({l.value(0).toInt(), l.value(1).toDouble(), l.value(2).toDouble(),
                                      l.value(3).toDouble(), l.value(4).toDouble(), l.value(5).toDouble()});
                // Closes the read before the updates start on the same connection; the lines are
                // already in the vector.
                l.finish();
                // Prepared once the lines are read: a forward-only read holds the connection.
                QSqlQuery u(c.database());
                u.prepare(QStringLiteral("UPDATE REN_PROY SET NumOp = ?, NumAy = ?, NumPe = ?, RendReqTML = ? "
                                         "WHERE IDPROYECT = 1 AND NUMREG = ?"));
                for (const Linea &x : lineas) {
                    // The quantity cancels out, so a crew is yield / TML yield * total / (days *
                    // hours per day). With yields 0.8, 0.2 and 0.4, TML 0.8, quantity 10, total
                    // 4000 and 8 hours a day, the divisor is 250 * 0.8 * 10 * 8 = 16000 and the
                    // crews are 2, 0.5 and 1.
                    const double divisor = kDias * x.tml * x.med * f.plan->HorasDia;
                    const double op = x.op * x.med * total / divisor, ay = x.ay * x.med * total / divisor,
                                 pe = x.pe * x.med * total / divisor;
                    // The values are bound by position: the four columns of the SET, then the line
                    // number. The required yield is the largest of yield / crew; with the figures
                    // above all three give 0.4.
                    u.addBindValue(op);
                    u.addBindValue(ay);
                    u.addBindValue(pe);
                    u.addBindValue(std::max({x.op / op, x.ay / ay, x.pe / pe}));
                    u.addBindValue(x.numreg);
                    u.exec();
                }
                // The commit falls inside the lap, as writing the changes out is part of the cost.
                t.commit();
            }
            lap.stop();
            return bench::lineasEscritas(c, cuadrillas);
        },
        [&](bench::Lap &lap) {
            lap.start();
            const QList<double> pasadas = f.plan->Planificar_Por_Dias_Corregido(1, kDias);
            lap.stop();
            // The days come out as asked: no correcting pass.
            if (pasadas.size() != 1)
                std::abort();
            return bench::lineasEscritas(c, cuadrillas);
        });
    // Gives the report a rate in lines: 9 iterations of 10,000 lines count as 90,000 items.
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CalcularPorTotalDias)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform plugin when this object is built, so the variable has to be set before
    // it. The final 0 of setenv keeps a value the user has already set.
    QApplication app(argc, argv);
    const int status =
        bench::runBenchmarks(argc, argv, {{"BM_AbrirPlanificacionRapida", 3}, {"BM_CalcularPorTotalDias", 3}});
    // The fixture is a global and would outlive the application object, a local of main. Releasing
    // it here closes its data module while the application still exists.
    fixture.reset();
    return status;
}
