// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting another program directly, without a shell: the path is taken as it stands
// (spaces, any letters, any length), with no arguments, in the given working directory.
// The started program runs on by itself; nothing waits for it.

#include <QString>

namespace Lumora {

// True when the program was started.
bool StartProgram(const QString &program, const QString &workingDirectory);

} // namespace Lumora
