// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window puts every control, frame piece, ornament and panel for a client
// area of a given size: arithmetic on sizes alone, no widgets. The window's layout pass
// places its controls by it, and the content check takes its page and gallery boxes from it.
//
// Arithmetic: signed 32-bit values; "/" truncates toward zero; a product is formed before it
// is divided; each half is truncated by itself before it is added. A width or height that
// would come out negative on a very small screen is 0 instead, and what builds on it follows.
//
// The spread fills a screen at least as wide as it is tall. On a taller screen it is laid out
// in the largest area of 5:4 (the screen's full width, centred top to bottom) as on a
// landscape screen of that size, and the window's background fills the rest, so nothing lands
// off screen. A screen too small to show a page even in that area (its page picture would
// have no height) keeps the whole screen.
//
// The overlays over the page take their boxes from the table of overlays (overlaybox.h),
// which builds on this layout.
//
// Two kinds of box depend on sizes that only the controls know: the frame corners size
// themselves to their pictures (corner() places a corner of a given size), and the About
// panel's close button and the gallery's children are placed inside their panel from the
// panel's size as it reads back (AboutCloseButtonAt, GalleryBoxesFor).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace Lumora {

// The page picture's width : height, the ornament's height : width and the gallery
// picture's width : height.
inline constexpr qint32 PictureAspectWidth = 400;
inline constexpr qint32 PictureAspectHeight = 490;
inline constexpr qint32 OrnamentAspectHeight = 41;
inline constexpr qint32 OrnamentAspectWidth = 400;
inline constexpr qint32 GalleryPictureAspectWidth = 800;
inline constexpr qint32 GalleryPictureAspectHeight = 550;

// The proportion of the area the spread takes on a screen taller than wide.
inline constexpr qint32 TallScreenSpreadWidth = 5;
inline constexpr qint32 TallScreenSpreadHeight = 4;

// The gallery panel's children, relative to the panel.
struct GalleryBoxes
{
    QPoint next; // SBFNext, SBFPrev, SBFClose, SBFPrint: their left and top; they keep their size
    QPoint previous;
    QPoint close;
    QPoint print;
    QRect description; // MmFDiz
    QRect picture; // ImFoto
    qint32 listWidth = 0; // LBFList: its width only
};

// The children of a gallery panel of that size.
GalleryBoxes GalleryBoxesFor(QSize panel);

// The About panel's close button of that size in a panel of that size: centred, 10 pixels
// above the panel's bottom.
QPoint AboutCloseButtonAt(QSize panel, QSize button);

struct ScreenLayout
{
    QSize area; // the client area, which the background fills
    QRect spread; // the part of it the spread is laid out in

    // The values the window keeps after the pass.
    qint32 ornamentWidth = 0;
    qint32 ornamentHeight = 0;
    qint32 pictureHeight = 0;
    qint32 pictureWidth = 0;

    // The toolbar row: every button's top, and the left edges of the page buttons, the
    // reading-aloud button and the page number. The left-hand buttons keep their design left
    // edges (the spread always starts at the area's left edge).
    qint32 toolbarTop = 0;
    qint32 nextLeft = 0;
    qint32 previousLeft = 0;
    qint32 contentsLeft = 0;
    qint32 readAloudLeft = 0;
    qint32 pageNumberLeft = 0;

    QPoint greenMark; // its size follows its picture
    QRect upperRule;
    QRect lowerRule;
    QRect verticalRule;
    QRect frameTop;
    QRect frameBottom;
    QRect frameLeft;
    QRect frameRight;
    QRect title;
    QRect ornamentUpperLeft;
    QRect ornamentLowerLeft;
    QRect ornamentUpperRight;
    QRect ornamentLowerRight;
    QRect picture;
    QRect text;
    // The contents list, with the About panel over the same box, and the gallery panel; the
    // other overlays' boxes follow from the spread (overlaybox.h).
    QRect contents;
    QRect gallery;
    GalleryBoxes galleryChildren; // for the gallery panel at its laid-out size

    // Where the frame corner of that size goes.
    QPoint corner(Qt::Corner which, QSize size) const;
};

ScreenLayout ScreenLayoutFor(QSize area);

} // namespace Lumora
