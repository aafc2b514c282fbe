// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The audio engine's stream resampler and the decoder's, as this build has them (a stream
// device fed in the synthesizer's 100 ms buffers of 16-bit samples; SampledSound::decode of
// a wave file), against the converters that could do their job: libsamplerate at
// SRC_SINC_FASTEST and SRC_SINC_MEDIUM_QUALITY, and SDL2's audio stream (SDL_AudioStream),
// from the library the output already uses. Built against an older engine, the same
// program measures the resampling that engine had.
//
// For each pair of rates it prints, per converter:
//   THD+N of a tone at half scale (the worst from 1 kHz to 80 % of the lower band),
//     everything in the output that is not the tone, images and aliases among it;
//   the pass band's ripple, the tone's gain from 100 Hz to 80 % of the lower band, and the
//     gain at 97 % of it, its edge;
//   an alias: a tone above the output's band going down, which should vanish;
//   the delay a click comes out with, and the sound still held back after the first
//     buffer (together, the latency the converter adds to a stream);
//   the processor time a second of sound costs (the Google Benchmark table; the thread's
//     own time, the engine's including its pulls, which copy the stream out).

#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/sampledsound.h"
#include "soundfixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <samplerate.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace Lumora;

namespace {

// The speech library's buffers: a tenth of a second.
int chunkOf(int rate)
{
    return rate / 10;
}

using Converter = std::function<std::vector<float>(const std::vector<qint16> &in, int from, int to)>;

// What the last conversion gave out after its first buffer, before any more came in.
size_t firstBufferOut = 0;

std::vector<float> viaEngine(const std::vector<qint16> &in, int from, int to)
{
    if (to != Audio::SampleRate)
        return {};
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    options.soundFontFolders = {};
    AudioEngine engine(options);
    const quint64 device = engine.addStream(from);
    engine.play(device);
    std::vector<float> out;
    const int chunk = chunkOf(from);
    const auto take = [&] {
        const AudioEngine::DeviceStatus status = engine.status(device);
        const std::vector<float> stereo = engine.pull(int(status.length - status.position));
        for (size_t i = 0; i < stereo.size(); i += 2)
            out.push_back(stereo[i]);
    };
    for (size_t at = 0; at < in.size(); at += size_t(chunk)) {
        engine.appendStream(device, in.data() + at, int(std::min<size_t>(size_t(chunk), in.size() - at)));
        take();
        if (at == 0)
            firstBufferOut = out.size();
    }
    engine.endStream(device);
    take();
    return out;
}

std::vector<float> viaSamplerate(const std::vector<qint16> &in, int from, int to, int type)
{
    int error = 0;
    SRC_STATE *state = src_new(type, 1, &error);
    if (!state)
        return {};
    const double ratio = double(to) / from;
    const int chunk = chunkOf(from);
    std::vector<float> input(static_cast<size_t>(chunk));
    std::vector<float> output(size_t(std::ceil(chunk * ratio)) + 64);
    std::vector<float> out;
    for (size_t at = 0;;) {
        const int count = int(std::min<size_t>(size_t(chunk), in.size() - at));
        for (int i = 0; i < count; ++i)
            input[size_t(i)] = float(in[at + size_t(i)]) / 32768.0f;
        SRC_DATA data {};
        data.data_in = input.data();
        data.input_frames = count;
        data.data_out = output.data();
        data.output_frames = long(output.size());
        data.src_ratio = ratio;
        data.end_of_input = count == 0;
        src_process(state, &data);
        out.insert(out.end(), output.begin(), output.begin() + data.output_frames_gen);
        if (at == 0)
            firstBufferOut = out.size();
        at += size_t(data.input_frames_used);
        if (count == 0 && data.output_frames_gen == 0)
            break;
    }
    src_delete(state);
    return out;
}

std::vector<float> viaSdl(const std::vector<qint16> &in, int from, int to)
{
    SDL_AudioStream *stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, from, AUDIO_F32SYS, 1, to);
    if (!stream)
        return {};
    const int chunk = chunkOf(from);
    std::vector<float> out;
    std::vector<float> buffer(static_cast<size_t>(to));
    const auto take = [&] {
        for (;;) {
            const int got = SDL_AudioStreamGet(stream, buffer.data(), int(buffer.size() * sizeof(float)));
            if (got <= 0)
                return;
            out.insert(out.end(), buffer.begin(), buffer.begin() + got / int(sizeof(float)));
        }
    };
    for (size_t at = 0; at < in.size(); at += size_t(chunk)) {
        const int count = int(std::min<size_t>(size_t(chunk), in.size() - at));
        SDL_AudioStreamPut(stream, in.data() + at, count * int(sizeof(qint16)));
        take();
        if (at == 0)
            firstBufferOut = out.size();
    }
    SDL_AudioStreamFlush(stream);
    take();
    SDL_FreeAudioStream(stream);
    return out;
}

QTemporaryDir *fileDir = nullptr;

// Through a wave file at the source rate, as a recording is decoded.
std::vector<float> viaDecode(const std::vector<qint16> &in, int from, int to)
{
    if (to != Audio::SampleRate)
        return {};
    const QString path = fileDir->filePath(QStringLiteral("in.wav"));
    if (!SoundFixture::writeSound(
            path, from, 1, int(in.size()), [&in](int frame, int) { return float(in[size_t(frame)]) / 32768.0f; }))
        return {};
    const auto sound = SampledSound::decode(path, path);
    std::vector<float> out;
    for (size_t i = 0; i < sound->samples().size(); i += 2)
        out.push_back(sound->samples()[i]);
    return out;
}

struct Candidate
{
    std::string name;
    Converter convert;
    bool streams = true; // a decode converts whole files only
};

std::vector<Candidate> candidates()
{
    return {
        { "engine stream", viaEngine },
        { "libsamplerate fastest",
            [](const auto &in, int f, int t) { return viaSamplerate(in, f, t, SRC_SINC_FASTEST); } },
        { "libsamplerate medium",
            [](const auto &in, int f, int t) { return viaSamplerate(in, f, t, SRC_SINC_MEDIUM_QUALITY); } },
        { "SDL audio stream", viaSdl },
        { "SampledSound::decode", viaDecode, false },
    };
}

std::vector<qint16> tone(double hz, int rate, double seconds, double amplitude = 0.5)
{
    std::vector<qint16> out(size_t(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qint16(std::lround(32767.0 * amplitude * std::sin(2.0 * M_PI * hz * double(i) / rate)));
    return out;
}

struct Fit
{
    double gain = 0; // the tone's amplitude out over in
    double thdn = 0; // dB, the rest against the tone
};

// Least squares of a sine and cosine at hz over the steady middle of the output.
Fit fitTone(const std::vector<float> &out, double hz, int rate, double amplitude)
{
    Fit fit;
    const size_t from = out.size() / 5;
    const size_t to = out.size() - out.size() / 5;
    if (to <= from + 100)
        return fit;
    double ss = 0, cc = 0, sc = 0, sy = 0, cy = 0;
    for (size_t i = from; i < to; ++i) {
        const double w = 2.0 * M_PI * hz * double(i) / rate;
        const double s = std::sin(w), c = std::cos(w);
        ss += s * s;
        cc += c * c;
        sc += s * c;
        sy += s * out[i];
        cy += c * out[i];
    }
    const double det = ss * cc - sc * sc;
    const double a = (sy * cc - cy * sc) / det;
    const double b = (cy * ss - sy * sc) / det;
    double signal = 0, rest = 0;
    for (size_t i = from; i < to; ++i) {
        const double w = 2.0 * M_PI * hz * double(i) / rate;
        const double v = a * std::sin(w) + b * std::cos(w);
        signal += v * v;
        rest += (out[i] - v) * (out[i] - v);
    }
    fit.gain = std::hypot(a, b) / amplitude;
    fit.thdn = 10.0 * std::log10(std::max(rest, 1e-30) / signal);
    return fit;
}

double toDb(double gain)
{
    return 20.0 * std::log10(std::max(gain, 1e-12));
}

struct Rates
{
    int from;
    int to;
};

const Rates Pairs[] = { { 22050, 44100 }, { 16000, 44100 }, { 22050, 48000 }, { 48000, 44100 } };

void printQuality()
{
    for (const Rates &rates : Pairs) {
        const double band = std::min(rates.from, rates.to) / 2.0;
        const double top = 0.8 * band;
        std::printf("\n%d Hz to %d Hz\n", rates.from, rates.to);
        std::printf("  %-24s %9s %9s %10s %9s %9s %9s\n", "", "THD+N dB", "ripple dB", "edge dB", "alias dB",
            "delay ms", "held ms");
        for (const Candidate &candidate : candidates()) {
            if (candidate.convert(tone(1000, rates.from, 0.2), rates.from, rates.to).empty()) {
                std::printf("  %-24s (does not make this rate)\n", candidate.name.c_str());
                continue;
            }
            double worst = -400;
            for (double hz : { 1000.0, 3000.0, 5000.0, 7000.0, 10000.0, 15000.0, top }) {
                if (hz > top)
                    continue;
                const Fit fit
                    = fitTone(candidate.convert(tone(hz, rates.from, 1.0), rates.from, rates.to), hz, rates.to, 0.5);
                worst = std::max(worst, fit.thdn);
            }
            double low = 1e9, high = -1e9;
            for (double hz = 100; hz <= top; hz += 100) {
                const double gain = toDb(
                    fitTone(candidate.convert(tone(hz, rates.from, 0.5), rates.from, rates.to), hz, rates.to, 0.5)
                        .gain);
                low = std::min(low, gain);
                high = std::max(high, gain);
            }
            const double edgeHz = 0.97 * band;
            const double edge = toDb(
                fitTone(candidate.convert(tone(edgeHz, rates.from, 0.5), rates.from, rates.to), edgeHz, rates.to, 0.5)
                    .gain);
            // Going down, a tone above the output's band folds back below it.
            double alias = NAN;
            if (rates.from > rates.to) {
                const double above = 0.5 * rates.to + 0.04 * rates.to;
                const double folded = rates.to - above;
                const std::vector<float> out = candidate.convert(tone(above, rates.from, 0.5), rates.from, rates.to);
                alias = toDb(fitTone(out, folded, rates.to, 0.5).gain);
            }
            // A click halfway through a second of silence: where its peak comes out.
            std::vector<qint16> click(size_t(rates.from), 0);
            click[click.size() / 2] = 16384;
            const std::vector<float> out = candidate.convert(click, rates.from, rates.to);
            const auto peak
                = std::max_element(out.begin(), out.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
            const double due = double(click.size() / 2) * rates.to / rates.from;
            const double delay = (double(peak - out.begin()) - due) * 1e3 / rates.to;
            // Fed its first buffer, how much of it the converter still holds back.
            double held = NAN;
            if (candidate.streams) {
                firstBufferOut = 0;
                candidate.convert(tone(440, rates.from, 1.0), rates.from, rates.to);
                held = (double(chunkOf(rates.from)) * rates.to / rates.from - double(firstBufferOut)) * 1e3 / rates.to;
            }
            char heldText[32] = "-";
            if (!std::isnan(held))
                std::snprintf(heldText, sizeof heldText, "%.2f", held);
            std::printf("  %-24s %9.1f %9.2f %10.1f %9s %9.2f %9s\n", candidate.name.c_str(), worst, high - low, edge,
                std::isnan(alias) ? "-" : std::to_string(int(std::lround(alias))).c_str(), delay, heldText);
        }
    }
}

double threadSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Ten seconds of a voice-like sound: harmonics of a gliding pitch under a syllable swell.
std::vector<qint16> voiceLike(int rate)
{
    std::vector<qint16> out(size_t(10) * size_t(rate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        phase += 2 * M_PI * (140 + 30 * std::sin(2 * M_PI * 0.5 * t)) / rate;
        double v = 0;
        for (int h = 1; h <= 30 && h * 170 < rate / 2; ++h)
            v += std::sin(h * phase) / h;
        out[i] = qint16(std::lround(6000.0 * v * (0.5 + 0.5 * std::sin(2 * M_PI * 4 * t))));
    }
    return out;
}

void Cost(benchmark::State &state, Converter convert, Rates rates)
{
    const std::vector<qint16> in = voiceLike(rates.from);
    for (auto _ : state) {
        const double start = threadSeconds();
        benchmark::DoNotOptimize(convert(in, rates.from, rates.to));
        // Per second of sound.
        state.SetIterationTime((threadSeconds() - start) / 10.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    fileDir = &dir;
    for (const Rates &rates : Pairs) {
        for (const Candidate &candidate : candidates()) {
            if (!candidate.streams || candidate.convert(tone(1000, rates.from, 0.01), rates.from, rates.to).empty())
                continue;
            const std::string name = candidate.name + "/" + std::to_string(rates.from) + "-" + std::to_string(rates.to);
            benchmark::RegisterBenchmark(name.c_str(), Cost, candidate.convert, rates)
                ->UseManualTime()
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printQuality();
    return 0;
}
