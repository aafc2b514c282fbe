// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/playwait.h"

#include "platform/media/audioengine.h"

namespace Lumora {

PlayWait::PlayWait()
    : m_state(std::make_shared<State>())
{
}

bool PlayWait::untilPlayed(AudioEngine &engine, quint64 device, qint64 frame)
{
    quint64 before = 0;
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->stopped)
            return false;
        before = m_state->reached;
    }
    // The cue runs under the engine's lock, so it is added without this one held.
    engine.addCue(device, frame, [state = m_state] {
        {
            std::lock_guard lock(state->mutex);
            ++state->reached;
        }
        state->woken.notify_all();
    });
    std::unique_lock lock(m_state->mutex);
    m_state->woken.wait(lock, [&] { return m_state->stopped || m_state->reached != before; });
    return !m_state->stopped;
}

void PlayWait::stop()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopped = true;
    }
    m_state->woken.notify_all();
}

bool PlayWait::isStopped() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->stopped;
}

} // namespace Lumora
