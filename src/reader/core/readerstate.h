// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own values: whether the exit was confirmed, whether the window is yet
// to be shown for the first time, and the screen layout computed once at start. The book's
// values (pages, gallery, music) live in the book model.

#include <QtGlobal>

namespace Lumora {

struct ReaderState
{
    bool ExitConfirmed = false;
    bool FirstShow = true;
    // The screen layout, computed once at start.
    qint32 AreaWidth = 0;
    qint32 AreaHeight = 0;
    qint32 OrnamentWidth = 0;
    qint32 OrnamentHeight = 0;
    qint32 PictureHeight = 0;
    qint32 PictureWidth = 0;
};

} // namespace Lumora
