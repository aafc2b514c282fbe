// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/desktop.h"

#include "platform/core/paths.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <cstdio>
#include <unistd.h>

namespace Lumora {

namespace {

// Waits until the window system reports the full-screen state and the window covering
// its screen, or until the time runs out. Qt takes a requested state as in force at once,
// but the window manager applies it later: first the state, then the new geometry. A move
// made in between reaches the window manager as the move of an ordinary window, which
// leaves it decorated and out of the full-screen state.
class FullScreenWait : public QObject
{
public:
    explicit FullScreenWait(QWindow *window)
        : m_window(window)
    {
    }

    void run(int timeoutMs)
    {
        m_window->installEventFilter(this);
        QTimer::singleShot(timeoutMs, &m_loop, &QEventLoop::quit);
        m_loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_window->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || !event->spontaneous())
            return false;
        // The window system's own report of the state arrives as a spontaneous event; the
        // state it reports is the window's state by the time the event is delivered.
        if (event->type() == QEvent::WindowStateChange)
            m_stateReported = m_window->windowStates() & Qt::WindowFullScreen;
        if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Move
            || event->type() == QEvent::Resize) {
            const bool covers = !m_window->screen() || m_window->geometry() == m_window->screen()->geometry();
            if (m_stateReported && covers)
                m_loop.quit();
        }
        return false;
    }

private:
    QWindow *m_window;
    bool m_stateReported = false;
    QEventLoop m_loop;
};

// Linux desktops have no taskbar window to hide; the main window taking the full-screen
// state covers the panels instead, and leaving it gives them back.
class LinuxDesktop final : public Desktop
{
public:
    void setMainWindow(QWidget *window) override { m_window = window; }

    // Returns once the window manager has applied the state, so that a move that follows
    // does not undo it; a window not on screen yet takes the state when it is mapped.
    void hideTaskbar() override
    {
        if (!m_window || (m_window->windowState() & Qt::WindowFullScreen))
            return;
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
        if (m_window->isVisible() && m_window->windowHandle())
            FullScreenWait(m_window->windowHandle()).run(2000);
    }

    void showTaskbar() override
    {
        if (!m_window)
            return;
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
        // Moving a window drops the full-screen state from the widget at once, but not from
        // the window system's window: an X11 window manager ends the state on the move
        // itself, a Wayland compositor ignores the move and keeps the window full screen,
        // over everything but its own dialogs, and keeps the keyboard with it. The state is
        // left there too.
        if (QWindow *window = m_window->windowHandle(); window && (window->windowStates() & Qt::WindowFullScreen))
            window->setWindowStates(window->windowStates() & ~Qt::WindowFullScreen);
    }

    // A Wayland compositor sizes a maximised window itself and ends the connection of a
    // client whose window then has another size; a window of fixed size asks for the full
    // screen there instead, which it takes on showing in any case. Resizing a window drops
    // the maximised state from the widget but not from its window-system window, which
    // still asks for it when it is shown, so both are looked at.
    void fixWindowSize(QWidget *window) override
    {
        Desktop::fixWindowSize(window);
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return;
        QWindow *handle = window->windowHandle();
        const bool maximized = (window->windowState() & Qt::WindowMaximized)
            || (handle && (handle->windowStates() & Qt::WindowMaximized));
        if (!maximized)
            return;
        window->setWindowState((window->windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
        if (handle)
            handle->setWindowStates((handle->windowStates() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    }

    void addFontResource(const QString &path) override
    {
        const QString actual = QDir::current().absoluteFilePath(ResolveOnDisk(path));
        if (m_fonts.contains(actual))
            return;
        const int id = QFontDatabase::addApplicationFont(actual);
        if (id >= 0)
            m_fonts.insert(actual, id);
    }

    void removeFontResource(const QString &path) override
    {
        const QString actual = QDir::current().absoluteFilePath(ResolveOnDisk(path));
        const auto it = m_fonts.find(actual);
        if (it == m_fonts.end())
            return;
        QFontDatabase::removeApplicationFont(it.value());
        m_fonts.erase(it);
    }

    bool setCurrentDirectory(const QString &path) override { return QDir::setCurrent(path); }
    QString currentDirectory() const override { return QDir::currentPath(); }

    void endProcess(int status) override
    {
        std::fflush(nullptr);
        ::_exit(status);
    }

private:
    QPointer<QWidget> m_window;
    QHash<QString, int> m_fonts;
};

} // namespace

std::unique_ptr<Desktop> CreateSystemDesktop()
{
    return std::make_unique<LinuxDesktop>();
}

void InstallRussianTranslations(QApplication &app)
{
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const char *name : { "qtbase", "qt" }) {
        auto *translator = new QTranslator(&app);
        if (translator->load(russian, QString::fromLatin1(name), QStringLiteral("_"), dir))
            app.installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace Lumora
