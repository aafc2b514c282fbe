// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/command/commandline.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <unistd.h>

namespace Lumora {

namespace {

// Reads a command's arguments against its CommandSyntax and writes the command's results, progress
// and faults to two streams. parse() comes first: once it accepts the arguments it sets the JSON
// mode that line(), step() and finish() follow. A progress line from step() stays open at the
// cursor, so the methods that write after it clear it first. isTerminal() settles at construction
// whether such a line is used; a stream on a string or a pipe is not a terminal.
bool isTerminal(QTextStream &stream)
{
    const auto *file = qobject_cast<QFile *>(stream.device());
    return file && file->handle() >= 0 && isatty(file->handle()) == 1;
}

} // namespace

QString CommandSyntax::usageLine() const
{
    QString text = QStringLiteral("usage: Lumora ") + name;
    // Required folders stand bare and the rest in brackets: SOURCE and FOLDER with minFolders 2
    // give " SOURCE FOLDER", a single FOLDER with 0 gives " [FOLDER]".
    for (qsizetype i = 0; i < folders.size(); ++i)
        text += i < minFolders ? QLatin1Char(' ') + folders[i] : QStringLiteral(" [%1]").arg(folders[i]);
    for (const CommandOption &o : options) {
        text += QStringLiteral(" [") + o.name + (o.value.isEmpty() ? QString() : QLatin1Char(' ') + o.value)
            + QLatin1Char(']') + (o.repeatable ? QStringLiteral("...") : QString());
    }
    return text + QStringLiteral(" [--json]");
}

QStringList CommandArguments::valuesOf(const QString &name) const
{
    // QMultiHash hands back the newest first.
    QStringList list = values.values(name);
    std::reverse(list.begin(), list.end());
    return list;
}

QString CommandArguments::valueOf(const QString &name) const
{
    return values.value(name);
}

CommandRun::CommandRun(CommandSyntax syntax, QTextStream &out, QTextStream &err)
    : m_syntax(std::move(syntax))
    , m_out(out)
    , m_err(err)
    , m_terminal(isTerminal(out))
{
}

int CommandRun::usageFault(const QString &problem)
{
    // The progress line is wiped from the output stream before the error stream is written: both
    // may be the same terminal, and the message would otherwise start at the end of the progress
    // text.
    clearProgress();
    m_err << "Lumora: " << problem << '\n' << m_syntax.usageLine() << '\n';
    m_err.flush();
    return ExitUsageFault;
}

int CommandRun::failure(const QString &message)
{
    clearProgress();
    m_err << "Lumora: " << message << '\n';
    m_err.flush();
    return ExitFailed;
}

std::optional<CommandArguments> CommandRun::parse(const QStringList &arguments, const QString &programFolder)
{
    CommandArguments parsed;
    bool named = false;
    const auto optionNamed = [this](const QString &arg) -> const CommandOption * {
        for (const CommandOption &o : m_syntax.options)
            if (o.name == arg)
                return &o;
        return nullptr;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == m_syntax.name) {
            named = true;
        } else if (arg == QLatin1String("--json")) {
            parsed.json = true;
        } else if (const CommandOption *o = optionNamed(arg)) {
            if (o->value.isEmpty()) {
                parsed.switches.insert(o->name);
                continue;
            }
            if (i + 1 >= arguments.size()) {
                usageFault(QStringLiteral("%1 needs %2").arg(o->name, o->needs));
                return std::nullopt;
            }
            // QMultiHash would keep both values; with the earlier one removed, the last one given
            // wins.
            if (!o->repeatable)
                parsed.values.remove(o->name);
            // The next argument is the value whatever it looks like, even with a leading dash, and
            // ++i keeps the loop from reading it again.
            parsed.values.insert(o->name, arguments[++i]);
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            usageFault(QStringLiteral("unknown option %1").arg(arg));
            return std::nullopt;
        } else if (parsed.folders.size() >= m_syntax.folders.size()) {
            usageFault(m_syntax.folders.size() == 1 ? QStringLiteral("one folder only: %1").arg(arg)
                                                    : QStringLiteral("one argument too many: %1").arg(arg));
            return std::nullopt;
        } else {
            parsed.folders.append(arg);
        }
    }
    if (!named) {
        usageFault(QStringLiteral("%1 is missing").arg(m_syntax.name));
        return std::nullopt;
    }
    if (parsed.folders.size() < m_syntax.minFolders) {
        // The count of folders given is the index of the first one lacking: with SOURCE and FOLDER
        // required and one given, the message is "FOLDER is missing".
        usageFault(QStringLiteral("%1 is missing").arg(m_syntax.folders[parsed.folders.size()]));
        return std::nullopt;
    }
    // The folders read from are checked here; a command that writes a folder checks its own.
    const qsizetype read = m_syntax.minFolders > 1 ? 1 : m_syntax.folders.size();
    // Filled in before the check below, so that the program's own folder is checked too and each
    // index below read exists. With SOURCE and FOLDER both required, read is 1 and FOLDER need not
    // exist yet.
    while (parsed.folders.size() < m_syntax.folders.size())
        parsed.folders.append(programFolder);
    for (qsizetype i = 0; i < read; ++i) {
        const QFileInfo info(parsed.folders[i]);
        if (!info.exists()) {
            usageFault(QStringLiteral("%1: no such folder").arg(parsed.folders[i]));
            return std::nullopt;
        }
        if (!info.isDir()) {
            usageFault(QStringLiteral("%1: not a folder").arg(parsed.folders[i]));
            return std::nullopt;
        }
    }
    // Set only once everything is accepted; from here line() and step() are silent.
    m_json = parsed.json;
    return parsed;
}

void CommandRun::line(const QString &text)
{
    if (m_json)
        return;
    clearProgress();
    m_out << text << '\n';
    m_out.flush();
}

void CommandRun::step(const QString &text)
{
    if (m_json)
        return;
    if (!m_terminal) {
        line(text);
        return;
    }
    // The carriage return goes back to the start of the line and ESC[K erases what is left of the
    // old text. Without it "done" over "page 12 of 20" would read "done 12 of 20".
    m_out << '\r' << text << "\x1b[K";
    m_out.flush();
    m_progressShown = true;
}

void CommandRun::clearProgress()
{
    if (!m_progressShown)
        return;
    m_out << "\r\x1b[K";
    m_out.flush();
    m_progressShown = false;
}

int CommandRun::finish(const QJsonObject &document, int status)
{
    clearProgress();
    if (m_json)
        m_out << QJsonDocument(document).toJson(QJsonDocument::Indented);
    m_out.flush();
    return status;
}

} // namespace Lumora
