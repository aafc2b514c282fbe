// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dynamic time warping of the reference's frames onto the recording's: the cheapest path
// through the frame distances where each step advances the reference, the recording or
// both, so that a stretch read slower, a pause held longer, a word left out or a sound not
// in the text bends the path without moving what comes after it.
//
// The path runs from refBegin to refEnd, and starts and ends wherever in the recording
// suits it best, each recording frame it leaves out at either end costing leftOut[j]
// (little for silence, much for speech). From the end of one word it may also jump to the
// start of a later one, over words the recording does not say, at skipCost for each
// reference frame jumped over and jumpCost for the jump: those frames get no match, and
// the words around them keep their own. Words missing at the start or the end are jumped
// over in the same way.
// It is looked for within halfBand frames of the straight line from (refBegin, recBegin)
// to (refEnd, recEnd), the expected ends of the speech.

#include "reader/align/acousticfeatures.h"

#include <vector>

namespace Lumora {

class TimeWarp
{
public:
    struct Match
    {
        int first = 0; // the recording frames this reference frame is matched with; -1 when
        int last = 0; // the path jumped over it
        float distance = 0; // the frames' mean distance along the path
    };
    struct Costs
    {
        std::vector<float> leftOut; // per recording frame
        // The reference frames between two words, and the recording frames that are quiet:
        // a pause held longer than the reference's costs only its frames' distance.
        std::vector<bool> referencePause;
        std::vector<bool> recordingQuiet;
        // The reference frames where a word begins, ascending: where a jump may land or leave.
        std::vector<int> wordStarts;
        float skipCost = 0; // per reference frame jumped over; 0: no jumps
        float jumpCost = 0;
    };

    TimeWarp(const AcousticFeatures &reference, int refBegin, int refEnd, const AcousticFeatures &recording,
        int recBegin, int recEnd, int halfBand, const Costs &costs);

    // One entry per reference frame from refBegin to refEnd (inclusive).
    const std::vector<Match> &matches() const { return m_matches; }
    int refBegin() const { return m_refBegin; }
    // The recording's frames renumbered: frame j of the recording warped is original[j] of
    // the sound it was selected from.
    void renumber(const std::vector<int> &original);
    // The match of reference frame i (clamped into the range warped).
    const Match &matchOf(int i) const;

private:
    int m_refBegin = 0;
    std::vector<Match> m_matches;
};

} // namespace Lumora
