// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildings.h"

#include "palette.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Lumora::Book::Buildings {

using namespace Palette;

namespace {

// A window with a carved white frame (nalichnik) and two shutters.
void carvedWindow(QPainter &p, const QRectF &r, bool lit, const QColor &shutter)
{
    // Trim and line widths scale with the window's width; the height sets the length of the
    // shutters and the place of the crossbar.
    const qreal u = r.width();
    p.setPen(QPen(Ink, u * 0.03));
    // Shutters.
    p.setBrush(shutter);
    // Each shutter is 0.42 u wide and stands 0.03 u clear of the glass, so the pair adds 0.45 u on
    // either side of r. Callers have to leave that room.
    p.drawRect(QRectF(r.left() - u * 0.45, r.top(), u * 0.42, r.height()));
    p.drawRect(QRectF(r.right() + u * 0.03, r.top(), u * 0.42, r.height()));
    p.setPen(QPen(shutter.lighter(150), u * 0.03));
    // 0.24 u is the 0.03 u gap plus half of the 0.42 u shutter, which puts this line down the
    // shutter's middle.
    p.drawLine(QPointF(r.left() - u * 0.24, r.top() + r.height() * 0.15),
        QPointF(r.left() - u * 0.24, r.bottom() - r.height() * 0.15));
    p.drawLine(QPointF(r.right() + u * 0.24, r.top() + r.height() * 0.15),
        QPointF(r.right() + u * 0.24, r.bottom() - r.height() * 0.15));
    // Glass.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    if (lit) {
        g.setColorAt(0, QColor(255, 236, 160));
        g.setColorAt(1, QColor(255, 176, 80));
    } else {
        g.setColorAt(0, QColor(170, 205, 235));
        g.setColorAt(1, QColor(70, 100, 150));
    }
    p.setPen(QPen(Ink, u * 0.03));
    p.setBrush(g);
    p.drawRect(r);
    // The bars go over the finished pane: one upright in the centre and a crossbar 40% of the way
    // down.
    p.setPen(QPen(Blouse, u * 0.08));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.4), QPointF(r.right(), r.top() + r.height() * 0.4));
    // Carved frame with a pointed top.
    p.setPen(QPen(Ink, u * 0.025));
    // The triangle overhangs the glass by 0.12 u on each side and rises 0.38 u above r, matching
    // the overhang of the sill below.
    p.setBrush(Blouse);
    QPainterPath top;
    top.moveTo(r.left() - u * 0.12, r.top());
    top.lineTo(r.center().x(), r.top() - u * 0.38);
    top.lineTo(r.right() + u * 0.12, r.top());
    top.closeSubpath();
    p.drawPath(top);
    p.drawRect(QRectF(r.left() - u * 0.12, r.bottom(), r.width() + u * 0.24, u * 0.1));
    p.setBrush(FolkRed);
    p.drawEllipse(QPointF(r.center().x(), r.top() - u * 0.14), u * 0.06, u * 0.06);
    // Drawn last so that the light spills over the frame and shutters; the alpha of 90 lets them
    // show through.
    if (lit) {
        Scenery::glow(p, r.center(), u * 1.6, QColor(255, 200, 100, 90));
    }
}

} // namespace

// Paints from back to front, each part covering the edges of the one before: side wall, roof
// plane, chimney, front wall, gable, roof boards, then windows. Sizes are shares of w, and y grows
// downwards, so heights are subtracted from base. Wall and roof together reach 1.12 w above the
// ground. rnd is used for the smoke alone.
void house(QPainter &p, QPointF base, qreal w, const HouseStyle &style, Rand &rnd)
{
    const qreal wallH = w * 0.62;
    const qreal roofH = w * 0.5;
    const qreal oh = w * 0.1;
    // The sign of the depth picks the visible side wall: positive shows the right one, negative
    // the left.
    const qreal d = w * style.depth;
    const qreal side = d >= 0 ? 1 : -1;
    // Offset from the front face to the rear one. With w = 100 and depth 0.45 it is (45, -12.6).
    // The qAbs() keeps the rear edge rising for either sign.
    const QPointF D(d, -qAbs(d) * 0.28);
    const qreal cx = base.x(), by = base.y();
    const QPointF fl(cx - w / 2, by), fr(cx + w / 2, by);
    const QPointF ftl(cx - w / 2, by - wallH), ftr(cx + w / 2, by - wallH);
    const QPointF apex(cx, by - wallH - roofH);
    // The front corner shared with the visible side wall; the side wall, its door and the roof
    // plane are all built from this edge, so one choice mirrors the whole side.
    const QPointF edge = side > 0 ? fr : fl;
    const QPointF edgeTop = side > 0 ? ftr : ftl;

    Scenery::groundShadow(p, base + QPointF(d * 0.5, 2), w * 1.8 + qAbs(d), 0.3);

    // Side wall, in shade, with its door.
    QPolygonF sideWall;
    // Corners run front bottom, rear bottom, rear top, front top. Another order would make the
    // outline cross itself.
    sideWall << edge << edge + D << edgeTop + D << edgeTop;
    QLinearGradient sg(edge, edge + D);
    sg.setColorAt(0, Wood.darker(125));
    sg.setColorAt(1, Wood.darker(150));
    p.setPen(QPen(Ink, w * 0.008));
    p.setBrush(sg);
    p.drawPolygon(sideWall);
    p.setPen(QPen(WoodDark.darker(120), w * 0.006));
    // Seven seams divide the wall into eighths; each runs parallel to D and so follows the slant
    // of the wall.
    for (int i = 1; i < 8; ++i) {
        const qreal t = i / 8.0;
        p.drawLine(edge + (edgeTop - edge) * t, edge + D + (edgeTop - edge) * t);
    }
    // The door is centred 55% of the way back and takes up 22% of the depth. Since dw is a share
    // of D, the sill and lintel slant with the wall.
    const QPointF doorBase = edge + D * 0.55;
    QPolygonF door;
    const QPointF dw = D * 0.22;
    door << doorBase - dw / 2 << doorBase + dw / 2 << doorBase + dw / 2 + QPointF(0, -wallH * 0.72)
         << doorBase - dw / 2 + QPointF(0, -wallH * 0.72);
    p.setPen(QPen(Ink, w * 0.008));
    p.setBrush(style.litWindows ? QColor(230, 160, 70) : WoodDark);
    p.drawPolygon(door);
    // Porch step.
    p.setBrush(WoodLight.darker(110));
    // The step is 1.6 times the door's width and drops 0.05 w below the sill.
    QPolygonF step;
    step << doorBase - dw * 0.8 << doorBase + dw * 0.8 << doorBase + dw * 0.8 + QPointF(0, w * 0.05)
         << doorBase - dw * 0.8 + QPointF(0, w * 0.05);
    p.drawPolygon(step);

    // Roof plane along the side.
    const QPointF eave = edgeTop + QPointF(side * oh, oh * 0.55);
    QPolygonF roof;
    // The corner order is relied on below: 0 is the front of the ridge, 1 the rear of the ridge, 2
    // the rear eave and 3 the front eave.
    roof << apex + QPointF(0, -oh * 0.2) << apex + QPointF(0, -oh * 0.2) + D + QPointF(side * oh * 0.3, 0)
         << eave + D + QPointF(side * oh * 0.3, 0) << eave;
    QLinearGradient rg(apex, eave);
    rg.setColorAt(0, style.roof.lighter(115));
    rg.setColorAt(1, style.roof.darker(125));
    p.setPen(QPen(Ink, w * 0.01));
    p.setBrush(rg);
    p.drawPolygon(roof);
    p.setPen(QPen(style.roof.darker(150), w * 0.006));
    // Each line joins equal fractions of the front edge (0 to 3) and the rear edge (1 to 2), so
    // the lines stay in the roof plane even though its rear edge is shifted outwards.
    for (int i = 1; i < 7; ++i) {
        const qreal t = i / 7.0;
        p.drawLine(roof[0] + (roof[3] - roof[0]) * t, roof[1] + (roof[2] - roof[1]) * t);
    }

    // Chimney on the roof plane.
    const QPointF chim = roof[0] + (roof[1] - roof[0]) * 0.7 + (roof[3] - roof[0]) * 0.3;
    p.setPen(QPen(Ink, w * 0.008));
    p.setBrush(QColor(190, 90, 70));
    // The stack reaches 0.02 w below that point, so its foot overlaps the roof and leaves no gap.
    p.drawRect(QRectF(chim.x() - w * 0.05, chim.y() - w * 0.2, w * 0.1, w * 0.22));
    p.setBrush(QColor(150, 70, 55));
    p.drawRect(QRectF(chim.x() - w * 0.065, chim.y() - w * 0.23, w * 0.13, w * 0.04));
    if (style.smoke) {
        // Puffs drift left and up while they widen and fade: the first has radius 0.04 w and alpha
        // 150, the sixth 0.13 w and alpha 40. A seventh and eighth would still have a positive
        // alpha, at 18 and -4 respectively the limit is passed. Each puff also takes one value
        // from rnd, so changing the count shifts what the caller draws from it next.
        for (int i = 0; i < 6; ++i) {
            const QPointF c = chim + QPointF(-i * w * 0.06 + rnd.range(-2, 2), -w * 0.3 - i * w * 0.1);
            const qreal r = w * (0.04 + i * 0.018);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(style.smokeColour, 150 - i * 22));
            p.drawEllipse(c, r, r * 0.8);
        }
    }

    // Front wall of logs.
    QLinearGradient fg(ftl, fr);
    fg.setColorAt(0, WoodLight);
    fg.setColorAt(1, Wood);
    p.setPen(QPen(Ink, w * 0.01));
    p.setBrush(fg);
    p.drawRect(QRectF(ftl, fr));
    const int logs = 8;
    for (int i = 0; i < logs; ++i) {
        // Splits the wall into equal bands; with w = 100 the wall is 62 high and each log 7.75.
        const qreal y0 = by - wallH + wallH * i / logs;
        const qreal lh = wallH / logs;
        QLinearGradient lg(QPointF(0, y0), QPointF(0, y0 + lh));
        // A light top edge, a clear middle and a dark lower edge, laid translucently over the wall
        // colour, make each flat band look round.
        lg.setColorAt(0, withAlpha(Qt::white, 40));
        lg.setColorAt(0.5, withAlpha(Qt::white, 0));
        lg.setColorAt(1, withAlpha(WoodDark, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(lg);
        p.drawRect(QRectF(cx - w / 2, y0, w, lh));
        // Log ends at the corners.
        p.setPen(QPen(Ink, w * 0.006));
        p.setBrush(WoodLight.lighter(110));
        // Centres lie 0.3 lh outside the corner with a radius of 0.5 lh, so each end overlaps the
        // wall by 0.2 lh and hides the straight edge.
        p.drawEllipse(QPointF(cx - w / 2 - lh * 0.3, y0 + lh / 2), lh * 0.5, lh * 0.48);
        p.drawEllipse(QPointF(cx + w / 2 + lh * 0.3, y0 + lh / 2), lh * 0.5, lh * 0.48);
        p.setPen(QPen(WoodDark, w * 0.004));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(cx - w / 2 - lh * 0.3, y0 + lh / 2), lh * 0.22, lh * 0.2);
        p.drawEllipse(QPointF(cx + w / 2 + lh * 0.3, y0 + lh / 2), lh * 0.22, lh * 0.2);
    }

    // Gable.
    QPolygonF gable;
    gable << ftl << apex << ftr;
    QLinearGradient gg(apex, ftl);
    gg.setColorAt(0, WoodLight.lighter(108));
    gg.setColorAt(1, Wood);
    p.setPen(QPen(Ink, w * 0.01));
    p.setBrush(gg);
    p.drawPolygon(gable);
    p.setPen(QPen(WoodDark, w * 0.005));
    // The half width grows in step with the distance from the apex, so each board ends on the roof
    // edge: at i = 3, halfway down, it is w / 4.
    for (int i = 1; i < 6; ++i) {
        const qreal y = apex.y() + roofH * i / 6.0;
        const qreal half = w / 2 * (i / 6.0);
        p.drawLine(QPointF(cx - half, y), QPointF(cx + half, y));
    }
    // Round attic window.
    p.setPen(QPen(Ink, w * 0.008));
    p.setBrush(Blouse);
    // At 60% of the way down, the gable is 0.3 w wide on each side of the centre, which leaves
    // ample room for the 0.075 w radius.
    p.drawEllipse(QPointF(cx, apex.y() + roofH * 0.6), w * 0.075, w * 0.075);
    p.setBrush(style.litWindows ? QColor(255, 210, 120) : QColor(90, 120, 160));
    p.drawEllipse(QPointF(cx, apex.y() + roofH * 0.6), w * 0.05, w * 0.05);
    // Bargeboards: the roof edges seen from the gable, with a carved ridge ornament.
    p.setPen(QPen(style.roof.darker(130), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    // Starts at the same raised ridge point as roof[0] and ends at the eave height used above, so
    // on the visible side the board covers the front edge of the roof plane.
    p.drawLine(apex + QPointF(0, -oh * 0.2), QPointF(cx - w / 2 - oh, by - wallH + oh * 0.55));
    p.drawLine(apex + QPointF(0, -oh * 0.2), QPointF(cx + w / 2 + oh, by - wallH + oh * 0.55));
    p.setPen(QPen(Blouse, w * 0.012, Qt::DotLine, Qt::RoundCap));
    p.drawLine(apex + QPointF(0, oh * 0.05), QPointF(cx - w / 2 - oh * 0.8, by - wallH + oh * 0.7));
    p.drawLine(apex + QPointF(0, oh * 0.05), QPointF(cx + w / 2 + oh * 0.8, by - wallH + oh * 0.7));
    p.setPen(QPen(Ink, w * 0.008));
    p.setBrush(FolkRed);
    QPainterPath cock;
    // Starts from the ridge point where the two boards meet, and is drawn after them so that its
    // foot covers the joint.
    const QPointF a = apex + QPointF(0, -oh * 0.2);
    cock.moveTo(a);
    cock.lineTo(a + QPointF(-w * 0.04, -w * 0.12));
    cock.quadTo(a + QPointF(0, -w * 0.2), a + QPointF(w * 0.05, -w * 0.12));
    cock.closeSubpath();
    p.drawPath(cock);

    // Two windows in the front wall.
    const qreal ww = w * 0.16;
    // With its shutters a window reaches 0.152 w either side of its centre, so the pair spans
    // 0.108 w to 0.412 w from the middle: clear of each other and of the wall's corners at 0.5 w.
    carvedWindow(p, QRectF(cx - w * 0.26 - ww / 2, by - wallH * 0.68, ww, wallH * 0.36), style.litWindows, style.roof);
    carvedWindow(p, QRectF(cx + w * 0.26 - ww / 2, by - wallH * 0.68, ww, wallH * 0.36), style.litWindows, style.roof);
    // Flower boxes.
    p.setPen(Qt::NoPen);
    // s is -1 for the left window and 1 for the right; the 0.26 w offset has to match the window
    // centres above.
    for (int s = -1; s <= 1; s += 2) {
        const QPointF b(cx + s * w * 0.26, by - wallH * 0.28);
        p.setBrush(WoodDark);
        p.drawRect(QRectF(b.x() - ww * 0.7, b.y(), ww * 1.4, w * 0.035));
        // Five blooms spread from -0.6 ww to 0.6 ww, inside the box's 0.7 ww, with gold at both
        // ends and in the middle.
        for (int k = 0; k < 5; ++k) {
            p.setBrush(k % 2 ? FolkRed : GoldLight);
            p.drawEllipse(b + QPointF(-ww * 0.6 + k * ww * 0.3, -w * 0.01), w * 0.018, w * 0.018);
        }
    }
}

// h sets the scale but is not the full height: the hub sits 0.68 h up and the sails are 0.5 h
// long, so a sail pointing upwards reaches 1.18 h. One pointing down ends 0.18 h above the ground.
void windmill(QPainter &p, QPointF base, qreal h, qreal sailAngle)
{
    const qreal bw = h * 0.42, tw = h * 0.24, bodyH = h * 0.62;
    Scenery::groundShadow(p, base + QPointF(h * 0.1, 2), h * 0.8, 0.3);
    // Tapered wooden body.
    QPolygonF body;
    body << base + QPointF(-bw / 2, 0) << base + QPointF(bw / 2, 0) << base + QPointF(tw / 2, -bodyH)
         << base + QPointF(-tw / 2, -bodyH);
    QLinearGradient g(base + QPointF(-bw / 2, 0), base + QPointF(bw / 2, 0));
    g.setColorAt(0, WoodLight.lighter(110));
    g.setColorAt(0.5, Wood);
    g.setColorAt(1, WoodDark);
    p.setPen(QPen(Ink, h * 0.006));
    p.setBrush(g);
    p.drawPolygon(body);
    p.setPen(QPen(WoodDark.darker(120), h * 0.003));
    for (int i = 1; i < 12; ++i) {
        const qreal t = i / 12.0;
        // Interpolates between the half widths at foot and top, so the seams end on the sloping
        // sides: halfway up it gives 0.165 h.
        const qreal half = bw / 2 + (tw / 2 - bw / 2) * t;
        p.drawLine(base + QPointF(-half, -bodyH * t), base + QPointF(half, -bodyH * t));
    }
    // Door and window.
    p.setPen(QPen(Ink, h * 0.005));
    p.setBrush(WoodDark.darker(110));
    p.drawRoundedRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.16, h * 0.1, h * 0.16), h * 0.02, h * 0.02);
    p.setBrush(QColor(250, 220, 140));
    p.drawRect(QRectF(base.x() - h * 0.03, base.y() - bodyH * 0.62, h * 0.06, h * 0.06));
    // Gallery rail.
    p.setPen(QPen(WoodDark, h * 0.008));
    const qreal railY = base.y() - bodyH * 0.45;
    // The same interpolation at the rail's height, 45% up the body, plus an overhang of 0.04 h on
    // each side.
    const qreal rw = bw / 2 + (tw / 2 - bw / 2) * 0.45 + h * 0.04;
    p.drawLine(QPointF(base.x() - rw, railY), QPointF(base.x() + rw, railY));
    for (int i = 0; i <= 6; ++i)
        p.drawLine(
            QPointF(base.x() - rw + 2 * rw * i / 6, railY), QPointF(base.x() - rw + 2 * rw * i / 6, railY + h * 0.04));
    // Cap.
    QPainterPath cap;
    const QPointF ct = base + QPointF(0, -bodyH);
    // The cap is 0.65 tw to each side against the body's 0.5 tw, so its rim juts out over the top.
    cap.moveTo(ct + QPointF(-tw * 0.65, 0));
    cap.quadTo(ct + QPointF(-tw * 0.6, -h * 0.16), ct + QPointF(0, -h * 0.2));
    cap.quadTo(ct + QPointF(tw * 0.6, -h * 0.16), ct + QPointF(tw * 0.65, 0));
    cap.closeSubpath();
    QLinearGradient cg(ct + QPointF(-tw, 0), ct + QPointF(tw, 0));
    cg.setColorAt(0, RoofBlue.lighter(120));
    cg.setColorAt(1, RoofBlueDark);
    p.setPen(QPen(Ink, h * 0.006));
    p.setBrush(cg);
    p.drawPath(cap);
    // Sails.
    const QPointF hub = ct + QPointF(0, -h * 0.06);
    for (int k = 0; k < 4; ++k) {
        // Each sail gets its own saved state; without the restore, the translation and rotation
        // would add up from one sail to the next.
        p.save();
        p.translate(hub);
        // The arm is drawn pointing up and turned about the hub. With sailAngle 0 the sails point
        // up, right, down and left; larger angles turn them clockwise.
        p.rotate(sailAngle + k * 90);
        p.setPen(QPen(WoodDark, h * 0.012, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(0, -h * 0.5));
        // The cloth lies on one side of the arm, from the tip to 0.1 h short of the hub. Being set
        // in the turned coordinates, it trails on the same side of all four arms.
        QRectF frame(h * 0.01, -h * 0.5, h * 0.1, h * 0.4);
        p.setPen(QPen(WoodDark, h * 0.004));
        p.setBrush(QColor(245, 236, 214, 225));
        p.drawRect(frame);
        for (int i = 1; i < 6; ++i)
            p.drawLine(QPointF(frame.left(), frame.top() + frame.height() * i / 6),
                QPointF(frame.right(), frame.top() + frame.height() * i / 6));
        p.drawLine(QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom()));
        p.restore();
    }
    // Drawn after the sails to cover the point where the arms meet.
    p.setPen(QPen(Ink, h * 0.005));
    p.setBrush(WoodDark);
    p.drawEllipse(hub, h * 0.025, h * 0.025);
}

// The body takes 0.82 h, and the platform and battlements add 0.05 h each, so the stonework ends
// at 0.92 h.
void tower(QPainter &p, QPointF base, qreal h, bool litWindow)
{
    const qreal w = h * 0.34;
    const QRectF bodyRect(base.x() - w / 2, base.y() - h * 0.82, w, h * 0.82);
    Scenery::groundShadow(p, base + QPointF(w * 0.3, 2), w * 2.2, 0.35);
    QLinearGradient g(bodyRect.topLeft(), bodyRect.topRight());
    g.setColorAt(0, Stone.lighter(120));
    g.setColorAt(0.35, Stone);
    g.setColorAt(1, StoneDark.darker(120));
    p.setPen(QPen(Ink, h * 0.004));
    p.setBrush(g);
    QPainterPath body;
    body.moveTo(bodyRect.bottomLeft());
    body.lineTo(bodyRect.left() + w * 0.04, bodyRect.top());
    body.lineTo(bodyRect.right() - w * 0.04, bodyRect.top());
    body.lineTo(bodyRect.bottomRight());
    // A control point 0.12 w below the ground line makes the foot sag by half of that, 0.06 w, in
    // the middle, as a round base seen from slightly above.
    body.quadTo(QPointF(base.x(), base.y() + w * 0.12), bodyRect.bottomLeft());
    p.drawPath(body);
    // Courses of stone, curved as around a cylinder.
    p.save();
    // The courses are drawn across the full rectangle while the body narrows by 0.04 w on each
    // side, so the clip trims their ends. It must be lifted before the wider platform is drawn.
    p.setClipPath(body);
    p.setPen(QPen(StoneDark.darker(110), h * 0.0025));
    p.setBrush(Qt::NoBrush);
    const int courses = 16;
    for (int i = 0; i < courses; ++i) {
        const qreal y = bodyRect.bottom() - bodyRect.height() * i / courses;
        QPainterPath arc;
        arc.moveTo(bodyRect.left(), y);
        arc.quadTo(QPointF(base.x(), y + w * 0.1), QPointF(bodyRect.right(), y));
        p.drawPath(arc);
        for (int k = 0; k < 5; ++k) {
            // Odd courses shift by half a stone, so that upright joints do not line up from one
            // course to the next.
            const qreal t = (k + (i % 2) * 0.5) / 5.0;
            // The cosine crowds the joints towards the edges, as on a cylinder: in an even course
            // t = 0, 0.2 and 0.4 land at 0, 0.095 w and 0.345 w.
            const qreal x = bodyRect.left() + w * (0.5 - 0.5 * qCos(t * M_PI));
            p.drawLine(QPointF(x, y), QPointF(x, y - bodyRect.height() / courses));
        }
    }
    p.restore();
    // Arched door and windows.
    p.setPen(QPen(Ink, h * 0.004));
    p.setBrush(WoodDark);
    QPainterPath door;
    door.moveTo(base + QPointF(-w * 0.14, 0));
    door.lineTo(base + QPointF(-w * 0.14, -h * 0.12));
    // Sweeps from the left end over the top to the right end. The rectangle's centre lies at 0.12
    // h, the height where the door's straight side stops, so the arc joins it without a step.
    door.arcTo(QRectF(base.x() - w * 0.14, base.y() - h * 0.16, w * 0.28, h * 0.08), 180, -180);
    door.lineTo(base + QPointF(w * 0.14, 0));
    door.closeSubpath();
    p.drawPath(door);
    for (int i = 0; i < 3; ++i) {
        // Windows sit at 0.30 h, 0.47 h and 0.64 h, the middle one shifted right and the others
        // left. The topmost is the one that litWindow lights.
        const QPointF c(base.x() + (i == 1 ? w * 0.12 : -w * 0.1), base.y() - h * (0.3 + i * 0.17));
        p.setBrush(litWindow && i == 2 ? QColor(255, 210, 120) : QColor(50, 45, 60));
        p.drawRoundedRect(QRectF(c.x() - w * 0.05, c.y() - h * 0.035, w * 0.1, h * 0.07), w * 0.05, w * 0.04);
    }
    // Platform with battlements.
    const qreal top = bodyRect.top();
    const qreal pw = w * 1.25;
    QLinearGradient pg(QPointF(base.x() - pw / 2, 0), QPointF(base.x() + pw / 2, 0));
    pg.setColorAt(0, Stone.lighter(125));
    pg.setColorAt(1, StoneDark.darker(115));
    p.setBrush(pg);
    p.drawRect(QRectF(base.x() - pw / 2, top - h * 0.05, pw, h * 0.05));
    const int merlons = 5;
    for (int i = 0; i < merlons; ++i) {
        // Five merlons and four gaps make nine equal slots; starting each merlon at an even slot
        // puts one flush with either end of the platform.
        const qreal mw = pw / (merlons * 2 - 1);
        p.drawRect(QRectF(base.x() - pw / 2 + i * 2 * mw, top - h * 0.1, mw, h * 0.05));
    }
    // Corbels.
    for (int i = 0; i < 6; ++i) {
        // Adding 0.5 centres each corbel in its sixth of the platform's width.
        const qreal x = base.x() - pw / 2 + pw * (i + 0.5) / 6;
        p.drawRect(QRectF(x - w * 0.04, top, w * 0.08, h * 0.025));
    }
}

// h must be above zero, since the spacing is divided by it. With jugs the fence reaches 1.26 h
// above the line between the end points.
void wattleFence(QPainter &p, QPointF from, QPointF to, qreal h, bool jugs)
{
    const QPointF dir = to - from;
    // Counts gaps, not stakes: a length of 230 with h = 40 gives 230 / 22, cut to 10 gaps and so
    // 11 stakes. The minimum of 2 also keeps the divisions below valid when both ends coincide.
    const int stakes = qMax(2, int(std::hypot(dir.x(), dir.y()) / (h * 0.55)));
    p.setPen(QPen(Ink, h * 0.03));
    // Woven withies between the stakes.
    for (int row = 0; row < 5; ++row) {
        const qreal y = -h * (0.15 + row * 0.16);
        QPainterPath withy;
        withy.moveTo(from + QPointF(0, y));
        for (int i = 1; i <= stakes; ++i) {
            const QPointF a = from + dir * (double(i - 1) / stakes) + QPointF(0, y);
            const QPointF b = from + dir * (double(i) / stakes) + QPointF(0, y);
            // The bend flips from gap to gap and from row to row, so neighbouring withies seem to
            // pass on opposite sides of a stake.
            const qreal bulge = ((i + row) % 2 ? 1 : -1) * h * 0.04;
            withy.quadTo((a + b) / 2 + QPointF(0, bulge), b);
        }
        p.setBrush(Qt::NoBrush);
        // The same path is stroked twice, broad and dark and then narrow and light, which leaves a
        // dark rim along each withy.
        p.setPen(QPen(WoodDark, h * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(withy);
        p.setPen(QPen(WoodLight, h * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(withy);
    }
    // The inclusive bound draws the closing stake at to. Stakes come after the withies and so
    // stand in front of them.
    for (int i = 0; i <= stakes; ++i) {
        const QPointF b = from + dir * (double(i) / stakes);
        p.setPen(QPen(WoodDark.darker(120), h * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(b + QPointF(0, h * 0.05), b + QPointF(0, -h));
        // Odd stakes carry a jug, so the first one stays bare; ten gaps give jugs on 1, 3, 5, 7
        // and 9.
        if (jugs && i % 2 == 1) {
            // A clay jug upturned on the stake.
            p.setPen(QPen(Ink, h * 0.02));
            QRadialGradient g(b + QPointF(-h * 0.05, -h * 1.1), h * 0.15);
            g.setColorAt(0, QColor(220, 130, 80));
            g.setColorAt(1, QColor(150, 70, 40));
            p.setBrush(g);
            p.drawEllipse(b + QPointF(0, -h * 1.08), h * 0.12, h * 0.13);
            p.drawRect(QRectF(b.x() - h * 0.05, b.y() - h * 1.26, h * 0.1, h * 0.07));
        }
    }
}

// c lies within the hull, not at its foot: the boat reaches from 0.16 w above it to 0.14 w below.
// The right end stands 0.04 w higher than the left.
void boat(QPainter &p, QPointF c, qreal w)
{
    QPainterPath hull;
    hull.moveTo(c + QPointF(-w / 2, -w * 0.12));
    hull.quadTo(c + QPointF(-w * 0.35, w * 0.14), c + QPointF(0, w * 0.14));
    hull.quadTo(c + QPointF(w * 0.38, w * 0.14), c + QPointF(w / 2, -w * 0.16));
    hull.lineTo(c + QPointF(-w / 2, -w * 0.12));
    QLinearGradient g(c + QPointF(0, -w * 0.12), c + QPointF(0, w * 0.14));
    g.setColorAt(0, WoodLight);
    g.setColorAt(1, WoodDark);
    p.setPen(QPen(Ink, w * 0.012));
    p.setBrush(g);
    p.drawPath(hull);
    p.setPen(QPen(WoodDark.darker(120), w * 0.006));
    p.drawLine(c + QPointF(-w * 0.44, -w * 0.04), c + QPointF(w * 0.45, -w * 0.06));
    p.setPen(QPen(FolkRed, w * 0.02));
    // The stripe rises by the same 0.04 w as the hull's upper edge, so the two run side by side.
    p.drawLine(c + QPointF(-w * 0.48, -w * 0.1), c + QPointF(w * 0.48, -w * 0.14));
}

void cart(QPainter &p, QPointF base, qreal w)
{
    const qreal wr = w * 0.2;
    // Body.
    QPolygonF box;
    box << base + QPointF(-w / 2, -wr * 1.3) << base + QPointF(w / 2, -wr * 1.3) << base + QPointF(w * 0.55, -wr * 2.3)
        << base + QPointF(-w * 0.55, -wr * 2.3);
    QLinearGradient g(base + QPointF(0, -wr * 2.3), base + QPointF(0, -wr * 1.3));
    g.setColorAt(0, WoodLight);
    g.setColorAt(1, Wood);
    p.setPen(QPen(Ink, w * 0.008));
    p.setBrush(g);
    p.drawPolygon(box);
    p.setPen(QPen(WoodDark, w * 0.005));
    for (int i = 1; i < 4; ++i)
        p.drawLine(base + QPointF(-w * 0.52, -wr * (1.3 + i * 0.25)), base + QPointF(w * 0.52, -wr * (1.3 + i * 0.25)));
    // Shaft towards the horse.
    p.setPen(QPen(WoodDark, w * 0.02, Qt::SolidLine, Qt::RoundCap));
    // The shaft reaches 0.95 w to the right of base, well past the body, so the drawing is wider
    // than w.
    p.drawLine(base + QPointF(w * 0.5, -wr * 1.5), base + QPointF(w * 0.95, -wr * 1.9));
    // Wheels.
    for (int s = -1; s <= 1; s += 2) {
        // A hub one radius above base brings the wheel's rim down to the ground line; drawing the
        // wheels after the body puts them in front.
        const QPointF hub = base + QPointF(s * w * 0.3, -wr);
        p.setPen(QPen(Ink, w * 0.01));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WoodDark, w * 0.03));
        p.drawEllipse(hub, wr, wr);
        p.setPen(QPen(WoodDark, w * 0.012));
        for (int k = 0; k < 8; ++k) {
            const qreal a = k * M_PI / 4;
            p.drawLine(hub, hub + QPointF(qCos(a) * wr, qSin(a) * wr));
        }
        p.setBrush(WoodDark);
        p.drawEllipse(hub, wr * 0.18, wr * 0.18);
    }
}

// The drawing is lopsided about base: it reaches 0.36 h to the left, 0.8 h to the right and a full
// h upwards.
void well(QPainter &p, QPointF base, qreal h)
{
    // A log well with a sweep (zhuravl).
    p.setPen(QPen(Ink, h * 0.01));
    QLinearGradient g(base + QPointF(-h * 0.2, 0), base + QPointF(h * 0.2, 0));
    g.setColorAt(0, WoodLight);
    g.setColorAt(1, WoodDark);
    p.setBrush(g);
    p.drawRect(QRectF(base.x() - h * 0.2, base.y() - h * 0.3, h * 0.4, h * 0.3));
    p.setPen(QPen(WoodDark.darker(120), h * 0.012, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(h * 0.35, 0), base + QPointF(h * 0.35, -h * 0.7));
    // The pole passes the post at about 0.56 h, below the post's top at 0.7 h, so it seems to rest
    // in a fork.
    p.drawLine(base + QPointF(h * 0.8, -h * 0.25), base + QPointF(-h * 0.3, -h * 1.0));
    p.setPen(QPen(Ink, h * 0.006));
    // The rope hangs straight down from the pole's raised end and stops 0.02 h inside the bucket,
    // which is drawn over it.
    p.drawLine(base + QPointF(-h * 0.3, -h * 1.0), base + QPointF(-h * 0.3, -h * 0.45));
    p.setBrush(WoodDark);
    p.drawRect(QRectF(base.x() - h * 0.36, base.y() - h * 0.47, h * 0.12, h * 0.1));
}

} // namespace Lumora::Book::Buildings
