// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound is real: MIDI pieces and the click rendered through the engine into buffers
// are audible, last as long as they should and end in silence; the output without a sound
// card keeps real time.

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/media/audioengine.h"
#include "platform/media/mediaplayer.h"
#include "platform/media/sampledsound.h"
#include "soundfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Lumora;
using namespace SoundFixture;

namespace {

// An engine of the test's own for exact sound: the shared one may still ring with the
// synthesizer's reverberation from the MIDI tests before it, which is not the same on both
// channels and not silent.
std::shared_ptr<AudioEngine> quietEngine()
{
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    options.soundFontFolders = {};
    return std::make_shared<AudioEngine>(options);
}

// The power of one frequency in the left channel of stereo frames [from, to) (Goertzel).
double tonePower(const std::vector<float> &stereo, double hz, size_t from, size_t to)
{
    const double k = 2.0 * std::cos(2.0 * M_PI * hz / 44100);
    double s1 = 0, s2 = 0;
    for (size_t f = from; f < to; ++f) {
        const double s0 = stereo[2 * f] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

} // namespace

class TestAudioEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rendersMidiTune();
    void stopSilencesMidiAtOnce();
    void everyMidiDeviceHasItsOwnChannels();
    void rendersClick_data();
    void rendersClick();
    void rendersSampleBookPieces();
    void mixIsClipped();
    void silentOutputKeepsRealTime();
    void heldEngineSoundsOnlyOnceStarted();
    void heldEngineShutDownUnstarted();
    void streamIsResampledSeamlessly_data();
    void streamIsResampledSeamlessly();
    void streamLeavesNoMirrorImage();
    void starvedStreamWaitsInSilence();
    void soundAtAnotherRateKeepsItsBand_data();
    void soundAtAnotherRateKeepsItsBand();
    void cueComesWithItsFrame_data();
    void cueComesWithItsFrame();
    void gainRampsWithoutClick_data();
    void gainRampsWithoutClick();
    void musicVolumeScalesMidi();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Plays the open player to its end, pulling in engine-sized buffers plus a tail of
    // silence; returns everything that was mixed.
    std::vector<float> renderToEnd(MediaPlayer &player, qint64 tailFrames = 0);

    QTemporaryDir m_dir;
    std::shared_ptr<AudioEngine> m_engine;
};

void TestAudioEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeBytes(path(QStringLiteral("tune.mid")), tune()));
    QVERIFY(writeBytes(path(QStringLiteral("drums.mid")), drumTune()));
    QVERIFY(writeClick(path(QStringLiteral("click.wav"))));
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    m_engine = std::make_shared<AudioEngine>(options);
    if (!m_engine->waitForSoundFont())
        QSKIP("no General MIDI SoundFont on this machine");
}

std::vector<float> TestAudioEngine::renderToEnd(MediaPlayer &player, qint64 tailFrames)
{
    std::vector<float> all;
    player.play();
    while (player.isPlaying()) {
        const std::vector<float> buffer = m_engine->pull(512);
        all.insert(all.end(), buffer.begin(), buffer.end());
    }
    const std::vector<float> tail = m_engine->pull(int(tailFrames));
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

void TestAudioEngine::rendersMidiTune()
{
    MediaPlayer player(m_engine);
    player.setFileName(path(QStringLiteral("tune.mid")));
    player.open();
    QCOMPARE(player.lengthFrames(), TuneFrames);
    QCOMPARE(player.length(), qint64(1500));

    const std::vector<float> sound = renderToEnd(player, 44100);
    QCOMPARE(player.positionFrames(), TuneFrames);
    const Level whole = measure(sound);
    QVERIFY(whole.finite);
    QVERIFY2(whole.rms > 0.01, qPrintable(QString::number(whole.rms)));
    QVERIFY(whole.peak > 0.05 && whole.peak <= 1.0);
    QVERIFY(whole.firstSounding < 441);
    // The notes sound in the slow half and in the fast half, and the last note-off lets the
    // sound die away within a second of the end.
    QVERIFY(measure(sound.data(), 44100).rms > 0.01);
    QVERIFY(measure(sound.data() + 2 * 44100, 22050).rms > 0.01);
    QVERIFY(whole.lastSounding < TuneFrames + 44100 - 1);
    QVERIFY(whole.lastSounding > TuneFrames - 4410);
}

void TestAudioEngine::stopSilencesMidiAtOnce()
{
    MediaPlayer player(m_engine);
    player.setFileName(path(QStringLiteral("tune.mid")));
    player.open();
    player.play();
    QVERIFY(measure(m_engine->pull(2048)).rms > 0.001);
    player.stop();
    // Stopped means silent, release and all, once the synthesizer has handed out the
    // rest of the 64-frame block it rendered before the stop.
    m_engine->pull(63);
    QCOMPARE(measure(m_engine->pull(2048)).peak, 0.0);
    QCOMPARE(player.positionFrames(), qint64(2048));
}

void TestAudioEngine::everyMidiDeviceHasItsOwnChannels()
{
    std::vector<std::unique_ptr<MediaPlayer>> players;
    for (int i = 0; i < 16; ++i) {
        players.push_back(std::make_unique<MediaPlayer>(m_engine));
        players.back()->setFileName(path(i == 0 ? QStringLiteral("tune.mid") : QStringLiteral("drums.mid")));
        players.back()->open();
    }
    // The first piece changes its program and volume; the drums of the last still sound,
    // on the drum channel of the last block.
    players.front()->play();
    m_engine->pull(4410);
    players.front()->stop();
    players.back()->play();
    QVERIFY(measure(m_engine->pull(4410)).rms > 0.001);
    players.back()->stop();

    MediaPlayer extra(m_engine);
    extra.setFileName(path(QStringLiteral("tune.mid")));
    try {
        extra.open();
        QFAIL("a seventeenth MIDI device opened");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("Too many MIDI files are open at once"));
    }
    // Closing one frees its channels for the next.
    players.pop_back();
    extra.open();
    QVERIFY(extra.isOpen());
}

void TestAudioEngine::rendersClick_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("frames");
    QTest::newRow("generated click") << path(QStringLiteral("click.wav")) << ClickEngineFrames;
    const QString disc = qEnvironmentVariable("LUMORA_DISC_DIR");
    const QString bookClick = QDir(disc).filePath(QStringLiteral("snd/click.wav"));
    if (!disc.isEmpty() && QFile::exists(bookClick))
        QTest::newRow("sample book click") << bookClick << qint64(-1);
}

void TestAudioEngine::rendersClick()
{
    QFETCH(QString, file);
    QFETCH(qint64, frames);
    MediaPlayer click(m_engine);
    click.setFileName(file);
    click.open();
    if (frames >= 0)
        QCOMPARE(click.lengthFrames(), frames);
    const qint64 length = click.lengthFrames();
    QVERIFY(length > 0);

    const std::vector<float> sound = renderToEnd(click, 4410);
    const Level level = measure(sound);
    // The click sounds from its first buffer, not beyond its length, and loud enough.
    QVERIFY(level.finite);
    QVERIFY(level.firstSounding >= 0 && level.firstSounding < 64);
    QVERIFY(level.lastSounding < length);
    QVERIFY2(level.peak > 0.1, qPrintable(QString::number(level.peak)));
    QVERIFY(measure(sound.data(), length).rms > 0.01);
}

void TestAudioEngine::rendersSampleBookPieces()
{
    const QString disc = qEnvironmentVariable("LUMORA_DISC_DIR");
    const QString list = QDir(disc).filePath(QStringLiteral("midi/mus.lst"));
    if (disc.isEmpty() || !QFile::exists(list))
        QSKIP("the sample book is not laid out in the disc folder");

    const QStringList pieces = FromCp1251(LoadLines(list));
    QVERIFY(!pieces.isEmpty());
    for (const QString &piece : pieces) {
        MediaPlayer player(m_engine);
        player.setFileName(JoinPath(QDir(disc).filePath(QStringLiteral("midi")), piece));
        player.open();
        const qint64 length = player.lengthFrames();
        QVERIFY2(length > 44100, qPrintable(piece));
        const std::vector<float> sound = renderToEnd(player, 22050);
        // Every piece is audible throughout: no silent stretch of two seconds or more.
        const Level level = measure(sound);
        QVERIFY2(level.finite && level.rms > 0.01 && level.peak <= 1.0, qPrintable(piece));
        QCOMPARE(qint64(sound.size() / 2), (length + 511) / 512 * 512 + 22050);
        for (qint64 at = 0; at + 88200 <= length; at += 88200)
            QVERIFY2(measure(sound.data() + 2 * at, 88200).peak > 0.001,
                qPrintable(QStringLiteral("%1 silent at %2 s").arg(piece).arg(at / 44100)));
    }
}

void TestAudioEngine::mixIsClipped()
{
    const QString loud = path(QStringLiteral("loud.wav"));
    QVERIFY(writeSound(
        loud, 44100, 2, 1000, [](int, int) { return 0.8f; }, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    MediaPlayer a(m_engine);
    MediaPlayer b(m_engine);
    for (MediaPlayer *p : { &a, &b }) {
        p->setFileName(loud);
        p->open();
        p->play();
    }
    // Two loud voices together stay within full scale.
    QCOMPARE(m_engine->pull(1)[0], 1.0f);
}

void TestAudioEngine::silentOutputKeepsRealTime()
{
    // The test runs with SDL_AUDIODRIVER=dummy: the engine must notice that nothing plays
    // the samples and consume them itself, in real time.
    AudioEngine::Options options;
    options.soundFontFolders = {};
    auto engine = std::make_shared<AudioEngine>(options);
    QCOMPARE(engine->waitUntilStarted(), QStringLiteral("silent"));

    const QString tenth = path(QStringLiteral("tenth.wav"));
    QVERIFY(writeSound(tenth, 44100, 1, 4410, [](int, int) { return 0.1f; }));
    MediaPlayer player(engine);
    player.setFileName(tenth);
    player.open();
    QElapsedTimer clock;
    clock.start();
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 10000);
    QCOMPARE(player.positionFrames(), qint64(4410));
    // 100 ms of sound cannot be used up faster than in 100 ms less the one buffer that may
    // be taken at once.
    QVERIFY2(clock.elapsed() >= 85, qPrintable(QString::number(clock.elapsed())));
}

void TestAudioEngine::heldEngineSoundsOnlyOnceStarted()
{
    // A program with its first window to show holds the output back; what it plays
    // meanwhile waits at its start and sounds whole once the output runs.
    AudioEngine::Options options;
    options.soundFontFolders = {};
    options.startWhenTold = true;
    auto engine = std::make_shared<AudioEngine>(options);
    const QString tenth = path(QStringLiteral("held.wav"));
    QVERIFY(writeSound(tenth, 44100, 1, 4410, [](int, int) { return 0.1f; }));
    MediaPlayer player(engine);
    player.setFileName(tenth);
    player.open();
    player.play();
    QTest::qWait(300);
    QVERIFY(player.isPlaying());
    QCOMPARE(player.positionFrames(), qint64(0));

    engine->start();
    engine->start(); // a second call changes nothing
    QCOMPARE(engine->waitUntilStarted(), QStringLiteral("silent"));
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 10000);
    QCOMPARE(player.positionFrames(), qint64(4410));
}

void TestAudioEngine::heldEngineShutDownUnstarted()
{
    // Shut down before it was told to start: nothing waits for a SoundFont that will
    // never load, and starting afterwards opens nothing.
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Silent;
    options.startWhenTold = true;
    AudioEngine engine(options);
    QCOMPARE(engine.soundFontState(), AudioEngine::SoundFontState::Loading);
    engine.shutdown();
    QVERIFY(!engine.waitForSoundFont());
    engine.start();
    QCOMPARE(engine.soundFontState(), AudioEngine::SoundFontState::Failed);
}

void TestAudioEngine::streamIsResampledSeamlessly_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("chunk");
    QTest::newRow("speech rate, odd chunks") << 22050 << 777;
    QTest::newRow("16 kHz, tiny chunks") << 16000 << 5;
    QTest::newRow("engine rate") << 44100 << 4096;
    QTest::newRow("48 kHz down") << 48000 << 1000;
}

void TestAudioEngine::streamIsResampledSeamlessly()
{
    QFETCH(int, rate);
    QFETCH(int, chunk);
    const auto engine = quietEngine();
    // Half a second of a 440 Hz tone at half scale, appended while it plays.
    const int count = rate / 2;
    std::vector<qint16> tone(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        tone[size_t(i)] = qint16(std::lround(16384.0 * std::sin(2.0 * M_PI * 440.0 * i / rate)));
    const quint64 device = engine->addStream(rate);
    engine->play(device);
    std::vector<float> all;
    for (int at = 0; at < count; at += chunk) {
        engine->appendStream(device, tone.data() + at, std::min(chunk, count - at));
        // Only what has arrived, so the stream never runs dry here.
        const AudioEngine::DeviceStatus now = engine->status(device);
        const std::vector<float> buffer = engine->pull(int(std::min<qint64>(256, now.length - now.position)));
        all.insert(all.end(), buffer.begin(), buffer.end());
    }
    engine->endStream(device);
    while (engine->status(device).playing) {
        const std::vector<float> buffer = engine->pull(512);
        all.insert(all.end(), buffer.begin(), buffer.end());
    }
    const AudioEngine::DeviceStatus status = engine->status(device);
    engine->remove(device);

    // As long as the source at the engine's rate, to a frame or two: the end lets the
    // filter's look-ahead through.
    QVERIFY2(std::abs(status.length - 22050) <= 2, qPrintable(QString::number(status.length)));
    QCOMPARE(status.position, status.length);
    // The pitch is kept and no seam between appends shows as a jump.
    int crossings = 0;
    double largestStep = 0;
    float previous = 0;
    bool sounding = false;
    // The tone starts and ends abruptly, and the filter rings there for about its own
    // half-length (under a millisecond): steps are looked at 3 ms in from either end.
    const qint64 tail = 3 * 44100 / 1000;
    for (qint64 f = 0; f < status.length; ++f) {
        const float v = all[size_t(2 * f)];
        QCOMPARE(all[size_t(2 * f + 1)], v);
        if (std::abs(v) > 1e-6f)
            sounding = true;
        if (sounding)
            crossings += (previous < 0) != (v < 0);
        if (f > tail && f < status.length - tail)
            largestStep = std::max(largestStep, double(std::abs(v - previous)));
        previous = v;
    }
    QVERIFY2(std::abs(crossings - 440) <= 3, qPrintable(QString::number(crossings)));
    const double toneStep = 2.0 * M_PI * 440.0 / 44100 * 0.5;
    QVERIFY2(largestStep < toneStep * 1.1, qPrintable(QString::number(largestStep)));
}

void TestAudioEngine::streamLeavesNoMirrorImage()
{
    const auto engine = quietEngine();
    // A 5 kHz tone at 22.05 kHz, doubled to the engine's rate: its mirror image at
    // 17.05 kHz, which would sound as a hiss over speech, stays 80 dB below it.
    const int count = 22050;
    std::vector<qint16> tone(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        tone[size_t(i)] = qint16(std::lround(16384.0 * std::sin(2.0 * M_PI * 5000.0 * i / 22050)));
    const quint64 device = engine->addStream(22050);
    engine->appendStream(device, tone.data(), count);
    engine->play(device);
    const std::vector<float> sound = engine->pull(40000);
    engine->remove(device);
    const auto power = [&](double hz) { return tonePower(sound, hz, 4000, 36000); };
    const double ratio = 10.0 * std::log10(power(17050) / power(5000));
    QVERIFY2(ratio < -80.0, qPrintable(QString::number(ratio)));
}

void TestAudioEngine::starvedStreamWaitsInSilence()
{
    const auto engine = quietEngine();
    std::vector<qint16> block(1000, 8192);
    const quint64 device = engine->addStream(44100);
    engine->appendStream(device, block.data(), int(block.size()));
    engine->play(device);
    std::vector<float> sound = engine->pull(3000);
    // It ran dry after its 1000 frames (at the engine's own rate they pass unfiltered,
    // none held back): silence, still playing, the position at the end of what came.
    const qint64 ready = 1000;
    QCOMPARE(measure(sound.data(), ready).firstSounding, qint64(0));
    QCOMPARE(measure(sound.data() + 2 * ready, 3000 - ready).peak, 0.0);
    AudioEngine::DeviceStatus status = engine->status(device);
    QVERIFY(status.playing);
    QVERIFY(!status.ended);
    QCOMPARE(status.position, ready);

    // More comes: it sounds again at once, then ends when marked and played out.
    engine->appendStream(device, block.data(), int(block.size()));
    sound = engine->pull(500);
    QCOMPARE(measure(sound).firstSounding, qint64(0));
    engine->endStream(device);
    engine->pull(2000);
    status = engine->status(device);
    QVERIFY(!status.playing);
    QVERIFY(status.ended);
    QCOMPARE(status.position, status.length);
    // An ended stream takes no more and does not start again.
    engine->appendStream(device, block.data(), int(block.size()));
    engine->play(device);
    QVERIFY(!engine->status(device).playing);
    QCOMPARE(measure(engine->pull(512)).peak, 0.0);
    engine->remove(device);
}

void TestAudioEngine::soundAtAnotherRateKeepsItsBand_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("stray"); // its mirror image going up, what it folds to going down
    QTest::newRow("22.05 kHz, a tone high in its band") << 22050 << 7000.0 << 15050.0;
    QTest::newRow("16 kHz") << 16000 << 5000.0 << 11000.0;
    QTest::newRow("48 kHz, a tone above the engine's band") << 48000 << 23000.0 << 21100.0;
}

// A recording made at another rate than the engine's plays at its own pitch and length,
// with nothing heard that the recording does not hold.
void TestAudioEngine::soundAtAnotherRateKeepsItsBand()
{
    QFETCH(int, rate);
    QFETCH(double, hz);
    QFETCH(double, stray);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(writeSound(
        path, rate, 1, rate, [&](int frame, int) { return float(0.5 * std::sin(2.0 * M_PI * hz * frame / rate)); }));
    const auto sound = SampledSound::decode(path, QStringLiteral("tone.wav"));
    QVERIFY2(std::abs(sound->frames() - 44100) <= 2, qPrintable(QString::number(sound->frames())));
    const std::vector<float> &samples = sound->samples();
    const double reference = tonePower(samples, hz < 22050 ? hz : stray, 4000, 40000);
    if (hz < 22050) {
        // The tone at its level, its mirror image 80 dB below it.
        std::vector<float> exact(samples.size());
        for (size_t f = 0; f < exact.size() / 2; ++f)
            exact[2 * f] = float(0.5 * std::sin(2.0 * M_PI * hz * double(f) / 44100));
        const double level = 10.0 * std::log10(reference / tonePower(exact, hz, 4000, 40000));
        QVERIFY2(std::abs(level) < 0.1, qPrintable(QString::number(level)));
        const double image = 10.0 * std::log10(tonePower(samples, stray, 4000, 40000) / reference);
        QVERIFY2(image < -80.0, qPrintable(QString::number(image)));
    } else {
        // Above the engine's band: it is gone, not folded back to where it would be heard.
        QVERIFY2(measure(samples.data() + 2 * 4000, 36000).rms < 1e-3, qPrintable(QString::number(reference)));
    }
}

void TestAudioEngine::cueComesWithItsFrame_data()
{
    // A sound of 1000 frames pulled 128 at a time: position 128, 256, 384, ..., 1000 at the
    // eighth pull.
    QTest::addColumn<bool>("stream");
    QTest::addColumn<qint64>("frame");
    QTest::addColumn<int>("stopAfter"); // pulls; 0 never
    QTest::addColumn<int>("calledAfter"); // pulls; 0 never
    constexpr qint64 end = std::numeric_limits<qint64>::max();
    QTest::newRow("a frame of a sound") << false << qint64(300) << 0 << 3;
    QTest::newRow("a frame on a buffer's edge") << false << qint64(256) << 0 << 2;
    QTest::newRow("a frame already reached") << false << qint64(0) << 0 << 1;
    QTest::newRow("the end of a sound") << false << end << 0 << 8;
    QTest::newRow("a frame of a stream") << true << qint64(300) << 0 << 3;
    QTest::newRow("the end of a stream") << true << end << 0 << 8;
    QTest::newRow("a sound stopped before its frame") << false << qint64(600) << 2 << 0;
    QTest::newRow("a sound stopped before its end") << false << end << 2 << 0;
}

void TestAudioEngine::cueComesWithItsFrame()
{
    QFETCH(bool, stream);
    QFETCH(qint64, frame);
    QFETCH(int, stopAfter);
    QFETCH(int, calledAfter);
    const auto engine = quietEngine();
    quint64 device = 0;
    if (stream) {
        // Its samples all in and its end marked: it plays its 1000 frames and ends.
        std::vector<qint16> block(1000, 8192);
        device = engine->addStream(44100);
        engine->appendStream(device, block.data(), int(block.size()));
        engine->endStream(device);
    } else {
        device = engine->addSampled(SampledSound::fromSamples(std::vector<float>(2000, 0.25f)));
    }
    QCOMPARE(engine->status(device).length, qint64(1000));
    engine->play(device);
    int calls = 0;
    int calledAt = 0;
    engine->addCue(device, frame, [&calls] { ++calls; });
    for (int pull = 1; pull <= 12; ++pull) {
        engine->pull(128);
        if (calls > 0 && calledAt == 0)
            calledAt = pull;
        if (pull == stopAfter)
            engine->stop(device);
    }
    // Called once, with the buffer that reaches the frame (or the end), and not before.
    QCOMPARE(calledAt, calledAfter);
    QCOMPARE(calls, calledAfter ? 1 : 0);

    // Cues on one device are each called once, in their own time; a removed device calls
    // none.
    const quint64 other = engine->addSampled(SampledSound::fromSamples(std::vector<float>(2000, 0.25f)));
    engine->play(other);
    int first = 0;
    int second = 0;
    engine->addCue(other, std::numeric_limits<qint64>::max(), [&first] { ++first; });
    engine->addCue(other, 0, [&second] { ++second; });
    engine->pull(1);
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
    engine->pull(1200);
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
    engine->play(other);
    engine->addCue(other, 0, [&first] { ++first; });
    engine->remove(other);
    engine->pull(128);
    QCOMPARE(first, 1);
}

void TestAudioEngine::gainRampsWithoutClick_data()
{
    QTest::addColumn<bool>("stream");
    QTest::newRow("sampled") << false;
    QTest::newRow("stream") << true;
}

void TestAudioEngine::gainRampsWithoutClick()
{
    const auto engine = quietEngine();
    QFETCH(bool, stream);
    // A constant level shows the gain itself, sample by sample.
    const float level = 0.5f;
    quint64 device = 0;
    std::unique_ptr<MediaPlayer> player;
    if (stream) {
        std::vector<qint16> block(44100, 16384);
        device = engine->addStream(44100);
        engine->appendStream(device, block.data(), int(block.size()));
        engine->play(device);
    } else {
        QVERIFY(writeSound(path(QStringLiteral("level.wav")), 44100, 2, 44100, [](int, int) { return 0.5f; }));
        player = std::make_unique<MediaPlayer>(engine);
        player->setFileName(path(QStringLiteral("level.wav")));
        player->open();
        player->play();
    }
    engine->pull(1000);
    if (stream)
        engine->setGain(device, 0.25f);
    else
        player->setVolume(0.25f);
    const std::vector<float> sound = engine->pull(2000);
    // From the full level down to a quarter in even steps of at most 1/RampFrames of it.
    QVERIFY(std::abs(sound[0] - level) < 1e-3f);
    const float step = level / AudioEngine::RampFrames * 1.01f;
    for (size_t f = 1; f < sound.size() / 2; ++f) {
        QVERIFY(sound[2 * f] <= sound[2 * (f - 1)] + 1e-6f);
        QVERIFY2(sound[2 * (f - 1)] - sound[2 * f] <= step, qPrintable(QString::number(f)));
    }
    QVERIFY(std::abs(sound[2 * AudioEngine::RampFrames + 2] - level * 0.25f) < 1e-3f);
    QVERIFY(std::abs(sound.back() - level * 0.25f) < 1e-3f);
    if (stream)
        engine->remove(device);
}

void TestAudioEngine::musicVolumeScalesMidi()
{
    // The same start of the tune at full volume and at a third: the level follows (the
    // synthesizer's reverberation varies a little from run to run).
    double rms[2] = {};
    const float volumes[2] = { 1.0f, 1.0f / 3 };
    for (int i = 0; i < 2; ++i) {
        MediaPlayer player(m_engine);
        player.setVolume(volumes[i]);
        player.setFileName(path(QStringLiteral("tune.mid")));
        player.open();
        player.play();
        rms[i] = measure(m_engine->pull(22050)).rms;
        player.stop();
        m_engine->pull(44100);
    }
    QVERIFY(rms[0] > 0.01);
    QVERIFY2(std::abs(rms[1] / rms[0] - 1.0 / 3) < 0.06, qPrintable(QString::number(rms[1] / rms[0])));
}

QTEST_GUILESS_MAIN(TestAudioEngine)
#include "tst_audioengine.moc"
