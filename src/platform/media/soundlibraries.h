// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FluidSynth, libsndfile and SDL2 are opened while the program runs rather than linked to
// it: with the libraries they bring along they are more than the toolkit itself, and
// loading them before main() would hold back the first window. StartLoadingSoundLibraries
// opens them on a thread of its own as the program starts; the first call that needs one
// waits for that, or opens the library itself when nothing started the loading. The
// functions themselves are reached through soundcalls.h.

namespace Lumora {

// Returns at once; call it early, before the first sound is opened.
void StartLoadingSoundLibraries();

} // namespace Lumora
