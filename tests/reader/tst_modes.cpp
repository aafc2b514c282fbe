// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/widgets/bitbtn.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/aboutpanel.h"
#include "reader/panels/closepanel.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// Drives the reader's main window through its overlay modes (contents, gallery, about, music,
// settings, print, close confirmation) and checks what each one shows, hides, disables and
// restores. The free helpers read or poke the window: some count toolbar buttons or boil the state
// down to one comparable string, others click at window coordinates on whatever lies there. The
// test slots are mostly table-driven: a `_data` slot supplies the names of an opening button, a
// closing button and a panel, and its partner finds them by object name. Faults and exits are seen
// through the harness's recorded errors and exit status.
QList<SpeedButton *> toolbar(TFmMain &w)
{
    return { w.control<SpeedButton>("SBNext"), w.control<SpeedButton>("SBPrev"), w.control<SpeedButton>("SBContent"),
        w.control<SpeedButton>("SBAbout"), w.control<SpeedButton>("SBClose"), w.control<SpeedButton>("SBFoto"),
        w.control<SpeedButton>("SBMus"), w.control<SpeedButton>("SBSet"), w.control<SpeedButton>("SBPrint") };
}

int visibleToolbarButtons(TFmMain &w)
{
    // isHidden() reads the button's own hidden flag, so the count holds in tests that never show
    // the window. isVisible() would be false for all children of an unshown window and the result
    // would be 0.
    int n = 0;
    for (SpeedButton *b : toolbar(w))
        n += b->isHidden() ? 0 : 1;
    return n;
}

// What a click or a key may change, in one line: the overlays up, the toolbar, the page, the
// title line, the page text's state and every switch of the panels.
QString windowState(TFmMain &w)
{
    // The names are gathered in this fixed order, whatever was opened first. Callers cut the
    // result at the first semicolon to get just the overlays, so that part must stay in front and
    // hold no semicolon.
    QStringList up;
    for (const char *name : { "LBContent", "PnlMus", "PnlFoto", "SettingsPan", "PnlClose", "PnlPrint", "PnlAbout" })
        if (!w.findChild<QWidget *>(QLatin1String(name))->isHidden())
            up << QLatin1String(name);
    // Collected over the whole window, so a switch flipped in any panel, even a hidden one,
    // changes the string.
    QStringList switches;
    for (const QCheckBox *box : w.findChildren<QCheckBox *>())
        switches << QStringLiteral("%1=%2").arg(box->objectName()).arg(box->isChecked());
    const Memo *text = w.control<Memo>("Text");
    // The call with two strings fills %5 and %6 together. With no overlay up the first part is "up
    // " with its trailing space, which is what escapeInEveryMode() compares against.
    return QStringLiteral("up %1; toolbar %2; page %3; title %4; text %5%6; photo %7; %8")
        .arg(up.join(QLatin1Char(' ')))
        .arg(visibleToolbarButtons(w))
        .arg(w.book().CurrentPage())
        .arg(w.control<TextLabel>("Label")->caption())
        .arg(text->isEnabled() ? "on" : "off", text->isHidden() ? " hidden" : "")
        .arg(w.book().PhotoIndex())
        .arg(switches.join(QLatin1Char(' ')));
}

// A click as a person makes it: on whatever lies at the point, in window coordinates.
void clickAt(TFmMain &w, QPoint at)
{
    // childAt() finds the topmost visible child, so the window must be on screen. A point where a
    // toolbar button has been hidden yields whatever is there now, and null means bare window,
    // which then takes the click itself.
    QWidget *target = w.childAt(at);
    if (!target)
        target = &w;
    // mouseClick() wants the point in the receiver's own coordinates, hence the mapping back from
    // the window's.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&w, at));
}

// Gives the point clickAt() expects. The control must be a descendant of the window, as mapTo()
// requires.
QPoint centreInWindow(TFmMain &w, const QWidget *control)
{
    return control->mapTo(&w, control->rect().center());
}

// The controls a person can click on an overlay: its buttons, switches, lists and sliders.
QList<QWidget *> clickables(QWidget *overlay)
{
    QList<QWidget *> found;
    // The search is recursive, so controls nested in group boxes or inner panels count too.
    // Controls hidden by their own flag are left out, since nobody could aim at them.
    for (QWidget *c : overlay->findChildren<QWidget *>()) {
        if (!c->isHidden()
            && (qobject_cast<QAbstractButton *>(c) || qobject_cast<QAbstractSlider *>(c) || qobject_cast<QComboBox *>(c)
                || qobject_cast<QAbstractItemView *>(c)))
            found << c;
    }
    return found;
}

} // namespace

// Each slot builds its own ReaderHarness, so every row begins with a newly started reader and no
// row depends on the order of the others.
class TestModes : public QObject
{
    Q_OBJECT

private slots:
    // Each mode's state while open, and the page view back after closing it.
    void modeTable_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<QString>("overlay");
        // Number of toolbar buttons left unhidden while the overlay is up: 0 for the panels, 1 for
        // the contents list, against 9 on the page.
        QTest::addColumn<int>("toolbar");
        QTest::addColumn<bool>("textEnabled");
        QTest::addColumn<bool>("textVisible");
        QTest::addColumn<bool>("green");
        QTest::addColumn<QString>("title");
        // Whether the Right key still turns the page while the overlay is up.
        QTest::addColumn<bool>("keysAct");
        QTest::newRow("close") << "SBClose"
                               << "BitBtn5"
                               << "PnlClose" << 0 << false << true << true << "Утро" << true;
        // The list keeps one toolbar button, SBClose, and that same button is its closer: here it
        // leaves the list instead of asking to quit. The page text is hidden but stays enabled.
        QTest::newRow("contents") << "SBContent"
                                  << "SBClose"
                                  << "LBContent" << 1 << true << false << true << "Содержание:" << false;
        QTest::newRow("about") << "SBAbout"
                               << "BitBtn6"
                               << "PnlAbout" << 0 << false << true << true << "О программе..." << false;
        QTest::newRow("music") << "SBMus"
                               << "BitBtn3"
                               << "PnlMus" << 0 << false << true << true << "Утро" << true;
        // The only row where the green picture goes too. The title line holds a photo's caption
        // instead of the page title.
        QTest::newRow("gallery") << "SBFoto"
                                 << "SBFClose"
                                 << "PnlFoto" << 0 << true << false << false << "Озеро" << false;
        QTest::newRow("settings") << "SBSet"
                                  << "BitBtn7"
                                  << "SettingsPan" << 0 << false << true << true << "Утро" << true;
        QTest::newRow("print") << "SBPrint"
                               << "BitBtn8"
                               << "PnlPrint" << 0 << false << true << true << "Утро" << true;
    }

    void modeTable()
    {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        QFETCH(QString, overlay);
        QFETCH(int, toolbar);
        QFETCH(bool, textEnabled);
        QFETCH(bool, textVisible);
        QFETCH(bool, green);
        QFETCH(QString, title);
        QFETCH(bool, keysAct);
        ReaderHarness h;
        TFmMain &w = h.start();
        // Checked before the first click, so that a failure during start is not mistaken for one
        // caused by the mode.
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));

        w.findChild<QAbstractButton *>(opener)->click();
        QVERIFY(!w.findChild<QWidget *>(overlay)->isHidden());
        QCOMPARE(visibleToolbarButtons(w), toolbar);
        // A count of 1 does not say which button is left; it has to be the one that closes the
        // list.
        if (toolbar == 1)
            QVERIFY(!w.control<SpeedButton>("SBClose")->isHidden());
        QCOMPARE(w.control<Memo>("Text")->isEnabled(), textEnabled);
        QCOMPARE(!w.control<Memo>("Text")->isHidden(), textVisible);
        QCOMPARE(!w.control<PictureBox>("ImGreen")->isHidden(), green);
        QCOMPARE(w.control<TextLabel>("Label")->caption(), title);
        // The handler is called directly, which leaves out focus and default buttons and tests
        // only the mode's own rule. From page 1 the key leads to page 2 where keys act.
        w.FormKeyDown(Qt::Key_Right, {});
        QCOMPARE(w.book().CurrentPage(), keysAct ? 2 : 1);

        w.findChild<QAbstractButton *>(closer)->click();
        QVERIFY(w.findChild<QWidget *>(overlay)->isHidden());
        QCOMPARE(visibleToolbarButtons(w), 9);
        QVERIFY(w.control<Memo>("Text")->isEnabled() && !w.control<Memo>("Text")->isHidden()
            && !w.control<PictureBox>("ImGreen")->isHidden());
        // In rows where the key acted the book is now on page 2, so the label must read "Страница№
        // 2" after closing; in the others it must still read 1.
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ %1").arg(w.book().CurrentPage()));
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // The mode table and the commands' steps are two tables: opening each overlay by its
    // button leaves the window as the mode table says, and closing it the page view.
    void stepsAgreeWithModeTable_data()
    {
        // The mode travels as a plain int, which QtTest can store without registering the enum as
        // a metatype; the test casts it back.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::newRow("close") << int(Mode::Close) << "SBClose"
                               << "BitBtn5";
        QTest::newRow("contents") << int(Mode::Contents) << "SBContent"
                                  << "SBClose";
        QTest::newRow("about") << int(Mode::About) << "SBAbout"
                               << "BitBtn6";
        QTest::newRow("music") << int(Mode::Music) << "SBMus"
                               << "BitBtn3";
        QTest::newRow("gallery") << int(Mode::Gallery) << "SBFoto"
                                 << "SBFClose";
        QTest::newRow("settings") << int(Mode::Settings) << "SBSet"
                                  << "BitBtn7";
        QTest::newRow("print") << int(Mode::Print) << "SBPrint"
                               << "BitBtn8";
    }

    void stepsAgreeWithModeTable()
    {
        QFETCH(int, mode);
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        ReaderHarness h;
        TFmMain &w = h.start();
        // A failing QCOMPARE or QVERIFY returns only from this lambda, not from the test, so the
        // caller has to ask whether the test has failed before going on.
        const auto holds = [&w](const ModeLook &look) {
            // Turns the table's symbolic toolbar look into a count: All is 9, ExitOnly is 1,
            // anything else is 0.
            const int expectedButtons = look.toolbar == ToolbarLook::All ? 9
                : look.toolbar == ToolbarLook::ExitOnly                  ? 1
                                                                         : 0;
            QCOMPARE(visibleToolbarButtons(w), expectedButtons);
            QCOMPARE(w.control<Memo>("Text")->isEnabled(), look.textEnabled);
            QCOMPARE(!w.control<Memo>("Text")->isHidden(), look.textVisible);
            QCOMPARE(!w.control<PictureBox>("ImGreen")->isHidden(), look.greenVisible);
            // A look may name no overlay; then there is nothing to find.
            if (look.overlay)
                QVERIFY(!w.findChild<QWidget *>(look.overlay)->isHidden());
        };
        w.findChild<QAbstractButton *>(opener)->click();
        holds(LookOf(Mode(mode)));
        // Without this stop the test would press the closer and report further mismatches after
        // the first.
        if (QTest::currentTestFailed())
            return;
        w.findChild<QAbstractButton *>(closer)->click();
        holds(LookOf(Mode::Page));
    }

    // Closing a mode that took the title line reloads the page; the others leave it alone.
    void reloadOnClose_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("about") << "SBAbout"
                               << "BitBtn6" << true;
        QTest::newRow("contents by exit") << "SBContent"
                                          << "SBClose" << true;
        QTest::newRow("gallery") << "SBFoto"
                                 << "SBFClose" << true;
        QTest::newRow("close confirmation") << "SBClose"
                                            << "BitBtn5" << false;
        QTest::newRow("music") << "SBMus"
                               << "BitBtn3" << false;
        QTest::newRow("settings") << "SBSet"
                                  << "BitBtn7" << false;
        QTest::newRow("print") << "SBPrint"
                               << "BitBtn8" << false;
    }

    void reloadOnClose()
    {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        QFETCH(bool, reloads);
        ReaderHarness h;
        TFmMain &w = h.start();
        // Page 1 is already loaded, so the new text on disk reaches the memo only if some step
        // reads the file again. That makes a reload visible without hooking into the window.
        h.book.write(QStringLiteral("text/b1.txt"), ToCp1251(QStringLiteral("Изменено")));
        w.findChild<QAbstractButton *>(opener)->click();
        w.findChild<QAbstractButton *>(closer)->click();
        // Compares two booleans: rows that do not reload must still show the old first line, not
        // merely pass unchecked.
        QCOMPARE(FromCp1251(w.control<Memo>("Text")->line(0)) == QStringLiteral("Изменено"), reloads);
    }

    // A failing step ends the command there; the steps before it stay done.
    void failingStepLeavesEarlierStepsDone()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.control<SpeedButton>("SBAbout")->click();
        // Both files go, the page's text and berror.txt. The expected message names berror.txt, so
        // the failure that ends the command is the one on that file.
        h.book.remove(QStringLiteral("text/b1.txt"));
        h.book.remove(QStringLiteral("text/berror.txt"));
        w.control<BitBtn>("BitBtn6")->click();
        QCOMPARE(h.recorder.errors,
            QStringList { QStringLiteral("Cannot open file %1/text/berror.txt.").arg(h.book.folder()) });
        // The toolbar, the text and the hidden panel are the steps that ran before the failing
        // load. If the load moved ahead of them, the reader would be left stuck in the About look.
        QCOMPARE(visibleToolbarButtons(w), 9);
        QVERIFY(w.control<Memo>("Text")->isEnabled());
        QVERIFY(w.control<AboutPanel>("PnlAbout")->isHidden());
    }

    // The About panel closes by its button, a double-click on its text or on its frame,
    // but not by a double-click on its background picture.
    void aboutClosingWays_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("closes");
        QTest::newRow("button") << "BitBtn6" << true;
        QTest::newRow("text") << "MmA" << true;
        QTest::newRow("frame") << "PnlAbout" << true;
        QTest::newRow("background picture") << "Image1" << false;
    }

    void aboutClosingWays()
    {
        QFETCH(QString, target);
        QFETCH(bool, closes);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.control<SpeedButton>("SBAbout")->click();
        QVERIFY(!w.control<Memo>("MmA")->lines().isEmpty());
        // The memo holds its lines in the Windows-1251 encoding, so they are decoded before
        // comparing.
        QCOMPARE(FromCp1251(w.control<Memo>("MmA")->line(0)), QStringLiteral("О книге"));
        QWidget *t = w.findChild<QWidget *>(target);
        if (target == QLatin1String("BitBtn6")) {
            static_cast<QAbstractButton *>(t)->click();
        } else {
            // A scrolling text widget receives its mouse events on the viewport, so the
            // double-click goes there rather than to the memo.
            QWidget *receiver = target == QLatin1String("MmA") ? w.control<Memo>("MmA")->viewport() : t;
            // For the panel itself, (1, 1) is a point in the corner, on the frame; its centre is
            // where its contents lie.
            const QPoint at = target == QLatin1String("PnlAbout") ? QPoint(1, 1) : receiver->rect().center();
            QTest::mouseDClick(receiver, Qt::LeftButton, {}, at);
        }
        QCOMPARE(w.control<AboutPanel>("PnlAbout")->isHidden(), closes);
    }

    // Esc answers the showing cancel button; Enter the showing default button.
    void escapeClosesAbout()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.control<SpeedButton>("SBAbout")->click();
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.control<AboutPanel>("PnlAbout")->isHidden());
        QCOMPARE(visibleToolbarButtons(w), 9);
    }

    // Esc closes what is open as its own close button does, and only on the bare page asks
    // to leave; wherever the focus sits inside the open panel.
    void escapeInEveryMode_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("focus"); // a control of the overlay to hold the focus, or none
        QTest::addColumn<QString>("after"); // the overlays up afterwards
        // With no opener the bare page is tested: Esc brings up the confirmation. In the other
        // rows the last column is empty, meaning that Esc leaves no overlay up.
        QTest::newRow("page") << QString() << QString() << "PnlClose";
        QTest::newRow("close confirmation: Нет") << "SBClose" << QString() << QString();
        QTest::newRow("contents") << "SBContent" << QString() << QString();
        QTest::newRow("about") << "SBAbout" << QString() << QString();
        QTest::newRow("music: Отключить") << "SBMus" << QString() << QString();
        QTest::newRow("gallery") << "SBFoto" << QString() << QString();
        QTest::newRow("settings") << "SBSet" << QString() << QString();
        // Puts the focus on a switch inside the panel, to show that the key gets past the focused
        // control and does not flip it.
        QTest::newRow("settings, focus on a switch") << "SBSet"
                                                     << "NoMusic" << QString();
        QTest::newRow("print") << "SBPrint" << QString() << QString();
        QTest::newRow("print, focus on a switch") << "SBPrint"
                                                  << "CBPicP" << QString();
    }

    void escapeInEveryMode()
    {
        QFETCH(QString, opener);
        QFETCH(QString, focus);
        QFETCH(QString, after);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (!opener.isEmpty())
            w.findChild<QAbstractButton *>(opener)->click();
        QWidget *target = &w;
        if (focus.isEmpty()) {
            w.setFocus();
        } else {
            target = w.findChild<QWidget *>(focus);
            target->setFocus();
        }
        // The cast is valid only in the focus rows, where the target is a switch. Its state is
        // kept to compare after Esc.
        const bool checked = focus.isEmpty() ? false : static_cast<QAbstractButton *>(target)->isChecked();
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(windowState(w).section(QLatin1Char(';'), 0, 0), QStringLiteral("up %1").arg(after));
        // An empty `after` means the page view with all 9 buttons; otherwise the confirmation is
        // up and the toolbar is gone.
        QCOMPARE(visibleToolbarButtons(w), after.isEmpty() ? 9 : 0);
        QCOMPARE(w.book().CurrentPage(), 1);
        // The status stays at -1 as long as the reader has not been asked to exit; confirming sets
        // it to 1.
        QCOMPARE(h.desktop.exitStatus, -1);
        if (!focus.isEmpty())
            QCOMPARE(static_cast<QAbstractButton *>(target)->isChecked(), checked);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // While the close confirmation asks, it is the only thing that answers: a click on the
    // place of each toolbar button and on each control of the panel it was asked over
    // changes nothing and opens nothing; the page keys do what they do in that mode.
    void confirmationHolds_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("under"); // the overlay it was asked over, or none
        QTest::addColumn<bool>("keysTurn");
        QTest::newRow("page") << QString() << QString() << true;
        QTest::newRow("music") << "SBMus"
                               << "PnlMus" << true;
        QTest::newRow("gallery") << "SBFoto"
                                 << "PnlFoto" << false;
        QTest::newRow("settings") << "SBSet"
                                  << "SettingsPan" << true;
        QTest::newRow("print") << "SBPrint"
                               << "PnlPrint" << true;
        QTest::newRow("about") << "SBAbout"
                               << "PnlAbout" << false;
    }

    void confirmationHolds()
    {
        QFETCH(QString, opener);
        QFETCH(QString, under);
        QFETCH(bool, keysTurn);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The toolbar's places, taken while it shows.
        QList<QPair<QString, QPoint>> places;
        // Once an overlay hides the buttons, only these saved points tell where a person would
        // still click.
        for (SpeedButton *b : toolbar(w))
            places.append({ b->objectName(), centreInWindow(w, b) });
        if (!opener.isEmpty())
            w.findChild<QAbstractButton *>(opener)->click();
        // close() returning false means the window refused the close event and asks first.
        QVERIFY(!w.close());
        QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());
        int previews = 0;
        // A preview leaves no trace in windowState(), so a print button that still worked would go
        // unnoticed without this counter.
        h.preview.handler = [&previews](const Report &, QWidget *) { ++previews; };
        const QString asking = windowState(w);
        // For example "up PnlMus PnlClose; toolbar 0; ..." is cut to "up PnlMus PnlClose", split
        // at the spaces, and mid(1) drops the word "up". Both lists are sorted because
        // windowState() uses its own fixed order.
        QStringList up = asking.section(QLatin1Char(';'), 0, 0).split(QLatin1Char(' ')).mid(1);
        up.sort();
        QStringList expected { QStringLiteral("PnlClose") };
        if (!under.isEmpty())
            expected << under;
        expected.sort();
        QCOMPARE(up, expected);

        for (const auto &[name, at] : places) {
            clickAt(w, at);
            // Any difference in overlays, toolbar, page, title, text, photo or switches fails
            // here, and the message tells which place was clicked and what the window became.
            QVERIFY2(windowState(w) == asking, qPrintable(name + QStringLiteral(": ") + windowState(w)));
        }
        if (!under.isEmpty()) {
            for (QWidget *control : clickables(w.findChild<QWidget *>(under))) {
                // This click lands on whatever is topmost at the control's centre, as a person's
                // would.
                clickAt(w, centreInWindow(w, control));
                // This one is delivered straight to the control, even if something covers it, so
                // the panel cannot pass merely by being out of reach.
                QTest::mouseDClick(control, Qt::LeftButton, {}, control->rect().center());
                QVERIFY2(windowState(w) == asking,
                    qPrintable(control->objectName() + QStringLiteral(": ") + windowState(w)));
            }
        }
        QCOMPARE(previews, 0);
        QCOMPARE(h.desktop.exitStatus, -1);

        // The page keys, with the focus on the window.
        w.setFocus();
        // Two steps forward and two back: where keys turn, the book goes 1, 2, 3, 2, 1 and stays
        // within its three pages. Enter is left out because it would answer "Да".
        for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_Backspace }) {
            QTest::keyClick(&w, key);
            QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());
        }
        // After the round trip the book is on page 1 again, so one more Right gives 2 if keys turn
        // and 1 if they are held back.
        QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(w.book().CurrentPage(), keysTurn ? 2 : 1);
        // Esc answers "Нет": the confirmation goes, the panel under it stays and answers again.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.control<ClosePanel>("PnlClose")->isHidden());
        if (!under.isEmpty()) {
            QWidget *panel = w.findChild<QWidget *>(under);
            QVERIFY(!panel->isHidden());
            // The panel must take input again once the question is gone, or it would stay up with
            // dead controls.
            QVERIFY(panel->isEnabled());
        }
        QCOMPARE(visibleToolbarButtons(w), 9);
        QCOMPARE(h.desktop.exitStatus, -1);
        QVERIFY2(h.recorder.errors.isEmpty(), qPrintable(h.recorder.errors.join('\n')));
    }

    // Enter answers "Да" over any panel, the About panel's own cancel button aside.
    void enterConfirmsOverPanels_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("page") << QString();
        QTest::newRow("about") << "SBAbout";
        QTest::newRow("print") << "SBPrint";
    }

    void enterConfirmsOverPanels()
    {
        QFETCH(QString, opener);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (!opener.isEmpty())
            w.findChild<QAbstractButton *>(opener)->click();
        QVERIFY(!w.close());
        // Focus on the window itself, so that no button claims Enter and the default button gets
        // it.
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(h.desktop.exitStatus, 1);
    }

    // With the focus on another push button, Enter presses that button instead of "Да".
    void enterWithFocusOnAnotherButton()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.control<SpeedButton>("SBClose")->click();
        w.control<BitBtn>("BitBtn5")->setFocus();
        QTest::keyClick(w.control<BitBtn>("BitBtn5"), Qt::Key_Return);
        QVERIFY(w.control<ClosePanel>("PnlClose")->isHidden());
        QCOMPARE(h.desktop.exitStatus, -1);
        // Enter is also a page key, so this shows that the press was used up by the button and did
        // not turn the page as well.
        QCOMPARE(w.book().CurrentPage(), 1);
    }

    // A close request over another panel shows the confirmation too; "Нет" brings the
    // toolbar and the page text back while that panel stays open.
    void noWithAnotherPanelUp_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("panel");
        QTest::newRow("settings") << "SBSet"
                                  << "SettingsPan";
        QTest::newRow("music") << "SBMus"
                               << "PnlMus";
        QTest::newRow("print") << "SBPrint"
                               << "PnlPrint";
        QTest::newRow("about") << "SBAbout"
                               << "PnlAbout";
        QTest::newRow("gallery") << "SBFoto"
                                 << "PnlFoto";
    }

    void noWithAnotherPanelUp()
    {
        QFETCH(QString, opener);
        QFETCH(QString, panel);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.findChild<QAbstractButton *>(opener)->click();
        // The window is never shown in this test; Qt delivers the close event to a hidden widget
        // all the same.
        QVERIFY(!w.close());
        QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());
        QVERIFY(!w.findChild<QWidget *>(panel)->isHidden());
        w.control<BitBtn>("BitBtn5")->click();
        // All nine buttons return although the other panel is still up, unlike the look that panel
        // had when first opened.
        QCOMPARE(visibleToolbarButtons(w), 9);
        QVERIFY(w.control<Memo>("Text")->isEnabled() && !w.control<Memo>("Text")->isHidden());
        QVERIFY(!w.findChild<QWidget *>(panel)->isHidden());
    }

    // The overlays stack from the contents list up to the About panel.
    void overlayStacking()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        // Qt keeps sibling widgets in stacking order in children(), the bottom one first, and
        // raising a widget moves it to the end. The list can therefore be read as the z-order.
        const QObjectList children = w.children();
        QStringList order;
        for (QObject *o : children) {
            const QString n = o->objectName();
            // Other children, such as toolbar buttons and labels, are skipped; only the order of
            // the overlays among themselves matters.
            if (QStringList { "LBContent", "PnlMus", "PnlFoto", "SettingsPan", "PnlClose", "PnlPrint", "PnlAbout" }
                    .contains(n))
                order << n;
        }
        QCOMPARE(order,
            (QStringList { "LBContent", "PnlMus", "PnlFoto", "SettingsPan", "PnlClose", "PnlPrint", "PnlAbout" }));
    }

    // Toolbar buttons announce their hints; the gallery's buttons show none as tooltips.
    void spokenNames()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        QCOMPARE(w.control<SpeedButton>("SBNext")->accessibleName(), QStringLiteral("На следующую страницу"));
        QCOMPARE(w.control<SpeedButton>("SBNext")->toolTip(), QStringLiteral("На следующую страницу"));
        QCOMPARE(w.control<SpeedButton>("SBFoto")->toolTip(), QStringLiteral("Фотографии и карты библейских мест"));
        // The gallery button has no tooltip but must keep its accessible name, so the name cannot
        // simply be taken from the tooltip.
        QVERIFY(w.control<SpeedButton>("SBFNext")->toolTip().isEmpty());
        QVERIFY(!w.control<SpeedButton>("SBFNext")->accessibleName().isEmpty());
        QCOMPARE(w.control<BitBtn>("BitBtn4")->text(), QStringLiteral("Да"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Зорелия"));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestModes)
#include "tst_modes.moc"
