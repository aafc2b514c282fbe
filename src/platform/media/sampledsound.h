// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sampled sound (wave, AIFF, FLAC, Ogg and whatever else libsndfile reads) decoded
// whole into memory as Audio frames: mono doubled to both sides, more than two channels
// folded into two, other rates resampled to Audio::SampleRate (StreamResampler). Sounds
// longer than MaxSeconds are refused, since they are held in memory.

#include <QString>

#include <memory>
#include <vector>

namespace Lumora {

class SampledSound
{
public:
    static constexpr int MaxSeconds = 10 * 60;

    // Decodes the file at path. Raises Lumora::Error with a readable text naming the file
    // as name when libsndfile cannot read it: an unknown type, a damaged file, an
    // unsupported encoding, too long.
    static std::shared_ptr<const SampledSound> decode(const QString &path, const QString &name);
    // A sound from interleaved stereo samples already at Audio::SampleRate.
    static std::shared_ptr<const SampledSound> fromSamples(std::vector<float> stereo);

    // True when some libsndfile format uses the extension (any letter case).
    static bool isKnownExtension(const QString &suffix);

    const std::vector<float> &samples() const { return m_samples; }
    qint64 frames() const { return qint64(m_samples.size()) / 2; }

private:
    std::vector<float> m_samples;
};

} // namespace Lumora
