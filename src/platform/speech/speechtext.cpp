// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/speechtext.h"

namespace Lumora {

namespace {

// Finds the words of a text and maps its code points to UTF-16 positions, so that a place counted
// in code points can be matched to a word. Both walks advance by the units codePointAt() reports:
// two for a surrogate pair, one for anything else, a lone surrogate included.
char32_t codePointAt(const QString &text, int i, int *units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

bool isWordPart(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool isJoiner(char32_t c)
{
    return c == U'-' || c == U'\u2010' || c == U'\u2011' || c == U'\'' || c == U'\u2019';
}

} // namespace

QList<TextSpan> TextWords(const QString &text)
{
    QList<TextSpan> words;
    int start = -1;
    for (int i = 0; i < text.size();) {
        int units = 1;
        const char32_t c = codePointAt(text, i, &units);
        if (isWordPart(c)) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            int nextUnits = 1;
            // A joiner stays inside a word only when a word part follows directly: "don't" gives
            // one span {0, 5}, but "a--b" gives {0, 1} and {3, 1}.
            const bool joins
                = isJoiner(c) && i + units < text.size() && isWordPart(codePointAt(text, i + units, &nextUnits));
            if (!joins) {
                words.append({ start, i - start });
                start = -1;
            }
        }
        i += units;
    }
    if (start >= 0)
        words.append({ start, int(text.size()) - start });
    return words;
}

std::vector<int> CodePointOffsets(const QString &text)
{
    std::vector<int> offsets;
    offsets.reserve(size_t(text.size()) + 1);
    for (int i = 0; i < text.size();) {
        int units = 1;
        codePointAt(text, i, &units);
        offsets.push_back(i);
        i += units;
    }
    // The closing entry makes the list one longer than the code point count: a letter, a surrogate
    // pair and a letter give 0, 1, 3, 4.
    offsets.push_back(int(text.size()));
    return offsets;
}

} // namespace Lumora
