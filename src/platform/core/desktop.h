// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop services the reader relies on: the taskbar, private fonts, the current
// directory, the application title and the end of the process. The program makes the
// system's own and hands it to the windows that need it; tests hand in a recorder.

#include <QString>

#include <memory>

class QApplication;
class QWidget;

namespace Lumora {

class Desktop
{
public:
    virtual ~Desktop() = default;

    // The window whose state stands for the taskbar on desktops without one to hide.
    virtual void setMainWindow(QWidget *window) = 0;
    // Hiding returns once the desktop has applied it to a window on screen (or after a short
    // time if it never does), so that moving the window next does not undo it.
    virtual void hideTaskbar() = 0;
    virtual void showTaskbar() = 0;
    // Holds the window at the size it has now, a single fixed border; it keeps the state it
    // asked for wherever the desktop can honour that state at a fixed size.
    virtual void fixWindowSize(QWidget *window);
    // Fonts made available to this process only; a missing file is not reported.
    virtual void addFontResource(const QString &path) = 0;
    virtual void removeFontResource(const QString &path) = 0;
    virtual bool setCurrentDirectory(const QString &path) = 0;
    virtual QString currentDirectory() const = 0;
    virtual void endProcess(int status) = 0;
};

// The desktop the program runs on.
std::unique_ptr<Desktop> CreateSystemDesktop();

// Loads the toolkit's own translations so its dialogs speak Russian.
void InstallRussianTranslations(QApplication &app);

} // namespace Lumora
