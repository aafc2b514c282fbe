// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/tempostretcher.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>

namespace Lumora {

using RubberBand::RubberBandStretcher;

TempoStretcher::TempoStretcher(double pace, int sampleRate)
    : m_pace(std::clamp(pace, SlowestPace, FastestPace))
{
    // The faster engine costs a few per cent of a core for a voice. Without the phase
    // resets at transients a steady voiced sound keeps its pitch exactly, sped up as well
    // as slowed (with them a low tone drifts by a few per cent at 1.25 and 1.5).
    const RubberBandStretcher::Options options = RubberBandStretcher::OptionProcessRealTime
        | RubberBandStretcher::OptionEngineFaster | RubberBandStretcher::OptionPitchHighQuality
        | RubberBandStretcher::OptionTransientsSmooth;
    m_stretcher = std::make_unique<RubberBandStretcher>(size_t(sampleRate), 1, options, 1.0 / m_pace, 1.0);
    m_stretcher->setMaxProcessSize(BlockFrames);
    // Silence fed ahead of the sound, and the delay dropped from the output, line the
    // output up with the input.
    const std::vector<float> pad(m_stretcher->getPreferredStartPad(), 0.0f);
    for (size_t done = 0; done < pad.size();) {
        const size_t count = std::min<size_t>(BlockFrames, pad.size() - done);
        const float *channel = pad.data() + done;
        m_stretcher->process(&channel, count, false);
        done += count;
    }
    m_toDrop = int(m_stretcher->getStartDelay());
}

TempoStretcher::~TempoStretcher() = default;

void TempoStretcher::feed(const float *samples, int count, bool last, std::vector<float> &out)
{
    if (m_finished)
        return;
    const size_t before = out.size();
    int done = 0;
    do {
        const int block = std::min(BlockFrames, count - done);
        const float *channel = samples + done;
        done += block;
        m_fed += block;
        m_stretcher->process(&channel, size_t(block), last && done == count);
        retrieve(out);
    } while (done < count);
    if (last) {
        m_finished = true;
        while (m_stretcher->available() > 0)
            retrieve(out);
        // Exactly the stretched length: the tail is cut or filled with silence.
        const long long wanted = std::llround(double(m_fed) / m_pace);
        if (m_given < wanted) {
            out.insert(out.end(), size_t(wanted - m_given), 0.0f);
        } else if (m_given > wanted) {
            const long long extra = std::min<long long>(m_given - wanted, (long long)(out.size() - before));
            out.resize(out.size() - size_t(extra));
        }
        m_given = wanted;
    }
}

void TempoStretcher::retrieve(std::vector<float> &out)
{
    for (int ready = m_stretcher->available(); ready > 0; ready = m_stretcher->available()) {
        m_buffer.resize(size_t(ready));
        float *channel = m_buffer.data();
        const size_t got = m_stretcher->retrieve(&channel, size_t(ready));
        size_t skip = 0;
        if (m_toDrop > 0) {
            skip = std::min<size_t>(size_t(m_toDrop), got);
            m_toDrop -= int(skip);
        }
        out.insert(out.end(), m_buffer.begin() + long(skip), m_buffer.begin() + long(got));
        m_given += (long long)(got - skip);
    }
}

std::vector<float> TempoStretcher::stretch(const std::vector<float> &samples, double pace, int sampleRate)
{
    TempoStretcher stretcher(pace, sampleRate);
    std::vector<float> out;
    out.reserve(size_t(double(samples.size()) / stretcher.pace()) + 16);
    stretcher.feed(samples.data(), int(samples.size()), true, out);
    return out;
}

} // namespace Lumora
