// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Porchlet: the launcher's entry. Everything it runs lives in the launcher library.

#include "assets/builtinpictures.h"
#include "launcher/tform1.h"
#include "platform/core/desktop.h"
#include "platform/core/runtimefolder.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    // A run outside a login session gets a private runtime folder instead of a warning; the
    // reader started from here inherits it.
    Lumora::EnsureRuntimeFolder(QDir::tempPath());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Lumora::BuiltinPicture(QStringLiteral("ProgramIcon")))));
    // Ties the window to the book's menu entry: desktops show its icon and name on it.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMORA_APP_ID));
    Lumora::InstallRussianTranslations(app);

    Lumora::TForm1 Form1(QApplication::applicationFilePath());
    Form1.show();
    return app.exec();
}
