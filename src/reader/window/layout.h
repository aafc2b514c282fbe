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
// The decoration pictures may be read ahead (ReaderServices::pictures): the pass then takes
// each from there at its own step, with the same picture or the same error.

#include "platform/bitmap/picturepreload.h"

#include <QList>
#include <QSize>

namespace Lumora {

QSize ReadScreenSize();

// The decoration pictures the layout pass reads for a screen of that size, in the order it
// reads them, each at the size its box keeps it on a screen of that device pixel ratio.
QList<PicturePreload::Job> DecorationJobs(QSize screen, qreal devicePixelRatio);

} // namespace Lumora
