// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/checkcommand.h"

#include "reader/check/contentcheck.h"

#include <QFileInfo>

namespace Lumora {

namespace {

// Turns the command line into one run of the content check: the arguments are parsed, the folder
// is tested, the checker runs, and its findings are printed and reduced to an exit status. A usage
// fault returns before the checker is built, so nothing has been written to out.
constexpr int UsageFault = 2;

int usage(QTextStream &err, const QString &problem)
{
    err << "Lumora: " << problem << '\n' << "usage: Lumora --check [FOLDER] [--json]\n";
    err.flush();
    return UsageFault;
}

} // namespace

int RunContentCheck(const QStringList &arguments, const QString &programFolder, QTextStream &out, QTextStream &err)
{
    bool json = false;
    bool check = false;
    QString folder;
    // Kept apart from the folder's text, so an empty argument counts as a given folder and fails
    // the existence test instead of falling back to the program's own.
    bool haveFolder = false;
    for (const QString &arg : arguments) {
        if (arg == QLatin1String("--check")) {
            check = true;
        } else if (arg == QLatin1String("--json")) {
            json = true;
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            return usage(err, QStringLiteral("unknown option %1").arg(arg));
        } else if (haveFolder) {
            return usage(err, QStringLiteral("one folder only: %1").arg(arg));
        } else {
            folder = arg;
            haveFolder = true;
        }
    }
    // Tested after the loop, so --check may stand anywhere among the arguments.
    if (!check)
        return usage(err, QStringLiteral("--check is missing"));
    if (!haveFolder)
        folder = programFolder;
    const QFileInfo info(folder);
    if (!info.exists())
        return usage(err, QStringLiteral("%1: no such folder").arg(folder));
    if (!info.isDir())
        return usage(err, QStringLiteral("%1: not a folder").arg(folder));

    ContentCheck checker(folder);
    const QList<Finding> findings = checker.run();
    if (json) {
        out << FindingsToJson(checker.folder(), findings).toJson(QJsonDocument::Indented);
    } else {
        for (const Finding &f : findings)
            out << FormatFinding(f) << '\n';
    }
    out.flush();
    // Warnings are printed too, but alone they leave the status at 0.
    return ErrorCount(findings) > 0 ? 1 : 0;
}

} // namespace Lumora
