// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleryscenes.h"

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

// The scenes place most things at literal coordinates meant for a 400 by 275 picture. Changing W
// or H would resize the backgrounds and frames taken from Area, but leave villages, rivers and
// captions where they are.
constexpr qreal W = 400;
constexpr qreal H = 275;
const QRectF Area(0, 0, W, H);

// Sizes are whole pixels, so 7.5 and 8 both give an 8 pixel font. The lower bound of 1 matters
// because Qt does not accept a pixel size of zero or less. If the family is not installed, Qt
// substitutes another one and text widths change.
QFont mapFont(qreal px, bool bold = false)
{
    QFont f(QStringLiteral("Old Standard TT"));
    f.setPixelSize(qMax(1, qRound(px)));
    f.setBold(bold);
    return f;
}

// Centres the text on `at` by the bounds of its letters, not by the baseline. It returns with no
// pen and with `colour` as the brush, so whatever is drawn next has to set its own pen.
void label(QPainter &p, QPointF at, const QString &text, qreal px, const QColor &colour, bool bold = false)
{
    // A pale outline under the letters keeps them legible over the drawing.
    QPainterPath path;
    path.addText(0, 0, mapFont(px, bold), text);
    // The path is built at the origin because its size is known only afterwards. With a box
    // centred on (20, -3) and `at` at (100, 226), the shift is (80, 229), which brings the centre
    // onto `at`.
    const QRectF b = path.boundingRect();
    path.translate(at.x() - b.center().x(), at.y() - b.center().y());
    // The stroke straddles the letter edge: at 9 pixels it is 1.98 wide, so about 1 unit shows
    // outside. The fill has to follow it, or the inner half would eat into the letters. Round
    // joins keep sharp corners from growing spikes.
    p.setPen(QPen(withAlpha(Parchment, 220), px * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// The fill and the light along the crest use one path, so the edge follows the slope exactly. Call
// it for the farthest ridge first, since later ridges paint over earlier ones.
void hills(QPainter &p, Rand &rnd, qreal baseY, qreal amp, int bumps, const QColor &top, const QColor &bottom)
{
    const QPainterPath hill = S::ridge(Area, baseY, amp, bumps, rnd);
    S::fillVertical(p, hill, top, bottom);
    S::rimLight(p, hill, withAlpha(top.lighter(125), 150), 2.5);
}

void parchment(QPainter &p, Rand &rnd)
{
    // The corners lie about 243 units from the centre, inside the radius of 260, so they come
    // close to the darker end colour without quite reaching it.
    QRadialGradient g(Area.center(), 260);
    g.setColorAt(0, c(248, 238, 212));
    g.setColorAt(1, c(214, 190, 146));
    p.fillRect(Area, g);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(c(170, 130, 80, rnd.below(14) + 4));
        p.drawEllipse(QPointF(rnd.range(0, W), rnd.range(0, H)), rnd.range(4, 30), rnd.range(3, 20));
    }
}

// --- 1: Map of Yasnorechye and its surroundings -----------------------------------------------
void mapValley(QPainter &p)
{
    // One generator serves the whole map in sequence: stains, hill bumps, trees, then grass. An
    // extra random draw early on shifts everything scattered after it. The parchment has to come
    // first because it fills the whole area.
    Rand rnd(1);
    parchment(p, rnd);
    const QColor inkMap(90, 60, 40);
    // The river with its loop round the village.
    QPainterPath river = S::smooth({ QPointF(410, 250), QPointF(320, 236), QPointF(220, 246), QPointF(140, 254),
        QPointF(70, 244), QPointF(42, 206), QPointF(52, 164), QPointF(40, 120), QPointF(20, 90), QPointF(-10, 70) });
    p.setBrush(Qt::NoBrush);
    // The same course is stroked twice. The pale line, 2 wide, over the darker one, 5 wide, leaves
    // a bank of 1.5 on each side. Both ends run past the picture's edge, which keeps the round
    // caps out of view.
    p.setPen(QPen(c(120, 160, 200), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    p.setPen(QPen(c(170, 200, 226), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    // Hills drawn as little bumps.
    p.setPen(QPen(inkMap, 0.8));
    for (int i = 0; i < 14; ++i) {
        const QPointF h(rnd.range(20, 380), rnd.range(30, 130));
        // Keeps bumps 50 units away from the mountain and the forest. A point at (300, 90) is
        // about 36 from (330, 70) and is dropped, so fewer than 14 may appear. The point is drawn
        // from the generator before the test, so a skip does not shift later values.
        if (QLineF(h, QPointF(330, 70)).length() < 50 || QLineF(h, QPointF(220, 110)).length() < 50)
            continue;
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so this is
        // the upper half of the ellipse.
        p.drawArc(QRectF(h.x() - 10, h.y() - 5, 20, 12), 0, 180 * 16);
    }
    // The lake.
    QPainterPath lake = S::smooth({ QPointF(262, 150), QPointF(290, 132), QPointF(330, 136), QPointF(348, 156),
        QPointF(322, 176), QPointF(280, 174), QPointF(262, 150) });
    lake.closeSubpath();
    p.setPen(QPen(c(100, 140, 180), 1.2));
    p.setBrush(c(170, 206, 230));
    p.drawPath(lake);
    p.setPen(QPen(c(120, 170, 210), 0.7));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(285 + i * 8, 150 + i * 4), QPointF(298 + i * 8, 150 + i * 4));
    // The forest.
    for (int i = 0; i < 26; ++i) {
        // The point is the middle of the crown's base: the tip is 8 above it and the trunk reaches
        // 2 below. Trees come in random order, so a higher one may overlap a lower one.
        const QPointF t(rnd.range(180, 250), rnd.range(88, 140));
        p.setPen(QPen(inkMap, 0.6));
        p.setBrush(c(110, 150, 90));
        QPolygonF tri;
        tri << t + QPointF(0, -8) << t + QPointF(-4, 0) << t + QPointF(4, 0);
        p.drawPolygon(tri);
        p.drawLine(t, t + QPointF(0, 2));
    }
    // Star Mountain with its tower: a peak with a shaded side and a smaller shoulder.
    QPolygonF shoulder;
    shoulder << QPointF(292, 92) << QPointF(308, 64) << QPointF(324, 92);
    p.setPen(QPen(inkMap, 0.9));
    p.setBrush(c(200, 184, 164));
    p.drawPolygon(shoulder);
    QPolygonF peak;
    peak << QPointF(306, 92) << QPointF(332, 44) << QPointF(366, 92);
    p.setBrush(c(214, 196, 172));
    p.drawPolygon(peak);
    QPolygonF shade;
    // The shade shares the peak's right edge and bends inwards through (336, 64), leaving the left
    // side lit. It has no pen, so the peak's outline is not drawn twice.
    shade << QPointF(332, 44) << QPointF(366, 92) << QPointF(340, 92) << QPointF(336, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(c(150, 120, 100, 150));
    p.drawPolygon(shade);
    p.setPen(QPen(inkMap, 0.6));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(322 - i * 3, 62 + i * 8), QPointF(318 - i * 4, 68 + i * 8));
    p.setPen(QPen(inkMap, 1));
    p.setBrush(Stone);
    // The wall ends at y 44 and is centred on x 332, exactly the tip of the peak. Move both
    // rectangles together with the peak and with the end of the dotted way.
    p.drawRect(QRectF(329, 30, 6, 14));
    p.drawRect(QRectF(327, 28, 10, 3));
    // The meadow.
    p.setPen(QPen(c(110, 150, 90), 0.7));
    for (int i = 0; i < 12; ++i) {
        const QPointF t(rnd.range(96, 150), rnd.range(150, 176));
        p.drawLine(t, t + QPointF(-1.5, -3));
        p.drawLine(t, t + QPointF(0, -3.5));
        p.drawLine(t, t + QPointF(1.5, -3));
    }
    // The mill.
    const QPointF mill(160, 178);
    p.setBrush(WoodLight);
    p.drawRect(QRectF(mill.x() - 4, mill.y() - 10, 8, 10));
    p.setPen(QPen(inkMap, 1.2));
    // The two sails cross at 10 above the mill's foot, the middle of the body's top edge.
    p.drawLine(mill + QPointF(-8, -18), mill + QPointF(8, -2));
    p.drawLine(mill + QPointF(8, -18), mill + QPointF(-8, -2));
    // The village and the house with the blue roof.
    p.setPen(QPen(inkMap, 0.7));
    for (int i = 0; i < 9; ++i) {
        // Three rows of three, each row 9 lower and 4 further right. The last house, i = 8, lands
        // at (108, 206), just above the start of the dotted way at (108, 214), so the blue roof
        // marks where the journey begins.
        const QPointF h(76 + (i % 3) * 12 + (i / 3) * 4, 188 + (i / 3) * 9);
        p.setBrush(i == 8 ? RoofBlue : FolkRed.lighter(130));
        QPolygonF roof;
        roof << h + QPointF(-4, -3) << h + QPointF(0, -7) << h + QPointF(4, -3);
        p.drawPolygon(roof);
        p.setBrush(WoodLight);
        p.drawRect(QRectF(h.x() - 3, h.y() - 3, 6, 5));
    }
    // Zorelia's way, dotted in red.
    QPainterPath way = S::smooth({ QPointF(108, 214), QPointF(134, 204), QPointF(156, 182), QPointF(190, 150),
        QPointF(214, 120), QPointF(250, 126), QPointF(272, 150), QPointF(310, 154), QPointF(322, 118), QPointF(330, 92),
        QPointF(332, 50) });
    p.setPen(QPen(FolkRed, 1.6, Qt::DotLine, Qt::RoundCap));
    // Without this the brush left from the last house would fill the area enclosed by the open
    // path.
    p.setBrush(Qt::NoBrush);
    p.drawPath(way);
    label(p, QPointF(100, 226), QStringLiteral("Ясноречье"), 9, inkMap, true);
    label(p, QPointF(160, 192), QStringLiteral("мельница"), 7.5, inkMap);
    label(p, QPointF(214, 80), QStringLiteral("Шепчущий лес"), 8, inkMap);
    label(p, QPointF(306, 186), QStringLiteral("озеро Зеркальное"), 8, inkMap);
    label(p, QPointF(334, 102), QStringLiteral("Звёздная гора"), 8, inkMap, true);
    label(p, QPointF(260, 258), QStringLiteral("река Ясная"), 7.5, c(70, 110, 150));
    label(p, QPointF(122, 144), QStringLiteral("луг"), 7.5, inkMap);
    // Compass rose.
    const QPointF cr(368, 226);
    p.setPen(QPen(inkMap, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cr, 14, 14);
    for (int k = 0; k < 4; ++k) {
        // Saving and restoring round each needle keeps the quarter turns from adding up. Needle 0
        // is unrotated and points up, which makes it the red north needle; its tip reaches 4
        // beyond the circle.
        p.save();
        p.translate(cr);
        p.rotate(k * 90);
        QPolygonF needle;
        needle << QPointF(0, -18) << QPointF(-3.5, 0) << QPointF(3.5, 0);
        p.setBrush(k == 0 ? FolkRed : inkMap);
        p.drawPolygon(needle);
        p.restore();
    }
    label(p, cr + QPointF(0, -25), QStringLiteral("С"), 7, inkMap, true);
    // Title cartouche and frame.
    p.setPen(QPen(inkMap, 0.8));
    // The panel is nearly opaque and is painted late, so it hides any hill bumps that fell in this
    // corner. Both title lines are centred on x 91, the middle of its width.
    p.setBrush(withAlpha(c(252, 244, 222), 230));
    p.drawRoundedRect(QRectF(16, 14, 150, 36), 6, 6);
    label(p, QPointF(91, 26), QStringLiteral("Карта Ясноречья"), 11, FolkRedDark, true);
    label(p, QPointF(91, 40), QStringLiteral("и окрестностей"), 8, inkMap);
    p.setPen(QPen(inkMap, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Area.adjusted(5, 5, -5, -5));
    p.setPen(QPen(FolkRed, 0.8));
    p.drawRect(Area.adjusted(8, 8, -8, -8));
    S::vignette(p, Area, 0.25);
}

// --- 2: The village ---------------------------------------------------------------------------
void village(QPainter &p)
{
    Rand rnd(2);
    S::sky(p, QRectF(0, 0, W, 160), stops({ { 0, c(96, 160, 222) }, { 1, c(230, 240, 236) } }));
    S::cloud(p, QPointF(80, 40), 90, Qt::white, c(210, 224, 240), rnd);
    S::cloud(p, QPointF(300, 60), 110, Qt::white, c(210, 224, 240), rnd);
    S::sunDisc(p, QPointF(200, 30), 12, c(255, 240, 170), c(255, 214, 130));
    hills(p, rnd, 140, 26, 3, c(160, 196, 176), c(140, 184, 150));
    hills(p, rnd, 170, 24, 2, c(140, 192, 96), c(110, 170, 80));
    // Lime alley along the ridge.
    for (int i = 0; i < 9; ++i)
        S::tree(p, QPointF(20 + i * 18, 150 + (i % 2) * 3), 30, c(90, 150, 80), rnd);
    // Houses up the slope.
    for (int i = 0; i < 8; ++i) {
        B::HouseStyle st;
        st.roof = i == 7 ? RoofBlue : (i % 2 ? c(170, 70, 60) : c(110, 140, 90));
        st.depth = 0.4;
        st.smoke = i % 3 == 0;
        // Two rows of four; the second is 22 further right, 30 lower and 6 larger, and is painted
        // later, so it stands in front. House 5 gets x 264, y 200 and size 36. House 7, the last
        // one, has the blue roof.
        const qreal x = 190 + (i % 4) * 52 + (i / 4) * 22;
        const qreal y = 170 + (i / 4) * 30;
        B::house(p, QPointF(x, y), 30 + (i / 4) * 6, st, rnd);
    }
    B::well(p, QPointF(150, 210), 40);
    // The river's bend in front.
    QPainterPath river = S::smooth({ QPointF(-10, 230), QPointF(120, 216), QPointF(260, 236), QPointF(410, 226) });
    // Turns the upper bank into a closed band. The side edges lie outside the picture, so just the
    // top and bottom of the water show.
    river.lineTo(410, 250);
    river.lineTo(-10, 256);
    river.closeSubpath();
    S::fillVertical(p, river, c(150, 200, 235), c(100, 160, 214));
    p.setPen(QPen(c(240, 250, 255, 190), 1));
    for (int i = 0; i < 12; ++i) {
        const QPointF a(rnd.range(0, W), rnd.range(230, 248));
        p.drawLine(a, a + QPointF(10, 0));
    }
    const QPainterPath bank = S::ridge(Area, 262, 6, 3, rnd);
    S::fillVertical(p, bank, c(120, 180, 80), c(80, 140, 60));
    S::flowers(p, QRectF(0, 256, W, 20), 30, { Qt::white, c(250, 210, 60) }, rnd);
    S::birch(p, QPointF(30, 264), 110, rnd);
    S::birch(p, QPointF(380, 268), 90, rnd);
    S::vignette(p, Area, 0.2);
}

// --- 3: The miller's windmill -----------------------------------------------------------------
void mill(QPainter &p)
{
    Rand rnd(3);
    S::sky(p, QRectF(0, 0, W, 170), stops({ { 0, c(100, 164, 224) }, { 1, c(226, 238, 240) } }));
    S::cloud(p, QPointF(300, 40), 110, Qt::white, c(210, 224, 240), rnd);
    hills(p, rnd, 150, 14, 3, c(170, 200, 180), c(150, 190, 160));
    for (int i = 0; i < 40; ++i)
        S::pine(p, QPointF(200 + i * 5.5, 150 + (i % 3)), 18 + (i % 4) * 3, c(90, 120, 150), rnd);
    S::water(p, QRectF(0, 170, W, 100), c(160, 205, 235), c(110, 165, 215), c(240, 250, 255), rnd);
    QPainterPath hill = S::smooth({ QPointF(-20, 190), QPointF(60, 152), QPointF(150, 148), QPointF(220, 180),
        QPointF(270, 214), QPointF(310, 250), QPointF(330, 290) });
    // Closes the slope beyond the left and bottom edges, where the straight sides cannot be seen.
    // The hill has to follow the water, because it covers the left part of it as the bank.
    hill.lineTo(-20, 300);
    hill.closeSubpath();
    S::fillVertical(p, hill, c(140, 192, 88), c(90, 150, 60));
    S::rimLight(p, hill, c(200, 230, 150, 160), 2.5);
    B::windmill(p, QPointF(100, 180), 150, 30);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(Ink, 0.6));
        p.setBrush(c(232, 214, 170));
        // The odd sack sits 3 higher than its neighbours. The sacks are 11 wide at steps of 12,
        // which leaves a narrow gap.
        p.drawRoundedRect(QRectF(132 + i * 12, 166 - (i % 2) * 3, 11, 14), 4, 4);
    }
    // An arched footbridge from the mill's bank across the river, with its reflection.
    const QPainterPath deck
        = S::smooth({ QPointF(262, 222), QPointF(300, 198), QPointF(340, 190), QPointF(380, 196), QPointF(420, 214) });
    p.save();
    p.setOpacity(0.25);
    // Together with the flip below, this maps y to 448 - y, a mirror about y 224: the deck's top
    // at 190 appears at 258. The faint copy is painted before the bridge so that it stays beneath
    // it, and the restore ends both the flip and the opacity.
    p.translate(0, 2 * 224);
    p.scale(1, -1);
    p.setPen(QPen(WoodDark, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(deck);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WoodDark, 1.4));
    for (int i = 0; i <= 12; ++i) {
        // The position is a fraction from 0 to 1, so the division must be in floating point; whole
        // numbers would give 0 for all posts but the last. The posts are 10 high, matching the
        // rail, which is the deck moved up by 10.
        const QPointF at = deck.pointAtPercent(i / 12.0);
        p.drawLine(at, at + QPointF(0, -10));
    }
    p.setPen(QPen(WoodDark, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(deck.translated(0, -10));
    // Dark then narrower light strokes leave an edge of 1 on each side of the planks. Painting the
    // deck after the posts covers their feet.
    p.setPen(QPen(WoodDark, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(deck);
    p.setPen(QPen(WoodLight, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(deck);
    const QPainterPath bank = S::ridge(Area, 262, 8, 3, rnd);
    S::fillVertical(p, bank, c(120, 180, 80), c(80, 140, 60));
    S::reeds(p, QPointF(380, 270), 60, 8, rnd);
    S::flowers(p, QRectF(0, 250, 300, 25), 30, { Qt::white, c(250, 210, 60), c(230, 90, 110) }, rnd);
    S::vignette(p, Area, 0.2);
}

// --- 4: The whispering forest -----------------------------------------------------------------
void forest(QPainter &p)
{
    Rand rnd(4);
    S::sky(p, Area, stops({ { 0, c(70, 110, 80) }, { 0.5, c(180, 206, 140) }, { 1, c(80, 110, 64) } }));
    for (int layer = 0; layer < 3; ++layer) {
        const QColor col = layer == 0 ? c(150, 170, 130) : (layer == 1 ? c(110, 120, 90) : c(80, 70, 50));
        // Nearer layers have fewer, wider and longer trunks: 10 of width 5, then 7 of width 12,
        // then 4 of width 19.
        for (int i = 0; i < 10 - layer * 3; ++i) {
            const qreal x = rnd.range(0, W);
            const qreal w = 5 + layer * 7;
            // The gradient is placed in picture coordinates, so each trunk needs its own, spanning
            // its width from a lighter left side to a darker right side.
            QLinearGradient g(QPointF(x - w / 2, 0), QPointF(x + w / 2, 0));
            g.setColorAt(0, col.lighter(120));
            g.setColorAt(1, col.darker(120));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRect(QRectF(x - w / 2, 0, w, 200 + layer * 25));
        }
        // A veil follows each layer, so the farthest trunks end up behind three bands of fog and
        // the nearest behind one.
        S::fog(p, QRectF(0, 140 + layer * 20, W, 60), c(200, 220, 160, 70));
    }
    for (int i = 0; i < 6; ++i)
        S::lightRay(p, QPointF(20 + i * 70, -10), 10, QPointF(120 + i * 70, 260), 40, c(255, 246, 190, 70));
    const QPainterPath ground = S::ridge(Area, 226, 8, 3, rnd);
    S::fillVertical(p, ground, c(96, 130, 60), c(50, 76, 36));
    // The tall lonely pine in the clearing that shows the way to the lake.
    S::glow(p, QPointF(210, 120), 120, c(255, 240, 180, 60));
    S::pine(p, QPointF(210, 232), 230, c(50, 96, 60), rnd);
    // These bushes sit at y 26 and 34, forming a canopy along the top over the trunks and rays
    // already painted.
    for (int i = 0; i < 10; ++i)
        S::bush(p, QPointF(i * 44 - 10, 26 + (i % 2) * 8), 70, c(60, 110, 60), rnd);
    S::fern(p, QPointF(60, 270), 50, c(80, 140, 60), rnd);
    S::fern(p, QPointF(340, 268), 44, c(80, 140, 60), rnd);
    S::mushroom(p, QPointF(130, 254), 16, c(160, 90, 50));
    S::mushroom(p, QPointF(290, 250), 12, c(200, 60, 50));
    F::hedgehog(p, QPointF(260, 262), 20);
    S::vignette(p, Area, 0.4);
}

// --- 5: Mirror Lake ---------------------------------------------------------------------------
void lake(QPainter &p)
{
    Rand rnd(5);
    S::sky(p, QRectF(0, 0, W, 140), stops({ { 0, c(110, 170, 226) }, { 1, c(236, 236, 226) } }));
    S::cloud(p, QPointF(120, 40), 100, Qt::white, c(214, 226, 240), rnd);
    QPainterPath mountain = S::smooth({ QPointF(160, 132), QPointF(230, 100), QPointF(292, 60), QPointF(312, 58),
        QPointF(360, 92), QPointF(430, 124) });
    mountain.lineTo(430, 134);
    mountain.lineTo(160, 134);
    mountain.closeSubpath();
    S::fillVertical(p, mountain, c(140, 150, 196), c(176, 190, 214));
    B::tower(p, QPointF(302, 62), 16, false);
    hills(p, rnd, 136, 8, 4, c(110, 160, 120), c(100, 150, 110));
    // The water begins at y 136, 4 above the lower end of the sky, so no gap can open at the
    // horizon. That line is also the mirror axis for the reflections, which have to be painted on
    // top of the water.
    S::water(p, QRectF(0, 136, W, 140), c(176, 212, 236), c(90, 146, 200), c(250, 252, 255), rnd);
    // Reflections of the clouds and the mountain.
    p.save();
    p.setOpacity(0.3);
    QTransform flip;
    // Maps y to 272 - y, a mirror about the waterline at 136. The summit at 58 appears at 214.
    flip.translate(0, 272);
    flip.scale(1, -1);
    // The second argument combines the flip with the current transform. Replacing it instead would
    // lose any scale or position the caller has set.
    p.setTransform(flip, true);
    S::fillVertical(p, mountain, c(140, 150, 196), c(176, 190, 214));
    // The cloud above was the first to draw from the generator seeded with 5. A fresh one with the
    // same seed repeats those values, so the reflection matches its cloud; `rnd` has moved on by
    // now.
    Rand r2(5);
    S::cloud(p, QPointF(120, 40), 100, Qt::white, c(214, 226, 240), r2);
    p.restore();
    // The landing stage with the old boat.
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(WoodLight);
    QPolygonF pier;
    pier << QPointF(-10, 206) << QPointF(110, 200) << QPointF(114, 206) << QPointF(-10, 214);
    p.drawPolygon(pier);
    p.setPen(QPen(WoodDark, 2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(10 + i * 30, 206), QPointF(10 + i * 30, 226));
    B::boat(p, QPointF(150, 226), 70);
    p.setPen(QPen(c(200, 180, 130), 0.8));
    // The line ends on the planks near the pier's tip, so its ends must move with the pier and the
    // boat.
    p.drawLine(QPointF(116, 222), QPointF(108, 204));
    for (int i = 0; i < 9; ++i)
        S::lilyPad(p, QPointF(rnd.range(180, 360), rnd.range(180, 260)), rnd.range(5, 10), i % 3 == 0);
    S::reeds(p, QPointF(360, 270), 110, 14, rnd);
    F::heron(p, QPointF(312, 262), 110, false);
    S::vignette(p, Area, 0.2);
}

// --- 6: Star Mountain and the old tower --------------------------------------------------------
void mountain(QPainter &p)
{
    Rand rnd(6);
    S::sky(p, Area,
        stops(
            { { 0, c(30, 34, 96) }, { 0.45, c(120, 74, 150) }, { 0.75, c(240, 140, 120) }, { 1, c(255, 200, 140) } }));
    S::stars(p, QRectF(0, 0, W, 110), 60, rnd, 110);
    S::twinkle(p, QPointF(90, 44), 6, c(255, 250, 220));
    hills(p, rnd, 240, 20, 4, c(150, 110, 160), c(120, 90, 140));
    QPainterPath peak = S::smooth({ QPointF(40, 290), QPointF(140, 200), QPointF(210, 150), QPointF(250, 148),
        QPointF(320, 200), QPointF(430, 280) });
    peak.lineTo(430, 290);
    peak.closeSubpath();
    S::fillVertical(p, peak, c(110, 84, 100), c(60, 46, 70));
    S::rimLight(p, peak, c(255, 190, 150, 200), 3);
    // The trail climbs to (232, 160), right by the tower's base point at (232, 156). The tower is
    // painted afterwards and covers the join.
    QPainterPath trail
        = S::smooth({ QPointF(120, 280), QPointF(180, 250), QPointF(160, 220), QPointF(220, 190), QPointF(232, 160) });
    p.setPen(QPen(c(210, 170, 150, 160), 2, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trail);
    B::tower(p, QPointF(232, 156), 120, true);
    // The dark foreground pines keep to x 20 to 118 here and 310 to 390 below, leaving the middle
    // open for the trail.
    for (int i = 0; i < 8; ++i)
        S::pine(p, QPointF(20 + i * 14, 274 + (i % 2) * 3), 30 + (i % 3) * 8, c(40, 40, 70), rnd);
    for (int i = 0; i < 6; ++i)
        S::pine(p, QPointF(310 + i * 16, 270 + (i % 2) * 4), 34 + (i % 3) * 8, c(40, 40, 70), rnd);
    S::vignette(p, Area, 0.3);
}

// --- 7: The star map over Yasnorechye ---------------------------------------------------------
void starMap(QPainter &p)
{
    Rand rnd(7);
    QRadialGradient g(QPointF(200, 150), 280);
    g.setColorAt(0, c(30, 44, 100));
    g.setColorAt(1, c(10, 16, 48));
    p.fillRect(Area, g);
    // Rings, spokes and the background gradient share this centre, which lies a little below the
    // middle of the picture. The spokes are 220 long and reach past the outermost ring at 200.
    const QPointF centre(200, 150);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c(200, 170, 100, 70), 0.6));
    for (int r = 40; r <= 200; r += 40)
        p.drawEllipse(centre, r, r);
    for (int k = 0; k < 12; ++k) {
        const qreal a = k * M_PI / 6;
        p.drawLine(centre, centre + QPointF(qCos(a) * 220, qSin(a) * 220));
    }
    S::stars(p, Area, 220, rnd, 0);
    const QColor lineColour(240, 210, 140, 170);
    // Joins the points in the order given, so n points make n - 1 lines, and a repeated point
    // closes a loop or starts a branch. Stars come after the lines to cover the joints. Names are
    // plain pale text, since the dark sky needs no outline.
    auto constellation = [&](const QList<QPointF> &pts, const QString &name, QPointF labelAt) {
        p.setPen(QPen(lineColour, 0.8));
        for (int i = 0; i + 1 < pts.size(); ++i)
            p.drawLine(pts[i], pts[i + 1]);
        for (const QPointF &pt : pts)
            S::twinkle(p, pt, 3.2, c(255, 248, 220));
        p.setFont(mapFont(8));
        p.setPen(c(250, 226, 170));
        p.drawText(QRectF(labelAt.x() - 60, labelAt.y() - 8, 120, 16), Qt::AlignCenter, name);
    };
    // The first three points are the handle. (122, 74) occurs twice, as the fourth and the last
    // point, which closes the bowl.
    constellation({ QPointF(60, 60), QPointF(84, 54), QPointF(104, 62), QPointF(122, 74), QPointF(124, 98),
                      QPointF(152, 102), QPointF(150, 78), QPointF(122, 74) },
        QStringLiteral("Ковш"), QPointF(106, 116));
    constellation({ QPointF(240, 40), QPointF(266, 56), QPointF(296, 62), QPointF(326, 56), QPointF(352, 40) },
        QStringLiteral("Коромысло"), QPointF(296, 80));
    constellation({ QPointF(250, 150), QPointF(270, 170), QPointF(290, 186), QPointF(310, 170), QPointF(330, 150) },
        QStringLiteral("Гусиная стая"), QPointF(290, 204));
    // (60, 170) occurs three times: the first loop is the body, the second the tail.
    constellation({ QPointF(60, 170), QPointF(84, 160), QPointF(110, 170), QPointF(84, 182), QPointF(60, 170),
                      QPointF(44, 160), QPointF(44, 182), QPointF(60, 170) },
        QStringLiteral("Рыбка"), QPointF(80, 198));
    // Iskorka's place, marked in gold beside the Dipper.
    const QPointF home(180, 92);
    F::spark(p, home, 8, 1, 0.35);
    p.setPen(QPen(GoldLight, 0.8, Qt::DashLine));
    p.drawEllipse(home, 15, 15);
    p.setFont(mapFont(9, true));
    p.setPen(GoldLight);
    // The text box begins 16 below the centre, just clear of the ring of radius 15.
    p.drawText(QRectF(home.x() - 60, home.y() + 16, 120, 16), Qt::AlignCenter, QStringLiteral("Искорка"));
    // The village below the sky.
    const QPainterPath ground = S::ridge(Area, 262, 10, 3, rnd);
    // The ground is painted after the sky chart so that it hides rings, spokes and stars below the
    // horizon; the lit windows follow on top.
    S::fillVertical(p, ground, c(20, 30, 50), c(10, 16, 30));
    for (int i = 0; i < 7; ++i)
        S::glow(p, QPointF(150 + i * 16, 262 + (i % 2) * 2), 3, c(255, 210, 120, 220));
    p.setFont(mapFont(12, true));
    p.setPen(c(250, 226, 170));
    p.drawText(QRectF(0, 10, W, 20), Qt::AlignHCenter, QStringLiteral("Небо над Ясноречьем"));
    p.setPen(QPen(c(200, 170, 100, 160), 1));
    p.drawRect(Area.adjusted(5, 5, -5, -5));
}

} // namespace

// The list order is the order of the scene numbers, which are also their seeds. The scene
// functions are local to this file, so a new one becomes reachable by being added here. Each
// paints a complete picture in the 400 by 275 space and leaves the painter's pen and brush
// changed, and the star map its font too.
QList<GalleryScene> galleryScenes()
{
    return { { mapValley }, { village }, { mill }, { forest }, { lake }, { mountain }, { starMap } };
}

} // namespace Lumora::Book
