// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/sampleratecalls.h"

#include "platform/core/dynamiclibrary.h"
#include "platform/media/soundlibraryerror.h"

namespace Lumora {

namespace {

const char *fillSamplerate(QLibrary &library, SamplerateCalls &calls)
{
    LUMORA_SAMPLERATE_CALLS(LUMORA_RESOLVE_CALL)
    return nullptr;
}

} // namespace

const SamplerateCalls &samplerate()
{
    // Never destroyed: a sound may still be resampled while static objects go.
    static auto *library = new DynamicLibrary<SamplerateCalls>(
        QStringLiteral(LUMORA_SAMPLERATE_SONAME), fillSamplerate, SoundLibraryFailure());
    return library->calls();
}

} // namespace Lumora
