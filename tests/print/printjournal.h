// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches a print from the outside: while it lives, the taskbar and current-folder calls
// on the harness's desktop, the preview and the error box are noted in one journal with
// where the main window stood at that moment; the preview renders the report onto a white
// A4 image, as it would print.

#include "inkpage.h"
#include "readerharness.h"

#include "platform/report/reportpreview.h"
#include "reader/print/reportlayouts.h"

#include <QImage>
#include <QStringList>

#include <functional>

namespace Lumora::Test {

class PrintJournal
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
        m_harness.desktop.observer = [this](const QString &call) {
            if (call == QLatin1String("hideTaskbar") || call == QLatin1String("showTaskbar"))
                log << call + QStringLiteral(", ") + where();
            else if (call.startsWith(QLatin1String("setCurrentDirectory ")))
                log << QStringLiteral("%1, %2").arg(call, where());
        };
        m_harness.preview.handler = [this](const Report &report, QWidget *) {
            log << QStringLiteral("preview %1, %2").arg(reportName(&report), where());
            previews.append({ &report, InkPage::render(report, PxPerMm) });
            if (duringPreview)
                duringPreview();
        };
        m_harness.recorder.observer
            = [this](const QString &text) { log << QStringLiteral("error %1, %2").arg(text, where()); };
    }

    ~PrintJournal()
    {
        m_harness.desktop.observer = {};
        m_harness.preview.handler = {};
        m_harness.recorder.observer = {};
    }

    PrintJournal(const PrintJournal &) = delete;
    PrintJournal &operator=(const PrintJournal &) = delete;

    QString reportName(const Report *report) const
    {
        if (report == &m_window.pageReport().QuickRep1)
            return QStringLiteral("QuickRep1");
        if (report == &m_window.photoReport().QuickRep2)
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
