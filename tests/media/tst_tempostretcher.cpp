// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A recording played slower or faster keeps its pitch and lasts exactly as much longer or
// shorter as the pace says, stretched whole or as it plays through the engine; and the
// position a span player reports is in the recording's own frames, whatever the pace.

#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "platform/media/sampledsound.h"
#include "platform/media/soundspanplayer.h"
#include "platform/media/tempostretcher.h"

#include <QTest>
#include <QThread>

#include <cmath>
#include <numbers>

using namespace Lumora;

namespace {

constexpr int Rate = Audio::SampleRate;

std::vector<float> tone(double hertz, double seconds)
{
    std::vector<float> samples(size_t(seconds * Rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * hertz * double(i) / Rate));
    return samples;
}

// The frequency with the most energy between 100 and 2000 Hz, to 0.5 Hz, over a window
// from the middle of the sound (Goertzel's filter at each candidate).
double spectralPeak(const std::vector<float> &samples)
{
    const size_t length = 16384;
    const size_t from = samples.size() > length ? (samples.size() - length) / 2 : 0;
    const size_t count = std::min(length, samples.size());
    double best = 0;
    double bestPower = -1;
    for (double f = 100; f <= 2000; f += 0.5) {
        const double w = 2 * std::numbers::pi * f / Rate;
        const double c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (size_t i = 0; i < count; ++i) {
            // A Hann window keeps one peak from leaking into its neighbours.
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(count - 1));
            const double s = samples[from + i] * hann + c * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

std::shared_ptr<const SampledSound> stereo(const std::vector<float> &mono)
{
    std::vector<float> frames(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i)
        frames[2 * i] = frames[2 * i + 1] = mono[i];
    return SampledSound::fromSamples(std::move(frames));
}

} // namespace

class TestTempoStretcher : public QObject
{
    Q_OBJECT

private slots:
    void lengthAndPitch_data();
    void lengthAndPitch();
    void spanPlayerThroughTheEngine_data();
    void spanPlayerThroughTheEngine();
    void destroyedWhilePlaying();
};

void TestTempoStretcher::lengthAndPitch_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<double>("hertz");
    for (const double pace : { 0.75, 0.875, 1.25, 1.5 })
        for (const double hertz : { 220.0, 440.0 })
            QTest::addRow("pace %.3f, %.0f Hz", pace, hertz) << pace << hertz;
}

void TestTempoStretcher::lengthAndPitch()
{
    QFETCH(double, pace);
    QFETCH(double, hertz);
    const std::vector<float> input = tone(hertz, 3.0);
    const std::vector<float> output = TempoStretcher::stretch(input, pace, Rate);
    const double expected = double(input.size()) / pace;
    // The sound lasts 1 / pace as long, within 2 %.
    QVERIFY2(std::abs(double(output.size()) - expected) <= 0.02 * expected,
        qPrintable(QStringLiteral("%1 samples, %2 expected").arg(output.size()).arg(expected)));
    // Its pitch stays: the spectral peak within 2 % of the tone's.
    const double peak = spectralPeak(output);
    QVERIFY2(std::abs(peak - hertz) <= 0.02 * hertz, qPrintable(QStringLiteral("peak at %1 Hz").arg(peak)));
    // Not silence, nor clipped.
    double energy = 0;
    for (float s : output)
        energy += double(s) * s;
    const double rms = std::sqrt(energy / double(output.size()));
    QVERIFY2(rms > 0.2 && rms < 0.6, qPrintable(QString::number(rms)));
}

void TestTempoStretcher::spanPlayerThroughTheEngine_data()
{
    QTest::addColumn<double>("pace");
    QTest::newRow("as made") << 1.0;
    QTest::newRow("slower") << 0.75;
    QTest::newRow("faster") << 1.5;
}

void TestTempoStretcher::spanPlayerThroughTheEngine()
{
    QFETCH(double, pace);
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    options.soundFontFolders = {};
    auto engine = std::make_shared<AudioEngine>(options);
    const auto sound = stereo(tone(440, 3.0));
    // One second out of the middle.
    const qint64 from = Rate, to = 2 * Rate;
    SoundSpanPlayer player(engine, sound, from, to, pace);
    player.play();
    QCOMPARE(player.positionFrames(), from);

    std::vector<float> heard;
    QList<QPair<qint64, qint64>> positions; // frames heard, position reported
    QElapsedTimer clock;
    clock.start();
    while (player.isPlaying() && clock.elapsed() < 20000) {
        // Only what the stretcher has made: pulling past it would play silence into the tone.
        const AudioEngine::DeviceStatus status = engine->status(player.device());
        const qint64 ready = status.length - status.position;
        if (ready <= 0 && !status.ended) {
            QThread::msleep(1);
            continue;
        }
        const int count = int(std::clamp<qint64>(ready, 1, Audio::BufferFrames));
        const std::vector<float> buffer = engine->pull(count);
        for (size_t i = 0; i < buffer.size(); i += 2)
            heard.push_back(buffer[i]);
        positions.append({ engine->status(player.device()).position, player.positionFrames() });
    }
    QVERIFY(!player.isPlaying());
    const qint64 played = engine->status(player.device()).position;
    const double expected = double(to - from) / pace;
    // Played for 1 / pace of the span's length, within 2 %.
    QVERIFY2(std::abs(double(played) - expected) <= 0.02 * expected, qPrintable(QString::number(played)));
    QCOMPARE(player.positionFrames(), to);
    // The position counts the recording's frames: the frames heard times the pace.
    for (const auto &[out, position] : std::as_const(positions))
        QVERIFY(std::abs(double(position - from) - double(out) * pace) <= 1.0 + pace);
    heard.resize(size_t(played));
    const double peak = spectralPeak(heard);
    QVERIFY2(std::abs(peak - 440) <= 0.02 * 440, qPrintable(QStringLiteral("peak at %1 Hz").arg(peak)));
}

void TestTempoStretcher::destroyedWhilePlaying()
{
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    options.soundFontFolders = {};
    auto engine = std::make_shared<AudioEngine>(options);
    const auto sound = stereo(tone(440, 20.0));
    quint64 device = 0;
    {
        SoundSpanPlayer player(engine, sound, 0, sound->frames(), 0.75);
        player.play();
        device = player.device();
        engine->pull(4096);
    }
    // The stretcher's thread is gone with the player, and so is its stream.
    QVERIFY(!engine->status(device).playing);
}

QTEST_APPLESS_MAIN(TestTempoStretcher)
#include "tst_tempostretcher.moc"
