#pragma once

// The console output of a benchmark, and after it the time of each measured case over the time
// of its baseline (the median when repetitions were asked for).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace kuvo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        const char *measured;
        const char *baseline;
        const char *label;
        double target;
    };

    explicit RatioReporter(std::vector<Ratio> ratios)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), m_ratios(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred)
                continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Iteration || median) {
                Seen &s = m_ms[r.run_name.function_name];
                if (median || !s.median)
                    s = {r.GetAdjustedRealTime(), median};
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio &q : m_ratios) {
            const auto a = m_ms.find(q.measured), b = m_ms.find(q.baseline);
            if (a != m_ms.end() && b != m_ms.end() && b->second.ms > 0)
                std::printf("%s: %.2f (target: at most %g)\n", q.label, a->second.ms / b->second.ms, q.target);
        }
    }

private:
    struct Seen {
        double ms = 0;
        bool median = false;
    };
    std::vector<Ratio> m_ratios;
    std::map<std::string, Seen> m_ms;
};

} // namespace kuvo::bench
