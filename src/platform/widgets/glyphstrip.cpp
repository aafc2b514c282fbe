// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/glyphstrip.h"

#include <QColor>

namespace Lumora {

namespace {

// Cuts a strip of equally wide glyphs into images for the normal, disabled and pressed states,
// with the strip's background colour made transparent. The constructor passes each piece through
// this helper with one shared key and fills in missing states from the normal image: greyed()
// builds the disabled one and the pressed one is a plain copy. state() then only picks a stored
// image, which is null if the strip was null or too narrow.
QImage transparentKeyed(const QImage &piece, QRgb key)
{
    QImage out = piece.convertToFormat(QImage::Format_ARGB32);
    // Key and pixel are both forced opaque before they are compared, so only their colours have to
    // match, whatever alpha the source had.
    key |= 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

GlyphStrip::GlyphStrip(const QImage &strip, int numGlyphs)
{
    if (strip.isNull())
        return;
    // A strip 64 wide with 4 glyphs gives pieces 16 wide, the pressed one at x 32 to 47; the
    // fourth counts for the width but is not kept.
    const int count = qBound(1, numGlyphs, 4);
    const int w = strip.width() / count;
    if (w <= 0)
        return;
    const QRgb key = strip.pixel(0, strip.height() - 1);
    auto piece = [&](int i) { return transparentKeyed(strip.copy(i * w, 0, w, strip.height()), key); };
    m_normal = piece(0);
    m_disabled = count >= 2 ? piece(1) : greyed(m_normal);
    m_pressed = count >= 3 ? piece(2) : m_normal;
}

const QImage &GlyphStrip::state(int index) const
{
    switch (index) {
    case 1:
        return m_disabled;
    case 2:
        return m_pressed;
    default:
        return m_normal;
    }
}

QImage GlyphStrip::greyed(const QImage &glyph)
{
    const QImage src = glyph.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_ARGB32);
    out.fill(0);
    const QRgb shadow = QColor(128, 128, 128).rgb();
    const QRgb highlight = QColor(255, 255, 255).rgb();
    auto ink = [&](int x, int y) {
        const QRgb p = src.pixel(x, y);
        return qAlpha(p) >= 128 && qGray(p) < 192;
    };
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            // The highlight goes first so that the shadow pass below wins wherever the two
            // overlap.
            if (ink(x, y) && x + 1 < src.width() && y + 1 < src.height())
                out.setPixel(x + 1, y + 1, highlight);
        }
    }
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            if (ink(x, y))
                out.setPixel(x, y, shadow);
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace Lumora
