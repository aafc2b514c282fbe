// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's --check: usage faults, the exit status, the JSON document, and hostile
// trees (a folder, a pipe, an unreadable file, a 2 GB sparse picture, link loops), each
// giving a clear finding and never a hang.

#include "checkfixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Lumora::Test;

namespace {

using Setup = void (*)(BookFixture &);

// Holds what one run of the program left behind. After a timeout only the defaults stand, so tests
// look at finished before they read the other fields.
struct Run
{
    bool finished = false;
    int status = -1;
    QStringList out;
    // The undecoded bytes of standard output, for the JSON parser; out holds the same output
    // decoded and cut into lines.
    QByteArray rawOut;
    QString err;
};

// A hang is a failure: the check must end well within the deadline on any tree.
Run check(const QStringList &arguments, int deadlineMs = 60000)
{
    QProcess p;
    p.start(QStringLiteral(LUMORA_PROGRAM), arguments);
    Run run;
    run.finished = p.waitForFinished(deadlineMs);
    if (!run.finished) {
        // The second wait lets the killed process end before p is destroyed, since QProcess must
        // not be destroyed while its process runs.
        p.kill();
        p.waitForFinished();
        return run;
    }
    // An exit code means something only after a normal exit. A crash gives -1, which matches none
    // of the statuses 0, 1 and 2 that the tests expect.
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.rawOut = p.readAllStandardOutput();
    // Skipping empty parts drops the piece after the last line end, so "a\nb\n" gives two lines
    // and no output gives an empty list. Blank lines in the output go unseen.
    run.out = QString::fromUtf8(run.rawOut).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

} // namespace

// QVariant must know the function pointer type before a test table can carry it as a column. The
// macro has to stand at global scope, ahead of its first use below.
Q_DECLARE_METATYPE(Setup)

class TestCheckCommand : public QObject
{
    Q_OBJECT

private slots:
    // The rows write %F because the book's folder exists only once the test function has built its
    // fixture; the test then puts the real path into both columns.
    void usageFaults_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no such folder") << QStringList { "--check", "%F/nowhere" }
                                        << "Lumora: %F/nowhere: no such folder";
        QTest::newRow("a file, not a folder")
            << QStringList { "--check", "%F/data/pages.dat" } << "Lumora: %F/data/pages.dat: not a folder";
        QTest::newRow("unknown option") << QStringList { "--check", "--fast", "%F" } << "Lumora: unknown option --fast";
        QTest::newRow("two folders") << QStringList { "--check", "%F", "%F/data" }
                                     << "Lumora: one folder only: %F/data";
    }

    void usageFaults()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        BookFixture book;
        const Run run = check(Expanded(arguments, book.folder()));
        QVERIFY(run.finished);
        // Status 2 sets a usage fault apart from a check that ran and found errors, which gives 1.
        // Standard output stays empty, so the complaint is on standard error alone.
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        // The line end is part of the match, so a message that runs on after the expected text
        // fails. The usage text shares the stream, hence contains and not equality.
        QVERIFY2(run.err.contains(problem.replace(QStringLiteral("%F"), book.folder()) + QLatin1Char('\n')),
            qPrintable(run.err));
        QVERIFY(run.err.contains(QLatin1String("usage: Lumora --check [FOLDER] [--json]")));
    }

    void exitStatus_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("status");
        // The cast turns each captureless lambda into the one pointer type of the column; every
        // lambda has a type of its own, which the table would not accept.
        QTest::newRow("clean") << Setup([](BookFixture &) {}) << 0;
        QTest::newRow("warnings only") << Setup([](BookFixture &b) {
            b.write(QStringLiteral("label/label.dat"), "One\r\n");
        }) << 0;
        QTest::newRow("an error") << Setup([](BookFixture &b) { b.remove(QStringLiteral("pic/b1.bmp")); }) << 1;
    }

    void exitStatus()
    {
        QFETCH(Setup, setup);
        QFETCH(int, status);
        BookFixture book;
        // Fonts go in before setup runs, so each row's change is made to a complete book and the
        // status comes from that change.
        AddFonts(book);
        setup(book);
        const Run run = check({ QStringLiteral("--check"), book.folder() });
        QVERIFY(run.finished);
        QCOMPARE(run.status, status);
    }

    // --json holds the same findings as the lines, in the same order, and a summary.
    void jsonHoldsTheSameFindings()
    {
        BookFixture book;
        AddFonts(book);
        book.remove(QStringLiteral("data/Top.bmp"));
        book.write(QStringLiteral("data/pages.dat"), "1\r\nx\r\n2\r\n3\r\n");
        // The length is given because a plain C string would end at the zero byte and leave only
        // "a".
        book.write(QStringLiteral("text/b2.txt"), QByteArray("a\0b", 3));
        const Run lines = check({ QStringLiteral("--check"), book.folder() });
        const Run json = check({ QStringLiteral("--check"), QStringLiteral("--json"), book.folder() });
        QVERIFY(lines.finished && json.finished);
        QCOMPARE(json.status, lines.status);

        QJsonParseError error;
        const QJsonObject doc = QJsonDocument::fromJson(json.rawOut, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QStringList fromJson;
        int errors = 0;
        // Each JSON finding is put back into the form of a printed line: severity "error", file
        // "./pic/b2.bmp", when "page 2" and the message become "error: ./pic/b2.bmp: page 2:
        // Bitmap image is not valid."
        for (const QJsonValue &v : doc.value(QLatin1String("findings")).toArray()) {
            const QJsonObject f = v.toObject();
            const QString severity = f.value(QLatin1String("severity")).toString();
            errors += severity == QLatin1String("error");
            fromJson.append(severity + QStringLiteral(": ") + f.value(QLatin1String("file")).toString()
                + QStringLiteral(": ") + f.value(QLatin1String("when")).toString() + QStringLiteral(": ")
                + f.value(QLatin1String("message")).toString());
        }
        QCOMPARE(fromJson, lines.out);
        // Two empty lists would also compare equal, so this makes sure that there were findings to
        // compare.
        QVERIFY(errors >= 2);
        const QJsonObject summary = doc.value(QLatin1String("summary")).toObject();
        QCOMPARE(summary.value(QLatin1String("errors")).toInt(), errors);
        // Whatever is not an error must be counted as a warning: five findings with two errors
        // have to give three warnings.
        QCOMPARE(summary.value(QLatin1String("warnings")).toInt(), int(fromJson.size()) - errors);
        QCOMPARE(summary.value(QLatin1String("status")).toInt(), 1);
    }

    void hostileTrees_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("folder in place of the page index") << Setup([](BookFixture &b) {
            b.remove(QStringLiteral("data/pages.dat"));
            QDir().mkpath(b.path(QStringLiteral("data/pages.dat")));
        }) << QStringList { "error: ./data/pages.dat: start-up: page index: Cannot open file %F/data/pages.dat." };
        QTest::newRow("pipe in place of the music list") << Setup([](BookFixture &b) {
            b.remove(QStringLiteral("midi/mus.lst"));
            // The old file must go first, as mkfifo fails on an existing name. Opening a pipe for
            // reading blocks until a writer comes, and none does here, so a plain open would run
            // into the deadline. A failed QVERIFY leaves only this lambda; the test goes on.
            QVERIFY(mkfifo(QFile::encodeName(b.path(QStringLiteral("midi/mus.lst"))).constData(), 0644) == 0);
        }) << QStringList { "error: ./midi/mus.lst: start-up: layout: Cannot open file ./midi/mus.lst." };
        QTest::newRow("pipe in place of a page text")
            << Setup([](BookFixture &b) {
                   b.remove(QStringLiteral("text/b1.txt"));
                   // A page text is read for showing and for printing, so one bad file gives two
                   // findings.
                   QVERIFY(mkfifo(QFile::encodeName(b.path(QStringLiteral("text/b1.txt"))).constData(), 0644) == 0);
               })
            << QStringList { "error: ./text/b1.txt: page 1: Cannot open file %F/text/b1.txt.",
                   "error: ./text/b1.txt: printing page 1: Cannot open file %F/text/b1.txt." };
        QTest::newRow("2 GB sparse picture") << Setup([](BookFixture &b) {
            QFile f(b.path(QStringLiteral("pic/b2.bmp")));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Growing the file writes no data, and it reads as zeros, which are no bitmap header.
            // The size is 2147483648, one more than an int holds, so the first factor is a qint64
            // to keep the product from overflowing.
            QVERIFY(f.resize(qint64(2) * 1024 * 1024 * 1024));
        }) << QStringList { "error: ./pic/b2.bmp: page 2: Bitmap image is not valid." };
        QTest::newRow("link loop in place of a picture")
            << Setup([](BookFixture &b) {
                   b.remove(QStringLiteral("pic/b3.bmp"));
                   // A relative target is resolved from the link's own folder, so this link points
                   // at itself and can never be opened. It counts as a missing picture.
                   QVERIFY(QFile::link(QStringLiteral("b3.bmp"), b.path(QStringLiteral("pic/b3.bmp"))));
               })
            << QStringList { "error: ./pic/b3.bmp: page 3: story 3 has no picture; the page shows ./pic/berror.bmp "
                             "instead" };
        QTest::newRow("link to a folder above") << Setup([](BookFixture &b) {
            // From text, ".." is the book's folder, so a walk that followed the link would meet
            // text/up again at every level. The link is reported once, as a file.
            QVERIFY(QFile::link(QStringLiteral(".."), b.path(QStringLiteral("text/up"))));
        }) << QStringList { "warning: ./text/up: tree: nothing reads this file (a misspelt name?)" };
        QTest::newRow("folder in place of the click")
            << Setup([](BookFixture &b) {
                   b.remove(QStringLiteral("snd/click.wav"));
                   QDir().mkpath(b.path(QStringLiteral("snd/click.wav")));
               })
            << QStringList { "error: ./snd/click.wav: start-up: layout: \"./snd/click.wav\" is a folder, not a sound "
                             "file." };
    }

    void hostileTrees()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        BookFixture book;
        AddFonts(book);
        setup(book);
        const Run run = check({ QStringLiteral("--check"), book.folder() });
        QVERIFY2(run.finished, "the check hung");
        // The whole output is compared, so an extra finding fails the row just as a missing one
        // does.
        QCOMPARE(run.out, Expanded(expected, book.folder()));
        // With no error line expected, isEmpty gives 1 and the status is 1 - 1 = 0, as for the
        // link to a folder above; with an error line it is 1 - 0 = 1.
        QCOMPARE(run.status, 1 - int(expected.filter(QStringLiteral("error:")).isEmpty()));
    }

    // A file the reader may not read is an error, not a crash; root reads everything.
    void unreadableFile()
    {
        if (geteuid() == 0)
            QSKIP("root reads a file whatever its permissions");
        BookFixture book;
        AddFonts(book);
        // Mode 0 takes the read right from the owner too, who is the user running the check.
        QVERIFY(chmod(QFile::encodeName(book.path(QStringLiteral("text/b2.txt"))).constData(), 0) == 0);
        const Run run = check({ QStringLiteral("--check"), book.folder() });
        QVERIFY(run.finished);
        QCOMPARE(run.out,
            Expanded({ "error: ./text/b2.txt: page 2: Cannot open file %F/text/b2.txt.",
                         "error: ./text/b2.txt: printing page 2: Cannot open file %F/text/b2.txt." },
                book.folder()));
        QCOMPARE(run.status, 1);
    }
};

QTEST_MAIN(TestCheckCommand)
#include "tst_checkcommand.moc"
