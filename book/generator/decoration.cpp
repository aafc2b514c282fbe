// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoration.h"

#include "figures.h"
#include "ornament.h"
#include "palette.h"
#include "rand.h"
#include "scenery.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Lumora::Book {

using namespace Palette;

namespace {

// Woven linen: per-thread shading along rows and columns plus a fine grain, darkening
// slightly towards the edges.
QImage linen(int w, int h)
{
    // The seed is constant and the draws come in a fixed order: row shades, column shades, then
    // one grain draw per pixel. Moving or adding a draw changes the texture after that point.
    Rand rnd(42);
    QList<int> rowShade(h), colShade(w);
    for (int &v : rowShade)
        v = rnd.below(7) - 3;
    for (int &v : colShade)
        v = rnd.below(7) - 3;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // The cast relies on Format_RGB32 storing one 32-bit QRgb per pixel; another format would
        // need other pixel access.
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        // Distance from the middle row, scaled so that the centre gives 0 and the first row gives
        // 1.
        const qreal vy = qAbs(2.0 * y / h - 1.0);
        for (int x = 0; x < w; ++x) {
            const qreal vx = qAbs(2.0 * x / w - 1.0);
            // Taking the larger of the two distances makes the dark border follow the rectangle
            // instead of forming a round vignette.
            const qreal edge = qMax(vx, vy);
            // Darkening starts in the outer tenth of each side. In a 1600 pixel row, x = 100 gives
            // vx = 0.875, and int(0.075 * 60) = 4 steps darker.
            const int dark = edge > 0.8 ? int((edge - 0.8) * 60) : 0;
            const int d = rowShade[y] + colShade[x] + rnd.below(5) - 2 - dark;
            // The bounds matter because qRgb keeps just the low eight bits of a channel, so a
            // value above 255 would wrap round to a dark one.
            line[x] = qRgb(qBound(0, Linen.red() + d, 255), qBound(0, Linen.green() + d, 255),
                qBound(0, Linen.blue() + d - 1, 255));
        }
    }
    return img;
}

// A frame edge: dark red with two gold threads and a row of stitched gold dots.
QImage frameEdge(int length, bool horizontal)
{
    // The strip is painted lying down, whichever way it is wanted, and turned at the end. The
    // splash relies on this thickness when it places the far edges at 490 - 12 = 478 and 400 - 12
    // = 388.
    const int thick = 12;
    QImage strip(length, thick, QImage::Format_RGB32);
    strip.fill(FolkRedDark);
    QPainter p(&strip);
    p.setPen(Gold);
    p.drawLine(0, 1, length, 1);
    p.drawLine(0, thick - 2, length, thick - 2);
    p.setPen(Stitch);
    p.drawLine(0, 0, length, 0);
    p.drawLine(0, thick - 1, length, thick - 1);
    // The pattern repeats every 12 pixels: gold dots at x = 4, 16, 28 and red bars halfway between
    // at 10, 22, 34. Both are centred on the 12 pixel height.
    for (int x = 4; x < length; x += 12) {
        p.fillRect(x, 5, 2, 2, GoldLight);
        p.fillRect(x + 6, 4, 1, 4, FolkRed.lighter(120));
    }
    // The painter has to release the strip before the image is returned or transformed.
    p.end();
    if (horizontal)
        return strip;
    // A quarter turn clockwise swaps the sides, so a length of 490 comes back 12 wide and 490
    // high, with the strip's left end at the top.
    return strip.transformed(QTransform().rotate(90));
}

// A rule: a green cord twisted with gold.
QImage rule(int length, bool horizontal)
{
    const int thick = 10;
    QImage img(length, thick, QImage::Format_RGB32);
    img.fill(LeafDark);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(LeafDark.darker(140), 1));
    // The half pixel offset puts a one pixel wide antialiased line on the centre of the first row,
    // so it stays crisp instead of spreading over two rows.
    p.drawLine(QPointF(0, 0.5), QPointF(length, 0.5));
    p.drawLine(QPointF(0, thick - 0.5), QPointF(length, thick - 0.5));
    // The twists run from before the left end to past the right end, and the image cuts off what
    // falls outside. A thin light stroke, shorter at both ends, lies on each thick gold one.
    for (int x = -6; x < length + 6; x += 6) {
        p.setPen(QPen(Gold, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 7.5), QPointF(x + 4, 2.5));
        p.setPen(QPen(GoldLight, 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 0.8, 6.2), QPointF(x + 3, 3.4));
    }
    p.end();
    if (horizontal)
        return img;
    return img.transformed(QTransform().rotate(90));
}

// One rosette serves four corners: the two flags go straight to the horizontal and vertical
// mirroring, so corner(true, false) is the top right one.
QImage corner(bool right, bool bottom)
{
    QImage img = Ornament::rosette(36, 3, FolkRedDark, Gold);
    return img.mirrored(right, bottom);
}

// Every pixel of a transparent piece that came out exactly as the key colour inside the
// drawing is nudged by one step, so only the untouched ground is transparent.
QImage keyed(const QImage &drawn, const QImage &untouched)
{
    QImage out = drawn;
    const QRgb key = Linen.rgb();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.pixel(x, y) == key && untouched.pixel(x, y) != key)
                out.setPixel(x, y, qRgb(qRed(key), qGreen(key), qBlue(key) - 1));
    return out;
}

// The green corner mark: a sprig of guelder rose with its red berries.
QImage greenSprig()
{
    QImage img(100, 156, QImage::Format_RGB32);
    // Antialiased edges drawn later blend with this fill, so the soft rim of the sprig suits a
    // linen ground behind it.
    img.fill(Linen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath twig;
    twig.moveTo(14, 0);
    twig.cubicTo(22, 40, 50, 70, 60, 140);
    p.setPen(QPen(WoodDark, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(twig);
    // Draws a leaf in its own coordinates, with the stalk at the origin and the tip at (size, 0).
    // Angles turn clockwise on screen: the first call, at (18, 22) with -20 degrees and size 34,
    // puts the tip near (50, 10).
    auto leaf = [&](QPointF at, qreal angle, qreal size) {
        p.save();
        p.translate(at);
        p.rotate(angle);
        QPainterPath l;
        l.moveTo(0, 0);
        l.cubicTo(size * 0.2, -size * 0.35, size * 0.5, -size * 0.5, size * 0.62, -size * 0.28);
        l.cubicTo(size * 0.72, -size * 0.42, size * 0.95, -size * 0.3, size, 0);
        l.cubicTo(size * 0.95, size * 0.3, size * 0.72, size * 0.42, size * 0.62, size * 0.28);
        l.cubicTo(size * 0.5, size * 0.5, size * 0.2, size * 0.35, 0, 0);
        // The gradient is set in the turned coordinates, so the light side rotates with the leaf;
        // at 160 degrees it faces downwards.
        QLinearGradient g(QPointF(0, -size * 0.4), QPointF(0, size * 0.4));
        g.setColorAt(0, LeafLight);
        g.setColorAt(1, Leaf.darker(120));
        p.setPen(QPen(LeafDark, 1));
        p.setBrush(g);
        p.drawPath(l);
        p.setPen(QPen(LeafDark, 0.8));
        p.drawLine(QPointF(0, 0), QPointF(size * 0.95, 0));
        p.drawLine(QPointF(size * 0.4, 0), QPointF(size * 0.62, -size * 0.22));
        p.drawLine(QPointF(size * 0.4, 0), QPointF(size * 0.62, size * 0.22));
        p.restore();
    };
    leaf(QPointF(18, 22), -20, 34);
    leaf(QPointF(22, 34), 160, 24);
    leaf(QPointF(40, 70), -10, 38);
    leaf(QPointF(46, 86), 150, 30);
    leaf(QPointF(58, 128), 50, 22);
    // Draws n berries hanging below a point. Stalks get their own pass first, so no stalk crosses
    // a berry; both loops must therefore compute the same positions.
    auto berries = [&](QPointF at, int n) {
        p.setPen(QPen(WoodDark, 1));
        for (int i = 0; i < n; ++i) {
            // Steps of 2.4 radians, about 137.5 degrees, spread the berries without lining them
            // up, while the radius and drop grow with i. The first sits at (3, 6) from the anchor,
            // the second near (-3.0, 9.6).
            const qreal a = i * 2.4;
            const QPointF b = at + QPointF(qCos(a) * (3 + i * 1.1), 6 + qSin(a) * 3 + i * 1.6);
            p.drawLine(at, b);
        }
        for (int i = 0; i < n; ++i) {
            const qreal a = i * 2.4;
            const QPointF b = at + QPointF(qCos(a) * (3 + i * 1.1), 6 + qSin(a) * 3 + i * 1.6);
            QRadialGradient g(b - QPointF(1.5, 1.5), 5);
            g.setColorAt(0, QColor(255, 150, 130));
            g.setColorAt(0.4, FolkRed);
            g.setColorAt(1, FolkRedDark);
            p.setPen(QPen(FolkRedDark.darker(120), 0.6));
            p.setBrush(g);
            p.drawEllipse(b, 4.2, 4.2);
        }
    };
    berries(QPointF(30, 46), 7);
    berries(QPointF(56, 104), 9);
    p.end();
    QImage ground(img.size(), QImage::Format_RGB32);
    ground.fill(Linen);
    return keyed(img, ground);
}

// Paints the cover back to front with coordinates fixed for 400 by 490, so another size means
// changing the numbers throughout.
QImage splash()
{
    QImage img(400, 490, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // This one generator serves the stars, both ridges and the twinkles; its constant seed
    // replaces any dependence on time.
    Rand rnd(2024);
    const QRectF r(0, 0, 400, 490);
    QGradientStops st;
    // The stop at 0.82 falls near y = 0.82 * 490 = 402, which puts the brightest part of the
    // sunset at the height of the hills.
    st << QGradientStop(0, QColor(22, 26, 80)) << QGradientStop(0.4, QColor(90, 62, 140))
       << QGradientStop(0.7, QColor(232, 132, 130)) << QGradientStop(0.82, QColor(255, 200, 140))
       << QGradientStop(1, QColor(255, 210, 150));
    Scenery::sky(p, r, st);
    Scenery::stars(p, QRectF(0, 0, 400, 260), 90, rnd, 260);
    // Hills, the village and home.
    QPainterPath far = Scenery::ridge(r, 388, 30, 2, rnd);
    Scenery::fillVertical(p, far, QColor(120, 90, 150), QColor(100, 76, 130));
    QPainterPath near = Scenery::ridge(r, 420, 16, 2, rnd);
    Scenery::fillVertical(p, near, QColor(60, 90, 80), QColor(36, 60, 52));
    // Seven small lights stand 12 pixels apart from x = 40 to 112, alternating between y = 392 and
    // 395 so they do not form a straight row.
    for (int i = 0; i < 7; ++i)
        Scenery::glow(p, QPointF(40 + i * 12, 392 + (i % 2) * 3), 3.5, QColor(255, 210, 120, 230));
    for (int i = 0; i < 16; ++i)
        Scenery::twinkle(
            p, QPointF(rnd.range(10, 390), rnd.range(330, 470)), rnd.range(1.2, 2.0), QColor(255, 250, 170, 220));
    // Zorelia lifts the little star.
    Figures::GirlPose pose;
    pose.arms = Figures::Arms::RaiseBoth;
    pose.lookUp = true;
    // With both arms raised, girl returns the midpoint between the hands, here about (200, 272).
    // The star is centred 34 above it, so it follows the hands if the pose or height changes.
    const QPointF hands = Figures::girl(p, QPointF(200, 486), 230, pose);
    Figures::spark(p, hands + QPointF(0, -34), 21, 1, 1.5);
    // Title.
    QFont title(QStringLiteral("Old Standard TT"));
    // Qt substitutes another font if this family is not available, which changes the size of the
    // text; the centring below still holds.
    title.setPixelSize(62);
    title.setBold(true);
    const QString text = QStringLiteral("Зорелия");
    QPainterPath tp;
    tp.addText(0, 0, title, text);
    const QRectF tb = tp.boundingRect();
    // The path is built at the origin and moved by its real bounding box, so the title is centred
    // on (200, 92) whatever the font metrics are.
    tp.translate(200 - tb.center().x(), 92 - tb.center().y());
    Scenery::glow(p, QPointF(200, 92), 150, QColor(255, 210, 140, 60));
    // The outline goes first. The fill then covers its inner half, leaving about 2.5 pixels of red
    // around the letters.
    p.setPen(QPen(FolkRedDark, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tp);
    QLinearGradient tg(QPointF(0, 60), QPointF(0, 120));
    tg.setColorAt(0, QColor(255, 240, 180));
    tg.setColorAt(0.5, GoldLight);
    tg.setColorAt(1, Gold);
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(tp);
    QFont sub(QStringLiteral("Old Standard TT"));
    sub.setPixelSize(20);
    p.setFont(sub);
    p.setPen(QColor(255, 240, 214));
    p.drawText(QRectF(0, 128, 400, 30), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("сказка о маленькой звезде"));
    // Embroidered frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The frame is painted last to cover the scene's edges. The rosettes come after the strips
    // because they hide the places where the strips cross; 364 and 454 leave 36 pixels, the size
    // corner asks for.
    const QImage top = frameEdge(400, true);
    const QImage side = frameEdge(490, false);
    p.drawImage(0, 0, top);
    p.drawImage(0, 478, top);
    p.drawImage(0, 0, side);
    p.drawImage(388, 0, side);
    p.drawImage(0, 0, corner(false, false));
    p.drawImage(364, 0, corner(true, false));
    p.drawImage(0, 454, corner(false, true));
    p.drawImage(364, 454, corner(true, true));
    p.end();
    return img;
}

} // namespace

// Paints the whole set afresh on each call and keeps nothing between calls. The splash uses fonts,
// so a QGuiApplication has to exist first.
QList<DecorationPiece> decorationPieces()
{
    QList<DecorationPiece> pieces;
    pieces << DecorationPiece { QStringLiteral("bg.bmp"), linen(1600, 900) };
    pieces << DecorationPiece { QStringLiteral("green.bmp"), greenSprig() };
    pieces << DecorationPiece { QStringLiteral("MiddleHor.bmp"), rule(1900, true) };
    pieces << DecorationPiece { QStringLiteral("MiddleVert.bmp"), rule(1000, false) };
    pieces << DecorationPiece { QStringLiteral("Top.bmp"), frameEdge(1920, true) };
    pieces << DecorationPiece { QStringLiteral("Bottom.bmp"), frameEdge(1920, true).mirrored(false, true) };
    pieces << DecorationPiece { QStringLiteral("Left.bmp"), frameEdge(1080, false) };
    pieces << DecorationPiece { QStringLiteral("Right.bmp"), frameEdge(1080, false).mirrored(true, false) };
    pieces << DecorationPiece { QStringLiteral("TopLeft.bmp"), corner(false, false) };
    pieces << DecorationPiece { QStringLiteral("TopRight.bmp"), corner(true, false) };
    pieces << DecorationPiece { QStringLiteral("BottomLeft.bmp"), corner(false, true) };
    pieces << DecorationPiece { QStringLiteral("BottomRight.bmp"), corner(true, true) };
    pieces << DecorationPiece { QStringLiteral("rusht.bmp"),
        Ornament::band(400, 41, 3, Ornament::BandStyle::Upper, Linen) };
    pieces << DecorationPiece { QStringLiteral("rushb.bmp"),
        Ornament::band(400, 41, 3, Ornament::BandStyle::Lower, Linen) };
    pieces << DecorationPiece { QStringLiteral("FirstP.bmp"), splash() };
    return pieces;
}

} // namespace Lumora::Book
