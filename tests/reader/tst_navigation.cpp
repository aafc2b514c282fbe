// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"

#include "platform/widgets/bitbtn.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"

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
        w.ImBtPrevClick();
        QCOMPARE(w.book().CurrentPage(), 1);
        for (int i = 0; i < 5; ++i)
            w.ImBtNextClick();
        QCOMPARE(w.book().CurrentPage(), 3);
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ 3"));
        w.ImBtPrevClick();
        QCOMPARE(w.book().CurrentPage(), 2);
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Дорога"));
    }

    // The five page keys, whatever the modifiers; other keys do nothing.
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
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << 2;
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
        w.ImBtNextClick();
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
        w.book().setCurrentPage(5);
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
