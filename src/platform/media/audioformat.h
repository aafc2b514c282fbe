// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one sample format inside the audio engine: interleaved stereo 32-bit float frames
// at 44.1 kHz, mixed in buffers of 512 frames (11.6 ms).

namespace Lumora::Audio {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BufferFrames = 512;

constexpr long long framesToMilliseconds(long long frames)
{
    return frames * 1000 / SampleRate;
}

} // namespace Lumora::Audio
