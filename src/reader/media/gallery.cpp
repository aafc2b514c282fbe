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
    LBFList->clearLines();
    m_book.setGalleryList({});
    m_book.LoadGalleryList();
    LBFList->setLines(m_book.galleryList());
}

void TFmMain::ShowPhoto(qint32 k)
{
    const QString base = m_book.PhotoBase(k);
    ImFoto->loadFromFile(base + QStringLiteral(".bmp"));
    Label->setCaption(FromCp1251(m_book.PhotoCaption(k)));
    MmFDiz->loadFromFile(base + QStringLiteral(".txt"));
}

void TFmMain::SBFotoClick()
{
    HideToolbar();
    ClickSound();
    m_book.setPhotoIndex(0);
    const QString pageTitle = Label->caption();
    try {
        ShowPhoto(0);
    } catch (const Error &) {
        // Opening failed at its first item. Left as it is, the toolbar would stay hidden with
        // no panel up and only a close request as a way back: restore the page view instead.
        Label->setCaption(pageTitle);
        ShowToolbar();
        throw;
    }
    Text->hide();
    PnlFoto->show();
    ImGreen->hide();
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

void TFmMain::SBFCloseClick()
{
    ShowToolbar();
    ClickSound();
    PnlFoto->hide();
    Text->show();
    ImGreen->show();
    ShowPage(m_book.CurrentPage());
}

} // namespace Lumora
