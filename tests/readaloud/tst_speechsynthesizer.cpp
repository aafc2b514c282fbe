// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesizer speaks Russian into a stream of the engine: audible, as long as its
// words need, with each word reported at its exact place in the text, whatever the text
// went through; it stops at once and survives being stopped and restarted in a hurry.

#include "../media/soundfixture.h"
#include "platform/core/cp1251.h"
#include "platform/media/audioengine.h"
#include "platform/speech/speechsynthesizer.h"
#include "platform/speech/speechtext.h"
#include "voicefixture.h"

#include <QTest>

using namespace Lumora;
using SoundFixture::measure;

class TestSpeechSynthesizer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textWords_data();
    void textWords();
    void codePointOffsets();
    void speechLastsAsItsWords_data();
    void speechLastsAsItsWords();
    void wordsAreReportedInPlace_data();
    void wordsAreReportedInPlace();
    void cancelSilencesAtOnce();
    void synthesisStaysAFewSecondsAhead();
    void hurriedRestartsKeepUtterancesApart();
    void destroyedWhileSpeaking();
    void utteranceNotifiesOnce();
    void unavailable_data();
    void unavailable();

private:
    std::shared_ptr<AudioEngine> m_engine;
    std::unique_ptr<SpeechSynthesizer> m_synthesizer;
};

namespace {

const QString LongText
    = QStringLiteral("Жили-были дед да баба. Была у них курочка Ряба. Снесла курочка яичко, да не простое — золотое. "
                     "Дед бил, бил — не разбил. Баба била, била — не разбила. Мышка бежала, хвостиком махнула, "
                     "яичко упало и разбилось.");

QStringList wordTexts(const QString &text, const QList<TextSpan> &spans)
{
    QStringList out;
    for (const TextSpan &span : spans)
        out.append(text.mid(span.start, span.length));
    return out;
}

} // namespace

void TestSpeechSynthesizer::initTestCase()
{
    AudioEngine::Options options;
    options.output = AudioEngine::Output::Manual;
    options.soundFontFolders = {};
    m_engine = std::make_shared<AudioEngine>(options);
    m_synthesizer = std::make_unique<SpeechSynthesizer>(m_engine);
}

void TestSpeechSynthesizer::textWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("hyphen and apostrophe join")
        << QStringLiteral("Жил-был д'Артаньян - и всё.") << QStringList { "Жил-был", "д'Артаньян", "и", "всё" };
    QTest::newRow("stress mark stays in its word")
        << QStringLiteral("моло\u0301ко, ма\u0301ма") << QStringList { "моло\u0301ко", "ма\u0301ма" };
    QTest::newRow("punctuation, dashes, quotes, line breaks")
        << QStringLiteral("«Ах!»\r\n— сказала мама…\n\n2 кота") << QStringList { "Ах", "сказала", "мама", "2", "кота" };
    QTest::newRow("a letter beyond 16 bits")
        << QStringLiteral("кот \U0001D400 пёс") << QStringList { "кот", "\U0001D400", "пёс" };
    QTest::newRow("no words") << QStringLiteral(" — … !") << QStringList {};
}

void TestSpeechSynthesizer::textWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(wordTexts(text, TextWords(text)), words);
}

void TestSpeechSynthesizer::codePointOffsets()
{
    // Each code point's UTF-16 place: a surrogate pair is one code point of two units.
    const QString text = QStringLiteral("ж\U0001F431ё");
    const std::vector<int> expected { 0, 1, 3, 4 };
    QCOMPARE(CodePointOffsets(text), expected);
    QCOMPARE(CodePointOffsets(QString()), std::vector<int> { 0 });
}

void TestSpeechSynthesizer::speechLastsAsItsWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one word") << QStringLiteral("Кот.");
    QTest::newRow("one sentence") << QStringLiteral("Жили-были дед да баба.");
    QTest::newRow("a page") << LongText;
}

void TestSpeechSynthesizer::speechLastsAsItsWords()
{
    if (!m_synthesizer->availability().available)
        QSKIP(qPrintable(m_synthesizer->availability().reason));
    QFETCH(QString, text);
    const VoiceFixture::Spoken spoken = VoiceFixture::speak(*m_synthesizer, *m_engine, text);
    QVERIFY(spoken.error.isEmpty());
    // Audible speech, between a fifth of a second and a second and a half a word at the
    // default pace, so its length grows with the words.
    const SoundFixture::Level level = measure(spoken.stereo);
    QVERIFY(level.finite);
    QVERIFY2(level.rms > 0.02, qPrintable(QString::number(level.rms)));
    const double seconds = double(spoken.frames()) / Audio::SampleRate;
    const double words = double(TextWords(text).size());
    QVERIFY2(seconds > 0.2 * words && seconds < 1.5 * words + 0.5, qPrintable(QString::number(seconds)));
}

void TestSpeechSynthesizer::wordsAreReportedInPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("long and short words")
        << QStringLiteral("В огромнейшем переполненном зоопарке у ежа и ужа необыкновеннейшие приключения.");
    QTest::newRow("punctuation and line breaks")
        << QStringLiteral("«Ах!» — сказала мама.\r\nИ ушла... А кот? Кот — спал;\n\nдо утра, до зари.");
    QTest::newRow("hyphens, numbers, stress marks")
        << QStringLiteral("Жил-был кот. Ему было 3 года, он пил моло\u0301ко.");
    QTest::newRow("leading blank lines and spaces") << QStringLiteral("\n\n   Колобок\n\nИспекла бабушка колобок.");
    // Bytes as a content file holds them: ё, guillemets, an em dash, a numero sign.
    QTest::newRow("decoded from Windows-1251") << FromCp1251(
        QByteArray("\xab\xc5\xf8\xb8 \xf0\xe0\xe7!\xbb \x97 \xea\xf0\xe8\xea\xed\xf3\xeb \xb8\xe6\xe8\xea "
                   "\xb9 5.\r\n\xc8 \xf3\xf8\xb8\xeb \xe2 \xeb\xe5\xf1."));
    QTest::newRow("a page") << LongText;
    // The library gives an event pointing back at the paragraph break late in the first
    // sentence of a paragraph.
    QTest::newRow("paragraphs") << QStringLiteral(
        "Зорелия из Ясноречья\nНа краю деревни Ясноречье, там, где река делает весёлую петлю, стоит домик с "
        "синей крышей. В нём живут девочка Зорелия, её бабушка Агафья и чёрный кот Уголёк.\n\nЗорелия встаёт "
        "раньше всех. Она здоровается с солнцем.");
}

void TestSpeechSynthesizer::wordsAreReportedInPlace()
{
    if (!m_synthesizer->availability().available)
        QSKIP(qPrintable(m_synthesizer->availability().reason));
    QFETCH(QString, text);
    const VoiceFixture::Spoken spoken = VoiceFixture::speak(*m_synthesizer, *m_engine, text);
    QVERIFY(spoken.error.isEmpty());
    // Every word of the text, once, in order, at its UTF-16 place, at a rising frame
    // within the sound.
    QList<TextSpan> reported;
    qint64 frame = -1;
    for (const auto &word : spoken.words) {
        reported.append(word.span);
        QVERIFY2(word.frame > frame, qPrintable(text.mid(word.span.start, word.span.length)));
        frame = word.frame;
    }
    QCOMPARE(wordTexts(text, reported), wordTexts(text, TextWords(text)));
    QCOMPARE(reported, TextWords(text));
    QVERIFY(frame < spoken.frames());
    // Each word is marked when it is heard, not one word early: the one after a sentence's
    // pause begins well after the word before it.
    for (size_t k = 1; k < spoken.words.size(); ++k) {
        const TextSpan before = spoken.words[k - 1].span;
        if (text.mid(before.end(), 2).startsWith(QLatin1Char('.')))
            QVERIFY2(spoken.words[k].frame - spoken.words[k - 1].frame > Audio::SampleRate / 5,
                qPrintable(text.mid(spoken.words[k].span.start, spoken.words[k].span.length)));
    }
    // The sound is there when each word begins: no word is marked over silence at the end.
    QVERIFY(measure(spoken.stereo.data() + 2 * frame, spoken.frames() - frame).rms > 0.005);
}

void TestSpeechSynthesizer::cancelSilencesAtOnce()
{
    if (!m_synthesizer->availability().available)
        QSKIP(qPrintable(m_synthesizer->availability().reason));
    const auto utterance = m_synthesizer->speak(LongText);
    QTRY_VERIFY(utterance->device() != 0 && m_engine->status(utterance->device()).length > 4410);
    const quint64 device = utterance->device();
    QVERIFY(measure(m_engine->pull(4410)).rms > 0);
    utterance->cancel();
    // Silent from the next frame on, the device gone, the synthesis over.
    QCOMPARE(measure(m_engine->pull(4410)).peak, 0.0);
    QCOMPARE(utterance->device(), quint64(0));
    QCOMPARE(m_engine->status(device).length, qint64(0));
    QTRY_VERIFY(utterance->isComplete());
    QVERIFY(utterance->error().isEmpty());
}

// Nobody listening, the synthesis stops a few seconds ahead of what has played rather than
// holding a long page's whole sound; as it plays, the rest comes, to the end.
void TestSpeechSynthesizer::synthesisStaysAFewSecondsAhead()
{
    QStringList sentences;
    for (int i = 0; i < 40; ++i)
        sentences << QStringLiteral("Зорелия шла по тропинке к реке и считала облака над холмами.");
    const auto utterance = m_synthesizer->speak(sentences.join(QLatin1Char(' ')));
    QTRY_VERIFY(utterance->device() != 0);
    const quint64 device = utterance->device();
    QTest::qWait(1500);
    const qint64 ahead = m_engine->status(device).length;
    QVERIFY2(ahead <= 6 * Audio::SampleRate, qPrintable(QString::number(double(ahead) / Audio::SampleRate)));
    QVERIFY(!utterance->isComplete());
    const VoiceFixture::Spoken spoken = VoiceFixture::pullToEnd(*m_engine, *utterance);
    QVERIFY(utterance->isComplete());
    QVERIFY2(spoken.frames() > 60 * Audio::SampleRate, qPrintable(QString::number(spoken.frames())));
    QCOMPARE(spoken.words.size(), 40 * 11);
}

void TestSpeechSynthesizer::hurriedRestartsKeepUtterancesApart()
{
    if (!m_synthesizer->availability().available)
        QSKIP(qPrintable(m_synthesizer->availability().reason));
    // Page after page turned faster than a word is spoken: each speak cancels the last.
    std::vector<std::shared_ptr<Utterance>> abandoned;
    for (int i = 0; i < 20; ++i) {
        abandoned.push_back(m_synthesizer->speak(LongText));
        if (i % 3 == 0)
            QThread::msleep(2);
    }
    const QString last = QStringLiteral("Последняя страница.");
    const auto utterance = m_synthesizer->speak(last);
    const VoiceFixture::Spoken spoken = VoiceFixture::pullToEnd(*m_engine, *utterance);
    for (const auto &old : abandoned) {
        QVERIFY(old->isCancelled());
        QCOMPARE(old->device(), quint64(0));
    }
    // Only the last page sounds, with its own words.
    QCOMPARE(wordTexts(last,
                 [&] {
                     QList<TextSpan> spans;
                     for (const auto &word : spoken.words)
                         spans.append(word.span);
                     return spans;
                 }()),
        (QStringList { "Последняя", "страница" }));
    QVERIFY(double(spoken.frames()) / Audio::SampleRate < 5.0);
}

void TestSpeechSynthesizer::destroyedWhileSpeaking()
{
    if (!m_synthesizer->availability().available)
        QSKIP(qPrintable(m_synthesizer->availability().reason));
    // Destroyed mid-sentence, the synthesizer stops its thread and takes its sound along.
    std::shared_ptr<Utterance> utterance;
    {
        SpeechSynthesizer synthesizer(m_engine);
        utterance = synthesizer.speak(LongText);
        QTRY_VERIFY(utterance->device() != 0);
        m_engine->pull(2048);
    }
    QVERIFY(utterance->isCancelled());
    QCOMPARE(measure(m_engine->pull(4410)).peak, 0.0);
}

void TestSpeechSynthesizer::unavailable_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no library") << QStringLiteral("libespeak-ng-missing.so.1")
                                << QStringLiteral("не установлена библиотека синтеза речи");
    QTest::newRow("no voice data") << QStringLiteral(LUMORA_FAKESPEECH_NO_DATA)
                                   << QStringLiteral("не найдены голоса синтеза речи");
    QTest::newRow("no Russian voice") << QStringLiteral(LUMORA_FAKESPEECH_NO_RUSSIAN)
                                      << QStringLiteral("нет русского голоса синтеза речи");
}

void TestSpeechSynthesizer::unavailable()
{
    QFETCH(QString, library);
    QFETCH(QString, reason);
    SpeechSynthesizer synthesizer(m_engine, library);
    const SpeechSynthesizer::Availability availability = synthesizer.availability();
    // Unavailable, with the reason in Russian for the button's hint.
    QVERIFY(!availability.available);
    QVERIFY2(
        availability.reason.startsWith(QStringLiteral("Чтение вслух недоступно: ")), qPrintable(availability.reason));
    QVERIFY2(availability.reason.contains(reason), qPrintable(availability.reason));
    // Speaking anyway makes no sound and says why.
    const auto utterance = synthesizer.speak(QStringLiteral("Кот."));
    QTRY_VERIFY(utterance->isComplete());
    QCOMPARE(utterance->device(), quint64(0));
    QCOMPARE(utterance->error(), availability.reason);
}

// The reader hears of a word or the end once, when it asked and it was not yet in; never
// after a cancel.
void TestSpeechSynthesizer::utteranceNotifiesOnce()
{
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    {
        Utterance utterance(m_engine, QStringLiteral("раз два"), SpeechSynthesizer::DefaultRate);
        utterance.notifyWhenPast(0, count);
        utterance.begin(22050);
        QCOMPARE(calls, 0);
        utterance.addWord({ { 0, 3 }, 0 });
        utterance.addWord({ { 4, 3 }, 1000 });
        QCOMPARE(calls, 1);
        // Already past: at once. Not yet: when the end comes.
        utterance.notifyWhenPast(1, count);
        QCOMPARE(calls, 2);
        utterance.notifyWhenPast(2, count);
        QCOMPARE(calls, 2);
        utterance.complete();
        QCOMPARE(calls, 3);
        utterance.addWord({ { 4, 3 }, 2000 });
        QCOMPARE(calls, 3);
    }
    {
        Utterance utterance(m_engine, QStringLiteral("раз"), SpeechSynthesizer::DefaultRate);
        utterance.notifyWhenPast(0, count);
        utterance.cancel();
        utterance.addWord({ { 0, 3 }, 0 });
        utterance.complete(QStringLiteral("failed"));
        utterance.notifyWhenPast(0, count);
        QCOMPARE(calls, 3);
    }
}

QTEST_GUILESS_MAIN(TestSpeechSynthesizer)
#include "tst_speechsynthesizer.moc"
