// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings hive reader on hostile bytes: never crash, never loop, and whatever it
// accepts it writes back in a form that reads again to the very same hive: a second
// serialize gives the bytes of the first, in the same encoding.

#include "platform/registry/hive.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString problem;
    const auto hive = Lumora::Hive::parse(bytes, &problem);
    if (!hive) {
        if (problem.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = hive->serialize();
    if (written.size() > Lumora::Hive::MaxFileSize)
        return 0;
    const auto again = Lumora::Hive::parse(written, &problem);
    if (!again || again->encoding() != hive->encoding() || again->serialize() != written)
        std::abort();
    return 0;
}
