// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window decoration and the splash: background linen, frame edges and corners,
// rules, the embroidered ornament bands, the green corner sprig and the cover.
// Pieces drawn transparent by the reader keep their key colour (Palette::Linen)
// in the bottom-left pixel and nowhere inside the drawing.

#include <QImage>
#include <QList>
#include <QString>

namespace Lumora::Book {

struct DecorationPiece
{
    QString fileName; // inside data/
    QImage image;
};

QList<DecorationPiece> decorationPieces();

} // namespace Lumora::Book
