// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/streamresampler.h"

#include "platform/core/error.h"
#include "platform/media/audioformat.h"
#include "platform/media/sampleratecalls.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Lumora {

namespace {

// The converter spans ratios from 1/256 to 256.
int clampedRate(int sourceRate)
{
    // The + 1 makes up for the integer division. With an output rate of 44100, 44100 / 256 gives
    // 172, whose ratio of 256.4 is out of range; 173 gives 254.9.
    return std::clamp(sourceRate, Audio::SampleRate / 256 + 1, Audio::SampleRate * 256);
}

} // namespace

void StreamResampler::Deleter::operator()(SRC_STATE *state) const
{
    samplerate().src_delete(state);
}

StreamResampler::StreamResampler(int sourceRate)
    : m_ratio(double(Audio::SampleRate) / clampedRate(sourceRate))
{
    // A null m_state marks equal rates: push() then only scales, finish() does nothing, and
    // libsamplerate is not opened.
    if (clampedRate(sourceRate) == Audio::SampleRate)
        return;
    int error = 0;
    // One channel, so in push() and process() a sample and a frame are the same thing.
    m_state.reset(samplerate().src_new(SRC_SINC_FASTEST, 1, &error));
    // It fails only when it cannot allocate its state.
    if (!m_state)
        throw std::bad_alloc();
}

StreamResampler::~StreamResampler() = default;

// Appends to out and keeps what is there. Samples are scaled to [-1, 1): -32768 becomes -1.0 and
// 16384 becomes 0.5.
void StreamResampler::push(const qint16 *samples, int count, std::vector<float> &out)
{
    if (count <= 0)
        return;
    if (!m_state) {
        for (int i = 0; i < count; ++i)
            out.push_back(float(samples[i]) / 32768.0f);
        return;
    }
    m_input.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_input[size_t(i)] = float(samples[i]) / 32768.0f;
    // The converter may hold back some frames until later input or finish() brings them out.
    process(m_input.data(), count, false, out);
}

void StreamResampler::finish(std::vector<float> &out)
{
    // The converter lets nothing through for a null input, even at the end.
    static const float none = 0.0f;
    if (m_state)
        process(&none, 0, true, out);
}

void StreamResampler::process(const float *in, long frames, bool end, std::vector<float> &out)
{
    SRC_DATA data {};
    data.src_ratio = m_ratio;
    data.end_of_input = end ? 1 : 0;
    for (;;) {
        // Room for what these frames make and what the converter still holds.
        const size_t at = out.size();
        // For 1000 frames at ratio 2 this is 2256; at the end, with no input left, it is 256 a
        // round, and the loop repeats until a round yields nothing.
        const long room = long(std::ceil(double(frames) * m_ratio)) + 256;
        out.resize(at + size_t(room));
        data.data_in = in;
        data.input_frames = frames;
        data.data_out = out.data() + at;
        data.output_frames = room;
        const int error = samplerate().src_process(m_state.get(), &data);
        // Cuts out back to what was really made, or on an error to its size before this round.
        out.resize(at + size_t(error == 0 ? data.output_frames_gen : 0));
        if (error != 0)
            return;
        in += data.input_frames_used;
        frames -= data.input_frames_used;
        // Done once the input is taken and, at the end, nothing more comes out.
        if (frames == 0 && (!end || data.output_frames_gen == 0))
            return;
        // No input taken and no output made means that another round would change nothing; without
        // this exit the loop would never end.
        if (frames > 0 && data.input_frames_used == 0 && data.output_frames_gen == 0)
            return;
    }
}

// Converts a whole sound in one call, with no state kept between calls, and unlike process()
// raises on a converter error.
std::vector<float> StreamResampler::convert(const std::vector<float> &interleaved, int channels, int sourceRate)
{
    if (channels <= 0 || sourceRate == Audio::SampleRate)
        return interleaved;
    // The division drops an incomplete last frame: 7 samples in 2 channels count as 3 frames.
    const long frames = long(interleaved.size() / size_t(channels));
    if (frames == 0)
        return {};
    SRC_DATA data {};
    data.src_ratio = double(Audio::SampleRate) / clampedRate(sourceRate);
    // 1000 stereo frames at ratio 2 get room for 2016 frames, or 4032 floats; the 16 are slack for
    // rounding, and the unused end is cut off below.
    std::vector<float> out(size_t(std::ceil(double(frames) * data.src_ratio) + 16) * size_t(channels));
    data.data_in = interleaved.data();
    data.input_frames = frames;
    data.data_out = out.data();
    data.output_frames = long(out.size() / size_t(channels));
    if (const int error = samplerate().src_simple(&data, SRC_SINC_FASTEST, channels))
        raise(QStringLiteral("The sound cannot be resampled (%1)")
                  .arg(QString::fromUtf8(samplerate().src_strerror(error))));
    out.resize(size_t(data.output_frames_gen) * size_t(channels));
    return out;
}

} // namespace Lumora
