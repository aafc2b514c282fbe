// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/epubpicture.h"

#include "platform/bitmap/bitmap.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSet>

namespace Lumora {

namespace {

// Past this many colours in a sample of the picture it is taken for a photograph.
constexpr int DrawnColours = 1024;
// Used for JPEG alone; the PNG branch sets a compression level instead.
constexpr int JpegQuality = 88;

// Expects 32-bit pixels, since each scan line is read as QRgb; EncodePicture converts to RGB32
// before it calls this.
bool looksDrawn(const QImage &image)
{
    QSet<QRgb> colours;
    // Keeps the sample to at most 255 columns and rows: a width of 1000 gives a step of 7 and 143
    // columns, a width under 256 a step of 1.
    const int stepX = qMax(1, image.width() / 128);
    const int stepY = qMax(1, image.height() / 128);
    for (int y = 0; y < image.height(); y += stepY) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += stepX) {
            colours.insert(row[x]);
            if (colours.size() > DrawnColours)
                return false;
        }
    }
    return true;
}

} // namespace

EpubPicture EncodePicture(QImage image, QSize limit)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    // Only ever shrinks: 2000x1000 under a limit of 1000x1000 becomes 1000x500.
    if (limit.isValid() && (image.width() > limit.width() || image.height() > limit.height()))
        image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    EpubPicture picture;
    picture.size = image.size();
    // Judged after the scaling, because smooth scaling blends new colours and the pixels that are
    // written must decide the format.
    const bool drawn = looksDrawn(image);
    picture.mediaType = drawn ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
    picture.extension = drawn ? QStringLiteral("png") : QStringLiteral("jpg");
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, drawn ? "png" : "jpeg");
    if (drawn) {
        // PNG is lossless, so the level trades time for size and never costs quality.
        writer.setCompression(9);
    } else {
        writer.setQuality(JpegQuality);
        writer.setOptimizedWrite(true);
    }
    writer.write(image.convertToFormat(drawn ? QImage::Format_RGB32 : QImage::Format_RGB888));
    return picture;
}

EpubPicture ConvertPicture(const QString &formedPath, QSize limit)
{
    return EncodePicture(LoadBitmap(formedPath), limit);
}

} // namespace Lumora
