// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Aligns the book maker's recordings of a content folder, story by story: the recording
// voice/b<N>.wav with the text that reading aloud reads for the story's page (its title, a
// line break, its text, as the window hands them to the voice; the first page that shows
// the story), written as the label file voice/b<N>.txt that reading aloud lights the words
// by. An existing label file is kept unless force is set; a new one replaces it whole or
// not at all.
//
// Each file is read by the reader's own loaders, so a story that cannot be aligned carries
// the text the reader would show (a damaged recording: the player's error; a missing text:
// the text loader's), or says what stands in the way.

#include "platform/speech/speechsynthesizer.h"
#include "reader/book/book.h"

#include <QList>
#include <QString>

#include <optional>

namespace Lumora {

class BookAligner
{
public:
    struct Options
    {
        bool force = false;
        QString speechLibrary = SpeechSynthesizer::defaultLibrary();
    };

    struct Unplaced
    {
        int first = 0; // word numbers in the page text, from 1
        int last = 0;
        QString text; // the words as the page has them
    };

    struct Doubtful
    {
        int number = 0; // the word's number in the page text, from 1
        QString text;
        double start = 0; // where it is placed, seconds
        double match = 0;
    };

    struct Story
    {
        enum class Status { Aligned, Kept, Failed };
        qint32 number = 0;
        Status status = Status::Failed;
        QString file; // as the reader names it: "./voice/b90.txt", or the file at fault
        QString message; // why it failed or was kept
        int words = 0;
        int placed = 0;
        double seconds = 0; // the recording's length
        double confidence = 0;
        QList<Unplaced> unplaced;
        int found = 0; // the words placed that the recording was found to say there
        QList<Doubtful> doubtful; // the words placed whose place is doubtful
        QList<double> matches; // per word of the page: its match 0..1, or -1 where unplaced
        QString format; // the recording's sample format, where its header tells it
    };

    // Raises the reader's error when the page index or the titles cannot be read.
    BookAligner(const QString &folder, Options options);

    const QString &folder() const { return m_book.ProgramFolder(); }

    // The stories of the page index, in page order, whose recording exists.
    QList<qint32> recordedStories() const;

    Story align(qint32 story);

private:
    std::optional<qint32> pageOf(qint32 story) const;
    QString literal(const QString &formed) const;

    Book m_book;
    Options m_options;
    std::optional<SpeechSynthesizer::Availability> m_voice;
};

} // namespace Lumora
