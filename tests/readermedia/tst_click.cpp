// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The click: one in each command that clicks, at its place among the command's steps; none
// in the keys, the text-size buttons, the print commands and the window's own events; a
// click still sounding is not restarted; and without a click device every command still
// works.

#include "mediaprobe.h"

#include "platform/report/reportpreview.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picturebox.h"
#include "reader/window/tfmload.h"

#include <QTimer>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// The page view right after start: page 1, music entry 4 playing.
const QString PageViewLook = QStringLiteral(
    "toolbar all | text enabled shown | over none | title Утро | page 1 | photo 0 | music 4 tune5.mid on | exit no");

} // namespace

// Qt Test calls each _data slot first and then the slot of the same name once per row. Each test
// starts a reader in its own ReaderHarness, so nothing carries over between rows. Order matters
// within a test: book files are changed before start(), a ClickLog is connected to the started
// window, the setup actions run, and then the command under test. ClickLog adds one WindowState
// line per play request, so its size is the click count and its lines show how far the command had
// got.
class TestClick : public QObject
{
    Q_OBJECT

private slots:
    // Each command plays the click once, after exactly the steps that come before it.
    void onePerCommand_data()
    {
        // Setup is a list of actions separated by spaces for ActAll, and an empty string leaves
        // the reader as start() left it. The column types must match the QFETCH types.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("clicks");
        // This is compared with the first click alone, so a row with two clicks says nothing about
        // the state at the second.
        QTest::addColumn<QString>("atClick");
        // Builds the expected WindowState line from the parts that differ between rows; music
        // entry 4 playing and "exit no" stay fixed. state("all", "enabled shown", "none",
        // "Дорога", 2, 0) gives "toolbar all | text enabled shown | over none | title Дорога |
        // page 2 | photo 0 | ...".
        const auto state
            = [](const char *toolbar, const char *text, const char *over, const char *title, int page, int photo) {
                  return QStringLiteral(
                      "toolbar %1 | text %2 | over %3 | title %4 | page %5 | photo %6 | music 4 tune5.mid on | exit no")
                      .arg(QString::fromUtf8(toolbar), QString::fromUtf8(text), QString::fromUtf8(over),
                          QString::fromUtf8(title))
                      .arg(page)
                      .arg(photo);
              };
        QTest::newRow("exit") << ""
                              << "SBClose" << 1 << PageViewLook;
        // In the contents SBClose is the one toolbar button left, and at the click the list is
        // still open over the hidden text.
        QTest::newRow("exit from the contents")
            << "SBContent"
            << "SBClose" << 1 << state("SBClose", "enabled hidden", "LBContent", "Содержание:", 1, 0);
        QTest::newRow("close request") << ""
                                       << "close" << 1 << PageViewLook;
        // The state still says page 1, so the click has to come before the page turns.
        QTest::newRow("next page") << ""
                                   << "SBNext" << 1 << PageViewLook;
        QTest::newRow("previous page") << "SBNext"
                                       << "SBPrev" << 1 << state("all", "enabled shown", "none", "Дорога", 2, 0);
        // "Да" asks the window to close, and the close request runs the exit command, which
        // clicks again: two plays, the first before anything of "Да" is done.
        QTest::newRow("yes") << "SBClose"
                             << "BitBtn4" << 2 << state("none", "disabled shown", "PnlClose", "Утро", 1, 0);
        // The click falls in the middle of the command: the toolbar is back, while the panel is
        // still up and the text still disabled.
        QTest::newRow("no") << "SBClose"
                            << "BitBtn5" << 1 << state("all", "disabled shown", "PnlClose", "Утро", 1, 0);
        // Photo 0 and its caption are still in place, which puts the click ahead of the step to
        // the next item.
        QTest::newRow("gallery next") << "SBFoto"
                                      << "SBFNext" << 1 << state("none", "enabled hidden", "PnlFoto", "Озеро", 1, 0);
        QTest::newRow("gallery previous")
            << "SBFoto SBFNext"
            << "SBFPrev" << 1 << state("none", "enabled hidden", "PnlFoto", "Карта", 1, 1);
        // The toolbar is already cut down to SBClose, but the list is not shown yet and the title
        // is still the page's.
        QTest::newRow("open contents") << ""
                                       << "SBContent" << 1 << state("SBClose", "enabled shown", "none", "Утро", 1, 0);
        QTest::newRow("pick contents") << "SBContent"
                                       << "pick:LBContent:2" << 1
                                       << state("all", "enabled hidden", "LBContent", "Содержание:", 1, 0);
        // Here the text is still enabled at the click, unlike the settings and print rows below,
        // where it is disabled beforehand.
        QTest::newRow("open about") << ""
                                    << "SBAbout" << 1 << state("none", "enabled shown", "none", "Утро", 1, 0);
        QTest::newRow("close about by button")
            << "SBAbout"
            << "BitBtn6" << 1 << state("all", "disabled shown", "PnlAbout", "О программе...", 1, 0);
        // Closing by the text, the frame or the button must give the same state at the click, with
        // the panel and its title still there.
        QTest::newRow("close about by its text")
            << "SBAbout"
            << "dbl:MmA" << 1 << state("all", "disabled shown", "PnlAbout", "О программе...", 1, 0);
        QTest::newRow("close about by its frame")
            << "SBAbout"
            << "dbl:PnlAbout" << 1 << state("all", "disabled shown", "PnlAbout", "О программе...", 1, 0);
        QTest::newRow("open music") << ""
                                    << "SBMus" << 1 << state("none", "enabled shown", "none", "Утро", 1, 0);
        QTest::newRow("music on") << "SBMus"
                                  << "BitBtn2" << 1 << state("all", "disabled shown", "PnlMus", "Утро", 1, 0);
        // The music index is still 4 at the click, so the newly picked tune must not have started
        // yet.
        QTest::newRow("music picked") << "SBMus"
                                      << "pick:CBMus" << 1 << state("all", "disabled shown", "PnlMus", "Утро", 1, 0);
        // The expected line keeps "tune5.mid on": the click is requested while the music still
        // sounds, and the music stops afterwards.
        QTest::newRow("music off") << "SBMus"
                                   << "BitBtn1" << 1 << state("all", "disabled shown", "PnlMus", "Утро", 1, 0);
        QTest::newRow("music close") << "SBMus"
                                     << "BitBtn3" << 1 << state("all", "disabled shown", "PnlMus", "Утро", 1, 0);
        QTest::newRow("open gallery") << ""
                                      << "SBFoto" << 1 << state("none", "enabled shown", "none", "Утро", 1, 0);
        QTest::newRow("close gallery") << "SBFoto"
                                       << "SBFClose" << 1 << state("all", "enabled hidden", "PnlFoto", "Озеро", 1, 0);
        QTest::newRow("open settings") << ""
                                       << "SBSet" << 1 << state("none", "disabled shown", "none", "Утро", 1, 0);
        // The panel is already gone at the click ("over none"), unlike the music, gallery and
        // about panels, which are still visible at theirs. The text is still disabled.
        QTest::newRow("close settings") << "SBSet"
                                        << "BitBtn7" << 1 << state("all", "disabled shown", "none", "Утро", 1, 0);
        QTest::newRow("open print") << ""
                                    << "SBPrint" << 1 << state("none", "disabled shown", "none", "Утро", 1, 0);
        QTest::newRow("close print") << "SBPrint"
                                     << "BitBtn8" << 1 << state("all", "disabled shown", "none", "Утро", 1, 0);
    }

    void onePerCommand()
    {
        QFETCH(QString, setup);
        QFETCH(QString, command);
        QFETCH(int, clicks);
        QFETCH(QString, atClick);
        ReaderHarness h;
        TFmMain &w = h.start();
        ClickLog log(w);
        ActAll(w, setup);
        // Drops the clicks of the setup. Without this the "no" row would count the click of
        // SBClose as well and find 2 where 1 is expected.
        log.clear();
        Act(w, command);
        // Checked before the counts, so that a command that failed is reported with its own error
        // text.
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(log.count(), clicks);
        // value(0) gives an empty string when nothing was logged, so a missing click cannot index
        // past the end.
        QCOMPARE(log.states.value(0), atClick);
    }

    // Keys, the text size and the two print commands play no click; each still does its work.
    void noClick_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("previews");
        // Works on a copy of PageViewLook. Title and page number are replaced together, so the row
        // fails if one of them changes without the other.
        const QString page2
            = QString(PageViewLook).replace(QStringLiteral("Утро | page 1"), QStringLiteral("Дорога | page 2"));
        // The text-size buttons leave the settings panel open, so the state after them is the same
        // as before; the size itself is not compared.
        const QString settings = QStringLiteral("toolbar none | text disabled shown | over SettingsPan | title Утро | "
                                                "page 1 | photo 0 | music 4 tune5.mid on | exit no");
        QTest::newRow("Right") << ""
                               << "key:Right" << page2 << 0;
        QTest::newRow("Return") << ""
                                << "key:Return" << page2 << 0;
        QTest::newRow("Space") << ""
                               << "key:Space" << page2 << 0;
        // Starts from page 2, because on page 1 a key that did nothing would also end at
        // PageViewLook.
        QTest::newRow("Left") << "SBNext"
                              << "key:Left" << PageViewLook << 0;
        QTest::newRow("Backspace") << "SBNext"
                                   << "key:Backspace" << PageViewLook << 0;
        QTest::newRow("smaller text") << "SBSet"
                                      << "Button1" << settings << 0;
        QTest::newRow("larger text") << "SBSet"
                                     << "Button2" << settings << 0;
        // The print panel stays open after its command, and the 1 is the number of previews the
        // handler must see.
        QTest::newRow("print page") << "SBPrint"
                                    << "BitBtn9"
                                    << QStringLiteral(
                                           "toolbar none | text disabled shown | over PnlPrint | title Утро | page 1 "
                                           "| photo 0 | music 4 tune5.mid on | exit no")
                                    << 1;
        QTest::newRow("print gallery item")
            << "SBFoto SBFNext"
            << "SBFPrint"
            << QStringLiteral(
                   "toolbar none | text enabled hidden | over PnlFoto | title Карта | page 1 | photo 1 | music 4 "
                   "tune5.mid on | exit no")
            << 1;
    }

    void noClick()
    {
        QFETCH(QString, setup);
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(int, previews);
        ReaderHarness h;
        int shown = 0;
        // Stands in for the preview window and counts the calls, which is how the print rows prove
        // that they did their work.
        h.preview.handler = [&shown](const Report &, QWidget *) { ++shown; };
        TFmMain &w = h.start();
        ClickLog log(w);
        ActAll(w, setup);
        log.clear();
        Act(w, command);
        // The handler refers to the local counter, which is destroyed before the harness. It is
        // cleared ahead of the checks because a failing check returns from the function at once.
        h.preview.handler = {};
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
        QCOMPARE(log.count(), 0);
        QCOMPARE(WindowState(w), after);
        QCOMPARE(shown, previews);
    }

    // The start-up, the first showing and the splash window play no click.
    void windowEventsPlayNoClick()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        // No ClickLog can listen during start(), as it needs the started window. The position
        // serves instead: a click already played through would stand at its end, not at 0.
        QCOMPARE(w.control<MediaPlayer>("MPClick")->positionFrames(), 0);
        QVERIFY(!w.control<MediaPlayer>("MPClick")->isPlaying());
        ClickLog log(w);
        TFmLoad splash(h.recorder, &w);
        splash.Start(h.book.executable());
        w.setSplash(&splash);
        // The first showing waits for the splash; a click on it ends the wait.
        QTimer::singleShot(0, &splash, [&splash] { splash.closeOnClick(); });
        // The zero timer above fires once events are processed during this wait, so it has to be
        // queued before the call.
        w.FormShow();
        QVERIFY(!w.state().FirstShow);
        // One more tick after the splash has closed must stay silent too.
        splash.countTick();
        QCOMPARE(log.count(), 0);
    }

    // A second command while the click still sounds plays on from where it is.
    void secondCommandDoesNotRestart()
    {
        ReaderHarness h;
        // Written before start(), which opens the click file. The length leaves room for the
        // second command to arrive while the first click still sounds.
        h.book.writeWave(QStringLiteral("snd/click.wav"), 4000);
        TFmMain &w = h.start();
        ClickLog log(w);
        w.control<SpeedButton>("SBNext")->click();
        // Waits until the sound has really moved on. With a position near 0 a restart could not be
        // told from playing on.
        QTRY_VERIFY(w.control<MediaPlayer>("MPClick")->position() >= 100);
        const qint64 before = w.control<MediaPlayer>("MPClick")->positionFrames();
        w.control<SpeedButton>("SBPrev")->click();
        // Both commands ask for a play and are logged; that the sound is not restarted shows in
        // the position alone.
        QCOMPARE(log.count(), 2);
        QVERIFY(w.control<MediaPlayer>("MPClick")->isPlaying());
        // A restart would put the position back near 0, below the value taken before the second
        // command.
        QVERIFY(w.control<MediaPlayer>("MPClick")->positionFrames() >= before);
    }

    // A click that has finished sounds again from its start.
    void finishedClickSoundsAgain()
    {
        ReaderHarness h;
        h.book.writeWave(QStringLiteral("snd/click.wav"), 600);
        TFmMain &w = h.start();
        w.control<SpeedButton>("SBNext")->click();
        // Both conditions are needed: "not playing" alone would also hold for a click that never
        // started.
        QTRY_VERIFY(!w.control<MediaPlayer>("MPClick")->isPlaying()
            && w.control<MediaPlayer>("MPClick")->positionFrames()
                == w.control<MediaPlayer>("MPClick")->lengthFrames());
        w.control<SpeedButton>("SBPrev")->click();
        QVERIFY(w.control<MediaPlayer>("MPClick")->isPlaying());
        // Some frames may have played by now, so the start is not demanded exactly. A position
        // left at the end would equal the full length and fail.
        QVERIFY(w.control<MediaPlayer>("MPClick")->positionFrames()
            < w.control<MediaPlayer>("MPClick")->lengthFrames() / 2);
    }

    // Without a click device the start-up error is shown once and every command, Exit and
    // "Да" included, still does its work, silently.
    void withoutClickDevice_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is removed
        // An empty error means that the text is not compared; the message must then still name the
        // file.
        QTest::addColumn<QString>("error");
        QTest::newRow("click missing") << "snd/click.wav" << QByteArray()
                                       << "The file \"./snd/click.wav\" was not found.";
        QTest::newRow("click damaged") << "snd/click.wav" << QByteArray("RIFF junk that is no wave") << "";
        // The layout pass stops before it reaches the click.
        QTest::newRow("background missing") << "data/bg.bmp" << QByteArray() << "Cannot open file ./data/bg.bmp.";
    }

    void withoutClickDevice()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        ReaderHarness h;
        if (content.isEmpty())
            h.book.remove(file);
        else
            h.book.write(file, content);
        TFmMain &w = h.start();
        // Exactly one error for each row, whether the click itself is at fault or start-up stopped
        // ahead of it.
        QCOMPARE(h.recorder.errors.size(), 1);
        if (!error.isEmpty())
            QCOMPARE(h.recorder.errors.first(), error);
        QVERIFY(h.recorder.errors.first().contains(QFileInfo(file).fileName()));
        QVERIFY(!w.control<MediaPlayer>("MPClick")->isOpen());
        ClickLog log(w);

        // Start-up ended early, so the page view is incomplete; what counts is that each
        // command opens or closes its overlay and brings the toolbar back.
        const auto after = [&w](const char *actions) {
            // Each call goes on from the state the call before it left, so the checks below form
            // one sequence and cannot be reordered or dropped singly.
            ActAll(w, QString::fromLatin1(actions));
            return ToolbarState(w) + QStringLiteral(" | ") + Overlays(w);
        };
        QCOMPARE(after("SBMus"), QStringLiteral("none | PnlMus"));
        QCOMPARE(after("BitBtn3"), QStringLiteral("all | none"));
        // Turning the music on brings the toolbar back but leaves the panel open, so BitBtn1 can
        // follow and BitBtn3 has to close it.
        QCOMPARE(after("SBMus BitBtn2"), QStringLiteral("all | PnlMus"));
        QCOMPARE(after("BitBtn1"), QStringLiteral("all | PnlMus"));
        QCOMPARE(after("BitBtn3"), QStringLiteral("all | none"));
        QCOMPARE(after("SBAbout"), QStringLiteral("none | PnlAbout"));
        QCOMPARE(after("BitBtn6"), QStringLiteral("all | none"));
        QCOMPARE(after("SBSet"), QStringLiteral("none | SettingsPan"));
        QCOMPARE(after("BitBtn7"), QStringLiteral("all | none"));
        QCOMPARE(after("SBPrint"), QStringLiteral("none | PnlPrint"));
        QCOMPARE(after("BitBtn8"), QStringLiteral("all | none"));
        QCOMPARE(after("SBContent"), QStringLiteral("SBClose | LBContent"));
        // The same button does two things in turn: in the contents it returns to the page, and on
        // the page it opens the exit panel.
        QCOMPARE(after("SBClose"), QStringLiteral("all | none"));
        QCOMPARE(after("SBClose"), QStringLiteral("none | PnlClose"));
        QCOMPARE(after("BitBtn5"), QStringLiteral("all | none"));
        // The close request is refused and opens the exit panel instead; BitBtn4 below then
        // confirms the exit.
        QVERIFY(!w.close());
        QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());
        w.control<BitBtn>("BitBtn4")->click();
        QCOMPARE(h.desktop.exitStatus, 1);
        // With the device not open, no command gets as far as a play request, even after the whole
        // sequence.
        QCOMPARE(log.count(), 0);
        // The start-up error only once; reloading the page that start-up never reached adds
        // errors of its own.
        QCOMPARE(h.recorder.errors.count(QString(h.recorder.errors.first())), 1);
    }
};

// Makes main() with an application object, which the widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestClick)
#include "tst_click.moc"
