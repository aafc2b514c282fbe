#pragma once
// Writes a picture as an uncompressed 24-bit Windows bitmap (BITMAPINFOHEADER,
// bottom-up rows padded to four bytes), the one picture format the reader loads.

#include <QImage>
#include <QString>

namespace Lumora::Book {

// Returns false and fills *error when the file cannot be written.
bool writeBmp24(const QImage &image, const QString &path, QString *error);

} // namespace Lumora::Book
