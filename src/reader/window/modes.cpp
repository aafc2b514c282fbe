// The toolbar and the About panel. Every overlay's own open and close commands hide and
// show the toolbar in a fixed order; the About panel is the one overlay owned here.

#include "reader/window/tfmmain.h"

#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/speedbutton.h"
#include "platform/widgets/textlabel.h"

namespace Lumora {

namespace {

template <typename F> void forEachToolbarButton(TFmMain &w, F f)
{
    for (SpeedButton *b :
        { w.SBNext, w.SBPrev, w.SBContent, w.SBAbout, w.SBClose, w.SBFoto, w.SBMus, w.SBSet, w.SBPrint })
        f(b);
}

} // namespace

void TFmMain::HideToolbar()
{
    forEachToolbarButton(*this, [](SpeedButton *b) { b->hide(); });
}

void TFmMain::ShowToolbar()
{
    forEachToolbarButton(*this, [](SpeedButton *b) { b->show(); });
}

void TFmMain::ImBtAboutClick()
{
    HideToolbar();
    ClickSound();
    Label->setCaption(QStringLiteral("О программе..."));
    Text->setEnabled(false);
    PnlAbout->show();
}

void TFmMain::PnlAboutDblClick()
{
    ShowToolbar();
    ClickSound();
    Text->setEnabled(true);
    PnlAbout->hide();
    ShowPage(m_book.CurrentPage());
}

} // namespace Lumora
