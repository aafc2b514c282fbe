// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The integer conversion used for page-index lines: leading spaces, an optional sign
// directly before a decimal digit, or a "$", "x", "X", "0x", "0X" hexadecimal prefix;
// decimal within the signed 32-bit range; hexadecimal as a 32-bit pattern.
// Raises "'%s' is not a valid integer value" with the text (decoded from Windows-1251).

#include <QByteArray>
#include <optional>

namespace Lumora {

std::optional<qint32> TryStrToInt(const QByteArray &text);
qint32 StrToInt(const QByteArray &text);

} // namespace Lumora
