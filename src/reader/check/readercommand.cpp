// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/readercommand.h"

#include <cstring>

namespace Lumora {

// Chooses what the program does from its arguments, and holds the usage text. One pass notes which
// command words occur, then a chain of tests, whose order is the precedence, settles on a single
// kind. A fault also carries the message to show. With no arguments the command is returned just
// as it was constructed.
ReaderCommand ParseReaderCommand(int argc, char **argv)
{
    ReaderCommand command;
    bool check = false, align = false, help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        // Whole arguments are compared at any position after the program name, so a folder may
        // come before --check.
        check |= std::strcmp(argv[i], "--check") == 0;
        align |= std::strcmp(argv[i], "--align") == 0;
        help |= std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        version |= std::strcmp(argv[i], "--version") == 0;
    }
    // Help is tested first and wins over every other combination, even one that would be a fault.
    if (help) {
        command.kind = ReaderCommand::Kind::Help;
    } else if (version && argc == 2) {
        // An argc of 2 means --version stands alone; with --json beside it, the next version test
        // makes it a fault.
        command.kind = ReaderCommand::Kind::Version;
    } else if (version && !check && !align) {
        command.kind = ReaderCommand::Kind::Fault;
        command.fault = QStringLiteral("--version takes no arguments");
    } else if (check && align) {
        command.kind = ReaderCommand::Kind::Fault;
        command.fault = QStringLiteral("--check and --align are separate commands");
    } else if (check) {
        command.kind = ReaderCommand::Kind::Check;
    } else if (align) {
        command.kind = ReaderCommand::Kind::Align;
    } else if (argc > 1) {
        // Names as the system gave them, whatever their encoding.
        const QString arg = QString::fromLocal8Bit(argv[1]);
        // Only the first argument is named. An option such as --json without its command lands
        // here too, as "unknown option --json".
        command.kind = ReaderCommand::Kind::Fault;
        // A lone "-" is reported as an argument, not as an option.
        command.fault = arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")
            ? QStringLiteral("unknown option %1").arg(arg)
            : QStringLiteral("the reader takes no arguments: %1").arg(arg);
    }
    return command;
}

// The option names here repeat those compared in ParseReaderCommand, so change both together. The
// text already ends with a line break.
QString ReaderUsage()
{
    return QStringLiteral(
        "usage: Lumora                      start the reader on the book beside it\n"
        "       Lumora --check [FOLDER] [--json]\n"
        "           check a content tree as the reader reads it (FOLDER: the program's own by default)\n"
        "           --json                  the findings as one JSON document\n"
        "       Lumora --align [FOLDER] [--story N]... [--force] [--json]\n"
        "           write word labels (voice/b<N>.txt) for the book maker's recordings (voice/b<N>.wav)\n"
        "           --story N               only story N (repeatable); by default every recorded story\n"
        "           --force                 replace label files that exist (they are kept otherwise)\n"
        "           --json                  the results as one JSON document\n"
        "       Lumora --version            the version\n"
        "       Lumora --help               this text\n");
}

} // namespace Lumora
