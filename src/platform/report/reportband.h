// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A title band: a coloured strip across the page that holds labels. With alignToBottom on
// it is printed so that its bottom edge lies on the page's bottom margin, otherwise its top
// lies on the top margin. It starts at the left margin. Items are not owned.

#include <QColor>
#include <QList>
#include <QRectF>

namespace Lumora {

class ReportCanvas;
class ReportItem;

class ReportBand
{
public:
    ReportBand() = default;
    ReportBand(const ReportBand &) = delete;
    ReportBand &operator=(const ReportBand &) = delete;

    qreal width() const { return m_width; }
    void setWidth(qreal width) { m_width = width; }
    qreal height() const { return m_height; }
    void setHeight(qreal height) { m_height = height; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    bool alignToBottom() const { return m_alignToBottom; }
    void setAlignToBottom(bool on) { m_alignToBottom = on; }

    void addItem(ReportItem *item) { m_items.append(item); }
    const QList<ReportItem *> &items() const { return m_items; }

    // Background first, then the enabled items in the order they were added, all kept
    // inside rect (page coordinates, tenths of a millimetre).
    void paint(ReportCanvas &canvas, const QRectF &rect) const;

private:
    qreal m_width = 0;
    qreal m_height = 0;
    QColor m_color = Qt::white;
    bool m_alignToBottom = false;
    QList<ReportItem *> m_items;
};

} // namespace Lumora
