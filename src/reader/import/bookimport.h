// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes a content tree from a book maker's files (sourcebook.h says which) and a base book
// that gives what the maker does not: the decoration, the fonts, the click, the error page,
// and the About text, the greeting picture and the music where the maker gives none.
//
// Pictures become 24-bit Windows bitmaps at their box's proportions (picturefit.h): the page
// picture's 400:490, the gallery's 800:550, the launcher's cover 400:453, the greeting
// picture exactly 400 × 490. Texts become Windows-1251 with CR LF line ends. Page p is
// story p. A music list shorter than five lines is repeated to five, as the reader plays
// the fifth at start.
//
// The tree is built in a new folder beside the target and put in the target's place in one
// step, so the target holds the old tree or the new one, whole. Importing again into a book
// replaces its content folders (data, label, pic, text, fotos, midi, snd, voice) and keeps
// anything else in it (the programs beside the tree). With a fault, nothing is written.
// The same files and options give the same bytes.

#include "reader/import/picturefit.h"
#include "reader/import/sourcebook.h"

#include <QString>
#include <QStringList>

namespace Lumora {

struct ImportOptions
{
    QString source;
    QString target;
    QString base;
    PictureFitting fitting = PictureFitting::Fit;
};

struct ImportResult
{
    // Faults of the source, the base or the target; the target is then untouched.
    QList<ImportFault> faults;
    int pages = 0;
    int galleryItems = 0;
    int recordings = 0;
    int musicEntries = 0;
    // What the base book gave: "decoration", "fonts", "click", "error page", "About text",
    // "greeting picture", "music".
    QStringList fromBase;
};

class BookImport
{
public:
    static ImportResult Run(const ImportOptions &options);
};

} // namespace Lumora
