// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap/backgroundthread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Lumora {

void BecomeBackgroundThread(const char *name)
{
    pthread_setname_np(pthread_self(), name);
    // On Linux a nice value belongs to the thread named by its id, not to the process.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
}

} // namespace Lumora
