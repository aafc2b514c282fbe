// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Media benchmarks. After the usual table the program prints each figure against its
// baseline from the same run: MIDI synthesis as a real-time factor and against mixing
// sampled sound, the click's latency in buffer periods of the running output, and the
// engine's cost on the caller's thread against its whole start-up.

#include "platform/core/cp1251.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/mediaplayer.h"
#include "soundfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <time.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

using namespace Lumora;
using namespace SoundFixture;
using Clock = std::chrono::steady_clock;

namespace {

// Points at the local directory object in main and owns nothing. main sets it before the first
// fixturePath call, which would otherwise dereference null.
QTemporaryDir *fixtureDir = nullptr;

QString fixturePath(const QString &name)
{
    return fixtureDir->filePath(name);
}

// A minute of busy General MIDI: eight instruments in three-note chords on every beat
// and drums on every eighth, about thirty notes sounding at once.
QByteArray busyPiece()
{
    const int programs[] = { 0, 24, 32, 40, 48, 56, 73, 88 };
    QList<MidiTrack> tracks;
    MidiTrack conductor;
    // The tempo is 500000 microseconds per beat, so two beats a second; 120 beats of 480 ticks
    // make 57600 ticks, or 60 seconds.
    conductor.tempo(0, 500000).end(120 * 480);
    tracks.append(conductor);
    for (int ch = 0; ch < 8; ++ch) {
        MidiTrack t;
        t.event(0, { 0xC0 | ch, programs[ch] }).event(0, { 0xB0 | ch, 7, 90 });
        for (int beat = 0; beat < 120; ++beat) {
            // Keeps the root between 48 and 71 while moving it from beat to beat and channel to
            // channel: channel 3 at beat 2 gives 48 + (15 + 14) % 24 = 53.
            const int root = 48 + (ch * 5 + beat * 7) % 24;
            t.event(0, { 0x90 | ch, root, 90 })
                .event(0, { 0x90 | ch, root + 4, 80 })
                .event(0, { 0x90 | ch, root + 7, 80 });
            // Times are relative to the event before. The notes end after 470 ticks and the
            // centred pitch bend below adds 10, so each beat takes exactly 480 and the tracks stay
            // in step.
            t.event(470, { 0x80 | ch, root, 0 })
                .event(0, { 0x80 | ch, root + 4, 0 })
                .event(0, { 0x80 | ch, root + 7, 0 });
            t.event(10, { 0xE0 | ch, 0, 64 });
        }
        t.end(0);
        tracks.append(t);
    }
    MidiTrack drums;
    // 240 eighths of 240 ticks are again 57600, the length of the other tracks. Every fourth
    // eighth gets note 36 and the others 42, on the General MIDI drum channel.
    for (int eighth = 0; eighth < 240; ++eighth)
        drums.event(0, { 0x99, eighth % 4 == 0 ? 36 : 42, 100 }).event(240, { 0x89, eighth % 4 == 0 ? 36 : 42, 0 });
    drums.end(0);
    tracks.append(drums);
    return midiFile(1, 480, tracks);
}

struct Piece
{
    std::string name;
    QString path;
};

// The sample book's music when the disc folder holds it, else the busy piece.
std::vector<Piece> pieces()
{
    QString disc = qEnvironmentVariable("LUMORA_DISC_DIR");
    if (disc.isEmpty())
        disc = QStringLiteral(LUMORA_DEFAULT_DISC_DIR);
    const QString folder = QDir(disc).filePath(QStringLiteral("midi"));
    const QString list = QDir(folder).filePath(QStringLiteral("mus.lst"));
    std::vector<Piece> found;
    if (QFile::exists(list)) {
        for (const QString &entry : FromCp1251(LoadLines(list)))
            if (FileExists(JoinPath(folder, entry)))
                found.push_back({ entry.toStdString(), JoinPath(folder, entry) });
    }
    // The result is never empty, and main relies on that when it calls front().
    if (found.empty())
        found.push_back({ "generated", fixturePath(QStringLiteral("busy.mid")) });
    return found;
}

// One engine shared by the mixing and file-opening benchmarks, built on first use. It is in manual
// output mode, where the benchmarks draw the sound with calls to pull, and the wait for the
// SoundFont happens here so that its loading stays out of the timed loops.
std::shared_ptr<AudioEngine> manualEngine()
{
    static std::shared_ptr<AudioEngine> engine = [] {
        AudioEngine::Options options;
        options.output = AudioEngine::Output::Manual;
        auto e = std::make_shared<AudioEngine>(options);
        e->waitForSoundFont();
        return e;
    }();
    return engine;
}

// One iteration mixes one second of sound, so its time in seconds is the real-time
// factor; a piece that ends starts again.
void mixOneSecond(benchmark::State &state, const QString &file)
{
    auto engine = manualEngine();
    MediaPlayer player(engine);
    // With an empty name the player is never opened, so the loop below does not start it and
    // measures the engine's mixing alone.
    if (!file.isEmpty()) {
        player.setFileName(file);
        player.open();
    }
    std::vector<float> buffer(size_t(Audio::BufferFrames) * Audio::Channels);
    for (auto _ : state) {
        for (int done = 0; done < Audio::SampleRate; done += Audio::BufferFrames) {
            if (player.isOpen() && !player.isPlaying())
                player.play();
            // The last pull is shortened so that the total is exactly one second. At 44100 frames
            // a second and 512 a pull, 86 pulls give 44032 frames and the last one 68.
            engine->pull(buffer.data(), std::min(Audio::BufferFrames, Audio::SampleRate - done));
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

void SampledMix(benchmark::State &state)
{
    mixOneSecond(state, fixturePath(QStringLiteral("noise.wav")));
}

void SilentMix(benchmark::State &state)
{
    mixOneSecond(state, QString());
}

// From play() on a click player to the end of mixing the first buffer that holds the
// click, on the engine's real output (the sound card, or the silent real-time sink).
void ClickLatency(benchmark::State &state)
{
    AudioEngine::Options options;
    options.soundFontFolders = {};
    auto engine = std::make_shared<AudioEngine>(options);
    state.SetLabel(engine->waitUntilStarted().toStdString());

    // The observer and the loop below hand over through these atomics, since the loop sits in a
    // wait that another thread must end. armed asks for the next audible buffer, and the observer
    // stores heard before it clears armed, so a loop that sees armed false reads the right time.
    std::atomic<bool> armed { false };
    std::atomic<qint64> heard { 0 };
    std::atomic<qint64> mixes { 0 };
    std::atomic<qint64> firstMix { 0 };
    std::atomic<qint64> lastMix { 0 };
    auto nanos = [] {
        return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
    };
    engine->setMixObserver([&](const float *stereo, int frames) {
        const qint64 now = nanos();
        if (mixes++ == 0)
            firstMix = now;
        lastMix = now;
        if (armed && std::any_of(stereo, stereo + 2 * frames, [](float v) { return v != 0.0f; })) {
            heard = now;
            armed = false;
        }
    });

    MediaPlayer click(engine);
    click.setFileName(fixturePath(QStringLiteral("click.wav")));
    click.open();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> phase(0, 11600);
    std::vector<double> latencies;
    for (auto _ : state) {
        // The observer takes any nonzero sample for the click, so the previous one must have ended
        // before the next is armed.
        while (click.isPlaying())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Land the play at a random point of the output's period.
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        // Armed before play(), or the first buffer with the click could go by unnoticed.
        armed = true;
        const qint64 start = nanos();
        click.play();
        // The polling step does not blur the result, since heard was stamped in the observer.
        while (armed)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        const double seconds = double(heard - start) / 1e9;
        latencies.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    // The observer refers to locals of this function, so it is taken off before they go.
    engine->setMixObserver({});
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        // With 200 sorted values the index is 200 * 95 / 100 = 190, so the 191st smallest is
        // reported.
        state.counters["p95_ms"] = latencies[latencies.size() * 95 / 100] * 1e3;
        state.counters["max_ms"] = latencies.back() * 1e3;
    }
    // n mixes have n - 1 gaps between them: five mixes spread over 46.44 ms give a period of 11.61
    // ms.
    if (mixes > 1)
        state.counters["period_ms"] = double(lastMix - firstMix) / double(mixes - 1) / 1e6;
}

// Processor time used by the calling thread only; time spent waiting or in the engine's own
// threads is not in it.
double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The engine's constructor, which is all the caller's thread pays; the processor time
// of that thread alone shows what waiting for a busy machine adds to it.
void EngineConstruct(benchmark::State &state)
{
    double callerCpu = 0;
    for (auto _ : state) {
        const double cpuStart = threadCpuSeconds();
        const auto start = Clock::now();
        auto engine = std::make_shared<AudioEngine>();
        const auto end = Clock::now();
        callerCpu += threadCpuSeconds() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Outside the measured span: the engine finishes loading before it is destroyed and the
        // next one starts, so one iteration's loading does not run into the next.
        engine->waitForSoundFont();
    }
    state.counters["caller_cpu_ms"] = callerCpu / double(state.iterations()) * 1e3;
}

// Construction until the output runs (done on the engine's own thread).
void EngineOutputReady(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        auto engine = std::make_shared<AudioEngine>();
        state.SetLabel(engine->waitUntilStarted().toStdString());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        engine->waitForSoundFont();
    }
}

// Construction until the SoundFont is loaded and MIDI can sound.
void SoundFontReady(benchmark::State &state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        auto engine = std::make_shared<AudioEngine>();
        engine->waitForSoundFont();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// open() on the UI thread: reading a MIDI file, against decoding the click.
void OpenFile(benchmark::State &state, const QString &file)
{
    MediaPlayer player(manualEngine());
    player.setFileName(file);
    for (auto _ : state)
        player.open();
}

struct Ratio
{
    std::string measured;
    std::string baseline;
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            // Fixed iteration counts add a suffix, as in ClickLatency/iterations:200/manual_time,
            // which is cut to ClickLatency. Without one, find returns npos and substr keeps the
            // whole name, so MidiSynthesis/ and OpenFile/ names retain their second part.
            const std::string key = name.substr(0, name.find("/iterations"));
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_seconds[key] = run.GetAdjustedRealTime() / unit;
            m_cpuSeconds[key] = run.GetAdjustedCPUTime() / unit;
            // Counters are filed under the part before the first slash, which is enough here, as
            // the benchmarks that set counters have no second part in their names.
            for (const auto &[key, counter] : run.counters)
                m_counters[name.substr(0, name.find('/'))][key] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nFigures against baselines of the same run:\n");
        // A loaded machine stretches wall time; the processor time shows the work itself.
        const double sampled = seconds("SampledMix");
        for (const auto &[name, time] : m_seconds) {
            if (name.rfind("MidiSynthesis/", 0) != 0)
                continue;
            std::printf("  %s\n      real-time factor %.4f wall, %.4f processor (goal <= 0.02); %.1fx mixing sampled "
                        "sound\n",
                name.c_str(), time, m_cpuSeconds[name], sampled > 0 ? time / sampled : 0.0);
        }
        const double latency = seconds("ClickLatency");
        // A missing counter reads as 0 here, because operator[] inserts it, and the test below
        // then drops the line.
        const double period = m_counters["ClickLatency"]["period_ms"] / 1e3;
        if (latency > 0 && period > 0)
            std::printf("  %-34s mean %.2f ms, p95 %.2f ms, max %.2f ms = %.2f / %.2f / %.2f output periods of "
                        "%.2f ms (goal <= 1 period of 512 frames, 11.61 ms)\n",
                "ClickLatency", latency * 1e3, m_counters["ClickLatency"]["p95_ms"],
                m_counters["ClickLatency"]["max_ms"], latency / period,
                m_counters["ClickLatency"]["p95_ms"] / 1e3 / period,
                m_counters["ClickLatency"]["max_ms"] / 1e3 / period, period * 1e3);
        const double construct = seconds("EngineConstruct");
        const double output = seconds("EngineOutputReady");
        const double loaded = seconds("SoundFontReady");
        // Only these two are needed for the ratio; without EngineOutputReady in the run the last
        // figure prints as 0.0 ms.
        if (construct > 0 && loaded > 0)
            std::printf("  %-34s %.3f ms on the caller's thread (%.3f ms of its processor time) = %.4f of the "
                        "%.1f ms until MIDI can sound (output ready after %.1f ms)\n",
                "EngineConstruct", construct * 1e3, m_counters["EngineConstruct"]["caller_cpu_ms"], construct / loaded,
                loaded * 1e3, output * 1e3);
        const double openMidi = seconds("OpenFile/midi");
        const double openClick = seconds("OpenFile/click");
        if (openMidi > 0 && openClick > 0)
            std::printf(
                "  %-34s %.3f ms = %.2fx opening the click\n", "OpenFile/midi", openMidi * 1e3, openMidi / openClick);
        std::fflush(stdout);
    }

private:
    // A benchmark that failed or did not run yields 0, which the callers test before they divide
    // by it.
    double seconds(const std::string &name) const
    {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> m_seconds; // per iteration
    std::map<std::string, double> m_cpuSeconds;
    std::map<std::string, std::map<std::string, double>> m_counters;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    fixtureDir = &dir;
    writeBytes(fixturePath(QStringLiteral("busy.mid")), busyPiece());
    writeClick(fixturePath(QStringLiteral("click.wav")));
    std::minstd_rand noise(1);
    // A minute of quiet stereo noise with values from -0.1 to just under 0.1: a remainder of 1999
    // gives 0.1999 - 0.1 = 0.0999. The fixed seed repeats the same samples in every run.
    writeSound(fixturePath(QStringLiteral("noise.wav")), Audio::SampleRate, 2, 60 * Audio::SampleRate,
        [&noise](int, int) { return float(noise() % 2000) / 10000.0f - 0.1f; });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const std::vector<Piece> music = pieces();
    // Registered at run time because the names and number of pieces depend on the disc folder.
    for (const Piece &piece : music)
        benchmark::RegisterBenchmark(("MidiSynthesis/" + piece.name).c_str(), mixOneSecond, piece.path)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SampledMix", SampledMix)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SilentMix", SilentMix)->Unit(benchmark::kMillisecond);
    // Only the reported latency counts as time, not the random sleep or the wait for the click to
    // end, so running to a target duration would take far more wall time than it says; the
    // iteration count is fixed instead.
    benchmark::RegisterBenchmark("ClickLatency", ClickLatency)
        ->UseManualTime()
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EngineConstruct", EngineConstruct)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EngineOutputReady", EngineOutputReady)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SoundFontReady", SoundFontReady)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenFile/midi", OpenFile, music.front().path)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("OpenFile/click", OpenFile, fixturePath(QStringLiteral("click.wav")))
        ->Unit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
