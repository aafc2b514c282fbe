// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/layout/screenlayout.h"

namespace Lumora {

namespace {

// On a screen too small for the spread a width or height can come out negative; it is 0
// instead, so the formulas that build on it stay within the screen and nothing inverts.
qint32 notNegative(qint32 v)
{
    return v < 0 ? 0 : v;
}

// The spread laid out in the part of the area given, every box moved by that part's origin.
ScreenLayout layoutIn(QSize area, QRect spread)
{
    const qint32 W = spread.width();
    const qint32 H = spread.height();
    const QPoint origin = spread.topLeft();
    const auto at = [origin](qint32 left, qint32 top) { return origin + QPoint(left, top); };
    const auto box = [origin](qint32 left, qint32 top, qint32 width, qint32 height) {
        return QRect(origin.x() + left, origin.y() + top, notNegative(width), notNegative(height));
    };

    ScreenLayout l;
    l.area = area;
    l.spread = spread;

    l.toolbarTop = origin.y() + H - 50;
    l.nextLeft = origin.x() + W - 62;
    l.previousLeft = origin.x() + W - 162;
    l.contentsLeft = origin.x() + W - 112;
    l.readAloudLeft = origin.x() + W - 212;
    l.pageNumberLeft = origin.x() + W / 2 - 100;

    l.greenMark = at(0, 50);
    l.upperRule = box(11, 50, W - 22, 10);
    l.lowerRule = box(11, H - 60, W - 22, 10);
    l.verticalRule = box(W / 2 - 10, 59, 10, H - 118);
    l.frameTop = box(0, 0, W, 12);
    l.frameBottom = box(0, H - 12, W, 12);
    l.frameLeft = box(0, 0, 12, H);
    l.frameRight = box(W - 12, 0, 12, H);
    l.title = box(12, 12, W - 24, 38);

    // The ornaments above and below each half set the height left for the picture, which is
    // centred in the left ornament's span; the text starts at the same offset in the right
    // half.
    l.ornamentWidth = notNegative(W / 2 - 22);
    l.ornamentHeight = l.ornamentWidth * OrnamentAspectHeight / OrnamentAspectWidth;
    const qint32 lowerTop = H - (l.ornamentHeight + 60);
    l.ornamentUpperLeft = box(12, 60, l.ornamentWidth, l.ornamentHeight);
    l.ornamentLowerLeft = box(12, lowerTop, l.ornamentWidth, l.ornamentHeight);
    l.ornamentUpperRight = box(W / 2 + 5, 60, l.ornamentWidth, l.ornamentHeight);
    l.ornamentLowerRight = box(W / 2 + 5, lowerTop, l.ornamentWidth, l.ornamentHeight);

    l.pictureHeight = notNegative(H - 120 - 2 * l.ornamentHeight);
    l.pictureWidth = l.pictureHeight * PictureAspectWidth / PictureAspectHeight;
    const qint32 pageTop = l.ornamentHeight + 60;
    const qint32 pictureLeft = (l.ornamentWidth - l.pictureWidth) / 2 + 12;
    l.picture = box(pictureLeft, pageTop, l.pictureWidth, l.pictureHeight);
    l.text = box(W / 2 + (l.ornamentWidth - l.pictureWidth) / 2, pageTop, l.pictureWidth + 15, l.pictureHeight);
    l.contents = box(pictureLeft, pageTop, W - (l.ornamentWidth - l.pictureWidth + 24), l.pictureHeight);

    l.gallery = box(12, 60, W - 24, H - 72);
    l.galleryChildren = GalleryBoxesFor(l.gallery.size());
    return l;
}

} // namespace

GalleryBoxes GalleryBoxesFor(QSize panel)
{
    const qint32 W = panel.width();
    const qint32 H = panel.height();
    GalleryBoxes g;
    g.next = QPoint(W - 42, H - 40);
    g.previous = QPoint(W - 83, H - 40);
    g.close = QPoint(4, H - 40);
    g.print = QPoint(44, H - 40);
    g.description = QRect(84, H - 72, notNegative(W - 168), 70);
    const qint32 photoWidth = notNegative(GalleryPictureAspectWidth * (H - 82) / GalleryPictureAspectHeight);
    g.picture = QRect((W - photoWidth) / 2, 4, photoWidth, notNegative(H - 82));
    g.listWidth = notNegative(W);
    return g;
}

QPoint AboutCloseButtonAt(QSize panel, QSize button)
{
    return QPoint((panel.width() - button.width()) / 2, panel.height() - button.height() - 10);
}

QPoint ScreenLayout::corner(Qt::Corner which, QSize size) const
{
    const bool right = which == Qt::TopRightCorner || which == Qt::BottomRightCorner;
    const bool bottom = which == Qt::BottomLeftCorner || which == Qt::BottomRightCorner;
    return spread.topLeft()
        + QPoint(right ? spread.width() - size.width() : 0, bottom ? spread.height() - size.height() : 0);
}

ScreenLayout ScreenLayoutFor(QSize area)
{
    // Below about 5:4 the page picture outgrows its half of the spread, so a screen taller
    // than wide gets a 5:4 area of its own. A landscape screen narrower than 5:4 keeps the
    // whole screen: its layout stays exactly as it always was.
    if (area.width() < area.height()) {
        const qint32 height = area.width() * TallScreenSpreadHeight / TallScreenSpreadWidth;
        const ScreenLayout fitted = layoutIn(area, QRect(0, (area.height() - height) / 2, area.width(), height));
        if (fitted.pictureHeight > 0)
            return fitted;
    }
    return layoutIn(area, QRect(QPoint(0, 0), area));
}

} // namespace Lumora
