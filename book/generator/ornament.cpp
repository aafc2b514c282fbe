// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ornament.h"

#include "palette.h"

#include <QPainter>

#include <cstdlib>

namespace Lumora::Book::Ornament {

namespace {

// Builds embroidery images cell by cell: band and rosette fill an RGB32 image with the ground
// colour, choose one thread for each grid cell, and hand it to stitch, which writes the pixels.
// The pattern functions are pure arithmetic on column and row, so a band of any width repeats
// without stored tiles. Their tests run in order and the first match wins, which lets border rows
// override motifs. None leaves the ground untouched, so a caller can find the unstitched area by
// its colour.
enum Thread { None, Red, Dark, GoldT, Green, Cream };

QColor threadColour(Thread t)
{
    switch (t) {
    case Red:
        return Palette::FolkRed;
    case Dark:
        return Palette::Stitch;
    case GoldT:
        return Palette::Gold;
    case Green:
        return Palette::LeafDark;
    case Cream:
        return QColor(250, 240, 214);
    case None:
        break;
    }
    // Reached for None, where the default QColor is invalid; stitch returns before asking for it.
    return {};
}

// One stitched cell: the thread's colour with a lighter upper-left and darker lower-right
// pixel, so the band reads as crossed threads rather than flat squares.
void stitch(QImage &img, int x0, int y0, int cell, Thread t)
{
    if (t == None)
        return;
    const QColor base = threadColour(t);
    const QRgb mid = base.rgb();
    const QRgb hi = base.lighter(135).rgb();
    const QRgb lo = base.darker(140).rgb();
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
            const int px = x0 + x, py = y0 + y;
            if (px < 0 || py < 0 || px >= img.width() || py >= img.height())
                continue;
            QRgb v = mid;
            if (cell >= 3 && x == y)
                v = hi;
            else if (cell >= 3 && x + y == 2 * (cell - 1))
                v = lo;
            img.setPixel(px, py, v);
        }
}

// Upper band: rhombi with hooks and a gold heart, between eight-pointed stars.
Thread upperCell(int col, int row, int rows)
{
    // With 13 rows the middle is row 6 and rows 2 to 10 are left for motifs, so dy reaches 4, just
    // enough for the rhombus outline.
    const int mid = rows / 2;
    if (row == 0 || row == rows - 1)
        return col % 2 == 0 ? Dark : None;
    if (row == 1 || row == rows - 2)
        return Red;
    const int period = 20;
    const int m = col % period;
    const int dy = std::abs(row - mid);
    // Rhombus motif centred at m == 6.
    {
        const int dx = std::abs(m - 6);
        const int d = dx + dy;
        if (d == 4)
            return Red;
        if (d == 2)
            return Dark;
        if (d == 0)
            return GoldT;
        // The hooks lie outside the outline: at m 0 and 12 three cells stand upright, joined
        // towards the rhombus by one cell at m 1 and 11.
        if (dy == 0 && (dx == 5 || dx == 6))
            return Red;
        if (dx == 6 && dy == 1)
            return Red;
    }
    // Star motif centred at m == 16.
    {
        const int dx = std::abs(m - 16);
        if (dx <= 3 && dy <= 3) {
            if (dx == dy && dx >= 1)
                return dx == 3 ? Red : Dark;
            if ((dx == 0 && dy <= 3) || (dy == 0 && dx <= 3))
                return dx + dy == 0 ? GoldT : Dark;
        }
    }
    return None;
}

// Lower band: green sprouts rising from a red zigzag, with small gold rhombi.
Thread lowerCell(int col, int row, int rows)
{
    if (row == 0 || row == rows - 1)
        return col % 2 == 0 ? Dark : None;
    if (row == 1 || row == rows - 2)
        return Red;
    // With 13 rows inner is 9 and r runs from 0 to 8, clear of the two border rows at either edge.
    const int inner = rows - 4; // rows 2 .. rows-3
    const int r = row - 2;
    const int period = 16;
    const int m = col % period;
    // Zigzag along the bottom third.
    const int zz = std::abs((col % 8) - 4);
    // Both tests round zz / 2 up: with inner 9, zz 0 gives r 8, zz 1 and 2 give 7, zz 3 and 4 give
    // 6, a zigzag three rows high.
    if (r == inner - 1 - zz / 2 && zz % 2 == 0)
        return Red;
    if (r == inner - 1 - (zz + 1) / 2 && zz % 2 == 1)
        return Red;
    // Sprout: stem and two pairs of leaves, centred at m == 4.
    const int dx = std::abs(m - 4);
    if (dx == 0 && r >= 1 && r <= inner - 3)
        return Green;
    if (r == 1 && dx == 1)
        return Green;
    if ((r == 2 || r == 4) && dx == 1)
        return Green;
    if ((r == 1 || r == 3) && dx == 2)
        return Green;
    if (r == 0 && dx == 0)
        return Red;
    // Gold rhombus centred at m == 12.
    const int gx = std::abs(m - 12);
    const int gy = std::abs(r - (inner / 2 - 1));
    if (gx + gy == 2)
        return GoldT;
    if (gx + gy == 0)
        return Red;
    return None;
}

} // namespace

QImage band(int width, int height, int cell, BandStyle style, const QColor &ground)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(ground);
    // Whole cells only, so cell must be at least 1. A band of 400 by 41 with cell 3 gets 133
    // columns and 13 rows; the spare pixels stay ground.
    const int cols = width / cell;
    const int rows = height / cell;
    const int x0 = (width - cols * cell) / 2;
    const int y0 = (height - rows * cell) / 2;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const Thread t = style == BandStyle::Upper ? upperCell(col, row, rows) : lowerCell(col, row, rows);
            stitch(img, x0 + col * cell, y0 + row * cell, cell, t);
        }
    return img;
}

QImage rosette(int size, int cell, const QColor &ground, const QColor &frame)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    p.setPen(QPen(frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 1, size - 3, size - 3);
    // The painter must let go of the image before stitch writes its pixels directly.
    p.end();
    // Two pixels on each side are kept for the margin and the frame line. An odd n centres the
    // motif: with n 9, c is 4 and the stitches fill cells 1 to 7.
    const int n = (size - 4) / cell;
    const int off = (size - n * cell) / 2;
    const int c = n / 2;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int dx = std::abs(x - c), dy = std::abs(y - c);
            Thread t = None;
            // Diagonals win over the axes, and the axes over the red rhombus, so the rhombus tips
            // are not red: with c 4 the axis cell at distance 3 is gold.
            if (dx == dy && dx <= c - 1)
                t = dx % 2 ? Red : GoldT;
            else if ((dx == 0 || dy == 0) && dx + dy <= c - 1)
                t = (dx + dy) % 2 ? GoldT : Cream;
            else if (dx + dy == c - 1)
                t = Red;
            stitch(img, off + x * cell, off + y * cell, cell, t);
        }
    return img;
}

} // namespace Lumora::Book::Ornament
