// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text box of fixed size holding lines of Windows-1251 bytes. When printed it fills its
// box with white, then draws its lines from the top, each broken further at the box's
// width while word wrap is on, and stops before the first line that would not fit wholly
// inside the box; the rest is not printed and never spills onto another page.

#include "platform/report/reportitem.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>

namespace Lumora {

class ReportMemo : public ReportItem
{
public:
    ReportMemo() = default;

    const QList<QByteArray> &lines() const { return m_lines; }
    void setLines(const QList<QByteArray> &lines) { m_lines = lines; }
    void clear() { m_lines.clear(); }
    // Replaces the lines with those of the file at formedPath (letter case ignored).
    // Raises "Cannot open file %s" and keeps the present lines when it cannot be read.
    void loadLines(const QString &formedPath);

    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }

    // Qt::AlignLeft or Qt::AlignHCenter; applies to every broken line.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on) { m_wordWrap = on; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    void paint(ReportCanvas &canvas, const QRectF &parent, const QRectF &area) const override;

private:
    QList<QByteArray> m_lines;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_wordWrap = true;
    QColor m_color = Qt::white;
};

} // namespace Lumora
