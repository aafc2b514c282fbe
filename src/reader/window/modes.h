// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's modes, in one place. The page view is the resting state; every other mode
// is an overlay over the page area. There is no mode variable: the mode is whichever
// overlay is visible. Each mode fixes the toolbar, the page text, the green mark and the
// title line (ModeLook); each command that opens or closes an overlay is a fixed list of
// steps run strictly in order (CommandSteps), so that a step that fails ends the command
// there with the steps before it done.
//
// A new overlay is a mode, its row in the mode table and the rows of its commands, all in
// this file; the compiler holds each table to its enum. The window finds the overlay by the
// object name its row gives (the panel's own row in window/overlaypanels.cpp builds it, and
// layout/overlaybox.cpp places it); modes.cpp runs the steps.

#include <QtGlobal>

#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace Lumora {

enum class Mode { Page, Close, Contents, About, Music, Gallery, Settings, Print, Count };

inline constexpr std::size_t ModeCount = std::size_t(Mode::Count);

// Every mode, for the loops over them.
inline constexpr Mode Modes[]
    = { Mode::Page, Mode::Close, Mode::Contents, Mode::About, Mode::Music, Mode::Gallery, Mode::Settings, Mode::Print };
static_assert(std::size(Modes) == ModeCount, "every mode is listed");

enum class ToolbarLook {
    All, // every toolbar button visible
    ExitOnly, // only the Exit button
    None,
};

// A mode's state while it is open. Title: whether the mode writes its own title line (and
// so shows the page again on close).
struct ModeLook
{
    Mode mode;
    const char *overlay; // the overlay's object name; null for the page view
    ToolbarLook toolbar;
    bool textEnabled;
    bool textVisible;
    bool greenVisible;
    bool ownTitle;
    bool pageKeysAct; // the page keys turn pages under the overlay
};

const ModeLook &LookOf(Mode mode);

enum class CommandStep : quint8 {
    HideToolbar,
    ShowToolbar,
    ShowExitButton,
    Click,
    EnableText,
    DisableText,
    ShowText,
    HideText,
    ShowOverlay,
    HideOverlay,
    ShowGreen,
    HideGreen,
    ShowCurrentPage,
    // The command's own work (a title, a page, a piece of music): the next of the actions
    // the command hands in. A page chosen here is shown by the book's announcement.
    Own,
};

enum class Command {
    OpenClose,
    LeaveContents,
    DeclineClose,
    OpenContents,
    PickContents,
    OpenAbout,
    CloseAbout,
    OpenMusic,
    PlayChosenMusic,
    MusicOff,
    CloseMusic,
    OpenGallery,
    CloseGallery,
    OpenSettings,
    CloseSettings,
    OpenPrint,
    ClosePrint,
    Count,
};

inline constexpr std::size_t CommandCount = std::size_t(Command::Count);

struct CommandSteps
{
    Command command;
    Mode mode; // whose overlay ShowOverlay and HideOverlay mean
    std::initializer_list<CommandStep> steps;
};

const CommandSteps &StepsOf(Command command);

namespace ModeTables {

using enum CommandStep;
using T = ToolbarLook;

// clang-format off
inline constexpr ModeLook kModes[] = {
    // mode            overlay        toolbar      text on  shown  green  title  keys
    { Mode::Page,     nullptr,       T::All,      true,    true,  true,  false, true  },
    { Mode::Contents, "LBContent",   T::ExitOnly, true,    false, true,  true,  false },
    { Mode::Music,    "PnlMus",      T::None,     false,   true,  true,  false, true  },
    { Mode::Gallery,  "PnlFoto",     T::None,     true,    false, false, true,  false },
    { Mode::Settings, "SettingsPan", T::None,     false,   true,  true,  false, true  },
    { Mode::Close,    "PnlClose",    T::None,     false,   true,  true,  false, true  },
    { Mode::Print,    "PnlPrint",    T::None,     false,   true,  true,  false, true  },
    { Mode::About,    "PnlAbout",    T::None,     false,   true,  true,  true,  false },
};

inline constexpr CommandSteps kCommands[] = {
    { Command::OpenClose,       Mode::Close,    { Click, HideToolbar, DisableText, ShowOverlay } },
    { Command::LeaveContents,   Mode::Contents, { Click, HideToolbar, HideOverlay, EnableText, ShowText, ShowToolbar, ShowCurrentPage } },
    { Command::DeclineClose,    Mode::Close,    { ShowToolbar, Click, HideOverlay, EnableText, ShowText, Own } },
    { Command::OpenContents,    Mode::Contents, { HideToolbar, ShowExitButton, Click, Own, Own, HideText, ShowOverlay } },
    { Command::PickContents,    Mode::Contents, { ShowToolbar, Click, HideOverlay, ShowText, Own } },
    { Command::OpenAbout,       Mode::About,    { HideToolbar, Click, Own, DisableText, ShowOverlay } },
    { Command::CloseAbout,      Mode::About,    { ShowToolbar, Click, EnableText, HideOverlay, ShowCurrentPage } },
    { Command::OpenMusic,       Mode::Music,    { HideToolbar, Click, ShowOverlay, DisableText } },
    { Command::PlayChosenMusic, Mode::Music,    { ShowToolbar, Click, Own, HideOverlay, EnableText } },
    { Command::MusicOff,        Mode::Music,    { ShowToolbar, Click, Own, HideOverlay, EnableText } },
    { Command::CloseMusic,      Mode::Music,    { ShowToolbar, Click, HideOverlay, EnableText } },
    { Command::OpenGallery,     Mode::Gallery,  { HideToolbar, Click, Own, HideText, ShowOverlay, HideGreen } },
    { Command::CloseGallery,    Mode::Gallery,  { ShowToolbar, Click, HideOverlay, ShowText, ShowGreen, ShowCurrentPage } },
    { Command::OpenSettings,    Mode::Settings, { DisableText, HideToolbar, Click, ShowOverlay } },
    { Command::CloseSettings,   Mode::Settings, { ShowToolbar, Own, HideOverlay, Click, EnableText } },
    { Command::OpenPrint,       Mode::Print,    { DisableText, HideToolbar, Click, ShowOverlay } },
    { Command::ClosePrint,      Mode::Print,    { ShowToolbar, Own, HideOverlay, Click, EnableText } },
};
// clang-format on

// Each mode and each command has exactly one row.
consteval bool EveryModeOnce()
{
    for (const Mode mode : Modes) {
        int rows = 0;
        for (const ModeLook &look : kModes)
            rows += look.mode == mode ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return std::size(kModes) == ModeCount;
}

consteval bool EveryCommandOnce()
{
    for (std::size_t c = 0; c < CommandCount; ++c) {
        int rows = 0;
        for (const CommandSteps &row : kCommands)
            rows += row.command == Command(c) ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return std::size(kCommands) == CommandCount;
}

static_assert(EveryModeOnce(), "one row for each mode");
static_assert(EveryCommandOnce(), "one row for each command");

} // namespace ModeTables

} // namespace Lumora
