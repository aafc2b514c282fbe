// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions in text that is spoken: the words a highlight marks, and the way from the
// speech library's character counts (code points of the UTF-8 it is handed) back to
// QString's UTF-16 positions.

#include <QList>
#include <QString>

#include <vector>

namespace Lumora {

struct TextSpan
{
    int start = 0; // UTF-16 positions
    int length = 0;
    int end() const { return start + length; }
    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

// The words of text in order: runs of letters, digits and combining marks (a stress
// accent stays inside its word), a hyphen or apostrophe between two runs joining them
// ("Жил-был", "Д'Артаньян").
QList<TextSpan> TextWords(const QString &text);

// The UTF-16 position of each code point of text, and text.size() after the last one, so
// that code point n (0-based) starts at result[n]. A lone surrogate counts as one.
std::vector<int> CodePointOffsets(const QString &text);

} // namespace Lumora
