// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/fftwcalls.h"

#include "platform/core/dynamiclibrary.h"

namespace Lumora {

namespace {

const char *fillFftw(QLibrary &library, FftwCalls &calls)
{
    LUMORA_FFTW_CALLS(LUMORA_RESOLVE_CALL)
    return nullptr;
}

} // namespace

const FftwCalls &fftw()
{
    // Never destroyed: the aligner's threads may still transform while static objects go.
    static auto *library = new DynamicLibrary<FftwCalls>(QStringLiteral(LUMORA_FFTW3F_SONAME), fillFftw,
        QStringLiteral("The transform library %1 cannot be loaded (%2)"));
    return library->calls();
}

} // namespace Lumora
