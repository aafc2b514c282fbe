// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A book model opened on the fixture content tree, as start-up leaves it: the content
// folder current, the page index, titles and gallery loaded, page 1 the current page. No
// window: each test builds the one controller it drives, and counts the clicks it sounds.

#include "bookfixture.h"

#include "reader/book/book.h"

#include <QDir>

namespace Lumora::Test {

class ControllerFixture
{
public:
    ControllerFixture()
    {
        QDir::setCurrent(files.folder());
        book.setProgramFolder(files.folder());
        book.startAtFirstPage();
        book.LoadPageIndex();
        book.LoadTitleList();
        book.LoadGalleryList();
        book.CountPhotos();
    }

    // What a controller plays as its click.
    std::function<void()> click()
    {
        return [this] { ++clicks; };
    }

    BookFixture files;
    Book book;
    int clicks = 0;
};

} // namespace Lumora::Test
