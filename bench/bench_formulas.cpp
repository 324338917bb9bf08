// The formula language on a long formula against a short one: «(2*A+B)*C-D/3+SIN(30)*(A>B)»
// and ten of it joined by "+", each evaluated whole (rewritten, parsed and evaluated) with A to
// D set. The long one is ten times as long; the ratio shows whether the rewriting grows faster
// than the text. It reads no database: the same on every engine.
#include "pair.h"
#include "ratioreporter.h"
#include "pricedb/calculo/tcalcparser.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace kuvo;

const QString kCorta = QStringLiteral("(2*A+B)*C-D/3+SIN(30)*(A>B)");
const QStringList kNombres = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
const QStringList kValores = {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6")};
// Calls per round and side, so that a round lasts long enough to time.
constexpr int kVeces = 2000;

// Evaluates the formula kVeces times; the outcome is the value of one copy of the short
// formula, in thousandths, the same on both sides.
bench::Outcome evaluar(const QString &formula, int copias)
{
    double v = 0;
    for (int i = 0; i < kVeces; ++i)
        v = pricedb::CalcularFormula(formula, kNombres, kValores).toDouble();
    if (!std::isfinite(v))
        throw std::runtime_error("the formula gave no number");
    return bench::Outcome().add("milesimas", std::llround(v * 1000 / copias)).add("veces", kVeces);
}

void BM_FormulaLarga(benchmark::State &state)
{
    const QString larga = QStringList(10, kCorta).join(u'+');
    bench::alternate(
        state, [] { return evaluar(kCorta, 1); }, [&] { return evaluar(larga, 10); });
    state.counters["corta_us"] = state.counters["bare_ms"] * 1000.0 / kVeces;
}
BENCHMARK(BM_FormulaLarga)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv, {{"BM_FormulaLarga", 15}});
}
