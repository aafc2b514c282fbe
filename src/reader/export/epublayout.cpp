// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epublayout.h"

#include "reader/layout/screenlayout.h"

namespace Lumora {

QList<DecorationPiece> PagePieces()
{
    const ScreenLayout l = ScreenLayoutFor(EpubViewport);
    QList<DecorationPiece> pieces;
    for (const WindowPicture *picture : WindowPicturesBackToFront()) {
        DecorationPiece piece;
        piece.box = picture->box(l);
        // The page's own picture differs from page to page, so only its box and a marker are
        // recorded. It still takes its turn in the list, which keeps the pieces listed after it
        // above it.
        if (!picture->isDecoration()) {
            piece.pagePicture = true;
            pieces.append(piece);
            continue;
        }
        // From here on the piece is a decoration with one file for the whole book.
        piece.file = picture->file();
        piece.look = picture->look;
        piece.transparent = picture->transparent;
        piece.isCorner = picture->isCorner;
        piece.corner = picture->corner;
        piece.aroundGallery = picture->aroundGallery;
        pieces.append(piece);
    }
    return pieces;
}

} // namespace Lumora
