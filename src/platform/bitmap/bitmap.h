// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows bitmap files (".bmp") loaded into pictures. Every stored form is read: core,
// info and extended headers; 1, 2, 4, 8, 16, 24 and 32 bits; palettes (short ones too);
// bit fields; RLE4 and RLE8; bottom-up and top-down rows (see bitmapformat.h). Pictures
// come back opaque, as QImage::Format_RGB32. Files are read in chunks, never whole, except
// RLE-compressed ones.
//
// Errors raised by the loaders (Lumora::Error):
//   "Cannot open file %s"        the file is missing, is a folder or cannot be read;
//                                %s is formedPath as given, not the path found on disk.
//   "Bitmap image is not valid"  the file exists but holds no valid bitmap: damaged,
//                                truncated, or with more than MaxBitmapPixels pixels.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace Lumora {

// No side may exceed 32768 pixels; this caps the area (a 256 MiB picture).
inline constexpr qint64 MaxBitmapPixels = qint64(64) * 1024 * 1024;

// Reads the bitmap at formedPath, looked up ignoring letter case.
QImage LoadBitmap(const QString &formedPath);

// As LoadBitmap, but the picture comes back stretched to target, as a stretched picture
// box shows it: shrunk by area averaging on each side where target is smaller (an
// uncompressed picture while its rows are read, without building it at full size), then
// enlarged smoothly where target is larger.
// A target with no area, or with more than MaxBitmapPixels, gives the picture unscaled.
QImage LoadBitmapScaled(const QString &formedPath, QSize target);

// As LoadBitmapScaled, with a relative formedPath looked up in folder rather than in the
// current directory; errors still name formedPath as given. Safe on any thread.
QImage LoadBitmapScaledIn(const QString &folder, const QString &formedPath, QSize target);

// As LoadBitmapScaled without the enlarging: each side is shrunk to target's where target is
// smaller and kept where it is larger, for a box that enlarges the picture as it draws it.
QImage LoadBitmapShrunk(const QString &formedPath, QSize target);
QImage LoadBitmapShrunkIn(const QString &folder, const QString &formedPath, QSize target);

// A bitmap file opened and checked now, as the loaders open and check it, and decoded when
// its pixels are first wanted: a picture that shows only later costs its decoding only then.
// The constructor raises the loaders' errors. decode() gives what the loader gave when the
// file was checked: a file renamed over or removed since is still the one checked, read
// from the file held open. One written over where it lies is read as it now is, and gives
// a null picture if it no longer reads, as it does when its rows can no longer be read.
class OpenBitmap
{
public:
    enum class Fit {
        Own, // as LoadBitmap
        Scaled, // as LoadBitmapScaled to target
        Shrunk, // as LoadBitmapShrunk to target
    };

    OpenBitmap(const QString &formedPath, Fit fit, QSize target);
    ~OpenBitmap();
    OpenBitmap(const OpenBitmap &) = delete;
    OpenBitmap &operator=(const OpenBitmap &) = delete;

    // The size of the picture decode() gives.
    QSize size() const;
    QImage decode();

private:
    struct File;
    std::unique_ptr<File> m_file;
    QString m_formedPath;
    Fit m_fit;
    QSize m_target;
};

// The decoders behind the loaders, on a whole file's bytes. A null image when the bytes
// are not a valid bitmap or the picture has more than maxPixels pixels.
QImage DecodeBitmap(const QByteArray &bytes, qint64 maxPixels = MaxBitmapPixels);
QImage DecodeBitmapScaled(const QByteArray &bytes, QSize target, qint64 maxPixels = MaxBitmapPixels);

} // namespace Lumora
