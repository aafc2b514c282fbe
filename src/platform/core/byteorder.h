#pragma once
// Appending integers to a byte array in the byte order a file format stores them: little
// endian for Windows bitmaps and wave files, big endian for MIDI files. Header only, for the
// generators and tests that write such files as well.

#include <QByteArray>
#include <QtEndian>

namespace Lumora {

namespace Detail {

template <typename T, bool Little> void appendOrdered(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    if constexpr (Little)
        qToLittleEndian(value, bytes);
    else
        qToBigEndian(value, bytes);
    out.append(bytes, qsizetype(sizeof(T)));
}

} // namespace Detail

inline void AppendLe16(QByteArray &out, quint16 value)
{
    Detail::appendOrdered<quint16, true>(out, value);
}
inline void AppendLe32(QByteArray &out, quint32 value)
{
    Detail::appendOrdered<quint32, true>(out, value);
}
inline void AppendBe16(QByteArray &out, quint16 value)
{
    Detail::appendOrdered<quint16, false>(out, value);
}
inline void AppendBe32(QByteArray &out, quint32 value)
{
    Detail::appendOrdered<quint32, false>(out, value);
}

} // namespace Lumora
