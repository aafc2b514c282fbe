// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of libsamplerate, opened while the program runs at the first sound that
// needs resampling (few do: the voice, and recordings at another rate than the engine's).
// samplerate() gives them under their own names, e.g. samplerate().src_process(...); it
// raises "The sound library %1 cannot be loaded (%2)" (%1 the library's file name, %2 the
// system's reason) when the library is missing or lacks one of the functions.

#include <samplerate.h>

namespace Lumora {

#define LUMORA_SAMPLERATE_CALLS(X)                                                                                     \
    X(src_new)                                                                                                         \
    X(src_delete)                                                                                                      \
    X(src_process)                                                                                                     \
    X(src_simple)                                                                                                      \
    X(src_strerror)

struct SamplerateCalls
{
#define LUMORA_SAMPLERATE_CALL(name) decltype(&::name) name = nullptr;
    LUMORA_SAMPLERATE_CALLS(LUMORA_SAMPLERATE_CALL)
#undef LUMORA_SAMPLERATE_CALL
};

const SamplerateCalls &samplerate();

} // namespace Lumora
