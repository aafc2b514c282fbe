// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one interpreter of the commands' steps that the mode table (modes.h) gives, and the
// handlers that run them. The commands' own work (a title, a page, music) is handed in as
// the Own steps; nothing but RunCommand opens or closes a mode.

#include "reader/window/modes.h"

#include "platform/core/error.h"
#include "platform/core/guard.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"
#include "reader/core/pageview.h"
#include "reader/media/gallerycontroller.h"
#include "reader/media/musiccontroller.h"
#include "reader/media/readingcontroller.h"
#include "reader/panels/closepanel.h"
#include "reader/panels/contentslist.h"
#include "reader/print/printcontroller.h"
#include "reader/settings/familylock.h"
#include "reader/settings/settingscontroller.h"
#include "reader/window/overlaypanels.h"
#include "reader/window/tfmmain.h"

namespace Lumora {

const ModeLook &LookOf(Mode mode)
{
    for (const ModeLook &look : ModeTables::kModes) {
        if (look.mode == mode)
            return look;
    }
    Q_UNREACHABLE();
}

const CommandSteps &StepsOf(Command command)
{
    for (const CommandSteps &row : ModeTables::kCommands) {
        if (row.command == command)
            return row;
    }
    Q_UNREACHABLE();
}

bool TFmMain::PageKeysAct() const
{
    for (const ModeLook &look : ModeTables::kModes) {
        const QWidget *overlay = OverlayOf(look.mode);
        if (!look.pageKeysAct && overlay && !overlay->isHidden())
            return false;
    }
    return true;
}

QList<SpeedButton *> TFmMain::Toolbar() const
{
    // The nine in their order, then reading aloud, which is shown exactly when they are.
    return { SBNext, SBPrev, SBContent, SBAbout, SBClose, SBFoto, SBMus, SBSet, SBPrint, SBRead };
}

void TFmMain::HideToolbar()
{
    for (SpeedButton *b : Toolbar())
        b->hide();
}

void TFmMain::ShowToolbar()
{
    for (SpeedButton *b : Toolbar())
        b->show();
}

void TFmMain::RunCommand(Command command, std::initializer_list<std::function<void()>> own)
{
    const CommandSteps &row = StepsOf(command);
    QWidget *overlay = OverlayOf(row.mode);
    auto next = own.begin();
    for (const CommandStep step : row.steps) {
        switch (step) {
        case CommandStep::HideToolbar:
            HideToolbar();
            break;
        case CommandStep::ShowToolbar:
            ShowToolbar();
            break;
        case CommandStep::ShowExitButton:
            SBClose->show();
            break;
        case CommandStep::Click:
            ClickSound();
            break;
        case CommandStep::EnableText:
            Text->setEnabled(true);
            break;
        case CommandStep::DisableText:
            Text->setEnabled(false);
            break;
        case CommandStep::ShowText:
            Text->show();
            break;
        case CommandStep::HideText:
            Text->hide();
            break;
        case CommandStep::ShowOverlay:
            m_reading->ReadingMeetsOverlay(row.mode == Mode::Contents);
            overlay->show();
            break;
        case CommandStep::HideOverlay:
            overlay->hide();
            break;
        case CommandStep::ShowGreen:
            ImGreen->show();
            break;
        case CommandStep::HideGreen:
            ImGreen->hide();
            break;
        case CommandStep::ShowCurrentPage:
            m_pageView->ShowCurrentPage();
            break;
        case CommandStep::Own:
            Q_ASSERT(next != own.end());
            (*next++)();
            break;
        }
    }
    Q_ASSERT(next == own.end());
}

// Exit: out of the contents list back to the page, or else the close confirmation, which
// with the family lock on a grown-up opens (once it is up, it is asked again as ever).
void TFmMain::BtExitClick()
{
    if (!LBContent->isHidden())
        RunCommand(Command::LeaveContents);
    else if (PnlClose->isHidden())
        m_lock->Ask([this] { RunCommand(Command::OpenClose); });
    else
        RunCommand(Command::OpenClose);
}

void TFmMain::EscapePressed()
{
    if (m_lock->gateShowing()) {
        m_lock->GiveUp();
        return;
    }
    // While the confirmation asks, only its own "Нет" answers Esc.
    if (!PnlClose->isHidden())
        return;
    // The overlay on top, by their stacking; the contents list and the bare page go the way
    // of the Exit button.
    if (!OverlayPanels::EscapeTopmost(*this))
        BtExitClick();
}

void TFmMain::BtNoClick()
{
    RunCommand(Command::DeclineClose, { [this] { m_state.ExitConfirmed = false; } });
}

void TFmMain::ImBtContentClick()
{
    RunCommand(Command::OpenContents,
        { [this] { m_pageView->ShowContentsTitle(); }, [this] { m_pageView->SelectCurrentInContents(); } });
}

void TFmMain::LBContentClick(qint32 page)
{
    // The pick is a page turn: the book shows the page it is given.
    RunCommand(Command::PickContents, { [this, page] { m_pageView->LBContentClick(page); } });
}

void TFmMain::ImBtAboutClick()
{
    RunCommand(Command::OpenAbout, { [this] { Label->setCaption(QStringLiteral("О программе...")); } });
}

void TFmMain::PnlAboutDblClick()
{
    RunCommand(Command::CloseAbout);
}

void TFmMain::SBMusClick()
{
    RunCommand(Command::OpenMusic);
}

void TFmMain::BtSelectClick()
{
    RunCommand(Command::PlayChosenMusic, { [this] { m_music->BtSelectClick(); } });
}

void TFmMain::BtOffMusClick()
{
    // Switching the music off drops its errors without a message.
    Silenced([this] { RunCommand(Command::MusicOff, { [this] { m_music->BtOffMusClick(); } }); });
}

void TFmMain::BtCloseMusClick()
{
    RunCommand(Command::CloseMusic);
}

void TFmMain::SBFotoClick()
{
    RunCommand(Command::OpenGallery, { [this] {
        try {
            m_gallery->ShowFirstPhoto();
        } catch (const Error &) {
            // Opening failed at its first item. Left as it is, the toolbar would stay hidden
            // with no panel up and only a close request as a way back: restore the page view.
            ShowToolbar();
            throw;
        }
    } });
}

void TFmMain::SBFCloseClick()
{
    RunCommand(Command::CloseGallery);
}

void TFmMain::SBSetClick()
{
    RunCommand(Command::OpenSettings);
}

void TFmMain::BitBtn7Click()
{
    RunCommand(Command::CloseSettings, { [this] { m_settings->SaveOnClose(); } });
}

void TFmMain::SBPrintClick()
{
    RunCommand(Command::OpenPrint);
}

void TFmMain::BitBtn8Click()
{
    RunCommand(Command::ClosePrint, { [this] { m_print->ApplyPrintOptions(); } });
}

} // namespace Lumora
