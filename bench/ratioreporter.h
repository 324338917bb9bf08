#pragma once

// The console output of a benchmark program, and after it the ratio (program / bare) of
// each paired benchmark on the run's engine (the median when repetitions were asked for).
// When KUVO_BENCH_RATIOS names a file, each ratio is also appended to it as a line of
// tab-separated fields: engine, program, benchmark, ratio, bare ms, program ms, target,
// and the error of a failed benchmark.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kuvo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // targets: the highest ratio meant for a benchmark, by its function name.
    RatioReporter(std::string program, std::map<std::string, double> targets);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;
    bool failed() const { return m_failed; }

private:
    struct Seen {
        double ratio = 0, bareMs = 0, kuvoMs = 0;
        bool median = false;
        std::string error;
    };
    std::string m_program;
    std::map<std::string, double> m_targets;
    std::vector<std::string> m_names; // in the order they ran
    std::map<std::string, Seen> m_seen;
    bool m_failed = false;
};

// Initialises Google Benchmark with the command line, runs the benchmarks it selects with
// the reporter above and returns the program's exit status (1 when a benchmark failed).
int runBenchmarks(int argc, char **argv, std::map<std::string, double> targets = {});
// The same inside an application object on the offscreen platform (unless another is asked
// for); `beforeExit` runs while the application still lives (to free the fixture).
int runInApplication(int argc, char **argv, const std::function<void()> &beforeExit,
                     std::map<std::string, double> targets = {});

// The fixture of a program: made when a benchmark first needs it, destroyed by the main
// while the application object still lives.
template <class Fixture>
class Shared {
public:
    Fixture &operator()()
    {
        if (!m_fixture)
            m_fixture = std::make_unique<Fixture>();
        return *m_fixture;
    }
    void reset() { m_fixture.reset(); }

private:
    std::unique_ptr<Fixture> m_fixture;
};

} // namespace kuvo::bench
