#include "platform/core/desktop.h"

#include "platform/core/paths.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace Lumora {

namespace {

// Linux desktops have no taskbar window to hide; the main window taking the full-screen
// state covers the panels instead, and leaving it gives them back.
class LinuxDesktop final : public Desktop
{
public:
    void setMainWindow(QWidget *window) override { m_window = window; }

    void hideTaskbar() override
    {
        if (m_window)
            m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    }

    void showTaskbar() override
    {
        if (m_window)
            m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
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
