// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/bitbtn.h"

#include "platform/widgets/glyphstrip.h"

#include <QIcon>
#include <QPixmap>

namespace Lumora {

// Keeps a glyph strip with its image count and rebuilds the button's icon from them each time
// setKind or setGlyph is called.
BitBtn::BitBtn(QWidget *parent)
    : BitBtn(QString(), parent)
{
}

BitBtn::BitBtn(const QString &caption, QWidget *parent)
    : Button(caption, parent)
{
}

void BitBtn::setKind(BitBtnKind kind, const QImage &stockGlyph)
{
    m_kind = kind;
    setDefaultButton(kind == BitBtnKind::OK);
    setCancelButton(kind == BitBtnKind::Cancel);
    // Changing to Custom leaves the strip alone, so a stock glyph set earlier stays; a stock kind
    // given no image clears it.
    if (kind != BitBtnKind::Custom) {
        m_strip = stockGlyph;
        m_numGlyphs = stockGlyph.isNull() ? 0 : 2;
    }
    updateIcon();
}

void BitBtn::setGlyph(const QImage &strip, int numGlyphs)
{
    m_strip = strip;
    // A null strip always counts zero images; otherwise a count below 1 becomes 1.
    m_numGlyphs = strip.isNull() ? 0 : qMax(1, numGlyphs);
    updateIcon();
}

void BitBtn::updateIcon()
{
    const GlyphStrip glyphs(m_strip, m_numGlyphs);
    if (glyphs.isNull()) {
        setIcon(QIcon());
        return;
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(glyphs.state(0)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(glyphs.state(0)), QIcon::Active);
    icon.addPixmap(QPixmap::fromImage(glyphs.state(1)), QIcon::Disabled);
    setIcon(icon);
    setIconSize(glyphs.state(0).size());
}

} // namespace Lumora
