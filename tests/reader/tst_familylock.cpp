// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "readerharness.h"

#include "../settings/settingsfixture.h"

#include "platform/widgets/bitbtn.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/speedbutton.h"
#include "reader/panels/gatepanel.h"
#include "reader/settings/familylock.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>

using namespace Lumora;
using namespace Lumora::Test;

namespace {

// A reader on screen with the family lock stored on, asking seven plus five.
struct LockedReader
{
    explicit LockedReader(bool locked = true)
    {
        if (locked)
            WriteHive(SettingsSection(Dword("FamilyLock", 1)));
        TFmMain &w = h.start();
        w.familyLock().setQuestionSource([] { return FamilyLock::Question { 7, 5 }; });
        h.preview.handler = [this](const Report &, QWidget *) { ++previews; };
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            qFatal("the window never showed");
        w.setFocus();
    }

    TFmMain &w() { return *h.window; }
    GatePanel *gate() { return w().control<GatePanel>("PnlGate"); }
    bool gateUp() { return !gate()->isHidden(); }
    QLineEdit *answer() { return gate()->GateAnswer; }
    bool up(const char *overlay) { return !w().findChild<QWidget *>(QLatin1String(overlay))->isHidden(); }

    // Types into the gate's field and presses Enter.
    void reply(const QString &digits)
    {
        QTest::keyClicks(answer(), digits);
        QTest::keyClick(answer(), Qt::Key_Return);
    }

    ReaderHarness h;
    int previews = 0;
};

} // namespace

class TestFamilyLock : public QObject
{
    Q_OBJECT

private slots:
    // The question spells its numbers as words.
    void questionInWords()
    {
        QCOMPARE(FamilyLock::QuestionText({ 7, 5 }), QStringLiteral("Сколько будет семь плюс пять?"));
        QCOMPARE(FamilyLock::QuestionText({ 9, 2 }), QStringLiteral("Сколько будет девять плюс два?"));
    }

    // With the lock on, each way out of the book, the settings and printing ask first;
    // every way of not answering right leaves the book as it was, the right answer does
    // what was asked for.
    void gatedCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer"); // digits, "key" (a letter), "cancel", "esc", "timeout"
        QTest::addColumn<bool>("passes");
        const QStringList commands { "exit button", "esc", "close request", "settings", "print", "gallery print" };
        for (const QString &c : commands) {
            QTest::addRow("%s, right", qPrintable(c)) << c << "12" << true;
            QTest::addRow("%s, wrong", qPrintable(c)) << c << "13" << false;
            QTest::addRow("%s, nothing typed", qPrintable(c)) << c << "" << false;
        }
        for (const char *way : { "key", "cancel", "esc", "timeout", "shield" })
            QTest::addRow("exit button, %s", way) << "exit button" << way << false;
        QTest::newRow("settings, timeout") << "settings"
                                           << "timeout" << false;
        QTest::newRow("gallery print, key") << "gallery print"
                                            << "key" << false;
    }

    void gatedCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, passes);
        LockedReader r;
        TFmMain &w = r.w();
        if (command == QLatin1String("gallery print"))
            w.control<SpeedButton>("SBFoto")->click();
        const auto ask = [&] {
            if (command == QLatin1String("exit button"))
                w.control<SpeedButton>("SBClose")->click();
            else if (command == QLatin1String("esc"))
                QTest::keyClick(&w, Qt::Key_Escape);
            else if (command == QLatin1String("close request"))
                QVERIFY(!w.close());
            else if (command == QLatin1String("settings"))
                w.control<SpeedButton>("SBSet")->click();
            else if (command == QLatin1String("print"))
                w.control<SpeedButton>("SBPrint")->click();
            else
                w.control<SpeedButton>("SBFPrint")->click();
        };
        ask();
        QVERIFY(r.gateUp());
        QVERIFY(r.answer()->hasFocus());
        QVERIFY(!r.up("PnlClose") && !r.up("SettingsPan") && !r.up("PnlPrint"));
        QCOMPARE(r.previews, 0);
        // Asked again while it is up, the gate stays as it is (Esc, there, gives it up).
        if (command != QLatin1String("esc")) {
            ask();
            QVERIFY(r.gateUp());
        }

        if (answer == QLatin1String("key")) {
            QTest::keyClick(r.answer(), Qt::Key_1);
            QTest::keyClick(r.answer(), Qt::Key_A);
        } else if (answer == QLatin1String("cancel")) {
            r.gate()->GateCancel->click();
        } else if (answer == QLatin1String("esc")) {
            QTest::keyClick(r.answer(), Qt::Key_Escape);
        } else if (answer == QLatin1String("timeout")) {
            w.familyLock().GiveUp();
        } else if (answer == QLatin1String("shield")) {
            // A click beside the gate lands on its shield, and the gate waits on.
            QWidget *shield = w.findChild<QWidget *>(QStringLiteral("GateShield"));
            QCOMPARE(w.childAt(w.control<SpeedButton>("SBClose")->geometry().center()), shield);
            QTest::mouseClick(shield, Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(r.gateUp());
            QCOMPARE(w.book().CurrentPage(), 1);
            r.reply(QStringLiteral("4"));
        } else {
            r.reply(answer);
        }
        QVERIFY(!r.gateUp());
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("GateShield"))->isVisibleTo(&w));
        const bool leaving = command == QLatin1String("exit button") || command == QLatin1String("esc")
            || command == QLatin1String("close request");
        QCOMPARE(r.up("PnlClose"), passes && leaving);
        QCOMPARE(r.up("SettingsPan"), passes && command == QLatin1String("settings"));
        QCOMPARE(r.up("PnlPrint"), passes && command == QLatin1String("print"));
        QCOMPARE(r.previews, passes && command == QLatin1String("gallery print") ? 1 : 0);
        QCOMPARE(r.h.desktop.exitStatus, -1);
        QVERIFY2(r.h.recorder.errors.isEmpty(), qPrintable(r.h.recorder.errors.join('\n')));
        if (!passes && command != QLatin1String("gallery print")) {
            // Back in the book: the page keys turn pages again.
            QTest::keyClick(&w, Qt::Key_Right);
            QCOMPARE(w.book().CurrentPage(), 2);
        }
    }

    // Esc then Enter, the toddler's way out, leaves the child in the book; past the gate,
    // the confirmation answers as ever.
    void escapeThenEnter()
    {
        LockedReader r;
        TFmMain &w = r.w();
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Return);
        QVERIFY(!r.gateUp());
        QVERIFY(!r.up("PnlClose"));
        QCOMPARE(r.h.desktop.exitStatus, -1);
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Escape);
        r.reply(QStringLiteral("12"));
        QVERIFY(r.up("PnlClose"));
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(r.h.desktop.exitStatus, 1);
    }

    // With the lock off, nothing asks: Esc then Enter ends the reader as before.
    void lockOffAsksNothing()
    {
        LockedReader r(false);
        TFmMain &w = r.w();
        w.control<SpeedButton>("SBSet")->click();
        QVERIFY(!r.gateUp());
        QVERIFY(r.up("SettingsPan"));
        w.control<BitBtn>("BitBtn7")->click();
        w.setFocus();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!r.gateUp());
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(r.h.desktop.exitStatus, 1);
    }

    // The switch turns the lock on at once and is kept beside the other values; off again
    // only past the gate.
    void switchBehindTheGate()
    {
        LockedReader r(false);
        TFmMain &w = r.w();
        w.control<SpeedButton>("SBSet")->click();
        CheckBox *lock = w.control<CheckBox>("FamilyLock");
        QVERIFY(!lock->isChecked());
        lock->click();
        QVERIFY(w.familyLock().isOn());
        w.control<BitBtn>("BitBtn7")->click();
        QVERIFY(HiveBytes().contains("\"FamilyLock\"=dword:00000001"));

        w.control<SpeedButton>("SBSet")->click();
        r.reply(QStringLiteral("12"));
        QVERIFY(r.up("SettingsPan"));
        // Off without the right answer: still on.
        lock->click();
        QVERIFY(lock->isChecked());
        QVERIFY(r.gateUp());
        r.reply(QStringLiteral("11"));
        QVERIFY(lock->isChecked());
        QVERIFY(w.familyLock().isOn());
        lock->click();
        r.reply(QStringLiteral("12"));
        QVERIFY(!lock->isChecked());
        QVERIFY(!w.familyLock().isOn());
        w.control<BitBtn>("BitBtn7")->click();
        QVERIFY(HiveBytes().contains("\"FamilyLock\"=dword:00000000"));
    }

    // Keys and clicks at random, from a fixed seed, never leave the book, never open the
    // settings and never print.
    void randomKeysAndClicks()
    {
        LockedReader r;
        TFmMain &w = r.w();
        QRandomGenerator random(35);
        const Qt::Key keys[] = { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Left,
            Qt::Key_Right, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_9,
            Qt::Key_A, Qt::Key_X, Qt::Key_Home, Qt::Key_End, Qt::Key_F4 };
        for (int i = 0; i < 600; ++i) {
            if (random.bounded(3) == 0) {
                const QPoint at(int(random.bounded(w.width())), int(random.bounded(w.height())));
                QWidget *target = w.childAt(at);
                if (!target)
                    target = &w;
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&w, at));
            } else {
                const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
                const Qt::KeyboardModifiers mods = key == Qt::Key_F4 ? Qt::AltModifier : Qt::NoModifier;
                if (key == Qt::Key_F4) {
                    QVERIFY(!w.close());
                } else {
                    QWidget *focus = QApplication::focusWidget();
                    QTest::keyClick(focus && focus->window() == &w ? focus : &w, key, mods);
                }
            }
            QVERIFY2(!r.up("PnlClose") && !r.up("SettingsPan") && !r.up("PnlPrint"), qPrintable(QString::number(i)));
            QCOMPARE(r.previews, 0);
            QCOMPARE(r.h.desktop.exitStatus, -1);
        }
    }
};

QTEST_MAIN(TestFamilyLock)
#include "tst_familylock.moc"
