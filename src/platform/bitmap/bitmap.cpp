#include "platform/bitmap/bitmap.h"

#include "platform/bitmap/bitmapformat.h"
#include "platform/bitmap/bitmapscaler.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"

#include <QFile>
#include <QFileInfo>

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
    QImage image(format.width, format.height, QImage::Format_RGB32);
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

enum class ScalePath { Unscaled, Shrink, DecodeThenScale };

ScalePath scalePathFor(const BitmapFormat &format, QSize target, qint64 maxPixels)
{
    if (target.width() < 1 || target.height() < 1
        || qint64(target.width()) * target.height() > maxPixels)
        return ScalePath::Unscaled;
    if (target == QSize(format.width, format.height))
        return ScalePath::Unscaled;
    if (format.encoding == BitmapFormat::Encoding::Uncompressed && target.width() <= format.width
        && target.height() <= format.height)
        return ScalePath::Shrink;
    return ScalePath::DecodeThenScale;
}

// Feeds every stored row to a scaler. rowsAt(r, n) gives n consecutive stored rows from
// row r (stride bytes apart; the last row of the file may lack its padding), or null when
// they cannot be had.
template<typename RowsAt>
QImage shrink(const BitmapFormat &format, QSize target, RowsAt rowsAt)
{
    const bool plain = format.isPlainBgr();
    BitmapScaler scaler(QSize(format.width, format.height), target, plain ? format.bitsPerPixel / 8 : 4);
    if (!scaler.isValid())
        raiseNotValid();
    const int chunkRows = int(std::clamp<qint64>(ChunkBytes / format.stride, 1, format.height));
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

QImage decodeThenScale(const BitmapFormat &format, const uchar *data, QSize target)
{
    const QImage full = decodeFull(format, data);
    if (full.isNull())
        raiseNotValid();
    return full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An open bitmap file whose headers have been read and checked.
struct OpenFile
{
    QFile file;
    QByteArray head;
    BitmapFormat format;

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

    QImage decode()
    {
        const QByteArray bytes = readAll();
        const QImage image = decodeFull(format, bytesOf(bytes));
        if (image.isNull())
            raiseNotValid();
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
    switch (scalePathFor(format, target, MaxBitmapPixels)) {
    case ScalePath::Unscaled:
        return open.decode();
    case ScalePath::DecodeThenScale: {
        const QByteArray bytes = open.readAll();
        return decodeThenScale(format, bytesOf(bytes), target);
    }
    case ScalePath::Shrink:
        break;
    }

    if (!open.file.seek(format.pixelOffset))
        raiseNotValid();
    std::vector<uchar> buffer;
    return shrink(format, target, [&](int r, int n) -> const uchar * {
        const qint64 from = format.pixelOffset + r * format.stride;
        const qint64 wanted = std::min(n * format.stride, format.dataEnd - from);
        buffer.resize(size_t(std::max<qint64>(wanted, 0)));
        if (open.file.read(reinterpret_cast<char *>(buffer.data()), wanted) != wanted)
            return nullptr;
        return buffer.data();
    });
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
        switch (scalePathFor(format, target, maxPixels)) {
        case ScalePath::Unscaled:
            return decodeFull(format, data);
        case ScalePath::DecodeThenScale:
            return decodeThenScale(format, data, target);
        case ScalePath::Shrink:
            return shrink(format, target, [&](int r, int) { return data + format.pixelOffset + r * format.stride; });
        }
    } catch (const Error &) {
    }
    return QImage();
}

} // namespace Lumora
