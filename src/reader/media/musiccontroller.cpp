// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/media/musiccontroller.h"
#include "reader/book/contentpaths.h"

#include "platform/media/mediaplayer.h"
#include "platform/widgets/combobox.h"
#include "reader/book/book.h"
#include "reader/panels/musicpanel.h"

namespace Lumora {

// Runs the panel's music player and a separate click player, with the book deciding which piece is
// current. A pick travels through the book: BtSelectClick stores the index, and the book's
// announcement reaches musicChosen, which plays it. The controller observes the book from
// construction to destruction, so the book must outlive it.
MusicController::MusicController(Book &book, MusicPanel &panel, MediaPlayer &click, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_panel(panel)
    , m_click(click)
{
    m_book.addObserver(this);
}

MusicController::~MusicController()
{
    m_book.removeObserver(this);
}

void MusicController::OpenClickSound()
{
    m_click.setFileName(ContentPaths::ClickSound());
    m_click.open();
}

void MusicController::ClickSound()
{
    if (!m_click.isOpen())
        return;
    m_click.play();
}

void MusicController::LoadMusicList()
{
    m_panel.CBMus->clearLines();
    m_book.setMusicList({});
    m_book.LoadMusicList();
    m_panel.CBMus->setLines(m_book.musicList());
}

void MusicController::SelectFirstEntry()
{
    m_panel.CBMus->setItemIndex(0);
}

void MusicController::OpenStartMusic()
{
    m_panel.MPMus->setFileName(m_book.MusicPath(m_book.MusicIndex()));
    m_panel.MPMus->open();
}

void MusicController::PlayMusic(qint32 k)
{
    m_panel.MPMus->setFileName(m_book.MusicPath(k));
    // Opening closes the device before, so even the same piece starts again from its start.
    m_panel.MPMus->open();
    m_panel.MPMus->play();
}

void MusicController::musicChosen(qint32 index)
{
    PlayMusic(index);
}

void MusicController::BtSelectClick()
{
    // Rows follow the order of the book's list, counted from 0: picking the third row stores 2,
    // and musicChosen(2) plays MusicPath(2).
    m_book.setMusicIndex(m_panel.CBMus->itemIndex());
}

void MusicController::BtOffMusClick()
{
    // The book's music index stays as it was.
    m_panel.MPMus->stop();
}

void MusicController::StopSound()
{
    // A player that never opened is skipped, as is one already silent.
    for (MediaPlayer *player : { m_panel.MPMus, &m_click }) {
        if (player->isOpen() && player->isPlaying())
            player->stop();
    }
}

MediaPlayer &MusicController::musicPlayer() const
{
    return *m_panel.MPMus;
}

} // namespace Lumora
