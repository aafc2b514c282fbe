// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A recording's label file is matched to the page text in order, tolerant of how people
// type labels, and refused whole when it does not fit, so that no span is marked wrongly.

#include "platform/core/cp1251.h"
#include "platform/media/audioformat.h"
#include "reader/readaloud/voicelabels.h"

#include <QTest>

using namespace Lumora;

// Runs label files, given as raw bytes, through MatchVoiceLabels() against one fixed page.
// matches() expects no problem and compares the marked spans, rendered as text with their times,
// with the row's list. refuses() expects a problem and no labels at all. Each test takes its rows
// from the _data slot of the same name.
class TestVoiceLabels : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void refuses_data();
    void refuses();
};

namespace {

// "Колобок" and "старик" each occur twice here, so the rows can tell matching in order from
// matching the first occurrence. Changing this text changes the expected spans in both tables.
const QString Page
    = QStringLiteral("Колобок\n\nЖили-были старик со старухой. Вот и говорит старик: «Испеки-ка колобок!»");

// The marked texts, as "from-to:text" with times in milliseconds.
QStringList described(const VoiceLabels &labels)
{
    // Spans are cut from Page, so the result shows the page's own spelling and punctuation, not
    // what the label file typed.
    QStringList out;
    for (const VoiceLabel &label : labels.labels)
        out.append(QStringLiteral("%1-%2:%3")
                       .arg(Audio::framesToMilliseconds(label.startFrame))
                       .arg(Audio::framesToMilliseconds(label.endFrame))
                       .arg(Page.mid(label.span.start, label.span.length)));
    return out;
}

} // namespace

void TestVoiceLabels::matches_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("words") << QByteArray("0.0\t0.5\tКолобок\n0.8\t1.2\tЖили-были\n")
                           << QStringList { "0-500:Колобок", "800-1200:Жили-были" };
    // The marked span runs from the first matched word to the last: it takes in the colon and
    // quote before "Испеки-ка" but leaves out the "!»" after "колобок".
    QTest::newRow("sentences, case, punctuation and spacing as typed")
        << QByteArray("0\t1\tколобок.\n1.000000\t3.25\tжили - были старик, со старухой\n"
                      "3.5\t6\tВОТ И ГОВОРИТ СТАРИК Испеки ка колобок\n")
        << QStringList { "0-1000:Колобок", "1000-3250:Жили-были старик со старухой",
               "3500-6000:Вот и говорит старик: «Испеки-ка колобок" };
    // The search goes on from the previous match, so the second "старик" is the one after
    // "говорит", not the first again.
    QTest::newRow("a later word skips the ones before it")
        << QByteArray("2\t2.5\tстарик\n4\t4.5\tстарик\n") << QStringList { "2000-2500:старик", "4000-4500:старик" };
    // The literal is split after the byte order mark because a hex escape would otherwise swallow
    // the following "0" as another digit. The line starting with a backslash and the label without
    // text mark nothing.
    QTest::newRow("CRLF, byte order mark, spectral lines, blank and empty labels")
        << QByteArray("\xef\xbb\xbf"
                      "0\t0.5\tКолобок\r\n\\\t100\t2000\r\n\r\n0.6\t0.6\t\r\n0.7\t1\tжили-были\r\n")
        << QStringList { "0-500:Колобок", "700-1000:Жили-были" };
    QTest::newRow("Windows-1251 and ё for е") << (ToCp1251(QStringLiteral("0\t1\tколобок\n1\t2\tЖилИ-былИ стАрик\n")))
                                              << QStringList { "0-1000:Колобок", "1000-2000:Жили-были старик" };
    // No labels is a valid result, told apart from a refusal by the empty problem.
    QTest::newRow("empty file") << QByteArray() << QStringList {};
}

void TestVoiceLabels::matches()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, marked);
    const VoiceLabels labels = MatchVoiceLabels(file, Page);
    QVERIFY2(labels.problem.isEmpty(), qPrintable(labels.problem));
    QCOMPARE(described(labels), marked);
}

void TestVoiceLabels::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("a label not in the text") << QByteArray("0\t1\tКолобок\n1\t2\tТеремок\n");
    // "старухой" fits by itself, but "Жили-были" stands only before it on the page, so the whole
    // file fails.
    QTest::newRow("labels out of order") << QByteArray("0\t1\tстарухой\n1\t2\tЖили-были\n");
    QTest::newRow("a word cut short") << QByteArray("0\t1\tКоло\n");
    QTest::newRow("decimal comma") << QByteArray("0,5\t1\tКолобок\n");
    QTest::newRow("end before start") << QByteArray("2\t1\tКолобок\n");
    QTest::newRow("negative time") << QByteArray("-1\t1\tКолобок\n");
    QTest::newRow("one field") << QByteArray("Колобок\n");
}

void TestVoiceLabels::refuses()
{
    QFETCH(QByteArray, file);
    const VoiceLabels labels = MatchVoiceLabels(file, Page);
    // Refused whole: nothing of it is marked.
    QVERIFY(!labels.problem.isEmpty());
    // Several rows begin with a label that matches, so this fails if labels found before the
    // problem are kept.
    QVERIFY(labels.labels.isEmpty());
}

QTEST_GUILESS_MAIN(TestVoiceLabels)
#include "tst_voicelabels.moc"
