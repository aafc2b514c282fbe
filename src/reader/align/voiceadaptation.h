// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference moved into the recording's voice. The reference's frames are sorted into
// classes of like sounds (a few dozen, found in the reference itself: its vowels, hisses,
// nasals, closures and pauses come out apart); once a warp pairs the reference's frames
// with the recording's, each class's frames are moved by the difference between the
// recording frames paired with the class and the class's own centre. A voice unlike the
// reference's (another speaker, pitch, microphone) says each class of sound in its own way
// throughout a page, so what a few words paired wrongly bring in is outweighed by the rest,
// and the next warp compares the recording with its own sounds.

#include "reader/align/acousticfeatures.h"
#include "reader/align/timewarp.h"

#include <vector>

namespace Lumora {

class VoiceAdaptation
{
public:
    // The classes of the reference's frames from first to last (inclusive).
    VoiceAdaptation(const AcousticFeatures &reference, int first, int last);

    // The reference's frames moved by what the warp pairs them with in the recording.
    AcousticFeatures adapt(
        const AcousticFeatures &reference, const AcousticFeatures &recording, const TimeWarp &warp) const;

private:
    int m_first = 0;
    int m_classes = 0;
    std::vector<int> m_classOf; // per frame from m_first
    std::vector<float> m_centres; // m_classes * AcousticFeatures::Dimensions
};

} // namespace Lumora
