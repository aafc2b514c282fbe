// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/soundfontfolders.h"

namespace Lumora {

QStringList defaultSoundFontFolders()
{
    // Debian and Ubuntu first (default-GM.sf2 is an alternatives link there), then the
    // folder other distributions use.
    return { QStringLiteral("/usr/share/sounds/sf2"), QStringLiteral("/usr/share/soundfonts") };
}

} // namespace Lumora
