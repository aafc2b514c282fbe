// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays mono sound slower or faster with its pitch kept (time-stretching with Rubber Band,
// in its real-time mode, so that the sound is made as it is fed). A pace of 0.75 makes a
// second of input last 1.333 s; the output is aligned with the input from its first
// sample (the stretcher's own delay is taken off) and, once the last input is fed, holds
// exactly round(input / pace) samples. Not thread-safe: one feeding thread.
//
// The library is opened at the first stretcher made, or by openLibrary() ahead of it: both
// raise Lumora::Error when it cannot be (rubberbandcalls.h).

#include <memory>
#include <vector>

struct RubberBandState_;

namespace Lumora {

struct RubberBandCalls;

class TempoStretcher
{
public:
    static constexpr double SlowestPace = 0.5;
    static constexpr double FastestPace = 2.0;
    static constexpr int BlockFrames = 1024;

    // pace is clamped to SlowestPace..FastestPace.
    TempoStretcher(double pace, int sampleRate);
    ~TempoStretcher();
    TempoStretcher(const TempoStretcher &) = delete;
    TempoStretcher &operator=(const TempoStretcher &) = delete;

    double pace() const { return m_pace; }
    // Feeds count samples (any number) and appends what the stretcher has ready to out;
    // last marks the end of the input, after which everything is out.
    void feed(const float *samples, int count, bool last, std::vector<float> &out);
    // Opens the library now, on the caller's thread, for stretchers made later on another.
    static void openLibrary();
    // The whole of a sound at once.
    static std::vector<float> stretch(const std::vector<float> &samples, double pace, int sampleRate);

private:
    void retrieve(std::vector<float> &out);

    struct Deleter
    {
        void operator()(RubberBandState_ *state) const;
    };
    const double m_pace;
    const RubberBandCalls &m_rubberBand;
    std::unique_ptr<RubberBandState_, Deleter> m_stretcher;
    long long m_fed = 0;
    long long m_given = 0;
    int m_toDrop = 0;
    bool m_finished = false;
    std::vector<float> m_buffer;
};

} // namespace Lumora
