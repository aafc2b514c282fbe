// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading aloud in the window: the toolbar's "Читать вслух" button and its key. While
// reading is on, the page on show is read from its title, its words marked in the page
// text as they are heard; a page shown while reading is read anew, and the end of a page
// turns to the next until the last page's end. An overlay stops it; the contents list only
// pauses it, since a pick there is a page turn. Without a voice the button is disabled and
// its hint gives the reason. The voice's pace follows the book's stored "SpeechRate".
//
// While reading, the sentence being read has a light mark and the word heard a stronger
// one. A click on a word of the page text says that word when reading is off, and moves
// the reading there when it is on; a click elsewhere (a margin, a drag that selects) is
// left to the text box. The replay key reads the sentence being read (or the last one read)
// again, the step keys the sentence before or after it, turning the page past either end.
// With the stored "SentencePause" on, reading waits after each sentence, the next one
// marked as waiting, until the read key, a click on the page text or the next-sentence key.
// Off reading, replay and step say the one sentence and stop. While the title is read, the
// title line has the sentence's light mark.
//
// The state of reading and the text read are the ReadingSession's; this class carries out
// what it returns (the voice, the marks, the button, the page turns) and turns mouse clicks
// on the page text into its events.

#include "reader/book/bookobserver.h"
#include "reader/readaloud/readingsession.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

namespace Lumora {

class AudioEngine;
class Book;
class ErrorBox;
class MediaPlayer;
class Memo;
class ReadAloud;
class SpeedButton;
class TextLabel;

class ReadingController : public QObject, public BookObserver
{
    Q_OBJECT

public:
    struct Controls
    {
        SpeedButton *button = nullptr; // SBRead
        Memo *text = nullptr; // the page text, marked
        TextLabel *title = nullptr; // the title line, marked while it is read
    };
    struct Services
    {
        std::shared_ptr<AudioEngine> audio;
        QString speechLibrary; // empty for the system's own
        ErrorBox *errorBox = nullptr;
        MediaPlayer *music = nullptr; // steps back while reading
    };
    ReadingController(Book &book, const Controls &controls, const Services &services, std::function<void()> click,
        QObject *parent = nullptr);
    ~ReadingController() override;

    // Opens the speech library off the start's path; the button follows the answer.
    void checkAvailability();

    void SBReadClick();
    // The read-aloud key: works exactly where its button does.
    void ReadKeyPressed();
    // The replay and the two step keys, where the read-aloud key works.
    void ReplayKeyPressed();
    void StepKeyPressed(int direction); // -1 the sentence before, +1 the one after
    // A click on the page text at position (in its text; -1 off any character).
    void TextClicked(int position);
    // Reading waits after a sentence for the reader to go on.
    bool isWaiting() const { return m_session.isWaiting(); }
    // The sentence marked as read or waiting, by its place in the page text; -1 for none.
    int currentSentence() const { return m_session.currentSentence(); }
    void StopReading();
    // Stops reading for good and waits for the voice's threads to end: the process ends.
    void CloseVoice();
    bool isReadingOn() const { return m_session.isReadingOn(); }
    // An overlay opens over the page: reading stops, or only pauses for an overlay whose
    // pick turns the page.
    void ReadingMeetsOverlay(bool overlayTurnsPage);

    // The page view's show of a page: reading stops before it and starts on the new page.
    void PageAboutToShow();
    void PageShown();

    // The colours of the marks on the cream page.
    static QColor WordColor();
    static QColor SentenceColor();
    static QColor WaitingColor();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void storedValueChanged(const QString &name, qint32 value) override;
    bool keysAct() const;
    // Carries out what the session decided: the voice, then the marks and the button, then
    // the page turn.
    void apply(const ReadingSession::Effect &effect);
    void showMarks();
    void markTitle(bool marked);
    void SpeechAvailable(bool available, const QString &reason);
    void PageReadToEnd();
    void MarkHeard(int start, int length);

    Book &m_book;
    Controls m_controls;
    ErrorBox &m_errorBox;
    std::function<void()> m_click;
    ReadAloud *m_readAloud = nullptr;
    ReadingSession m_session;
    // The title's own look, given back when its mark goes.
    QPalette m_titlePalette;
    bool m_titleTransparent = true;
    bool m_titleMarked = false;
    QPoint m_pressedAt;
    bool m_pressed = false;
};

} // namespace Lumora
