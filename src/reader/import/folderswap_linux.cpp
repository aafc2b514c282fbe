// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/import/folderswap.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>

namespace Lumora {

// Tries the kernel's single-step exchange first; any failure of it leads to the renames, which
// also need both folders on one file system.
bool ExchangeFolders(const QString &a, const QString &b)
{
    const QByteArray from = QFile::encodeName(a);
    const QByteArray to = QFile::encodeName(b);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
        return true;
    // Three renames through a name beside them.
    const QByteArray aside = to + ".swap";
    // From here until the next rename succeeds, nothing lies at b.
    if (std::rename(to.constData(), aside.constData()) != 0)
        return false;
    if (std::rename(from.constData(), to.constData()) != 0) {
        std::rename(aside.constData(), to.constData());
        return false;
    }
    if (std::rename(aside.constData(), from.constData()) != 0) {
        // Undone in reverse: a's folder must leave b before b's own can return.
        std::rename(to.constData(), from.constData());
        std::rename(aside.constData(), to.constData());
        return false;
    }
    return true;
}

} // namespace Lumora
