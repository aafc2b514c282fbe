// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the aligner compares of two readings of a text: for every 10 ms of a mono sound at
// any sample rate, the shape of its spectrum (mel cepstra and their changes over time,
// normalised over the whole sound so that a voice's or room's own colour drops out), and
// the loudness of the speech band (300 Hz to 4 kHz) every 5 ms, where a word's edge is
// looked for. Every sound is described between 100 Hz and 7 kHz, so that a recording at
// 16 kHz and one at 48 kHz give comparable frames.

#include <cstddef>
#include <vector>

namespace Lumora {

class AcousticFeatures
{
public:
    static constexpr double FrameSeconds = 0.010;
    static constexpr double EdgeSeconds = 0.005;
    static constexpr int Dimensions = 25; // 12 cepstra, their 12 slopes, and speech or not

    // Describes samples (mono, -1..1) at sampleRate (8 kHz or more).
    AcousticFeatures(const float *samples, size_t count, int sampleRate);

    int frames() const { return m_frames; }
    // Dimensions values of frame i.
    const float *frame(int i) const { return m_features.data() + size_t(i) * Dimensions; }
    const std::vector<float> &features() const { return m_features; }
    // The same sound's levels with other frames (frames() * Dimensions values).
    AcousticFeatures withFeatures(std::vector<float> features) const;
    // The same sound with only the frames listed (ascending), as if the rest were cut out;
    // its edge levels are left empty.
    AcousticFeatures selected(const std::vector<int> &frames) const;
    // The speech band's level in dB per EdgeSeconds step.
    const std::vector<float> &edgeLevels() const { return m_edgeLevels; }
    // The speech band's level in dB per frame.
    const std::vector<float> &frameLevels() const { return m_frameLevels; }

    // The level that parts speech from the quiet around it in levels (dB): well above the
    // quietest tenth of the sound, and a good way towards its loud end.
    static float speechThreshold(const std::vector<float> &levels);

    // The Euclidean distance between frame i of a and frame j of b.
    static float distance(const AcousticFeatures &a, int i, const AcousticFeatures &b, int j);

private:
    AcousticFeatures() = default;

    int m_frames = 0;
    std::vector<float> m_features;
    std::vector<float> m_edgeLevels;
    std::vector<float> m_frameLevels;
};

} // namespace Lumora
