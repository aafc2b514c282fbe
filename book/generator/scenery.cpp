// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery.h"

#include "palette.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace Lumora::Book::Scenery {

namespace {

// Interpolates channel by channel, alpha included: t = 0 gives a, t = 1 gives b. t isn't clamped
// here, so callers must keep it in [0, 1]; grass() does so by passing rnd.unit().
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace

// An empty list gives an empty path, and a single point gives a path that only moves there, with
// nothing to stroke or fill. ridge() and road() both build their curves with it.
QPainterPath smooth(const QList<QPointF> &pts)
{
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts.first());
    for (int i = 0; i + 1 < pts.size(); ++i) {
        // The first and last points have no outer neighbour, so the clamped index repeats the end
        // point itself. Without this the first and last segments would read outside the list.
        const QPointF p0 = pts[qMax(0, i - 1)];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[i + 1];
        const QPointF p3 = pts[qMin(int(pts.size()) - 1, i + 2)];
        // The Catmull-Rom tangent at p1 is (p2 - p0) / 2, and a Bezier handle is a third of the
        // tangent, hence the division by 6. For x values 0, 10, 20, 30 the middle segment runs
        // from 10 to 20 with handles at 13.33 and 16.67. Neighbouring segments share the tangent
        // at their common point, so the curve has no kink there.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

// Stop position 0 falls on the top edge and 1 on the bottom edge. fillRect takes the gradient
// directly, so the painter's own pen and brush stay as they were.
void sky(QPainter &p, const QRectF &r, const QGradientStops &stops)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setStops(stops);
    p.fillRect(r, g);
}

// The opacity halves by 35% of the radius and then fades to zero at the rim, with the same RGB
// throughout so the edge doesn't shift in hue. It leaves the painter without a pen and with the
// gradient as brush, so callers have to set their own brush afterwards.
void glow(QPainter &p, QPointF c, qreal radius, const QColor &colour)
{
    QRadialGradient g(c, radius);
    g.setColorAt(0, colour);
    g.setColorAt(0.35, withAlpha(colour, colour.alpha() / 2));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

// Paints from the back forward: a wide faint halo, a tighter stronger one, then the disc. The
// alpha of glowColour is replaced for the halos but kept for the rim of the disc.
void sunDisc(QPainter &p, QPointF c, qreal radius, const QColor &core, const QColor &glowColour)
{
    glow(p, c, radius * 5, withAlpha(glowColour, 110));
    glow(p, c, radius * 2.2, withAlpha(glowColour, 170));
    // The highlight sits up and to the left, so the shading is lopsided. The upper-left rim is
    // about 0.58 radius from the focus, or 0.44 of the gradient, close to the core colour; the
    // lower-right rim is about 1.42 radius away, past the last stop, and shows plain glowColour.
    QRadialGradient g(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.4, core);
    g.setColorAt(1, glowColour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

// The crescent is a disc with a second, slightly smaller circle cut out of it. That circle is
// shifted right and up, which leaves the lit part on the left and lower left.
void moon(QPainter &p, QPointF c, qreal radius, const QColor &skyColour)
{
    glow(p, c, radius * 4, QColor(220, 230, 255, 70));
    QPainterPath disc;
    disc.addEllipse(c, radius, radius);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(radius * 0.55, -radius * 0.25), radius * 0.95, radius * 0.95);
    const QPainterPath crescent = disc.subtracted(bite);
    QRadialGradient g(c - QPointF(radius * 0.5, 0), radius * 1.2);
    g.setColorAt(0, QColor(255, 252, 225));
    g.setColorAt(1, QColor(245, 226, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(crescent);
    // Subtracting the crescent from the disc gives the dark part of the moon. A thin tint of the
    // sky colour over it keeps the full round faintly visible against the halo.
    p.setBrush(withAlpha(skyColour, 40));
    p.drawPath(disc.subtracted(crescent));
}

// The four points lie at distance r on the axes. The curve controls sit on the diagonals at only
// 0.18 r, which pulls the sides inward and makes the points sharp. The halo goes first so that the
// star is painted over it.
void twinkle(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    glow(p, c, r * 3.5, withAlpha(colour, 90));
    QPainterPath s;
    const qreal t = r * 0.18;
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c + QPointF(t, -t), c + QPointF(r, 0));
    s.quadTo(c + QPointF(t, t), c + QPointF(0, r));
    s.quadTo(c + QPointF(-t, t), c + QPointF(-r, 0));
    s.quadTo(c + QPointF(-t, -t), c + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
}

// count is an upper limit, because stars that come out too faint are dropped. Positions are spread
// evenly over the area, and the thinning comes from opacity alone.
void stars(QPainter &p, const QRectF &area, int count, Rand &rnd, qreal fadeY)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rnd.range(area.left(), area.right()), rnd.range(area.top(), area.bottom()));
        qreal fade = 1.0;
        // Opacity falls in a straight line from the top of the area to zero at fadeY. With top 0
        // and fadeY 200, a star at y = 150 gets fade 0.25 and an alpha from 31 to 63. The
        // condition above keeps the divisor positive; a fadeY at or above the top means no fading.
        if (fadeY > area.top())
            fade = qBound(0.0, (fadeY - c.y()) / (fadeY - area.top()), 1.0);
        const qreal size = rnd.range(0.3, 1.0);
        const int alpha = int(255 * fade * rnd.range(0.5, 1.0));
        // Skipping here also skips the draws for tint and kind, so changing this threshold shifts
        // the random sequence for whatever is painted next with the same generator.
        if (alpha < 20)
            continue;
        const QColor colour = rnd.below(5) == 0 ? QColor(255, 236, 190, alpha) : QColor(235, 240, 255, alpha);
        if (rnd.below(14) == 0) {
            // About one star in fourteen becomes a twinkle. twinkle() leaves the pen switched off,
            // which the plain dots in later rounds depend on to stay without an outline.
            twinkle(p, c, 2.2 + size * 2.0, colour);
        } else {
            p.setBrush(colour);
            p.drawEllipse(c, size * 0.7, size * 0.7);
        }
    }
}

// Builds one silhouette from five to seven overlapping ellipses on a flat rounded base, then
// shades it as a whole from light to shade.
void cloud(QPainter &p, QPointF c, qreal width, const QColor &light, const QColor &shade, Rand &rnd)
{
    QPainterPath path;
    // The puffs overlap, and the default odd-even rule would punch holes where two of them meet.
    path.setFillRule(Qt::WindingFill);
    const int puffs = 5 + rnd.below(3);
    for (int i = 0; i < puffs; ++i) {
        const qreal t = (i + 0.5) / puffs;
        const qreal x = c.x() - width / 2 + width * t;
        // The sine makes the middle puffs the largest. With five puffs t runs 0.1, 0.3, 0.5, 0.7,
        // 0.9, so before the random factor the radius is about 0.137 of the width at the ends and
        // 0.22 in the centre.
        const qreal bulge = qSin(t * M_PI);
        const qreal r = width * (0.10 + 0.12 * bulge) * rnd.range(0.85, 1.15);
        path.addEllipse(QPointF(x, c.y() - r * 0.55), r, r * 0.8);
    }
    path.addRoundedRect(
        QRectF(c.x() - width / 2, c.y() - width * 0.08, width, width * 0.12), width * 0.06, width * 0.06);
    path = path.simplified();
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, light);
    // Repeating the light colour at 0.55 holds the upper half evenly bright, so the shade gathers
    // only at the underside.
    g.setColorAt(0.55, light);
    g.setColorAt(1, shade);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// Peaks and dips alternate along the ridge. The outline reaches 20 units past the left, right and
// bottom of the area, which keeps the closing edges and the curve's ends out of view when the
// picture is cut at the area.
QPainterPath ridge(const QRectF &area, qreal baseY, qreal amplitude, int bumps, Rand &rnd)
{
    QList<QPointF> pts;
    // With bumps = 3, n is 7 and there are eight points: dips at even indices and peaks at odd
    // ones. The line therefore starts low beyond the left edge and ends on a peak beyond the right
    // edge.
    const int n = bumps * 2 + 1;
    for (int i = 0; i <= n; ++i) {
        const qreal x = area.left() - 20 + (area.width() + 40) * i / n;
        // y grows downwards, so subtracting raises the point. Peaks take 0.6 to 1.0 of the
        // amplitude and dips 0 to 0.35; the gap between these ranges keeps a dip below its
        // neighbouring peaks whatever is drawn.
        const qreal y = baseY - amplitude * (i % 2 ? rnd.range(0.6, 1.0) : rnd.range(0.0, 0.35));
        pts << QPointF(x, y);
    }
    QPainterPath path = smooth(pts);
    path.lineTo(area.right() + 20, area.bottom() + 20);
    path.lineTo(area.left() - 20, area.bottom() + 20);
    path.closeSubpath();
    return path;
}

// The gradient spans the bounding box of the whole path, not just its visible part. For a ridge()
// silhouette the bottom colour is therefore reached 20 units below the area.
void fillVertical(QPainter &p, const QPainterPath &path, const QColor &top, const QColor &bottom)
{
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// Strokes the outline shifted down and right while clipped to the unshifted shape, so the light
// stays mainly on the upper-left inside edge. With width 10 the shift is 3.5: a vertical left edge
// shows 8.5 units of stroke and a right edge only 1.5.
void rimLight(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width)
{
    p.save();
    // The clip has to be set before the translation, or it would move along with the stroke and
    // both edges would be lit alike. It replaces the caller's clip until restore().
    p.setClipPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(width * 0.35, width * 0.35);
    p.drawPath(path);
    p.restore();
}

// Joins random circles around the centre into one outline for tree(), birch() and bush(). The
// optional lists receive centres and radii at matching indices so that the caller can light the
// same circles again. Entries are appended, so the lists should start empty; either pointer may be
// null.
static QPainterPath crownPath(
    QPointF centre, qreal rx, qreal ry, int blobs, Rand &rnd, QList<QPointF> *out, QList<qreal> *radii)
{
    QPainterPath crown;
    crown.setFillRule(Qt::WindingFill);
    for (int i = 0; i < blobs; ++i) {
        const qreal a = rnd.range(0, 2 * M_PI);
        // The square root spreads the centres evenly over the ellipse; a plain unit() would crowd
        // them in the middle. The factor 0.62 leaves room for the circles themselves: with rx = ry
        // = R they reach at most about 1.1 R from the centre.
        const qreal d = std::sqrt(rnd.unit()) * 0.62;
        const QPointF c = centre + QPointF(qCos(a) * rx * d, qSin(a) * ry * d);
        const qreal r = (rx + ry) * 0.5 * rnd.range(0.32, 0.48);
        crown.addEllipse(c, r, r);
        if (out)
            *out << c;
        if (radii)
            *radii << r;
    }
    return crown.simplified();
}

// Sizes scale with h, measured up from base at the foot of the trunk. Trunk and branches are
// painted first, because the crown has to cover their upper ends.
void tree(QPainter &p, QPointF base, qreal h, const QColor &leaf, Rand &rnd)
{
    const qreal tw = h * 0.09;
    QPainterPath trunk;
    trunk.moveTo(base + QPointF(-tw, 0));
    trunk.cubicTo(
        base + QPointF(-tw * 0.5, -h * 0.2), base + QPointF(-tw * 0.4, -h * 0.4), base + QPointF(-tw * 0.25, -h * 0.6));
    trunk.lineTo(base + QPointF(tw * 0.25, -h * 0.6));
    trunk.cubicTo(base + QPointF(tw * 0.4, -h * 0.4), base + QPointF(tw * 0.5, -h * 0.2), base + QPointF(tw, 0));
    trunk.closeSubpath();
    QLinearGradient tg(base + QPointF(-tw, 0), base + QPointF(tw, 0));
    tg.setColorAt(0, Palette::WoodLight);
    tg.setColorAt(1, Palette::WoodDark);
    p.setPen(QPen(Palette::WoodDark.darker(130), h * 0.006));
    p.setBrush(tg);
    p.drawPath(trunk);
    // Two branches into the crown.
    p.setPen(QPen(Palette::WoodDark, tw * 0.35, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(0, -h * 0.45), base + QPointF(-h * 0.14, -h * 0.62));
    p.drawLine(base + QPointF(0, -h * 0.5), base + QPointF(h * 0.12, -h * 0.66));

    const QPointF centre = base + QPointF(0, -h * 0.66);
    const qreal rx = h * 0.36, ry = h * 0.32;
    QList<QPointF> blobCentres;
    QList<qreal> blobRadii;
    // The lists bring back the circles behind the merged outline; without them the highlights
    // below couldn't follow the lobes of the crown.
    const QPainterPath crown = crownPath(centre, rx, ry, 11, rnd, &blobCentres, &blobRadii);
    p.setPen(QPen(leaf.darker(170), h * 0.008));
    p.setBrush(leaf.darker(125));
    p.drawPath(crown);
    // Lit upper-left side of each blob.
    p.save();
    // Speckles are scattered over the full rectangle around the crown, corners included, so the
    // clip is what keeps them from floating in the air.
    p.setClipPath(crown);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < blobCentres.size(); ++i) {
        // Moving the focus up and left by a part of the radius lights that side of the blob. The
        // fade to zero alpha lets neighbouring blobs blend and the dark base show through between
        // them.
        QRadialGradient g(blobCentres[i] - QPointF(blobRadii[i] * 0.35, blobRadii[i] * 0.45), blobRadii[i]);
        g.setColorAt(0, leaf.lighter(125));
        g.setColorAt(0.6, leaf);
        g.setColorAt(1, withAlpha(leaf, 0));
        p.setBrush(g);
        p.drawEllipse(blobCentres[i], blobRadii[i], blobRadii[i]);
    }
    // Leaf speckles.
    for (int i = 0; i < 40; ++i) {
        const QPointF c = centre + QPointF(rnd.range(-rx, rx), rnd.range(-ry, ry));
        p.setBrush(rnd.below(2) ? withAlpha(leaf.lighter(140), 120) : withAlpha(leaf.darker(150), 90));
        p.drawEllipse(c, h * 0.014, h * 0.01);
    }
    p.restore();
}

// Five tiers are stacked from the bottom up, so that a higher tier overlaps the one below it.
// Light comes from the left through a horizontal gradient on the tier.
void pine(QPainter &p, QPointF base, qreal h, const QColor &colour, Rand &rnd)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::WoodDark);
    p.drawRect(QRectF(base.x() - h * 0.03, base.y() - h * 0.2, h * 0.06, h * 0.2));
    const int tiers = 5;
    for (int t = 0; t < tiers; ++t) {
        // Tiers rise by 0.16 h but are 0.34 h tall, so they overlap by about half. The lowest
        // spans 0.10 h to 0.44 h above the base and the last 0.74 h to 1.08 h, which puts the tip
        // slightly above h.
        const qreal bottom = base.y() - h * 0.1 - t * h * 0.16;
        const qreal top = bottom - h * 0.34;
        const qreal half = h * 0.23 * (1.0 - t * 0.16);
        QPainterPath tier;
        tier.moveTo(base.x(), top);
        tier.quadTo(base.x() - half * 0.4, bottom - h * 0.12, base.x() - half, bottom);
        const int teeth = 4;
        for (int k = 1; k <= teeth; ++k) {
            const qreal x = base.x() - half + 2 * half * k / teeth;
            // The control point lies halfway along the tooth and is raised, which gives a
            // scalloped hem. With half = 40 the teeth end at -20, 0, 20 and 40 from the trunk, and
            // their controls sit at -30, -10, 10 and 30.
            tier.quadTo(x - half / teeth, bottom - h * rnd.range(0.02, 0.05), x, bottom + h * rnd.range(-0.01, 0.01));
        }
        tier.quadTo(base.x() + half * 0.4, bottom - h * 0.12, base.x(), top);
        QLinearGradient g(QPointF(base.x() - half, 0), QPointF(base.x() + half, 0));
        g.setColorAt(0, colour.lighter(125));
        g.setColorAt(0.45, colour);
        g.setColorAt(1, colour.darker(150));
        p.setBrush(g);
        p.drawPath(tier);
    }
}

// The trunk ends at 0.75 h, exactly at the centre of the crown, so the crown hides its cut top.
// The crown is slightly transparent and lets a hint of the trunk through.
void birch(QPainter &p, QPointF base, qreal h, Rand &rnd)
{
    const qreal tw = h * 0.035;
    QLinearGradient g(base + QPointF(-tw, 0), base + QPointF(tw, 0));
    g.setColorAt(0, QColor(255, 255, 250));
    g.setColorAt(1, QColor(200, 196, 186));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(base.x() - tw, base.y() - h * 0.75, tw * 2, h * 0.75));
    p.setBrush(QColor(50, 45, 40));
    for (int i = 0; i < 9; ++i) {
        const qreal y = base.y() - rnd.range(0.02, 0.72) * h;
        const qreal x0 = base.x() - tw + rnd.range(0, tw);
        p.drawRect(QRectF(x0, y, rnd.range(tw * 0.4, tw * 1.2), h * 0.008));
    }
    // The crown gets its own generator, seeded by a single draw. Changing the number of blobs then
    // leaves the caller's sequence, and the leaves below, as they were.
    Rand r2(rnd.next());
    const QPainterPath crown = crownPath(base + QPointF(0, -h * 0.75), h * 0.22, h * 0.3, 9, r2, nullptr, nullptr);
    p.setBrush(withAlpha(Palette::LeafLight, 235));
    p.setPen(QPen(Palette::Leaf.darker(130), h * 0.006));
    p.drawPath(crown);
    p.save();
    p.setClipPath(crown);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 50; ++i) {
        const QPointF c = base + QPointF(rnd.range(-h * 0.25, h * 0.25), -h * 0.75 + rnd.range(-h * 0.3, h * 0.3));
        p.setBrush(rnd.below(3) ? withAlpha(Palette::Leaf, 140) : withAlpha(QColor(230, 240, 150), 160));
        p.drawEllipse(c, h * 0.016, h * 0.011);
    }
    p.restore();
}

// Works like the crown of a tree, but flat and sitting on the ground at base.
void bush(QPainter &p, QPointF base, qreal width, const QColor &leaf, Rand &rnd)
{
    QList<QPointF> centres;
    QList<qreal> radii;
    QPainterPath crown = crownPath(base + QPointF(0, -width * 0.2), width * 0.5, width * 0.3, 8, rnd, &centres, &radii);
    QPainterPath ground;
    // Cuts the crown off level at base.y. Blobs can hang about 0.18 of the width below the base
    // and 0.5 to either side, so a rectangle twice as wide and one width deep covers whatever
    // sticks out.
    ground.addRect(QRectF(base.x() - width, base.y(), width * 2, width));
    crown = crown.subtracted(ground);
    p.setPen(QPen(leaf.darker(170), width * 0.01));
    p.setBrush(leaf.darker(120));
    p.drawPath(crown);
    p.save();
    p.setClipPath(crown);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < centres.size(); ++i) {
        QRadialGradient g(centres[i] - QPointF(radii[i] * 0.3, radii[i] * 0.4), radii[i]);
        g.setColorAt(0, leaf.lighter(130));
        g.setColorAt(1, withAlpha(leaf, 0));
        p.setBrush(g);
        p.drawEllipse(centres[i], radii[i], radii[i]);
    }
    p.restore();
}

// Tufts of three blades, with the bottom of the area treated as nearest to the viewer. Blade
// heights are in painter units, so they don't grow with the area.
void grass(QPainter &p, const QRectF &area, int count, const QColor &colour, Rand &rnd)
{
    for (int i = 0; i < count; ++i) {
        const QPointF b(rnd.range(area.left(), area.right()), rnd.range(area.top(), area.bottom()));
        // 0 at the top edge and 1 at the bottom; the lower limit of 1 avoids dividing by zero for
        // a flat area. At depth 0.5 the nominal height is 6, and the random factor makes it 4.2 to
        // 7.8.
        const qreal depth = (b.y() - area.top()) / qMax<qreal>(1, area.height());
        const qreal h = (3 + 6 * depth) * rnd.range(0.7, 1.3);
        const QColor c = mix(colour, rnd.below(2) ? colour.lighter(135) : colour.darker(130), rnd.unit());
        p.setPen(QPen(c, 0.5 + depth * 0.5, Qt::SolidLine, Qt::RoundCap));
        for (int k = -1; k <= 1; ++k) {
            QPainterPath blade;
            blade.moveTo(b);
            blade.quadTo(b + QPointF(k * h * 0.15, -h * 0.6), b + QPointF(k * h * 0.4 + rnd.range(-1, 1), -h));
            p.drawPath(blade);
        }
    }
}

// colours must hold at least one entry as soon as count is positive, because the choice takes a
// remainder by its size.
void flowers(QPainter &p, const QRectF &area, int count, const QList<QColor> &colours, Rand &rnd)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rnd.range(area.left(), area.right()), rnd.range(area.top(), area.bottom()));
        const qreal depth = (c.y() - area.top()) / qMax<qreal>(1, area.height());
        const qreal r = 0.6 + 1.4 * depth;
        const QColor col = colours[rnd.below(int(colours.size()))];
        p.setBrush(col);
        for (int k = 0; k < 5; ++k) {
            const qreal a = k * 2 * M_PI / 5;
            // Petal centres lie r from the middle and about 1.18 r from each other, less than the
            // 1.4 r petal width, so the petals overlap into a closed ring. The yellow centre goes
            // on last to cover the gap in the middle.
            p.drawEllipse(c + QPointF(qCos(a) * r, qSin(a) * r), r * 0.7, r * 0.7);
        }
        p.setBrush(QColor(250, 220, 80));
        p.drawEllipse(c, r * 0.55, r * 0.55);
    }
}

// Painted from back to front: stem, two leaves, petals, then the seed disc. The disc hides both
// the end of the stem and the point where the petals meet. Petal tips reach about 1.16 h above the
// base.
void sunflower(QPainter &p, QPointF base, qreal h)
{
    p.setPen(QPen(Palette::LeafDark, h * 0.04, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(base);
    stem.quadTo(base + QPointF(h * 0.05, -h * 0.5), base + QPointF(0, -h * 0.85));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    for (int s = -1; s <= 1; s += 2) {
        QPainterPath leaf;
        const QPointF at = base + QPointF(0, -h * (s < 0 ? 0.35 : 0.5));
        leaf.moveTo(at);
        leaf.quadTo(at + QPointF(s * h * 0.2, -h * 0.15), at + QPointF(s * h * 0.28, h * 0.02));
        leaf.quadTo(at + QPointF(s * h * 0.12, h * 0.06), at);
        p.setBrush(Palette::Leaf);
        p.drawPath(leaf);
    }
    const QPointF head = base + QPointF(0, -h * 0.9);
    const qreal r = h * 0.16;
    for (int k = 0; k < 14; ++k) {
        p.save();
        p.translate(head);
        // Rotates around the head because the origin was moved there first; save() and restore()
        // stop the turns from adding up. The even number of petals lets the two yellows alternate
        // all the way round.
        p.rotate(k * 360.0 / 14);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.quadTo(r * 0.35, -r * 0.9, 0, -r * 1.6);
        petal.quadTo(-r * 0.35, -r * 0.9, 0, 0);
        p.setBrush(k % 2 ? QColor(250, 196, 40) : QColor(255, 214, 70));
        p.drawPath(petal);
        p.restore();
    }
    QRadialGradient g(head - QPointF(r * 0.2, r * 0.2), r);
    g.setColorAt(0, QColor(140, 90, 40));
    g.setColorAt(1, QColor(80, 50, 25));
    p.setBrush(g);
    p.drawEllipse(head, r * 0.8, r * 0.8);
}

// Five outer leaves form a flattened ring, and the paler heart is painted over their inner ends.
// The 0.3 radian offset turns the ring so that it isn't mirror-symmetrical.
void cabbage(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    p.setPen(QPen(colour.darker(150), r * 0.05));
    for (int k = 0; k < 5; ++k) {
        const qreal a = k * 2 * M_PI / 5 + 0.3;
        QRadialGradient g(c + QPointF(qCos(a) * r * 0.5, qSin(a) * r * 0.3), r * 0.7);
        g.setColorAt(0, colour.lighter(120));
        g.setColorAt(1, colour.darker(115));
        p.setBrush(g);
        p.drawEllipse(c + QPointF(qCos(a) * r * 0.55, qSin(a) * r * 0.3), r * 0.6, r * 0.42);
    }
    QRadialGradient g(c - QPointF(r * 0.2, r * 0.25), r * 0.6);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawEllipse(c - QPointF(0, r * 0.1), r * 0.48, r * 0.42);
    p.setPen(QPen(colour.lighter(160), r * 0.04));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from the right. This arc runs from
    // 30 to 150 degrees, a light vein across the top of the heart.
    p.drawArc(QRectF(c.x() - r * 0.3, c.y() - r * 0.45, r * 0.6, r * 0.6), 30 * 16, 120 * 16);
}

// The stem goes up to 0.6 h while the underside of the cap lies at about 0.48 h in the middle, so
// the cap, painted second, hides the top of the stem. The dome peaks near 0.92 h.
void mushroom(QPainter &p, QPointF base, qreal h, const QColor &cap)
{
    p.setPen(QPen(Palette::Ink, h * 0.03));
    p.setBrush(QColor(245, 236, 214));
    QPainterPath stem;
    stem.moveTo(base + QPointF(-h * 0.16, 0));
    stem.quadTo(base + QPointF(-h * 0.2, -h * 0.4), base + QPointF(-h * 0.1, -h * 0.6));
    stem.lineTo(base + QPointF(h * 0.1, -h * 0.6));
    stem.quadTo(base + QPointF(h * 0.2, -h * 0.4), base + QPointF(h * 0.16, 0));
    stem.closeSubpath();
    p.drawPath(stem);
    QPainterPath c;
    c.moveTo(base + QPointF(-h * 0.45, -h * 0.52));
    c.cubicTo(
        base + QPointF(-h * 0.45, -h * 1.05), base + QPointF(h * 0.45, -h * 1.05), base + QPointF(h * 0.45, -h * 0.52));
    c.quadTo(base + QPointF(0, -h * 0.44), base + QPointF(-h * 0.45, -h * 0.52));
    QRadialGradient g(base + QPointF(-h * 0.15, -h * 0.85), h * 0.5);
    g.setColorAt(0, cap.lighter(140));
    g.setColorAt(1, cap);
    p.setBrush(g);
    p.drawPath(c);
}

void reeds(QPainter &p, QPointF base, qreal h, int count, Rand &rnd)
{
    for (int i = 0; i < count; ++i) {
        const QPointF b = base + QPointF(rnd.range(-h * 0.3, h * 0.3), rnd.range(-2, 2));
        const qreal hh = h * rnd.range(0.6, 1.0);
        const QPointF top = b + QPointF(rnd.range(-h * 0.12, h * 0.12), -hh);
        p.setPen(QPen(QColor(96, 128, 60), 0.9, Qt::SolidLine, Qt::RoundCap));
        QPainterPath s;
        s.moveTo(b);
        s.quadTo((b + top) / 2 + QPointF(rnd.range(-3, 3), 0), top);
        // Has to be reset in every round: the brown brush of an earlier seed head would otherwise
        // fill the curve of the next stalk. The leaf branch below relies on it too.
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
        if (rnd.below(2)) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 70, 40));
            p.drawRoundedRect(QRectF(top.x() - 1.3, top.y() + 2, 2.6, hh * 0.16), 1.3, 1.3);
        } else {
            p.setPen(QPen(QColor(120, 160, 70), 1.2, Qt::SolidLine, Qt::RoundCap));
            QPainterPath leaf;
            leaf.moveTo(b + (top - b) * 0.3);
            leaf.quadTo(b + (top - b) * 0.6 + QPointF(6, 0), b + (top - b) * 0.75 + QPointF(10, 6));
            p.drawPath(leaf);
        }
    }
}

// Lays short strokes over a vertical gradient, longer and thicker towards the bottom to suggest
// nearness.
void water(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QColor &sparkle, Rand &rnd)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
    p.save();
    // Strokes start inside the rectangle but run to the right for up to 30 units, so without the
    // clip they would spill over the edge.
    p.setClipRect(r);
    // One stroke per 90 square units keeps the density equal for different sizes: 300 by 60 gives
    // 200 strokes.
    for (int i = 0; i < int(r.width() * r.height() / 90); ++i) {
        const qreal y = rnd.range(r.top(), r.bottom());
        const qreal depth = (y - r.top()) / qMax<qreal>(1, r.height());
        const qreal x = rnd.range(r.left(), r.right());
        const qreal len = (4 + 16 * depth) * rnd.range(0.5, 1.5);
        const bool light = rnd.below(3) != 0;
        p.setPen(QPen(light ? withAlpha(sparkle, 90 + rnd.below(90)) : withAlpha(bottom.darker(130), 80),
            0.5 + depth * 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

// The alpha of colour is the peak, reached halfway down. Both edges fade to nothing, so the band
// shows no hard line.
void fog(QPainter &p, const QRectF &band, const QColor &colour)
{
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, withAlpha(colour, 0));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.fillRect(band, g);
}

// alpha is a fraction from 0 to 1, so the default 0.25 becomes 63 of 255.
void groundShadow(QPainter &p, QPointF c, qreal width, qreal alpha)
{
    QRadialGradient g(c, width / 2);
    g.setColorAt(0, QColor(30, 20, 30, int(255 * alpha)));
    g.setColorAt(1, QColor(30, 20, 30, 0));
    p.save();
    // Moves c to the origin, flattens, and moves back, so the shadow keeps its place; scaling
    // alone would also pull it towards the painter's origin. The gradient is flattened with the
    // shape: a width of 100 gives a height of 22.
    p.translate(c);
    p.scale(1.0, 0.22);
    p.translate(-c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, width / 2, width / 2);
    p.restore();
}

void lightRay(QPainter &p, QPointF top, qreal topWidth, QPointF bottom, qreal bottomWidth, const QColor &colour)
{
    QPolygonF poly;
    // Corners go round the outline, top left, top right, bottom right, bottom left. Swapping the
    // last two would cross the sides.
    poly << top - QPointF(topWidth / 2, 0) << top + QPointF(topWidth / 2, 0) << bottom + QPointF(bottomWidth / 2, 0)
         << bottom - QPointF(bottomWidth / 2, 0);
    QLinearGradient g(top, bottom);
    g.setColorAt(0, colour);
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(poly);
}

// For a 400 by 300 picture the radius is 275: the middle stays clear out to 192.5, and the
// corners, 250 away, get about 70% of strength.
void vignette(QPainter &p, const QRectF &r, qreal strength)
{
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.55);
    g.setColorAt(0, QColor(40, 20, 30, 0));
    g.setColorAt(0.7, QColor(40, 20, 30, 0));
    g.setColorAt(1, QColor(40, 20, 30, int(255 * strength)));
    p.fillRect(r, g);
}

void path(QPainter &p, const QPainterPath &centre, qreal width, const QColor &colour)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(115), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(centre);
    p.setPen(QPen(colour.lighter(112), width * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(centre);
}

void road(QPainter &p, const QList<QPointF> &centre, qreal farWidth, qreal nearWidth, const QColor &colour, Rand &rnd)
{
    const QPainterPath line = smooth(centre);
    QList<QPointF> left, right;
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        const qreal t = double(i) / n;
        const QPointF pt = line.pointAtPercent(t);
        const qreal a = qDegreesToRadians(line.angleAtPercent(t));
        // angleAtPercent measures anticlockwise while y points down, so the direction is (cos a,
        // -sin a) and (sin a, cos a) is perpendicular to it.
        const QPointF normal(qSin(a), qCos(a));
        // Half the width at this point. Squaring t saves most of the widening for the near end:
        // from 4 to 40, the road is only 13 wide halfway along.
        const qreal w = (farWidth + (nearWidth - farWidth) * t * t) / 2;
        left << pt + normal * w;
        right << pt - normal * w;
    }
    QPolygonF poly;
    for (const QPointF &pt : left)
        poly << pt;
    // The second side is walked backwards so that the polygon runs up one edge and returns along
    // the other without crossing itself.
    for (int i = int(right.size()) - 1; i >= 0; --i)
        poly << right[i];
    const QRectF b = poly.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, colour.lighter(108));
    g.setColorAt(1, colour.darker(108));
    p.setPen(QPen(colour.darker(135), 0.8));
    p.setBrush(g);
    p.drawPolygon(poly);
    p.save();
    QPainterPath clip;
    clip.addPolygon(poly);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const qreal t = rnd.unit();
        // The scatter grows with t like the road, but not at the same rate: with widths 4 and 40
        // it reaches 9.6 halfway along, where the road extends only 6.5 to a side. The clip
        // removes the excess.
        const QPointF pt = line.pointAtPercent(t) + QPointF(rnd.range(-nearWidth, nearWidth) * (0.1 + t) * 0.4, 0);
        const qreal r = 0.4 + t * 1.4;
        p.setBrush(rnd.below(2) ? withAlpha(colour.darker(130), 120) : withAlpha(colour.lighter(125), 150));
        p.drawEllipse(pt, r * 1.4, r);
    }
    p.restore();
}

void fern(QPainter &p, QPointF base, qreal size, const QColor &colour, Rand &rnd)
{
    for (int f = 0; f < 6; ++f) {
        // Fronds fan out from -150 to -30 degrees in steps of 24, give or take 6. Negative angles
        // point upwards because y grows downwards.
        const qreal angle = -150 + f * 24 + rnd.range(-6, 6);
        const qreal a = qDegreesToRadians(angle);
        const qreal len = size * rnd.range(0.75, 1.0);
        const QPointF tip = base + QPointF(qCos(a) * len, qSin(a) * len * 0.8);
        // The control point is halfway out but higher than the tip, so the frond arches up and
        // then droops.
        const QPointF ctrl = base + QPointF(qCos(a) * len * 0.5, qSin(a) * len * 0.8 - len * 0.25);
        QPainterPath stem;
        stem.moveTo(base);
        stem.quadTo(ctrl, tip);
        const QColor c = f % 2 ? colour : colour.lighter(115);
        p.setPen(QPen(c.darker(130), size * 0.02));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const int leaflets = 9;
        // Starts at 1 and stops before the end, leaving base and tip bare. The leaflets shrink
        // from about 0.92 to 0.38 of full length along the way.
        for (int k = 1; k < leaflets; ++k) {
            const qreal t = double(k) / leaflets;
            const QPointF pt = stem.pointAtPercent(t);
            const qreal la = qDegreesToRadians(stem.angleAtPercent(t));
            const QPointF nrm(qSin(la), qCos(la));
            const qreal l = size * 0.16 * (1 - t * 0.7);
            for (int s = -1; s <= 1; s += 2) {
                QPainterPath leaf;
                leaf.moveTo(pt);
                leaf.quadTo(pt + nrm * s * l * 0.6 + QPointF(0, -l * 0.3), pt + nrm * s * l);
                leaf.quadTo(pt + nrm * s * l * 0.5 + QPointF(0, l * 0.2), pt);
                p.drawPath(leaf);
            }
        }
    }
}

void lilyPad(QPainter &p, QPointF c, qreal r, bool flower)
{
    QPainterPath pad;
    pad.moveTo(c);
    // Starting at 20 degrees and sweeping 320 leaves a 40 degree notch facing right; the lines to
    // and from the centre form its sides.
    pad.arcTo(QRectF(c.x() - r, c.y() - r * 0.4, 2 * r, r * 0.8), 20, 320);
    pad.closeSubpath();
    p.setPen(QPen(Palette::LeafDark, r * 0.06));
    p.setBrush(Palette::Leaf);
    p.drawPath(pad);
    if (flower) {
        p.setPen(QPen(QColor(220, 200, 210), r * 0.03));
        for (int k = -2; k <= 2; ++k) {
            QPainterPath petal;
            const QPointF b = c + QPointF(0, -r * 0.1);
            petal.moveTo(b);
            petal.quadTo(b + QPointF(k * r * 0.25 - r * 0.12, -r * 0.4),
                b + QPointF(k * r * 0.22, -r * 0.55 + qAbs(k) * r * 0.12));
            petal.quadTo(b + QPointF(k * r * 0.25 + r * 0.12, -r * 0.4), b);
            p.setBrush(k == 0 ? QColor(255, 255, 255) : QColor(255, 236, 244));
            p.drawPath(petal);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 70));
        p.drawEllipse(c + QPointF(0, -r * 0.2), r * 0.1, r * 0.07);
    }
}

} // namespace Lumora::Book::Scenery
