// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enter and Esc for a form's push buttons (Button, BitBtn). With no child holding the
// keyboard focus, Enter (Return or keypad Enter, without Alt) clicks the showing, enabled
// default button; while a push button holds the focus Enter clicks that button instead.
// Esc (without Alt) clicks a showing, enabled cancel button. A focused control that uses the
// key itself keeps it: a text box (Memo) both keys, an open drop-down list Esc. With several
// candidates the one on the top-most visible panel wins. A key so taken never reaches the form's own key handler; every
// other key passes on untouched.

class QWidget;

namespace Lumora {

void InstallDialogKeys(QWidget *form);

} // namespace Lumora
