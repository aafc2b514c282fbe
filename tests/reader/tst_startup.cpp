// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"

#include "platform/media/mediaplayer.h"

#include "platform/widgets/bitbtn.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/closepanel.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

// Drives the main window from start to exit and checks what each path leaves behind. Every test
// builds its own ReaderHarness, calls start() on it and then acts through button clicks or the
// window's handlers. Results are read from the widgets, from the error messages the recorder
// collects, and from the harness's desktop, which logs calls such as "endProcess 1" in order.
// Because that call is only logged, a test can go on checking after the exit.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void normalStart()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(w.book().ProgramFolder(), h.book.folder());
        // The fonts are registered by relative paths such as "./data/co.ttf", which resolve only
        // while the working directory is the book's folder.
        QCOMPARE(QDir::currentPath(), h.book.folder());
        QCOMPARE(w.book().PageCount(), 3);
        QCOMPARE(w.book().CurrentPage(), 1);
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Утро"));
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 1"));
        QVERIFY(!w.control<PictureBox>("Img")->isHidden() && !w.control<Memo>("Text")->isHidden()
            && !w.control<TextLabel>("Label")->isHidden());
        // mid(1, 2) skips the first logged call and takes the second and third, so the two fonts
        // must be added in this order straight after it.
        QCOMPARE(h.desktop.calls.mid(1, 2),
            (QStringList { QStringLiteral("addFont ./data/co.ttf"), QStringLiteral("addFont ./data/Times.ttf") }));
        // The taskbar stays until the splash has gone.
        QVERIFY(!h.desktop.calls.contains(QStringLiteral("hideTaskbar")));
    }

    // The first failing step ends the sequence; the window still comes up.
    void stopsAtFirstFailingStep_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("pageCount");
        // Without the index no page is counted. The title list is read after the index, so its
        // absence still leaves the count at 3.
        QTest::newRow("page index") << "data/pages.dat" << 0;
        QTest::newRow("title list") << "label/label.dat" << 3;
    }

    void stopsAtFirstFailingStep()
    {
        QFETCH(QString, missing);
        QFETCH(int, pageCount);
        ReaderHarness h;
        h.book.remove(missing);
        TFmMain &w = h.start();
        // The whole list is compared, so a second message from a step that ran after the failing
        // one would fail the test too.
        QCOMPARE(
            h.recorder.errors, QStringList { QStringLiteral("Cannot open file %1/%2.").arg(h.book.folder(), missing) });
        QCOMPARE(w.book().PageCount(), pageCount);
        // No page was shown: the placeholders stay.
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 111"));
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Label"));
        // With no pages, turning either way must do nothing: the page stays 1, the placeholder
        // stays, and the one error from the start gets no companion.
        if (pageCount == 0) {
            w.pageView().ImBtNextClick();
            w.pageView().ImBtPrevClick();
            w.FormKeyDown(Qt::Key_Right, {});
            QCOMPARE(w.book().CurrentPage(), 1);
            QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 111"));
            QCOMPARE(h.recorder.errors.size(), 1);
        }
    }

    // A close request never closes by itself: it opens the confirmation, with the click.
    void closeRequestOpensConfirmation()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        // QWidget::close() returns false when the window refuses the close event.
        QVERIFY(!w.close());
        QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());
        QVERIFY(!w.control<Memo>("Text")->isEnabled());
        QVERIFY(w.control<SpeedButton>("SBNext")->isHidden());
        QCOMPARE(h.desktop.exitStatus, -1);
        // A second request changes nothing.
        QVERIFY(!w.close());
        QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());

        w.control<BitBtn>("BitBtn5")->click(); // "Нет"
        QVERIFY(w.control<ClosePanel>("PnlClose")->isHidden());
        QVERIFY(w.control<Memo>("Text")->isEnabled() && !w.control<Memo>("Text")->isHidden());
        QVERIFY(!w.control<SpeedButton>("SBNext")->isHidden());
        // Declining leaves the flag unset, so the next close request is refused and asks again.
        QVERIFY(!w.state().ExitConfirmed);
        QVERIFY(!w.close());
        QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());
    }

    // "Да" saves, gives the taskbar and the fonts back and ends the process with status 1.
    void yesEndsWithStatusOne()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.control<SpeedButton>("SBClose")->click();
        // Drops the calls made so far, so the exact comparison below covers only what the
        // confirmation causes.
        h.desktop.calls.clear();
        w.control<BitBtn>("BitBtn4")->click(); // "Да"
        QCOMPARE(h.desktop.exitStatus, 1);
        // The order matters: in a real run nothing after endProcess would execute, so the taskbar
        // and both fonts must come before it.
        QCOMPARE(h.desktop.calls,
            (QStringList { QStringLiteral("showTaskbar"), QStringLiteral("removeFont ./data/co.ttf"),
                QStringLiteral("removeFont ./data/Times.ttf"), QStringLiteral("endProcess 1") }));
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // Nothing runs after the process ends, so the sound stops and the output closes before
    // it, rather than being cut off with the process.
    void soundStopsBeforeTheProcessEnds()
    {
        ReaderHarness h;
        int closed = 0;
        h.services.closeSound = [&closed] { ++closed; };
        TFmMain &w = h.start();
        // Without this the silence checked at the end would prove nothing.
        QVERIFY(w.control<MediaPlayer>("MPMus")->isPlaying());
        bool silentAtEnd = false;
        int closedAtEnd = 0;
        // The state is sampled at the moment the process would end. A check after the click alone
        // would also pass if the sound stopped too late.
        h.desktop.observer = [&](const QString &call) {
            if (call.startsWith(QStringLiteral("endProcess"))) {
                silentAtEnd = !w.control<MediaPlayer>("MPMus")->isPlaying();
                closedAtEnd = closed;
            }
        };
        w.control<SpeedButton>("SBClose")->click();
        w.control<BitBtn>("BitBtn4")->click(); // "Да"
        QCOMPARE(h.desktop.exitStatus, 1);
        QVERIFY(silentAtEnd);
        QCOMPARE(closedAtEnd, 1);
        QCOMPARE(h.recorder.errors, QStringList());
    }

    // A settings file that cannot be written does not trap the user.
    void failedSaveStillExits()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QFile::setPermissions(config, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QDir(config).removeRecursively();
        // A plain file at this path keeps any folder from being made under it, whatever rights the
        // user running the test has.
        QFile blocker(config);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        w.control<SpeedButton>("SBClose")->click();
        w.control<BitBtn>("BitBtn4")->click();
        QCOMPARE(h.desktop.exitStatus, 1);
        QVERIFY(!h.recorder.errors.isEmpty());
        // The failed save is reported, yet the exit status and the taskbar call show that the exit
        // ran on.
        QVERIFY(h.recorder.errors.first().startsWith(QStringLiteral("Failed to set data for 'SavePage'")));
        QVERIFY(h.desktop.calls.contains(QStringLiteral("showTaskbar")));
        // Frees the path, so that later tests can have a settings folder there.
        QFile::remove(config);
    }

    // Calls the handlers directly, so the result does not hang on a window manager delivering the
    // state change.
    void minimiseShowsTaskbar()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.OnMinimize();
        QVERIFY(!h.desktop.taskbarHidden);
        w.OnMaximize();
        QVERIFY(h.desktop.taskbarHidden);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
