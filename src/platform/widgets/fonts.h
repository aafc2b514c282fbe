// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts given as a character height in pixels, with sizes in points by the logical dots
// per inch of the widget's screen: points = round(pixels * 72 / dpi); setting a size in
// points stores round(points * dpi / 72) pixels, so a size read back can differ.

#include <QFont>
#include <QString>

class QWidget;

namespace Lumora {

QFont PixelFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false);

// The logical dots per inch of the screen the widget is on (the primary screen's when the
// widget has none yet).
int LogicalDpi(const QWidget *w);

int PixelsToPoints(int pixelHeight, int dpi);
int PointsToPixels(int points, int dpi);

int FontPoints(const QWidget *w);
void SetFontPoints(QWidget *w, int points);

} // namespace Lumora
