// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a page aloud: the words light up in order as they are heard, the music steps
// back and returns, a page turn reads the new page, stop is immediate; the book maker's
// recording wins over the voice and its labels light their spans, a label file that does
// not fit is passed over, and a damaged recording is reported once and read by the voice.

#include "../media/soundfixture.h"
#include "platform/media/audioengine.h"
#include "platform/media/mediaplayer.h"
#include "reader/readaloud/readaloud.h"
#include "voicefixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Lumora;
using SoundFixture::measure;

namespace {

// The tests pull the sound 30 ms at a time, as a sound card with a long buffer would.
constexpr int PullFrames = Audio::SampleRate * 30 / 1000;

} // namespace

class TestReadAloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void voiceLightsWordsInOrder();
    void pageTurnReadsNewPage();
    void stopIsImmediate();
    void musicStepsBack();
    void hurriedPressesAndDestruction();
    void recordingLightsItsLabels_data();
    void recordingLightsItsLabels();
    void labelsThatDoNotFitAreIgnored();
    void damagedRecordingFallsBackToVoice();
    void missingLibrary();
    void recordingAtAPace_data();
    void recordingAtAPace();
    void recordingAtAPaceWithoutStretcher();
    void saysOneWord_data();
    void saysOneWord();
    void readsFromAWordToASentenceEnd();

private:
    struct Run
    {
        QList<TextSpan> marked; // in order, without the clearing marks
        QList<qint64> markedAt; // the frame of sound each mark came at
        std::vector<float> sound;
        int finished = 0;
    };
    // Plays until reading ends, pulling the engine in timer-sized steps and polling after
    // each, as the window's timer would; stops after maxSeconds of sound.
    // pauseMicroseconds: the wait before each pull, so that a producer on its own thread
    // stays ahead.
    Run readToEnd(ReadAloud &reader, double maxSeconds = 60, int pauseMicroseconds = 500);
    QString folder() const { return m_dir->path(); }
    QString voicePath(const QString &name) const { return QDir(folder()).filePath(QStringLiteral("VOICE/") + name); }

    std::shared_ptr<AudioEngine> m_engine;
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_available = false;
    QString m_reason;
};

namespace {

const QString Page
    = QStringLiteral("Колобок\n\nЖили-были старик со старухой. Вот и говорит старик: «Испеки-ка колобок!»");
const QString OtherPage = QStringLiteral("Теремок\n\nСтоит в поле теремок.");

} // namespace

void TestReadAloud::initTestCase()
{
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    options.soundFontFolders = {};
    m_engine = std::make_shared<AudioEngine>(options);
    SpeechSynthesizer probe(m_engine);
    const SpeechSynthesizer::Availability availability = probe.availability();
    m_available = availability.available;
    m_reason = availability.reason;
}

void TestReadAloud::init()
{
    if (!m_available && QString(QTest::currentTestFunction()) != QLatin1String("missingLibrary"))
        QSKIP(qPrintable(m_reason));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(folder()).mkpath(QStringLiteral("VOICE")));
}

void TestReadAloud::cleanup()
{
    m_dir.reset();
}

TestReadAloud::Run TestReadAloud::readToEnd(ReadAloud &reader, double maxSeconds, int pauseMicroseconds)
{
    Run run;
    QObject context;
    connect(&reader, &ReadAloud::highlight, &context, [&run](int start, int length) {
        if (length > 0) {
            run.marked.append({ start, length });
            run.markedAt.append(qint64(run.sound.size() / 2));
        }
    });
    connect(&reader, &ReadAloud::finished, &context, [&run] { ++run.finished; });
    while (reader.isReading() && double(run.sound.size() / 2) < maxSeconds * Audio::SampleRate) {
        // The synthesizer runs ahead of real time; here the pull may outrun it, which
        // only inserts silence, so give it a moment now and then.
        QThread::usleep(pauseMicroseconds);
        const std::vector<float> buffer = m_engine->pull(PullFrames);
        run.sound.insert(run.sound.end(), buffer.begin(), buffer.end());
        // What the sound and the synthesizer have told the reader so far.
        QCoreApplication::sendPostedEvents();
    }
    return run;
}

void TestReadAloud::voiceLightsWordsInOrder()
{
    ReadAloud reader(m_engine);
    reader.start(Page, 1, folder());
    QVERIFY(reader.isReading());
    QVERIFY(!reader.isPlayingRecording());
    const Run run = readToEnd(reader);
    // Every word of the page, title first, once and in order; then the end, once.
    QCOMPARE(run.marked, TextWords(Page));
    QCOMPARE(run.finished, 1);
    QVERIFY(!reader.isReading());
    QVERIFY(measure(run.sound).rms > 0.02);
}

void TestReadAloud::pageTurnReadsNewPage()
{
    ReadAloud reader(m_engine);
    QSignalSpy finished(&reader, &ReadAloud::finished);
    reader.start(Page, 1, folder());
    readToEnd(reader, 0.5);
    QVERIFY(reader.isReading());
    // Turned while reading: the old page stops without an end, reading stays on through
    // the turn, and the new one is read whole.
    reader.start(OtherPage, 2, folder());
    QVERIFY(reader.isReading());
    QCOMPARE(finished.size(), 0);
    const Run run = readToEnd(reader);
    QCOMPARE(run.marked, TextWords(OtherPage));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!reader.isReading());
}

void TestReadAloud::stopIsImmediate()
{
    ReadAloud reader(m_engine);
    QSignalSpy finished(&reader, &ReadAloud::finished);
    QSignalSpy highlight(&reader, &ReadAloud::highlight);
    reader.start(Page, 1, folder());
    const Run before = readToEnd(reader, 1.0);
    QVERIFY(!before.marked.isEmpty());
    QVERIFY(measure(before.sound).rms > 0.01);
    reader.stop();
    // Silent from the next frame, the mark cleared, no end reported.
    QVERIFY(!reader.isReading());
    QCOMPARE(measure(m_engine->pull(4410)).peak, 0.0);
    QCOMPARE(highlight.last().at(1).toInt(), 0);
    QCOMPARE(finished.size(), 0);
    // Stopping again, or what the sound had still to tell, changes nothing.
    reader.stop();
    m_engine->pull(4410);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(finished.size(), 0);
    QVERIFY(!reader.isReading());
}

void TestReadAloud::musicStepsBack()
{
    QVERIFY(SoundFixture::writeSound(
        QDir(folder()).filePath(QStringLiteral("music.wav")), 44100, 2, 44100, [](int, int) { return 0.5f; }));
    MediaPlayer music(m_engine);
    music.setFileName(QDir(folder()).filePath(QStringLiteral("music.wav")));
    music.open();
    music.setVolume(0.8f);
    MediaPlayer click(m_engine);
    click.setFileName(QDir(folder()).filePath(QStringLiteral("music.wav")));
    click.open();

    ReadAloud reader(m_engine);
    reader.setMusicPlayer(&music);
    reader.start(OtherPage, 2, folder());
    // Lower while the voice speaks, the click untouched ...
    QCOMPARE(music.volume(), 0.8f * ReadAloud::DuckedVolume);
    QCOMPARE(click.volume(), 1.0f);
    // ... and back to its own volume at the end of the page, and after a stop.
    readToEnd(reader);
    QCOMPARE(music.volume(), 0.8f);
    reader.start(OtherPage, 2, folder());
    QCOMPARE(music.volume(), 0.8f * ReadAloud::DuckedVolume);
    reader.stop();
    QCOMPARE(music.volume(), 0.8f);
}

void TestReadAloud::hurriedPressesAndDestruction()
{
    QVERIFY(SoundFixture::writeSound(
        QDir(folder()).filePath(QStringLiteral("music.wav")), 44100, 2, 44100, [](int, int) { return 0.5f; }));
    MediaPlayer music(m_engine);
    music.setFileName(QDir(folder()).filePath(QStringLiteral("music.wav")));
    music.open();
    {
        ReadAloud reader(m_engine);
        reader.setMusicPlayer(&music);
        // Presses and page turns faster than a word is spoken.
        for (int i = 0; i < 30; ++i) {
            if (i % 3 == 2)
                reader.stop();
            else
                reader.start(i % 2 ? Page : OtherPage, 1, folder());
            m_engine->pull(64);
            QCoreApplication::sendPostedEvents();
        }
        reader.start(OtherPage, 1, folder());
        QVERIFY(!readToEnd(reader, 0.5).marked.isEmpty());
        // Destroyed while it speaks: nothing hangs, the voice is gone, the music is back.
    }
    QCOMPARE(music.volume(), 1.0f);
    QCOMPARE(measure(m_engine->pull(4410)).peak, 0.0);
}

void TestReadAloud::recordingLightsItsLabels_data()
{
    QTest::addColumn<int>("labels");
    QTest::newRow("a label a word") << int(VoiceFixture::Labels::Words);
    QTest::newRow("a label a sentence") << int(VoiceFixture::Labels::Sentences);
}

void TestReadAloud::recordingLightsItsLabels()
{
    QFETCH(int, labels);
    // Made by the voice, at its own quicker pace so that it cannot pass for the voice's
    // reading; found with the name in other letter case.
    QVERIFY(VoiceFixture::makeVoice(Page, voicePath(QStringLiteral("B7.WAV")), voicePath(QStringLiteral("b7.TXT")),
        VoiceFixture::Labels(labels), 300));
    const QByteArray track = [&] {
        QFile file(voicePath(QStringLiteral("b7.TXT")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const VoiceLabels expected = MatchVoiceLabels(track, Page);
    QVERIFY(expected.problem.isEmpty());
    QVERIFY(expected.labels.size() > 1);

    ReadAloud reader(m_engine);
    reader.start(Page, 7, folder());
    QVERIFY(reader.isPlayingRecording());
    const Run run = readToEnd(reader);
    QList<TextSpan> spans;
    for (const VoiceLabel &label : expected.labels)
        spans.append(label.span);
    QCOMPARE(run.marked, spans);
    QCOMPARE(run.finished, 1);
    // Each mark comes with the pull in which its label begins to sound, not a pull later.
    for (int i = 0; i < spans.size(); ++i) {
        const qint64 late = run.markedAt[i] - expected.labels[i].startFrame;
        QVERIFY2(late >= 0 && late <= PullFrames, qPrintable(QStringLiteral("label %1: %2 frames").arg(i).arg(late)));
    }
    if (VoiceFixture::Labels(labels) == VoiceFixture::Labels::Sentences)
        QCOMPARE(Page.mid(spans.last().start, spans.last().length),
            QStringLiteral("Вот и говорит старик: «Испеки-ка колобок"));
}

void TestReadAloud::labelsThatDoNotFitAreIgnored()
{
    QVERIFY(VoiceFixture::makeVoice(Page, voicePath(QStringLiteral("b3.wav"))));
    QFile labels(voicePath(QStringLiteral("b3.txt")));
    QVERIFY(labels.open(QIODevice::WriteOnly));
    labels.write("0\t1\tТеремок\n");
    labels.close();

    ReadAloud reader(m_engine);
    QSignalSpy errors(&reader, &ReadAloud::errorText);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("label file .* passed over")));
    reader.start(Page, 3, folder());
    // The recording plays to its end, audibly, with nothing marked and no error shown.
    QVERIFY(reader.isPlayingRecording());
    const Run run = readToEnd(reader);
    QVERIFY(run.marked.isEmpty());
    QVERIFY(measure(run.sound).rms > 0.02);
    QCOMPARE(run.finished, 1);
    QCOMPARE(errors.size(), 0);
}

void TestReadAloud::damagedRecordingFallsBackToVoice()
{
    QFile damaged(voicePath(QStringLiteral("b4.wav")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00", 20) + QByteArray(64, '\xff'));
    damaged.close();

    ReadAloud reader(m_engine);
    QSignalSpy errors(&reader, &ReadAloud::errorText);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("recording cannot be played")));
    reader.start(OtherPage, 4, folder());
    // The player's own text, once; the voice reads the page instead.
    QCOMPARE(errors.size(), 1);
    const QString text = errors.at(0).at(0).toString();
    QVERIFY2(text.contains(QStringLiteral("b4.wav")) && text.contains(QStringLiteral("damaged")), qPrintable(text));
    QVERIFY(!reader.isPlayingRecording());
    const Run run = readToEnd(reader);
    QCOMPARE(run.marked, TextWords(OtherPage));
    // The same page again: read by the voice without a second report.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("recording cannot be played")));
    reader.start(OtherPage, 4, folder());
    QCOMPARE(errors.size(), 1);
    reader.stop();
}

void TestReadAloud::missingLibrary()
{
    ReadAloud::Options options;
    options.speechLibrary = QStringLiteral("libespeak-ng-missing.so.1");
    ReadAloud reader(m_engine, options);
    QSignalSpy known(&reader, &ReadAloud::availabilityKnown);
    reader.checkAvailability();
    QTRY_COMPARE(known.size(), 1);
    QCOMPARE(known.at(0).at(0).toBool(), false);
    const QString reason = known.at(0).at(1).toString();
    QVERIFY2(reason.startsWith(QStringLiteral("Чтение вслух недоступно")), qPrintable(reason));
    // Started anyway, it ends quietly instead of hanging in the reading state, without
    // claiming to have reached the end of the page.
    QSignalSpy finished(&reader, &ReadAloud::finished);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read aloud")));
    reader.start(OtherPage, 1, folder());
    QTRY_VERIFY(!reader.isReading());
    QCOMPARE(finished.size(), 0);
}

// The recording played slower or faster: it lasts 1 / pace as long, and each label's mark
// comes when its word is heard at that pace, on the word it names.
void TestReadAloud::recordingAtAPace_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("three quarters") << 94;
    QTest::newRow("as made") << SpeechSynthesizer::DefaultRate;
    QTest::newRow("half as fast again") << 188;
}

void TestReadAloud::recordingAtAPace()
{
    QFETCH(int, rate);
    QVERIFY(VoiceFixture::makeVoice(Page, voicePath(QStringLiteral("b7.wav")), voicePath(QStringLiteral("b7.txt")),
        VoiceFixture::Labels::Words, 250));
    QFile file(voicePath(QStringLiteral("b7.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const VoiceLabels expected = MatchVoiceLabels(file.readAll(), Page);
    QVERIFY(expected.problem.isEmpty());

    ReadAloud reader(m_engine);
    reader.setRate(rate);
    const double pace = reader.recordingPace();
    reader.start(Page, 7, folder());
    QVERIFY(reader.isPlayingRecording());
    // Pulled at a sixth of real time: the stretcher, well ahead, leaves no gap in the sound.
    QThread::msleep(50);
    const Run run = readToEnd(reader, 60, 5000);
    QCOMPARE(run.finished, 1);
    QList<TextSpan> spans;
    for (const VoiceLabel &label : expected.labels)
        spans.append(label.span);
    QCOMPARE(run.marked, spans);
    // Each mark within two pulls (and the stretcher's smearing) of its word at this pace.
    const double slack = 2.0 * PullFrames + 0.02 * Audio::SampleRate;
    for (int i = 0; i < spans.size(); ++i) {
        const double due = double(expected.labels[i].startFrame) / pace;
        QVERIFY2(std::abs(double(run.markedAt[i]) - due) <= slack,
            qPrintable(QStringLiteral("word %1 marked at %2, due at %3").arg(i).arg(run.markedAt[i]).arg(due)));
    }
    // The sound heard is the recording's length over the pace, within 2 % (and the last pull).
    const double length = double(expected.labels.last().endFrame) / pace;
    const double heard = double(run.sound.size() / 2);
    QVERIFY2(std::abs(heard - length) <= 0.02 * length + slack,
        qPrintable(QStringLiteral("%1 against %2").arg(heard).arg(length)));
}

// Run by its own test, with an empty file for the stretcher's library first on the library
// path: the recording at another pace is reported once and the voice reads; at its own pace
// it plays as ever.
void TestReadAloud::recordingAtAPaceWithoutStretcher()
{
    if (!qEnvironmentVariableIsSet("LUMORA_TEST_NO_STRETCHER"))
        QSKIP("run by tst_readaloud_nostretcher, without the stretcher's library");
    QVERIFY(VoiceFixture::makeVoice(Page, voicePath(QStringLiteral("b7.wav")), voicePath(QStringLiteral("b7.txt")),
        VoiceFixture::Labels::Words, 250));

    ReadAloud reader(m_engine);
    QSignalSpy errors(&reader, &ReadAloud::errorText);
    reader.setRate(94);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be played at this pace")));
    reader.start(Page, 7, folder());
    QCOMPARE(errors.size(), 1);
    const QString text = errors.at(0).at(0).toString();
    QVERIFY2(text.startsWith(QStringLiteral("The sound library librubberband")), qPrintable(text));
    QVERIFY(!reader.isPlayingRecording());
    const Run run = readToEnd(reader);
    QCOMPARE(run.marked, TextWords(Page));
    QCOMPARE(run.finished, 1);
    // Again: the voice reads without a second report.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be played at this pace")));
    reader.start(Page, 7, folder());
    QCOMPARE(errors.size(), 1);
    reader.stop();
    // At the recording's own pace nothing is stretched.
    reader.setRate(SpeechSynthesizer::DefaultRate);
    reader.start(Page, 7, folder());
    QVERIFY(reader.isPlayingRecording());
    QCOMPARE(readToEnd(reader).finished, 1);
    QCOMPARE(errors.size(), 1);
}

// A word said alone: its own span of the recording when a label marks it alone, else the
// voice; marked while it sounds, and nothing else.
void TestReadAloud::saysOneWord_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<bool>("recording");
    QTest::newRow("labels mark words: the recording") << int(VoiceFixture::Labels::Words) << true;
    QTest::newRow("labels mark sentences: the voice") << int(VoiceFixture::Labels::Sentences) << false;
}

void TestReadAloud::saysOneWord()
{
    QFETCH(int, labels);
    QFETCH(bool, recording);
    QVERIFY(VoiceFixture::makeVoice(Page, voicePath(QStringLiteral("b7.wav")), voicePath(QStringLiteral("b7.txt")),
        VoiceFixture::Labels(labels), 250));
    const TextSpan word = TextWords(Page).at(4); // "старухой"
    ReadAloud reader(m_engine);
    reader.sayWord(Page, 7, folder(), word);
    QCOMPARE(reader.isPlayingRecording(), recording);
    const Run run = readToEnd(reader, 5);
    QCOMPARE(run.marked, QList<TextSpan> { word });
    QCOMPARE(run.finished, 1);
    // One word's length of sound: well under the page's.
    const double seconds = double(run.sound.size() / 2) / Audio::SampleRate;
    QVERIFY2(seconds > 0.2 && seconds < 2.0, qPrintable(QString::number(seconds)));
}

// Reading from a word in the middle to the end of its sentence says those words only.
void TestReadAloud::readsFromAWordToASentenceEnd()
{
    const QList<TextSpan> words = TextWords(Page);
    ReadAloud reader(m_engine);
    const int from = words.at(3).start; // "со"
    const int to = words.at(4).end(); // "старухой"
    reader.start(Page, 1, folder(), from, to);
    const Run run = readToEnd(reader);
    QCOMPARE(run.marked, words.mid(3, 2));
    QCOMPARE(run.finished, 1);
}

QTEST_GUILESS_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
