// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences that reading marks and steps through: split where a reader hears a
// sentence end, never inside an abbreviation, initials, a number or a line of dialogue.

#include "reader/readaloud/sentences.h"

#include <QTest>

using namespace Lumora;

// Checks sentence splitting against a table of texts, and the lookup from a text position to a
// sentence index. Qt Test fills the table through the _data slot, then calls splits() once per
// row, which cuts the returned spans out of the text and compares the pieces with the expected
// list. The lookup test feeds spans from the same splitter into SentenceAt(), so a splitting error
// can fail both tests.
class TestSentences : public QObject
{
    Q_OBJECT

private slots:
    void splits_data();
    void splits();
    void sentenceAt();
};

void TestSentences::splits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sentences");

    // Values are streamed in the order the columns were added, text first, and their types must
    // match those columns.
    const auto row = [](const char *name, const char *text, QStringList sentences) {
        QTest::newRow(name) << QString::fromUtf8(text) << sentences;
    };
    const auto s = [](const char *text) { return QString::fromUtf8(text); };

    row("plain", "Жили-были старик со старухой. Вот и говорит старик: испеки колобок!",
        { s("Жили-были старик со старухой."), s("Вот и говорит старик: испеки колобок!") });
    row("question and exclamation", "Кто там? Это я! Открывай.", { s("Кто там?"), s("Это я!"), s("Открывай.") });
    row("marks in a run", "Неужели?! Да!.. Ну и ну.", { s("Неужели?!"), s("Да!.."), s("Ну и ну.") });
    row("ellipsis then a capital", "Он ждал... Никто не шёл.", { s("Он ждал..."), s("Никто не шёл.") });
    row("ellipsis character", "Он ждал… Никто не шёл.", { s("Он ждал…"), s("Никто не шёл.") });
    // The same three dots as in "Он ждал... Никто", but a lowercase "и" follows, so the sentence
    // goes on.
    row("ellipsis inside a sentence", "Он шёл... и шёл, и шёл.", { s("Он шёл... и шёл, и шёл.") });
    row("that is", "Зверь, т. е. волк, убежал. Все рады.", { s("Зверь, т. е. волк, убежал."), s("Все рады.") });
    // Here the capital after "т. д." does start a sentence, while after "проф." below it does not,
    // so a capital alone cannot decide.
    row("and so on", "Были яблоки, груши и т. д. Потом пришли гости.",
        { s("Были яблоки, груши и т. д."), s("Потом пришли гости.") });
    row("initials", "Сказку написал А. С. Пушкин. Её любят все.",
        { s("Сказку написал А. С. Пушкин."), s("Её любят все.") });
    row("abbreviation before a name", "Там жил проф. Иванов. Он был добр.",
        { s("Там жил проф. Иванов."), s("Он был добр.") });
    row("latin abbreviation", "Mr. Smith came. He sat.", { s("Mr. Smith came."), s("He sat.") });
    row("abbreviation without spaces", "Звери, т.е. волки. Все.", { s("Звери, т.е. волки."), s("Все.") });
    // The dash after "ты?" leads to a lowercase word and splits nothing; the one after "лиса."
    // leads to a capital and stays with the sentence it opens.
    row("dialogue dash, author's words", "— Куда ты? — спросила лиса. — Домой! — ответил он.",
        { s("— Куда ты? — спросила лиса."), s("— Домой! — ответил он.") });
    row("dialogue dash, new speaker", "Он ушёл. — Куда? — Не знаю.", { s("Он ушёл."), s("— Куда?"), s("— Не знаю.") });
    row("closing quote", "«Стой!» — крикнул он. «Иду!» Она пошла.",
        { s("«Стой!» — крикнул он."), s("«Иду!»"), s("Она пошла.") });
    row("straight quotes", "Он сказал: \"Привет.\" Все засмеялись.",
        { s("Он сказал: \"Привет.\""), s("Все засмеялись.") });
    // The dot in 3.14 has a digit right after it, unlike "5." two rows down, which ends its
    // sentence.
    row("decimal number", "Было 3.14 метра. Потом 2,5.", { s("Было 3.14 метра."), s("Потом 2,5.") });
    row("year abbreviation", "В 1812 г. была война. Её помнят.", { s("В 1812 г. была война."), s("Её помнят.") });
    row("number ends a sentence", "Ему было 5. Потом 6.", { s("Ему было 5."), s("Потом 6.") });
    // A single line break is enough to end a sentence without any mark, and the blank line adds no
    // empty entry.
    row("line ends", "Колобок\n\nЖил-был кот\nи пёс", { s("Колобок"), s("Жил-был кот"), s("и пёс") });
    row("carriage returns", "Один.\r\nДва", { s("Один."), s("Два") });
    row("no letters is no sentence", "Сказка.\n* * *\nКонец.", { s("Сказка."), s("Конец.") });
    row("no final mark", "Жил да был", { s("Жил да был") });
    row("empty", "", {});
}

void TestSentences::splits()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sentences);
    QStringList found;
    for (const TextSpan &span : TextSentences(text))
        found.append(text.mid(span.start, span.length));
    // Comparing whole lists also catches a missing or extra sentence and stray spaces at the edges
    // of a span.
    QCOMPARE(found, sentences);
}

void TestSentences::sentenceAt()
{
    const QString text = QStringLiteral("Раз. Два. Три.");
    const QList<TextSpan> sentences = TextSentences(text);
    // A position inside a sentence, or in the space before the next, belongs to that one.
    QCOMPARE(SentenceAt(sentences, 0), 0);
    // Index 4 is the space after "Раз.", so it already counts as sentence 1, which starts at 5.
    QCOMPARE(SentenceAt(sentences, 4), 1);
    QCOMPARE(SentenceAt(sentences, 6), 1);
    QCOMPARE(SentenceAt(sentences, int(text.size()) - 1), 2);
    // One past the last character belongs to no sentence, hence -1.
    QCOMPARE(SentenceAt(sentences, int(text.size())), -1);
}

QTEST_APPLESS_MAIN(TestSentences)
#include "tst_sentences.moc"
