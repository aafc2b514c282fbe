// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks the calling thread as background work: it carries name (at most 15 bytes, shown
// by the system's process tools) and yields the processor to the user-interface thread.

namespace Lumora {

void BecomeBackgroundThread(const char *name);

} // namespace Lumora
