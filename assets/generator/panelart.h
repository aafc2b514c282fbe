// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel pictures and the program icon.

#include <QColor>
#include <QImage>

namespace Lumora::Art {

// Parchment of any size; the same seed gives the same sheet.
QImage Parchment(int w, int h, const QColor &base, quint32 seed);
// Parchment, 128 x 128.
QImage PanelBackground();
// A scrolling vine ornament with a centre rosette on the key colour, w x h; edgeBackground is
// what it is drawn over (for its antialiased edges).
QImage Ornament(int w, int h, const QColor &vine, const QColor &leaf, const QColor &edgeBackground);
QImage PanelBand();
// The program icon: an open book with the sun rising over it, 32 x 32 in 256 colours.
QImage ProgramIcon();

} // namespace Lumora::Art
