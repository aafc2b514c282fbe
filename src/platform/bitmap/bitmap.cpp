// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/bitmap.h"

#include "platform/bitmap/bitmapformat.h"
#include "platform/bitmap/bitmapscaler.h"
#include "platform/bitmap/filechanges.h"
#include "platform/bitmap/picturememory.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace Lumora {

namespace {

// Enough for the largest headers, bit-field masks and a full 256-entry palette.
constexpr qint64 HeadBytes = 2048;
// Rows are streamed through a buffer of about this size, small enough to stay in cache.
constexpr qint64 ChunkBytes = 256 * 1024;

[[noreturn]] void raiseNotValid()
{
    raise(QStringLiteral("Bitmap image is not valid"));
}

const uchar *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

bool parse(BitmapFormat &format, const QByteArray &bytes, qint64 fileSize, qint64 maxPixels)
{
    return format.parse(bytesOf(bytes), bytes.size(), fileSize, maxPixels);
}

enum class ScalePath { Unscaled, Scaled };

ScalePath scalePathFor(const BitmapFormat &format, QSize target, qint64 maxPixels)
{
    if (target.width() < 1 || target.height() < 1 || qint64(target.width()) * target.height() > maxPixels)
        return ScalePath::Unscaled;
    if (target == QSize(format.width, format.height))
        return ScalePath::Unscaled;
    return ScalePath::Scaled;
}

// A picture goes to its target size in up to two steps: first shrunk by area averaging to
// the smaller of the two sizes on each side, then enlarged smoothly where the target is
// larger.
QSize shrunkSize(const BitmapFormat &format, QSize target)
{
    return QSize(std::min(format.width, target.width()), std::min(format.height, target.height()));
}

QImage enlarge(const QImage &part, QSize target)
{
    if (part.size() == target)
        return part;
    QImage out = NewPicture(target);
    if (out.isNull())
        raiseNotValid();
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), target), part);
    return out;
}

// Shrinks a decoded picture row by row.
QImage shrinkDecoded(const QImage &full, QSize target)
{
    if (full.size() == target)
        return full;
    BitmapScaler scaler(full.size(), target, 4);
    if (!scaler.isValid())
        raiseNotValid();
    for (int y = 0; y < full.height(); ++y)
        scaler.addRgbRow(y, reinterpret_cast<const QRgb *>(full.constScanLine(y)));
    return scaler.result();
}

// How many stored rows make one chunk of streamed reading.
int chunkRowsFor(const BitmapFormat &format)
{
    return int(std::clamp<qint64>(ChunkBytes / format.stride, 1, format.height));
}

// Pictures are decoded from a source: the bytes of a file in memory or an open file. A
// source gives rowsAt(r, n), n consecutive stored uncompressed rows from row r (stride
// bytes apart; the last row of the file may lack its padding) or null when they cannot be
// had, and rle(), the RLE stream from the pixel offset to the end of the data.

// Hands every stored uncompressed row to take(pictureRow, row), a chunk at a time.
template <typename Source, typename Take> void forEachStoredRow(const BitmapFormat &format, Source &source, Take take)
{
    const int chunkRows = chunkRowsFor(format);
    for (int r = 0; r < format.height; r += chunkRows) {
        const int n = std::min(chunkRows, format.height - r);
        const uchar *rows = source.rowsAt(r, n);
        if (!rows)
            raiseNotValid();
        for (int k = 0; k < n; ++k)
            take(format.imageRow(r + k), rows + k * format.stride);
    }
}

// The whole picture at its own size.
template <typename Source> QImage decodeWhole(const BitmapFormat &format, Source &source)
{
    QImage image = NewPicture(QSize(format.width, format.height));
    if (image.isNull())
        raiseNotValid();
    if (format.encoding == BitmapFormat::Encoding::Uncompressed) {
        forEachStoredRow(format, source,
            [&](int y, const uchar *row) { format.decodeRow(row, reinterpret_cast<QRgb *>(image.scanLine(y))); });
    } else {
        const QByteArray stream = source.rle();
        format.decodeRle(bytesOf(stream), stream.size(), image);
    }
    return image;
}

// Shrinks an uncompressed picture to target while its rows are read.
template <typename Source> QImage shrink(const BitmapFormat &format, QSize target, Source &source)
{
    const bool plain = format.isPlainBgr();
    BitmapScaler scaler(QSize(format.width, format.height), target, plain ? format.bitsPerPixel / 8 : 4);
    if (!scaler.isValid())
        raiseNotValid();
    std::vector<QRgb> decoded(plain ? 0 : size_t(format.width));
    forEachStoredRow(format, source, [&](int y, const uchar *row) {
        if (plain) {
            scaler.addBgrRow(y, row);
        } else {
            format.decodeRow(row, decoded.data());
            scaler.addRgbRow(y, decoded.data());
        }
    });
    return scaler.result();
}

// The picture shrunk to target on each side where target is smaller, kept where larger.
template <typename Source>
QImage decodeShrunk(const BitmapFormat &format, QSize target, qint64 maxPixels, Source &source)
{
    if (scalePathFor(format, target, maxPixels) == ScalePath::Unscaled)
        return decodeWhole(format, source);
    const QSize part = shrunkSize(format, target);
    if (part == QSize(format.width, format.height))
        return decodeWhole(format, source);
    if (format.encoding != BitmapFormat::Encoding::Uncompressed)
        return shrinkDecoded(decodeWhole(format, source), part);
    return shrink(format, part, source);
}

// The picture as a stretched picture box of size target shows it.
template <typename Source>
QImage decodeScaled(const BitmapFormat &format, QSize target, qint64 maxPixels, Source &source)
{
    if (scalePathFor(format, target, maxPixels) == ScalePath::Unscaled)
        return decodeWhole(format, source);
    return enlarge(decodeShrunk(format, target, maxPixels, source), target);
}

// The size decodeShrunk and decodeScaled give, without decoding.
QSize shrunkPictureSize(const BitmapFormat &format, QSize target, qint64 maxPixels)
{
    if (scalePathFor(format, target, maxPixels) == ScalePath::Unscaled)
        return QSize(format.width, format.height);
    return shrunkSize(format, target);
}

QSize scaledPictureSize(const BitmapFormat &format, QSize target, qint64 maxPixels)
{
    if (scalePathFor(format, target, maxPixels) == ScalePath::Unscaled)
        return QSize(format.width, format.height);
    return target;
}

// A whole file's bytes in memory.
struct InMemory
{
    const BitmapFormat &format;
    const QByteArray &bytes;

    const uchar *rowsAt(int r, int) const { return bytesOf(bytes) + format.pixelOffset + r * format.stride; }
    QByteArray rle() const
    {
        return QByteArray::fromRawData(bytes.constData() + format.pixelOffset, format.dataEnd - format.pixelOffset);
    }
};

// An open bitmap file whose headers have been read and checked.
struct OpenFile
{
    QFile file;
    BitmapFormat format;
    std::vector<uchar> buffer;

    // A relative formedPath is looked up in folder when one is given.
    explicit OpenFile(const QString &formedPath, const QString &folder = QString())
    {
        const QString actual = ResolveOnDisk(
            folder.isEmpty() || QFileInfo(formedPath).isAbsolute() ? formedPath : JoinPath(folder, formedPath));
        const QFileInfo info(actual);
        // Only regular files: opening a pipe or device named like a picture could block.
        file.setFileName(actual);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            raise(QStringLiteral("Cannot open file %1").arg(formedPath));
        const qint64 size = file.size();
        const QByteArray head = file.read(std::min(size, HeadBytes));
        if (!parse(format, head, size, MaxBitmapPixels))
            raiseNotValid();
    }

    // Uncompressed rows are read in chunks, never the whole file at once: n stored rows
    // from row r, or null when they cannot be had.
    const uchar *rowsAt(int r, int n)
    {
        const qint64 from = format.pixelOffset + r * format.stride;
        const qint64 wanted = std::min(n * format.stride, format.dataEnd - from);
        buffer.resize(size_t(std::max<qint64>(wanted, 0)));
        if (!file.seek(from) || file.read(reinterpret_cast<char *>(buffer.data()), wanted) != wanted)
            return nullptr;
        return buffer.data();
    }

    // An RLE stream is read whole.
    QByteArray rle()
    {
        const qint64 size = format.dataEnd - format.pixelOffset;
        QByteArray stream(size, Qt::Uninitialized);
        if (!file.seek(format.pixelOffset) || file.read(stream.data(), size) != size)
            raiseNotValid();
        return stream;
    }
};

} // namespace

struct OpenBitmap::File : OpenFile
{
    explicit File(const QString &formedPath)
        : OpenFile(formedPath)
        , written(FileChanges::ContentFingerprint(file.handle()))
    {
    }

    QByteArray written; // the file's size and write time when it was checked
};

OpenBitmap::OpenBitmap(const QString &formedPath, Fit fit, QSize target)
    : m_file(std::make_unique<File>(formedPath))
    , m_formedPath(formedPath)
    , m_fit(fit)
    , m_target(target)
{
}

OpenBitmap::~OpenBitmap() = default;

QSize OpenBitmap::size() const
{
    const BitmapFormat &format = m_file->format;
    switch (m_fit) {
    case Fit::Own:
        break;
    case Fit::Scaled:
        return scaledPictureSize(format, m_target, MaxBitmapPixels);
    case Fit::Shrunk:
        return shrunkPictureSize(format, m_target, MaxBitmapPixels);
    }
    return QSize(format.width, format.height);
}

QImage OpenBitmap::decode()
{
    try {
        if (FileChanges::ContentFingerprint(m_file->file.handle()) != m_file->written)
            m_file = std::make_unique<File>(m_formedPath);
        switch (m_fit) {
        case Fit::Own:
            return decodeWhole(m_file->format, *m_file);
        case Fit::Scaled:
            return decodeScaled(m_file->format, m_target, MaxBitmapPixels, *m_file);
        case Fit::Shrunk:
            return decodeShrunk(m_file->format, m_target, MaxBitmapPixels, *m_file);
        }
    } catch (const Error &) {
    }
    return QImage();
}

QImage LoadBitmap(const QString &formedPath)
{
    OpenFile open(formedPath);
    return decodeWhole(open.format, open);
}

QImage LoadBitmapScaled(const QString &formedPath, QSize target)
{
    return LoadBitmapScaledIn(QString(), formedPath, target);
}

QImage LoadBitmapScaledIn(const QString &folder, const QString &formedPath, QSize target)
{
    OpenFile open(formedPath, folder);
    return decodeScaled(open.format, target, MaxBitmapPixels, open);
}

QImage LoadBitmapShrunk(const QString &formedPath, QSize target)
{
    return LoadBitmapShrunkIn(QString(), formedPath, target);
}

QImage LoadBitmapShrunkIn(const QString &folder, const QString &formedPath, QSize target)
{
    OpenFile open(formedPath, folder);
    return decodeShrunk(open.format, target, MaxBitmapPixels, open);
}

QImage DecodeBitmap(const QByteArray &bytes, qint64 maxPixels)
{
    return DecodeBitmapScaled(bytes, QSize(), maxPixels);
}

QImage DecodeBitmapScaled(const QByteArray &bytes, QSize target, qint64 maxPixels)
{
    BitmapFormat format;
    if (!parse(format, bytes, bytes.size(), maxPixels))
        return QImage();
    InMemory memory { format, bytes };
    try {
        return decodeScaled(format, target, maxPixels, memory);
    } catch (const Error &) {
    }
    return QImage();
}

} // namespace Lumora
