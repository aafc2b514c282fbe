// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's keys in one table: which key, with which modifiers refused, means which
// command. The window's own keys (the page keys and reading aloud) and the keys of the
// panels' push buttons (the default and the cancel button) are all looked up here; a new
// key is one row. Page keys act only where the mode lets them; the window decides that.
// Letter keys have a row for each layout: Qt gives a Cyrillic key code for the same key
// pressed with the Russian layout.

#include "platform/widgets/dialogkeys.h"

#include <Qt>

namespace Lumora {

enum class KeyCommand {
    None,
    NextPage,
    PrevPage,
    FirstPage,
    LastPage,
    Exit, // as the Exit button and a close request: the close confirmation
    ReadAloud,
    ReplaySentence, // the sentence being read, or the last one read, again
    PreviousSentence,
    NextSentence,
    DialogDefault, // the showing panel's default button
    DialogCancel, // its cancel button
};

// A key that reaches the window itself.
KeyCommand WindowKeyCommand(int key, Qt::KeyboardModifiers modifiers);
// Whether the command is a page key, which an open overlay may hold back.
bool IsPageKey(KeyCommand command);
// A key press as the panels' push buttons take it.
DialogKey DialogKeyOfPress(const QKeyEvent &press);

} // namespace Lumora
