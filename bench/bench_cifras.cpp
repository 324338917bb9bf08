// The figures of an own-kind budget of 10,000 lines under 200 chapters and 1,000 work units, at
// the lines level, against the least the same work needs:
// - the module's opening (the figures read whole with their calculated fields, the project
//   totals, the labour and materials details opened with every level, or with the first row's
//   only) against the bare UNION ALL of the same figures, every value of every row read;
// - the same opening against the bare statements of everything it opens (the figures whole, the
//   totals, the first rows of each detail as the details read them).
#include "benchcore.h"
#include "pair.h"
#include "presupuestogenerado.h"
#include "ratioreporter.h"

#include "budgets/cifras/tpresupdm.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/tabledataset.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

using namespace kuvo;

constexpr int kLines = 10000;
constexpr int kChapters = 200;
constexpr int kWorkUnits = 1000;
// What a dataset reads of a result when it opens.
constexpr int kFirstRows = 256;

struct Fixture : bench::BenchCore {
    std::unique_ptr<budgets::TPresupDm> cifras;

    Fixture()
    {
        db::Connection &c = dm->dbKuvoConst2();
        bench::generarPresupuesto(c, {kLines, kChapters, kWorkUnits, false, true, true});
        c.execute(db::SqlStatement("INSERT INTO BD_UBASE (CODBAS, DESCRI) VALUES ('EDI', 'Edificación')"));
        c.execute(db::SqlStatement("UPDATE REN_PROY SET CODBAS = 'EDI', CODCAP = 'C01', CODOBR = 'O01' WHERE IDPROYECT = 1"));
        c.execute(db::SqlStatement("UPDATE PROYECT SET M2_CONSTR = 2150 WHERE IDPROYECT = 1"));
        dm->perfilTb().open();
        if (!dm->perfilTb().locate("idProyect", {1}))
            std::abort();
        dm->Recalcular_Presupuesto();
        cifras = std::make_unique<budgets::TPresupDm>(*dm);
        cifras->NivelVista = 5;
    }
    ~Fixture() { cifras.reset(); }
};

bench::Shared<Fixture> fixture;

// Rows, their budget in ten-thousandths, and the budget of the rows of the lines level.
struct Sums {
    std::int64_t rows = 0, budget = 0, level = 0;
    bench::Outcome outcome() const
    {
        bench::Outcome o;
        return o.add("rows", rows).add("budget", budget).add("lines level", level);
    }
};

// Every value of every row of the statement, and its sums.
Sums bareFigures(db::Connection &c, const db::SqlStatement &s)
{
    QSqlQuery q = c.exec(s);
    const QSqlRecord record = q.record();
    const int tipus = record.indexOf(QStringLiteral("Tipus"));
    const int presupto = record.indexOf(QStringLiteral("SumT_PRESUPTO"));
    if (tipus < 0 || presupto < 0)
        throw std::runtime_error("the figures lack their columns");
    Sums r;
    while (q.next()) {
        for (int i = 0; i < record.count(); ++i)
            benchmark::DoNotOptimize(q.value(i));
        const std::int64_t units = Money::fromDouble(q.value(presupto).toDouble()).units();
        ++r.rows;
        r.budget += units;
        if (q.value(tipus).toInt() == 5)
            r.level += units;
    }
    return r;
}

// The first rows of a statement, as a dataset reads them when it opens.
void bareFirstRows(db::Connection &c, const db::SqlStatement &s, int rows)
{
    QSqlQuery q = c.exec(s);
    const int columns = q.record().count();
    for (int n = 0; n < rows && q.next(); ++n)
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(q.value(i));
}

Sums moduleFigures(Fixture &f)
{
    f.cifras->Abrir_Presupuesto_Filtrado({});
    db::QueryDataset &p = f.cifras->PresupDataQu();
    p.fetchAll();
    Sums r;
    // Details that follow the row do not follow this walk.
    p.disableControls();
    for (bool more = p.first(); more; more = p.next()) {
        ++r.rows;
        r.budget += Money::fromDouble(p.field("SumT_PRESUPTO").asDouble()).units();
        r.level += Money::fromDouble(p.field("clcSUMOFT_PRESUPTO").asDouble()).units();
    }
    p.first();
    p.enableControls();
    return r;
}

// The module's side: the figures opened and read whole, closed unmeasured; the details hold every
// level, or only the first row's as a grid that expands one row at a time reads them.
auto moduleSide(Fixture &f, bool porFila = false)
{
    return [&f, porFila](bench::Lap &lap) {
        f.cifras->DetallesPorFila = porFila;
        lap.start();
        const Sums s = moduleFigures(f);
        lap.stop();
        f.cifras->PresupDataQu().close();
        return s.outcome();
    };
}

// The figures at the lines level against their bare UNION ALL.
void figuresAgainstBare(benchmark::State &state, bool porFila)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const db::SqlStatement figures = budgets::TPresupDm::Consulta_Presupuesto(c, 1, {});
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            const Sums s = bareFigures(c, figures);
            lap.stop();
            return s.outcome();
        },
        moduleSide(f, porFila));
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_CifrasNivelLineas(benchmark::State &state)
{
    figuresAgainstBare(state, false);
}
BENCHMARK(BM_CifrasNivelLineas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_CifrasNivelLineasPorFila(benchmark::State &state)
{
    figuresAgainstBare(state, true);
}
BENCHMARK(BM_CifrasNivelLineasPorFila)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_CifrasApertura(benchmark::State &state)
{
    Fixture &f = fixture();
    db::Connection &c = f.dm->dbKuvoConst2();
    const budgets::SeleccionEstructurada todo;
    const db::SqlStatement figures = budgets::TPresupDm::Consulta_Presupuesto(c, 1, todo);
    const db::SqlStatement totals = budgets::TPresupDm::Consulta_Totales(1);
    const db::SqlStatement materials = budgets::TPresupDm::Consulta_Materiales(c, 1, todo);
    const db::SqlStatement labour = budgets::TPresupDm::Consulta_Operaciones(c, 1, todo);
    bench::alternate(
        state,
        [&](bench::Lap &lap) {
            lap.start();
            bareFirstRows(c, totals, 1);
            const Sums s = bareFigures(c, figures);
            bareFirstRows(c, materials, kFirstRows);
            bareFirstRows(c, labour, kFirstRows);
            lap.stop();
            return s.outcome();
        },
        moduleSide(f));
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CifrasApertura)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = bench::runBenchmarks(argc, argv, {{"BM_CifrasNivelLineas", 3}, {"BM_CifrasNivelLineasPorFila", 3}, {"BM_CifrasApertura", 3}});
    fixture.reset();
    return status;
}
