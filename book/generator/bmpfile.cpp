/*
 * Builds the whole bitmap in memory, header fields first and then the pixel rows, and hands it to
 * disk in one write, so a failure part-way leaves a file already at the path as it was.
 */
#include "bmpfile.h"

#include "platform/core/byteorder.h"

#include <QSaveFile>

namespace Lumora::Book {

bool writeBmp24(const QImage &image, const QString &path, QString *error)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    // Rounds up to a multiple of four: w = 5 gives 15 + 3 = 18, masked down to 16.
    const int rowBytes = (w * 3 + 3) & ~3;
    const quint32 dataSize = quint32(rowBytes) * quint32(h);
    const quint32 headerSize = 14 + 40;

    QByteArray out;
    out.reserve(int(headerSize + dataSize));
    out.append("BM", 2);
    AppendLe32(out, headerSize + dataSize);
    AppendLe32(out, 0);
    AppendLe32(out, headerSize);
    AppendLe32(out, 40);
    AppendLe32(out, quint32(w));
    AppendLe32(out, quint32(h)); // positive height: rows stored bottom-up
    AppendLe16(out, 1);
    AppendLe16(out, 24);
    AppendLe32(out, 0); // BI_RGB
    AppendLe32(out, dataSize);
    AppendLe32(out, 3780); // 96 dpi
    AppendLe32(out, 3780);
    AppendLe32(out, 0);
    AppendLe32(out, 0);

    QByteArray row(rowBytes, '\0');
    // RGB888 stores red first and the bitmap wants blue first, so bytes 0 and 2 of each pixel
    // trade places. Padding bytes keep the zeros that row was created with.
    for (int y = h - 1; y >= 0; --y) {
        const uchar *src = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char(src[3 * x + 2]);
            row[3 * x + 1] = char(src[3 * x + 1]);
            row[3 * x + 2] = char(src[3 * x]);
        }
        out.append(row);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace Lumora::Book
