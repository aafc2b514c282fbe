// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/book/bookidentity.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"

#include <QDir>

namespace Lumora {

namespace {

// A cover named inside the tree: relative, and never climbing out of it.
bool staysInTree(const QString &path)
{
    // Backslashes are turned first, so that "..\x.bmp" splits into the same parts as "../x.bmp".
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty() || p.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(p))
        return false;
    // Whole parts are compared: "data/a..b.bmp" passes, while "data/../x.bmp" is refused even
    // though it would end inside the tree.
    const QStringList parts = p.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

} // namespace

QString BookIdentity::File()
{
    return QStringLiteral("./data/book.dat");
}

BookIdentity BookIdentity::FromLines(const QList<QByteArray> &lines)
{
    BookIdentity identity;
    // A line the file lacks reads as empty, so a file with the name alone is complete.
    const auto line = [&lines](int i) { return i < lines.size() ? FromCp1251(lines.at(i)).trimmed() : QString(); };
    identity.name = line(0);
    // Tested after trimming, so a first line of blanks counts as empty too, and the cover and hint
    // are dropped with it.
    if (identity.name.isEmpty())
        return BookIdentity();
    identity.cover = line(1);
    if (!staysInTree(identity.cover))
        identity.cover.clear();
    identity.galleryHint = line(2);
    return identity;
}

BookIdentity BookIdentity::Read(const QString &folder)
{
    // mid(2) cuts the leading "./", leaving "data/book.dat" to join.
    const QString path = JoinPath(folder, File().mid(2));
    if (!FileExists(path))
        return BookIdentity();
    try {
        return FromLines(LoadLines(path));
    } catch (const Error &) {
        return BookIdentity();
    }
}

QString BookIdentity::coverPath(const QString &folder) const
{
    if (cover.isEmpty())
        return QString();
    // The field keeps the spelling as written; only this copy is changed: ".\data\cover.bmp"
    // becomes "data/cover.bmp" before the join.
    QString relative = cover;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1String("./")))
        relative = relative.mid(2);
    return JoinPath(folder, relative);
}

QByteArray BookIdentity::toBytes() const
{
    QByteArray bytes = ToCp1251(name) + "\r\n";
    // Lines are known by position, so a hint without a cover still writes an empty second line;
    // otherwise FromLines would read the hint as the cover.
    if (!cover.isEmpty() || !galleryHint.isEmpty())
        bytes += ToCp1251(cover) + "\r\n";
    if (!galleryHint.isEmpty())
        bytes += ToCp1251(galleryHint) + "\r\n";
    return bytes;
}

} // namespace Lumora
