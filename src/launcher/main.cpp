// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Porchlet: the launcher's entry. Everything it runs lives in the launcher library.

#include "assets/builtinpictures.h"
#include "launcher/launchercommand.h"
#include "launcher/tform1.h"
#include "platform/core/desktop.h"
#include "platform/core/displaycheck.h"
#include "platform/core/runtimefolder.h"
#include "platform/core/windowclass.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    // Decided before anything opens, and without a display.
    const Lumora::LauncherCommand command = Lumora::ParseLauncherCommand(argc, argv);
    switch (command.kind) {
    case Lumora::LauncherCommand::Kind::Help:
        std::fputs(Lumora::LauncherUsage().toLocal8Bit().constData(), stdout);
        return 0;
    case Lumora::LauncherCommand::Kind::Version:
        std::puts("Porchlet " LUMORA_VERSION);
        return 0;
    case Lumora::LauncherCommand::Kind::Fault:
        std::fprintf(stderr, "Porchlet: %s\n%s", command.fault.toLocal8Bit().constData(),
            Lumora::LauncherUsage().toLocal8Bit().constData());
        return 2;
    case Lumora::LauncherCommand::Kind::Greet:
        break;
    }
    // The toolkit would abort without a display; one line says why instead.
    if (const QString problem = Lumora::DisplayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "Porchlet: %s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    // A run outside a login session gets a private runtime folder instead of a warning; the
    // reader started from here inherits it.
    Lumora::EnsureRuntimeFolder(QDir::tempPath());
    // An X server that does not answer is found by the toolkit as it connects.
    auto displayFailure = std::make_optional<Lumora::DisplayFailureReport>("Porchlet");
    QApplication app(argc, argv);
    displayFailure.reset();
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Lumora::BuiltinPicture(QStringLiteral("ProgramIcon")))));
    // Ties the window to the book's menu entry: desktops show its icon and name on it.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMORA_APP_ID));
    Lumora::SetWindowClass(QStringLiteral(LUMORA_APP_ID));
    Lumora::InstallRussianTranslations(app);

    Lumora::TForm1 Form1(QApplication::applicationFilePath());
    Form1.show();
    return app.exec();
}
