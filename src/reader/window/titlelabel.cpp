// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/window/titlelabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace Lumora {

namespace {

// The room kept above the highest mark.
constexpr int Room = 3;

// How far the ink of text rises above its baseline, drawn in font: font engines differ in
// the ascent and the glyph boxes they report, so the marks are measured as drawn.
int inkAboveBaseline(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const int line = qMax(1, metrics.height());
    const int baseline = 2 * line;
    QImage img(metrics.horizontalAdvance(text) + 4 * line, 3 * line, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(line, baseline, text);
    painter.end();
    for (int y = 0; y < baseline; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) != 0)
                return baseline - y;
    }
    return 0;
}

} // namespace

TitleLabel::TitleLabel(QWidget *parent)
    : TextLabel(parent)
{
    measureMarks();
}

void TitleLabel::measureMarks()
{
    // The marked capitals of the book's code page.
    const int above = inkAboveBaseline(font(), QStringLiteral("ЁЙЇЎЃЌ"));
    m_drop = qMax(0, Room + above - QFontMetrics(font()).ascent());
}

void TitleLabel::changeEvent(QEvent *event)
{
    TextLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measureMarks();
        update();
    }
}

void TitleLabel::paintEvent(QPaintEvent *event)
{
    if (m_drop == 0) {
        TextLabel::paintEvent(event);
        return;
    }
    // As the label draws its text, one line in its alignment, only lower and uncut at the
    // line's top (the box itself still bounds it).
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect().adjusted(0, m_drop, 0, 0), int(alignment()) | Qt::TextDontClip, text());
}

} // namespace Lumora
