// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book in a content folder published as one EPUB 3 file: the content check first (any
// error and nothing is written), then every page of the page index as a fixed-layout page
// from the one screen layout with its narration, the gallery as an appendix, the music on a
// page of its own, the About text as the colophon. The file is written whole or not at all,
// and the same folder and options give the same bytes (its time from SOURCE_DATE_EPOCH, or
// from the newest content file).

#include "reader/check/finding.h"
#include "reader/export/pagenarration.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace Lumora {

class EpubExport
{
public:
    // A page's text no smaller than this; a text that does not fit its box even at it is an error.
    static constexpr int SmallestTextPixels = 11;

    struct Options
    {
        QString out; // the file to write
        bool voice = true; // the reader's voice reads pages without a recording
        // The speech library (tests name one that does not exist).
        QString speechLibrary;
    };

    struct Page
    {
        int page = 0;
        qint32 story = 0;
        PageNarration::Source narration = PageNarration::Source::None;
        int words = 0;
        int clips = 0;
        double seconds = 0;
        int textPixels = 0;
    };

    struct Result
    {
        QList<Finding> findings; // the check's, and the export's own errors
        QList<Page> pages;
        int galleryItems = 0;
        int musicPieces = 0;
        qint64 bytes = 0; // the file's size once written
        QString file;
        QString note; // about narration the book does not have (the voice missing)
        bool written = false;
    };

    EpubExport(QString folder, Options options);
    // progress: called after each page with its result.
    Result run(const std::function<void(const Page &)> &progress = {});
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    Options m_options;
};

} // namespace Lumora
