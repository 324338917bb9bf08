#include "ratioreporter.h"

#include "benchdb.h"

#include <QApplication>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace kuvo::bench {

RatioReporter::RatioReporter(std::string program, std::map<std::string, double> targets)
    : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), m_program(std::move(program)),
      m_targets(std::move(targets))
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
        const std::string &name = r.run_name.function_name;
        // Only paired benchmarks, and failed ones, are listed: a benchmark without a bare side
        // has no ratio.
        const auto seen = [&]() -> Seen & {
            if (!m_seen.count(name))
                m_names.push_back(name);
            return m_seen[name];
        };
        if (r.error_occurred) {
            Seen &s = seen();
            s.error = r.error_message; // one line, for the ratio file
            for (char &c : s.error)
                if (c == '\t' || c == '\n' || c == '\r')
                    c = ' ';
            m_failed = true;
            continue;
        }
        const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        const auto ratio = r.counters.find("ratio");
        const auto before = m_seen.find(name);
        if (ratio == r.counters.end() || !(r.run_type == Run::RT_Iteration || median)
            || (before != m_seen.end() && before->second.median && !median))
            continue;
        Seen &s = seen();
        const auto counter = [&r](const char *key) {
            const auto it = r.counters.find(key);
            return it == r.counters.end() ? 0.0 : it->second.value;
        };
        s.ratio = ratio->second.value;
        s.bareMs = counter("bare_ms");
        s.kuvoMs = counter("kuvo_ms");
        s.median = median;
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    const char *engine = engineName();
    std::FILE *out = nullptr;
    if (const char *path = std::getenv("KUVO_BENCH_RATIOS"); path && *path)
        out = std::fopen(path, "a");
    std::printf("\nRatios on %s (program time / bare time, median of the rounds):\n", engine);
    for (const std::string &name : m_names) {
        const Seen &s = m_seen[name];
        const auto t = m_targets.find(name);
        std::string target = "-";
        if (t != m_targets.end()) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", t->second);
            target = text;
        }
        if (!s.error.empty())
            std::printf("  %-28s FAILED: %s\n", name.c_str(), s.error.c_str());
        else
            std::printf("  %-28s %6.2f  (bare %.1f ms, program %.1f ms; target: %s)\n", name.c_str(), s.ratio, s.bareMs,
                        s.kuvoMs, t == m_targets.end() ? "none" : ("at most " + target).c_str());
        if (out)
            std::fprintf(out, "%s\t%s\t%s\t%.2f\t%.1f\t%.1f\t%s\t%s\n", engine, m_program.c_str(), name.c_str(), s.ratio,
                         s.bareMs, s.kuvoMs, target.c_str(), s.error.c_str());
    }
    std::fflush(stdout);
    if (out)
        std::fclose(out);
}

int runBenchmarks(int argc, char **argv, std::map<std::string, double> targets)
{
    const std::string program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(program, std::move(targets));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

int runInApplication(int argc, char **argv, const std::function<void()> &beforeExit,
                     std::map<std::string, double> targets)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int status = runBenchmarks(argc, argv, std::move(targets));
    beforeExit();
    return status;
}

} // namespace kuvo::bench
