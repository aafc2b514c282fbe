// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives every window of the process the X11 window class id (WM_CLASS, instance and class
// alike), the menu entry's id, so that desktops which match windows to menu entries by
// class find the entry; the application's name (the error box's caption) stays as it is.
// Call once, after the application object exists and before any window is shown. Does
// nothing on other windowing systems, which take the desktop file name instead.

#include <QString>

namespace Lumora {

void SetWindowClass(const QString &id);

} // namespace Lumora
