// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/readaloud/sentences.h"

#include <QStringList>

namespace Lumora {

namespace {

bool isTerminal(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!' || c == u'\u2026';
}

bool isCloser(QChar c)
{
    return c == u'"' || c == u'\'' || c == u'\u00BB' || c == u'\u201D' || c == u'\u2019' || c == u'\u201C' || c == u')'
        || c == u']';
}

bool isDash(QChar c)
{
    return c == u'-' || c == u'\u2013' || c == u'\u2014' || c == u'\u2012';
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2029' || c == u'\u2028';
}

bool isSpace(QChar c)
{
    return c.isSpace() && !isLineEnd(c);
}

// Abbreviations that are always followed by more of their sentence.
const QStringList &leadingAbbreviations()
{
    static const QStringList words {
        QStringLiteral("см"),
        QStringLiteral("ср"),
        QStringLiteral("стр"),
        QStringLiteral("им"),
        QStringLiteral("ул"),
        QStringLiteral("пер"),
        QStringLiteral("тов"),
        QStringLiteral("проф"),
        QStringLiteral("акад"),
        QStringLiteral("доц"),
        QStringLiteral("рис"),
        QStringLiteral("напр"),
        QStringLiteral("англ"),
        QStringLiteral("лат"),
        QStringLiteral("гр"),
        QStringLiteral("св"),
        QStringLiteral("mr"),
        QStringLiteral("mrs"),
        QStringLiteral("ms"),
        QStringLiteral("dr"),
        QStringLiteral("st"),
        QStringLiteral("prof"),
    };
    return words;
}

// The word just before position end (letters only), as typed.
QString wordBefore(const QString &text, int end)
{
    int start = end;
    while (start > 0 && (text.at(start - 1).isLetter() || text.at(start - 1).isMark()))
        --start;
    return text.mid(start, end - start);
}

// Whether the terminal run [from, to) ends its sentence, given the text after it.
bool endsSentence(const QString &text, int from, int to)
{
    int next = to;
    while (next < text.size() && isCloser(text.at(next)))
        ++next;
    if (next < text.size() && !isSpace(text.at(next)) && !isLineEnd(text.at(next)))
        return false; // "3.14", "т.е.", "?!»," ...
    // What comes next, past spaces and dialogue dashes.
    int look = next;
    while (look < text.size() && (isSpace(text.at(look)) || isDash(text.at(look))))
        ++look;
    if (look >= text.size() || isLineEnd(text.at(look)))
        return true;
    const QChar first = text.at(look);
    if (first.isLower())
        return false;
    // A lone full stop may close an initial or an abbreviation rather than the sentence.
    if (to - from == 1 && text.at(from) == u'.') {
        const QString word = wordBefore(text, from);
        // "и т. д." and "и т. п." end a sentence when a capital follows; other single
        // letters are initials or parts of "т. е.".
        const bool soOn = (word == u"д" || word == u"п") && from >= 4 && text.mid(from - 4, 3).startsWith(u"т.");
        if (word.size() == 1 && !soOn)
            return false;
        if (leadingAbbreviations().contains(word.toLower()))
            return false;
    }
    return true;
}

bool hasLetterOrDigit(const QString &text, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (text.at(i).isLetterOrNumber())
            return true;
    return false;
}

} // namespace

QList<TextSpan> TextSentences(const QString &text)
{
    QList<TextSpan> sentences;
    int start = 0;
    const auto close = [&](int end) {
        int from = start;
        int to = end;
        while (from < to && text.at(from).isSpace())
            ++from;
        while (to > from && text.at(to - 1).isSpace())
            --to;
        if (hasLetterOrDigit(text, from, to))
            sentences.append({ from, to - from });
        start = end;
    };
    for (int i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (isLineEnd(c)) {
            close(i);
            ++i;
            continue;
        }
        if (!isTerminal(c)) {
            ++i;
            continue;
        }
        int to = i;
        while (to < text.size() && isTerminal(text.at(to)))
            ++to;
        if (endsSentence(text, i, to)) {
            int end = to;
            while (end < text.size() && isCloser(text.at(end)))
                ++end;
            close(end);
        }
        i = to;
    }
    close(int(text.size()));
    return sentences;
}

int SentenceAt(const QList<TextSpan> &sentences, int position)
{
    for (int i = 0; i < sentences.size(); ++i)
        if (position < sentences[i].end())
            return i;
    return -1;
}

} // namespace Lumora
