// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Porchlet's command line asks for, decided before any window opens, as the reader
// decides its own: no arguments open the greeting window; "--help" (or "-h") prints
// LauncherUsage() and "--version" the version, both with exit status 0 and without a
// display; anything else is a usage fault (exit status 2), never a start.

#include <QString>

namespace Lumora {

struct LauncherCommand
{
    enum class Kind { Greet, Help, Version, Fault };
    Kind kind = Kind::Greet;
    // For a fault: what is wrong, naming the argument ("unknown option --fast").
    QString fault;
};

// argv as main() gets it, the program's name first.
LauncherCommand ParseLauncherCommand(int argc, const char *const *argv);

QString LauncherUsage();

} // namespace Lumora
