// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window puts the page picture, the page text and the gallery picture on a
// screen of a given size, as the window's screen layout (reader/layout/screenlayout.h)
// places them: the content check asks for the boxes a picture is stretched into and a page
// text is wrapped in. A test builds the real window and holds the two to the same boxes.

#include <QByteArray>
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
PageTextFit PageTextFitFor(const QList<QByteArray> &lines, QSize screen);
// The width of the page text box's vertical scroll bar in the toolkit's own style.
inline constexpr int PageTextScrollBarWidth = 14;

} // namespace Lumora
