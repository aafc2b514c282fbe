// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen size the main window is laid out for.
//
// ReadScreenSize gives the primary screen's full size (not its work area); the program reads
// it once at start before any window exists and hands it to the main window, which is laid
// out for that size alone, whatever the screen does later. The screen is looked at again
// only to centre the main window and the splash on it and for its device pixel ratio, at
// which the decoration pictures are decoded. TFmMain::LayoutMainWindow (layout.cpp) then
// sizes the window to it, reads the client area back and places every control, frame piece,
// ornament and panel where the screen layout of that client area puts them
// (reader/layout/screenlayout.h; the overlays by their table, reader/layout/overlaybox.h),
// loading the decoration pictures, the About text, the click sound, the music list and the
// gallery list on the way. Its first failing load ends the pass: controls not reached keep
// their design boxes and stay hidden if the window description hides them.
//
// Each decoration picture's file is opened and checked at its step, with the loader's errors,
// and its pixels are read when the window first draws it (PictureBox::loadWhenDrawn).

#include <QSize>

namespace Lumora {

QSize ReadScreenSize();

} // namespace Lumora
