// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list-file splitter against a slow reference built a different way: cut at the
// first NUL, turn CR LF and then lone CR into LF, split at LF, and drop the empty piece
// that a final line end leaves.

#include "platform/core/textfile.h"

#include <cstdlib>

namespace {

QList<QByteArray> referenceLines(QByteArray text)
{
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    if (text.isEmpty())
        return {};
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> lines = text.split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (Lumora::SplitLines(bytes) != referenceLines(bytes))
        std::abort();
    return 0;
}
