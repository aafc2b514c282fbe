// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/errorbox.h"
#include "platform/core/guard.h"

#include <QtTest>

using namespace Lumora;

namespace {

// The texts the box would show.
class Boxes final : public ErrorBox
{
public:
    QStringList shown;

protected:
    // The text arrives here in its final form, with any full stop already added, so the recorded
    // strings are what a user would read.
    void present(const QString &text) override { shown << text; }
};

} // namespace

// The punctuation rule is checked on ErrorBoxText alone; the other tests raise errors inside
// Guarded and judge by what reaches Boxes, so no real window is needed.
class TestErrorbox : public QObject
{
    Q_OBJECT

private slots:
    // A full stop is added only when the last character sorts after '.'.
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Cannot open file /a/b.txt"
                                << "Cannot open file /a/b.txt.";
        QTest::newRow("quote sorts before") << "'x' is not a valid integer value"
                                            << "'x' is not a valid integer value.";
        // ')' is 0x29 and '.' is 0x2E, so the bracket sorts before the stop and nothing is added;
        // the apostrophe, 0x27, falls under the same rule.
        QTest::newRow("closing bracket") << "List index out of bounds (3)"
                                         << "List index out of bounds (3)";
        QTest::newRow("already a stop") << "Done."
                                        << "Done.";
        QTest::newRow("apostrophe") << "Failed to set data for 'SavePage'"
                                    << "Failed to set data for 'SavePage'";
        // '7' is 0x37, above 0x2E, so a digit gets the stop just as a letter does.
        QTest::newRow("digit") << "code 7"
                               << "code 7.";
        QTest::newRow("cyrillic") << "Ошибка"
                                  << "Ошибка.";
        // With no last character to compare, an empty message must stay empty rather than become a
        // lone stop.
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    // A raised error ends the handler at its step; earlier steps stay done.
    void guardStopsAtFailingStep()
    {
        Boxes box;
        QStringList steps;
        Guarded(box, [&] {
            steps << "one";
            raise(QStringLiteral("Bitmap image is not valid"));
            steps << "two";
        });
        QCOMPARE(steps, QStringList { "one" });
        QCOMPARE(box.shown, QStringList { "Bitmap image is not valid." });
    }

    void silencedDropsErrors()
    {
        Boxes box;
        // Silenced has to swallow the error before Guarded sees it; an error that got out would be
        // recorded in the box.
        Guarded(box, [] { Silenced([] { raise(QStringLiteral("No MCI device open")); }); });
        QVERIFY(box.shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestErrorbox)
#include "tst_errorbox.moc"
