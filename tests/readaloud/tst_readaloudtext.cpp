// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text a page is read aloud from: the title first, on its own line; the sentences of the
// title and of the text, each split as its own; the words of the whole.

#include "platform/core/cp1251.h"
#include "reader/readaloud/readaloudtext.h"

#include <QTest>

using namespace Lumora;

class TestReadAloudText : public QObject
{
    Q_OBJECT

    static QStringList pieces(const QString &text, const QList<TextSpan> &spans)
    {
        QStringList list;
        for (const TextSpan &s : spans)
            list.append(text.mid(s.start, s.length));
        return list;
    }

private slots:
    void sentencesAndWords_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<int>("words");
        QTest::newRow("title then text") << "Ёжик и Йод"
                                         << "Жил-был ёж. Он спал!\nУтро."
                                         << QStringList { "Ёжик и Йод", "Жил-был ёж.", "Он спал!", "Утро." } << 8;
        // A title without a full stop is still a sentence of its own, never joined to the text's first.
        QTest::newRow("title runs into a small letter")
            << "Глава первая"
            << "в которой ёж спит." << QStringList { "Глава первая", "в которой ёж спит." } << 6;
        QTest::newRow("no text") << "Конец"
                                 << "" << QStringList { "Конец" } << 1;
        QTest::newRow("no title") << ""
                                  << "Раз. Два." << QStringList { "Раз.", "Два." } << 2;
    }

    void sentencesAndWords()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QStringList, sentences);
        QFETCH(int, words);
        const ReadAloudText page = ReadAloudText::of(title, text);
        QCOMPARE(page.text, title + QLatin1Char('\n') + text);
        QCOMPARE(page.pageText(), text);
        QCOMPARE(pieces(page.text, page.sentences()), sentences);
        QCOMPARE(page.words().size(), words);
        // The page text's own sentences are the same, in the page text's positions.
        QCOMPARE(pieces(text, page.pageSentences()), sentences.mid(title.isEmpty() ? 0 : 1));
    }

    // As stored: Windows-1251 bytes, the lines joined as the page text box joins them.
    void fromContent()
    {
        const ReadAloudText page = ReadAloudText::fromContent(
            ToCp1251(QStringLiteral("Ёж")), { ToCp1251(QStringLiteral("Раз.")), "", ToCp1251(QStringLiteral("Два.")) });
        QCOMPARE(page.text, QStringLiteral("Ёж\nРаз.\n\nДва."));
        QCOMPARE(page.titleLength, 3);
    }
};

QTEST_GUILESS_MAIN(TestReadAloudText)
#include "tst_readaloudtext.moc"
