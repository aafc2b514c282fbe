// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap decoder on hostile bytes: never crash, never read outside the input, and
// agree with itself: a picture decodes in full exactly when it decodes scaled, and the
// scaled one comes back at the size asked for. The first input byte picks the scaled target, so that both
// the shrinking and the enlarging paths are explored.

#include "platform/bitmap/bitmap.h"

#include <cstdlib>

namespace {

// Small enough that a lying header cannot make each run slow.
constexpr qint64 Budget = 1 << 18;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QSize target(1 + (data[0] & 15), 1 + (data[0] >> 4));
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const QImage full = Lumora::DecodeBitmap(bytes, Budget);
    const QImage scaled = Lumora::DecodeBitmapScaled(bytes, target, Budget);
    if (full.isNull() != scaled.isNull())
        std::abort();
    if (!full.isNull() && (full.format() != QImage::Format_RGB32 || scaled.size() != target))
        std::abort();
    return 0;
}
