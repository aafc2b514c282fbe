// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the current page or the gallery item on show: fill the report from the content
// files, move the window out of the way, show the taskbar and open the preview.

#include "reader/window/tfmmain.h"

#include "platform/bitmap/bitmap.h"
#include "platform/core/desktop.h"
#include "platform/core/paths.h"
#include "platform/report/reportpreview.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/print/reportlayouts.h"

namespace Lumora {

void TFmMain::PreviewReport(const Report &report)
{
    const QString folder = m_book.ProgramFolder();
    const auto restore = [this, &folder] {
        // The print dialog may have left another folder current; a failure here is ignored.
        desktop().setCurrentDirectory(folder);
        desktop().hideTaskbar();
        SetWindowTop(this, 0);
    };
    SetWindowTop(this, -1000);
    desktop().showTaskbar();
    try {
        printPreview().exec(report, this);
    } catch (...) {
        // Whatever ends the preview, the window and the taskbar come back before the error
        // box shows, so the reader is never left off the screen.
        restore();
        throw;
    }
    restore();
}

void TFmMain::ApplyPrintOptions()
{
    PageReport &r = *Reports1;
    if (PnlPrint->CBPicP->isChecked()) {
        r.QRImage1.setPicture(Img->picture());
        r.QRMemo1.setTop(PageReport::MemoTopBelowPicture);
    } else {
        r.QRImage1.setPicture(PnlPrint->ImEmpty->picture());
        r.QRMemo1.setTop(PageReport::MemoTopAtPicture);
    }
    r.QRMemo1.setEnabled(PnlPrint->CBTextP->isChecked());
}

void TFmMain::BitBtn9Click()
{
    PageReport &r = *Reports1;
    r.QRLabel2.setCaption(Label->caption());
    r.QRMemo1.clear();
    r.QRMemo1.loadLines(m_book.StoryTextPath(m_book.CurrentPage()));
    ApplyPrintOptions();
    PreviewReport(r.QuickRep1);
}

void TFmMain::SBFPrintClick()
{
    PhotoReport &r = *Reports2;
    r.QRLabel4.setCaption(Label->caption());
    r.QRMemo2.clear();
    const QString base = m_book.PrintedPhotoBase(m_book.PhotoIndex());
    r.QRMemo2.loadLines(base + QStringLiteral(".txt"));
    r.QRImage2.setPicture(LoadBitmap(base + QStringLiteral(".bmp")));
    PreviewReport(r.QuickRep2);
}

} // namespace Lumora
