// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading aloud as one machine, with no widget: the state of reading, what each event of
// the window does to it, and what is then to be said and marked. The text comes from the
// book (the page on show, its title and text as ReadAloudText gives them), never from the
// controls that show it; each event returns an Effect for the caller to carry out.
//
// States:
//   Idle            nothing is said
//   Reading         reading is on and a span is being read: from the title or a sentence to
//                   the page's end, or to the sentence's end with "SentencePause" on
//   Waiting         reading is on, paused after a sentence; the next one waits, marked
//   SayingWord      a word clicked while reading is off is being said
//   SayingSentence  a sentence replayed or stepped to while reading is off is being said
//   Paused          reading is on but silent under an overlay whose pick turns the page
//   Turning         reading was on when a page began to show; the page shown is read
//
// Events: press (the button or the read key), click (on the page text), pageAboutToShow,
// pageShown, overlayOpened, ended (what was given to say was heard to its end), step,
// replay, paceChanged; heard (the word being heard) only moves the marks.
//
// Positions in Speech are in text() (the title, its line end, the page text); positions in
// Marks and click() are in the page text alone, as its box counts them.

#include "platform/speech/speechtext.h"
#include "reader/readaloud/readaloudtext.h"

#include <QList>

#include <functional>

namespace Lumora {

class Book;

class ReadingSession
{
public:
    enum class State { Idle, Reading, Waiting, SayingWord, SayingSentence, Paused, Turning };

    struct Speech
    {
        // Keep: what is being said goes on; Stop: silence; Read: [from, to) of text(), to
        // -1 the end; Word: the word [from, to) alone, marked alone.
        enum class Kind { Keep, Stop, Read, Word };
        Kind kind = Kind::Keep;
        int from = 0;
        int to = -1;
        friend bool operator==(const Speech &, const Speech &) = default;
    };

    struct Marks
    {
        bool title = false; // the title line is being read
        TextSpan sentence; // the sentence being read, or the one waiting
        bool waiting = false; // sentence is the one waiting, not the one read
        TextSpan word; // the word being heard
        friend bool operator==(const Marks &, const Marks &) = default;
    };

    struct Effect
    {
        Speech speech;
        int turnPage = 0; // -1 or +1: the book turns a page back or on, after the speech
        int rate = 0; // words a minute for the voice from now on; 0 unchanged
    };

    // The read-aloud text of a page; by default the book's own title and text file.
    using PageText = std::function<ReadAloudText(qint32 page)>;

    explicit ReadingSession(const Book &book, PageText pageText = {});

    State state() const { return m_state; }
    // The button is down: reading goes on, now or once the page shows or the reader goes on.
    bool isReadingOn() const;
    bool isWaiting() const { return m_state == State::Waiting; }
    // The sentence being read, or waiting, or read last, by its place in pageSentences(); -1 none.
    int currentSentence() const { return m_sentence; }
    const Marks &marks() const { return m_marks; }
    // The page on show as it is read: loaded from the book when first needed after a show.
    const ReadAloudText &text();

    Effect press();
    Effect start();
    Effect stop();
    // position in the page text; -1 off any character.
    Effect click(int position);
    Effect pageAboutToShow();
    Effect pageShown();
    // turnsPage: the overlay's pick is a page turn (the contents list): reading only pauses.
    Effect overlayOpened(bool turnsPage);
    Effect ended();
    Effect step(int direction);
    Effect replay();
    Effect paceChanged(int wordsPerMinute);
    // The span of text() being heard; a length of 0 between words.
    void heard(int start, int length);

private:
    const QList<TextSpan> &sentences();
    Effect readFrom(int position, bool withTitle, bool once);
    Effect goOn();
    Effect stopSaying();
    void markWord(int wordStart, int wordLength);

    const Book &m_book;
    PageText m_pageText;
    bool m_loaded = false;
    ReadAloudText m_text;
    QList<TextSpan> m_sentences;

    State m_state = State::Idle;
    Marks m_marks;
    int m_sentence = -1;
    int m_readTo = -1; // the end of the span read, in the page text; -1 the page's end
    int m_stepOnShow = 0; // a step that turned the page: its sentence is said on the new page
};

} // namespace Lumora
