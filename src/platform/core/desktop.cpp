// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/desktop.h"

#include <QWidget>

namespace Lumora {

void Desktop::fixWindowSize(QWidget *window)
{
    window->setFixedSize(window->size());
}

} // namespace Lumora
