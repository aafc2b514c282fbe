// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's modes, in one place. The page view is the resting state; every other mode
// is an overlay over the page area. There is no mode variable: the mode is whichever
// overlay is visible. Each mode fixes the toolbar, the page text, the green mark and the
// title line (ModeLook); each command that opens or closes an overlay is a fixed list of
// steps run strictly in order (CommandSteps), so that a step that fails ends the command
// there with the steps before it done.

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
};

struct CommandSteps
{
    Command command;
    Mode mode; // whose overlay ShowOverlay and HideOverlay mean
    std::initializer_list<CommandStep> steps;
};

const CommandSteps &StepsOf(Command command);

} // namespace Lumora
