// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book's own name and cover, from the optional identity file "./data/book.dat" of the
// content tree: a Windows-1251 list file like the others, one entry a line.
//
//   line 1  the book's name: the reader's window, the launcher's title, the printed
//           page's caption and the menu entry show it
//   line 2  optional: the launcher's cover, a Windows bitmap in the tree named as the
//           reader names its files ("./data/cover.bmp"); empty: the built-in cover
//   line 3  optional: the gallery button's hint; empty: the built-in hint
//
// Without the file, or with an empty first line, the book has no identity of its own and
// every text and picture stays as built. Reading never raises: a file that cannot be read
// is no identity. A cover that leaves the tree (an absolute path, a "..") is ignored.

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora {

struct BookIdentity
{
    QString name;
    QString cover; // as written, "./data/cover.bmp"
    QString galleryHint;

    bool isEmpty() const { return name.isEmpty(); }

    // "./data/book.dat"
    static QString File();
    // The identity of the content tree in folder (looked up ignoring letter case).
    static BookIdentity Read(const QString &folder);
    // The identity from the file's lines.
    static BookIdentity FromLines(const QList<QByteArray> &lines);
    // The cover joined to folder; empty when there is none.
    QString coverPath(const QString &folder) const;
    // The file's bytes, Windows-1251 with CR LF line ends; characters the code page lacks
    // become '?' (the importer refuses them before).
    QByteArray toBytes() const;
};

} // namespace Lumora
