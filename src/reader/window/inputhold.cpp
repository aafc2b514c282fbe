// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/window/inputhold.h"

#include <QEvent>

namespace Lumora {

InputHold::InputHold(QWidget *holder, const QList<QWidget *> &held)
    : QObject(holder)
    , m_holder(holder)
{
    for (QWidget *w : held)
        m_held.append(w);
    holder->installEventFilter(this);
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    // ShowToParent and HideToParent come whether or not the window itself is on screen.
    if (watched == m_holder && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        const bool holding = event->type() == QEvent::ShowToParent;
        for (const QPointer<QWidget> &w : m_held) {
            if (w)
                w->setEnabled(!holding);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Lumora
