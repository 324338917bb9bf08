// The formula language on a long formula against a short one: «(2*A+B)*C-D/3+SIN(30)*(A>B)»
// and ten of it joined by "+", each evaluated whole (rewritten, parsed and evaluated) with A to
// D set; and a chain of 100 products against one of 10, where every operand on the left is all
// that came before it. The long ones are ten times as long; the ratios show whether the
// rewriting grows faster than the text. Then each formula against a bare recursive-descent
// evaluation of the same text written here: one pass over it, the value worked out as it is
// read, the variables' texts read as numbers. It reads no database: the same on every engine.
#include "pair.h"
#include "ratioreporter.h"
#include "pricedb/calculo/tcalcparser.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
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

// The least the benchmarks' formulas need: numbers, the variables, + - * /, parentheses, the
// comparisons > < = (inside parentheses there) and SIN in degrees.
class Desnudo {
public:
    Desnudo(const QString &texto, const QStringList &nombres, const QStringList &valores)
        : m_t(texto), m_nombres(nombres), m_valores(valores)
    {
    }
    double valor()
    {
        const double v = comparacion();
        if (m_i != m_t.size())
            throw std::runtime_error("the bare evaluator did not read the whole formula");
        return v;
    }

private:
    QChar actual()
    {
        while (m_i < m_t.size() && m_t[m_i] == u' ')
            ++m_i;
        return m_i < m_t.size() ? m_t[m_i] : QChar();
    }
    double comparacion()
    {
        const double a = suma();
        const QChar c = actual();
        if (c != u'>' && c != u'<' && c != u'=')
            return a;
        ++m_i;
        const double b = suma();
        return c == u'>' ? a > b : c == u'<' ? a < b : a == b;
    }
    double suma()
    {
        double v = producto();
        for (QChar c = actual(); c == u'+' || c == u'-'; c = actual()) {
            ++m_i;
            const double w = producto();
            v = c == u'+' ? v + w : v - w;
        }
        return v;
    }
    double producto()
    {
        double v = primario();
        for (QChar c = actual(); c == u'*' || c == u'/'; c = actual()) {
            ++m_i;
            const double w = primario();
            if (c == u'/' && w == 0)
                throw std::runtime_error("division by zero");
            v = c == u'*' ? v * w : v / w;
        }
        return v;
    }
    double primario()
    {
        const QChar c = actual();
        if (c == u'-') {
            ++m_i;
            return -primario();
        }
        if (c == u'(') {
            ++m_i;
            const double v = comparacion();
            if (actual() != u')')
                throw std::runtime_error("a parenthesis is not closed");
            ++m_i;
            return v;
        }
        const qsizetype inicio = m_i;
        if (c.isDigit()) {
            while (m_i < m_t.size() && (m_t[m_i].isDigit() || m_t[m_i] == u'.'))
                ++m_i;
            return QStringView(m_t).mid(inicio, m_i - inicio).toDouble();
        }
        while (m_i < m_t.size() && m_t[m_i].isLetterOrNumber())
            ++m_i;
        const QStringView nombre = QStringView(m_t).mid(inicio, m_i - inicio);
        if (nombre.isEmpty())
            throw std::runtime_error("the bare evaluator met an unknown sign");
        if (actual() == u'(') {
            if (nombre != u"SIN")
                throw std::runtime_error("the bare evaluator knows only SIN");
            return std::sin(primario() * std::numbers::pi / 180);
        }
        for (qsizetype k = 0; k < m_nombres.size(); ++k)
            if (m_nombres[k] == nombre)
                return m_valores[k].toDouble();
        throw std::runtime_error("an unknown variable");
    }

    const QString &m_t;
    const QStringList &m_nombres, &m_valores;
    qsizetype m_i = 0;
};

// Evaluates the formula kVeces times with the program or the bare evaluator; the outcome is its
// value in thousandths.
bench::Outcome evaluarCon(bool programa, const QString &formula, const QStringList &valores)
{
    double v = 0;
    for (int i = 0; i < kVeces; ++i)
        v = programa ? pricedb::CalcularFormula(formula, kNombres, valores).toDouble()
                     : Desnudo(formula, kNombres, valores).valor();
    if (!std::isfinite(v))
        throw std::runtime_error("the formula gave no number");
    return bench::Outcome().add("milesimas", std::llround(v * 1000)).add("veces", kVeces);
}

// The program against the bare evaluator on one formula.
void frenteADesnudo(benchmark::State &state, const QString &formula, const QStringList &valores)
{
    bench::alternate(
        state, [&] { return evaluarCon(false, formula, valores); }, [&] { return evaluarCon(true, formula, valores); });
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

void BM_FormulaCortaDesnuda(benchmark::State &state)
{
    frenteADesnudo(state, kCorta, kValores);
}
BENCHMARK(BM_FormulaCortaDesnuda)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

void BM_FormulaLargaDesnuda(benchmark::State &state)
{
    frenteADesnudo(state, QStringList(10, kCorta).join(u'+'), kValores);
}
BENCHMARK(BM_FormulaLargaDesnuda)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

void BM_CadenaLargaDesnuda(benchmark::State &state)
{
    frenteADesnudo(state, cadena(100), QStringList(4, QStringLiteral("1")));
}
BENCHMARK(BM_CadenaLargaDesnuda)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv, {{"BM_FormulaLarga", 15},
                                              {"BM_CadenaLarga", 15},
                                              {"BM_FormulaCortaDesnuda", 2},
                                              {"BM_FormulaLargaDesnuda", 2},
                                              {"BM_CadenaLargaDesnuda", 2}});
}
