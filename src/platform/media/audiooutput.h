// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays what a pull function mixes: on the sound card through SDL2 (SDL calls pull on its
// own audio thread), or, where no device opens (no sound card, SDL_AUDIODRIVER=dummy) or
// when asked, into a silent sink whose own thread pulls one buffer per buffer period.
// Either way samples are consumed in real time, so playback keeps the same timing.

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Lumora {

class AudioOutput
{
public:
    using Pull = std::function<void(float *out, int frames)>;
    enum class Kind { Automatic, Silent };

    explicit AudioOutput(Pull pull);
    // Stops pulling before it returns.
    ~AudioOutput();
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;

    // Starts pulling; call once. applicationName labels the stream in the sound server.
    void start(Kind kind, const QString &applicationName);
    // "SDL <driver>" or "silent".
    QString name() const { return m_name; }

private:
    bool startSdl(const QString &applicationName);
    void startSilent();
    void runSilent();

    Pull m_pull;
    QString m_name;
    quint32 m_device = 0;
    bool m_sdlInitialised = false;
    bool m_triedSdl = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

} // namespace Lumora
