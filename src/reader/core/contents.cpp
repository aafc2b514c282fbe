// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of contents: every page title, opened over the page area. Opening and picking
// are mode commands (window/modes.cpp).

#include "reader/panels/contentslist.h"
#include "reader/window/tfmmain.h"

namespace Lumora {

void TFmMain::FillContents()
{
    LBContent->fill(m_book.titles());
}

} // namespace Lumora
