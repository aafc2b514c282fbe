// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of the speech library that the synthesizer opens while the program runs,
// under their own names.

#include <espeak-ng/speak_lib.h>

class QLibrary;

namespace Lumora {

#define LUMORA_ESPEAK_CALLS(X)                                                                                         \
    X(espeak_Initialize)                                                                                               \
    X(espeak_SetSynthCallback)                                                                                         \
    X(espeak_SetVoiceByName)                                                                                           \
    X(espeak_SetParameter)                                                                                             \
    X(espeak_Synth)

#define LUMORA_SPEECH_CALL(name) decltype(&::name) name = nullptr;

struct EspeakCalls
{
    LUMORA_ESPEAK_CALLS(LUMORA_SPEECH_CALL)
};

#undef LUMORA_SPEECH_CALL

// Finds every call in the opened library; the name of the first one missing, else null.
const char *ResolveEspeakCalls(QLibrary &library, EspeakCalls &calls);

} // namespace Lumora
