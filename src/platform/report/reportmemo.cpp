// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/reportmemo.h"

#include "platform/core/cp1251.h"
#include "platform/core/textfile.h"
#include "platform/report/reportcanvas.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <memory>
#include <vector>

namespace Lumora {

void ReportMemo::loadLines(const QString &formedPath)
{
    m_lines = LoadLines(formedPath);
}

void ReportMemo::paint(ReportCanvas &canvas, const QRectF &parent, const QRectF &area) const
{
    const QRectF box = boxIn(parent);
    // The area may cut the box short (a band below it); lines must then fit the shorter box.
    const QRectF visible = box.intersected(area);
    if (visible.isEmpty())
        return;

    QPainter &painter = canvas.painter();
    painter.save();
    painter.setClipRect(canvas.toDevice(visible));
    painter.fillRect(canvas.toDevice(visible), m_color);

    QTextOption option(m_alignment);
    option.setWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    const QFont font = ReportCanvas::textFont(m_font);
    const qreal units = ReportCanvas::textUnitsPerTenth();
    const qreal width = box.width() * units;
    const qreal bottom = (visible.bottom() - box.top()) * units;

    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal y = 0;
    bool full = false;
    for (const QByteArray &bytes : m_lines) {
        auto layout = std::make_unique<QTextLayout>(FromCp1251(bytes), font, ReportCanvas::textDevice());
        layout->setTextOption(option);
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            // QTextLine::height() rounds up to whole pixels; the font's own height does not.
            const qreal height = line.ascent() + line.descent();
            if (y + height > bottom + 1e-6) {
                full = true;
                break;
            }
            line.setPosition(QPointF(0, y));
            y += height;
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
        if (full)
            break;
    }

    canvas.beginText(box.topLeft());
    painter.setPen(Qt::black);
    for (const auto &layout : layouts) {
        // The line that did not fit was created but stays undrawn.
        const int drawn = full && layout == layouts.back() ? layout->lineCount() - 1 : layout->lineCount();
        for (int i = 0; i < drawn; ++i)
            layout->lineAt(i).draw(&painter, QPointF(0, 0));
    }
    painter.restore();
}

} // namespace Lumora
