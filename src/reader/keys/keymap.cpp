// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/keys/keymap.h"

#include <QKeyEvent>

namespace Lumora {

namespace {

enum class Scope { Window, Dialog };

struct KeyRow
{
    int key;
    Qt::KeyboardModifiers refused; // the row does not match with any of these held
    Scope scope;
    KeyCommand command;
};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers CtrlAltMeta = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// clang-format off
const KeyRow kKeys[] = {
    // The push buttons of a panel take their keys before the window sees them.
    { Qt::Key_Return,    Alt,         Scope::Dialog, KeyCommand::DialogDefault },
    { Qt::Key_Enter,     Alt,         Scope::Dialog, KeyCommand::DialogDefault },
    { Qt::Key_Escape,    Alt,         Scope::Dialog, KeyCommand::DialogCancel },
    // Page keys, whatever modifiers are held.
    { Qt::Key_Return,    None,        Scope::Window, KeyCommand::NextPage },
    { Qt::Key_Enter,     None,        Scope::Window, KeyCommand::NextPage },
    { Qt::Key_Space,     None,        Scope::Window, KeyCommand::NextPage },
    { Qt::Key_Right,     None,        Scope::Window, KeyCommand::NextPage },
    { Qt::Key_Left,      None,        Scope::Window, KeyCommand::PrevPage },
    { Qt::Key_Backspace, None,        Scope::Window, KeyCommand::PrevPage },
    { Qt::Key_PageDown,  None,        Scope::Window, KeyCommand::NextPage },
    { Qt::Key_PageUp,    None,        Scope::Window, KeyCommand::PrevPage },
    { Qt::Key_Home,      None,        Scope::Window, KeyCommand::FirstPage },
    { Qt::Key_End,       None,        Scope::Window, KeyCommand::LastPage },
    // Esc on the page, when no panel's cancel button took it.
    { Qt::Key_Escape,    Alt,         Scope::Window, KeyCommand::Exit },
    // Reading aloud: the key that carries both "Ч" and "X", the same key in the Russian and
    // the Latin layout and the first letter of "Читать".
    { Qt::Key_X,         CtrlAltMeta, Scope::Window, KeyCommand::ReadAloud },
    { 0x0427,            CtrlAltMeta, Scope::Window, KeyCommand::ReadAloud },
    { 0x0447,            CtrlAltMeta, Scope::Window, KeyCommand::ReadAloud },
    // Listening sentence by sentence: "R" (repeat) carries "К"; the bracket keys, arrows
    // of a kind on either side of the Enter key, carry "Х" and "Ъ".
    { Qt::Key_R,            CtrlAltMeta, Scope::Window, KeyCommand::ReplaySentence },
    { 0x041A,               CtrlAltMeta, Scope::Window, KeyCommand::ReplaySentence },
    { 0x043A,               CtrlAltMeta, Scope::Window, KeyCommand::ReplaySentence },
    { Qt::Key_BracketLeft,  CtrlAltMeta, Scope::Window, KeyCommand::PreviousSentence },
    { 0x0425,               CtrlAltMeta, Scope::Window, KeyCommand::PreviousSentence },
    { 0x0445,               CtrlAltMeta, Scope::Window, KeyCommand::PreviousSentence },
    { Qt::Key_BracketRight, CtrlAltMeta, Scope::Window, KeyCommand::NextSentence },
    { 0x042A,               CtrlAltMeta, Scope::Window, KeyCommand::NextSentence },
    { 0x044A,               CtrlAltMeta, Scope::Window, KeyCommand::NextSentence },
};
// clang-format on

KeyCommand lookUp(Scope scope, int key, Qt::KeyboardModifiers modifiers)
{
    for (const KeyRow &row : kKeys) {
        if (row.scope == scope && row.key == key && !(modifiers & row.refused))
            return row.command;
    }
    return KeyCommand::None;
}

} // namespace

KeyCommand WindowKeyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    return lookUp(Scope::Window, key, modifiers);
}

bool IsPageKey(KeyCommand command)
{
    return command == KeyCommand::NextPage || command == KeyCommand::PrevPage || command == KeyCommand::FirstPage
        || command == KeyCommand::LastPage;
}

DialogKey DialogKeyOfPress(const QKeyEvent &press)
{
    switch (lookUp(Scope::Dialog, press.key(), press.modifiers())) {
    case KeyCommand::DialogDefault:
        return DialogKey::Default;
    case KeyCommand::DialogCancel:
        return DialogKey::Cancel;
    default:
        return DialogKey::None;
    }
}

} // namespace Lumora
