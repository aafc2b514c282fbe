// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/checkcommand.h"

#include "reader/check/contentcheck.h"
#include "reader/command/readercommand.h"

namespace Lumora {

// Turns the command's arguments into one ContentCheck run, whose sorted findings are reported
// twice: line by line, then together as the JSON object handed to finish with the exit status.
int RunContentCheck(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    CommandRun run(SyntaxOf(ReaderCommand::Kind::Check), out, err);
    const std::optional<CommandArguments> args = run.parse(arguments, programFolder);
    if (!args)
        return ExitUsageFault;

    // The list must not be empty here: parse was given the program's folder for when none is
    // named.
    ContentCheck checker(args->folders.first());
    const QList<Finding> findings = checker.run();
    for (const Finding &f : findings)
        run.line(FormatFinding(f));
    // Warnings alone leave the status clean: three warnings and no error give ExitClean.
    return run.finish(
        FindingsToJson(checker.folder(), findings).object(), ErrorCount(findings) > 0 ? ExitFailed : ExitClean);
}

} // namespace Lumora
