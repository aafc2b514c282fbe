// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader's commands (--check, --align, --export-epub, ...) share: their options
// read from the command line, the content folder checked, one line per result on the way or
// one JSON document at the end, and the exit status: 0 when all went well, 1 when the
// command found or met a fault, 2 for a usage fault (an unknown option, a missing value, a
// folder too many, a folder that does not exist), whose message and the command's usage line
// go to the error stream as "Lumora: <problem>".

#include <QJsonObject>
#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace Lumora {

enum ExitStatus : int { ExitClean = 0, ExitFailed = 1, ExitUsageFault = 2 };

struct CommandOption
{
    QString name; // "--story"
    QString value; // the value's name in the usage ("N"), empty for a switch
    bool repeatable = false;
    QString needs; // what a missing value is called: "--story needs a story number"
    QString help;
};

// A command's form on the command line.
struct CommandSyntax
{
    QString name; // "--check"
    // The folders it takes, in order ("FOLDER"; "SOURCE", "FOLDER"); the first minFolders
    // are required, the rest default to the program's own folder.
    QStringList folders;
    int minFolders = 0;
    QList<CommandOption> options; // --json is every command's and not listed here
    QString summary; // one line for --help

    // "usage: Lumora --align [FOLDER] [--story N]... [--force] [--json]"
    QString usageLine() const;
};

struct CommandArguments
{
    QStringList folders; // as given, defaults filled in
    bool json = false;
    QSet<QString> switches;
    QMultiHash<QString, QString> values;

    bool has(const QString &name) const { return switches.contains(name); }
    QStringList valuesOf(const QString &name) const; // in the order given
    QString valueOf(const QString &name) const; // the last given, or empty
};

// One run of a command: reads its arguments and speaks for it.
class CommandRun
{
public:
    CommandRun(CommandSyntax syntax, QTextStream &out, QTextStream &err);

    // The arguments (the command's own name among them) read against the syntax, the folders
    // that must exist checked; on a usage fault nullopt, the fault already reported.
    std::optional<CommandArguments> parse(const QStringList &arguments, const QString &programFolder);
    // Reports a usage fault; returns ExitUsageFault.
    int usageFault(const QString &problem);
    // A fault that ends the command before it has a result ("Lumora: <message>"); returns ExitFailed.
    int failure(const QString &message);

    bool json() const { return m_json; }
    // A result line, printed at once (not with --json).
    void line(const QString &text);
    // One step on the way (a page exported): on a terminal a progress line that the next
    // step overwrites and the next result line clears, elsewhere a line of its own; nothing
    // with --json.
    void step(const QString &text);
    // With --json, the document; returns status.
    int finish(const QJsonObject &document, int status);

    QTextStream &out() { return m_out; }
    QTextStream &err() { return m_err; }

private:
    void clearProgress();

    CommandSyntax m_syntax;
    QTextStream &m_out;
    QTextStream &m_err;
    bool m_json = false;
    bool m_progressShown = false;
    bool m_terminal = false;
};

} // namespace Lumora
