// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life: the start-up sequence, the first showing with the splash,
// minimise and restore, and the exit through the close confirmation.

#include "reader/window/tfmmain.h"

#include "platform/core/desktop.h"
#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/core/guard.h"
#include "platform/core/paths.h"
#include "reader/book/contentpaths.h"
#include "reader/book/startsteps.h"
#include "reader/core/pageview.h"
#include "reader/media/musiccontroller.h"
#include "reader/media/readingcontroller.h"
#include "reader/settings/settingscontroller.h"
#include "reader/window/tfmload.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace Lumora {

void TFmMain::Start()
{
    try {
        FormCreate();
    } catch (const Error &e) {
        errorBox().show(e.message());
    }
    // A single fixed border: the window keeps the size the start-up gave it, centred on
    // the desktop.
    desktop().fixWindowSize(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

void TFmMain::FormCreate()
{
    m_book.setProgramFolder(FolderOf(m_services.executablePath));
    desktop().setCurrentDirectory(m_book.ProgramFolder());
    // Minimise and restore arrive as window-state changes (changeEvent).
    desktop().setMainWindow(this);
    for (const StartStep step : StartSteps)
        RunStartStep(step);
}

void TFmMain::RunStartStep(StartStep step)
{
    switch (step) {
    case StartStep::RegisterFonts:
        RegisterFonts();
        setWindowState(windowState() | Qt::WindowMaximized);
        break;
    case StartStep::LayoutMainWindow:
        LayoutMainWindow();
        break;
    case StartStep::SelectFirstEntry:
        m_music->SelectFirstEntry();
        break;
    case StartStep::StartAtFirstPage:
        m_book.startAtFirstPage();
        break;
    case StartStep::LoadPageIndex:
        m_pageView->LoadPageIndex();
        break;
    case StartStep::LoadTitleList:
        m_book.LoadTitleList();
        break;
    case StartStep::CountPhotos:
        m_book.CountPhotos();
        break;
    case StartStep::FillContents:
        m_pageView->FillContents();
        break;
    case StartStep::LoadSettings:
        // A remembered page is shown as the book takes it, and shown again just after.
        m_settings->LoadSettings();
        break;
    case StartStep::ShowCurrentPage:
        m_pageView->ShowCurrentPage();
        break;
    case StartStep::OpenStartMusic:
        m_music->OpenStartMusic();
        break;
    case StartStep::PlayMusic:
        if (!m_book.NoMusic())
            m_music->PlayMusic(m_book.MusicIndex());
        break;
    }
}

void TFmMain::RegisterFonts()
{
    desktop().addFontResource(ContentPaths::TitleFont());
    desktop().addFontResource(ContentPaths::TextFont());
}

void TFmMain::UnregisterFonts()
{
    desktop().removeFontResource(ContentPaths::TitleFont());
    desktop().removeFontResource(ContentPaths::TextFont());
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
    desktop().hideTaskbar();
    m_state.FirstShow = false;
    // The speech library opens on its own thread, after the start and off its path.
    m_reading->checkAvailability();
}

void TFmMain::OnMinimize()
{
    desktop().showTaskbar();
}

void TFmMain::OnMaximize()
{
    desktop().hideTaskbar();
}

void TFmMain::BtYesClick()
{
    ClickSound();
    try {
        m_settings->SaveSettings();
    } catch (const Error &e) {
        // A failed save must not trap the user: report it and leave all the same.
        errorBox().show(e.message());
    }
    m_state.ExitConfirmed = true;
    close();
}

void TFmMain::FormCloseQuery(bool &canClose)
{
    canClose = m_state.ExitConfirmed;
    BtExitClick();
}

void TFmMain::FormClose()
{
    try {
        m_settings->SaveSettings();
    } catch (const Error &e) {
        errorBox().show(e.message());
    }
    desktop().showTaskbar();
    UnregisterFonts();
    // The process ends here: nothing after this handler runs, neither the rest of main nor
    // a destructor. The settings are on disk already (each write replaces the file whole);
    // the voice, the music and the click stop and the sound output closes now, so the sound
    // ends cleanly rather than being cut off mid-buffer with the process, and every thread
    // they ran on has ended.
    m_reading->CloseVoice();
    m_music->StopSound();
    if (m_services.closeSound)
        m_services.closeSound();
    desktop().endProcess(1);
}

} // namespace Lumora
