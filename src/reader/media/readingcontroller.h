// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading aloud in the window: the toolbar's "Читать вслух" button and its key. While
// reading is on, the page on show is read from its title, its words marked in the page
// text as they are heard; a page shown while reading is read anew, and the end of a page
// turns to the next until the last page's end. An overlay stops it; the contents list only
// pauses it, since a pick there is a page turn. Without a voice the button is disabled and
// its hint gives the reason. The voice's pace follows the book's stored "SpeechRate".

#include "reader/book/bookobserver.h"

#include <QObject>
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
        Memo *text = nullptr; // the page text, read and marked
        const TextLabel *title = nullptr; // the title line, read first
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
    void StartReading();
    void StopReading();
    bool isReadingOn() const { return m_readingOn; }
    // An overlay opens over the page: reading stops, or only pauses for an overlay whose
    // pick turns the page.
    void ReadingMeetsOverlay(bool overlayTurnsPage);

    // The page view's show of a page: reading stops before it and starts on the new page.
    void PageAboutToShow();
    void PageShown();

private:
    void storedValueChanged(const QString &name, qint32 value) override;
    void SpeechAvailable(bool available, const QString &reason);
    void PauseReading();
    void PageReadToEnd();
    void MarkHeard(int start, int length);

    Book &m_book;
    Controls m_controls;
    ErrorBox &m_errorBox;
    std::function<void()> m_click;
    ReadAloud *m_readAloud = nullptr;
    // Reading is on: the button is down and each page shown is read.
    bool m_readingOn = false;
    bool m_resumeOnShow = false;
    int m_titleLength = 0;
};

} // namespace Lumora
