// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/import/picturefit.h"

#include <QPainter>

#include <cmath>

namespace Lumora {

QSize FittedPictureSize(QSize source, QSize aspect, QSize largest, PictureFitting fitting)
{
    if (source.isEmpty() || aspect.isEmpty())
        return QSize();
    // Width over height, compared as products to stay exact.
    const qint64 sourceWide = qint64(source.width()) * aspect.height();
    const qint64 boxWide = qint64(aspect.width()) * source.height();
    const bool wider = sourceWide > boxWide;
    // Fitted, the box holds the picture; cropped, the picture holds the box.
    const bool byWidth = fitting == PictureFitting::Fit ? wider : !wider;
    double width = byWidth ? source.width() : double(source.height()) * aspect.width() / aspect.height();
    if (width > largest.width())
        width = largest.width();
    const qint64 w = std::max<qint64>(1, std::llround(width));
    const qint64 h = std::max<qint64>(1, std::llround(double(w) * aspect.height() / aspect.width()));
    return QSize(int(w), int(h));
}

QImage FitPicture(const QImage &source, QSize aspect, QSize largest, PictureFitting fitting, const QColor &paper)
{
    const QSize size = FittedPictureSize(source.size(), aspect, largest, fitting);
    if (size.isEmpty())
        return QImage();
    QImage out(size, QImage::Format_RGB32);
    out.fill(paper);
    const double sx = double(size.width()) / source.width();
    const double sy = double(size.height()) / source.height();
    const double scale = fitting == PictureFitting::Fit ? std::min(sx, sy) : std::max(sx, sy);
    const QSize drawn(
        std::max(1, int(std::lround(source.width() * scale))), std::max(1, int(std::lround(source.height() * scale))));
    // Scaled once by area averaging, then placed whole pixels from the centre.
    const QImage scaled
        = drawn == source.size() ? source : source.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&out);
    painter.drawImage(QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), scaled);
    painter.end();
    return out;
}

} // namespace Lumora
