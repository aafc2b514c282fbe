// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/waveheader.h"

#include <algorithm>
#include <cstring>

namespace Lumora {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

// The bytes are read as unsigned because plain char may be signed: a byte of 0x80 or more would
// then widen to a negative number and fill the higher bits with ones. The lowest byte comes first,
// so 44 AC 00 00 gives 0xAC44, or 44100.
quint32 le32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint16(u[0] | u[1] << 8);
}

} // namespace

WaveHeader WaveHeader::read(const QByteArray &head, qint64 fileSize)
{
    WaveHeader h;
    const char *bytes = head.constData();
    const qint64 size = head.size();
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return h;
    // From here on isWave() stays true. A later failure is told by problem() alone, and the fields
    // read up to then keep their values.
    h.m_wave = true;
    fileSize = std::max(fileSize, size);
    bool haveFormat = false;
    int blockAlign = 0;
    // Chunks follow one another, each padded to an even length.
    qint64 at = 12;
    // A chunk is looked at only when its 8-byte name and length lie within head. The offsets are
    // 64-bit and grow by at least 8 each round, so no 32-bit length can wrap them or stall the
    // loop.
    while (at + 8 <= size) {
        const char *chunk = bytes + at;
        const qint64 length = le32(chunk + 4);
        const qint64 body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || body + 16 > size) {
                h.m_problem = QStringLiteral("its format chunk is cut short");
                return h;
            }
            quint16 tag = le16(bytes + body);
            h.m_channels = le16(bytes + body + 2);
            // Capped so that the unsigned rate cannot turn negative in an int.
            h.m_sampleRate = int(std::min<quint32>(le32(bytes + body + 4), 0x7fffffff));
            blockAlign = le16(bytes + body + 12);
            h.m_bits = le16(bytes + body + 14);
            // When the sub-format is not within head, the tag stays FormatExtensible and is
            // refused just below.
            if (tag == FormatExtensible && length >= 40 && body + 26 <= size)
                tag = le16(bytes + body + 24); // the sub-format's first two bytes
            if (tag != FormatPcm && tag != FormatFloat) {
                h.m_problem = QStringLiteral("its samples are of a kind (format %1) other than PCM or float").arg(tag);
                return h;
            }
            h.m_float = tag == FormatFloat;
            // A frame must have room for one sample per channel in whole bytes: 2 channels of 24
            // bits need at least 2 * 3 = 6, and a larger blockAlign is accepted. The frame counts
            // below divide by blockAlign, so it must not be 0.
            if (h.m_channels == 0 || h.m_sampleRate == 0 || h.m_bits == 0 || blockAlign == 0
                || blockAlign < h.m_channels * ((h.m_bits + 7) / 8)) {
                h.m_problem = QStringLiteral("its format chunk names no channels, rate or sample size");
                return h;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                h.m_problem = QStringLiteral("its data comes before its format");
                return h;
            }
            // A length of 0 or all ones is what a recorder that never finished leaves: the
            // data runs to the end of the file.
            const qint64 held = std::max<qint64>(0, fileSize - body);
            const qint64 promised = length == 0 || length == 0xFFFFFFFF ? held : length;
            // Whole frames only: with a blockAlign of 4, 1000 bytes promised and 602 held give 250
            // and 150 frames.
            h.m_promisedFrames = promised / blockAlign;
            h.m_heldFrames = std::min(promised, held) / blockAlign;
            return h;
        }
        // An odd length is followed by one padding byte: a chunk at 12 with length 17 has its body
        // at 20 and the next chunk at 38.
        at = body + length + (length & 1);
    }
    h.m_problem = haveFormat ? QStringLiteral("it has no data chunk") : QStringLiteral("it has no format chunk");
    return h;
}

QString WaveHeader::description() const
{
    return QStringLiteral("%1 Hz, %2 %3, %4-bit%5")
        .arg(m_sampleRate)
        .arg(m_channels)
        .arg(m_channels == 1 ? QStringLiteral("channel") : QStringLiteral("channels"))
        .arg(m_bits)
        .arg(m_float ? QStringLiteral(" float") : QString());
}

} // namespace Lumora
