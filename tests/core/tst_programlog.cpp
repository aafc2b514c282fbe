// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's log: the chosen categories go to its file, begun anew with a run's first
// message, and nowhere else; every other message keeps its way.

#include "platform/core/programlog.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace Lumora;

namespace {

Q_LOGGING_CATEGORY(lcOutput, "lumora.media.output", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSpeech, "lumora.speech", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSpeechLike, "lumora.speechless", QtInfoMsg)
Q_LOGGING_CATEGORY(lcReadAloud, "lumora.readaloud", QtInfoMsg)

// The way messages took before the log: recorded instead of printed.
QStringList passedOn;

void recordMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    passedOn << QString::fromLatin1(context.category) + QLatin1String(": ") + message;
}

QStringList logLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            lines << QString::fromUtf8(line).section(QLatin1Char(' '), 1); // without the time
    }
    return lines;
}

const QStringList kCategories = { QStringLiteral("lumora.media."), QStringLiteral("lumora.speech") };

} // namespace

class TestProgramLog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        passedOn.clear();
        qInstallMessageHandler(recordMessage);
    }

    void cleanup() { qInstallMessageHandler(nullptr); }

    // A category named, or under a name ending in '.', goes to the file only; a name that
    // merely starts alike, or another category, keeps its way.
    void routesByCategory()
    {
        QTemporaryDir state;
        const QString path = state.path() + QStringLiteral("/lumora/lumora.log");
        StartProgramLog(path, kCategories);
        qCInfo(lcOutput, "no sound output");
        qCWarning(lcSpeech, "no Russian voice");
        qCWarning(lcSpeechLike, "not ours");
        qCWarning(lcReadAloud, "label file passed over");
        QCOMPARE(logLines(path),
            QStringList({ QStringLiteral("info lumora.media.output: no sound output"),
                QStringLiteral("warning lumora.speech: no Russian voice") }));
        QCOMPARE(passedOn,
            QStringList({ QStringLiteral("lumora.speechless: not ours"),
                QStringLiteral("lumora.readaloud: label file passed over") }));
    }

    // Each run begins the file anew with its first message; a run with nothing to say
    // leaves the last run's log.
    void eachRunBeginsAnew()
    {
        QTemporaryDir state;
        const QString path = state.path() + QStringLiteral("/lumora.log");
        StartProgramLog(path, kCategories);
        qCInfo(lcOutput, "first run");
        StartProgramLog(path, kCategories);
        QCOMPARE(logLines(path), QStringList { QStringLiteral("info lumora.media.output: first run") });
        qCInfo(lcOutput, "second run");
        QCOMPARE(logLines(path), QStringList { QStringLiteral("info lumora.media.output: second run") });
    }

    // Where the file cannot be written, the messages keep their way rather than vanish.
    void unwritableFileFallsBack()
    {
        QTemporaryDir state;
        QFile blocker(state.path() + QStringLiteral("/lumora"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        StartProgramLog(state.path() + QStringLiteral("/lumora/lumora.log"), kCategories);
        qCInfo(lcOutput, "no sound output");
        QCOMPARE(passedOn, QStringList { QStringLiteral("lumora.media.output: no sound output") });
    }

    // The state folder: $XDG_STATE_HOME when it is absolute, else ~/.local/state.
    void path_data()
    {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << QByteArray("/var/tmp/st") << "/var/tmp/st/lumora/lumora.log";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/state/lumora/lumora.log";
        QTest::newRow("relative") << QByteArray("st") << QDir::homePath() + "/.local/state/lumora/lumora.log";
    }

    void path()
    {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        const QByteArray was = qgetenv("XDG_STATE_HOME");
        if (stateHome.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        QCOMPARE(ProgramLogPath(QStringLiteral("lumora")), expected);
        qputenv("XDG_STATE_HOME", was);
    }
};

QTEST_GUILESS_MAIN(TestProgramLog)
#include "tst_programlog.moc"
