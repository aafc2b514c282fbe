// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book's colours, shared by the pages, the gallery, the splash and the window
// decoration so that all of them read as one hand: warm linen, folk red, gold,
// meadow greens, the blue roof of Zorelia's house and the dawn pinks of her dress.

#include <QColor>
#include <QGradient>

#include <initializer_list>
#include <utility>

namespace Lumora::Book {

// A colour with another opacity.
inline QColor withAlpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// Gradient stops written as a list of (position, colour) pairs.
inline QGradientStops stops(std::initializer_list<std::pair<qreal, QColor>> list)
{
    QGradientStops s;
    for (const auto &e : list)
        s << QGradientStop(e.first, e.second);
    return s;
}

} // namespace Lumora::Book

namespace Lumora::Book::Palette {

inline QColor c(int r, int g, int b, int a = 255)
{
    return QColor(r, g, b, a);
}

// Ink and paper.
inline const QColor Ink = c(58, 42, 36);
inline const QColor Linen = c(239, 227, 198); // window background; ornament key colour
inline const QColor LinenDark = c(222, 205, 168);
inline const QColor Parchment = c(244, 233, 208);

// Folk embroidery.
inline const QColor FolkRed = c(184, 50, 42);
inline const QColor FolkRedDark = c(130, 30, 30);
inline const QColor Gold = c(224, 169, 59);
inline const QColor GoldLight = c(246, 210, 122);
inline const QColor Stitch = c(60, 40, 34);

// Greens.
inline const QColor LeafDark = c(47, 94, 46);
inline const QColor Leaf = c(94, 154, 62);
inline const QColor LeafLight = c(169, 207, 106);
inline const QColor Meadow = c(126, 178, 78);

// Wood, stone, roof.
inline const QColor Wood = c(139, 90, 51);
inline const QColor WoodLight = c(192, 138, 85);
inline const QColor WoodDark = c(96, 60, 36);
inline const QColor Stone = c(168, 160, 150);
inline const QColor StoneDark = c(116, 108, 104);
inline const QColor RoofBlue = c(63, 111, 182);
inline const QColor RoofBlueDark = c(40, 74, 130);

// People.
inline const QColor Skin = c(246, 210, 181);
inline const QColor SkinShade = c(226, 176, 146);
inline const QColor Cheek = c(240, 140, 140, 120);
inline const QColor Dress = c(216, 87, 107);
inline const QColor DressDark = c(168, 56, 80);
inline const QColor Blouse = c(255, 248, 236);
inline const QColor Hair = c(201, 138, 62);
inline const QColor HairDark = c(150, 96, 40);
inline const QColor Ribbon = c(192, 57, 43);

// Light.
inline const QColor StarCore = c(255, 246, 190);
inline const QColor StarGold = c(255, 207, 72);
inline const QColor Window = c(255, 214, 120);

} // namespace Lumora::Book::Palette
