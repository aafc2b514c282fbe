// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/pageboxes.h"

#include "platform/core/cp1251.h"
#include "reader/layout/screenlayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QtGlobal>

namespace Lumora {

namespace {

// The page text's font at the default text size and the text box's inner margin, which the
// wrapping width leaves out with the scroll bar.
constexpr int PageTextPixels = 15;
constexpr int PageTextMargin = 2;

} // namespace

PageBoxes PageBoxesFor(QSize screen)
{
    const ScreenLayout layout = ScreenLayoutFor(screen);
    PageBoxes boxes;
    boxes.picture = layout.picture;
    boxes.text = layout.text;
    // The gallery's children are placed relative to its panel, so the panel's corner is added: a
    // picture at (10, 20) in a panel at (100, 50) lands at (110, 70) in the window.
    boxes.galleryPicture = layout.galleryChildren.picture.translated(layout.gallery.topLeft());
    return boxes;
}

PageTextFit PageTextFitFor(const QList<QByteArray> &lines, QSize screen)
{
    const QRect box = PageBoxesFor(screen).text;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(PageTextPixels);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // A box 400 wide leaves 400 - 14 - 4 = 382 for the text. The floor of 1 keeps the width
    // positive when the box is very narrow.
    const qreal width = qMax(1, box.width() - PageTextScrollBarWidth - 2 * PageTextMargin);
    PageTextFit fit;
    for (const QByteArray &line : lines) {
        const QString text = FromCp1251(line);
        if (text.isEmpty()) {
            // An empty line has nothing to wrap but still takes one row.
            ++fit.rows;
            continue;
        }
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            // The width decides where this piece ends, so it has to be set before the next
            // createLine.
            piece.setLineWidth(width);
            ++fit.rows;
        }
        layout.endLayout();
    }
    // Integer division drops a row that shows only in part: a box 300 high with a line spacing of
    // 18 gives 296 / 18 = 16 rows.
    fit.visibleRows = qMax(0, box.height() - 2 * PageTextMargin) / metrics.lineSpacing();
    return fit;
}

} // namespace Lumora
