// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace Lumora {

// Readies an error message for display and shows it in a modal box; text ending in "e" gains a
// full stop, text ending in "!" or "." stays unchanged.
QString ErrorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void MessageErrorBox::present(const QString &text)
{
    QMessageBox box(
        QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace Lumora
