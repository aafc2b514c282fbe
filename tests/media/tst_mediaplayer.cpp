// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's contract on an engine whose output the test pulls itself: open, play, stop
// and close, rewinding at the end, the device chosen by extension, and the open errors.

#include "platform/core/error.h"
#include "platform/media/audioengine.h"
#include "platform/media/mediaplayer.h"
#include "soundfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Lumora;
using namespace SoundFixture;

// Drives MediaPlayer objects on engines in manual output mode, where sound advances by the frames
// a test pulls, so positions and samples can be compared exactly. initTestCase() writes the ramp,
// the click and the tune into a temporary folder and builds the engine that the playback tests
// share; the two SoundFont tests at the end build their own. The usual path is setFileName(),
// open(), play() and pull(), after which the test checks position, playing state and pulled
// samples. A test with a _data function runs once for each row that function adds.
class TestMediaPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stopKeepsPositionAndPlayResumes();
    void playAtEndRewinds_data();
    void playAtEndRewinds();
    void playWhilePlayingDoesNotRestart();
    void noDevice_data();
    void noDevice();
    void failedOpenLeavesNoDevice();
    void openingAnotherFileStopsTheFirst();
    void twoPlayersMix();
    void deviceByExtension_data();
    void deviceByExtension();
    void namesMatchIgnoringCase();
    void openErrors_data();
    void openErrors();
    void pipeIsRefused();
    void unreadableFile();
    void noSoundFontInstalled();
    void damagedSoundFont();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Frames of a constant level on both sides, written as 32-bit float at 44.1 kHz.
    QString constant(const QString &name, float level, int frames);
    // A ramp 0, 1/n, 2/n... so a frame's value tells where in the file playback is.
    QString ramp(const QString &name, int frames);
    std::shared_ptr<AudioEngine> manualEngine(const QStringList &soundFontFolders = {}) const;

    // Declared before the engine, so it is destroyed after it and the files outlast whatever the
    // engine may still be using.
    QTemporaryDir m_dir;
    // Shared by the tests, so a player that goes out of scope while playing must fall silent:
    // otherwise its sound would leak into the next test's peak and sample checks.
    std::shared_ptr<AudioEngine> m_engine;
};

// Float samples keep the level exact, which lets twoPlayersMix() compare sums without a tolerance.
// A write failure ends the whole run through qFatal, because QVERIFY returns without a value and
// cannot be used in a function that returns a string.
QString TestMediaPlayer::constant(const QString &name, float level, int frames)
{
    const QString p = path(name);
    if (!writeSound(
            p, 44100, 2, frames, [level](int, int) { return level; }, SF_FORMAT_WAV | SF_FORMAT_FLOAT))
        qFatal("cannot write %s", qPrintable(p));
    return p;
}

QString TestMediaPlayer::ramp(const QString &name, int frames)
{
    const QString p = path(name);
    // The channel is ignored, so both sides carry the same value. With 1000 frames, frame 300
    // holds 0.3 and the last frame 0.999; the ramp never reaches full level.
    auto value = [frames](int f, int) { return float(f) / float(frames); };
    if (!writeSound(p, 44100, 2, frames, value, SF_FORMAT_WAV | SF_FORMAT_FLOAT))
        qFatal("cannot write %s", qPrintable(p));
    return p;
}

std::shared_ptr<AudioEngine> TestMediaPlayer::manualEngine(const QStringList &soundFontFolders) const
{
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    options.soundFontFolders = soundFontFolders;
    return std::make_shared<AudioEngine>(options);
}

// Files that later tests open by name must be written here, before any of them runs. A skip in
// this function skips the whole class, the sampled sound tests included, since the MIDI rows need
// a SoundFont.
void TestMediaPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ramp(QStringLiteral("ramp.wav"), 1000);
    writeClick(path(QStringLiteral("click.wav")));
    writeBytes(path(QStringLiteral("tune.mid")), tune());
    m_engine = manualEngine(defaultSoundFontFolders());
    // Waits for loading to finish, so that no later open() of a MIDI file depends on how fast the
    // SoundFont loads.
    if (!m_engine->waitForSoundFont())
        QSKIP("no General MIDI SoundFont on this machine");
}

void TestMediaPlayer::stopKeepsPositionAndPlayResumes()
{
    MediaPlayer player(m_engine);
    player.setFileName(path(QStringLiteral("ramp.wav")));
    player.open();
    QVERIFY(player.isOpen());
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.lengthFrames(), qint64(1000));
    // Milliseconds, rounded down: 1000 frames at 44.1 frames per millisecond make 22.67, reported
    // as 22.
    QCOMPARE(player.length(), qint64(22));

    player.play();
    QVERIFY(player.isPlaying());
    m_engine->pull(300);
    QCOMPARE(player.positionFrames(), qint64(300));

    player.stop();
    QVERIFY(!player.isPlaying());
    // A stopped device neither sounds nor moves.
    QCOMPARE(measure(m_engine->pull(300)).peak, 0.0);
    QCOMPARE(player.positionFrames(), qint64(300));

    player.play();
    // A single frame is enough, as the ramp's value tells its place: 300 / 1000 gives 0.3, while a
    // restart would give 0.
    const std::vector<float> next = m_engine->pull(1);
    // Playback goes on from frame 300, not from the start.
    QCOMPARE(next[0], 0.3f);
    QCOMPARE(player.positionFrames(), qint64(301));
}

void TestMediaPlayer::playAtEndRewinds_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("sampled") << QStringLiteral("ramp.wav");
    QTest::newRow("MIDI") << QStringLiteral("tune.mid");
}

void TestMediaPlayer::playAtEndRewinds()
{
    QFETCH(QString, file);
    MediaPlayer player(m_engine);
    player.setFileName(path(file));
    player.open();
    player.play();
    const qint64 length = player.lengthFrames();
    // Stops one frame short of the end, so that the next single frame shows the exact moment at
    // which playing turns off. A device that ended early or late by one frame would fail one of
    // the two checks around it.
    m_engine->pull(int(length - 1));
    QVERIFY(player.isPlaying());
    m_engine->pull(1);
    // The device ends exactly at its length and stays there, silent; nothing repeats.
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.positionFrames(), length);
    m_engine->pull(4410);
    QCOMPARE(player.positionFrames(), length);

    player.play();
    QVERIFY(player.isPlaying());
    QCOMPARE(player.positionFrames(), qint64(0));
    const Level level = measure(m_engine->pull(1000));
    QCOMPARE(player.positionFrames(), qint64(1000));
    // Proves that the rewound device really sounds and does not merely report a moving position.
    // Some delay is allowed because the ramp's first frame is itself zero.
    QVERIFY(level.firstSounding >= 0 && level.firstSounding < 100);
}

void TestMediaPlayer::playWhilePlayingDoesNotRestart()
{
    MediaPlayer click(m_engine);
    click.setFileName(path(QStringLiteral("click.wav")));
    click.open();
    click.play();
    m_engine->pull(200);
    // Nothing is pulled between this call and the position check, so any change from 200 could
    // only come from play() itself.
    click.play();
    // A second play while the click sounds lets it run on.
    QCOMPARE(click.positionFrames(), qint64(200));
    QVERIFY(click.isPlaying());
}

void TestMediaPlayer::noDevice_data()
{
    QTest::addColumn<QString>("history");
    QTest::newRow("never opened") << "none";
    QTest::newRow("closed") << "closed";
    QTest::newRow("after a failed open") << "failed";
}

// The three histories must end in the same state: no device, with play() and stop() both raising
// the same error. The "failed" history also passes through a normal open and close before its
// failing open.
void TestMediaPlayer::noDevice()
{
    QFETCH(QString, history);
    MediaPlayer player(m_engine);
    if (history != QLatin1String("none")) {
        player.setFileName(path(QStringLiteral("ramp.wav")));
        player.open();
        player.close();
    }
    if (history == QLatin1String("failed")) {
        player.setFileName(path(QStringLiteral("missing.wav")));
        QVERIFY_THROWS_EXCEPTION(Error, player.open());
    }
    QVERIFY(!player.isOpen());
    for (auto operation : { &MediaPlayer::play, &MediaPlayer::stop }) {
        try {
            (player.*operation)();
            // QFAIL records the failure and returns from the test; it is not meant to reach the
            // catch below, which handles the error that is expected.
            QFAIL("no error without a device");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("No MCI device open"));
        }
    }
    // Closing without a device is harmless.
    player.close();
}

void TestMediaPlayer::failedOpenLeavesNoDevice()
{
    MediaPlayer player(m_engine);
    player.setFileName(path(QStringLiteral("ramp.wav")));
    player.open();
    player.play();
    m_engine->pull(100);

    player.setFileName(path(QStringLiteral("missing.wav")));
    QVERIFY_THROWS_EXCEPTION(Error, player.open());
    // The piece that played was closed by the open and nothing took its place.
    QVERIFY(!player.isOpen());
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.device(), MediaPlayer::Device::None);
    QCOMPARE(measure(m_engine->pull(100)).peak, 0.0);
}

void TestMediaPlayer::openingAnotherFileStopsTheFirst()
{
    // 4410 frames leave 3410 unplayed after the pull of 1000, so the silence checked below cannot
    // be due to the sound having run out.
    const QString loud = constant(QStringLiteral("loud.wav"), 0.5f, 4410);
    MediaPlayer player(m_engine);
    player.setFileName(loud);
    player.open();
    player.play();
    m_engine->pull(1000);

    player.setFileName(path(QStringLiteral("ramp.wav")));
    player.open();
    // The new device stands at its start and the old one no longer sounds.
    QVERIFY(!player.isPlaying());
    QCOMPARE(player.positionFrames(), qint64(0));
    QCOMPARE(measure(m_engine->pull(100)).peak, 0.0);

    // Opening the same file again starts it over as well.
    player.setFileName(loud);
    player.open();
    player.play();
    m_engine->pull(1000);
    // The file name is kept from the earlier setFileName(), so this reopens the same file while it
    // plays, at frame 1000.
    player.open();
    QCOMPARE(player.positionFrames(), qint64(0));
    QVERIFY(!player.isPlaying());
}

// The levels 0.25, 0.5 and their sum 0.75 are exact in binary floating point and stay below full
// scale, so the mix can be compared for equality and no limiting comes into it.
void TestMediaPlayer::twoPlayersMix()
{
    MediaPlayer music(m_engine);
    music.setFileName(constant(QStringLiteral("quarter.wav"), 0.25f, 4410));
    music.open();
    MediaPlayer click(m_engine);
    click.setFileName(constant(QStringLiteral("half.wav"), 0.5f, 4410));
    click.open();

    music.play();
    click.play();
    // Both devices sound in the same buffer, added together.
    QCOMPARE(m_engine->pull(1)[0], 0.75f);

    music.stop();
    // Stopping the music leaves the click alone.
    QCOMPARE(m_engine->pull(1)[0], 0.5f);
    QVERIFY(click.isPlaying());
}

// A soundFormat of 0 marks a MIDI row, whose bytes are written as they stand; other rows have the
// click encoded in the given format. The row without an extension holds wave data and must still
// reach the sampled device.
void TestMediaPlayer::deviceByExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("midiBytes");
    QTest::addColumn<int>("soundFormat");
    QTest::addColumn<MediaPlayer::Device>("device");

    const QByteArray smf = tune();
    using D = MediaPlayer::Device;
    QTest::newRow(".mid") << "a.mid" << smf << 0 << D::Midi;
    QTest::newRow(".MIDI") << "a.MIDI" << smf << 0 << D::Midi;
    QTest::newRow(".kar") << "a.kar" << smf << 0 << D::Midi;
    QTest::newRow(".rmi") << "a.rmi" << riffWrapped(smf) << 0 << D::Midi;
    QTest::newRow(".wav") << "a.wav" << QByteArray() << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << D::Sampled;
    QTest::newRow(".WAV") << "b.WAV" << QByteArray() << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << D::Sampled;
    QTest::newRow(".aiff") << "a.aiff" << QByteArray() << (SF_FORMAT_AIFF | SF_FORMAT_PCM_24) << D::Sampled;
    QTest::newRow(".flac") << "a.flac" << QByteArray() << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << D::Sampled;
    QTest::newRow(".ogg") << "a.ogg" << QByteArray() << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << D::Sampled;
    QTest::newRow("no extension") << "sound" << QByteArray() << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << D::Sampled;
}

void TestMediaPlayer::deviceByExtension()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, midiBytes);
    QFETCH(int, soundFormat);
    QFETCH(MediaPlayer::Device, device);

    const QString p = path(QStringLiteral("ext/") + file);
    // Repeated for each row without harm, as mkpath succeeds when the folder already exists.
    QDir().mkpath(path(QStringLiteral("ext")));
    if (soundFormat)
        QVERIFY(writeSound(p, ClickRate, 1, ClickFrames, clickSample, soundFormat));
    else
        QVERIFY(writeBytes(p, midiBytes));

    MediaPlayer player(m_engine);
    player.setFileName(p);
    player.open();
    QCOMPARE(player.device(), device);
    // Lengths count engine frames, not file frames: the click is written as ClickFrames at
    // ClickRate but must report ClickEngineFrames, whatever the encoding, lossy Vorbis included.
    QCOMPARE(player.lengthFrames(), soundFormat ? ClickEngineFrames : TuneFrames);
}

// The file on disk is click.wav, written by initTestCase(). The length check shows that the
// differently spelt name led to that very file.
void TestMediaPlayer::namesMatchIgnoringCase()
{
    MediaPlayer player(m_engine);
    player.setFileName(path(QStringLiteral("CLICK.Wav")));
    player.open();
    QCOMPARE(player.lengthFrames(), ClickEngineFrames);
}

void TestMediaPlayer::openErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // Real wave bytes, needed for the rows that cut a valid file short or give it the wrong
    // extension. The click is written to disk and read back because the sound writer works on
    // files.
    const QByteArray wave = [this] {
        writeClick(path(QStringLiteral("source.wav")));
        QFile f(path(QStringLiteral("source.wav")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // %1 is the file name as it was set; no content means no file.
    QTest::newRow("missing") << "err/none.wav" << QByteArray() << "The file \"%1\" was not found";
    QTest::newRow("missing MIDI") << "err/none.mid" << QByteArray() << "The file \"%1\" was not found";
    // This folder exists because openErrors() creates it before each row.
    QTest::newRow("folder") << "err" << QByteArray() << "\"%1\" is a folder, not a sound file";
    QTest::newRow("no name") << "" << QByteArray() << "No sound file is named";
    QTest::newRow("text file") << "err/notes.txt" << QByteArray("just words\n")
                               << "The file \"%1\" is of a type that no sound device plays";
    QTest::newRow("garbage wave") << "err/bad.wav" << QByteArray(500, 'x')
                                  << "The sound file \"%1\" is damaged: its format is not recognised";
    // QByteArray("") is empty but not null, so openErrors() writes a file of zero bytes;
    // QByteArray() would leave the file missing and test a different error.
    QTest::newRow("empty wave") << "err/empty.wav" << QByteArray("")
                                << "The sound file \"%1\" is damaged: its format is not recognised";
    // Thirty bytes keep the 12-byte RIFF/WAVE preamble, so the format is recognised, but a plain
    // wave header takes at least 44 bytes and no samples are left.
    QTest::newRow("truncated wave header")
        << "err/cut.wav" << wave.left(30) << "The sound file \"%1\" is damaged: it cannot be decoded";
    QTest::newRow("MIDI named .wav") << "err/tune.wav" << tune()
                                     << "The sound file \"%1\" is damaged: its format is not recognised";
    // Wave files and wrapped MIDI files both begin with RIFF, so the reader has to look at the
    // form type that follows to tell them apart.
    QTest::newRow("wave named .mid") << "err/click.mid" << wave
                                     << "The MIDI file \"%1\" is damaged: its RIFF wrapper is not a MIDI wrapper";
    QTest::newRow("empty MIDI") << "err/empty.mid" << QByteArray("")
                                << "The MIDI file \"%1\" is damaged: it does not begin with a MIDI header";
    // The track still states its full length, which now reaches five bytes beyond the end of the
    // file.
    QTest::newRow("truncated MIDI") << "err/cut.mid" << tune().chopped(5)
                                    << "The MIDI file \"%1\" is damaged: a track runs past the end of the file";
}

void TestMediaPlayer::openErrors()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QDir().mkpath(path(QStringLiteral("err")));
    // An empty name is passed on as it is; path() would turn it into the temporary folder itself
    // and bring up the folder error instead.
    const QString name = file.isEmpty() ? QString() : path(file);
    if (!content.isNull())
        QVERIFY(writeBytes(name, content));

    MediaPlayer player(m_engine);
    player.setFileName(name);
    try {
        player.open();
        QFAIL("opened a file that cannot play");
    } catch (const Error &e) {
        // The place marker is checked first because QString::arg() logs a warning when the text
        // has none, as in the "no name" row.
        QCOMPARE(e.message(), message.contains(QLatin1String("%1")) ? message.arg(name) : message);
    }
    QVERIFY(!player.isOpen());
}

// A music list entry naming a pipe must not block the reader in open().
void TestMediaPlayer::pipeIsRefused()
{
    const QString p = path(QStringLiteral("fifo.mid"));
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // player that simply opened the file would hang the test rather than fail it.
    QVERIFY(::mkfifo(QFile::encodeName(p).constData(), 0600) == 0);
    MediaPlayer player(m_engine);
    player.setFileName(p);
    try {
        player.open();
        QFAIL("opened a pipe");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("The file \"%1\" cannot be read").arg(p));
    }
    QVERIFY(!player.isOpen());
}

void TestMediaPlayer::unreadableFile()
{
    const QString p = path(QStringLiteral("locked.wav"));
    QVERIFY(writeClick(p));
    QVERIFY(QFile::setPermissions(p, QFileDevice::Permissions()));
    // Removing all permissions does not stop a privileged user such as root, so the test first
    // tries the file itself and skips if it opens.
    if (QFile(p).open(QIODevice::ReadOnly))
        QSKIP("this user reads files regardless of their permissions");
    MediaPlayer player(m_engine);
    player.setFileName(p);
    try {
        player.open();
        QFAIL("opened an unreadable file");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("The file \"%1\" cannot be read").arg(p));
    }
}

void TestMediaPlayer::noSoundFontInstalled()
{
    QTemporaryDir empty;
    auto engine = manualEngine({ empty.path() });
    // Checked without waitForSoundFont(): with no SoundFont to load, the state must already be
    // settled once the engine is built.
    QCOMPARE(engine->soundFontState(), AudioEngine::SoundFontState::Missing);
    MediaPlayer player(engine);
    player.setFileName(path(QStringLiteral("tune.mid")));
    try {
        player.open();
        QFAIL("opened MIDI without a SoundFont");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("No General MIDI SoundFont is installed, so MIDI music cannot play"));
    }
    QVERIFY(!player.isOpen());
    // Sampled sound needs no SoundFont.
    player.setFileName(path(QStringLiteral("click.wav")));
    // Uses the same player whose MIDI open has just failed, so this also shows that a failed open
    // does not spoil the next one.
    player.open();
    QVERIFY(player.isOpen());
}

void TestMediaPlayer::damagedSoundFont()
{
    QTemporaryDir folder;
    const QString soundFont = QDir(folder.path()).filePath(QStringLiteral("default-GM.sf2"));
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    // The RIFF size of 16 promises 24 bytes in all, yet the file has only 16.
    QVERIFY(writeBytes(soundFont, QByteArray("RIFF\x10\0\0\0sfbkLIST", 16)));
    auto engine = manualEngine({ folder.path() });
    // A damaged SoundFont makes the wait return false; the error with the file's path appears only
    // when MIDI is opened.
    QVERIFY(!engine->waitForSoundFont());
    MediaPlayer player(engine);
    player.setFileName(path(QStringLiteral("tune.mid")));
    try {
        player.open();
        QFAIL("opened MIDI with a damaged SoundFont");
    } catch (const Error &e) {
        QCOMPARE(e.message(), QStringLiteral("The SoundFont \"%1\" cannot be loaded").arg(soundFont));
    }
    QVERIFY(!player.isOpen());
}

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
