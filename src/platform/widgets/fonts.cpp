// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Lumora {

namespace {

// Round half away from zero, as the old platform's MulDiv does.
int mulDivRound(int a, int b, int c)
{
    if (c == 0)
        return 0;
    // The product is formed in double, so it cannot overflow int. At 96 dpi, 14 pixels give 10.5,
    // rounded to 11 points; 11 points give 14.67, rounded to 15 pixels.
    const double exact = double(a) * double(b) / double(c);
    return int(std::lround(exact));
}

} // namespace

QFont PixelFont(const QString &family, int pixelHeight, bool bold, bool italic)
{
    QFont font(family);
    // Qt rejects a pixel size of zero or less, so the height is held to at least 1.
    font.setPixelSize(qMax(1, pixelHeight));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int LogicalDpi(const QWidget *w)
{
    QScreen *screen = w ? w->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
    // A missing screen or a non-positive reading falls back to 96, which keeps the divisor in
    // PixelsToPoints above zero.
    return dpi > 0 ? dpi : 96;
}

int PixelsToPoints(int pixelHeight, int dpi)
{
    return mulDivRound(pixelHeight, 72, dpi);
}

int PointsToPixels(int points, int dpi)
{
    return mulDivRound(points, dpi, 72);
}

int FontPoints(const QWidget *w)
{
    const QFont font = w->font();
    int pixels = font.pixelSize();
    // pixelSize() is -1 for a font that was sized in points, so its height is worked out from the
    // point size first.
    if (pixels <= 0)
        pixels = int(std::lround(font.pointSizeF() * LogicalDpi(w) / 72.0));
    return PixelsToPoints(pixels, LogicalDpi(w));
}

void SetFontPoints(QWidget *w, int points)
{
    QFont font = w->font();
    font.setPixelSize(qMax(1, PointsToPixels(points, LogicalDpi(w))));
    w->setFont(font);
}

} // namespace Lumora
