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
    {"LoadLines", "RawRead", ""},
    {"PagePicture", "PlainDecode", " (goal <= 1.0x)"},
    {"PictureFullThenScaled", "PlainDecode", ""},
    {"PageTurn", "PlainDecode", " (goal <= 1.0x)"},
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                const std::string name = run.benchmark_name();
                m_times[name.substr(0, name.find('/'))] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios (real time, same run):\n");
        for (const auto &r : Ratios) {
            const auto m = m_times.find(r.measured);
            const auto b = m_times.find(r.baseline);
            if (m == m_times.end() || b == m_times.end() || b->second <= 0)
                continue;
            std::printf("  %-22s / %-12s = %.2fx%s\n", r.measured, r.baseline, m->second / b->second, r.goal);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_times; // seconds per iteration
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
