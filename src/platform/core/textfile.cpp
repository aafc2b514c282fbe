// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/textfile.h"

#include "platform/core/error.h"
#include "platform/core/paths.h"

#include <QFile>
#include <QFileInfo>

namespace Lumora {

namespace {

[[noreturn]] void cannotOpen(const QString &formedPath)
{
    raise(QStringLiteral("Cannot open file %1").arg(formedPath));
}

} // namespace

QList<QByteArray> SplitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    const char *p = bytes.constData();
    qsizetype n = bytes.size();
    if (const void *nul = memchr(p, '\0', size_t(n)))
        n = static_cast<const char *>(nul) - p;

    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char c = p[i];
        if (c == '\r' || c == '\n') {
            lines.append(QByteArray(p + start, i - start));
            i += (c == '\r' && i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(QByteArray(p + start, n - start));
    return lines;
}

QList<QByteArray> ReadLines(QIODevice &device, const QString &formedPath)
{
    // readAll() hands back whatever arrived before an error as if it were the whole file,
    // so the reads are counted here: a failure part-way must not look like a short list.
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = device.read(chunk, sizeof chunk);
        if (n < 0)
            cannotOpen(formedPath);
        if (n == 0)
            break;
        bytes.append(chunk, qsizetype(n));
    }
    return SplitLines(bytes);
}

QList<QByteArray> LoadLines(const QString &formedPath)
{
    const QString actual = ResolveOnDisk(formedPath);
    // A folder cannot be read, and a pipe or a device would block the open or the read
    // for as long as nobody writes to it: only a regular file is a list or a text.
    if (!QFileInfo(actual).isFile())
        cannotOpen(formedPath);
    QFile file(actual);
    if (!file.open(QIODevice::ReadOnly))
        cannotOpen(formedPath);
    return ReadLines(file, formedPath);
}

} // namespace Lumora
