// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of the sound libraries that soundlibraries.cpp opens while the program
// runs. Each accessor gives a library's functions under their own names, e.g.
// fluidSynth().fluid_synth_noteon(...). It raises "The sound library %1 cannot be loaded
// (%2)" (%1 the library's file name, %2 the system's reason) when the library is missing
// or lacks one of the functions.

#include <fluidsynth.h>
#include <sndfile.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace Lumora {

#define LUMORA_FLUIDSYNTH_CALLS(X)                                                                                     \
    X(new_fluid_settings)                                                                                              \
    X(delete_fluid_settings)                                                                                           \
    X(fluid_settings_setint)                                                                                           \
    X(fluid_settings_setnum)                                                                                           \
    X(fluid_set_log_function)                                                                                          \
    X(new_fluid_synth)                                                                                                 \
    X(delete_fluid_synth)                                                                                              \
    X(fluid_synth_set_channel_type)                                                                                    \
    X(fluid_synth_sfload)                                                                                              \
    X(fluid_synth_all_sounds_off)                                                                                      \
    X(fluid_synth_cc)                                                                                                  \
    X(fluid_synth_pitch_wheel_sens)                                                                                    \
    X(fluid_synth_pitch_bend)                                                                                          \
    X(fluid_synth_program_change)                                                                                      \
    X(fluid_synth_noteon)                                                                                              \
    X(fluid_synth_noteoff)                                                                                             \
    X(fluid_synth_key_pressure)                                                                                        \
    X(fluid_synth_channel_pressure)                                                                                    \
    X(fluid_synth_write_float)                                                                                         \
    X(fluid_synth_get_active_voice_count)

// SndFileCloser takes sf_close from this table too, because a handle must be closed by the library
// that opened it. Adding a name makes it a condition for the whole table: a libsndfile that lacks
// it is refused, even for callers that never use that function.
#define LUMORA_SNDFILE_CALLS(X)                                                                                        \
    X(sf_open)                                                                                                         \
    X(sf_open_virtual)                                                                                                 \
    X(sf_writef_float)                                                                                                 \
    X(sf_close)                                                                                                        \
    X(sf_command)                                                                                                      \
    X(sf_error)                                                                                                        \
    X(sf_error_number)                                                                                                 \
    X(sf_readf_float)

// A name here has to be a real function that SDL.h declares, since its address is taken.
// SDL_LoadWAV, for example, is a macro around SDL_LoadWAV_RW, so only the latter could stand in
// the list.
#define LUMORA_SDL_CALLS(X)                                                                                            \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_WasInit)                                                                                                     \
    X(SDL_Quit)                                                                                                        \
    X(SDL_GetError)                                                                                                    \
    X(SDL_GetCurrentAudioDriver)                                                                                       \
    X(SDL_OpenAudioDevice)                                                                                             \
    X(SDL_PauseAudioDevice)                                                                                            \
    X(SDL_CloseAudioDevice)                                                                                            \
    X(SDL_TLSCleanup)

// X(sf_close) becomes "decltype(&::sf_close) sf_close = nullptr;", a pointer with exactly the
// header's signature, so calls through it are type-checked like direct ones. The :: makes the type
// come from the global function and not from the member of the same name. decltype does not
// evaluate its operand, so the program needs no link to the library.
#define LUMORA_SOUND_CALL(name) decltype(&::name) name = nullptr;

// A table built on its own holds only null pointers; the filled one is what fluidSynth() returns.
struct FluidSynthCalls
{
    LUMORA_FLUIDSYNTH_CALLS(LUMORA_SOUND_CALL)
};

struct SndfileCalls
{
    LUMORA_SNDFILE_CALLS(LUMORA_SOUND_CALL)
};

struct SdlCalls
{
    LUMORA_SDL_CALLS(LUMORA_SOUND_CALL)
};

#undef LUMORA_SOUND_CALL

// The object behind each accessor is a function-local static, which C++ initialises once even when
// several threads make the first call together.
const FluidSynthCalls &fluidSynth();
// SampledSound::decode asks sf_error(nullptr) why sf_open failed, as there is no handle to ask;
// both calls must reach the same loaded library for that answer to fit.
const SndfileCalls &sndfile();
// Gives the functions only: the caller still has to start SDL's audio with SDL_InitSubSystem
// before it opens a device.
const SdlCalls &sdl();

} // namespace Lumora
