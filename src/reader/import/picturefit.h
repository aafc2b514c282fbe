// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A book maker's picture made to its box's proportions, since the reader stretches every
// picture into its box. Fitted, the whole picture is kept undistorted and centred, and the
// rest is the paper colour; cropped, the picture fills the box and loses what lies beyond it
// on two sides. The picture keeps its own resolution (a small one is not enlarged) up to
// the largest size worth keeping, twice the box on the largest screen.

#include <QColor>
#include <QImage>
#include <QSize>

namespace Lumora {

enum class PictureFitting { Fit, Crop };

// The size of the result for a picture of size source: proportions aspect, no side beyond
// largest's (itself at aspect's proportions).
QSize FittedPictureSize(QSize source, QSize aspect, QSize largest, PictureFitting fitting);

// The picture drawn into that size; transparent parts show the paper.
QImage FitPicture(const QImage &source, QSize aspect, QSize largest, PictureFitting fitting, const QColor &paper);

} // namespace Lumora
