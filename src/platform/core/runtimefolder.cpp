// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/runtimefolder.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Lumora {

QString EnsureRuntimeFolder(const QString &tempFolder)
{
    const QByteArray set = qgetenv("XDG_RUNTIME_DIR");
    if (!set.isEmpty())
        return QFile::decodeName(set);
    if (tempFolder.isEmpty())
        return {};

    const QString folder = tempFolder + QStringLiteral("/runtime-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    // mkdir never follows a link at its last component, and the checks below read the
    // entry itself, so a link or a folder planted by someone else is never taken; nor is
    // one the user cannot enter, or others can.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info
    {
    };
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 0777) != 0700)
        return {};
    qputenv("XDG_RUNTIME_DIR", path);
    return folder;
}

} // namespace Lumora
