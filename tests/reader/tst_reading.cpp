// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud in the window: the button and its key, the page turns that read the new
// page, the overlays that stop it, the end of the book, and a reader without a voice. The
// sound goes to a silent output that runs in real time.

#include "readerharness.h"

#include "platform/core/cp1251.h"
#include "platform/speech/speechsynthesizer.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/media/readingcontroller.h"
#include "reader/readaloud/readaloud.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

constexpr int kHeardWithin = 10000; // ms, for the voice to reach a word on a busy machine

ReadAloud &readAloud(TFmMain &w)
{
    return *w.findChild<ReadAloud *>(QStringLiteral("ReadAloud"));
}

SpeedButton &readButton(TFmMain &w)
{
    return *w.control<SpeedButton>("SBRead");
}

bool speechWorks()
{
    SpeechSynthesizer probe(TestAudioEngine());
    return probe.availability().available;
}

// The words marked in the page text, as they come.
class MarkLog
{
public:
    explicit MarkLog(TFmMain &w)
        : m_text(w.control<Memo>("Text"))
    {
        // Tied to the log's own lifetime: the window outlives it and still marks as it goes.
        QObject::connect(&readAloud(w), &ReadAloud::highlight, &m_alive, [this] {
            // The window has handled the signal before this queued look.
            QMetaObject::invokeMethod(
                &m_alive, [this] { record(); }, Qt::QueuedConnection);
        });
    }
    QStringList words() const { return m_words; }

private:
    void record()
    {
        // The word's mark, not its sentence's paler one.
        for (const QTextEdit::ExtraSelection &mark : m_text->extraSelections()) {
            if (mark.format.background().color() != ReadingController::WordColor())
                continue;
            if (m_words.isEmpty() || m_words.last() != mark.cursor.selectedText())
                m_words << mark.cursor.selectedText();
        }
    }
    Memo *m_text;
    QStringList m_words;
    QObject m_alive;
};

} // namespace

class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!speechWorks())
            QSKIP("the speech library or its Russian voice is not installed here");
    }

    // The button stands with the page buttons and shows exactly when "next page" does.
    void buttonFollowsNextPage()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        SpeedButton &read = readButton(w);
        SpeedButton *next = w.control<SpeedButton>("SBNext");
        QCOMPARE(read.hint(), QStringLiteral("Читать вслух"));
        QCOMPARE(read.accessibleName(), QStringLiteral("Читать вслух"));
        QCOMPARE(read.y(), next->y());
        QCOMPARE(read.x(), w.control<SpeedButton>("SBPrev")->x() - 50);
        for (const char *opener : { "SBContent", "SBAbout", "SBMus", "SBFoto", "SBSet", "SBPrint", "SBClose" }) {
            w.control<QAbstractButton>(opener)->click();
            QCOMPARE(read.isHidden(), next->isHidden());
            QVERIFY(read.isHidden());
            // Every mode closes by Exit or by the overlay's close button.
            const QString closer = QString::fromLatin1(opener) == QLatin1String("SBContent") ? "SBClose"
                : QString::fromLatin1(opener) == QLatin1String("SBClose")                    ? "BitBtn5"
                : QString::fromLatin1(opener) == QLatin1String("SBAbout")                    ? "BitBtn6"
                : QString::fromLatin1(opener) == QLatin1String("SBMus")                      ? "BitBtn3"
                : QString::fromLatin1(opener) == QLatin1String("SBFoto")                     ? "SBFClose"
                : QString::fromLatin1(opener) == QLatin1String("SBSet")                      ? "BitBtn7"
                                                                                             : "BitBtn8";
            w.findChild<QAbstractButton *>(closer)->click();
            QVERIFY(!read.isHidden());
        }
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // One press reads the page from its title and marks its words in order; the next stops.
    void pressReadsAndPressStops()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        MarkLog log(w);
        readButton(w).click();
        QVERIFY(readButton(w).isChecked());
        QVERIFY(readAloud(w).isReading());
        QTRY_VERIFY_WITH_TIMEOUT(log.words().size() >= 2, kHeardWithin);
        QCOMPARE(log.words().mid(0, 2), QStringList({ "История", "1" }));
        readButton(w).click();
        QVERIFY(!readButton(w).isChecked());
        QVERIFY(!readAloud(w).isReading());
        QVERIFY(!w.control<Memo>("Text")->hasMark());
    }

    // The key of "Ч" and "X" works in either layout, not with Ctrl or Alt, and not where the
    // button is hidden.
    void readKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("contentsOpen");
        QTest::addColumn<bool>("reads");
        QTest::newRow("Latin X") << int(Qt::Key_X) << 0 << false << true;
        QTest::newRow("Russian Ч") << 0x0427 << 0 << false << true;
        QTest::newRow("with Shift") << int(Qt::Key_X) << int(Qt::ShiftModifier) << false << true;
        QTest::newRow("with Ctrl") << int(Qt::Key_X) << int(Qt::ControlModifier) << false << false;
        QTest::newRow("another letter") << int(Qt::Key_A) << 0 << false << false;
        QTest::newRow("in the contents list") << int(Qt::Key_X) << 0 << true << false;
    }

    void readKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, contentsOpen);
        QFETCH(bool, reads);
        ReaderHarness h;
        TFmMain &w = h.start();
        if (contentsOpen)
            w.control<SpeedButton>("SBContent")->click();
        w.FormKeyDown(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(readAloud(w).isReading(), reads);
        QCOMPARE(w.book().CurrentPage(), 1);
        if (reads) {
            w.FormKeyDown(key, Qt::KeyboardModifiers(modifiers));
            QVERIFY(!readAloud(w).isReading());
        }
    }

    // The sentence keys reach reading through the window's key handler, in both layouts,
    // where the read-aloud button shows; the contents list holds them back.
    void sentenceKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("contentsOpen");
        QTest::addColumn<bool>("reads");
        QTest::newRow("R") << int(Qt::Key_R) << false << true;
        QTest::newRow("Russian К") << 0x041A << false << true;
        QTest::newRow("]") << int(Qt::Key_BracketRight) << false << true;
        QTest::newRow("Russian Ъ") << 0x042A << false << true;
        QTest::newRow("[") << int(Qt::Key_BracketLeft) << false << true;
        QTest::newRow("R in the contents list") << int(Qt::Key_R) << true << false;
        QTest::newRow("] in the contents list") << int(Qt::Key_BracketRight) << true << false;
    }

    void sentenceKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, contentsOpen);
        QFETCH(bool, reads);
        ReaderHarness h;
        TFmMain &w = h.start();
        if (contentsOpen)
            w.control<SpeedButton>("SBContent")->click();
        w.FormKeyDown(key, {});
        QCOMPARE(readAloud(w).isReading(), reads);
        // Off reading, a sentence is said and the button stays up.
        QVERIFY(!readButton(w).isChecked());
        QCOMPARE(w.book().CurrentPage(), 1);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // A page turn while reading reads the new page: by button, by key, by the contents list.
    void pageTurnReadsNewPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("next button") << "button";
        QTest::newRow("right key") << "key";
        QTest::newRow("contents list") << "contents";
    }

    void pageTurnReadsNewPage()
    {
        QFETCH(QString, how);
        ReaderHarness h;
        TFmMain &w = h.start();
        MarkLog log(w);
        readButton(w).click();
        QTRY_VERIFY_WITH_TIMEOUT(!log.words().isEmpty(), kHeardWithin);
        if (how == QLatin1String("button")) {
            w.control<SpeedButton>("SBNext")->click();
        } else if (how == QLatin1String("key")) {
            w.FormKeyDown(Qt::Key_Right, {});
        } else {
            w.control<SpeedButton>("SBContent")->click();
            QVERIFY(!readAloud(w).isReading());
            ListBox *list = w.control<ListBox>("LBContent");
            list->show();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        }
        QCOMPARE(w.book().CurrentPage(), 2);
        QVERIFY(readAloud(w).isReading());
        QVERIFY(readButton(w).isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(log.words().contains(QStringLiteral("2")), kHeardWithin);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // Every overlay but the contents list stops the reading and lifts the button.
    void overlayStopsReading_data()
    {
        QTest::addColumn<QString>("opener");
        for (const char *opener : { "SBAbout", "SBMus", "SBFoto", "SBSet", "SBPrint", "SBClose" })
            QTest::newRow(opener) << opener;
    }

    void overlayStopsReading()
    {
        QFETCH(QString, opener);
        ReaderHarness h;
        TFmMain &w = h.start();
        readButton(w).click();
        QVERIFY(readAloud(w).isReading());
        w.findChild<QAbstractButton *>(opener)->click();
        QVERIFY(!readAloud(w).isReading());
        QVERIFY(!readButton(w).isChecked());
        QVERIFY(!w.control<Memo>("Text")->hasMark());
    }

    // The end of a page turns to the next one and reads on; the last page's end ends it.
    void readsOnToTheEnd()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.control<SpeedButton>("SBNext")->click();
        readButton(w).click();
        QTRY_COMPARE_WITH_TIMEOUT(w.book().CurrentPage(), 3, 4 * kHeardWithin);
        QVERIFY(readButton(w).isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!readButton(w).isChecked(), 4 * kHeardWithin);
        QVERIFY(!readAloud(w).isReading());
        QCOMPARE(w.book().CurrentPage(), 3);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // Without the speech library the button is disabled, its hint says why, and nothing
    // else changes: no error box, the page keys work.
    void missingLibraryDisablesButton()
    {
        ReaderHarness h;
        h.services.speechLibrary = QStringLiteral("libno-such-speech.so.1");
        TFmMain &w = h.start();
        w.FormShow();
        QTRY_VERIFY_WITH_TIMEOUT(!readButton(w).isEnabled(), 5000);
        QVERIFY2(readButton(w).hint().startsWith(QStringLiteral("Чтение вслух недоступно: ")),
            qPrintable(readButton(w).hint()));
        QVERIFY(readButton(w).hint().contains(QStringLiteral("libno-such-speech.so.1")));
        w.FormKeyDown(Qt::Key_X, {});
        QVERIFY(!readAloud(w).isReading());
        w.FormKeyDown(Qt::Key_Right, {});
        QCOMPARE(w.book().CurrentPage(), 2);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // The voice's rate is stored beside the other settings and read back at start.
    void rateIsStored()
    {
        ReaderHarness h;
        {
            TFmMain &w = h.start();
            w.book().setStoredValue(QStringLiteral("SpeechRate"), 150);
            w.control<SpeedButton>("SBSet")->click();
            w.control<QAbstractButton>("BitBtn7")->click();
        }
        QCOMPARE(h.settings.readInteger(QStringLiteral("SpeechRate")), 150);
        TFmMain &again = h.start();
        QCOMPARE(readAloud(again).rate(), 150);
    }
};

QTEST_MAIN(TestReading)
#include "tst_reading.moc"
