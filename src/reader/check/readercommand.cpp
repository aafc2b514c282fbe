// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/readercommand.h"

#include <cstring>

namespace Lumora {

ReaderCommand ParseReaderCommand(int argc, char **argv)
{
    ReaderCommand command;
    bool check = false, align = false, import = false, help = false;
    for (int i = 1; i < argc; ++i) {
        check |= std::strcmp(argv[i], "--check") == 0;
        align |= std::strcmp(argv[i], "--align") == 0;
        import |= std::strcmp(argv[i], "--import") == 0;
        help |= std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
    }
    if (help) {
        command.kind = ReaderCommand::Kind::Help;
    } else if (int(check) + int(align) + int(import) > 1) {
        command.kind = ReaderCommand::Kind::Fault;
        command.fault = QStringLiteral("--check, --align and --import are separate commands");
    } else if (import) {
        command.kind = ReaderCommand::Kind::Import;
    } else if (check) {
        command.kind = ReaderCommand::Kind::Check;
    } else if (align) {
        command.kind = ReaderCommand::Kind::Align;
    } else if (argc > 1) {
        // Names as the system gave them, whatever their encoding.
        const QString arg = QString::fromLocal8Bit(argv[1]);
        command.kind = ReaderCommand::Kind::Fault;
        command.fault = arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")
            ? QStringLiteral("unknown option %1").arg(arg)
            : QStringLiteral("the reader takes no arguments: %1").arg(arg);
    }
    return command;
}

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
        "       Lumora --import SOURCE FOLDER [--base BOOK] [--crop] [--json]\n"
        "           make a content tree in FOLDER from a book maker's files in SOURCE, then check it:\n"
        "             SOURCE/pages/    a text (.txt, its first line the title) and a picture (.png, .jpg,\n"
        "                              .bmp, .gif) of the same name per page, in the order of the names\n"
        "             SOURCE/gallery/  the same per gallery item (first line: the caption)\n"
        "             SOURCE/voice/    optional: a page's recording (.wav) and labels (.txt), named as its text\n"
        "             SOURCE/music/    optional: the music (.mid, .wav, .ogg, .flac); the fifth plays at start\n"
        "             SOURCE/about.txt, book.txt (the book's name, the gallery's hint), cover.*, greeting.*\n"
        "           --base BOOK             the book that gives what SOURCE does not (the program's own)\n"
        "           --crop                  fill each picture's box, cutting the picture, instead of fitting it\n"
        "           --json                  the result as one JSON document\n"
        "       Lumora --help               this text\n");
}

} // namespace Lumora
