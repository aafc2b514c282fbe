// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The integer conversion against a slow reference that states its rules another way:
// after the leading spaces, a decimal number is at most ten significant digits compared
// as text with the limits, and a hexadecimal one at most eight significant digits.
// StrToInt must raise exactly when TryStrToInt gives nothing, with the exact message.

#include "platform/core/cp1251.h"
#include "platform/core/error.h"
#include "platform/core/integer.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool allOf(const std::string &s, int (*test)(int))
{
    for (const char c : s) {
        if (!test(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

int isDecimal(int c)
{
    return c >= '0' && c <= '9';
}

int isHex(int c)
{
    return isDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string withoutLeadingZeros(const std::string &digits)
{
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

std::optional<qint32> reference(const QByteArray &text)
{
    std::string s = text.toStdString();
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    if (s.empty())
        return std::nullopt;

    bool negative = false;
    bool hex = false;
    std::string digits;
    if (s[0] == '+' || s[0] == '-') {
        if (s.size() < 2 || !isDecimal(static_cast<unsigned char>(s[1])))
            return std::nullopt;
        negative = s[0] == '-';
        digits = s.substr(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        hex = true;
        digits = s.substr(2);
    } else if (s[0] == '$' || s[0] == 'x' || s[0] == 'X') {
        hex = true;
        digits = s.substr(1);
    } else {
        digits = s;
    }
    if (digits.empty() || !allOf(digits, hex ? isHex : isDecimal))
        return std::nullopt;

    const std::string significant = withoutLeadingZeros(digits);
    if (hex) {
        if (significant.size() > 8)
            return std::nullopt;
        return qint32(quint32(std::stoul(significant.empty() ? "0" : significant, nullptr, 16)));
    }
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (significant.size() > limit.size() || (significant.size() == limit.size() && significant > limit))
        return std::nullopt;
    const qint64 magnitude = significant.empty() ? 0 : std::stoll(significant);
    return qint32(negative ? -magnitude : magnitude);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<qint32> expected = reference(text);
    if (Lumora::TryStrToInt(text) != expected)
        std::abort();
    try {
        const qint32 value = Lumora::StrToInt(text);
        if (!expected || value != *expected)
            std::abort();
    } catch (const Lumora::Error &e) {
        const QString message = QStringLiteral("'%1' is not a valid integer value").arg(Lumora::FromCp1251(text));
        if (expected || e.message() != message)
            std::abort();
    }
    return 0;
}
