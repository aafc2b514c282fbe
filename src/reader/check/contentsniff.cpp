// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/contentsniff.h"

#include "platform/core/cp1251.h"

#include <QStringDecoder>

namespace Lumora {

// Recognizes what a file holds from its bytes alone, without reading the disk or keeping state.
// The mark and picture tests compare only leading bytes, while the UTF-8 test decodes the whole
// array. No match is an ordinary result: None, false or an empty string.
ByteOrderMark ByteOrderMarkOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return ByteOrderMark::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return ByteOrderMark::Utf16LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return ByteOrderMark::Utf16BigEndian;
    return ByteOrderMark::None;
}

QString ByteOrderMarkAsShown(ByteOrderMark mark)
{
    switch (mark) {
    case ByteOrderMark::Utf8:
        return FromCp1251(QByteArray("\xEF\xBB\xBF"));
    case ByteOrderMark::Utf16LittleEndian:
        return FromCp1251(QByteArray("\xFF\xFE"));
    case ByteOrderMark::Utf16BigEndian:
        return FromCp1251(QByteArray("\xFE\xFF"));
    case ByteOrderMark::None:
        break;
    }
    return QString();
}

bool IsUtf8Text(const QByteArray &bytes)
{
    bool multiByte = false;
    for (char c : bytes) {
        if (uchar(c) >= 0x80) {
            multiByte = true;
            break;
        }
    }
    // Pure ASCII stops here with false, since its bytes read the same in UTF-8 and Windows-1251.
    if (!multiByte)
        return false;
    // Stateless makes a sequence cut off at the end an error instead of input awaiting more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: building the QString runs it, so hasError() must come after.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString PictureFormatOf(const QByteArray &head)
{
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("PNG");
    if (head.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("JPEG");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QStringLiteral("GIF");
    // RIFF also opens WAV files, so the type at bytes 8 to 11 decides.
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return QStringLiteral("WebP");
    // The explicit length keeps the NUL as part of the signature.
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)))
        return QStringLiteral("TIFF");
    return QString();
}

} // namespace Lumora
