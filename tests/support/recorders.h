#pragma once
// Stand-ins that tests install for the desktop and the error box, recording what the
// reader asked of them.

#include "platform/core/desktop.h"

#include <QStringList>

namespace Lumora::Test {

class RecordingDesktop final : public Desktop
{
public:
    RecordingDesktop();
    ~RecordingDesktop() override;

    void setMainWindow(QWidget *) override { }
    void hideTaskbar() override
    {
        calls << QStringLiteral("hideTaskbar");
        taskbarHidden = true;
    }
    void showTaskbar() override
    {
        calls << QStringLiteral("showTaskbar");
        taskbarHidden = false;
    }
    void addFontResource(const QString &path) override { calls << QStringLiteral("addFont ") + path; }
    void removeFontResource(const QString &path) override { calls << QStringLiteral("removeFont ") + path; }
    bool setCurrentDirectory(const QString &path) override;
    QString currentDirectory() const override { return m_current; }
    void endProcess(int status) override
    {
        calls << QStringLiteral("endProcess %1").arg(status);
        exitStatus = status;
    }

    QStringList calls;
    bool taskbarHidden = false;
    int exitStatus = -1;

private:
    QString m_current;
};

// Collects the texts the error box would show, for as long as it lives.
class ErrorRecorder
{
public:
    ErrorRecorder();
    ~ErrorRecorder();
    QStringList errors;
};

} // namespace Lumora::Test
