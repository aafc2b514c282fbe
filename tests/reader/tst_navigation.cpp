// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"

#include "platform/widgets/bitbtn.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/closepanel.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void bounds()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.pageView().ImBtPrevClick();
        QCOMPARE(w.book().CurrentPage(), 1);
        for (int i = 0; i < 5; ++i)
            w.pageView().ImBtNextClick();
        QCOMPARE(w.book().CurrentPage(), 3);
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 3"));
        w.pageView().ImBtPrevClick();
        QCOMPARE(w.book().CurrentPage(), 2);
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Дорога"));
    }

    // The page keys, whatever the modifiers (PageDown and PageUp as the arrows); other keys
    // do nothing.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 3;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 0 << 3;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 3;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 3;
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 3;
        QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << 3;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 1;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 2;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << 3;
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 0 << 1;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << 2;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.pageView().ImBtNextClick();
        w.setFocus();
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.book().CurrentPage(), page);
    }

    // The page text passes its keys to the window's handler and still moves its cursor.
    void keysInPageText()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.control<Memo>("Text")->setFocus();
        const int before = w.control<Memo>("Text")->textCursor().position();
        QTest::keyClick(w.control<Memo>("Text"), Qt::Key_Right);
        QCOMPARE(w.book().CurrentPage(), 2);
        QVERIFY(w.control<Memo>("Text")->textCursor().position() >= before);
    }

    // About, contents and gallery block the page keys; the other panels do not.
    void panelsAndKeys_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("turns");
        QTest::newRow("close") << "PnlClose" << true;
        QTest::newRow("music") << "PnlMus" << true;
        QTest::newRow("settings") << "SettingsPan" << true;
        QTest::newRow("print") << "PnlPrint" << true;
        QTest::newRow("about") << "PnlAbout" << false;
        QTest::newRow("contents") << "LBContent" << false;
        QTest::newRow("gallery") << "PnlFoto" << false;
    }

    void panelsAndKeys()
    {
        QFETCH(QString, panel);
        QFETCH(bool, turns);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.findChild<QWidget *>(panel)->show();
        for (int key : { Qt::Key_Space, Qt::Key_Right })
            w.FormKeyDown(key, {});
        QCOMPARE(w.book().CurrentPage(), turns ? 3 : 1);
        w.FormKeyDown(Qt::Key_Backspace, {});
        QCOMPARE(w.book().CurrentPage(), turns ? 2 : 1);
    }

    // The keys every reader has: PageDown and PageUp turn like the arrows, Home and End go to
    // the first and the last page, and Esc on the page asks to close as Alt+F4 does.
    void readersKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 1 << 2;
        QTest::newRow("PageDown on the last") << int(Qt::Key_PageDown) << 3 << 3;
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 3 << 2;
        QTest::newRow("Home") << int(Qt::Key_Home) << 3 << 1;
        QTest::newRow("End") << int(Qt::Key_End) << 1 << 3;
    }

    void readersKeys()
    {
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.book().setCurrentPage(from);
        w.FormKeyDown(key, {});
        QCOMPARE(w.book().CurrentPage(), to);
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ %1").arg(to));
        // Held back where the page keys are.
        w.control<SpeedButton>("SBAbout")->click();
        w.FormKeyDown(key == Qt::Key_End ? Qt::Key_Home : Qt::Key_End, {});
        QCOMPARE(w.book().CurrentPage(), to);
    }

    // A finger swiped across the page turns it (right to left: the next page); a short or
    // a steep stroke does not, nor does a mouse drag, nor a swipe under the About panel.
    void swipe_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("travel");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("expected");
        QTest::newRow("picture, right to left") << "Img" << QPoint(-200, 10) << true << 3;
        QTest::newRow("text, left to right") << "Text" << QPoint(200, -10) << true << 1;
        QTest::newRow("too short") << "Img" << QPoint(-30, 0) << true << 2;
        QTest::newRow("too steep") << "Text" << QPoint(-100, 80) << true << 2;
        QTest::newRow("mouse drag") << "Img" << QPoint(-200, 0) << false << 2;
    }

    void swipe()
    {
        QFETCH(QString, target);
        QFETCH(QPoint, travel);
        QFETCH(bool, touch);
        QFETCH(int, expected);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.book().setCurrentPage(2);
        QWidget *box = w.findChild<QWidget *>(target);
        const QPoint from = box->mapTo(&w, box->rect().center());
        const QPoint to = from + travel;
        if (touch) {
            static QPointingDevice *screen = QTest::createTouchDevice();
            QTest::touchEvent(&w, screen).press(0, from, &w);
            QTest::touchEvent(&w, screen).move(0, (from + to) / 2, &w);
            QTest::touchEvent(&w, screen).move(0, to, &w);
            QTest::touchEvent(&w, screen).release(0, to, &w);
        } else {
            QWidget *receiver = target == QLatin1String("Text") ? w.control<Memo>("Text")->viewport() : box;
            QTest::mousePress(receiver, Qt::LeftButton, {}, receiver->mapFrom(&w, from));
            QTest::mouseMove(receiver, receiver->mapFrom(&w, to));
            QTest::mouseRelease(receiver, Qt::LeftButton, {}, receiver->mapFrom(&w, to));
        }
        QCOMPARE(w.book().CurrentPage(), expected);
        QVERIFY(h.recorder.errors.isEmpty());
    }

    // A tap is a click: on a toolbar button it opens the button's panel, on the page text
    // or the picture it leaves the page as it is. (The arrows lie past the right edge of
    // the test screen.)
    void tap_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("panel");
        QTest::newRow("about button") << "SBAbout"
                                      << "PnlAbout";
        QTest::newRow("music button") << "SBMus"
                                      << "PnlMus";
        QTest::newRow("settings button") << "SBSet"
                                         << "SettingsPan";
        QTest::newRow("page text") << "Text" << QString();
        QTest::newRow("picture") << "Img" << QString();
    }

    void tap()
    {
        QFETCH(QString, target);
        QFETCH(QString, panel);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.book().setCurrentPage(2);
        QWidget *box = w.findChild<QWidget *>(target);
        QVERIFY(box);
        const QPoint at = box->mapTo(&w, box->rect().center());
        QVERIFY(w.rect().contains(at));
        static QPointingDevice *screen = QTest::createTouchDevice();
        QTest::touchEvent(&w, screen).press(0, at, &w);
        QTest::touchEvent(&w, screen).release(0, at, &w);
        for (const char *name : { "PnlAbout", "PnlMus", "SettingsPan" }) {
            const bool shown = !w.findChild<QWidget *>(QLatin1String(name))->isHidden();
            QCOMPARE(shown, panel == QLatin1String(name));
        }
        QCOMPARE(w.book().CurrentPage(), 2);
        QVERIFY(h.recorder.errors.isEmpty());
    }

    void escapeOnThePageAsksToClose()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.control<ClosePanel>("PnlClose")->isHidden());
        QVERIFY(w.control<SpeedButton>("SBNext")->isHidden());
        // Esc there is "Нет".
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.control<ClosePanel>("PnlClose")->isHidden());
        QCOMPARE(h.desktop.exitStatus, -1);
    }

    // With the confirmation up, Enter answers "Да" instead of turning the page.
    void enterOnConfirmationClicksYes()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.control<SpeedButton>("SBClose")->click();
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Right);
        QCOMPARE(w.book().CurrentPage(), 2);
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(w.book().CurrentPage(), 2);
        QCOMPARE(h.desktop.exitStatus, 1);
    }

    void escapeOnConfirmationClicksNo()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.control<SpeedButton>("SBClose")->click();
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.control<ClosePanel>("PnlClose")->isHidden());
        QVERIFY(!w.control<SpeedButton>("SBNext")->isHidden());
        QCOMPARE(h.desktop.exitStatus, -1);
    }

    // A current page past the end: Next does nothing, each Previous steps back through
    // failing pages until the last page shows.
    void currentPageBeyondEnd()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        // The book shows the page it is given; page 5 cannot be shown.
        QVERIFY_THROWS_EXCEPTION(Error, w.book().setCurrentPage(5));
        w.control<SpeedButton>("SBNext")->click();
        QCOMPARE(w.book().CurrentPage(), 5);
        w.control<SpeedButton>("SBPrev")->click();
        QCOMPARE(w.book().CurrentPage(), 4);
        QCOMPARE(h.recorder.errors, QStringList { QStringLiteral("'' is not a valid integer value.") });
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 1"));
        w.control<SpeedButton>("SBPrev")->click();
        QCOMPARE(w.book().CurrentPage(), 3);
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 3"));
        QCOMPARE(h.recorder.errors.size(), 1);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
