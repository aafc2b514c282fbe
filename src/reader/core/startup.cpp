// The main window's life: the start-up sequence, the first showing with the splash,
// minimise and restore, and the exit through the close confirmation.

#include "reader/window/tfmmain.h"

#include "platform/core/desktop.h"
#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/core/paths.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "reader/window/tfmload.h"

#include <QDialog>

namespace Lumora {

namespace {

const QString kFontCo = QStringLiteral("./data/co.ttf");
const QString kFontTimes = QStringLiteral("./data/Times.ttf");

} // namespace

void TFmMain::RunStartup()
{
    // An error ends the sequence at its step; the window is still shown.
    try {
        FormCreate();
    } catch (const Error &e) {
        ShowError(e.message());
    }
}

void TFmMain::FormCreate()
{
    m_state.ProgramFolder = FolderOf(m_executablePath);
    TheDesktop().setCurrentDirectory(m_state.ProgramFolder);
    // Minimise and restore arrive as window-state changes (changeEvent).
    TheDesktop().setMainWindow(this);
    RegisterFonts();
    setWindowState(windowState() | Qt::WindowMaximized);
    LayoutMainWindow();
    CBMus->setItemIndex(0);
    m_state.CurrentPage = 1;
    LoadPageIndex();
    LoadTitleList();
    m_state.PhotoCount = LBFList->count();
    FillContents();
    LoadSettings();
    ShowPage(m_state.CurrentPage);
    OpenStartMusic();
    if (!NoMusic->isChecked())
        PlayMusic(m_state.MusicIndex);
}

void TFmMain::RegisterFonts()
{
    TheDesktop().addFontResource(kFontCo);
    TheDesktop().addFontResource(kFontTimes);
}

void TFmMain::UnregisterFonts()
{
    TheDesktop().removeFontResource(kFontCo);
    TheDesktop().removeFontResource(kFontTimes);
}

void TFmMain::FormShow()
{
    if (!m_state.FirstShow)
        return;
    if (m_splash) {
        // The greeting comes first: the window, full of pictures and text, paints under the
        // splash once the splash is on screen rather than before it. Re-enabled updates alone
        // do not bring back a paint the window missed while they were off, so it repaints.
        const auto resumePainting = [this] {
            if (updatesEnabled())
                return;
            setUpdatesEnabled(true);
            if (isVisible())
                repaint();
        };
        setUpdatesEnabled(false);
        const auto resume = connect(m_splash, &TFmLoad::firstPainted, this, resumePainting, Qt::QueuedConnection);
        m_splash->exec();
        disconnect(resume);
        resumePainting();
    }
    TheDesktop().hideTaskbar();
    m_state.FirstShow = false;
}

void TFmMain::OnMinimize()
{
    TheDesktop().showTaskbar();
}

void TFmMain::OnMaximize()
{
    TheDesktop().hideTaskbar();
}

void TFmMain::BtExitClick()
{
    ClickSound();
    HideToolbar();
    if (!LBContent->isHidden()) {
        LBContent->hide();
        Text->setEnabled(true);
        Text->show();
        ShowToolbar();
        ShowPage(m_state.CurrentPage);
        return;
    }
    Text->setEnabled(false);
    PnlClose->show();
}

void TFmMain::BtYesClick()
{
    ClickSound();
    try {
        SaveSettings();
    } catch (const Error &e) {
        // A failed save must not trap the user: report it and leave all the same.
        ShowError(e.message());
    }
    m_state.ExitConfirmed = true;
    close();
}

void TFmMain::BtNoClick()
{
    ShowToolbar();
    ClickSound();
    PnlClose->hide();
    Text->setEnabled(true);
    Text->show();
    m_state.ExitConfirmed = false;
}

void TFmMain::FormCloseQuery(bool &canClose)
{
    canClose = m_state.ExitConfirmed;
    BtExitClick();
}

void TFmMain::FormClose()
{
    try {
        SaveSettings();
    } catch (const Error &e) {
        ShowError(e.message());
    }
    TheDesktop().showTaskbar();
    UnregisterFonts();
    TheDesktop().endProcess(1);
}

} // namespace Lumora
