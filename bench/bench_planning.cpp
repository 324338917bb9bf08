// Generating the plan of an own-kind budget of 900 lines under 16 chapters and 80 work units,
// planned at the lines level (996 rows, 999 tasks with the summary rows), on the module's
// planning rows, against the least the same work needs: the bare planning statement read whole,
// then, in one transaction, the old plan's rows deleted and the plan and its tasks written with
// bare prepared INSERTs of the same values.
#include "benchcore.h"
#include "pair.h"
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

// The tasks of the project's plan, counted and their days summed in hundredths.
bench::Outcome escrito(db::Connection &c)
{
    db::SqlStatement s("SELECT COUNT(*), SUM(TaWork * 100) FROM GANTT_TAREAS WHERE TaidProject IN "
                       "(SELECT IDPROJECT FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1)");
    QSqlQuery q = c.exec(s);
    q.next();
    bench::Outcome o;
    return o.add("tasks", q.value(0).toLongLong()).add("work", std::llround(q.value(1).toDouble()));
}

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
            {
                db::Transaction t(c);
                QSqlQuery borrar(c.database());
                borrar.exec(QStringLiteral("DELETE FROM GANTT_TAREAS WHERE TaidProject IN (SELECT IDPROJECT FROM "
                                           "GANTT_PROYECTOS WHERE IDPROYECTO = 1)"));
                borrar.exec(QStringLiteral("DELETE FROM GANTT_PROYECTOS WHERE IDPROYECTO = 1"));
                QSqlQuery g(c.database());
                g.prepare(QStringLiteral("INSERT INTO GANTT_PROYECTOS (IDPROJECT, IDPROYECTO, IDGANTT, PRDESCRIPTION, "
                                         "DESCGANTT, prstart, prstop, ELIMINADO) VALUES (?, 1, 1, ?, ?, ?, ?, FALSE)"));
                g.addBindValue(id);
                g.addBindValue(f.p.descripcion);
                g.addBindValue(f.p.descripcion);
                g.addBindValue(c.toBindValue(gantt::dateTimeOfDay(46000)));
                g.addBindValue(c.toBindValue(gantt::dateTimeOfDay(46400)));
                g.exec();
                QSqlQuery i(c.database());
                i.prepare(QStringLiteral(
                    "INSERT INTO GANTT_TAREAS (IdTask, TaidParent, TaidProject, TaDescription, TaStart, TaStop, TaWork, "
                    "TaIdConstraint, TaIdPriority, TaIdStatus, TaLocked, CodPartA, CodPartB, CodPartC, NumPartida, "
                    "NumOp, NumAy, NumPe, HorasConOp, HorasConAy, HorasConPe, NivelTarea, IdAbuelo, FlagFinalizada, "
                    "IncidenciaABS, IncidenciaPFM, IncidenciaCUT, IncidenciaEAT, IncidenciaFSE, IncidenciaPIT, UNIDAD) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 7, 2, 10, FALSE, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, FALSE, 0, 0, 0, "
                    "0, 0, 0, ?)"));
                for (const planning::TareaPlanning &x : calculado.tareas) {
                    i.addBindValue(x.idTask);
                    i.addBindValue(x.idParent ? QVariant(x.idParent) : QVariant(QMetaType(QMetaType::Int)));
                    i.addBindValue(id);
                    i.addBindValue(x.descripcion);
                    i.addBindValue(c.toBindValue(gantt::dateTimeOfDay(x.inicio)));
                    i.addBindValue(c.toBindValue(gantt::dateTimeOfDay(x.fin)));
                    i.addBindValue(x.duracion);
                    for (const QVariant &v : {QVariant(x.codPartA), QVariant(x.codPartB), QVariant(x.codPartC),
                                              QVariant(x.numPartida), QVariant(x.numOp), QVariant(x.numAy),
                                              QVariant(x.numPe), QVariant(x.horasOp), QVariant(x.horasAy),
                                              QVariant(x.horasPe), QVariant(x.nivel), QVariant(x.idAbuelo),
                                              QVariant(x.unidad)})
                        i.addBindValue(v);
                    i.exec();
                }
                t.commit();
            }
            lap.stop();
            return escrito(c);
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
            return escrito(c);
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
