// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/print/reportlayouts.h"

namespace Lumora {

namespace {

// Builds the fixed geometry, fonts and band contents of the two report layouts. Each constructor
// sets up its page and title band, puts the captions on the band, then places the picture and the
// text directly on the report. The helpers hold the settings that both layouts share.
QFont boldFont(const QString &family, int points)
{
    QFont font(family);
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

void setUpPage(Report &report, ReportBand &band, int zoom)
{
    report.setPaperSize(2100, 2970);
    report.setMargins(QMarginsF(100, 100, 100, 100));
    report.setCopies(1);
    report.setZoom(zoom);
    band.setColor(Qt::white);
    band.setAlignToBottom(true);
    report.setTitleBand(&band);
}

void setUpCaption(ReportLabel &label, qreal top, qreal height, const QFont &font)
{
    // Only top and height come from the caller; left and width stay 0 and the placing across is
    // left to the band alignment.
    label.setGeometry(0, top, 0, height);
    label.setAlignToBand(true);
    label.setFont(font);
    // A starting caption: QRLabel1 keeps it, while the other two are overwritten before each
    // print.
    label.setCaption(QStringLiteral("Зорелия"));
}

void setUpText(ReportMemo &memo, Qt::Alignment alignment)
{
    memo.setFont(boldFont(QStringLiteral("Times New Roman"), 11));
    memo.setAlignment(alignment);
    memo.setWordWrap(true);
    memo.setColor(Qt::white);
}

} // namespace

PageReport::PageReport()
{
    setUpPage(QuickRep1, QRBand1, 100);
    // About the width between the margins: 2100 - 2 * 100 = 1900.
    QRBand1.setWidth(1900.8);
    QRBand1.setHeight(283.6);

    setUpCaption(QRLabel1, 21.2, 76.2, boldFont(QStringLiteral("CyrillicOld"), 18));
    setUpCaption(QRLabel2, 156.6, 76.2, boldFont(QStringLiteral("Times New Roman"), 18));
    QRBand1.addItem(&QRLabel1);
    QRBand1.addItem(&QRLabel2);

    QRImage1.setGeometry(783.2, 402.2, 529.2, 648.2);
    // The picture ends at 402.2 + 648.2 = 1050.4, so a memo top of 1100.7 leaves about 5 mm
    // between them. Moving or resizing the picture means changing the MemoTop constants too.
    QRMemo1.setGeometry(105.8, MemoTopBelowPicture, 1886.5, 1653.6);
    setUpText(QRMemo1, Qt::AlignLeft);
    QuickRep1.addItem(&QRImage1);
    QuickRep1.addItem(&QRMemo1);
}

PhotoReport::PhotoReport()
{
    setUpPage(QuickRep2, QRBand2, 60);
    QRBand2.setWidth(1897.9);
    QRBand2.setHeight(282.2);

    setUpCaption(QRLabel4, 105.8, 77.6, boldFont(QStringLiteral("Times New Roman"), 18));
    QRBand2.addItem(&QRLabel4);

    QRImage2.setGeometry(370.4, 430.4, 1411.1, 970.1);
    // Starts just under the picture, which ends at 430.4 + 970.1 = 1400.5.
    QRMemo2.setGeometry(127.0, 1414.6, 1862.7, 1375.8);
    setUpText(QRMemo2, Qt::AlignHCenter);
    QuickRep2.addItem(&QRImage2);
    QuickRep2.addItem(&QRMemo2);
}

} // namespace Lumora
