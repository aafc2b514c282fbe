// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each overlay over the page goes, one row an overlay: the object name of its control,
// the step of the window's layout pass that places it, how that step sets its edges and its
// box in the screen layout. The layout pass places every overlay from here, and the tests
// read the boxes from here as the pass does. A new overlay is one row.

#include "reader/layout/screenlayout.h"

#include <QRect>

#include <span>

namespace Lumora {

struct OverlayBox
{
    // The step of the layout pass that places it, in the pass's order: the contents list's,
    // the About panel's, the close confirmation's, the dialogs' (after the click sound opens,
    // before the music list is read) and the gallery's.
    enum class Step { Contents, About, Close, Dialogs, Gallery };
    // Sized to its box and then moved (width, height, top, left, each by its own call); or
    // only moved, keeping its design size, top then left or left then top.
    enum class Placing { SizeThenTopLeft, TopThenLeft, LeftThenTop };

    const char *overlay; // "PnlClose"
    Step step;
    Placing placing;
    // Its box in a layout; for an overlay that keeps its design size only the top left counts.
    QRect (*box)(const ScreenLayout &);
};

// Every row, in the order the layout pass places them.
std::span<const OverlayBox> OverlayBoxes();
// The row of the overlay with that object name; null when none.
const OverlayBox *OverlayBoxOf(const char *overlay);

} // namespace Lumora
