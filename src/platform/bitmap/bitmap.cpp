#include "platform/bitmap/bitmap.h"

#include "platform/bitmap/bitmapformat.h"
#include "platform/bitmap/bitmapscaler.h"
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

QImage decodeFull(const BitmapFormat &format, const uchar *data)
{
    QImage image = NewPicture(QSize(format.width, format.height));
    if (image.isNull())
        return image;
    if (format.encoding == BitmapFormat::Encoding::Uncompressed) {
        for (int r = 0; r < format.height; ++r) {
            format.decodeRow(data + format.pixelOffset + r * format.stride,
                             reinterpret_cast<QRgb *>(image.scanLine(format.imageRow(r))));
        }
    } else {
        format.decodeRle(data + format.pixelOffset, format.dataEnd - format.pixelOffset, image);
    }
    return image;
}

enum class ScalePath { Unscaled, Scaled };

ScalePath scalePathFor(const BitmapFormat &format, QSize target, qint64 maxPixels)
{
    if (target.width() < 1 || target.height() < 1
        || qint64(target.width()) * target.height() > maxPixels)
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

// Feeds every stored row to a scaler. rowsAt(r, n) gives n consecutive stored rows from
// row r (stride bytes apart; the last row of the file may lack its padding), or null when
// they cannot be had.
template<typename RowsAt>
QImage shrink(const BitmapFormat &format, QSize target, RowsAt rowsAt)
{
    // Only ever called with a target smaller than the picture on at least one side.
    const bool plain = format.isPlainBgr();
    BitmapScaler scaler(QSize(format.width, format.height), target, plain ? format.bitsPerPixel / 8 : 4);
    if (!scaler.isValid())
        raiseNotValid();
    const int chunkRows = chunkRowsFor(format);
    std::vector<QRgb> decoded(plain ? 0 : size_t(format.width));
    for (int r = 0; r < format.height; r += chunkRows) {
        const int n = std::min(chunkRows, format.height - r);
        const uchar *rows = rowsAt(r, n);
        if (!rows)
            raiseNotValid();
        for (int k = 0; k < n; ++k) {
            const uchar *row = rows + k * format.stride;
            if (plain) {
                scaler.addBgrRow(format.imageRow(r + k), row);
            } else {
                format.decodeRow(row, decoded.data());
                scaler.addRgbRow(format.imageRow(r + k), decoded.data());
            }
        }
    }
    return scaler.result();
}

// An open bitmap file whose headers have been read and checked.
struct OpenFile
{
    QFile file;
    QByteArray head;
    BitmapFormat format;
    std::vector<uchar> buffer;

    explicit OpenFile(const QString &formedPath)
    {
        const QString actual = ResolveOnDisk(formedPath);
        const QFileInfo info(actual);
        // Only regular files: opening a pipe or device named like a picture could block.
        file.setFileName(actual);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            raise(QStringLiteral("Cannot open file %1").arg(formedPath));
        const qint64 size = file.size();
        head = file.read(std::min(size, HeadBytes));
        if (!parse(format, head, size, MaxBitmapPixels))
            raiseNotValid();
    }

    // The file's bytes up to the end of the pixel data, headers included.
    QByteArray readAll()
    {
        QByteArray bytes = head;
        const qint64 missing = format.dataEnd - bytes.size();
        if (missing > 0) {
            bytes.resize(format.dataEnd);
            if (file.read(bytes.data() + head.size(), missing) != missing)
                raiseNotValid();
        }
        return bytes;
    }

    // Uncompressed rows are read in chunks, never the whole file at once: n stored rows
    // from row r (the last row of the file may lack its padding), or null when they
    // cannot be had. Rows must be asked for in order, after startRows().
    void startRows()
    {
        if (!file.seek(format.pixelOffset))
            raiseNotValid();
    }

    const uchar *rowsAt(int r, int n)
    {
        const qint64 from = format.pixelOffset + r * format.stride;
        const qint64 wanted = std::min(n * format.stride, format.dataEnd - from);
        buffer.resize(size_t(std::max<qint64>(wanted, 0)));
        if (file.read(reinterpret_cast<char *>(buffer.data()), wanted) != wanted)
            return nullptr;
        return buffer.data();
    }

    QImage decode()
    {
        if (format.encoding != BitmapFormat::Encoding::Uncompressed) {
            const QByteArray bytes = readAll();
            const QImage image = decodeFull(format, bytesOf(bytes));
            if (image.isNull())
                raiseNotValid();
            return image;
        }
        QImage image = NewPicture(QSize(format.width, format.height));
        if (image.isNull())
            raiseNotValid();
        startRows();
        const int step = chunkRowsFor(format);
        for (int r = 0; r < format.height; r += step) {
            const int n = std::min(step, format.height - r);
            const uchar *rows = rowsAt(r, n);
            if (!rows)
                raiseNotValid();
            for (int k = 0; k < n; ++k)
                format.decodeRow(rows + k * format.stride,
                                 reinterpret_cast<QRgb *>(image.scanLine(format.imageRow(r + k))));
        }
        return image;
    }
};

} // namespace

QImage LoadBitmap(const QString &formedPath)
{
    OpenFile open(formedPath);
    return open.decode();
}

QImage LoadBitmapScaled(const QString &formedPath, QSize target)
{
    OpenFile open(formedPath);
    const BitmapFormat &format = open.format;
    if (scalePathFor(format, target, MaxBitmapPixels) == ScalePath::Unscaled)
        return open.decode();
    const QSize part = shrunkSize(format, target);
    if (part == QSize(format.width, format.height))
        return enlarge(open.decode(), target);
    if (format.encoding != BitmapFormat::Encoding::Uncompressed)
        return enlarge(shrinkDecoded(open.decode(), part), target);
    open.startRows();
    return enlarge(shrink(format, part, [&](int r, int n) { return open.rowsAt(r, n); }), target);
}

QImage DecodeBitmap(const QByteArray &bytes, qint64 maxPixels)
{
    BitmapFormat format;
    if (!parse(format, bytes, bytes.size(), maxPixels))
        return QImage();
    return decodeFull(format, bytesOf(bytes));
}

QImage DecodeBitmapScaled(const QByteArray &bytes, QSize target, qint64 maxPixels)
{
    BitmapFormat format;
    if (!parse(format, bytes, bytes.size(), maxPixels))
        return QImage();
    const uchar *data = bytesOf(bytes);
    try {
        if (scalePathFor(format, target, maxPixels) == ScalePath::Unscaled)
            return decodeFull(format, data);
        const QSize part = shrunkSize(format, target);
        if (part == QSize(format.width, format.height) || format.encoding != BitmapFormat::Encoding::Uncompressed) {
            const QImage full = decodeFull(format, data);
            if (full.isNull())
                raiseNotValid();
            return enlarge(shrinkDecoded(full, part), target);
        }
        return enlarge(shrink(format, part, [&](int r, int) { return data + format.pixelOffset + r * format.stride; }),
                       target);
    } catch (const Error &) {
    }
    return QImage();
}

} // namespace Lumora
