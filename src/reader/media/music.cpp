// Background music and the click: two media players, the music list in the music panel's
// drop-down list, and the panel's four commands.

#include "reader/window/tfmmain.h"

#include "platform/core/error.h"
#include "platform/core/guard.h"
#include "platform/core/paths.h"
#include "platform/core/cp1251.h"
#include "platform/media/mediaplayer.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"

namespace Lumora {

void TFmMain::OpenClickSound()
{
    MPClick->setFileName(QStringLiteral("./snd/click.wav"));
    try {
        MPClick->open();
    } catch (const Error &) {
        // Reported once here; the commands then go on without their click.
        m_state.ClickUnavailable = true;
        throw;
    }
    m_state.ClickUnavailable = false;
}

void TFmMain::LoadMusicList()
{
    CBMus->clearLines();
    CBMus->loadFromFile(QStringLiteral("./midi/mus.lst"));
}

void TFmMain::ClickSound()
{
    if (!MPClick->isOpen())
        return;
    MPClick->play();
}

void TFmMain::OpenStartMusic()
{
    MPMus->setFileName(JoinPath(m_state.ProgramFolder, QStringLiteral("./midi/") + FromCp1251(CBMus->line(m_state.MusicIndex))));
    MPMus->open();
}

void TFmMain::PlayMusic(qint32 k)
{
    MPMus->setFileName(JoinPath(m_state.ProgramFolder, QStringLiteral("./midi/") + FromCp1251(CBMus->line(k))));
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
