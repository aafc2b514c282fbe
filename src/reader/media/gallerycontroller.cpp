// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/media/gallerycontroller.h"
#include "reader/book/contentpaths.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/book/book.h"
#include "reader/panels/gallerypanel.h"

namespace Lumora {

// Carries gallery items from the book to the panel and the title line. The book holds the list and
// the current index; the arrows move that index first and then show whatever it names. The book,
// panel and title are held by reference, so they must outlive the controller.
GalleryController::GalleryController(
    Book &book, GalleryPanel &panel, TextLabel &title, std::function<void()> click, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_panel(panel)
    , m_title(title)
    , m_click(std::move(click))
{
}

void GalleryController::LoadGalleryList()
{
    m_panel.LBFList->clearLines();
    m_book.setGalleryList({});
    m_book.LoadGalleryList();
    m_panel.LBFList->setLines(m_book.galleryList());
}

void GalleryController::ShowPhoto(qint32 k)
{
    const QString base = m_book.PhotoBase(k);
    m_panel.ImFoto->loadFromFile(ContentPaths::PhotoPicture(base));
    m_title.setCaption(FromCp1251(m_book.PhotoCaption(k)));
    m_panel.MmFDiz->loadFromFile(ContentPaths::PhotoText(base));
}

void GalleryController::ShowFirstPhoto()
{
    m_book.setPhotoIndex(0);
    // ShowPhoto sets the caption before it loads the description, so a failure there would leave
    // the item's caption in the title line. The old title is put back and the error passed on to
    // the caller.
    const QString pageTitle = m_title.caption();
    try {
        ShowPhoto(0);
    } catch (const Error &) {
        m_title.setCaption(pageTitle);
        throw;
    }
}

void GalleryController::SBFNextClick()
{
    m_click();
    if (m_book.NextPhoto())
        ShowPhoto(m_book.PhotoIndex());
}

void GalleryController::SBFPrevClick()
{
    m_click();
    if (m_book.PrevPhoto())
        ShowPhoto(m_book.PhotoIndex());
}

} // namespace Lumora
