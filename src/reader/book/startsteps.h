// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's start-up, once the content folder is the current directory, as the steps it
// runs in this order: the window runs them (TFmMain::FormCreate) and the content check meets
// each file where the start-up meets it by following the same list. An error ends the
// start-up at its step.

namespace Lumora {

enum class StartStep {
    RegisterFonts, // the private fonts
    LayoutMainWindow, // the layout pass: the decorations, the About text, the click, the music and gallery lists
    SelectFirstEntry, // the music list's first entry selected
    StartAtFirstPage,
    LoadPageIndex,
    LoadTitleList,
    CountPhotos,
    FillContents,
    LoadSettings, // a remembered page is taken here
    ShowCurrentPage,
    OpenStartMusic,
    PlayMusic, // unless no music at start is chosen
};

inline constexpr StartStep StartSteps[] = {
    StartStep::RegisterFonts,
    StartStep::LayoutMainWindow,
    StartStep::SelectFirstEntry,
    StartStep::StartAtFirstPage,
    StartStep::LoadPageIndex,
    StartStep::LoadTitleList,
    StartStep::CountPhotos,
    StartStep::FillContents,
    StartStep::LoadSettings,
    StartStep::ShowCurrentPage,
    StartStep::OpenStartMusic,
    StartStep::PlayMusic,
};

} // namespace Lumora
