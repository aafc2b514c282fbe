// SPDX-FileCopyrightText: 2027 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/sessionbus.h"

#include "platform/core/threadname.h"

#include <QDBusConnection>

namespace Lumora {

std::jthread StartSessionBusConnection()
{
    return std::jthread([] {
        NameThisThread("lumora-bus");
        // Made once, kept by the toolkit for the process, and handed to whoever asks next.
        QDBusConnection::sessionBus();
    });
}

} // namespace Lumora
