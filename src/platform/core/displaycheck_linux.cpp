// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// X11 is asked through libxcb, opened at run time as the toolkit's own plugin opens it (so
// the server's authorisation is honoured); a Wayland compositor by connecting to its socket.

#include "platform/core/displaycheck.h"

#include <QByteArray>
#include <QDir>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace Lumora {

namespace {

// Empty when the X server of DISPLAY takes a connection.
QString xProblem()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display: DISPLAY is not set");
    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb)
        return {}; // nothing to ask with: the toolkit will say
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    QString problem;
    if (connect && hasError && disconnect) {
        void *connection = connect(display.constData(), nullptr);
        if (!connection || hasError(connection) != 0)
            problem = QStringLiteral("cannot open display %1").arg(QString::fromLocal8Bit(display));
        if (connection)
            disconnect(connection);
    }
    dlclose(xcb);
    return problem;
}

// Empty when the compositor of WAYLAND_DISPLAY takes a connection.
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
    const QString x = xProblem();
    if (x.isEmpty() || waylandProblem().isEmpty())
        return {};
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return x;
}

} // namespace Lumora
