#pragma once
// Writes uncompressed Windows bitmaps (BITMAPINFOHEADER, bottom-up rows) at 4, 8 or 24
// bits per pixel. Qt's own writer only writes 24-bit files.

#include <QImage>
#include <QString>

namespace Lumora::Art {

// 24-bit: any image. 4 and 8 bits: an indexed image whose colour table fits the depth.
// Returns false when the file cannot be written or the image does not fit the depth.
bool WriteBmp(const QImage &image, int bitsPerPixel, const QString &path);

} // namespace Lumora::Art
