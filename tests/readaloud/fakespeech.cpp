// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the speech library, for the ways a machine's copy can fall short: built
// with FAKE_NO_DATA its initialisation finds no voice data, with FAKE_NO_RUSSIAN it has
// no Russian voice.

#include <espeak-ng/speak_lib.h>

extern "C" {

int espeak_Initialize(espeak_AUDIO_OUTPUT, int, const char *, int)
{
#ifdef FAKE_NO_DATA
    return EE_INTERNAL_ERROR;
#else
    return 22050;
#endif
}

void espeak_SetSynthCallback(t_espeak_callback *) { }

espeak_ERROR espeak_SetVoiceByName(const char *)
{
#ifdef FAKE_NO_RUSSIAN
    return EE_NOT_FOUND;
#else
    return EE_OK;
#endif
}

espeak_ERROR espeak_SetParameter(espeak_PARAMETER, int, int)
{
    return EE_OK;
}

espeak_ERROR espeak_Synth(
    const void *, size_t, unsigned int, espeak_POSITION_TYPE, unsigned int, unsigned int, unsigned int *, void *)
{
    return EE_INTERNAL_ERROR;
}
}
