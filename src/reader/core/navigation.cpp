// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turning pages: two toolbar buttons and five keys, within the first and the last page.

#include "reader/window/tfmmain.h"

#include "platform/widgets/listbox.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"

namespace Lumora {

void TFmMain::NextPage()
{
    if (m_book.NextPage())
        ShowPage(m_book.CurrentPage());
}

void TFmMain::PrevPage()
{
    if (m_book.PrevPage())
        ShowPage(m_book.CurrentPage());
}

void TFmMain::ImBtNextClick()
{
    ClickSound();
    NextPage();
}

void TFmMain::ImBtPrevClick()
{
    ClickSound();
    PrevPage();
}

void TFmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (IsReadAloudKey(key, modifiers)) {
        // The key works exactly where its button does.
        if (!SBRead->isHidden() && SBRead->isEnabled())
            SBReadClick();
        return;
    }
    if (!PageKeysAct())
        return;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Right:
        NextPage();
        break;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        PrevPage();
        break;
    default:
        break;
    }
}

} // namespace Lumora
