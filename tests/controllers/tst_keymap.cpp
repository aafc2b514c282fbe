// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The key map: each key the reader knows, with and without the modifiers that matter, to
// the command it means for the window and for the panels' push buttons.

#include "reader/keys/keymap.h"

#include <QKeyEvent>
#include <QtTest>

using namespace Lumora;

// Looks up each key and modifier pair in two independent maps: WindowKeyCommand for the reader's
// window and DialogKeyOfPress for the push buttons of a panel. One data row states both answers,
// so a key that matters to only one of them is also shown to be None for the other. The rows
// include modifiers that change an answer and ones that must not.
class TestKeyMap : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        // Keys, modifiers and both commands travel as int, so the enums need no meta-type of their
        // own.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("dialog");
        // The typed parameters let the compiler catch a window command and a dialog key given in
        // the wrong order, which the int columns could not.
        const auto row = [](const char *name, int key, Qt::KeyboardModifiers m, KeyCommand w, DialogKey d) {
            QTest::newRow(name) << key << int(m) << int(w) << int(d);
        };
        using K = KeyCommand;
        using D = DialogKey;
        row("Return", Qt::Key_Return, Qt::NoModifier, K::NextPage, D::Default);
        row("Shift+Return", Qt::Key_Return, Qt::ShiftModifier, K::NextPage, D::Default);
        // Alt takes Return away from the push buttons but not from the window.
        row("Alt+Return", Qt::Key_Return, Qt::AltModifier, K::NextPage, D::None);
        // Qt marks keypad keys with a modifier of their own, which must not count as one held
        // down.
        row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, K::NextPage, D::Default);
        row("Space", Qt::Key_Space, Qt::NoModifier, K::NextPage, D::None);
        row("Right", Qt::Key_Right, Qt::NoModifier, K::NextPage, D::None);
        row("Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, K::NextPage, D::None);
        row("Left", Qt::Key_Left, Qt::NoModifier, K::PrevPage, D::None);
        row("Backspace", Qt::Key_Backspace, Qt::NoModifier, K::PrevPage, D::None);
        row("PageDown", Qt::Key_PageDown, Qt::NoModifier, K::NextPage, D::None);
        row("PageUp", Qt::Key_PageUp, Qt::NoModifier, K::PrevPage, D::None);
        row("Home", Qt::Key_Home, Qt::NoModifier, K::FirstPage, D::None);
        row("End", Qt::Key_End, Qt::NoModifier, K::LastPage, D::None);
        row("Esc", Qt::Key_Escape, Qt::NoModifier, K::Exit, D::Cancel);
        // Here Alt silences both maps, unlike with Return.
        row("Alt+Esc", Qt::Key_Escape, Qt::AltModifier, K::None, D::None);
        row("X", Qt::Key_X, Qt::NoModifier, K::ReadAloud, D::None);
        row("Shift+X", Qt::Key_X, Qt::ShiftModifier, K::ReadAloud, D::None);
        row("Ctrl+X", Qt::Key_X, Qt::ControlModifier, K::None, D::None);
        // Ч shares a key with X in the Russian layout. For such letters the key code is the
        // Unicode value, so capital and small forms are both listed.
        row("Ч", 0x0427, Qt::NoModifier, K::ReadAloud, D::None);
        row("ч", 0x0447, Qt::NoModifier, K::ReadAloud, D::None);
        row("Alt+ч", 0x0447, Qt::AltModifier, K::None, D::None);
        // The sentence keys, in the Latin and the Russian layout, and never a page key.
        row("R", Qt::Key_R, Qt::NoModifier, K::ReplaySentence, D::None);
        row("К", 0x041A, Qt::NoModifier, K::ReplaySentence, D::None);
        // The small letter together with Shift: neither letter case nor Shift matters to a letter
        // key, while Ctrl and Alt do.
        row("к", 0x043A, Qt::ShiftModifier, K::ReplaySentence, D::None);
        row("Ctrl+R", Qt::Key_R, Qt::ControlModifier, K::None, D::None);
        row("[", Qt::Key_BracketLeft, Qt::NoModifier, K::PreviousSentence, D::None);
        // Х and Ъ sit on the bracket keys in the Russian layout.
        row("Х", 0x0425, Qt::NoModifier, K::PreviousSentence, D::None);
        row("х", 0x0445, Qt::NoModifier, K::PreviousSentence, D::None);
        row("]", Qt::Key_BracketRight, Qt::NoModifier, K::NextSentence, D::None);
        row("Ъ", 0x042A, Qt::NoModifier, K::NextSentence, D::None);
        row("ъ", 0x044A, Qt::NoModifier, K::NextSentence, D::None);
        row("Alt+]", Qt::Key_BracketRight, Qt::AltModifier, K::None, D::None);
        // A letter with no meaning must give None in both maps.
        row("A", Qt::Key_A, Qt::NoModifier, K::None, D::None);
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, window);
        QFETCH(int, dialog);
        const auto m = Qt::KeyboardModifiers(modifiers);
        QCOMPARE(int(WindowKeyCommand(key, m)), window);
        // The panel map takes a whole key event, so one is built from the same key and modifiers
        // the window map was given.
        const QKeyEvent press(QEvent::KeyPress, key, m);
        QCOMPARE(int(DialogKeyOfPress(press)), dialog);
    }
};

QTEST_MAIN(TestKeyMap)
#include "tst_keymap.moc"
