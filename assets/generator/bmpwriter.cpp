/*
 * Builds a complete Windows bitmap in memory, then writes it to disk in one call. An image that
 * does not suit the requested depth is refused before the file is opened, so an existing file
 * stays untouched in that case. Sizes are worked out first because the header states them ahead of
 * the palette and rows.
 */
#include "bmpwriter.h"

#include "platform/core/byteorder.h"

#include <QFile>

namespace Lumora::Art {

bool WriteBmp(const QImage &image, int bitsPerPixel, const QString &path)
{
    if (image.isNull() || (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24))
        return false;
    QImage src;
    QList<QRgb> palette;
    if (bitsPerPixel == 24) {
        src = image.convertToFormat(QImage::Format_RGB32);
    } else {
        if (image.format() != QImage::Format_Indexed8 || image.colorCount() > (1 << bitsPerPixel))
            return false;
        src = image;
        palette = image.colorTable();
        // Filling up to 16 or 256 entries keeps the table in step with the offset: at 4 bits it
        // takes 64 bytes and the pixels start at 14 + 40 + 64 = 118.
        palette.resize(1 << bitsPerPixel, qRgb(0, 0, 0));
    }

    const int w = src.width();
    const int h = src.height();
    // Rows are padded to whole groups of four bytes: 18 pixels at 24 bits are 432 bits, which
    // round up to 14 groups or 56 bytes, 54 of them used.
    const int rowBytes = ((w * bitsPerPixel + 31) / 32) * 4;
    const quint32 paletteBytes = quint32(palette.size()) * 4;
    const quint32 offset = 14 + 40 + paletteBytes;
    const quint32 imageBytes = quint32(rowBytes) * quint32(h);

    QByteArray out;
    out.reserve(int(offset + imageBytes));
    out.append("BM", 2);
    AppendLe32(out, offset + imageBytes);
    AppendLe32(out, 0);
    AppendLe32(out, offset);

    AppendLe32(out, 40);
    AppendLe32(out, quint32(w));
    AppendLe32(out, quint32(h));
    AppendLe16(out, 1);
    AppendLe16(out, quint16(bitsPerPixel));
    AppendLe32(out, 0); // BI_RGB: uncompressed
    AppendLe32(out, imageBytes);
    AppendLe32(out, 3780); // 96 dots per inch
    AppendLe32(out, 3780);
    AppendLe32(out, bitsPerPixel == 24 ? 0 : quint32(palette.size()));
    AppendLe32(out, 0);

    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }

    // A positive height in the header means bottom-up storage, so the last row goes first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        if (bitsPerPixel == 24) {
            const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                row[3 * x] = char(qBlue(line[x]));
                row[3 * x + 1] = char(qGreen(line[x]));
                row[3 * x + 2] = char(qRed(line[x]));
            }
        } else if (bitsPerPixel == 8) {
            const uchar *line = src.constScanLine(y);
            for (int x = 0; x < w; ++x)
                row[x] = char(line[x]);
        } else {
            const uchar *line = src.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                // The left pixel of a pair takes the high half of the byte: indices 3 and 10
                // become 0x3a.
                const uchar v = line[x] & 0x0f;
                if (x % 2 == 0)
                    row[x / 2] = char(v << 4);
                else
                    row[x / 2] = char(uchar(row[x / 2]) | v);
            }
        }
        out.append(row);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(out) == out.size();
}

} // namespace Lumora::Art
