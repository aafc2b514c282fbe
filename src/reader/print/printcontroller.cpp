// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/print/printcontroller.h"
#include "reader/book/contentpaths.h"

#include "platform/bitmap/bitmap.h"
#include "platform/core/desktop.h"
#include "platform/report/reportpreview.h"
#include "platform/widgets/checkbox.h"
#include "platform/widgets/geometry.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/textlabel.h"
#include "reader/book/book.h"
#include "reader/book/bookidentity.h"
#include "reader/panels/printpanel.h"
#include "reader/print/reportlayouts.h"

#include <QWidget>

namespace Lumora {

// Fills one of two report layouts from the book's current page or photo and shows it in a preview.
// Both click handlers set the caption and load the lines and picture, then hand the report to
// PreviewReport, which moves the window away while the preview runs. The page report takes its
// picture and text position from the panel through ApplyPrintOptions. The layouts live as long as
// the controller, so each print overwrites what the last one left.
PrintController::PrintController(Book &book, PrintPanel &panel, const TextLabel &title, const PictureBox &pagePicture,
    QWidget &window, const Services &services, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_panel(panel)
    , m_title(title)
    , m_pagePicture(pagePicture)
    , m_window(window)
    , m_services(services)
    , m_pageReport(std::make_unique<PageReport>())
    , m_photoReport(std::make_unique<PhotoReport>())
{
}

// Defined here, where PageReport and PhotoReport are complete; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
PrintController::~PrintController() = default;

void PrintController::PreviewReport(const Report &report)
{
    // Taken before the preview opens; the lambda holds it by reference, which is enough because it
    // runs only within this call.
    const QString folder = m_book.ProgramFolder();
    const auto restore = [this, &folder] {
        // The print dialog may have left another folder current; a failure here is ignored.
        m_services.desktop->setCurrentDirectory(folder);
        m_services.desktop->hideTaskbar();
        SetWindowTop(&m_window, 0);
    };
    SetWindowTop(&m_window, -1000);
    m_services.desktop->showTaskbar();
    try {
        m_services.preview->exec(report, &m_window);
    } catch (...) {
        // Whatever ends the preview, the window and the taskbar come back before the error
        // box shows, so the reader is never left off the screen.
        restore();
        throw;
    }
    restore();
}

void PrintController::ApplyPrintOptions()
{
    PageReport &r = *m_pageReport;
    if (m_panel.CBPicP->isChecked()) {
        r.QRImage1.setPicture(m_pagePicture.picture());
        r.QRMemo1.setTop(PageReport::MemoTopBelowPicture);
    } else {
        // The report is reused, so the picture of an earlier print has to be replaced, not just
        // skipped.
        r.QRImage1.setPicture(m_panel.ImEmpty->picture());
        r.QRMemo1.setTop(PageReport::MemoTopAtPicture);
    }
    r.QRMemo1.setEnabled(m_panel.CBTextP->isChecked());
}

void PrintController::BitBtn9Click()
{
    PageReport &r = *m_pageReport;
    // The book's own name where its identity file gives one.
    const BookIdentity identity = BookIdentity::Read(m_book.ProgramFolder());
    if (!identity.isEmpty())
        r.QRLabel1.setCaption(identity.name);
    r.QRLabel2.setCaption(m_title.caption());
    r.QRMemo1.clear();
    r.QRMemo1.loadLines(m_book.StoryTextPath(m_book.CurrentPage()));
    ApplyPrintOptions();
    PreviewReport(r.QuickRep1);
}

void PrintController::SBFPrintClick()
{
    PhotoReport &r = *m_photoReport;
    r.QRLabel4.setCaption(m_title.caption());
    r.QRMemo2.clear();
    // One base name gives both the text and the picture. Both load before PreviewReport moves the
    // window, so an exception here leaves the window and taskbar as they were.
    const QString base = m_book.PrintedPhotoBase(m_book.PhotoIndex());
    r.QRMemo2.loadLines(ContentPaths::PhotoText(base));
    r.QRImage2.setPicture(LoadBitmap(ContentPaths::PhotoPicture(base)));
    PreviewReport(r.QuickRep2);
}

} // namespace Lumora
