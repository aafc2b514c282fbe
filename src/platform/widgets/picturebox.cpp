// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/picturebox.h"

#include "platform/bitmap/bitmap.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// The picture with every pixel of its bottom-left colour made fully transparent.
QImage masked(const QImage &picture)
{
    QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = rgb.pixel(0, rgb.height() - 1) | 0xff000000u;
    for (int y = 0; y < rgb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(rgb.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
        }
    }
    return rgb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    updateOpaque();
}

PictureBox::~PictureBox() = default;

const QImage &PictureBox::picture() const
{
    return current();
}

const QImage &PictureBox::current() const
{
    if (m_waiting) {
        const std::unique_ptr<OpenBitmap> waiting = std::move(m_waiting);
        m_picture = waiting->decode();
        m_picture.setDevicePixelRatio(m_waitingRatio);
    }
    return m_picture;
}

bool PictureBox::hasPicture() const
{
    return m_waiting || !m_picture.isNull();
}

QSize PictureBox::pictureSize() const
{
    return m_waiting ? m_waiting->size() : m_picture.size();
}

void PictureBox::updateOpaque()
{
    // A stretched, opaque picture covers the whole box: what lies under it need not be
    // painted first (a page turn would otherwise repaint the background under the page).
    // At a fractional device pixel ratio the picture, scaled to whole device pixels, may
    // fall a pixel short of the box's edge, which must then show what lies under it.
    const qreal ratio = devicePixelRatioF();
    setAttribute(Qt::WA_OpaquePaintEvent, m_stretch && !m_transparent && hasPicture() && ratio == std::floor(ratio));
}

void PictureBox::setPicture(const QImage &picture)
{
    m_waiting.reset();
    m_picture = picture;
    pictureChanged();
}

void PictureBox::clearPicture()
{
    m_waiting.reset();
    m_picture = QImage();
    pictureChanged();
}

void PictureBox::loadFromFile(const QString &formedPath)
{
    loadFromFile(formedPath, size());
}

void PictureBox::loadFromFile(const QString &formedPath, QSize shownAt)
{
    // The loaders raise before anything here changes, so a failed load keeps the picture.
    setPicture(Read(formedPath, readingFor(shownAt)));
}

void PictureBox::loadWhenDrawn(const QString &formedPath, QSize shownAt)
{
    const Reading reading = readingFor(shownAt);
    const OpenBitmap::Fit fit = reading.kept.isEmpty() ? OpenBitmap::Fit::Own
        : reading.shrinkOnly                           ? OpenBitmap::Fit::Shrunk
                                                       : OpenBitmap::Fit::Scaled;
    // Opening raises before anything here changes, as a load does.
    auto waiting = std::make_unique<OpenBitmap>(formedPath, fit, reading.kept);
    m_picture = QImage();
    m_waiting = std::move(waiting);
    // A picture at its own size carries the ratio of one, as a loaded one does.
    m_waitingRatio = reading.kept.isEmpty() ? 1.0 : reading.ratio;
    pictureChanged();
}

PictureBox::Reading PictureBox::readingFor(QSize shownAt) const
{
    return { keptSizeFor(shownAt), m_enlargeWhenDrawn, devicePixelRatioF() };
}

QImage PictureBox::Read(const QString &formedPath, const Reading &reading)
{
    // A stretched, opaque box only ever shows its picture at its own size, so it reads the
    // file straight to that size and never holds the full-size picture (a page picture or
    // a screen-sized background would otherwise be kept twice).
    // On a high-density screen it reads straight to the screen's pixels, so the picture is
    // scaled once from its source and never enlarged again when drawn.
    if (reading.kept.isEmpty())
        return LoadBitmap(formedPath);
    QImage picture
        = reading.shrinkOnly ? LoadBitmapShrunk(formedPath, reading.kept) : LoadBitmapScaled(formedPath, reading.kept);
    picture.setDevicePixelRatio(reading.ratio);
    return picture;
}

QSize PictureBox::keptSizeFor(QSize shownAt) const
{
    if (!m_stretch || m_transparent || m_autoSize || shownAt.width() <= 0 || shownAt.height() <= 0)
        return QSize();
    return devicePixels(shownAt);
}

void PictureBox::pictureChanged()
{
    m_masked = QImage();
    m_maskedValid = false;
    m_scaled = QPixmap();
    m_scaledSize = QSize();
    updateOpaque();
    if (m_autoSize && hasPicture())
        resize(pictureSize());
    updateGeometry();
    update();
}

void PictureBox::setStretch(bool on)
{
    if (m_stretch == on)
        return;
    m_stretch = on;
    updateOpaque();
    update();
}

void PictureBox::setEnlargeWhenDrawn(bool on)
{
    if (m_enlargeWhenDrawn == on)
        return;
    m_enlargeWhenDrawn = on;
    m_scaled = QPixmap();
    m_scaledSize = QSize();
    update();
}

void PictureBox::setCenter(bool on)
{
    if (m_center == on)
        return;
    m_center = on;
    update();
}

void PictureBox::setTransparent(bool on)
{
    if (m_transparent == on)
        return;
    m_transparent = on;
    updateOpaque();
    m_scaled = QPixmap();
    m_scaledSize = QSize();
    update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && hasPicture())
        resize(pictureSize());
}

QSize PictureBox::sizeHint() const
{
    return hasPicture() ? pictureSize() : QSize(105, 105);
}

const QImage &PictureBox::drawable()
{
    current();
    if (!m_transparent)
        return m_picture;
    if (!m_maskedValid) {
        m_masked = masked(m_picture);
        m_maskedValid = true;
    }
    return m_masked;
}

QSize PictureBox::devicePixels(const QSize &size) const
{
    return (QSizeF(size) * devicePixelRatioF()).toSize();
}

const QPixmap &PictureBox::scaledFor(const QSize &size)
{
    // The page picture is large and repainted often (tooltips, overlays): scale it once
    // per box size rather than on every paint, to the screen's own pixels.
    const QSize pixels = devicePixels(size);
    if (m_scaledSize != pixels || m_scaled.isNull()) {
        m_scaled = QPixmap::fromImage(drawable().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
        m_scaledSize = pixels;
    }
    return m_scaled;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    // A picture read only now may no longer read: the box then stops covering what lies
    // under it, which is painted again.
    const bool wasOpaque = testAttribute(Qt::WA_OpaquePaintEvent);
    current();
    // The window may have moved to a screen of another pixel ratio since the last paint.
    updateOpaque();
    if (wasOpaque && !testAttribute(Qt::WA_OpaquePaintEvent))
        update();
    if (width() <= 0 || height() <= 0 || m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        if (!m_transparent && m_picture.size() == devicePixels(size())
            && m_picture.devicePixelRatio() == devicePixelRatioF()) {
            painter.drawImage(0, 0, m_picture);
        } else if (!m_transparent && m_enlargeWhenDrawn) {
            // Only the part being repainted is computed, the way the loader would have
            // enlarged the whole picture: each rectangle of the repainted region on its own
            // (a page turn repaints small pieces far apart, under the title and the page
            // number), in bands a few dozen rows high, since the toolkit shares a taller
            // smooth drawing out among a pool of threads and waits for them, which costs
            // more than the drawing.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const int band = std::max(1, int(EnlargedBandRows / devicePixelRatioF()));
            for (const QRect &part : event->region()) {
                for (int top = part.top(); top <= part.bottom(); top += band) {
                    painter.setClipRect(QRect(part.left(), top, part.width(), std::min(band, part.bottom() + 1 - top)));
                    painter.drawImage(rect(), m_picture);
                }
            }
        } else {
            painter.drawPixmap(0, 0, scaledFor(size()));
        }
        return;
    }
    const QImage &image = drawable();
    QPoint at(0, 0);
    if (m_center)
        at = QPoint((width() - image.width()) / 2, (height() - image.height()) / 2);
    painter.drawImage(at, image);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The release that ends a double-click is not a second click.
    m_pressed = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void PictureBox::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

} // namespace Lumora
