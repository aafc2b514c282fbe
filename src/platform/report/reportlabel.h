// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line caption. Its width follows its text; with alignToBand on it is centred
// horizontally in its parent, otherwise it stands at its left edge. It paints a white
// background over its whole box (text width by stored height) and then its text in black,
// from the top of the box; text outside the box or the parent is cut off.

#include "platform/report/reportitem.h"

#include <QFont>
#include <QString>

namespace Lumora {

class ReportLabel : public ReportItem
{
public:
    ReportLabel() = default;

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }

    bool alignToBand() const { return m_alignToBand; }
    void setAlignToBand(bool on) { m_alignToBand = on; }

    void paint(ReportCanvas &canvas, const QRectF &parent, const QRectF &area) const override;

private:
    QString m_caption;
    QFont m_font;
    bool m_alignToBand = false;
};

} // namespace Lumora
