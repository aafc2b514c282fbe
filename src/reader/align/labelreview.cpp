// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/labelreview.h"

#include "platform/media/audioformat.h"
#include "reader/align/acousticfeatures.h"

#include <algorithm>

namespace Lumora {

namespace {

// Label times are written to the microsecond or the millisecond: closer than this counts as
// touching, not overlapping or beyond.
constexpr qint64 ToleranceFrames = Audio::SampleRate / 100;

// A whole recording quieter than this (dB of the speech band) holds no speech at all.
constexpr float SilentRecording = -60.0f;
// Well below the recording's loudest speech, and down among its quiet: nothing said there.
constexpr float BelowLoudest = 20.0f;

} // namespace

LabelReview::LabelReview(const QList<VoiceLabel> &labels, const std::vector<float> &recording)
    : m_frames(qint64(recording.size() / 2))
{
    std::vector<float> mono(static_cast<size_t>(m_frames));
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (recording[2 * i] + recording[2 * i + 1]);
    const AcousticFeatures features(mono.data(), mono.size(), Audio::SampleRate);
    const std::vector<float> &levels = features.frameLevels();
    std::vector<float> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const float loudest = sorted.empty() ? -200.0f : sorted[size_t(0.95 * double(sorted.size() - 1))];
    const float quiet = loudest < SilentRecording
        ? 1e9f
        : std::min(AcousticFeatures::speechThreshold(levels), loudest - BelowLoudest);
    const double framesPerLevel = Audio::SampleRate * AcousticFeatures::FrameSeconds;

    for (qsizetype k = 0; k < labels.size(); ++k) {
        const VoiceLabel &label = labels[k];
        const int number = int(k) + 1;
        if (label.endFrame > m_frames + ToleranceFrames)
            m_beyondEnd.append(number);
        if (k > 0) {
            const VoiceLabel &before = labels[k - 1];
            if (label.startFrame + ToleranceFrames < before.startFrame)
                m_backwards.append(number);
            else if (label.startFrame + ToleranceFrames < before.endFrame)
                m_overlapping.append(number);
        }
        if (label.startFrame >= m_frames || label.endFrame <= label.startFrame)
            continue;
        const auto from = size_t(double(label.startFrame) / framesPerLevel);
        const auto to = std::min(levels.size(), size_t(double(label.endFrame) / framesPerLevel) + 1);
        bool heard = false;
        for (size_t i = from; i < to && !heard; ++i)
            heard = levels[i] > quiet;
        if (!heard)
            m_silent.append(number);
    }
}

} // namespace Lumora
