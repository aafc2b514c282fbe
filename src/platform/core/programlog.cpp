// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/programlog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace Lumora {

namespace {

// Holds the log's settings and open file in one process-wide state, which a Qt message handler
// consults for each message. A message of a chosen category is written to the file; the others,
// and those the file cannot take, go on to the handler that was installed before. The mutex covers
// the state because messages may come from several threads at once.
struct LogState
{
    QMutex mutex;
    QString path;
    QStringList categories;
    QtMessageHandler previous = nullptr;
    QFile file;
    bool failed = false;
};

LogState &state()
{
    static LogState s;
    return s;
}

// An entry ending in '.' matches as a prefix, any other only as the whole name: "lumora.media."
// takes in "lumora.media.engine", "lumora.media" does not.
bool routed(const LogState &s, const char *category)
{
    const QLatin1StringView name(category ? category : "");
    for (const QString &c : s.categories) {
        if (c.endsWith(QLatin1Char('.')) ? name.startsWith(c) : name == c)
            return true;
    }
    return false;
}

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "";
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LogState &s = state();
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&s.mutex);
        // Fatal messages skip the file whatever their category and go to the previous handler.
        if (type != QtFatalMsg && routed(s, context.category)) {
            // After a failed open, failed stops a new attempt on every message; StartProgramLog
            // clears it.
            if (!s.file.isOpen() && !s.failed) {
                // Opened on the first message, so a quiet run keeps the last run's log.
                QDir().mkpath(QFileInfo(s.path).absolutePath());
                s.file.setFileName(s.path);
                s.failed = !s.file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
            }
            if (s.file.isOpen()) {
                const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
                    + QLatin1String(levelName(type)) + QLatin1Char(' ') + QLatin1String(context.category)
                    + QLatin1String(": ") + message + QLatin1Char('\n');
                s.file.write(line.toUtf8());
                // Flushed line by line, so what was logged is not left in the buffer if the
                // program dies.
                s.file.flush();
                return;
            }
        }
        // Copied under the lock but called after its release: the mutex is not recursive, so a
        // handler that logged something itself would otherwise deadlock.
        previous = s.previous;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

QString ProgramLogPath(const QString &program)
{
    QString folder = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    // A relative path there is invalid under the XDG base-directory rules and is ignored.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.local/state");
    return folder + QStringLiteral("/lumora/") + program + QStringLiteral(".log");
}

void StartProgramLog(const QString &path, const QStringList &categories)
{
    LogState &s = state();
    {
        // Path and categories are set before the handler is installed, so the first message it
        // receives is already sorted by them.
        QMutexLocker lock(&s.mutex);
        s.path = path;
        s.categories = categories;
        // With the file closed, the next routed message opens the new path and truncates it.
        s.file.close();
        s.failed = false;
    }
    // Qt's default handler is returned as the previous one; ours never becomes its own.
    const QtMessageHandler previous = qInstallMessageHandler(handleMessage);
    if (previous != handleMessage) {
        QMutexLocker lock(&s.mutex);
        s.previous = previous;
    }
}

} // namespace Lumora
