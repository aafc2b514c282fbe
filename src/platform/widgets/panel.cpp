// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace Lumora {

namespace {

// Draws a bevel of the given width inside r and returns the rectangle inside it.
QRect drawBevel(QPainter &p, const QRect &r, Panel::BevelKind kind, int width, const QPalette &pal)
{
    // An absent bevel returns r untouched, matching the zero that frameThickness() counts for it.
    if (kind == Panel::BevelKind::None || width <= 0)
        return r;
    // Taken from the active group, so the bevel looks the same in an inactive window or a disabled
    // panel.
    const QColor light = pal.color(QPalette::Active, QPalette::Light);
    const QColor dark = pal.color(QPalette::Active, QPalette::Dark);
    const QColor topLeft = kind == Panel::BevelKind::Raised ? light : dark;
    const QColor bottomRight = kind == Panel::BevelKind::Raised ? dark : light;
    QRect box = r;
    // Draws one ring per pixel of width, each inside the last, and stops early when a small panel
    // has no room left.
    for (int i = 0; i < width && box.width() > 0 && box.height() > 0; ++i) {
        p.setPen(topLeft);
        p.drawLine(box.left(), box.top(), box.right(), box.top());
        p.drawLine(box.left(), box.top(), box.left(), box.bottom());
        // Drawn second, so these lines own the corners they share with the top and left ones.
        p.setPen(bottomRight);
        p.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
        p.drawLine(box.right(), box.top(), box.right(), box.bottom());
        box.adjust(1, 1, -1, -1);
    }
    return box;
}

} // namespace

Panel::Panel(QWidget *parent)
    : QFrame(parent)
{
    // QFrame's own frame is off because paintEvent() draws the bevels itself.
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setBevels(BevelKind::Raised, BevelKind::None, 1, 0);
}

void Panel::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment alignment)
{
    m_captionAlignment = alignment;
    update();
}

void Panel::setBevels(BevelKind outer, BevelKind inner, int bevelWidth, int borderWidth)
{
    // The members must be stored before frameThickness() is called, as it reads them to work out
    // the margins.
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = qMax(0, bevelWidth);
    m_borderWidth = qMax(0, borderWidth);
    const int t = frameThickness();
    // Children aligned to the client area start inside the whole frame.
    setContentsMargins(t, t, t, t);
    update();
}

int Panel::frameThickness() const
{
    // A raised outer and a lowered inner bevel of width 2 around a border of 3 give 2 + 3 + 2 = 7.
    return (m_outer != BevelKind::None ? m_bevelWidth : 0) + m_borderWidth
        + (m_inner != BevelKind::None ? m_bevelWidth : 0);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = drawBevel(p, rect(), m_outer, m_bevelWidth, palette());
    // r is already inside the outer bevel here; after the gap and the inner bevel it has shrunk by
    // frameThickness() on each side, provided the panel is large enough.
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    r = drawBevel(p, r, m_inner, m_bevelWidth, palette());
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r, int(m_captionAlignment | Qt::AlignVCenter) | Qt::TextSingleLine, m_caption);
    }
}

void Panel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click that a child passed on is not one on the panel's own surface.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        event->accept();
        emit doubleClicked();
        return;
    }
    // Other buttons and double-clicks over a child get the default handling and emit nothing.
    QFrame::mouseDoubleClickEvent(event);
}

} // namespace Lumora
