// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/voiceadaptation.h"

#include <algorithm>

namespace Lumora {

namespace {

// Groups a span of reference frames by k-means, then shifts each group towards the recording
// frames a warp pairs with it. The constructor does the grouping once and keeps the class of each
// frame and the class centres; adapt() only reads them, so one object can serve several warps in
// turn. adapt() needs the same reference the classes were built from, since frames are looked up
// by position and moves are measured from those centres.
constexpr int Dimensions = AcousticFeatures::Dimensions;
// The spectral dimensions the classes are told apart by and moved in; the last, speech or
// not, stays the reference's own.
constexpr int Moved = Dimensions - 1;
// A page's reference holds a few thousand frames: enough for this many classes of a
// hundred frames or so each.
constexpr int MostClasses = 48;
constexpr int FramesPerClass = 60;
constexpr int Rounds = 8;
// How many paired frames a class needs before its move counts in full (about half of it
// at this many).
constexpr double Prior = 20;

// Left squared, without a root, because only the order of distances matters when picking the
// nearest centre.
float squaredDistance(const float *a, const float *b)
{
    float sum = 0;
    for (int d = 0; d < Moved; ++d) {
        const float diff = a[d] - b[d];
        sum += diff * diff;
    }
    return sum;
}

} // namespace

VoiceAdaptation::VoiceAdaptation(const AcousticFeatures &reference, int first, int last)
    : m_first(std::max(0, first))
{
    last = std::min(last, reference.frames() - 1);
    const int frames = last - m_first + 1;
    // An empty span leaves m_classes at 0, which adapt() takes as nothing to move.
    if (frames <= 0)
        return;
    // 600 frames give 10 classes, 6000 would give 100 and are held to 48, and 30 still give one.
    m_classes = std::clamp(frames / FramesPerClass, 1, MostClasses);
    m_classOf.assign(size_t(frames), 0);
    m_centres.assign(size_t(m_classes) * Dimensions, 0.0f);
    // Seeded with frames spread evenly over the reference, then k-means.
    for (int c = 0; c < m_classes; ++c) {
        // Widened to long long so the product cannot overflow; 600 frames in 10 classes seed at
        // offsets 0, 60, up to 540.
        const float *f = reference.frame(m_first + int((long long)c * frames / m_classes));
        std::copy(f, f + Dimensions, m_centres.begin() + std::ptrdiff_t(c) * Dimensions);
    }
    std::vector<double> sums(m_centres.size());
    std::vector<int> counts(static_cast<size_t>(m_classes));
    for (int round = 0; round < Rounds; ++round) {
        for (int i = 0; i < frames; ++i) {
            const float *f = reference.frame(m_first + i);
            float best = 1e30f;
            for (int c = 0; c < m_classes; ++c) {
                const float d = squaredDistance(f, m_centres.data() + size_t(c) * Dimensions);
                if (d < best) {
                    best = d;
                    m_classOf[size_t(i)] = c;
                }
            }
        }
        std::fill(sums.begin(), sums.end(), 0.0);
        std::fill(counts.begin(), counts.end(), 0);
        for (int i = 0; i < frames; ++i) {
            const int c = m_classOf[size_t(i)];
            const float *f = reference.frame(m_first + i);
            for (int d = 0; d < Dimensions; ++d)
                sums[size_t(c) * Dimensions + size_t(d)] += f[d];
            ++counts[size_t(c)];
        }
        // A class left without frames keeps its old centre, avoiding a division by zero. As
        // centres are updated after the frames are sorted, each class with frames ends with its
        // centre at their exact mean.
        for (int c = 0; c < m_classes; ++c)
            if (counts[size_t(c)])
                for (int d = 0; d < Dimensions; ++d)
                    m_centres[size_t(c) * Dimensions + size_t(d)]
                        = float(sums[size_t(c) * Dimensions + size_t(d)] / counts[size_t(c)]);
    }
}

AcousticFeatures VoiceAdaptation::adapt(
    const AcousticFeatures &reference, const AcousticFeatures &recording, const TimeWarp &warp) const
{
    std::vector<float> features = reference.features();
    if (m_classes == 0)
        return reference.withFeatures(std::move(features));
    std::vector<double> sums(size_t(m_classes) * Dimensions, 0.0);
    std::vector<double> counts(size_t(m_classes), 0.0);
    for (size_t i = 0; i < m_classOf.size(); ++i) {
        const TimeWarp::Match &m = warp.matchOf(m_first + int(i));
        // A negative first marks a reference frame the warp jumped over; it adds nothing to its
        // class.
        if (m.first < 0)
            continue;
        const int c = m_classOf[i];
        // Each reference frame counts once however many recording frames it is paired with: four
        // paired frames weigh 0.25 each.
        const double weight = 1.0 / (m.last - m.first + 1);
        for (int j = m.first; j <= m.last; ++j) {
            const float *f = recording.frame(j);
            for (int d = 0; d < Moved; ++d)
                sums[size_t(c) * Dimensions + size_t(d)] += weight * f[d];
        }
        counts[size_t(c)] += 1;
    }
    std::vector<float> moves(size_t(m_classes) * Dimensions, 0.0f);
    for (int c = 0; c < m_classes; ++c) {
        const double n = counts[size_t(c)];
        if (n <= 0)
            continue;
        // Few pairs give a cautious move: 20 frames apply half the difference, 180 apply nine
        // tenths.
        const double share = n / (n + Prior);
        for (int d = 0; d < Moved; ++d) {
            const size_t at = size_t(c) * Dimensions + size_t(d);
            moves[at] = float(share * (sums[at] / n - m_centres[at]));
        }
    }
    for (size_t i = 0; i < m_classOf.size(); ++i) {
        const int c = m_classOf[i];
        // Frames outside the span keep their values, as does the last dimension of each frame.
        float *f = features.data() + (size_t(m_first) + i) * Dimensions;
        const float *centre = m_centres.data() + size_t(c) * Dimensions;
        for (int d = 0; d < Moved; ++d)
            f[d] = centre[d] + moves[size_t(c) * Dimensions + size_t(d)] + (f[d] - centre[d]);
    }
    return reference.withFeatures(std::move(features));
}

} // namespace Lumora
