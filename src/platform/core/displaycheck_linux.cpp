// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Wayland compositor is asked by connecting to its socket, which costs next to nothing; an
// X server is not asked, its failure is caught as the toolkit reports it.

#include "platform/core/displaycheck.h"

#include <QByteArray>
#include <QDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace Lumora {

namespace {

// Empty when the X server of DISPLAY takes a connection.
// Whether an X server answers is left to the toolkit, which connects anyway: asking first
// would cost the start a second connection. DisplayFailureReport turns its failure into one line.
QString xProblem()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no display: DISPLAY is not set");
    return {};
}

QString waylandProblem()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return QStringLiteral("no display: WAYLAND_DISPLAY is not set");
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QStringLiteral("no Wayland display: XDG_RUNTIME_DIR is not set");
        path = runtime + '/' + name;
    }
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return QStringLiteral("cannot open Wayland display %1").arg(QString::fromLocal8Bit(name));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return reached ? QString() : QStringLiteral("cannot open Wayland display %1").arg(QString::fromLocal8Bit(name));
}

} // namespace

QString DisplayProblem()
{
    // The first platform the toolkit is told to try, without its options ("xcb:x=1").
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM").split(';').first().split(':').first().trimmed();
    if (asked == "xcb")
        return xProblem();
    if (asked.startsWith("wayland"))
        return waylandProblem();
    if (!asked.isEmpty())
        return {};
    // The toolkit's own choice: either will do.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    return waylandProblem();
}

namespace {

const char *t_program = nullptr;
QtMessageHandler t_previous = nullptr;

void reportFailure(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (type == QtFatalMsg) {
        // The toolkit found no windowing system it could open: say so in one line, as the
        // other faults of the command line are said, and end as they end.
        const QByteArray display = qgetenv("DISPLAY");
        const QString where = !display.isEmpty()
            ? QStringLiteral("cannot open display %1").arg(QString::fromLocal8Bit(display))
            : QStringLiteral("cannot open Wayland display %1").arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s: %s\n", t_program, where.toLocal8Bit().constData());
        std::fflush(stderr);
        _exit(1);
    }
    // The plugin's own notes on the way to that failure are not for the terminal.
    if (category.startsWith("qt.qpa.xcb") || category.startsWith("qt.qpa.plugin")
        || category.startsWith("qt.qpa.wayland"))
        return;
    if (t_previous)
        t_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

DisplayFailureReport::DisplayFailureReport(const char *program)
{
    t_program = program;
    t_previous = qInstallMessageHandler(reportFailure);
}

DisplayFailureReport::~DisplayFailureReport()
{
    qInstallMessageHandler(t_previous);
    t_previous = nullptr;
}

} // namespace Lumora
