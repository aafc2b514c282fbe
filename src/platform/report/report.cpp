// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/report.h"

#include "platform/core/error.h"
#include "platform/report/reportband.h"
#include "platform/report/reportcanvas.h"
#include "platform/report/reportitem.h"
#include "platform/report/reportpreview.h"

#include <QPainter>
#include <QPrinter>

namespace Lumora {

// Lays out and draws a single page in tenths of a millimetre, leaving the conversion to device
// units to ReportCanvas. print sets up the paper through applyPageSetup and then calls render,
// which opens a painter on the device and hands it to paint. Calling render alone keeps the
// device's own paper. paint draws the title band first, because the band's place decides the area
// left for page items.
QRectF Report::titleBandRect() const
{
    if (!m_titleBand)
        return QRectF();
    // On 2970 paper with a bottom margin of 100, a band 200 high starts at 2670 and ends at 2870.
    const qreal top = m_titleBand->alignToBottom() ? m_paperSize.height() - m_margins.bottom() - m_titleBand->height()
                                                   : m_margins.top();
    return QRectF(m_margins.left(), top, m_titleBand->width(), m_titleBand->height());
}

void Report::paint(QPainter &painter) const
{
    ReportCanvas canvas(painter);
    const QRectF page(QPointF(0, 0), m_paperSize);
    QRectF area = page;
    if (m_titleBand) {
        const QRectF band = titleBandRect();
        m_titleBand->paint(canvas, band);
        // Page items keep to the side of the band's strip where the page's body lies.
        if (m_titleBand->alignToBottom())
            area.setBottom(band.top());
        else
            area.setTop(band.bottom());
    }
    // Items get the whole page as well as the area, which only limits where they may paint; a
    // bottom band starting at 2670 leaves them 0 to 2670.
    for (const ReportItem *item : m_items) {
        if (item->isEnabled())
            item->paint(canvas, page, area);
    }
}

QPageLayout Report::pageLayout() const
{
    constexpr qreal MmPerTenth = 0.1;
    // The default 2100 by 2970 becomes 210 by 297 mm.
    QPageLayout layout(QPageSize(m_paperSize * MmPerTenth, QPageSize::Millimeter), QPageLayout::Portrait,
        m_margins * MmPerTenth, QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void Report::applyPageSetup(QPagedPaintDevice &device) const
{
    device.setPageLayout(pageLayout());
    if (auto *printer = dynamic_cast<QPrinter *>(&device)) {
        printer->setFullPage(true);
        printer->setCopyCount(m_copies);
        printer->setDuplex(QPrinter::DuplexNone);
        printer->setPaperSource(QPrinter::Auto);
        printer->setPrintRange(QPrinter::AllPages);
    }
}

bool Report::render(QPagedPaintDevice &device) const
{
    // Whatever paper the user picked, the layout is measured from the paper's corner, not
    // from the printable area's.
    QPageLayout layout = device.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paint(painter);
    // Ending the painter here rather than in its destructor lets a failure to finish reach the
    // caller.
    return painter.end();
}

void Report::print(QPagedPaintDevice &device) const
{
    applyPageSetup(device);
    if (!render(device))
        raise(QStringLiteral("Printing failed"));
}

void Report::preview(ReportPreview &previewer, QWidget *parent) const
{
    previewer.exec(*this, parent);
}

} // namespace Lumora
