// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A yes-or-no question in a message box with the information icon and no owner window.
// Like a system message box without an owner, it leaves every other window of the program
// taking input: ask() waits for the answer in a local event loop while the box is shown as
// an ordinary, non-modal window. Tests put a subclass in its place.

#include <QList>
#include <QPointer>
#include <QString>

class QMessageBox;

namespace Lumora {

class QuestionBox
{
public:
    virtual ~QuestionBox() = default;

    // Shows text under caption with the buttons Yes (the default) and No and returns once
    // the box is closed: true only for Yes. A withdrawn or otherwise closed box is a No.
    virtual bool ask(const QString &text, const QString &caption);

    // Closes every box still open, so that each waiting ask() returns No.
    virtual void withdraw();

    // The boxes on show, the latest last.
    QList<QMessageBox *> openBoxes() const;

private:
    QList<QPointer<QMessageBox>> m_open;
};

} // namespace Lumora
