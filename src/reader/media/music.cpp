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

namespace {

// An entry outside the list reads as empty, which names the music folder itself: its open
// then fails with the player's own text.
QString musicPath(const QString &programFolder, const QByteArray &entry)
{
    return JoinPath(programFolder, QStringLiteral("./midi/") + FromCp1251(entry));
}

} // namespace

void TFmMain::OpenClickSound()
{
    MPClick->setFileName(QStringLiteral("./snd/click.wav"));
    MPClick->open();
}

void TFmMain::LoadMusicList()
{
    CBMus->clearLines();
    CBMus->loadFromFile(QStringLiteral("./midi/mus.lst"));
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
    MPMus->setFileName(musicPath(m_state.ProgramFolder, CBMus->line(m_state.MusicIndex)));
    MPMus->open();
}

void TFmMain::PlayMusic(qint32 k)
{
    MPMus->setFileName(musicPath(m_state.ProgramFolder, CBMus->line(k)));
    // Opening closes the device before, so even the same piece starts again from its start.
    MPMus->open();
    MPMus->play();
}

void TFmMain::SBMusClick()
{
    HideToolbar();
    ClickSound();
    PnlMus->show();
    Text->setEnabled(false);
}

void TFmMain::BtSelectClick()
{
    ShowToolbar();
    ClickSound();
    m_state.MusicIndex = CBMus->itemIndex();
    PlayMusic(m_state.MusicIndex);
    PnlMus->hide();
    Text->setEnabled(true);
}

void TFmMain::BtOffMusClick()
{
    Silenced([this] {
        ShowToolbar();
        ClickSound();
        MPMus->stop();
        PnlMus->hide();
        Text->setEnabled(true);
    });
}

void TFmMain::BtCloseMusClick()
{
    ShowToolbar();
    ClickSound();
    PnlMus->hide();
    Text->setEnabled(true);
}

} // namespace Lumora
