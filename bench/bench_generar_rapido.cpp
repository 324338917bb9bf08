// Generating the plan of a quick budget of 1,800 lines under 60 chapters and 900 work units,
// planned at the work units' level (960 rows, 963 tasks with the summary rows) with the
// automatic type and every chapter mapped, from the planning data's rows as the view shows them,
// against the least its write needs: in one transaction, the old plan's rows deleted and the plan
// and its tasks written with bare prepared INSERTs of the same values.
#include "benchcore.h"
#include "pair.h"
#include "planbare.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "planning/rapido/generarplanningrapido.h"
#include "planning/rapido/tvistaplanigrapiddm.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace kuvo;
using planning::GenerarPlanningRapido;

constexpr int kLines = 1800;
constexpr int kChapters = 60;
constexpr int kWorkUnits = 900;

struct Fixture : bench::BenchCore {
    std::unique_ptr<planning::TVistaPlanigRapidDm> plan;
    planning::ParametrosPlanning p;
    planning::MapaCapitulos mapa;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, true, true, true});
        c.execute(db::SqlStatement("UPDATE PROYECT SET TIPUSPRESUPTO = 2 WHERE IDPROYECT = 1"));
        c.execute(db::SqlStatement(
            "UPDATE REN_PROY SET CODBAS = 'EDI', CODCAP = 'C01', CODOBR = 'O01', REND_OP = COALESCE(REND_OP, 0.4), "
            "REND_AY = COALESCE(REND_AY, 0.2), REND_PE = COALESCE(REND_PE, 0.3), RendTMLRapid = COALESCE(REND_OP, "
            "0.4), NumOp = 2, NumAy = 1, NumPe = 1, RendReqTML = COALESCE(REND_OP, 0.4) / 2 WHERE IDPROYECT = 1 AND "
            "Tipus = 5"));
        // The nomenclature's codes, each after the one before it in the evaluation order.
        const auto &orden = GenerarPlanningRapido::Orden_Evaluacion();
        db::SqlStatement regla("INSERT INTO GANTT_RAPIDOPRED (Codigo, Descripcion, IdPredecesor, PorcentajePred) "
                               "VALUES (:c, :d, :p, 50)");
        for (std::size_t i = 0; i < orden.size(); ++i)
            c.execute(regla.bind("c", orden[i]).bind("d", QStringLiteral("Capítulo %1").arg(orden[i]))
                          .bind("p", i == 0 ? 0 : orden[i - 1]));
        for (int a = 1; a <= kChapters; ++a)
            mapa << planning::RelacionCapitulo{a, orden[std::size_t(a - 1) % orden.size()]};
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        plan = std::make_unique<planning::TVistaPlanigRapidDm>(*dm);
        plan->NivelVista = 3;
        plan->Abrir_Planificacion();
        p.idProyecto = 1;
        p.descripcion = QStringLiteral("Bloque de 24 viviendas");
        p.inicio = 46000;
        p.totalDias = 400;
        p.nivelVista = 2;
        p.tipo = planning::TipoPlanificacion::Automatica;
        if (const qsizetype n = filas().size(); n != kChapters + kWorkUnits) {
            std::fprintf(stderr, "the planning has %lld rows, not %d\n", static_cast<long long>(n),
                         kChapters + kWorkUnits);
            std::abort();
        }
    }
    ~Fixture() { plan.reset(); }
    // The rows the view shows at the work units' level.
    QList<planning::FilaPlanning> filas()
    {
        return GenerarPlanningRapido::Filas_Del_Nivel(GenerarPlanningRapido::Leer_Filas(plan->PlanData()), 2);
    }
};

bench::Shared<Fixture> fixture;

void BM_GenerarPlanningRapido(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const QList<planning::ReglaPlanning> reglas = GenerarPlanningRapido::Leer_Reglas(c);
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            // The same tasks, computed unmeasured.
            const int id = c.scalar(db::SqlStatement("SELECT MAX(IDPROJECT) FROM GANTT_PROYECTOS")).toInt() + 1;
            const planning::PlanCalculado calculado = GenerarPlanningRapido::Calcular(f.filas(), reglas, f.mapa, f.p, id);
            lap.start();
            bench::escribirPlanDesnudo(c, id, f.p, calculado.tareas);
            lap.stop();
            return bench::planEscrito(c, 1);
        },
        [&](bench::Lap &lap) {
            lap.start();
            const GenerarPlanningRapido::Escritura w = GenerarPlanningRapido::Escribir(c, f.filas(), f.mapa, f.p);
            lap.stop();
            if (w.resultado != GenerarPlanningRapido::Resultado::Escrito)
                std::abort();
            return bench::planEscrito(c, 1);
        });
    state.SetItemsProcessed(state.iterations() * (kChapters + kWorkUnits + 3));
}
BENCHMARK(BM_GenerarPlanningRapido)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_GenerarPlanningRapido", 3}});
    fixture.reset();
    return status;
}
