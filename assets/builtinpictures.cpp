// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/builtinpictures.h"

#include "platform/bitmap/bitmap.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <mutex>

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
    // Every panel shows the same background and band: one decoded picture is shared by all
    // that hold it, and let go once only this list holds it.
    static std::mutex mutex;
    static QHash<QString, QImage> shown;
    const std::lock_guard lock(mutex);
    for (auto it = shown.begin(); it != shown.end();)
        it = it->isDetached() ? shown.erase(it) : std::next(it);
    if (const auto it = shown.constFind(name); it != shown.constEnd())
        return *it;
    // The window builds dozens of controls from these at start: they are decoded by the
    // program's own bitmap decoder, straight from the resource's bytes, rather than through
    // the image reader's format lookup.
    QFile file(BuiltinPicturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QImage picture = DecodeBitmap(file.readAll());
    if (!picture.isNull())
        shown.insert(name, picture);
    return picture;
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
