// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers: a report rendered onto a white A4 image at a known resolution, and where
// its ink falls, in millimetres from the paper's corner.

#include "platform/report/report.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRectF>
#include <QStandardPaths>
#include <QtGlobal>

#include <functional>

namespace InkPage {

inline QImage blankPage(qreal pxPerMm)
{
    QImage page(qRound(210 * pxPerMm), qRound(297 * pxPerMm), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(pxPerMm * 1000));
    page.setDotsPerMeterY(qRound(pxPerMm * 1000));
    page.fill(Qt::white);
    return page;
}

inline QImage render(const Lumora::Report &report, qreal pxPerMm = 10)
{
    QImage page = blankPage(pxPerMm);
    QPainter painter(&page);
    report.paint(painter);
    painter.end();
    return page;
}

inline qreal pxPerMm(const QImage &page)
{
    return page.dotsPerMeterX() / 1000.0;
}

inline bool isWhite(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xffffff;
}

// Pixels of page inside mm (a rectangle in millimetres; null means the whole page).
inline QRect pixelsOf(const QImage &page, const QRectF &mm)
{
    if (mm.isNull())
        return page.rect();
    const qreal s = pxPerMm(page);
    return QRect(QPoint(qFloor(mm.left() * s), qFloor(mm.top() * s)),
        QPoint(qCeil(mm.right() * s) - 1, qCeil(mm.bottom() * s) - 1))
        .intersected(page.rect());
}

// Bounding box, in millimetres, of the pixels in region that match; null when none do.
inline QRectF boundsMm(const QImage &page, const QRectF &region, const std::function<bool(QRgb)> &match)
{
    const QRect r = pixelsOf(page, region);
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!match(line[x]))
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return QRectF();
    const qreal s = pxPerMm(page);
    return QRectF(QPointF(left / s, top / s), QPointF((right + 1) / s, (bottom + 1) / s));
}

inline QRectF inkMm(const QImage &page, const QRectF &region = QRectF())
{
    return boundsMm(page, region, [](QRgb p) { return !isWhite(p); });
}

// Non-white pixels that lie outside every one of the allowed rectangles (millimetres).
inline int inkOutside(const QImage &page, const QList<QRectF> &allowedMm)
{
    QList<QRect> allowed;
    for (const QRectF &mm : allowedMm)
        allowed.append(pixelsOf(page, mm));
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (isWhite(line[x]))
                continue;
            bool inside = false;
            for (const QRect &r : allowed)
                inside = inside || r.contains(x, y);
            count += inside ? 0 : 1;
        }
    }
    return count;
}

// Runs of rows (top and bottom in mm) holding ink inside region: one per printed text line
// when the lines are separated by blank rows.
inline QList<QPair<qreal, qreal>> inkRowsMm(const QImage &page, const QRectF &region)
{
    const QRect r = pixelsOf(page, region);
    const qreal s = pxPerMm(page);
    QList<QPair<qreal, qreal>> runs;
    int start = -1;
    for (int y = r.top(); y <= r.bottom() + 1; ++y) {
        bool ink = false;
        if (y <= r.bottom()) {
            const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
            for (int x = r.left(); x <= r.right() && !ink; ++x)
                ink = !isWhite(line[x]);
        }
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            runs.append({ start / s, y / s });
            start = -1;
        }
    }
    return runs;
}

// The line pitch of evenly printed lines of like shape, from the first to the last run.
inline qreal pitchMm(const QList<QPair<qreal, qreal>> &rows)
{
    return rows.size() < 2 ? 0 : (rows.last().first - rows.first().first) / (rows.size() - 1);
}

// A picture without any white pixel: a blue-to-yellow sweep, so its ink shows its box.
inline QImage sweepPicture(int width = 160, int height = 120)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(40 + 200 * x / width, 40 + 180 * y / height, 200 - 150 * x / width));
    return picture;
}

inline bool havePdfToPng()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// The pages of a PDF as images at dpi, turned into PNG files beside it by poppler.
inline QList<QImage> pdfPages(const QString &pdf, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, prefix });
    QList<QImage> pages;
    const QDir dir = QFileInfo(pdf).dir();
    const QString stem = QFileInfo(prefix).fileName();
    for (const QString &name : dir.entryList({ stem + QStringLiteral("*.png") }, QDir::Files, QDir::Name)) {
        QImage page = QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
        page.setDotsPerMeterX(qRound(dpi / 0.0254));
        page.setDotsPerMeterY(qRound(dpi / 0.0254));
        pages.append(page);
    }
    return pages;
}

} // namespace InkPage
