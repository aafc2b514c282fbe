// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/threadname.h"

#include <pthread.h>

#include <cstring>

namespace Lumora {

void NameThisThread(const char *name)
{
    // Longer names are refused outright, not cut: keep the first 15 characters.
    char shortName[16] = {};
    std::strncpy(shortName, name, sizeof shortName - 1);
    pthread_setname_np(pthread_self(), shortName);
}

} // namespace Lumora
