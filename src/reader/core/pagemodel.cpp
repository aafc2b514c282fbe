// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page model: the page index and the title list, loaded once at start, and the page
// display, which reads the story's picture and text afresh every time a page is shown.

#include "reader/window/tfmmain.h"

#include "platform/core/cp1251.h"
#include "platform/core/integer.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"

namespace Lumora {

void TFmMain::LoadPageIndex()
{
    // A failed read leaves no pages, as an empty index.
    m_book.setPageIndex({});
    m_book.LoadPageIndex();
}

void TFmMain::ShowPage(qint32 page)
{
    // While reading is on, the old page stops and the new one is read once it shows; a
    // page that fails to show ends the reading.
    const bool reading = m_readingOn;
    if (reading)
        StopReading();
    const Book::PageFiles files = m_book.FilesOfPage(page);
    Img->loadFromFile(files.picture);
    Text->loadFromFile(files.text);
    Label->setCaption(FromCp1251(m_book.Title(page)));
    LbPNum->setCaption(QStringLiteral("Страница№ ") + QString::number(m_book.CurrentPage()));
    if (reading)
        StartReading();
}

} // namespace Lumora
