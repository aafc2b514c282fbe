// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one error type of the platform layer. It carries the exact message that the
// error box shows; every event handler runs through a guard (guard.h) that catches it.

#include <QString>
#include <exception>

namespace Lumora {

class Error : public std::exception
{
public:
    explicit Error(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Raises Error with the message; QString::arg-style placeholders are filled by the caller.
[[noreturn]] void raise(const QString &message);

} // namespace Lumora
