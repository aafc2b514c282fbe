// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/window/titlelabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace Lumora {

namespace {

// The room kept above the highest mark.
constexpr int Room = 3;

// How far the ink of text rises above its baseline, drawn in font: font engines differ in
// the ascent and the glyph boxes they report, so the marks are measured as drawn.
// The marks' real height above the baseline, from the outlines of the glyphs as drawn, not
// from the ascent the font declares.
int inkAboveBaseline(const QFont &font, const QString &text)
{
    return qMax(0, -QFontMetrics(font).tightBoundingRect(text).top());
}

} // namespace

TitleLabel::TitleLabel(QWidget *parent)
    : TextLabel(parent)
{
}

int TitleLabel::drop() const
{
    if (m_drop < 0) {
        // The marked capitals of the book's code page.
        const int above = inkAboveBaseline(font(), QStringLiteral("ЁЙЇЎЃЌ"));
        m_drop = qMax(0, Room + above - QFontMetrics(font()).ascent());
    }
    return m_drop;
}

void TitleLabel::changeEvent(QEvent *event)
{
    TextLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_drop = -1;
        update();
    }
}

void TitleLabel::paintEvent(QPaintEvent *event)
{
    if (drop() == 0) {
        TextLabel::paintEvent(event);
        return;
    }
    // As the label draws its text, one line in its alignment, only lower and uncut at the
    // line's top (the box itself still bounds it).
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect().adjusted(0, drop(), 0, 0), int(alignment()) | Qt::TextDontClip, text());
}

} // namespace Lumora
