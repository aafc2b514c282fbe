// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/reportitem.h"

namespace Lumora {

void ReportItem::setGeometry(qreal left, qreal top, qreal width, qreal height)
{
    m_box = QRectF(left, top, width, height);
}

} // namespace Lumora
