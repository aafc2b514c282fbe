// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text a page is read aloud from: its title, a line end, then its text, the lines joined
// by line ends as the page shows them. Reading aloud, the aligner, the content check and the
// EPUB export all take it from here, so that a word's place in the text, its label in a
// recording, its mark on screen and its id in a published page are the same word.
//
// Its sentences are the title's and then the page text's, each split by TextSentences() on
// its own (the title is read as the line it is); its words are TextWords() of the whole.

#include "platform/speech/speechtext.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lumora {

class Book;

struct ReadAloudText
{
    QString text;
    QString title;
    // Where the page text begins in text: the title's length and its line end.
    int titleLength = 0;

    static ReadAloudText of(const QString &title, const QString &pageText);
    // As stored: the title's bytes and the text file's lines, Windows-1251.
    static ReadAloudText fromContent(const QByteArray &title, const QList<QByteArray> &lines);
    // The book's page: its title and the text file it shows (the fallback text where the
    // story's own is missing); raises the text file's "Cannot open file %s".
    static ReadAloudText ofPage(const Book &book, qint32 page);

    QString pageText() const { return text.mid(titleLength); }
    QList<TextSpan> words() const;
    // In text's positions; the title's first.
    QList<TextSpan> sentences() const;
    // The page text's alone, in the page text's own positions (as its box marks them).
    QList<TextSpan> pageSentences() const;
};

} // namespace Lumora
