// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-page report: paper and margins, one title band printed once, and items placed on
// the page itself. All lengths are tenths of a millimetre from the paper's top-left corner.
// It always prints its single page, whatever its content; nothing ever runs onto a second
// page. Page items never paint over the title band: whatever of them reaches into the
// band's strip is cut off at its edge, so the band's captions always stay readable.
// Bands and items are not owned and must outlive the report.

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace Lumora {

class ReportBand;
class ReportItem;
class ReportPreview;

class Report
{
public:
    Report() = default;
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // Paper size in tenths of a millimetre; A4 portrait (2100 by 2970) unless set.
    QSizeF paperSize() const { return m_paperSize; }
    void setPaperSize(qreal width, qreal length) { m_paperSize = QSizeF(width, length); }
    // Left, top, right and bottom margins in tenths of a millimetre.
    QMarginsF margins() const { return m_margins; }
    void setMargins(const QMarginsF &margins) { m_margins = margins; }
    int copies() const { return m_copies; }
    void setCopies(int copies) { m_copies = copies; }
    // Percent; scales only a design view, never the printed page.
    int zoom() const { return m_zoom; }
    void setZoom(int percent) { m_zoom = percent; }

    ReportBand *titleBand() const { return m_titleBand; }
    void setTitleBand(ReportBand *band) { m_titleBand = band; }
    // Page items print in the order added, after the band.
    void addItem(ReportItem *item) { m_items.append(item); }
    const QList<ReportItem *> &items() const { return m_items; }

    // Where the title band prints (empty without a band).
    QRectF titleBandRect() const;

    // Draws the page with painter, whose device origin must be the paper's corner. Lengths
    // are converted by the device's logical resolution.
    void paint(QPainter &painter) const;

    // Paper, orientation, full-page coordinates and, for a printer, copies, no duplex and
    // automatic paper bin.
    QPageLayout pageLayout() const;
    void applyPageSetup(QPagedPaintDevice &device) const;

    // Draws the page on device, keeping its paper settings but measuring from the paper's
    // corner. False when painting could not start or finish there.
    bool render(QPagedPaintDevice &device) const;
    // applyPageSetup, then render; raises "Printing failed" when the device refuses.
    void print(QPagedPaintDevice &device) const;

    // Shows the page in previewer and returns once the user has closed it (see
    // ReportPreview).
    void preview(ReportPreview &previewer, QWidget *parent = nullptr) const;

private:
    QSizeF m_paperSize { 2100, 2970 };
    QMarginsF m_margins { 100, 100, 100, 100 };
    int m_copies = 1;
    int m_zoom = 100;
    ReportBand *m_titleBand = nullptr;
    QList<ReportItem *> m_items;
};

} // namespace Lumora
