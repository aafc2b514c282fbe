// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/error.h"
#include "platform/widgets/listbox.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Lumora;

// Tests how ListBox reports picks, tracks its current entry and stores its lines. Qt Test calls
// init and cleanup around each test function and each data row, so every test starts with a fresh,
// exposed list of three entries and no selection. The picking tests attach a spy to the picked
// signal and compare what clicks and keys emit with the silence of selectEntry.
class TestListBox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ListBox> m_list;

    // Gives viewport coordinates, which is why the clicks are sent to the viewport and not to the
    // list itself. The row must exist.
    QPoint centreOf(int row) { return m_list->visualItemRect(m_list->item(row)).center(); }

private slots:
    void init()
    {
        m_list = std::make_unique<ListBox>();
        m_list->resize(200, 200);
        m_list->setLines({ "\xC3\xEB\xE0\xE2\xE0 1", "two", "three" });
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    }

    void cleanup() { m_list.reset(); }

    // A click on an entry picks it, also when it is the highlighted one.
    void clickPicks()
    {
        QSignalSpy picked(m_list.get(), &ListBox::picked);
        // Highlights the entry without a signal, so the click that follows lands on an entry that
        // is already current.
        m_list->selectEntry(1);
        QCOMPARE(picked.size(), 0);
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, centreOf(1));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(m_list->itemIndex(), 1);
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, centreOf(2));
        QCOMPARE(picked.size(), 2);
        QCOMPARE(m_list->itemIndex(), 2);
    }

    // A click below the last entry or with another button picks nothing.
    void clickOutsideEntries()
    {
        QSignalSpy picked(m_list.get(), &ListBox::picked);
        // The list is 200 pixels high and three short rows end well above y = 190.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(10, 190));
        QTest::mouseClick(m_list->viewport(), Qt::RightButton, {}, centreOf(0));
        QCOMPARE(picked.size(), 0);
        QCOMPARE(m_list->itemIndex(), -1);
    }

    void keyboardPicks()
    {
        QSignalSpy picked(m_list.get(), &ListBox::picked);
        m_list->selectEntry(0);
        QTest::keyClick(m_list.get(), Qt::Key_Down);
        QCOMPARE(picked.size(), 1);
        QCOMPARE(m_list->itemIndex(), 1);
        QTest::keyClick(m_list.get(), Qt::Key_End);
        QCOMPARE(picked.size(), 2);
        QCOMPARE(m_list->itemIndex(), 2);
    }

    void selectEntryIsQuiet()
    {
        QSignalSpy picked(m_list.get(), &ListBox::picked);
        m_list->selectEntry(2);
        QCOMPARE(m_list->itemIndex(), 2);
        m_list->selectEntry(-1);
        QCOMPARE(m_list->itemIndex(), -1);
        // An index past the end clears the selection of a three-entry list just as -1 does.
        m_list->selectEntry(7);
        QCOMPARE(m_list->itemIndex(), -1);
        QCOMPARE(picked.size(), 0);
    }

    void selectEntryScrollsIntoView()
    {
        QList<QByteArray> many;
        for (int i = 0; i < 200; ++i)
            many.append(QByteArray::number(i));
        m_list->setLines(many);
        // 200 rows cannot fit in a box 200 pixels high, so row 150 is visible only if the list
        // scrolled to it.
        m_list->selectEntry(150);
        QVERIFY(m_list->viewport()->rect().intersects(m_list->visualItemRect(m_list->item(150))));
    }

    void lineOutOfBounds_data()
    {
        QTest::addColumn<int>("index");
        // Valid indexes are 0 to 2, so the count itself is the first one past the end.
        QTest::newRow("count") << 3;
        QTest::newRow("negative") << -1;
        QTest::newRow("large") << 2147483647;
    }

    void lineOutOfBounds()
    {
        QFETCH(int, index);
        try {
            m_list->line(index);
            QFAIL("no error raised");
        } catch (const Error &e) {
            // The message carries the rejected index, for example "List index out of bounds (3)".
            QCOMPARE(e.message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }

    void entriesAreBytesShownDecoded()
    {
        QCOMPARE(m_list->count(), 3);
        // The line comes back as the bytes that were set, while the item's text is their
        // Windows-1251 decoding.
        QCOMPARE(m_list->line(0), QByteArray("\xC3\xEB\xE0\xE2\xE0 1"));
        QCOMPARE(m_list->item(0)->text(), QStringLiteral("Глава 1"));
        m_list->addLine("four");
        QCOMPARE(m_list->count(), 4);
        QCOMPARE(m_list->line(3), QByteArray("four"));
        m_list->clearLines();
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(m_list->itemIndex(), -1);
    }
};

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
