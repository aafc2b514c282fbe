// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/button.h"

namespace Lumora {

Button::Button(QWidget *parent)
    : Button(QString(), parent)
{
}

Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // Qt's own default button would take Enter with rules of its own; InstallDialogKeys
    // gives Enter and Esc the behaviour the windows expect.
    setAutoDefault(false);
    setDefault(false);
}

} // namespace Lumora
