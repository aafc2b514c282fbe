// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The aligner on narrations that the reader's voice did not make: every page of the sample
// book (its title, a line break, its text, as the window hands it over) spoken by other
// voices of the speech library at other paces and pitches, with silence and a breath at
// the ends, a room's reverberation and hiss and a quiet music bed, at 16, 44.1 and 48 kHz.
//   Align: one page's alignment, reference speech included, on one core.
// After the table: the distance between each word start written and the true one (median
// and 90th percentile), the words left unplaced, and the alignment's time against the
// recordings' length (the baseline: real time). Then the same on Festival's Russian voice,
// made from a human speaker's recordings, per kind of change a real take shows: median,
// 90th percentile and the share of words more than 0.5 s off. LUMORA_ALIGN_TRACE=N prints page
// N's words (from 0) for each kind of change.

#include "festivalnarration.h"
#include "narration.h"
#include "reader/align/takejudgement.h"
#include "reader/align/wordaligner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace Lumora;

namespace {

// Measures how far the aligner's word starts lie from known true ones, and how much time aligning
// takes. Pages come from the book's source files; a speech engine turns each into samples with a
// true start per word, the page text is spoken again as the reference, and the aligner matches the
// two. Results, true times and the words of the text are all compared by the same word index, with
// a negative true time meaning that none is known. One function times a single page, another
// tabulates synthetic voices, a third cuts or doubles a word, and the last runs a table of changes
// over Festival's takes.
struct Page
{
    QString text;
};

// Line p of pages.dat names a story and line p of label.dat holds its title, so the two lists are
// walked together and the shorter one sets the end. Blank entries are skipped, and a story named
// more than once is taken at its first place only. An index into the result is therefore not a
// line number in pages.dat. A file that does not open reads as no lines, so without either list
// there are no pages.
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
        // Trailing empty lines go, so that the page ends with its last line of text and not with
        // line breaks.
        QStringList text = lines(QStringLiteral("text/b%1.txt").arg(story));
        while (!text.isEmpty() && text.last().isEmpty())
            text.removeLast();
        out.append({ titles[p] + QLatin1Char('\n') + text.join(QLatin1Char('\n')) });
    }
    return out;
}

// One row of the table in Figures: the voice to speak with and the room to place it in. The name
// is only a printed label, so it has to be changed by hand along with the numbers beside it.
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

// Takes the nearest rank without averaging neighbours: of 5 values, p = 0.9 gives 0.9 * 4 + 0.5 =
// 4.1, so index 4, the largest; of 4 values, p = 0.5 gives index 2. p must lie in 0 to 1, where 0
// is the lowest value and 1 the highest. The vector is passed by value because it is sorted here
// and callers go on using theirs. An empty one gives 0, so a printed 0 can also mean that nothing
// was measured.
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
    // The third page is the one timed, so the book must yield at least three.
    const Page &page = pages.at(2);
    // The recording is made once, outside the timed loop; only the reference speech and the
    // alignment count.
    const Narration::Narration n = Narration::narrate(page.text, Conditions[0].voice, Conditions[0].room);
    for (auto _ : state) {
        const auto reference = SpeechReference().speak(page.text);
        benchmark::DoNotOptimize(WordAligner::align(n.mono, n.sampleRate, reference));
    }
    // The recording's length in seconds, to set against the time per iteration.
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
            // An empty narration means the voice could not speak; the whole table is given up,
            // since totals over some of the pages would mislead.
            if (n.mono.empty()) {
                std::fprintf(stderr, "the speech library cannot speak: no figures\n");
                return;
            }
            // The clock starts after the narration is made and covers the reference speech as
            // well, as in the Align benchmark.
            const auto begin = std::chrono::steady_clock::now();
            const auto reference = SpeechReference().speak(page.text);
            const WordAligner::Result r = WordAligner::align(n.mono, n.sampleRate, reference);
            alignSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            recordedSeconds += r.seconds;
            for (size_t k = 0; k < r.words.size(); ++k) {
                // Words without a true time are set aside before placement is looked at, so they
                // count neither as words nor as unplaced. Unplaced words are counted but add no
                // error: the medians speak for placed words only and need reading together with
                // the unplaced count.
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
        // The chosen word must have another after it and a known true time; otherwise the page is
        // left out of the count. On a page of 40 words the search starts at word 20 and may settle
        // on word 38 at the latest. The size is tested first, which also keeps truth from being
        // indexed on a page without words.
        if (k + 1 >= size_t(spans.size()) || n.truth[k] < 0)
            continue;
        ++pagesTried;
        const auto reference = SpeechReference().speak(page.text);
        const Narration::Narration without = Narration::withoutWord(n, k);
        const WordAligner::Result a = WordAligner::align(without.mono, without.sampleRate, reference);
        // The word is no longer in the recording, so leaving it unplaced is the right answer and
        // is what counts as reported.
        reported += !a.words[k].placed;
        // The remaining words are all still spoken, so one left unplaced here is a false alarm,
        // counted apart from the distances.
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
        // The doubled word itself is passed over, as either saying of it would be a fair match;
        // only its effect on the others is measured.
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

// The share of the page's words the recording was found to say.
double Found(const WordAligner::Result &r)
{
    return r.words.empty() ? 0.0 : double(r.found) / double(r.words.size());
}

// One kind of change for FestivalFigures. The functions alter the take in place, samples and true
// times together, and get a copy, so changes do not add up from one row to the next.
struct Change
{
    // Printed in the table and also matched against the prefixes in LUMORA_ALIGN_CHANGE, so
    // renaming a row changes what selects it.
    const char *name;
    // Changes the take of a page; false when the page does not lend itself to it.
    bool (*apply)(FestivalNarration::Take &take);
    // Adds the left-out counts and the worst page's median to the printed row; the counting itself
    // goes on for all rows.
    bool leavesOut = false;
};

// The word the faults act on: one of five letters or more past the middle of the page.
size_t FaultWord(const FestivalNarration::Take &take)
{
    // Length is judged by time in the take, at least 0.35 s, not by letters. Words without a time
    // are passed over, and the search ends at the last word at the latest.
    size_t k = take.start.size() / 2;
    while (k + 1 < take.start.size() && (take.start[k] < 0 || take.end[k] - take.start[k] < 0.35))
        ++k;
    return k;
}

void Room(FestivalNarration::Take &take)
{
    // The same low level and seed each time, so rows differ by their own change and not by their
    // background noise.
    FestivalNarration::hiss(take, 0.002, 3);
}

// The comma operator runs the steps from left to right and then yields true. Their order matters:
// hiss is mostly added last, so that stretching and cutting do not touch it, while the telephone
// row adds it first so that the line's filters and the drop to 8 kHz act on it too.
const Change Changes[] = {
    { "as spoken", [](FestivalNarration::Take &t) { return Room(t), true; } },
    { "pace 0.8",
        [](FestivalNarration::Take &t) {
            // The callback gives new length over old, the inverse of pace: 1 / 0.8 = 1.25 makes
            // each piece a quarter longer.
            return FestivalNarration::stretch(
                       t, [](size_t) { return 1.25; }, 1.0),
                   Room(t), true;
        } },
    { "pace 1.25",
        [](FestivalNarration::Take &t) {
            // Pace 1.25 is a length ratio of 1 / 1.25 = 0.8.
            return FestivalNarration::stretch(
                       t, [](size_t) { return 0.8; }, 1.0),
                   Room(t), true;
        } },
    { "pitch up 4 semitones",
        [](FestivalNarration::Take &t) {
            // Four semitones are a factor of 2^(4/12), about 1.26; the length stays as it was.
            return FestivalNarration::stretch(
                       t, [](size_t) { return 1.0; }, 1.26),
                   Room(t), true;
        } },
    { "pitch down 3 semitones",
        [](FestivalNarration::Take &t) {
            // Three semitones down are 2^(-3/12), about 0.84.
            return FestivalNarration::stretch(
                       t, [](size_t) { return 1.0; }, 0.84),
                   Room(t), true;
        } },
    { "pace drifting 0.8 to 1.25",
        [](FestivalNarration::Take &t) {
            // The ratio falls evenly from 1.25 for the first piece to 0.8 for the last: with four
            // sentences 1.25, 1.10, 0.95 and 0.80, so the reading speeds up. The max keeps a page
            // of one sentence from dividing by zero.
            const double n = double(t.sentenceEnd.size());
            FestivalNarration::stretch(
                t, [n](size_t p) { return 1.25 - 0.45 * double(p) / std::max(1.0, n - 1); }, 1.0);
            return Room(t), true;
        } },
    { "pauses 0.3 to 2 s",
        [](FestivalNarration::Take &t) {
            // A fixed scatter instead of random lengths: (i * 7) % 5 runs 0, 2, 4, 1, 3, giving
            // 0.3, 1.15, 2.0, 0.725 and 1.575 s before it repeats. This silence is added to the
            // pause already there.
            FestivalNarration::holdPauses(t, [](size_t i) { return 0.3 + 1.7 * double((i * 7) % 5) / 4; });
            return Room(t), true;
        } },
    { "breaths and a cough",
        [](FestivalNarration::Take &t) {
            // The pauses are widened first, so that the noises fall into silence and not over
            // words. gapAfter then gives the middle of the widened pause, and each burst is laid
            // around it: a breath runs from 0.2 s before to 0.2 s after. The second pause gets the
            // louder, shorter and less muffled cough.
            FestivalNarration::holdPauses(t, [](size_t) { return 0.7; });
            for (size_t i = 0; i + 1 < t.sentenceEnd.size(); ++i) {
                const double at = FestivalNarration::gapAfter(t, size_t(t.sentenceEnd[i]));
                if (i == 1)
                    FestivalNarration::burst(t, at - 0.1, 0.25, 0.35f, 0.2f);
                else
                    FestivalNarration::burst(t, at - 0.2, 0.4, 0.05f, 0.7f);
            }
            return Room(t), true;
        } },
    { "a word said twice",
        [](FestivalNarration::Take &t) { return FestivalNarration::repeat(t, FaultWord(t)), Room(t), true; } },
    { "a word left out",
        [](FestivalNarration::Take &t) {
            // Skipping sets the word's true times to -1, which is how FestivalFigures later knows
            // it was left out.
            const size_t k = FaultWord(t);
            return FestivalNarration::skip(t, k, k), Room(t), true;
        },
        true },
    { "a line left out",
        [](FestivalNarration::Take &t) {
            // With four or more sentences the one taken out has others on both sides. If the
            // sentences end at words 3, 9, 15 and 20, i is 2 and words 10 to 15 go.
            if (t.sentenceEnd.size() < 4)
                return false;
            const size_t i = t.sentenceEnd.size() / 2;
            FestivalNarration::skip(t, size_t(t.sentenceEnd[i - 1]) + 1, size_t(t.sentenceEnd[i]));
            return Room(t), true;
        },
        true },
    { "music bed at -26 dB",
        [](FestivalNarration::Take &t) { return FestivalNarration::musicBed(t, -26), Room(t), true; } },
    { "telephone band", [](FestivalNarration::Take &t) { return Room(t), FestivalNarration::telephone(t), true; } },
    { "reverb",
        [](FestivalNarration::Take &t) { return Narration::reverberate(t.mono, t.sampleRate, 0.4), Room(t), true; } },
    { "all at once",
        [](FestivalNarration::Take &t) {
            // The steps build on each other. Stretching comes first, so that the added pauses and
            // noises keep their lengths; the word is doubled before reverberation, music and hiss,
            // so that these run unbroken across the joins. The length ratio rises from 0.85 to
            // 1.2, so the pace slows, and the pitch goes up by about two semitones.
            const double n = double(t.sentenceEnd.size());
            FestivalNarration::stretch(
                t, [n](size_t p) { return 0.85 + 0.35 * double(p) / std::max(1.0, n - 1); }, 1.12);
            // Adds 0.3, 1.5, 1.1 and 0.7 s in turn.
            FestivalNarration::holdPauses(t, [](size_t i) { return 0.3 + 1.2 * double((i * 3) % 4) / 3; });
            for (size_t i = 0; i + 1 < t.sentenceEnd.size(); ++i)
                FestivalNarration::burst(t, FestivalNarration::gapAfter(t, size_t(t.sentenceEnd[i])) - 0.2, 0.3,
                    i == 2 ? 0.3f : 0.04f, i == 2 ? 0.2f : 0.7f);
            FestivalNarration::repeat(t, FaultWord(t));
            Narration::reverberate(t.mono, t.sampleRate, 0.25);
            FestivalNarration::musicBed(t, -26);
            FestivalNarration::hiss(t, 0.003, 5);
            return true;
        } },
};

// Festival speaks each page once, and these takes are kept unchanged for all the rows and for the
// wrong-page test at the end. If one page cannot be spoken, nothing is measured.
void FestivalFigures()
{
    const QList<Page> pages = BookPages();
    std::vector<FestivalNarration::Take> takes;
    for (const Page &page : pages) {
        takes.push_back(FestivalNarration::speak(page.text));
        if (takes.back().mono.empty()) {
            std::fprintf(stderr, "Festival's Russian voice cannot speak (festival, festvox-ru): no figures\n");
            return;
        }
    }
    std::printf("\nFestival's Russian voice (msu_ru_nsh), word starts per kind of change:\n");
    std::vector<double> all;
    double alignSeconds = 0, recordedSeconds = 0;
    // LUMORA_ALIGN_CHANGE: the kinds of change to measure, by the start of their names,
    // separated by commas.
    const QByteArray only = qgetenv("LUMORA_ALIGN_CHANGE");
    // The prefixes are compared exactly, with no trimming of blanks: "pace,pitch up" picks the
    // three rows on pace and the one on raised pitch. An unset or empty variable runs all rows.
    const QList<QByteArray> prefixes = only.split(',');
    for (const Change &change : Changes) {
        if (!only.isEmpty() && std::none_of(prefixes.begin(), prefixes.end(), [&](const QByteArray &prefix) {
                return QByteArray(change.name).startsWith(prefix);
            }))
            continue;
        std::vector<double> errors;
        int unplaced = 0, leftOut = 0, leftOutReported = 0, tried = 0, refused = 0;
        double worstPage = 0;
        std::vector<double> confidences, agreements;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            FestivalNarration::Take take = takes[size_t(p)];
            // Kept to tell a word this change removed from one that had no time to begin with.
            const FestivalNarration::Take clean = take;
            // A page that the change does not suit drops out before it is counted as tried.
            if (!change.apply(take))
                continue;
            ++tried;
            const auto begin = std::chrono::steady_clock::now();
            const auto reference = SpeechReference().speak(pages[p].text);
            const WordAligner::Result r = WordAligner::align(take.mono, take.sampleRate, reference);
            alignSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            recordedSeconds += r.seconds;
            std::vector<double> own;
            for (size_t k = 0; k < r.words.size() && k < take.start.size(); ++k) {
                // Only words that had a time before the change count as left out; the rest never
                // matched a Festival token and say nothing about the aligner.
                if (take.start[k] < 0) {
                    if (clean.start[k] >= 0) {
                        ++leftOut;
                        leftOutReported += !r.words[k].placed;
                    }
                    continue;
                }
                if (!r.words[k].placed) {
                    ++unplaced;
                    continue;
                }
                own.push_back(std::abs(r.words[k].start - take.start[k]));
            }
            // The number counts pages as BookPages returns them, from 0. A value that is not a
            // number reads as 0 and so prints the first page.
            if (qEnvironmentVariableIsSet("LUMORA_ALIGN_TRACE")
                && p == qEnvironmentVariableIntValue("LUMORA_ALIGN_TRACE")) {
                const QList<TextSpan> spans = TextWords(pages[p].text);
                for (size_t k = 0; k < r.words.size(); ++k)
                    std::printf("  %-16s truth %7.3f-%7.3f placed %d %7.3f-%7.3f match %.2f\n",
                        qPrintable(pages[p].text.mid(spans[qsizetype(k)].start, spans[qsizetype(k)].length)),
                        take.start[k], take.end[k], int(r.words[k].placed), r.words[k].start, r.words[k].end,
                        r.words[k].match);
            }
            // This summary is printed for all pages tried as soon as the variable is set,
            // whichever page it names.
            if (qEnvironmentVariableIsSet("LUMORA_ALIGN_TRACE"))
                std::printf("  page %d: %d of %zu words placed, %d found, median %.1f ms, %d over 0.5 s off%s%s\n",
                    int(p), r.placed, r.words.size(), r.found, 1000 * Percentile(own, 0.5),
                    int(std::count_if(own.begin(), own.end(), [](double e) { return e > 0.5; })),
                    TakeJudgement::refusal(r).isEmpty() ? "" : ", refused: ", qPrintable(TakeJudgement::refusal(r)));
            // An empty refusal means the take is accepted.
            refused += !TakeJudgement::refusal(r).isEmpty();
            agreements.push_back(TakeJudgement::agreement(r));
            // A page's median, not its largest error, so that a single stray word does not decide
            // which page is worst.
            worstPage = std::max(worstPage, Percentile(own, 0.5));
            confidences.push_back(Found(r));
            errors.insert(errors.end(), own.begin(), own.end());
        }
        const double off = double(std::count_if(errors.begin(), errors.end(), [](double e) { return e > 0.5; }));
        std::printf("%-26s median %5.1f ms, 90th percentile %6.1f ms, %4.1f %% over 0.5 s off (%zu words on %d "
                    "pages, %d unplaced",
            change.name, 1000 * Percentile(errors, 0.5), 1000 * Percentile(errors, 0.9),
            errors.empty() ? 0.0 : 100 * off / double(errors.size()), errors.size(), tried, unplaced);
        if (change.leavesOut)
            std::printf(
                "; left out %d, reported %d; worst page's median %.1f ms", leftOut, leftOutReported, 1000 * worstPage);
        std::printf("; words found: lowest %.2f, median %.2f; agreement lowest %.2f; %d refused)\n",
            Percentile(confidences, 0), Percentile(confidences, 0.5), Percentile(agreements, 0), refused);
        // The errors of the rows are pooled word by word, so rows and pages with more words weigh
        // more in the closing line.
        all.insert(all.end(), errors.begin(), errors.end());
    }
    // Takes that are not the page: another page's, and noise.
    std::vector<double> wrong;
    std::vector<double> wrongAgreements;
    int accepted = 0;
    // Each page's reference is held against the following page's take, the last page against the
    // first one's. Here a refusal is the right outcome, so a low accepted count is good, and the
    // highest scores are printed because they show how near a wrong take comes to passing.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const auto reference = SpeechReference().speak(pages[p].text);
        FestivalNarration::Take other = takes[size_t((p + 1) % pages.size())];
        Room(other);
        const WordAligner::Result r = WordAligner::align(other.mono, other.sampleRate, reference);
        wrong.push_back(Found(r));
        wrongAgreements.push_back(TakeJudgement::agreement(r));
        accepted += TakeJudgement::refusal(r).isEmpty();
    }
    std::printf("another page's take: words found: highest %.2f, median %.2f; agreement highest %.2f; %d of %lld "
                "accepted\n",
        Percentile(wrong, 1), Percentile(wrong, 0.5), Percentile(wrongAgreements, 1), accepted,
        static_cast<long long>(pages.size()));
    const double off = double(std::count_if(all.begin(), all.end(), [](double e) { return e > 0.5; }));
    std::printf("Festival, all changes: median %.1f ms, 90th percentile %.1f ms, %.1f %% over 0.5 s off (%zu words)\n",
        1000 * Percentile(all, 0.5), 1000 * Percentile(all, 0.9), all.empty() ? 0.0 : 100 * off / double(all.size()),
        all.size());
    std::printf("alignment: %.2f s for %.1f s of recordings, %.0f times faster than real time, one core\n",
        alignSeconds, recordedSeconds, recordedSeconds / alignSeconds);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own flags out of the arguments. A filter given there affects
    // Align only; the three tables below run regardless. The exit code is 0 even when a voice is
    // missing, so a caller has to look at the output.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Figures();
    Faults();
    FestivalFigures();
    return 0;
}
