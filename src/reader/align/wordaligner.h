// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places the words of a text in a recording of it. The reference is the same text spoken
// by the reader's voice, whose word starts are known; both sounds are described frame by
// frame (AcousticFeatures), the reference's frames are warped onto the recording's
// (TimeWarp), each word's start is carried over, and then settled where the recording's
// speech band is quiet nearby: at the end of a pause, or else at the dip between two words.
//
// A word the recording does not hold (the warp squeezes its stretch out, spread over the
// words around it) is left unplaced, with its neighbours in place; the runs of such words
// are reported.

#include "reader/align/speechreference.h"

#include <QList>

#include <vector>

namespace Lumora {

class WordAligner
{
public:
    struct Word
    {
        double start = 0; // seconds into the recording
        double end = 0;
        bool placed = false;
        // How closely the recording matches the reference here: 1 as alike as the same words
        // in another voice, 0 unrelated or at a pace far from the page's.
        double match = 0;
    };
    struct Stretch
    {
        int first = 0; // word indices, inclusive
        int last = 0;
    };
    struct Result
    {
        std::vector<Word> words; // one per word of the text
        QList<Stretch> unplaced;
        int placed = 0;
        // The words placed whose match is at least FoundMatch: the recording says them there.
        int found = 0;
        // The words' match averaged over the text, those left unplaced counting 0.
        double confidence = 0;
        double seconds = 0; // the recording's length
        double referenceSeconds = 0; // the reference's length: the page at the voice's pace
        // How much closer than chance the reference's speech lies to the recording's along
        // the warp: 0 no closer, about a quarter for a take of the page.
        double fit = 0;
        bool heard = false; // whether the recording holds anything louder than silence
    };

    // A word's match from which the recording is taken to say it where it is placed.
    static constexpr double FoundMatch = 0.6;

    // recording: mono samples (-1..1) at sampleRate; reference: the text spoken by the voice.
    static Result align(const std::vector<float> &recording, int sampleRate, const SpeechReference::Speech &reference);
};

} // namespace Lumora
