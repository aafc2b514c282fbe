// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the splash picture on screen, under a private Xvfb desktop with openbox:
// the reader against a Qt program with as many controls as the reader's main window (the
// goal is held against it) and, for reference, a minimal Qt program that shows the same
// picture. Each run also records the process's peak resident memory. The reader and the
// 98-control program run again on a 3840 x 2160 desktop beside the 1280 x 1024 one, for the
// memory a large screen costs; a program doing the reader's work besides its controls (the
// same-work baseline) judges the reader's peak memory. --earlier=PATH adds another build of
// the reader to the same run, --repetitions=N repeats each start on the usual desktop N times
// (5 unless given). After the usual table the ratios of the medians follow.

#include "screenprobe.h"
#include "startedprogram.h"
#include "xsession.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iconv.h>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Lumora::Bench;
using namespace std::chrono_literals;

namespace {

// The reader built beside the benchmark, or another build's given as --reader=PATH (to compare
// two builds on the same book, each in a run of its own).
std::string ReaderPath = STARTUP_BENCH_READER;
// Another build of the reader given as --earlier=PATH, measured in the same run as
// "LumoraEarlier", for a before and after on one machine at one time.
std::string EarlierPath;
// Repetitions on the usual desktop, each the median of two starts; --repetitions=N for more
// on a noisy machine.
int UsualRepetitions = 5;

std::string folderOf(const std::string &path)
{
    return path.substr(0, path.rfind('/'));
}

// A list file's Windows-1251 line in UTF-8, as the file is named on disk.
std::string fromCp1251(const std::string &line)
{
    iconv_t convert = iconv_open("UTF-8", "CP1251");
    if (convert == iconv_t(-1))
        return line;
    std::string out(line.size() * 3 + 1, '\0');
    char *in = const_cast<char *>(line.data());
    size_t inLeft = line.size();
    char *to = out.data();
    size_t outLeft = out.size();
    iconv(convert, &in, &inLeft, &to, &outLeft);
    iconv_close(convert);
    out.resize(out.size() - outLeft);
    return out;
}

enum class Program { Reader, EarlierReader, PictureBaseline, WidgetsBaseline, SameWorkBaseline };

// A private desktop of one size and the probe that looks at it.
struct Desktop
{
    std::string name; // "1280x1024"
    const XSession *session = nullptr;
    const ScreenProbe *probe = nullptr;
};

struct Setup
{
    QImage picture;
    std::string picturePath;
    // What the same-work baseline draws and plays, as the reader finds them.
    std::vector<std::string> sameWork;
};
Setup TheSetup;

std::vector<std::string> commandFor(Program program)
{
    switch (program) {
    case Program::Reader:
        return { ReaderPath };
    case Program::EarlierReader:
        return { EarlierPath };
    case Program::PictureBaseline:
        return { STARTUP_BENCH_PICTURE_BASELINE, TheSetup.picturePath };
    case Program::WidgetsBaseline:
        return { STARTUP_BENCH_WIDGETS_BASELINE, TheSetup.picturePath };
    case Program::SameWorkBaseline: {
        std::vector<std::string> command { STARTUP_BENCH_WIDGETS_BASELINE, TheSetup.picturePath, "--same-work" };
        command.insert(command.end(), TheSetup.sameWork.begin(), TheSetup.sameWork.end());
        return command;
    }
    }
    return {};
}

bool pictureGone(const Desktop &desktop, std::chrono::seconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (desktop.probe->showsCentred(TheSetup.picture)) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// The process's peak memory once it has not grown for half a second (at most 5 s on).
long settledPeakKiB(const StartedProgram &run)
{
    const auto end = std::chrono::steady_clock::now() + 5s;
    long peak = run.peakKiB();
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end && std::chrono::steady_clock::now() - since < 500ms) {
        std::this_thread::sleep_for(50ms);
        const long now = run.peakKiB();
        if (now != peak) {
            peak = now;
            since = std::chrono::steady_clock::now();
        }
    }
    return peak;
}

void StartToSplash(benchmark::State &state, Program program, const Desktop *desktop)
{
    QTemporaryDir home;
    double peakMiB = 0;
    int runs = 0;
    for (auto _ : state) {
        if (!pictureGone(*desktop, 10s)) {
            state.SkipWithError("the picture of an earlier run is still on screen");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        StartedProgram run(commandFor(program), home.path().toStdString(), desktop->session->display());
        if (!run.started()) {
            state.SkipWithError("the program could not be started");
            break;
        }
        bool shown = false;
        auto now = start;
        while (!(shown = desktop->probe->showsCentred(TheSetup.picture)) && run.running() && now - start < 60s) {
            std::this_thread::sleep_for(2ms);
            now = std::chrono::steady_clock::now();
        }
        const auto onScreen = std::chrono::steady_clock::now();
        if (!shown) {
            state.SkipWithError("the picture never came on screen");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(onScreen - start).count());
        // The peak is read once the start has settled: whatever a program still loads after
        // its splash is on screen (the reader's music begins with the splash) counts too.
        peakMiB += double(settledPeakKiB(run)) / 1024.0;
        ++runs;
    }
    if (runs > 0)
        state.counters["peak_MiB"] = peakMiB / runs;
}

// "StartToSplash/<program>" on the usual desktop, "StartToSplash@<size>/<program>" on the
// large one.
void registerAll(const Desktop &usual, const Desktop &large)
{
    const struct
    {
        const char *name;
        Program program;
        bool onLarge;
    } programs[] = { { "Lumora", Program::Reader, true }, { "LumoraEarlier", Program::EarlierReader, true },
        { "QtPicture", Program::PictureBaseline, false }, { "QtWidgets98", Program::WidgetsBaseline, true },
        { "QtSameWork", Program::SameWorkBaseline, true } };
    for (const auto &p : programs) {
        if (p.program == Program::EarlierReader && EarlierPath.empty())
            continue;
        benchmark::RegisterBenchmark((std::string("StartToSplash/") + p.name).c_str(), StartToSplash, p.program, &usual)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2)
            ->Repetitions(UsualRepetitions);
        if (!p.onLarge || !large.probe)
            continue;
        benchmark::RegisterBenchmark(
            ("StartToSplash@" + large.name + "/" + p.name).c_str(), StartToSplash, p.program, &large)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3);
    }
}

// Medians per desktop and program, then the ratios the start is judged by.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(std::string usual, std::string large)
        : m_usual(std::move(usual))
        , m_large(std::move(large))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            // "StartToSplash[@<desktop>]/<program>/..."
            const std::string name = run.benchmark_name();
            const size_t slash = name.find('/');
            const size_t at = name.find('@');
            const std::string desktop = at < slash ? name.substr(at + 1, slash - at - 1) : m_usual;
            const std::string program = name.substr(slash + 1, name.find('/', slash + 1) - slash - 1);
            Median &m = m_medians[desktop][program];
            m.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto peak = run.counters.find("peak_MiB");
            if (peak != run.counters.end())
                m.peakMiB = peak->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nMedians, same run:\n");
        for (const auto &[desktop, programs] : m_medians) {
            for (const auto &[program, m] : programs)
                std::printf("  %-10s %-12s start to picture %7.1f ms, peak %6.1f MiB\n", desktop.c_str(),
                    program.c_str(), m.seconds * 1000, m.peakMiB);
        }
        const auto seconds = [](const Median &m) { return m.seconds; };
        const auto peak = [](const Median &m) { return m.peakMiB; };
        ratio("start to splash picture", find(m_usual, "Lumora"), find(m_usual, "QtWidgets98"), seconds,
            "Lumora / QtWidgets98", "(goal <= 1.2x)");
        ratio("start to splash picture", find(m_usual, "LumoraEarlier"), find(m_usual, "QtWidgets98"), seconds,
            "LumoraEarlier / QtWidgets98", "(the earlier build)");
        ratio("peak memory", find(m_usual, "LumoraEarlier"), find(m_usual, "QtSameWork"), peak,
            "LumoraEarlier / QtSameWork", "(the earlier build)");
        ratio("start to splash picture", find(m_usual, "Lumora"), find(m_usual, "QtPicture"), seconds,
            "Lumora / QtPicture", "(the bare picture program, for reference)");
        ratio("peak memory", find(m_usual, "Lumora"), find(m_usual, "QtWidgets98"), peak, "Lumora / QtWidgets98", "");
        ratio("peak memory", find(m_usual, "Lumora"), find(m_usual, "QtSameWork"), peak, "Lumora / QtSameWork",
            "(goal <= 1.15x)");
        const std::string large = "Lumora " + m_large + " / " + m_usual;
        ratio("peak memory", find(m_large, "Lumora"), find(m_usual, "Lumora"), peak, large.c_str(), "(goal <= 1.3x)");
        const std::string plain = "QtWidgets98 " + m_large + " / " + m_usual;
        ratio("peak memory", find(m_large, "QtWidgets98"), find(m_usual, "QtWidgets98"), peak, plain.c_str(),
            "(the plain program's own growth, for reference)");
        ratio("peak memory", find(m_large, "Lumora"), find(m_large, "QtWidgets98"), peak,
            ("Lumora / QtWidgets98 at " + m_large).c_str(), "");
        ratio("peak memory", find(m_large, "Lumora"), find(m_large, "QtSameWork"), peak,
            ("Lumora / QtSameWork at " + m_large).c_str(), "");
        if (const Median *l = find(m_large, "Lumora"), *u = find(m_usual, "Lumora"), *wl = find(m_large, "QtWidgets98"),
            *wu = find(m_usual, "QtWidgets98");
            l && u && wl && wu)
            std::printf("  %-24s Lumora %+.1f MiB, QtWidgets98 %+.1f MiB (goal: Lumora's no more)\n",
                ("growth to " + m_large).c_str(), l->peakMiB - u->peakMiB, wl->peakMiB - wu->peakMiB);
        std::fflush(stdout);
    }

private:
    struct Median
    {
        double seconds = 0;
        double peakMiB = 0;
    };

    const Median *find(const std::string &desktop, const char *program) const
    {
        const auto d = m_medians.find(desktop);
        if (d == m_medians.end())
            return nullptr;
        const auto p = d->second.find(program);
        return p == d->second.end() ? nullptr : &p->second;
    }

    template <typename Value>
    static void ratio(const char *what, const Median *measured, const Median *baseline, Value value, const char *which,
        const char *goal)
    {
        if (!measured || !baseline || value(*baseline) <= 0)
            return;
        std::printf("  %-24s %s = %.2fx %s\n", what, which, value(*measured) / value(*baseline), goal);
    }

    const std::string m_usual;
    const std::string m_large;
    std::map<std::string, std::map<std::string, Median>> m_medians;
};

} // namespace

int main(int argc, char **argv)
{
    // Repetitions of the three programs are shuffled so that a change in the machine's load
    // falls on all of them alike.
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--reader=", 0) == 0)
            ReaderPath = arg.substr(9);
        else if (arg.rfind("--earlier=", 0) == 0)
            EarlierPath = arg.substr(10);
        else if (arg.rfind("--repetitions=", 0) == 0)
            UsualRepetitions = std::max(1, std::atoi(arg.c_str() + 14));
        else
            args.push_back(argv[i]);
    }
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
    // The background, the first page's picture, the music that starts and the SoundFont.
    {
        const std::string disc = folderOf(ReaderPath);
        std::string story = "1";
        std::ifstream pages(disc + "/data/pages.dat");
        std::getline(pages, story);
        story.erase(story.find_last_not_of("\r\n ") + 1);
        std::ifstream music(disc + "/midi/mus.lst");
        std::string piece;
        for (int line = 0; line <= 4 && std::getline(music, piece); ++line) { }
        piece.erase(piece.find_last_not_of("\r\n ") + 1);
        TheSetup.sameWork = { disc + "/data/bg.bmp", disc + "/pic/b" + story + ".bmp",
            disc + "/midi/" + fromCp1251(piece), "/usr/share/sounds/sf2/default-GM.sf2" };
    }
    // Both desktops are up for the whole run, so their repetitions interleave too.
    XSession session(1280, 1024);
    XSession largeSession(3840, 2160);
    if (session.display().empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    ScreenProbe probe(session.display());
    if (!probe.isOpen()) {
        std::fprintf(stderr, "cannot open display %s\n", session.display().c_str());
        return 1;
    }
    const Desktop usual { "1280x1024", &session, &probe };
    std::unique_ptr<ScreenProbe> largeProbe;
    if (!largeSession.display().empty())
        largeProbe = std::make_unique<ScreenProbe>(largeSession.display());
    const Desktop large { "3840x2160", &largeSession, largeProbe && largeProbe->isOpen() ? largeProbe.get() : nullptr };
    std::printf("Xvfb %s at %dx%d and %s at %dx%d with openbox; splash picture %dx%d\n", session.display().c_str(),
        session.width(), session.height(), largeSession.display().c_str(), largeSession.width(), largeSession.height(),
        TheSetup.picture.width(), TheSetup.picture.height());
    if (!large.probe)
        std::fprintf(stderr, "the %s desktop did not start; its runs are left out\n", large.name.c_str());

    registerAll(usual, large);
    RatioReporter reporter(usual.name, large.name);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
