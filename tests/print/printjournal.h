#pragma once
// Watches a print from the outside: while it lives, every desktop call, the preview and
// the error box are noted in one journal with where the main window stood at that moment.
// The desktop calls still go to the harness's recording desktop; the preview is replaced
// by a handler that renders the report onto a white A4 image, as it would print.

#include "inkpage.h"
#include "readerharness.h"

#include "platform/core/errorbox.h"
#include "platform/report/reportpreview.h"
#include "reader/print/reportlayouts.h"

#include <QImage>
#include <QStringList>

#include <functional>

namespace Lumora::Test {

class PrintJournal final : public Desktop
{
public:
    // What the preview was asked to show.
    struct Preview
    {
        const Report *report = nullptr;
        QImage page;
    };

    static constexpr qreal PxPerMm = 5;

    PrintJournal(ReaderHarness &harness, TFmMain &window)
        : m_harness(harness)
        , m_window(window)
    {
        SetDesktop(this);
        ReportPreview::setHandler([this](const Report &report, QWidget *) {
            log << QStringLiteral("preview %1, %2").arg(reportName(&report), where());
            previews.append({ &report, InkPage::render(report, PxPerMm) });
            if (duringPreview)
                duringPreview();
        });
        SetErrorReporter([this](const QString &text) {
            log << QStringLiteral("error %1, %2").arg(text, where());
            m_harness.recorder.errors << text;
        });
    }

    ~PrintJournal() override
    {
        ReportPreview::setHandler({});
        SetErrorReporter([errors = &m_harness.recorder.errors](const QString &text) { *errors << text; });
        SetDesktop(&m_harness.desktop);
    }

    void setMainWindow(QWidget *window) override { m_harness.desktop.setMainWindow(window); }
    void hideTaskbar() override
    {
        m_harness.desktop.hideTaskbar();
        log << QStringLiteral("hideTaskbar, ") + where();
    }
    void showTaskbar() override
    {
        m_harness.desktop.showTaskbar();
        log << QStringLiteral("showTaskbar, ") + where();
    }
    void addFontResource(const QString &path) override { m_harness.desktop.addFontResource(path); }
    void removeFontResource(const QString &path) override { m_harness.desktop.removeFontResource(path); }
    bool setCurrentDirectory(const QString &path) override
    {
        log << QStringLiteral("setCurrentDirectory %1, %2").arg(path, where());
        return m_harness.desktop.setCurrentDirectory(path);
    }
    QString currentDirectory() const override { return m_harness.desktop.currentDirectory(); }
    void endProcess(int status) override { m_harness.desktop.endProcess(status); }

    QString reportName(const Report *report) const
    {
        if (report == &m_window.Reports1->QuickRep1)
            return QStringLiteral("QuickRep1");
        if (report == &m_window.Reports2->QuickRep2)
            return QStringLiteral("QuickRep2");
        return QStringLiteral("another report");
    }

    // Where the window stands and whether the taskbar shows, as the journal writes it.
    QString where() const
    {
        return QStringLiteral("top %1, taskbar %2")
            .arg(m_window.y())
            .arg(m_harness.desktop.taskbarHidden ? QStringLiteral("hidden") : QStringLiteral("shown"));
    }

    QStringList log;
    QList<Preview> previews;
    // Runs inside the preview, after the page has been rendered.
    std::function<void()> duringPreview;

private:
    ReaderHarness &m_harness;
    TFmMain &m_window;
};

} // namespace Lumora::Test
