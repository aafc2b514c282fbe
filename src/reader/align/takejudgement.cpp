// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/takejudgement.h"

#include "platform/media/audioformat.h"
#include "platform/speech/speechsynthesizer.h"
#include "reader/align/speechreference.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

// Weighs whether a recording speaks a page's text by aligning it with synthesized speech of that
// text. alignPage() makes the alignment, agreement() reduces its words to one share, refusal()
// holds that share and two simpler measures against limits, and labelsAgainstRecording() runs all
// three before comparing label times with the times heard. Nothing is kept between calls: the
// WordAligner::Result carries everything. Callers of alignPage() must look at *error before
// weighing the result, since refusal() turns down an empty alignment just as it does a bad take.
WordAligner::Result TakeJudgement::alignPage(
    const QString &text, const std::vector<float> &stereo, const QString &speechLibrary, QString *error)
{
    const SpeechReference::Speech reference
        = SpeechReference(speechLibrary).speak(text, SpeechSynthesizer::DefaultRate);
    // *error is written only on failure, so the caller has to pass in an empty string to tell the
    // two outcomes apart.
    if (!reference.error.isEmpty()) {
        *error = reference.error;
        return {};
    }
    std::vector<float> mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return WordAligner::align(mono, Audio::SampleRate, reference);
}

// Example: of ten words, 0 to 2 and 6 to 8 are found, 3 to 5 are unplaced and 9 is placed with a
// poor match. The gap of three is forgiven and all six found words have a found neighbour, giving
// 6 / (10 - 3), about 0.86.
double TakeJudgement::agreement(const WordAligner::Result &alignment)
{
    const std::vector<WordAligner::Word> &words = alignment.words;
    const int n = int(words.size());
    if (n == 0)
        return 0;
    const auto found
        = [&](int k) { return words[size_t(k)].placed && words[size_t(k)].match >= WordAligner::FoundMatch; };
    int first = -1, last = -1;
    for (int k = 0; k < n; ++k)
        if (found(k)) {
            if (first < 0)
                first = k;
            last = k;
        }
    // Only gaps between the first and last word found are forgiven; unplaced words before or after
    // them stay in the divisor and lower the share. A placed word ends a gap even if its match is
    // poor. The divisor cannot reach zero, as the found words at both ends are never part of a
    // gap.
    int skipped = 0;
    for (int k = first + 1, run = 0; k < last; ++k) {
        run = words[size_t(k)].placed ? 0 : run + 1;
        skipped = std::max(skipped, run);
    }
    int inRuns = 0;
    for (int k = 0; k < n; ++k) {
        if (!found(k))
            continue;
        // Neighbours are the nearest placed words, so a skipped line does not break a run, while a
        // placed word with a poor match does.
        int p = k - 1, q = k + 1;
        while (p >= 0 && !words[size_t(p)].placed)
            --p;
        while (q < n && !words[size_t(q)].placed)
            ++q;
        // A word with no other word placed beside it (the page's only one) stands alone.
        inRuns += (p >= 0 && found(p)) || (q < n && found(q)) || (p < 0 && q >= n);
    }
    return double(inRuns) / double(n - skipped);
}

QString TakeJudgement::refusal(const WordAligner::Result &alignment)
{
    const int words = int(alignment.words.size());
    if (!alignment.heard)
        return QStringLiteral("the recording holds nothing but silence");
    // With a reference of 30 s, anything under 12 s is refused here.
    if (alignment.seconds < ShortestShare * alignment.referenceSeconds)
        return QStringLiteral("the recording is too short for the page's text: %1 s for %2 words, which the voice "
                              "reads in %3 s")
            .arg(QString::number(alignment.seconds, 'f', 2))
            .arg(words)
            .arg(QString::number(alignment.referenceSeconds, 'f', 1));
    // The message gives the aligner's own count of words found, not the words in runs that decided
    // the refusal, so its ratio can look better than the share compared.
    if (agreement(alignment) < AgreementShare)
        return QStringLiteral("the recording does not match the page's text: %1 of %2 words found")
            .arg(alignment.found)
            .arg(words);
    return {};
}

QString TakeJudgement::labelsAgainstRecording(
    const QString &pageText, const QList<VoiceLabel> &labels, const std::vector<float> &stereo)
{
    QString error;
    const WordAligner::Result alignment = alignPage(pageText, stereo, SpeechSynthesizer::defaultLibrary(), &error);
    // Must come before refusal(), or a missing speech library would be reported as labels that do
    // not fit.
    if (!error.isEmpty() || alignment.words.empty())
        return {};
    if (const QString refused = refusal(alignment); !refused.isEmpty())
        return QStringLiteral("the labels mark words the recording does not say: ") + refused;
    const QList<TextSpan> words = TextWords(pageText);
    int compared = 0, off = 0, first = -1;
    double firstAt = 0, firstHeard = 0;
    for (qsizetype n = 0; n < labels.size(); ++n) {
        const VoiceLabel &label = labels[n];
        const auto at = std::find_if(words.begin(), words.end(), [&](const TextSpan &w) { return w == label.span; });
        if (at == words.end())
            continue; // a label of a sentence or of several words
        // The position in TextWords() doubles as the index into alignment.words, so both must come
        // from the same text.
        const WordAligner::Word &word = alignment.words[size_t(at - words.begin())];
        if (!word.placed || word.match < WordAligner::FoundMatch)
            continue;
        ++compared;
        const double start = double(label.startFrame) / Audio::SampleRate;
        if (std::abs(start - word.start) > 0.5) {
            ++off;
            if (first < 0) {
                first = int(n) + 1;
                firstAt = start;
                firstHeard = word.start;
            }
        }
    }
    // A quarter in whole numbers: 2 of 8 passes, 3 of 8 is reported. Past this point off is at
    // least 1, so first holds a valid label number, counted from 1.
    if (compared == 0 || off * 4 <= compared)
        return {};
    const TextSpan span = labels[first - 1].span;
    return QStringLiteral("labels away from their words in the recording, as the aligner hears it: %1 of %2 more "
                          "than 0.5 s off, the first label %3 \"%4\" at %5 s, heard at %6 s")
        .arg(off)
        .arg(compared)
        .arg(first)
        .arg(pageText.mid(span.start, span.length))
        .arg(QString::number(firstAt, 'f', 2))
        .arg(QString::number(firstHeard, 'f', 2));
}

} // namespace Lumora
