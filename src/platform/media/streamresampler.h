// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Takes sound from its own rate to Audio::SampleRate with libsamplerate's fastest
// band-limited sinc converter (SRC_SINC_FASTEST): images and aliases stay some 90 dB down,
// where interpolation between samples would leave a mirror image of a voice above its own
// band, heard as a hiss. At the engine's own rate the samples pass as they are.
//
// A stream is converted as it comes: push() gives out what the converter can make of what
// has come so far, holding back under a millisecond for its filter's look-ahead, and
// finish() lets the rest through. convert() does a whole sound at once.

#include <QtGlobal>

#include <memory>
#include <vector>

typedef struct SRC_STATE_tag SRC_STATE;

namespace Lumora {

class StreamResampler
{
public:
    // Mono, from sourceRate (Hz; clamped to what the converter can span). At another rate
    // than the engine's it opens the library, and raises Lumora::Error when it cannot.
    explicit StreamResampler(int sourceRate);
    ~StreamResampler();
    StreamResampler(const StreamResampler &) = delete;
    StreamResampler &operator=(const StreamResampler &) = delete;

    // Appends to out the frames that count more samples (16-bit) make.
    void push(const qint16 *samples, int count, std::vector<float> &out);
    // No more samples come: appends the frames still held back.
    void finish(std::vector<float> &out);

    // Interleaved samples of channels at sourceRate, at the engine's rate. Raises
    // Lumora::Error when the library cannot be opened or the converter fails.
    static std::vector<float> convert(const std::vector<float> &interleaved, int channels, int sourceRate);

private:
    void process(const float *in, long frames, bool end, std::vector<float> &out);

    struct Deleter
    {
        void operator()(SRC_STATE *state) const;
    };
    double m_ratio = 1.0; // output frames per source frame
    std::unique_ptr<SRC_STATE, Deleter> m_state; // null at the engine's rate
    std::vector<float> m_input;
};

} // namespace Lumora
