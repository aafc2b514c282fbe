// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/layout/windowpicture.h"

#include "reader/book/contentpaths.h"

#include <algorithm>
#include <iterator>

namespace Lumora {

namespace {

namespace P = ContentPaths;
using Id = WindowPictureId;
using L = WindowPicture::Look;
using SL = ScreenLayout;

// clang-format off
constexpr WindowPicture Rows[] = {
    // id                     control          file                    box                                                   look          transp fills  around corner            stack
    { Id::Background,         "ImBG",          P::Background,          [](const SL &l) { return QRect(QPoint(), l.area); },  L::Stretched, false, true,  true,  false, Qt::TopLeftCorner,      0 },
    { Id::GreenMark,          "ImGreen",       P::GreenMark,           [](const SL &l) { return QRect(l.greenMark, QSize()); }, L::AtOwnSize, true, false, false, false, Qt::TopLeftCorner,     11 },
    { Id::UpperRule,          "ImTopMiddle",   P::HorizontalRule,      [](const SL &l) { return l.upperRule; },              L::Stretched, false, false, true,  false, Qt::TopLeftCorner,      7 },
    { Id::LowerRule,          "ImMiddleBottom", P::HorizontalRule,     [](const SL &l) { return l.lowerRule; },              L::Stretched, false, false, false, false, Qt::TopLeftCorner,      6 },
    { Id::VerticalRule,       "ImMiddle",      P::VerticalRule,        [](const SL &l) { return l.verticalRule; },           L::Stretched, false, false, false, false, Qt::TopLeftCorner,      8 },
    { Id::FrameTop,           "ImTop",         P::FrameTop,            [](const SL &l) { return l.frameTop; },               L::Stretched, false, false, true,  false, Qt::TopLeftCorner,      3 },
    { Id::FrameBottom,        "ImBottom",      P::FrameBottom,         [](const SL &l) { return l.frameBottom; },            L::Stretched, false, false, true,  false, Qt::TopLeftCorner,      2 },
    { Id::FrameLeft,          "ImLeft",        P::FrameLeft,           [](const SL &l) { return l.frameLeft; },              L::Stretched, false, false, true,  false, Qt::TopLeftCorner,      4 },
    { Id::FrameRight,         "ImRight",       P::FrameRight,          [](const SL &l) { return l.frameRight; },             L::Stretched, false, false, true,  false, Qt::TopLeftCorner,      5 },
    { Id::CornerTopLeft,      "ImTopLeft",     P::CornerTopLeft,       [](const SL &) { return QRect(); },                   L::AtOwnSize, false, false, true,  true,  Qt::TopLeftCorner,     17 },
    { Id::CornerTopRight,     "ImTopRight",    P::CornerTopRight,      [](const SL &) { return QRect(); },                   L::AtOwnSize, false, false, true,  true,  Qt::TopRightCorner,    16 },
    { Id::CornerBottomLeft,   "ImBottomLeft",  P::CornerBottomLeft,    [](const SL &) { return QRect(); },                   L::AtOwnSize, false, false, true,  true,  Qt::BottomLeftCorner,  15 },
    { Id::CornerBottomRight,  "ImBottomRight", P::CornerBottomRight,   [](const SL &) { return QRect(); },                   L::AtOwnSize, false, false, true,  true,  Qt::BottomRightCorner, 14 },
    { Id::OrnamentUpperLeft,  "ImRushT",       P::OrnamentTop,         [](const SL &l) { return l.ornamentUpperLeft; },      L::Centred,   true,  false, false, false, Qt::TopLeftCorner,      1 },
    { Id::OrnamentLowerLeft,  "ImRushB",       P::OrnamentBottom,      [](const SL &l) { return l.ornamentLowerLeft; },      L::Centred,   true,  false, false, false, Qt::TopLeftCorner,      9 },
    { Id::OrnamentUpperRight, "ImRushTT",      P::OrnamentTop,         [](const SL &l) { return l.ornamentUpperRight; },     L::Centred,   true,  false, false, false, Qt::TopLeftCorner,     12 },
    { Id::OrnamentLowerRight, "ImRushBT",      P::OrnamentBottom,      [](const SL &l) { return l.ornamentLowerRight; },     L::Centred,   true,  false, false, false, Qt::TopLeftCorner,     13 },
    { Id::PagePicture,        "Img",           nullptr,                [](const SL &l) { return l.picture; },                L::Stretched, false, false, false, false, Qt::TopLeftCorner,     10 },
};
// clang-format on

constexpr bool rowsInIdOrder()
{
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        // The cast turns the enum value into the number WindowPictureOf will index with. Were the
        // FrameTop and FrameBottom rows swapped, the row at index 5 would carry id 6 and the check
        // would fail.
        if (std::size_t(Rows[i].id) != i)
            return false;
    }
    return true;
}

// Takes each place from 0 to one less than the number of rows and counts the rows that claim it.
// With as many places as rows, exactly one holder for each place rules out duplicates, gaps and
// numbers out of range together.
constexpr bool stackingIsAPermutation()
{
    for (std::size_t place = 0; place < std::size(Rows); ++place) {
        int holders = 0;
        // A negative stacking becomes a huge unsigned number here and matches no place, so some
        // place is left without a holder and the check fails.
        for (const WindowPicture &row : Rows)
            holders += std::size_t(row.stacking) == place ? 1 : 0;
        if (holders != 1)
            return false;
    }
    return true;
}

// Count equals the number of pictures only while it stays the last enumerator and none is given a
// value of its own. The order check alone would pass a table that lacks its last rows, and a
// lookup of their ids would then read past the end.
static_assert(std::size(Rows) == std::size_t(WindowPictureId::Count), "one row for each of the window's pictures");
static_assert(rowsInIdOrder(), "the rows are indexed by their id");
// std::sort does not keep equal elements in their order, so two pictures sharing a place could be
// drawn either way round.
static_assert(stackingIsAPermutation(), "each picture has its own place in the stacking");

} // namespace

std::span<const WindowPicture> WindowPictures()
{
    return Rows;
}

// Plain indexing with no check at run time, resting on the assertions above. The id must name a
// picture: Count would index one past the last row.
const WindowPicture &WindowPictureOf(WindowPictureId id)
{
    return Rows[std::size_t(id)];
}

QList<const WindowPicture *> WindowPicturesBackToFront()
{
    QList<const WindowPicture *> rows;
    // The loop variable has to be a reference: the list keeps the address of the table's own row,
    // which lives as long as the program, where a copy would be gone after each turn.
    for (const WindowPicture &row : Rows)
        rows.append(&row);
    // Orders the pointers and leaves the table in id order. Background (0) comes first, then
    // OrnamentUpperLeft (1) and FrameBottom (2), and CornerTopLeft (17) ends up in front.
    std::sort(rows.begin(), rows.end(),
        [](const WindowPicture *a, const WindowPicture *b) { return a->stacking < b->stacking; });
    return rows;
}

QStringList DecorationFiles()
{
    QStringList files;
    for (const WindowPicture &row : Rows) {
        // isDecoration() must be tested first, because the page picture's file is a null function
        // pointer that cannot be called. Duplicates are found by comparing the paths, so the
        // horizontal rule and the two ornament files, each used by two rows, are listed once, at
        // the place of their first row.
        if (row.isDecoration() && !files.contains(row.file()))
            files.append(row.file());
    }
    return files;
}

} // namespace Lumora
