// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/speedbutton.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

namespace Lumora {

namespace {

// Sizes and paints a tool button from its palette, glyph strip and caption. The setters store what
// paintEvent later reads and ask for a repaint where the look changes. event() keeps m_hovered
// current, which decides whether a flat button at rest shows a border. sizeHint and paintEvent
// each work out the block of glyph, gap and caption for themselves, so a change to the layout rule
// belongs in both.
const int Spacing = 4;

// The second colour is drawn last, so it takes the two corners both pairs of lines share, bottom
// left and top right. Light first and dark second looks raised; swapped, the edge looks sunken.
void drawEdge(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

SpeedButton::SpeedButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt send the HoverEnter and HoverLeave events that event() listens for.
    setAttribute(Qt::WA_Hover, true);
}

void SpeedButton::setGlyph(const QImage &strip, int numGlyphs)
{
    m_strip = strip;
    // A null strip counts as 0 glyphs and any other as at least 1, so a count of 0 given with a
    // picture reads back as 1.
    m_numGlyphs = strip.isNull() ? 0 : qMax(1, numGlyphs);
    m_glyphs = GlyphStrip(strip, numGlyphs);
    // The size hint depends on the glyph, so a surrounding layout has to ask for it again.
    updateGeometry();
    update();
}

QImage SpeedButton::glyphImage(int state) const
{
    return m_glyphs.isNull() ? QImage() : m_glyphs.state(state);
}

void SpeedButton::setGlyphLayout(GlyphLayout layout)
{
    m_layout = layout;
    update();
}

void SpeedButton::setHint(const QString &hint)
{
    m_hint = hint;
    setToolTip(hint);
    updateAccessibleName();
}

void SpeedButton::updateAccessibleName()
{
    // With no hint the accessible name falls back to the caption by itself.
    setAccessibleName(m_hint);
}

void SpeedButton::setFlat(bool on)
{
    m_flat = on;
    update();
}

void SpeedButton::setTextColor(const QColor &color)
{
    // An invalid colour means the palette's button text colour; a disabled button ignores this
    // colour altogether.
    m_textColor = color;
    update();
}

QSize SpeedButton::sizeHint() const
{
    const QSize glyph = m_glyphs.isNull() ? QSize() : m_glyphs.state(0).size();
    const QSize caption = text().isEmpty() ? QSize() : fontMetrics().size(Qt::TextSingleLine, text());
    QSize total;
    // The gap counts only when both parts are there. With a 16x16 glyph on the left and a 40x13
    // caption the block is 60x16, and the hint 68x24.
    const int gap = (glyph.isEmpty() || caption.isEmpty()) ? 0 : Spacing;
    if (m_layout == GlyphLayout::Left || m_layout == GlyphLayout::Right)
        total = QSize(glyph.width() + gap + caption.width(), qMax(glyph.height(), caption.height()));
    else
        total = QSize(qMax(glyph.width(), caption.width()), glyph.height() + gap + caption.height());
    return total + QSize(8, 8);
}

bool SpeedButton::event(QEvent *event)
{
    // Entering can arrive both as Enter and as HoverEnter, and leaving likewise; testing m_hovered
    // first asks for one repaint per change.
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
        if (!m_hovered) {
            m_hovered = true;
            update();
        }
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        if (m_hovered) {
            m_hovered = false;
            update();
        }
        break;
    default:
        break;
    }
    // The event goes on to the base class in every case, which still has its own work to do with
    // it.
    return QAbstractButton::event(event);
}

void SpeedButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const QPalette pal = palette();
    // Colours come from the Active group whatever the window's state, so the button does not
    // change when its window loses focus. The disabled look comes from the glyph and the caption
    // instead.
    p.fillRect(r, pal.color(QPalette::Active, QPalette::Button));

    // A checked button keeps the pressed look after the mouse is released.
    const bool down = isDown() || isChecked();
    const QColor light = pal.color(QPalette::Active, QPalette::Light);
    const QColor dark = pal.color(QPalette::Active, QPalette::Dark);
    const QColor shadow = pal.color(QPalette::Active, QPalette::Shadow);
    if (m_flat) {
        if (down)
            drawEdge(p, r.adjusted(0, 0, -1, -1), dark, light);
        else if (m_hovered && isEnabled())
            drawEdge(p, r.adjusted(0, 0, -1, -1), light, dark);
    } else if (down) {
        drawEdge(p, r.adjusted(0, 0, -1, -1), shadow, light);
        drawEdge(p, r.adjusted(1, 1, -2, -2), dark, pal.color(QPalette::Active, QPalette::Midlight));
    } else {
        drawEdge(p, r.adjusted(0, 0, -1, -1), light, shadow);
        drawEdge(p, r.adjusted(1, 1, -2, -2), pal.color(QPalette::Active, QPalette::Midlight), dark);
    }

    // Disabled wins over pressed for the glyph, yet a checked button that is disabled keeps its
    // sunken edge and shifted block.
    const int state = !isEnabled() ? 1 : (down ? 2 : 0);
    const QImage glyph = glyphImage(state);
    const QString caption = text();
    const QSize glyphSize = glyph.isNull() ? QSize(0, 0) : glyph.size();
    const QSize textSize = caption.isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextSingleLine, caption);
    const int gap = (glyphSize.isEmpty() || textSize.isEmpty()) ? 0 : Spacing;

    // Glyph and caption form one block centred in the button, the glyph on the chosen side;
    // a pressed button shows the block one pixel down and to the right.
    const bool horizontal = m_layout == GlyphLayout::Left || m_layout == GlyphLayout::Right;
    const QSize block = horizontal
        ? QSize(glyphSize.width() + gap + textSize.width(), qMax(glyphSize.height(), textSize.height()))
        : QSize(qMax(glyphSize.width(), textSize.width()), glyphSize.height() + gap + textSize.height());
    // The added 1 puts an odd spare pixel at the left or top: a block 24 wide in a button 31 wide
    // starts at 4, not 3.
    QPoint origin((r.width() - block.width() + 1) / 2, (r.height() - block.height() + 1) / 2);
    if (down)
        origin += QPoint(1, 1);

    QPoint glyphAt, textAt;
    // The parts follow each other along one axis and are centred on the other. For Left, with the
    // sizes 16x16 and 40x13 and the origin at (6, 4), the glyph lands at (6, 4) and the caption at
    // (26, 5).
    switch (m_layout) {
    case GlyphLayout::Left:
        glyphAt = origin + QPoint(0, (block.height() - glyphSize.height()) / 2);
        textAt = origin + QPoint(glyphSize.width() + gap, (block.height() - textSize.height()) / 2);
        break;
    case GlyphLayout::Right:
        textAt = origin + QPoint(0, (block.height() - textSize.height()) / 2);
        glyphAt = origin + QPoint(textSize.width() + gap, (block.height() - glyphSize.height()) / 2);
        break;
    case GlyphLayout::Top:
        glyphAt = origin + QPoint((block.width() - glyphSize.width()) / 2, 0);
        textAt = origin + QPoint((block.width() - textSize.width()) / 2, glyphSize.height() + gap);
        break;
    case GlyphLayout::Bottom:
        textAt = origin + QPoint((block.width() - textSize.width()) / 2, 0);
        glyphAt = origin + QPoint((block.width() - glyphSize.width()) / 2, textSize.height() + gap);
        break;
    }

    if (!glyph.isNull())
        p.drawImage(glyphAt, glyph);
    if (!caption.isEmpty()) {
        p.setFont(font());
        const QRect textRect(textAt, textSize);
        if (isEnabled()) {
            p.setPen(m_textColor.isValid() ? m_textColor : pal.color(QPalette::Active, QPalette::ButtonText));
            p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
        } else {
            // The light copy, one pixel down and right, must come first: the dark caption over it
            // then looks engraved.
            p.setPen(light);
            p.drawText(textRect.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, caption);
            p.setPen(dark);
            p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
        }
    }
}

} // namespace Lumora
