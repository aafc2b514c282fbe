// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default and cancel keys for a form's push buttons (Button, BitBtn), as the form's key
// map names them (dialogKeyOf). With no child holding the keyboard focus, the default key
// clicks the showing, enabled default button; while a push button holds the focus the
// default key clicks that button instead. The cancel key clicks a showing, enabled cancel
// button. A focused control that uses the
// key itself keeps it: a text box (Memo) both keys, an open drop-down list Esc. With several
// candidates the one on the top-most visible panel wins. A key so taken never reaches the form's own key handler; every
// other key passes on untouched.

#include <functional>

class QKeyEvent;
class QWidget;

namespace Lumora {

// What a key press means to a form's push buttons; the form's key map decides.
enum class DialogKey { None, Default, Cancel };
using DialogKeyOf = std::function<DialogKey(const QKeyEvent &key)>;

void InstallDialogKeys(QWidget *form, DialogKeyOf dialogKeyOf);

} // namespace Lumora
