// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's --align: usage faults (and the reader's own options checked before
// anything starts), one line per story and the exit status, the JSON document, a label
// file kept unless --force, and a write that fails part-way leaving the old file whole.

#include "../check/checkfixture.h"
#include "alignfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <array>

using namespace Lumora::Test;

namespace {

// What one run of the program left behind. The defaults describe a run that never ended, so a
// caller that checks only status still fails, since -1 equals no exit code expected of a run that
// ends by itself.
struct Run
{
    bool finished = false;
    // The exit code, or -1 when a signal ended the program or it did not finish in time.
    int status = -1;
    // Standard output cut into lines with empty ones dropped, so the newline after the last line
    // adds no entry and the size is the count of lines printed.
    QStringList out;
    QByteArray rawOut;
    QString err;
};

// A hang is a failure, and so is a reader started instead of a command.
Run lumora(const QStringList &arguments, const QString &shellPrefix = {})
{
    QProcess p;
    // With a prefix, the shell sets its limits and traps first and then becomes the program
    // through exec. The program's path is the operand that fills $0 and the arguments fill "$@",
    // so none of them is split or expanded again. Without exec the shell would stand between, and
    // a signal that killed the program would come back as an ordinary exit code of the shell.
    if (shellPrefix.isEmpty())
        p.start(QStringLiteral(LUMORA_PROGRAM), arguments);
    else
        p.start(QStringLiteral("/bin/sh"),
            QStringList { QStringLiteral("-c"), shellPrefix + QStringLiteral(" exec \"$0\" \"$@\""),
                QStringLiteral(LUMORA_PROGRAM) }
                + arguments);
    Run run;
    // Also false when the program could not be started at all, so a wrong path fails the test in
    // the same way as a hang.
    run.finished = p.waitForFinished(60000);
    if (!run.finished) {
        p.kill();
        // The killed process is waited for, so that the QProcess is not destroyed while its child
        // still runs.
        p.waitForFinished();
        return run;
    }
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.rawOut = p.readAllStandardOutput();
    run.out = QString::fromUtf8(run.rawOut).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// A file that cannot be opened reads as empty. Comparing with a text that is not empty therefore
// also proves that the file is there.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A book whose story 1 has its recording.
void record(BookFixture &book)
{
    // The page's text and the narration both come from AlignFixture's title and text, so the
    // recording says exactly the words the program reads from the book.
    AlignFixture::WriteStory(book);
    QVERIFY(Narration::writeWave(book.path(QStringLiteral("voice/b1.wav")), AlignFixture::Narrate()));
}

// A label file no run of the aligner would leave for this page: one line, where the page has 25
// words. Finding it unchanged shows that the file was not rewritten. A line holds start, end and
// word, with tabs between them.
const QByteArray OldLabels = "0.000000\t1.000000\tУтро\n";

} // namespace

// Each test makes a book folder of its own and runs the program on it as a separate process, then
// judges it by its output, exit status and the files in the folder. No state passes from one test
// to the next.
class TestAlignCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No samples means no narration to align. A skip here skips the whole class, including the
        // usage and help tests that need no speech.
        if (AlignFixture::Narrate().mono.empty())
            QSKIP("the speech library cannot speak on this machine");
    }

    void usageFaults_data()
    {
        // "%F" stands for the book's folder, which is not known until the test has made its book;
        // it may appear in the arguments and in the expected problem alike.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("usage");
        const QString align = QStringLiteral("usage: Lumora --align [FOLDER] [--story N]... [--force] [--json]");
        // Only the opening words are matched, so the rest of the reader's usage text can change
        // without touching these rows.
        const QString reader = QStringLiteral("usage: Lumora ");
        QTest::newRow("unknown option") << QStringList { "--align", "--fast", "%F" } << "Lumora: unknown option --fast"
                                        << align;
        QTest::newRow("story without a number")
            << QStringList { "--align", "%F", "--story" } << "Lumora: --story needs a story number" << align;
        QTest::newRow("story not a number") << QStringList { "--align", "%F", "--story", "nine" }
                                            << "Lumora: --story nine: not a story number" << align;
        QTest::newRow("two folders") << QStringList { "--align", "%F", "%F/data" } << "Lumora: one folder only: %F/data"
                                     << align;
        QTest::newRow("no such folder") << QStringList { "--align", "%F/nowhere" }
                                        << "Lumora: %F/nowhere: no such folder" << align;
        QTest::newRow("the reader's unknown option")
            << QStringList { "--fullscreen" } << "Lumora: unknown option --fullscreen" << reader;
        QTest::newRow("an argument to the reader")
            << QStringList { "%F" } << "Lumora: the reader takes no arguments: %F" << reader;
        QTest::newRow("check and align at once") << QStringList { "--check", "--align", "%F" }
                                                 << "Lumora: --check and --align are separate commands" << reader;
    }

    void usageFaults()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        QFETCH(QString, usage);
        BookFixture book;
        // A fault must be found before any work begins, so the book needs neither a recording nor
        // labels here.
        const Run run = lumora(Expanded(arguments, book.folder()));
        // Refused at once with exit status 2, the argument named, nothing on the output.
        QVERIFY(run.finished);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        // The newline closes the match: the message must end right after the argument it names.
        // The replacement changes the fetched copy of the text, not the table's row.
        QVERIFY2(run.err.contains(problem.replace(QStringLiteral("%F"), book.folder()) + QLatin1Char('\n')),
            qPrintable(run.err));
        QVERIFY2(run.err.contains(usage), qPrintable(run.err));
    }

    // --help names both commands and every option of theirs.
    void help()
    {
        const Run run = lumora({ QStringLiteral("--help") });
        QVERIFY(run.finished);
        QCOMPARE(run.status, 0);
        // The help is a requested answer, so it is looked for on standard output, with status 0,
        // where a usage fault goes to the error output with status 2.
        const QString text = QString::fromUtf8(run.rawOut);
        for (const char *option : { "--check [FOLDER] [--json]", "--align [FOLDER] [--story N]... [--force] [--json]",
                 "--story N", "--force", "--json", "--help" })
            QVERIFY2(text.contains(QLatin1String(option)), option);
    }

    // The labels are written once; a second run keeps them, --force writes them again.
    void keptUnlessForced()
    {
        BookFixture book;
        record(book);
        const QString labels = book.path(QStringLiteral("voice/b1.txt"));
        const QStringList align { QStringLiteral("--align"), book.folder() };

        const Run first = lumora(align);
        QCOMPARE(first.status, 0);
        QCOMPARE(first.out.size(), 1);
        // The 25 words are the title's 1, the first line's 13 and the second line's 11; one-letter
        // words count too.
        QVERIFY2(first.out[0].startsWith(QStringLiteral("aligned: ./voice/b1.txt: story 1: 25 of 25 words placed in ")),
            qPrintable(first.out[0]));
        // The length and the confidence depend on the voice, so only their form is checked. A list
        // of doubtful words may follow, since a word placed with doubt still counts as placed.
        QVERIFY(first.out[0].contains(QRegularExpression(
            QStringLiteral(" s of recording, confidence [01]\\.\\d\\d(; placed but doubtful: .*)?$"))));
        const QByteArray written = contents(labels);
        // One line for each placed word, the last one ended by a newline as well.
        QCOMPARE(written.count('\n'), 25);

        // The fresh labels give way to the old ones. Left in place, they would look the same
        // whether the next run kept them or wrote them again.
        QFile::remove(labels);
        book.write(QStringLiteral("voice/b1.txt"), OldLabels);
        const Run second = lumora(align);
        // Keeping a file is not a failure, so the status stays 0.
        QCOMPARE(second.status, 0);
        QCOMPARE(second.out,
            QStringList { QStringLiteral(
                "kept: ./voice/b1.txt: story 1: the label file exists and is kept (--force replaces it)") });
        QCOMPARE(contents(labels), OldLabels);

        const Run forced = lumora(align + QStringList { QStringLiteral("--force") });
        QCOMPARE(forced.status, 0);
        // Equal to the last byte: the same recording and text must give the same labels on every
        // run.
        QCOMPARE(contents(labels), written);
    }

    // One entry per story named, in order, with the summary; any failure makes the status 1.
    void jsonAndStatus()
    {
        BookFixture book;
        record(book);
        // The length 16 is given because the header holds zero bytes, at which a plain C string
        // would end. The 0x7f bytes then fill the format chunk's size field, which reads
        // 2139062143 with only 36 bytes left after it.
        book.write(QStringLiteral("voice/b2.wav"), QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) + QByteArray(40, '\x7f'));
        // Story 2 is named before story 1, so the entries below show that the order of the command
        // line is kept, and that a failed story does not stop the one after it.
        const Run run = lumora({ QStringLiteral("--align"), book.folder(), QStringLiteral("--story"),
            QStringLiteral("2"), QStringLiteral("--story"), QStringLiteral("1"), QStringLiteral("--json") });
        QCOMPARE(run.status, 1);
        QJsonParseError error;
        // The raw output is parsed whole, so any stray line before or after the document would be
        // a parse error.
        const QJsonObject doc = QJsonDocument::fromJson(run.rawOut, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray stories = doc.value(QStringLiteral("stories")).toArray();
        QCOMPARE(stories.size(), 2);
        const QJsonObject damaged = stories.at(0).toObject();
        QCOMPARE(damaged.value(QStringLiteral("story")).toInt(), 2);
        QCOMPARE(damaged.value(QStringLiteral("status")).toString(), QStringLiteral("error"));
        QCOMPARE(damaged.value(QStringLiteral("file")).toString(), QStringLiteral("./voice/b2.wav"));
        QVERIFY(damaged.value(QStringLiteral("message")).toString().contains(QStringLiteral("is damaged")));
        const QJsonObject aligned = stories.at(1).toObject();
        QCOMPARE(aligned.value(QStringLiteral("status")).toString(), QStringLiteral("aligned"));
        QCOMPARE(aligned.value(QStringLiteral("words")).toInt(), 25);
        QCOMPARE(aligned.value(QStringLiteral("placed")).toInt(), 25);
        QCOMPARE(aligned.value(QStringLiteral("format")).toString(), QStringLiteral("44100 Hz, 1 channel, 16-bit"));
        // A loose lower bound: 25 words at 150 a minute take about 10 seconds, before the 1.5
        // seconds of lead.
        QVERIFY(aligned.value(QStringLiteral("seconds")).toDouble() > 5);
        const QJsonObject summary = doc.value(QStringLiteral("summary")).toObject();
        QCOMPARE(summary.value(QStringLiteral("aligned")).toInt(), 1);
        QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 1);
        QCOMPARE(summary.value(QStringLiteral("status")).toInt(), 1);
    }

    void notThePage_data()
    {
        // The take picks the branch that makes the recording in the test. The reason is matched as
        // a beginning, so those ending in a colon leave the detail after it open.
        QTest::addColumn<QString>("take");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pink noise") << "pink noise"
                                    << "the recording does not match the page's text: ";
        QTest::newRow("silence") << "silence"
                                 << "the recording holds nothing but silence";
        QTest::newRow("another page's take") << "another page"
                                             << "the recording does not match the page's text: ";
        QTest::newRow("half the page") << "half"
                                       << "the recording does not match the page's text: ";
        QTest::newRow("a 0.05 s file") << "0.05 s"
                                       << "the recording is too short for the page's text: 0.05 s for 25 words";
    }

    // A recording that is not a take of the page fails its story with the reason, exit 1,
    // and the label file stays as it was, even with --force.
    void notThePage()
    {
        QFETCH(QString, take);
        QFETCH(QString, reason);
        BookFixture book;
        AlignFixture::WriteStory(book);
        // Noise and silence overwrite the samples of a true take, so they have its length and
        // cannot be refused for being too short.
        Narration::Narration n = AlignFixture::Narrate();
        if (take == QLatin1String("pink noise") || take == QLatin1String("silence")) {
            // Pink noise by summed octaves of white noise, as loud as speech.
            Narration::Random random(9);
            std::array<float, 6> octaves {};
            for (size_t i = 0; i < n.mono.size(); ++i) {
                // Octave o takes a new value every 2^o samples, so the higher ones change more
                // slowly. At sample 12, octaves 0, 1 and 2 change (12 divides by 1, 2 and 4) and
                // octaves 3 to 5 hold. Sample 0 sets all six.
                for (size_t o = 0; o < octaves.size(); ++o)
                    if (i % (size_t(1) << o) == 0)
                        octaves[o] = random.next();
                float sum = 0;
                for (float v : octaves)
                    sum += v;
                n.mono[i] = take == QLatin1String("silence") ? 0.0f : 0.05f * sum;
            }
        } else if (take == QLatin1String("another page")) {
            // The voice and speed are those of the right take, so it is the words that give it
            // away.
            n = Narration::narrate(QStringLiteral("Дорога\nТропинка бежала через луг к мельнице, и ветер качал "
                                                  "высокую траву у реки. Дед Тихон стоял у дверей весь белый от муки."),
                { QStringLiteral("ru+f3"), 150, 60 }, {});
        } else if (take == QLatin1String("half")) {
            n.mono.resize(n.mono.size() / 2);
        } else {
            // The first 0.05 s of the speech itself.
            const size_t from = Narration::sampleAt(n, n.truth[0]);
            // Cut from the first word's start, past the lead; at 44100 Hz this is 2205 samples.
            // The piece is built as a new vector before it replaces the one it is copied from.
            n.mono = std::vector<float>(
                n.mono.begin() + qsizetype(from), n.mono.begin() + qsizetype(from + size_t(0.05 * n.sampleRate)));
        }
        QVERIFY(Narration::writeWave(book.path(QStringLiteral("voice/b1.wav")), n));
        book.write(QStringLiteral("voice/b1.txt"), OldLabels);
        // Without --force the label file already there would be kept, and the recording would
        // never be judged.
        const Run run = lumora({ QStringLiteral("--align"), book.folder(), QStringLiteral("--story"),
            QStringLiteral("1"), QStringLiteral("--force") });
        QVERIFY(run.finished);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out.size(), 1);
        QVERIFY2(
            run.out[0].startsWith(QStringLiteral("error: ./voice/b1.wav: story 1: ") + reason), qPrintable(run.out[0]));
        QCOMPARE(contents(book.path(QStringLiteral("voice/b1.txt"))), OldLabels);
        // Exactly these two files: a refused story leaves no half-made file beside them.
        QCOMPARE(QDir(book.path(QStringLiteral("voice"))).entryList(QDir::Files),
            (QStringList { QStringLiteral("b1.txt"), QStringLiteral("b1.wav") }));
    }

    void checkHoldsLabelsAgainstSpeech_data()
    {
        // An empty warning means that the aligner must have nothing to say.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("warning");
        QTest::newRow("the labels --align wrote") << "none" << QString();
        QTest::newRow("the recording replaced by another page's take")
            << "another take"
            << "the labels mark words the recording does not say: the recording does not match";
        QTest::newRow("every label 0.7 s late")
            << "late"
            << "labels away from their words in the recording, as the aligner hears it: ";
    }

    // --check warns when a label file's words are not where the recording says them, as the
    // aligner judges it, and keeps quiet about the labels --align wrote.
    void checkHoldsLabelsAgainstSpeech()
    {
        QFETCH(QString, change);
        QFETCH(QString, warning);
        BookFixture book;
        record(book);
        // The labels start out as the aligner's own, so whatever it warns of later comes from the
        // change made below.
        QCOMPARE(lumora({ QStringLiteral("--align"), book.folder() }).status, 0);
        const QString labels = book.path(QStringLiteral("voice/b1.txt"));
        if (change == QLatin1String("another take")) {
            // Only the recording changes; the labels still name the first page's words. This take
            // has 29 words at 120 a minute, so it is longer than the one it replaces.
            QVERIFY(Narration::writeWave(book.path(QStringLiteral("voice/b1.wav")),
                Narration::narrate(QStringLiteral("Дорога\nТропинка бежала через луг к мельнице, и ветер качал "
                                                  "высокую траву у реки. Дед Тихон стоял у дверей весь белый от "
                                                  "муки. Мельница скрипела, и колесо медленно вертелось."),
                    { QStringLiteral("ru+f3"), 120, 60 }, {})));
        } else if (change == QLatin1String("late")) {
            QByteArray moved;
            for (const QByteArray &line : contents(labels).split('\n')) {
                const QList<QByteArray> f = line.split('\t');
                // The piece after the last newline is empty and has no three fields, so it is
                // passed over. Start and end move together, which keeps each word's length: 1.2 to
                // 1.5 becomes 1.9 to 2.2.
                if (f.size() == 3)
                    moved += QByteArray::number(f[0].toDouble() + 0.7, 'f', 6) + '\t'
                        + QByteArray::number(f[1].toDouble() + 0.7, 'f', 6) + '\t' + f[2] + '\n';
            }
            book.write(QStringLiteral("voice/b1.txt"), moved);
        }
        const Run run = lumora({ QStringLiteral("--check"), book.folder() });
        QVERIFY(run.finished);
        const QStringList found = run.out.filter(QStringLiteral("./voice/b1.txt"));
        // The check covers the whole book and may report other things, so only lines about this
        // label file that carry one of the aligner's two phrases are counted.
        const QStringList aligner = found.filter(QStringLiteral("as the aligner hears it"))
            + found.filter(QStringLiteral("the recording does not say"));
        if (warning.isEmpty()) {
            QVERIFY2(aligner.isEmpty(), qPrintable(aligner.join(QLatin1Char('\n'))));
            return;
        }
        QVERIFY2(aligner.size() == 1, qPrintable(run.out.join(QLatin1Char('\n'))));
        QVERIFY2(aligner[0].startsWith(QStringLiteral("warning: ./voice/b1.txt: page 1: ") + warning),
            qPrintable(run.out.join(QLatin1Char('\n'))));
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("status");
        // Files may grow to 512 bytes: the new labels stop part-way.
        QTest::newRow("write refused part-way") << "trap '' XFSZ; ulimit -f 1;" << 1;
        // Going over the limit raises XFSZ, which kills the program unless it is ignored. The row
        // above ignores it, and exec passes that on, so there the write fails with an error the
        // program can report.
        QTest::newRow("killed part-way") << "ulimit -f 1;" << -1;
    }

    void failedWriteKeepsOldFile()
    {
        QFETCH(QString, limit);
        QFETCH(int, status);
        BookFixture book;
        record(book);
        book.write(QStringLiteral("voice/b1.txt"), OldLabels);
        // --force is needed to reach the write at all. The limit binds only this child, not the
        // test, and 25 label lines come to more than 512 bytes.
        const Run run = lumora({ QStringLiteral("--align"), book.folder(), QStringLiteral("--force") }, limit);
        QVERIFY(run.finished);
        QCOMPARE(run.status, status);
        // Only a program that survives can name its error. A missing first line reads as an empty
        // string here, so the check fails with a message instead of stopping the test program.
        if (status == 1)
            QVERIFY2(run.out.value(0).startsWith(
                         QStringLiteral("error: ./voice/b1.txt: story 1: the label file cannot be written: ")),
                qPrintable(run.out.value(0)));
        // The old labels are there, whole.
        QCOMPARE(contents(book.path(QStringLiteral("voice/b1.txt"))), OldLabels);
        // A killed program has no chance to tidy up, so what it leaves beside the label file is
        // not checked.
        if (status == 1)
            QCOMPARE(QDir(book.path(QStringLiteral("voice"))).entryList(QDir::Files),
                (QStringList { QStringLiteral("b1.txt"), QStringLiteral("b1.wav") }));
    }
};

// The tests need an event loop's application object but no display. The moc file is included after
// the class because the class is declared in a source file.
QTEST_GUILESS_MAIN(TestAlignCommand)
#include "tst_aligncommand.moc"
