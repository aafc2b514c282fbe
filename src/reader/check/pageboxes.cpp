// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/pageboxes.h"

#include "platform/core/cp1251.h"
#include "reader/layout/screenlayout.h"

#include <QFont>
#include <QFontMetrics>

#include <QTextLayout>
#include <QtGlobal>
#include <cmath>

namespace Lumora {

namespace {

// The text box's inner margin, which the wrapping width leaves out with the scroll bar.
constexpr int PageTextMargin = 2;

} // namespace

// Turns the window's screen layout into boxes and measures page text against them. The fit takes
// its text box from the same layout as the pictures and its font from the one shared font
// function, so a change to either carries into the row counts.
PageBoxes PageBoxesFor(QSize screen)
{
    const ScreenLayout layout = ScreenLayoutFor(screen);
    PageBoxes boxes;
    boxes.picture = layout.picture;
    boxes.text = layout.text;
    // The picture is placed relative to its panel: a panel at (100, 50) with a picture at (10, 20)
    // gives (110, 70).
    boxes.galleryPicture = layout.galleryChildren.picture.translated(layout.gallery.topLeft());
    return boxes;
}

QFont PageTextFont(int pixels)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

int PageTextRowHeight(int pixels)
{
    const QFontMetricsF metrics(PageTextFont(pixels));
    // Rounding each part matters: 13.4 and 3.3 give 14 + 4 = 18, not 17.
    return int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

PageTextFit PageTextFitFor(const QList<QByteArray> &lines, QSize screen, int pixels)
{
    const QRect box = PageBoxesFor(screen).text;
    const QFont font = PageTextFont(pixels);
    const QFontMetrics metrics(font);
    const qreal width = qMax(1, box.width() - PageTextScrollBarWidth - 2 * PageTextMargin);
    PageTextFit fit;
    for (const QByteArray &line : lines) {
        const QString text = FromCp1251(line);
        if (text.isEmpty()) {
            // An empty stored line still takes a row.
            ++fit.rows;
            continue;
        }
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            // The width must be set before the next createLine(), which starts where this piece
            // ends.
            piece.setLineWidth(width);
            ++fit.rows;
        }
        layout.endLayout();
    }
    // Integer division drops a partly shown row: 300 pixels at a spacing of 17 give 17 rows.
    fit.visibleRows = qMax(0, box.height() - 2 * PageTextMargin) / metrics.lineSpacing();
    return fit;
}

} // namespace Lumora
