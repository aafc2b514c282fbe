// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overlay panels the main window builds, in one table (overlaypanels.cpp): each row makes
// its panel, a child of the window, wires the panel's commands to the window's handlers and
// says what Esc does while the panel is the topmost one open. The rows run back to front, the
// order the panels stack in. A new overlay panel is one row here, its row in the mode table
// (modes.h) and its box (layout/overlaybox.cpp); the window holds it by the mode's overlay.

#include <span>

namespace Lumora {

class TFmMain;

// A friend of the window: the rows reach its controls and handlers.
struct OverlayPanels
{
    // Every panel, back to front, then the family lock's gate above them all.
    static void Build(TFmMain &w);
    // Each panel's commands to their handlers, each run through the guard.
    static void Wire(TFmMain &w);
    // Esc to the topmost open panel that answers it, as its own close button does; false
    // when none does.
    static bool EscapeTopmost(TFmMain &w);

private:
    struct Row;
    static std::span<const Row> Rows();
};

} // namespace Lumora
