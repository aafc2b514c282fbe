// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the splash picture on screen, under a private Xvfb desktop with openbox:
// the reader against a minimal Qt program that shows the same picture, and against a Qt
// program with as many controls as the reader's main window. Each run also records the
// process's peak resident memory. After the usual table the ratios of the medians follow.

#include "screenprobe.h"
#include "startedprogram.h"
#include "xsession.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace Lumora::Bench;
using namespace std::chrono_literals;

namespace {

const std::string ReaderPath = STARTUP_BENCH_READER;

std::string folderOf(const std::string &path)
{
    return path.substr(0, path.rfind('/'));
}

enum class Program { Reader, PictureBaseline, WidgetsBaseline };

struct Setup
{
    const ScreenProbe *probe = nullptr;
    QImage picture;
    std::string picturePath;
};
Setup TheSetup;

std::vector<std::string> commandFor(Program program)
{
    switch (program) {
    case Program::Reader:
        return { ReaderPath };
    case Program::PictureBaseline:
        return { STARTUP_BENCH_PICTURE_BASELINE, TheSetup.picturePath };
    case Program::WidgetsBaseline:
        return { STARTUP_BENCH_WIDGETS_BASELINE, TheSetup.picturePath };
    }
    return {};
}

bool pictureGone(std::chrono::seconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (TheSetup.probe->showsCentred(TheSetup.picture)) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void StartToSplash(benchmark::State &state, Program program)
{
    QTemporaryDir home;
    double peakMiB = 0;
    int runs = 0;
    for (auto _ : state) {
        if (!pictureGone(10s)) {
            state.SkipWithError("the picture of an earlier run is still on screen");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        StartedProgram run(commandFor(program), home.path().toStdString());
        if (!run.started()) {
            state.SkipWithError("the program could not be started");
            break;
        }
        bool shown = false;
        auto now = start;
        while (!(shown = TheSetup.probe->showsCentred(TheSetup.picture)) && run.running() && now - start < 60s) {
            std::this_thread::sleep_for(2ms);
            now = std::chrono::steady_clock::now();
        }
        const auto onScreen = std::chrono::steady_clock::now();
        if (!shown) {
            state.SkipWithError("the picture never came on screen");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(onScreen - start).count());
        // Let the start settle (the reader's music begins with the splash) before the peak.
        std::this_thread::sleep_for(300ms);
        peakMiB += double(run.peakKiB()) / 1024.0;
        ++runs;
    }
    if (runs > 0)
        state.counters["peak_MiB"] = peakMiB / runs;
}

void registerAll()
{
    const struct
    {
        const char *name;
        Program program;
    } programs[] = { { "Lumora", Program::Reader }, { "QtPicture", Program::PictureBaseline },
        { "QtWidgets98", Program::WidgetsBaseline } };
    for (const auto &p : programs) {
        benchmark::RegisterBenchmark((std::string("StartToSplash/") + p.name).c_str(), StartToSplash, p.program)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2)
            ->Repetitions(5);
    }
}

// Medians per program, then the two ratios the start is judged by.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const std::string name = run.benchmark_name();
            const size_t a = name.find('/') + 1;
            const std::string program = name.substr(a, name.find('/', a) - a);
            m_seconds[program] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto peak = run.counters.find("peak_MiB");
            if (peak != run.counters.end())
                m_peakMiB[program] = peak->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nMedians, same run:\n");
        for (const auto &[program, seconds] : m_seconds)
            std::printf("  %-12s start to picture %7.1f ms, peak %6.1f MiB\n", program.c_str(), seconds * 1000,
                m_peakMiB[program]);
        ratio("start to splash picture", m_seconds, "Lumora", "QtPicture", "1.2");
        ratio("peak memory", m_peakMiB, "Lumora", "QtWidgets98", "1.5");
        std::fflush(stdout);
    }

private:
    static void ratio(const char *what, const std::map<std::string, double> &values, const char *measured,
        const char *baseline, const char *goal)
    {
        const auto m = values.find(measured);
        const auto b = values.find(baseline);
        if (m == values.end() || b == values.end() || b->second <= 0)
            return;
        std::printf("  %-24s %s / %s = %.2fx (goal <= %sx)\n", what, measured, baseline, m->second / b->second, goal);
    }

    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_peakMiB;
};

} // namespace

int main(int argc, char **argv)
{
    // Repetitions of the three programs are shuffled so that a change in the machine's load
    // falls on all of them alike.
    std::vector<char *> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    TheSetup.picturePath = folderOf(ReaderPath) + "/data/FirstP.bmp";
    TheSetup.picture = QImage(QString::fromStdString(TheSetup.picturePath)).convertToFormat(QImage::Format_RGB32);
    if (TheSetup.picture.isNull()) {
        std::fprintf(stderr, "no splash picture at %s (build the sample book)\n", TheSetup.picturePath.c_str());
        return 1;
    }
    XSession session(1280, 1024);
    if (session.display().empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    ScreenProbe probe(session.display());
    if (!probe.isOpen()) {
        std::fprintf(stderr, "cannot open display %s\n", session.display().c_str());
        return 1;
    }
    TheSetup.probe = &probe;
    std::printf("Xvfb %s at %dx%d with openbox; splash picture %dx%d\n", session.display().c_str(), session.width(),
        session.height(), TheSetup.picture.width(), TheSetup.picture.height());

    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
