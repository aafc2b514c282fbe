// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cross-stitch embroidery in the manner of a folk towel: bands of rhombi, hooks and
// stars in red, dark thread, gold and green, stitched cell by cell on a plain ground.
// The images are drawn pixel-exact (no smoothing), so a ground colour used as the
// transparent key appears only where nothing is stitched.

#include <QColor>
#include <QImage>

namespace Lumora::Book::Ornament {

enum class BandStyle { Upper, Lower };

// A band of cols x rows cells, each cell `cell` pixels square, centred in width x height.
QImage band(int width, int height, int cell, BandStyle style, const QColor &ground);
// An eight-pointed star rosette filling a square of `size` pixels.
QImage rosette(int size, int cell, const QColor &ground, const QColor &frame);

} // namespace Lumora::Book::Ornament
