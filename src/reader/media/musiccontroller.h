// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background music and the click: the click player every command sounds, the music list in
// the music panel's drop-down list, the piece the book names playing through the panel's
// player, and the panel's commands. A piece the book announces as chosen plays at once.
//
// Without a click device (its open failed, or start-up ended before it) ClickSound does
// nothing: failing there would stop every command, Exit and "Да" included.

#include "reader/book/bookobserver.h"

#include <QObject>

namespace Lumora {

class Book;
class MediaPlayer;
class MusicPanel;

class MusicController : public QObject, public BookObserver
{
    Q_OBJECT

public:
    MusicController(Book &book, MusicPanel &panel, MediaPlayer &click, QObject *parent = nullptr);
    ~MusicController() override;

    void OpenClickSound();
    void ClickSound();

    // The list from the content folder into the drop-down list; its first entry selected.
    void LoadMusicList();
    void SelectFirstEntry();
    // The start piece opened without playing, and any piece k played from its start.
    void OpenStartMusic();
    void PlayMusic(qint32 k);

    // The panel's own work: the entry chosen becomes the book's music; the music stops.
    void BtSelectClick();
    void BtOffMusClick();

    // The music and the click fall silent, whatever state their players are in.
    void StopSound();

    // The player the music sounds through, for reading aloud to step it back.
    MediaPlayer &musicPlayer() const;

private:
    void musicChosen(qint32 index) override;

    Book &m_book;
    MusicPanel &m_panel;
    MediaPlayer &m_click;
};

} // namespace Lumora
