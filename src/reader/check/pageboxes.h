// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window puts the page picture, the page text and the gallery picture on a
// screen of a given size, as the window's screen layout (reader/layout/screenlayout.h)
// places them: the content check asks for the boxes a picture is stretched into and a page
// text is wrapped in. A test builds the real window and holds the two to the same boxes.

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>

namespace Lumora {

struct PageBoxes
{
    QRect picture; // the page picture, in the window
    QRect text; // the page text
    QRect galleryPicture; // the gallery's picture, in the window (its panel placed in it)
};

PageBoxes PageBoxesFor(QSize screen);

// How a page text (its lines as stored) fits the page text box of a screen at the default
// text size: the rows it takes, wrapped as the box wraps it (at word boundaries, else
// anywhere, beside the box's scroll bar), and the whole rows the box shows at once. Needs a
// QGuiApplication for the fonts.
struct PageTextFit
{
    qint64 rows = 0;
    qint64 visibleRows = 0;
};
// The page text's size by default, in pixels.
inline constexpr int PageTextPixels = 15;
// pixels: the text at another size, as the export sets it on a page whose text is too long.
PageTextFit PageTextFitFor(const QList<QByteArray> &lines, QSize screen, int pixels = PageTextPixels);
// The page text's font at that size, as the page text box has it.
QFont PageTextFont(int pixels = PageTextPixels);
// The height of one row of the page text at that size as a published page sets it: the
// font's ascent and descent, each rounded up to whole pixels, as the text box on an X11
// screen spaces its lines.
int PageTextRowHeight(int pixels = PageTextPixels);
// The width of the page text box's vertical scroll bar in the toolkit's own style.
inline constexpr int PageTextScrollBarWidth = 14;

} // namespace Lumora
