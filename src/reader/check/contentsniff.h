// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a book maker's file holds when it is not what its name says: a text saved as UTF-8
// (with or without a byte-order mark) where the reader reads Windows-1251, and a picture in
// another format under a ".bmp" name. The check names these; the import converts them.

#include <QByteArray>
#include <QString>

namespace Lumora {

enum class ByteOrderMark { None, Utf8, Utf16LittleEndian, Utf16BigEndian };

ByteOrderMark ByteOrderMarkOf(const QByteArray &bytes);
// The mark's bytes as the reader shows them, in Windows-1251 ("п»ї").
QString ByteOrderMarkAsShown(ByteOrderMark mark);

// True when bytes (without a byte-order mark) hold at least one multi-byte UTF-8 sequence
// and are well-formed UTF-8 throughout: Windows-1251 text almost never is, since its small
// letters follow each other as bytes that cannot continue a sequence.
bool IsUtf8Text(const QByteArray &bytes);

// The other picture formats a maker's program saves, by their first bytes: "PNG", "JPEG",
// "GIF", "WebP", "TIFF"; empty for anything else (a bitmap among them).
QString PictureFormatOf(const QByteArray &head);

} // namespace Lumora
