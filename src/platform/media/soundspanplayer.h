// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays frames [from, to) of a decoded sound at a pace, its pitch kept. At pace 1 the frames
// play as they are; at any other pace a thread of the player's own stretches them in time
// as they play (TempoStretcher, folded to mono: a voice), keeping about a second ahead of
// what is heard, into a stream of the engine. positionFrames() counts in the sound's own
// frames whatever the pace, so times read from the sound (labels) apply unscaled.
//
// Members are called from the thread that owns the player; destroying it silences the
// sound at once and waits for its thread.

#include "platform/media/playwait.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <thread>

namespace Lumora {

class AudioEngine;
class SampledSound;

class SoundSpanPlayer
{
public:
    // The stretcher keeps this far ahead of the sound heard.
    static constexpr int AheadFrames = 44100;

    // from and to are cut to the sound; pace as TempoStretcher takes it. At a pace that
    // stretches, raises Lumora::Error when the stretcher's library cannot be opened.
    SoundSpanPlayer(std::shared_ptr<AudioEngine> engine, std::shared_ptr<const SampledSound> sound, qint64 from,
        qint64 to, double pace);
    ~SoundSpanPlayer();
    SoundSpanPlayer(const SoundSpanPlayer &) = delete;
    SoundSpanPlayer &operator=(const SoundSpanPlayer &) = delete;

    void play();
    // False once the span has played to its end.
    bool isPlaying() const;
    // The frame of the sound being heard.
    qint64 positionFrames() const;
    // Calls cue, on the mixing thread as AudioEngine::addCue does, once positionFrames() has
    // reached frame or the span has played to its end.
    void addCue(qint64 frame, std::function<void()> cue);
    qint64 fromFrame() const { return m_from; }
    qint64 toFrame() const { return m_to; }
    quint64 device() const { return m_device; }

private:
    void stretchInto();

    const std::shared_ptr<AudioEngine> m_engine;
    const std::shared_ptr<const SampledSound> m_sound;
    qint64 m_from = 0;
    qint64 m_to = 0;
    double m_pace = 1.0;
    bool m_stretched = false;
    quint64 m_device = 0;
    // The feed's wait for the sound to play on; stopped, it ends the feed.
    PlayWait m_wait;
    std::thread m_thread;
};

} // namespace Lumora
