// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/paths.h"

#include <QDir>
#include <QFileInfo>

namespace Lumora {

namespace {

// Joins, looks up and takes apart paths written with either separator, working on a copy that uses
// "/" alone. ResolveOnDisk tries the path as written and, failing that, walks it name by name
// through matchInFolder, which lists a folder only when the exact name is absent. FileExists tests
// what that walk returns.
QString normalised(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// The name in folder that equals wanted ignoring case; the exact name wins.
QString matchInFolder(const QString &folder, const QString &wanted)
{
    const QString exact = folder.isEmpty() ? wanted : folder + QLatin1Char('/') + wanted;
    if (QFileInfo::exists(exact))
        return wanted;
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

} // namespace

QString JoinPath(const QString &folder, const QString &literal)
{
    QString rest = normalised(literal);
    if (rest.startsWith(QLatin1String("./")))
        rest.remove(0, 2);
    // Leading separators go too, so a literal "/pic/a.bmp" still lands under folder instead of at
    // the root.
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    QString base = normalised(folder);
    if (base.isEmpty())
        return rest;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + rest;
}

QString ResolveOnDisk(const QString &formedPath)
{
    const QString path = normalised(formedPath);
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The split drops the leading "/", so it is put back here; an empty current stands for the
    // current directory.
    QString current = absolute ? QStringLiteral("/") : QString();
    for (const QString &part : parts) {
        QString next;
        // matchInFolder's listing leaves out these two names, so they are taken as they are.
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            next = part;
        } else {
            next = matchInFolder(current == QLatin1String("/") ? QStringLiteral("/") : current, part);
            // One name without a match gives back the whole path as formed, not a half-corrected
            // one.
            if (next.isEmpty())
                return path;
        }
        if (current.isEmpty())
            current = next;
        else if (current.endsWith(QLatin1Char('/')))
            current += next;
        else
            current += QLatin1Char('/') + next;
    }
    // For "./Fotos/f1.bmp" current grows from "." to "./FOTOS" to "./FOTOS/F1.BMP".
    return current;
}

bool FileExists(const QString &formedPath)
{
    const QFileInfo info(ResolveOnDisk(formedPath));
    return info.exists() && !info.isDir();
}

QString FolderOf(const QString &path)
{
    const QString p = normalised(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    // left(0) would be empty, which reads as the current directory and not the root.
    if (slash == 0)
        return QStringLiteral("/");
    return p.left(slash);
}

} // namespace Lumora
