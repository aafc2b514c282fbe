// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box: the message (with a full stop appended when its last character sorts
// after '.'), the application title as caption, the error icon and one OK button.
// Whoever shows errors is handed an ErrorBox; tests hand in one that records the texts.

#include <QString>

namespace Lumora {

QString ErrorBoxText(const QString &message);

class ErrorBox
{
public:
    virtual ~ErrorBox() = default;
    // Shows message; the box's text is ErrorBoxText(message).
    void show(const QString &message) { present(ErrorBoxText(message)); }

protected:
    virtual void present(const QString &text) = 0;
};

// The modal message box itself, on top of every window, over the active window.
class MessageErrorBox final : public ErrorBox
{
protected:
    void present(const QString &text) override;
};

} // namespace Lumora
