// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/reportpreview.h"

#include "platform/core/error.h"
#include "platform/report/report.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

namespace Lumora {

void ReportPreview::exec(const Report &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    report.applyPageSetup(printer);
    if (!printer.isValid())
        raise(QStringLiteral("Printing failed"));

    QPrintPreviewDialog dialog(&printer, parent);
    // Maximised where the desktop allows it. A compositor may refuse to maximise a dialog,
    // and one that never moves windows places it as it likes, so it is given the screen's
    // whole available area as its own size first.
    const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // The keys go to the preview at once (Esc closes it), also where the desktop leaves the
    // keyboard with the window that was active before it.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    bool failed = false;
    // Painting happens inside the dialog's event loop, where no exception may pass; the
    // failure is reported once the dialog is closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report, &failed](QPrinter *target) {
        try {
            if (!report.render(*target))
                failed = true;
        } catch (...) {
            failed = true;
        }
    });
    dialog.exec();
    if (failed)
        raise(QStringLiteral("Printing failed"));
}

} // namespace Lumora
