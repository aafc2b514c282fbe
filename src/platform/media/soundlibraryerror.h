// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error of a sound library (or the speech library) that cannot be opened while the
// program runs, as DynamicLibrary takes it: %1 the library's file name, %2 the reason.

#include <QString>

namespace Lumora {

inline QString SoundLibraryFailure()
{
    return QStringLiteral("The sound library %1 cannot be loaded (%2)");
}

} // namespace Lumora
