// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the system's font configuration (dozens of small files and the font caches) is
// the slowest part of a program's first text. StartFontWarmUp does it on a thread of its
// own while the program starts, so that the first control with text finds it done.

#include <thread>

namespace Lumora {

// Call once, before the application object exists; returns at once. The thread is the
// caller's: joined when the result goes, or before by join(). Without fontconfig, no thread.
[[nodiscard]] std::jthread StartFontWarmUp();

} // namespace Lumora
