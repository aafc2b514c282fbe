// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphart.h"

#include "painting.h"

#include <QPainterPath>
#include <cmath>

namespace Lumora::Art {

namespace {

const QColor Ink(58, 36, 20); // dark brown outline
const QColor Wood(150, 92, 44);
const QColor WoodLight(196, 134, 72);
const QColor Gold(226, 178, 60);
const QColor Leaf(62, 140, 60);
const QColor LeafLight(120, 190, 90);
const QColor Sky(120, 180, 230);
const QColor Parchment(246, 232, 196);
const QColor Red(196, 40, 36);
const QColor Navy(30, 50, 120);

// Round joins keep sharp corners from growing spikes beyond the shape. The width is in painter
// units, so it scales with the painter.
QPen outline(double w = 1.2)
{
    return QPen(Ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rounded arrow pointing right, filled with a green-gold gradient; mirrored for "previous".
QImage arrow(bool right)
{
    QImage art = Canvas(40, 38);
    QPainter p(&art);
    Smooth(p);
    // The two calls together map x to 40 - x: the tip at 34 lands on 6 and the tail at 7 lands on
    // 33. The gradient runs vertically, so mirroring leaves the shading as it was.
    if (!right) {
        p.translate(40, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(7, 14);
    path.lineTo(19, 14);
    path.lineTo(19, 7);
    path.lineTo(34, 19);
    path.lineTo(19, 31);
    path.lineTo(19, 24);
    path.lineTo(7, 24);
    path.closeSubpath();
    // The gradient spans the arrow's own height, 7 to 31, so the full range of tones is used.
    QLinearGradient fill(0, 7, 0, 31);
    fill.setColorAt(0, LeafLight);
    fill.setColorAt(0.55, Leaf);
    fill.setColorAt(1, Leaf.darker(140));
    p.setBrush(fill);
    p.setPen(outline(1.4));
    p.drawPath(path);
    // The glints go on after the outline and are partly transparent, so the green shows through
    // them.
    p.setPen(QPen(QColor(255, 255, 220, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 16), QPointF(20, 16));
    p.drawLine(QPointF(21, 11), QPointF(29, 17.5));
    return art;
}

// A small framed photograph: sky, sun and a green hill.
void photo(QPainter &p, const QRectF &r)
{
    // Draws in the caller's coordinates, so a rotated painter gives a tilted photograph. The
    // caller's pen and brush are replaced and not put back.
    p.setPen(outline(1.0));
    p.setBrush(QColor(252, 250, 244));
    p.drawRect(r);
    // The white border is 2.5 units on each side: a 22 x 18 photograph has a 17 x 13 picture.
    const QRectF inner = r.adjusted(2.5, 2.5, -2.5, -2.5);
    p.save();
    // The clip cuts the hill and sun off at the picture's edge, even when the painter is rotated.
    p.setClipRect(inner);
    QLinearGradient sky(inner.topLeft(), inner.bottomLeft());
    sky.setColorAt(0, Sky.lighter(115));
    sky.setColorAt(1, QColor(250, 220, 160));
    p.fillRect(inner, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 196, 40));
    // The position follows the picture's size but the radius does not, so the sun is equally large
    // in both glyphs that use this.
    p.drawEllipse(QPointF(inner.right() - inner.width() * 0.28, inner.top() + inner.height() * 0.32), 2.6, 2.6);
    QPainterPath hill;
    hill.moveTo(inner.left(), inner.bottom());
    hill.cubicTo(inner.left() + inner.width() * 0.3, inner.top() + inner.height() * 0.35,
        inner.left() + inner.width() * 0.6, inner.top() + inner.height() * 0.75, inner.right(),
        inner.top() + inner.height() * 0.55);
    hill.lineTo(inner.bottomRight());
    hill.closeSubpath();
    p.setBrush(Leaf);
    p.drawPath(hill);
    // Dropping the clip before the inner frame is drawn keeps the outer half of its line from
    // being cut away.
    p.restore();
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);
}

} // namespace

QImage ExitArt()
{
    // An open door with the way out shown by an arrow.
    QImage art = Canvas(40, 38);
    QPainter p(&art);
    Smooth(p);
    // Doorway: dark inside, in a stone frame.
    p.setPen(outline(1.2));
    p.setBrush(QColor(176, 160, 136));
    p.drawRect(QRectF(9.5, 4.5, 17, 29));
    p.setBrush(QColor(40, 28, 24));
    p.drawRect(QRectF(12.5, 7.5, 11, 26));
    // Light falling out through the doorway.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 140));
    p.drawPolygon(QPolygonF({ QPointF(13, 33), QPointF(23, 33), QPointF(23, 10), QPointF(18, 14) }));
    // The door leaf, swung open towards the viewer on the left hinge.
    QPolygonF leaf({ QPointF(12.5, 7.5), QPointF(5, 4), QPointF(5, 36), QPointF(12.5, 33.5) });
    // The leaf is taller at its free edge (4 to 36) than at the hinge (7.5 to 33.5), which makes
    // it seem to swing forward. The gradient darkens it towards the hinge.
    QLinearGradient wood(5, 0, 13, 0);
    wood.setColorAt(0, WoodLight);
    wood.setColorAt(1, Wood);
    p.setBrush(wood);
    p.setPen(outline(1.1));
    p.drawPolygon(leaf);
    p.setPen(QPen(Ink.lighter(150), 0.8));
    p.drawLine(QPointF(7, 10), QPointF(11, 11.5));
    p.drawLine(QPointF(7, 29), QPointF(11, 29.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawEllipse(QPointF(7.2, 20.5), 1.3, 1.3);
    // Arrow leading out to the right.
    QPainterPath out;
    out.moveTo(20, 17);
    out.lineTo(29, 17);
    out.lineTo(29, 12.5);
    out.lineTo(37, 20);
    out.lineTo(29, 27.5);
    out.lineTo(29, 23);
    out.lineTo(20, 23);
    out.closeSubpath();
    // Painted last so that the arrow lies over the doorway and the light.
    p.setBrush(Red);
    p.setPen(outline(1.2));
    p.drawPath(out);
    return art;
}

QImage GalleryArt()
{
    // A map with a route, and a photograph laid over it.
    QImage art = Canvas(40, 38);
    QPainter p(&art);
    Smooth(p);
    // The map is drawn around its own origin and turned there. Restoring afterwards keeps this
    // turn from adding to the photograph's.
    p.save();
    p.translate(15, 17);
    p.rotate(-12);
    const QRectF map(-11, -10, 22, 19);
    p.setPen(outline(1.0));
    p.setBrush(Parchment);
    p.drawRect(map);
    p.setPen(QPen(QColor(70, 130, 200), 1.3));
    p.drawLine(QPointF(-10, 4), QPointF(-3, 0));
    p.drawLine(QPointF(-3, 0), QPointF(2, 5));
    p.setPen(QPen(Red, 1.0, Qt::DotLine));
    p.drawLine(QPointF(-8, -6), QPointF(0, -3));
    p.drawLine(QPointF(0, -3), QPointF(7, -7));
    // A small cross marks the end of the dotted route, at about (7, -7) in the map's coordinates.
    p.setPen(QPen(Red, 1.2));
    p.drawLine(QPointF(6, -8.5), QPointF(8.5, -6));
    p.drawLine(QPointF(8.5, -8.5), QPointF(6, -6));
    p.restore();
    p.save();
    p.translate(25, 22);
    p.rotate(8);
    photo(p, QRectF(-11, -10, 22, 18));
    p.restore();
    return art;
}

QImage MusicArt()
{
    // Two beamed eighth notes.
    QImage art = Canvas(40, 38);
    QPainter p(&art);
    Smooth(p);
    const QColor note(40, 40, 96);
    p.setPen(Qt::NoPen);
    p.setBrush(note);
    // The negative angle turns the ellipse anticlockwise, raising its right end where the stem
    // joins.
    p.save();
    p.translate(13, 28);
    p.rotate(-22);
    p.drawEllipse(QPointF(0, 0), 5, 3.5);
    p.restore();
    p.save();
    p.translate(28, 25);
    p.rotate(-22);
    p.drawEllipse(QPointF(0, 0), 5, 3.5);
    p.restore();
    // Flat caps end the stems exactly at the given points. At width 2 the left stem covers x from
    // 16.2 to 18.2 and the right one 31.2 to 33.2, so their outer sides line up with the beam's
    // ends at 16.2 and 33.2.
    p.setPen(QPen(note, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(17.2, 27), QPointF(17.2, 9));
    p.drawLine(QPointF(32.2, 24), QPointF(32.2, 6));
    QPainterPath beam;
    beam.moveTo(16.2, 8.5);
    beam.lineTo(33.2, 5);
    beam.lineTo(33.2, 10);
    beam.lineTo(16.2, 13.5);
    beam.closeSubpath();
    // The brush is still the note colour, since it was set before the saves that the restores went
    // back to.
    p.setPen(Qt::NoPen);
    p.drawPath(beam);
    // A gold glint on each note head.
    p.setBrush(Gold);
    p.drawEllipse(QPointF(11.5, 27), 1.2, 0.9);
    p.drawEllipse(QPointF(26.5, 24), 1.2, 0.9);
    return art;
}

QImage AboutArt()
{
    // A blue disc with a white "i".
    QImage art = Canvas(40, 38);
    QPainter p(&art);
    Smooth(p);
    // The gradient's centre lies up and left of the disc's centre at (20, 19), so the disc looks
    // lit from that side.
    QRadialGradient disc(QPointF(16, 14), 18);
    disc.setColorAt(0, QColor(110, 160, 240));
    disc.setColorAt(1, QColor(24, 64, 160));
    p.setBrush(disc);
    p.setPen(QPen(QColor(16, 36, 96), 1.4));
    p.drawEllipse(QPointF(20, 19), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20, 11.5), 2.6, 2.6);
    QPainterPath stem;
    stem.moveTo(16.5, 16);
    stem.lineTo(22, 16);
    stem.lineTo(22, 27);
    stem.lineTo(24, 27);
    stem.lineTo(24, 29.5);
    stem.lineTo(16, 29.5);
    stem.lineTo(16, 27);
    stem.lineTo(18, 27);
    stem.lineTo(18, 18.5);
    stem.lineTo(16.5, 18.5);
    stem.closeSubpath();
    p.drawPath(stem);
    return art;
}

QImage ContentsArt()
{
    // A page with a list of chapters: a red bullet and a line per entry.
    QImage art = Canvas(40, 38);
    QPainter p(&art);
    Smooth(p);
    p.setPen(outline(1.2));
    p.setBrush(Parchment);
    QPainterPath page;
    page.moveTo(8.5, 3.5);
    page.lineTo(27, 3.5);
    page.lineTo(32.5, 9);
    page.lineTo(32.5, 34.5);
    page.lineTo(8.5, 34.5);
    page.closeSubpath();
    p.drawPath(page);
    // The triangle fills the corner cut from the page between (27, 3.5) and (32.5, 9), so it reads
    // as a fold.
    p.setBrush(QColor(220, 200, 150));
    p.drawPolygon(QPolygonF({ QPointF(27, 3.5), QPointF(27, 9), QPointF(32.5, 9) }));
    // The rows sit at y = 11, 16, 21, 26 and 31, inside the page's lower edge at 34.5. Odd rows
    // end at 25 instead of 29 to give a ragged right side.
    for (int i = 0; i < 5; ++i) {
        const double y = 11 + i * 5;
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        p.drawEllipse(QPointF(13, y), 1.6, 1.6);
        p.setPen(QPen(QColor(70, 60, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, y), QPointF(i % 2 ? 25 : 29, y));
    }
    return art;
}

QImage PrevArt()
{
    return arrow(false);
}

QImage NextArt()
{
    return arrow(true);
}

QImage GalleryCloseArt()
{
    // The gallery's photograph with a red cross over it: leave the pictures.
    QImage art = Canvas(40, 38);
    QPainter p(&art);
    Smooth(p);
    p.save();
    p.translate(17, 17);
    p.rotate(-6);
    photo(p, QRectF(-12, -11, 24, 20));
    p.restore();
    // Both dark strokes go down before either red one, so the crossing stays red. The difference
    // in width leaves a dark rim of (6.0 - 3.6) / 2 = 1.2 on each side.
    p.setPen(QPen(Ink, 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 20), QPointF(34, 32));
    p.drawLine(QPointF(34, 20), QPointF(22, 32));
    p.setPen(QPen(Red, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 20), QPointF(34, 32));
    p.drawLine(QPointF(34, 20), QPointF(22, 32));
    return art;
}

QImage ReadAloudArt()
{
    // An open book with sound waves rising from its pages.
    QImage art = Canvas(40, 38);
    QPainter p(&art);
    Smooth(p);
    p.setPen(outline(1.3));
    p.setBrush(Wood);
    QPainterPath cover;
    cover.moveTo(3, 25);
    cover.lineTo(19, 28.5);
    cover.lineTo(35, 25);
    cover.lineTo(35, 31);
    cover.lineTo(19, 34.5);
    cover.lineTo(3, 31);
    cover.closeSubpath();
    p.drawPath(cover);
    p.setBrush(Parchment);
    // The sign mirrors one page shape about the spine at x = 19. The pages reach 4 and 34, leaving
    // a unit of the cover, which spans 3 to 35, showing at each end.
    for (const int side : { -1, 1 }) {
        QPainterPath page;
        page.moveTo(19, 31.5);
        page.lineTo(19, 19);
        page.cubicTo(19 + side * 5, 16, 19 + side * 10, 16, 19 + side * 15, 18);
        page.lineTo(19 + side * 15, 28.5);
        page.cubicTo(19 + side * 10, 27, 19 + side * 5, 28, 19, 31.5);
        p.drawPath(page);
    }
    p.setPen(QPen(Wood, 0.9));
    // Each line drops one unit towards the spine, following the way the pages dip.
    for (const double y : { 21.5, 24.0, 26.5 }) {
        p.drawLine(QPointF(7, y), QPointF(16, y + 1));
        p.drawLine(QPointF(22, y + 1), QPointF(31, y));
    }
    // Three arcs above the pages, the sound of the page being read.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double r = 4.5 + i * 3.5;
        p.setPen(QPen(i == 1 ? Red : Navy, 1.7, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the top quarter from 45 to 135 degrees. The radii are 4.5, 8 and 11.5 around
        // (19, 15); the largest arc peaks at y = 3.5.
        p.drawArc(QRectF(19 - r, 15 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    return art;
}

QImage SettingsGlyph()
{
    // A toothed gear with a hub.
    QImage art = Canvas(31, 26);
    QPainter p(&art);
    Smooth(p);
    const QPointF c(15.5, 13);
    const int teeth = 8;
    QPainterPath gear;
    // Four points make one tooth: root, tip, tip, root, at steps of 11.25 degrees. With eight
    // teeth that gives 32 points, starting at the top of the gear. The tip radius of 11.5 keeps
    // the outline between y = 1.5 and 24.5 on the 26-unit canvas.
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = (i / double(teeth * 4)) * 2 * M_PI - M_PI / 2;
        const double r = (i % 4 == 1 || i % 4 == 2) ? 11.5 : 8.6;
        const QPointF pt(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 3.4, 3.4);
    // The hub is cut out of the path rather than painted over, so the canvas shows through it.
    gear = gear.subtracted(hole);
    QRadialGradient metal(c - QPointF(3, 3), 13);
    metal.setColorAt(0, QColor(214, 214, 222));
    metal.setColorAt(1, QColor(100, 104, 120));
    p.setBrush(metal);
    p.setPen(QPen(QColor(40, 40, 56), 1.1));
    p.drawPath(gear);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 80), 0.9));
    p.drawEllipse(c, 6, 6);
    // The gear is keyed here, whereas the tool button functions above return their canvas as
    // painted.
    return Keyed(art, FaceColor());
}

namespace {

// 16-colour glyphs are drawn pixel-exact (no antialiasing) in palette colours only, so the
// conversion to the palette loses nothing. The disabled image is the classic engraved
// look: the normal image's ink in grey over a white copy one pixel down and to the right.
QImage engraved(const QImage &normal)
{
    QImage out(normal.size(), QImage::Format_RGB32);
    out.fill(KeyColor());
    // QColor::rgb() and pixel() on an RGB32 image both report full opacity, so the two values can
    // be compared directly.
    const QRgb key = KeyColor().rgb();
    // Ink is whatever is neither the key colour nor very light. Silver at 192 counts, while white
    // at 255 does not, so white areas of the normal image fall away to the key colour.
    auto ink = [&](int x, int y) {
        const QRgb c = normal.pixel(x, y);
        return c != key && qGray(c) < 200;
    };
    // The white copy comes first. The bounds check drops the shadow of ink in the last row or
    // column, which would land outside the image.
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (ink(x, y) && x + 1 < normal.width() && y + 1 < normal.height())
                out.setPixel(x + 1, y + 1, qRgb(255, 255, 255));
    // Grey then covers the white wherever the shape overlaps its own shadow, leaving white only
    // where the shifted copy sticks out. With the passes swapped, white would eat into the grey.
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            if (ink(x, y))
                out.setPixel(x, y, qRgb(128, 128, 128));
    return out;
}

// Starting from the key colour means that pixels left undrawn count as background in engraved().
QImage pixelCanvas(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(KeyColor());
    return image;
}

// The disabled picture is derived from the normal one, so a glyph is drawn just once. An 18-pixel
// glyph gives a 36 x 18 strip.
QImage twoStates(const QImage &normal)
{
    return Quantise(Side({ normal, engraved(normal) }), Vga16());
}

// Square caps carry the stroke half its width past both ends, so strokes that share an end point
// fill their corner.
void thickLine(QPainter &p, QPoint a, QPoint b, const QColor &color, int width)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(a, b);
}

} // namespace

QImage PrinterStrip()
{
    QImage g = pixelCanvas(16);
    QPainter p(&g);
    // Smoothed edges would produce blended colours outside the palette, and pixels that no longer
    // match the key colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor black(0, 0, 0), white(255, 255, 255), silver(192, 192, 192), grey(128, 128, 128);
    // Paper feeding in at the top.
    p.fillRect(4, 1, 8, 6, white);
    p.setPen(black);
    // With a one-pixel pen drawRect covers one pixel more each way than its size, unlike fillRect.
    // A width of 7 therefore frames the 8 filled columns 4 to 11, and the same holds for the
    // rectangles below.
    p.drawRect(4, 1, 7, 6);
    p.setPen(grey);
    p.drawLine(6, 3, 9, 3);
    p.drawLine(6, 5, 9, 5);
    // The body.
    p.fillRect(1, 7, 14, 6, silver);
    p.setPen(black);
    p.drawRect(1, 7, 13, 6);
    p.setPen(white);
    p.drawLine(2, 8, 13, 8);
    p.setPen(QColor(0, 255, 0));
    p.drawPoint(12, 10);
    p.setPen(grey);
    p.drawLine(2, 12, 13, 12);
    // The printed sheet coming out in front.
    p.fillRect(3, 11, 10, 4, white);
    // The sheet is painted over the body's lower edge, so it seems to come out in front. Its frame
    // ends on row 15, the last of the canvas.
    p.setPen(black);
    p.drawRect(3, 11, 9, 4);
    p.setPen(grey);
    p.drawLine(5, 13, 10, 13);
    // Ending the painter releases the image before its pixels are read for the strip.
    p.end();
    return twoStates(g);
}

QImage CloseStrip()
{
    // A dark-red cross in a small window frame: close.
    QImage g = pixelCanvas(18);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(2, 2, 14, 14, QColor(255, 255, 255));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(2, 2, 13, 13);
    p.setPen(QColor(0, 0, 0));
    // These lines run one pixel outside the grey frame, which covers 2 to 15, and act as its
    // shadow below and to the right.
    p.drawLine(3, 16, 16, 16);
    p.drawLine(16, 3, 16, 16);
    thickLine(p, QPoint(5, 5), QPoint(12, 12), QColor(128, 0, 0), 2);
    thickLine(p, QPoint(12, 5), QPoint(5, 12), QColor(128, 0, 0), 2);
    p.end();
    return twoStates(g);
}

QImage StockOkStrip()
{
    // A green tick.
    QImage g = pixelCanvas(18);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The strokes meet at (7, 13), the foot of the tick.
    thickLine(p, QPoint(3, 9), QPoint(7, 13), QColor(0, 128, 0), 3);
    thickLine(p, QPoint(7, 13), QPoint(14, 4), QColor(0, 128, 0), 3);
    p.end();
    return twoStates(g);
}

QImage StockCancelStrip()
{
    // A red cross.
    QImage g = pixelCanvas(18);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The ends at 4 and 13 are equally far from the two sides of the 18-pixel canvas, which keeps
    // the cross centred.
    thickLine(p, QPoint(4, 4), QPoint(13, 13), QColor(255, 0, 0), 3);
    thickLine(p, QPoint(13, 4), QPoint(4, 13), QColor(255, 0, 0), 3);
    p.end();
    return twoStates(g);
}

QImage StockRetryStrip()
{
    // A green circular arrow: do it again.
    QImage g = pixelCanvas(18);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 100 degrees and runs 270 anticlockwise, leaving a gap at the upper right.
    // The arrowhead sits at its start, near the top, and points right into that gap.
    p.drawArc(QRect(3, 3, 11, 11), 100 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygon({ QPoint(7, 0), QPoint(12, 3), QPoint(7, 7) }));
    p.end();
    return twoStates(g);
}

QImage StockAbortStrip()
{
    // A red disc with a white bar: stop.
    QImage g = pixelCanvas(18);
    QPainter p(&g);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(128, 0, 0));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRect(2, 2, 13, 13));
    // White is not ink, so the disabled disc has no grey here: the bar's upper row shows the white
    // shadow of the disc above it, and the lower row is mostly key colour.
    p.fillRect(5, 8, 8, 2, QColor(255, 255, 255));
    p.end();
    return twoStates(g);
}

} // namespace Lumora::Art
