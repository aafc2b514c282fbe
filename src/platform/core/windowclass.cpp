// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/windowclass.h"

#include <QGuiApplication>
#include <QWindow>

namespace Lumora {

void SetWindowClass(const QString &id)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The X11 plugin forms the class once, as the first window is made, from the
    // application's name and the resource name: made here, that window fixes both to id
    // for every window after it.
    const QString name = QCoreApplication::applicationName();
    const bool hadResourceName = qEnvironmentVariableIsSet("RESOURCE_NAME");
    const QByteArray resourceName = qgetenv("RESOURCE_NAME");
    QCoreApplication::setApplicationName(id);
    qputenv("RESOURCE_NAME", id.toLocal8Bit());
    {
        QWindow first;
        first.create();
    }
    QCoreApplication::setApplicationName(name);
    if (hadResourceName)
        qputenv("RESOURCE_NAME", resourceName);
    else
        qunsetenv("RESOURCE_NAME");
}

} // namespace Lumora
