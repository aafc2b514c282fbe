#include "platform/report/reportpreview.h"

#include "platform/core/error.h"
#include "platform/report/report.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace Lumora {

namespace {
ReportPreview::Handler &installedHandler()
{
    static ReportPreview::Handler handler;
    return handler;
}
} // namespace

void ReportPreview::exec(const Report &report, QWidget *parent)
{
    if (const Handler handler = installedHandler()) {
        handler(report, parent);
        return;
    }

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

ReportPreview::Handler ReportPreview::setHandler(Handler handler)
{
    Handler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

} // namespace Lumora
