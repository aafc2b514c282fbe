#include "platform/core/errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace Lumora {

namespace {

ErrorReporter &reporter()
{
    static ErrorReporter instance;
    return instance;
}

} // namespace

QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void SetErrorReporter(ErrorReporter r)
{
    reporter() = std::move(r);
}

void ShowError(const QString &message)
{
    const QString text = ErrorBoxText(message);
    if (reporter()) {
        reporter()(text);
        return;
    }
    QMessageBox box(
        QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace Lumora
