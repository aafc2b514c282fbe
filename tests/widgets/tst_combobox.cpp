// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/combobox.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Lumora;

// Tests that ComboBox separates changes made by code from those made by the user, and that it
// keeps its entries as bytes while showing them as decoded text. The first test needs an exposed
// window before it sends a key; the second works on a box that is not shown.
class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    // Only the user's choice is reported; filling and setting the index are quiet.
    void userChangedOnlyForTheUser()
    {
        ComboBox combo;
        QSignalSpy changed(&combo, &ComboBox::userChanged);
        combo.setLines({ "\xCC\xF3\xE7\xFB\xEA\xE0 1", "two", "three" });
        QCOMPARE(combo.itemIndex(), -1);
        combo.setItemIndex(1);
        QCOMPARE(combo.itemIndex(), 1);
        QCOMPARE(changed.size(), 0);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        // Moves from entry 1 to entry 2, the one change that may emit the signal.
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.itemIndex(), 2);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!combo.isEditable());
    }

    void lines()
    {
        ComboBox combo;
        combo.setLines({ "\xCC\xF3\xE7\xFB\xEA\xE0 1", "two" });
        QCOMPARE(combo.itemText(0), QStringLiteral("Музыка 1"));
        QCOMPARE(combo.line(0), QByteArray("\xCC\xF3\xE7\xFB\xEA\xE0 1"));
        QCOMPARE(combo.line(2), QByteArray());
        QCOMPARE(combo.line(-1), QByteArray());
        // With two entries, index 5 is out of range and leaves nothing selected.
        combo.setItemIndex(5);
        QCOMPARE(combo.itemIndex(), -1);
        combo.clearLines();
        QCOMPARE(combo.count(), 0);
    }
};

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
