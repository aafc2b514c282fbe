// The table of contents: every page title, opened over the page area.

#include "reader/window/tfmmain.h"

#include "platform/widgets/listbox.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"

namespace Lumora {

void TFmMain::FillContents()
{
    for (const QByteArray &title : m_book.titles())
        LBContent->addLine(title);
}

void TFmMain::ImBtContentClick()
{
    HideToolbar();
    SBClose->show();
    ClickSound();
    Label->setCaption(QStringLiteral("Содержание:"));
    // A page without an entry opens the list with nothing highlighted, at its top.
    const qint32 entry = m_book.CurrentPage() - 1;
    LBContent->selectEntry(entry >= 0 && entry < LBContent->count() ? entry : -1);
    Text->hide();
    LBContent->show();
}

void TFmMain::LBContentClick()
{
    ShowToolbar();
    ClickSound();
    m_book.setCurrentPage(LBContent->itemIndex() + 1);
    LBContent->hide();
    Text->show();
    ShowPage(m_book.CurrentPage());
}

} // namespace Lumora
