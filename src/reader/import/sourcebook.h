// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a book maker gives to "Lumora --import", read and sorted, their texts already in
// Windows-1251. Folder and file names match whatever their letter case.
//
//   pages/     a text (.txt) and a picture (.png, .jpg, .jpeg, .bmp, .gif) per page, paired
//              by name ("01 Утро.txt" with "01 Утро.jpg"), pages in the order of the names
//              (numbers in them counted as numbers: "2" before "10"); the text's first line
//              that is not blank is the page's title, the rest its text
//   gallery/   the same for the gallery: the text's first line is the caption, the rest the
//              description
//   voice/     optional: a page's recording (.wav) named as its text, with its word labels
//              (.txt) beside it
//   music/     optional: the music (.mid, .midi, .wav, .ogg, .flac), in the order of the names
//   about.txt  optional: the About text
//   book.txt   optional: the book's name on its first line, the gallery button's hint on
//              the second
//   cover.*    optional: the launcher's cover picture (needs book.txt)
//   greeting.* optional: the greeting picture
//
// Anything else in the source folder is left alone. Every fault is collected, so that the
// maker sees them all at once.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Lumora {

struct ImportFault
{
    QString file; // relative to the source folder, "pages/02.txt"; the folder itself: "."
    QString where; // "line 3", or "source"
    QString message;
};

struct SourceBook
{
    struct Page
    {
        QString text; // absolute paths
        QString picture;
        QString recording; // empty when none
        QString labels;
        QByteArray title; // Windows-1251, without a line end
        QByteArray body; // Windows-1251 lines, each ended by CR LF
    };

    QString folder;
    QList<Page> pages;
    QList<Page> gallery; // title: the caption, body: the description
    QStringList music; // absolute paths
    QList<QByteArray> musicEntries; // their names in Windows-1251
    QByteArray about; // empty when the base book's is taken
    QString name; // empty: no identity
    QByteArray identityName;
    QByteArray galleryHint;
    QString cover;
    QString greeting;
    QList<ImportFault> faults;

    static SourceBook Read(const QString &folder);

    // The picture file names the import takes, in small letters.
    static const QStringList &PictureSuffixes();
};

} // namespace Lumora
