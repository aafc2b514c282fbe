// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcherart.h"

#include "painting.h"
#include "panelart.h"

#include <QFont>
#include <QPainterPath>
#include <cmath>

namespace Lumora::Art {

namespace {

// The background, band and corner all take this tone, so changing it affects them together.
const QColor Warm(244, 226, 184);
const QColor Amber(214, 168, 100);

} // namespace

QImage LauncherBackground()
{
    // Parchment glowing warm in the middle and deepening to amber at the edges, with a faint
    // pattern of small stars.
    QImage image(400, 300, QImage::Format_RGB32);
    const QImage grain = Parchment(400, 300, QColor(222, 222, 222), 0xbac6u);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Distance is measured as an ellipse: 0 at the centre and 1 at the middle of an edge.
            // Divided by 1.3, an edge's middle gives about 0.77, and squaring makes that a weight
            // of 0.59 in the mix. A corner's 1.41 / 1.3 exceeds 1 and is capped.
            const double dx = (x - 200) / 200.0, dy = (y - 150) / 150.0;
            const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy) / 1.3);
            const QColor tone = Mix(Warm, Amber, d * d);
            // The grain acts as a brightness factor: a grey of 218 leaves the tone unchanged, and
            // 222 lifts it by about 2 percent. Factors above 1 are why the channels below are
            // clamped.
            const double shade = qGray(grain.pixel(x, y)) / 218.0;
            image.setPixel(x, y,
                qRgb(qBound(0, int(tone.red() * shade), 255), qBound(0, int(tone.green() * shade), 255),
                    qBound(0, int(tone.blue() * shade), 255)));
        }
    }
    QPainter p(&image);
    Smooth(p);
    Noise noise(0x57a25u);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 60; ++k) {
        const QPointF c(noise.range(0, 400), noise.range(0, 300));
        const double r = noise.range(1.2, 2.6);
        p.setBrush(QColor(255, 250, 230, int(noise.range(70, 140))));
        QPainterPath star;
        // Eight corners alternate between the full radius and 0.4 of it, which gives a star with
        // four points.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            const double rr = (i % 2) ? r * 0.4 : r;
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    }
    return image;
}

QImage LauncherBand()
{
    return Ornament(400, 41, QColor(176, 120, 40), QColor(70, 128, 60), Warm);
}

QImage LauncherEdge(bool horizontal, bool lightSide)
{
    // A gilded moulding: dark rim, gold body with a highlight, dark inner rim.
    const int len = 400, thick = 12;
    // One routine serves both directions: i runs along the moulding and j across it, and only the
    // image size and the setPixel calls differ.
    QImage image(horizontal ? len : thick, horizontal ? thick : len, QImage::Format_RGB32);
    const QColor tones[thick] = { QColor(74, 44, 20), QColor(120, 78, 30), QColor(176, 126, 48), QColor(222, 178, 84),
        QColor(246, 214, 130), QColor(230, 190, 96), QColor(204, 156, 66), QColor(180, 132, 52), QColor(156, 108, 40),
        QColor(126, 84, 30), QColor(96, 60, 24), QColor(64, 38, 16) };
    Noise noise(horizontal ? 0xed9e1u : 0xed9e2u);
    for (int i = 0; i < len; ++i) {
        // The factor is chosen once per step along the length, so the whole cross-section
        // brightens or dims together. The sine adds a ripple about 18 pixels long, and the sum
        // stays within roughly 0.1 either way. A channel of 246 could thus reach 270, hence the
        // clamping.
        const double wobble = noise.range(-0.04, 0.04) + 0.06 * std::sin(i * 0.35);
        for (int j = 0; j < thick; ++j) {
            // Without lightSide the profile is reversed, so j = 0 takes the last tone instead of
            // the first. This lets opposite sides of a frame mirror each other.
            const int band = lightSide ? j : thick - 1 - j;
            const QColor c = tones[band];
            const double s = 1.0 + wobble;
            const QRgb rgb = qRgb(qBound(0, int(c.red() * s), 255), qBound(0, int(c.green() * s), 255),
                qBound(0, int(c.blue() * s), 255));
            if (horizontal)
                image.setPixel(i, j, rgb);
            else
                image.setPixel(j, i, rgb);
        }
    }
    return image;
}

QImage LauncherCorner()
{
    // A vine growing from the top-left corner down the side, with leaves and a flower.
    QImage art = Canvas(100, 157);
    QPainter p(&art);
    Smooth(p);
    const QColor stemColor(96, 70, 30);
    const QColor leaf(72, 138, 62);
    QPainterPath stem;
    stem.moveTo(4, 4);
    stem.cubicTo(60, 8, 88, 30, 56, 52);
    stem.cubicTo(24, 74, 14, 100, 40, 118);
    stem.cubicTo(56, 130, 48, 146, 30, 150);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice, wide and dark and then narrow and light, leaving a dark rim
    // of (5 - 2.6) / 2 = 1.2 on each side.
    p.setPen(QPen(stemColor.darker(140), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(QPen(stemColor.lighter(130), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    const struct
    {
        // t is the position along the stem from 0 to 1, angle is in degrees clockwise from
        // pointing right, not relative to the stem, and size is the leaf's length.
        double t, angle, size;
    } leaves[] = { { 0.08, -20, 16 }, { 0.2, 40, 18 }, { 0.33, 150, 17 }, { 0.45, -140, 16 }, { 0.58, 200, 18 },
        { 0.7, 20, 15 }, { 0.82, -40, 14 }, { 0.93, 160, 12 } };
    for (const auto &l : leaves) {
        const QPointF at = stem.pointAtPercent(l.t);
        p.save();
        p.translate(at);
        p.rotate(l.angle);
        // The blade is drawn from its base at the origin along the x axis; the painter's
        // translation and rotation put it on the stem.
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(l.size * 0.3, -l.size * 0.4, l.size * 0.8, -l.size * 0.35, l.size, 0);
        blade.cubicTo(l.size * 0.8, l.size * 0.35, l.size * 0.3, l.size * 0.4, 0, 0);
        QLinearGradient g(0, 0, l.size, 0);
        g.setColorAt(0, leaf.darker(120));
        g.setColorAt(1, leaf.lighter(140));
        p.setPen(QPen(leaf.darker(180), 1.0));
        p.setBrush(g);
        p.drawPath(blade);
        p.setPen(QPen(leaf.lighter(170), 0.7));
        p.drawLine(QPointF(1, 0), QPointF(l.size * 0.85, 0));
        p.restore();
    }
    // A wild rose near the corner.
    const QPointF flower(24, 22);
    // Five petals at 72 degree steps. Each ellipse is centred 7 units out with a long radius of 7,
    // so it just reaches the flower's centre, and the gradient turns with it.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(flower);
        p.rotate(i * 72);
        QRadialGradient g(QPointF(0, -7), 8);
        g.setColorAt(0, QColor(250, 200, 200));
        g.setColorAt(1, QColor(206, 70, 90));
        p.setBrush(g);
        p.setPen(QPen(QColor(140, 40, 60), 0.8));
        p.drawEllipse(QPointF(0, -7), 6, 7);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 70));
    // The yellow disc goes on last to cover the point where the petals meet.
    p.drawEllipse(flower, 4, 4);
    p.end();
    return Keyed(art, Warm);
}

QImage LauncherCover()
{
    const int w = 400, h = 453;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    Smooth(p);
    // Leather binding.
    QLinearGradient leather(0, 0, w, h);
    leather.setColorAt(0, QColor(120, 34, 28));
    leather.setColorAt(1, QColor(78, 20, 18));
    p.fillRect(image.rect(), leather);
    Noise noise(0xc0bee5u);
    // Alpha between 10 and 40 out of 255 keeps the single specks faint, so they read as leather
    // grain.
    for (int k = 0; k < 2500; ++k) {
        p.setPen(QColor(0, 0, 0, int(noise.range(10, 40))));
        p.drawPoint(QPointF(noise.range(0, w), noise.range(0, h)));
    }
    // Gold rules round the edge.
    const QColor gold(222, 178, 80);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 3));
    // Taking twice the inset off the width and height keeps the margins equal: this rule runs from
    // 14 to w - 14.
    p.drawRect(QRectF(14, 14, w - 28, h - 28));
    p.setPen(QPen(gold, 1.2));
    p.drawRect(QRectF(22, 22, w - 44, h - 44));

    // The picture: a sunrise over hills.
    const QRectF scene(36, 120, w - 72, h - 156);
    // Until the matching restore, painting is clipped to the rounded frame, so the hills and the
    // path may run past its edges without touching the leather.
    p.save();
    QPainterPath frame;
    frame.addRoundedRect(scene, 10, 10);
    p.setClipPath(frame);
    QLinearGradient sky(scene.topLeft(), scene.bottomLeft());
    sky.setColorAt(0.0, QColor(44, 70, 150));
    sky.setColorAt(0.35, QColor(150, 120, 190));
    sky.setColorAt(0.6, QColor(250, 170, 110));
    sky.setColorAt(0.75, QColor(255, 220, 140));
    p.fillRect(scene, sky);
    // The scene is 297 high and starts at 120, which puts the sun's centre at about y = 292. The
    // rays and the glow are placed from this point.
    const QPointF sun(scene.center().x(), scene.top() + scene.height() * 0.58);
    QRadialGradient glow(sun, scene.width() * 0.6);
    glow.setColorAt(0, QColor(255, 240, 180, 200));
    // The outer stop keeps the same colour at zero alpha, so the glow fades out without changing
    // its hue.
    glow.setColorAt(1, QColor(255, 240, 180, 0));
    p.fillRect(scene, glow);
    p.setPen(QPen(QColor(255, 236, 160, 170), 3, Qt::SolidLine, Qt::RoundCap));
    // The rays fan over the upper half, with the seventh straight up. They start at 48, leaving a
    // gap around the disc of radius 36.
    for (int i = 0; i < 13; ++i) {
        const double a = M_PI + (i + 0.5) * M_PI / 13;
        p.drawLine(
            sun + QPointF(48 * std::cos(a), 48 * std::sin(a)), sun + QPointF(92 * std::cos(a), 92 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 206, 70));
    p.drawEllipse(sun, 36, 36);
    // Three ranges of hills, the nearest darkest, and a path winding towards the sun.
    const QColor hills[] = { QColor(120, 150, 110), QColor(78, 132, 72), QColor(46, 100, 50) };
    const double tops[] = { 0.66, 0.76, 0.87 };
    // Painted from far to near, so nearer ranges cover farther ones. The first has its base line
    // near y = 316, above the sun's lower edge at 328, so the sun appears to be partly behind the
    // hills.
    for (int k = 0; k < 3; ++k) {
        QPainterPath hill;
        const double y = scene.top() + scene.height() * tops[k];
        hill.moveTo(scene.left() - 5, scene.bottom() + 5);
        hill.lineTo(scene.left() - 5, y);
        // The ranges have 3, 4 and 5 humps, each starting and ending on the base line y. Adding k
        // to the parity below shifts which humps are the tall ones from one range to the next.
        const int humps = 3 + k;
        for (int i = 0; i < humps; ++i) {
            const double x0 = scene.left() + scene.width() * i / humps;
            const double x1 = scene.left() + scene.width() * (i + 1) / humps;
            const double rise = (k == 0 ? 26 : 18) * ((i + k) % 2 ? 1.0 : 0.6);
            hill.cubicTo(x0 + (x1 - x0) * 0.3, y - rise, x0 + (x1 - x0) * 0.7, y - rise, x1, y);
        }
        hill.lineTo(scene.right() + 5, scene.bottom() + 5);
        hill.closeSubpath();
        p.setBrush(hills[k]);
        p.drawPath(hill);
    }
    // The path narrows as it winds away over the nearer hills.
    const double cx = scene.center().x();
    const double far = scene.top() + scene.height() * 0.74;
    QPainterPath road;
    // The path is 110 units wide at the bottom, from cx - 70 to cx + 40, and 6 at the far end,
    // which gives the sense of distance.
    road.moveTo(cx - 70, scene.bottom() + 2);
    road.cubicTo(cx - 30, scene.bottom() - 40, cx + 50, scene.bottom() - 50, cx + 6, far);
    road.lineTo(cx + 12, far);
    road.cubicTo(cx + 64, scene.bottom() - 52, cx + 20, scene.bottom() - 30, cx + 40, scene.bottom() + 2);
    road.closeSubpath();
    p.setBrush(QColor(226, 196, 140));
    p.drawPath(road);
    // Birds over the hills.
    p.setPen(QPen(QColor(60, 50, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // These points are absolute image coordinates, unlike the hills, so the birds do not follow if
    // the scene rectangle is moved.
    for (const QPointF b : { QPointF(110, 190), QPointF(132, 176), QPointF(276, 184) }) {
        QPainterPath bird;
        bird.moveTo(b + QPointF(-7, 0));
        bird.quadTo(b + QPointF(-3, -5), b);
        bird.quadTo(b + QPointF(3, -5), b + QPointF(7, 0));
        p.drawPath(bird);
    }
    // The clip must be gone before the gold frame is stroked, or the outer half of its line would
    // be lost.
    p.restore();
    p.setPen(QPen(gold, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(scene, 10, 10);

    // The title in gold on a cartouche.
    const QRectF cartouche(60, 36, w - 120, 70);
    p.setPen(QPen(gold, 2));
    p.setBrush(QColor(60, 16, 14));
    p.drawRoundedRect(cartouche, 30, 30);
    QFont font(QStringLiteral("URW Bookman"));
    // If the named family is not installed, the hint steers Qt towards another serif face. The
    // size is set in pixels, so it does not depend on the screen's resolution.
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(42);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    // The dark copy, shifted by two pixels, goes first so that the gold text lies over its own
    // shadow.
    p.setPen(QColor(30, 8, 6));
    p.drawText(cartouche.translated(2, 2), Qt::AlignCenter, QStringLiteral("Зорелия"));
    p.setPen(QColor(246, 210, 110));
    p.drawText(cartouche, Qt::AlignCenter, QStringLiteral("Зорелия"));
    // Small gold corner flourishes.
    p.setPen(QPen(gold, 1.6));
    for (const QPointF c : { QPointF(30, 30), QPointF(w - 30, 30), QPointF(30, h - 30), QPointF(w - 30, h - 30) })
        p.drawEllipse(c, 4, 4);
    p.end();
    return image;
}

} // namespace Lumora::Art
