// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared drawing helpers for the built-in pictures: the transparent key colour, turning
// antialiased artwork into a keyed bitmap, state strips, the 16-colour palette, and a
// small deterministic random source for textures.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>

namespace Lumora::Art {

// Never used in artwork: the colour of every strip's bottom-left pixel.
inline QColor KeyColor()
{
    return QColor(255, 0, 255);
}
// The button face the glyphs are drawn over; antialiased edges are blended towards it.
inline QColor FaceColor()
{
    return QColor(239, 239, 239);
}

// A transparent ARGB canvas with antialiasing switched on.
QImage Canvas(int w, int h);
void Smooth(QPainter &p);

// Flattens artwork with alpha onto the key colour: nearly transparent pixels become the key,
// partly covered ones are blended towards edgeBackground, so no pink fringe shows.
QImage Keyed(const QImage &art, const QColor &edgeBackground);

// The greyed look of a disabled glyph: luminance only, lightened.
QImage Greyed(const QImage &art);
// The pressed look: a little darker.
QImage Pressed(const QImage &art);
// Normal, disabled and pressed images of one artwork side by side, keyed.
QImage ThreeStateStrip(const QImage &art);
QImage Side(const QList<QImage> &images);

// The standard 16 colours of the classic display palette.
QList<QRgb> Vga16();
// An indexed image over palette: every pixel becomes the nearest palette colour.
QImage Quantise(const QImage &image, const QList<QRgb> &palette);
// An indexed image with the colours it uses (at most 256; beyond that a reduced palette).
QImage To256Colours(const QImage &image);

// A small, fixed pseudo-random sequence so that textures come out the same on every build.
class Noise
{
public:
    explicit Noise(quint32 seed)
        : m_state(seed ? seed : 1)
    {
    }
    quint32 next();
    // In [0, 1).
    double uniform() { return (next() & 0xffffff) / double(0x1000000); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    quint32 m_state;
};

QColor Mix(const QColor &a, const QColor &b, double t);

} // namespace Lumora::Art
