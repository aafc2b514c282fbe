// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/reportband.h"

#include "platform/report/reportcanvas.h"
#include "platform/report/reportitem.h"

#include <QPainter>

namespace Lumora {

// Fills the strip before its items so that they stay visible, and gives each enabled item the
// band's rectangle as both its frame and its limit.
void ReportBand::paint(ReportCanvas &canvas, const QRectF &rect) const
{
    canvas.painter().fillRect(canvas.toDevice(rect), m_color);
    for (const ReportItem *item : m_items) {
        if (item->isEnabled())
            item->paint(canvas, rect, rect);
    }
}

} // namespace Lumora
