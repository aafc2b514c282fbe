// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program: runs on Qt's offscreen platform and, after the usual table,
// prints each measured path as a ratio to its baseline from the same run.

#include "benchfiles.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The paths and the baselines they are judged against.
const struct
{
    const char *measured;
    const char *baseline;
    const char *goal;
} Ratios[] = {
    { "LoadLines", "RawRead", "" },
    { "PagePicture", "PlainDecode", " (goal <= 1.0x)" },
    { "PictureFullThenScaled", "PlainDecode", "" },
    { "PageTurn", "PlainDecode", " (goal <= 1.0x)" },
    { "PageTurnReadAhead", "PlainDecode", " (goal <= 1.0x)" },
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate)
                m_times[run.aggregate_name][name] = seconds;
            else if (m_times["single"].count(name) == 0)
                m_times["single"][name] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // With repetitions the median and the fastest repetition are given; the fastest
        // is the figure least disturbed by other work on the machine.
        const bool repeated = m_times.count("median") != 0;
        std::printf("\nRatios (real time, same run%s):\n", repeated ? "; median, fastest repetition" : "");
        for (const auto &r : Ratios) {
            if (repeated) {
                const double median = ratio("median", r.measured, r.baseline);
                const double fastest = ratio("min", r.measured, r.baseline);
                if (median > 0)
                    std::printf("  %-22s / %-12s = %.2fx, %.2fx%s\n", r.measured, r.baseline, median, fastest, r.goal);
            } else if (const double single = ratio("single", r.measured, r.baseline); single > 0) {
                std::printf("  %-22s / %-12s = %.2fx%s\n", r.measured, r.baseline, single, r.goal);
            }
        }
        std::fflush(stdout);
    }

private:
    double ratio(const std::string &kind, const std::string &measured, const std::string &baseline)
    {
        const auto &times = m_times[kind];
        const auto m = times.find(measured);
        const auto b = times.find(baseline);
        if (m == times.end() || b == times.end() || b->second <= 0)
            return 0;
        return m->second / b->second;
    }

    std::map<std::string, std::map<std::string, double>> m_times; // kind → name → seconds
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Lumora::Bench::RunBenchEnd();
    benchmark::Shutdown();
    return 0;
}
