// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an alignment is taken for a take of the page: the words found in runs, a line the
// reader skipped not held against the take, words found here and there by chance refused.

#include "reader/align/takejudgement.h"

#include <QtTest>

using namespace Lumora;

namespace {

// An alignment from a pattern, a character a word: 'f' found, 'd' placed but doubtful,
// '.' not placed.
WordAligner::Result Alignment(const QString &pattern)
{
    WordAligner::Result r;
    r.heard = true;
    r.seconds = r.referenceSeconds = 10;
    for (const QChar c : pattern) {
        WordAligner::Word w;
        w.placed = c != QLatin1Char('.');
        w.match = c == QLatin1Char('f') ? 0.9 : 0.2;
        r.words.push_back(w);
        r.placed += w.placed;
        r.found += c == QLatin1Char('f');
    }
    return r;
}

} // namespace

class TestTakeJudgement : public QObject
{
    Q_OBJECT

private slots:
    void agreement_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("every word found") << "ffffffffffffffffffff" << true;
        QTest::newRow("a few doubtful words") << "fffdffffffdffffdffff" << true;
        QTest::newRow("a line left out") << "ffffff........ffffff" << true;
        QTest::newRow("the page's only word") << "f" << true;
        QTest::newRow("found here and there") << "fdfdfdfdfdfdfdfdfdfd" << false;
        QTest::newRow("here and there, with gaps") << "fd.f..fd.df.f.dfd..f" << false;
        QTest::newRow("only the first half") << "ffffffffff.........." << false;
        QTest::newRow("nothing found") << "dddddddddddddddddddd" << false;
    }

    void agreement()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, accepted);
        const WordAligner::Result r = Alignment(pattern);
        const QString refused = TakeJudgement::refusal(r);
        QVERIFY2(refused.isEmpty() == accepted,
            qPrintable(QStringLiteral("agreement %1: %2").arg(TakeJudgement::agreement(r)).arg(refused)));
        if (!accepted)
            QVERIFY2(refused.startsWith(QStringLiteral("the recording does not match the page's text: %1 of %2 words "
                                                       "found")
                                            .arg(r.found)
                                            .arg(pattern.size())),
                qPrintable(refused));
    }
};

QTEST_GUILESS_MAIN(TestTakeJudgement)
#include "tst_takejudgement.moc"
