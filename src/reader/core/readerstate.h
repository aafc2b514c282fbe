// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own values: whether the exit was confirmed, whether the window is yet
// to be shown for the first time, and the screen layout computed once at start for the
// client area read back (its area is AreaWidth × AreaHeight; it holds OrnamentWidth,
// OrnamentHeight, PictureHeight and PictureWidth). The book's values (pages, gallery, music)
// live in the book model.

#include "reader/layout/screenlayout.h"

namespace Lumora {

struct ReaderState
{
    bool ExitConfirmed = false;
    bool FirstShow = true;
    ScreenLayout layout;
};

} // namespace Lumora
