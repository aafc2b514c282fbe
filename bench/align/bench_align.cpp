// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The aligner on narrations that the reader's voice did not make: every page of the sample
// book (its title, a line break, its text, as the window hands it over) spoken by other
// voices of the speech library at other paces and pitches, with silence and a breath at
// the ends, a room's reverberation and hiss and a quiet music bed, at 16, 44.1 and 48 kHz.
//   Align: one page's alignment, reference speech included, on one core.
// After the table: the distance between each word start written and the true one (median
// and 90th percentile), the words left unplaced, and the alignment's time against the
// recordings' length (the baseline: real time).

#include "narration.h"
#include "reader/align/wordaligner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace Lumora;

namespace {

struct Page
{
    QString text;
};

QList<Page> BookPages()
{
    const QDir content(QStringLiteral(LUMORA_BOOK_SOURCES));
    auto lines = [&](const QString &name) {
        QFile f(content.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')) : QStringList();
    };
    const QStringList pages = lines(QStringLiteral("data/pages.dat"));
    const QStringList titles = lines(QStringLiteral("label/label.dat"));
    QList<Page> out;
    QStringList seen;
    for (qsizetype p = 0; p < pages.size() && p < titles.size(); ++p) {
        const QString story = pages[p].trimmed();
        if (story.isEmpty() || seen.contains(story))
            continue;
        seen << story;
        QStringList text = lines(QStringLiteral("text/b%1.txt").arg(story));
        while (!text.isEmpty() && text.last().isEmpty())
            text.removeLast();
        out.append({ titles[p] + QLatin1Char('\n') + text.join(QLatin1Char('\n')) });
    }
    return out;
}

struct Condition
{
    const char *name;
    Narration::Voice voice;
    Narration::Room room;
};

const Condition Conditions[] = {
    { "ru+f3 150 wpm, 44.1 kHz", { QStringLiteral("ru+f3"), 150, 60 }, { 44100, 1.5, 1.0, 0.004, 0.015, 0.25, 1 } },
    { "ru+m3 100 wpm, 48 kHz", { QStringLiteral("ru+m3"), 100, 40 }, { 48000, 2.0, 1.5, 0.006, 0.02, 0.3, 2 } },
    { "ru+klatt4 170 wpm, 16 kHz", { QStringLiteral("ru+klatt4"), 170, 55 },
        { 16000, 1.0, 1.0, 0.004, 0.015, 0.2, 3 } },
};

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1) + 0.5)];
}

void Align(benchmark::State &state)
{
    const QList<Page> pages = BookPages();
    const Page &page = pages.at(2);
    const Narration::Narration n = Narration::narrate(page.text, Conditions[0].voice, Conditions[0].room);
    for (auto _ : state) {
        const auto reference = SpeechReference().speak(page.text);
        benchmark::DoNotOptimize(WordAligner::align(n.mono, n.sampleRate, reference));
    }
    state.counters["recording_s"] = double(n.mono.size()) / n.sampleRate;
}
BENCHMARK(Align)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void Figures()
{
    const QList<Page> pages = BookPages();
    std::vector<double> errors;
    int words = 0, unplaced = 0, missing = 0;
    double alignSeconds = 0, recordedSeconds = 0;
    for (const Condition &c : Conditions) {
        std::vector<double> own;
        for (const Page &page : pages) {
            const Narration::Narration n = Narration::narrate(page.text, c.voice, c.room);
            if (n.mono.empty()) {
                std::fprintf(stderr, "the speech library cannot speak: no figures\n");
                return;
            }
            const auto begin = std::chrono::steady_clock::now();
            const auto reference = SpeechReference().speak(page.text);
            const WordAligner::Result r = WordAligner::align(n.mono, n.sampleRate, reference);
            alignSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            recordedSeconds += r.seconds;
            for (size_t k = 0; k < r.words.size(); ++k) {
                if (n.truth[k] < 0) {
                    ++missing;
                    continue;
                }
                ++words;
                if (!r.words[k].placed) {
                    ++unplaced;
                    continue;
                }
                own.push_back(std::abs(r.words[k].start - n.truth[k]));
            }
        }
        std::printf("%-28s median %5.1f ms, 90th percentile %6.1f ms over %zu words\n", c.name,
            1000 * Percentile(own, 0.5), 1000 * Percentile(own, 0.9), own.size());
        errors.insert(errors.end(), own.begin(), own.end());
    }
    std::printf("\nword starts: median %.1f ms, 90th percentile %.1f ms (%zu words; %d of %d left unplaced; %d without "
                "a true time)\n",
        1000 * Percentile(errors, 0.5), 1000 * Percentile(errors, 0.9), errors.size(), unplaced, words, missing);
    std::printf("alignment: %.2f s for %.1f s of recordings, %.0f times faster than real time, one core\n",
        alignSeconds, recordedSeconds, recordedSeconds / alignSeconds);
}

// A word left out of the recording, and one said twice: whether the one left out is
// reported and how far the others move.
void Faults()
{
    const QList<Page> pages = BookPages();
    const Condition &c = Conditions[0];
    int reported = 0, falselyUnplaced = 0, pagesTried = 0;
    std::vector<double> dropped, repeated;
    for (const Page &page : pages) {
        const Narration::Narration n = Narration::narrate(page.text, c.voice, c.room);
        if (n.mono.empty())
            return;
        const QList<TextSpan> spans = TextWords(page.text);
        // A word of five letters or more in the middle of the page.
        size_t k = size_t(spans.size() / 2);
        while (k < size_t(spans.size()) && spans[qsizetype(k)].length < 5)
            ++k;
        if (k + 1 >= size_t(spans.size()) || n.truth[k] < 0)
            continue;
        ++pagesTried;
        const auto reference = SpeechReference().speak(page.text);
        const Narration::Narration without = Narration::withoutWord(n, k);
        const WordAligner::Result a = WordAligner::align(without.mono, without.sampleRate, reference);
        reported += !a.words[k].placed;
        for (size_t q = 0; q < a.words.size(); ++q) {
            if (q == k || without.truth[q] < 0)
                continue;
            if (!a.words[q].placed)
                ++falselyUnplaced;
            else
                dropped.push_back(std::abs(a.words[q].start - without.truth[q]));
        }
        const Narration::Narration twice = Narration::withWordTwice(n, k);
        const WordAligner::Result b = WordAligner::align(twice.mono, twice.sampleRate, reference);
        for (size_t q = 0; q < b.words.size(); ++q)
            if (q != k && twice.truth[q] >= 0 && b.words[q].placed)
                repeated.push_back(std::abs(b.words[q].start - twice.truth[q]));
    }
    std::printf("a word left out: reported on %d of %d pages; the other words' starts: median %.1f ms, 90th "
                "percentile %.1f ms, %d of them unplaced\n",
        reported, pagesTried, 1000 * Percentile(dropped, 0.5), 1000 * Percentile(dropped, 0.9), falselyUnplaced);
    std::printf("a word said twice: the other words' starts: median %.1f ms, 90th percentile %.1f ms\n",
        1000 * Percentile(repeated, 0.5), 1000 * Percentile(repeated, 0.9));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Figures();
    Faults();
    return 0;
}
