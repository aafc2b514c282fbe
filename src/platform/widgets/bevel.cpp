// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/bevel.h"

#include <QPainter>

namespace Lumora {

// Paints two one-pixel rows across its full width and lets mouse events pass through.
Bevel::Bevel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Naming the Active group keeps the colours the same in an inactive window.
    p.setPen(palette().color(QPalette::Active, QPalette::Light));
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(palette().color(QPalette::Active, QPalette::Dark));
    p.drawLine(0, 1, width() - 1, 1);
}

} // namespace Lumora
