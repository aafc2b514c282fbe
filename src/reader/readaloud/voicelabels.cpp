// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/readaloud/voicelabels.h"

#include "platform/core/cp1251.h"
#include "platform/media/audioformat.h"

#include <QLocale>
#include <QStringDecoder>

#include <cmath>

namespace Lumora {

namespace {

// A word as it is compared: its letters and digits only (no stress marks, hyphens or
// apostrophes), lower case, "ё" as "е".
QString folded(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (const QChar c : word) {
        // Surrogates are kept because a letter outside the basic plane takes two QChars, and
        // neither half counts as a letter by itself.
        if (!c.isLetterOrNumber() && !c.isSurrogate())
            continue;
        // Lowered before the comparison, so a capital "Ё" is folded as well: "Ёлка" becomes
        // "елка".
        const QChar lower = c.toLower();
        out.append(lower == QChar(0x0451) ? QChar(0x0435) : lower);
    }
    return out;
}

QStringList foldedWords(const QString &text, const QList<TextSpan> &spans)
{
    QStringList words;
    // One entry is added per span, even an empty one, so that an index into the words is also an
    // index into the spans.
    for (const TextSpan &span : spans)
        words.append(folded(QStringView(text).mid(span.start, span.length)));
    return words;
}

QString decoded(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // One invalid sequence is enough to have the whole file read as CP1251.
    if (utf8.hasError())
        return FromCp1251(bytes);
    // A byte order mark left in place would keep the first start time from parsing as a number.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

bool seconds(const QString &field, qint64 *frames)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(field.trimmed(), &ok);
    // The limit of one day also keeps the product with the sample rate well within qint64.
    if (!ok || !std::isfinite(value) || value < 0 || value > 24 * 3600)
        return false;
    *frames = qint64(std::llround(value * Audio::SampleRate));
    return true;
}

} // namespace

// Labels must come in page order, though page words between them may go unlabelled. One bad line
// or unmatched label empties the whole result and sets problem, so a caller gets all the labels or
// none.
VoiceLabels MatchVoiceLabels(const QByteArray &file, const QString &pageText)
{
    VoiceLabels result;
    const QList<TextSpan> pageSpans = TextWords(pageText);
    const QStringList pageWords = foldedWords(pageText, pageSpans);
    qsizetype cursor = 0;

    const QStringList lines = decoded(file).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Audacity puts a label's frequency range on a line of its own that starts with a
        // backslash; it holds no times.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('\\')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        VoiceLabel label;
        if (fields.size() < 2 || !seconds(fields[0], &label.startFrame) || !seconds(fields[1], &label.endFrame)
            || label.endFrame < label.startFrame) {
            result.problem = QStringLiteral("line %1 is not \"start<TAB>end<TAB>label\"").arg(n + 1);
            result.labels.clear();
            return result;
        }
        // The text may itself contain tabs, so the remaining fields are joined again; with only
        // two fields it is empty and the label is skipped below.
        const QString text = fields.mid(2).join(QLatin1Char('\t'));
        // Compared as one run of letters, so "Жили - были" finds "Жили-были" and the
        // other way round; it must begin and end at word boundaries of the page.
        const QString wanted = foldedWords(text, TextWords(text)).join(QString());
        if (wanted.isEmpty())
            continue;
        qsizetype at = cursor;
        qsizetype count = 0;
        for (; at < pageWords.size(); ++at) {
            // Page words are added while the run is still a beginning of wanted. For "былстарик"
            // on the page "жил", "был", "старик", the try at 0 stops after "жил", and the try at 1
            // grows to "былстарик" with count 2.
            QString run;
            count = 0;
            while (at + count < pageWords.size() && run.size() < wanted.size() && wanted.startsWith(run))
                run += pageWords[at + count++];
            if (run == wanted)
                break;
        }
        if (at >= pageWords.size()) {
            result.problem
                = QStringLiteral("label %1 (\"%2\") is not in the page text after the one before").arg(n + 1).arg(text);
            result.labels.clear();
            return result;
        }
        const TextSpan first = pageSpans[at];
        const TextSpan last = pageSpans[at + count - 1];
        // Covers what lies between the words too: {0, 4} and {7, 4} give {0, 11}.
        label.span = { first.start, last.end() - first.start };
        result.labels.append(label);
        // The search goes on after this match, so a repeated word is matched to its next
        // occurrence and spans do not overlap.
        cursor = at + count;
    }
    return result;
}

} // namespace Lumora
