// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures.h"

#include "palette.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Lumora::Book::Figures {

using namespace Palette;

namespace {

// Direction of a limb: angle in degrees from straight down, turning outwards on `side`.
QPointF limb(int side, qreal degrees, qreal length)
{
    // Since y grows downwards, the cosine gives the drop and the sine the outward reach. For side
    // 1 and length 10, 0 degrees gives (0, 10), 90 gives (10, 0) and 180 gives (0, -10). Negative
    // angles turn inwards, across the body.
    const qreal a = qDegreesToRadians(degrees);
    return QPointF(side * qSin(a) * length, qCos(a) * length);
}

// A limb drawn as a rounded stroke with an outline.
void stroke(QPainter &p, QPointF a, QPointF b, qreal width, const QColor &fill, qreal outline)
{
    // The ink line is wider by one outline on both sides, and the fill is laid on top, so an even
    // rim remains. A width of 16 with an outline of 1.4 needs an ink pen of 18.8. The last pen
    // stays set on the painter.
    p.setPen(QPen(Ink, width + 2 * outline, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// Does for a curve what stroke does for a straight line. The brush must be cleared here, because
// drawPath would otherwise fill the area between the ends of an open curve.
void strokePath(QPainter &p, const QPainterPath &path, qreal width, const QColor &fill, qreal outline)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, width + 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Leaves the ink pen and the skin brush set on the painter, so a caller has to choose its own
// before the next shape.
void hand(QPainter &p, QPointF c, qreal r, qreal outline)
{
    p.setPen(QPen(Ink, outline));
    p.setBrush(Skin);
    p.drawEllipse(c, r, r);
}

// Shaded face disc, lit from the upper left.
void faceDisc(QPainter &p, QPointF c, qreal r, qreal outline)
{
    // The light centre sits up and to the left of the disc. The far rim is about 1.53 r away from
    // it, just past the gradient's radius of 1.5 r, so the full shade colour is reached at the
    // lower right edge.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    g.setColorAt(0, Skin.lighter(106));
    g.setColorAt(0.6, Skin);
    g.setColorAt(1, SkinShade);
    p.setPen(QPen(Ink, outline));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 1.02);
}

// The switches that face reads. The defaults give a young, smiling face looking straight ahead, so
// a caller sets just what differs.
struct FaceStyle
{
    // Used as a factor, not just as a sign: -1 turns the face to the left of the picture, 0 is
    // frontal and 1 turns it right. Larger values would push the features towards the rim.
    int facing = 0;
    bool lookUp = false;
    // Wins over kindOld when both are set, since it decides which way the eye arc bends.
    bool eyesClosed = false;
    bool openMouth = false;
    // Replaces the open eyes with arcs and adds wrinkles beside them. No pupils are drawn then, so
    // lookUp affects just the brows.
    bool kindOld = false;
    bool glasses = false;
    QColor brows = HairDark;
};

// Draws the features but not the head, so faceDisc must come first with the same centre and
// radius. Offsets are fractions of r, and the pen and brush are left changed.
void face(QPainter &p, QPointF c, qreal r, const FaceStyle &s)
{
    // Turning is suggested by shifting the features sideways by different amounts. With r = 30 and
    // facing 1, the eyes move 5.4, the mouth 1.2 times that (6.48) and the nose 1.3 times (7.02),
    // so the nose seems closest.
    const qreal fx = s.facing * r * 0.18;
    const qreal eyeY = c.y() + r * 0.12;
    const qreal lw = r * 0.05;
    // Cheeks.
    p.setPen(Qt::NoPen);
    for (int k = -1; k <= 1; k += 2) {
        // The gradient fades to a transparent version of the same colour at the sides of the
        // ellipse, so the blush has no visible rim there.
        QRadialGradient g(QPointF(c.x() + fx + k * r * 0.55, c.y() + r * 0.42), r * 0.22);
        g.setColorAt(0, Cheek);
        g.setColorAt(1, withAlpha(Cheek, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(c.x() + fx + k * r * 0.55, c.y() + r * 0.42), r * 0.22, r * 0.18);
    }
    // Eyes.
    for (int k = -1; k <= 1; k += 2) {
        const QPointF e(c.x() + fx + k * r * 0.36, eyeY);
        // Both kinds of narrowed eye share one arc, and the sign of the control point tells them
        // apart: closed eyes sag downwards, smiling old eyes arch upwards.
        if (s.eyesClosed || s.kindOld) {
            p.setPen(QPen(Ink, lw * 1.2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath arc;
            arc.moveTo(e + QPointF(-r * 0.12, 0));
            arc.quadTo(e + QPointF(0, s.eyesClosed ? r * 0.1 : -r * 0.1), e + QPointF(r * 0.12, 0));
            p.drawPath(arc);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 40, 34));
            // The highlights and lashes are placed from this point rather than from the eye
            // centre, so they travel with the gaze.
            const QPointF pupil = e + QPointF(s.facing * r * 0.03, s.lookUp ? -r * 0.05 : 0);
            p.drawEllipse(pupil, r * 0.105, r * 0.14);
            p.setBrush(Qt::white);
            // The larger highlight is on the upper left in both eyes, not mirrored, which agrees
            // with the light on the face disc.
            p.drawEllipse(pupil + QPointF(-r * 0.035, -r * 0.05), r * 0.045, r * 0.045);
            p.drawEllipse(pupil + QPointF(r * 0.04, r * 0.05), r * 0.02, r * 0.02);
            // Lashes.
            p.setPen(QPen(Ink, lw * 0.7, Qt::SolidLine, Qt::RoundCap));
            // Here k does mirror the offset, so the lash flicks away from the nose on either side.
            p.drawLine(pupil + QPointF(k * r * 0.09, -r * 0.1), pupil + QPointF(k * r * 0.15, -r * 0.15));
        }
        // Brows.
        p.setPen(QPen(s.brows, lw * 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath brow;
        // Looking up lifts the brows from 0.3 r to 0.36 r above the eyes.
        const qreal by = eyeY - r * (s.lookUp ? 0.36 : 0.3);
        brow.moveTo(c.x() + fx + k * r * 0.22, by + r * 0.02);
        brow.quadTo(c.x() + fx + k * r * 0.36, by - r * 0.06, c.x() + fx + k * r * 0.5, by + r * 0.03);
        p.drawPath(brow);
    }
    // The lenses come after the eyes and have a faint white fill, alpha 40 of 255, so the eyes
    // show through.
    if (s.glasses) {
        p.setPen(QPen(QColor(120, 90, 60), lw * 0.8));
        p.setBrush(QColor(255, 255, 255, 40));
        for (int k = -1; k <= 1; k += 2)
            p.drawEllipse(QPointF(c.x() + fx + k * r * 0.36, eyeY), r * 0.22, r * 0.2);
        // The bridge ends where the lenses begin: their centres are 0.36 r from the middle and
        // they are 0.22 r wide to each side, which leaves 0.14 r.
        p.drawLine(QPointF(c.x() + fx - r * 0.14, eyeY), QPointF(c.x() + fx + r * 0.14, eyeY));
    }
    if (s.kindOld) {
        p.setPen(QPen(withAlpha(SkinShade.darker(130), 160), lw * 0.6, Qt::SolidLine, Qt::RoundCap));
        for (int k = -1; k <= 1; k += 2) {
            // The upper wrinkle rises outwards and the one after it falls, making a small fan at
            // the outer corner of the eye.
            p.drawLine(QPointF(c.x() + fx + k * r * 0.62, eyeY - r * 0.02),
                QPointF(c.x() + fx + k * r * 0.72, eyeY - r * 0.06));
            p.drawLine(QPointF(c.x() + fx + k * r * 0.62, eyeY + r * 0.05),
                QPointF(c.x() + fx + k * r * 0.72, eyeY + r * 0.08));
        }
    }
    // Nose.
    p.setPen(QPen(SkinShade.darker(120), lw, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(c.x() + fx * 1.3 - r * 0.04, c.y() + r * 0.38);
    nose.quadTo(c.x() + fx * 1.3 + r * 0.02, c.y() + r * 0.44, c.x() + fx * 1.3 + r * 0.07, c.y() + r * 0.38);
    p.drawPath(nose);
    // Mouth.
    const QPointF m(c.x() + fx * 1.2, c.y() + r * 0.6);
    // An open mouth is a dark oval with a lighter tongue low inside it, so the tongue has to be
    // painted second.
    if (s.openMouth) {
        p.setPen(QPen(Ink, lw * 0.8));
        p.setBrush(QColor(150, 50, 60));
        p.drawEllipse(m + QPointF(0, r * 0.02), r * 0.1, r * 0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 130, 140));
        p.drawEllipse(m + QPointF(0, r * 0.08), r * 0.06, r * 0.04);
    } else {
        // The brush is still empty from the nose, which keeps this open curve from being filled.
        // Code added between the two must keep it that way.
        p.setPen(QPen(QColor(170, 70, 70), lw * 1.1, Qt::SolidLine, Qt::RoundCap));
        QPainterPath smile;
        smile.moveTo(m + QPointF(-r * 0.16, -r * 0.02));
        smile.quadTo(m + QPointF(0, r * 0.14), m + QPointF(r * 0.16, -r * 0.02));
        p.drawPath(smile);
    }
}

} // namespace

// Paints the girl from back to front. F is the ground point between her feet and h her standing
// height: the hair tops out at about 0.99 h above F. Sizes are fractions of h, so the figure
// scales as a whole. The result is the point where something held should be drawn.
QPointF girl(QPainter &p, QPointF F, qreal h, const GirlPose &pose)
{
    p.save();
    // Set inside the saved state, so the caller's own render hint comes back at the end.
    p.setRenderHint(QPainter::Antialiasing);
    const qreal ol = h * 0.006;
    // Sitting lowers the head and shoulders by this amount while F stays at the feet.
    const qreal sit = pose.sitting ? h * 0.12 : 0;
    const qreal R = h * 0.13;
    const QPointF H = F + QPointF(0, -0.86 * h + sit);
    const qreal shoulderY = F.y() - 0.70 * h + sit;
    // Sitting is tested first, so it overrides the nightgown's length. The hem ends 0.2 h above
    // the ground when sitting, 0.1 h in a standing nightgown and 0.28 h otherwise; at h = 230 the
    // last is 64.4.
    const qreal hemY = pose.sitting ? F.y() - 0.2 * h : (pose.nightgown ? F.y() - 0.1 * h : F.y() - 0.28 * h);
    const qreal hemHalf = pose.sitting ? 0.24 * h : (pose.nightgown ? 0.2 * h : 0.19 * h);
    // The braid hangs on the side she turns away from. Facing straight ahead counts with facing
    // left and puts it on the right.
    const int braidSide = pose.facing > 0 ? -1 : 1;

    // The shadow comes first so that the figure covers it.
    Scenery::groundShadow(p, F + QPointF(h * 0.04, 0), h * 0.5, 0.3);

    // Hair behind the head.
    p.setPen(QPen(Ink, ol));
    p.setBrush(HairDark);
    // This back hair is a little larger than the face disc, which is painted over it later and
    // leaves a rim of hair showing.
    p.drawEllipse(H + QPointF(0, R * 0.05), R * 1.1, R * 1.08);

    // Legs and boots.
    const qreal legTop = hemY - h * 0.02;
    for (int k = -1; k <= 1; k += 2) {
        // The leg starts slightly above the hem; the body is painted afterwards and hides the
        // join.
        QPointF top(F.x() + k * h * 0.05, legTop);
        QPointF foot(F.x() + k * h * 0.055, F.y() - h * 0.03);
        // Walking widens the stance to 0.1 h on either side and lifts the right foot by 0.015 h,
        // so it reads as a step.
        if (pose.walking)
            foot = QPointF(F.x() + k * h * 0.1, F.y() - h * 0.03 - (k > 0 ? h * 0.015 : 0));
        // This test follows the walking one, so a sitting pose replaces the walking feet if both
        // flags are set.
        if (pose.sitting)
            foot = QPointF(F.x() + k * h * 0.08, F.y() - h * 0.03);
        // A standing nightgown comes down almost to the feet, so its legs are left out and just
        // the feet are drawn.
        if (!pose.nightgown || pose.sitting)
            stroke(p, top, foot, h * 0.04, Skin, ol);
        // Boot (or bare foot in a nightgown).
        const QColor bootColour = pose.nightgown ? Skin : FolkRed;
        QPainterPath boot;
        // Facing straight ahead, the feet point outwards; turned, both point the same way. With k
        // at -1 or 1, toe is nonzero in the frontal case, so the sign test below has a direction
        // to pick.
        const qreal toe = (pose.facing == 0 ? k : pose.facing) * h * 0.04;
        // The boot shaft rises 0.07 h above the foot point, while a bare foot uses the same
        // outline cut down to 0.01 h.
        boot.moveTo(foot + QPointF(-h * 0.025, -h * (pose.nightgown ? 0.01 : 0.07)));
        boot.lineTo(foot + QPointF(-h * 0.025, h * 0.025));
        boot.quadTo(foot + QPointF(toe, h * 0.04), foot + QPointF(toe + h * 0.02 * (toe > 0 ? 1 : -1), h * 0.02));
        boot.quadTo(
            foot + QPointF(h * 0.03, -h * 0.005), foot + QPointF(h * 0.025, -h * (pose.nightgown ? 0.01 : 0.07)));
        boot.closeSubpath();
        p.setPen(QPen(Ink, ol));
        p.setBrush(bootColour);
        p.drawPath(boot);
    }

    // Blouse body (or nightgown).
    QPainterPath body;
    // The shoulders are placed from the head H and the hem from the ground point F, so lowering H
    // for sitting shortens the body without moving its hem.
    body.moveTo(H.x() - 0.085 * h, shoulderY + h * 0.01);
    body.quadTo(H.x() - 0.09 * h, shoulderY - h * 0.015, H.x() - 0.04 * h, shoulderY - h * 0.02);
    body.lineTo(H.x() + 0.04 * h, shoulderY - h * 0.02);
    body.quadTo(H.x() + 0.09 * h, shoulderY - h * 0.015, H.x() + 0.085 * h, shoulderY + h * 0.01);
    body.lineTo(F.x() + hemHalf, hemY);
    body.quadTo(F.x(), hemY + h * 0.035, F.x() - hemHalf, hemY);
    body.closeSubpath();
    // Both ends have the same y, so the shading runs purely from left to right and the height does
    // not matter.
    QLinearGradient bg(QPointF(F.x() - hemHalf, 0), QPointF(F.x() + hemHalf, 0));
    bg.setColorAt(0, Blouse);
    bg.setColorAt(1, Blouse.darker(112));
    p.setPen(QPen(Ink, ol));
    p.setBrush(bg);
    p.drawPath(body);

    if (!pose.nightgown) {
        // Sarafan over the blouse, with a gold braid down the front and an embroidered hem.
        QPainterPath sarafan;
        // The dress starts below the shoulders so that the blouse beneath stays visible at the
        // neck and sleeves.
        const qreal chestY = shoulderY + h * 0.05;
        sarafan.moveTo(H.x() - 0.07 * h, chestY);
        sarafan.lineTo(H.x() + 0.07 * h, chestY);
        sarafan.lineTo(F.x() + hemHalf, hemY);
        sarafan.quadTo(F.x(), hemY + h * 0.035, F.x() - hemHalf, hemY);
        sarafan.closeSubpath();
        QLinearGradient sg(QPointF(F.x() - hemHalf, 0), QPointF(F.x() + hemHalf, 0));
        sg.setColorAt(0, Dress.lighter(115));
        sg.setColorAt(0.5, Dress);
        sg.setColorAt(1, DressDark);
        // The outline uses the ink pen still set from the blouse.
        p.setBrush(sg);
        p.drawPath(sarafan);
        // Straps.
        p.setPen(QPen(DressDark, h * 0.018, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(H.x() - 0.06 * h, chestY), QPointF(H.x() - 0.055 * h, shoulderY - h * 0.01));
        p.drawLine(QPointF(H.x() + 0.06 * h, chestY), QPointF(H.x() + 0.055 * h, shoulderY - h * 0.01));
        p.save();
        // The trimming is drawn longer than the dress and cut to its shape here. The matching
        // restore lifts the clip; without it the arms and head would be cut off too.
        p.setClipPath(sarafan);
        p.setPen(QPen(Gold, h * 0.014));
        p.drawLine(QPointF(F.x(), chestY), QPointF(F.x(), hemY + h * 0.04));
        p.setPen(Qt::NoPen);
        p.setBrush(GoldLight);
        // Four beads follow the front braid at equal steps of 0.06 h, starting 0.03 h below the
        // top of the dress.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(F.x(), chestY + h * 0.03 + i * h * 0.06), h * 0.009, h * 0.009);
        // Hem band.
        p.setPen(QPen(Gold, h * 0.012));
        p.setBrush(Qt::NoBrush);
        QPainterPath hem;
        // The band overshoots the hem by a tenth at both ends, so the clip gives it a neat end
        // exactly on the slanting side.
        hem.moveTo(F.x() - hemHalf * 1.1, hemY - h * 0.03);
        hem.quadTo(F.x(), hemY + h * 0.005, F.x() + hemHalf * 1.1, hemY - h * 0.03);
        p.drawPath(hem);
        p.setPen(QPen(Blouse, h * 0.007));
        const int zig = 12;
        QPainterPath zz;
        for (int i = 0; i <= zig; ++i) {
            const qreal t = double(i) / zig;
            const qreal x = F.x() - hemHalf + 2 * hemHalf * t;
            // The squared term is 0 at both ends and makes the zigzag sag 0.02 h in the middle,
            // like the hem. Odd points go up and even ones down. At h = 230 the middle point, i =
            // 6, lies at hemY - 2.76 + 4.6 + 1.38, or 3.22 below hemY.
            const qreal yy
                = hemY - h * 0.012 + (1 - 4 * (t - 0.5) * (t - 0.5)) * h * 0.02 + (i % 2 ? -h * 0.008 : h * 0.006);
            if (i == 0)
                zz.moveTo(x, yy);
            else
                zz.lineTo(x, yy);
        }
        p.drawPath(zz);
        p.restore();
    } else {
        // Lace hem of the nightgown.
        p.setPen(QPen(Ink, ol * 0.7));
        p.setBrush(Blouse);
        for (int i = 0; i < 9; ++i) {
            // The half step centres nine scallops in nine equal parts of the hem. Standing, a part
            // is 0.4 h / 9 = 0.044 h wide, the same as a scallop, so they just touch; the wider
            // sitting hem leaves small gaps.
            const qreal x = F.x() - hemHalf + (i + 0.5) * 2 * hemHalf / 9;
            p.drawEllipse(QPointF(x, hemY + h * 0.01), h * 0.022, h * 0.014);
        }
    }

    // Arms.
    qreal ua[2] = { 12, 12 }, fa[2] = { 5, 5 }; // [0] left, [1] right
    // Picks the angles that limb gets for the upper arms (ua) and forearms (fa). Values a case
    // does not set keep the hanging defaults of 12 and 5 degrees.
    switch (pose.arms) {
    case Arms::Down:
        break;
    case Arms::WaveRight:
        ua[1] = 130;
        fa[1] = 165;
        break;
    case Arms::RaiseBoth:
        ua[0] = ua[1] = 145;
        fa[0] = fa[1] = 165;
        break;
    // The negative forearm angle swings both hands inwards in front of the body, almost level.
    case Arms::HoldFront:
        ua[0] = ua[1] = 15;
        fa[0] = fa[1] = -75;
        break;
    // Just the left arm is bent for the basket; the right one keeps hanging.
    case Arms::Basket:
        ua[0] = 10;
        fa[0] = 40;
        break;
    // The left forearm folds across the chest, slightly above level, while the right arm is flung
    // outwards.
    case Arms::Singing:
        ua[0] = 18;
        fa[0] = -95;
        ua[1] = 55;
        fa[1] = 100;
        break;
    }
    QPointF hands[2];
    for (int i = 0; i < 2; ++i) {
        const int side = i == 0 ? -1 : 1;
        const QPointF s(H.x() + side * 0.085 * h, shoulderY + h * 0.02);
        // The elbow hangs from the shoulder and the wrist from the elbow. Both angles count from
        // straight down, so changing the upper arm moves the forearm without turning it.
        const QPointF e = s + limb(side, ua[i], 0.15 * h);
        const QPointF w = e + limb(side, fa[i], 0.13 * h);
        // The upper arm is much thicker than the forearm, which makes it look like a puffed sleeve
        // ending at the elbow.
        stroke(p, s, e, h * 0.07, Blouse, ol);
        stroke(p, e, w, h * 0.04, Skin, ol);
        // Embroidered cuff of the puffed sleeve.
        p.setPen(QPen(FolkRed, h * 0.012, Qt::SolidLine, Qt::RoundCap));
        // A point drawn with a round pen becomes a dot as wide as the pen, here 0.012 h.
        p.drawPoint(e);
        hand(p, w, h * 0.028, ol);
        // Kept for the return value, which depends on the pose.
        hands[i] = w;
    }

    // Neck and head.
    p.setPen(QPen(Ink, ol));
    p.setBrush(SkinShade);
    // The neck reaches from inside the head to just below the shoulder line. The face disc painted
    // next covers its upper end.
    p.drawRect(QRectF(H.x() - 0.025 * h, H.y() + R * 0.8, 0.05 * h, shoulderY - (H.y() + R * 0.8) + h * 0.01));
    faceDisc(p, H, R, ol);
    FaceStyle fs;
    fs.facing = pose.facing;
    fs.lookUp = pose.lookUp;
    fs.eyesClosed = pose.eyesClosed;
    fs.openMouth = pose.openMouth;
    face(p, H, R, fs);

    // Front hair with a parted fringe.
    QPainterPath hair;
    // The fringe is painted after the face so that it overlaps the forehead. The outline runs over
    // the crown from left to right and comes back along the hairline, with the parting moved by
    // 0.15 R towards the side she faces.
    hair.moveTo(H + QPointF(-R * 1.04, R * 0.35));
    hair.cubicTo(H + QPointF(-R * 1.15, -R * 1.25), H + QPointF(R * 1.15, -R * 1.25), H + QPointF(R * 1.04, R * 0.35));
    hair.quadTo(H + QPointF(R * 0.9, -R * 0.3), H + QPointF(R * 0.45, -R * 0.42));
    hair.quadTo(H + QPointF(R * 0.2, -R * 0.45), H + QPointF(R * 0.05 + pose.facing * R * 0.15, -R * 0.72));
    hair.quadTo(H + QPointF(-R * 0.25, -R * 0.42), H + QPointF(-R * 0.55, -R * 0.4));
    hair.quadTo(H + QPointF(-R * 0.92, -R * 0.3), H + QPointF(-R * 1.04, R * 0.35));
    QLinearGradient hg(H + QPointF(-R, -R), H + QPointF(R, R));
    hg.setColorAt(0, Hair.lighter(120));
    hg.setColorAt(1, HairDark);
    p.setPen(QPen(Ink, ol));
    p.setBrush(hg);
    p.drawPath(hair);
    p.setPen(QPen(withAlpha(HairDark.darker(120), 150), ol * 0.8));
    for (int k = -2; k <= 2; ++k) {
        QPainterPath strand;
        strand.moveTo(H + QPointF(k * R * 0.12, -R * 0.98));
        strand.quadTo(H + QPointF(k * R * 0.35, -R * 0.8), H + QPointF(k * R * 0.42, -R * 0.45));
        p.drawPath(strand);
    }
    // Headband.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ribbon, R * 0.16, Qt::SolidLine, Qt::FlatCap));
    const QRectF band(H.x() - R * 0.98, H.y() - R * 0.98, R * 1.96, R * 1.96);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The band
    // runs from 25 to 155 degrees, evenly about the top, and the dotted line stops three degrees
    // short at both ends.
    p.drawArc(band, 25 * 16, 130 * 16);
    p.setPen(QPen(GoldLight, R * 0.05, Qt::DotLine, Qt::RoundCap));
    p.drawArc(band, 28 * 16, 124 * 16);

    // Braid over the shoulder, ending in a ribbon bow.
    QPointF b = H + QPointF(braidSide * R * 0.8, R * 0.55);
    const QPointF step(braidSide * h * 0.008, h * 0.045);
    // Six ovals leaning alternately 25 degrees either way look like plaited strands. Their width
    // shrinks by 6 percent of the first one per step, so the last has 0.7 of it.
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(b);
        p.rotate(braidSide * (i % 2 ? 25 : -25));
        QLinearGradient g(QPointF(-R * 0.22, 0), QPointF(R * 0.22, 0));
        g.setColorAt(0, Hair.lighter(115));
        g.setColorAt(1, HairDark);
        p.setPen(QPen(Ink, ol));
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), R * 0.22 * (1 - i * 0.06), R * 0.3);
        p.restore();
        // After the loop b lies one step below the last oval, and that is where the bow is tied.
        b += step;
    }
    p.setPen(QPen(Ink, ol));
    p.setBrush(Ribbon);
    QPainterPath bow;
    // Two triangles that meet at the knot form the bow, and the two short lines after them are the
    // loose ends.
    bow.moveTo(b);
    bow.lineTo(b + QPointF(-h * 0.035, -h * 0.02));
    bow.lineTo(b + QPointF(-h * 0.035, h * 0.02));
    bow.closeSubpath();
    bow.moveTo(b);
    bow.lineTo(b + QPointF(h * 0.035, -h * 0.02));
    bow.lineTo(b + QPointF(h * 0.035, h * 0.02));
    bow.closeSubpath();
    p.drawPath(bow);
    p.drawLine(b, b + QPointF(-h * 0.01, h * 0.05));
    p.drawLine(b, b + QPointF(h * 0.012, h * 0.05));
    p.restore();

    // A raised or outstretched right hand is the one that matters in these poses, and the left in
    // the basket pose. The remaining poses give the midpoint, which is how the splash places its
    // star.
    if (pose.arms == Arms::WaveRight || pose.arms == Arms::Singing)
        return hands[1];
    if (pose.arms == Arms::Basket)
        return hands[0];
    return (hands[0] + hands[1]) / 2;
}

// Paints the grandmother back to front, with F on the ground between her shoes. The facing value
// reaches just the face; body and arms look the same either way. Antialiasing is left as the
// caller set it, unlike in girl.
void grandmother(QPainter &p, QPointF F, qreal h, GrannyPose pose, int facing)
{
    p.save();
    const qreal ol = h * 0.006;
    const qreal R = h * 0.11;
    const QPointF H = F + QPointF(0, -0.84 * h);
    const qreal shoulderY = F.y() - 0.70 * h;
    Scenery::groundShadow(p, F + QPointF(h * 0.04, 0), h * 0.7, 0.3);

    // Shoes.
    p.setPen(QPen(Ink, ol));
    p.setBrush(WoodDark.darker(130));
    // The shoes come before the skirt, so its hem covers their upper part.
    p.drawEllipse(F + QPointF(-h * 0.07, -h * 0.01), h * 0.05, h * 0.025);
    p.drawEllipse(F + QPointF(h * 0.07, -h * 0.01), h * 0.05, h * 0.025);
    // Skirt and body.
    QPainterPath body;
    body.moveTo(H.x() - 0.11 * h, shoulderY);
    body.quadTo(H.x() - 0.15 * h, shoulderY + 0.2 * h, F.x() - 0.25 * h, F.y() - 0.03 * h);
    body.quadTo(F.x(), F.y() + 0.01 * h, F.x() + 0.25 * h, F.y() - 0.03 * h);
    body.quadTo(H.x() + 0.15 * h, shoulderY + 0.2 * h, H.x() + 0.11 * h, shoulderY);
    body.quadTo(H.x(), shoulderY - 0.04 * h, H.x() - 0.11 * h, shoulderY);
    QLinearGradient g(QPointF(F.x() - 0.25 * h, 0), QPointF(F.x() + 0.25 * h, 0));
    g.setColorAt(0, FolkRedDark.lighter(130));
    g.setColorAt(1, FolkRedDark.darker(120));
    p.setBrush(g);
    p.drawPath(body);
    // Small gold flowers on the skirt.
    p.save();
    // The flower grid is larger than the skirt in places and is cut to its outline. The inner save
    // and restore keep this clip away from the apron and arms.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 7; ++row)
        for (int col = -4; col <= 4; ++col) {
            // Odd rows move sideways by 0.03 h, half a column, so the flowers are staggered.
            const QPointF c(F.x() + col * h * 0.06 + (row % 2) * h * 0.03, shoulderY + h * 0.08 + row * h * 0.09);
            p.setBrush(withAlpha(GoldLight, 170));
            // Four overlapping dots at right angles around the centre make one flower.
            for (int k = 0; k < 4; ++k)
                p.drawEllipse(
                    c + QPointF(qCos(k * M_PI / 2) * h * 0.008, qSin(k * M_PI / 2) * h * 0.008), h * 0.006, h * 0.006);
        }
    p.restore();
    // Apron.
    QPainterPath apron;
    // The apron is painted over the flowers, which saves leaving a gap for it in the pattern.
    apron.moveTo(F.x() - 0.1 * h, F.y() - 0.5 * h);
    apron.lineTo(F.x() + 0.1 * h, F.y() - 0.5 * h);
    apron.quadTo(F.x() + 0.16 * h, F.y() - 0.25 * h, F.x() + 0.15 * h, F.y() - 0.08 * h);
    apron.quadTo(F.x(), F.y() - 0.05 * h, F.x() - 0.15 * h, F.y() - 0.08 * h);
    apron.quadTo(F.x() - 0.16 * h, F.y() - 0.25 * h, F.x() - 0.1 * h, F.y() - 0.5 * h);
    p.setPen(QPen(Ink, ol));
    p.setBrush(Blouse);
    p.drawPath(apron);
    p.setPen(QPen(FolkRed, h * 0.012));
    p.drawLine(QPointF(F.x() - 0.14 * h, F.y() - 0.12 * h), QPointF(F.x() + 0.14 * h, F.y() - 0.12 * h));
    p.setPen(QPen(FolkRed, h * 0.006, Qt::DotLine));
    p.drawLine(QPointF(F.x() - 0.13 * h, F.y() - 0.145 * h), QPointF(F.x() + 0.13 * h, F.y() - 0.145 * h));
    // Arms.
    qreal ua[2] = { 20, 20 }, fa[2] = { -60, -60 };
    // By default both elbows stand out a little and the forearms turn in across the body. Waving
    // raises the right arm and leaves the left in front.
    if (pose == GrannyPose::Waving) {
        ua[1] = 140;
        fa[1] = 170;
        fa[0] = -70;
    }
    if (pose == GrannyPose::HoldingCup) {
        ua[0] = ua[1] = 18;
        fa[0] = fa[1] = -80;
    }
    QPointF handsAt[2];
    for (int i = 0; i < 2; ++i) {
        const int side = i == 0 ? -1 : 1;
        const QPointF s(H.x() + side * 0.1 * h, shoulderY + 0.03 * h);
        const QPointF e = s + limb(side, ua[i], 0.15 * h);
        const QPointF w = e + limb(side, fa[i], 0.13 * h);
        stroke(p, s, e, h * 0.07, FolkRedDark.lighter(120), ol);
        stroke(p, e, w, h * 0.055, Blouse, ol);
        hand(p, w, h * 0.03, ol);
        handsAt[i] = w;
    }
    if (pose == GrannyPose::HoldingCup) {
        // The cup is centred between the hands and slightly above them. It needs both wrist
        // positions, so it can be drawn only after the arm loop, and it then overlaps the fingers.
        const QPointF c = (handsAt[0] + handsAt[1]) / 2 + QPointF(0, -h * 0.03);
        p.setPen(QPen(Ink, ol));
        p.setBrush(Blouse);
        p.drawRoundedRect(QRectF(c.x() - h * 0.045, c.y() - h * 0.04, h * 0.09, h * 0.06), h * 0.02, h * 0.02);
        p.setPen(QPen(RoofBlue, h * 0.008));
        p.drawLine(QPointF(c.x() - h * 0.04, c.y() - h * 0.02), QPointF(c.x() + h * 0.04, c.y() - h * 0.02));
        // Two thin curls of steam with the same shape, the second moved right by 0.02 h.
        for (int i = 0; i < 2; ++i) {
            p.setPen(QPen(QColor(255, 255, 255, 140), h * 0.006, Qt::SolidLine, Qt::RoundCap));
            QPainterPath steam;
            steam.moveTo(c + QPointF(-h * 0.01 + i * h * 0.02, -h * 0.05));
            steam.quadTo(
                c + QPointF(h * 0.01 + i * h * 0.02, -h * 0.08), c + QPointF(-h * 0.005 + i * h * 0.02, -h * 0.11));
            p.drawPath(steam);
        }
    }

    // Head in a blue kerchief with white dots.
    QPainterPath scarfBack;
    // The kerchief is built in layers: this large oval behind the head, then the face and hair,
    // then the front part over the forehead.
    scarfBack.addEllipse(H + QPointF(0, R * 0.05), R * 1.3, R * 1.35);
    p.setPen(QPen(Ink, ol));
    p.setBrush(RoofBlue);
    p.drawPath(scarfBack);
    // The face is lowered by 0.1 R and shrunk to 0.92 R so the kerchief frames it. The later call
    // to face has to use the same centre and radius, or the features would slip off the disc.
    faceDisc(p, H + QPointF(0, R * 0.1), R * 0.92, ol);
    // Grey hair under the kerchief.
    p.setBrush(QColor(215, 212, 210));
    QPainterPath grey;
    // The upper and lower curves share their end points, which leaves a thin crescent of hair
    // under the edge of the cloth.
    grey.moveTo(H + QPointF(-R * 0.85, -R * 0.1));
    grey.quadTo(H + QPointF(0, -R * 0.75), H + QPointF(R * 0.85, -R * 0.1));
    grey.quadTo(H + QPointF(0, -R * 0.45), H + QPointF(-R * 0.85, -R * 0.1));
    p.drawPath(grey);
    FaceStyle fs;
    fs.facing = facing;
    fs.kindOld = true;
    fs.glasses = true;
    fs.brows = QColor(190, 185, 180);
    face(p, H + QPointF(0, R * 0.1), R * 0.92, fs);
    QPainterPath scarfFront;
    // The lower edge dips back above the brow, so this front part covers the crown and temples but
    // leaves the features free.
    scarfFront.moveTo(H + QPointF(-R * 1.25, R * 0.5));
    scarfFront.cubicTo(H + QPointF(-R * 1.4, -R * 1.5), H + QPointF(R * 1.4, -R * 1.5), H + QPointF(R * 1.25, R * 0.5));
    scarfFront.quadTo(H + QPointF(R * 0.9, -R * 0.2), H + QPointF(0, -R * 0.55));
    scarfFront.quadTo(H + QPointF(-R * 0.9, -R * 0.2), H + QPointF(-R * 1.25, R * 0.5));
    QLinearGradient sg(H + QPointF(-R, -R), H + QPointF(R, R));
    sg.setColorAt(0, RoofBlue.lighter(125));
    sg.setColorAt(1, RoofBlueDark);
    p.setBrush(sg);
    p.drawPath(scarfFront);
    p.save();
    p.setClipPath(scarfFront.united(scarfBack.subtracted(QPainterPath())));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 2; ++j)
            p.drawEllipse(H + QPointF(i * R * 0.38 + (j % 2) * R * 0.19, j * R * 0.36), R * 0.06, R * 0.06);
    p.restore();
    // Knot under the chin.
    p.setPen(QPen(Ink, ol));
    p.setBrush(RoofBlue);
    const QPointF knot = H + QPointF(0, R * 1.15);
    p.drawEllipse(knot, R * 0.16, R * 0.12);
    QPainterPath ends;
    // Both ends of the kerchief start at the knot and mirror each other, as two closed triangles
    // in one path.
    ends.moveTo(knot);
    ends.lineTo(knot + QPointF(-R * 0.35, R * 0.45));
    ends.lineTo(knot + QPointF(-R * 0.1, R * 0.4));
    ends.closeSubpath();
    ends.moveTo(knot);
    ends.lineTo(knot + QPointF(R * 0.35, R * 0.45));
    ends.lineTo(knot + QPointF(R * 0.1, R * 0.4));
    ends.closeSubpath();
    p.drawPath(ends);
    p.restore();
}

// Paints the miller with F on the ground between his boots. The sack flag changes just the left
// arm; the right one points to the right of the picture whatever facing says, since facing affects
// the boots and the head.
void miller(QPainter &p, QPointF F, qreal h, bool sack, int facing)
{
    p.save();
    const qreal ol = h * 0.005;
    const qreal R = h * 0.095;
    const QPointF H = F + QPointF(0, -0.87 * h);
    const qreal shoulderY = F.y() - 0.74 * h;
    Scenery::groundShadow(p, F + QPointF(h * 0.04, 0), h * 0.6, 0.3);
    // Boots and trousers.
    for (int k = -1; k <= 1; k += 2) {
        // The trouser legs start at 0.46 h, above the shirt's hem at about 0.4 h, so the shirt
        // painted later hides their tops.
        stroke(p, QPointF(F.x() + k * h * 0.06, F.y() - 0.46 * h), QPointF(F.x() + k * h * 0.07, F.y() - 0.12 * h),
            h * 0.08, QColor(90, 90, 100), ol);
        p.setPen(QPen(Ink, ol));
        p.setBrush(QColor(50, 40, 36));
        QPainterPath boot;
        boot.addRoundedRect(
            QRectF(F.x() + k * h * 0.07 - h * 0.045, F.y() - 0.16 * h, h * 0.09, h * 0.15), h * 0.02, h * 0.02);
        boot.addEllipse(F + QPointF(k * h * 0.085 + facing * h * 0.02, -h * 0.02), h * 0.06, h * 0.025);
        // Merging the shaft and the toe into one outline removes the ink line that would otherwise
        // run where they overlap.
        p.drawPath(boot.simplified());
    }
    // Long shirt (kosovorotka).
    QPainterPath shirt;
    shirt.moveTo(H.x() - 0.14 * h, shoulderY);
    shirt.quadTo(H.x(), shoulderY - 0.04 * h, H.x() + 0.14 * h, shoulderY);
    shirt.lineTo(F.x() + 0.17 * h, F.y() - 0.4 * h);
    shirt.quadTo(F.x(), F.y() - 0.37 * h, F.x() - 0.17 * h, F.y() - 0.4 * h);
    shirt.closeSubpath();
    QLinearGradient g(QPointF(F.x() - 0.17 * h, 0), QPointF(F.x() + 0.17 * h, 0));
    g.setColorAt(0, Blouse);
    g.setColorAt(1, Blouse.darker(118));
    p.setPen(QPen(Ink, ol));
    p.setBrush(g);
    p.drawPath(shirt);
    p.setPen(QPen(FolkRed, h * 0.01));
    p.drawLine(QPointF(F.x() - 0.165 * h, F.y() - 0.42 * h), QPointF(F.x() + 0.165 * h, F.y() - 0.42 * h));
    // The shirt's opening sits slightly right of the middle, as on a shirt fastened at the side.
    p.drawLine(QPointF(H.x() + 0.03 * h, shoulderY), QPointF(H.x() + 0.03 * h, shoulderY + 0.1 * h));
    // Sash.
    p.setPen(QPen(Ink, ol));
    p.setBrush(FolkRed);
    p.drawRect(QRectF(F.x() - 0.155 * h, F.y() - 0.56 * h, 0.31 * h, 0.035 * h));
    p.drawRect(QRectF(F.x() + 0.08 * h, F.y() - 0.53 * h, 0.025 * h, 0.1 * h));
    // Flour dust.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    // The sines and cosines with unrelated factors scatter the specks within 0.12 h of a point on
    // the shirt. They depend on i alone, so the dust falls the same way on every call.
    for (int i = 0; i < 14; ++i)
        p.drawEllipse(QPointF(F.x() + qSin(i * 2.3) * 0.12 * h, F.y() - 0.45 * h + qCos(i * 1.7) * 0.12 * h), h * 0.01,
            h * 0.008);
    // Arms: the left holds the sack on the shoulder, the right points the way.
    const QPointF sl(H.x() - 0.13 * h, shoulderY + 0.03 * h), sr(H.x() + 0.13 * h, shoulderY + 0.03 * h);
    // The bag goes first, then a short raised arm over it, so that the hand lies on top of the
    // sack and seems to hold it.
    if (sack) {
        QPainterPath bag;
        const QPointF c = sl + QPointF(-0.02 * h, -0.1 * h);
        bag.addRoundedRect(QRectF(c.x() - 0.12 * h, c.y() - 0.09 * h, 0.24 * h, 0.18 * h), 0.06 * h, 0.06 * h);
        QLinearGradient bg(c + QPointF(0, -0.09 * h), c + QPointF(0, 0.09 * h));
        bg.setColorAt(0, QColor(226, 206, 160));
        bg.setColorAt(1, QColor(180, 150, 100));
        p.setPen(QPen(Ink, ol));
        p.setBrush(bg);
        p.drawPath(bag);
        p.setPen(QPen(QColor(150, 120, 80), ol));
        p.drawLine(c + QPointF(-0.1 * h, -0.02 * h), c + QPointF(0.1 * h, -0.03 * h));
        const QPointF e = sl + limb(-1, 160, 0.1 * h);
        stroke(p, sl, e, h * 0.07, Blouse, ol);
        hand(p, e, h * 0.03, ol);
    } else {
        // Without the sack the arm has two parts, and the forearm turns 50 degrees inwards towards
        // the sash.
        const QPointF e = sl + limb(-1, 15, 0.17 * h);
        const QPointF w = e + limb(-1, -50, 0.13 * h);
        stroke(p, sl, e, h * 0.07, Blouse, ol);
        stroke(p, e, w, h * 0.06, Blouse, ol);
        hand(p, w, h * 0.03, ol);
    }
    {
        // Angles of 75 and 85 degrees make the arm almost level, and the small oval beyond the
        // hand is the pointing finger.
        const QPointF e = sr + limb(1, 75, 0.16 * h);
        const QPointF w = e + limb(1, 85, 0.14 * h);
        stroke(p, sr, e, h * 0.07, Blouse, ol);
        stroke(p, e, w, h * 0.06, Blouse, ol);
        hand(p, w, h * 0.03, ol);
        p.setPen(QPen(Ink, ol));
        p.setBrush(Skin);
        p.drawEllipse(w + QPointF(h * 0.035, -h * 0.005), h * 0.02, h * 0.01);
    }
    // Head, cap and the big beard.
    faceDisc(p, H, R, ol);
    // The order from here matters: face, red nose, beard, moustache, mouth, cap, visor. Each later
    // piece overlaps the ones before it.
    FaceStyle fs;
    fs.facing = facing;
    fs.kindOld = true;
    fs.brows = QColor(235, 232, 228);
    face(p, H, R, fs);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 140, 120));
    p.drawEllipse(H + QPointF(facing * R * 0.2, R * 0.35), R * 0.16, R * 0.13);
    QPainterPath beard;
    // The circles overlap, and with Qt's default odd-even rule their shared areas would become
    // holes. The winding rule fills them, and simplified then joins the circles into one outline.
    beard.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 9; ++i) {
        // Nine circles follow an arc from 18 to 162 degrees, which is below the face because y
        // grows downwards. The middle one, i = 4, is centred at 0.45 R + 0.9 R = 1.35 R under the
        // head's centre.
        const qreal a = M_PI * (0.1 + 0.8 * i / 8.0);
        beard.addEllipse(H + QPointF(qCos(a) * R * 0.85, R * 0.45 + qSin(a) * R * 0.9), R * 0.38, R * 0.38);
    }
    beard = beard.simplified();
    QLinearGradient bg(H + QPointF(0, R * 0.3), H + QPointF(0, R * 2));
    bg.setColorAt(0, QColor(250, 250, 248));
    bg.setColorAt(1, QColor(205, 205, 210));
    p.setPen(QPen(Ink, ol));
    p.setBrush(bg);
    p.drawPath(beard);
    p.setBrush(QColor(245, 245, 245));
    p.drawEllipse(H + QPointF(-R * 0.25 + facing * R * 0.15, R * 0.55), R * 0.3, R * 0.13);
    p.drawEllipse(H + QPointF(R * 0.25 + facing * R * 0.15, R * 0.55), R * 0.3, R * 0.13);
    p.setPen(QPen(QColor(170, 70, 70), ol * 1.5, Qt::SolidLine, Qt::RoundCap));
    // A second mouth is drawn on top of the moustache so that the smile is not lost under it. The
    // arc from 200 to 340 degrees is the lower part of its oval.
    p.drawArc(QRectF(H.x() - R * 0.15 + facing * R * 0.15, H.y() + R * 0.62, R * 0.3, R * 0.15), 200 * 16, 140 * 16);
    // Cap with a visor.
    p.setPen(QPen(Ink, ol));
    p.setBrush(QColor(110, 100, 96));
    QPainterPath cap;
    cap.moveTo(H + QPointF(-R * 1.05, -R * 0.35));
    cap.cubicTo(H + QPointF(-R * 1.1, -R * 1.4), H + QPointF(R * 1.1, -R * 1.4), H + QPointF(R * 1.05, -R * 0.35));
    cap.closeSubpath();
    p.drawPath(cap);
    p.setBrush(QColor(60, 55, 52));
    QPainterPath visor;
    // The visor moves 0.3 R towards the side he faces, while the cap itself stays centred on the
    // head.
    visor.moveTo(H + QPointF(-R * 0.9 + facing * R * 0.3, -R * 0.38));
    visor.quadTo(H + QPointF(facing * R * 0.4, -R * 0.05), H + QPointF(R * 0.95 + facing * R * 0.3, -R * 0.38));
    visor.closeSubpath();
    p.drawPath(visor);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(H + QPointF(-R * 0.4, -R * 0.95), R * 0.2, R * 0.08);
    p.restore();
}

// Draws the little star with c as its centre and r as the reach of its tips. A negative mood gives
// a sad mouth and a tear, zero or more a smile. A glowStrength of zero or less leaves out the
// halo.
void spark(QPainter &p, QPointF c, qreal r, int mood, qreal glowStrength)
{
    p.save();
    if (glowStrength > 0) {
        // The strength keeps widening the outer halo, but its effect on the opacity stops at 1,
        // which holds the alpha in range. The splash passes r = 21 and 1.5, giving a radius of
        // 141.75 with alpha 120.
        Scenery::glow(p, c, r * 4.5 * glowStrength, QColor(255, 220, 120, int(120 * qMin<qreal>(1.0, glowStrength))));
        Scenery::glow(p, c, r * 2.0, QColor(255, 245, 200, int(150 * qMin<qreal>(1.0, glowStrength))));
    }
    QList<QPointF> v;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, straight up, and goes round in steps of 36. Even points are tips
        // at r and odd ones are notches at 0.52 r.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = i % 2 ? r * 0.52 : r;
        v << c + QPointF(qCos(a) * rr, qSin(a) * rr);
    }
    QPainterPath star;
    // Starting halfway along an edge, not at a tip, lets the first tip be rounded like the others.
    star.moveTo((v[9] + v[0]) / 2);
    for (int i = 0; i < 10; ++i) {
        const QPointF cur = v[i];
        const QPointF next = v[(i + 1) % 10];
        if (i % 2 == 0) {
            // A tip is a tight curve that ends 18 percent along the next edge, followed by a
            // straight piece to the middle of that edge. A notch instead curves broadly from one
            // edge's middle to the next.
            star.quadTo(cur, cur + (next - cur) * 0.18);
            star.lineTo((cur + next) / 2);
        } else {
            star.quadTo(cur, (cur + next) / 2);
        }
    }
    // The last notch, i = 9, already ends at the starting point thanks to the modulo, so closing
    // adds no visible edge.
    star.closeSubpath();
    QRadialGradient g(c - QPointF(r * 0.25, r * 0.3), r * 1.2);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.25, StarCore);
    g.setColorAt(0.8, StarGold);
    g.setColorAt(1, QColor(240, 160, 40));
    p.setPen(QPen(QColor(200, 120, 30), r * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(star);
    // Face.
    const qreal e = r * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 30));
    for (int k = -1; k <= 1; k += 2) {
        p.drawEllipse(c + QPointF(k * r * 0.2, -r * 0.02), e * 0.55, e * 0.75);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(k * r * 0.2 - e * 0.15, -r * 0.07), e * 0.22, e * 0.22);
        // The highlight left the brush white, so the second eye needs the brown set again.
        p.setBrush(QColor(90, 50, 30));
    }
    p.setBrush(QColor(255, 140, 120, 150));
    p.drawEllipse(c + QPointF(-r * 0.34, r * 0.14), r * 0.1, r * 0.07);
    p.drawEllipse(c + QPointF(r * 0.34, r * 0.14), r * 0.1, r * 0.07);
    p.setPen(QPen(QColor(120, 60, 30), r * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    if (mood >= 0) {
        mouth.moveTo(c + QPointF(-r * 0.12, r * 0.16));
        mouth.quadTo(c + QPointF(0, r * 0.3), c + QPointF(r * 0.12, r * 0.16));
    } else {
        mouth.moveTo(c + QPointF(-r * 0.1, r * 0.25));
        mouth.quadTo(c + QPointF(0, r * 0.16), c + QPointF(r * 0.1, r * 0.25));
        // The sad mouth is drawn here, before the pen and brush change for the tear. The path is
        // then emptied so that the shared drawPath at the end adds nothing.
        p.drawPath(mouth);
        mouth = QPainterPath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 210, 255, 220));
        QPainterPath tear;
        const QPointF t = c + QPointF(r * 0.27, r * 0.12);
        tear.moveTo(t);
        tear.quadTo(t + QPointF(r * 0.07, r * 0.12), t + QPointF(0, r * 0.15));
        tear.quadTo(t + QPointF(-r * 0.07, r * 0.12), t);
        p.drawPath(tear);
    }
    p.drawPath(mouth);
    p.restore();
}

// Draws one of two separate poses, scaled by h with F at the bottom of the body. The sleeping
// branch leaves early, so it needs its own restore to balance the save above.
void cat(QPainter &p, QPointF F, qreal h, bool sleeping)
{
    p.save();
    const QColor fur(34, 30, 38);
    const QColor furLight(70, 64, 80);
    if (sleeping) {
        // Curled up: a round loaf with the tail around it.
        QRadialGradient g(F + QPointF(-h * 0.2, -h * 0.5), h);
        g.setColorAt(0, furLight);
        g.setColorAt(1, fur);
        p.setPen(QPen(Ink, h * 0.02));
        p.setBrush(g);
        p.drawEllipse(F + QPointF(0, -h * 0.35), h * 0.7, h * 0.35);
        // The head is a smaller oval at the left end of the body, and the ears and closed eyes are
        // placed around its centre at -0.45 h.
        p.drawEllipse(F + QPointF(-h * 0.45, -h * 0.38), h * 0.3, h * 0.26);
        for (int k = -1; k <= 1; k += 2) {
            QPolygonF ear;
            const QPointF b = F + QPointF(-h * 0.45 + k * h * 0.15, -h * 0.55);
            // Adding k to the tip makes the two ears lean apart.
            ear << b + QPointF(-h * 0.08, 0) << b + QPointF(k * h * 0.02, -h * 0.18) << b + QPointF(h * 0.08, 0);
            p.drawPolygon(ear);
        }
        p.setPen(QPen(QColor(150, 200, 120), h * 0.025, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(F.x() - h * 0.62, F.y() - h * 0.42, h * 0.1, h * 0.06), 200 * 16, 140 * 16);
        p.drawArc(QRectF(F.x() - h * 0.38, F.y() - h * 0.42, h * 0.1, h * 0.06), 200 * 16, 140 * 16);
        p.setPen(QPen(fur, h * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath tail;
        // The tail comes last here, so it wraps round the front of the body. In the sitting pose
        // it comes first and its root is hidden behind the body.
        tail.moveTo(F + QPointF(h * 0.6, -h * 0.25));
        tail.quadTo(F + QPointF(h * 0.5, h * 0.05), F + QPointF(-h * 0.2, -h * 0.05));
        p.drawPath(tail);
        p.restore();
        return;
    }
    Scenery::groundShadow(p, F, h * 0.8, 0.3);
    // Tail.
    p.setPen(QPen(fur, h * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath tail;
    tail.moveTo(F + QPointF(h * 0.2, -h * 0.05));
    tail.cubicTo(F + QPointF(h * 0.55, -h * 0.05), F + QPointF(h * 0.55, -h * 0.45), F + QPointF(h * 0.38, -h * 0.55));
    p.drawPath(tail);
    // Body.
    QPainterPath body;
    body.moveTo(F + QPointF(-h * 0.25, 0));
    body.cubicTo(F + QPointF(-h * 0.3, -h * 0.35), F + QPointF(-h * 0.18, -h * 0.55), F + QPointF(0, -h * 0.58));
    body.cubicTo(F + QPointF(h * 0.18, -h * 0.55), F + QPointF(h * 0.3, -h * 0.35), F + QPointF(h * 0.25, 0));
    body.closeSubpath();
    QRadialGradient g(F + QPointF(-h * 0.1, -h * 0.4), h * 0.5);
    g.setColorAt(0, furLight);
    g.setColorAt(1, fur);
    p.setPen(QPen(Ink, h * 0.015));
    p.setBrush(g);
    p.drawPath(body);
    // Head.
    const QPointF hc = F + QPointF(0, -h * 0.7);
    // The ears are painted before the head, which then covers their lower ends.
    for (int k = -1; k <= 1; k += 2) {
        QPolygonF ear;
        ear << hc + QPointF(k * h * 0.04, -h * 0.12) << hc + QPointF(k * h * 0.17, -h * 0.3)
            << hc + QPointF(k * h * 0.2, -h * 0.05);
        p.setBrush(fur);
        p.drawPolygon(ear);
        QPolygonF inner;
        inner << hc + QPointF(k * h * 0.08, -h * 0.13) << hc + QPointF(k * h * 0.16, -h * 0.24)
              << hc + QPointF(k * h * 0.17, -h * 0.1);
        p.setBrush(QColor(200, 120, 130));
        p.drawPolygon(inner);
    }
    // This reuses the body's gradient, which is fixed on the page and not to the shape, so the
    // shading passes from body to head without a jump.
    p.setBrush(g);
    p.drawEllipse(hc, h * 0.22, h * 0.19);
    for (int k = -1; k <= 1; k += 2) {
        const QPointF e = hc + QPointF(k * h * 0.09, -h * 0.02);
        // Has to be repeated for the second eye, because the whiskers at the end of the loop leave
        // a grey pen behind.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 210, 90));
        p.drawEllipse(e, h * 0.05, h * 0.04);
        p.setBrush(Qt::black);
        // A narrow, tall pupil on a wide green oval gives the slit eye of a cat.
        p.drawEllipse(e, h * 0.015, h * 0.035);
        p.setBrush(Qt::white);
        p.drawEllipse(e + QPointF(-h * 0.015, -h * 0.015), h * 0.01, h * 0.01);
        p.setPen(QPen(QColor(230, 230, 230, 200), h * 0.006));
        p.drawLine(hc + QPointF(k * h * 0.06, h * 0.08), hc + QPointF(k * h * 0.3, h * 0.04));
        p.drawLine(hc + QPointF(k * h * 0.06, h * 0.09), hc + QPointF(k * h * 0.3, h * 0.12));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 140, 150));
    p.drawEllipse(hc + QPointF(0, h * 0.06), h * 0.025, h * 0.018);
    p.restore();
}

// Draws the heron looking to the right. Standing, F is the ground under its feet; flying, the legs
// and shadow are left out but the body stays 0.52 h above F, so a caller must allow for that
// offset.
void heron(QPainter &p, QPointF F, qreal h, bool flying)
{
    p.save();
    const QColor white(250, 250, 252), grey(170, 178, 190), beak(240, 180, 60);
    const qreal ol = h * 0.008;
    if (!flying) {
        Scenery::groundShadow(p, F, h * 0.4, 0.2);
        p.setPen(QPen(QColor(200, 170, 90), h * 0.018, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(F + QPointF(-h * 0.03, 0), F + QPointF(-h * 0.01, -h * 0.42));
        p.drawLine(F + QPointF(h * 0.04, 0), F + QPointF(h * 0.02, -h * 0.42));
        p.drawLine(F + QPointF(-h * 0.03, 0), F + QPointF(-h * 0.08, h * 0.01));
        p.drawLine(F + QPointF(h * 0.04, 0), F + QPointF(h * 0.1, h * 0.01));
    }
    const QPointF body = F + QPointF(0, -h * 0.52);
    // Wings spread when flying.
    if (flying) {
        for (int k = -1; k <= 1; k += 2) {
            QPainterPath wing;
            wing.moveTo(body + QPointF(-h * 0.05, -h * 0.02));
            // Multiplying the heights by k spreads one wing upwards and the other downwards from
            // the body. The lower one is painted first, and the body later covers both roots.
            wing.cubicTo(body + QPointF(-h * 0.1, -h * 0.35 * k), body + QPointF(h * 0.2, -h * 0.5 * k),
                body + QPointF(h * 0.35, -h * 0.45 * k));
            wing.quadTo(body + QPointF(h * 0.15, -h * 0.15 * k), body + QPointF(h * 0.1, 0));
            QLinearGradient g(body, body + QPointF(h * 0.35, -h * 0.45 * k));
            g.setColorAt(0, white);
            // White is held up to 0.75 of the way, so just the last quarter darkens towards the
            // wing tip.
            g.setColorAt(0.75, white);
            g.setColorAt(1, grey.darker(130));
            p.setPen(QPen(Ink, ol));
            p.setBrush(g);
            p.drawPath(wing);
        }
    }
    QRadialGradient bg(body - QPointF(h * 0.05, h * 0.05), h * 0.25);
    bg.setColorAt(0, Qt::white);
    bg.setColorAt(1, QColor(215, 220, 230));
    p.setPen(QPen(Ink, ol));
    p.setBrush(bg);
    p.save();
    // Body, tail and folded wing share this tilt of 20 degrees, which raises the breast on the
    // right. The neck and head are drawn after the restore, in page coordinates.
    p.translate(body);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), h * 0.17, h * 0.1);
    p.setBrush(grey);
    QPainterPath tail;
    tail.moveTo(-h * 0.12, -h * 0.02);
    tail.lineTo(-h * 0.26, h * 0.05);
    tail.lineTo(-h * 0.12, h * 0.06);
    tail.closeSubpath();
    p.drawPath(tail);
    // A folded wing is needed only when the bird stands, since the spread wings are drawn before
    // the body.
    if (!flying) {
        p.setBrush(QColor(230, 234, 240));
        QPainterPath wing;
        wing.moveTo(-h * 0.1, -h * 0.05);
        wing.quadTo(h * 0.05, -h * 0.09, h * 0.12, -h * 0.02);
        wing.quadTo(0, h * 0.07, -h * 0.2, h * 0.04);
        wing.closeSubpath();
        p.drawPath(wing);
    }
    p.restore();
    // Neck.
    QPainterPath neck;
    neck.moveTo(body + QPointF(h * 0.12, -h * 0.06));
    neck.cubicTo(
        body + QPointF(h * 0.22, -h * 0.18), body + QPointF(h * 0.05, -h * 0.28), body + QPointF(h * 0.14, -h * 0.4));
    // strokePath leaves an empty brush and a thick white pen, which is why the head sets both
    // again.
    strokePath(p, neck, h * 0.05, white, ol);
    // Placed so that the head's oval covers the upper end of the neck at (0.14 h, -0.4 h) from the
    // body.
    const QPointF head = body + QPointF(h * 0.16, -h * 0.42);
    p.setPen(QPen(Ink, ol));
    p.setBrush(white);
    p.drawEllipse(head, h * 0.05, h * 0.04);
    // Crest and beak.
    p.setPen(QPen(QColor(50, 50, 60), h * 0.01, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(-h * 0.02, -h * 0.03), head + QPointF(-h * 0.12, -h * 0.06));
    QPainterPath bk;
    bk.moveTo(head + QPointF(h * 0.035, -h * 0.015));
    bk.lineTo(head + QPointF(h * 0.2, h * 0.01));
    bk.lineTo(head + QPointF(h * 0.035, h * 0.015));
    bk.closeSubpath();
    p.setPen(QPen(Ink, ol));
    p.setBrush(beak);
    p.drawPath(bk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(head + QPointF(h * 0.012, -h * 0.008), h * 0.012, h * 0.012);
    p.setBrush(Qt::white);
    p.drawEllipse(head + QPointF(h * 0.008, -h * 0.012), h * 0.004, h * 0.004);
    p.restore();
}

// Draws an owl seen from the front, with F at the lowest point of its body. The body is 0.9 h tall
// and the ear tufts reach 1.05 h, so the drawing is slightly taller than h.
void owl(QPainter &p, QPointF F, qreal h)
{
    p.save();
    const qreal ol = h * 0.02;
    QRadialGradient g(F + QPointF(-h * 0.1, -h * 0.6), h * 0.7);
    g.setColorAt(0, QColor(170, 120, 80));
    g.setColorAt(1, QColor(100, 66, 40));
    p.setPen(QPen(Ink, ol));
    p.setBrush(g);
    p.drawEllipse(F + QPointF(0, -h * 0.45), h * 0.3, h * 0.45);
    for (int k = -1; k <= 1; k += 2) {
        QPolygonF tuft;
        tuft << F + QPointF(k * h * 0.1, -h * 0.85) << F + QPointF(k * h * 0.3, -h * 1.05)
             << F + QPointF(k * h * 0.27, -h * 0.75);
        p.drawPolygon(tuft);
    }
    p.setBrush(QColor(225, 200, 160));
    // The pale discs round the eyes overlap a little in the middle, as their radius of 0.13 h is
    // more than the 0.12 h from the centre line. The beak covers part of the join.
    p.drawEllipse(F + QPointF(-h * 0.12, -h * 0.66), h * 0.13, h * 0.13);
    p.drawEllipse(F + QPointF(h * 0.12, -h * 0.66), h * 0.13, h * 0.13);
    for (int k = -1; k <= 1; k += 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 60));
        // The eye is stacked from large to small: yellow iris, black pupil, white glint. Another
        // order would hide the smaller parts.
        p.drawEllipse(F + QPointF(k * h * 0.12, -h * 0.66), h * 0.085, h * 0.085);
        p.setBrush(Qt::black);
        p.drawEllipse(F + QPointF(k * h * 0.12, -h * 0.66), h * 0.045, h * 0.045);
        p.setBrush(Qt::white);
        p.drawEllipse(F + QPointF(k * h * 0.12 - h * 0.015, -h * 0.68), h * 0.015, h * 0.015);
    }
    p.setPen(QPen(Ink, ol * 0.6));
    p.setBrush(QColor(230, 170, 60));
    QPolygonF beak;
    beak << F + QPointF(-h * 0.03, -h * 0.58) << F + QPointF(h * 0.03, -h * 0.58) << F + QPointF(0, -h * 0.5);
    p.drawPolygon(beak);
    p.setPen(QPen(QColor(230, 200, 160, 160), ol * 0.8, Qt::SolidLine, Qt::RoundCap));
    // Three rows of three small arcs suggest breast feathers. The rows start at 0.38, 0.29 and
    // 0.20 h above F, and the angles pick the lower part of each oval.
    for (int i = 0; i < 3; ++i)
        for (int k = -1; k <= 1; ++k)
            p.drawArc(QRectF(F.x() + k * h * 0.1 - h * 0.04, F.y() - h * (0.38 - i * 0.09), h * 0.08, h * 0.05),
                200 * 16, 140 * 16);
    p.restore();
}

// Draws a sitting squirrel with its tail on the right, painting the tail first so that the body
// covers its root. No ground shadow is drawn.
void squirrel(QPainter &p, QPointF F, qreal h)
{
    p.save();
    const QColor fur(210, 110, 40), furLight(240, 160, 80);
    const qreal ol = h * 0.015;
    QPainterPath tail;
    tail.moveTo(F + QPointF(h * 0.15, -h * 0.1));
    // The first curve climbs along the outside of the tail and the second comes back down closer
    // to the body, which leaves a bushy crescent between them.
    tail.cubicTo(F + QPointF(h * 0.75, -h * 0.2), F + QPointF(h * 0.6, -h * 1.1), F + QPointF(h * 0.2, -h * 0.95));
    tail.cubicTo(F + QPointF(h * 0.55, -h * 0.8), F + QPointF(h * 0.5, -h * 0.35), F + QPointF(h * 0.1, -h * 0.3));
    tail.closeSubpath();
    QLinearGradient tg(F + QPointF(h * 0.2, -h), F + QPointF(h * 0.6, -h * 0.2));
    tg.setColorAt(0, furLight);
    tg.setColorAt(1, fur);
    p.setPen(QPen(Ink, ol));
    p.setBrush(tg);
    p.drawPath(tail);
    p.setBrush(fur);
    p.drawEllipse(F + QPointF(0, -h * 0.3), h * 0.17, h * 0.28);
    p.setBrush(QColor(250, 230, 200));
    p.drawEllipse(F + QPointF(-h * 0.04, -h * 0.3), h * 0.09, h * 0.18);
    const QPointF hc = F + QPointF(-h * 0.05, -h * 0.66);
    p.setBrush(fur);
    // As with the cat, the ears go before the head so that its oval hides where they join.
    for (int k = -1; k <= 1; k += 2) {
        QPolygonF ear;
        ear << hc + QPointF(k * h * 0.05, -h * 0.08) << hc + QPointF(k * h * 0.1, -h * 0.26)
            << hc + QPointF(k * h * 0.14, -h * 0.04);
        p.drawPolygon(ear);
    }
    p.drawEllipse(hc, h * 0.15, h * 0.13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 20));
    p.drawEllipse(hc + QPointF(-h * 0.06, -h * 0.02), h * 0.028, h * 0.035);
    p.drawEllipse(hc + QPointF(h * 0.05, -h * 0.02), h * 0.028, h * 0.035);
    p.drawEllipse(hc + QPointF(-h * 0.01, h * 0.06), h * 0.02, h * 0.015);
    p.setBrush(Qt::white);
    p.drawEllipse(hc + QPointF(-h * 0.068, -h * 0.03), h * 0.01, h * 0.01);
    p.drawEllipse(hc + QPointF(h * 0.042, -h * 0.03), h * 0.01, h * 0.01);
    // A nut in the paws.
    p.setPen(QPen(Ink, ol));
    p.setBrush(QColor(150, 100, 50));
    // Painted last, over the belly and just below the head, so the nut seems to be held in front.
    p.drawEllipse(F + QPointF(-h * 0.1, -h * 0.44), h * 0.05, h * 0.06);
    p.restore();
}

// Draws a hedgehog looking to the left. It is wider than h: the snout alone reaches 0.95 h to the
// left of F.
void hedgehog(QPainter &p, QPointF F, qreal h)
{
    p.save();
    const qreal ol = h * 0.03;
    Scenery::groundShadow(p, F, h * 1.6, 0.25);
    QPainterPath spikes;
    for (int i = 0; i <= 14; ++i) {
        // With y growing downwards, angles from 180 to 360 degrees go from the left over the top
        // to the right, giving the upper half of an oval.
        const qreal a = M_PI + i * M_PI / 14;
        // Odd points stick out to the full radius and even ones drop to 0.78 of it, which makes
        // the spikes. Both ends, 0 and 14, are even. The top one, i = 7, reaches 0.1 h + 0.75 h =
        // 0.85 h above F.
        const qreal r = (i % 2 ? 1.0 : 0.78) * h * 0.75;
        const QPointF pt = F + QPointF(h * 0.1, -h * 0.1) + QPointF(qCos(a) * r * 1.1, qSin(a) * r);
        if (i == 0)
            spikes.moveTo(pt);
        else
            spikes.lineTo(pt);
    }
    // Closing the path draws the straight underside from the right end back to the left.
    spikes.closeSubpath();
    p.setPen(QPen(Ink, ol));
    p.setBrush(QColor(90, 70, 55));
    p.drawPath(spikes);
    p.setBrush(QColor(215, 180, 140));
    QPainterPath snout;
    snout.moveTo(F + QPointF(-h * 0.4, -h * 0.1));
    snout.quadTo(F + QPointF(-h * 0.55, -h * 0.45), F + QPointF(-h * 0.95, -h * 0.2));
    snout.quadTo(F + QPointF(-h * 0.6, 0), F + QPointF(-h * 0.4, -h * 0.1));
    p.drawPath(snout);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The nose sits exactly on the tip of the snout curve, so the two must be moved together.
    p.drawEllipse(F + QPointF(-h * 0.95, -h * 0.2), h * 0.06, h * 0.05);
    p.drawEllipse(F + QPointF(-h * 0.62, -h * 0.27), h * 0.045, h * 0.05);
    p.setBrush(Qt::white);
    p.drawEllipse(F + QPointF(-h * 0.635, -h * 0.29), h * 0.015, h * 0.015);
    p.restore();
}

// Draws a harnessed horse looking to the right, with F on the ground under it. The height h is not
// the full height: the ear rises to 1.18 h and the bow to about 1.15 h, so more room is needed
// above.
void horse(QPainter &p, QPointF F, qreal h)
{
    p.save();
    const QColor coat(150, 90, 50), coatDark(100, 58, 32), mane(50, 34, 26);
    const qreal ol = h * 0.008;
    Scenery::groundShadow(p, F, h * 1.2, 0.3);
    // Legs.
    for (int i = 0; i < 4; ++i) {
        // Legs 0 and 1 are the hind pair, 2 and 3 the front pair. The odd one of a pair is moved
        // right, painted later and coloured lighter, so it looks nearer.
        const qreal x = F.x() + (i < 2 ? -h * 0.35 : h * 0.25) + (i % 2) * h * 0.08;
        const QColor c = i % 2 ? coat : coatDark;
        stroke(
            p, QPointF(x, F.y() - h * 0.45), QPointF(x + (i == 0 ? -h * 0.04 : 0), F.y() - h * 0.03), h * 0.06, c, ol);
        p.setPen(QPen(Ink, ol));
        p.setBrush(QColor(40, 30, 26));
        // The hoof repeats the shift that sets the first leg's foot back; changing one without the
        // other would part the hoof from the leg.
        p.drawRect(QRectF(x - h * 0.035 + (i == 0 ? -h * 0.04 : 0), F.y() - h * 0.05, h * 0.07, h * 0.05));
    }
    // Tail.
    QPainterPath tail;
    tail.moveTo(F + QPointF(-h * 0.45, -h * 0.62));
    tail.cubicTo(F + QPointF(-h * 0.7, -h * 0.55), F + QPointF(-h * 0.6, -h * 0.3), F + QPointF(-h * 0.65, -h * 0.2));
    strokePath(p, tail, h * 0.07, mane, ol);
    // Body.
    QRadialGradient g(F + QPointF(-h * 0.1, -h * 0.7), h * 0.6);
    g.setColorAt(0, coat.lighter(125));
    g.setColorAt(1, coatDark);
    p.setPen(QPen(Ink, ol));
    p.setBrush(g);
    p.drawEllipse(F + QPointF(-h * 0.05, -h * 0.55), h * 0.45, h * 0.2);
    // Neck and head.
    QPainterPath neck;
    neck.moveTo(F + QPointF(h * 0.22, -h * 0.7));
    neck.lineTo(F + QPointF(h * 0.42, -h * 1.05));
    neck.lineTo(F + QPointF(h * 0.56, -h * 1.0));
    neck.lineTo(F + QPointF(h * 0.42, -h * 0.5));
    neck.closeSubpath();
    // Neck and head are filled with the body's gradient, still set on the painter, so the coat
    // shades evenly across the three shapes.
    p.drawPath(neck);
    QPainterPath head;
    head.moveTo(F + QPointF(h * 0.42, -h * 1.08));
    head.quadTo(F + QPointF(h * 0.6, -h * 1.12), F + QPointF(h * 0.75, -h * 0.85));
    head.quadTo(F + QPointF(h * 0.76, -h * 0.76), F + QPointF(h * 0.66, -h * 0.78));
    head.lineTo(F + QPointF(h * 0.5, -h * 0.92));
    head.closeSubpath();
    p.drawPath(head);
    p.setBrush(coat.lighter(140));
    p.drawEllipse(F + QPointF(h * 0.7, -h * 0.8), h * 0.05, h * 0.04);
    p.setBrush(coatDark);
    QPolygonF ear;
    ear << F + QPointF(h * 0.45, -h * 1.06) << F + QPointF(h * 0.47, -h * 1.18) << F + QPointF(h * 0.52, -h * 1.07);
    p.drawPolygon(ear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(F + QPointF(h * 0.56, -h * 0.98), h * 0.022, h * 0.022);
    p.setBrush(Qt::white);
    p.drawEllipse(F + QPointF(h * 0.553, -h * 0.988), h * 0.007, h * 0.007);
    // Mane.
    QPainterPath maneP;
    maneP.moveTo(F + QPointF(h * 0.44, -h * 1.08));
    maneP.quadTo(F + QPointF(h * 0.3, -h * 0.9), F + QPointF(h * 0.2, -h * 0.72));
    // The mane comes after the neck and head in order to lie over the seam along the back of the
    // neck.
    strokePath(p, maneP, h * 0.05, mane, ol);
    // Painted shaft bow (duga) with a bell.
    p.setPen(QPen(Ink, h * 0.045, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath duga;
    duga.moveTo(F + QPointF(h * 0.25, -h * 0.55));
    duga.cubicTo(F + QPointF(h * 0.2, -h * 1.35), F + QPointF(h * 0.55, -h * 1.35), F + QPointF(h * 0.5, -h * 0.55));
    // The bow is one path stroked three times with ever thinner pens: ink, red, then gold dots.
    // Widths of 0.045 h and 0.03 h leave an ink rim of 0.0075 h on both sides.
    p.drawPath(duga);
    p.setPen(QPen(FolkRed, h * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(duga);
    p.setPen(QPen(GoldLight, h * 0.008, Qt::DotLine, Qt::RoundCap));
    p.drawPath(duga);
    p.setPen(QPen(Ink, ol));
    p.setBrush(Gold);
    // The bell is centred slightly below the top of the bow, which lies near (0.375 h, -1.15 h).
    p.drawEllipse(F + QPointF(h * 0.37, -h * 1.08), h * 0.03, h * 0.035);
    // Collar.
    p.setBrush(WoodDark);
    // The collar is painted last and covers the place where the neck meets the body.
    p.drawEllipse(F + QPointF(h * 0.33, -h * 0.72), h * 0.05, h * 0.14);
    p.restore();
}

// Draws a basket hanging from handle, the highest point of its arch, so a hand position such as
// the one girl returns for Arms::Basket can be passed in. The other sizes follow from the width w.
void basket(QPainter &p, QPointF handle, qreal w, bool withSpark)
{
    p.save();
    const QPointF top = handle + QPointF(0, w * 0.45);
    p.setPen(QPen(WoodDark, w * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The upper half of a circle 0.9 w across: it starts at the handle and ends 0.45 w lower,
    // exactly at the rim.
    p.drawArc(QRectF(top.x() - w * 0.45, handle.y(), w * 0.9, w * 0.9), 0, 180 * 16);
    if (withSpark) {
        // The star is drawn before the cloth and the basket's front, which hide its lower part, so
        // it peeps out over the rim.
        spark(p, top + QPointF(w * 0.1, -w * 0.05), w * 0.22, 1, 0.6);
    }
    // Cloth.
    p.setPen(QPen(Ink, w * 0.02));
    p.setBrush(FolkRed);
    QPainterPath cloth;
    // The cloth's lowest corner lies below the rim and is covered by the body painted next, which
    // leaves just the part that folds out.
    cloth.moveTo(top + QPointF(-w * 0.5, 0));
    cloth.quadTo(top + QPointF(-w * 0.25, -w * 0.12), top + QPointF(-w * 0.05, -w * 0.02));
    cloth.lineTo(top + QPointF(-w * 0.2, w * 0.15));
    cloth.closeSubpath();
    p.drawPath(cloth);
    QPainterPath body;
    body.moveTo(top + QPointF(-w * 0.5, 0));
    body.lineTo(top + QPointF(w * 0.5, 0));
    body.quadTo(top + QPointF(w * 0.45, w * 0.45), top + QPointF(0, w * 0.45));
    body.quadTo(top + QPointF(-w * 0.45, w * 0.45), top + QPointF(-w * 0.5, 0));
    QLinearGradient g(top + QPointF(-w * 0.5, 0), top + QPointF(w * 0.5, 0));
    g.setColorAt(0, QColor(220, 170, 100));
    g.setColorAt(1, QColor(160, 110, 60));
    p.setBrush(g);
    p.drawPath(body);
    p.save();
    // The weave lines run straight and too long; the clip trims them to the rounded body and ends
    // with the first of the two restores.
    p.setClipPath(body);
    p.setPen(QPen(QColor(130, 85, 45), w * 0.02));
    for (int i = 1; i < 5; ++i)
        p.drawLine(top + QPointF(-w * 0.5, w * 0.09 * i), top + QPointF(w * 0.5, w * 0.09 * i));
    // The upright lines stand 0.09 w apart at the rim and 0.08 w lower down, so they draw together
    // like the basket's sides.
    for (int i = -5; i <= 5; ++i)
        p.drawLine(top + QPointF(i * w * 0.09, 0), top + QPointF(i * w * 0.08, w * 0.5));
    p.restore();
    p.restore();
}

// Draws one note, or two joined by a beam when pair is set. The point at is the centre of the
// first head and s the height of its stem above that point.
void musicNote(QPainter &p, QPointF at, qreal s, const QColor &colour, bool pair)
{
    p.save();
    p.setPen(QPen(colour, s * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(colour);
    p.save();
    p.translate(at);
    // The tilt applies to the head alone; the restore comes before the stem so that the stem stays
    // upright.
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), s * 0.28, s * 0.2);
    p.restore();
    p.drawLine(at + QPointF(s * 0.24, -s * 0.05), at + QPointF(s * 0.24, -s));
    if (pair) {
        // The second head is 0.7 s to the right and 0.15 s higher.
        const QPointF at2 = at + QPointF(s * 0.7, -s * 0.15);
        p.save();
        p.translate(at2);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), s * 0.28, s * 0.2);
        p.restore();
        p.drawLine(at2 + QPointF(s * 0.24, -s * 0.05), at2 + QPointF(s * 0.24, -s * 1.15));
        p.setPen(QPen(colour, s * 0.18, Qt::SolidLine, Qt::FlatCap));
        // The beam joins the two stem tops and so rises to the right: with s = 20 the first stem
        // ends 20 above the starting point and the second 3 + 23 = 26 above it.
        p.drawLine(at + QPointF(s * 0.24, -s), at2 + QPointF(s * 0.24, -s * 1.15));
    } else {
        QPainterPath flag;
        flag.moveTo(at + QPointF(s * 0.24, -s));
        flag.quadTo(at + QPointF(s * 0.6, -s * 0.7), at + QPointF(s * 0.45, -s * 0.4));
        // The brush still holds the note's colour, which would fill the flag's open curve if it
        // were not cleared.
        p.setBrush(Qt::NoBrush);
        p.drawPath(flag);
    }
    p.restore();
}

} // namespace Lumora::Book::Figures
