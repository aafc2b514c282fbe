// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's fixed colours.

#include "platform/core/integer.h"

#include <QColor>

namespace Lumora {

// A colour number packed blue, green, red from the high byte down, as the stored form has it.
inline QColor ColorFromNumber(qint32 n)
{
    return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF);
}

// The pale cream behind the page text, the contents list, the About text, the gallery
// description and the check boxes (red 255, green 255, blue 225).
inline QColor PaperColor()
{
    return ColorFromNumber(StrToInt(QByteArrayLiteral("$00E1FFFF")));
}

inline QColor NavyColor()
{
    return QColor(0, 0, 128);
}

} // namespace Lumora
