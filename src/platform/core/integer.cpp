// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/integer.h"

#include "platform/core/cp1251.h"
#include "platform/core/error.h"

namespace Lumora {

namespace {

// Parses an integer from raw bytes in one pass from left to right: spaces, then a sign or
// hexadecimal prefix, then digits gathered under a check made before each multiplication.
// TryStrToInt reports unusable text as an empty optional, and StrToInt turns that into a raised
// Error.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<qint32> TryStrToInt(const QByteArray &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    bool hex = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        // The digit must follow the sign at once, so "- 5" and "-$10" are refused.
        if (i >= n || text[i] < '0' || text[i] > '9')
            return std::nullopt;
    } else if (i < n && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Empty text, spaces alone and a bare prefix such as "$" end here.
    if (i >= n)
        return std::nullopt;

    if (hex) {
        quint32 value = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(text[i]);
            // Above 0x0FFFFFFF the top four bits are in use and another digit would push them out:
            // "$FFFFFFFF" passes and gives -1, "$100000000" does not.
            if (d < 0 || value > 0x0FFFFFFFu)
                return std::nullopt;
            value = value * 16 + quint32(d);
        }
        return qint32(value);
    }

    // Accumulate as a magnitude that may reach 2147483648 for the negative limit.
    quint32 value = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        // At the bound, 214748364 * 10 + 9 is 2147483649, which still fits 32 unsigned bits; the
        // exact limits are tested after the loop.
        if (c < '0' || c > '9' || value > 214748364u)
            return std::nullopt;
        value = value * 10 + quint32(c - '0');
    }
    if (negative) {
        if (value > 2147483648u)
            return std::nullopt;
        // Negated in 64 bits, because 2147483648 has no positive qint32.
        return qint32(-qint64(value));
    }
    if (value > 2147483647u)
        return std::nullopt;
    return qint32(value);
}

qint32 StrToInt(const QByteArray &text)
{
    if (const auto v = TryStrToInt(text))
        return *v;
    raise(QStringLiteral("'%1' is not a valid integer value").arg(FromCp1251(text)));
}

} // namespace Lumora
