// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for glyph strips shared by the tool and push buttons: cutting a strip into its
// state images, making its transparent colour (the strip's bottom-left pixel) transparent,
// and deriving a greyed image for the disabled state.

#include <QImage>

namespace Lumora {

class GlyphStrip
{
public:
    // Cuts strip into numGlyphs images of equal width: normal, disabled, pressed.
    GlyphStrip(const QImage &strip, int numGlyphs);
    GlyphStrip() = default;

    bool isNull() const { return m_normal.isNull(); }
    // 0 normal, 1 disabled, 2 pressed; a state the strip lacks is derived.
    const QImage &state(int index) const;

    // The classic engraved look: the glyph's ink drawn in the shadow colour over a copy in
    // the highlight colour one pixel down and to the right.
    static QImage greyed(const QImage &glyph);

private:
    QImage m_normal;
    QImage m_disabled;
    QImage m_pressed;
};

} // namespace Lumora
