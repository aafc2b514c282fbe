// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epublayout.h"

#include "reader/book/contentpaths.h"
#include "reader/layout/screenlayout.h"

namespace Lumora {

QList<DecorationPiece> PagePieces()
{
    namespace P = ContentPaths;
    using L = DecorationPiece::Look;
    const ScreenLayout l = ScreenLayoutFor(EpubViewport);
    const auto corner = [](const QString &file, Qt::Corner which) {
        DecorationPiece p { file, {}, L::AtOwnSize };
        p.corner = which;
        p.isCorner = true;
        p.aroundGallery = true;
        return p;
    };
    const auto around = [](DecorationPiece p) {
        p.aroundGallery = true;
        return p;
    };
    DecorationPiece page;
    page.box = l.picture;
    page.pagePicture = true;
    DecorationPiece green { P::GreenMark(), QRect(l.greenMark, QSize()), L::AtOwnSize, true };
    return {
        around({ P::Background(), QRect(QPoint(), l.area), L::Stretched }),
        { P::OrnamentTop(), l.ornamentUpperLeft, L::Centred, true },
        around({ P::FrameBottom(), l.frameBottom, L::Stretched }),
        around({ P::FrameTop(), l.frameTop, L::Stretched }),
        around({ P::FrameLeft(), l.frameLeft, L::Stretched }),
        around({ P::FrameRight(), l.frameRight, L::Stretched }),
        { P::HorizontalRule(), l.lowerRule, L::Stretched },
        around({ P::HorizontalRule(), l.upperRule, L::Stretched }),
        { P::VerticalRule(), l.verticalRule, L::Stretched },
        { P::OrnamentBottom(), l.ornamentLowerLeft, L::Centred, true },
        page,
        green,
        { P::OrnamentTop(), l.ornamentUpperRight, L::Centred, true },
        { P::OrnamentBottom(), l.ornamentLowerRight, L::Centred, true },
        corner(P::CornerBottomRight(), Qt::BottomRightCorner),
        corner(P::CornerBottomLeft(), Qt::BottomLeftCorner),
        corner(P::CornerTopRight(), Qt::TopRightCorner),
        corner(P::CornerTopLeft(), Qt::TopLeftCorner),
    };
}

} // namespace Lumora
