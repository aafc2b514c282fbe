// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"

#include "platform/core/cp1251.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/contentslist.h"

#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

// Drives the contents list of a whole reader window: how it is filled from the title file, which
// entry is highlighted when it opens, and how a click, a key, the exit button or a close request
// leaves it. Each test builds its own ReaderHarness, so page, files and settings start afresh, and
// fixture files the start-up should read are written before start(). The _data slots feed rows to
// the slot of the same name. List entries count from 0 and pages from 1, so entry n stands for
// page n + 1.
class TestContents : public QObject
{
    Q_OBJECT

    static void pick(TFmMain &w, int row)
    {
        // visualItemRect answers in viewport coordinates, which is why the click goes to the
        // viewport and not to the list itself.
        const QRect r
            = w.control<ContentsList>("LBContent")->visualItemRect(w.control<ContentsList>("LBContent")->item(row));
        QTest::mouseClick(w.control<ContentsList>("LBContent")->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    // Entries are the title lines exactly as stored, leading spaces and all.
    void filledFromTitles()
    {
        ReaderHarness h;
        // The line break after the last title must not make a fourth, empty entry.
        h.book.write(QStringLiteral("label/label.dat"), ToCp1251(QStringLiteral("  Утро\r\nДорога \r\nДом\r\n")));
        TFmMain &w = h.start();
        QCOMPARE(w.control<ContentsList>("LBContent")->lines(),
            (QList<QByteArray> { ToCp1251(QStringLiteral("  Утро")), ToCp1251(QStringLiteral("Дорога ")),
                ToCp1251(QStringLiteral("Дом")) }));
    }

    void openHighlightsCurrentPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("entry");
        QTest::newRow("first") << 1 << 0;
        QTest::newRow("last") << 3 << 2;
    }

    void openHighlightsCurrentPage()
    {
        QFETCH(int, page);
        QFETCH(int, entry);
        ReaderHarness h;
        TFmMain &w = h.start();
        // The reader starts on page 1, so page 3 takes two turns and should highlight entry 2.
        for (int i = 1; i < page; ++i)
            w.pageView().NextPage();
        w.control<SpeedButton>("SBContent")->click();
        QCOMPARE(w.control<ContentsList>("LBContent")->itemIndex(), entry);
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Содержание:"));
        // The window is never shown here, so isVisible() would be false for every control;
        // isHidden() tells whether the control itself was hidden.
        QVERIFY(w.control<Memo>("Text")->isHidden());
    }

    // A page without a title: the list opens with nothing highlighted.
    void pageWithoutEntry()
    {
        ReaderHarness h;
        // One title leaves page 2 without an entry, hence the -1 below.
        h.book.write(QStringLiteral("label/label.dat"), ToCp1251(QStringLiteral("Утро\r\n")));
        TFmMain &w = h.start();
        w.pageView().NextPage();
        w.control<SpeedButton>("SBContent")->click();
        QCOMPARE(w.control<ContentsList>("LBContent")->itemIndex(), -1);
    }

    // A click on any entry, the highlighted one included, turns to that page.
    void pick_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("another") << 2;
        // Clicking the current row changes no selection, so this case fails if turning the page
        // hangs on a row change alone.
        QTest::newRow("the highlighted one") << 0;
    }

    void pick()
    {
        QFETCH(int, row);
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Rewritten after start-up, so the new text can show only if picking page 1 reads its file
        // again.
        h.book.write(QStringLiteral("text/b1.txt"), ToCp1251(QStringLiteral("Перечитано")));
        w.control<SpeedButton>("SBContent")->click();
        // The two-argument overload is the static helper above, not this slot.
        pick(w, row);
        QVERIFY(w.control<ContentsList>("LBContent")->isHidden());
        QVERIFY(!w.control<Memo>("Text")->isHidden());
        QCOMPARE(w.book().CurrentPage(), row + 1);
        QCOMPARE(w.control<TextLabel>("LbPNum")->caption(), QStringLiteral("Страница№ %1").arg(row + 1));
        if (row == 0)
            QCOMPARE(FromCp1251(w.control<Memo>("Text")->line(0)), QStringLiteral("Перечитано"));
        QVERIFY(!w.control<SpeedButton>("SBNext")->isHidden());
    }

    // Moving the selection is enough to turn the page: Down goes from entry 0 to entry 1, page 2,
    // with no Enter.
    void keyboardPick()
    {
        ReaderHarness h;
        TFmMain &w = h.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.control<SpeedButton>("SBContent")->click();
        w.control<ContentsList>("LBContent")->setFocus();
        QTest::keyClick(w.control<ContentsList>("LBContent"), Qt::Key_Down);
        QCOMPARE(w.book().CurrentPage(), 2);
        QVERIFY(w.control<ContentsList>("LBContent")->isHidden());
    }

    // Exit and a close request leave the list for the same page, all nine buttons back.
    void leave_data()
    {
        QTest::addColumn<bool>("closeRequest");
        QTest::newRow("exit button") << false;
        QTest::newRow("close request") << true;
    }

    void leave()
    {
        QFETCH(bool, closeRequest);
        ReaderHarness h;
        TFmMain &w = h.start();
        // Leaving from page 2 tells staying on the page apart from falling back to the first.
        w.pageView().NextPage();
        w.control<SpeedButton>("SBContent")->click();
        // close() returns false when the window refuses the event, so the request closes the list
        // and not the reader.
        if (closeRequest)
            QVERIFY(!w.close());
        else
            w.control<SpeedButton>("SBClose")->click();
        QVERIFY(w.control<ContentsList>("LBContent")->isHidden());
        QVERIFY(w.control<ClosePanel>("PnlClose")->isHidden() || !closeRequest);
        QCOMPARE(w.book().CurrentPage(), 2);
        QCOMPARE(w.control<TextLabel>("Label")->caption(), QStringLiteral("Дорога"));
        for (SpeedButton *b :
            { w.control<SpeedButton>("SBNext"), w.control<SpeedButton>("SBPrev"), w.control<SpeedButton>("SBContent"),
                w.control<SpeedButton>("SBAbout"), w.control<SpeedButton>("SBClose"), w.control<SpeedButton>("SBFoto"),
                w.control<SpeedButton>("SBMus"), w.control<SpeedButton>("SBSet"), w.control<SpeedButton>("SBPrint") })
            QVERIFY(!b->isHidden());
        QVERIFY(w.control<Memo>("Text")->isEnabled() && !w.control<Memo>("Text")->isHidden());
        // Still -1: neither way out of the list ended the reader.
        QCOMPARE(h.desktop.exitStatus, -1);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestContents)
#include "tst_contents.moc"
