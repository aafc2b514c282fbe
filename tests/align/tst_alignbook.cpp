// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sample book's recorded story, read aloud as the window reads it: its recording plays
// instead of the voice, and the labels that --align wrote for it at build time mark the
// page's words one after another, with no other step.

#include "platform/core/cp1251.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/media/audioengine.h"
#include "platform/media/audioformat.h"
#include "reader/book/book.h"
#include "reader/readaloud/readaloud.h"

#include <QThread>
#include <QtTest>

using namespace Lumora;

class TestAlignBook : public QObject
{
    Q_OBJECT

private slots:
    void recordedPageMarksItsWords()
    {
        const QString disc = qEnvironmentVariable("LUMORA_DISC_DIR");
        Book book;
        book.setProgramFolder(disc);
        book.LoadPageIndex();
        book.LoadTitleList();
        constexpr qint32 Story = 90;
        qint32 page = 1;
        while (page <= book.PageCount() && book.StoryNumber(page) != Story)
            ++page;
        QVERIFY(page <= book.PageCount());
        QStringList lines;
        for (const QByteArray &line : LoadLines(book.FilesOfPage(page).text))
            lines << FromCp1251(line);
        const QString text = FromCp1251(book.Title(page)) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));

        const QString labelPath = JoinPath(disc, QStringLiteral("./voice/b90.txt"));
        const VoiceLabels labels = MatchVoiceLabels(LoadLines(labelPath).join('\n'), text);
        QVERIFY2(labels.problem.isEmpty(), qPrintable(labels.problem));
        // Nearly every word of the page has its label.
        const QList<TextSpan> words = TextWords(text);
        QVERIFY2(labels.labels.size() >= words.size() * 95 / 100,
            qPrintable(QStringLiteral("%1 labels for %2 words").arg(labels.labels.size()).arg(words.size())));

        AudioEngine::Options options;
        options.output = AudioEngine::Output::Manual;
        options.soundFontFolders = {};
        auto engine = std::make_shared<AudioEngine>(options);
        ReadAloud reader(engine);
        QList<TextSpan> marked;
        connect(&reader, &ReadAloud::highlight, this, [&marked](int start, int length) {
            if (length > 0)
                marked.append({ start, length });
        });
        reader.start(text, Story, disc);
        QVERIFY(reader.isPlayingRecording());
        // Pulled 30 ms at a time; the marks come by the calls the sound posts.
        const int step = Audio::SampleRate * 30 / 1000;
        for (int i = 0; reader.isReading() && i < 20000; ++i) {
            engine->pull(step);
            QCoreApplication::sendPostedEvents();
        }
        QVERIFY(!reader.isReading());
        // Each label's word lights in turn, in the text's order, as the recording reaches it.
        QList<TextSpan> expected;
        for (const VoiceLabel &label : labels.labels)
            expected.append(label.span);
        QCOMPARE(marked, expected);
        engine->shutdown();
    }
};

QTEST_GUILESS_MAIN(TestAlignBook)
#include "tst_alignbook.moc"
