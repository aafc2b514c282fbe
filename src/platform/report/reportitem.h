// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One printable item of a report: a box in tenths of a millimetre, measured from the
// top-left corner of its parent (the page, or the band that holds it). A disabled item
// prints nothing. Items are owned by whoever declares them; reports and bands only refer
// to them, so an item must outlive the report it is added to.

#include <QRectF>

namespace Lumora {

class ReportCanvas;

class ReportItem
{
public:
    virtual ~ReportItem() = default;
    ReportItem(const ReportItem &) = delete;
    ReportItem &operator=(const ReportItem &) = delete;

    qreal left() const { return m_box.left(); }
    qreal top() const { return m_box.top(); }
    qreal width() const { return m_box.width(); }
    qreal height() const { return m_box.height(); }
    void setGeometry(qreal left, qreal top, qreal width, qreal height);
    void setTop(qreal top) { m_box.moveTop(top); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Draws the item placed in parent (page coordinates, tenths of a millimetre), never
    // outside area. Called only while the item is enabled.
    virtual void paint(ReportCanvas &canvas, const QRectF &parent, const QRectF &area) const = 0;

protected:
    ReportItem() = default;
    QRectF boxIn(const QRectF &parent) const { return m_box.translated(parent.topLeft()); }

private:
    QRectF m_box;
    bool m_enabled = true;
};

} // namespace Lumora
