// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The published page: the one screen layout at the EPUB's viewport, 1024 × 768 (4:3, the
// logical screen of the common tablets and the size the book's texts are made to fit), and
// the window's pictures back to front as the window stacks them, each with the box and the
// look it has there. The toolbar's buttons are the reading system's business and are left out.

#include "reader/layout/windowpicture.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace Lumora {

inline constexpr QSize EpubViewport { 1024, 768 };

struct DecorationPiece
{
    using Look = WindowPicture::Look;
    QString file; // the content path, "./data/bg.bmp"
    QRect box; // for AtOwnSize, only its top left counts until the picture's size is known
    Look look = Look::Stretched;
    bool transparent = false; // the bottom-left pixel's colour is see-through
    bool pagePicture = false; // the place of the page's own picture among them
    Qt::Corner corner = Qt::TopLeftCorner; // for the frame's corners
    bool isCorner = false;
    // Still seen around the gallery, which covers the spread's inside.
    bool aroundGallery = false;
};

// Every piece of the page at the viewport, back to front.
QList<DecorationPiece> PagePieces();

} // namespace Lumora
