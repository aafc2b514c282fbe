// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of Rubber Band's C interface, opened while the program runs at the first
// recording played at another pace. rubberBand() gives them under their own names, e.g.
// rubberBand().rubberband_process(...); it raises "The sound library %1 cannot be loaded
// (%2)" (%1 the library's file name, %2 the system's reason) when the library is missing or
// lacks one of the functions.

#include <rubberband/rubberband-c.h>

namespace Lumora {

#define LUMORA_RUBBERBAND_CALLS(X)                                                                                     \
    X(rubberband_new)                                                                                                  \
    X(rubberband_delete)                                                                                               \
    X(rubberband_set_max_process_size)                                                                                 \
    X(rubberband_get_preferred_start_pad)                                                                              \
    X(rubberband_get_start_delay)                                                                                      \
    X(rubberband_process)                                                                                              \
    X(rubberband_available)                                                                                            \
    X(rubberband_retrieve)

struct RubberBandCalls
{
#define LUMORA_RUBBERBAND_CALL(name) decltype(&::name) name = nullptr;
    LUMORA_RUBBERBAND_CALLS(LUMORA_RUBBERBAND_CALL)
#undef LUMORA_RUBBERBAND_CALL
};

const RubberBandCalls &rubberBand();

} // namespace Lumora
