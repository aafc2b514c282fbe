// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/launchercommand.h"

#include <cstring>

namespace Lumora {

// Help and version match only when they stand alone, so an extra argument after either turns the
// whole line into a fault.
LauncherCommand ParseLauncherCommand(int argc, const char *const *argv)
{
    LauncherCommand command;
    // Also covers an argc of 0, so argv[1] below exists; the kind stays Greet.
    if (argc <= 1)
        return command;
    // Names as the system gave them, whatever their encoding.
    const QString arg = QString::fromLocal8Bit(argv[1]);
    if (argc == 2 && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
        command.kind = LauncherCommand::Kind::Help;
    } else if (argc == 2 && arg == QLatin1String("--version")) {
        command.kind = LauncherCommand::Kind::Version;
    } else {
        command.kind = LauncherCommand::Kind::Fault;
        // A known option gets here only with argc above 2, so argv[2] exists and is the one to
        // blame: "--version foo" names "foo".
        const bool known
            = arg == QLatin1String("--help") || arg == QLatin1String("-h") || arg == QLatin1String("--version");
        const QString bad = known ? QString::fromLocal8Bit(argv[2]) : arg;
        // A lone "-" is reported as an argument, not an option.
        command.fault = bad.startsWith(QLatin1Char('-')) && bad != QLatin1String("-")
            ? QStringLiteral("unknown option %1").arg(bad)
            : QStringLiteral("the greeting window takes no arguments: %1").arg(bad);
    }
    return command;
}

QString LauncherUsage()
{
    // Ends in a line break because main() prints it without adding one.
    return QStringLiteral(
        "usage: Porchlet                    open the book's greeting window, which starts the reader\n"
        "       Porchlet --version          the version\n"
        "       Porchlet --help             this text\n");
}

} // namespace Lumora
