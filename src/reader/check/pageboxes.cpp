// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/pageboxes.h"

#include "platform/core/cp1251.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QtGlobal>

namespace Lumora {

namespace {

qint32 notNegative(qint32 v)
{
    return v < 0 ? 0 : v;
}

// The page text's font at the default text size and the text box's inner margin, which the
// wrapping width leaves out with the scroll bar.
constexpr int PageTextPixels = 15;
constexpr int PageTextMargin = 2;

} // namespace

PageBoxes PageBoxesFor(QSize screen)
{
    const qint32 areaWidth = screen.width();
    const qint32 areaHeight = screen.height();
    // The ornaments above and below each half set the height left for the picture.
    const qint32 ornamentWidth = notNegative(areaWidth / 2 - 22);
    const qint32 ornamentHeight = ornamentWidth * 41 / 400;
    const qint32 pictureHeight = notNegative(areaHeight - 120 - 2 * ornamentHeight);
    const qint32 pictureWidth = pictureHeight * PagePictureAspectWidth / PagePictureAspectHeight;
    const qint32 top = ornamentHeight + 60;

    PageBoxes boxes;
    boxes.picture = QRect((ornamentWidth - pictureWidth) / 2 + 12, top, pictureWidth, pictureHeight);
    boxes.text
        = QRect(areaWidth / 2 + (ornamentWidth - pictureWidth) / 2, top, notNegative(pictureWidth + 15), pictureHeight);

    // The gallery panel fills the page area; its picture is centred in it above the
    // description.
    const qint32 galleryWidth = notNegative(areaWidth - 24);
    const qint32 galleryHeight = notNegative(areaHeight - 72);
    const qint32 photoHeight = notNegative(galleryHeight - 82);
    const qint32 photoWidth
        = notNegative(GalleryPictureAspectWidth * (galleryHeight - 82) / GalleryPictureAspectHeight);
    boxes.galleryPicture = QRect(12 + (galleryWidth - photoWidth) / 2, 60 + 4, photoWidth, photoHeight);
    return boxes;
}

PageTextFit PageTextFitFor(const QList<QByteArray> &lines, QSize screen)
{
    const QRect box = PageBoxesFor(screen).text;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(PageTextPixels);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const qreal width = qMax(1, box.width() - PageTextScrollBarWidth - 2 * PageTextMargin);
    PageTextFit fit;
    for (const QByteArray &line : lines) {
        const QString text = FromCp1251(line);
        if (text.isEmpty()) {
            ++fit.rows;
            continue;
        }
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
            piece.setLineWidth(width);
            ++fit.rows;
        }
        layout.endLayout();
    }
    fit.visibleRows = qMax(0, box.height() - 2 * PageTextMargin) / metrics.lineSpacing();
    return fit;
}

} // namespace Lumora
