// The formula language on a long formula against a short one: «(2*A+B)*C-D/3+SIN(30)*(A>B)»
// and ten of it joined by "+", each evaluated whole (rewritten, parsed and evaluated) with A to
// D set; and a chain of 100 products against one of 10, where every operand on the left is all
// that came before it. The long ones are ten times as long; the ratios show whether the
// rewriting grows faster than the text. It reads no database: the same on every engine.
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

// «A*B*C*D*A*…», `factores` of them; its value is 1 whatever its length.
QString cadena(int factores)
{
    QString f = QStringLiteral("A");
    for (int i = 1; i < factores; ++i)
        f += u'*' + kNombres[i % 4];
    return f;
}

void BM_CadenaLarga(benchmark::State &state)
{
    const QStringList unos(4, QStringLiteral("1"));
    const auto evaluarCadena = [&](const QString &formula) {
        double v = 0;
        for (int i = 0; i < kVeces; ++i)
            v = pricedb::CalcularFormula(formula, kNombres, unos).toDouble();
        return bench::Outcome().add("valor", v).add("veces", kVeces);
    };
    const QString corta = cadena(10), larga = cadena(100);
    bench::alternate(
        state, [&] { return evaluarCadena(corta); }, [&] { return evaluarCadena(larga); });
}
BENCHMARK(BM_CadenaLarga)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv, {{"BM_FormulaLarga", 15}, {"BM_CadenaLarga", 15}});
}
