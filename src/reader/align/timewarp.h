// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dynamic time warping of the reference's frames onto the recording's: the cheapest path
// through the frame distances where each step advances the reference, the recording or
// both, so that a stretch read slower, a pause held longer, a word left out or a sound not
// in the text bends the path without moving what comes after it.
//
// The path runs through every reference frame from refBegin to refEnd, and starts and ends
// wherever in the recording suits it best, each recording frame it leaves out at either end
// costing leftOut[j] (little for silence, much for speech).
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
        int first = 0; // the recording frames this reference frame is matched with
        int last = 0;
        float distance = 0; // the frames' mean distance along the path
    };

    TimeWarp(const AcousticFeatures &reference, int refBegin, int refEnd, const AcousticFeatures &recording,
        int recBegin, int recEnd, int halfBand, const std::vector<float> &leftOut);

    // One entry per reference frame from refBegin to refEnd (inclusive).
    const std::vector<Match> &matches() const { return m_matches; }
    int refBegin() const { return m_refBegin; }
    // The match of reference frame i (clamped into the range warped).
    const Match &matchOf(int i) const;

private:
    int m_refBegin = 0;
    std::vector<Match> m_matches;
};

} // namespace Lumora
