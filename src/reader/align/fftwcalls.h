// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of FFTW (single precision), opened while the program runs: only the
// aligner uses them. fftw() gives them under their own names, e.g. fftw().fftwf_execute(...);
// it raises "The transform library %1 cannot be loaded (%2)" (%1 the library's file name, %2
// the system's reason) when the library is missing or lacks one of the functions.

#include <fftw3.h>

namespace Lumora {

#define LUMORA_FFTW_CALLS(X)                                                                                           \
    X(fftwf_malloc)                                                                                                    \
    X(fftwf_free)                                                                                                      \
    X(fftwf_plan_dft_r2c_1d)                                                                                           \
    X(fftwf_execute)                                                                                                   \
    X(fftwf_destroy_plan)

struct FftwCalls
{
#define LUMORA_FFTW_CALL(name) decltype(&::name) name = nullptr;
    LUMORA_FFTW_CALLS(LUMORA_FFTW_CALL)
#undef LUMORA_FFTW_CALL
};

const FftwCalls &fftw();

} // namespace Lumora
