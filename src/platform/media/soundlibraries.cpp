// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/soundlibraries.h"

#include "platform/core/dynamiclibrary.h"
#include "platform/core/threadname.h"
#include "platform/media/soundcalls.h"
#include "platform/media/soundlibraryerror.h"

#include <QLibrary>

namespace Lumora {

namespace {

const char *fillFluidSynth(QLibrary &library, FluidSynthCalls &calls)
{
    LUMORA_FLUIDSYNTH_CALLS(LUMORA_RESOLVE_CALL)
    return nullptr;
}

const char *fillSndfile(QLibrary &library, SndfileCalls &calls)
{
    LUMORA_SNDFILE_CALLS(LUMORA_RESOLVE_CALL)
    return nullptr;
}

const char *fillSdl(QLibrary &library, SdlCalls &calls)
{
    LUMORA_SDL_CALLS(LUMORA_RESOLVE_CALL)
    return nullptr;
}

// The file names are the libraries' sonames, found when the program was configured. The
// objects are never destroyed: a sound may still be decoded while static objects go.
DynamicLibrary<FluidSynthCalls> &fluidSynthLibrary()
{
    static auto *library = new DynamicLibrary<FluidSynthCalls>(
        QStringLiteral(LUMORA_FLUIDSYNTH_SONAME), fillFluidSynth, SoundLibraryFailure());
    return *library;
}

DynamicLibrary<SndfileCalls> &sndfileLibrary()
{
    static auto *library
        = new DynamicLibrary<SndfileCalls>(QStringLiteral(LUMORA_SNDFILE_SONAME), fillSndfile, SoundLibraryFailure());
    return *library;
}

DynamicLibrary<SdlCalls> &sdlLibrary()
{
    static auto *library
        = new DynamicLibrary<SdlCalls>(QStringLiteral(LUMORA_SDL_SONAME), fillSdl, SoundLibraryFailure());
    return *library;
}

} // namespace

std::jthread StartLoadingSoundLibraries()
{
    // The object exists before the thread starts, so that it never races to create it.
    auto &sound = sndfileLibrary();
    return std::jthread([&sound] {
        NameThisThread("lumora-sndfile");
        sound.load();
    });
}

const FluidSynthCalls &fluidSynth()
{
    return fluidSynthLibrary().calls();
}

const SndfileCalls &sndfile()
{
    return sndfileLibrary().calls();
}

const SdlCalls &sdl()
{
    return sdlLibrary().calls();
}

} // namespace Lumora
