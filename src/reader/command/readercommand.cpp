// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/command/readercommand.h"

#include <QStringList>

#include <cstring>

namespace Lumora {

namespace {

// Decides from argv what the program is to do, and builds the help text from the same table by
// which commands are recognised. makeCommands() fills that table, Commands() keeps it, and
// ParseReaderCommand(), SyntaxOf() and ReaderUsage() go through it, so an entry added there is
// recognised and listed without further change here. ParseReaderCommand() only chooses a kind or
// words a fault; it prints nothing and leaves a command's own options unread.
QList<CommandEntry> makeCommands()
{
    using K = ReaderCommand::Kind;
    const QString folder = QStringLiteral("FOLDER");
    // The entries are filled by position: name, folders, minFolders, options, summary, and within
    // an option name, value, repeatable, needs, help. A switch has an empty value name, so its
    // needs text stays empty too.
    return {
        { K::Check,
            { QStringLiteral("--check"), { folder }, 0, {},
                QStringLiteral(
                    "check a content tree as the reader reads it (FOLDER: the program's own by default)") } },
        { K::Align,
            { QStringLiteral("--align"), { folder }, 0,
                {
                    { QStringLiteral("--story"), QStringLiteral("N"), true, QStringLiteral("a story number"),
                        QStringLiteral("only story N (repeatable); by default every recorded story") },
                    { QStringLiteral("--force"), {}, false, {},
                        QStringLiteral("replace label files that exist (they are kept otherwise)") },
                },
                QStringLiteral(
                    "write word labels (voice/b<N>.txt) for the book maker's recordings (voice/b<N>.wav)") } },
        { K::ExportEpub,
            { QStringLiteral("--export-epub"), { folder }, 0,
                {
                    { QStringLiteral("--out"), QStringLiteral("FILE"), false, QStringLiteral("a file name"),
                        QStringLiteral("the EPUB to write (by default <book>.epub in the current folder)") },
                    { QStringLiteral("--no-voice"), {}, false, {},
                        QStringLiteral("no narration by the reader's voice where the book maker made no recording") },
                },
                QStringLiteral("publish the book as a fixed-layout EPUB 3 with word-by-word read-along") } },
        { K::Import,
            { QStringLiteral("--import"), { QStringLiteral("SOURCE"), folder }, 2,
                {
                    { QStringLiteral("--base"), QStringLiteral("BOOK"), false, QStringLiteral("a book's folder"),
                        QStringLiteral("the book that gives what SOURCE does not (the program's own by default)") },
                    { QStringLiteral("--crop"), {}, false, {},
                        QStringLiteral("fill each picture's box, cutting the picture, instead of fitting it whole") },
                },
                QStringLiteral(
                    "make a content tree in FOLDER from a book maker's files, then check it. SOURCE holds\n"
                    "           pages/ (a .txt, its first line the title, and a .png, .jpg, .bmp or .gif of\n"
                    "           the same name per page, in the order of the names), gallery/ (the same per\n"
                    "           item, first line the caption), and optionally voice/ (a page's .wav and\n"
                    "           labels, named as its text), music/, about.txt, book.txt (the book's name,\n"
                    "           then the gallery's hint), cover.* and greeting.*") } },
    };
}

} // namespace

std::span<const CommandEntry> Commands()
{
    // Built on the first call and not changed after: the span returned points straight into the
    // list's storage and is valid only as long as that storage stays.
    static const QList<CommandEntry> commands = makeCommands();
    return { commands.constData(), size_t(commands.size()) };
}

const CommandSyntax &SyntaxOf(ReaderCommand::Kind kind)
{
    for (const CommandEntry &c : Commands())
        if (c.kind == kind)
            return c.syntax;
    // Read, Help, Version and Fault have no entry. The empty syntax is static because a reference
    // to it is returned.
    static const CommandSyntax none;
    return none;
}

ReaderCommand ParseReaderCommand(int argc, char **argv)
{
    ReaderCommand command;
    QStringList named;
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        help |= std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        version |= std::strcmp(argv[i], "--version") == 0;
        for (const CommandEntry &c : Commands()) {
            // A command named twice counts once, so "--check --check" is still one command. The
            // kind follows the last new name, which stands only when there is exactly one.
            if (c.syntax.name == QLatin1String(argv[i]) && !named.contains(c.syntax.name)) {
                named.append(c.syntax.name);
                command.kind = c.kind;
            }
        }
    }
    // The order of these tests is the precedence. Help comes first, so "--check --help" prints the
    // help. "--check --version" has argc 3 and one name, meets none of the tests and stays Check,
    // with --version left for that command to read.
    if (help) {
        command.kind = ReaderCommand::Kind::Help;
    } else if (version && argc == 2) {
        command.kind = ReaderCommand::Kind::Version;
    } else if (version && named.isEmpty()) {
        command.kind = ReaderCommand::Kind::Fault;
        command.fault = QStringLiteral("--version takes no arguments");
    } else if (named.size() > 1) {
        command.kind = ReaderCommand::Kind::Fault;
        command.fault = QStringLiteral("%1 and %2 are separate commands").arg(named[0], named[1]);
    } else if (named.isEmpty() && argc > 1) {
        // Names as the system gave them, whatever their encoding.
        const QString arg = QString::fromLocal8Bit(argv[1]);
        // Only the first argument is reported: "--fast book" gives "unknown option --fast", and
        // "book" gives "the reader takes no arguments: book". A lone dash counts as a plain
        // argument, as in CommandRun::parse().
        command.kind = ReaderCommand::Kind::Fault;
        command.fault = arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")
            ? QStringLiteral("unknown option %1").arg(arg)
            : QStringLiteral("the reader takes no arguments: %1").arg(arg);
    }
    return command;
}

QString ReaderUsage()
{
    // The option column, as wide as its widest entry needs.
    constexpr int Column = 24;
    const auto padded = [](const QString &left) {
        // An entry of 24 characters or more is not cut; it gets one space and pushes its help to
        // the right.
        return left.size() < Column ? left.leftJustified(Column) + QLatin1Char(' ') : left + QLatin1Char(' ');
    };
    // 36 is also where the help of an option starts: 11 spaces of indent, 24 of Column and one
    // more space.
    QString text = QStringLiteral("usage: Lumora").leftJustified(36)
        + QStringLiteral("start the reader on the book beside it\n");
    for (const CommandEntry &c : Commands()) {
        // The 7 characters of "usage: " are cut off and replaced by 7 spaces, so that the command
        // lines up under the Lumora of the first line.
        text += QStringLiteral("       ") + c.syntax.usageLine().mid(QStringLiteral("usage: ").size())
            + QLatin1Char('\n');
        text += QStringLiteral("           ") + c.syntax.summary + QLatin1Char('\n');
        for (const CommandOption &o : c.syntax.options) {
            text += QStringLiteral("           ")
                + padded(o.name + (o.value.isEmpty() ? QString() : QLatin1Char(' ') + o.value)) + o.help
                + QLatin1Char('\n');
        }
        text += QStringLiteral("           ") + padded(QStringLiteral("--json"))
            + QStringLiteral("the results as one JSON document\n");
    }
    text += QStringLiteral("       Lumora --version").leftJustified(36) + QStringLiteral("the version\n");
    text += QStringLiteral("       Lumora --help").leftJustified(36) + QStringLiteral("this text\n");
    return text;
}

} // namespace Lumora
