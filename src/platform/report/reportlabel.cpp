// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/reportlabel.h"

#include "platform/report/reportcanvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Lumora {

// Measures the caption in text units, converts the width to tenths to place the box, then whitens
// the box and draws the text within the part that area leaves visible.
void ReportLabel::paint(ReportCanvas &canvas, const QRectF &parent, const QRectF &area) const
{
    if (m_caption.isEmpty())
        return;
    const QFont font = ReportCanvas::textFont(m_font);
    const QFontMetricsF metrics(font, ReportCanvas::textDevice());
    const qreal textWidth = metrics.horizontalAdvance(m_caption) / ReportCanvas::textUnitsPerTenth();
    // Centring ignores left(): a caption 400 wide in a parent 1900 wide starts 750 from the
    // parent's left edge.
    const qreal x = m_alignToBand ? parent.left() + (parent.width() - textWidth) / 2 : parent.left() + left();
    const QRectF box(x, parent.top() + top(), textWidth, height());
    const QRectF visible = box.intersected(area);
    if (visible.isEmpty())
        return;

    QPainter &painter = canvas.painter();
    painter.save();
    // Clip and fill take device pixels, so they come before beginText() rescales the painter.
    painter.setClipRect(canvas.toDevice(visible));
    painter.fillRect(canvas.toDevice(box), Qt::white);
    canvas.beginText(box.topLeft());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, metrics.ascent()), m_caption);
    painter.restore();
}

} // namespace Lumora
