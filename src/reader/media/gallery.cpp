// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery of pictures and maps: one item at a time, its caption in the title line.

#include "reader/window/tfmmain.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"

namespace Lumora {

void TFmMain::LoadGalleryList()
{
    PnlFoto->LBFList->clearLines();
    m_book.setGalleryList({});
    m_book.LoadGalleryList();
    PnlFoto->LBFList->setLines(m_book.galleryList());
}

void TFmMain::ShowPhoto(qint32 k)
{
    const QString base = m_book.PhotoBase(k);
    PnlFoto->ImFoto->loadFromFile(base + QStringLiteral(".bmp"));
    Label->setCaption(FromCp1251(m_book.PhotoCaption(k)));
    PnlFoto->MmFDiz->loadFromFile(base + QStringLiteral(".txt"));
}

void TFmMain::SBFNextClick()
{
    ClickSound();
    if (m_book.NextPhoto())
        ShowPhoto(m_book.PhotoIndex());
}

void TFmMain::SBFPrevClick()
{
    ClickSound();
    if (m_book.PrevPhoto())
        ShowPhoto(m_book.PhotoIndex());
}

} // namespace Lumora
