// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A recording's wave header on hostile bytes: never crash, never read outside the input,
// and say either that it is no wave, why the header does not hold together, or a format
// that does: channels, rate and sample size named, and no more frames held than promised
// or than the file's bytes can hold. The file is read as a head of it whose size is
// taken from the input's first byte, as for a long file.

#include "reader/align/waveheader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qint64 fileSize = bytes.size() + qint64(data[0]) * 4096;
    const Lumora::WaveHeader header = Lumora::WaveHeader::read(bytes, fileSize);
    if (!header.isWave() || !header.problem().isEmpty()) {
        if (header.heldFrames() != 0 || (!header.isWave() && !header.problem().isEmpty()))
            std::abort();
        return 0;
    }
    if (header.channels() <= 0 || header.sampleRate() <= 0 || header.bitsPerSample() <= 0)
        std::abort();
    if (header.heldFrames() < 0 || header.heldFrames() > header.promisedFrames())
        std::abort();
    if (header.heldFrames() * header.channels() * ((header.bitsPerSample() + 7) / 8) > fileSize)
        std::abort();
    if (header.description().isEmpty())
        std::abort();
    return 0;
}
