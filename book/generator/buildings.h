// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buildings and things made by hand: the log house with the blue roof, the windmill,
// the stone tower on Star Mountain, a wattle fence, a rowing boat and a horse cart.
// Each is drawn standing on `base` (bottom centre) and scaled by its size argument.

#include "rand.h"

#include <QColor>
#include <QPainter>

namespace Lumora::Book::Buildings {

struct HouseStyle
{
    QColor roof;
    bool litWindows = false;
    bool smoke = true;
    QColor smokeColour = QColor(235, 235, 240);
    qreal depth = 0.45; // side wall depth as a share of the width; negative shows the left side
};

void house(QPainter &p, QPointF base, qreal width, const HouseStyle &style, Rand &rnd);
void windmill(QPainter &p, QPointF base, qreal height, qreal sailAngle);
void tower(QPainter &p, QPointF base, qreal height, bool litWindow);
void wattleFence(QPainter &p, QPointF from, QPointF to, qreal height, bool jugs);
void boat(QPainter &p, QPointF centre, qreal width);
void cart(QPainter &p, QPointF base, qreal width);
void well(QPainter &p, QPointF base, qreal height);

} // namespace Lumora::Book::Buildings
