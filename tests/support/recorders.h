// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins that tests hand to the reader for the desktop, the error box and the print
// preview, recording what the reader asked of them.

#include "platform/core/desktop.h"
#include "platform/core/errorbox.h"
#include "platform/report/reportpreview.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace Lumora {
class AudioEngine;
}

namespace Lumora::Test {

class RecordingDesktop final : public Desktop
{
public:
    void setMainWindow(QWidget *) override { }
    void hideTaskbar() override
    {
        taskbarHidden = true;
        note(QStringLiteral("hideTaskbar"));
    }
    void showTaskbar() override
    {
        taskbarHidden = false;
        note(QStringLiteral("showTaskbar"));
    }
    void addFontResource(const QString &path) override { note(QStringLiteral("addFont ") + path); }
    void removeFontResource(const QString &path) override { note(QStringLiteral("removeFont ") + path); }
    bool setCurrentDirectory(const QString &path) override;
    QString currentDirectory() const override { return m_current; }
    void endProcess(int status) override
    {
        exitStatus = status;
        note(QStringLiteral("endProcess %1").arg(status));
    }

    QStringList calls;
    bool taskbarHidden = false;
    int exitStatus = -1;
    // Called after each call is noted, with its entry in calls.
    std::function<void(const QString &call)> observer;

private:
    void note(const QString &call)
    {
        calls << call;
        if (observer)
            observer(call);
    }

    QString m_current;
};

// Collects the texts the error box would show.
class ErrorRecorder final : public ErrorBox
{
public:
    QStringList errors;
    // Called after each text is collected.
    std::function<void(const QString &text)> observer;

protected:
    void present(const QString &text) override
    {
        errors << text;
        if (observer)
            observer(text);
    }
};

// The print preview with the dialog replaced by handler while one is set.
class RecordingPreview final : public ReportPreview
{
public:
    using Handler = std::function<void(const Report &report, QWidget *parent)>;

    void exec(const Report &report, QWidget *parent) override
    {
        if (handler)
            handler(report, parent);
        else
            ReportPreview::exec(report, parent);
    }

    Handler handler;
};

// One audio engine for the whole test process, as the program has one for its run.
std::shared_ptr<AudioEngine> TestAudioEngine();

} // namespace Lumora::Test
