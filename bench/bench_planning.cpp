// Generating the plan of an own-kind budget of 900 lines under 16 chapters and 80 work units,
// planned at the lines level (996 rows, 999 tasks with the summary rows), on the module's
// planning rows, against the least the same work needs: the bare planning statement read whole,
// then, in one transaction, the old plan's rows deleted and the plan and its tasks written with
// bare prepared INSERTs of the same values.
#include "benchcore.h"
#include "pair.h"
#include "planbare.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "planning/kuvo/generarplanning.h"
#include "planning/kuvo/tplanificaciodm.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"
#include "platform/db/transaction.h"
#include "platform/gantt/timescale.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace kuvo;
using planning::GenerarPlanning;

constexpr int kLines = 900;
constexpr int kChapters = 16;
constexpr int kWorkUnits = 80;

struct Fixture : bench::BenchCore {
    std::unique_ptr<planning::TPlanificacioDm> plan;
    planning::ParametrosPlanning p;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, true});
        c.execute(db::SqlStatement("UPDATE REN_PROY SET CODBAS = 'EDI', CODCAP = 'C01', CODOBR = 'O01', RENDTML = "
                                   "REND_OP, NumOp = 2, NumAy = 1, NumPe = 1, RendReqTML = REND_OP / 2 WHERE IDPROYECT = 1"));
        c.execute(db::SqlStatement("INSERT INTO GANTT_KUVOPRED (CODIGO, CODBAS, CODCAP, IdPredecesor, PorcentajePred) "
                                   "VALUES (4, 'EDI', 'C01', 0, 100)"));
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        plan = std::make_unique<planning::TPlanificacioDm>(*dm);
        plan->NivelVista = 5;
        plan->Abrir_Planificacion();
        // The lines level of the view: chapters, work units and lines.
        plan->PlanData().setFilter([](const db::Dataset &d) { return d.field("Tipus").asInt() != 1; });
        p.idProyecto = 1;
        p.descripcion = QStringLiteral("Bloque de 24 viviendas");
        p.inicio = 46000;
        p.totalDias = 400;
        p.nivelVista = 3;
        p.tipo = planning::TipoPlanificacion::Lineal;
        if (const qsizetype n = GenerarPlanning::Leer_Filas(plan->PlanData()).size(); n != 996) {
            std::fprintf(stderr, "the planning has %lld rows, not 996\n", static_cast<long long>(n));
            std::abort();
        }
    }
    ~Fixture() { plan.reset(); }
};

bench::Shared<Fixture> fixture;

void BM_GenerarPlanning(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const db::SqlStatement consulta = f.plan->PlanData().statement();
    const QList<planning::ReglaPlanning> reglas = GenerarPlanning::Leer_Reglas(c);
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // The same tasks, computed unmeasured from the module's rows.
            const QList<planning::FilaPlanning> filas = GenerarPlanning::Leer_Filas(f.plan->PlanData());
            const int id = c.scalar(db::SqlStatement("SELECT MAX(IDPROJECT) FROM GANTT_PROYECTOS")).toInt() + 1;
            const planning::PlanCalculado calculado = GenerarPlanning::Calcular(filas, reglas, f.p, id);
            lap.start();
            {
                QSqlQuery q = c.exec(consulta);
                const int columnas = q.record().count();
                while (q.next())
                    for (int i = 0; i < columnas; ++i)
                        benchmark::DoNotOptimize(q.value(i));
            }
            bench::escribirPlanDesnudo(c, id, f.p, calculado.tareas);
            lap.stop();
            return bench::planEscrito(c, 1);
        },
        [&](bench::Lap &lap) {
            lap.start();
            db::QueryDataset &q = f.plan->PlanData();
            q.close();
            q.open();
            q.setFilter([](const db::Dataset &d) { return d.field("Tipus").asInt() != 1; });
            const QList<planning::FilaPlanning> filas = GenerarPlanning::Leer_Filas(q);
            const GenerarPlanning::Escritura w = GenerarPlanning::Escribir(c, filas, f.p);
            lap.stop();
            if (w.resultado != GenerarPlanning::Resultado::Escrito)
                std::abort();
            return bench::planEscrito(c, 1);
        });
    state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(BM_GenerarPlanning)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_GenerarPlanning", 3}});
    fixture.reset();
    return status;
}
