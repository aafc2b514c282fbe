// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/reportimage.h"

#include "platform/report/reportcanvas.h"

#include <QPainter>

namespace Lumora {

// Draws the picture over its whole box in device pixels, clipped to the part inside area; a null
// picture or an empty overlap leaves the painter untouched.
void ReportImage::paint(ReportCanvas &canvas, const QRectF &parent, const QRectF &area) const
{
    if (m_picture.isNull())
        return;
    const QRectF box = canvas.toDevice(boxIn(parent));
    const QRectF visible = box.intersected(canvas.toDevice(area));
    if (visible.isEmpty())
        return;

    QPainter &painter = canvas.painter();
    painter.save();
    painter.setClipRect(visible);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is the uncut box, so a box that area shortens loses part of its picture instead
    // of squeezing it.
    painter.drawImage(box, m_picture);
    painter.restore();
}

} // namespace Lumora
