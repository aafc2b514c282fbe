// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/soundfontfolders.h"

#include <QDir>
#include <QFileInfo>

namespace Lumora {

QString findSoundFont(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const char *name : { "default-GM.sf2", "default-GM.sf3" }) {
            const QFileInfo preferred(dir.filePath(QLatin1String(name)));
            // exists() follows the link Debian's alternatives system makes, so a dangling
            // link counts as missing.
            if (preferred.exists() && preferred.isFile())
                return preferred.filePath();
        }
        const QFileInfoList others = dir.entryInfoList({ QStringLiteral("*.sf2"), QStringLiteral("*.sf3") },
            QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        if (!others.isEmpty())
            return others.first().filePath();
    }
    return {};
}

} // namespace Lumora
