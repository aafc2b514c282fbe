// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs answer their command line alike, from the disc folder, with no display.

#include <QProcess>
#include <QtTest>

namespace {

// Starts each of the two programs as a child process with a controlled environment and checks its
// exit status and the beginning of what it prints. Each table row supplies a program, its
// arguments and an optional display; run() turns them into a Run, which answers() compares with
// the row's expectations. Rows share no state, since every one starts a fresh process.
struct Run
{
    int status = -1;
    QByteArray out, err;
};

// The program run with no windowing system to reach at all.
Run run(const QString &program, const QStringList &arguments, const QString &display = QString())
{
    // Everything else is inherited; the three display variables go first, so DISPLAY exists only
    // when a row asks for it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QLatin1String(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    // Settings looked up through this variable land in a temporary folder, not in the user's own
    // configuration.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::tempPath() + QStringLiteral("/lumora-commandline-config"));
    QProcess p;
    p.setProcessEnvironment(env);
    // With LUMORA_DISC_DIR unset the path becomes "/Porchlet", and unless such a program exists
    // the row fails with status -1.
    p.start(qEnvironmentVariable("LUMORA_DISC_DIR") + QLatin1Char('/') + program, arguments);
    Run r;
    // Also false when the program never started, so both that and a 20-second hang leave status at
    // -1 with no output kept.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash becomes -2; neither it nor -1 matches an expected status of 0, 1 or 2.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display"); // DISPLAY, or none set
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // how standard output begins
        QTest::addColumn<QString>("err"); // how standard error begins
        for (const QString program : { "Porchlet", "Lumora" }) {
            // Holds the bytes that p.data() points to while addRow formats the row's name.
            const QByteArray p = program.toLatin1();
            QTest::addRow("%s --help", p.data()) << program << QStringList { "--help" } << QString() << 0
                                                 << QStringLiteral("usage: %1").arg(program) << QString();
            QTest::addRow("%s -h", p.data())
                << program << QStringList { "-h" } << QString() << 0 << QStringLiteral("usage: ") << QString();
            QTest::addRow("%s --version", p.data()) << program << QStringList { "--version" } << QString() << 0
                                                    << QStringLiteral("%1 0.").arg(program) << QString();
            QTest::addRow("%s unknown option", p.data())
                << program << QStringList { "--fullscreen" } << QString() << 2 << QString()
                << QStringLiteral("%1: unknown option --fullscreen\nusage: ").arg(program);
            QTest::addRow("%s stray argument", p.data()) << program << QStringList { "book" } << QString() << 2
                                                         << QString() << QStringLiteral("%1: ").arg(program);
            QTest::addRow("%s no display", p.data())
                << program << QStringList() << QString() << 1 << QString()
                << QStringLiteral("%1: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n").arg(program);
            QTest::addRow("%s display that does not answer", p.data())
                << program << QStringList() << QStringLiteral(":93517") << 1 << QString()
                << QStringLiteral("%1: cannot open display :93517\n").arg(program);
        }
    }

    void answers()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run r = run(program, arguments, display);
        QCOMPARE(r.status, status);
        // An empty expected prefix matches any output, so rows with status 2 leave standard output
        // unchecked.
        QVERIFY2(QString::fromUtf8(r.out).startsWith(out), r.out.constData());
        QVERIFY2(QString::fromUtf8(r.err).startsWith(err), r.err.constData());
        // A fault that is not about the options is one line, with nothing of the toolkit's.
        if (status == 1)
            QCOMPARE(r.err.count('\n'), 1);
        // The empty err prefix in the status 0 rows would let warnings through; this check rejects
        // them.
        if (status == 0)
            QVERIFY(r.err.isEmpty());
    }
};

// Creates no GUI application, so the test itself also runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
