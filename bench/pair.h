#pragma once

// A benchmark of the program's code against the bare statements or loops that do the same
// work, the two sides interleaved round by round and their results compared.
#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kuvo::bench {

// A stable number for a text (FNV-1a of its trimmed UTF-16 units), so that an outcome can sum
// the texts of many rows and tell one changed text.
inline std::int64_t huellaTexto(const QString &texto)
{
    std::uint32_t h = 2166136261u;
    for (const QChar ch : texto.trimmed())
        h = (h ^ ch.unicode()) * 16777619u;
    return h;
}

// What one side produced: named counts and sums, compared exactly with the other side's.
// Sums that the two sides may add up in another order are kept as integers.
class Outcome {
public:
    // Integer sums up to 2^53 stay exact.
    template <class Number>
    Outcome &add(std::string name, Number value)
    {
        static_assert(std::is_arithmetic_v<Number>);
        m_values.emplace_back(std::move(name), static_cast<double>(value));
        return *this;
    }
    bool operator==(const Outcome &) const = default;
    bool empty() const { return m_values.empty(); }
    std::string text() const
    {
        std::string t;
        for (const auto &[name, value] : m_values) {
            char number[32];
            std::snprintf(number, sizeof number, "%.17g", value);
            t += (t.empty() ? "" : ", ") + name + " " + number;
        }
        return t;
    }

private:
    std::vector<std::pair<std::string, double>> m_values;
};

// The stopwatch of one side: it measures only what lies between start and stop, so a side
// can set its data up and read its result back unmeasured.
class Lap {
public:
    void start() { m_start = Clock::now(); }
    void stop() { m_total += Clock::now() - m_start; }
    double ms() const { return std::chrono::duration<double, std::milli>(m_total).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start;
    Clock::duration m_total{};
};

namespace detail {

template <class Side>
Outcome runSide(Side &side, Lap &lap)
{
    if constexpr (std::is_invocable_v<Side &, Lap &>) {
        return side(lap);
    } else {
        lap.start();
        Outcome o = side();
        lap.stop();
        return o;
    }
}

} // namespace detail

// Whether this is a smoke run: every benchmark once, to show it runs, not how fast.
inline bool smokeRun()
{
    const char *v = std::getenv("KUVO_BENCH_SMOKE");
    return v && *v && std::string(v) != "0";
}

// The size a benchmark works at: `full` when it is measured, `smoke` in a smoke run, which
// only has to show that the benchmark sets itself up, runs and checks its result.
inline int sized(int full, int smoke)
{
    return smokeRun() ? smoke : full;
}

// The middle of the values (of the middle two for an even count).
inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs one unmeasured round, then one round per iteration; each round runs both sides,
// the bare one first in even rounds and the program's first in odd ones, so that drift and
// warm caches fall on both alike. A side is a callable returning its Outcome, measured whole,
// or taking a Lap to measure part of itself. The run fails when the outcomes of a round
// differ, or a side throws. Reported: each side's median time, and the median of the
// rounds' ratios (program / bare) as "ratio"; the iteration time is the round's.
// Register with UseManualTime() and a fixed, odd number of iterations.
template <class Bare, class Kuvo>
void alternate(benchmark::State &state, Bare &&bare, Kuvo &&kuvo)
{
    std::vector<double> bareMs, kuvoMs, ratios;
    int round = 0;
    // False (the run failed) when the two sides disagree.
    const auto play = [&](bool measured) {
        Lap bareLap, kuvoLap;
        Outcome bareOut, kuvoOut;
        try {
            if (round++ % 2 == 0) {
                bareOut = detail::runSide(bare, bareLap);
                kuvoOut = detail::runSide(kuvo, kuvoLap);
            } else {
                kuvoOut = detail::runSide(kuvo, kuvoLap);
                bareOut = detail::runSide(bare, bareLap);
            }
        } catch (const std::exception &e) {
            state.SkipWithError((std::string("a side failed: ") + e.what()).c_str());
            return false;
        }
        if (bareOut.empty() || !(bareOut == kuvoOut)) {
            state.SkipWithError(("the results differ: bare side " + bareOut.text() + "; program "
                                 + kuvoOut.text()).c_str());
            return false;
        }
        if (measured) {
            bareMs.push_back(bareLap.ms());
            kuvoMs.push_back(kuvoLap.ms());
            ratios.push_back(bareLap.ms() > 0 ? kuvoLap.ms() / bareLap.ms() : 0);
            state.SetIterationTime((bareLap.ms() + kuvoLap.ms()) / 1000.0);
        }
        return true;
    };
    // A smoke run (KUVO_BENCH_SMOKE set) plays one measured round: that both sides run and agree.
    const bool smoke = smokeRun();
    if (!smoke && !play(false))
        return;
    for (auto _ : state) {
        if (smoke && !ratios.empty()) {
            state.SetIterationTime(0);
            continue;
        }
        if (!play(true))
            break;
    }
    if (ratios.empty())
        return;
    state.counters["bare_ms"] = median(bareMs);
    state.counters["kuvo_ms"] = median(kuvoMs);
    state.counters["ratio"] = median(ratios);
}

} // namespace kuvo::bench
