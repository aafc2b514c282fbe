// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading-aloud benchmarks, each against a baseline from the same run:
//   FirstSound: start() on a page to its first non-silent sample leaving the mixer (the
//     silent output, consuming in real time as a sound card would), against
//   LibrarySentence: the speech library alone synthesizing the page's first sentence.
// The page is the sample book's first, as the window hands it over (its title, a line
// break, its text), so the first sentence is the one a child hears first.
//   FirstQueued: speak() to the first sound waiting in the engine's stream, the part of
//     FirstSound before the output's next buffer (it pulls one every 11.6 ms).
//   SoundFirstSound: the same for a sound already in memory (the click's path), which
//     shows what the output's buffer period alone adds.
//   ReadingCpu: the process's processor time while a page is read to its end, against the
//     wall time it takes (in cores).
//   Following: the page read to its end, each word's mark against the moment its first
//     sample leaves the mixer (the stream's first sound plus the word's place in it, the
//     places taken from the same synthesis run on a manual engine); and the wake-ups of
//     the thread that owns the reader (its context switches) and of the whole process, a
//     second, while it reads.
//   WordFirstSound: a word of the page clicked (sayWord) to its first non-silent sample
//     leaving the mixer, against
//   LibraryWord: the speech library alone synthesizing that word.
//   StretchCpu: the book maker's recording (the sample book's, else a voice-like sound of
//     the benchmark's own) played at 0.75 pace, time-stretched as it plays, in cores; and
//     PlainCpu, the same recording played as made, for what the stretching adds.
// The figures and their ratios are printed after the table.

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/textfile.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/sampledsound.h"
#include "platform/media/soundspanplayer.h"
#include "platform/speech/speechsynthesizer.h"
#include "reader/book/book.h"
#include "reader/readaloud/readaloud.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>

#include <espeak-ng/speak_lib.h>
#include <time.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace Lumora;
using Clock = std::chrono::steady_clock;

namespace {

// The sample book's first page as the window reads it; a page of its own where the build
// laid out no book.
QString SamplePage()
{
#ifdef LUMORA_SAMPLE_BOOK
    try {
        Book book;
        book.setProgramFolder(QStringLiteral(LUMORA_SAMPLE_BOOK));
        book.LoadPageIndex();
        book.LoadTitleList();
        QStringList text;
        for (const QByteArray &line : LoadLines(book.FilesOfPage(1).text))
            text << FromCp1251(line);
        return FromCp1251(book.Title(1)) + QLatin1Char('\n') + text.join(QLatin1Char('\n'));
    } catch (const Error &e) {
        std::fprintf(stderr, "no sample book (%s): a page of the benchmark's own is read\n", qPrintable(e.message()));
    }
#endif
    return QStringLiteral("Утро\nЗорелия проснулась рано. Солнце светило в окно, и кот Уголёк потягивался на лавке.");
}

// Up to the first full stop, question or exclamation mark that ends a sentence.
QString FirstSentenceOf(const QString &page)
{
    for (qsizetype i = 0; i < page.size(); ++i) {
        const QChar c = page.at(i);
        if ((c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?'))
            && (i + 1 == page.size() || page.at(i + 1).isSpace()))
            return page.left(i + 1);
    }
    return page;
}

const QString Page = SamplePage();
const QString FirstSentence = FirstSentenceOf(Page);
// A word in the page's first sentence, as a child would click it (the sample book's
// "Ясноречье", the one the end-to-end test clicks).
const TextSpan ClickedWord = TextWords(Page).value(6);

std::shared_ptr<AudioEngine> engine;
QTemporaryDir *contentDir = nullptr;
std::atomic<Clock::rep> firstSound { 0 };

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

std::vector<double> firstSoundTimes;
std::vector<double> librarySentenceTimes;
std::vector<double> firstQueuedTimes;
std::vector<double> soundFirstTimes;
double readingCores = 0;
double readingSeconds = 0;
std::vector<double> wordFirstTimes;
std::vector<double> libraryWordTimes;
std::vector<double> markLateness; // seconds; below 0 the mark came before its word's sound
double readerWakeups = 0; // a second
double processWakeups = 0; // a second
double stretchCores = 0;
double plainCores = 0;
double stretchSeconds = 0;

// Times each start to the first sample leaving the mixer, then stops and lets the mixer run
// dry of the stopped sound before the next start.
template <typename Start>
void TimeFirstSound(benchmark::State &state, ReadAloud &reader, std::vector<double> &times, Start start)
{
    for (auto _ : state) {
        firstSound = 0;
        const auto begun = Clock::now();
        start();
        while (firstSound.load() == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double seconds
            = std::chrono::duration<double>(Clock::duration(firstSound.load()) - begun.time_since_epoch()).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        reader.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

void FirstSound(benchmark::State &state)
{
    ReadAloud reader(engine);
    TimeFirstSound(state, reader, firstSoundTimes, [&] { reader.start(Page, 1, contentDir->path()); });
}

void FirstQueued(benchmark::State &state)
{
    SpeechSynthesizer synthesizer(engine);
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto utterance = synthesizer.speak(Page);
        for (;;) {
            const quint64 device = utterance->device();
            if (device && engine->status(device).length > 0)
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        firstQueuedTimes.push_back(seconds);
        synthesizer.cancel();
    }
}

void SoundFirstSound(benchmark::State &state)
{
    std::vector<float> tone(size_t(4410) * 2);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = float(0.5 * std::sin(double(i / 2) * 0.1));
    tone[0] = tone[1] = 0.25f;
    const quint64 device = engine->addSampled(SampledSound::fromSamples(std::move(tone)));
    for (auto _ : state) {
        firstSound = 0;
        const auto start = Clock::now();
        engine->play(device);
        while (firstSound.load() == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double seconds
            = std::chrono::duration<double>(Clock::duration(firstSound.load()) - start.time_since_epoch()).count();
        state.SetIterationTime(seconds);
        soundFirstTimes.push_back(seconds);
        engine->stop(device);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    engine->remove(device);
}

int countingCallback(short *, int, espeak_EVENT *)
{
    return 0;
}

void LibrarySentence(benchmark::State &state)
{
    // The library as the synthesizer set it up (initialised, Russian voice): only the
    // synthesis of the sentence, its sound thrown away.
    const QByteArray utf8 = FirstSentence.toUtf8();
    espeak_SetSynthCallback(countingCallback);
    espeak_SetParameter(espeakRATE, SpeechSynthesizer::DefaultRate, 0);
    for (auto _ : state) {
        const auto start = Clock::now();
        espeak_Synth(
            utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        librarySentenceTimes.push_back(seconds);
    }
}

double processCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void ReadingCpu(benchmark::State &state)
{
    ReadAloud reader(engine);
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&reader, &ReadAloud::finished, &loop, &QEventLoop::quit);
        const double cpu = processCpuSeconds();
        const auto start = Clock::now();
        reader.start(Page, 1, contentDir->path());
        loop.exec();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        readingSeconds = wall;
        readingCores = (processCpuSeconds() - cpu) / wall;
        state.SetIterationTime(wall);
        state.counters["cores"] = readingCores;
    }
}

// Context switches of one thread (the caller's, or every thread of the process), as
// /proc counts them: each is a wake-up or a preemption.
qint64 switchesIn(const QString &statusFile)
{
    QFile file(statusFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 switches = 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.contains("ctxt_switches:"))
            switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return switches;
}

qint64 threadSwitches()
{
    return switchesIn(QStringLiteral("/proc/thread-self/status"));
}

qint64 processSwitches()
{
    qint64 switches = 0;
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        switches += switchesIn(QStringLiteral("/proc/self/task/%1/status").arg(task));
    return switches;
}

// Where each word of the page begins in the stream the synthesizer makes of it: the same
// synthesis on an engine of its own that nothing but this pulls.
QHash<int, qint64> WordFrames()
{
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    options.soundFontFolders = {};
    const auto manual = std::make_shared<AudioEngine>(options);
    SpeechSynthesizer synthesizer(manual);
    const auto utterance = synthesizer.speak(Page);
    while (!utterance->isComplete()) {
        manual->pull(4096);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QHash<int, qint64> frames;
    for (const Utterance::Word &word : utterance->words())
        frames.insert(word.span.start, word.frame);
    return frames;
}

void Following(benchmark::State &state)
{
    const QHash<int, qint64> frames = WordFrames();
    ReadAloud reader(engine);
    for (auto _ : state) {
        std::vector<std::pair<Clock::time_point, int>> marks;
        QEventLoop loop;
        QObject::connect(&reader, &ReadAloud::highlight, &loop, [&marks](int start, int length) {
            if (length > 0)
                marks.emplace_back(Clock::now(), start);
        });
        QObject::connect(&reader, &ReadAloud::finished, &loop, &QEventLoop::quit);
        firstSound = 0;
        const qint64 threadBefore = threadSwitches();
        const qint64 processBefore = processSwitches();
        const auto start = Clock::now();
        reader.start(Page, 1, contentDir->path());
        loop.exec();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        readerWakeups = double(threadSwitches() - threadBefore) / wall;
        processWakeups = double(processSwitches() - processBefore) / wall;
        const Clock::time_point sounded { Clock::duration(firstSound.load()) };
        markLateness.clear();
        for (const auto &[at, word] : marks) {
            const auto frame = frames.constFind(word);
            if (frame == frames.constEnd())
                continue;
            const auto due = sounded
                + std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(double(*frame) / Audio::SampleRate));
            markLateness.push_back(std::chrono::duration<double>(at - due).count());
        }
        state.SetIterationTime(wall);
        state.counters["wakeups"] = readerWakeups;
    }
}

void WordFirstSound(benchmark::State &state)
{
    ReadAloud reader(engine);
    TimeFirstSound(state, reader, wordFirstTimes, [&] { reader.sayWord(Page, 1, contentDir->path(), ClickedWord); });
}

void LibraryWord(benchmark::State &state)
{
    const QByteArray utf8 = Page.mid(ClickedWord.start, ClickedWord.length).toUtf8();
    espeak_SetSynthCallback(countingCallback);
    espeak_SetParameter(espeakRATE, SpeechSynthesizer::DefaultRate, 0);
    for (auto _ : state) {
        const auto start = Clock::now();
        espeak_Synth(
            utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        libraryWordTimes.push_back(seconds);
    }
}

// The sample book's recording, or ten seconds of a voice-like sound: a buzz of harmonics
// under a syllable-rate swell, its pitch gliding.
std::shared_ptr<const SampledSound> Recording()
{
#ifdef LUMORA_SAMPLE_BOOK
    try {
        return SampledSound::decode(
            QStringLiteral(LUMORA_SAMPLE_BOOK "/voice/b90.wav"), QStringLiteral("./voice/b90.wav"));
    } catch (const Error &e) {
        std::fprintf(stderr, "no recording (%s): a sound of the benchmark's own is played\n", qPrintable(e.message()));
    }
#endif
    std::vector<float> stereo(size_t(10) * 44100 * 2);
    double phase = 0;
    for (size_t i = 0; i < stereo.size() / 2; ++i) {
        const double t = double(i) / 44100;
        phase += 2 * M_PI * (140 + 30 * std::sin(2 * M_PI * 0.5 * t)) / 44100;
        double v = 0;
        for (int h = 1; h <= 12; ++h)
            v += std::sin(h * phase) / h;
        const float s = float(0.15 * v * (0.5 + 0.5 * std::sin(2 * M_PI * 4 * t)));
        stereo[2 * i] = stereo[2 * i + 1] = s;
    }
    return SampledSound::fromSamples(std::move(stereo));
}

// Plays seconds of the recording at pace, through the silent output in real time; the
// process's processor time over the wall time.
double PlaybackCores(const std::shared_ptr<const SampledSound> &sound, double pace, double seconds)
{
    const qint64 frames = std::min<qint64>(sound->frames(), qint64(seconds * pace * 44100));
    const double cpu = processCpuSeconds();
    const auto start = Clock::now();
    {
        SoundSpanPlayer player(engine, sound, 0, frames, pace);
        player.play();
        while (player.isPlaying())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    stretchSeconds = wall;
    return (processCpuSeconds() - cpu) / wall;
}

void StretchCpu(benchmark::State &state)
{
    const auto sound = Recording();
    for (auto _ : state) {
        stretchCores = PlaybackCores(sound, 0.75, 8.0);
        state.SetIterationTime(stretchSeconds);
        state.counters["cores"] = stretchCores;
    }
}

void PlainCpu(benchmark::State &state)
{
    const auto sound = Recording();
    for (auto _ : state) {
        plainCores = PlaybackCores(sound, 1.0, 8.0);
        state.SetIterationTime(stretchSeconds);
        state.counters["cores"] = plainCores;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    contentDir = &dir;

    AudioEngine::Options options;
    options.output = AudioEngine::Output::Silent;
    options.soundFontFolders = {};
    engine = std::make_shared<AudioEngine>(options);
    engine->waitUntilStarted();
    engine->setMixObserver([](const float *stereo, int frames) {
        if (firstSound.load() != 0)
            return;
        for (int i = 0; i < frames * 2; ++i) {
            if (std::abs(stereo[i]) > 1e-4f) {
                firstSound = Clock::now().time_since_epoch().count();
                return;
            }
        }
    });
    {
        // Opened and initialised once, as the reader does before the first press.
        SpeechSynthesizer probe(engine);
        const SpeechSynthesizer::Availability availability = probe.availability();
        if (!availability.available) {
            std::fprintf(stderr, "%s\n", qPrintable(availability.reason));
            return 1;
        }
    }

    benchmark::RegisterBenchmark("FirstSound", FirstSound)
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FirstQueued", FirstQueued)
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SoundFirstSound", SoundFirstSound)
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LibrarySentence", LibrarySentence)
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadingCpu", ReadingCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("Following", Following)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("WordFirstSound", WordFirstSound)
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LibraryWord", LibraryWord)
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StretchCpu", StretchCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("PlainCpu", PlainCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double first = mean(firstSoundTimes);
    const double library = mean(librarySentenceTimes);
    if (first > 0 && library > 0)
        std::printf(
            "first sound after start: %.1f ms; the library's first sentence: %.1f ms; ratio %.2f (goal <= 1.2)\n",
            first * 1e3, library * 1e3, first / library);
    if (!firstQueuedTimes.empty() && library > 0)
        std::printf("first sound queued for the mixer: %.2f ms; ratio to the library's first sentence %.2f\n",
            mean(firstQueuedTimes) * 1e3, mean(firstQueuedTimes) / library);
    if (!soundFirstTimes.empty() && library > 0) {
        const double sound = mean(soundFirstTimes);
        std::printf("a sound in memory reaches the mixer's output in %.1f ms; first sound after start against that "
                    "plus the library's first sentence: ratio %.2f\n",
            sound * 1e3, first / (sound + library));
    }
    std::printf(
        "first sentence: %s\n", qPrintable(QString(FirstSentence).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    if (readingSeconds > 0)
        std::printf("reading a page of %.1f s used %.3f of a core (goal < 0.1)\n", readingSeconds, readingCores);
    if (!markLateness.empty()) {
        const auto [early, late] = std::minmax_element(markLateness.begin(), markLateness.end());
        std::printf("a word's mark against its first sample leaving the mixer: mean %+.1f ms, from %+.1f to %+.1f ms "
                    "(%zu words)\n",
            mean(markLateness) * 1e3, *early * 1e3, *late * 1e3, markLateness.size());
        std::printf("wake-ups while reading: the reader's thread %.1f a second, the process %.1f a second\n",
            readerWakeups, processWakeups);
    }
    const double word = mean(wordFirstTimes);
    const double libraryWord = mean(libraryWordTimes);
    if (word > 0 && libraryWord > 0)
        std::printf("a word clicked to its first sound: %.1f ms; the library's own time for the word: %.1f ms; "
                    "ratio %.2f (goal <= 1.2)\n",
            word * 1e3, libraryWord * 1e3, word / libraryWord);
    if (word > 0 && libraryWord > 0 && !soundFirstTimes.empty()) {
        // The output takes a buffer every 11.6 ms: a sound waits for the next one however
        // soon it is ready, which the sound in memory measures.
        const double sound = mean(soundFirstTimes);
        std::printf("a word clicked against the library's time for it plus a sound in memory's way out of the mixer "
                    "(%.1f ms): ratio %.2f\n",
            sound * 1e3, word / (libraryWord + sound));
    }
    std::printf("word clicked: %s\n", qPrintable(Page.mid(ClickedWord.start, ClickedWord.length)));
    if (stretchCores > 0)
        std::printf(
            "the recording at 0.75 pace used %.3f of a core (goal < 0.1); as made %.3f\n", stretchCores, plainCores);
    engine->shutdown();
    return 0;
}
