// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen size and the proportions the main window is laid out by.
//
// ReadScreenSize gives the primary screen's full size (not its work area); the program reads
// it once at start before any window exists and hands it to the main window, and nothing
// reads the screen again. TFmMain::LayoutMainWindow
// (layout.cpp) then sizes the window to it, reads the client area back and places every
// control, frame piece, ornament and panel from that client size, loading the decoration
// pictures, the About text, the click sound, the music list and the gallery list on the way.
// Its first failing load ends the pass: controls not reached keep their design boxes and
// stay hidden if the window description hides them.
//
// Arithmetic of the pass: signed 32-bit values; "/" truncates toward zero; a product is
// formed before it is divided; each half is truncated by itself before it is added. A width
// or height that would come out negative on a very small screen is 0 instead.

#include <QSize>
#include <QtGlobal>

namespace Lumora {

QSize ReadScreenSize();

// The page picture's width : height and the ornament's height : width.
constexpr qint32 PictureAspectWidth = 400;
constexpr qint32 PictureAspectHeight = 490;
constexpr qint32 OrnamentAspectHeight = 41;
constexpr qint32 OrnamentAspectWidth = 400;

} // namespace Lumora
