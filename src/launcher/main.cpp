// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Porchlet: the launcher's entry. Everything it runs lives in the launcher library.

#include "assets/builtinpictures.h"
#include "launcher/tform1.h"
#include "platform/core/desktop.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Lumora::BuiltinPicture(QStringLiteral("ProgramIcon")))));
    // Ties the window to the book's menu entry, for the icon desktops show beside it.
    QGuiApplication::setDesktopFileName(QStringLiteral("lumora-zorelia"));
    Lumora::InstallRussianTranslations(app);

    Lumora::TForm1 Form1(QApplication::applicationFilePath());
    Form1.show();
    return app.exec();
}
