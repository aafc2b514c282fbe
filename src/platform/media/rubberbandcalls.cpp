// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/rubberbandcalls.h"

#include "platform/core/dynamiclibrary.h"
#include "platform/media/soundlibraryerror.h"

namespace Lumora {

namespace {

const char *fillRubberBand(QLibrary &library, RubberBandCalls &calls)
{
    LUMORA_RUBBERBAND_CALLS(LUMORA_RESOLVE_CALL)
    return nullptr;
}

} // namespace

const RubberBandCalls &rubberBand()
{
    // Never destroyed: a recording may still be stretched while static objects go.
    static auto *library = new DynamicLibrary<RubberBandCalls>(
        QStringLiteral(LUMORA_RUBBERBAND_SONAME), fillRubberBand, SoundLibraryFailure());
    return library->calls();
}

} // namespace Lumora
