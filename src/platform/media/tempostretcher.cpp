// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/tempostretcher.h"

#include "platform/media/rubberbandcalls.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

void TempoStretcher::Deleter::operator()(RubberBandState_ *state) const
{
    rubberBand().rubberband_delete(state);
}

TempoStretcher::TempoStretcher(double pace, int sampleRate)
    : m_pace(std::clamp(pace, SlowestPace, FastestPace))
    , m_rubberBand(rubberBand())
{
    // The faster engine costs a few per cent of a core for a voice. Without the phase
    // resets at transients a steady voiced sound keeps its pitch exactly, sped up as well
    // as slowed (with them a low tone drifts by a few per cent at 1.25 and 1.5).
    const RubberBandOptions options = RubberBandOptionProcessRealTime | RubberBandOptionEngineFaster
        | RubberBandOptionPitchHighQuality | RubberBandOptionTransientsSmooth;
    const RubberBandCalls &rb = m_rubberBand;
    m_stretcher.reset(rb.rubberband_new(unsigned(sampleRate), 1, options, 1.0 / m_pace, 1.0));
    rb.rubberband_set_max_process_size(m_stretcher.get(), BlockFrames);
    // Silence fed ahead of the sound, and the delay dropped from the output, line the
    // output up with the input.
    const std::vector<float> pad(rb.rubberband_get_preferred_start_pad(m_stretcher.get()), 0.0f);
    for (size_t done = 0; done < pad.size();) {
        const size_t count = std::min<size_t>(BlockFrames, pad.size() - done);
        const float *channel = pad.data() + done;
        rb.rubberband_process(m_stretcher.get(), &channel, unsigned(count), 0);
        done += count;
    }
    m_toDrop = int(rb.rubberband_get_start_delay(m_stretcher.get()));
}

TempoStretcher::~TempoStretcher() = default;

void TempoStretcher::openLibrary()
{
    rubberBand();
}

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
        m_rubberBand.rubberband_process(m_stretcher.get(), &channel, unsigned(block), last && done == count ? 1 : 0);
        retrieve(out);
    } while (done < count);
    if (last) {
        m_finished = true;
        while (m_rubberBand.rubberband_available(m_stretcher.get()) > 0)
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
    const RubberBandCalls &rb = m_rubberBand;
    for (int ready = rb.rubberband_available(m_stretcher.get()); ready > 0;
         ready = rb.rubberband_available(m_stretcher.get())) {
        m_buffer.resize(size_t(ready));
        float *channel = m_buffer.data();
        const size_t got = rb.rubberband_retrieve(m_stretcher.get(), &channel, unsigned(ready));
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
