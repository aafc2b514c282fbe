// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/builtinpictures.h"

#include "platform/bitmap/bitmap.h"

#include <QDir>
#include <QFile>

// The resources live in a static library: referencing the initialiser keeps them linked in.
static void initBuiltinResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(lumora_assets);
        return true;
    }();
    (void)done;
}

namespace Lumora {

QString BuiltinPicturePath(const QString &name)
{
    return QStringLiteral(":/assets/%1.bmp").arg(name);
}

QImage BuiltinPicture(const QString &name)
{
    initBuiltinResources();
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QImage();
    // The window builds dozens of controls from these at start: they are decoded by the
    // program's own bitmap decoder, straight from the resource's bytes, rather than through
    // the image reader's format lookup.
    QFile file(BuiltinPicturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return DecodeBitmap(file.readAll());
}

QStringList BuiltinPictureNames()
{
    initBuiltinResources();
    QStringList names;
    const QStringList files
        = QDir(QStringLiteral(":/assets")).entryList({ QStringLiteral("*.bmp") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        names.append(file.chopped(4));
    return names;
}

} // namespace Lumora
