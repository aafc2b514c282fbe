// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The aligner on a page narrated by another voice than the reader's, with known word
// times, recorded as book makers record: each word's label lands near its true start
// whatever the channels, rate, sample format, silence before it or pace; a word left out
// of the recording is left unmarked without pulling the others away, a word said twice
// moves nothing; and a recording or page that cannot be aligned gives the reader's own
// text.

#include "alignfixture.h"
#include "platform/media/audioformat.h"
#include "reader/align/bookaligner.h"
#include "reader/align/speechreference.h"
#include "reader/readaloud/voicelabels.h"

#include <QFile>
#include <QtTest>

#include <algorithm>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

enum class Fault { None, WordLeftOut, WordSaidTwice, LineLeftOut };

// The word the faults act on: "потягивался", long enough to be missed when it is not said.
constexpr size_t FaultWord = 11;
// The sentence a skipped line leaves out: "Солнце светило в окно, и кот Уголёк
// потягивался на лавке."
constexpr size_t LineFirst = 4;
constexpr size_t LineLast = 13;

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestBookAligner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (AlignFixture::Narrate().mono.empty())
            QSKIP("the speech library cannot speak on this machine");
    }

    void recordings_data()
    {
        QTest::addColumn<int>("wordsPerMinute");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<double>("lead");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("format");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("mono, 44.1 kHz, 16-bit") << 150 << 44100 << 1.5 << 1 << int(SF_FORMAT_PCM_16) << Fault::None;
        QTest::newRow("stereo, 48 kHz, 24-bit") << 150 << 48000 << 1.5 << 2 << int(SF_FORMAT_PCM_24) << Fault::None;
        QTest::newRow("float, 16 kHz") << 150 << 16000 << 1.5 << 1 << int(SF_FORMAT_FLOAT) << Fault::None;
        QTest::newRow("four seconds of silence before")
            << 150 << 44100 << 4.0 << 1 << int(SF_FORMAT_PCM_16) << Fault::None;
        QTest::newRow("slower than the voice") << 95 << 44100 << 1.5 << 1 << int(SF_FORMAT_PCM_16) << Fault::None;
        QTest::newRow("faster than the voice") << 210 << 44100 << 1.5 << 1 << int(SF_FORMAT_PCM_16) << Fault::None;
        QTest::newRow("a word left out") << 150 << 44100 << 1.5 << 1 << int(SF_FORMAT_PCM_16) << Fault::WordLeftOut;
        QTest::newRow("a word said twice") << 150 << 44100 << 1.5 << 1 << int(SF_FORMAT_PCM_16) << Fault::WordSaidTwice;
        QTest::newRow("a line left out") << 150 << 44100 << 1.5 << 1 << int(SF_FORMAT_PCM_16) << Fault::LineLeftOut;
    }

    void recordings()
    {
        QFETCH(int, wordsPerMinute);
        QFETCH(int, sampleRate);
        QFETCH(double, lead);
        QFETCH(int, channels);
        QFETCH(int, format);
        QFETCH(Fault, fault);
        BookFixture book;
        AlignFixture::WriteStory(book);
        Narration::Narration n = AlignFixture::Narrate(wordsPerMinute, sampleRate, lead);
        if (fault == Fault::WordLeftOut)
            n = Narration::withoutWord(n, FaultWord);
        else if (fault == Fault::WordSaidTwice)
            n = Narration::withWordTwice(n, FaultWord);
        else if (fault == Fault::LineLeftOut)
            for (size_t k = LineLast + 1; k-- > LineFirst;)
                n = Narration::withoutWord(n, k);
        QVERIFY(Narration::writeWave(book.path(QStringLiteral("voice/b1.wav")), n, channels, format));

        BookAligner aligner(book.folder(), {});
        const BookAligner::Story story = aligner.align(1);
        QCOMPARE(story.status, BookAligner::Story::Status::Aligned);
        QCOMPARE(story.file, QStringLiteral("./voice/b1.txt"));
        const QList<TextSpan> words = TextWords(AlignFixture::PageText());
        QCOMPARE(story.words, int(words.size()));
        QVERIFY(std::abs(story.seconds - double(n.mono.size()) / n.sampleRate) < 0.001);

        // The label file reads back as reading aloud reads it, one label a word.
        QFile file(book.path(QStringLiteral("voice/b1.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const VoiceLabels labels = MatchVoiceLabels(file.readAll(), AlignFixture::PageText());
        QVERIFY2(labels.problem.isEmpty(), qPrintable(labels.problem));
        QCOMPARE(labels.labels.size(), story.placed);
        std::vector<double> start(size_t(words.size()), -1);
        for (const VoiceLabel &label : labels.labels) {
            const auto at
                = std::find_if(words.begin(), words.end(), [&](const TextSpan &w) { return w == label.span; });
            QVERIFY(at != words.end());
            start[size_t(at - words.begin())] = double(label.startFrame) / Audio::SampleRate;
        }

        // Every word heard is marked, within 150 ms of where its sound begins and mostly much
        // closer; the word left out is reported and unmarked. After a word said twice, the
        // rest of its sentence ("на лавке") may be marked from the repeat on; the next
        // sentence is in place again.
        if (fault == Fault::LineLeftOut) {
            // A line left out: its words are unmarked and named as not found, the words
            // around it marked in place.
            bool held = true;
            for (size_t k = 0; k < start.size(); ++k) {
                if (k >= LineFirst && k <= LineLast)
                    held &= start[k] < 0;
                else
                    held &= start[k] >= 0 && std::abs(start[k] - n.truth[k]) <= 0.15;
            }
            QVERIFY(held);
            return;
        }
        std::vector<double> errors;
        for (size_t k = 0; k < start.size(); ++k) {
            if (fault == Fault::WordLeftOut && k == FaultWord) {
                QCOMPARE(start[k], -1.0);
                QCOMPARE(story.unplaced.size(), 1);
                QCOMPARE(story.unplaced.first().text, QStringLiteral("потягивался"));
                continue;
            }
            if (n.truth[k] < 0 || (fault == Fault::WordSaidTwice && k > FaultWord && k <= FaultWord + 2))
                continue;
            QVERIFY2(start[k] >= 0, qPrintable(QStringLiteral("word %1 is not marked").arg(k)));
            const double error = std::abs(start[k] - n.truth[k]);
            QVERIFY2(error <= 0.15,
                qPrintable(QStringLiteral("word %1 at %2 s, heard at %3 s").arg(k).arg(start[k]).arg(n.truth[k])));
            errors.push_back(error);
        }
        std::sort(errors.begin(), errors.end());
        QVERIFY2(errors[errors.size() / 2] <= 0.04, qPrintable(QString::number(errors[errors.size() / 2])));
        if (fault != Fault::WordLeftOut)
            QVERIFY(story.unplaced.isEmpty());
        QVERIFY(story.confidence > 0.5);
    }

    // The reference voice's word starts run forwards, a word each, through paragraph breaks
    // and numbers: the event the library gives late, pointing back at a paragraph break,
    // marks no later word (it set the rest of the paragraph a word early).
    void referenceWordStarts()
    {
        const QString text = QStringLiteral(
            "Зорелия из Ясноречья\nНа краю деревни Ясноречье, там, где река делает весёлую петлю, стоит домик с "
            "синей крышей. В нём живут девочка Зорелия, её бабушка Агафья и чёрный кот Уголёк.\n\nЗорелия встаёт "
            "раньше всех. Она здоровается с солнцем и считает 25 облаков.");
        const SpeechReference::Speech speech = SpeechReference().speak(text);
        QVERIFY2(speech.error.isEmpty(), qPrintable(speech.error));
        const QList<TextSpan> words = TextWords(text);
        QCOMPARE(speech.wordStarts.size(), size_t(words.size()));
        qint64 previous = -1;
        for (size_t k = 0; k < speech.wordStarts.size(); ++k) {
            if (speech.wordStarts[k] < 0)
                continue;
            QVERIFY2(speech.wordStarts[k] > previous,
                qPrintable(QStringLiteral("word %1 \"%2\" starts at %3, the word before it at %4")
                               .arg(k)
                               .arg(text.mid(words[qsizetype(k)].start, words[qsizetype(k)].length))
                               .arg(speech.wordStarts[k])
                               .arg(previous)));
            previous = speech.wordStarts[k];
        }
        // The word after the pause gets its own start, not the word before it.
        const auto at = size_t(std::find_if(words.begin(), words.end(), [&](const TextSpan &w) {
            return text.mid(w.start, w.length) == u"здоровается";
        }) - words.begin());
        QVERIFY(speech.wordStarts[at] - speech.wordStarts[at - 1] > speech.sampleRate / 10);
    }

    // A recording of another page (a take of the wrong text) gets a confidence well below
    // the right one's.
    void anotherTextIsDoubted()
    {
        BookFixture book;
        AlignFixture::WriteStory(book);
        Narration::Room room;
        const Narration::Narration other = Narration::narrate(
            QStringLiteral("Дорога\nТропинка бежала через луг к мельнице, и ветер качал высокую траву у реки. Дед "
                           "Тихон стоял у дверей весь белый от муки."),
            { QStringLiteral("ru+f3"), 150, 60 }, room);
        QVERIFY(Narration::writeWave(book.path(QStringLiteral("voice/b1.wav")), other));
        BookAligner aligner(book.folder(), {});
        const BookAligner::Story wrong = aligner.align(1);
        QVERIFY(Narration::writeWave(book.path(QStringLiteral("voice/b1.wav")), AlignFixture::Narrate()));
        BookAligner::Options again;
        again.force = true;
        const BookAligner::Story right = BookAligner(book.folder(), again).align(1);
        QCOMPARE(right.status, BookAligner::Story::Status::Aligned);
        QVERIFY2(wrong.confidence < right.confidence - 0.2,
            qPrintable(QStringLiteral("%1 against %2").arg(wrong.confidence).arg(right.confidence)));
    }

    void failures_data()
    {
        QTest::addColumn<int>("story");
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QByteArray damaged = QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) + QByteArray(40, '\x7f');
        QTest::newRow("damaged recording") << 1 << damaged << QString() << "./voice/b1.wav"
                                           << "The sound file \"%F/voice/b1.wav\" is damaged: it cannot be decoded.";
        QTest::newRow("no recording") << 1 << QByteArray() << QString() << "./voice/b1.wav"
                                      << "The file \"%F/voice/b1.wav\" was not found.";
        QTest::newRow("story text missing") << 1 << QByteArray("wave") << "text/b1.txt"
                                            << "./text/b1.txt"
                                            << "Cannot open file %F/text/b1.txt.";
        QTest::newRow("no page shows the story") << 9 << QByteArray("wave") << QString() << "./voice/b9.wav"
                                                 << "no page shows story 9";
    }

    void failures()
    {
        QFETCH(int, story);
        QFETCH(QByteArray, recording);
        QFETCH(QString, removed);
        QFETCH(QString, file);
        QFETCH(QString, message);
        BookFixture book;
        AlignFixture::WriteStory(book);
        const QString wave = book.path(QStringLiteral("voice/b%1.wav").arg(story));
        if (recording == "wave")
            QVERIFY(Narration::writeWave(wave, AlignFixture::Narrate()));
        else if (!recording.isEmpty())
            book.write(QStringLiteral("voice/b%1.wav").arg(story), recording);
        if (!removed.isEmpty())
            book.remove(removed);
        BookAligner aligner(book.folder(), {});
        const BookAligner::Story result = aligner.align(story);
        QCOMPARE(result.status, BookAligner::Story::Status::Failed);
        QCOMPARE(result.file, file);
        QCOMPARE(result.message, QString(message).replace(QStringLiteral("%F"), aligner.folder()));
        // Nothing is written for a story that failed.
        QVERIFY(!QFile::exists(book.path(QStringLiteral("voice/b%1.txt").arg(story))));
    }
};

QTEST_GUILESS_MAIN(TestBookAligner)
#include "tst_bookaligner.moc"
