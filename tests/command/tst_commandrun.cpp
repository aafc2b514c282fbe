// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared command line: each command's arguments read against its form, usage faults
// reported with the command's own usage line, and which command the reader runs.

#include "reader/command/readercommand.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Lumora;

// Checks command-line reading at two levels, with table rows feeding each test. ParseReaderCommand
// turns a raw argv into a command kind or a fault text; CommandRun then reads one command's
// arguments against the syntax that SyntaxOf gives for that kind, checking folders on disk. Kinds
// travel through the tables as int and are cast back to ReaderCommand::Kind before use. The usage
// lines expected here are spelled out in full, while the fault rows of the parsing test take
// theirs from the syntax under test.
class TestCommandRun : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fault"); // empty: parsed
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("stories");
        using K = ReaderCommand::Kind;
        const int check = int(K::Check), align = int(K::Align), exp = int(K::ExportEpub);
        // With no folder among the arguments, the result holds the program folder handed to parse,
        // not an empty list.
        QTest::newRow("folder defaults") << check << QStringList { "--check" } << "" << QStringList { "%P" }
                                         << QStringList {};
        QTest::newRow("folder given") << check << QStringList { "%F", "--check", "--json" } << ""
                                      << QStringList { "%F" } << QStringList {};
        // The folder may stand between options, and values keep the order typed: 9 then 3,
        // unsorted.
        QTest::newRow("repeated values in order")
            << align << QStringList { "--align", "--story", "9", "%F", "--story", "3" } << "" << QStringList { "%F" }
            << QStringList { "9", "3" };
        QTest::newRow("value missing") << align << QStringList { "--align", "--story" }
                                       << "Lumora: --story needs a story number" << QStringList {} << QStringList {};
        QTest::newRow("option of another command")
            << check << QStringList { "--check", "--force" } << "Lumora: unknown option --force" << QStringList {}
            << QStringList {};
        // The same path twice is still a fault, so folders are counted, not compared.
        QTest::newRow("two folders") << exp << QStringList { "--export-epub", "%F", "%F" }
                                     << "Lumora: one folder only: %F" << QStringList {} << QStringList {};
        QTest::newRow("no such folder") << check << QStringList { "--check", "%F/none" }
                                        << "Lumora: %F/none: no such folder" << QStringList {} << QStringList {};
        QTest::newRow("a file, not a folder") << check << QStringList { "--check", "%F/file" }
                                              << "Lumora: %F/file: not a folder" << QStringList {} << QStringList {};
        QTest::newRow("out needs a file") << exp << QStringList { "--export-epub", "--out" }
                                          << "Lumora: --out needs a file name" << QStringList {} << QStringList {};
    }

    void parse()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, stories);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A folder distinct from the temporary one, so that a defaulted folder cannot pass for a
        // given one.
        const QString program = dir.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program));
        // Rows are built before the temporary folder exists, so they carry placeholders: "%F/none"
        // becomes that folder's path followed by "/none". Taking the string by value leaves the
        // caller's copy unchanged.
        const auto fill = [&](QString s) {
            return s.replace(QLatin1String("%F"), dir.path()).replace(QLatin1String("%P"), program);
        };
        for (QString &a : arguments)
            a = fill(a);
        for (QString &f : folders)
            f = fill(f);

        QString outText, errText;
        // A QTextStream built on a string appends to it directly, so errText can be compared later
        // without a flush.
        QTextStream out(&outText), err(&errText);
        const CommandSyntax &syntax = SyntaxOf(ReaderCommand::Kind(kind));
        CommandRun run(syntax, out, err);
        const std::optional<CommandArguments> parsed = run.parse(arguments, program);
        if (!fault.isEmpty()) {
            // A usage fault names the problem and then the command's own usage line.
            QVERIFY(!parsed);
            // The whole error text is compared, so an extra or missing line fails too.
            QCOMPARE(errText, fill(fault) + QLatin1Char('\n') + syntax.usageLine() + QLatin1Char('\n'));
            return;
        }
        // Stops the test before the empty optional is dereferenced below, and prints the reported
        // fault as the reason.
        QVERIFY2(parsed, qPrintable(errText));
        QCOMPARE(parsed->folders, folders);
        // Also runs for --check, where no story was given and the list must come back empty.
        QCOMPARE(parsed->valuesOf(QStringLiteral("--story")), stories);
    }

    void usageLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("line");
        QTest::newRow("check") << int(ReaderCommand::Kind::Check) << "usage: Lumora --check [FOLDER] [--json]";
        QTest::newRow("align") << int(ReaderCommand::Kind::Align)
                               << "usage: Lumora --align [FOLDER] [--story N]... [--force] [--json]";
        QTest::newRow("export") << int(ReaderCommand::Kind::ExportEpub)
                                << "usage: Lumora --export-epub [FOLDER] [--out FILE] [--no-voice] [--json]";
        QTest::newRow("import") << int(ReaderCommand::Kind::Import)
                                << "usage: Lumora --import SOURCE FOLDER [--base BOOK] [--crop] [--json]";
    }

    // Book makers' scripts call these lines; each command's help lists its own.
    void usageLines()
    {
        QFETCH(int, kind);
        QFETCH(QString, line);
        QCOMPARE(SyntaxOf(ReaderCommand::Kind(kind)).usageLine(), line);
        // The general help must hold the same form without its prefix, for example "Lumora --check
        // [FOLDER] [--json]".
        QVERIFY(ReaderUsage().contains(line.mid(QStringLiteral("usage: ").size())));
    }

    void readerCommand_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fault");
        using K = ReaderCommand::Kind;
        QTest::newRow("none") << QStringList {} << int(K::Read) << "";
        QTest::newRow("export") << QStringList { "--export-epub", "book" } << int(K::ExportEpub) << "";
        // Help is chosen even after another command, where two ordinary commands would be a fault.
        QTest::newRow("help wins") << QStringList { "--check", "-h" } << int(K::Help) << "";
        QTest::newRow("two commands") << QStringList { "--export-epub", "--check" } << int(K::Fault)
                                      << "--export-epub and --check are separate commands";
        // Faults at this level are bare text, without the "Lumora: " prefix or usage line that
        // CommandRun writes.
        QTest::newRow("unknown") << QStringList { "--fast" } << int(K::Fault) << "unknown option --fast";
        // The same word is accepted after --export-epub above; it is a fault only when no command
        // precedes it.
        QTest::newRow("a word") << QStringList { "book" } << int(K::Fault) << "the reader takes no arguments: book";
        QTest::newRow("version") << QStringList { "--version" } << int(K::Version) << "";
        QTest::newRow("version and more")
            << QStringList { "--version", "book" } << int(K::Fault) << "--version takes no arguments";
    }

    void readerCommand()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, fault);
        QList<QByteArray> bytes { "Lumora" };
        for (const QString &a : arguments)
            bytes.append(a.toLocal8Bit());
        // These pointers lead into the byte arrays, so the list is filled first and must stay
        // unchanged until parsing ends.
        std::vector<char *> argv;
        for (QByteArray &b : bytes)
            argv.push_back(b.data());
        const ReaderCommand command = ParseReaderCommand(int(argv.size()), argv.data());
        QCOMPARE(int(command.kind), kind);
        QCOMPARE(command.fault, fault);
    }
};

QTEST_GUILESS_MAIN(TestCommandRun)
#include "tst_commandrun.moc"
