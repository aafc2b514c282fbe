// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flat tool button with a glyph strip: the strip's states lie side by side, left to
// right: normal, disabled, pressed; missing states are derived (disabled greyed, pressed the
// normal image shifted by one pixel). The strip's bottom-left pixel colour is transparent.
// It never takes the keyboard focus. Flat: no border until the mouse is over it; its face
// is filled with the button-face colour. The hint is its tooltip and accessible name.

#include <QAbstractButton>
#include <QColor>
#include <QImage>

#include "platform/widgets/glyphstrip.h"

namespace Lumora {

class SpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class GlyphLayout { Left, Right, Top, Bottom };

    explicit SpeedButton(QWidget *parent = nullptr);

    void setGlyph(const QImage &strip, int numGlyphs);
    const QImage &glyphStrip() const { return m_strip; }
    int numGlyphs() const { return m_numGlyphs; }
    // The image drawn for a state: 0 normal, 1 disabled, 2 pressed (transparent colour
    // already made transparent); null when the button has no glyph.
    QImage glyphImage(int state) const;

    void setGlyphLayout(GlyphLayout layout);

    // Shown as a tooltip while the mouse rests on the button; empty shows none.
    void setHint(const QString &hint);
    QString hint() const { return m_hint; }

    void setFlat(bool on);

    void setTextColor(const QColor &color);
    QColor textColor() const { return m_textColor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateAccessibleName();

    QImage m_strip;
    GlyphStrip m_glyphs;
    int m_numGlyphs = 0;
    GlyphLayout m_layout = GlyphLayout::Left;
    QString m_hint;
    QColor m_textColor;
    bool m_flat = false;
    bool m_hovered = false;
};

} // namespace Lumora
