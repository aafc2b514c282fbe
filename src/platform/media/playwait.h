// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds a producer thread (the synthesizer's, a recording's stretch) until the mixer has
// played its stream down to a frame, woken by the engine's cue rather than by looking at
// the position now and then. stop(), from any thread, ends every wait at once and for good.

#include <QtGlobal>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace Lumora {

class AudioEngine;

class PlayWait
{
public:
    PlayWait();

    // Waits until device has played up to frame (or stands at its end); false once stopped.
    bool untilPlayed(AudioEngine &engine, quint64 device, qint64 frame);
    void stop();
    bool isStopped() const;

private:
    struct State
    {
        mutable std::mutex mutex;
        std::condition_variable woken;
        quint64 reached = 0; // cues called
        bool stopped = false;
    };
    // Shared with the cue, which may outlive a wait ended by stop().
    const std::shared_ptr<State> m_state;
};

} // namespace Lumora
