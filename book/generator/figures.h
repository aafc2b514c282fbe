// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The story's characters, drawn standing on `feet` (the point between the feet)
// with the given height: Zorelia, her grandmother, the miller, the little star
// Iskorka and the animals. Faces look towards `facing` (-1 left, 0 front, 1 right).

#include <QColor>
#include <QPainter>

namespace Lumora::Book::Figures {

enum class Arms { Down, WaveRight, RaiseBoth, HoldFront, Basket, Singing };

struct GirlPose
{
    Arms arms = Arms::Down;
    int facing = 0;
    bool walking = false;
    bool sitting = false;
    bool nightgown = false;
    bool lookUp = false;
    bool openMouth = false;
    bool eyesClosed = false;
};

// Returns the point of her hands (middle of both, or the raised one) for props.
QPointF girl(QPainter &p, QPointF feet, qreal height, const GirlPose &pose);

enum class GrannyPose { Waving, HandsFolded, HoldingCup };
void grandmother(QPainter &p, QPointF feet, qreal height, GrannyPose pose, int facing);
void miller(QPainter &p, QPointF feet, qreal height, bool sack, int facing);
// The little star; mood > 0 smiles, < 0 is sad.
void spark(QPainter &p, QPointF centre, qreal radius, int mood, qreal glowStrength = 1.0);
void cat(QPainter &p, QPointF feet, qreal height, bool sleeping);
void heron(QPainter &p, QPointF feet, qreal height, bool flying);
void owl(QPainter &p, QPointF feet, qreal height);
void squirrel(QPainter &p, QPointF feet, qreal height);
void hedgehog(QPainter &p, QPointF feet, qreal height);
void horse(QPainter &p, QPointF feet, qreal height);
void basket(QPainter &p, QPointF handle, qreal width, bool withSpark);
void musicNote(QPainter &p, QPointF at, qreal size, const QColor &colour, bool pair);

} // namespace Lumora::Book::Figures
