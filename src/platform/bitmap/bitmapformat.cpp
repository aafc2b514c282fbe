// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/bitmapformat.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace Lumora {

namespace {

// Turns the leading bytes of a Windows bitmap into geometry, palette and channel tables, then uses
// them to expand stored pixels into opaque QRgb values. parse() has to succeed first: decodeRow()
// and decodeRle() rely on the fields it fills and do not check them again. Uncompressed pictures
// go through decodeRow() one stored row at a time, with the caller placing each row by imageRow().
// RLE pictures go through decodeRle() in one call, which finds the rows itself.
enum : quint32 {
    BiRgb = 0,
    BiRle8 = 1,
    BiRle4 = 2,
    BiBitFields = 3,
    BiAlphaBitFields = 6,
};

constexpr qint64 FileHeaderSize = 14;
constexpr qint64 MaxSide = 32768;

// Splits a mask into a shift and the largest value left after it: 0x03E0 gives shift 5 and max 31.
// A zero mask keeps the defaults, since countr_zero would return 32 and shifting a 32-bit value
// that far is undefined.
BitmapFormat::Channel channelFor(quint32 mask)
{
    BitmapFormat::Channel c;
    c.mask = mask;
    if (mask != 0) {
        c.shift = std::countr_zero(mask);
        c.max = mask >> c.shift;
    }
    return c;
}

// Scales a channel to 0..255, rounding to nearest: 16 out of 31 gives (16 * 255 + 15) / 31 = 132.
// The product is 64-bit because a mask wider than 24 bits would overflow 32. A max of 0 returns
// early, which also avoids dividing by zero.
uint channelValue(const BitmapFormat::Channel &c, quint32 pixel)
{
    if (c.max == 0)
        return 0;
    const quint32 v = (pixel & c.mask) >> c.shift;
    if (c.max == 255)
        return v;
    return uint((quint64(v) * 255 + c.max / 2) / c.max);
}

} // namespace

// Fields are filled while the checks are still running, so after a false return they may hold a
// partial mix and must not be used for decoding.
bool BitmapFormat::parse(const uchar *data, qint64 available, qint64 fileSize, qint64 maxPixels)
{
    available = std::min(available, fileSize);
    // These 18 bytes cover the signature, the pixel offset at 10 and the header size at 14, which
    // are read before the header's real length is known.
    if (available < FileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M')
        return false;
    const quint32 offBits = qFromLittleEndian<quint32>(data + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(data + 14);
    switch (headerSize) {
    case 12:
    case 16:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
        break;
    default:
        return false;
    }
    // From here on, a field may be read without a further check as long as it lies within
    // headerSize.
    if (FileHeaderSize + headerSize > available)
        return false;

    const uchar *h = data + FileHeaderSize;
    const bool core = headerSize == 12;
    const bool os2 = headerSize == 16 || headerSize == 64;
    qint64 w = 0;
    qint64 hgt = 0;
    quint32 compression = BiRgb;
    quint32 colorsUsed = 0;
    if (core) {
        w = qFromLittleEndian<quint16>(h + 4);
        hgt = qFromLittleEndian<quint16>(h + 6);
        bitsPerPixel = qFromLittleEndian<quint16>(h + 10);
    } else {
        w = qint32(qFromLittleEndian<quint32>(h + 4));
        hgt = qint32(qFromLittleEndian<quint32>(h + 8));
        bitsPerPixel = qFromLittleEndian<quint16>(h + 14);
        // Each optional field is read only if the header reaches its last byte; the 16-byte header
        // therefore stays uncompressed with a colour count of 0.
        if (headerSize >= 20)
            compression = qFromLittleEndian<quint32>(h + 16);
        if (headerSize >= 36)
            colorsUsed = qFromLittleEndian<quint32>(h + 32);
    }

    bottomUp = hgt > 0;
    // The sign is taken as the row order first. Negating in 64 bits keeps the lowest 32-bit height
    // from overflowing.
    hgt = hgt < 0 ? -hgt : hgt;
    if (w < 1 || w > MaxSide || hgt < 1 || hgt > MaxSide || w * hgt > maxPixels)
        return false;
    width = int(w);
    height = int(hgt);

    bool bitFields = false;
    qint64 masksAfterHeader = 0;
    switch (compression) {
    case BiRgb:
        encoding = Encoding::Uncompressed;
        if (bitsPerPixel != 1 && bitsPerPixel != 2 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16
            && bitsPerPixel != 24 && bitsPerPixel != 32)
            return false;
        break;
    case BiRle8:
        encoding = Encoding::Rle8;
        if (bitsPerPixel != 8)
            return false;
        break;
    case BiRle4:
        encoding = Encoding::Rle4;
        if (bitsPerPixel != 4)
            return false;
        break;
    case BiBitFields:
    case BiAlphaBitFields:
        // In the OS/2 header these codes mean Huffman and RLE24, which nothing here reads.
        if (os2 || core || (bitsPerPixel != 16 && bitsPerPixel != 32))
            return false;
        encoding = Encoding::Uncompressed;
        bitFields = true;
        // A 40-byte header has its masks behind it, which pushes the palette back by three or four
        // words. Longer headers hold the masks inside themselves.
        if (headerSize == 40)
            masksAfterHeader = compression == BiAlphaBitFields ? 16 : 12;
        break;
    default:
        return false;
    }

    const qint64 paletteStart = FileHeaderSize + headerSize + masksAfterHeader;
    if (paletteStart > available)
        return false;

    quint32 masks[3] = { 0, 0, 0 };
    if (bitFields) {
        // Both cases lie 40 bytes into the header, and the size checks above already cover the 12
        // bytes read.
        const uchar *m = headerSize == 40 ? data + FileHeaderSize + 40 : h + 40;
        for (int i = 0; i < 3; ++i)
            masks[i] = qFromLittleEndian<quint32>(m + 4 * i);
        // Bits above the low 16 never occur in such a pixel, but would inflate the channel's max
        // and darken the result.
        if (bitsPerPixel == 16) {
            for (quint32 &mask : masks)
                mask &= 0xFFFF;
        }
    }
    // Also reached when bit fields are declared but all three masks are zero. The defaults are
    // 5-5-5 for 16 bits and 8-8-8 otherwise.
    if (masks[0] == 0 && masks[1] == 0 && masks[2] == 0) {
        if (bitsPerPixel == 16) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        } else {
            masks[0] = 0x00FF0000;
            masks[1] = 0x0000FF00;
            masks[2] = 0x000000FF;
        }
    }
    for (int i = 0; i < 3; ++i)
        channels[i] = channelFor(masks[i]);
    standardMasks = bitsPerPixel == 32 && masks[0] == 0x00FF0000 && masks[1] == 0x0000FF00 && masks[2] == 0x000000FF;

    // The palette lies between the headers and the pixels. A file may store fewer entries
    // than its depth allows (the pixel offset then cuts the palette short); missing
    // entries read as black.
    const qint64 entrySize = core ? 3 : 4;
    const qint64 depthEntries = bitsPerPixel <= 8 ? (qint64(1) << bitsPerPixel) : 0;
    // A colour count of 0 means a full palette for the depth. The unclamped count is kept for
    // locating the pixels, while only depthEntries of them can be loaded.
    const qint64 storedEntries = colorsUsed != 0 ? qint64(colorsUsed) : depthEntries;
    qint64 entries = std::min(storedEntries, depthEntries);
    if (offBits >= paletteStart) {
        pixelOffset = offBits;
        // With the palette at 54 and pixels at 118, four-byte entries leave room for (118 - 54) /
        // 4 = 16.
        entries = std::min(entries, (pixelOffset - paletteStart) / entrySize);
    } else {
        // A pixel offset pointing into the headers is wrong; the pixels follow the palette.
        pixelOffset = paletteStart + storedEntries * entrySize;
    }
    entries = std::min(entries, (available - paletteStart) / entrySize);
    palette.fill(qRgb(0, 0, 0));
    if (depthEntries > 0 && entries <= 0) {
        // No palette at all: show the indices as a grey ramp rather than all black.
        for (qint64 i = 0; i < depthEntries; ++i) {
            // The ramp runs from black to white; at 4 bits each step is 255 / 15 = 17. At 1 bit
            // the divisor is 1, so it is never zero.
            const int g = int(i * 255 / (depthEntries - 1));
            palette[size_t(i)] = qRgb(g, g, g);
        }
    }
    for (qint64 i = 0; i < entries; ++i) {
        const uchar *e = data + paletteStart + i * entrySize;
        palette[size_t(i)] = qRgb(e[2], e[1], e[0]);
    }

    if (pixelOffset > fileSize)
        return false;
    if (encoding == Encoding::Uncompressed) {
        // Rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes and a stride of 16.
        stride = (w * bitsPerPixel + 31) / 32 * 4;
        const qint64 lastRowBytes = (w * bitsPerPixel + 7) / 8;
        // The last row's padding may be missing; its pixels may not.
        dataEnd = pixelOffset + (hgt - 1) * stride + lastRowBytes;
        // Row readers depend on this check, as decodeRow() has no bounds of its own.
        if (dataEnd > fileSize)
            return false;
    } else {
        stride = 0;
        // The longest stream a sane encoder writes: two bytes per pixel plus line ends.
        const qint64 longest = hgt * (2 * w + 4) + 16;
        dataEnd = std::min(fileSize, pixelOffset + longest);
    }
    return true;
}

bool BitmapFormat::isPlainBgr() const
{
    return encoding == Encoding::Uncompressed && (bitsPerPixel == 24 || standardMasks);
}

// The row must hold the pixels of width columns and out must have room for width entries. Palette
// indices need no check, since at most 8 bits can only reach 0..255.
void BitmapFormat::decodeRow(const uchar *row, QRgb *out) const
{
    const int w = width;
    switch (bitsPerPixel) {
    case 1:
        // The leftmost pixel sits in the highest bits: x = 10 reads byte 1 shifted right by 5. The
        // 2-bit and 4-bit cases follow the same order.
        for (int x = 0; x < w; ++x)
            out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 2:
        for (int x = 0; x < w; ++x)
            out[x] = palette[(row[x >> 2] >> (6 - 2 * (x & 3))) & 3];
        break;
    case 4:
        for (int x = 0; x < w; ++x)
            out[x] = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
        break;
    case 8:
        for (int x = 0; x < w; ++x)
            out[x] = palette[row[x]];
        break;
    case 16:
        for (int x = 0; x < w; ++x) {
            const quint32 p = qFromLittleEndian<quint16>(row + 2 * x);
            out[x] = qRgb(channelValue(channels[0], p), channelValue(channels[1], p), channelValue(channels[2], p));
        }
        break;
    case 24:
        // B, G, R read as one little-endian word are the low three bytes of a QRgb; the
        // last pixel is read bytewise, as its fourth byte may lie past the data.
        for (int x = 0; x < w - 1; ++x)
            out[x] = 0xFF000000u | (qFromLittleEndian<quint32>(row + 3 * x) & 0x00FFFFFFu);
        out[w - 1] = qRgb(row[3 * (w - 1) + 2], row[3 * (w - 1) + 1], row[3 * (w - 1)]);
        break;
    case 32:
        if (standardMasks) {
            for (int x = 0; x < w; ++x)
                out[x] = 0xFF000000u | (qFromLittleEndian<quint32>(row + 4 * x) & 0x00FFFFFFu);
        } else {
            for (int x = 0; x < w; ++x) {
                const quint32 p = qFromLittleEndian<quint32>(row + 4 * x);
                out[x] = qRgb(channelValue(channels[0], p), channelValue(channels[1], p), channelValue(channels[2], p));
            }
        }
        break;
    default:
        break;
    }
}

void BitmapFormat::decodeRle(const uchar *data, qint64 size, QImage &image) const
{
    image.fill(palette[0]);
    const bool four = encoding == Encoding::Rle4;
    int x = 0;
    int y = 0; // stored row, 0 = first in the file
    QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(imageRow(0)));
    // Pixels past the row's end are dropped; x never runs past width.
    auto put = [&](int index) {
        // Dropping the excess here does not wrap to the next row; only an end of line or a delta
        // changes y.
        if (x < width)
            line[x++] = palette[size_t(index)];
    };
    auto moveTo = [&](int nx, int ny) {
        x = std::min(nx, width);
        // line is left stale once y reaches height, which is harmless because the main loop then
        // stops before drawing again.
        if (ny != y) {
            y = ny;
            if (y < height)
                line = reinterpret_cast<QRgb *>(image.scanLine(imageRow(y)));
        }
    };

    qint64 i = 0;
    // Every step needs a byte pair, so an odd last byte is ignored.
    while (y < height && i + 1 < size) {
        const int count = data[i];
        const int value = data[i + 1];
        i += 2;
        if (count > 0) {
            // An RLE4 run alternates the two nibbles: count 5 with value 0x12 draws entries 1, 2,
            // 1, 2, 1. For RLE8 both halves are the same index.
            const int hi = four ? value >> 4 : value;
            const int lo = four ? value & 15 : value;
            for (int k = 0; k < count && x < width; ++k)
                put((k & 1) ? lo : hi);
            continue;
        }
        switch (value) {
        case 0: // end of line
            moveTo(0, y + 1);
            break;
        case 1: // end of bitmap
            return;
        case 2: // delta: move right and down
            if (i + 1 >= size)
                return;
            moveTo(x + data[i], y + data[i + 1]);
            i += 2;
            break;
        default: { // absolute run of `value` pixels, padded to a 16-bit boundary
            const qint64 bytes = four ? (value + 1) / 2 : value;
            // A cut-off run still draws the pixels whose bytes are present, then decoding ends.
            const qint64 present = std::min(bytes, size - i);
            for (int k = 0; k < value; ++k) {
                const qint64 b = four ? k / 2 : k;
                if (b >= present)
                    return;
                put(four ? ((k & 1) ? data[i + b] & 15 : data[i + b] >> 4) : data[i + b]);
            }
            // Five RLE4 pixels use 3 bytes and skip 4. The skip may pass size, which ends the
            // loop.
            i += bytes + (bytes & 1);
            break;
        }
        }
    }
}

} // namespace Lumora
