// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uncompressed Windows bitmaps as the reader's loader reads them: BITMAPINFOHEADER,
// bottom-up rows padded to four bytes, 96 dots per inch, at 4, 8 or 24 bits per pixel.
// The one writer of the book's pictures, the built-in pictures and the test fixtures'
// files; it needs Qt Gui only, so that the generators link it without widgets.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Lumora {

// 24 bits: any image, its alpha dropped. 4 and 8 bits: an indexed image whose colour
// table fits the depth (the table is padded with black). Empty for a null image, another
// depth, or an image that does not fit the depth.
QByteArray EncodeBmp(const QImage &image, int bitsPerPixel = 24);

// Writes EncodeBmp's bytes to path through QSaveFile, so a failed write leaves no torn
// file. False with the reason in *error: "cannot write <path>: <why>".
bool WriteBmp(const QImage &image, const QString &path, int bitsPerPixel = 24, QString *error = nullptr);

} // namespace Lumora
