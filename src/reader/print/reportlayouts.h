// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's two printed layouts, built with their stored values. The main window owns
// one of each for the whole run and drives the items by name: captions, lines, pictures,
// the page text's top and enabled state, then QuickRep1.preview() or QuickRep2.preview().
// Lengths are tenths of a millimetre; both are A4 portrait with 10 mm margins and a white
// title band at the bottom margin.

#include "platform/report/report.h"
#include "platform/report/reportband.h"
#include "platform/report/reportimage.h"
#include "platform/report/reportlabel.h"
#include "platform/report/reportmemo.h"

namespace Lumora {

// The page report: the page's picture and text above the band with the book's title and
// the page's title.
struct PageReport
{
    PageReport();
    PageReport(const PageReport &) = delete;
    PageReport &operator=(const PageReport &) = delete;

    // QRMemo1's two tops: below the picture, or in the picture's place.
    static constexpr qreal MemoTopBelowPicture = 1100.7;
    static constexpr qreal MemoTopAtPicture = 402.2;

    Report QuickRep1;
    ReportBand QRBand1;
    ReportLabel QRLabel1; // the book's title, never changed
    ReportLabel QRLabel2; // the page's title, set before every print
    ReportImage QRImage1;
    ReportMemo QRMemo1;
};

// The photo report: a gallery item's picture and centred description above the band with
// its caption.
struct PhotoReport
{
    PhotoReport();
    PhotoReport(const PhotoReport &) = delete;
    PhotoReport &operator=(const PhotoReport &) = delete;

    Report QuickRep2;
    ReportBand QRBand2;
    ReportLabel QRLabel4; // the item's caption, set before every print
    ReportImage QRImage2;
    ReportMemo QRMemo2;
};

} // namespace Lumora
