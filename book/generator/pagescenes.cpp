// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagescenes.h"

#include "buildings.h"
#include "figures.h"
#include "ornament.h"
#include "palette.h"
#include "rand.h"
#include "scenery.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Lumora::Book {

using namespace Palette;
namespace S = Scenery;
namespace B = Buildings;
namespace F = Figures;

namespace {

// Paints full-page illustrations through a QPainter, in a fixed space 400 wide and 490 high, and
// one picture for errors. Scenes are plain functions that pageScenes lists with their numbers.
// Every scene starts a Rand with its own constant seed, paints from back to front so that later
// calls cover earlier ones, and ends with frameLight. The generator goes by reference into the
// helpers, so adding, dropping or swapping a call that draws from it can shift the random details
// after it. Figures return a hand position from which a scene hangs a basket, lantern or star.
constexpr qreal W = 400;
constexpr qreal H = 490;
// Many shapes run 10 to 40 beyond this rectangle and nothing here clips to it as a whole, so the
// edge of the painted surface does the trimming. The painter must already map 400 by 490 to its
// target.
const QRectF Page(0, 0, W, H);

// The gradient is laid over 40 more than the horizon, so that sky still lies behind the uneven top
// of the land painted next. With a horizon of 250 it ends at y 290.
void daySky(QPainter &p, qreal horizon)
{
    S::sky(p, QRectF(0, 0, W, horizon + 40),
        stops({ { 0, c(96, 160, 222) }, { 0.6, c(176, 218, 244) }, { 1, c(238, 244, 232) } }));
}

// Stars are kept above the horizon while the sky goes 40 below it. The stars take their places
// from the scene's own rnd, so another starCount can also move whatever the scene draws at random
// later.
void nightSky(QPainter &p, qreal horizon, Rand &rnd, int starCount)
{
    S::sky(p, QRectF(0, 0, W, horizon + 40),
        stops({ { 0, c(10, 18, 52) }, { 0.55, c(30, 44, 104) }, { 1, c(78, 82, 146) } }));
    S::stars(p, QRectF(0, 0, W, horizon), starCount, rnd, horizon);
}

// A gentle hill band: gradient fill, a rim of light along the ridge and tufts of grass.
void hillBand(
    QPainter &p, Rand &rnd, qreal baseY, qreal amp, int bumps, const QColor &top, const QColor &bottom, int tufts)
{
    // The filled ridge covers what was painted before it, so bands must be called from the
    // farthest to the nearest. The rim comes after the fill, in a lighter, half-transparent shade
    // of the top colour, or the fill would hide it.
    const QPainterPath hill = S::ridge(Page, baseY, amp, bumps, rnd);
    S::fillVertical(p, hill, top, bottom);
    S::rimLight(p, hill, withAlpha(top.lighter(125), 150), 3);
    if (tufts > 0) {
        p.save();
        p.setClipPath(hill);
        S::grass(p, QRectF(0, baseY - amp, W, H - baseY + amp), tufts, top.darker(115), rnd);
        p.restore();
    }
}

// Meadow ground from y to the bottom of the page.
void meadow(QPainter &p, Rand &rnd, qreal y, const QColor &top, const QColor &bottom)
{
    const QPainterPath ground = S::ridge(Page, y, 10, 2, rnd);
    S::fillVertical(p, ground, top, bottom);
    // The clip keeps the grass, which is strewn over a rectangle starting 5 above y, from growing
    // into the air over the ridge. It must be undone by restore, or everything the scene paints
    // later would be cut to the meadow.
    p.save();
    p.setClipPath(ground);
    S::grass(p, QRectF(0, y - 5, W, H - y + 5), 260, top.darker(120), rnd);
    p.restore();
}

// Called last in every scene, over figures and ground alike, so that the whole page is shaded
// together. Strengths run from 0.25 for daylight to 0.45 in the forest.
void frameLight(QPainter &p, qreal strength)
{
    S::vignette(p, Page, strength);
}

// --- Page 1: Zorelia of Yasnorechye ------------------------------------------------------
void sceneVillage(QPainter &p)
{
    // A constant seed keeps the random parts of this page independent of the clock and of the
    // other scenes, so a page can be painted alone or in any order.
    Rand rnd(101);
    daySky(p, 250);
    S::sunDisc(p, QPointF(330, 62), 20, c(255, 240, 170), c(255, 210, 120));
    S::cloud(p, QPointF(90, 70), 110, c(255, 255, 255), c(205, 220, 238), rnd);
    S::cloud(p, QPointF(250, 122), 70, c(255, 255, 255), c(210, 224, 240), rnd);
    // Far hills with the village.
    hillBand(p, rnd, 248, 42, 2, c(160, 196, 176), c(140, 184, 150), 0);
    for (int i = 0; i < 6; ++i) {
        // Odd houses are pushed 6 to the right and 6 down, so the row does not look ruled. House
        // 3, for example, stands at 200 + 90 + 6 = 296, y 238, with the red roof (3 % 3 is 0) and
        // no smoke.
        B::HouseStyle st;
        st.roof = i % 3 == 0 ? c(170, 70, 60) : (i % 3 == 1 ? c(110, 140, 90) : RoofBlue.lighter(115));
        st.smoke = i % 2 == 0;
        st.depth = 0.35;
        B::house(p, QPointF(200 + i * 30 + (i % 2) * 6, 232 + (i % 2) * 6), 13, st, rnd);
    }
    S::tree(p, QPointF(186, 240), 26, c(110, 160, 100), rnd);
    // River in its bend.
    QPainterPath river;
    // The upper bank is drawn left to right and the lower one back again, which closes into a
    // ribbon 18 high at the left and 16 at the right. Both ends lie 10 outside the page, so no
    // blunt end shows.
    river.moveTo(-10, 282);
    river.cubicTo(120, 262, 220, 300, 410, 268);
    river.lineTo(410, 284);
    river.cubicTo(220, 318, 120, 280, -10, 300);
    river.closeSubpath();
    // The path was built above, but this hill has to be painted before the river is filled, since
    // it reaches the same height and would cover the water.
    hillBand(p, rnd, 268, 16, 2, c(150, 196, 110), c(126, 180, 92), 0);
    S::fillVertical(p, river, c(150, 200, 235), c(110, 170, 220));
    // Near bank and meadow.
    meadow(p, rnd, 330, c(132, 190, 82), c(78, 140, 56));
    S::birch(p, QPointF(372, 334), 120, rnd);
    // The house with the blue roof.
    B::HouseStyle home;
    home.roof = RoofBlue;
    home.depth = 0.4;
    // From here on the order is depth: house, sunflowers, fence in front of them, then cat and
    // grandmother before the fence, and the road and flowers over the meadow. The girl comes last
    // because she stands nearest.
    B::house(p, QPointF(110, 350), 104, home, rnd);
    S::sunflower(p, QPointF(36, 392), 64);
    S::sunflower(p, QPointF(56, 398), 54);
    B::wattleFence(p, QPointF(-5, 398), QPointF(225, 388), 34, true);
    F::cat(p, QPointF(150, 360), 22, false);
    F::grandmother(p, QPointF(196, 372), 64, F::GrannyPose::Waving, -1);
    S::road(p, { QPointF(205, 386), QPointF(228, 420), QPointF(215, 455), QPointF(240, 500) }, 14, 64, c(214, 190, 140),
        rnd);
    S::flowers(
        p, QRectF(0, 410, 400, 80), 70, { c(255, 255, 255), c(250, 210, 60), c(230, 90, 110), c(150, 150, 240) }, rnd);
    F::GirlPose pose;
    pose.arms = F::Arms::WaveRight;
    F::girl(p, QPointF(300, 470), 190, pose);
    frameLight(p, 0.25);
}

// --- Page 2: A star in the garden ---------------------------------------------------------
void sceneGardenStar(QPainter &p)
{
    Rand rnd(202);
    nightSky(p, 250, rnd, 160);
    S::moon(p, QPointF(70, 70), 24, c(30, 44, 104));
    hillBand(p, rnd, 250, 38, 2, c(40, 60, 96), c(30, 46, 80), 0);
    hillBand(p, rnd, 282, 20, 3, c(36, 70, 80), c(28, 56, 66), 0);
    B::HouseStyle home;
    home.roof = RoofBlue.darker(140);
    home.litWindows = true;
    home.depth = -0.4;
    home.smokeColour = c(150, 160, 190);
    B::house(p, QPointF(310, 300), 100, home, rnd);
    // Garden ground with rows of cabbages.
    const QPainterPath ground = S::ridge(Page, 300, 6, 2, rnd);
    S::fillVertical(p, ground, c(52, 70, 60), c(40, 46, 40));
    p.save();
    p.setClipPath(ground);
    for (int row = 0; row < 5; ++row) {
        // The distance between rows grows downwards for perspective: the five rows lie at y 318,
        // 339, 374, 423 and 486. With each row the furrow gets 2.5 thicker, the cabbages 4 larger
        // and their number one smaller, from 7 down to 3.
        const qreal y = 318 + row * row * 7 + row * 14;
        p.setPen(QPen(c(70, 56, 46), 6 + row * 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-10, y + 6), QPointF(410, y + 2));
        const int n = 7 - row;
        for (int i = 0; i < n; ++i) {
            // The row is divided evenly by n, and odd rows shift by 20 so that the cabbages do not
            // line up in columns. Row 4 has three, at x 20, 153 and 287.
            const qreal x = 20 + i * (400.0 / n) + (row % 2) * 20;
            S::cabbage(p, QPointF(x, y), 8 + row * 4, c(86, 130, 88));
        }
    }
    p.restore();
    // The fallen star lights the garden.
    const QPointF star(150, 392);
    p.save();
    // Screen can only lighten, so the glow brightens soil and cabbages without washing them over.
    // The restore brings back normal painting; without it the star and the girl would be blended
    // as light too.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    S::glow(p, star, 150, c(255, 200, 110, 150));
    p.restore();
    S::cabbage(p, star + QPointF(-26, 10), 18, c(96, 150, 96));
    // The star is painted between two cabbages: the left one before it and the right one after it,
    // so it nestles among the leaves.
    F::spark(p, star, 17, -1, 1.2);
    S::cabbage(p, star + QPointF(28, 24), 20, c(96, 150, 96));
    // Zorelia in her nightgown with a lantern.
    F::GirlPose pose;
    pose.arms = F::Arms::HoldFront;
    pose.facing = -1;
    pose.nightgown = true;
    // The lantern is placed entirely from the returned point, so it follows when the pose or the
    // girl's place changes. Its glow is centred 16 below the hands, the middle of the body drawn
    // from 4 to 28 below them, and comes first so that it lies behind.
    const QPointF hands = F::girl(p, QPointF(282, 478), 176, pose);
    S::glow(p, hands + QPointF(0, 16), 50, c(255, 210, 120, 140));
    p.setPen(QPen(Ink, 1));
    p.setBrush(c(255, 220, 130));
    p.drawRoundedRect(QRectF(hands.x() - 9, hands.y() + 4, 18, 24), 4, 4);
    p.setPen(QPen(WoodDark, 1.2));
    p.drawLine(QPointF(hands.x() - 9, hands.y() + 12), QPointF(hands.x() + 9, hands.y() + 12));
    p.drawLine(hands, hands + QPointF(0, 4));
    for (int i = 0; i < 14; ++i)
        S::twinkle(p, QPointF(rnd.range(10, 390), rnd.range(260, 380)), 1.6, c(255, 250, 170, 220));
    frameLight(p, 0.35);
}

// --- Page 3: Grandmother's advice ---------------------------------------------------------
void sceneKitchen(QPainter &p)
{
    Rand rnd(303);
    // Log wall.
    for (int i = 0; i < 14; ++i) {
        // Fourteen logs of 24 reach down to y 336, 6 past the top of the floor at 330, which is
        // painted over them so that no gap can open between the two.
        const qreal y = i * 24;
        QLinearGradient g(QPointF(0, y), QPointF(0, y + 24));
        g.setColorAt(0, c(170, 116, 70));
        g.setColorAt(0.5, c(150, 98, 58));
        g.setColorAt(1, c(110, 70, 40));
        p.fillRect(QRectF(0, y, W, 24), g);
    }
    // Floor boards in perspective.
    QPolygonF floor;
    floor << QPointF(0, 330) << QPointF(W, 330) << QPointF(W, H) << QPointF(0, H);
    QLinearGradient fg(QPointF(0, 330), QPointF(0, H));
    fg.setColorAt(0, c(150, 104, 62));
    fg.setColorAt(1, c(118, 78, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawPolygon(floor);
    p.setPen(QPen(c(90, 58, 34), 1));
    // The lines spread from 34 apart at the back to 80 at the front, so they all aim at one
    // vanishing point near x 200, y 212. The outer ones leave the page at the sides.
    for (int i = -6; i <= 6; ++i)
        p.drawLine(QPointF(200 + i * 34, 330), QPointF(200 + i * 80, H));
    // Woven runner on the floor.
    QPolygonF rug;
    rug << QPointF(120, 400) << QPointF(300, 400) << QPointF(340, 470) << QPointF(80, 470);
    p.setPen(QPen(FolkRedDark, 1));
    p.setBrush(c(200, 80, 60));
    p.drawPolygon(rug);
    p.setPen(QPen(GoldLight, 2, Qt::DashLine));
    // The trim must stay within the slanting edges of the rug: at y 412 the rug spans about 113 to
    // 307, and this line runs from 115 to 305. The lower line at 458 is wider for the same reason.
    p.drawLine(QPointF(115, 412), QPointF(305, 412));
    p.drawLine(QPointF(92, 458), QPointF(328, 458));
    // Window with the night outside.
    const QRectF win(34, 80, 96, 110);
    S::sky(p, win, stops({ { 0, c(14, 22, 60) }, { 1, c(50, 60, 120) } }));
    // Stars and moon are clipped to the pane. The clip is lifted before the frame is drawn,
    // because half of the frame's line width falls outside the rectangle and would be cut off.
    p.save();
    p.setClipRect(win);
    S::stars(p, win, 30, rnd, win.bottom());
    S::moon(p, QPointF(100, 110), 12, c(20, 30, 80));
    p.restore();
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(win);
    p.setPen(QPen(Blouse, 5));
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    p.drawLine(QPointF(win.left(), win.top() + 44), QPointF(win.right(), win.top() + 44));
    p.setPen(QPen(Ink, 1));
    p.setBrush(Blouse);
    p.drawRect(QRectF(win.left() - 8, win.bottom(), win.width() + 16, 8));
    // Curtains.
    for (int s = -1; s <= 1; s += 2) {
        QPainterPath cur;
        // s is -1 for the left curtain and 1 for the right, so subtracting a multiple of s moves
        // towards the window's middle and adding one moves away from it. On the left x0 is 28 and
        // the curtain's upper corner lies at 58; on the right it goes from 136 to 106.
        const qreal x0 = s < 0 ? win.left() - 6 : win.right() + 6;
        cur.moveTo(x0, win.top() - 8);
        cur.lineTo(x0 - s * 30, win.top() - 8);
        cur.quadTo(x0 - s * 10, win.center().y(), x0 - s * 4, win.bottom() + 4);
        cur.lineTo(x0 + s * 8, win.bottom() + 4);
        cur.closeSubpath();
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(Blouse);
        p.drawPath(cur);
        p.setPen(QPen(FolkRed, 2));
        p.drawLine(QPointF(x0 + s * 6, win.bottom() - 4), QPointF(x0 - s * 3, win.bottom() - 4));
    }
    // Painted after the curtains so that the rod, at y 70, crosses over their upper edges at 72.
    p.setPen(QPen(FolkRed, 3));
    p.drawLine(QPointF(win.left() - 40, win.top() - 10), QPointF(win.right() + 40, win.top() - 10));
    // Shelf with painted plates.
    p.setPen(QPen(Ink, 1));
    p.setBrush(WoodDark);
    p.drawRect(QRectF(150, 96, 100, 6));
    for (int i = 0; i < 4; ++i) {
        // Plates of radius 11 stand 25 apart, which leaves 3 between them, and end at y 95, just
        // above the shelf at 96.
        const QPointF pc(163 + i * 25, 84);
        p.setBrush(Blouse);
        p.drawEllipse(pc, 11, 11);
        p.setPen(QPen(RoofBlue, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(pc, 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? FolkRed : RoofBlue);
        p.drawEllipse(pc, 2.5, 2.5);
        // The loop changes the pen twice, so the ink outline is set again for the rim of the next
        // plate.
        p.setPen(QPen(Ink, 1));
    }
    // The whitewashed stove with painted flowers and the cat asleep on it.
    QPainterPath stove;
    // The stove runs to x 420, so its right-hand side is cut by the page and only the left corners
    // look rounded.
    stove.addRoundedRect(QRectF(270, 150, 150, 200), 8, 8);
    QLinearGradient sg(QPointF(270, 0), QPointF(420, 0));
    sg.setColorAt(0, c(250, 246, 236));
    sg.setColorAt(1, c(210, 200, 186));
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(sg);
    p.drawPath(stove);
    p.setBrush(c(60, 30, 24));
    QPainterPath mouth;
    mouth.moveTo(300, 300);
    mouth.lineTo(300, 262);
    // Qt counts angles counterclockwise from the right, so starting at 180 with a sweep of -180
    // goes from the left end over the top to the right. The arc begins at (300, 262), where the
    // line before it ended, and so joins without a step.
    mouth.arcTo(QRectF(300, 246, 60, 32), 180, -180);
    mouth.lineTo(360, 300);
    mouth.closeSubpath();
    p.drawPath(mouth);
    S::glow(p, QPointF(330, 290), 40, c(255, 120, 40, 170));
    for (int i = 0; i < 3; ++i) {
        const QPointF fc(296 + i * 42, 196);
        p.setPen(Qt::NoPen);
        // 1.2566 is a fifth of a full turn in radians, so the five petals lie evenly around the
        // centre, which is painted over their inner ends.
        for (int k = 0; k < 5; ++k) {
            p.setBrush(i == 1 ? FolkRed : RoofBlue);
            p.drawEllipse(fc + QPointF(qCos(k * 1.2566) * 6, qSin(k * 1.2566) * 6), 4, 4);
        }
        p.setBrush(Gold);
        p.drawEllipse(fc, 3, 3);
        p.setPen(QPen(Leaf, 1.5));
        p.drawLine(fc + QPointF(-14, 14), fc + QPointF(-6, 6));
        p.drawLine(fc + QPointF(14, 14), fc + QPointF(6, 6));
    }
    F::cat(p, QPointF(340, 150), 30, true);
    // Warm lamp light over the whole room.
    p.save();
    // The light is applied before the figures and the table, so it warms the walls, stove and
    // floor while those later shapes keep their own colours.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    S::glow(p, QPointF(170, 300), 260, c(255, 190, 110, 90));
    p.restore();
    // Grandmother behind the table, Zorelia beside it.
    F::grandmother(p, QPointF(110, 440), 190, F::GrannyPose::HandsFolded, 1);
    F::GirlPose pose;
    pose.arms = F::Arms::HoldFront;
    pose.facing = -1;
    F::girl(p, QPointF(300, 478), 180, pose);
    // Table with an embroidered cloth, the samovar and the star on a saucer.
    QPainterPath table;
    // The table follows both figures so that it stands in front of them, and the samovar and
    // saucer follow the table so that they stand on it.
    table.addRect(QRectF(20, 352, 230, 16));
    QLinearGradient tg(QPointF(0, 352), QPointF(0, 368));
    tg.setColorAt(0, c(255, 252, 244));
    tg.setColorAt(1, c(230, 220, 204));
    p.setPen(QPen(Ink, 1));
    p.setBrush(tg);
    p.drawPath(table);
    p.setBrush(c(248, 242, 230));
    p.drawRect(QRectF(20, 368, 230, 40));
    p.setPen(QPen(FolkRed, 3));
    p.drawLine(QPointF(22, 396), QPointF(248, 396));
    p.setPen(QPen(FolkRed, 1.5, Qt::DotLine));
    p.drawLine(QPointF(22, 388), QPointF(248, 388));
    p.setPen(QPen(WoodDark, 6));
    p.drawLine(QPointF(34, 408), QPointF(34, 470));
    p.drawLine(QPointF(236, 408), QPointF(236, 470));
    // Samovar.
    const QPointF sv(70, 352);
    // The highlight sits up and to the left of the body's centre, and the gradient darkens to
    // brown at a distance of 40. All parts of the samovar are measured from sv, its foot on the
    // table top at y 352.
    QRadialGradient bg(sv + QPointF(-8, -40), 40);
    bg.setColorAt(0, c(255, 236, 160));
    bg.setColorAt(0.5, Gold);
    bg.setColorAt(1, c(150, 96, 30));
    p.setPen(QPen(Ink, 1));
    p.setBrush(bg);
    // The parts overlap by 2 so that no wall shows between them: the foot starts at -8 where the
    // body ends at -6, and the neck ends at -60 where the body starts at -62.
    p.drawRect(QRectF(sv.x() - 10, sv.y() - 8, 20, 8));
    p.drawEllipse(sv + QPointF(0, -34), 24, 28);
    p.drawRect(QRectF(sv.x() - 7, sv.y() - 72, 14, 12));
    p.drawEllipse(sv + QPointF(0, -76), 9, 5);
    p.setPen(QPen(c(150, 96, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(sv + QPointF(24, -30), sv + QPointF(34, -24));
    p.setPen(QPen(Ink, 1));
    // Saucer with Iskorka.
    const QPointF saucer(170, 350);
    p.setBrush(Blouse);
    p.drawEllipse(saucer, 26, 6);
    p.setPen(QPen(RoofBlue, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(saucer, 20, 4);
    F::spark(p, saucer + QPointF(0, -18), 16, 0, 1.1);
    frameLight(p, 0.4);
}

// --- Page 4: Setting off at dawn ----------------------------------------------------------
void sceneDawn(QPainter &p)
{
    Rand rnd(404);
    S::sky(p, QRectF(0, 0, W, 300),
        stops({ { 0, c(92, 112, 190) }, { 0.45, c(214, 156, 190) }, { 0.75, c(250, 186, 160) },
            { 1, c(255, 222, 160) } }));
    // The sun spans y 220 to 280 and is painted ahead of the hills, so the ridge around 262 can
    // cover its lower part and it seems to rise.
    S::sunDisc(p, QPointF(282, 250), 30, c(255, 236, 170), c(255, 190, 110));
    S::cloud(p, QPointF(110, 90), 120, c(255, 214, 214), c(200, 150, 190), rnd);
    S::cloud(p, QPointF(330, 150), 70, c(255, 220, 200), c(220, 160, 180), rnd);
    hillBand(p, rnd, 262, 36, 2, c(176, 150, 186), c(160, 140, 176), 0);
    // The haze goes between the two hill bands: it pales the far one, while the nearer one painted
    // next stays clear.
    S::fog(p, QRectF(0, 236, W, 40), c(255, 230, 220, 150));
    hillBand(p, rnd, 300, 26, 2, c(140, 170, 120), c(116, 156, 96), 0);
    // Home, far behind: the blue roof and grandmother at the gate.
    B::HouseStyle home;
    home.roof = RoofBlue;
    home.depth = 0.4;
    // House and grandmother shrink together, at 40 and 26 against 104 and 64 on the first page,
    // both roughly two and a half times smaller, so that they still fit each other.
    B::house(p, QPointF(62, 286), 40, home, rnd);
    F::grandmother(p, QPointF(100, 292), 26, F::GrannyPose::Waving, 1);
    meadow(p, rnd, 330, c(140, 186, 96), c(84, 140, 64));
    // The road starts at the gate beside the grandmother and comes after the meadow, which would
    // otherwise hide it. Its last point is at y 500, below the page, so it runs off the edge.
    S::road(p, { QPointF(96, 296), QPointF(150, 320), QPointF(130, 370), QPointF(210, 420), QPointF(230, 500) }, 6, 80,
        c(218, 190, 150), rnd);
    S::flowers(p, QRectF(0, 340, 400, 150), 90,
        { c(255, 255, 255), c(120, 140, 240), c(255, 220, 90), c(240, 120, 150) }, rnd);
    // Dew.
    for (int i = 0; i < 30; ++i)
        S::twinkle(p, QPointF(rnd.range(0, W), rnd.range(350, 480)), rnd.range(1.0, 2.2), c(255, 255, 255, 230));
    F::cat(p, QPointF(118, 462), 44, false);
    F::GirlPose pose;
    pose.arms = F::Arms::Basket;
    pose.facing = 1;
    pose.walking = true;
    // The girl has to be painted first, both because she yields the hand position and because the
    // basket belongs in front of her. Hanging it from that point keeps the two together when the
    // pose changes.
    const QPointF hand = F::girl(p, QPointF(250, 470), 184, pose);
    F::basket(p, hand + QPointF(0, -4), 44, true);
    frameLight(p, 0.25);
}

// --- Page 5: The mill by the river --------------------------------------------------------
void sceneMill(QPainter &p)
{
    Rand rnd(505);
    daySky(p, 250);
    S::cloud(p, QPointF(300, 70), 120, c(255, 255, 255), c(205, 220, 238), rnd);
    S::cloud(p, QPointF(80, 150), 70, c(255, 255, 255), c(210, 224, 240), rnd);
    // The blue strip of forest on the horizon, to the right.
    hillBand(p, rnd, 250, 20, 2, c(170, 200, 180), c(150, 190, 160), 0);
    // Thirty trees 6.5 apart run from x 230 to 418, past the right edge. Foot and height vary with
    // cycles of 3 and 4, so the same tree returns only after twelve, and the row does not look
    // stamped.
    for (int i = 0; i < 30; ++i)
        S::pine(p, QPointF(230 + i * 6.5, 248 + (i % 3)), 22 + (i % 4) * 4, c(90, 120, 150), rnd);
    // River.
    S::water(p, QRectF(0, 270, W, 40), c(160, 205, 235), c(110, 165, 215), c(240, 250, 255), rnd);
    // Mill hill.
    const QPainterPath hill
        = S::smooth({ QPointF(-20, 330), QPointF(60, 270), QPointF(160, 262), QPointF(260, 300), QPointF(420, 320) });
    // The smooth curve is only the skyline. Closing it along x 420, y 500 and x -20 gives an area
    // to fill and clip, and keeps the sides and bottom of the rim light outside the page.
    QPainterPath closedHill = hill;
    closedHill.lineTo(420, 500);
    closedHill.lineTo(-20, 500);
    closedHill.closeSubpath();
    S::fillVertical(p, closedHill, c(140, 192, 88), c(84, 146, 60));
    S::rimLight(p, closedHill, c(200, 230, 150, 160), 3);
    p.save();
    p.setClipPath(closedHill);
    S::grass(p, QRectF(0, 260, W, 230), 260, c(90, 150, 60), rnd);
    p.restore();
    B::windmill(p, QPointF(120, 300), 230, 18);
    // Sacks of flour by the door.
    for (int i = 0; i < 3; ++i) {
        // Sacks 18 wide stand 18 apart, so they touch, and the middle one is raised by 6 to break
        // the line.
        const QPointF sc(70 + i * 18, 300 - (i == 1 ? 6 : 0));
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(c(232, 214, 170));
        p.drawRoundedRect(QRectF(sc.x() - 9, sc.y() - 22, 18, 22), 6, 6);
    }
    S::road(p, { QPointF(140, 300), QPointF(190, 340), QPointF(170, 400), QPointF(220, 500) }, 10, 90, c(214, 190, 140),
        rnd);
    S::bush(p, QPointF(30, 420), 70, c(80, 140, 70), rnd);
    S::flowers(p, QRectF(0, 360, 400, 130), 60, { c(255, 255, 255), c(255, 220, 80), c(230, 90, 110) }, rnd);
    F::GirlPose pose;
    pose.arms = F::Arms::Basket;
    pose.facing = 1;
    const QPointF hand = F::girl(p, QPointF(196, 478), 158, pose);
    F::basket(p, hand + QPointF(0, -4), 38, true);
    F::miller(p, QPointF(290, 456), 200, true, 1);
    frameLight(p, 0.25);
}

// --- Page 6: The whispering forest --------------------------------------------------------
void sceneForest(QPainter &p)
{
    Rand rnd(606);
    S::sky(p, Page,
        stops({ { 0, c(70, 110, 80) }, { 0.45, c(170, 196, 130) }, { 0.7, c(120, 150, 90) }, { 1, c(70, 100, 60) } }));
    // Layers of trunks fading into the green light.
    const QColor layers[3] = { c(150, 170, 130), c(110, 120, 90), c(80, 70, 50) };
    for (int layer = 0; layer < 3; ++layer) {
        // Nearer layers have fewer but thicker trunks: 7, 5 and 3 of them, from 8 to 14 wide in
        // the first layer and 28 to 34 in the last.
        const int n = 7 - layer * 2;
        for (int i = 0; i < n; ++i) {
            const qreal x = rnd.range(0, W);
            const qreal w = 8 + layer * 10 + rnd.range(0, 6);
            QLinearGradient g(QPointF(x - w / 2, 0), QPointF(x + w / 2, 0));
            g.setColorAt(0, layers[layer].lighter(120));
            g.setColorAt(1, layers[layer].darker(120));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRect(QRectF(x - w / 2, 0, w, 360 + layer * 30));
        }
        // Fog follows every layer, so the farthest trunks end up under three veils and the nearest
        // under one, which gives the depth.
        S::fog(p, QRectF(0, 250 + layer * 20, W, 90), c(200, 220, 160, 70));
    }
    // Light rays from the upper left.
    for (int i = 0; i < 5; ++i)
        S::lightRay(p, QPointF(40 + i * 60, -10), 14 + i * 3, QPointF(150 + i * 80, 420), 60, c(255, 246, 190, 70));
    // Ground.
    const QPainterPath ground = S::ridge(Page, 380, 10, 2, rnd);
    // The ground must come after the layers: their nearer trunks end squarely at y 390 and 420,
    // and the soil from about 380 on hides those ends.
    S::fillVertical(p, ground, c(96, 130, 60), c(50, 76, 36));
    S::road(p, { QPointF(200, 370), QPointF(230, 400), QPointF(190, 440), QPointF(210, 500) }, 20, 110, c(150, 120, 80),
        rnd);
    // Big near trunks framing the path, with the owl in a hollow and the squirrel on a branch.
    for (int s = -1; s <= 1; s += 2) {
        const qreal x = s < 0 ? 36 : 360;
        QLinearGradient g(QPointF(x - 30, 0), QPointF(x + 30, 0));
        g.setColorAt(0, c(120, 90, 64));
        g.setColorAt(1, c(60, 42, 30));
        QPainterPath trunk;
        // The trunk is 52 wide at the top and flares to 88 at y 430. The path returns to its
        // starting point, so it needs no closing call.
        trunk.moveTo(x - 26, -10);
        trunk.lineTo(x + 26, -10);
        trunk.quadTo(x + 26, 380, x + 44, 430);
        trunk.lineTo(x - 44, 430);
        trunk.quadTo(x - 26, 380, x - 26, -10);
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(g);
        p.drawPath(trunk);
        p.setPen(QPen(c(50, 36, 26, 150), 1.2));
        for (int k = 0; k < 16; ++k) {
            // Bark lines start no lower than 400 and drop by at most 30, so they end by 430, the
            // foot of the trunk. Their x stays between -20 and 14 of the middle, well inside the
            // bark.
            const qreal y = rnd.range(0, 400);
            p.drawLine(QPointF(x + rnd.range(-20, 14), y), QPointF(x + rnd.range(-20, 14), y + rnd.range(10, 30)));
        }
    }
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(c(40, 26, 20));
    // The hollow has the same x as the right-hand trunk, 360, written out again here and for the
    // owl; all three must be moved together.
    p.drawEllipse(QPointF(360, 214), 16, 22);
    F::owl(p, QPointF(360, 232), 36);
    p.setPen(QPen(c(70, 50, 36), 7, Qt::SolidLine, Qt::RoundCap));
    // The branch starts inside the left trunk, so its round end is lost in the bark. At x 100 its
    // middle is at y 147.5, just under the squirrel placed at 140.
    p.drawLine(QPointF(50, 160), QPointF(130, 140));
    F::squirrel(p, QPointF(100, 140), 40);
    // Canopy.
    for (int i = 0; i < 12; ++i)
        S::bush(p, QPointF(i * 38 - 10, 40 + (i % 3) * 10), 90, c(60, 110, 60), rnd);
    // Ferns and mushrooms.
    S::fern(p, QPointF(60, 470), 70, c(80, 140, 60), rnd);
    S::fern(p, QPointF(350, 460), 60, c(80, 140, 60), rnd);
    S::fern(p, QPointF(120, 420), 40, c(90, 150, 70), rnd);
    S::mushroom(p, QPointF(300, 440), 22, c(160, 90, 50));
    S::mushroom(p, QPointF(316, 446), 14, c(200, 60, 50));
    F::GirlPose pose;
    pose.arms = F::Arms::Basket;
    pose.facing = 0;
    pose.walking = true;
    const QPointF hand = F::girl(p, QPointF(214, 476), 172, pose);
    p.save();
    // The basket is slightly see-through and the star is painted after it, small and dim, so that
    // it seems to shine from within. The restore returns to full opacity before the star is drawn.
    p.setOpacity(0.85);
    F::basket(p, hand + QPointF(0, -4), 40, false);
    p.restore();
    F::spark(p, hand + QPointF(2, 14), 8, -1, 0.3);
    frameLight(p, 0.45);
}

// --- Page 7 (and the last page): Zorelia's song -------------------------------------------
void sceneSong(QPainter &p)
{
    Rand rnd(777);
    S::sky(p, QRectF(0, 0, W, 360),
        stops(
            { { 0, c(40, 44, 110) }, { 0.5, c(140, 90, 160) }, { 0.85, c(240, 150, 130) }, { 1, c(255, 200, 140) } }));
    S::stars(p, QRectF(0, 0, W, 150), 40, rnd, 150);
    // Dark forest edge around the clearing.
    for (int i = 0; i < 14; ++i) {
        // Seven pines stand at x -10 to 98 and seven at 290 to 398, which leaves the middle open
        // for the clearing. The ground painted next covers their feet at y 360.
        const qreal x = i < 7 ? i * 18 - 10 : 290 + (i - 7) * 18;
        S::pine(p, QPointF(x, 360), 170 + (i % 3) * 30, c(30, 50, 60), rnd);
    }
    const QPainterPath ground = S::ridge(Page, 352, 12, 2, rnd);
    S::fillVertical(p, ground, c(70, 96, 80), c(36, 52, 44));
    p.save();
    p.setClipPath(ground);
    S::grass(p, QRectF(0, 340, W, 150), 200, c(80, 110, 80), rnd);
    p.restore();
    // Warm light of the star over the clearing.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    S::glow(p, QPointF(200, 330), 200, c(255, 200, 120, 120));
    p.restore();
    // Stump.
    QLinearGradient sg(QPointF(165, 0), QPointF(235, 0));
    sg.setColorAt(0, c(170, 120, 80));
    sg.setColorAt(1, c(100, 66, 40));
    p.setPen(QPen(Ink, 1));
    p.setBrush(sg);
    p.drawRect(QRectF(168, 430, 64, 44));
    p.setBrush(c(220, 180, 130));
    // The ellipse is as wide as the block below it, 64, and is drawn second to cover the block's
    // straight upper edge, which turns it into a round stump.
    p.drawEllipse(QPointF(200, 430), 32, 7);
    F::GirlPose pose;
    pose.arms = F::Arms::HoldFront;
    pose.sitting = true;
    pose.openMouth = true;
    pose.eyesClosed = true;
    const QPointF hands = F::girl(p, QPointF(200, 486), 176, pose);
    F::spark(p, hands + QPointF(0, -14), 15, 1, 1.4);
    // Notes of the song.
    const QColor note = c(255, 226, 150, 230);
    F::musicNote(p, QPointF(120, 250), 16, note, true);
    F::musicNote(p, QPointF(280, 230), 14, note, false);
    F::musicNote(p, QPointF(300, 300), 12, note, true);
    F::musicNote(p, QPointF(90, 320), 11, note, false);
    // Listeners: the hedgehog and the owl.
    F::hedgehog(p, QPointF(86, 468), 30);
    p.setPen(QPen(c(30, 40, 40), 6, Qt::SolidLine, Qt::RoundCap));
    // At x 360 this branch is at y 186.25, which is why the owl is placed at 186. The branch goes
    // on to x 410, out of the page.
    p.drawLine(QPointF(330, 190), QPointF(410, 180));
    F::owl(p, QPointF(360, 186), 34);
    for (int i = 0; i < 26; ++i)
        S::twinkle(p, QPointF(rnd.range(10, 390), rnd.range(200, 470)), rnd.range(1.2, 2.2), c(255, 250, 170, 230));
    frameLight(p, 0.4);
}

// --- Page 8: The white heron --------------------------------------------------------------
void sceneLake(QPainter &p)
{
    Rand rnd(808);
    S::sky(p, QRectF(0, 0, W, 260),
        stops({ { 0, c(110, 170, 226) }, { 0.8, c(206, 230, 240) }, { 1, c(250, 236, 210) } }));
    S::cloud(p, QPointF(110, 80), 100, c(255, 255, 255), c(214, 226, 240), rnd);
    // Star Mountain far across the water.
    QPainterPath mountain = S::smooth({ QPointF(130, 242), QPointF(200, 200), QPointF(250, 176), QPointF(292, 132),
        QPointF(312, 128), QPointF(340, 160), QPointF(380, 186), QPointF(430, 214) });
    // Closing at y 242 puts the mountain's foot 2 below the waterline at 240, where the hill band
    // and the water cover it.
    mountain.lineTo(430, 242);
    mountain.closeSubpath();
    S::fillVertical(p, mountain, c(140, 150, 196), c(176, 190, 214));
    S::rimLight(p, mountain, c(230, 230, 250, 160), 3);
    B::tower(p, QPointF(302, 134), 26, false);
    hillBand(p, rnd, 240, 14, 3, c(110, 160, 120), c(100, 150, 110), 0);
    // Water with the mountain's reflection.
    S::water(p, QRectF(0, 240, W, 250), c(170, 210, 236), c(80, 140, 200), c(250, 252, 255), rnd);
    p.save();
    p.setOpacity(0.25);
    QTransform flip;
    // A point at y is mapped to 480 - y, a mirror about the waterline at 240, so the summit at 128
    // reappears at 352. The two numbers belong together: if the water's edge moves, 480 must
    // become twice its new height.
    flip.translate(0, 480);
    flip.scale(1, -1);
    // The second argument combines the mirror with the transform already set. Replacing it instead
    // would lose the scale the caller gave the page.
    p.setTransform(flip, true);
    S::fillVertical(p, mountain, c(130, 140, 190), c(160, 170, 200));
    p.restore();
    for (int i = 0; i < 8; ++i)
        S::lilyPad(p, QPointF(rnd.range(20, 380), rnd.range(300, 460)), rnd.range(8, 16), i % 3 == 0);
    // The boat with Zorelia, drawn by the rope the heron holds.
    F::GirlPose pose;
    pose.sitting = true;
    pose.arms = F::Arms::Basket;
    pose.facing = 1;
    const QPointF hand = F::girl(p, QPointF(170, 396), 130, pose);
    F::basket(p, hand + QPointF(4, -2), 30, true);
    // The boat goes over the sitting girl so that its side hides her lower part, and the thin,
    // half-transparent strip of water then laps over the boat's bottom.
    B::boat(p, QPointF(180, 386), 150);
    S::water(p, QRectF(96, 396, 170, 10), c(120, 170, 214, 120), c(90, 150, 206, 120), c(250, 252, 255), rnd);
    p.save();
    // Together these map x to 640 - x, a mirror about x 320. The heron is placed on that axis, so
    // it turns to face the other way without moving.
    p.translate(640, 0);
    p.scale(-1, 1);
    F::heron(p, QPointF(320, 440), 190, false);
    p.restore();
    p.setPen(QPen(c(200, 180, 130), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath rope;
    // The ends of the rope are fixed numbers, not points returned by the boat or the heron, so
    // moving either of them means moving the rope by hand.
    rope.moveTo(254, 372);
    rope.quadTo(270, 360, 268, 330);
    p.drawPath(rope);
    S::reeds(p, QPointF(30, 480), 130, 14, rnd);
    S::reeds(p, QPointF(390, 486), 110, 10, rnd);
    frameLight(p, 0.25);
}

// --- Page 9: Fog at the foot of the mountain ----------------------------------------------
void sceneFog(QPainter &p)
{
    Rand rnd(909);
    S::sky(p, Page, stops({ { 0, c(70, 70, 120) }, { 0.5, c(150, 140, 170) }, { 1, c(110, 110, 130) } }));
    for (int layer = 0; layer < 4; ++layer) {
        // Each nearer layer is darker and a little stronger in colour: the brightness falls from
        // 150 through 122 and 94 to 66. With the larger trees and the fog laid after every layer,
        // this makes the distance.
        const QColor col = QColor::fromHsv(220, 40 + layer * 10, 150 - layer * 28);
        for (int i = 0; i < 9; ++i)
            S::pine(p, QPointF(i * 50 - 20 + (layer % 2) * 25, 260 + layer * 50), 130 + layer * 30 + (i % 3) * 14, col,
                rnd);
        S::fog(p, QRectF(-20, 200 + layer * 50, W + 40, 90), c(220, 220, 235, 150));
    }
    const QPainterPath ground = S::ridge(Page, 430, 8, 2, rnd);
    S::fillVertical(p, ground, c(90, 96, 100), c(50, 56, 60));
    S::road(p, { QPointF(230, 380), QPointF(200, 420), QPointF(230, 460), QPointF(200, 500) }, 30, 100,
        c(150, 140, 130), rnd);
    S::fog(p, QRectF(-20, 380, W + 40, 80), c(230, 230, 240, 160));
    // The star lights the way and the fog parts.
    const QPointF star(250, 240);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    S::glow(p, star, 230, c(255, 220, 140, 170));
    p.restore();
    // The ray and the star come after the screened glow and before the girl, so the light falls
    // behind her instead of across her face.
    S::lightRay(p, star, 10, QPointF(210, 470), 190, c(255, 236, 170, 90));
    F::spark(p, star, 22, 1, 1.6);
    F::GirlPose pose;
    pose.arms = F::Arms::Basket;
    pose.facing = 1;
    pose.lookUp = true;
    pose.walking = true;
    const QPointF hand = F::girl(p, QPointF(176, 474), 176, pose);
    F::basket(p, hand + QPointF(0, -4), 40, false);
    // A last veil, painted after the girl, reaches from y 440 past the bottom and hides where her
    // feet meet the ground at 474.
    S::fog(p, QRectF(-20, 440, W + 40, 70), c(230, 230, 240, 120));
    frameLight(p, 0.4);
}

// --- Page 10: On Star Mountain ------------------------------------------------------------
void sceneMountain(QPainter &p)
{
    Rand rnd(1010);
    S::sky(p, QRectF(0, 0, W, 330),
        stops(
            { { 0, c(76, 80, 160) }, { 0.45, c(200, 120, 150) }, { 0.8, c(250, 170, 120) }, { 1, c(255, 214, 140) } }));
    S::sunDisc(p, QPointF(340, 300), 30, c(255, 226, 150), c(255, 160, 90));
    S::cloud(p, QPointF(300, 120), 110, c(255, 200, 190), c(200, 130, 160), rnd);
    S::cloud(p, QPointF(80, 200), 80, c(255, 210, 200), c(210, 140, 160), rnd);
    // The valley far below: hills, the lake and the forest.
    hillBand(p, rnd, 320, 20, 3, c(170, 140, 180), c(150, 130, 170), 0);
    QPainterPath lake;
    lake.addEllipse(QPointF(300, 340), 60, 8);
    // The lake is filled between two hill bands, so that the nearer one painted next can overlap
    // its lower shore.
    S::fillVertical(p, lake, c(255, 210, 170), c(240, 180, 160));
    hillBand(p, rnd, 360, 14, 3, c(120, 120, 150), c(110, 110, 140), 0);
    // Mountain top.
    QPainterPath rock;
    // The outline goes 20 beyond both sides and 10 below the page, so that only the upper slope of
    // the rim light is visible.
    rock.moveTo(-20, 500);
    rock.lineTo(-20, 400);
    rock.quadTo(80, 370, 160, 372);
    rock.quadTo(260, 376, 330, 420);
    rock.quadTo(380, 450, 420, 470);
    rock.lineTo(420, 500);
    rock.closeSubpath();
    S::fillVertical(p, rock, c(150, 120, 110), c(90, 70, 70));
    S::rimLight(p, rock, c(255, 200, 150, 200), 4);
    p.save();
    p.setClipPath(rock);
    S::grass(p, QRectF(0, 370, W, 120), 120, c(120, 110, 80), rnd);
    p.restore();
    B::tower(p, QPointF(130, 388), 330, true);
    // Steps up to the tower door.
    for (int i = 0; i < 6; ++i) {
        // The steps go down to the right, 22 across and 12 down each time. At 30 wide they overlap
        // by 8 across, and alternate shades keep them apart.
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(i % 2 ? Stone : Stone.lighter(110));
        p.drawRect(QRectF(150 + i * 22, 392 + i * 12, 30, 8));
    }
    F::GirlPose pose;
    pose.arms = F::Arms::Basket;
    pose.facing = -1;
    pose.lookUp = true;
    const QPointF hand = F::girl(p, QPointF(300, 476), 150, pose);
    F::basket(p, hand + QPointF(0, -4), 34, true);
    frameLight(p, 0.3);
}

// A stone parapet across the bottom of the picture: the top of the tower.
void parapet(QPainter &p, qreal top)
{
    // Wall and merlons share one gradient fixed to the page, not to each rectangle, so the shading
    // runs on across them. Scenes call parapet after the figure to hide her lower part, which
    // makes her stand behind the wall.
    QLinearGradient g(QPointF(0, top), QPointF(0, H));
    g.setColorAt(0, c(150, 140, 150));
    g.setColorAt(1, c(90, 84, 96));
    p.setPen(QPen(Ink, 1));
    p.setBrush(g);
    // The wall goes 2 past both sides and 26 below the page, which keeps its outline out of sight
    // there. Its top at top + 26 lies 4 above the lower edge of the merlons, so they join.
    p.drawRect(QRectF(-2, top + 26, W + 4, H - top));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(i * 90 - 10, top, 50, 30));
    p.setPen(QPen(c(80, 74, 84), 0.8));
    for (int row = 0; row < 5; ++row) {
        // Courses are 18 high, and every other one shifts its upright joints by 25, half a stone,
        // as in real masonry.
        const qreal y = top + 40 + row * 18;
        p.drawLine(QPointF(0, y), QPointF(W, y));
        for (int k = 0; k < 9; ++k)
            p.drawLine(QPointF(k * 50 + (row % 2) * 25, y), QPointF(k * 50 + (row % 2) * 25, y + 18));
    }
}

// --- Page 11: The evening star ------------------------------------------------------------
void sceneEveningStar(QPainter &p)
{
    Rand rnd(1111);
    S::sky(p, Page,
        stops({ { 0, c(24, 26, 80) }, { 0.45, c(96, 60, 140) }, { 0.7, c(220, 120, 120) }, { 0.82, c(255, 190, 130) },
            { 1, c(255, 200, 140) } }));
    S::stars(p, QRectF(0, 0, W, 200), 50, rnd, 200);
    S::twinkle(p, QPointF(86, 96), 9, c(255, 250, 220));
    hillBand(p, rnd, 380, 24, 3, c(80, 60, 110), c(60, 44, 90), 0);
    for (int i = 0; i < 20; ++i)
        S::pine(p, QPointF(i * 21, 388 + (i % 3) * 2), 30 + (i % 4) * 6, c(40, 40, 70), rnd);
    F::GirlPose pose;
    pose.arms = F::Arms::RaiseBoth;
    pose.lookUp = true;
    const QPointF hands = F::girl(p, QPointF(200, 500), 250, pose);
    // The star floats 36 above the point returned for the raised hands, so it seems to be let go
    // rather than held.
    F::spark(p, hands + QPointF(0, -36), 22, 1, 1.5);
    parapet(p, 420);
    frameLight(p, 0.35);
}

// --- Page 12: Goodbye, Iskorka ------------------------------------------------------------
void sceneFarewell(QPainter &p)
{
    Rand rnd(1212);
    nightSky(p, 420, rnd, 220);
    S::moon(p, QPointF(330, 330), 20, c(60, 70, 130));
    hillBand(p, rnd, 400, 20, 3, c(40, 40, 80), c(30, 30, 64), 0);
    // The golden thread the star leaves behind.
    QPainterPath trail;
    trail.moveTo(150, 300);
    trail.cubicTo(260, 280, 120, 180, 230, 150);
    trail.cubicTo(300, 130, 250, 90, 272, 70);
    for (int i = 0; i < 60; ++i) {
        // t grows from 0 to 59/60, so the thread gets brighter and thicker towards the star: at t
        // 0.5 the alpha is 140 and the radius 1.6. The path ends at (272, 70), right under the
        // star drawn at (272, 66).
        const qreal t = i / 60.0;
        const QPointF pt = trail.pointAtPercent(t);
        p.setPen(Qt::NoPen);
        p.setBrush(c(255, 220, 120, int(60 + 160 * t)));
        p.drawEllipse(pt, 0.8 + 1.6 * t, 0.8 + 1.6 * t);
        // Picks dots 4, 13, 22 and so on to 58, seven in all, for a sparkle up to 6 away in either
        // direction.
        if (i % 9 == 4)
            S::twinkle(p, pt + QPointF(rnd.range(-6, 6), rnd.range(-6, 6)), 3, c(255, 240, 190));
    }
    F::spark(p, QPointF(272, 66), 12, 1, 1.6);
    F::GirlPose pose;
    pose.arms = F::Arms::WaveRight;
    pose.lookUp = true;
    pose.facing = 1;
    F::girl(p, QPointF(150, 520), 230, pose);
    parapet(p, 440);
    frameLight(p, 0.35);
}

// --- Page 13: The way home ----------------------------------------------------------------
void sceneWayHome(QPainter &p)
{
    Rand rnd(1313);
    nightSky(p, 300, rnd, 200);
    const QPointF star(200, 60);
    S::lightRay(p, star, 6, QPointF(210, 430), 240, c(255, 236, 170, 60));
    S::twinkle(p, star, 14, c(255, 246, 200));
    F::spark(p, star, 8, 1, 1.0);
    hillBand(p, rnd, 300, 30, 2, c(36, 50, 90), c(30, 40, 76), 0);
    // Far village lights.
    for (int i = 0; i < 9; ++i)
        S::glow(p, QPointF(40 + i * 14 + rnd.range(-4, 4), 284 + rnd.range(-4, 4)), 4, c(255, 200, 110, 220));
    hillBand(p, rnd, 340, 20, 2, c(40, 66, 70), c(30, 50, 56), 0);
    S::road(p, { QPointF(110, 300), QPointF(180, 340), QPointF(150, 390), QPointF(240, 440), QPointF(260, 500) }, 8,
        130, c(120, 116, 120), rnd);
    // The miller drives, Zorelia rides wrapped in a sheepskin.
    F::GirlPose pose;
    pose.sitting = true;
    pose.lookUp = true;
    pose.facing = 1;
    pose.arms = F::Arms::HoldFront;
    F::girl(p, QPointF(110, 418), 120, pose);
    // Sheepskin coat over her shoulders, with its white fleece collar.
    QPainterPath coat;
    // The coat is drawn with fixed points, symmetrical about x 110, where the girl sits. If she is
    // moved, the coat and its collar must be moved by the same amount.
    coat.moveTo(78, 400);
    coat.quadTo(74, 360, 92, 352);
    coat.quadTo(110, 346, 128, 352);
    coat.quadTo(146, 360, 142, 400);
    coat.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(c(160, 112, 66));
    p.drawPath(coat);
    p.setPen(QPen(c(245, 238, 222), 6, Qt::SolidLine, Qt::RoundCap));
    // Qt takes arc angles in sixteenths of a degree. From 200 degrees over 140 counterclockwise is
    // the lower part of the ellipse, so the collar hangs in a curve below the chin.
    p.drawArc(QRectF(88, 344, 44, 18), 200 * 16, 140 * 16);
    F::miller(p, QPointF(200, 414), 150, false, 1);
    // The cart is painted after both riders so that its side hides their lower parts and they
    // appear to sit in it.
    B::cart(p, QPointF(150, 460), 160);
    F::horse(p, QPointF(300, 462), 110);
    frameLight(p, 0.4);
}

// --- Page 14: The brightest star ----------------------------------------------------------
void sceneBrightestStar(QPainter &p)
{
    Rand rnd(1414);
    // A horizon of 490 fills the whole page with sky and stars; the house then covers the lower
    // part.
    nightSky(p, 490, rnd, 180);
    S::twinkle(p, QPointF(300, 56), 18, c(255, 246, 200));
    F::spark(p, QPointF(300, 56), 10, 1, 1.2);
    // The gable of the house, close up, with its lit window.
    QPolygonF gable;
    gable << QPointF(-40, 490) << QPointF(-40, 240) << QPointF(200, 110) << QPointF(440, 240) << QPointF(440, 490);
    QLinearGradient wg(QPointF(0, 110), QPointF(0, 490));
    wg.setColorAt(0, c(120, 80, 50));
    wg.setColorAt(1, c(80, 54, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(wg);
    p.drawPolygon(gable);
    p.setPen(QPen(c(60, 40, 26), 1.4));
    for (int i = 0; i < 18; ++i) {
        const qreal y = 130 + i * 20;
        p.drawLine(QPointF(-40, y), QPointF(440, y));
    }
    // The roof's line runs 10 above the tip of the gable and 8 above its eaves. Being 18 thick, it
    // reaches about 10 down on the slope, enough to cover the raw edge of the wall.
    p.setPen(QPen(RoofBlue.darker(130), 18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(200, 100), QPointF(-40, 232));
    p.drawLine(QPointF(200, 100), QPointF(440, 232));
    p.setPen(QPen(Blouse, 3, Qt::DotLine, Qt::RoundCap));
    p.drawLine(QPointF(200, 116), QPointF(-40, 248));
    p.drawLine(QPointF(200, 116), QPointF(440, 248));
    // Shutters, frame, carved top, sill and flower box are all measured from this rectangle. The
    // two faces are not, so they have to be adjusted by hand when the window moves.
    const QRectF glass(110, 250, 180, 170);
    S::glow(p, glass.center(), 220, c(255, 200, 110, 120));
    // Inside: the warm room and the two faces at the window.
    p.save();
    // Both figures are placed with y 520 and 560, far below the pane's lower edge at 420, so the
    // clip leaves only their upper parts at the window.
    p.setClipRect(glass);
    QRadialGradient room(glass.center() + QPointF(0, 40), 200);
    room.setColorAt(0, c(255, 220, 150));
    room.setColorAt(1, c(210, 130, 70));
    p.fillRect(glass, room);
    F::grandmother(p, QPointF(160, 520), 250, F::GrannyPose::HandsFolded, 1);
    F::GirlPose pose;
    pose.lookUp = true;
    pose.facing = 1;
    pose.nightgown = true;
    pose.arms = F::Arms::HoldFront;
    F::girl(p, QPointF(240, 560), 260, pose);
    p.restore();
    // Window frame, shutters and the carved top.
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(RoofBlue);
    // Each shutter stands 8 from the pane and is 62 wide, so its middle is 39 from the glass,
    // where the light stripe goes.
    p.drawRect(QRectF(glass.left() - 70, glass.top(), 62, glass.height()));
    p.drawRect(QRectF(glass.right() + 8, glass.top(), 62, glass.height()));
    p.setPen(QPen(RoofBlue.lighter(140), 3));
    p.drawLine(QPointF(glass.left() - 39, glass.top() + 20), QPointF(glass.left() - 39, glass.bottom() - 20));
    p.drawLine(QPointF(glass.right() + 39, glass.top() + 20), QPointF(glass.right() + 39, glass.bottom() - 20));
    p.setPen(QPen(Blouse, 8));
    p.setBrush(Qt::NoBrush);
    // With a pen of 8 the frame covers 4 inside the pane and 4 outside, which hides the hard edge
    // where the room was clipped.
    p.drawRect(glass);
    p.drawLine(QPointF(glass.center().x(), glass.top()), QPointF(glass.center().x(), glass.bottom()));
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(Blouse);
    QPainterPath top;
    top.moveTo(glass.left() - 16, glass.top() - 4);
    top.lineTo(glass.center().x(), glass.top() - 56);
    top.lineTo(glass.right() + 16, glass.top() - 4);
    top.closeSubpath();
    p.drawPath(top);
    p.setBrush(FolkRed);
    p.drawEllipse(QPointF(glass.center().x(), glass.top() - 22), 8, 8);
    p.setBrush(Blouse);
    p.drawRect(QRectF(glass.left() - 20, glass.bottom(), glass.width() + 40, 14));
    // Flower box and the cat on the sill.
    p.setBrush(WoodDark);
    p.drawRect(QRectF(glass.left() - 10, glass.bottom() + 14, glass.width() + 20, 20));
    for (int k = 0; k < 9; ++k) {
        // The flowers are painted after the box and centred 2 above its top edge, so they seem to
        // grow out of it. They stand 22 apart, from x 110 to 286.
        p.setBrush(k % 2 ? FolkRed : GoldLight);
        p.drawEllipse(QPointF(glass.left() + k * 22, glass.bottom() + 12), 7, 7);
    }
    F::cat(p, QPointF(330, glass.bottom()), 50, false);
    frameLight(p, 0.35);
}

} // namespace

// The scene functions are local to this source, so this list is the way to reach them, and a new
// scene needs a row here. The numbers rise in steps of ten except for 77, so code must look a
// scene up by its number and not work out an index.
QList<PageScene> pageScenes()
{
    return {
        { 10, sceneVillage },
        { 20, sceneGardenStar },
        { 30, sceneKitchen },
        { 40, sceneDawn },
        { 50, sceneMill },
        { 60, sceneForest },
        { 77, sceneSong },
        { 80, sceneLake },
        { 90, sceneFog },
        { 100, sceneMountain },
        { 110, sceneEveningStar },
        { 120, sceneFarewell },
        { 130, sceneWayHome },
        { 140, sceneBrightestStar },
    };
}

void drawErrorPicture(QPainter &p)
{
    Rand rnd(999);
    QRadialGradient bg(QPointF(200, 220), 340);
    bg.setColorAt(0, c(250, 242, 222));
    bg.setColorAt(1, LinenDark);
    p.fillRect(Page, bg);
    // Embroidered bands above and below, as on a folk towel.
    const QImage upper = Ornament::band(400, 41, 3, Ornament::BandStyle::Upper, c(250, 242, 222));
    const QImage lower = Ornament::band(400, 41, 3, Ornament::BandStyle::Lower, c(250, 242, 222));
    // Drawing into 380 by 39 shrinks the band by about a twentieth both ways, so the stitches keep
    // their shape. The two bands lie 24 from the top and from the bottom of the page.
    p.drawImage(QRectF(10, 24, 380, 39), upper);
    p.drawImage(QRectF(10, 427, 380, 39), lower);
    // An empty picture frame with the black cat asleep in front of it.
    const QRectF frame(80, 110, 240, 200);
    p.setPen(QPen(Ink, 1.2, Qt::DashLine));
    p.setBrush(c(255, 252, 240));
    p.drawRoundedRect(frame, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(c(214, 196, 160, 120));
    QPainterPath hill;
    hill.moveTo(frame.left() + 20, frame.bottom() - 30);
    hill.quadTo(frame.center().x(), frame.bottom() - 90, frame.right() - 20, frame.bottom() - 30);
    hill.closeSubpath();
    p.drawPath(hill);
    S::sunDisc(p, QPointF(frame.right() - 60, frame.top() + 60), 14, c(255, 236, 190), c(250, 210, 150));
    F::cat(p, QPointF(200, 330), 48, true);
    QFont f(QStringLiteral("Old Standard TT"));
    // The size is set in pixels, so the text keeps its proportion to the page whatever the
    // resolution of the surface. If the named family is not installed, Qt picks another one.
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(FolkRedDark);
    p.drawText(QRectF(0, 352, W, 30), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Картинка потерялась"));
    f.setBold(false);
    f.setPixelSize(17);
    // The painter holds its own copy of the font, so the changes to f take effect only when it is
    // set again.
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRectF(0, 384, W, 26), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("но сказка продолжается"));
    S::vignette(p, Page, 0.15);
}

} // namespace Lumora::Book
