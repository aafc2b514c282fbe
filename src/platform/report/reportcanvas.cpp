// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/reportcanvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace Lumora {

namespace {
constexpr qreal TenthsPerInch = 254.0;
constexpr qreal TextDpi = 1200.0;
constexpr qreal PointsPerInch = 72.0;
} // namespace

ReportCanvas::ReportCanvas(QPainter &painter)
    : m_painter(painter)
{
    const QPaintDevice *device = painter.device();
    // An image's resolution is kept in dots per metre; its dpi is that rounded to a whole
    // number, a few tenths of a percent off, which would put the band's bottom off the margin.
    if (device->devType() == QInternal::Image) {
        const auto *image = static_cast<const QImage *>(device);
        m_scaleX = image->dotsPerMeterX() / 10000.0;
        m_scaleY = image->dotsPerMeterY() / 10000.0;
    } else {
        m_scaleX = device->logicalDpiX() / TenthsPerInch;
        m_scaleY = device->logicalDpiY() / TenthsPerInch;
    }
}

QRectF ReportCanvas::toDevice(const QRectF &tenths) const
{
    return QRectF(tenths.x() * m_scaleX, tenths.y() * m_scaleY, tenths.width() * m_scaleX, tenths.height() * m_scaleY);
}

qreal ReportCanvas::textUnitsPerTenth()
{
    return TextDpi / TenthsPerInch;
}

const QPaintDevice *ReportCanvas::textDevice()
{
    static const QImage reference = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(TextDpi / 0.0254));
        image.setDotsPerMeterY(qRound(TextDpi / 0.0254));
        return image;
    }();
    return &reference;
}

QFont ReportCanvas::textFont(const QFont &font)
{
    QFont sized(font);
    // A pixel size survives QPainter::setFont, which would resolve a point size against
    // the target device instead of the reference.
    if (font.pointSizeF() > 0)
        sized.setPixelSize(qRound(font.pointSizeF() * TextDpi / PointsPerInch));
    sized.setHintingPreference(QFont::PreferNoHinting);
    return sized;
}

void ReportCanvas::beginText(const QPointF &topLeft) const
{
    m_painter.translate(toDeviceX(topLeft.x()), toDeviceY(topLeft.y()));
    m_painter.scale(m_scaleX / textUnitsPerTenth(), m_scaleY / textUnitsPerTenth());
}

} // namespace Lumora
