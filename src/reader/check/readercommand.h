// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader's command line asks for, decided before any window or sound opens. With
// no arguments the reader starts; "--check" and "--align" run those commands (which read
// their own options); "--help" (or "-h") prints ReaderUsage(), "--version" the version. Anything else is a usage
// fault: the reader takes no arguments of its own, and an option it does not know must not
// start it in the background.

#include <QString>

namespace Lumora {

struct ReaderCommand
{
    enum class Kind { Read, Check, Align, Help, Version, Fault };
    Kind kind = Kind::Read;
    // For a fault: what is wrong, naming the argument ("unknown option --fast").
    QString fault;
};

// argv as main() gets it, the program's name first.
ReaderCommand ParseReaderCommand(int argc, char **argv);

// The commands and their options, for --help and after a usage fault.
QString ReaderUsage();

} // namespace Lumora
