// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/reportpreview.h"

#include "platform/core/error.h"
#include "platform/report/report.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace Lumora {

void ReportPreview::exec(const Report &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    report.applyPageSetup(printer);
    if (!printer.isValid())
        raise(QStringLiteral("Printing failed"));

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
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
