// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headers of a Windows bitmap file, parsed and checked: geometry, row order, pixel
// encoding, palette and where the pixel data lies. parse() checks every size against the
// bytes present and against a pixel budget, so a hostile header can neither make the
// decoder read outside the data nor make it allocate a huge picture.
//
// Accepted: the 12-byte core header, the 40-byte info header and its 52/56/108/124-byte
// extensions, the 16/64-byte OS/2 2.x header; 1, 2, 4 and 8 bits with a palette (a short
// or missing palette is allowed), 16 and 32 bits with or without bit fields, 24 bits,
// RLE8 and RLE4; bottom-up and top-down rows. Pixels come out opaque (alpha ignored).

#include <QImage>
#include <QRgb>
#include <QtGlobal>

#include <array>

namespace Lumora {

struct BitmapFormat
{
    enum class Encoding { Uncompressed, Rle8, Rle4 };

    // One colour channel of a 16- or 32-bit pixel: (pixel & mask) >> shift, scaled from
    // 0..max to 0..255. A zero mask gives 0.
    struct Channel
    {
        quint32 mask = 0;
        int shift = 0;
        quint32 max = 0;
    };

    int width = 0;
    int height = 0; // rows, always positive
    bool bottomUp = true;
    int bitsPerPixel = 0;
    Encoding encoding = Encoding::Uncompressed;
    qint64 pixelOffset = 0; // where the first stored row (or the RLE stream) begins
    qint64 stride = 0; // bytes per stored row, padding included (uncompressed only)
    qint64 dataEnd = 0; // the file's bytes that decoding may look at: [0, dataEnd)
    std::array<QRgb, 256> palette {}; // indices beyond the file's palette are black
    std::array<Channel, 3> channels {}; // red, green, blue
    bool standardMasks = false; // 32-bit pixels stored as B, G, R, unused

    // Parses the first `available` bytes of a file of fileSize bytes. available must
    // cover the headers and palette (the first 2 KiB, or the whole file if smaller).
    // False when the bytes do not describe a bitmap that can be decoded within
    // maxPixels pixels.
    bool parse(const uchar *data, qint64 available, qint64 fileSize, qint64 maxPixels);

    // True when the stored rows are plain B, G, R bytes with a step of 3 or 4.
    bool isPlainBgr() const;

    // Decodes one stored uncompressed row (stride bytes are not needed, only the pixels).
    void decodeRow(const uchar *row, QRgb *out) const;

    // Decodes an RLE stream into image (width × height, Format_RGB32). Pixels the stream
    // skips or never reaches keep palette entry 0; a stream that runs short ends early.
    void decodeRle(const uchar *data, qint64 size, QImage &image) const;

    // The picture row (0 = top) that stored row r lands in.
    int imageRow(int r) const { return bottomUp ? height - 1 - r : r; }
};

} // namespace Lumora
