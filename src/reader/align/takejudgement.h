// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a recording is a take of the page at all, as the aligner judges it: the page
// spoken by the reader's voice, the recording aligned with it, and the alignment weighed.
// A take is refused, and nothing is labelled, when
//   - it holds no sound above silence;
//   - it lasts less than 0.4 of the time the voice takes for the page: readers keep within
//     a pace of 0.8 to 1.25 of the voice, so even a quick reader needs 0.8 of it, and a
//     file shorter than half of that cannot hold the page's words;
//   - too few of the page's words are found in runs (agreement() below under
//     AgreementShare). A word is found where it lies closer to its own sound than to the
//     page's other words; in a take of the page the words found come in runs, one after
//     another, while a take of another text, noise or music finds one here and there by
//     chance. Over the benchmark's takes of every page, changed every way a real take
//     differs (pace, pitch, pauses, breaths, a word or a line left out, music, a telephone
//     line, reverberation), agreement never fell below 0.64; for another page's take it
//     never rose above 0.46. The threshold sits halfway, 0.09 from either.
//     A take that stops halfway leaves the rest unfound at its end, and is refused.
// The same judgement serves the aligner (which then writes no labels) and the content
// check (which then warns that the labels mark words the recording does not say).

#include "reader/align/wordaligner.h"
#include "reader/readaloud/voicelabels.h"

#include <QList>

#include <QString>

#include <vector>

namespace Lumora {

class TakeJudgement
{
public:
    static constexpr double ShortestShare = 0.4;
    static constexpr double AgreementShare = 0.55;

    // The page's text aligned with a recording (interleaved stereo at Audio::SampleRate, as
    // SampledSound holds it); *error says why no reference speech could be made.
    static WordAligner::Result alignPage(
        const QString &text, const std::vector<float> &stereo, const QString &speechLibrary, QString *error);

    // The share of the page's words that are found next to another word found (the words
    // placed, in order; a page's only word placed counts alone), the longest stretch left unplaced between words found
    // (a line the reader skipped) not counted among the page's words.
    static double agreement(const WordAligner::Result &alignment);

    // Why the alignment shows the recording is not a take of the page; empty when it is.
    static QString refusal(const WordAligner::Result &alignment);

    // Label-file labels (of pageText) held against the recording as the aligner hears it:
    // why they do not mark the recording's speech (a take the aligner would refuse, or more
    // than a quarter of the labels of words found lying over 0.5 s from where the aligner
    // places them); empty when they do, or when no reference speech can be made.
    static QString labelsAgainstRecording(
        const QString &pageText, const QList<VoiceLabel> &labels, const std::vector<float> &stereo);
};

} // namespace Lumora
