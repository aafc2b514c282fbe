// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box. Its picture is stretched over the whole box, proportions not kept; with
// no picture it prints nothing.

#include "platform/report/reportitem.h"

#include <QImage>

namespace Lumora {

class ReportImage : public ReportItem
{
public:
    ReportImage() = default;

    const QImage &picture() const { return m_picture; }
    // A null image empties the box.
    void setPicture(const QImage &picture) { m_picture = picture; }
    void clearPicture() { m_picture = QImage(); }

    void paint(ReportCanvas &canvas, const QRectF &parent, const QRectF &area) const override;

private:
    QImage m_picture;
};

} // namespace Lumora
