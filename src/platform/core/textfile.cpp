#include "platform/core/textfile.h"

#include "platform/core/error.h"
#include "platform/core/paths.h"

#include <QFile>
#include <QFileInfo>

namespace Lumora {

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

QList<QByteArray> LoadLines(const QString &formedPath)
{
    const QString actual = ResolveOnDisk(formedPath);
    QFile file(actual);
    if (QFileInfo(actual).isDir() || !file.open(QIODevice::ReadOnly))
        raise(QStringLiteral("Cannot open file %1").arg(formedPath));
    return SplitLines(file.readAll());
}

} // namespace Lumora
