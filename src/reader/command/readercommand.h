// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader's command line asks for, decided before any window or sound opens. With
// no arguments the reader starts; each command of Commands() runs when its name is among
// the arguments (it reads its own options); "--help" (or "-h") prints ReaderUsage() and
// "--version", alone, the version.
// Anything else is a usage fault: the reader takes no arguments of its own, and an option
// it does not know must not start it in the background.

#include "reader/command/commandline.h"

#include <QString>

#include <span>

namespace Lumora {

struct ReaderCommand
{
    enum class Kind { Read, Check, Align, ExportEpub, Import, Help, Version, Fault };
    Kind kind = Kind::Read;
    // For a fault: what is wrong, naming the argument ("unknown option --fast").
    QString fault;
};

struct CommandEntry
{
    ReaderCommand::Kind kind;
    CommandSyntax syntax;
};

// Every command, in the order --help lists them.
std::span<const CommandEntry> Commands();
const CommandSyntax &SyntaxOf(ReaderCommand::Kind kind);

// argv as main() gets it, the program's name first.
ReaderCommand ParseReaderCommand(int argc, char **argv);

// The commands and their options, for --help and after a usage fault.
QString ReaderUsage();

} // namespace Lumora
