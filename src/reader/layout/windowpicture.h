// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's pictures, each once: the object name of its box, the content file it
// shows, its box in the screen layout and its look. The rows run in the order the layout
// pass loads the decorations (an ornament shows twice, so its file is loaded twice), the
// page's own picture last, as the page view loads it; each row also gives its place back to
// front as the window stacks its pictures. The window builds its picture boxes from here, the
// layout pass and the read-ahead take the files and the sizes, the content check and the
// importer the files, and the EPUB export the whole page.

#include "reader/layout/screenlayout.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <span>

namespace Lumora {

enum class WindowPictureId {
    Background,
    GreenMark,
    UpperRule,
    LowerRule,
    VerticalRule,
    FrameTop,
    FrameBottom,
    FrameLeft,
    FrameRight,
    CornerTopLeft,
    CornerTopRight,
    CornerBottomLeft,
    CornerBottomRight,
    OrnamentUpperLeft,
    OrnamentLowerLeft,
    OrnamentUpperRight,
    OrnamentLowerRight,
    PagePicture,
    Count,
};

struct WindowPicture
{
    // Stretched into its box; centred in it at its own size; at its own size from the box's
    // top left (the box then sizes itself to the picture).
    enum class Look { Stretched, Centred, AtOwnSize };

    WindowPictureId id;
    const char *control; // "ImTop"
    QString (*file)(); // its content path; null for the page's own picture
    // Its box in a layout; for a corner none, as corner() places it once its size is known.
    QRect (*box)(const ScreenLayout &);
    Look look;
    bool transparent; // the bottom-left pixel's colour is see-through
    bool fillsArea; // the background: it takes the whole client area and is enlarged when drawn
    bool aroundGallery; // still seen around the gallery, which covers the spread's inside
    bool isCorner;
    Qt::Corner corner; // for a corner
    int stacking; // from 0 at the back

    bool isDecoration() const { return file != nullptr; }
};

// Every row, in the layout pass's loading order.
std::span<const WindowPicture> WindowPictures();
const WindowPicture &WindowPictureOf(WindowPictureId id);
// Every row back to front.
QList<const WindowPicture *> WindowPicturesBackToFront();
// The decorations' files, each once, in the order they are first loaded.
QStringList DecorationFiles();

} // namespace Lumora
