// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Background music and the click: two media players, the music list in the music panel's
// drop-down list, and the panel's four commands.

#include "reader/window/tfmmain.h"

#include "platform/core/cp1251.h"
#include "platform/core/guard.h"
#include "platform/core/paths.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"

namespace Lumora {

void TFmMain::OpenClickSound()
{
    MPClick->setFileName(QStringLiteral("./snd/click.wav"));
    MPClick->open();
}

void TFmMain::LoadMusicList()
{
    PnlMus->CBMus->clearLines();
    m_book.setMusicList({});
    m_book.LoadMusicList();
    PnlMus->CBMus->setLines(m_book.musicList());
}

void TFmMain::ClickSound()
{
    // Without a click device (its open failed at start, or start-up ended before it) the
    // commands go on silently: failing here would stop every command, Exit and "Да"
    // included, and leave no way out of the reader. The open error was reported once then.
    if (!MPClick->isOpen())
        return;
    MPClick->play();
}

void TFmMain::OpenStartMusic()
{
    PnlMus->MPMus->setFileName(m_book.MusicPath(m_book.MusicIndex()));
    PnlMus->MPMus->open();
}

void TFmMain::PlayMusic(qint32 k)
{
    PnlMus->MPMus->setFileName(m_book.MusicPath(k));
    // Opening closes the device before, so even the same piece starts again from its start.
    PnlMus->MPMus->open();
    PnlMus->MPMus->play();
}

} // namespace Lumora
