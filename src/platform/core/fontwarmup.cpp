// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/fontwarmup.h"

#include "platform/core/threadname.h"

#if defined(LUMORA_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace Lumora {

std::jthread StartFontWarmUp()
{
#if defined(LUMORA_HAVE_FONTCONFIG)
    // Fontconfig initialises once per process and is safe to call from any thread; Qt's
    // font database then uses the configuration loaded here.
    return std::jthread([] {
        NameThisThread("lumora-fonts");
        FcInit();
    });
#else
    return {};
#endif
}

} // namespace Lumora
