// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The surface a report is drawn on: a painter whose device origin is the paper's top-left
// corner. Converts report lengths (tenths of a millimetre) into the device's pixels by its
// own logical resolution, so one layout comes out the same size on an image, a PDF and a
// printer.
//
// Text is laid out in "text units", the pixels of a fixed 1200 dpi reference, and drawn with
// the painter scaled onto the device: line breaks, line pitch and the last whole line that
// fits are then the same on every device, not shifted by a device's font rounding.

#include <QFont>
#include <QRectF>

class QPainter;
class QPaintDevice;

namespace Lumora {

class ReportCanvas
{
public:
    explicit ReportCanvas(QPainter &painter);

    QPainter &painter() const { return m_painter; }

    qreal toDeviceX(qreal tenths) const { return tenths * m_scaleX; }
    qreal toDeviceY(qreal tenths) const { return tenths * m_scaleY; }
    QRectF toDevice(const QRectF &tenths) const;

    // Text units per tenth of a millimetre.
    static qreal textUnitsPerTenth();
    // The reference device that text is measured and laid out against.
    static const QPaintDevice *textDevice();
    // font sized in text units (its point size at the reference resolution), unhinted.
    static QFont textFont(const QFont &font);
    // Makes the painter draw text units with their origin at topLeft (tenths); the caller
    // saves and restores the painter around it.
    void beginText(const QPointF &topLeft) const;

private:
    QPainter &m_painter;
    qreal m_scaleX;
    qreal m_scaleY;
};

} // namespace Lumora
