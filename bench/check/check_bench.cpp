// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The content check's cost: the whole sample book against reading every byte of its content
// folders (the least any check must do), and generated trees of 50 and 500 pages, each
// against reading its own bytes. After the table it prints the ratios from the same run.

#include "bookfixture.h"

#include "platform/core/cp1251.h"
#include "reader/check/contentcheck.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace Lumora;

namespace {

// A content tree of `pages` pages, each with its own picture and text, on the test book.
std::unique_ptr<Test::BookFixture> makeTree(int pages)
{
    auto book = std::make_unique<Test::BookFixture>();
    QByteArray index;
    QByteArray titles;
    for (int p = 1; p <= pages; ++p) {
        index += QByteArray::number(p) + "\r\n";
        titles += ToCp1251(QStringLiteral("Страница %1\r\n").arg(p));
        book->writeBitmap(QStringLiteral("pic/b%1.bmp").arg(p), Test::BookFixture::storyColor(p), QSize(200, 245));
        book->write(QStringLiteral("text/b%1.txt").arg(p),
            ToCp1251(QStringLiteral("История %1.\r\nВторая строка рассказа.\r\n").arg(p)).repeated(8));
    }
    book->write(QStringLiteral("data/pages.dat"), index);
    book->write(QStringLiteral("label/label.dat"), titles);
    return book;
}

// Builds the tree for a page count on the first call and keeps it, since the library calls a
// benchmark function several times while it settles the iteration count. Callers pass the result
// as an argument, so the building ends before their timed loop starts.
const QString &tree(int pages)
{
    static std::map<int, std::unique_ptr<Test::BookFixture>> trees;
    auto &t = trees[pages];
    if (!t)
        t = makeTree(pages);
    // The returned reference must outlive the call, so the string is kept in a static map; entries
    // of a std::map stay in place when others are added.
    static std::map<int, QString> folders;
    folders[pages] = t->folder();
    return folders[pages];
}

// Sums the lengths of the files below the folder, each read whole into memory. A file that cannot
// be opened adds nothing and does not stop the walk.
qint64 readAllBytes(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().size();
    }
    return total;
}

void runCheck(benchmark::State &state, const QString &folder)
{
    for (auto _ : state) {
        // A new check for each iteration, so its construction is part of the measured time.
        ContentCheck check(folder);
        const QList<Finding> findings = check.run();
        benchmark::DoNotOptimize(findings.size());
    }
}

void runRead(benchmark::State &state, const QString &folder)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readAllBytes(folder));
}

void CheckSampleBook(benchmark::State &state)
{
    runCheck(state, QStringLiteral(LUMORA_DISC_DIR));
}
void ReadSampleBook(benchmark::State &state)
{
    runRead(state, QStringLiteral(LUMORA_DISC_DIR));
}
void Check50(benchmark::State &state)
{
    runCheck(state, tree(50));
}
void Read50(benchmark::State &state)
{
    runRead(state, tree(50));
}
void Check500(benchmark::State &state)
{
    runCheck(state, tree(500));
}
void Read500(benchmark::State &state)
{
    runRead(state, tree(500));
}

BENCHMARK(CheckSampleBook)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadSampleBook)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Check50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Read50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Check500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Read500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each row names two benchmarks by their function names. A name that matches no finished run drops
// its row from the output without a message, so renaming a benchmark means changing it here too.
const struct
{
    const char *measured;
    const char *baseline;
    const char *meaning;
} Ratios[] = {
    { "CheckSampleBook", "ReadSampleBook", "the sample book checked / its bytes read" },
    { "Check50", "Read50", "50 pages checked / their bytes read" },
    { "Check500", "Read500", "500 pages checked / their bytes read" },
    { "Check500", "Check50", "500 pages / 50 pages checked (10x is linear)" },
    { "Read500", "Read50", "500 pages / 50 pages read" },
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // The name is taken without suffixes such as /real_time, so it equals the one in
            // Ratios. The adjusted time is per iteration in the run's own unit: 12.5 ms divided by
            // the multiplier 1000 is stored as 0.0125 s.
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_seconds[run.run_name.function_name]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios (real time, same run):\n");
        for (const auto &r : Ratios) {
            const auto m = m_seconds.find(r.measured);
            const auto b = m_seconds.find(r.baseline);
            // With a benchmark filter one side of a pair may be missing, and then the row is
            // skipped; the test on the baseline also rules out a division by zero.
            if (m != m_seconds.end() && b != m_seconds.end() && b->second > 0)
                std::printf("  %-16s / %-15s = %6.2fx  %s\n", r.measured, r.baseline, m->second / b->second, r.meaning);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is built, so the default has to be
    // set before that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Initialize takes the library's own flags out of argv; whatever is left after the program
    // name is reported as unknown and ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
