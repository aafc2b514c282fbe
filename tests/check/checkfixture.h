// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test book made complete for the content check (the fixture has no fonts), and the
// expected finding lines written with %F for the fixture's folder.

#include "bookfixture.h"

#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace Lumora::Test {

// Any TrueType font of the system, to stand in for the book's two fonts.
inline QByteArray SystemTrueTypeFont()
{
    static const QByteArray bytes = [] {
        QDirIterator it(
            QStringLiteral("/usr/share/fonts"), { QStringLiteral("*.ttf") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                return f.readAll();
        }
        return QByteArray();
    }();
    return bytes;
}

inline void AddFonts(BookFixture &book)
{
    book.write(QStringLiteral("data/co.ttf"), SystemTrueTypeFont());
    book.write(QStringLiteral("data/Times.ttf"), SystemTrueTypeFont());
}

inline QStringList Expanded(const QStringList &lines, const QString &folder)
{
    QStringList out;
    for (QString line : lines)
        out.append(line.replace(QStringLiteral("%F"), folder));
    return out;
}

} // namespace Lumora::Test
