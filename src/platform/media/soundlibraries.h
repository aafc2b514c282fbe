// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FluidSynth, libsndfile and SDL2 are opened while the program runs rather than linked to
// it: with the libraries they bring along they are more than the toolkit itself, and
// loading them before main() would hold back the first window. Each opens at the first call
// that needs it (SDL and FluidSynth on the sound engine's worker, once it starts);
// StartLoadingSoundLibraries opens libsndfile, which the start reads its first sound with,
// on a thread of its own as the program starts, and that first call then waits for it. The
// functions themselves are reached through soundcalls.h.

#include <thread>

namespace Lumora {

// Returns at once; call it early, before the first sound is decoded. The loading thread is
// the caller's: joined when the result goes, or before by join().
[[nodiscard]] std::jthread StartLoadingSoundLibraries();

} // namespace Lumora
