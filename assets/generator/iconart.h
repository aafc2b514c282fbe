// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program icon's drawing, shared by the built-in 32 x 32 picture and the menu icons
// that packaging/iconexport.cpp writes at the sizes desktops ask for.

#include <QImage>
#include <QPainter>

namespace Lumora::Art {

// Draws the icon (an open book with the sun rising over it) on a 32 x 32 grid; scale the
// painter to draw it larger.
void DrawProgramIcon(QPainter &p);
// The icon at size x size pixels in full colour, transparent outside its rounded square.
QImage ProgramIconArt(int size);

} // namespace Lumora::Art
