// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Landscape primitives shared by the page pictures, the gallery and the splash:
// skies, heavenly lights, hills, trees, grass, flowers, water, fog and glows.
// Light comes from the upper left unless a caller says otherwise.

#include "rand.h"

#include <QColor>
#include <QGradientStops>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace Lumora::Book::Scenery {

// A vertical gradient over the rectangle.
void sky(QPainter &p, const QRectF &r, const QGradientStops &stops);
void sunDisc(QPainter &p, QPointF centre, qreal radius, const QColor &core, const QColor &glow);
void moon(QPainter &p, QPointF centre, qreal radius, const QColor &skyColour);
// Twinkling stars thinning out towards fadeY.
void stars(QPainter &p, const QRectF &area, int count, Rand &rnd, qreal fadeY);
void twinkle(QPainter &p, QPointF c, qreal r, const QColor &colour);
void cloud(QPainter &p, QPointF centre, qreal width, const QColor &light, const QColor &shade, Rand &rnd);
// A closed silhouette: a smooth ridge between left and right of area, closed along its bottom.
QPainterPath ridge(const QRectF &area, qreal baseY, qreal amplitude, int bumps, Rand &rnd);
void fillVertical(QPainter &p, const QPainterPath &path, const QColor &top, const QColor &bottom);
void rimLight(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width);
void tree(QPainter &p, QPointF base, qreal height, const QColor &leaf, Rand &rnd);
void pine(QPainter &p, QPointF base, qreal height, const QColor &colour, Rand &rnd);
void birch(QPainter &p, QPointF base, qreal height, Rand &rnd);
void bush(QPainter &p, QPointF base, qreal width, const QColor &leaf, Rand &rnd);
void grass(QPainter &p, const QRectF &area, int count, const QColor &colour, Rand &rnd);
void flowers(QPainter &p, const QRectF &area, int count, const QList<QColor> &colours, Rand &rnd);
void sunflower(QPainter &p, QPointF base, qreal height);
void cabbage(QPainter &p, QPointF c, qreal r, const QColor &colour);
void mushroom(QPainter &p, QPointF base, qreal h, const QColor &cap);
void reeds(QPainter &p, QPointF base, qreal height, int count, Rand &rnd);
void water(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QColor &sparkle, Rand &rnd);
void fog(QPainter &p, const QRectF &band, const QColor &colour);
void glow(QPainter &p, QPointF c, qreal radius, const QColor &colour);
void groundShadow(QPainter &p, QPointF c, qreal width, qreal alpha = 0.25);
void lightRay(QPainter &p, QPointF top, qreal topWidth, QPointF bottom, qreal bottomWidth, const QColor &colour);
void vignette(QPainter &p, const QRectF &r, qreal strength);
void path(QPainter &p, const QPainterPath &centre, qreal width, const QColor &colour);
// A road along the centre line, widening from farWidth at its start to nearWidth at its end.
void road(QPainter &p, const QList<QPointF> &centre, qreal farWidth, qreal nearWidth, const QColor &colour, Rand &rnd);
void fern(QPainter &p, QPointF base, qreal size, const QColor &colour, Rand &rnd);
void lilyPad(QPainter &p, QPointF c, qreal r, bool flower);
// Smooth curve through the points (Catmull-Rom converted to cubic segments).
QPainterPath smooth(const QList<QPointF> &points);

} // namespace Lumora::Book::Scenery
