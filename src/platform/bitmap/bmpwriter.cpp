// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/bmpwriter.h"

#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace Lumora {

namespace {

// Turns a QImage into the bytes of an uncompressed bitmap and saves them. EncodeBmp settles the
// pixel source and palette first, because the row length and pixel offset it writes into the
// headers depend on them; headers, palette and rows then follow in file order. WriteBmp encodes
// before it touches the disk and takes an empty array as refusal.
constexpr quint32 FileHeaderSize = 14;
constexpr quint32 InfoHeaderSize = 40;
constexpr quint32 PixelsPerMetre = 3780; // 96 dots per inch

// T sets the width of the field in the file, so callers name it explicitly: put<quint16>(out, 1)
// appends 01 00, whatever type the argument had.
template <typename T> void put(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, qsizetype(sizeof(T)));
}

} // namespace

QByteArray EncodeBmp(const QImage &image, int bitsPerPixel)
{
    if (image.isNull() || (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24))
        return {};
    QImage src;
    QList<QRgb> palette;
    if (bitsPerPixel == 24) {
        // Gives every pixel four bytes, so that the row loop can read a scan line as QRgb values.
        src = image.convertToFormat(QImage::Format_RGB32);
    } else {
        if (image.format() != QImage::Format_Indexed8 || image.colorCount() > (1 << bitsPerPixel))
            return {};
        src = image;
        palette = image.colorTable();
        // The offset and the colour count in the header both come from this size, so it must be
        // the full 16 or 256 entries even for a smaller table.
        palette.resize(1 << bitsPerPixel, qRgb(0, 0, 0));
    }

    const int w = src.width();
    const int h = src.height();
    // Rounds the bits of a row up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, which
    // gives 16 bytes, the last one padding.
    const qsizetype rowBytes = ((qsizetype(w) * bitsPerPixel + 31) / 32) * 4;
    const quint32 offset = FileHeaderSize + InfoHeaderSize + quint32(palette.size()) * 4;
    const quint32 imageBytes = quint32(rowBytes * h);

    QByteArray out;
    out.reserve(qsizetype(offset) + imageBytes);
    out.append("BM", 2);
    put<quint32>(out, offset + imageBytes);
    put<quint32>(out, 0);
    put<quint32>(out, offset);

    put<quint32>(out, InfoHeaderSize);
    put<qint32>(out, w);
    put<qint32>(out, h); // positive: rows stored bottom-up
    put<quint16>(out, 1);
    put<quint16>(out, quint16(bitsPerPixel));
    put<quint32>(out, 0); // BI_RGB: uncompressed
    put<quint32>(out, imageBytes);
    put<quint32>(out, PixelsPerMetre);
    put<quint32>(out, PixelsPerMetre);
    put<quint32>(out, quint32(palette.size()));
    put<quint32>(out, 0);

    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }

    // One buffer serves all rows. At 8 and 24 bits only pixel bytes are overwritten, so the
    // padding keeps these zeros.
    QByteArray row(rowBytes, '\0');
    for (int y = h - 1; y >= 0; --y) {
        if (bitsPerPixel == 24) {
            const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                row[3 * x] = char(qBlue(line[x]));
                row[3 * x + 1] = char(qGreen(line[x]));
                row[3 * x + 2] = char(qRed(line[x]));
            }
        } else if (bitsPerPixel == 8) {
            std::copy_n(src.constScanLine(y), w, row.data());
        } else {
            const uchar *line = src.constScanLine(y);
            // The pixels below are OR-ed in, so the previous row has to be cleared first.
            row.fill('\0');
            for (int x = 0; x < w; ++x)
                row[x / 2] = char(uchar(row[x / 2]) | (line[x] & 0x0F) << (x % 2 == 0 ? 4 : 0));
        }
        out.append(row);
    }
    return out;
}

bool WriteBmp(const QImage &image, const QString &path, int bitsPerPixel, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, why);
        return false;
    };
    const QByteArray bytes = EncodeBmp(image, bitsPerPixel);
    // A successful encoding holds at least its 54 header bytes, so empty can only mean refusal.
    if (bytes.isEmpty())
        return fail(QStringLiteral("the picture does not fit %1 bits per pixel").arg(bitsPerPixel));
    QSaveFile file(path);
    // Unbuffered, so a write the disk refuses fails before the commit rather than in it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace Lumora
