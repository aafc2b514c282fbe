// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panelart.h"

#include "iconart.h"
#include "painting.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Lumora::Art {

// Draws a paper texture, a vine ornament and the program icon. Parchment sets its tone pixel by
// pixel and then paints fibres on top, taking all its randomness from one seeded Noise. Ornament
// draws two mirrored vines and a rosette on a transparent canvas and hands the result to Keyed.
// PanelBackground and PanelBand call these with fixed sizes and colours, while ProgramIcon paints
// on white and reduces the result to a palette.
QImage Parchment(int w, int h, const QColor &base, quint32 seed)
{
    // A base tone with fine grain, soft blotches and a few darker fibres.
    QImage image(w, h, QImage::Format_RGB32);
    // Every draw advances this one sequence, so adding, removing or moving a call changes
    // everything drawn after it.
    Noise noise(seed);
    QList<double> blotch(qsizetype(w) * h, 0.0);
    // Scales with the area but never falls below six: a 128 x 128 sheet gets 18 blotches and,
    // further down, 40 fibres.
    const int blotches = std::max(6, w * h / 900);
    for (int k = 0; k < blotches; ++k) {
        const double cx = noise.range(0, w), cy = noise.range(0, h), r = noise.range(10, 34);
        // Positive depth darkens and negative depth lightens, because the sum is subtracted from
        // the shade below.
        const double depth = noise.range(-0.05, 0.07);
        // Limits the work to the square around the blotch, clipped to the sheet so that the index
        // stays inside the list.
        const int x0 = std::max(0, int(cx - r)), x1 = std::min(w - 1, int(cx + r));
        const int y0 = std::max(0, int(cy - r)), y1 = std::min(h - 1, int(cy + r));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double d = std::hypot(x - cx, y - cy) / r;
                // Overlapping blotches add up. Each fades from full depth at its centre to nothing
                // at the rim, with three quarters left halfway out.
                if (d < 1)
                    blotch[qsizetype(y) * w + x] += depth * (1 - d * d);
            }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double grain = noise.range(-0.035, 0.035);
            const double shade = 1.0 - blotch[qsizetype(y) * w + x] + grain;
            // Shade can rise above 1, so bright channels need the upper bound. Blue is held 2%
            // lower, which warms the tone.
            image.setPixel(x, y,
                qRgb(qBound(0, int(base.red() * shade), 255), qBound(0, int(base.green() * shade), 255),
                    qBound(0, int(base.blue() * shade * 0.98), 255)));
        }
    }
    QPainter p(&image);
    Smooth(p);
    const int fibres = std::max(10, w * h / 400);
    for (int k = 0; k < fibres; ++k) {
        const QPointF a(noise.range(0, w), noise.range(0, h));
        // In radians, so fibres lean at most about 29 degrees from horizontal.
        const double angle = noise.range(-0.5, 0.5);
        const double len = noise.range(4, 14);
        p.setPen(QPen(QColor(170, 140, 96, int(noise.range(25, 60))), noise.range(0.4, 0.9)));
        p.drawLine(a, a + QPointF(len * std::cos(angle), len * std::sin(angle)));
    }
    return image;
}

QImage PanelBackground()
{
    return Parchment(128, 128, QColor(242, 226, 186), 0x5eed1234u);
}

namespace {

// One side of the vine: a wave running from the rosette outwards, with curls and leaves.
void vineSide(
    QPainter &p, double cx, double cy, double dir, double length, double amp, const QColor &vine, const QColor &leaf)
{
    QPainterPath stem;
    const int steps = 120;
    stem.moveTo(cx, cy);
    for (int i = 1; i <= steps; ++i) {
        const double t = i / double(steps);
        const double x = cx + dir * t * length;
        // Three half waves: the stem starts and ends at height cy, with crests at t = 1/6, 1/2 and
        // 5/6. The first one points down, since y grows downwards.
        const double y = cy + amp * std::sin(t * 3 * M_PI);
        stem.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    // The wide dark stroke goes first and the narrower one over it, leaving an outline of 0.7
    // pixels on each side.
    p.setPen(QPen(vine.darker(150), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(QPen(vine, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    for (int k = 0; k < 3; ++k) {
        // A curl at each crest and a leaf on the other side.
        const double t = (k + 0.5) / 3.0;
        const double x = cx + dir * t * length;
        const double y = cy + amp * std::sin(t * 3 * M_PI);
        // The crests at k = 0 and 2 lie below the centre line, so the curl there turns up; at k =
        // 1 it is the reverse.
        const double side = (k % 2 == 0) ? -1 : 1;
        QPainterPath curl;
        curl.moveTo(x, y);
        curl.cubicTo(x + dir * 8, y + side * 9, x + dir * 16, y + side * 3, x + dir * 12, y - side * 1);
        curl.cubicTo(x + dir * 9, y - side * 3, x + dir * 7, y + side * 2, x + dir * 10, y + side * 3);
        p.setPen(QPen(vine.darker(150), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(curl);
        p.setPen(QPen(vine, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(curl);
        // Restoring also brings back the empty brush, without which the next curl would be filled
        // with the leaf colour.
        p.save();
        p.translate(x - dir * 10, y - side * 2);
        // The blade is drawn along the positive x axis. The half turn for dir = -1 makes it point
        // outwards on the left, and the sign of the 35 degrees mirrors the tilt.
        p.rotate(dir * (side > 0 ? -35 : 35) + (dir < 0 ? 180 : 0));
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(4, -5, 11, -5, 14, 0);
        blade.cubicTo(11, 5, 4, 5, 0, 0);
        p.setPen(QPen(leaf.darker(160), 1.0));
        p.setBrush(leaf);
        p.drawPath(blade);
        p.setPen(QPen(leaf.lighter(140), 0.7));
        p.drawLine(QPointF(1, 0), QPointF(12, 0));
        p.restore();
    }
    // A berry at the end.
    const double ex = cx + dir * length;
    const double ey = cy + amp * std::sin(3 * M_PI);
    p.setPen(QPen(vine.darker(160), 1.0));
    p.setBrush(QColor(190, 50, 40));
    p.drawEllipse(QPointF(ex + dir * 3, ey), 3.2, 3.2);
}

} // namespace

// The layout is scaled from h, and the vines have a positive length only if w exceeds 1.1 h + 12.
// At 400 x 41 each vine is 171.45 long and the right berry ends near x = 396, just inside the
// picture.
QImage Ornament(int w, int h, const QColor &vine, const QColor &leaf, const QColor &edgeBackground)
{
    QImage art = Canvas(w, h);
    QPainter p(&art);
    Smooth(p);
    const double cx = w / 2.0, cy = h / 2.0;
    const double amp = h * 0.2;
    const double length = w / 2.0 - h * 0.55 - 6;
    // Starts the stems just beyond the petal tips: 18.45 from the centre against a petal length of
    // 17.22 when h is 41.
    vineSide(p, cx - h * 0.45, cy, -1, length, amp, vine, leaf);
    vineSide(p, cx + h * 0.45, cy, 1, length, amp, vine, leaf);
    // The rosette: eight petals round a red heart.
    const double r = h * 0.42;
    for (int i = 0; i < 8; ++i) {
        // Keeps the rotations from adding up from one petal to the next. The gradient is set in
        // the rotated coordinates, so it follows its petal.
        p.save();
        p.translate(cx, cy);
        p.rotate(i * 45);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(r * 0.35, -r * 0.35, r * 0.75, -r * 0.3, r, 0);
        petal.cubicTo(r * 0.75, r * 0.3, r * 0.35, r * 0.35, 0, 0);
        QLinearGradient g(0, 0, r, 0);
        g.setColorAt(0, vine.lighter(130));
        g.setColorAt(1, vine);
        p.setBrush(g);
        p.setPen(QPen(vine.darker(170), 1.0));
        p.drawPath(petal);
        p.restore();
    }
    // The gradient's centre sits up and to the left of the heart's, which makes it look lit from
    // there.
    QRadialGradient heart(QPointF(cx - 1.5, cy - 1.5), h * 0.16);
    heart.setColorAt(0, QColor(236, 110, 90));
    heart.setColorAt(1, QColor(150, 30, 26));
    p.setBrush(heart);
    p.setPen(QPen(QColor(90, 30, 20), 1.0));
    p.drawEllipse(QPointF(cx, cy), h * 0.15, h * 0.15);
    // Ends painting before the pixels are read.
    p.end();
    return Keyed(art, edgeBackground);
}

QImage PanelBand()
{
    return Ornament(400, 41, QColor(200, 150, 50), QColor(80, 140, 64), QColor(236, 218, 176));
}

// The white ground is opaque, so antialiased edges blend into white and no key colour is involved.
// To256Colours works on RGB alone and would drop any transparency.
QImage ProgramIcon()
{
    QImage art(32, 32, QImage::Format_ARGB32_Premultiplied);
    art.fill(QColor(255, 255, 255));
    QPainter p(&art);
    Smooth(p);
    DrawProgramIcon(p);
    p.end();
    return To256Colours(art);
}

} // namespace Lumora::Art
